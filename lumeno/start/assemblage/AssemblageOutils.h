#pragma once

class FenetrePrincipale;

// The file and photo tools: the comment frame, the time shift, the web-safe names, the rename of the
// displayed photo, the renaming menu "Renommer (Exporter) des photos" and the actions of the pop-up
// menu on the displayed photo.
//
// installerEcransOutils goes before the slideshow is composed (the slideshow shows long texts in the
// comment frame and looks it up when it is built); assemblerOutils after it (the tools reach the
// displayed item and give the slideshow its thumbnails and the click on a text slide).
void installerEcransOutils(FenetrePrincipale& fenetre);
void assemblerOutils(FenetrePrincipale& fenetre);
