#pragma once

class FenetrePrincipale;
class MoteurDiaporama;

// Puts the voice into the main window: the announcements of the slideshow, the listening for
// spoken commands when its option is ticked (with its sign on the window while the microphone is
// open), and the pop-up menu's "Silence" with the entry that gives the voice and the listening back.
void assemblerVoix(FenetrePrincipale& fenetre, MoteurDiaporama* moteur);
