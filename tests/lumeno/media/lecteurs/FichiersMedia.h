#pragma once

#include <QString>

// Real media files made for a test by sox and GStreamer's command-line tool.
namespace FichiersMedia {
// A WAV or MP3 tone of `secondes` (the extension chooses the format).
bool son(const QString& chemin, double secondes);
// An MJPEG AVI clip of `images` frames at 15 per second.
bool video(const QString& chemin, int images);
// The first `octets` bytes of a file copied to another: a truncated file.
bool tronquer(const QString& source, const QString& cible, qint64 octets);
} // namespace FichiersMedia
