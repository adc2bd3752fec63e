#pragma once

class FenetrePrincipale;

// The album generator's frame (Frame3) and the embedded web browser (WebBrowser1) put in place of
// their empty frames. Call it before the slideshow is composed: the slideshow looks its frames up
// when it is built.
void installerEcransPublication(FenetrePrincipale& fenetre);

// The album generator, the export (a mode of the help screen, Frame6), the web search, the pages of
// the web site and the PHP list composed into the main window: their menu entries, the slideshow's
// calls for each shown item, the search screen's web button and start-up's web search. Call it once
// the slideshow and the help screen are composed.
void assemblerPublication(FenetrePrincipale& fenetre);
