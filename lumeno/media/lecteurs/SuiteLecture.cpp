/*
 * Pure decision functions for the player window, with no state of their own. mode sorts an
 * extension by exact match against two fixed lists. apresFin picks the timer's next action and
 * delay after a playback ends, from the playback flags. delaiVeille gives the watchdog delay for a
 * mode. etatFenetreSon picks the bar window's state when a music starts.
 */
#include "SuiteLecture.h"

#include <QStringList>

namespace SuiteLecture {

Mode mode(const QString& extension) {
    static const QStringList videos{"AVI", "Avi",  "avi",  "Mpg", "MPG", "mpg", "mpeg", "asx", "mpe",
                                    "wmv", "asf",  "MOV",  "MP4", "mp4", "Mp4", "M4V",  "m4v", "MKV",
                                    "mkv", "WEBM", "webm", "3GP", "3gp", "MTS", "mts"};
    static const QStringList musiques{"MP3", "Mp3", "mp3", "mp2",  "wma",  "rmi",  "M4A",
                                      "m4a", "OGG", "ogg", "FLAC", "flac", "OPUS", "opus"};
    // Matching is case-exact, so an extension in neither list, such as "Mkv", gives Inconnu.
    if (videos.contains(extension))
        return Mode::Video;
    if (musiques.contains(extension))
        return Mode::Son;
    return Mode::Inconnu;
}

// The checks run in order and the first match wins: a playlist start comes before ambiance, and
// ambiance before sound mode. For example, ambiance wanted and activable with DirectDemarrageMp3
// set gives {Ambiance, 2000, false}.
Suite apresFin(const DrapeauxLecture& d, bool modeSono, bool suiteDemandee, bool repriseAttendue) {
    if (d.PlaylistDepart)
        return {Playlist, 2000, false};
    if (d.MP3AmbianceDemande && d.MP3AmbianceActivable)
        return {Ambiance, d.DirectDemarrageMp3 ? 2000 : 3000, false};
    if (modeSono) {
        if (suiteDemandee)
            return {Ambiance, 200, false};
        return {repriseAttendue ? RepriseEtLiberation : Liberation, 2000, true};
    }
    return {RepriseEtLiberation, 2000, false};
}

int delaiVeille(Mode mode) {
    return mode == Mode::Video ? 20000 : 8000;
}

// An annee of 1800 or more counts as a dated item. For example, a first music (dejaSono false)
// with no direct or list start, ambiance not wanted, annee 0 and etatFenetre 0 gives 0, normal.
int etatFenetreSon(const DrapeauxLecture& d, bool dejaSono, int etatFenetre, int annee) {
    const bool date = annee >= 1800;
    if (!dejaSono) {
        if (d.DirectDemarrageMp3 || d.MusiqueListeDepart)
            return -1;
        if (!d.MP3AmbianceDemande)
            return (date || etatFenetre != 0) ? 1 : 0;
        return 1;
    }
    if (d.DirectDemarrageMp3)
        return -1;
    if (d.MusiqueListeDepart || (d.MP3AmbianceDemande && d.MP3AmbianceActivable))
        return -1;
    if (!date)
        return etatFenetre == 0 ? 0 : 1;
    return 1;
}

} // namespace SuiteLecture
