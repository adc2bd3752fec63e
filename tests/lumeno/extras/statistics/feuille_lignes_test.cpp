/*
 * Tests FeuilleLignes, which writes sheet XML row by row into a buffer it hands to a sink
 * callback, by parsing the result back with QXmlStreamReader. ecrire collects what the sink
 * receives and puts the head produced after terminer in front of it. lire keeps the dimension,
 * each row's number, and each cell's reference, type, value, space-preserve flag and whether it
 * had a formula. The cases cover text escaping, column letters, the dimension, buffer flushing and
 * the row limit.
 */
#include "FeuilleLignes.h"

#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

struct Cellule {
    QString ref;
    QString type;
    QString valeur;
    bool preserve = false;
    bool formule = false;
};

struct Feuille {
    QString dimension;
    QList<QString> lignes; // their r
    QList<Cellule> cellules;
    QString erreur;
};

// Reads the sheet back with an XML parser of its own: a text that breaks the XML shows here.
Feuille lire(const std::string& xml) {
    Feuille f;
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    // Points at the cell most recently opened, so its t, v or f children are credited to it. It
    // stays null until the first c, so such children met before any cell are not recorded.
    Cellule* c = nullptr;
    while (!r.atEnd()) {
        // Only start elements matter; text and end tokens are skipped.
        if (!r.readNext() || !r.isStartElement())
            continue;
        const auto a = r.attributes();
        if (r.name() == u"dimension") {
            f.dimension = a.value("ref").toString();
        } else if (r.name() == u"row") {
            f.lignes << a.value("r").toString();
        } else if (r.name() == u"c") {
            f.cellules << Cellule{a.value("r").toString(), a.value("t").toString(), {}, false, false};
            c = &f.cellules.last();
        } else if (r.name() == u"t" && c) {
            c->preserve = a.value("xml:space") == u"preserve";
            c->valeur = r.readElementText();
        } else if (r.name() == u"v" && c) {
            c->valeur = r.readElementText();
        } else if (r.name() == u"f" && c) {
            c->formule = true;
        }
    }
    if (r.hasError())
        f.erreur = r.errorString();
    return f;
}

// Writes the sheet through the given cells and returns its whole text, head first.
template <typename F>
std::string ecrire(F remplir, std::size_t tailleTampon = 1 << 20, int* passages = nullptr) {
    std::string corps;
    FeuilleLignes feuille(
        [&](std::string& t) {
            corps += t;
            t.clear();
            if (passages)
                ++*passages;
        },
        tailleTampon);
    const std::string teteDebut = feuille.tete();
    remplir(feuille);
    feuille.terminer();
    // The dimension is settled only by terminer, so the head is taken again after it.
    const std::string tete = feuille.tete();
    EXPECT_EQ(tete.size(), teteDebut.size()); // the head can be written over the first one
    return tete + corps;
}

TEST(FeuilleLignes, TextsComeBackAsWrittenWhateverTheyHold) {
    struct Cas {
        std::string ecrit;
        QString lu; // as an XML reader gives it; "_xHHHH_" is the spreadsheet's notation
        bool preserve = false;
    };
    // An XML reader returns control characters and CR as _xHHHH_. A literal _xHHHH_ in the text
    // gets its underscore escaped as _x005F_ so it is not read as an escape, and malformed
    // patterns stay as they are. Each invalid UTF-8 byte becomes U+FFFD, and a leading or trailing
    // space sets xml:space="preserve".
    const QList<Cas> cas = {
        {"Plage", "Plage"},
        {"a&b<c>d\"e'f", "a&b<c>d\"e'f"},
        {"=HYPERLINK(\"http://x\")", "=HYPERLINK(\"http://x\")"},
        {"+1", "+1"},
        {"@cmd", "@cmd"},
        {"\x01x\x1F\x02", "_x0001_x_x001F__x0002_"},
        {"a\rb", "a_x000D_b"},
        {"tab\tet\nligne", "tab\tet\nligne"},
        {"_x0041_", "_x005F_x0041_"},
        {"a_x00e9_b_", "a_x005F_x00e9_b_"},
        {"_x004_ et _xZZZZ_ et a_b", "_x004_ et _xZZZZ_ et a_b"},
        {"\xC3\x89t\xC3\xA9 \xC3\xA0 N\xC3\xAEmes", QString::fromUtf8("Été à Nîmes")},
        {"\xF0\x9F\x93\xB7", QString::fromUtf8("\xF0\x9F\x93\xB7")},
        {"a\xFF"
         "b\xC3",
         QString::fromUtf8("a\xEF\xBF\xBD"
                           "b\xEF\xBF\xBD")},
        {"\xED\xA0\x80", QString(3, QChar(0xFFFD))}, // a surrogate is no character
        {"\xC0\xAF", QString(2, QChar(0xFFFD))},     // nor an overlong form
        {"x\xEF\xBF\xBFy", "x_xFFFF_y"},             // U+FFFF is not an XML character
        {" Vacances", " Vacances", true},
        {"Vacances ", "Vacances ", true},
        {"Vacances", "Vacances", false},
    };
    for (const Cas& c : cas) {
        const Feuille f = lire(ecrire([&](FeuilleLignes& l) {
            l.ligne();
            l.texte(3, c.ecrit);
        }));
        SCOPED_TRACE(c.ecrit);
        ASSERT_TRUE(f.erreur.isEmpty()) << f.erreur.toStdString();
        ASSERT_EQ(f.cellules.size(), 1);
        // Column index 3 is D, and the first ligne() opens row 1.
        EXPECT_EQ(f.cellules[0].ref, "D1");
        EXPECT_EQ(f.cellules[0].type, "inlineStr");
        // Texts starting with =, + or @ must stay inline strings with no f element.
        EXPECT_FALSE(f.cellules[0].formule);
        EXPECT_EQ(f.cellules[0].valeur, c.lu);
        EXPECT_EQ(f.cellules[0].preserve, c.preserve);
    }
}

TEST(FeuilleLignes, CellReferencesNumbersAndTheDimension) {
    // Columns count from 0: 25 is Z, 26 is AA, 51 is AZ, 701 is ZZ (26 single letters plus 676
    // pairs end at index 701) and 702 is AAA. A cell at kColonnesMaxi or at a negative column is
    // left out, as is an empty text.
    const Feuille f = lire(ecrire([](FeuilleLignes& l) {
        l.ligne();
        l.nombre(0, 1);
        l.texte(1, ""); // no cell
        l.nombre(25, -42);
        l.ligne();
        l.nombre(26, 2005);
        // 2^53 + 1 must come back exact, so the integer is not written through a double.
        l.nombre(51, 9007199254740993LL);
        l.texte(701, "ZZ");
        l.texte(702, "AAA");
        l.texte(FeuilleLignes::kColonnesMaxi - 1, "XFD");
        l.texte(FeuilleLignes::kColonnesMaxi, "past the last column");
        l.nombre(-1, 0);
    }));
    ASSERT_TRUE(f.erreur.isEmpty()) << f.erreur.toStdString();
    EXPECT_EQ(f.lignes, (QList<QString>{"1", "2"}));
    QList<QString> refs, valeurs;
    for (const Cellule& c : f.cellules) {
        refs << c.ref;
        valeurs << c.valeur;
    }
    EXPECT_EQ(refs, (QList<QString>{"A1", "Z1", "AA2", "AZ2", "ZZ2", "AAA2", "XFD2"}));
    EXPECT_EQ(valeurs, (QList<QString>{"1", "-42", "2005", "9007199254740993", "ZZ", "AAA", "XFD"}));
    EXPECT_TRUE(f.cellules[0].type.isEmpty()); // a number
    // The dimension runs from A1 to the widest column written and the last row.
    EXPECT_EQ(f.dimension, "A1:XFD2");
}

TEST(FeuilleLignes, AnEmptySheetAndAHeaderOnly) {
    Feuille f = lire(ecrire([](FeuilleLignes&) {}));
    ASSERT_TRUE(f.erreur.isEmpty()) << f.erreur.toStdString();
    // With no cell at all, the dimension is the single cell A1.
    EXPECT_EQ(f.dimension, "A1");
    EXPECT_TRUE(f.lignes.isEmpty());
    f = lire(ecrire([](FeuilleLignes& l) {
        l.ligne();
        l.texte(0, "Qte");
        l.nombre(49, 0);
    }));
    // Column 49 is AX, which sets the width of the dimension.
    EXPECT_EQ(f.dimension, "A1:AX1");
    EXPECT_EQ(f.cellules.size(), 2);
}

TEST(FeuilleLignes, SmallBuffersGiveTheSameSheet) {
    const auto remplir = [](FeuilleLignes& l) {
        for (int i = 0; i < 300; ++i) {
            l.ligne();
            l.nombre(0, i);
            l.texte(1, "Dossier & " + std::to_string(i));
        }
    };
    int passages = 0;
    // A 64-byte buffer forces more than 100 flushes for 300 rows, yet the bytes must equal those
    // written with the default 1 MiB buffer.
    const std::string petit = ecrire(remplir, 64, &passages);
    EXPECT_GT(passages, 100);
    EXPECT_EQ(petit, ecrire(remplir));
    EXPECT_EQ(lire(petit).dimension, "A1:B300");
}

// After kLignesMaxi rows, ligne() returns false and cells given afterwards are dropped; this sink
// only adds up sizes.
TEST(FeuilleLignes, NoRowPastTheLastOneASheetHolds) {
    std::size_t taille = 0;
    FeuilleLignes feuille([&](std::string& t) { taille += t.size(); });
    for (int i = 0; i < FeuilleLignes::kLignesMaxi; ++i)
        ASSERT_TRUE(feuille.ligne());
    feuille.nombre(0, 1);
    EXPECT_FALSE(feuille.ligne());
    feuille.nombre(0, 2); // left out
    feuille.terminer();
    EXPECT_EQ(feuille.lignes(), FeuilleLignes::kLignesMaxi);
    EXPECT_EQ(feuille.dimension(), "A1:A1048576");
    // The total checks that the rows reached the sink, at more than 10 bytes each on average.
    EXPECT_GT(taille, std::size_t(FeuilleLignes::kLignesMaxi) * 10);
}

} // namespace
