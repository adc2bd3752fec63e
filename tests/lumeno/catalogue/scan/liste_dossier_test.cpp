#include "ListeDossier.h"

#include "OrdreClef.h"

#include "DossierTest.h"
#include "ImpressionQString.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The order the walk has always listed names in, on the decoded texts: ASCII letters without
// regard to case, code point order, then the exact text.
QStringList enOrdreDesTextes(QStringList noms) {
    std::sort(noms.begin(), noms.end(), [](const QString& a, const QString& b) {
        const int c = OrdreClef::comparer(a, b);
        return c != 0 ? c < 0 : a < b;
    });
    return noms;
}

void creer(const QByteArray& chemin) {
    const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << chemin.constData();
    ::close(fd);
}

} // namespace

// The folder's names are sorted on their bytes before they are decoded: the same order as on the
// texts, for names that differ only by case, by accents, by a character outside the basic plane
// (whose UTF-16 units sort below U+FF21 while its code point sorts above), by a prefix, spaces and
// dots, and for very long names. Names that are not UTF-8 are set apart, their bytes kept.
TEST(ListeDossierTest, NamesSortedOnTheirBytesKeepTheOrderOfTheTexts) {
    DossierTest d;
    const QStringList noms = {
        "b.jpg",
        "B.jpg",
        "a.jpg",
        "A.JPG",
        "a.JPG",
        "é.jpg",
        "e.jpg",
        "E.jpg",
        "É.jpg",
        "Z.jpg",
        "_x.jpg",
        "[x.jpg",
        "`x.jpg",
        "日本.jpg",
        "\U0001F600.jpg",
        "\uFF21.jpg",
        "\uFFFD.jpg",
        "a b.jpg",
        "a.b.jpg",
        "ab.jpg",
        "Ab.jpg",
        "aB",
        "ab",
        "a",
        "A",
        "a...jpg",
        "a..jpg",
        "Noël à Nîmes.JPG",
        QString(250, 'x'),
        QString(250, 'x').replace(249, 1, 'X'),
        QString(240, 'x') + "é",
    };
    const QByteArray racine = QFile::encodeName(d.chemin()) + '/';
    for (const QString& n :
         noms + QStringList{"..a.jpg", "._a.jpg", ".thumbnails"}) // the hidden ones stay out
        creer(racine + n.toUtf8());
    QStringList dossiers = {"Été", "ete", "Ete", "été 2004", "\U0001F600", "\uFF21"};
    for (const QString& n : dossiers)
        ASSERT_TRUE(QDir().mkdir(d.chemin(n)));
    const QList<QByteArray> illisibles = {"caf\xe9.jpg", "\xff\xfe", "\xc0\xaf.jpg", "\xed\xa0\x80.jpg"};
    for (const QByteArray& n : illisibles)
        creer(racine + n);

    const ListeDossier liste = listerDossier(d.chemin());
    ASSERT_TRUE(liste.lisible);
    EXPECT_EQ(liste.fichiers, enOrdreDesTextes(noms));
    EXPECT_EQ(liste.sousDossiers, enOrdreDesTextes(dossiers));
    // The same names left as read, then put in order as views of one text.
    QStringList vues;
    {
        QString textes;
        vues = listerDossier(d.chemin(), false).fichiersLus.trierDans(textes);
        EXPECT_EQ(vues, enOrdreDesTextes(noms));
        for (const QString& v : vues)
            EXPECT_EQ(v.constData()[v.size()], QChar(u'\0')) << v.toStdString();
    }
    QList<QByteArray> lus = liste.illisibles;
    std::sort(lus.begin(), lus.end());
    QList<QByteArray> attendus = illisibles;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(lus, attendus);
    // Names that do not decode cannot be removed through the temporary folder's texts.
    for (const QByteArray& n : illisibles)
        ::unlink((racine + n).constData());
}
