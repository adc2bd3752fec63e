/*
 * Checks the configuration screen through the FenetreTest harness, with temporary folders from
 * DossierTest: settings loaded into the check boxes, text fields and three root choosers, then
 * read back after changes on the screen; opening, which enlarges the main window and hides its
 * controls, and cancelling, which restores size, controls and values; refusal to open when the
 * program file is not allowed; the command-line start folder button; the explanatory messages of
 * the root choosers; and the filtering of pseudo file systems out of the volume list.
 */
#include "FenetreTest.h"

#include "ChoixRacine.h"
#include "DossierTest.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "PolitiqueGeometrie.h"
#include "Twips.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Three roots: photos and cd are created by the tests that need them, carte-absente never is, so
// the third root loads as unavailable yet keeps its path. Only ConfigCheck6 and ConfigCheck7 are
// off.
ReglagesLumeno reglagesEssai(const DossierTest& d) {
    ReglagesLumeno r = ReglagesLumeno::parDefaut();
    r.racines[0] = {d.chemin(QStringLiteral("photos")), true, true};
    r.racines[1] = {d.chemin(QStringLiteral("cd")), true, true};
    r.racines[2] = {d.chemin(QStringLiteral("carte-absente")), false, true};
    r.ConfigCheck6 = false;
    r.ConfigCheck7 = false;
    r.ConfigCheck8 = true;
    r.ConfigCheck11 = true;
    r.ConfigCheck12 = true;
    r.configCheckTri = true;
    r.texteCheck16 = true;
    r.quickTimeCheck17 = true;
    r.VocaleCheck19 = true;
    r.personnagesCheck20 = true;
    r.couleurTexteHtml = QStringLiteral("Blanc");
    r.formatPhotos1 = QStringLiteral("xxMMAAxxxxxx");
    r.webAutreURL = QStringLiteral("https://exemple.org/photos");
    r.webMotPasse = QStringLiteral("secret");
    r.configAutoJour = QStringLiteral("45");
    r.hauteurFenetre = 7000; // not on the screen: kept as loaded
    r.hScroll1 = 7;
    return r;
}

// Object names of the check boxes the first test reads; DateAppareilCheck is not set in
// reglagesEssai, so its expected tick rests on ReglagesLumeno::parDefaut.
const char* const kCoches[] = {"ConfigCheck6",  "ConfigCheck7",       "ConfigCheck8",     "ConfigCheck11",
                               "ConfigCheck12", "ConfigCheckTri",     "TexteCheck16",     "QuickTimeCheck17",
                               "VocaleCheck19", "PersonnagesCheck20", "DateAppareilCheck"};

} // namespace

TEST(configscreen_EcranConfig, LoadsTheSettingsIntoItsControlsAndBack) {
    DossierTest d;
    d.fichier(QStringLiteral("photos/2004-06-00012-Plage.jpg"));
    d.dossier(QStringLiteral("photos/2005 Vacances"));
    d.dossier(QStringLiteral("cd"));
    FenetreTest f;
    const ReglagesLumeno r = reglagesEssai(d);
    f.ecran->chargerReglages(r);

    EXPECT_EQ(f.ecran->objectName(), QStringLiteral("Frame1"));
    EXPECT_EQ(f.ecran->title(),
              QStringLiteral("Choix des répertoires contenant des sous-répertoires de Photos"));
    for (const char* nom : kCoches) {
        // Every box but ConfigCheck6 and ConfigCheck7 is expected ticked, as reglagesEssai sets
        // them.
        const bool attendu = std::string(nom) != "ConfigCheck6" && std::string(nom) != "ConfigCheck7";
        EXPECT_EQ(f.dans<QCheckBox>(nom)->isChecked(), attendu) << nom;
    }
    EXPECT_EQ(f.dans<QLineEdit>("CouleurTexteHtml")->text(), QStringLiteral("Blanc"));
    EXPECT_EQ(f.dans<QLineEdit>("FormatPhotos1")->text(), QStringLiteral("xxMMAAxxxxxx"));
    EXPECT_EQ(f.dans<QLineEdit>("WebAutreURL")->text(), QStringLiteral("https://exemple.org/photos"));
    EXPECT_EQ(f.dans<QLineEdit>("WebMotPasse")->text(), QStringLiteral("secret"));
    EXPECT_EQ(f.dans<QLineEdit>("ConfigAutoJour")->text(), QStringLiteral("45"));

    // Roots: the folder, its files, the check box; a folder that is not there is kept.
    EXPECT_EQ(f.dans<ListeDossiers>("Dir1")->chemin(), d.chemin(QStringLiteral("photos")));
    // File1 lists only the one file of photos; the sub-folder "2005 Vacances" is not a file and
    // stays out of it.
    EXPECT_EQ(f.dans<ListeFichiers>("File1")->count(), 1);
    EXPECT_EQ(f.dans<ListeFichiers>("File1")->item(0)->text(), QStringLiteral("2004-06-00012-Plage.jpg"));
    EXPECT_FALSE(f.dans<QCheckBox>("ConfigCheck1")->isEnabled()); // the first root is always taken
    // Root 2 is ticked, so its file list is enabled; root 3 is unticked and its list disabled.
    EXPECT_TRUE(f.dans<QCheckBox>("ConfigCheck2")->isChecked());
    EXPECT_TRUE(f.dans<ListeFichiers>("File2")->isEnabled());
    EXPECT_FALSE(f.dans<QCheckBox>("ConfigCheck3")->isChecked());
    EXPECT_FALSE(f.dans<ListeFichiers>("File3")->isEnabled());
    // Dir3 points at a folder that does not exist: it reports itself unavailable yet keeps the
    // path.
    EXPECT_FALSE(f.dans<ListeDossiers>("Dir3")->disponible());
    EXPECT_EQ(f.dans<ListeDossiers>("Dir3")->chemin(), d.chemin(QStringLiteral("carte-absente")));

    // Reading back gives the unavailable root with disponible false, while paths, ticks and the
    // values without a control come back as loaded.
    ReglagesLumeno relu = f.ecran->reglages();
    EXPECT_EQ(relu.racines[0].chemin, r.racines[0].chemin);
    EXPECT_EQ(relu.racines[2].chemin, r.racines[2].chemin);
    EXPECT_FALSE(relu.racines[2].disponible);
    relu.racines[2].disponible = true;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(relu.racines[i].chemin, r.racines[i].chemin) << i;
        EXPECT_EQ(relu.racines[i].cochee, r.racines[i].cochee) << i;
    }
    EXPECT_EQ(relu.ConfigCheck8, r.ConfigCheck8);
    EXPECT_EQ(relu.personnagesCheck20, r.personnagesCheck20);
    EXPECT_EQ(relu.couleurTexteHtml, r.couleurTexteHtml);
    EXPECT_EQ(relu.configAutoJour, r.configAutoJour);
    EXPECT_EQ(relu.hauteurFenetre, 7000);
    EXPECT_EQ(relu.hScroll1, 7);

    // Changes on the screen reach the values handed to the scan.
    f.dans<QCheckBox>("ConfigCheck8")->setChecked(false);
    f.dans<QLineEdit>("ConfigAutoJour")->setText(QStringLiteral("12"));
    EXPECT_EQ(f.dans<QCheckBox>("DateAppareilCheck")->text(),
              QStringLiteral("Dater les photos par l'appareil (nom ou EXIF)"));
    f.dans<QCheckBox>("DateAppareilCheck")->setChecked(false);
    // dateAppareil, ConfigCheck8 and configAutoJour are read from the controls at the time of the
    // call, not at load.
    EXPECT_FALSE(f.ecran->reglages().dateAppareil);
    EXPECT_FALSE(f.ecran->reglages().ConfigCheck8);
    EXPECT_EQ(f.ecran->reglages().configAutoJour, QStringLiteral("12"));
}

TEST(configscreen_EcranConfig, OpenEnlargesTheWindowAndCancelRestoresEverything) {
    DossierTest d;
    d.dossier(QStringLiteral("photos/2004"));
    d.dossier(QStringLiteral("cd"));
    FenetreTest f;
    f.ecran->chargerReglages(reglagesEssai(d));
    // Sizes are in twips converted with the harness's dpi, so 6000 twips match whatever the screen
    // reports.
    const double dpi = f.dpi();
    f.fenetre.resize(Twips::versPixels(6000, dpi), Twips::versPixels(6000, dpi));
    f.fenetre.show();
    f.frame2->show();
    f.frame3->show();

    // Opening counts once in ouvertures, hides frame2, frame3 and the main window's controls, and
    // grows the window.
    f.ecran->OuvreConfig_Click();
    EXPECT_TRUE(f.ecran->isVisible());
    EXPECT_EQ(f.ouvertures, 1);
    // 8000 × 13200 twips, as far as the screen lets the window grow.
    const QRect voulu(f.fenetre.geometry().topLeft(),
                      QSize(Twips::versPixels(13200, dpi), Twips::versPixels(8000, dpi)));
    // The expected size is the 13200 × 8000 twips rectangle passed through
    // PolitiqueGeometrie::bornee, so a small screen may shrink it, yet the next check still needs
    // a height of at least 8000 twips.
    EXPECT_EQ(f.fenetre.size(), PolitiqueGeometrie::bornee(&f.fenetre, voulu).size());
    EXPECT_GE(f.fenetre.height(), Twips::versPixels(8000, dpi));
    EXPECT_FALSE(f.frame2->isVisible());
    EXPECT_FALSE(f.frame3->isVisible());
    for (const char* nom : {"Marche", "OuvreRecherche", "Arriere", "Marche3", "Miniature", "ClavierBlanc",
                            "Quitter", "OuvreConfig", "HScroll1"}) {
        EXPECT_FALSE(f.controle(nom)->isVisible()) << nom;
    }
    EXPECT_FALSE(f.dans<QWidget>("ChoixStartConfig")->isVisible()); // no command-line file

    // The user changes things, then cancels.
    f.dans<QCheckBox>("ConfigCheck8")->setChecked(false);
    f.dans<QLineEdit>("CouleurTexteHtml")->setText(QStringLiteral("Rouge"));
    f.dans<ListeDossiers>("Dir1")->allerA(d.chemin(QStringLiteral("photos/2004")));
    // Clicking AnnulConfig must put back the 6000-twip size, the main controls, the tick, the
    // colour text and Dir1's folder, and count one resumption in reprises.
    QTest::mouseClick(f.dans<QPushButton>("AnnulConfig"), Qt::LeftButton);

    EXPECT_FALSE(f.ecran->isVisible());
    EXPECT_EQ(f.fenetre.height(), Twips::versPixels(6000, dpi));
    EXPECT_EQ(f.fenetre.width(), Twips::versPixels(6000, dpi));
    for (const char* nom :
         {"Quitter", "ClavierBlanc", "OuvreConfig", "OuvreRecherche", "Marche", "HScroll1", "Arriere"}) {
        EXPECT_TRUE(f.controle(nom)->isVisible()) << nom;
    }
    // Miniature and Marche3 are not among the controls that cancelling shows again.
    EXPECT_FALSE(f.controle("Miniature")->isVisible());
    EXPECT_FALSE(f.controle("Marche3")->isVisible());
    EXPECT_EQ(f.reprises, 1);
    EXPECT_TRUE(f.dans<QCheckBox>("ConfigCheck8")->isChecked());
    EXPECT_EQ(f.dans<QLineEdit>("CouleurTexteHtml")->text(), QStringLiteral("Blanc"));
    EXPECT_EQ(f.dans<ListeDossiers>("Dir1")->chemin(), d.chemin(QStringLiteral("photos")));
}

TEST(configscreen_EcranConfig, DoesNotOpenWithoutTheProgramFile) {
    FenetreTest f;
    f.fenetre.show();
    // With permise false the screen does not open: ouvertures stays 0 and the main Quitter stays
    // visible.
    f.permise = false;
    f.ecran->OuvreConfig_Click();
    EXPECT_FALSE(f.ecran->isVisible());
    EXPECT_EQ(f.ouvertures, 0);
    EXPECT_TRUE(f.controle("Quitter")->isVisible());
}

TEST(configscreen_EcranConfig, StartFolderButtonTakesTheCommandLineFolder) {
    DossierTest d;
    d.dossier(QStringLiteral("photos"));
    d.dossier(QStringLiteral("cle/vacances"));
    FenetreTest f;
    f.ecran->chargerReglages(reglagesEssai(d));
    f.fenetre.show();

    f.dossierLigneCommande = d.chemin(QStringLiteral("photos"));
    f.ecran->OuvreConfig_Click();
    EXPECT_FALSE(f.dans<QWidget>("ChoixStartConfig")->isVisible()); // same folder as Dir1
    f.ecran->AnnulConfig_Click();

    // A command-line folder other than Dir1's shows the button; clicking it moves Dir1 and the
    // first root there and hides the button.
    f.dossierLigneCommande = d.chemin(QStringLiteral("cle/vacances"));
    f.ecran->OuvreConfig_Click();
    auto* bouton = f.dans<QPushButton>("ChoixStartConfig");
    ASSERT_TRUE(bouton->isVisible());
    QTest::mouseClick(bouton, Qt::LeftButton);
    EXPECT_FALSE(bouton->isVisible());
    EXPECT_EQ(f.dans<ListeDossiers>("Dir1")->chemin(), d.chemin(QStringLiteral("cle/vacances")));
    EXPECT_EQ(f.ecran->reglages().racines[0].chemin, d.chemin(QStringLiteral("cle/vacances")));
}

TEST(configscreen_EcranConfig, RootChoosersExplainThemselves) {
    DossierTest d;
    d.fichier(QStringLiteral("photos/a.jpg"));
    d.fichier(QStringLiteral("cd/Sous/b.jpg"));
    d.dossier(QStringLiteral("cle"));
    FenetreTest f;
    f.ecran->chargerReglages(reglagesEssai(d));
    f.fenetre.show();
    auto* message = f.dans<QLabel>("MessageConfig");

    // Ticking and unticking a root.
    auto* coche3 = f.dans<QCheckBox>("ConfigCheck3");
    // Clicking ConfigCheck3 ticks it, enables File3 and shows a plain, non-bold message; a second
    // click disables File3 and changes the message.
    coche3->click();
    EXPECT_TRUE(coche3->isChecked());
    EXPECT_TRUE(f.dans<ListeFichiers>("File3")->isEnabled());
    EXPECT_EQ(message->text(),
              QStringLiteral("Ceci permet de valider des photos d'un disque et sur un CD par exemple."));
    EXPECT_FALSE(message->font().bold());
    coche3->click();
    EXPECT_FALSE(f.dans<ListeFichiers>("File3")->isEnabled());
    EXPECT_EQ(message->text(),
              QStringLiteral("Ce répertoire ne sera plus utilisé dans la base de données des photos."));

    // Entering a folder lists its files; the message depends on the root.
    auto* dir2 = f.dans<ListeDossiers>("Dir2");
    QListWidgetItem* sous = nullptr;
    for (int i = 0; i < dir2->count(); ++i) {
        // Folder entries are compared trimmed, so padding around the name does not matter.
        if (dir2->item(i)->text().trimmed() == QStringLiteral("Sous")) {
            sous = dir2->item(i);
        }
    }
    ASSERT_NE(sous, nullptr);
    // Emitting itemActivated directly drives the same path as a user's activation of the entry.
    emit dir2->itemActivated(sous);
    EXPECT_EQ(dir2->chemin(), d.chemin(QStringLiteral("cd/Sous")));
    EXPECT_EQ(f.dans<ListeFichiers>("File2")->count(), 1);
    // The message follows the root: Dir2 allows JPG, GIF and BMP, Dir3 only JPG.
    EXPECT_EQ(message->text(), QStringLiteral("Photos JPG GIF ou BMP possibles pour ces choix :"));
    f.dans<ListeDossiers>("Dir3")->allerA(d.chemin(QStringLiteral("cle")));
    EXPECT_EQ(message->text(), QStringLiteral("Photos JPG possibles pour ces choix :"));

    // A click in a file list is for information only.
    auto* file1 = f.dans<ListeFichiers>("File1");
    emit file1->itemClicked(file1->item(0));
    EXPECT_EQ(message->text(),
              QStringLiteral("Ceci est pour information sur les photos disponibles. Il n'y a rien à "
                             "valider dans cette fenêtre."));

    // A volume that cannot be listed (a card reader without its card) leaves the list where it was.
    auto* drive2 = f.dans<ListeLecteurs>("Drive2");
    // lecteur-vide is never created, so choosing it cannot be listed and Dir2 keeps cd/Sous; an
    // existing folder is then accepted.
    drive2->addItem(d.chemin(QStringLiteral("lecteur-vide")));
    emit drive2->lecteurChoisi(d.chemin(QStringLiteral("lecteur-vide")));
    EXPECT_EQ(dir2->chemin(), d.chemin(QStringLiteral("cd/Sous")));
    emit drive2->lecteurChoisi(d.chemin(QStringLiteral("cle")));
    EXPECT_EQ(dir2->chemin(), d.chemin(QStringLiteral("cle")));
}

TEST(configscreen_ListeLecteurs, ListsMountedVolumesWithoutPseudoFileSystems) {
    ListeLecteurs lecteurs;
    // Needs at least one mounted volume on the machine running the tests.
    ASSERT_GT(lecteurs.count(), 0);
    for (int i = 0; i < lecteurs.count(); ++i) {
        const QString racine = lecteurs.itemText(i);
        EXPECT_FALSE(racine.startsWith(QStringLiteral("/proc")) || racine.startsWith(QStringLiteral("/sys")))
            << racine.toStdString();
    }
    // Classification rests on both path and file-system type: tmpfs and proc count as pseudo, vfat
    // on a media path does not, and /run-photos only shares a prefix with /run.
    EXPECT_TRUE(ListeLecteurs::estPseudoSysteme(QStringLiteral("/run/user/1000"), "tmpfs"));
    EXPECT_TRUE(ListeLecteurs::estPseudoSysteme(QStringLiteral("/mnt/x"), "proc"));
    EXPECT_FALSE(ListeLecteurs::estPseudoSysteme(QStringLiteral("/media/carte"), "vfat"));
    EXPECT_FALSE(ListeLecteurs::estPseudoSysteme(QStringLiteral("/run-photos"), "ext4"));
    // A USB stick mounted by the desktop under /run/media is a volume; a temporary or layered file
    // system is not, wherever it is mounted.
    EXPECT_FALSE(ListeLecteurs::estPseudoSysteme(QStringLiteral("/run/media/moi/CLE USB"), "vfat"));
    EXPECT_FALSE(ListeLecteurs::estPseudoSysteme(QStringLiteral("/run/media/moi/Disque"), "exfat"));
    // An overlay mounted at / counts as a volume, unlike the overlay under docker's storage tested
    // below.
    EXPECT_FALSE(ListeLecteurs::estPseudoSysteme(QStringLiteral("/"), "overlay"));
    EXPECT_TRUE(ListeLecteurs::estPseudoSysteme(QStringLiteral("/tmp"), "tmpfs"));
    EXPECT_TRUE(
        ListeLecteurs::estPseudoSysteme(QStringLiteral("/var/lib/docker/overlay2/x/merged"), "overlay"));
    // squashfs under /snap counts as pseudo.
    EXPECT_TRUE(ListeLecteurs::estPseudoSysteme(QStringLiteral("/snap/core/1"), "squashfs"));
}
