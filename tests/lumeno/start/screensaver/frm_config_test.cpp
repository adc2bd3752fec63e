/*
 * Exercises the screen saver settings dialog against its copy file in a temporary config folder,
 * with message boxes recorded rather than shown. Constructing frmConfig reads the copy into its
 * line edits. cmdOK writes all 22 lines back and accepts, CmdAnnul rejects without writing, and a
 * failed write reports an error and keeps the dialog open. The round trip checks that fields show
 * their padding, that a long word is saved whole but read back as 8 letters, and that a skip count
 * that is not a number comes back as random mode.
 */
#include "frmConfig.h"

#include "BoiteEnregistreuse.h"
#include "DossierConfigTest.h"
#include "ParametresVeille.h"
#include "TexteFichier.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Looks up one of the dialog's line edits by its object name.
QLineEdit* boite(frmConfig& d, const char* nom) {
    return d.findChild<QLineEdit*>(QLatin1String(nom));
}

QStringList copie(const QStringList& fin) {
    QStringList lignes;
    for (int i = 1; i <= 15; ++i) {
        lignes << QStringLiteral("-");
    }
    return lignes + fin;
}

} // namespace

TEST(screensaver_frmConfig, MissingCopyKeepsDefaultsAndSaveCreatesIt) {
    DossierConfigTest config;
    BoiteEnregistreuse::Portee boites;
    frmConfig d;
    // The message comes from the constructor, since no button has been clicked yet.
    ASSERT_EQ(boites->messages.size(), 1);
    EXPECT_EQ(boites->messages[0].titre, QStringLiteral("Information"));
    EXPECT_TRUE(boites->messages[0].texte.startsWith(
        QStringLiteral("Il manque le fichier Lumeno3.txt (qui est une copie")));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Lumeno "));
    EXPECT_EQ(boite(d, "CmdAleatoire")->text(), QStringLiteral("Aléatoire"));
    EXPECT_EQ(boite(d, "CmdMot")->text(), QStringLiteral(" "));
    EXPECT_EQ(boite(d, "CmdTempo")->text(), QStringLiteral("20"));
    // With no copy, the path field and the web password field start disabled.
    EXPECT_FALSE(boite(d, "CmdChemin")->isEnabled());
    EXPECT_FALSE(boite(d, "VeillePasseInternet")->isEnabled());
    EXPECT_TRUE(d.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isDefault());

    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const auto lu = TexteFichier::lire(config.copie());
    ASSERT_TRUE(lu.ok);
    ASSERT_EQ(lu.lignes.size(), 22);
    EXPECT_TRUE(lu.lignes[16].startsWith(QStringLiteral("Aléatoire               <--")));
    EXPECT_TRUE(lu.lignes[18].startsWith(QStringLiteral("20             <--")));
    // Written in the single-byte code page, CR LF.
    QFile f(config.copie());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // The literal is split after the escape so that the hex escape does not also consume the
    // following letter, which is a hex digit.
    EXPECT_TRUE(octets.contains("Al\xE9"
                                "atoire"));
    EXPECT_TRUE(octets.contains("\r\n"));
}

TEST(screensaver_frmConfig, RoundTripWithTruncation) {
    DossierConfigTest config;
    BoiteEnregistreuse::Portee boites;
    config.dossier().dossier(QStringLiteral("lumeno"));
    ASSERT_TRUE(TexteFichier::ecrire(
        config.copie(),
        copie({
            QStringLiteral("/home/anne/Lumeno"),
            QStringLiteral("5               <-- Ecran de Veille : Aléatoire ou nombre "),
            QStringLiteral("Mer              <-- Ecran de Veille : Mot possible pour recherche "),
            QStringLiteral("12             <-- Ecran de Veille : temps entre photos en  secondes "),
            QStringLiteral("1"),
            QStringLiteral("secret"),
            QStringLiteral("2004                   Année possible"),
        })));
    {
        frmConfig d;
        EXPECT_TRUE(boites->messages.isEmpty());
        EXPECT_EQ(boite(d, "CmdChemin")->text(), QStringLiteral("/home/anne/Lumeno"));
        // Fields show a prefix of each line with its padding kept, not the trimmed value.
        EXPECT_EQ(boite(d, "CmdAleatoire")->text(), QStringLiteral("5           "));
        EXPECT_EQ(boite(d, "CmdMot")->text(), QStringLiteral("Mer     "));
        EXPECT_EQ(boite(d, "CmdTempo")->text(), QStringLiteral("12 "));
        EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("VeilleInternetCheck"))->isChecked());
        EXPECT_EQ(boite(d, "VeillePasseInternet")->text(), QStringLiteral("secret"));
        EXPECT_EQ(boite(d, "CmdAnnee")->text(), QStringLiteral("2004    "));

        boite(d, "CmdMot")->setText(QStringLiteral("Montagnesxyz"));
        boite(d, "CmdAleatoire")->setText(QStringLiteral("zéro"));
        d.findChild<QCheckBox*>(QStringLiteral("VeilleInternetCheck"))->setChecked(false);
        // Leaving the inner scope destroys the dialog after the click, so the file is read only
        // once the dialog is gone.
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    }
    const auto lu = TexteFichier::lire(config.copie());
    ASSERT_EQ(lu.lignes.size(), 22);
    EXPECT_EQ(lu.lignes[15], QStringLiteral("/home/anne/Lumeno"));
    EXPECT_TRUE(lu.lignes[16].startsWith(QStringLiteral("Aléatoire     ")));
    EXPECT_TRUE(lu.lignes[17].startsWith(QStringLiteral("Montagnesxyz     ")));
    EXPECT_EQ(lu.lignes[19], QStringLiteral("0"));

    // Read back as 8 letters by the dialog and by the screen saver.
    frmConfig encore;
    // A fresh dialog reading the saved file shows only the first 8 letters of the 12-letter word.
    EXPECT_EQ(boite(encore, "CmdMot")->text(), QStringLiteral("Montagne"));
    EXPECT_EQ(LectureParametresVeille::interpreter(lu.lignes).parametres.mot, QStringLiteral("Montagne"));
    EXPECT_TRUE(LectureParametresVeille::interpreter(lu.lignes).parametres.veilleAleatoire);
}

TEST(screensaver_frmConfig, CancelWritesNothing) {
    DossierConfigTest config;
    BoiteEnregistreuse::Portee boites;
    frmConfig d;
    boite(d, "CmdMot")->setText(QStringLiteral("Plage"));
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("CmdAnnul")), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(config.copie()));
}

TEST(screensaver_frmConfig, FailedSaveIsReportedAndTheDialogStays) {
    DossierConfigTest config;
    BoiteEnregistreuse::Portee boites;
    // A file where the folder should be: nothing can be written there.
    config.dossier().fichier(QStringLiteral("lumeno"), "x");
    frmConfig d;
    d.show();
    // Any message from construction is cleared so that only the save's message is counted.
    boites->messages.clear();
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    ASSERT_EQ(boites->messages.size(), 1);
    EXPECT_TRUE(boites->messages[0].texte.startsWith(QStringLiteral("Erreur")));
    EXPECT_TRUE(d.isVisible());
}
