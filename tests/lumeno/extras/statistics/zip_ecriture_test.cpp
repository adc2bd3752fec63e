/*
 * Checks ZipEcriture and LectureZip against Python's zipfile module, run through python3 -c. A zip
 * made by Python is parsed into entries, and some are copied unchanged into a new archive beside a
 * large deflated entry written piece by piece. Python then verifies the CRCs, order, contents,
 * methods and dates. A new entry needs commencer, ajouter and terminer before fermer, and after a
 * failed write every later call fails too.
 */
#include "DossierTest.h"
#include "LectureZip.h"
#include "ZipEcriture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Gives the script up to 60 s to finish and fails the test on a non-zero exit, showing its stderr.
// Stdout is parsed as one JSON object.
QJsonObject python(const char* script, const QStringList& arguments) {
    QProcess p;
    p.start("/usr/bin/python3", QStringList{"-c", script} + arguments);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A zip made by Python: a deflated entry, a stored one with an extra field, an archive comment.
const char* kFaireZip = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("[Content_Types].xml", "<Types>" + "x" * 5000 + "</Types>", zipfile.ZIP_DEFLATED)
    i = zipfile.ZipInfo("docProps/app.xml", (2001, 2, 3, 4, 5, 6))
    i.extra = b"\xfe\xca\x04\x00abcd"
    z.writestr(i, "stored as it is", zipfile.ZIP_STORED)
    z.writestr("xl/styles.xml", "", zipfile.ZIP_DEFLATED)
    z.comment = b"made by the test"
)";

// Checks the zip with Python's own reader: every CRC, then each entry's text.
const char* kLireZip = R"(
import json, sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
print(json.dumps({"bad": z.testzip(), "names": z.namelist(),
                  "texts": [z.read(n).decode("utf-8") for n in z.namelist()],
                  "types": [i.compress_type for i in z.infolist()],
                  "dates": [list(i.date_time) for i in z.infolist()]}))
)";

// 60000 rows holding i × 7919 modulo 100003 make a text of a few megabytes; i × 7919 stays within
// int for these i.
std::string grandTexte() {
    std::string s;
    for (int i = 0; i < 60000; ++i)
        s += "<row r=\"" + std::to_string(i) + "\"><c><v>" + std::to_string(i * 7919 % 100003) +
             "</v></c></row>";
    return s;
}

TEST(ZipEcriture, CopiedEntriesAndADeflatedOneWithItsHeadWrittenAgain) {
    DossierTest d;
    const QString source = d.chemin("source.zip");
    python(kFaireZip, {source});
    QFile f(source);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto entrees = LectureZip::lire(f.readAll());
    ASSERT_TRUE(entrees);
    ASSERT_EQ(entrees->size(), 3);
    EXPECT_EQ((*entrees)[0].nom, "[Content_Types].xml");
    EXPECT_EQ((*entrees)[0].methode, 8);
    EXPECT_EQ((*entrees)[1].donnees, "stored as it is");
    EXPECT_EQ((*entrees)[2].taille, 0u);

    const std::string donnees = grandTexte(); // several MB, added in uneven pieces
    const QString cible = d.chemin("cible.zip");
    const auto commencer = [&](ZipEcriture& zip) {
        ASSERT_TRUE(zip.copier((*entrees)[0]));
        ASSERT_TRUE(zip.commencer("xl/worksheets/sheet1.xml", "<tete dimension=\"?????\"/>"));
        // Pieces grow as 1, 4, 13, 40 and so on (n × 3 + 1), so writes come at uneven sizes, and
        // the last one is cut short by substr.
        for (std::size_t i = 0, n = 1; i < donnees.size(); i += n, n = n * 3 + 1)
            ASSERT_TRUE(zip.ajouter(std::string_view(donnees).substr(i, n)));
    };
    {
        // This first writer is given a longer head, terminer refuses it, and the writer is dropped
        // at the end of the block; the second one reopens the same path and starts over.
        ZipEcriture zip(cible);
        commencer(zip);
        EXPECT_FALSE(zip.terminer("<tete trop longue pour sa place/>"));
    }
    ZipEcriture zip(cible);
    commencer(zip);
    ASSERT_TRUE(zip.terminer("<tete dimension=\"A1:B2\"/>"));
    ASSERT_TRUE(zip.commencer("vide.xml", ""));
    ASSERT_TRUE(zip.terminer(""));
    ASSERT_TRUE(zip.copier((*entrees)[1]));
    ASSERT_TRUE(zip.copier((*entrees)[2]));
    ASSERT_TRUE(zip.fermer());
    // The archive must be under a quarter of the raw text, so the entry was really deflated.
    EXPECT_LT(QFileInfo(cible).size(), qint64(donnees.size() / 4));

    const QJsonObject o = python(kLireZip, {cible});
    EXPECT_TRUE(o["bad"].isNull()) << o["bad"].toString().toStdString();
    EXPECT_EQ(o["names"].toArray(), QJsonArray({"[Content_Types].xml", "xl/worksheets/sheet1.xml", "vide.xml",
                                                "docProps/app.xml", "xl/styles.xml"}));
    const QJsonArray textes = o["texts"].toArray();
    EXPECT_EQ(textes[0].toString(), "<Types>" + QString(5000, 'x') + "</Types>");
    EXPECT_TRUE(textes[1].toString() == "<tete dimension=\"A1:B2\"/>" + QString::fromStdString(donnees));
    EXPECT_EQ(textes[2].toString(), "");
    EXPECT_EQ(textes[3].toString(), "stored as it is");
    // Every new entry is deflated (method 8); only the stored copy keeps method 0.
    EXPECT_EQ(o["types"].toArray(), QJsonArray({8, 8, 8, 0, 8}));
    EXPECT_EQ(o["dates"].toArray()[3].toArray(), QJsonArray({2001, 2, 3, 4, 5, 6}));
    // Copied entries keep their date, while the written one reads as 1980-01-01 00:00:00.
    EXPECT_EQ(o["dates"].toArray()[1].toArray(), QJsonArray({1980, 1, 1, 0, 0, 0}));
}

TEST(ZipEcriture, AFullDiskFailsTheWriterForGood) {
    // On Linux /dev/full opens but fails every write. The first commencer therefore fails, and
    // ok() stays false for the later calls. A path in a missing folder fails already at
    // construction.
    ZipEcriture zip("/dev/full");
    EXPECT_FALSE(zip.commencer("a.xml", "tete"));
    EXPECT_FALSE(zip.ok());
    EXPECT_FALSE(zip.ajouter("donnees"));
    EXPECT_FALSE(zip.terminer("tete"));
    EXPECT_FALSE(zip.fermer());
    DossierTest d;
    ZipEcriture absent(d.chemin("pas/de/dossier.zip"));
    EXPECT_FALSE(absent.ok());
    EXPECT_FALSE(absent.fermer());
}

// ajouter without a started entry fails, and so does fermer while an entry is still open.
TEST(ZipEcriture, CallsOutOfOrderFail) {
    DossierTest d;
    ZipEcriture zip(d.chemin("z.zip"));
    EXPECT_FALSE(zip.ajouter("sans entrée commencée"));
    ZipEcriture ouvert(d.chemin("o.zip"));
    ASSERT_TRUE(ouvert.commencer("a", "t"));
    EXPECT_FALSE(ouvert.fermer()); // the entry is not ended
}

TEST(LectureZip, BytesThatAreNoZipGiveNothing) {
    DossierTest d;
    python(kFaireZip, {d.chemin("z.zip")});
    QFile f(d.chemin("z.zip"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray zip = f.readAll();
    QByteArray centralAbime = zip;
    centralAbime[zip.indexOf("PK\x01\x02") + 42] = '\x7f'; // a local header far past the end
    QByteArray finAbimee = zip;
    finAbimee[zip.lastIndexOf("PK\x05\x06") + 16] = '\x7f'; // a directory past the end
    const QList<QByteArray> abimes = {
        {}, "PK", QByteArray(100, '\0'), zip.left(zip.size() / 2), zip.mid(10), centralAbime, finAbimee,
    };
    // Each of these must be rejected: empty bytes, a bare signature, zeros, a truncated file, one
    // missing its first 10 bytes, and the two damaged copies. The untouched bytes must still
    // parse.
    for (const QByteArray& a : abimes)
        EXPECT_FALSE(LectureZip::lire(a)) << a.size();
    EXPECT_TRUE(LectureZip::lire(zip));
}

} // namespace
