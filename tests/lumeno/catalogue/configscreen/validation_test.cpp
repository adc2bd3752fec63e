/*
 * Drives the configuration screen EcranConfig, held by a FenetreTest, by clicking "ValideConfig"
 * and checking the scan that click starts. The checks cover the ResultatScan carried by
 * scanTermine, the texts relayed by LancementScan, which buttons and screens are visible, the
 * settings file Lumeno1.txt and the catalogue file. The fixture fixes the clock and creates an
 * empty Lumeno2.mdb in a temporary program folder. It also points all three roots at one Photos
 * folder, with only the first ticked. Before each click a test loads the settings, shows the
 * window and opens the screen, in the order the valider helper follows.
 */
#include "FenetreTest.h"

#include "BoiteEnregistreuse.h"
#include "Catalogue.h"
#include "DossierTest.h"
#include "Horloge.h"
#include "LancementScan.h"
#include "MessagesScan.h"
#include "TexteFichier.h"
#include "Twips.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class configscreen_Validation : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixed date is what the scan writes as the last update, read back as "31/07/2024" at
        // index 52 of the settings file.
        Horloge::fixer([] { return QDateTime(QDate(2024, 7, 31), QTime(10, 0)); });
        programme = dossier.dossier(QStringLiteral("programme"));
        racine = dossier.dossier(QStringLiteral("Photos"));
        Catalogue::creer(programme + QStringLiteral("/Lumeno2.mdb"));
        f.dossierProgramme = programme;
        reglages = ReglagesLumeno::parDefaut();
        // NoRootTickedStartsNothing clears only this root's cochee flag to get AucuneRacine, which
        // shows the other two roots are unticked.
        reglages.racines[0] = {racine, true, true};
        reglages.racines[1] = {racine, false, true};
        reglages.racines[2] = {racine, false, true};
    }
    // Clears the fixed clock so that it does not leak into other tests.
    void TearDown() override { Horloge::fixer({}); }

    // Clicks "Valider la Configuration" and waits (bounded) for the end of the scan.
    ResultatScan valider() {
        f.ecran->chargerReglages(reglages);
        f.fenetre.show();
        f.ecran->OuvreConfig_Click();
        // The spy exists before the click, so an end signal emitted during the click itself is
        // still recorded.
        QSignalSpy fin(f.ecran.get(), &EcranConfig::scanTermine);
        QTest::mouseClick(f.dans<QPushButton>("ValideConfig"), Qt::LeftButton);
        // A count of 1 covers a scan that ended before the wait started. Otherwise the wait is
        // bounded to 20 seconds.
        EXPECT_TRUE(fin.count() == 1 || fin.wait(20000));
        // When no signal came, a default ResultatScan is returned so that the test fails on its
        // expectations instead of indexing an empty spy.
        return fin.isEmpty() ? ResultatScan{} : fin.first().first().value<ResultatScan>();
    }

    DossierTest dossier;
    QString programme, racine;
    ReglagesLumeno reglages;
    FenetreTest f;
};

} // namespace

// Two photos, one of them in a subfolder, must give exactly 2 records, and the screen must be
// restored after the worker ends.
TEST_F(configscreen_Validation, ScansATinyTreeOnAWorkerAndShowsItsMessages) {
    dossier.fichier(QStringLiteral("Photos/2004-06-00012-Plage.jpg"), "x");
    dossier.fichier(QStringLiteral("Photos/2005 Vacances/Mer.jpg"), "x");
    // Both values are checked below in the saved settings file, as "MP3___1" at index 11 and
    // "Bleu" at index 12.
    reglages.ConfigCheck8 = true;
    reglages.couleurTexteHtml = QStringLiteral("Bleu");
    const double dpi = f.dpi();
    // 6000 twips is the remembered size that the window must get back after the scan, as checked
    // by the height test further down.
    f.fenetre.resize(Twips::versPixels(6000, dpi), Twips::versPixels(6000, dpi));

    auto* lancement = f.ecran->findChild<LancementScan*>();
    ASSERT_NE(lancement, nullptr);
    QSignalSpy messages(lancement, &LancementScan::message);
    QSignalSpy messagesBas(lancement, &LancementScan::messageBas);
    f.ecran->chargerReglages(reglages);
    f.fenetre.show();
    f.ecran->OuvreConfig_Click();
    // While the scan runs its buttons are hidden and the quit button is there.
    bool boutonsCaches = false;
    // Connected before the click. The lambda captures by reference and records the button state
    // only at the Debut moment.
    QObject::connect(lancement, &LancementScan::moment, [&](RetourScan::Moment m) {
        if (m == RetourScan::Moment::Debut) {
            boutonsCaches = !f.dans<QPushButton>("ValideConfig")->isVisible() &&
                            !f.dans<QPushButton>("AnnulConfig")->isVisible() &&
                            f.controle("Quitter")->isVisible();
        }
    });
    QSignalSpy fin(f.ecran.get(), &EcranConfig::scanTermine);
    QTest::mouseClick(f.dans<QPushButton>("ValideConfig"), Qt::LeftButton);
    // The click returns at once: the scan runs beside the window.
    EXPECT_TRUE(f.ecran->scanEnCours());
    // A second validation while one scan runs returns false and starts nothing.
    EXPECT_FALSE(f.ecran->ValideConfig_Click()); // one scan at a time
    ASSERT_TRUE(fin.wait(20000));

    const auto resultat = fin.first().first().value<ResultatScan>();
    EXPECT_EQ(resultat.fin, FinScan::Terminee);
    EXPECT_EQ(resultat.enregistrements, 2);
    EXPECT_TRUE(boutonsCaches);
    // f.fins records each end the window was handed, and there must be exactly one.
    ASSERT_EQ(f.fins.size(), 1); // the window restarts its start-up chain
    EXPECT_EQ(f.fins[0].fin, FinScan::Terminee);

    QStringList textes;
    for (const auto& m : messages) {
        textes << m.first().toString();
    }
    EXPECT_TRUE(textes.contains(MessagesScan::lecture()));
    bool dossierMontre = false;
    for (const auto& m : messagesBas) {
        dossierMontre = dossierMontre || m.first().toString() == racine;
    }
    EXPECT_TRUE(dossierMontre);
    EXPECT_EQ(f.message->text(), MessagesScan::activation());
    EXPECT_EQ(f.messageBas->text(), QString());

    // The screen is hidden after a completed scan, so the buttons are tested with isVisibleTo,
    // which ignores the hidden parent, to show they were made visible again.
    EXPECT_FALSE(f.ecran->isVisible());
    EXPECT_TRUE(f.dans<QPushButton>("ValideConfig")->isVisibleTo(f.ecran.get()));
    EXPECT_TRUE(f.dans<QPushButton>("AnnulConfig")->isVisibleTo(f.ecran.get()));
    EXPECT_EQ(f.fenetre.height(), Twips::versPixels(6000, dpi)); // the remembered size is back

    // The screen's values were saved with the scan.
    const auto lu = TexteFichier::lire(programme + QStringLiteral("/Lumeno1.txt"));
    ASSERT_TRUE(lu.ok);
    // At least 53 lines are needed because index 52 is read.
    ASSERT_GE(lu.lignes.size(), 53);
    // The first root's path followed by "-1".
    EXPECT_EQ(lu.lignes[1], racine + QStringLiteral("-1"));
    EXPECT_EQ(lu.lignes[11], QStringLiteral("MP3___1"));
    EXPECT_EQ(lu.lignes[12], QStringLiteral("Bleu"));
    EXPECT_EQ(lu.lignes[52], QStringLiteral("31/07/2024"));
}

// With nothing ticked the scan is refused at once: a bold message on the screen, the screen kept
// open and no settings file written.
TEST_F(configscreen_Validation, NoRootTickedStartsNothing) {
    reglages.racines[0].cochee = false;
    const ResultatScan resultat = valider();
    EXPECT_EQ(resultat.fin, FinScan::AucuneRacine);
    auto* message = f.dans<QLabel>("MessageConfig");
    EXPECT_TRUE(message->font().bold());
    EXPECT_EQ(message->text(), MessagesScan::aucuneRacine());
    EXPECT_TRUE(f.ecran->isVisible());
    EXPECT_FALSE(QFile::exists(programme + QStringLiteral("/Lumeno1.txt")));
}

// For the lifetime of boites, the boxes shown are recorded instead of waiting for a user, so the
// scan finding nothing can complete.
TEST_F(configscreen_Validation, EmptyTreeAsksThroughTheWindowAndKeepsTheScreen) {
    BoiteEnregistreuse::Portee boites;
    const ResultatScan resultat = valider();
    EXPECT_EQ(resultat.fin, FinScan::BaseVide);
    // The box was shown on the window's thread while the scan waited for it.
    ASSERT_EQ(boites->messages.size(), 1);
    EXPECT_EQ(boites->messages[0].titre, MessagesScan::titreBaseVide());
    EXPECT_TRUE(f.ecran->isVisible());
    EXPECT_TRUE(f.dans<QPushButton>("ValideConfig")->isVisible());
    EXPECT_TRUE(f.dans<QPushButton>("AnnulConfig")->isVisible());
    EXPECT_FALSE(QFile::exists(programme + QStringLiteral("/Lumeno1.txt")));
    // No override cursor must remain once the scan has ended this way.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// 200 files spread over 20 folders give a scan long enough to still be running when the screen is
// destroyed.
TEST_F(configscreen_Validation, ClosingDuringAScanWaitsForItsEnd) {
    for (int i = 0; i < 200; ++i) {
        dossier.fichier(QStringLiteral("Photos/%1/2004-06-%2-Plage.jpg").arg(i % 20).arg(i), "x");
    }
    f.ecran->chargerReglages(reglages);
    f.fenetre.show();
    f.ecran->OuvreConfig_Click();
    ASSERT_TRUE(f.ecran->ValideConfig_Click());
    f.ecran.reset(); // cancels and waits; nothing of the scan outlives the screen
    // The catalogue file is still there after the interrupted scan.
    EXPECT_TRUE(QFile::exists(programme + QStringLiteral("/Lumeno2.mdb")));
}
