#include "BoiteFenetre.h"
#include "FenetrePrincipale.h"
#include "ImagePhoto.h"
#include "ListeDossiers.h"
#include "ProgrammeLumeno.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(ProgrammeParcours, FirstStartShowsThePhotosOneAfterTheOther) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(f.demarrage().termine());
    EXPECT_TRUE(p.boites().messages.isEmpty());
    EXPECT_TRUE(f.controles().Timer1->isActive());
    auto* image = p.trouver<ImagePhoto>("Image1");
    ASSERT_NE(image, nullptr);
    p.tick();
    ASSERT_TRUE(p.attendre([&] { return !image->image().isNull(); }));
    const QString premier = p.messageBas();
    p.tick();
    EXPECT_TRUE(p.attendre([&] { return p.messageBas() != premier && !p.messageBas().isEmpty(); }));
}

} // namespace

namespace {

TEST(ProgrammeParcours, SearchStartsTheChosenYear) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    QWidget* ecran = p.trouver("Frame2");
    ASSERT_TRUE(ecran && ecran->isVisible());
    auto* annees = p.trouver<QComboBox>("ChoixAnnee");
    ASSERT_NE(annees, nullptr);
    annees->setCurrentIndex(annees->findText("2015"));
    ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));
    EXPECT_FALSE(ecran->isVisible());
    EXPECT_TRUE(p.attendre([&] { return p.messageBas().startsWith("Neige"); }))
        << p.messageBas().toStdString();
    EXPECT_TRUE(f.controles().Marche->isVisible());
}

TEST(ProgrammeParcours, ConfigurationOpenedAndCancelledGivesTheSlideshowBack) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
    QWidget* ecran = p.trouver("Frame1");
    ASSERT_TRUE(ecran && ecran->isVisible());
    EXPECT_FALSE(f.controles().Timer1->isActive()) << "the slideshow pauses under the configuration";
    ASSERT_TRUE(p.cliquer("AnnulConfig"));
    EXPECT_FALSE(ecran->isVisible());
    EXPECT_TRUE(f.controles().Timer1->isActive());
    EXPECT_TRUE(p.boites().messages.isEmpty());

    // Escape cancels it the same way.
    ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
    p.touche(Qt::Key_Escape);
    EXPECT_FALSE(ecran->isVisible());
    EXPECT_TRUE(f.controles().Timer1->isActive());
}

// The ways out of the program: the button, the menu entry, the window's close.
TEST(ProgrammeParcours, EveryWayOutEndsTheProgramOnce) {
    const std::vector<std::function<void(ProgrammeLumeno&)>> sorties = {
        [](ProgrammeLumeno& p) { EXPECT_TRUE(p.cliquer("Quitter")); },
        [](ProgrammeLumeno& p) { EXPECT_TRUE(p.choisirMenu("MenuQuitter")); },
        [](ProgrammeLumeno& p) { p.fenetre().close(); },
    };
    for (const auto& sortie : sorties) {
        ProgrammeLumeno p;
        p.catalogue();
        FenetrePrincipale& f = p.demarrer();
        sortie(p);
        EXPECT_EQ(p.fins(), 1);
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(f.controles().Timer1->isActive());
    }
}

} // namespace

namespace {

// A new user's first start: no settings and no catalogue. The configuration screen comes up, the
// user picks the photo folder and validates; the scan makes the catalogue and the slideshow runs.
TEST(ProgrammeParcours, FirstStartScanThenSlideshow) {
    ProgrammeLumeno p;
    p.sansReglages();
    p.photos({{"2010-07-00001-Plage", 2010, 7, Qt::blue}, {"2015-02-00001-Neige", 2015, 2, Qt::white}});
    FenetrePrincipale& f = p.demarrer();
    // The catalogue is made from the template, and start-up resumes a moment later.
    p.tickDiffere();
    QWidget* config = p.trouver("Frame1");
    ASSERT_TRUE(config && config->isVisible());
    auto* dir1 = p.trouver<ListeDossiers>("Dir1");
    ASSERT_NE(dir1, nullptr);
    ASSERT_TRUE(dir1->allerA(p.racine()));
    ASSERT_TRUE(p.cliquer("ValideConfig"));
    ASSERT_TRUE(p.attendre([&] { return !config->isVisible(); }, 10000));
    auto* image = p.trouver<ImagePhoto>("Image1");
    ASSERT_TRUE(p.attendre([&] {
        if (f.controles().Timer1->isActive() && image->image().isNull())
            p.tick();
        return !image->image().isNull();
    })) << p.message().toStdString()
        << " / " << p.messageBas().toStdString();
    EXPECT_TRUE(QFileInfo::exists(p.dossierProgramme() + "/Lumeno1.mdb"));
    EXPECT_TRUE(QFileInfo::exists(p.dossierProgramme() + "/Lumeno1.txt"));
    EXPECT_EQ(p.fins(), 0);
}

} // namespace

namespace {

// "Détails des Contextes": the editor replaces the main window; a context renamed and saved is in the
// search screen's list when the main window comes back.
TEST(ProgrammeParcours, ContextsEditedAndSavedReloadTheList) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    ASSERT_TRUE(p.cliquer("ContexteDetails"));
    QWidget* editeur = p.trouver("Form2");
    ASSERT_TRUE(editeur && editeur->isVisible()) << "the editor does not open";
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(p.fenetreDessus(), editeur);

    auto* grille = p.trouver<QTableWidget>("MSFlexGrid1");
    ASSERT_NE(grille, nullptr);
    const auto trouves = grille->findItems("Autre", Qt::MatchExactly);
    ASSERT_FALSE(trouves.isEmpty());
    grille->setCurrentCell(trouves.first()->row(), trouves.first()->column());
    QTest::keyClick(grille, Qt::Key_X);
    ASSERT_TRUE(p.cliquer("ContexteQuitter"));

    EXPECT_FALSE(editeur->isVisible());
    EXPECT_TRUE(f.isVisible());
    auto* liste = p.trouver<QListWidget>("ContexteListe");
    ASSERT_NE(liste, nullptr);
    EXPECT_FALSE(liste->findItems("Autrex", Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(liste->findItems("Autre", Qt::MatchExactly).isEmpty());
    EXPECT_TRUE(p.boites().messages.isEmpty());

    // Leaving without saving brings the main window back as well.
    ASSERT_TRUE(p.cliquer("ContexteDetails"));
    ASSERT_TRUE(editeur->isVisible());
    ASSERT_TRUE(p.cliquer("ContexteQuitter2"));
    EXPECT_FALSE(editeur->isVisible());
    EXPECT_TRUE(f.isVisible());
}

} // namespace

namespace {

// The contexts editor hides the main window. When its save fails, the box that says so is the only
// window shown that closes: it must not end the program (as Qt's rule of the last window closed
// would), which would lose what the editor keeps open. The box is the running program's on-screen
// one, in the program's own event loop, where Qt applies its rule.
TEST(ProgrammeParcours, AFailedContextsSaveIsToldAndTheEditorStaysOpenWithItsChange) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    ASSERT_TRUE(p.cliquer("ContexteDetails"));
    QWidget* editeur = p.trouver("Form2");
    ASSERT_TRUE(editeur && editeur->isVisible());
    auto* grille = p.trouver<QTableWidget>("MSFlexGrid1");
    ASSERT_NE(grille, nullptr);
    const auto trouves = grille->findItems("Autre", Qt::MatchExactly);
    ASSERT_FALSE(trouves.isEmpty());
    grille->setCurrentCell(trouves.first()->row(), trouves.first()->column());
    QTest::keyClick(grille, Qt::Key_X);
    // The backup cannot be written: a folder stands where it goes.
    p.fichier("prog/Lumeno2-save.txt/occupe", "x");

    const auto enregistreuse = Boite::installer(std::make_shared<BoiteFenetre>(&f));
    QString titre;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(100, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* boite = qobject_cast<QMessageBox*>(w); boite && boite->isVisible()) {
                    titre = boite->windowTitle();
                    boite->button(QMessageBox::Ok)->click();
                }
        });
        p.cliquer("ContexteQuitter");
        QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
    });
    const int fin = QCoreApplication::exec();
    Boite::installer(enregistreuse);
    EXPECT_EQ(titre, "Erreur Contexte");
    EXPECT_EQ(fin, 7) << "the program ended when the box closed";
    EXPECT_EQ(p.fins(), 0);
    EXPECT_TRUE(editeur->isVisible());
    EXPECT_FALSE(grille->findItems("Autrex", Qt::MatchExactly).isEmpty());
}

} // namespace
