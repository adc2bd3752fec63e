/*
 * Tests the screensaver file Lumeno3.txt. dossierConfiguration picks its folder from
 * XDG_CONFIG_HOME or from the home folder. ecrireFichierVeille writes 22 lines from a
 * FichierVeille, creating the folder. lireFichierVeille returns a LectureVeille whose ligne() is
 * 1-based. saisieVeille turns that reading into dialog values taken at fixed widths, keeping
 * defaults wherever lines or the whole file are missing.
 */
#include "DossierTest.h"
#include "Environnement.h"
#include "FichierType.h"
#include "FichierVeille.h"
#include "ImpressionQString.h"
#include "TexteFichier.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(SettingsVeille, ConfigurationFolderFollowsXdg) {
    {
        Environnement xdg("XDG_CONFIG_HOME", "/tmp/config-essai");
        // With XDG_CONFIG_HOME set, the folder is its lumeno subfolder and the file is Lumeno3.txt
        // inside it.
        EXPECT_EQ(dossierConfiguration(), "/tmp/config-essai/lumeno");
        EXPECT_EQ(cheminFichierVeille(), "/tmp/config-essai/lumeno/Lumeno3.txt");
    }
    Environnement xdg("XDG_CONFIG_HOME", QByteArray());
    // With a null value, the folder falls back to .config/lumeno under the home folder.
    EXPECT_EQ(dossierConfiguration(), QDir::homePath() + "/.config/lumeno");
}

TEST(SettingsVeille, WritesTheTwentyTwoLinesAndReadsThemBack) {
    DossierTest dossier;
    // Neither config nor lumeno exists yet, so the write must create both levels.
    const QString config = dossier.chemin("config/lumeno"); // created by the writer
    FichierVeille v;
    v.cheminProgramme = "/opt/lumeno";
    v.aleatoire = "5";
    v.mot = "Montagnes";
    v.tempo = "12";
    v.internet = true;
    v.motInternet = "neige";
    v.annee = "2004";
    ASSERT_TRUE(ecrireFichierVeille(v, config));

    const LectureVeille l = lireFichierVeille(config);
    ASSERT_TRUE(l.present);
    // Exactly 22 lines are written, and ligne(23) past the end gives an empty text rather than
    // failing.
    ASSERT_EQ(l.lignes.size(), 22);
    EXPECT_TRUE(l.complet());
    EXPECT_EQ(l.ligne(1), "----Config");
    EXPECT_EQ(l.ligne(2), "de l'écran de veille du micro.");
    EXPECT_EQ(l.ligne(5), " ");
    EXPECT_EQ(l.ligne(14), "-");
    EXPECT_EQ(l.ligne(15), "<---- Ligne Numéro 15 du fichier (vérifier cela en cas de problème).");
    EXPECT_EQ(l.ligne(16), "/opt/lumeno");
    // Values are padded before their label: "5" gets 15 spaces, "Montagnes" 14, "12" 13 and "2004"
    // 19.
    EXPECT_EQ(l.ligne(17), "5" + QString(15, ' ') + "<-- Ecran de Veille : Aléatoire ou nombre ");
    EXPECT_EQ(l.ligne(18),
              "Montagnes" + QString(14, ' ') + "<-- Ecran de Veille : Mot possible pour recherche ");
    EXPECT_EQ(l.ligne(19),
              "12" + QString(13, ' ') + "<-- Ecran de Veille : temps entre photos en  secondes ");
    EXPECT_EQ(l.ligne(20), "1");
    EXPECT_EQ(l.ligne(21), "neige");
    EXPECT_EQ(l.ligne(22), QStringLiteral("2004") + QString(19, ' ') + "Année possible");
    EXPECT_EQ(l.ligne(23), "");

    // The dialog reads fixed widths back: a 9-letter word comes back as its first 8 letters.
    const FichierVeille relu = saisieVeille(l);
    EXPECT_EQ(relu.cheminProgramme, "/opt/lumeno");
    // Fixed widths also keep padding: the count comes back 12 characters wide ("5" plus 11
    // spaces), the delay 3 ("12 ") and the year 8 ("2004    ").
    EXPECT_EQ(relu.aleatoire, "5" + QString(11, ' '));
    EXPECT_EQ(relu.mot, "Montagne");
    EXPECT_EQ(relu.tempo, "12 ");
    EXPECT_TRUE(relu.internet);
    EXPECT_EQ(relu.motInternet, "neige");
    EXPECT_EQ(relu.annee, "2004    ");
}

TEST(SettingsVeille, RandomModeUnlessAPositiveCount) {
    const struct {
        const char* saisie;
        const char* debut;
    } cas[] = {{"Aléatoire", "Aléatoire"}, {"abc", "Aléatoire"}, {"0", "Aléatoire"},
               {"-2", "Aléatoire"},        {"", "Aléatoire"},    {"5", "5"},
               {"12 photos", "12 photos"}};
    for (const auto& c : cas) {
        FichierVeille v;
        v.aleatoire = QString::fromUtf8(c.saisie);
        const QString ligne = lignesFichierVeille(v)[16];
        EXPECT_TRUE(ligne.startsWith(QString::fromUtf8(c.debut) + "     ")) << c.saisie;
    }
}

TEST(SettingsVeille, ACopyOfTheSettingsFileServesAndShortFilesKeepDefaults) {
    DossierTest dossier;
    QStringList reglages = fichierReglagesType("/a", "/b", "/c");
    ASSERT_TRUE(TexteFichier::ecrire(dossier.chemin("Lumeno3.txt"), reglages));
    LectureVeille l = lireFichierVeille(dossier.chemin());
    FichierVeille v = saisieVeille(l);
    EXPECT_EQ(v.cheminProgramme, "/opt/lumeno");
    EXPECT_TRUE(v.aleatoire.startsWith("Aléatoire"));
    EXPECT_EQ(v.tempo, "8  ");
    EXPECT_FALSE(v.internet); // line 20 is "[Fenetre]"

    // The 19-line model: lines 20 to 22 are missing.
    ASSERT_TRUE(TexteFichier::ecrire(dossier.chemin("Lumeno3.txt"), reglages.mid(0, 19)));
    l = lireFichierVeille(dossier.chemin());
    EXPECT_TRUE(l.present);
    EXPECT_FALSE(l.complet());
    v = saisieVeille(l);
    EXPECT_EQ(v.cheminProgramme, "/opt/lumeno");
    EXPECT_FALSE(v.internet);
    EXPECT_TRUE(v.annee.isEmpty());

    // No file.
    DossierTest vide;
    l = lireFichierVeille(vide.chemin());
    // With no file, present is false and the dialog gets the defaults "Aléatoire" and a delay of
    // "20".
    EXPECT_FALSE(l.present);
    v = saisieVeille(l);
    EXPECT_EQ(v.aleatoire, "Aléatoire");
    EXPECT_EQ(v.tempo, "20");
}

TEST(SettingsVeille, FailedWriteIsReported) {
    DossierTest dossier;
    // A plain file named occupe blocks creating occupe/lumeno, so the write fails and the error
    // text is set.
    dossier.fichier("occupe", "x"); // a file where the folder should be
    QString erreur;
    EXPECT_FALSE(ecrireFichierVeille(FichierVeille{}, dossier.chemin("occupe/lumeno"), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
}
