/*
 * Runs exiftool once with -j over all the given paths and indexes each returned JSON object by its
 * SourceFile, so callers look results up by path. A missing tool, no paths, output that is not a
 * JSON array, or a run lasting more than 60 seconds all give an empty or partial map.
 */
#include "ExifTool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>

namespace ExifTool {

bool present() {
    return !QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty();
}

QMap<QString, QJsonObject> lire(const QStringList& options, const QStringList& chemins) {
    QMap<QString, QJsonObject> resultat;
    if (!present() || chemins.isEmpty())
        return resultat;
    QProcess processus;
    processus.start(QStringLiteral("exiftool"), QStringList{QStringLiteral("-j")} + options + chemins);
    // A run still going after 60 seconds is not waited on further, and its output is not read.
    if (!processus.waitForFinished(60000))
        return resultat;
    const QJsonArray tableau = QJsonDocument::fromJson(processus.readAllStandardOutput()).array();
    for (const QJsonValue& valeur : tableau) {
        const QJsonObject objet = valeur.toObject();
        resultat.insert(objet.value(QStringLiteral("SourceFile")).toString(), objet);
    }
    return resultat;
}

} // namespace ExifTool
