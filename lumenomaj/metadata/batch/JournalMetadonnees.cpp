#include "JournalMetadonnees.h"

#include <QDir>

JournalMetadonnees::JournalMetadonnees(const QString& dossierProgramme)
    : chemin_(QDir(dossierProgramme).filePath(kNomFichier)), fichier_(chemin_) {
    // UTF-8 with its byte-order mark from the first line: a later line may name a photo whose name
    // Windows-1252 cannot hold, and an appended log cannot change its encoding half-way.
    if (fichier_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fichier_.write("\xEF\xBB\xBF");
}

void JournalMetadonnees::ecrire(const QString& ligne) {
    if (!fichier_.isOpen())
        return;
    fichier_.write((ligne + QStringLiteral("\r\n")).toUtf8());
    fichier_.flush();
}
