#pragma once

class FenetrePrincipale;

// The comment frame Frame4 as the slideshow uses it: a text slide too long for the label is shown
// in its text box AjoutTexte. Installed before the slideshow, which finds its controls by name.
void assemblerCadreTexte(FenetrePrincipale& fenetre);
