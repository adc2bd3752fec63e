/*
 * Tests ClasseurStatistiques::ecrire, which writes an xlsx workbook from a read-only catalogue
 * opened with SqliteDatabase. ProgrammeStatistiques builds the catalogue, and lire reads the
 * result back through a Python openpyxl script as a JSON object. The tests check the rows of
 * "Photos", the sheet extent, the year table and chart of "Graphe", and the progress steps. They
 * also check file rights, the row limit, and that failures leave the earlier file alone with no
 * temporary beside it.
 */
#include "ClasseurStatistiques.h"
#include "ProgrammeStatistiques.h"
#include "Sqlite.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <sys/stat.h>

namespace {

// Reads the workbook back with openpyxl: the rows of "Photos" and the charts of "Graphe".
// Python's zip reader checks every entry's CRC first.
const char* kLecteur = R"PY(
import json, re, sys, zipfile, openpyxl
z = zipfile.ZipFile(sys.argv[1])
bad = z.testzip()
dimension = re.search(r'<dimension ref="([^"]+)"', z.read("xl/worksheets/sheet1.xml").decode()).group(1)
wb = openpyxl.load_workbook(sys.argv[1])
photos = wb["Photos"]
rows = [[c.value for c in r] for r in photos.iter_rows()]
g = wb["Graphe"]
charts = []
for ch in g._charts:
    for s in ch.series:
        charts.append({"cat": s.cat.strRef.f if s.cat.strRef else s.cat.numRef.f,
                       "val": s.val.numRef.f})
graphe = [[c.value for c in r] for r in g.iter_rows()]
print(json.dumps({"sheets": wb.sheetnames, "rows": rows, "charts": charts, "graphe": graphe,
                  "bad": bad, "dimension": dimension}))
)PY";

// Runs python3 with the script and the workbook as argv[1], allowing 60 s; a nonzero exit shows
// the script's stderr. If the output is not JSON the object comes back empty, so the checks after
// it fail instead of crashing.
QJsonObject lire(const QString& classeur) {
    QProcess p;
    p.start("/usr/bin/python3", {"-c", kLecteur, classeur});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Row r of "Photos" as cell values; index 0 is column A and row 0 is the header.
QJsonArray ligne(const QJsonObject& o, int r) {
    return o["rows"].toArray()[r].toArray();
}

TEST(ClasseurStatistiques, EveryRecordIsARowAndTheChartCoversTheYears) {
    ProgrammeStatistiques p;
    // Covers an undated MOV, texts starting with "=", "@" and "+", accented letters, and below a
    // record of 22 words.
    QList<ActPhoto> fiches = {
        ProgrammeStatistiques::fiche("Noel", 2003, 12, "Noel-Paris-", "/photos/Hiver"),
        ProgrammeStatistiques::fiche("=HYPERLINK(\"http://x\")", 2005, 6, "=1+2-@cmd-", "/photos/=A1"),
        ProgrammeStatistiques::fiche("Sans", 0, 0, "_", "/photos", "MOV"),
        ProgrammeStatistiques::fiche("Été à Nîmes", 2005, 7, "Ete-Nimes-", "/photos/+Sud"),
    };
    // Words are joined by '-', ending in one: "M1-M2-…-M22-".
    QString beaucoup;
    for (int i = 1; i <= 22; ++i)
        beaucoup += QString("M%1-").arg(i);
    fiches << ProgrammeStatistiques::fiche("Long", 2003, 1, beaucoup);
    p.enregistrements(fiches);

    const QString cible = p.dossier.chemin("Statistiques_Photos.xlsx");
    QList<qint64> etapes;
    ClasseurStatistiques::Resultat r;
    {
        SqliteDatabase base(p.catalogue(), SqliteDatabase::Mode::ReadOnly);
        r = ClasseurStatistiques::ecrire(base, cible, [&](qint64 k) { etapes << k; });
    }
    ASSERT_TRUE(r.reussi) << r.erreur.toStdString();
    EXPECT_EQ(r.lignes, 5);
    // Five records stay under the hundred at which progress is reported, so no step is sent.
    EXPECT_TRUE(etapes.isEmpty());

    const QJsonObject o = lire(cible);
    EXPECT_TRUE(o["bad"].isNull());
    // Header plus five rows; AX is column 50, index 49, holding the record count after "Nbr
    // lignes" in AW.
    EXPECT_EQ(o["dimension"].toString(), "A1:AX6");
    EXPECT_EQ(o["sheets"].toArray(), QJsonArray({"Photos", "Graphe"}));
    const QJsonArray entete = ligne(o, 0);
    EXPECT_EQ(entete[0].toString(), "Qte");
    EXPECT_EQ(entete[5].toString(), "Type");
    EXPECT_EQ(entete[6].toString(), "Mots-1");
    EXPECT_EQ(entete[25].toString(), "Mots-20");
    EXPECT_EQ(entete[48].toString(), "Nbr lignes");
    EXPECT_EQ(entete[49].toInt(), 5);

    // Rows in key order: undated first, then 2003 (January, December), then 2005.
    const QJsonArray sans = ligne(o, 1);
    // The undated record: quantity 1, year 0, and the word list "_" gives no word cell.
    EXPECT_EQ(sans[0].toInt(), 1);
    EXPECT_EQ(sans[1].toInt(), 0);
    EXPECT_EQ(sans[4].toString(), "Sans");
    EXPECT_EQ(sans[5].toString(), "MOV");
    EXPECT_TRUE(sans[6].isNull());
    const QJsonArray longue = ligne(o, 2);
    EXPECT_EQ(longue[6].toString(), "M1");
    // Index 27 is word 22 (6 + 21), past the 20 named word columns.
    EXPECT_EQ(longue[27].toString(), "M22"); // more than 20 words go on past column 26
    const QJsonArray noel = ligne(o, 3);
    EXPECT_EQ(noel[1].toInt(), 2003);
    EXPECT_EQ(noel[2].toInt(), 12);
    EXPECT_EQ(noel[3].toString(), "/photos/Hiver");
    EXPECT_EQ(noel[6].toString(), "Noel");
    // "Noel-Paris-" splits into two words; the empty piece after the last dash fills no cell.
    EXPECT_EQ(noel[7].toString(), "Paris");
    EXPECT_TRUE(noel[8].isNull());
    // Texts that look like formulas stay texts.
    const QJsonArray formule = ligne(o, 4);
    EXPECT_EQ(formule[3].toString(), "/photos/=A1");
    EXPECT_EQ(formule[4].toString(), "=HYPERLINK(\"http://x\")");
    // "=1+2-@cmd-" splits on '-' into "=1+2" and "@cmd", and both come back as strings, not
    // formulas.
    EXPECT_EQ(formule[6].toString(), "=1+2");
    EXPECT_EQ(formule[7].toString(), "@cmd");
    EXPECT_EQ(ligne(o, 5)[4].toString(), "Été à Nîmes");
    EXPECT_EQ(ligne(o, 5)[3].toString(), "/photos/+Sud");

    // The chart: undated, 2003, 2004 (none), 2005.
    const QJsonArray graphe = o["graphe"].toArray();
    // Header plus four years, 2004 included with a count of 0 though it has no record.
    ASSERT_EQ(graphe.size(), 5);
    EXPECT_EQ(graphe[1].toArray()[0].toString(), "0000");
    EXPECT_EQ(graphe[1].toArray()[1].toInt(), 1);
    EXPECT_EQ(graphe[2].toArray()[0].toString(), "2003");
    EXPECT_EQ(graphe[2].toArray()[1].toInt(), 2);
    EXPECT_EQ(graphe[3].toArray()[1].toInt(), 0);
    EXPECT_EQ(graphe[4].toArray()[0].toString(), "2005");
    EXPECT_EQ(graphe[4].toArray()[1].toInt(), 2);
    const QJsonArray graphes = o["charts"].toArray();
    ASSERT_EQ(graphes.size(), 1);
    // The one series spans the four year rows, 2 to 5, of columns A and B.
    EXPECT_EQ(graphes[0].toObject()["cat"].toString(), "Graphe!$A$2:$A$5");
    EXPECT_EQ(graphes[0].toObject()["val"].toString(), "Graphe!$B$2:$B$5");
}

TEST(ClasseurStatistiques, AnEmptyCatalogueGivesTheHeaderAndNoChart) {
    ProgrammeStatistiques p;
    p.enregistrements({});
    const QString cible = p.dossier.chemin("Statistiques_Photos.xlsx");
    ClasseurStatistiques::Resultat r;
    {
        SqliteDatabase base(p.catalogue(), SqliteDatabase::Mode::ReadOnly);
        r = ClasseurStatistiques::ecrire(base, cible);
    }
    ASSERT_TRUE(r.reussi) << r.erreur.toStdString();
    EXPECT_EQ(r.lignes, 0);
    EXPECT_EQ(r.anneesGraphe, 0);
    const QJsonObject o = lire(cible);
    EXPECT_TRUE(o["bad"].isNull());
    // Only the header row, still reaching AX for the count cell.
    EXPECT_EQ(o["dimension"].toString(), "A1:AX1");
    ASSERT_EQ(o["rows"].toArray().size(), 1);
    EXPECT_EQ(ligne(o, 0)[48].toString(), "Nbr lignes");
    EXPECT_EQ(ligne(o, 0)[49].toInt(), 0);
    EXPECT_TRUE(o["charts"].toArray().isEmpty());
}

TEST(ClasseurStatistiques, WordsPastTheHeaderWidenTheSheetAndAnEarlierWorkbookIsReplaced) {
    ProgrammeStatistiques p;
    QString mots;
    for (int i = 1; i <= 60; ++i)
        mots += QString("W%1-").arg(i);
    // 60 words, and "A--B-" which holds an empty word between two dashes.
    p.enregistrements({ProgrammeStatistiques::fiche("Large", 2010, 3, mots),
                       ProgrammeStatistiques::fiche("Vide--Mots", 2010, 4, "A--B-")});
    const QString cible = p.dossier.fichier("Statistiques_Photos.xlsx", "an earlier workbook");
    // A workbook killed in the middle left its temporary: this one removes it.
    const QString reste = p.dossier.fichier(".lumeno-Ab12Cd.tmp", "half a workbook");
    SqliteDatabase base(p.catalogue(), SqliteDatabase::Mode::ReadOnly);
    const auto r = ClasseurStatistiques::ecrire(base, cible);
    ASSERT_TRUE(r.reussi) << r.erreur.toStdString();
    const QJsonObject o = lire(cible);
    EXPECT_TRUE(o["bad"].isNull());
    // Word 60 sits at index 6 + 59 = 65, column 66, BN (2 × 26 + 14).
    EXPECT_EQ(o["dimension"].toString(), "A1:BN3"); // the 60th word in column 66
    EXPECT_EQ(ligne(o, 1)[65].toString(), "W60");
    // In data rows the column that holds the count in the header holds word 44 (index 6 + 43).
    EXPECT_EQ(ligne(o, 1)[49].toString(), "W44");
    // An empty word keeps its column, empty.
    EXPECT_EQ(ligne(o, 2)[6].toString(), "A");
    EXPECT_TRUE(ligne(o, 2)[7].isNull());
    EXPECT_EQ(ligne(o, 2)[8].toString(), "B");
    EXPECT_EQ(QDir(p.dossier.chemin()).entryList({".Statistiques*", ".lumeno-*"}, QDir::Files | QDir::Hidden),
              QStringList());
}

TEST(ClasseurStatistiques, ANewWorkbookGetsTheUsersRightsAReplacedOneKeepsItsOwn) {
    ProgrammeStatistiques p;
    p.enregistrements({ProgrammeStatistiques::fiche("Plage", 2010, 3, "Plage-")});
    SqliteDatabase base(p.catalogue(), SqliteDatabase::Mode::ReadOnly);
    // With umask 027 a new 0666 file becomes 0640; the old umask is restored before the assertion
    // so a failure cannot leave it changed.
    const mode_t avant = ::umask(027);
    const QString nouveau = p.dossier.chemin("nouveau.xlsx");
    const bool ecrit = ClasseurStatistiques::ecrire(base, nouveau).reussi;
    ::umask(avant);
    ASSERT_TRUE(ecrit);
    // 0x7077: the owner's, the group's and the others' rights (the "user" bits repeat the owner's).
    EXPECT_EQ(QFile::permissions(nouveau) & 0x7077,
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);

    const QString ancien = p.dossier.fichier("ancien.xlsx", "an earlier workbook");
    const auto droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::WriteGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(ancien, droits));
    // A replaced workbook keeps its earlier rights, 0664 here, whatever the umask.
    ASSERT_TRUE(ClasseurStatistiques::ecrire(base, ancien).reussi);
    EXPECT_EQ(QFile::permissions(ancien) & 0x7077, droits);
}

TEST(ClasseurStatistiques, MoreRecordsThanASheetHoldsIsSaidAndWritesNothing) {
    ProgrammeStatistiques p;
    p.enregistrements({});
    {
        // Opened read-write in its own block so it is closed before the read-only base below opens
        // the same file.
        SqliteDatabase base(p.catalogue());
        // A recursive query adds 1048576 rows, one more than the 1048576-row sheet can hold beside
        // its header.
        base.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1048576) "
                     "INSERT INTO Table1 (Annee, Tri) SELECT 2000, i FROM n ;");
    }
    const QString cible = p.dossier.fichier("Statistiques_Photos.xlsx", "an earlier workbook");
    // A workbook killed in the middle left its temporary: this one removes it.
    const QString reste = p.dossier.fichier(".lumeno-Ab12Cd.tmp", "half a workbook");
    SqliteDatabase base(p.catalogue(), SqliteDatabase::Mode::ReadOnly);
    const auto r = ClasseurStatistiques::ecrire(base, cible);
    EXPECT_FALSE(r.reussi);
    EXPECT_EQ(r.erreur, "Le catalogue compte 1048576 enregistrements : une feuille de classeur n'en tient "
                        "que 1048575.");
    // The earlier workbook keeps its bytes and the leftover temporary is gone.
    QFile f(cible);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "an earlier workbook");
    EXPECT_EQ(QDir(p.dossier.chemin()).entryList({".Statistiques*", ".lumeno-*"}, QDir::Files | QDir::Hidden),
              QStringList());
}

TEST(ClasseurStatistiques, ProgressEveryHundredRecords) {
    ProgrammeStatistiques p;
    p.enregistrements(ProgrammeStatistiques::parAnnee({{2010, 250}}));
    SqliteDatabase base(p.catalogue(), SqliteDatabase::Mode::ReadOnly);
    QList<qint64> etapes;
    const auto r =
        ClasseurStatistiques::ecrire(base, p.dossier.chemin("s.xlsx"), [&](qint64 k) { etapes << k; });
    ASSERT_TRUE(r.reussi);
    // 250 records report at 100 and 200 only, not at the end.
    EXPECT_EQ(etapes, (QList<qint64>{100, 200}));
    EXPECT_EQ(r.anneesGraphe, 1);
}

TEST(ClasseurStatistiques, UnwritableTargetsFailWithAMessageAndLeaveNothingBehind) {
    ProgrammeStatistiques p;
    p.enregistrements(ProgrammeStatistiques::parAnnee({{2010, 3}}));
    SqliteDatabase base(p.catalogue(), SqliteDatabase::Mode::ReadOnly);
    // A "folder" that is a file: nothing can be created in it.
    p.dossier.fichier("fichier", "x");
    // A file in the folder's place makes the write fail before the workbook exists.
    auto r = ClasseurStatistiques::ecrire(base, p.dossier.chemin("fichier/Statistiques_Photos.xlsx"));
    EXPECT_FALSE(r.reussi);
    EXPECT_TRUE(r.erreur.contains("n'accepte pas")) << r.erreur.toStdString();
    // A folder in the workbook's place: written, but it cannot replace the folder.
    const QString cible = p.dossier.dossier("dossier/Statistiques_Photos.xlsx");
    r = ClasseurStatistiques::ecrire(base, cible);
    EXPECT_FALSE(r.reussi);
    EXPECT_TRUE(r.erreur.contains("remplacé")) << r.erreur.toStdString();
    EXPECT_TRUE(QFileInfo(cible).isDir());
    EXPECT_EQ(
        QDir(p.dossier.chemin("dossier")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"Statistiques_Photos.xlsx"});
}

} // namespace
