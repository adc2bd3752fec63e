#include "FenetrePrincipale.h"
#include "ListeDossiers.h"
#include "ProgrammeLumeno.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPushButton>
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

} // namespace
