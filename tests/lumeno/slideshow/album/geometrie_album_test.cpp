/*
 * Checks the twip arithmetic of `GeometrieAlbum`. `dimensions` sizes a five-column, three-row grid
 * from the window, and `cellule` places cell k and fits a picture in it. `decalagePortrait` gives
 * the rightward push for portrait and square pictures.
 */
#include "GeometrieAlbum.h"

#include <gtest/gtest.h>

using namespace GeometrieAlbum;

TEST(GeometrieAlbum, WindowOfReferenceWidthGivesTheReferenceCells) {
    const Dimensions d = dimensions(15225, 11000, true);
    EXPECT_EQ(d.TailleMignonnette, 3000);
    // Here the cell width is a fifth of the 15225 window width.
    EXPECT_EQ(d.LargeurCase, 3045);
    EXPECT_EQ(d.HauteurCase, 3333);
    EXPECT_EQ(d.HautBoutons, 10100);
    // Landscape: sized on its width; portrait: on its height.
    EXPECT_EQ(cellule(1, 4000, 3000, d, 0).width(), 2979);
    EXPECT_EQ(cellule(1, 3000, 4000, d, 0).height(), 2772);
}

TEST(GeometrieAlbum, FlatWindowInNormalStateIsMadeTaller) {
    // A flat 15000 x 9000 window is made taller only when the third argument is true; a 12000
    // height is kept either way.
    EXPECT_EQ(dimensions(15000, 9000, true).hauteur, 10884);
    EXPECT_EQ(dimensions(15000, 9000, false).hauteur, 9000);
    EXPECT_EQ(dimensions(15000, 12000, true).hauteur, 12000);
}

TEST(GeometrieAlbum, CellCornersFollowColumnsAndRows) {
    const Dimensions d = dimensions(15225, 11000, true);
    struct Cas {
        int k;
        int gauche;
        int haut;
    };
    // Cells run five to a row: k = 6 starts the second row and k = 11 the third; the first column
    // and row start at 1, not 0.
    for (const Cas& c : {Cas{1, 1, 1}, Cas{2, 3045, 1}, Cas{5, 4 * 3045, 1}, Cas{6, 1, 3333},
                         Cas{10, 4 * 3045, 3333}, Cas{11, 1, 2 * 3333}, Cas{15, 4 * 3045, 2 * 3333}}) {
        const QRect r = cellule(c.k, 400, 300, d, 0);
        EXPECT_EQ(r.x(), c.gauche) << c.k;
        EXPECT_EQ(r.y(), c.haut) << c.k;
    }
}

TEST(GeometrieAlbum, PortraitAndSquarePicturesArePushedRight) {
    // Landscape above 1.1: never pushed.
    EXPECT_EQ(decalagePortrait(3, 1200, 1000, 0.5), 0);
    // Ratio 1.1 exactly is neither: sized on the height, not pushed.
    EXPECT_EQ(decalagePortrait(3, 1100, 1000, 0.5), 0);
    EXPECT_EQ(decalagePortrait(3, 1000, 1000, 0.0), 300);
    // With 3 the push runs from 300 at 0.0 to 599 just below 1.0, so 0.5 gives the 450 the window
    // test expects; with 10 and 0.7 it is 300.
    EXPECT_EQ(decalagePortrait(3, 1000, 1500, 0.999999), 599);
    EXPECT_EQ(decalagePortrait(10, 1000, 1500, 0.7), 300);
    const Dimensions d = dimensions(15225, 11000, true);
    // The push is added to the cell's left edge, here 3045 for cell 2.
    EXPECT_EQ(cellule(2, 300, 400, d, 450).x(), 3045 + 450);
}
