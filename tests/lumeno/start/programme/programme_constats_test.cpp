#include "FenetrePrincipale.h"
#include "ListeDossiers.h"
#include "ProgrammeLumeno.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A photo named like a switch, given relative to the current folder as a file manager or a terminal
// gives it: a file, made absolute, whose folder "Start" offers as the first root.
TEST(ProgrammeConstats, AFileNamedLikeASwitchIsAFileOfTheCurrentFolder) {
    for (const QString& nom : {QString("s vacances.jpg"), QString("a plage.jpg")}) {
        SCOPED_TRACE(nom.toStdString());
        ProgrammeLumeno p;
        p.catalogue();
        p.fichier("prog/" + nom, QByteArray("x"));
        FenetrePrincipale& f = p.demarrer({nom});
        EXPECT_EQ(f.etat().fichierLigneCommande, p.dossierProgramme() + "/" + nom);
        EXPECT_EQ(f.etat().dossierLigneCommande, p.dossierProgramme());
        ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
        ASSERT_TRUE(p.cliquer("ChoixStartConfig"));
        EXPECT_EQ(p.trouver<ListeDossiers>("Dir1")->chemin(), p.dossierProgramme());
    }
}

// A program folder whose catalogue and template are gone: the search screen's starts say the
// catalogue is missing instead of reading a closed database, and Recherche is not offered.
TEST(ProgrammeConstats, NoCatalogueTakesTheMissingCatalogueBox) {
    ProgrammeLumeno p;
    QFile::remove(p.dossierProgramme() + "/Lumeno2.mdb");
    FenetrePrincipale& f = p.demarrer();
    EXPECT_EQ(p.fins(), 0);
    EXPECT_TRUE(p.message().contains("il n'y a pas de Base de Données")) << p.message().toStdString();
    EXPECT_FALSE(f.controles().OuvreRecherche->isVisible()) << "Recherche shown with no catalogue";
    // The search screen reached all the same (its menu entry) reports the missing catalogue.
    ASSERT_TRUE(p.choisirMenu("MenuRecherche"));
    ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));
    EXPECT_EQ(p.fins(), 0);
    ASSERT_FALSE(p.boites().messages.isEmpty());
    EXPECT_EQ(p.boites().messages.last().texte,
              "La base de données est absente. La solution : Quitter puis Relancer et appuyer sur la touche "
              "Config.");
    EXPECT_FALSE(p.fenetresVisibles().isEmpty());
}

// The search screen needs room: a small window grows to 8000 × 14060 twips while it shows and
// gets its size back when it closes, by cancel or by a start.
TEST(ProgrammeConstats, TheSearchScreenEnlargesTheWindowAndGivesItsSizeBack) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    for (const char* sortie : {"AnnulRecherche", "CommenceRechercheDiaporama"}) {
        SCOPED_TRACE(sortie);
        f.resize(f.enPixels(6000), f.enPixels(6000));
        const QSize avant = f.size();
        ASSERT_TRUE(p.cliquer("OuvreRecherche"));
        EXPECT_GE(f.largeurTwips(), 14060 - 15);
        EXPECT_GE(f.hauteurTwips(), 8000 - 15);
        ASSERT_TRUE(p.cliquer(sortie));
        EXPECT_EQ(f.size(), avant);
    }
}

// Play chosen from the menu while the configuration is open closes the configuration first.
TEST(ProgrammeConstats, ThePlayEntryClosesTheConfigurationBeforeRunning) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
    ASSERT_TRUE(p.choisirMenu("Marche2"));
    EXPECT_FALSE(p.trouver("Frame1")->isVisible());
    EXPECT_TRUE(f.controles().Timer1->isActive());
}

// After a scan the bottom line is back beside the buttons, never under Pause or "=>".
TEST(ProgrammeConstats, TheBottomLineIsReadableAfterAScan) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
    ASSERT_TRUE(p.cliquer("ValideConfig"));
    QWidget* config = p.trouver("Frame1");
    ASSERT_TRUE(p.attendre([&] { return !config->isVisible() && f.controles().Timer1->isActive(); }, 10000));
    p.tick();
    QLabel* bas = f.controles().MessageBas;
    ASSERT_TRUE(p.attendre([&] { return !bas->text().trimmed().isEmpty(); }));
    ASSERT_TRUE(bas->isVisible());
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>())
        if (b->isVisible() && b->parentWidget() == &f)
            EXPECT_FALSE(b->geometry().intersects(bas->geometry())) << b->objectName().toStdString();
}

// The days before an automatic scan are kept between 2 and 90: the configuration shows the bounded
// value and the next scan saves it.
TEST(ProgrammeConstats, TheAutomaticScanBoundReachesTheScreenAndTheSettings) {
    const struct { QString lu, borne; } cas[] = {{"200", "90"}, {"0", "2"}, {"abc", "2"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lu.toStdString());
        ProgrammeLumeno p;
        p.catalogue();
        p.dossier().reglages(p.racine(), ProgrammeLumeno::maintenant().date(), c.lu);
        FenetrePrincipale& f = p.demarrer();
        ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
        auto* jours = p.trouver<QLineEdit>("ConfigAutoJour");
        ASSERT_NE(jours, nullptr);
        EXPECT_EQ(jours->text(), c.borne);
        ASSERT_TRUE(p.cliquer("ValideConfig"));
        QWidget* config = p.trouver("Frame1");
        ASSERT_TRUE(
            p.attendre([&] { return !config->isVisible() && f.controles().Timer1->isActive(); }, 10000));
        QFile reglages(p.dossierProgramme() + "/Lumeno1.txt");
        ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
        const QList<QByteArray> lignes = reglages.readAll().split('\n');
        ASSERT_GE(lignes.size(), 55);
        EXPECT_EQ(lignes[54].trimmed(), c.borne.toLatin1());
    }
}

// Started with "/s" but without its screen-saver settings the program runs as itself: the
// automatic scan comes when the program's own delay is over, not five days early.
TEST(ProgrammeConstats, AScreenSaverStartThatWokeUpKeepsTheProgramsScanDelay) {
    ProgrammeLumeno p;
    p.catalogue();
    p.dossier().reglages(p.racine(), ProgrammeLumeno::maintenant().date().addDays(-27), "30");
    p.demarrer({"/s"});
    EXPECT_FALSE(p.fenetre().etat().veilleActive);
    EXPECT_FALSE(p.trouver("Frame1")->isVisible()) << "an automatic scan started";
    EXPECT_NE(p.messageBas(), "Mise à jour Automatique de la BdD");
}

} // namespace

namespace {

// The step button holds the focus during a slideshow: Space and Enter both step one item and stop.
TEST(ProgrammeConstats, SpaceAndEnterOnTheSlideshowStepOnce) {
    for (const Qt::Key touche : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(touche);
        ProgrammeLumeno p;
        p.catalogue();
        FenetrePrincipale& f = p.demarrer();
        p.tick();
        ASSERT_TRUE(p.attendre([&] { return !p.messageBas().trimmed().isEmpty(); }));
        const QString avant = p.messageBas();
        f.controles().ClavierBlanc->setFocus();
        QTest::keyClick(f.controles().ClavierBlanc, touche);
        EXPECT_FALSE(f.controles().Timer1->isActive());
        EXPECT_TRUE(p.attendre([&] {
            return p.messageBas() != avant && !p.messageBas().trimmed().isEmpty();
        })) << p.messageBas().toStdString();
        EXPECT_EQ(p.fins(), 0);
    }
}

// An entry of the catalogue list chosen with the keyboard is the start of the next search, as a click
// makes it.
TEST(ProgrammeConstats, TheKeyboardInTheCatalogueListActsAsAClick) {
    ProgrammeLumeno p;
    p.catalogue();
    p.demarrer();
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    auto* liste = p.trouver<QListWidget>("Liste");
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 3);
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_End);
    ASSERT_EQ(liste->currentItem()->text(), "Neige");
    ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));
    EXPECT_TRUE(p.attendre([&] { return p.messageBas().startsWith("Neige"); }))
        << p.messageBas().toStdString();
}

// The pace slider: its left end is the slowest pace.
TEST(ProgrammeConstats, ThePaceSliderIsSlowestAtItsLeftEnd) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    QScrollBar* pas = f.controles().HScroll1;
    ASSERT_TRUE(pas->isVisible());
    const int avant = f.controles().Timer1->interval();
    // A click on the arrow at the left end.
    QTest::mouseClick(pas, Qt::LeftButton, {}, QPoint(3, pas->height() / 2));
    EXPECT_GT(f.controles().Timer1->interval(), avant);
    pas->setValue(pas->maximum());
    EXPECT_EQ(f.controles().Timer1->interval(), 32 * 1000 + 30);
    QStyleOptionSlider option;
    option.initFrom(pas);
    option.orientation = Qt::Horizontal;
    option.minimum = pas->minimum();
    option.maximum = pas->maximum();
    option.sliderPosition = option.sliderValue = pas->value();
    option.direction = pas->layoutDirection();
    option.upsideDown = pas->invertedAppearance();
    const QRect curseur =
        pas->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, pas);
    EXPECT_LT(curseur.center().x(), pas->width() / 2) << "the slowest pace is drawn on the right";
}

} // namespace
