#pragma once

#include <QString>

// Real media files made for a test by sox and GStreamer's command-line tool.
namespace FichiersMedia {
// A WAV or MP3 tone of `secondes` (the extension chooses the format).
bool son(const QString& chemin, double secondes);
// An MJPEG AVI clip of `images` frames at 15 per second.
bool video(const QString& chemin, int images);
// An H.264 clip in an MP4 file, as phones film, of `images` frames at 15 per second.
bool videoMp4(const QString& chemin, int images);
// An AAC music in an M4A file of about `secondes` seconds.
bool musiqueM4a(const QString& chemin, double secondes);
// A HEIC photo (heif-enc) of a plain colour, from a PNG made by Qt: false when it cannot be made.
bool photoHeic(const QString& chemin, const QString& png);
// The first `octets` bytes of a file copied to another: a truncated file.
bool tronquer(const QString& source, const QString& cible, qint64 octets);
} // namespace FichiersMedia
