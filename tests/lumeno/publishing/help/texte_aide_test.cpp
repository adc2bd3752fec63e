/*
 * Checks TexteAide::construire, which builds the help screen's text for a mode from SourcesAide
 * (the version, the program folder and whether the help file was found). The text starts with
 * three fixed paragraphs. Depending on the mode it then adds the keyboard shortcuts, the log
 * Lumeno.Log, the help file Lumeno2.dfi or the installation paragraph, all joined with CRLF.
 */
#include "DossierTest.h"
#include "TexteAide.h"

#include <gtest/gtest.h>

namespace {

// The version keeps its surrounding spaces, and each paragraph ends with a blank line.
const QString kTroisParagraphes =
    "La version actuelle du logiciel est :  V1 \r\n\r\n"
    "La mise à jour du logiciel peut-être téléchargée sur le site web  : https://lumeno.fr\r\n\r\n"
    "Le contact pour les commentaires : contact@lumeno.fr\r\n\r\n";

} // namespace

TEST(TexteAide, WithoutLogNorHelpFileTheTextHasThreeParagraphs) {
    DossierTest d;
    // The folder is empty, so neither a log nor a help file is read.
    SourcesAide s{" V1 ", d.chemin(), true};
    EXPECT_EQ(TexteAide::construire(ModeAide::Version, s), kTroisParagraphes);
    // The help lists the keys after them.
    EXPECT_EQ(TexteAide::construire(ModeAide::Aide, s),
              kTroisParagraphes + TexteAide::raccourcis() + "\r\n\r\n");
}

TEST(TexteAide, RaccourcisClavierNommesUnParLigne) {
    const QStringList lignes = TexteAide::raccourcis().split("\r\n");
    EXPECT_EQ(lignes.first(), "Raccourcis clavier :");
    for (const char* touche : {"Flèche droite", "Flèche gauche", "Page suivante", "Page précédente",
                               "Retour arrière", "Début", "F11", "Echap", "P :", "Mini-album"})
        EXPECT_TRUE(TexteAide::raccourcis().contains(QString::fromUtf8(touche))) << touche;
    // One header line plus at least eight shortcut lines.
    EXPECT_GE(lignes.size(), 9);
}

TEST(TexteAide, TheLogFollowsAndEachModeAddsItsOwnParagraphs) {
    DossierTest d;
    d.fichier("Lumeno.Log", "ligne 1\r\nligne \xe9 2\r\n"); // Windows-1252
    d.fichier("Lumeno2.dfi", "aide 1\r\naide 2\r\n");
    const SourcesAide s{" V1 ", d.chemin(), true};
    // The Windows-1252 log is decoded and framed by one CRLF before it and a blank line after it.
    const QString journal = "\r\nligne 1\r\nligne é 2\r\n\r\n";
    EXPECT_EQ(TexteAide::construire(ModeAide::Version, s).toStdString(),
              (kTroisParagraphes + journal).toStdString());
    // In help mode the help file follows a "- - - " line and loses its final CRLF.
    EXPECT_EQ(TexteAide::construire(ModeAide::Aide, s), kTroisParagraphes + TexteAide::raccourcis() +
                                                            "\r\n\r\n" + journal +
                                                            "- - - \r\naide 1\r\naide 2");
    const QString installation = TexteAide::construire(ModeAide::InstallationFichier, s);
    EXPECT_TRUE(
        installation.startsWith(kTroisParagraphes + journal + "Installation sur une nouvelle station"));
    EXPECT_TRUE(installation.endsWith(
        "Puis, cliquer sur OK. La nouvelle version sera installée dans le bon dossier (" + d.chemin() +
        ").\r\n\r\n"));
    // The help file is shown only when start-up found it.
    EXPECT_FALSE(TexteAide::construire(ModeAide::Aide, {" V1 ", d.chemin(), false}).contains("aide 1"));
}

// A log grown to megabytes shows its end, after a line saying what was left out.
TEST(TexteAide, AHugeLogShowsItsLastLines) {
    DossierTest d;
    QByteArray gros;
    for (int i = 0; i < 100000; ++i)
        gros += "Copie de /un/chemin/assez/long/pour/faire/du/volume vers /un/autre " +
                QByteArray::number(i) + "\r\n";
    ASSERT_GT(gros.size(), 5'000'000);
    d.fichier("Lumeno.Log", gros);
    const QString texte = TexteAide::construire(ModeAide::Version, {" V1 ", d.chemin(), false});
    EXPECT_TRUE(texte.contains("(Journal tronqué : les 98000 premières lignes ne sont pas montrées.)"));
    EXPECT_TRUE(texte.contains("vers /un/autre 99999\r\n"));
    EXPECT_FALSE(texte.contains("vers /un/autre 97999\r\n"));
    EXPECT_LT(texte.size(), 200000);
}
