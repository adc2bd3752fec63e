/*
 * Checks `LignePhp::ligne`, which turns one `Fiche` into a comma-separated line. The line holds a
 * fixed "1 ," lead, then the key, name, folder with each "/" doubled, year, two-digit month and
 * type. The size follows between "r" fields, then exactly five word fields padded with " ", a
 * blank field and a closing "r". A fiche whose texts would break that comma layout gives a null
 * string instead of a line.
 */
#include "LignePhp.h"

#include <gtest/gtest.h>

namespace {

// Every field but the words is fixed, so each expected line below shares the prefix `debut`; the
// folder "2004/Vacances" appears there as "2004//Vacances".
LignePhp::Fiche fiche(const QString& mots) {
    LignePhp::Fiche f;
    f.clef = QStringLiteral("200406Plage");
    f.nom = QStringLiteral("2004-06-00012-Plage");
    f.dossier = QStringLiteral("2004/Vacances");
    f.annee = 2004;
    f.mois = 6;
    f.type = QStringLiteral("jpg");
    f.mots = mots;
    f.largeur = 280;
    f.hauteur = 210;
    return f;
}

TEST(LignePhp, WordsArePaddedToFiveAndTheMonthHasTwoDigits) {
    const QString debut =
        QStringLiteral("1 ,200406Plage,2004-06-00012-Plage,2004//Vacances,2004,06,jpg,r,280,210,r,");
    struct Cas {
        const char* mots;
        const char* fin;
    };
    const Cas cas[] = {
        {"", " , , , , , ,r"},
        {"Plage-Nice-", "Plage,Nice, , , , ,r"},
        {"Plage-Nice-Sable-Mer-Ete-", "Plage,Nice,Sable,Mer,Ete, ,r"},
        // Only the first five words; text after the last "-" is not a word.
        {"a-b-c-d-e-f-g-", "a,b,c,d,e, ,r"},
        {"Plage-Nice", "Plage, , , , , ,r"},
        {"l'été-東京-", "l'été,東京, , , , ,r"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(LignePhp::ligne(fiche(QString::fromUtf8(c.mots))).toStdString(),
                  (debut + QString::fromUtf8(c.fin)).toStdString());

    // Month 0 is still written with two digits as "00", and an empty folder leaves an empty field
    // between the name and the year.
    LignePhp::Fiche sansMois = fiche(QString());
    sansMois.mois = 0;
    sansMois.dossier.clear();
    EXPECT_EQ(LignePhp::ligne(sansMois),
              QStringLiteral("1 ,200406Plage,2004-06-00012-Plage,,2004,00,jpg,r,280,210,r, , , , , , ,r"));
    LignePhp::Fiche janvier = fiche(QString());
    janvier.mois = 1;
    EXPECT_TRUE(LignePhp::ligne(janvier).contains(QStringLiteral(",2004,01,jpg,")));
}

TEST(LignePhp, AnItemWhoseTextsHoldACommaOrALineBreakIsLeftOut) {
    LignePhp::Fiche f = fiche(QStringLiteral("Plage-"));
    f.nom = QStringLiteral("Nice, la mer");
    // The result must be null, not only empty: a left-out item is marked by a null `QString`.
    EXPECT_TRUE(LignePhp::ligne(f).isNull());
    f = fiche(QStringLiteral("Plage-"));
    f.dossier = QStringLiteral("2004/a\nb");
    EXPECT_TRUE(LignePhp::ligne(f).isNull());
    f = fiche(QStringLiteral("Pla,ge-"));
    EXPECT_TRUE(LignePhp::ligne(f).isNull());
}

} // namespace
