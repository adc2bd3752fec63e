/*
 * Checks the photo comment files: chemin picks the extension from its flag, lire gives a Contenu
 * with the text and whether the file exists, and ecrire takes that Contenu back so a save keeps
 * the file's original form. Every case compares the raw bytes on disk.
 */
#include "CommentairePhoto.h"
#include "DossierTest.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace CommentairePhoto;

namespace {

QByteArray lireOctets(const QString& chemin) {
    QFile f(chemin);
    // A missing or unreadable file gives a marker that matches none of the expected contents, not
    // even an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

} // namespace

TEST(CommentairePhoto, CheminSelonLOption) {
    EXPECT_EQ(chemin("/p", "2004-06-Plage", false), QString("/p/2004-06-Plage.TXR"));
    EXPECT_EQ(chemin("/p", "2004-06-Plage", true), QString("/p/2004-06-Plage.txt"));
    EXPECT_EQ(chemin("/p", QString("Bal") + QChar(2), true), QString("/p/Bal .txt"));
}

// Each comment opened and saved without a change comes back byte for byte; one changed line changes
// that line only.
TEST(CommentairePhoto, RelectureEtEnregistrementALOctetPres) {
    const QList<QByteArray> cas = {
        QByteArray(
            "Plage, vagues\r\n\"Cit\xE9\", dit-il\r\n    indent\xE9\r\n"), // Windows-1252, commas, quotes
        QByteArray("sans fin de ligne"),
        QByteArray("ligne\nunix\n"),
        QByteArray("\xEF\xBB\xBFNo\xC3\xABl \xF0\x9F\x8E\x84\r\n"),    // UTF-8 with BOM and an emoji
        QByteArray("Sans BOM : \xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80\n"), // UTF-8 without BOM
        QByteArray("\r\n"),
    };
    DossierTest d;
    for (const QByteArray& octets : cas) {
        const QString c = d.fichier("c.txt", octets);
        const Contenu lu = lire(c);
        ASSERT_TRUE(lu.existe);
        // The Contenu just read is passed back, so the bytes must come out unchanged: same
        // encoding, BOM or not, same line endings, and the same last line ending or lack of it.
        ASSERT_TRUE(ecrire(c, lu.texte, lu));
        EXPECT_EQ(lireOctets(c), octets);
    }
    const QString c = d.fichier("c.txt", QByteArray("Plage, vagues\r\nNo\xEBl\r\n"));
    const Contenu lu = lire(c);
    EXPECT_EQ(lu.texte, QString::fromUtf8("Plage, vagues\nNoël"));
    ASSERT_TRUE(ecrire(c, QString::fromUtf8("Plage, vagues\nNoël à Nice"), lu));
    // Only the changed line differs: the CRLF endings and the one-byte encoding are kept, since
    // the added characters fit it.
    EXPECT_EQ(lireOctets(c), QByteArray("Plage, vagues\r\nNo\xEBl \xE0 Nice\r\n"));
}

TEST(CommentairePhoto, NouveauCommentaire) {
    DossierTest d;
    const Contenu vide = lire(d.chemin("absent.TXR"));
    EXPECT_FALSE(vide.existe);
    // A new comment has no form to keep: the empty text is saved as a single CRLF.
    ASSERT_TRUE(ecrire(d.chemin("a.TXR"), "", vide));
    EXPECT_EQ(lireOctets(d.chemin("a.TXR")), QByteArray("\r\n"));
    // An emoji cannot be written in Windows-1252: the comment goes to UTF-8 rather than lose it.
    ASSERT_TRUE(ecrire(d.chemin("b.TXR"), QString::fromUtf8("Fête 🎉\nfin"), vide));
    EXPECT_EQ(lireOctets(d.chemin("b.TXR")),
              QByteArray("\xEF\xBB\xBF") + QString::fromUtf8("Fête 🎉\r\nfin\r\n").toUtf8());
    EXPECT_EQ(lire(d.chemin("b.TXR")).texte, QString::fromUtf8("Fête 🎉\nfin"));
}

TEST(CommentairePhoto, EchecGardeLAncien) {
    DossierTest d;
    const QString c = d.fichier("ro/c.txt", "ancien\r\n");
    // The owner may read and enter the folder but not write in it, so the save is expected to
    // fail.
    QFile::setPermissions(d.chemin("ro"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QString erreur;
    const bool ok = ecrire(c, "nouveau", lire(c), &erreur);
    // Write access is restored before any check or skip, so the folder is never left locked.
    QFile::setPermissions(d.chemin("ro"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Under root the permission bits are ignored and the save succeeds, leaving nothing to check.
    if (ok)
        GTEST_SKIP() << "folder permissions not enforced (root)";
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(lireOctets(c), QByteArray("ancien\r\n"));
}
