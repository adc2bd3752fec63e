#pragma once

#include <QString>

// What the music needs of the player window: start a music file, stop it without follow-up. The
// player window implements it; the music controller holds only this, so the music screens do not
// link the players' screens.
class LecteurMusique {
public:
    virtual ~LecteurMusique() = default;
    // Starts a playback; the extension chooses video or sound mode. repriseAttendue: the slideshow
    // was paused for this item and resumes at its end.
    virtual void CommenceVideoAVI(const QString& chemin, const QString& nom, const QString& extension,
                                  int annee, bool repriseAttendue = false) = 0;
    // Stops the music without follow-up (the stop menu, a sound item).
    virtual void WavDemandeArretMP3() = 0;
    // A music that cannot be played (its file is missing): the player says so and starts nothing.
    virtual void MusiqueAbsente(const QString& texte) = 0;
};
