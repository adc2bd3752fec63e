#pragma once

class FenetrePrincipale;

// Puts the help and installation screen (Frame6) into the main window, with its menu entries and
// the start-up hooks of the installation and version screens.
void assemblerAide(FenetrePrincipale& fenetre);
