#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

// exiftool as the judge of the files we write. Each call runs one exiftool over many files (it takes
// about a second to start). Every call gives nothing when exiftool is not installed.
namespace VerificationExifTool {

bool present();

// The warnings of "exiftool -validate -warning -a" for each file, keyed by the path given.
QMap<QString, QStringList> avertissements(const QStringList& chemins);

// The warnings of each written file that its source did not have ("written file" -> its source),
// as "file: warning" lines; empty when every written file is as valid as its source.
QStringList avertissementsNouveaux(const QMap<QString, QString>& sourceDe);

// The values reconciled under the Metadata Working Group rules ("-use MWG": Keywords, Description,
// Creator), one object a file keyed by the path given.
QMap<QString, QJsonObject> valeursMwg(const QStringList& chemins);

// A JSON value as a list of texts (a single value gives one text, no value none).
QStringList liste(const QJsonValue& valeur);

} // namespace VerificationExifTool
