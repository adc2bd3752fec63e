#pragma once

class FenetrePrincipale;

// Puts the statistics window, the statistics workbook, the voice and the companion into the main
// window: their menu entries, and the hooks of start-up, the slideshow and the screens they answer.
// Call it after assemblerDiaporama: it reaches the slideshow's hooks.
void assemblerExtras(FenetrePrincipale& fenetre);
