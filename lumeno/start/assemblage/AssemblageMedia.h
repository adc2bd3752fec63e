#pragma once

class FenetrePrincipale;

// Puts the mini-album, the explorer panel, the background music with its playlists and the video
// and sound players into the main window. Call it after assemblerDiaporama: it plugs into the
// selection, the search screen and the slideshow that one built.
void assemblerMedia(FenetrePrincipale& fenetre);

struct PiecesDiaporama;

// The explorer panel of the search screen and its folder slideshow (called by assemblerMedia).
void assemblerExplorateur(FenetrePrincipale& fenetre, const PiecesDiaporama& pieces);
