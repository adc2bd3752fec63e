/*
 * Tests how ExecutionTravail::executer runs the job that Aiguillage::choisir picks from a
 * temporary program folder, and what it then does: returns a Suite, starts Lumeno through a
 * recording launcher, writes the update journal, keeps or deletes the command file. Banc ties the
 * folder, the launcher, the journal and the ContexteMaj they share. Each test lays out
 * LumenoMaj.ini commands or marker files such as LumenoLog1.tmp and LumenoLog3.tmp, calls lancer,
 * and checks the outcome. Jobs are reached only through TravauxMaj callbacks; when one is left
 * unset, executer logs that job as missing and starts Lumeno instead.
 */
#include "BoiteMaj.h"
#include "DossierTest.h"
#include "ExecutionTravail.h"
#include "JournalMaj.h"
#include "LanceurMaj.h"
#include "LignesTexte.h"
#include "RelancesMaj.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

// Starts nothing: it records each request as "programme @ dossierTravail" and answers reussite, so
// a test can make the start fail.
struct LanceurNote : LanceurMaj {
    bool demarrer(const QString& programme, const QString& dossierTravail) override {
        demarrages << programme + " @ " + dossierTravail;
        return reussite;
    }
    QStringList demarrages;
    bool reussite = true;
};

// Members are built in declaration order, so journal and contexte can take dossier and lanceur,
// which are declared before them.
struct Banc {
    DossierTest dossier;
    LanceurNote lanceur;
    JournalMaj journal{dossier.chemin()};
    ContexteMaj contexte{dossier.chemin(), lanceur, journal};

    // Aiguillage::choisir reads the folder again on each call, so a test can change files and run
    // again on the same Banc; the default empty TravauxMaj gives no job entry point.
    ExecutionTravail::Suite lancer(const TravauxMaj& travaux = {}) {
        return ExecutionTravail::executer(Aiguillage::choisir(dossier.chemin()), travaux, contexte);
    }
    QStringList journalLu() { return LignesTexte::lire(journal.chemin()).lignes; }
    // The expected launcher record: the Lumeno program of the test folder, started with that
    // folder as its working directory.
    QString lumeno() { return dossier.chemin() + "/Lumeno @ " + dossier.chemin(); }
    bool commandePresente() { return QFile::exists(dossier.chemin("LumenoMaj.ini")); }
};

using ExecutionTravail::Suite;

} // namespace

// With no command and no marker, the run ends (Terminer) after exactly one start of Lumeno.
TEST(LumenomajHandoffExecution, NothingToDoStartsLumenoFromTheProgramFolder) {
    Banc banc;
    EXPECT_EQ(banc.lancer(), Suite::Terminer);
    EXPECT_EQ(banc.lanceur.demarrages, QStringList{banc.lumeno()});
    EXPECT_FALSE(QFile::exists(banc.journal.chemin())); // a plain start leaves no trace
}

// Three jobs run in turn on one Banc; each hands its parameters to its callback and returns
// Attendre, since the job keeps the program alive.
TEST(LumenomajHandoffExecution, JobsHandTheirParametersToTheirEntryPoints) {
    Banc banc;
    const QString photos = banc.dossier.dossier("photos") + "/";
    // Exif command lines, CRLF separated: job, mode, folder with its trailing slash, file name,
    // date format; the photo path received is the folder followed by the name.
    banc.dossier.fichier("LumenoMaj.ini",
                         "Exif\r\nDateExif\r\n" + photos.toUtf8() + "\r\nIMG_1.JPG\r\nAAAAMMJJ\r\n");
    CommandeExif recue;
    TravauxMaj travaux;
    travaux.metadonnees = [&](const CommandeExif& c) { recue = c; };
    EXPECT_EQ(banc.lancer(travaux), Suite::Attendre);
    EXPECT_EQ(recue.mode, ModeExif::DateExif);
    EXPECT_EQ(recue.cheminPhoto, photos + "IMG_1.JPG");
    // The test expects the format AAAAMMJJ to set both formatCompact and formatJour.
    EXPECT_TRUE(recue.formatCompact && recue.formatJour);
    EXPECT_TRUE(banc.lanceur.demarrages.isEmpty());
    EXPECT_TRUE(banc.commandePresente()); // an Exif command stays and is overwritten by the next one

    QString dossierPhp = "pas appelé";
    travaux.listePhp = [&](const QString& d) { dossierPhp = d; };
    // The PHP folder follows "MajPHP-" on the same line.
    banc.dossier.fichier("LumenoMaj.ini", "MajPHP-/srv/photos\r\n");
    EXPECT_EQ(banc.lancer(travaux), Suite::Attendre);
    EXPECT_EQ(dossierPhp, "/srv/photos");
    EXPECT_FALSE(banc.commandePresente()); // read once

    int phases = 0;
    travaux.phase1 = [&] { phases += 1; };
    travaux.phase2 = [&] { phases += 10; };
    // LumenoLog1.tmp with a Regedit command leads to phase1 (+1), then LumenoLog3.tmp leads to
    // phase2 (+10); 11 over two calls means each phase ran once.
    banc.dossier.fichier("LumenoLog1.tmp", "/source\r\n");
    banc.dossier.fichier("LumenoMaj.ini", "Regedit\r\n");
    EXPECT_EQ(banc.lancer(travaux), Suite::Attendre);
    banc.dossier.fichier("LumenoLog3.tmp", "/source\r\n");
    EXPECT_EQ(banc.lancer(travaux), Suite::Attendre);
    EXPECT_EQ(phases, 11);
}

// With no callbacks at all, every job logs a line saying it is not available and returns to
// Lumeno, which is started once.
TEST(LumenomajHandoffExecution, JobsMissingFromThisVersionSaySoAndReturnToLumeno) {
    struct Cas {
        const char* nom;
        const char* marqueur;
        QByteArray commande;
        const char* journal;
    };
    // The phase cases use a marker instead of, or beside, a command; phase 2 has no command file
    // at all.
    const Cas cas[] = {
        {"Exif", nullptr, "Exif\r\nLecturePhoto\r\n/p/\r\na.jpg\r\nAAAA-MM\r\n",
         "La fenêtre des métadonnées"},
        {"MajPHP", nullptr, "MajPHP-/srv\r\n", "L'utilitaire de modification du fichier PHP MyBase"},
        {"Regedit", nullptr, "Regedit\r\n", "La fenêtre de mise à jour"},
        {"phase 1", "LumenoLog1.tmp", "Exif\r\n", "La phase 1 de la mise à jour"},
        {"phase 2", "LumenoLog3.tmp", {}, "La phase 2 de la mise à jour"},
    };
    for (const Cas& c : cas) {
        Banc banc;
        if (c.marqueur)
            banc.dossier.fichier(c.marqueur, "x\r\n");
        if (!c.commande.isEmpty())
            banc.dossier.fichier("LumenoMaj.ini", c.commande);
        EXPECT_EQ(banc.lancer(), Suite::Terminer) << c.nom;
        EXPECT_EQ(banc.lanceur.demarrages, QStringList{banc.lumeno()}) << c.nom;
        const QStringList lignes = banc.journalLu();
        ASSERT_FALSE(lignes.isEmpty()) << c.nom;
        EXPECT_TRUE(lignes.last().startsWith(QString::fromUtf8(c.journal))) << c.nom;
        EXPECT_TRUE(lignes.last().endsWith(
            "n'est pas disponible dans cette version de LumenoMaj : retour à Lumeno."));
        // The command file stays for every case that wrote one, except MajPHP, whose command is
        // deleted once read.
        EXPECT_EQ(banc.commandePresente(), QByteArray(c.nom) != "MajPHP" && !c.commande.isEmpty()) << c.nom;
    }
}

// An Exif command on a name that is not a JPEG is refused and logged, and no start is recorded;
// then a failed start is logged with the full program path.
TEST(LumenomajHandoffExecution, RefusedCommandsAndFailedStartsAreLogged) {
    Banc banc;
    banc.dossier.fichier("LumenoMaj.ini", "Exif\r\nLecturePhoto\r\n/p/\r\nimage.png\r\nAAAA-MM\r\n");
    EXPECT_EQ(banc.lancer(), Suite::Terminer);
    // Lumeno is still running after an Exif command: nothing to start again.
    EXPECT_TRUE(banc.lanceur.demarrages.isEmpty());
    EXPECT_TRUE(banc.journalLu().last().contains("image.png n'est pas une photo JPEG"));

    // An empty command file counts as nothing to do, so Lumeno's start is tried, and it fails here
    // because reussite is false.
    banc.dossier.fichier("LumenoMaj.ini", "");
    banc.lanceur.reussite = false;
    EXPECT_EQ(banc.lancer(), Suite::Terminer);
    EXPECT_EQ(banc.journalLu().last(),
              "Le lancement de Lumeno a échoué : " + banc.dossier.chemin() + "/Lumeno");
}

// While an update is in progress, a marker that is a folder, a link or a FIFO stops it: an error in
// the log, a message, the request deleted, Lumeno started once, and no phase run on it. Outside an
// update such a name is no marker at all.
TEST(LumenomajHandoffExecution, AnOddMarkerEndsTheUpdateInsteadOfRunningIt) {
    struct Cas {
        const char* nom;
        const char* demande; // "fichier", "dossier", or nullptr
        const char* bizarre; // the odd marker
        const char* genre;   // "dossier", "fifo", "lien"
        // False only for LumenoLog2.tmp with no request beside it, where the name is no marker and
        // must not stop anything.
        bool arret;
    };
    const Cas cas[] = {
        {"phase 2 qui est un dossier", "fichier", "LumenoLog3.tmp", "dossier", true},
        {"phase 2 seule, un dossier", nullptr, "LumenoLog3.tmp", "dossier", true},
        {"reprise qui est une FIFO", "fichier", "LumenoLog2.tmp", "fifo", true},
        {"nouvel utilitaire en lien", "fichier", "LumenoMajExe.tmp", "lien", true},
        {"demande qui est un dossier", "dossier", "LumenoLog1.tmp", "dossier", true},
        {"hors mise à jour", nullptr, "LumenoLog2.tmp", "dossier", false},
    };
    for (const Cas& c : cas) {
        // Declared before Banc so it outlives it; boite->messages gathers the messages shown while
        // it is in scope.
        BoiteMajEnregistreuse::Portee boite;
        Banc banc;
        const QString bizarre = banc.dossier.chemin(c.bizarre);
        if (c.demande && QString(c.demande) == "fichier")
            banc.dossier.fichier("LumenoLog1.tmp", "/source\r\n");
        if (QString(c.genre) == "dossier") {
            banc.dossier.dossier(c.bizarre);
        } else if (QString(c.genre) == "fifo") {
            // An ASSERT inside the loop leaves the whole test, so the later cases are skipped if
            // the FIFO cannot be made.
            ASSERT_EQ(::mkfifo(bizarre.toLocal8Bit().constData(), 0600), 0);
        } else {
            // The marker name becomes a link to the regular file "ailleurs", so it is a link and
            // not a file itself.
            ASSERT_TRUE(QFile::link(banc.dossier.fichier("ailleurs", "x"), bizarre));
        }
        int phases = 0;
        TravauxMaj travaux;
        // Both phases share one counter, which must stay 0 in every case, stopped or not.
        travaux.phase1 = travaux.phase2 = [&phases] { ++phases; };
        EXPECT_EQ(banc.lancer(travaux), Suite::Terminer) << c.nom;
        EXPECT_EQ(phases, 0) << c.nom;
        EXPECT_EQ(banc.lanceur.demarrages, QStringList{banc.lumeno()}) << c.nom;
        if (c.arret) {
            ASSERT_EQ(boite->messages.size(), 1) << c.nom;
            EXPECT_TRUE(boite->messages[0].texte.startsWith("La mise à jour est arrêtée : " + bizarre))
                << c.nom;
            EXPECT_TRUE(banc.journalLu().value(0).startsWith("ERREUR : La mise à jour est arrêtée")) << c.nom;
            // The request is gone: LumenoLog1.tmp is no longer a regular file.
            EXPECT_FALSE(QFileInfo(banc.dossier.chemin("LumenoLog1.tmp")).isFile()) << c.nom;
        } else {
            EXPECT_TRUE(boite->messages.isEmpty()) << c.nom;
        }
    }
}

// The chain of hand-overs travels in the environment: the second ask of the same one is refused.
TEST(LumenomajHandoffExecution, TheSameHandOverIsGrantedOncePerChainOfStarts) {
    // Clears the chain so the test starts empty, and again at the end so nothing reaches other
    // tests.
    qunsetenv(RelancesMaj::kVariable);
    RelancesMaj relances(QStringLiteral("lumeno-phase2"));
    EXPECT_TRUE(relances.autoriser("maj-phase1"));
    EXPECT_FALSE(relances.autoriser("maj-phase1"));
    // The variable holds the names granted so far, comma separated in grant order, starting with
    // the constructor's name.
    EXPECT_EQ(qEnvironmentVariable(RelancesMaj::kVariable), "lumeno-phase2,maj-phase1");
    // A fresh object read from the environment refuses a name already in the chain and grants a
    // new one.
    EXPECT_FALSE(RelancesMaj::depuisEnvironnement().autoriser("lumeno-phase2"));
    EXPECT_TRUE(RelancesMaj::depuisEnvironnement().autoriser("maj-phase2"));
    qunsetenv(RelancesMaj::kVariable);
}

// A folder name with a line break, written by an older Lumeno, cuts the command in two: the folder
// line names a sibling or nothing, the name line holds the rest of the folder. The job is refused,
// said, and no photo of any folder is touched.
TEST(LumenomajHandoffExecution, AnExifCommandOnAMissingFolderOrACutNameIsRefused) {
    struct Cas {
        const char* nom;
        QByteArray dossier; // relative to the program folder
        QByteArray nomFichier;
        const char* raison;
    };
    // The cases: a folder that does not exist, a name line "Ete/" that holds a slash, and a folder
    // path that is really a file.
    const Cas cas[] = {
        {"dossier absent", "Vacances", "Ete/", "ce dossier n'existe pas."},
        {"nom coupé", "Photos", "Ete/", "le nom Ete/ n'est pas un nom de fichier."},
        {"fichier", "Photos/Plage.jpg", "", "n'est pas un dossier."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc;
        // A small file that begins with the JPEG start-of-image bytes, so only the command's form
        // can get the job refused.
        banc.dossier.fichier("Photos/Plage.jpg", "\xFF\xD8");
        // QFile::encodeName gives the path as local 8-bit bytes, the form in which the folder line
        // is written into the command file.
        const QByteArray dossier = QFile::encodeName(banc.dossier.chemin()) + "/" + c.dossier;
        banc.dossier.fichier("LumenoMaj.ini", "Exif\r\nEcrireDossier\r\n" + dossier + "\r\n" + c.nomFichier +
                                                  "\r\nAAAA-MM\r\n");
        BoiteMajEnregistreuse::Portee boite;
        bool lance = false;
        TravauxMaj travaux;
        travaux.metadonnees = [&](const CommandeExif&) { lance = true; };
        EXPECT_EQ(banc.lancer(travaux), Suite::Terminer);
        EXPECT_FALSE(lance);
        ASSERT_EQ(boite->messages.size(), 1);
        EXPECT_TRUE(boite->messages[0].texte.startsWith("Commande Exif refusée"))
            << boite->messages[0].texte.toStdString();
        EXPECT_TRUE(boite->messages[0].texte.endsWith(QString::fromUtf8(c.raison)))
            << boite->messages[0].texte.toStdString();
        // The journal's last line is the very text of the message shown.
        EXPECT_EQ(banc.journalLu().last(), boite->messages[0].texte);
    }
}
