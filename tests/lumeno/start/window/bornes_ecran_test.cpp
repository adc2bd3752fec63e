#include "BornesEcran.h"
#include "PlaceLibre.h"

#include <gtest/gtest.h>

namespace {

// A 1280 × 800 screen whose panel takes the top 30 pixels; a title bar of 24 and borders of 2.
const QRect zone(0, 30, 1280, 770);
const QMargins cadre(2, 24, 2, 2);

QRect dehors(const QRect& dedans) {
    return dedans.marginsAdded(cadre);
}

TEST(WindowBornesEcran, TheWholeFrameStaysInsideTheScreen) {
    struct Cas {
        const char* quoi;
        QRect voulu;
        QRect attendu;
    };
    const Cas cas[] = {
        {"inside: unchanged", QRect(100, 100, 800, 600), QRect(100, 100, 800, 600)},
        // A window at the top whose title bar would be above the screen comes down under the panel.
        {"title bar above the screen", QRect(0, 0, 800, 600), QRect(2, 54, 800, 600)},
        // Full-screen size in a window: shrunk to what the area holds, frame included.
        {"taller and wider than the screen", QRect(0, 0, 1280, 800), QRect(2, 54, 1276, 744)},
        // The slideshow's taller window: 929 pixels on an 800-pixel screen.
        {"too tall", QRect(200, 40, 1000, 929), QRect(200, 54, 1000, 744)},
        {"past the right and bottom edges", QRect(900, 500, 600, 400), QRect(678, 398, 600, 400)},
        {"left of the screen", QRect(-300, 200, 600, 400), QRect(2, 200, 600, 400)},
    };
    for (const Cas& c : cas) {
        const QRect r = BornesEcran::dansZone(c.voulu, cadre, zone);
        EXPECT_EQ(r, c.attendu) << c.quoi;
        EXPECT_TRUE(zone.contains(dehors(r))) << c.quoi;
    }
}

TEST(WindowBornesEcran, ASecondScreenAndNoScreen) {
    // A screen to the right of the first: a window asked on it stays on it.
    const QRect droite(1280, 0, 1920, 1080);
    EXPECT_EQ(BornesEcran::dansZone(QRect(1300, 10, 800, 600), cadre, droite), QRect(1300, 24, 800, 600));
    // No screen known: the request as it is.
    EXPECT_EQ(BornesEcran::dansZone(QRect(-5, -5, 5000, 5000), cadre, QRect()), QRect(-5, -5, 5000, 5000));
}

} // namespace

namespace {

// The companion (100 × 120) asked over a screen's controls goes beside them, inside its area.
TEST(WindowPlaceLibre, BesideTheControlsNeverOverThem) {
    const QRect ecran(0, 0, 1280, 800);
    const QList<QRect> cases{QRect(200, 150, 300, 20), QRect(200, 180, 300, 20), QRect(200, 210, 300, 20)};
    struct Cas {
        const char* quoi;
        QRect voulu;
        QPoint attendu;
    };
    const Cas cas[] = {
        {"free already", QRect(700, 150, 100, 120), QPoint(700, 150)},
        // Over the three check boxes: to the right of them (nearer than below).
        {"over the boxes", QRect(420, 140, 100, 120), QPoint(508, 140)},
        // Nearer the boxes' left edge: to their left.
        {"over their left part", QRect(150, 140, 100, 120), QPoint(92, 140)},
    };
    for (const Cas& c : cas) {
        const QPoint p = PlaceLibre::trouver(c.voulu, cases, ecran);
        EXPECT_EQ(p, c.attendu) << c.quoi;
        for (const QRect& o : cases)
            EXPECT_FALSE(QRect(p, c.voulu.size()).intersects(o)) << c.quoi;
    }
    // The controls fill the width: it goes below them, still on the screen.
    const QList<QRect> rangee{QRect(0, 100, 1280, 60)};
    const QPoint p = PlaceLibre::trouver(QRect(600, 90, 100, 120), rangee, ecran);
    EXPECT_EQ(p, QPoint(600, 168));
    // Nothing free: the least covered place inside the screen.
    const QPoint q = PlaceLibre::trouver(QRect(-50, -50, 100, 120), {ecran}, ecran);
    EXPECT_TRUE(ecran.contains(QRect(q, QSize(100, 120))));
}

} // namespace
