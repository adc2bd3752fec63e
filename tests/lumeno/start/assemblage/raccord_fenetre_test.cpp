/*
 * Checks that a shown main window runs a slideshow through RaccordFenetre. The fake cursor holds
 * five generated JPEG photos named p1 to p5. The test checks that the connector links the window's
 * image, timer, menu, scrollbar and Escape key to its engine.
 */
#include "BoiteEnregistreuse.h"
#include "DossierTest.h"
#include "FauxCurseur.h"
#include "FenetrePrincipale.h"
#include "ImagePhoto.h"
#include "RaccordFenetre.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

TEST(SlideshowRaccordFenetre, TheMainWindowRunsTheSlideshow) {
    BoiteEnregistreuse::Portee boites;
    DossierTest d;
    FauxCurseur curseur;
    for (int i = 1; i <= 5; ++i) {
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(QColor(40 * i, 100, 150));
        const QString nom = QString("p%1").arg(i);
        d.dossier("photos");
        ASSERT_TRUE(image.save(d.chemin("photos/" + nom + ".jpg"), "JPG"));
        curseur.ajouter(d.chemin("photos"), nom, "jpg");
    }
    EtatDemarrage etat;
    etat.dossierProgramme = etat.dossierExecutable = QStringLiteral("/nonexistent");
    FenetrePrincipale f(etat);
    // finProgramme is replaced with a callable that does nothing, so any path that ends the
    // program leaves the test process alone.
    f.crochetsFenetre().finProgramme = [] {};
    f.resize(900, 700);
    f.show();
    RaccordFenetre raccord(f, curseur);

    auto* image = f.findChild<ImagePhoto*>("Image1");
    ASSERT_EQ(image, raccord.image());
    // The cursor selection must run before AffichageDiaporama so that the engine starts on the
    // first photo, p1.
    curseur.RechercheSelection();
    raccord.moteur().AffichageDiaporama();
    EXPECT_EQ(raccord.moteur().visu.VisuPhotoNom, "p1");
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(f.controles().Message->text(), "p1");

    // One timer tick shows one item (the window does not tick a second time).
    f.controles().Marche->click();
    EXPECT_EQ(raccord.moteur().visu.VisuPhotoNom, "p2");
    ASSERT_TRUE(QMetaObject::invokeMethod(f.controles().Timer1, "timeout"));
    EXPECT_EQ(raccord.moteur().visu.VisuPhotoNom, "p3");

    // The resize refit follows the window.
    const int largeur = image->width();
    f.resize(1200, 900);
    EXPECT_GT(image->width(), largeur);

    // Zoom through the menu, then Escape: fitted again and paused.
    auto* zoom = f.controles().Menu->findChild<QAction*>("ZoomMenu2");
    ASSERT_NE(zoom, nullptr);
    zoom->trigger();
    EXPECT_TRUE(f.etatFenetre().zoom);
    // With zoom on, moving the vertical bar to 20 makes the image wider than the 1200-pixel
    // window.
    f.controles().VScroll1->setValue(20);
    EXPECT_GT(image->width(), 1200);
    // Escape refits the image below the window width, sets EnPause to 1 and stops Timer1.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_LT(image->width(), 1200);
    EXPECT_EQ(raccord.moteur().etat.EnPause, 1);
    EXPECT_FALSE(f.controles().Timer1->isActive());

    // These actions must exist in the menu under their object names for the connector to find
    // them.
    for (const char* nom : {"Marche2", "Pause2", "Arriere2", "ClickSouris"})
        EXPECT_NE(f.controles().Menu->findChild<QAction*>(nom), nullptr) << nom;
}
