/*
 * Drives the help screen EcranAide through its modes, with every outside action replaced by a
 * recording hook. The Banc fixture wires LiensAide so that each hook appends a word to appels. It
 * also captures message boxes and opened addresses, and exposes the screen's text and the update
 * marker file. Each test opens a menu or mode, clicks OK or cancel, then compares the ordered
 * calls, the text and the marker. Delegated modes are checked through a delegate that logs whether
 * the screen is still visible when it is called.
 */
#include "BoiteEnregistreuse.h"
#include "DossierTest.h"
#include "EcranAide.h"
#include "LanceurEnregistreur.h"
#include "ListeDossiers.h"
#include "TexteAide.h"
#include "TexteFichier.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The screen over a program folder, with the window's side recorded.
struct Banc {
    DossierTest d;
    // prog is initialised from d, which works only because d is declared first: members are built
    // in declaration order.
    QString prog = d.dossier("programme");
    // While the fixture lives, the two Portee members collect message boxes and opened addresses;
    // tests read them through boites and lanceur.
    BoiteEnregistreuse::Portee boites;
    LanceurEnregistreur::Portee lanceur;
    QStringList appels;
    // Left empty, this means no photo is displayed; tests set it before opening the save-as mode.
    std::optional<PhotoAEnregistrer> photo;
    QString site = "http://127.0.0.1:9/site";
    std::unique_ptr<EcranAide> ecran;

    Banc() {
        LiensAide l;
        // The spaces are kept, so the version line shows " V5.2 " exactly as given.
        l.version = " V5.2 ";
        l.dossierProgramme = [this] { return prog; };
        // Because the help file is reported as not found, its contents never appear in the shown
        // text.
        l.dfiTrouve = [] { return false; };
        l.avantOuverture = [this] { appels << "pause"; };
        l.photoAffichee = [this] { return photo; };
        l.fermerCatalogue = [this] { appels << "fermer"; };
        l.rouvrirCatalogue = [this] { appels << "rouvrir"; };
        l.lancerMiseAJour = [this] { appels << "lancer"; };
        l.ouvrirRecherche = [this] { appels << "recherche"; };
        l.effacerMessages = [this] { appels << "messages"; };
        l.finPreparationExport = [this] { appels << "explorateur"; };
        l.siteWeb = [this] { return site; };
        ecran = std::make_unique<EcranAide>(l);
    }
    QString texte() const { return ecran->Aide->toPlainText(); }
    // The marker is LumenoLog1.tmp in the program folder, read back line by line.
    QStringList marqueur() const { return TexteFichier::lire(prog + "/LumenoLog1.tmp").lignes; }
};

} // namespace

TEST(EcranAide, VersionModeShowsTheLogWithoutCancelNorFolders) {
    Banc b;
    // The log is written in Windows-1252, so finding "à" in the text proves it was decoded from
    // that encoding.
    b.d.fichier("programme/Lumeno.Log", "Fin de la mise \xe0 jour\r\n"); // Windows-1252
    b.ecran->OuvreVersion2();
    EXPECT_TRUE(b.ecran->isVisible());
    EXPECT_EQ(b.ecran->title(), "Version");
    EXPECT_FALSE(b.ecran->AideAnnuler->isVisible());
    EXPECT_FALSE(b.ecran->Dir5->isVisible());
    EXPECT_TRUE(b.texte().startsWith("La version actuelle du logiciel est :  V5.2 \n"));
    EXPECT_TRUE(b.texte().contains("\nFin de la mise à jour\n"));
    // Opening runs only the pause hook; no other hook runs until a button is clicked.
    EXPECT_EQ(b.appels, QStringList{"pause"});
    // OK closes it and opens the search screen.
    b.ecran->AideValider->click();
    EXPECT_FALSE(b.ecran->isVisible());
    EXPECT_EQ(b.ecran->mode(), ModeAide::Aucun);
    // OK clears the messages first and only then opens the search screen.
    EXPECT_EQ(b.appels, (QStringList{"pause", "messages", "recherche"}));
}

TEST(EcranAide, HelpModeCancelOpensTheDocumentationPage) {
    Banc b;
    b.ecran->OuvreAide();
    EXPECT_EQ(b.ecran->mode(), ModeAide::Aide);
    EXPECT_EQ(b.ecran->title(), "Aide");
    // In help mode the cancel button is relabelled and leads to the web documentation instead of
    // cancelling.
    EXPECT_EQ(b.ecran->AideAnnuler->text(), "    Informations   sur Web");
    b.ecran->AideAnnuler->click();
    // The opened page is the web site setting with "/Documentation.htm" appended.
    EXPECT_EQ(b.lanceur->ouvertures, QStringList{"http://127.0.0.1:9/site/Documentation.htm"});
    EXPECT_FALSE(b.ecran->isVisible());
    EXPECT_EQ(b.ecran->mode(), ModeAide::Aucun);
    // Handing the list back to the explorer is the last hook run on closing.
    EXPECT_EQ(b.appels.last(), "explorateur");
}

// The three requests without a folder write their one line, close the catalogue and start the
// deferred hand-over to LumenoMaj.
TEST(EcranAide, WebScreenSaverAndRepairRequestsWriteTheirMarker) {
    struct Cas {
        void (EcranAide::*menu)();
        QString ligne;
    };
    // Each case builds a fresh Banc, so the markers and calls of one request cannot leak into the
    // next. Both screen saver menus write the same line.
    for (const Cas& c : {Cas{&EcranAide::Installation3, "Mise à jour via Web"},
                         Cas{&EcranAide::Installation4, "Installation Veille Ecran"},
                         Cas{&EcranAide::Installation5, "Installation Veille Ecran"}}) {
        Banc b;
        (b.ecran.get()->*c.menu)();
        // A web update carries the download address made from the settings' web site.
        QStringList attendu{c.ligne};
        // Only the web update adds a second marker line: the site setting followed by
        // "/Telechar/".
        if (c.ligne == "Mise à jour via Web")
            attendu << "http://127.0.0.1:9/site/Telechar/";
        EXPECT_EQ(b.marqueur(), attendu);
        // The catalogue is closed before the update is started.
        EXPECT_EQ(b.appels, (QStringList{"fermer", "lancer"}));
        EXPECT_FALSE(b.ecran->isVisible());
    }
}

// With no web site set, the web update asks nothing of the network: it says what to set, and
// neither writes its marker nor starts LumenoMaj; the documentation opens nothing either.
TEST(EcranAide, NoWebSiteSetMeansNoRequestAndSaysWhatToSet) {
    Banc b;
    // A site made only of spaces counts as unset.
    b.site = "  ";
    b.ecran->OuvreAide();
    b.ecran->AideAnnuler->click();
    EXPECT_TRUE(b.lanceur->ouvertures.isEmpty());
    // Cleared so that only the calls made by Installation3 are checked below.
    b.appels.clear();
    b.ecran->Installation3();
    ASSERT_EQ(b.boites->messages.size(), 1);
    EXPECT_TRUE(b.boites->messages[0].texte.startsWith("Aucun site Web n'est réglé"));
    EXPECT_TRUE(b.boites->messages[0].texte.contains("« Site Web de photos : »"));
    EXPECT_FALSE(QFileInfo::exists(b.prog + "/LumenoLog1.tmp"));
    EXPECT_TRUE(b.appels.isEmpty());
}

TEST(EcranAide, InstallFromAFolderFindsANewVersionOnTheChosenVolume) {
    Banc b;
    const QString disque = b.d.dossier("cle");
    // The volume holds a Lumeno file under x-Lumeno/Lumeno/Derniere_Version. The marker must name
    // that folder, not the volume that was chosen.
    const QString version = b.d.fichier("cle/x-Lumeno/Lumeno/Derniere_Version/Lumeno", "nouveau");
    b.ecran->choisirDossier(disque);
    b.ecran->Installation2();
    ASSERT_EQ(b.boites->messages.size(), 1);
    EXPECT_EQ(b.boites->messages[0].titre, "Dossier Trouvé");
    EXPECT_EQ(b.boites->messages[0].texte,
              "Il y a une version de Lumeno sur ce disque ! OK pour suite de la mise à jour.");
    EXPECT_EQ(b.marqueur(), QStringList{disque + "/x-Lumeno/Lumeno/Derniere_Version"});
    EXPECT_TRUE(b.appels.endsWith("lancer"));
}

TEST(EcranAide, InstallFromAFolderWaitsForTheUsersChoice) {
    Banc b;
    const QString source = b.d.dossier("nouvelle");
    // With no folder chosen yet, the screen shows its instructions and waits, and no message box
    // is raised.
    b.ecran->Installation2();
    EXPECT_EQ(b.ecran->title(), "Installation et Mise à jour");
    EXPECT_TRUE(b.boites->messages.isEmpty());
    EXPECT_TRUE(
        b.texte().contains("La nouvelle version sera installée dans le bon dossier (" + b.prog + ")."));
    b.ecran->choisirDossier(source);
    b.ecran->AideValider->click();
    // When no version is found under the chosen folder, the marker holds that folder itself.
    EXPECT_EQ(b.marqueur(), QStringList{source});
}

// A marker that cannot be written starts nothing: the catalogue is opened again.
TEST(EcranAide, AFailedMarkerWriteReopensTheCatalogueAndStartsNothing) {
    Banc b;
    // A folder sits where the marker file should go, so writing the marker fails.
    b.d.fichier("programme/LumenoLog1.tmp/occupe", "x");
    b.ecran->Installation4();
    // The catalogue is reopened instead of starting the update, so "lancer" never appears.
    EXPECT_EQ(b.appels, (QStringList{"fermer", "rouvrir"}));
    ASSERT_EQ(b.boites->messages.size(), 1);
    EXPECT_TRUE(b.boites->messages[0].texte.contains("La mise à jour n'est pas lancée."));
}

TEST(EcranAide, SaveAsCopiesTheDisplayedPhotoAndAsksBeforeReplacing) {
    Banc b;
    const QString photo = b.d.fichier("Photos/Mer.jpg", "photo");
    b.photo = PhotoAEnregistrer{photo, "Mer"};
    const QString copies = b.d.dossier("Copies");
    b.ecran->EnregistrementSous2();
    EXPECT_EQ(b.ecran->title(), "Enregistrer sous");
    // The comparison is exact, including the odd spacing and comma that the screen builds.
    EXPECT_EQ(b.texte(),
              "Choisir ,dans la fenêtre de droite, le dossier où la photo :  Mer    sera enregistrée. ");
    b.ecran->choisirDossier(copies);
    b.ecran->AideValider->click();
    EXPECT_EQ(b.texte(), "Copie de " + photo + " vers " + copies + "/Mer.jpg terminée.\n\n");
    // After a finished copy the mode is reset to Aucun while the screen stays open.
    EXPECT_TRUE(b.ecran->isVisible()) << "the next OK closes the screen";
    EXPECT_EQ(b.ecran->mode(), ModeAide::Aucun);

    // Again into the same folder: the user is asked, and "Non" keeps the file.
    b.d.fichier("Copies/Mer.jpg", "autre");
    b.ecran->EnregistrementSous2();
    // The answer is queued before OK, so the replace question receives "Non" at once.
    b.boites->reponses = {Boite::Reponse::Non};
    b.ecran->AideValider->click();
    ASSERT_EQ(b.boites->messages.size(), 1);
    EXPECT_TRUE(b.boites->messages[0].texte.contains("existe déjà"));
    EXPECT_TRUE(b.texte().startsWith("Copie annulée"));
    QFile f(copies + "/Mer.jpg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "autre");
}

TEST(EcranAide, SaveAsIntoAReadOnlyFileOrOntoItselfShowsTheErrorLine) {
    Banc b;
    const QString photo = b.d.fichier("Photos/Mer.jpg", "photo");
    b.photo = PhotoAEnregistrer{photo, "Mer"};
    QFile::setPermissions(b.d.fichier("Protege/Mer.jpg", "gardée"), QFileDevice::ReadOwner);
    // The same Banc is reused, and each round reopens save-as. Both the read-only existing copy
    // and the photo's own folder end in the error line.
    for (const QString& dossier : {b.d.chemin("Protege"), b.d.chemin("Photos")}) {
        b.ecran->EnregistrementSous2();
        b.ecran->choisirDossier(dossier);
        b.ecran->AideValider->click();
        EXPECT_TRUE(b.texte().startsWith("=> ERREUR : Impossible de copier " + photo + " vers " + dossier +
                                         "/Mer.jpg"))
            << b.texte().toStdString();
        EXPECT_FALSE(b.texte().contains("terminée"));
        EXPECT_TRUE(b.ecran->isVisible());
        // On error the screen stays in save-as mode, so another folder can be picked.
        EXPECT_EQ(b.ecran->mode(), ModeAide::EnregistrerSous);
    }
}

// A mode brought by another part of the program: it fills the screen, acts on OK and on cancel.
struct DelegueEnregistreur : ModeDelegue {
    Banc& b;
    explicit DelegueEnregistreur(Banc& banc) : b(banc) {}
    void ouvrir(EcranAide& e) override {
        b.appels << "ouvrir";
        // The text is given with CRLF and comes back with a single "\n". The Mot field set shows
        // the word entry field but not the counter check box.
        e.montrerMode("Titre", "Texte\r\n", EcranAide::Champs::Mot);
    }
    void valider(EcranAide& e) override {
        // Logging visibility at each callback shows whether the screen closed before the delegate
        // acted.
        b.appels << (e.isVisible() ? "valider (ouvert)" : "valider (fermé)");
    }
    void annuler(EcranAide& e) override {
        b.appels << (e.isVisible() ? "annuler (ouvert)" : "annuler (fermé)");
    }
};

TEST(EcranAide, DelegatedModesFillTheScreenAndActOnOkAndCancel) {
    Banc b;
    DelegueEnregistreur exportation(b), renommage(b);
    b.ecran->deleguer(ModeAide::Export, &exportation);
    b.ecran->deleguer(ModeAide::RenommerDateCreation, &renommage);
    QList<int> ouvertures;
    // Each opening emits ouvert with the mode as an int; recording it shows which mode was opened.
    QObject::connect(b.ecran.get(), &EcranAide::ouvert, [&](int mode) { ouvertures << mode; });

    // The export's mode: OK is the delegate's alone (it decides whether the screen closes).
    b.ecran->setMode(ModeAide::Export);
    b.ecran->OuvreAide();
    EXPECT_EQ(b.ecran->title(), "Titre");
    EXPECT_EQ(b.texte(), "Texte\n");
    EXPECT_TRUE(b.ecran->AideAjoutTexte->isVisible());
    EXPECT_FALSE(b.ecran->AideCompteurCheck->isVisible());
    EXPECT_EQ(ouvertures, QList<int>{ModeAide::Export});
    b.ecran->AideValider->click();
    // No "messages" call appears: in export mode OK neither clears the messages nor closes the
    // screen.
    EXPECT_EQ(b.appels, (QStringList{"pause", "ouvrir", "valider (ouvert)"}));
    EXPECT_TRUE(b.ecran->isVisible());
    // Cancel: closed, the explorer's list given back, then the delegate's own cancel.
    b.appels.clear();
    b.ecran->AideAnnuler->click();
    // On cancel the screen closes and the explorer gets its list back before the delegate's own
    // cancel runs.
    EXPECT_EQ(b.appels, (QStringList{"explorateur", "annuler (fermé)"}));
    EXPECT_TRUE(b.lanceur->ouvertures.isEmpty()) << "no documentation page outside the help mode";

    // The renaming's mode: the screen closes and the messages are cleared before the delegate acts.
    b.appels.clear();
    b.ecran->setMode(ModeAide::RenommerDateCreation);
    b.ecran->OuvreAide();
    b.ecran->AideValider->click();
    // In the renaming mode the messages are cleared and the screen is closed before the delegate's
    // valider runs.
    EXPECT_EQ(b.appels, (QStringList{"pause", "ouvrir", "messages", "valider (fermé)"}));
    EXPECT_EQ(b.ecran->mode(), ModeAide::Aucun);
    EXPECT_EQ(ouvertures, (QList<int>{ModeAide::Export, ModeAide::RenommerDateCreation}));

    // Closing a screen already put away (an export that has just started) leaves the explorer alone.
    b.appels.clear();
    b.ecran->fermer();
    // The screen is already closed, so fermer runs no hook.
    EXPECT_TRUE(b.appels.isEmpty());
}
