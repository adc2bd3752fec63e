/*
 * Builds the help, version and install texts by appending paragraphs in a fixed order: version,
 * site and contact, the key shortcuts in help mode, the tail of the update log, the installation
 * paragraphs in mode 4, and the dfi file's lines in help mode. Files are read with
 * TexteFichier::lire. A failed read returns the text built so far, so every later part is dropped.
 */
#include "TexteAide.h"

#include "RoutageClavier.h"
#include "TexteFichier.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Every break in the built text is CR LF.
const QString kCrlf = QStringLiteral("\r\n");

} // namespace

namespace TexteAide {

QStringList derniereslignes(const QStringList& lignes, int lignesMaxi) {
    if (lignes.size() <= lignesMaxi)
        return lignes;
    const qsizetype omises = lignes.size() - lignesMaxi;
    return QStringList{QStringLiteral("(Journal tronqué : les ") + QString::number(omises) +
                       QStringLiteral(" premières lignes ne sont pas montrées.)")} +
           lignes.mid(omises);
}

QString raccourcis() {
    QString texte = QStringLiteral("Raccourcis clavier :");
    // One line per entry from ActionClavier::raccourcis, each on its own CR LF line and indented
    // by three spaces.
    for (const QString& ligne : ActionClavier::raccourcis())
        texte += kCrlf + QStringLiteral("   ") + ligne;
    return texte;
}

QString construire(int mode, const SourcesAide& s) {
    // Two CR LF pairs end each paragraph, leaving a blank line between paragraphs.
    const QString paragraphe = kCrlf + kCrlf;
    QString texte = QStringLiteral("La version actuelle du logiciel est : ") + s.version + paragraphe;
    texte += QStringLiteral("La mise à jour du logiciel peut-être téléchargée sur le site web  : ") +
             kSiteWeb + paragraphe;
    texte += QStringLiteral("Le contact pour les commentaires : ") + kContact + paragraphe;
    if (mode == ModeAide::Aide)
        texte += raccourcis() + paragraphe;
    const QDir dossier(s.dossierProgramme);
    const QString journal = dossier.filePath(QStringLiteral("Lumeno.Log"));
    // A missing log adds nothing. A log that exists but cannot be read ends the text here, before
    // the installation paragraphs and the dfi file.
    if (QFileInfo::exists(journal)) {
        const TexteFichier::Lecture l = TexteFichier::lire(journal);
        if (!l.ok)
            return texte;
        for (const QString& ligne : derniereslignes(l.lignes))
            texte += kCrlf + ligne;
        // What follows starts on a line of its own, not at the end of the last log line.
        texte += paragraphe;
    }
    if (mode == ModeAide::InstallationFichier) {
        texte +=
            QStringLiteral("Installation sur une nouvelle station : Pour permettre à une de vos relation "
                           "d'Installer Lumeno, tous les modules du logiciel peuvent-être téléchargés sur le "
                           "site web  : ") +
            kSiteWeb + paragraphe;
        texte += QStringLiteral(
                     "Mise à jour : Après avoir télécharger la nouvelle version (et l'avoir décompréssée "
                     "si utile), choisir dans la fenêtre de droite, le dossier où sont enregistrer la "
                     "nouvelle version du logiciel.") +
                 paragraphe;
        texte +=
            QStringLiteral("Puis, cliquer sur OK. La nouvelle version sera installée dans le bon dossier (") +
            s.dossierProgramme + QStringLiteral(").") + paragraphe;
    }
    // dfiTrouve comes from start-up; the file is read again now, and a failed read returns what
    // was built so far.
    if (mode == ModeAide::Aide && s.dfiTrouve) {
        const TexteFichier::Lecture l = TexteFichier::lire(dossier.filePath(QStringLiteral("Lumeno2.dfi")));
        if (!l.ok)
            return texte;
        // The dfi lines follow a dashed separator and get no closing paragraph.
        texte += QStringLiteral("- - - ") + kCrlf + l.lignes.join(kCrlf);
    }
    return texte;
}

} // namespace TexteAide
