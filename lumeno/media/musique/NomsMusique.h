#pragma once

#include <QString>

// The files of the program folder the music reads.
namespace NomsMusique {
inline const QString listeMusiques = QStringLiteral("Lumeno4.ini");  // the musics of the catalogue
inline const QString listePlaylists = QStringLiteral("Lumeno7.ini"); // the M3U files found by the scan
} // namespace NomsMusique
