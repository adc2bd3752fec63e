/*
 * Tests the update window LumenoMajForm with its services replaced by callbacks that record
 * "lumeno" and "sortie" in appels, showing whether and in what order it started Lumeno and ended.
 * The window's own timer drives phase 1; tests stop it or wait for it, find widgets by object name
 * and read the journal that JournalMaj writes in the program folder.
 */
#include "DossierTest.h"
#include "JournalMaj.h"
#include "LignesTexte.h"
#include "ListeDossiers.h"
#include "LumenoMajForm.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct Banc {
    DossierTest d;
    // Declared between d and journal, since it needs d and journal is built from it.
    QString prog = d.dossier("programme");
    JournalMaj journal{prog};
    QStringList appels;
    std::unique_ptr<LumenoMajForm> f;

    Banc() {
        LumenoMajForm::Services s;
        // Reports the start as a success.
        s.lancerLumeno = [this] {
            appels << "lumeno";
            return true;
        };
        s.sortie = [this] { appels << "sortie"; };
        f = std::make_unique<LumenoMajForm>(prog, journal, s, d.chemin("config"));
    }
    // Null when no child has that name; the tests use the result directly.
    QWidget* w(const char* nom) { return f->findChild<QWidget*>(nom); }
    QStringList log() { return LignesTexte::lire(journal.chemin()).lignes; }
};

} // namespace

TEST(LumenomajFenetreMaj, TheManualChoiceOpensWithF1AndTakesAFolderHoldingTheProgram) {
    Banc b;
    b.f->phase1();
    // With no marker the program folder is the source, so the timer starts at once; it is stopped
    // so the phase does not run during the checks.
    EXPECT_TRUE(b.f->timer()->isActive()) << "no marker: the program folder is the source";
    b.f->timer()->stop();
    EXPECT_EQ(b.f->windowTitle(), "Lumeno : Mise à jour. Version V5.5 - 30 mai 2010 pour Vista et Seven");
    EXPECT_FALSE(b.w("Dir1")->isVisible()) << "the manual choice is out of sight";
    QTest::keyClick(b.f.get(), Qt::Key_F1);
    EXPECT_TRUE(b.w("Dir1")->isVisible());
    EXPECT_TRUE(b.log().contains("Ouverture du mode manuel avec le click droit de la souris."));

    const QString source = b.d.dossier("nouvelle");
    b.d.fichier("nouvelle/Lumeno", "nouveau");
    auto* dossiers = static_cast<ListeDossiers*>(b.w("Dir1"));
    // The parent folder holds no Lumeno file, so it is not taken and the timer stays stopped; the
    // folder holding one is taken and starts it.
    dossiers->setDossier(b.d.chemin());
    EXPECT_FALSE(b.f->timer()->isActive());
    dossiers->setDossier(source);
    EXPECT_TRUE(b.f->timer()->isActive());
    EXPECT_EQ(b.f->pilotage().etat().DossierSource, source);
    EXPECT_EQ(static_cast<QLabel*>(b.w("Message2"))->text(), "Utilisation du dossier source : " + source);
}

TEST(LumenomajFenetreMaj, MenuEntriesAndTheTwoQuitButtons) {
    Banc b;
    b.f->phase1();
    auto* menu = b.f->findChild<QMenu*>("Menu");
    ASSERT_NE(menu, nullptr);
    for (const char* nom : {"ManuelActive", "Debug", "MenuQuitter"})
        EXPECT_NE(menu->findChild<QAction*>(nom), nullptr) << nom;
    // The menu's Quit only logs the request and lets the timer go on; the Quitter4 button ends at
    // once.
    menu->findChild<QAction*>("MenuQuitter")->trigger();
    EXPECT_TRUE(b.log().contains("Quitter : L'arrêt de la mise à jour a été demandé par l'utilisateur."));
    EXPECT_TRUE(b.f->timer()->isActive());
    // "Quitter Debug" ends at once, without starting Lumeno.
    static_cast<QPushButton*>(b.w("Quitter4"))->click();
    EXPECT_EQ(b.appels, QStringList{"sortie"});
    EXPECT_FALSE(b.f->timer()->isActive());
}

// Driven by its own timer, the window runs phase 1 to its end and starts Lumeno.
TEST(LumenomajFenetreMaj, TheStepTimerRunsThePhaseToItsEnd) {
    Banc b;
    b.d.fichier("programme/Lumeno2.mdb", "modèle");
    b.d.fichier("programme/Lumeno", "programme");
    b.d.fichier("programme/Lumeno1.txt", "réglages");
    b.f->definirPas(1);
    b.f->phase1();
    // qWaitFor runs the event loop, so the timer's steps happen while the test waits up to 10 s
    // for the exit.
    EXPECT_TRUE(QTest::qWaitFor([&] { return b.appels.contains("sortie"); }, 10000));
    // Lumeno is started before the window asks for the exit.
    EXPECT_EQ(b.appels, (QStringList{"lumeno", "sortie"}));
    EXPECT_TRUE(QFile::exists(b.prog + "/Lumeno1.Log"));
    // The Information label's text is at most 60 characters once the phase has ended.
    EXPECT_TRUE(static_cast<QLabel*>(b.w("Information"))->text().size() <= 60);
}
