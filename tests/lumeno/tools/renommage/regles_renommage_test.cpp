/*
 * Checks each rule of ReglesRenommage by calling it on sample names and comparing the result with
 * the exact name expected, or with std::nullopt where the rule must decline. The verifier helper
 * runs a table of cases through one rule and tags any failure with its input name.
 * CompteurNumerique keeps state between calls, so the order of its renommer calls is part of each
 * expected result.
 */
#include "ReglesRenommage.h"

#include <gtest/gtest.h>

using namespace ReglesRenommage;

namespace {

// One input name in UTF-8 and its expected outcome, where std::nullopt means the rule leaves the
// name alone.
struct Cas {
    const char* nom;
    std::optional<QString> attendu;
};

// The rule is taken as a std::function so that lambdas capturing a word or a parsed format fit,
// and each name is decoded from UTF-8 first so accented table entries reach the rule intact.
void verifier(const std::vector<Cas>& cas,
              const std::function<std::optional<QString>(const QString&)>& regle) {
    for (const Cas& c : cas)
        EXPECT_EQ(regle(QString::fromUtf8(c.nom)), c.attendu) << c.nom;
}

} // namespace

TEST(ReglesRenommage, EnleverMotPremiereOccurrenceSeulement) {
    // Only the first "Plage" of "PlagePlage" is replaced. A name as long as or shorter than the
    // word is declined, and matching is case-sensitive.
    verifier({{"PlagePlage", QString("XPlage")},
              {"Plage", std::nullopt},      // the word is as long as the name
              {"Pla", std::nullopt},        // longer
              {"2004-plage", std::nullopt}, // case counts
              {"2004-06-Plage-Nice", QString("2004-06-X-Nice")}},
             [](const QString& n) { return enleverMot(n, "Plage", "X"); });
    // The word may be anywhere in the name, dashes included, so "-32-" becomes "-30-".
    EXPECT_EQ(enleverMot("2004-06-32-Bal", "-32-", "-30-"), QString("2004-06-30-Bal"));
    // An empty word declines the rename.
    EXPECT_EQ(enleverMot("Vacances", "", "X"), std::nullopt);
}

TEST(ReglesRenommage, GarderDebut) {
    // The first 18 characters "2004-06-25-140533-" are kept and the given text is appended. A name
    // shorter than 18 characters is declined.
    EXPECT_EQ(garderDebut("2004-06-25-140533-Plage-Nice", 18, ""), QString("2004-06-25-140533-"));
    EXPECT_EQ(garderDebut("2004-06-25-140533-Plage-Nice", 18, "Mer"), QString("2004-06-25-140533-Mer"));
    EXPECT_EQ(garderDebut("Court", 18, "Mer"), std::nullopt);
}

TEST(ReglesRenommage, CompteurReconstruit) {
    // With start 1, step 1 and width 5, the counter replaces the number after "2004-05-", padded
    // to five digits, and it advances on each call: 00001, then 00002, then 00003.
    CompteurNumerique c(1, 1, 5);
    EXPECT_EQ(c.renommer("2004-05-154-Coucou"), QString("2004-05-00001-Coucou"));
    EXPECT_EQ(c.renommer("2004-05-154"), QString("2004-05-00002-_ _"));
    EXPECT_EQ(c.renommer("2004-05-12345678"), std::nullopt); // no non-digit before the last two
    // With no number to replace, the counter is inserted with a dash on each side.
    EXPECT_EQ(c.renommer("2004_05Plage"), QString("2004_05-00003-Plage"));
    EXPECT_FALSE(c.avertissement());

    // With start 995, step 10 and width 3, the values 1005 and 1015 need four digits and are
    // written in full. That overflow sets avertissement, which the first counter never raised.
    CompteurNumerique large(995, 10, 3);
    EXPECT_EQ(large.renommer("2004-05-1-Alpha"), QString("2004-05-995-Alpha"));
    EXPECT_EQ(large.renommer("2004-05-2-Bravo"), QString("2004-05-1005-Bravo"));
    EXPECT_EQ(large.renommer("2004-05-3-Charlie"), QString("2004-05-1015-Charlie"));
    EXPECT_TRUE(large.avertissement());
}

TEST(ReglesRenommage, CompteurValeursSaisiesBornees) {
    // Entered values are clamped: a negative start becomes 0, the step stays within 1..1000, and
    // the width within 2..10.
    EXPECT_EQ(CompteurNumerique::departSaisi(-4), 0);
    EXPECT_EQ(CompteurNumerique::departSaisi(70000), 70000); // 32-bit, not 16-bit
    EXPECT_EQ(CompteurNumerique::pasSaisi(0), 1);
    EXPECT_EQ(CompteurNumerique::pasSaisi(5000), 1000);
    EXPECT_EQ(CompteurNumerique::largeurSaisie(1), 2);
    EXPECT_EQ(CompteurNumerique::largeurSaisie(40), 10);
}

TEST(ReglesRenommage, FormatDeclareVersEtDepuisAAAAMM) {
    const FormatDeclare f = analyserFormat("AAAAMMxxxx");
    // A dash already present after the date is not doubled when reading, and writing back puts the
    // dash in.
    verifier({{"200406Plage", QString("2004-06-Plage")}, {"200406-Plage", QString("2004-06-Plage")}},
             [&](const QString& n) { return depuisFormatDeclare(n, f); });
    EXPECT_EQ(versFormatDeclare("2004-06-Plage", f, "/photos"), QString("200406-Plage"));
    // A day in the pattern: the names are left alone.
    EXPECT_EQ(depuisFormatDeclare("20040625Plage", analyserFormat("AAAAMMJJxx")), std::nullopt);
    // With a day in the pattern, reading declines the name but writing still works:
    // "2004-06-25-Plage" becomes "20040625-Plage".
    EXPECT_EQ(versFormatDeclare("2004-06-25-Plage", analyserFormat("AAAAMMJJxx"), "/p"),
              QString("20040625-Plage"));
}

TEST(ReglesRenommage, FormatDeclareMoisAvantAnnee) {
    const FormatDeclare f = analyserFormat("xxMMAAAAxxxx"); // month 3, year 5
    // The leading "IM" is dropped and everything after the year is kept as "_001". When writing,
    // the x positions come out as "oo".
    EXPECT_EQ(depuisFormatDeclare("IM062004_001", f), QString("2004-06-_001"));
    EXPECT_EQ(versFormatDeclare("2004-06-_001", f, "/photos"), QString("oo062004-_001"));
    // Year before the month: the dated name cannot be written in that pattern.
    EXPECT_EQ(versFormatDeclare("2004-06-x", analyserFormat("AAAAxxMM"), "/p"), std::nullopt);
    // Two-digit years are never converted.
    EXPECT_EQ(depuisFormatDeclare("IM0504_001", analyserFormat("xxMMAAxxxxxx")), std::nullopt);
    // A two-digit year is declined in both directions.
    EXPECT_EQ(versFormatDeclare("2004-05-x", analyserFormat("xxMMAAxxxxxx"), "/p"), std::nullopt);
}

TEST(ReglesRenommage, EnleverDate) {
    // The date, and the time if there is one, are removed together with the dash that follows
    // them. A name made only of a date gives an empty string.
    EXPECT_EQ(enleverDate("2004-06-25-140533-Plage"), QString("Plage"));
    EXPECT_EQ(enleverDate("2004-06-IMG_1140"), QString("IMG_1140"));
    EXPECT_EQ(enleverDate("2004-06-25-140533"), QString());
    EXPECT_EQ(enleverDateSecours("2004-06-25-140533", 7), QString("-25-140533- 7"));
}

TEST(ReglesRenommage, NomWeb) {
    // Accented letters lose their accents, and spaces, apostrophes, "?", ";" and "," become
    // underscores. "°" becomes a space.
    EXPECT_EQ(nomWeb("Noël à Paris"), QString("Noel_a_Paris"));
    EXPECT_EQ(nomWeb("Ete"), QString("Ete"));
    EXPECT_EQ(nomWeb("Vue n°2"), QString("Vue_n 2"));
    EXPECT_EQ(nomWeb("Été au lac"), QString("Ete_au_lac"));
    EXPECT_EQ(nomWeb("L'île?;,"), QString("L_ile___"));
}

TEST(ReglesRenommage, NomSuivantDate) {
    // deja is set to true only for a name that already starts with the date prefix, and it is
    // reset to false by the other calls. A time of exactly midnight is declined.
    bool deja = false;
    const QDateTime d(QDate(2004, 6, 25), QTime(14, 5, 33));
    EXPECT_EQ(nomSuivantDate("IMG_1140.jpg", d, "Plage", &deja),
              QString("2004-06-25-140533-Plage-IMG_1140.jpg"));
    EXPECT_EQ(nomSuivantDate("IMG_1140.jpg", d, "", &deja), QString("2004-06-25-140533-IMG_1140.jpg"));
    EXPECT_FALSE(deja);
    EXPECT_EQ(nomSuivantDate("2004-06-25-140533-IMG_1140.jpg", d, "", &deja), std::nullopt);
    EXPECT_TRUE(deja);
    EXPECT_EQ(nomSuivantDate("IMG.jpg", QDateTime(QDate(2004, 6, 25), QTime(0, 0)), "", &deja), std::nullopt);
    EXPECT_FALSE(deja);
}
