/*
 * Tests the update driver PilotageMiseAJour end to end on real temporary folders. Each test builds
 * a Banc, writes the request and marker files the driver reads, and starts phase 1 or phase 2. It
 * then gives the driver its ticks by hand until it leaves, and checks the copied files, the
 * markers left for the next start and the exact lines of the log. The window actions are lambdas
 * in ActionsMiseAJour that record each call; the declaration and association actions answer the
 * driver at once through its return methods. Message boxes go to BoiteMajEnregistreuse for as long
 * as its Portee lives, so each test opens one before building its Banc.
 */
#include "BoiteMaj.h"
#include "DossierTest.h"
#include "JournalMaj.h"
#include "LignesTexte.h"
#include "PilotageMiseAJour.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The header that opens the log of a new phase 1. Expected logs are built on it, and the test of a
// cut run writes it to fake the log of an earlier run.
const QStringList kEntete = {
    "---------------------------------------------",
    "Pour information uniquement, vous trouverez ci dessous les",
    "messages techniques de la dernière mise à jour.",
    "NB : En l'absence de message d'erreur, tout c'est bien passé.",
    "------",
    "Début de la mise à jour grâce au logiciel de Mise à jour : Version V5.5 - 30 mai 2010 pour Vista et "
    "Seven",
};

// Returns "<absent>" when the file cannot be opened, so a missing file fails a content check with
// a readable value instead of looking like an empty file.
QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// A program folder, a source folder and the configuration folder, with the driver over them and
// recorders in place of the other windows.
struct Banc {
    // Must stay the first member: members are initialised in declaration order, and prog, source
    // and veille are taken from it.
    DossierTest d;
    QString prog = d.dossier("programme");
    QString source = d.dossier("source");
    // Only a path: nothing here creates it, and the screen-saver test makes it itself before
    // writing files into it.
    QString veille = d.chemin("config/lumeno");
    // Built on prog, so prog has to be declared above it.
    JournalMaj journal{prog};
    // Mirrors the driver's timer through demarrerTimer and arreterTimer; courir ticks only while
    // it is set.
    bool timer = false;
    bool sorti = false;
    // Ticks given by courir, which the phase tests compare with the number of steps a phase takes.
    int ticks = 0;
    QStringList appels;
    QString message2, message3;
    // Built last in the constructor because the actions capture this and call back through p.
    // Tests that need other actions replace it with a driver of their own.
    std::unique_ptr<PilotageMiseAJour> p;

    Banc() {
        ActionsMiseAJour a;
        a.demarrerTimer = [this] { timer = true; };
        a.arreterTimer = [this] { timer = false; };
        a.message = [this](int n, const QString& t) { (n == 2 ? message2 : message3) = t; };
        // Answers at once with code 1 and an empty text, which the expected phase-1 log reports as
        // "Lumeno.exe était déclaré.".
        a.declarerApplication = [this] {
            appels << "declarer";
            p->DeclarationRetour(1, {});
        };
        a.associerJpeg = [this] {
            appels << "associer";
            p->AssociationJpgRetour(1, {});
        };
        // The returned line goes into the log word for word; the expected phase-1 log checks it.
        a.creerRaccourci = [] { return QStringLiteral("Création d'un raccourci dans /bureau"); };
        // Reports a successful start of Lumeno and records it, so tests can check that the
        // hand-over happened.
        a.lancerLumeno = [this] {
            appels << "lumeno";
            return true;
        };
        a.sortie = [this] {
            appels << "sortie";
            sorti = true;
        };
        p = std::make_unique<PilotageMiseAJour>(prog, journal, a, veille);
    }

    // Joins with "/"; expected log lines are built from these, so the driver must log paths with
    // the same separator.
    QString P(const QString& nom) const { return prog + "/" + nom; }
    QString S(const QString& nom) const { return source + "/" + nom; }

    // The program folder of an installed version, and a newer version in the source folder.
    void installer() {
        d.fichier("programme/Lumeno", "ancien Lumeno");
        d.fichier("programme/LumenoMaj", "ancien LumenoMaj");
        d.fichier("programme/Lumeno2.mdb", "modèle");
        d.fichier("programme/Lumeno1.mdb", "catalogue plein");
        d.fichier("programme/Lumeno1.txt", "réglages");
        d.fichier("source/Lumeno", "nouveau Lumeno");
        QFile::setPermissions(S("Lumeno"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        d.fichier("source/LumenoMaj", "nouveau LumenoMaj");
        d.fichier("source/Lumeno2.mdb", "nouveau modèle");
    }

    // Writes the request file LumenoLog1.tmp in the program folder with one line. That line is a
    // source folder, or a keyword such as "Installation Veille Ecran".
    void demander(const QString& ligne) { LignesTexte::ecrire(P("LumenoLog1.tmp"), {ligne}); }

    // Ticks while the timer runs, until the driver leaves.
    void courir() {
        while (timer && !sorti && ticks < 60) {
            p->tick();
            ++ticks;
        }
    }
    // Reads the journal file back as lines, so checks see exactly what was written to disk.
    QStringList log() const { return LignesTexte::lire(journal.chemin()).lignes; }
};

} // namespace

// A full phase 1 from a source folder. It expects the new program to be installed, the running
// update program to be staged as LumenoMajExe.tmp, the catalogue to be reset from the new model,
// the screen saver to be refreshed, and the hand-over to Lumeno.
TEST(LumenomajPilotage, PhaseOneInstallsTheNewVersionAndLeavesTheMarkersOfTheNextStart) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    b.demander(b.source);
    b.p->demarrerPhase1();
    b.courir();
    EXPECT_TRUE(b.sorti);
    EXPECT_EQ(b.ticks, 10) << "counts 0, 1, 2, 3, 6, 7, 8, 9, 11 and 12";
    EXPECT_EQ(b.appels, (QStringList{"declarer", "associer", "lumeno", "sortie"}));
    EXPECT_EQ(contenu(b.P("Lumeno")), "nouveau Lumeno");
    EXPECT_TRUE(QFile::permissions(b.P("Lumeno")) & QFileDevice::ExeOwner);
    // LumenoMaj is the update program itself, so its new version is only staged under a temporary
    // name.
    EXPECT_EQ(contenu(b.P("LumenoMaj")), "ancien LumenoMaj") << "a running program is not replaced";
    EXPECT_EQ(contenu(b.P("LumenoMajExe.tmp")), "nouveau LumenoMaj");
    // The new model is copied from the source before the model is copied onto the catalogue, as
    // the log order shows, so the catalogue ends as "nouveau modèle".
    EXPECT_EQ(contenu(b.P("Lumeno1.mdb")), "nouveau modèle");
    // After phase 1, markers 1, 2 and 4 each hold the single line of the source folder.
    for (const char* marqueur : {"LumenoLog1.tmp", "LumenoLog2.tmp", "LumenoLog4.tmp"})
        EXPECT_EQ(LignesTexte::lire(b.P(marqueur)).lignes, QStringList{b.source}) << marqueur;
    // The screen saver is copied from the program folder after Lumeno was replaced, so it holds
    // the new program.
    EXPECT_EQ(contenu(b.veille + "/Lumeno.scr"), "nouveau Lumeno");
    EXPECT_EQ(contenu(b.veille + "/Lumeno3.txt"), "réglages");
    const QStringList attendu =
        kEntete +
        QStringList{
            "La source est : " + b.source,
            "Tentative de mise à jour de l'application principale :",
            "Copie de " + b.S("Lumeno") + " vers " + b.P("Lumeno"),
            "Copie de " + b.S("Lumeno2.mdb") + " vers " + b.P("Lumeno2.mdb") + " (Nouvelle Base de données).",
            "Copie de " + b.S("LumenoMaj") + " vers " + b.P("LumenoMajExe.tmp") +
                " (futur logiciel de Mise à jour).",
            "Copie de " + b.P("Lumeno2.mdb") + " vers " + b.P("Lumeno1.mdb") + " (BdD vierge).",
            "Mise à jour de Lumeno écran de veille :",
            "Copie de " + b.P("Lumeno") + " vers " + b.veille + "/Lumeno.scr",
            "Copie de " + b.P("Lumeno1.txt") + " vers " + b.veille + "/Lumeno3.txt",
            "Lumeno.exe était déclaré.",
            "Lumeno est dans la Liste : Ouvrir avec Liste",
            "Création d'un raccourci dans /bureau",
            "Copie de " + b.P("Lumeno.Log") + " vers " + b.P("Lumeno1.Log") +
                " et lancement de Lumeno en phase intermédiaire.",
        };
    EXPECT_EQ(b.log(), attendu);
    // The log is copied to Lumeno1.Log at the hand-over, and that copy line is the last one
    // logged, so the copy equals the whole log.
    EXPECT_EQ(LignesTexte::lire(b.P("Lumeno1.Log")).lignes, attendu);
    EXPECT_TRUE(boite->messages.isEmpty());
}

// The program folder named through a link is still the program folder: nothing is copied onto itself.
TEST(LumenomajPilotage, ASourceThatIsTheProgramFolderByAnotherSpellingCopiesNothing) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    // On Unix QFile::link makes a symbolic link. The request names the program folder through it,
    // so only a comparison of resolved paths sees that source and target are the same.
    ASSERT_TRUE(QFile::link(b.prog, b.d.chemin("lien")));
    b.demander(b.d.chemin("lien"));
    b.p->demarrerPhase1();
    b.courir();
    const QStringList log = b.log();
    EXPECT_TRUE(log.contains(
        "Pas de mise à jour de l'application principale dans ce contexte (source identique à la cible)."));
    EXPECT_FALSE(log.contains("Tentative de mise à jour de l'application principale :"));
    EXPECT_EQ(contenu(b.P("Lumeno")), "ancien Lumeno");
    EXPECT_FALSE(QFile::exists(b.P("LumenoMajExe.tmp")));
    // The main program is not copied, but the catalogue is still reset from the existing model,
    // and marker 2 for the next start is still written.
    EXPECT_EQ(contenu(b.P("Lumeno1.mdb")), "modèle") << "the catalogue is still reset";
    EXPECT_TRUE(QFile::exists(b.P("LumenoLog2.tmp")));
}

// A copy that fails is logged as failed, ends its step, and the update still reaches its end.
TEST(LumenomajPilotage, AFailedCopyIsLoggedAsAFailureAndTheUpdateGoesOn) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    // A folder placed where the copy of Lumeno writes its temporary file makes that copy fail.
    b.d.fichier("programme/Lumeno.maj-copie/occupe", "x");
    b.demander(b.source);
    b.p->demarrerPhase1();
    b.courir();
    EXPECT_TRUE(b.sorti);
    const QStringList log = b.log();
    const qsizetype copie = log.indexOf("Copie de " + b.S("Lumeno") + " vers " + b.P("Lumeno"));
    ASSERT_GE(copie, 0);
    // The error line comes right after the copy line, and the screen-saver step follows at once,
    // so the failure ends only its own step.
    EXPECT_TRUE(log.value(copie + 1).startsWith("ERREUR dans la Copie de " + b.S("Lumeno") + " vers " +
                                                b.P("Lumeno")))
        << log.value(copie + 1).toStdString();
    EXPECT_EQ(log.value(copie + 2), "Mise à jour de Lumeno écran de veille :");
    EXPECT_EQ(contenu(b.P("Lumeno")), "ancien Lumeno");
    // A failed install leaves no hand-over marker and does not reset the catalogue.
    EXPECT_FALSE(QFile::exists(b.P("LumenoLog2.tmp"))) << "no intermediate phase for a failed install";
    EXPECT_EQ(contenu(b.P("Lumeno1.mdb")), "catalogue plein");
}

// Without Lumeno2.mdb in either folder, the driver shows one "Information" box and logs a grave
// error. The run still reaches sortie, without a hand-over marker.
TEST(LumenomajPilotage, MissingTemplateStopsForTheUserAndGoesOn) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    QFile::remove(b.P("Lumeno2.mdb"));
    QFile::remove(b.S("Lumeno2.mdb"));
    // A keyword request rather than a folder, so no source folder is used.
    b.demander("Installation Veille Ecran");
    b.p->demarrerPhase1();
    b.courir();
    EXPECT_TRUE(b.sorti);
    ASSERT_EQ(boite->messages.size(), 1);
    EXPECT_EQ(boite->messages[0].titre, "Information");
    EXPECT_TRUE(
        boite->messages[0].texte.startsWith("Docteur c'est grave, il manque la Base de Données Lumeno2.mdb"));
    EXPECT_TRUE(b.log().contains("ERREUR GRAVE : Il manque la Base de Données Lumeno2.mdb"));
    EXPECT_FALSE(QFile::exists(b.P("LumenoLog2.tmp")));
}

// The screen saver's copy of the settings names the program folder on line 16; any other copy is
// replaced by the 19-line model.
TEST(LumenomajPilotage, ScreenSaverSettingsCopyIsCheckedOnLine16) {
    struct Cas {
        const char* nom;
        int lignes; // lines before line 16
        QString ligne16;
        bool remplace;
    };
    Banc modele;
    const QList<Cas> cas = {
        {"dossier du programme suivi de /", 15, "<prog>/", false},
        {"dossier du programme", 15, "<prog>", false},
        {"autre dossier", 15, "/autre", true},
        {"moins de 16 lignes", 10, {}, true},
    };
    for (const Cas& c : cas) {
        BoiteMajEnregistreuse::Portee boite;
        Banc b;
        b.installer();
        QStringList lignes;
        for (int i = 1; i <= c.lignes; ++i)
            lignes << "ligne " + QString::number(i);
        // isNull rather than isEmpty tells apart the short-file case, whose ligne16 is a default
        // QString.
        if (!c.ligne16.isNull())
            lignes << QString(c.ligne16).replace("<prog>", b.prog);
        QDir().mkpath(b.veille);
        b.d.fichier("config/lumeno/Lumeno.scr", "ancien");
        LignesTexte::ecrire(b.veille + "/Lumeno3.txt", lignes);
        b.demander("Installation Veille Ecran");
        b.p->demarrerPhase1();
        b.courir();
        // The request is only the screen-saver keyword, so the installed Lumeno is not replaced,
        // and the screen saver gets the old program in every case.
        EXPECT_EQ(contenu(b.veille + "/Lumeno.scr"), "ancien Lumeno") << c.nom;
        const QStringList lu = LignesTexte::lire(b.veille + "/Lumeno3.txt").lignes;
        const QString ligneLog =
            "Le fichier " + b.veille +
            "/Lumeno3.txt n'étant pas OK : Création d'un fichier type pour le remplacer.";
        if (c.remplace) {
            ASSERT_EQ(lu.size(), 19) << c.nom;
            EXPECT_EQ(lu[0], "[Lumeno_Configuration_Ecran_Veille]");
            EXPECT_EQ(lu[13], "Ligne 14");
            EXPECT_EQ(lu[14], "[Lumeno_Configuration_Ecran_Veille_Chemin_Bdd]");
            EXPECT_EQ(lu[15], b.prog);
            EXPECT_EQ(lu[16], "Aléatoire");
            EXPECT_EQ(lu[18], "28");
            EXPECT_TRUE(b.log().contains(ligneLog)) << c.nom;
        } else {
            EXPECT_EQ(lu, lignes) << c.nom;
            EXPECT_FALSE(b.log().contains(ligneLog)) << c.nom;
        }
    }
}

// Marker 3 names the unpacked download as the phase-2 source. Marker 5 names the archive and the
// unpacked folder to remove. The log goes on from Lumeno1.Log, which phase 1 left and which is
// then deleted. The unpacked folder is named like the update's private folders, so clean-up
// removes it but leaves autre.txt beside it.
TEST(LumenomajPilotage, PhaseTwoCopiesTheComplementsOfADownloadAndRemovesOnlyItsPrivateFolder) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    const QString dezippe = b.d.dossier("Telechargements/Lumeno-maj-x1");
    const QString archive = b.d.fichier("Telechargements/Lumeno00.zip", "zip");
    b.d.fichier("Telechargements/autre.txt", "à garder");
    b.d.fichier("Telechargements/Lumeno-maj-x1/Lumeno2.dfi", "aide");
    b.d.fichier("Telechargements/Lumeno-maj-x1/LisezMoi.htm", "nouveau lisez-moi");
    b.d.fichier("Telechargements/Lumeno-maj-x1/Fond.jpg", "nouveau fond");
    // A Fond.jpg already in the program folder is kept; the log says the target exists and nothing
    // is copied.
    b.d.fichier("programme/Fond.jpg", "fond de l'utilisateur");
    b.d.fichier("programme/LisezMoi.htm", "ancien lisez-moi");
    LignesTexte::ecrire(b.P("Lumeno1.Log"), {"phase 1"});
    LignesTexte::ecrire(b.P("LumenoLog3.tmp"), {dezippe});
    LignesTexte::ecrire(b.P("LumenoLog5.tmp"), {archive, dezippe});
    b.p->demarrerPhase2();
    b.courir();
    EXPECT_TRUE(b.sorti);
    EXPECT_EQ(b.ticks, 8) << "counts 13 to 20";
    EXPECT_EQ(b.appels, (QStringList{"lumeno", "sortie"}));
    EXPECT_FALSE(QFile::exists(b.P("LumenoLog3.tmp")));
    EXPECT_FALSE(QFile::exists(b.P("Lumeno1.Log")));
    EXPECT_EQ(contenu(b.P("Lumeno2.dfi")), "aide");
    EXPECT_EQ(contenu(b.P("LisezMoi.htm")), "nouveau lisez-moi");
    EXPECT_EQ(contenu(b.P("Fond.jpg")), "fond de l'utilisateur");
    EXPECT_FALSE(QFileInfo::exists(dezippe));
    EXPECT_FALSE(QFileInfo::exists(archive));
    EXPECT_EQ(contenu(b.d.chemin("Telechargements/autre.txt")), "à garder");
    const QStringList attendu = {
        "phase 1",
        "La source en phase 2 est : " + dezippe,
        "Début de la mise à jour des compléments (1) à partir de: " + dezippe,
        "Copie de " + dezippe + "/Lumeno2.dfi vers " + b.P("Lumeno2.dfi") + " (fichier d'aide).",
        "Début de la mise à jour des compléments (2) à partir de: " + dezippe,
        "Copie de " + dezippe + "/LisezMoi.htm vers " + b.P("LisezMoi.htm") + " (fichiers CD).",
        "La cible " + b.P("Fond.jpg") + " existe déjà. Pas de copie.",
        "Nettoyage des fichiers temporaires de " + dezippe + "/",
        "destruction de " + b.P("Lumeno1.Log"),
        "destruction de " + archive,
        "destruction de " + dezippe,
        "Fin normale de destruction des fichiers temporaires.",
        "Lancement de Lumeno",
        "Fin de la mise à jour grâce au logiciel de Mise à jour : Version V5.5 - 30 mai 2010 pour Vista et "
        "Seven",
        "---------------------------------------------",
        " ",
    };
    // The log ends with the closing line of the update, a separator and a line holding one space.
    EXPECT_EQ(b.log(), attendu);
}

// Marker 3 names the install source rather than a download, and there is no marker 5. No
// complement is copied in either of its two steps, and clean-up never reaches its normal end.
TEST(LumenomajPilotage, PhaseTwoWithoutADownloadCopiesNoComplement) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    b.d.fichier("source/LisezMoi.htm", "nouveau");
    LignesTexte::ecrire(b.P("Lumeno1.Log"), {"phase 1"});
    LignesTexte::ecrire(b.P("LumenoLog3.tmp"), {b.source});
    b.p->demarrerPhase2();
    b.courir();
    EXPECT_FALSE(QFile::exists(b.P("LisezMoi.htm")));
    const QStringList log = b.log();
    EXPECT_TRUE(log.contains("Il n'y a pas de Dossier source (ceci n'est pas normal)."));
    EXPECT_EQ(log.count("Pas de mise à jour des compléments dans ce contexte (source identique à la cible)."),
              2);
    EXPECT_FALSE(log.contains("Fin normale de destruction des fichiers temporaires."));
    // The source file is not moved: it stays where it was.
    EXPECT_TRUE(QFile::exists(b.S("LisezMoi.htm")));
}

// A download folder that is not a private folder of the update is never emptied.
TEST(LumenomajPilotage, CleanUpLeavesAFolderOfTheUserAlone) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    b.d.fichier("source/Lumeno2.dfi", "aide");
    LignesTexte::ecrire(b.P("LumenoLog3.tmp"), {b.source});
    // Marker 5 offers the user's source folder as the unpacked folder. It is not a private folder
    // of the update, so none of its files are removed.
    LignesTexte::ecrire(b.P("LumenoLog5.tmp"), {b.S("Lumeno00.zip"), b.source});
    b.p->demarrerPhase2();
    b.courir();
    EXPECT_TRUE(QFile::exists(b.S("Lumeno")));
    EXPECT_TRUE(QFile::exists(b.S("Lumeno2.dfi")));
    EXPECT_FALSE(QFile::exists(b.P("Lumeno.Log"))) << "without Lumeno1.Log phase 2 writes no log";
}

TEST(LumenomajPilotage, ProgressGrowsByThreeBlocksAndEmptiesPastSixty) {
    Banc b;
    // Puts the step counter far below the counts the phase tests go through, so these 21 ticks
    // only test the progress text.
    b.p->etat().CompteurEtape = -100;
    for (int i = 1; i <= 20; ++i) {
        b.p->tick();
        // Worked numbers: after tick i the text is 3·i characters long, so tick 20 reaches 60.
        // Tick 21 would pass sixty and empties it instead.
        ASSERT_EQ(b.p->etat().information.size(), 3 * i);
    }
    b.p->tick();
    EXPECT_TRUE(b.p->etat().information.isEmpty());
    EXPECT_EQ(b.p->etat().information.size(), 0);
}

TEST(LumenomajPilotage, QuitStopsCopyingAndEndsThePhaseNormally) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    b.demander(b.source);
    b.p->demarrerPhase1();
    b.p->Quitter_Click();
    b.courir();
    EXPECT_TRUE(b.sorti);
    EXPECT_EQ(contenu(b.P("Lumeno")), "ancien Lumeno");
    EXPECT_TRUE(b.log().contains("Quitter : L'arrêt de la mise à jour a été demandé par l'utilisateur."));
    EXPECT_EQ(b.message3,
              "Quitter : L'arrêt de la mise à jour a été demandé par l'utilisateur.  Merci de laisser "
              "une fermeture normale de l'application");
    EXPECT_EQ(b.appels.last(), "sortie");
}

TEST(LumenomajPilotage, ManualChoiceTakesOnlyAFolderHoldingTheProgram) {
    Banc b;
    b.installer();
    b.p->demarrerPhase1();
    // Cleared by hand after the start, so the checks below see whether choixDossier itself starts
    // the timer.
    b.timer = false;
    // A folder without the program is refused and leaves the timer off. The source folder, which
    // holds Lumeno, is taken, restarts the timer, and is shown and logged.
    EXPECT_FALSE(b.p->choixDossier(b.d.dossier("vide")));
    EXPECT_FALSE(b.timer);
    EXPECT_TRUE(b.p->choixDossier(b.source));
    EXPECT_TRUE(b.timer);
    EXPECT_EQ(b.p->etat().DossierSource, b.source);
    EXPECT_EQ(b.message2, "Utilisation du dossier source : " + b.source);
    EXPECT_TRUE(b.log().contains("Définition Manuelle du dossier source : " + b.source));
}

// A web update waits for the download from the address Lumeno's settings gave (line 2 of the request);
// a download that cannot start, or no address at all, turns it into an update from the program folder
// without any request.
TEST(LumenomajPilotage, WebUpdateWaitsForTheDownloadOrFallsBackToTheProgramFolder) {
    struct Cas {
        const char* nom;
        QString adresse; // line 2 of the request
        bool demarre;    // the download starts
    };
    // The two first addresses differ only by a final "/", and both give the same zip address in
    // the log, so the separator is added only when missing. Whether the download starts is decided
    // by the debutWeb lambda.
    const Cas cas[] = {
        {"téléchargement lancé", "http://127.0.0.1:9/Telechar", true},
        {"téléchargement impossible", "http://127.0.0.1:9/Telechar/", false},
        {"aucune adresse réglée", "", true},
    };
    for (const Cas& c : cas) {
        BoiteMajEnregistreuse::Portee boite;
        Banc b;
        b.installer();
        LignesTexte::ecrire(b.P("LumenoLog1.tmp"), {"Mise à jour via Web", c.adresse});
        // Only the actions these checks need are set, and the Banc's driver is replaced by one
        // built on them.
        ActionsMiseAJour a;
        int demandes = 0;
        a.demarrerTimer = [&b] { b.timer = true; };
        a.message = [&b](int n, const QString& t) { (n == 2 ? b.message2 : b.message3) = t; };
        a.debutWeb = [&demandes, &c] {
            ++demandes;
            return c.demarre;
        };
        b.p = std::make_unique<PilotageMiseAJour>(b.prog, b.journal, a, b.veille);
        b.p->demarrerPhase1();
        const QStringList log = b.log();
        const bool adresse = !c.adresse.isEmpty();
        EXPECT_EQ(demandes, adresse ? 1 : 0) << c.nom;
        EXPECT_EQ(log.contains("L'URL du site web était : http://127.0.0.1:9/Telechar/Lumeno00.zip"), adresse)
            << c.nom;
        EXPECT_EQ(b.p->etat().DossierSource, b.prog) << c.nom;
        const bool attend = adresse && c.demarre;
        EXPECT_EQ(b.timer, !attend) << c.nom;
        EXPECT_EQ(b.p->etat().ModeWeb, attend) << c.nom;
        EXPECT_EQ(log.contains("Plantage à la connexion sur le site WEB. Est ce le site qui est planté ?"),
                  adresse && !c.demarre)
            << c.nom;
        if (attend) {
            EXPECT_EQ(b.message2,
                      "Téléchargement de la mise à jour depuis http://127.0.0.1:9/Telechar/Lumeno00.zip");
            // While waiting, no message mentions an outside unpacking window or step.
            for (const QString& m : {b.message2, b.message3})
                EXPECT_FALSE(m.contains("WinZip") || m.contains("fenêtre") || m.contains("Décompresser"))
                    << m.toStdString();
        }
        // Without an address, one box points the user to the settings, and the same text is logged
        // after "ERREUR : ".
        if (!adresse) {
            ASSERT_EQ(boite->messages.size(), 1);
            EXPECT_TRUE(boite->messages[0].texte.contains("Site Web de photos"));
            EXPECT_TRUE(log.contains("ERREUR : " + boite->messages[0].texte));
        } else {
            EXPECT_TRUE(boite->messages.isEmpty()) << c.nom;
        }
    }
}

// A source copied from a FAT stick has no executable bit: the installed programs are executable all
// the same, and the catalogue reset comes after its rebuild marker.
TEST(LumenomajPilotage, ProgramsFromASourceWithoutExecutableBitsStayExecutable) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    // Read and write bits only: the source programs have no execute bit, while the installed
    // Lumeno had execute bits for owner and group.
    const auto rw = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    QFile::setPermissions(b.P("Lumeno"), rw | QFileDevice::ExeOwner | QFileDevice::ExeGroup);
    for (const char* nom : {"Lumeno", "LumenoMaj"})
        QFile::setPermissions(b.S(nom), rw);
    b.demander(b.source);
    b.p->demarrerPhase1();
    b.courir();
    EXPECT_EQ(contenu(b.P("Lumeno")), "nouveau Lumeno");
    // The installed program, the staged update program and the screen saver all get an owner
    // execute bit.
    for (const char* nom : {"Lumeno", "LumenoMajExe.tmp"})
        EXPECT_TRUE(QFile::permissions(b.P(nom)) & QFileDevice::ExeOwner) << nom;
    EXPECT_TRUE(QFile::permissions(b.veille + "/Lumeno.scr") & QFileDevice::ExeOwner);
}

// A catalogue reset that fails leaves its rebuild marker (so any later start with an empty catalogue
// rescans) but no hand-over marker.
TEST(LumenomajPilotage, TheRebuildMarkerComesBeforeTheCatalogueReset) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    // A folder where the catalogue reset writes its temporary copy makes the reset fail.
    b.d.fichier("programme/Lumeno1.mdb.maj-copie/occupe", "x");
    b.demander(b.source);
    // Setting the counter and the timer by hand and giving one tick runs the catalogue step alone,
    // without the earlier steps.
    b.p->etat().CompteurEtape = 1;
    b.timer = true;
    b.p->tick();
    EXPECT_EQ(contenu(b.P("Lumeno1.mdb")), "catalogue plein");
    EXPECT_TRUE(QFile::exists(b.P("LumenoLog4.tmp")));
    EXPECT_FALSE(QFile::exists(b.P("LumenoLog2.tmp")));
}

// The complements go by the names the project ships, whatever their case in the source; every other
// file of the source gets its line in the log.
TEST(LumenomajPilotage, ComplementsMatchTheShippedNamesAndLogEveryFileLeftOut) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    const QString dezippe = b.d.dossier("cache/Lumeno-maj-x1");
    // Names differ in case from the shipped ones. Inconnu.txt is not a file of Lumeno, and the
    // Lumeno file is the program, not a complement.
    for (const char* nom : {"Lumeno-page.htm", "LineScroller.js", "AUTORUN.INF", "Lumeno-Miniatures.htm",
                            "lumeno2.DFI", "Inconnu.txt"})
        b.d.fichier(QString("cache/Lumeno-maj-x1/") + nom, QByteArray("nouveau ") + nom);
    b.d.fichier("cache/Lumeno-maj-x1/Lumeno", "programme");
    b.d.fichier("programme/Lumeno-Page.htm", "page de l'utilisateur");
    LignesTexte::ecrire(b.P("Lumeno1.Log"), {"phase 1"});
    LignesTexte::ecrire(b.P("LumenoLog3.tmp"), {dezippe});
    LignesTexte::ecrire(b.P("LumenoLog5.tmp"), {b.d.chemin("Lumeno00.zip"), dezippe});
    b.p->demarrerPhase2();
    b.courir();
    EXPECT_EQ(contenu(b.P("LineScroller.js")), "nouveau LineScroller.js");
    // Copied under the shipped name, not the source's case: AUTORUN.INF becomes autorun.inf and
    // lumeno2.DFI becomes Lumeno2.dfi.
    EXPECT_EQ(contenu(b.P("autorun.inf")), "nouveau AUTORUN.INF");
    EXPECT_EQ(contenu(b.P("Lumeno-Miniatures.htm")), "nouveau Lumeno-Miniatures.htm");
    EXPECT_EQ(contenu(b.P("Lumeno2.dfi")), "nouveau lumeno2.DFI");
    // Names are matched without regard to case, so the user's Lumeno-Page.htm counts as the
    // existing target of Lumeno-page.htm and is kept.
    EXPECT_EQ(contenu(b.P("Lumeno-Page.htm")), "page de l'utilisateur") << "the same page in another case";
    EXPECT_FALSE(QFile::exists(b.P("Lumeno-page.htm")));
    const QStringList log = b.log();
    EXPECT_TRUE(log.contains("La cible " + b.P("Lumeno-Page.htm") + " existe déjà. Pas de copie."));
    EXPECT_TRUE(
        log.contains("Pas de copie de " + dezippe +
                     "/Inconnu.txt : ce fichier n'est pas un fichier de Lumeno connu de cette mise à jour."));
    // Only Inconnu.txt is logged as left out: the program file gets no such line, and the kept
    // page is logged as an existing target instead.
    EXPECT_EQ(log.filter("Pas de copie de ").size(), 1) << log.join("\n").toStdString();
}

// A source older than the installed version is installed only when the user says yes.
TEST(LumenomajPilotage, AnOlderVersionIsInstalledOnlyAfterAsking) {
    // Builds a fake program: a few bytes, then the version text in UTF-16 in host byte order, from
    // which the driver reads the version.
    const auto programme = [](const QString& version) {
        const QString texte = " Lumeno V" + version + "  - 27 juin 2005 ";
        return QByteArray("ELF...") +
               QByteArray(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2);
    };
    // The recorder answers the single question with Non, then with Oui. Versions compare by
    // number, so V5.9 is older than V5.10 even though "5.9" sorts after "5.10" as text.
    for (const BoiteMaj::Reponse reponse : {BoiteMaj::Reponse::Non, BoiteMaj::Reponse::Oui}) {
        BoiteMajEnregistreuse::Portee boite;
        boite->reponses = {reponse};
        Banc b;
        b.installer();
        b.d.fichier("programme/Lumeno", programme("5.10"));
        b.d.fichier("source/Lumeno", programme("5.9"));
        b.demander(b.source);
        b.p->demarrerPhase1();
        b.courir();
        ASSERT_EQ(boite->messages.size(), 1);
        EXPECT_EQ(boite->messages[0].boutons, BoiteMaj::Boutons::OuiNon);
        EXPECT_TRUE(
            boite->messages[0].texte.contains("(V5.9) est plus ancienne que la version installée (V5.10)"));
        const bool oui = reponse == BoiteMaj::Reponse::Oui;
        EXPECT_EQ(contenu(b.P("Lumeno")), oui ? programme("5.9") : programme("5.10"));
        // A refusal installs neither the main program nor the staged update program.
        EXPECT_EQ(QFile::exists(b.P("LumenoMajExe.tmp")), oui);
    }
    // A newer one is not asked about.
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    b.d.fichier("programme/Lumeno", programme("5.2"));
    b.d.fichier("source/Lumeno", programme("6.0"));
    b.demander(b.source);
    b.p->demarrerPhase1();
    b.courir();
    EXPECT_TRUE(boite->messages.isEmpty());
    EXPECT_EQ(contenu(b.P("Lumeno")), programme("6.0"));
}

// The idle window of the "Regedit" command runs no update: its Quitter starts Lumeno again and
// leaves the catalogue as it is.
TEST(LumenomajPilotage, QuitInTheIdleWindowLeavesTheCatalogue) {
    Banc b;
    b.installer();
    // Sets the idle-window flag directly, with no phase started. Quitter then starts Lumeno and
    // leaves, never starting the timer, resetting the catalogue or writing a log.
    b.p->etat().fenetreSeule = true;
    b.p->Quitter_Click();
    EXPECT_FALSE(b.timer);
    EXPECT_EQ(b.appels, (QStringList{"lumeno", "sortie"}));
    EXPECT_EQ(contenu(b.P("Lumeno1.mdb")), "catalogue plein");
    EXPECT_FALSE(QFile::exists(b.P("Lumeno.Log")));
}

// A phase 1 that finds the log of a cut one says so, and first removes what the cut run left: the
// temporary copies and the unpacked folders.
TEST(LumenomajPilotage, PhaseOneAfterACutOneSaysSoAndRemovesItsLeftovers) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    // A log that begins like a phase 1 and stops after the source line, with no hand-over, is what
    // marks the earlier run as cut.
    LignesTexte::ecrire(b.P("Lumeno.Log"), kEntete + QStringList{"La source est : " + b.source});
    b.d.fichier("programme/Lumeno.maj-copie", "moitié de programme");
    b.d.fichier("config/lumeno/Lumeno.scr.maj-copie", "moitié");
    b.d.fichier("cache/Lumeno-maj-abc123/Lumeno", "ancien téléchargement");
    b.d.fichier("cache/autre/garde", "à garder");
    // Points the unpacking folder at cache, so the search for leftovers looks there; the folder
    // "autre" inside it must survive.
    b.p->etat().DossierDezippage = b.d.chemin("cache");
    b.demander(b.source);
    b.p->demarrerPhase1();
    b.courir();
    EXPECT_FALSE(QFile::exists(b.P("Lumeno.maj-copie")));
    EXPECT_FALSE(QFile::exists(b.veille + "/Lumeno.scr.maj-copie"));
    EXPECT_FALSE(QFileInfo::exists(b.d.chemin("cache/Lumeno-maj-abc123")));
    EXPECT_EQ(contenu(b.d.chemin("cache/autre/garde")), "à garder");
    const QStringList log = b.log();
    EXPECT_EQ(log.mid(0, kEntete.size()), kEntete);
    EXPECT_EQ(log.value(kEntete.size()), "La mise à jour précédente a été interrompue avant la fin de sa "
                                         "phase 1 : elle reprend depuis le début.");
    // Three leftovers are removed and logged: the two temporary copies and the unpacked folder
    // named like the update's private folders.
    EXPECT_EQ(log.filter("Fichier temporaire d'une mise à jour interrompue enlevé : ").size(), 3);
    EXPECT_EQ(contenu(b.P("Lumeno")), "nouveau Lumeno");
}

// A hand-over already made in this chain of starts is not made again: the update ends with its
// message instead of starting Lumeno once more.
TEST(LumenomajPilotage, ASecondHandOverOfTheSamePhaseIsRefused) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    b.demander(b.source);
    ActionsMiseAJour a;
    a.demarrerTimer = [&b] { b.timer = true; };
    a.arreterTimer = [&b] { b.timer = false; };
    a.lancerLumeno = [&b] {
        b.appels << "lumeno";
        return true;
    };
    a.sortie = [&b] {
        b.appels << "sortie";
        b.sorti = true;
    };
    QStringList etapes;
    // Records the name of each step that asks to restart Lumeno, and refuses it. The update then
    // leaves through sortie without starting Lumeno, and ends with a box and an error as the last
    // line of the log.
    a.autoriserRelance = [&etapes](const QString& e) {
        etapes << e;
        return false;
    };
    b.p = std::make_unique<PilotageMiseAJour>(b.prog, b.journal, a, b.veille);
    b.p->demarrerPhase1();
    b.courir();
    EXPECT_EQ(etapes, QStringList{"maj-phase1"});
    EXPECT_EQ(b.appels, QStringList{"sortie"});
    ASSERT_EQ(boite->messages.size(), 1);
    EXPECT_TRUE(boite->messages[0].texte.startsWith("La mise à jour tourne en rond"));
    EXPECT_TRUE(b.log().last().startsWith("ERREUR : La mise à jour tourne en rond"));
}

// A marker 3 that cannot be deleted would have phase 2 run again and again: the update ends after
// this phase (its request is deleted), with a message and an error in the log.
TEST(LumenomajPilotage, PhaseTwoEndsTheUpdateWhenItsMarkerCannotBeDeleted) {
    BoiteMajEnregistreuse::Portee boite;
    Banc b;
    b.installer();
    b.demander(b.source);
    LignesTexte::ecrire(b.P("Lumeno1.Log"), {"phase 1"});
    // A folder with a file in it, at the path of marker 3, cannot be deleted as a file.
    b.d.fichier("programme/LumenoLog3.tmp/occupe", "x");
    b.p->demarrerPhase2();
    b.courir();
    EXPECT_TRUE(b.sorti);
    // The request is deleted, so the next start does not run the update again.
    EXPECT_FALSE(QFile::exists(b.P("LumenoLog1.tmp")));
    ASSERT_EQ(boite->messages.size(), 1);
    EXPECT_TRUE(boite->messages[0].texte.contains("LumenoLog3.tmp ne peut pas être effacé"));
    EXPECT_FALSE(b.log().filter("ERREUR : le fichier " + b.P("LumenoLog3.tmp")).isEmpty());
    // The line holding one space is the closing line of the log, so the update went through its
    // normal end.
    EXPECT_TRUE(b.log().contains(" "));
}
