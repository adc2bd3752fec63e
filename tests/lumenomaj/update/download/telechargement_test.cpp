/*
 * Drives the update download path from end to end: SurveillanceTelechargement watching a download
 * folder, and Reg_Api fetching from a loopback ServeurBoucle before the watcher takes over. Notes
 * builds the Sorties callbacks and records every call, so tests read the outcome from its fields:
 * whether the timer is armed, the unpacked and archive folders, counts of end-of-web notices,
 * manual choices and Options, the log and two message lines. Watcher tests start with
 * DepartProcedure and then call Timer2_Timer by hand, and each loop stops once the timer is
 * disarmed or an outcome appears, with a cap on ticks. Network tests wait on the real event loop
 * with QTest::qWaitFor.
 */
#include "BoiteMaj.h"
#include "DossierTest.h"
#include "Reg_Api.h"
#include "ServeurBoucle.h"
#include "SurveillanceTelechargement.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// A zip holding a new version, made by Python's zipfile; a large one carries 3 MB more.
QByteArray archiveNouvelleVersion(const DossierTest& d, bool grande = false) {
    // The zip is written to fabrique.zip through python3 and its bytes are returned;
    // Lumeno-6.0/Lumeno gets mode 0o100755, and with grande the extra gros.bin holds 3 MiB of
    // random bytes, which keeps the archive itself near 3 MiB.
    const QString chemin = d.chemin("fabrique.zip");
    QProcess p;
    p.start("/usr/bin/python3",
            {"-c",
             "import os, sys, zipfile\n"
             "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
             "    i = zipfile.ZipInfo('Lumeno-6.0/Lumeno'); i.external_attr = 0o100755 << 16\n"
             "    z.writestr(i, b'nouveau')\n"
             "    z.writestr('Lumeno-6.0/Lumeno2.dfi', b'aide')\n"
             "    if sys.argv[2] == '1': z.writestr('Lumeno-6.0/gros.bin', os.urandom(3 * 1024 * 1024))\n",
             chemin, grande ? "1" : "0"});
    EXPECT_TRUE(p.waitForFinished(20000));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

// What the site publishes beside an archive: its SHA-256, as sha256sum writes it.
QByteArray somme(const QByteArray& archive) {
    // Lowercase hex digest, two spaces, then a file name and a newline, the layout sha256sum
    // prints; tests also feed altered versions of it to check how the checksum file is read.
    return QCryptographicHash::hash(archive, QCryptographicHash::Sha256).toHex() + "  Lumeno00.zip\n";
}

struct Notes {
    QString dezippe, archive;
    int finWeb = 0, manuel = 0, options = 0;
    QStringList journal;
    QString message2, message3;
    bool arme = false;

    SurveillanceTelechargement::Sorties sorties() {
        SurveillanceTelechargement::Sorties s;
        // A negative delay stops the timer; the watcher loops below end as soon as arme goes
        // false.
        s.armer = [this](int ms) { arme = ms >= 0; };
        s.informationFinWeb = [this] { ++finWeb; };
        // d is the unpacked program folder and a is the archive's folder; a non-empty dezippe is
        // how tests know the hand-over happened.
        s.retourRegistre = [this](const QString& d, const QString& a) {
            dezippe = d;
            archive = a;
        };
        s.ouvrirManuel = [this] { ++manuel; };
        s.montrerOptions = [this] { ++options; };
        s.journal = [this](const QString& l) { journal << l; };
        s.message2 = [this](const QString& t) { message2 = t; };
        s.message3 = [this](const QString& t) { message3 = t; };
        return s;
    }
};

} // namespace

// An archive still growing is unpacked only after five equal sizes in a row.
TEST(LumenomajTelechargement, AGrowingArchiveIsStartedAfterFiveEqualSizes) {
    DossierTest d;
    const QByteArray zip = archiveNouvelleVersion(d);
    const QString telechargements = d.dossier("Telechargements");
    Notes n;
    SurveillanceTelechargement s(telechargements, d.chemin("cache"), n.sorties());
    s.DepartProcedure(1);
    // Nothing there yet: the watcher keeps searching, and shows Options past ten searches.
    int ticks = 0;
    // Polls until twelve searches are done; the tick cap keeps a stuck watcher from looping
    // forever.
    while (s.recherches() < 12 && ticks < 1000) {
        if (!n.arme)
            break;
        s.Timer2_Timer();
        ++ticks;
    }
    EXPECT_EQ(s.recherches(), 12);
    EXPECT_GT(n.options, 0);
    // With no archive present, the end-of-web notice never fires.
    EXPECT_EQ(n.finWeb, 0);

    // The checksum is in place before the archive appears, and the archive first holds only 10
    // bytes, like a download in progress.
    d.fichier("Telechargements/Lumeno00.zip.sha256", somme(zip));
    QFile f(telechargements + "/Lumeno00.zip");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(zip.left(10));
    f.flush();
    int sondes = 0;
    int ajouts = 0;
    while (n.dezippe.isEmpty() && ticks < 2000 && n.arme) {
        const int avant = s.etape();
        s.Timer2_Timer();
        ++ticks;
        // Ticks that started at step 42, and the single one at step 5 right after the end-of-web
        // notice, are counted in sondes; the first three of them grow the file.
        if (avant == 42 || (avant == 5 && n.finWeb == 1 && sondes == 0)) {
            ++sondes;
            // The download goes on for three polls.
            if (ajouts < 3) {
                // Bytes 10 to 19, then 20 to 29, then everything from 30 on, so only after the
                // third write does the file hold the whole zip and its size can stop changing.
                f.write(zip.mid(10 + ajouts * 10, ajouts == 2 ? -1 : 10));
                f.flush();
                ++ajouts;
                EXPECT_FALSE(s.archiveLancee());
            }
        }
    }
    EXPECT_EQ(n.finWeb, 1);
    // Three polls while the file grows plus at least five with an unchanged size, so at least 8
    // before unpacking.
    EXPECT_GE(sondes, 3 + 5);
    ASSERT_FALSE(n.dezippe.isEmpty());
    // The archive is unpacked into a fresh Lumeno-maj- folder under cache, and the folder handed
    // back is Lumeno-6.0 inside it.
    EXPECT_TRUE(n.dezippe.startsWith(d.chemin("cache") + "/Lumeno-maj-"));
    EXPECT_TRUE(n.dezippe.endsWith("/Lumeno-6.0"));
    EXPECT_EQ(n.archive, telechargements);
    EXPECT_TRUE(QFile::exists(n.dezippe + "/Lumeno"));
}

TEST(LumenomajTelechargement, ADamagedArchiveIsToldAndOpensTheManualChoice) {
    // Collects the message boxes raised while it lives; the test reads them through
    // boite->messages.
    BoiteMajEnregistreuse::Portee boite;
    DossierTest d;
    d.fichier("Telechargements/Lumeno00.zip", "pas une archive");
    // The checksum matches these bytes, so the failure reached is in unpacking, not in
    // verification.
    d.fichier("Telechargements/Lumeno00.zip.sha256", somme("pas une archive"));
    Notes n;
    SurveillanceTelechargement s(d.chemin("Telechargements"), d.chemin("cache"), n.sorties());
    s.DepartProcedure(1);
    // Ticks until the manual choice opens, the timer is disarmed, or 200 ticks pass.
    for (int i = 0; i < 200 && n.arme && n.manuel == 0; ++i)
        s.Timer2_Timer();
    EXPECT_EQ(n.manuel, 1);
    EXPECT_TRUE(n.dezippe.isEmpty());
    ASSERT_EQ(boite->messages.size(), 1);
    EXPECT_TRUE(boite->messages[0].texte.startsWith("Problème avec le fichier : "));
    EXPECT_TRUE(n.journal.last().startsWith("ERREUR de décompression : "));
}

// Nothing of an archive is unpacked unless it matches the checksum published beside it: a missing,
// malformed or different checksum refuses it, and the refused archive is removed.
TEST(LumenomajTelechargement, AnArchiveIsUnpackedOnlyWhenItMatchesItsPublishedChecksum) {
    struct Cas {
        const char* nom;
        std::optional<QByteArray> somme; // nullopt: no checksum file
        bool accepte;
    };
    DossierTest fabrique;
    const QByteArray zip = archiveNouvelleVersion(fabrique);
    const Cas cas[] = {
        {"somme juste", somme(zip), true},
        {"somme juste en majuscules, seule", somme(zip).left(64).toUpper(), true},
        {"somme d'une autre archive", somme(zip + "x"), false},
        {"fichier de somme vide", QByteArray(), false},
        {"pas de fichier de somme", std::nullopt, false},
    };
    for (const Cas& c : cas) {
        BoiteMajEnregistreuse::Portee boite;
        DossierTest d;
        d.fichier("Telechargements/Lumeno00.zip", zip);
        if (c.somme)
            d.fichier("Telechargements/Lumeno00.zip.sha256", *c.somme);
        Notes n;
        SurveillanceTelechargement s(d.chemin("Telechargements"), d.chemin("cache"), n.sorties());
        s.DepartProcedure(1);
        // Stops at the first outcome, unpacked or manual choice, or when the timer stops.
        for (int i = 0; i < 400 && n.arme && n.manuel == 0 && n.dezippe.isEmpty(); ++i)
            s.Timer2_Timer();
        EXPECT_EQ(!n.dezippe.isEmpty(), c.accepte) << c.nom;
        // The cache gets a subfolder only for an accepted archive; a refused one leaves it absent
        // or with no folders.
        EXPECT_EQ(QFileInfo::exists(d.chemin("cache")) &&
                      !QDir(d.chemin("cache")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
                  c.accepte)
            << c.nom << ": nothing is unpacked from a refused archive";
        if (!c.accepte) {
            EXPECT_EQ(n.manuel, 1) << c.nom;
            ASSERT_EQ(boite->messages.size(), 1) << c.nom;
            EXPECT_TRUE(boite->messages[0].texte.contains("refusée"))
                << boite->messages[0].texte.toStdString();
            EXPECT_TRUE(n.journal.last().startsWith("ERREUR : ")) << c.nom;
            // The refused archive is deleted from the download folder.
            EXPECT_FALSE(QFile::exists(d.chemin("Telechargements/Lumeno00.zip"))) << c.nom;
        } else {
            EXPECT_TRUE(boite->messages.isEmpty()) << c.nom;
        }
    }
}

// The checksum, then the archive, served on the loopback, are fetched into the download folder with
// the progress in megabytes, and handed over.
TEST(LumenomajTelechargement, TheArchiveIsFetchedFromTheWebAddressAndHandedOver) {
    DossierTest d;
    const QByteArray zip = archiveNouvelleVersion(d, true);
    // Serves the archive at one path and its checksum at a second; demandes records each request
    // line.
    ServeurBoucle serveur("/Telechar/Lumeno00.zip", zip);
    serveur.ajouter("/Telechar/Lumeno00.zip.sha256", somme(zip));
    ASSERT_TRUE(serveur.ecoute());
    const QString base = serveur.adresse();

    Notes n;
    Reg_Api fenetre(d.chemin("Telechargements"), d.chemin("cache"), n.sorties());
    fenetre.definirPas(5);
    // telecharger takes the archive's full address; the recorded requests show that the checksum
    // is asked for at that address plus .sha256.
    ASSERT_TRUE(fenetre.telecharger(base + "/Telechar/Lumeno00.zip"));
    fenetre.DepartProcedure(1);
    // Watcher and download run on the event loop here, so the test waits instead of calling
    // Timer2_Timer.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !n.dezippe.isEmpty(); }, 15000));
    EXPECT_EQ(serveur.demandes, (QStringList{"GET /Telechar/Lumeno00.zip.sha256 HTTP/1.1",
                                             "GET /Telechar/Lumeno00.zip HTTP/1.1"}));
    EXPECT_TRUE(QFile::exists(n.dezippe + "/Lumeno"));
    // The archive arrives under a .part name; none remains once the download is done.
    EXPECT_FALSE(QFile::exists(d.chemin("Telechargements/Lumeno00.zip.part")));
    // Progress is shown in whole megabytes, and the large archive counts as 3 of 3.
    EXPECT_EQ(n.message3, "Téléchargement : 3 Mo sur 3");
    EXPECT_EQ(fenetre.findChild<QLabel*>("Label7")->text().left(13), "La taille du ");
}

// A checksum missing on the site, an archive missing, a server that never answers: each is said in
// the program's words, nothing is unpacked, and the user can point at a folder by hand.
TEST(LumenomajTelechargement, AMissingFileOrASilentServerIsSaidAndOpensTheManualChoice) {
    struct Cas {
        const char* nom;
        bool sommePubliee;
        bool archivePubliee;
        bool silencieux;
        QString message;
        QStringList demandes;
    };
    DossierTest fabrique;
    const QByteArray zip = archiveNouvelleVersion(fabrique);
    const Cas cas[] = {
        {"somme absente",
         false,
         true,
         false,
         "Fichier introuvable sur le site (404) : ",
         {"GET /Telechar/Lumeno00.zip.sha256 HTTP/1.1"}},
        {"archive absente",
         true,
         false,
         false,
         "Fichier introuvable sur le site (404) : ",
         {"GET /Telechar/Lumeno00.zip.sha256 HTTP/1.1", "GET /Telechar/Lumeno00.zip HTTP/1.1"}},
        {"serveur muet",
         true,
         true,
         true,
         "Le serveur ne répond pas : ",
         {"GET /Telechar/Lumeno00.zip.sha256 HTTP/1.1"}},
    };
    for (const Cas& c : cas) {
        DossierTest d;
        // Without a published archive the server serves it under another path, so the request for
        // the archive gets a 404.
        ServeurBoucle serveur(c.archivePubliee ? "/Telechar/Lumeno00.zip" : "/ailleurs", zip);
        if (c.sommePubliee)
            serveur.ajouter("/Telechar/Lumeno00.zip.sha256", somme(zip));
        serveur.silencieux = c.silencieux;
        ASSERT_TRUE(serveur.ecoute());
        Notes n;
        Reg_Api fenetre(d.chemin("Telechargements"), d.chemin("cache"), n.sorties());
        // Shortens the silence delay so that the silent-server case fails within the 10000 ms wait
        // below.
        fenetre.definirDelaiSilence(300);
        ASSERT_TRUE(fenetre.telecharger(serveur.adresse() + "/Telechar/Lumeno00.zip"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return n.manuel > 0; }, 10000)) << c.nom;
        EXPECT_TRUE(n.message2.startsWith(c.message)) << c.nom << ": " << n.message2.toStdString();
        EXPECT_TRUE(n.journal.value(0).startsWith("ERREUR de téléchargement : " + c.message)) << c.nom;
        // A failed checksum fetch ends the download: the archive is not requested after a 404 or a
        // silent server on the checksum.
        EXPECT_EQ(serveur.demandes, c.demandes) << c.nom;
        // Only a checksum actually received stays in the download folder; a failed fetch leaves no
        // file behind, .part included.
        const bool sommeRecue = c.sommePubliee && !c.silencieux;
        EXPECT_EQ(QDir(d.chemin("Telechargements")).entryList(QDir::Files),
                  sommeRecue ? QStringList{"Lumeno00.zip.sha256"} : QStringList{})
            << c.nom << ": no part file is left";
    }
    Notes n;
    DossierTest d;
    Reg_Api autre(d.chemin("Telechargements"), d.chemin("cache"), n.sorties());
    // An ftp address is refused: telecharger returns false.
    EXPECT_FALSE(autre.telecharger("ftp://exemple/Lumeno00.zip"));
}
