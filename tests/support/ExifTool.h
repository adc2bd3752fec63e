#pragma once

#include <QJsonObject>
#include <QMap>
#include <QStringList>

// Runs the independent reader exiftool once over many files, its JSON output ("-j") read back.
namespace ExifTool {

bool present();

// One JSON object a file, keyed by the path given; the options choose the values ("-n" numeric,
// "-G1" group prefixes, "-D" tag ids, "-a" duplicates). Empty when exiftool is not installed.
QMap<QString, QJsonObject> lire(const QStringList& options, const QStringList& chemins);

} // namespace ExifTool
