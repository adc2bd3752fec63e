/*
 * Maps a stored extension to the way the slideshow plays it, and recognises the JPEG spellings.
 */
#include "TypesMedia.h"

#include <QStringList>

namespace TypesMedia {

Genre genre(const QString& type) {
    // Tried in this order; anything else is a photo.
    static const QStringList avi{"Avi", "AVI", "avi"};
    static const QStringList mpeg{"Mpg", "MPG",  "mpg",  "mpe", "wmv", "m99", "asx",
                                  "asf", "MP4",  "mp4",  "Mp4", "M4V", "m4v", "MKV",
                                  "mkv", "WEBM", "webm", "3GP", "3gp", "MTS", "mts"};
    static const QStringList son{"Wav", "WAV", "wav"};
    static const QStringList musique{"Mp3", "MP3", "mp3", "mp2",  "wma",  "rmi",  "M4A",
                                     "m4a", "OGG", "ogg", "FLAC", "flac", "OPUS", "opus"};
    static const QStringList texte{"Txt", "TXT", "txt", "TXR"};
    // Matching is case-exact, so only the listed spellings count. "MOV" alone gives QuickTime, and
    // an extension found in no list, such as "Mov", gives Photo.
    if (avi.contains(type))
        return Genre::VideoAvi;
    if (mpeg.contains(type))
        return Genre::VideoMpeg;
    if (son.contains(type))
        return Genre::Son;
    if (musique.contains(type))
        return Genre::Musique;
    if (type == QLatin1String("MOV"))
        return Genre::QuickTime;
    if (texte.contains(type))
        return Genre::Texte;
    return Genre::Photo;
}

// Six exact spellings; mixed forms such as "jPg" do not count.
bool estJpeg(const QString& type) {
    return type == QLatin1String("JPG") || type == QLatin1String("Jpg") || type == QLatin1String("jpg") ||
           type == QLatin1String("JPEG") || type == QLatin1String("Jpeg") || type == QLatin1String("jpeg");
}

} // namespace TypesMedia
