/*
 * Finds the shared JPEG test photos and their stored exiftool dumps, and runs exiftool over many
 * paths in one call.
 */
#include "OutilsCorpus.h"

#include "ExifTool.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace OutilsCorpus {

QString dossier() {
    return QStringLiteral(LUMENO_TESTDATA_DIR "/jpeg");
}

QString chemin(const QString& nom) {
    return dossier() + QLatin1Char('/') + nom;
}

QStringList noms() {
    return QDir(dossier()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
}

QJsonObject oracle(const QString& nom) {
    QFile fichier(dossier() + QStringLiteral("/oracle/") + nom + QStringLiteral(".json"));
    if (!fichier.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A dump that cannot be opened gives an empty object. Otherwise the first object of the JSON
    // array is returned.
    return QJsonDocument::fromJson(fichier.readAll()).array().first().toObject();
}

bool exifToolPresent() {
    return ExifTool::present();
}

QMap<QString, QJsonObject> exifToolParChemin(const QStringList& chemins) {
    // Passes -n, -G1 and -a with every path to a single ExifTool::lire call.
    return ExifTool::lire({QStringLiteral("-n"), QStringLiteral("-G1"), QStringLiteral("-a")}, chemins);
}

} // namespace OutilsCorpus
