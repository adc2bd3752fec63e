#pragma once

class CurseurSelection;
class EcranRecherche;
class FenetrePrincipale;
class RaccordFenetre;
class Selection;
struct ActPhoto;
struct CriteresSelection;
struct EtatSelection;
struct ModesRecherche;

// Puts the search screen (Frame2), the selection over the program folder's catalogue and the
// slideshow into the main window: the lists start-up reads go into the search screen and the
// criteria, the first selection follows the start-up criteria, the search starts run the slideshow.
// Call it once the other screens are installed: the slideshow looks its frames up when it is built.
void assemblerDiaporama(FenetrePrincipale& fenetre);

// The pieces of that composition, for the screens composed after it (album, explorer, players).
struct PiecesDiaporama {
    Selection* selection = nullptr;
    ActPhoto* courant = nullptr; // the current record
    EtatSelection* etatSelection = nullptr;
    CriteresSelection* criteres = nullptr;
    ModesRecherche* modes = nullptr;
    CurseurSelection* curseur = nullptr;
    EcranRecherche* ecran = nullptr;
    RaccordFenetre* raccord = nullptr;
};
// All null when assemblerDiaporama has not run on this window.
PiecesDiaporama piecesDiaporama(FenetrePrincipale& fenetre);
