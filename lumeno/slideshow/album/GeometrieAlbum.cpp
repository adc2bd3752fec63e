/*
 * Computes the album page layout in twips from the window size, then the rectangle where each cell
 * draws its picture and how far portrait pictures are pushed right; cellule reads the Dimensions
 * that dimensions returns.
 */
#include "GeometrieAlbum.h"

#include <cmath>

namespace GeometrieAlbum {

namespace {

int arrondi(double v) {
    return static_cast<int>(std::lround(v));
}

double ratio(int pw, int ph) {
    return ph > 0 ? double(pw) / double(ph) : 1.0;
}

} // namespace

Dimensions dimensions(int largeur, int hauteur, bool etatNormal) {
    Dimensions d;
    d.largeur = largeur;
    d.hauteur = hauteur;
    // Scaled so that a width of 15225 gives a reference size of 3000.
    d.TailleMignonnette = arrondi(double(largeur) * 3000.0 / 15225.0);
    if (etatNormal && largeur > 0 && double(hauteur) / double(largeur) < 0.7)
        d.hauteur = arrondi(largeur * 0.72559);
    d.HauteurCase = arrondi((d.hauteur - 1000) / 3.0);
    d.LargeurCase = arrondi(largeur / 5.0);
    d.HautBoutons = d.hauteur - 900;
    return d;
}

QRect cellule(int k, int pw, int ph, const Dimensions& d, int decalage) {
    // Cells run left to right, five per row: k 7 is column 1, row 1; the first column and the
    // first row start at 1, not 0.
    const int colonne = (k - 1) % 5;
    const int rangee = (k - 1) / 5;
    const int gauche = colonne == 0 ? 1 : colonne * d.LargeurCase;
    const int haut = rangee == 0 ? 1 : rangee * d.HauteurCase;
    if (pw <= 0 || ph <= 0)
        return QRect(gauche + decalage, haut, 0, 0);
    // A 4000 x 3000 picture (ratio 1.33) with TailleMignonnette 3000 gets a scale of 2979 / 4000,
    // so it is drawn 2979 x 2234.
    const double echelle =
        ratio(pw, ph) > 1.1 ? d.TailleMignonnette * 0.993 / pw : d.TailleMignonnette * 0.924 / ph;
    return QRect(gauche + decalage, haut, arrondi(pw * echelle), arrondi(ph * echelle));
}

int decalagePortrait(int k, int pw, int ph, double alea) {
    // A zero height gives a ratio of 1.0, so such a picture counts as a portrait and is pushed.
    if (!(ratio(pw, ph) < 1.1))
        return 0;
    if (k == 10)
        return 300;
    return 300 + static_cast<int>(alea * 300.0);
}

} // namespace GeometrieAlbum
