// The help and installation screen as the program composes it: its menu entries, F1, the version
// screen that start-up opens after an update, and the hand-over to LumenoMaj.
#include "Assemblage.h"
#include "DossierProgramme.h"
#include "EcranAide.h"
#include "FenetrePrincipale.h"
#include "ListeDossiers.h"
#include "TexteFichier.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Programme {
    DossierProgramme p;
    std::unique_ptr<FenetrePrincipale> fenetre;

    Programme() {
        p.base().catalogue({{"2004-06-Plage", 2004}});
        p.reglages(p.dossier.dossier("Photos"), QDate::currentDate());
    }
    FenetrePrincipale& demarrer() {
        fenetre = std::make_unique<FenetrePrincipale>(p.etatParDefaut());
        fenetre->crochetsFenetre().finProgramme = [this] { ++p.fins; };
        assemblerEcrans(*fenetre);
        fenetre->show();
        fenetre->demarrer();
        return *fenetre;
    }
    ~Programme() { fenetre.reset(); }

    EcranAide* ecran() { return qobject_cast<EcranAide*>(fenetre->ecran("Frame6")); }
    void menu(const char* nom) {
        auto* action = fenetre->controles().Menu->findChild<QAction*>(nom);
        ASSERT_NE(action, nullptr) << nom;
        action->trigger();
    }
};

} // namespace

TEST(AssemblageAide, MenuEntriesOpenTheirModes) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    ASSERT_NE(prog.ecran(), nullptr);
    EXPECT_FALSE(prog.ecran()->isVisible());
    struct Cas {
        const char* menu;
        QString titre;
        bool listes;
    };
    for (const Cas& c : {Cas{"OuvreAide2", "Aide", false}, Cas{"OuvreVersion2", "Version", false},
                         Cas{"EnregistrementSous2", "Enregistrer sous", true},
                         Cas{"Installation2", "Installation et Mise à jour", true}}) {
        prog.menu(c.menu);
        EXPECT_TRUE(prog.ecran()->isVisible()) << c.menu;
        EXPECT_EQ(prog.ecran()->title(), c.titre) << c.menu;
        EXPECT_EQ(prog.ecran()->findChild<QWidget*>("Dir5")->isVisible(), c.listes) << c.menu;
        EXPECT_FALSE(f.controles().Timer1->isActive()) << "the slideshow is paused";
        QTest::keyClick(prog.ecran()->Aide, Qt::Key_Escape);
        EXPECT_FALSE(prog.ecran()->isVisible()) << c.menu;
    }
    // F1 opens the help.
    QTest::keyClick(&f, Qt::Key_F1);
    EXPECT_TRUE(prog.ecran()->isVisible());
    EXPECT_EQ(prog.ecran()->title(), "Aide");
    // OK goes on to the search screen.
    prog.ecran()->findChild<QPushButton*>("AideValider")->click();
    EXPECT_FALSE(prog.ecran()->isVisible());
    EXPECT_TRUE(f.ecran("Frame2")->isVisible());
    EXPECT_TRUE(prog.p.boites->messages.isEmpty());
}

// Installing from a folder: the marker names it, and a second later LumenoMaj starts and Lumeno quits.
TEST(AssemblageAide, InstallFromAFolderHandsOverToLumenoMaj) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    const QString source = prog.p.dossier.dossier("nouvelle");
    prog.menu("Installation2");
    prog.ecran()->choisirDossier(source);
    prog.ecran()->findChild<QPushButton*>("AideValider")->click();
    EXPECT_EQ(TexteFichier::lire(prog.p.chemin("LumenoLog1.tmp")).lignes, QStringList{source});
    EXPECT_TRUE(f.controles().Timer2->isActive());
    EXPECT_EQ(f.controles().Timer2->interval(), 1000);
    EXPECT_EQ(prog.p.fins, 0);
    QMetaObject::invokeMethod(f.controles().Timer2, "timeout");
    ASSERT_EQ(prog.p.lanceur->demarrages.size(), 1);
    EXPECT_EQ(prog.p.lanceur->demarrages[0].programme, prog.p.chemin("LumenoMaj"));
    EXPECT_EQ(prog.p.fins, 1);
}

TEST(AssemblageAide, RepairAndScreenSaverEntriesRequestTheirUpdate) {
    for (const char* menu : {"Installation3", "Installation4", "Installation5"}) {
        Programme prog;
        FenetrePrincipale& f = prog.demarrer();
        prog.menu(menu);
        // The web update names its download address, from the web site of the settings.
        QStringList attendu{"Installation Veille Ecran"};
        if (QString(menu) == "Installation3")
            attendu = QStringList{"Mise à jour via Web", DossierProgramme::siteWebLocal() + "Telechar/"};
        EXPECT_EQ(TexteFichier::lire(prog.p.chemin("LumenoLog1.tmp")).lignes, attendu) << menu;
        EXPECT_TRUE(f.controles().Timer2->isActive()) << menu;
    }
}

// After an update the start-up deletes the request marker and shows the version screen with the log.
TEST(AssemblageAide, StartAfterAnUpdateShowsTheVersionScreenWithTheLog) {
    Programme prog;
    prog.p.dossier.fichier("prog/LumenoLog1.tmp", "/nouvelle\r\n");
    // The log of a finished update, in Windows-1252.
    prog.p.dossier.fichier("prog/Lumeno.Log", "Fin de la mise \xe0 jour gr\xe2"
                                              "ce au logiciel de Mise \xe0 jour : V6\r\n");
    prog.demarrer();
    EXPECT_FALSE(QFile::exists(prog.p.chemin("LumenoLog1.tmp")));
    ASSERT_TRUE(prog.ecran()->isVisible());
    EXPECT_EQ(prog.ecran()->title(), "Version");
    EXPECT_TRUE(prog.ecran()->Aide->toPlainText().contains("\nFin de la mise à jour"));
}
