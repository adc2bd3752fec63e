#pragma once

#include <QRect>

// The layout of an album page, in twips: three rows of five cells above the button row.
namespace GeometrieAlbum {

struct Dimensions {
    int largeur = 0;           // window width
    int hauteur = 0;           // window height (made taller when the window is too flat)
    int TailleMignonnette = 0; // reference thumbnail size
    int HauteurCase = 0;
    int LargeurCase = 0;
    int HautBoutons = 0; // top of the button row
};

// The dimensions for a window of largeur x hauteur twips. In normal state a window flatter than
// 0.7 gets the height width x 0.72559 (etatNormal false keeps the height).
Dimensions dimensions(int largeur, int hauteur, bool etatNormal);

// Where cell k (1 to 15) draws a picture of pw x ph pixels: its column and row give the corner, a
// landscape picture (ratio above 1.1) is sized on its width, any other on its height. decalage is
// the push to the right of a portrait picture (see decalagePortrait).
QRect cellule(int k, int pw, int ph, const Dimensions& d, int decalage);

// Portrait and square pictures are pushed right by 300 plus a random 0 to 299 twips (alea in
// [0, 1)), cell 10 by exactly 300; landscape pictures are not pushed.
int decalagePortrait(int k, int pw, int ph, double alea);

} // namespace GeometrieAlbum
