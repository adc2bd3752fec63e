#pragma once

#include <QRect>

// The main window's own state: its modes, its bar and the sizes it remembers.
struct EtatFenetre {
    int hautBarre = 0;      // top of the button row, twips
    bool barreTitre = true; // the window has its title bar
    bool pleinEcran = false;
    bool premierPlan = false; // always on top (nothing undoes it)
    int hauteurNormale = 0;   // remembered normal size, twips
    // The window's place and size (pixels) before full screen, given back when it ends.
    QRect geometrieAvantPleinEcran;
    int largeurNormale = 0;
    bool zoom = false;                  // zoom mode of the photo
    QRect zoomReset;                    // the photo's fitted geometry, twips
    bool avalerProchaineTouche = false; // "Mode click souris"
    bool termine = false;               // the quit sequence ran
    // The caption labels follow each slide; a photo opened from the command line shows alone, with
    // its bottom line hidden, until the search screen switches them on again.
    bool etiquettes = true;
};
