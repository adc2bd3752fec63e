#include "BoiteMaj.h"
#include "DossierTest.h"
#include "Reg_Api.h"
#include "ServeurBoucle.h"
#include "SurveillanceTelechargement.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A zip holding a new version, made by Python's zipfile.
QByteArray archiveNouvelleVersion(const DossierTest& d) {
    const QString chemin = d.chemin("fabrique.zip");
    QProcess p;
    p.start("/usr/bin/python3",
            {"-c",
             "import sys, zipfile\n"
             "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
             "    i = zipfile.ZipInfo('Lumeno-6.0/Lumeno'); i.external_attr = 0o100755 << 16\n"
             "    z.writestr(i, b'nouveau')\n"
             "    z.writestr('Lumeno-6.0/Lumeno2.dfi', b'aide')\n",
             chemin});
    EXPECT_TRUE(p.waitForFinished(20000));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

struct Notes {
    QString dezippe, archive;
    int finWeb = 0, manuel = 0, options = 0;
    QStringList journal;
    bool arme = false;

    SurveillanceTelechargement::Sorties sorties() {
        SurveillanceTelechargement::Sorties s;
        s.armer = [this](int ms) { arme = ms >= 0; };
        s.informationFinWeb = [this] { ++finWeb; };
        s.retourRegistre = [this](const QString& d, const QString& a) {
            dezippe = d;
            archive = a;
        };
        s.ouvrirManuel = [this] { ++manuel; };
        s.montrerOptions = [this] { ++options; };
        s.journal = [this](const QString& l) { journal << l; };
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
    while (s.recherches() < 12 && ticks < 1000) {
        if (!n.arme)
            break;
        s.Timer2_Timer();
        ++ticks;
    }
    EXPECT_EQ(s.recherches(), 12);
    EXPECT_GT(n.options, 0);
    EXPECT_EQ(n.finWeb, 0);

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
        if (avant == 42 || (avant == 5 && n.finWeb == 1 && sondes == 0)) {
            ++sondes;
            // The download goes on for three polls.
            if (ajouts < 3) {
                f.write(zip.mid(10 + ajouts * 10, ajouts == 2 ? -1 : 10));
                f.flush();
                ++ajouts;
                EXPECT_FALSE(s.archiveLancee());
            }
        }
    }
    EXPECT_EQ(n.finWeb, 1);
    EXPECT_GE(sondes, 3 + 5);
    ASSERT_FALSE(n.dezippe.isEmpty());
    EXPECT_TRUE(n.dezippe.startsWith(d.chemin("cache") + "/Lumeno-maj-"));
    EXPECT_TRUE(n.dezippe.endsWith("/Lumeno-6.0"));
    EXPECT_EQ(n.archive, telechargements);
    EXPECT_TRUE(QFile::exists(n.dezippe + "/Lumeno"));
}

TEST(LumenomajTelechargement, ADamagedArchiveIsToldAndOpensTheManualChoice) {
    BoiteMajEnregistreuse::Portee boite;
    DossierTest d;
    d.fichier("Telechargements/Lumeno00.zip", "pas une archive");
    Notes n;
    SurveillanceTelechargement s(d.chemin("Telechargements"), d.chemin("cache"), n.sorties());
    s.DepartProcedure(1);
    for (int i = 0; i < 200 && n.arme && n.manuel == 0; ++i)
        s.Timer2_Timer();
    EXPECT_EQ(n.manuel, 1);
    EXPECT_TRUE(n.dezippe.isEmpty());
    ASSERT_EQ(boite->messages.size(), 1);
    EXPECT_TRUE(boite->messages[0].texte.startsWith("Problème avec le fichier : "));
    EXPECT_TRUE(n.journal.last().startsWith("ERREUR de décompression : "));
}

// The archive served on the loopback is fetched into the download folder and handed over.
TEST(LumenomajTelechargement, TheArchiveIsFetchedFromTheWebAddressAndHandedOver) {
    DossierTest d;
    const QByteArray zip = archiveNouvelleVersion(d);
    ServeurBoucle serveur("/Telechar/Lumeno00.zip", zip);
    ASSERT_TRUE(serveur.ecoute());
    const QString base = serveur.adresse();

    Notes n;
    Reg_Api fenetre(d.chemin("Telechargements"), d.chemin("cache"), n.sorties());
    fenetre.definirPas(5);
    ASSERT_TRUE(fenetre.telecharger(base + "/Telechar/Lumeno00.zip"));
    fenetre.DepartProcedure(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !n.dezippe.isEmpty(); }, 15000));
    EXPECT_EQ(serveur.demandes, QStringList{"GET /Telechar/Lumeno00.zip HTTP/1.1"});
    EXPECT_TRUE(QFile::exists(n.dezippe + "/Lumeno"));
    EXPECT_FALSE(QFile::exists(d.chemin("Telechargements/Lumeno00.zip.part")));

    Notes absent;
    Reg_Api autre(d.dossier("Autres"), d.chemin("cache"), absent.sorties());
    ASSERT_TRUE(autre.telecharger(base + "/Telechar/Absent.zip"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return absent.manuel > 0; }, 15000));
    EXPECT_TRUE(absent.journal.value(0).startsWith("Plantage à la connexion sur le site WEB."));
    EXPECT_FALSE(autre.telecharger("ftp://exemple/Lumeno00.zip"));
}
