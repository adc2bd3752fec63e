/*
 * Tests writing the settings file. lignesReglages turns a ResultatsScan, a ReglagesLumeno and a
 * program path into the 71 lines, and ecrireReglages writes them to Lumeno1.txt in a folder.
 * lireReglages reads that file back, so a write followed by a read checks the whole round trip.
 * The fixture pins the clock through Horloge and creates three real root folders, one with an
 * accented name. Because those folders exist, read-back marks the roots available. The file ends
 * with the fixed-position day/month/year conversion used by the date line.
 */
#include "DateConfig.h"
#include "DossierTest.h"
#include "EcritureReglages.h"
#include "FichierType.h"
#include "Horloge.h"
#include "ImpressionQString.h"
#include "LectureReglages.h"
#include "TexteFichier.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class SettingsEcriture : public ::testing::Test {
protected:
    void SetUp() override {
        // Pinning the clock makes the date line predictable whenever the scan carries no date.
        // TearDown passes an empty function to release it.
        Horloge::fixer([] { return QDateTime(QDate(2026, 6, 30), QTime(18, 0)); });
        racine1 = dossier.dossier("Photos");
        racine2 = dossier.dossier("Images");
        racine3 = dossier.dossier("Été 2004");
    }
    void TearDown() override { Horloge::fixer({}); }

    // The settings that the type file holds.
    ReglagesLumeno reglagesType() const {
        // Each value here must match the line fichierReglagesType produces, or the line-by-line
        // comparison fails at that line.
        ReglagesLumeno r;
        r.racines = {RacineCatalogue{racine1, true}, RacineCatalogue{racine2, false},
                     RacineCatalogue{racine3, true}};
        r.ConfigCheck6 = false;
        r.ConfigCheck7 = true;
        r.ConfigCheck8 = true;
        r.couleurTexteHtml = "Bleu";
        r.hautFenetre = 300;
        r.gaucheFenetre = 450;
        r.hauteurFenetre = 9000;
        r.largeurFenetre = 13200;
        r.hScroll1 = 7;
        r.formatPhotos1 = "xxMMAAxxxx";
        r.ConfigCheck11 = true;
        r.ConfigCheck12 = true;
        r.configCheckTri = true;
        r.webAutreURL = "http://photos.exemple.org/";
        r.webMotPasse = "sésame";
        r.configAutoJour = "45";
        r.texteCheck16 = true;
        r.quickTimeCheck17 = true;
        r.cheminQuickTime = "C:\\Program Files\\QuickTime\\QuickTimePlayer.exe";
        r.deblocagePlayer = false;
        r.VocaleCheck19 = true;
        r.personnagesCheck20 = true;
        return r;
    }

    // These counts and years are written into the file, and the round trip expects them back in
    // the read settings.
    static ResultatsScan scanType() {
        ResultatsScan s;
        s.nombreEnregistrements = 1234;
        s.AnneeMaxi = 2024;
        s.AnneeMini = 1998;
        s.nombreMusiques = 12;
        s.nombreMots = 345;
        s.nombreAnnees = 9;
        s.nombreMois = 13;
        return s;
    }

    DossierTest dossier;
    QString racine1, racine2, racine3;
};

} // namespace

TEST_F(SettingsEcriture, WritesTheSeventyOneLines) {
    ReglagesLumeno r = reglagesType();
    // These two later options are set to match the type file, which has the camera-date option off
    // and listening on.
    r.dateAppareil = false;
    r.ecouteCommandes = true;
    const QStringList lignes = lignesReglages(scanType(), r, "/opt/lumeno");
    const QStringList attendu = fichierReglagesType(racine1, racine2, racine3);
    // ASSERT stops the test before the loop would index past a shorter list.
    ASSERT_EQ(lignes.size(), 71);
    for (int i = 0; i < 71; ++i)
        EXPECT_EQ(lignes[i], attendu[i]) << "line " << i + 1;
}

TEST_F(SettingsEcriture, SignedAndPlainNumbers) {
    ResultatsScan vide; // a scan with no dated photo
    ReglagesLumeno r = reglagesType();
    r.etatFenetre = 2;
    r.hautFenetre = -60;
    r.formatPhotos1 = "MMxx"; // no year: no pattern in force
    const QStringList l = lignesReglages(vide, r, "/opt/lumeno");
    EXPECT_EQ(l[5], "1");
    EXPECT_EQ(l[7], " 0");
    EXPECT_EQ(l[8], " 9999");
    EXPECT_EQ(l[20], " 2");
    EXPECT_EQ(l[21], "-60");
    EXPECT_EQ(l[30], "0");
    EXPECT_EQ(l[31], "MMxx");
    EXPECT_EQ(l[52], "30/06/2026"); // today from the clock
}

TEST_F(SettingsEcriture, WriteThenReadGivesTheSameSettings) {
    ReglagesLumeno r = reglagesType();
    r.webMotPasse = "mot de passe";
    r.couleurTexteHtml = "Rouge";
    ResultatsScan s = scanType();
    // The scan date is set explicitly, so dateMiseAJour must come back as this date rather than
    // the clock's.
    s.dateScan = QDate(2025, 1, 9);
    ASSERT_TRUE(ecrireReglages(dossier.chemin(), s, r));

    const LectureReglages l = lireReglages(dossier.chemin());
    ASSERT_EQ(l.issue, IssueLectureReglages::Complet);
    const ReglagesLumeno& lu = l.reglages;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lu.racines[i].chemin, r.racines[i].chemin) << i;
        EXPECT_EQ(lu.racines[i].cochee, r.racines[i].cochee) << i;
        // Every root reads as available only because the fixture created all three folders.
        EXPECT_TRUE(lu.racines[i].disponible) << i;
    }
    EXPECT_EQ(lu.AnneeMaxi, 2024);
    EXPECT_EQ(lu.AnneeMini, 1998);
    EXPECT_EQ(lu.ConfigCheck6, r.ConfigCheck6);
    EXPECT_EQ(lu.ConfigCheck7, r.ConfigCheck7);
    EXPECT_EQ(lu.ConfigCheck8, r.ConfigCheck8);
    EXPECT_EQ(lu.couleurTexteHtml, "Rouge");
    EXPECT_EQ(lu.hautFenetre, r.hautFenetre);
    EXPECT_EQ(lu.gaucheFenetre, r.gaucheFenetre);
    EXPECT_EQ(lu.hauteurFenetre, r.hauteurFenetre);
    EXPECT_EQ(lu.largeurFenetre, r.largeurFenetre);
    EXPECT_EQ(lu.hScroll1, r.hScroll1);
    EXPECT_TRUE(lu.formatDeclare);
    EXPECT_EQ(lu.formatPhotos1, r.formatPhotos1);
    EXPECT_EQ(lu.ConfigCheck11, r.ConfigCheck11);
    EXPECT_EQ(lu.nombreMusiques, 12);
    EXPECT_EQ(lu.ConfigCheck12, r.ConfigCheck12);
    EXPECT_EQ(lu.nombreMots, 345);
    EXPECT_EQ(lu.nombreAnnees, 9);
    EXPECT_EQ(lu.nombreMois, 13);
    EXPECT_EQ(lu.configCheckTri, r.configCheckTri);
    EXPECT_EQ(lu.webAutreURL, r.webAutreURL);
    EXPECT_EQ(lu.webMotPasse, "mot de passe");
    EXPECT_EQ(lu.dateMiseAJour, QDate(2025, 1, 9));
    EXPECT_EQ(lu.configAutoJour, r.configAutoJour);
    EXPECT_EQ(lu.texteCheck16, r.texteCheck16);
    EXPECT_EQ(lu.quickTimeCheck17, r.quickTimeCheck17);
    EXPECT_EQ(lu.deblocagePlayer, r.deblocagePlayer);
    EXPECT_EQ(lu.VocaleCheck19, r.VocaleCheck19);
    EXPECT_EQ(lu.personnagesCheck20, r.personnagesCheck20);

    // The defaults survive the trip as well.
    const ReglagesLumeno defauts = ReglagesLumeno::parDefaut();
    // A default scan has no date, so the read-back update date is the pinned clock's day.
    ASSERT_TRUE(ecrireReglages(dossier.chemin(), ResultatsScan{}, defauts));
    const ReglagesLumeno relu = lireReglages(dossier.chemin()).reglages;
    // These are parDefaut values surviving the trip: slider 12, player unlocked, and no web
    // address.
    EXPECT_EQ(relu.hScroll1, 12);
    EXPECT_TRUE(relu.deblocagePlayer);
    EXPECT_EQ(relu.webAutreURL, "");
    EXPECT_EQ(relu.dateMiseAJour, QDate(2026, 6, 30));
}

TEST_F(SettingsEcriture, FileIsWindows1252WithCrLfUnlessAPathNeedsMore) {
    ASSERT_TRUE(ecrireReglages(dossier.chemin(), scanType(), reglagesType()));
    QFile f(dossier.chemin("Lumeno1.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray octets = f.readAll();
    // The header opens the file and [Fin] closes it, and each of the 71 lines ends with CR LF.
    // Exactly 71 pairs means no blank line is added.
    EXPECT_TRUE(octets.startsWith("[Lumeno-Config]\r\n"));
    EXPECT_TRUE(octets.contains("\r\nAl\xE9"
                                "atoire        <-- Ecran"));
    EXPECT_TRUE(octets.endsWith("\r\n[Fin]\r\n"));
    EXPECT_EQ(octets.count("\r\n"), 71);

    // A folder name outside the code page is kept whole.
    ReglagesLumeno r = reglagesType();
    // A folder name with characters the code page lacks must still read back identically and stay
    // available, so the writer keeps such a path whole instead of losing characters.
    r.racines[1].chemin = dossier.dossier(QStringLiteral("写真"));
    ASSERT_TRUE(ecrireReglages(dossier.chemin(), scanType(), r));
    const LectureReglages l = lireReglages(dossier.chemin());
    EXPECT_EQ(l.reglages.racines[1].chemin, r.racines[1].chemin);
    EXPECT_TRUE(l.racinesIndisponibles.isEmpty());
}

// A line break typed into a value must not shift the later lines.
TEST_F(SettingsEcriture, ValuesStayOnTheirLine) {
    ReglagesLumeno r = reglagesType();
    // A CR LF turns into two spaces ("ab  cd") and a lone LF into one ("AAAA MM"). The list
    // therefore stays 71 long and [Fin] stays last.
    r.webMotPasse = "ab\r\ncd";
    r.formatPhotos1 = "AAAA\nMM";
    const QStringList l = lignesReglages(scanType(), r, "/opt/lumeno");
    ASSERT_EQ(l.size(), 71);
    EXPECT_EQ(l[50], "ab  cd");
    EXPECT_EQ(l[31], "AAAA MM");
    EXPECT_EQ(l[70], "[Fin]");
}

TEST_F(SettingsEcriture, FailedWriteIsReportedAndKeepsTheOldFile) {
    QString erreur;
    // The parent folders are not created on demand: the write fails and fills erreur.
    EXPECT_FALSE(ecrireReglages(dossier.chemin("absent/dossier"), scanType(), reglagesType(), &erreur));
    EXPECT_FALSE(erreur.isEmpty());

    // The target exists but is a folder: nothing replaces it.
    dossier.dossier("programme/Lumeno1.txt");
    EXPECT_FALSE(ecrireReglages(dossier.chemin("programme"), scanType(), reglagesType(), &erreur));
    EXPECT_TRUE(QFileInfo(dossier.chemin("programme/Lumeno1.txt")).isDir());
}

TEST(SettingsDateConfig, DayMonthYearAtFixedPositions) {
    // Day and month are zero-padded to two digits. An invalid date gives an empty text.
    EXPECT_EQ(texteDateConfig(QDate(2026, 7, 1)), "01/07/2026");
    EXPECT_EQ(texteDateConfig(QDate()), "");
    const struct {
        const char* texte;
        QDate date;
    } cas[] = {
        {"30/06/2026", QDate(2026, 6, 30)},
        {" 01/07/2026 ", QDate(2026, 7, 1)},
        {"01-07-2026", QDate(2026, 7, 1)},
        {"31/02/2026", QDate()},
        {"1/7/2026", QDate()},
        {"", QDate()},
        {"ab/cd/efgh", QDate()},
        {"30/06/26", QDate()},
    };
    // Reading trims spaces around the text and accepts "-" as well as "/" between the fields. It
    // needs two-digit day and month and a four-digit year, and rejects a day the month lacks. Any
    // other text gives an invalid QDate.
    for (const auto& c : cas)
        EXPECT_EQ(lireDateConfig(c.texte), c.date) << c.texte;
}
