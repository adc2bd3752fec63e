/*
 * Tests number helpers. One reads the value of a text's leading digits, with sign and blanks,
 * capped at the type's range. Another gives signed text with a space before non-negative values.
 * The last reads fixed-position slices and pads with blanks past either end.
 */
#include "Nombres.h"

#include <gtest/gtest.h>

TEST(Nombres, ValueOfLeadingDigits) {
    const struct {
        const char* texte;
        qint64 attendu;
    } cas[] = {
        {"2004-06-Plage", 2004},
        {"   12abc", 12},
        {"5-", 5},
        {"Ju", 0},
        {"", 0},
        {" -3", -3},
        {"+7", 7},
        {"  ", 0},
        {"0012", 12},
        {"1 2", 1},
        {"99999999999999999999999", 9223372036854775807},
        {"-", 0},
    };
    // Leading blanks are skipped and one sign is taken. Reading stops at the first non-digit, so
    // "1 2" gives 1, and a value too large stops at 9223372036854775807.
    for (const auto& c : cas)
        EXPECT_EQ(Nombres::valeur(QString::fromUtf8(c.texte)), c.attendu) << c.texte;
    // valeurEntier caps at the 32-bit maximum instead.
    EXPECT_EQ(Nombres::valeurEntier(u"99999999999"), 2147483647);
}

TEST(Nombres, SignedNumberTextPutsASpaceBeforeNonNegative) {
    EXPECT_EQ(Nombres::texteSigne(2005), " 2005");
    EXPECT_EQ(Nombres::texteSigne(0), " 0");
    EXPECT_EQ(Nombres::texteSigne(-3), "-3");
}

TEST(Nombres, FixedPositionReadsPastTheEndReadBlanks) {
    EXPECT_EQ(Nombres::milieu(u"2004-06", 6, 2), "06");
    // Positions count from 1: milieu("ab", 2, 3) gives "b" and two blanks. Position 0 reads one
    // blank before "a".
    EXPECT_EQ(Nombres::milieu(u"ab", 2, 3), "b  ");
    EXPECT_EQ(Nombres::milieu(u"ab", 0, 2), " a");
    EXPECT_EQ(Nombres::caractere(u"ab", 3), QChar(' '));
    EXPECT_EQ(Nombres::caractere(u"ab", 1), QChar('a'));
}
