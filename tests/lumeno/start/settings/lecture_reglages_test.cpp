/*
 * Tests reading Lumeno1.txt. lireLignesReglages parses a list of lines into a LectureReglages
 * carrying an issue, a message, the count of lines used, the unavailable roots and the settings.
 * lireReglages first reads the file from a folder, whatever its encoding or state. The fixture
 * pins the clock, creates three real root folders and builds the 71-line type file from them. avec
 * copies that file with chosen 1-based lines replaced, so each test changes only the lines it
 * examines.
 */
#include "DossierTest.h"
#include "FichierType.h"
#include "Horloge.h"
#include "ImpressionQString.h"
#include "LectureReglages.h"
#include "TexteFichier.h"

#include <QDir>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

class SettingsLecture : public ::testing::Test {
protected:
    void SetUp() override {
        Horloge::fixer([] { return QDateTime(QDate(2026, 12, 11), QTime(12, 0)); }); // N = 2027
        racine1 = dossier.dossier("Photos");
        racine2 = dossier.dossier("Images");
        racine3 = dossier.dossier("Été 2004");
        // The type file is built from real folders, so its roots read as available unless a test
        // replaces them.
        type = fichierReglagesType(racine1, racine2, racine3);
    }
    void TearDown() override { Horloge::fixer({}); }

    // The type file with some lines replaced (1-based line numbers).
    QStringList avec(std::initializer_list<std::pair<int, QString>> changements) const {
        // avec works on a copy, so type stays unchanged for the other calls in the same test.
        QStringList l = type;
        for (const auto& [numero, texte] : changements)
            l[numero - 1] = texte;
        return l;
    }

    DossierTest dossier;
    QString racine1, racine2, racine3;
    QStringList type;
};

} // namespace

TEST_F(SettingsLecture, CompleteFileGivesEveryValue) {
    ASSERT_EQ(type.size(), 71);
    const LectureReglages l = lireLignesReglages(type);
    EXPECT_EQ(l.issue, IssueLectureReglages::Complet);
    EXPECT_TRUE(l.message.isEmpty());
    EXPECT_EQ(l.lignesLues, 66);
    EXPECT_TRUE(l.racinesIndisponibles.isEmpty());
    const ReglagesLumeno& r = l.reglages;
    EXPECT_EQ(r.racines[0].chemin, racine1);
    EXPECT_TRUE(r.racines[0].cochee);
    EXPECT_EQ(r.racines[1].chemin, racine2);
    EXPECT_FALSE(r.racines[1].cochee);
    EXPECT_EQ(r.racines[2].chemin, racine3);
    EXPECT_TRUE(r.racines[2].cochee);
    EXPECT_EQ(r.AnneeMaxi, 2024);
    EXPECT_EQ(r.AnneeMini, 1998);
    EXPECT_FALSE(r.ConfigCheck6);
    EXPECT_TRUE(r.ConfigCheck7);
    EXPECT_TRUE(r.ConfigCheck8);
    EXPECT_EQ(r.couleurTexteHtml, "Bleu");
    EXPECT_EQ(r.etatFenetre, 0);
    EXPECT_EQ(r.hautFenetre, 300);
    EXPECT_EQ(r.gaucheFenetre, 450);
    EXPECT_EQ(r.hauteurFenetre, 9000);
    EXPECT_EQ(r.largeurFenetre, 13200);
    EXPECT_EQ(r.hScroll1, 7);
    EXPECT_TRUE(r.formatDeclare);
    EXPECT_EQ(r.formatPhotos1, "xxMMAAxxxx");
    EXPECT_TRUE(r.ConfigCheck11);
    EXPECT_EQ(r.nombreMusiques, 12);
    EXPECT_TRUE(r.ConfigCheck12);
    EXPECT_EQ(r.nombreMots, 345);
    EXPECT_EQ(r.nombreAnnees, 9);
    EXPECT_EQ(r.nombreMois, 13);
    EXPECT_TRUE(r.configCheckTri);
    EXPECT_EQ(r.webAutreURL, "http://photos.exemple.org/");
    EXPECT_EQ(r.webMotPasse, "sésame");
    // The update date comes from the file's date line, not from the pinned clock.
    EXPECT_EQ(r.dateMiseAJour, QDate(2026, 6, 30));
    EXPECT_EQ(r.configAutoJour, "45");
    EXPECT_TRUE(r.texteCheck16);
    EXPECT_TRUE(r.quickTimeCheck17);
    EXPECT_FALSE(r.deblocagePlayer);
    EXPECT_TRUE(r.VocaleCheck19);
    EXPECT_TRUE(r.personnagesCheck20);
}

TEST_F(SettingsLecture, MissingFileMeansDefaultsAndNoMessage) {
    const LectureReglages l = lireReglages(dossier.chemin());
    // A missing file gives Absent with no message and the parDefaut settings: first root checked,
    // the other two not, slider 12, no update date.
    EXPECT_EQ(l.issue, IssueLectureReglages::Absent);
    EXPECT_TRUE(l.message.isEmpty());
    const ReglagesLumeno& r = l.reglages;
    EXPECT_TRUE(r.racines[0].cochee);
    EXPECT_FALSE(r.racines[1].cochee);
    EXPECT_FALSE(r.racines[2].cochee);
    EXPECT_FALSE(r.racines[0].chemin.isEmpty());
    EXPECT_TRUE(r.ConfigCheck6);
    EXPECT_TRUE(r.ConfigCheck7);
    EXPECT_EQ(r.couleurTexteHtml, "Noir");
    EXPECT_EQ(r.configAutoJour, "30");
    EXPECT_EQ(r.webMotPasse, "entrezcode");
    EXPECT_EQ(r.hScroll1, 12);
    EXPECT_FALSE(r.dateMiseAJour.isValid());
}

// An older or cut file applies what it holds, keeps the defaults for the rest and asks for a scan.
TEST_F(SettingsLecture, ShortFileAppliesWhatItHas) {
    const ReglagesLumeno defauts = ReglagesLumeno::parDefaut();
    for (int n : {0, 1, 3, 9, 24, 40, 65}) {
        const LectureReglages l = lireLignesReglages(type.mid(0, n));
        EXPECT_EQ(l.issue, IssueLectureReglages::Incomplet) << n;
        EXPECT_EQ(l.message, "Il serait utile de relancer une Config. Le fichier Init n'est pas à jour.")
            << n;
        EXPECT_EQ(l.lignesLues, n);
        const ReglagesLumeno& r = l.reglages;
        EXPECT_EQ(r.racines[2].chemin, n >= 4 ? racine3 : defauts.racines[2].chemin) << n;
        EXPECT_EQ(r.AnneeMini, n >= 9 ? 1998 : 9999) << n;
        EXPECT_EQ(r.hauteurFenetre, n >= 24 ? 9000 : 0) << n;
        EXPECT_EQ(r.largeurFenetre, n >= 25 ? 13200 : 0) << n;
        EXPECT_EQ(r.nombreMots, n >= 40 ? 345 : 0) << n;
        EXPECT_EQ(r.configCheckTri, n >= 46) << n;
        EXPECT_EQ(r.VocaleCheck19, n >= 64) << n;
        EXPECT_FALSE(r.personnagesCheck20) << n;
    }
    // Line 67 is not needed.
    EXPECT_EQ(lireLignesReglages(type.mid(0, 66)).issue, IssueLectureReglages::Complet);
}

// The camera-date option came later: a file of an older version ends with "[Fin]" at line 67 and
// keeps it on, without calling the file out of date.
TEST_F(SettingsLecture, CameraDateOptionIsOnWhenAnOlderFileLacksIt) {
    EXPECT_FALSE(lireLignesReglages(type).reglages.dateAppareil);
    EXPECT_TRUE(lireLignesReglages(avec({{69, "[Fin]"}, {68, "1"}})).reglages.dateAppareil);
    QStringList ancien = type.mid(0, 66);
    ancien << "[Fin]";
    const LectureReglages l = lireLignesReglages(ancien);
    EXPECT_EQ(l.issue, IssueLectureReglages::Complet);
    EXPECT_TRUE(l.message.isEmpty());
    EXPECT_TRUE(l.reglages.dateAppareil);
    // Something else at line 67 is no such option.
    EXPECT_TRUE(lireLignesReglages(avec({{67, "[Autre]"}})).reglages.dateAppareil);
}

// The listening came after the camera date: a file without its lines (an older version's, ending
// at line 67 or 69) does not listen, and is not out of date for that.
TEST_F(SettingsLecture, ListeningIsOnOnlyWhenTheFileSaysSo) {
    EXPECT_TRUE(lireLignesReglages(type).reglages.ecouteCommandes);
    EXPECT_FALSE(lireLignesReglages(avec({{70, "0"}})).reglages.ecouteCommandes);
    for (const int fin : {67, 69}) {
        // type.mid(0, fin - 1) keeps fin - 1 lines, so the appended [Fin] lands on line fin,
        // either 67 or 69.
        QStringList ancien = type.mid(0, fin - 1);
        ancien << "[Fin]";
        const LectureReglages l = lireLignesReglages(ancien);
        EXPECT_EQ(l.issue, IssueLectureReglages::Complet) << fin;
        EXPECT_FALSE(l.reglages.ecouteCommandes) << fin;
    }
    // A value without its tag is no such option.
    EXPECT_FALSE(lireLignesReglages(avec({{69, "[Autre]"}})).reglages.ecouteCommandes);
}

TEST_F(SettingsLecture, LargestYearAboveNextYearIsCapped) {
    const struct {
        const char* ligne;
        int annee;
    } cas[] = {{" 2031", 2026}, {" 2028", 2026}, {" 2027", 2027}, {" 2024", 2024}, {" 0", 0}, {"abc", 0}};
    for (const auto& c : cas)
        EXPECT_EQ(lireLignesReglages(avec({{8, c.ligne}})).reglages.AnneeMaxi, c.annee) << c.ligne;

    // Moving the clock to 2018 moves the cap: 2019 is kept, 2031 reads as 2018. TearDown releases
    // the clock afterwards.
    Horloge::fixer([] { return QDateTime(QDate(2018, 3, 1), QTime(9, 0)); });
    EXPECT_EQ(lireLignesReglages(avec({{8, " 2031"}})).reglages.AnneeMaxi, 2018);
    EXPECT_EQ(lireLignesReglages(avec({{8, " 2019"}})).reglages.AnneeMaxi, 2019);
}

TEST_F(SettingsLecture, RootLines) {
    const struct {
        QString ligne;
        QString chemin;
        bool cochee;
    } cas[] = {
        {"/-1", "/", true},
        {racine2 + "-0", racine2, false},
        {"  " + racine3 + "-1  ", racine3, true},
        {racine1 + "/-1", racine1 + "/", true},
        {racine1 + "-7", racine1, false},
        {racine1 + "-", racine1.left(racine1.size() - 1), false},
    };
    // After trimming, the last character is the flag (only "1" checks the root), the character
    // before it is dropped, and the rest is the path. So racine1 + "-" uses "-" as a flag that
    // reads false and loses racine1's last character, and "/-1" keeps "/" checked.
    for (const auto& c : cas) {
        const RacineCatalogue r = lireLigneRacine(c.ligne);
        EXPECT_EQ(r.chemin, c.chemin) << c.ligne.toStdString();
        EXPECT_EQ(r.cochee, c.cochee) << c.ligne.toStdString();
    }
    // A line too short to hold a path keeps the default folder.
    const LectureReglages court = lireLignesReglages(avec({{3, "-1"}}));
    EXPECT_EQ(court.reglages.racines[1].chemin, ReglagesLumeno::parDefaut().racines[1].chemin);
    EXPECT_TRUE(court.reglages.racines[1].cochee);
}

// A root on a disk that is not there keeps its path and is marked; the other lines are still read.
TEST_F(SettingsLecture, UnavailableRootAffectsThatRootOnly) {
    // A path under the test folder that is never created.
    const QString absent = dossier.chemin("CleUSB/Photos");
    const LectureReglages l = lireLignesReglages(avec({{3, absent + "-1"}}));
    EXPECT_EQ(l.issue, IssueLectureReglages::Complet);
    EXPECT_EQ(l.racinesIndisponibles, QList<int>{1});
    EXPECT_EQ(l.reglages.racines[1].chemin, absent);
    EXPECT_TRUE(l.reglages.racines[1].cochee);
    EXPECT_FALSE(l.reglages.racines[1].disponible);
    EXPECT_TRUE(l.reglages.racines[0].disponible);
    EXPECT_TRUE(l.reglages.racines[2].disponible);
    EXPECT_EQ(l.reglages.racines[2].chemin, racine3);
    EXPECT_TRUE(l.reglages.personnagesCheck20);
    EXPECT_EQ(l.reglages.hScroll1, 7);
    EXPECT_EQ(kMessageLecteurAbsent, "Le lecteur est absent. Il faut choisir un répertoire de photos.");
}

TEST_F(SettingsLecture, WindowLines) {
    const struct {
        const char* etat;
        const char* haut;
        const char* gauche;
        const char* hauteur;
        const char* largeur;
        int lu[4];
        GeometrieFenetre appliquee;
    } cas[] = {
        {" 0", " 300", " 450", " 9000", " 13700", {300, 450, 9000, 13200}, {300, 450, 9000, 13200}},
        {" 0", " 2", " 2", " 11", " 4000", {2, 2, 11, 4000}, {2, 2, 11, 4000}},
        {" 0", " 1", " 1", " 10", " 10", {1, 1, 10, 10}, {0, 0, 0, 0}},
        {" 0", " 0", " 0", " 0", " 5000", {0, 0, 0, 5000}, {0, 0, 0, 5000}},
        {" 0", "-45", "-30", " 6000", " 5001", {-45, -30, 6000, 4501}, {0, 0, 6000, 4501}},
        {" 1", " 300", " 450", " 9000", " 13700", {300, 450, 9000, 13200}, {300, 450, 9000, 13200}},
        // Full screen whatever the other lines hold.
        {" 2", " 300", " 450", " 9000", " 13700", {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cas) {
        const ReglagesLumeno r =
            lireLignesReglages(
                avec({{21, c.etat}, {22, c.haut}, {23, c.gauche}, {24, c.hauteur}, {25, c.largeur}}))
                .reglages;
        // A width of 13700 reads as 13200 and 5001 as 4501, while 5000 and below are kept as
        // written. State 2 reads every value as 0.
        EXPECT_EQ(r.hautFenetre, c.lu[0]) << c.etat << c.largeur;
        EXPECT_EQ(r.gaucheFenetre, c.lu[1]) << c.etat << c.largeur;
        EXPECT_EQ(r.hauteurFenetre, c.lu[2]) << c.etat << c.largeur;
        EXPECT_EQ(r.largeurFenetre, c.lu[3]) << c.etat << c.largeur;
        // Top and left of 2, height 11 and width 4000 are applied as they are, but 1, 1, 10, 10
        // gives all zeros. A negative top or left is applied as 0 while the size is kept.
        const GeometrieFenetre g = geometrieApplicable(r);
        EXPECT_EQ(g.haut, c.appliquee.haut) << c.etat << c.largeur;
        EXPECT_EQ(g.gauche, c.appliquee.gauche) << c.etat << c.largeur;
        EXPECT_EQ(g.hauteur, c.appliquee.hauteur) << c.etat << c.largeur;
        EXPECT_EQ(g.largeur, c.appliquee.largeur) << c.etat << c.largeur;
    }
}

TEST_F(SettingsLecture, SliderPatternWebAndPlayerLines) {
    const struct {
        const char* ligne;
        int valeur;
    } curseur[] = {{"0", 4}, {"1", 1}, {"15", 15}, {"16", 4}, {"abc", 4}, {" 12", 12}, {"-3", 4}};
    // The slider line keeps values from 1 to 15, allowing a leading space. Anything else, zero and
    // negatives included, reads as 4.
    for (const auto& c : curseur)
        EXPECT_EQ(lireLignesReglages(avec({{27, c.ligne}})).reglages.hScroll1, c.valeur) << c.ligne;

    const ReglagesLumeno sansFormat = lireLignesReglages(avec({{31, "0"}})).reglages;
    EXPECT_FALSE(sansFormat.formatDeclare);
    EXPECT_TRUE(sansFormat.formatPhotos1.isEmpty());

    const struct {
        const char* ligne;
        QString adresse;
    } web[] = {
        {"", ""},
        {"   ", ""},
        {"http://212.27.40.253/lumeno/", ""},
        {"https://photos.exemple.org/", "https://photos.exemple.org/"},
    };
    // A blank web line reads as empty, and so does one specific numeric address; any other address
    // is kept as written.
    for (const auto& c : web)
        EXPECT_EQ(lireLignesReglages(avec({{48, c.ligne}})).reglages.webAutreURL, c.adresse) << c.ligne;

    const struct {
        const char* ligne;
        bool deblocage;
    } player[] = {{"off", false}, {"of", false}, {"ofx", false}, {"on", true}, {"Off", true}, {"", true}};
    // Text starting with a lower-case "of" turns the player lock off. "on", "Off" and an empty
    // line all leave it on.
    for (const auto& c : player)
        EXPECT_EQ(lireLignesReglages(avec({{62, c.ligne}})).reglages.deblocagePlayer, c.deblocage) << c.ligne;
}

TEST_F(SettingsLecture, CheckLinesReadTheirValue) {
    // Lines 10-12 hold the value at character 7.
    const ReglagesLumeno r =
        lireLignesReglages(avec({{10, "AVI___1"}, {11, "WMP___"}, {12, "MP3__1"}, {57, "0"}, {66, " 1"}}))
            .reglages;
    EXPECT_TRUE(r.ConfigCheck6);
    EXPECT_FALSE(r.ConfigCheck7);
    EXPECT_FALSE(r.ConfigCheck8);
    EXPECT_FALSE(r.texteCheck16);
    EXPECT_TRUE(r.personnagesCheck20);
}

TEST_F(SettingsLecture, FilesOnDiskInAnyStateNeverStopTheReading) {
    // Windows-1252 with CR LF, as the program writes it.
    TexteFichier::ecrire(dossier.chemin("Lumeno1.txt"), type);
    LectureReglages l = lireReglages(dossier.chemin());
    EXPECT_EQ(l.issue, IssueLectureReglages::Complet);
    EXPECT_EQ(l.reglages.racines[2].chemin, racine3);
    EXPECT_EQ(l.reglages.webMotPasse, "sésame");

    // Empty file.
    dossier.fichier("Lumeno1.txt", {});
    // An empty file counts as Incomplet with the out-of-date message, not as Absent, and the
    // defaults stay.
    l = lireReglages(dossier.chemin());
    EXPECT_EQ(l.issue, IssueLectureReglages::Incomplet);
    EXPECT_EQ(l.message, kMessageInitPasAJour);
    EXPECT_EQ(l.reglages.hScroll1, 12);

    // Binary bytes: read as text, garbage values, no crash, at most 66 lines taken.
    QByteArray binaire(8192, '\0');
    // A fixed seed makes the random bytes the same on every run. The slider stays clamped to 1 to
    // 15 whatever it reads.
    QRandomGenerator graine(42);
    for (char& c : binaire)
        c = static_cast<char>(graine.bounded(256));
    dossier.fichier("Lumeno1.txt", binaire);
    l = lireReglages(dossier.chemin());
    EXPECT_LE(l.lignesLues, 66);
    EXPECT_GE(l.reglages.hScroll1, 1);
    EXPECT_LE(l.reglages.hScroll1, 15);

    // Over-long: more lines than the layout, and a huge line; the extra is ignored.
    QStringList long_ = avec({{13, QString(1 << 20, 'x')}});
    for (int i = 0; i < 1000; ++i)
        long_ << "junk";
    dossier.fichier("Lumeno1.txt", TexteFichier::encoder(long_));
    l = lireReglages(dossier.chemin());
    EXPECT_EQ(l.issue, IssueLectureReglages::Complet);
    EXPECT_EQ(l.reglages.couleurTexteHtml.size(), 1 << 20);
    EXPECT_TRUE(l.reglages.personnagesCheck20);

    // LF line ends and a UTF-8 file with its byte-order mark.
    dossier.fichier("Lumeno1.txt", "\xEF\xBB\xBF" + type.join('\n').toUtf8() + "\n");
    // A UTF-8 file with its byte-order mark and LF endings still reads as Complet, with the
    // accented root path intact.
    l = lireReglages(dossier.chemin());
    EXPECT_EQ(l.issue, IssueLectureReglages::Complet);
    EXPECT_EQ(l.reglages.racines[2].chemin, racine3);

    // A name that cannot be read as a file.
    DossierTest autre;
    autre.dossier("Lumeno1.txt");
    // A folder named Lumeno1.txt cannot be read, yet it gives Incomplet with the message rather
    // than Absent.
    l = lireReglages(autre.chemin());
    EXPECT_EQ(l.issue, IssueLectureReglages::Incomplet);
    EXPECT_EQ(l.message, kMessageInitPasAJour);
}
