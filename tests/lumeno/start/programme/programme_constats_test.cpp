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

} // namespace
