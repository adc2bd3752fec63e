#pragma once

#include "DrapeauxLecture.h"

#include <QString>

// The rules of the player window that need no window: the kind of a file, what follows the end of
// a playback, and the state of the window in sound mode.
namespace SuiteLecture {

enum class Mode { Video, Son, Inconnu };
// By extension, case-exact: the videos the player window takes (MOV included: there is no other
// player for it) and the musics.
Mode mode(const QString& extension);

// The pending action of the player's timer.
enum EtatLecteur {
    Aucun = 0,
    Ambiance = 1,
    Liberation = 2,
    RepriseEtLiberation = 3,
    Playlist = 5,
    Veille = 7
};

struct Suite {
    int etat = Aucun;
    int delaiMs = 0;
    bool cacherFenetre = false; // sound mode: the bar-shaped window goes away
};

// What follows the end of a playback. In sound mode an undated music item that paused the slideshow
// resumes it (repriseAttendue), as a video does.
Suite apresFin(const DrapeauxLecture& d, bool modeSono, bool suiteDemandee, bool repriseAttendue);

// The watchdog's delay: a video has 20 s to pass 2 s of playing, a music 8 s.
int delaiVeille(Mode mode);

// The state of the bar-shaped window when a music starts: 0 normal, 1 minimised, -1 unchanged.
// dejaSono: the window was already in sound mode; etatFenetre: its state then (0, 1, 2).
int etatFenetreSon(const DrapeauxLecture& d, bool dejaSono, int etatFenetre, int annee);

} // namespace SuiteLecture
