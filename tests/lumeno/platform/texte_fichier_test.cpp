/*
 * Tests the text-file layer. Lines are written as Windows-1252 with CRLF endings, or as UTF-8 with
 * a byte-order mark when a line holds a character the code page lacks. Files are read back with
 * either line ending, and appends keep a log's encoding. A file is replaced whole, so a failed or
 * cut-short write leaves the old one.
 */
#include "DossierTest.h"
#include "LimiteTailleFichiers.h"
#include "TexteFichier.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

// All 256 bytes decode to 256 characters and encode back to the same bytes, so no byte value is
// lost.
TEST(Windows1252, RoundTripsTheWholeCodePage) {
    QByteArray tous;
    for (int b = 0; b < 256; ++b)
        tous.append(static_cast<char>(b));
    const QString texte = Windows1252::decode(tous);
    EXPECT_EQ(texte.size(), 256);
    EXPECT_TRUE(Windows1252::canEncode(texte));
    EXPECT_EQ(Windows1252::encode(texte), tous);
    EXPECT_EQ(texte[0x80], QChar(0x20AC)); // euro
    EXPECT_EQ(texte[0x9C], QChar(0x0153)); // oe ligature
    EXPECT_EQ(texte[0xE9], QChar(0x00E9)); // e acute
}

TEST(TexteFichier, WritesWindows1252WithCrLf) {
    DossierTest d;
    const QString p = d.chemin("a.txt");
    ASSERT_TRUE(TexteFichier::ecrire(p, {"[Lumeno-Config]", "Aléatoire €", ""}));
    // "é" becomes 0xE9 and "€" becomes 0x80, and the last empty line still ends with CRLF.
    EXPECT_EQ(contenu(p), QByteArray("[Lumeno-Config]\r\nAl\xE9"
                                     "atoire \x80\r\n\r\n"));
    const auto lu = TexteFichier::lire(p);
    ASSERT_TRUE(lu.ok);
    EXPECT_EQ(lu.lignes, (QStringList{"[Lumeno-Config]", "Aléatoire €", ""}));
}

TEST(TexteFichier, FallsBackToUtf8WithBomWhenTheCodePageCannotHoldTheText) {
    DossierTest d;
    const QString p = d.chemin("b.txt");
    const QStringList lignes{"写真", "Plage"};
    ASSERT_TRUE(TexteFichier::ecrire(p, lignes));
    // These three bytes are the UTF-8 byte-order mark.
    EXPECT_TRUE(contenu(p).startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(TexteFichier::lire(p).lignes, lignes);
}

// The encoder writes a whole list into one buffer; each line must come out exactly as the line's
// own encoding gives it, whichever encoding the list takes.
TEST(TexteFichier, EncodesEachLineAsItsOwnEncodingDoes) {
    // A lone surrogate cannot be valid UTF-16, and the encoder must still give what toUtf8 gives
    // for it.
    const QString seul = QString(QChar(0xD800)); // half a surrogate pair
    const QStringList cas[] = {
        {},
        {""},
        {"/photos/a.jpg", "", "1/photos/b.mp3"},
        {"Aléatoire €", "plain", "œuvre"},
        {"写真", "Plage", "Aléatoire €"},
        {"写真" + seul, seul + "x", "😀 émoji"},
        {QString(300, QChar(0x4E00)), QString(300, u'é')},
    };
    // Builds the expected bytes. The list uses Windows-1252 only when every line fits; otherwise
    // it is a BOM followed by each line in UTF-8. Every line ends with CRLF, so an empty list
    // gives empty bytes.
    for (const QStringList& lignes : cas) {
        bool cp1252 = true;
        for (const QString& l : lignes)
            cp1252 = cp1252 && Windows1252::canEncode(l);
        QByteArray attendu = cp1252 ? QByteArray() : QByteArray("\xEF\xBB\xBF");
        for (const QString& l : lignes)
            attendu += (cp1252 ? Windows1252::encode(l) : l.toUtf8()) + "\r\n";
        EXPECT_EQ(TexteFichier::encoder(lignes), attendu) << lignes.join(QLatin1Char('|')).toStdString();
    }
}

TEST(TexteFichier, ReadsLfAndMixedLineEnds) {
    const QStringList attendu{"un", "deux", "", "trois"};
    // A lone LF and a CRLF both end a line, and a final line end adds no empty line.
    EXPECT_EQ(TexteFichier::decoder("un\ndeux\r\n\r\ntrois"), attendu);
    EXPECT_EQ(TexteFichier::decoder("un\ndeux\n\ntrois\n"), attendu);
    EXPECT_TRUE(TexteFichier::decoder("").isEmpty());
}

TEST(TexteFichier, MissingFileIsNotOk) {
    DossierTest d;
    EXPECT_FALSE(TexteFichier::lire(d.chemin("absent.txt")).ok);
}

TEST(TexteFichier, FailedWriteKeepsTheOldFileAndSaysWhy) {
    DossierTest d;
    const QString p = d.fichier("c.txt", "ancien\r\n");
    QString erreur;
    // A missing folder fails with a reason and leaves the other file as it was.
    EXPECT_FALSE(TexteFichier::ecrire(d.chemin("absent/c.txt"), {"x"}, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(contenu(p), QByteArray("ancien\r\n"));
}

TEST(TexteFichier, WriteCutShortByAFullDiskKeepsTheOldFile) {
    DossierTest d;
    const QString p = d.fichier("c.txt", "ancien\r\n");
    QString erreur;
    {
        LimiteTailleFichiers disquePlein(100);
        // 50 lines of 22 characters plus CRLF make 1200 bytes, far past the 100-byte limit, so the
        // write is cut short.
        EXPECT_FALSE(TexteFichier::ecrire(p, QStringList(50, "une ligne assez longue"), &erreur));
    }
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(contenu(p), QByteArray("ancien\r\n"));
    // Hidden files are listed as well, so a leftover temporary would show up here.
    EXPECT_EQ(QDir(d.chemin()).entryList(QDir::Files | QDir::Hidden), QStringList{"c.txt"});
}

TEST(TexteFichier, AppendKeepsTheEncodingOfTheLog) {
    DossierTest d;
    const QString p = d.chemin("journal.log");
    ASSERT_TRUE(TexteFichier::ajouter(p, {"début"}));
    ASSERT_TRUE(TexteFichier::ajouter(p, {"fin"}));
    // The first append chose Windows-1252 (é as 0xE9), and the second follows it.
    EXPECT_EQ(contenu(p), QByteArray("d\xE9"
                                     "but\r\nfin\r\n"));
}
