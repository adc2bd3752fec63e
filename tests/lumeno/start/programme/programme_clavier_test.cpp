#include "FenetrePrincipale.h"
#include "ProgrammeLumeno.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A key pressed in the main window: on the control that has the focus there (the step button during
// a slideshow), whatever other window of the program (the music bar) came up last.
void touche(FenetrePrincipale& f, int t) {
    QWidget* cible = QApplication::focusWidget();
    if (!cible || cible->window() != &f || !cible->isVisible())
        cible = f.controles().ClavierBlanc;
    QTest::keyClick(cible, static_cast<Qt::Key>(t));
    ProgrammeLumeno::laisserTourner();
}

QString photoAffichee(ProgrammeLumeno& p) {
    return p.messageBas().section('.', 0, 0).trimmed();
}

// The keys of the slideshow through the whole program: a search from the first photo, then the
// keys a user presses.
TEST(ProgrammeClavier, TouchesDuDiaporama) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue},
                 {"Dune", 2010, 8, Qt::yellow},
                 {"Neige", 2015, 2, Qt::white},
                 {"Foret", 2016, 5, Qt::green},
                 {"Lac", 2017, 6, Qt::cyan}});
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));
    ASSERT_TRUE(p.attendre([&] { return photoAffichee(p) == "Plage"; })) << p.messageBas().toStdString();

    // Right steps as "=>" does: the slideshow stops on the next photo.
    touche(f, Qt::Key_Right);
    EXPECT_TRUE(p.attendre([&] { return photoAffichee(p) == "Dune"; })) << p.messageBas().toStdString();
    EXPECT_FALSE(f.controles().Timer1->isActive());
    touche(f, Qt::Key_PageDown);
    EXPECT_TRUE(p.attendre([&] { return photoAffichee(p) == "Neige"; })) << p.messageBas().toStdString();
    // Left, Page Up and Backspace step back as "<=" does.
    for (const Qt::Key arriere : {Qt::Key_Left, Qt::Key_PageUp, Qt::Key_Backspace}) {
        touche(f, arriere);
        EXPECT_TRUE(p.attendre([&] { return photoAffichee(p) == "Dune"; }))
            << arriere << " " << p.messageBas().toStdString();
        touche(f, Qt::Key_Right);
        ASSERT_TRUE(p.attendre([&] { return photoAffichee(p) == "Neige"; })) << p.messageBas().toStdString();
    }
    // Home: back to the first photo of the selection, then on from there.
    touche(f, Qt::Key_Home);
    EXPECT_TRUE(p.attendre([&] { return photoAffichee(p) == "Plage"; })) << p.messageBas().toStdString();
    touche(f, Qt::Key_Right);
    EXPECT_TRUE(p.attendre([&] { return photoAffichee(p) == "Dune"; })) << p.messageBas().toStdString();

    // P plays a paused slideshow and pauses a playing one.
    EXPECT_FALSE(f.controles().Timer1->isActive());
    touche(f, Qt::Key_P);
    EXPECT_TRUE(f.controles().Timer1->isActive());
    touche(f, Qt::Key_P);
    EXPECT_FALSE(f.controles().Timer1->isActive());

    // F11 full screen and back; Escape leaves full screen first and does nothing else.
    touche(f, Qt::Key_F11);
    EXPECT_TRUE(f.etatFenetre().pleinEcran);
    touche(f, Qt::Key_F11);
    EXPECT_FALSE(f.etatFenetre().pleinEcran);
    touche(f, Qt::Key_F11);
    ASSERT_TRUE(f.etatFenetre().pleinEcran);
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    touche(f, Qt::Key_Escape);
    EXPECT_FALSE(f.etatFenetre().pleinEcran);
    EXPECT_TRUE(f.ecran("Frame2")->isVisible());
    // Over the search screen the arrows are the fields' own.
    touche(f, Qt::Key_Right);
    EXPECT_TRUE(f.ecran("Frame2")->isVisible());
    touche(f, Qt::Key_Escape);
    EXPECT_FALSE(f.ecran("Frame2")->isVisible());
    EXPECT_EQ(p.fins(), 0);
}

} // namespace
