/*
 * Checks that SortieVeille, once surveiller watches a window, emits finDemandee for any key except
 * space and for a left click or double click, and emits it only once. Right clicks and keys sent
 * to a pop-up menu emit nothing. After arreter, nothing emits and actif() is false. Each case
 * builds its own Fenetre and SortieVeille, so a signal from one case is never counted in the next.
 */
#include "SortieVeille.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A shown, active and focused 400x300 window whose label covers it entirely, so a mouse click on
// the label lands on the photo inside the watched window.
struct Fenetre {
    Fenetre() : photo(&fenetre) {
        photo.setObjectName(QStringLiteral("Image1"));
        fenetre.resize(400, 300);
        photo.setGeometry(0, 0, 400, 300);
        fenetre.show();
        fenetre.activateWindow();
        fenetre.setFocus();
    }
    // fenetre is declared before photo, so it is built first (photo's constructor needs its
    // address) and destroyed last. The label then leaves its parent before the parent is
    // destroyed.
    QWidget fenetre;
    QLabel photo;
};

} // namespace

// Space is the one key that must give no emission; every other key in the table gives exactly one.
TEST(screensaver_SortieVeille, SpaceBarDoesNotEndOtherKeysDo) {
    const struct {
        Qt::Key touche;
        bool fin;
    } cas[] = {{Qt::Key_Space, false}, {Qt::Key_A, true}, {Qt::Key_Escape, true}, {Qt::Key_Return, true}};
    for (const auto& c : cas) {
        Fenetre f;
        SortieVeille sortie;
        // The spy is attached before surveiller, so an emission during the key click is always
        // recorded.
        QSignalSpy fin(&sortie, &SortieVeille::finDemandee);
        sortie.surveiller(&f.fenetre);
        QTest::keyClick(&f.fenetre, c.touche);
        EXPECT_EQ(fin.count(), c.fin ? 1 : 0) << c.touche;
    }
}

TEST(screensaver_SortieVeille, LeftClickOrDoubleClickOnThePhotoEnds) {
    {
        Fenetre f;
        SortieVeille sortie;
        QSignalSpy fin(&sortie, &SortieVeille::finDemandee);
        sortie.surveiller(&f.fenetre);
        QTest::mouseClick(&f.photo, Qt::LeftButton);
        EXPECT_EQ(fin.count(), 1);
        QTest::keyClick(&f.fenetre, Qt::Key_A); // asked once only
        EXPECT_EQ(fin.count(), 1);
    }
    {
        Fenetre f;
        SortieVeille sortie;
        QSignalSpy fin(&sortie, &SortieVeille::finDemandee);
        sortie.surveiller(&f.fenetre);
        // A double click on the window itself, not only on the photo, also gives exactly one
        // emission.
        QTest::mouseDClick(&f.fenetre, Qt::LeftButton);
        EXPECT_EQ(fin.count(), 1);
    }
}

TEST(screensaver_SortieVeille, RightClickLeavesThePopUpMenuAndWakeUpStopsTheWatch) {
    Fenetre f;
    SortieVeille sortie;
    QSignalSpy fin(&sortie, &SortieVeille::finDemandee);
    sortie.surveiller(&f.fenetre);
    // A right click gives no emission, which leaves the window free to open its pop-up menu.
    QTest::mouseClick(&f.photo, Qt::RightButton);
    EXPECT_EQ(fin.count(), 0);

    QMenu menu;
    menu.addAction(QStringLiteral("Play"));
    menu.popup(QPoint(10, 10));
    // A key sent to the open menu must not count as a key on the watched window.
    QTest::keyClick(&menu, Qt::Key_Down);
    EXPECT_EQ(fin.count(), 0);
    menu.close();

    // Waking up (a menu entry was chosen) gives the keys and clicks back to the program.
    sortie.arreter();
    // After arreter, neither a key nor a left click on the photo emits, even though both ended the
    // watch before.
    QTest::keyClick(&f.fenetre, Qt::Key_A);
    QTest::mouseClick(&f.photo, Qt::LeftButton);
    EXPECT_EQ(fin.count(), 0);
    EXPECT_FALSE(sortie.actif());
}
