/*
 * Checks the yearly photo count and the chart helpers built on it. compterDossier reads year
 * bounds from the settings and counts a read-only catalogue into ComptesAnnees; VueGraphe then
 * turns those rows into a window of points, an axis scale, year labels, colours and tooltips. Rows
 * are numbered from 1: row 1 holds undated records (label "0000"), and each year gets row year −
 * smallest + 2, so bounds 2004 and 2003 give N = 3. The first reglages argument acts as the
 * largest year and the second as the smallest.
 */
#include "ComptageAnnees.h"
#include "Horloge.h"
#include "ProgrammeStatistiques.h"
#include "Sqlite.h"
#include "VueGraphe.h"

#include <QFile>
#include <QSet>

#include <cmath>

namespace {

// Returns nothing when the settings under p.chemin() give no bounds, so a test can tell an
// unreadable setup from an empty count; otherwise it counts the catalogue, opened read-only.
std::optional<ComptesAnnees> compterDossier(const ProgrammeStatistiques& p) {
    const auto bornes = ComptageAnnees::lireBornes(p.chemin());
    if (!bornes)
        return std::nullopt;
    SqliteDatabase base(p.catalogue(), SqliteDatabase::Mode::ReadOnly);
    return ComptageAnnees::compter(base, *bornes);
}

TEST(ComptageAnnees, TwoYearsAndUndatedGiveThreeRows) {
    ProgrammeStatistiques p;
    p.reglages(2004, 2003);
    p.enregistrements(ProgrammeStatistiques::parAnnee({{2003, 4}, {2004, 7}, {0, 5}}));
    const auto c = compterDossier(p);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->N, 3);
    EXPECT_EQ(c->libelle(1), "0000");
    EXPECT_EQ(c->libelle(2), " 2003");
    EXPECT_EQ(c->libelle(3), " 2004");
    EXPECT_EQ(c->compte(1), 5);
    EXPECT_EQ(c->compte(2), 4);
    EXPECT_EQ(c->compte(3), 7);
    EXPECT_EQ(c->total, 16);
    // Fewer than 3 rows to show: exactly these 3.
    const auto d = VueGraphe::donnees(*c, VueGraphe::fenetre(c->N, 0, 1));
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].libelle, "0000");
    EXPECT_EQ(d[2].nombre, 7);
}

// With bounds 2010 and 2008, N = 2010 − 2008 + 2 = 4 rows are shown. A year of 2012 is still
// counted, but in row 6, past N, so a window built from N never reaches it.
TEST(ComptageAnnees, YearsPastTheLargestAreCountedInHiddenRows) {
    ProgrammeStatistiques p;
    p.reglages(2010, 2008);
    p.enregistrements(ProgrammeStatistiques::parAnnee({{2008, 1}, {2010, 2}, {2012, 3}}));
    const auto c = compterDossier(p);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->N, 4);
    EXPECT_EQ(c->compte(6), 3); // 2012: row 2012 − 2008 + 2
    const auto d = VueGraphe::donnees(*c, VueGraphe::fenetre(c->N, 0, 1));
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d.back().libelle, " 2010");
}

// The clock is set to a day in 2026 so that 2026 as the largest year lies within the limit tied to
// today. It is reset right after counting and before any ASSERT, so a failing check cannot leave
// the test early with the clock still set. N = 2026 − 2019 + 2 = 9.
TEST(ComptageAnnees, LargestYearOfTodayIsKeptNotCapped) {
    // Photos of recent years: the bound of the settings holds up to next year.
    Horloge::fixer([] { return QDateTime(QDate(2026, 5, 1), QTime(12, 0)); });
    ProgrammeStatistiques p;
    p.reglages(2026, 2019);
    p.enregistrements(ProgrammeStatistiques::parAnnee({{2019, 1}, {2026, 2}}));
    const auto c = compterDossier(p);
    Horloge::fixer({});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->N, 9);
    EXPECT_EQ(c->libelle(9), " 2026");
    EXPECT_EQ(c->compte(9), 2);
}

// A record below the smallest bound (2005 against 2008) has no row, and the whole count gives
// nothing instead of skipping that record.
TEST(ComptageAnnees, RecordOutsideTheTableEndsTheCount) {
    ProgrammeStatistiques p;
    p.reglages(2010, 2008);
    p.enregistrements(ProgrammeStatistiques::parAnnee({{2008, 1}, {2005, 1}}));
    EXPECT_FALSE(compterDossier(p));
}

// With bounds 0 and 9999 only the undated row remains (N = 1), yet the window still yields 3
// points, and the ones past the last row have empty labels.
TEST(ComptageAnnees, EmptyCatalogueShowsTheUndatedRowOnly) {
    ProgrammeStatistiques p;
    p.reglages(0, 9999); // what a scan that found nothing writes
    p.enregistrements({});
    const auto c = compterDossier(p);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->N, 1);
    EXPECT_EQ(c->total, 0);
    const auto d = VueGraphe::donnees(*c, VueGraphe::fenetre(c->N, 0, 1));
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].libelle, "0000");
    EXPECT_EQ(d[1].libelle, "");
}

// Neither a missing settings file nor one made of 56 CRLF-ended "x" lines in Latin-1 yields
// bounds.
TEST(ComptageAnnees, ShortOrMissingSettingsGiveNoBounds) {
    ProgrammeStatistiques p;
    EXPECT_FALSE(ComptageAnnees::lireBornes(p.chemin()));
    QStringList lignes;
    for (int i = 0; i < 56; ++i)
        lignes << "x";
    p.dossier.fichier("Lumeno1.txt", lignes.join("\r\n").toLatin1() + "\r\n");
    EXPECT_FALSE(ComptageAnnees::lireBornes(p.chemin()));
}

// Every tick of the count axis falls on a whole count, with at most 10 steps, and the tallest row
// stays under the top.
TEST(VueGraphe, CountAxisTicksFallOnWholeCounts) {
    // Each case gives the tallest count, the expected top of the axis and the expected step. For
    // 4321 the top is 5000 in steps of 500, which makes 10 steps and 11 ticks. For 10 the top is
    // 12, so the tallest row stays strictly below it.
    const struct {
        qint64 plusGrand, haut, pas;
    } cas[] = {{0, 1, 1}, {1, 2, 1}, {6, 7, 1}, {9, 10, 1}, {10, 12, 2}, {100, 120, 20}, {4321, 5000, 500}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.plusGrand);
        const VueGraphe::Echelle e = VueGraphe::echelle(c.plusGrand);
        EXPECT_EQ(e.haut, c.haut);
        EXPECT_EQ(e.pas, c.pas);
        EXPECT_GT(e.haut, c.plusGrand);
        EXPECT_EQ(e.haut % e.pas, 0);
        // graduations() counts ticks including zero, so 11 ticks means at most 10 steps.
        EXPECT_LE(e.graduations(), 11);
    }
}

TEST(VueGraphe, ZoomAndPositionMoveAWindowThatNeverPassesTheLastRow) {
    struct Cas {
        int N, zoom, position;
        int premiere, nombre;
    };
    // Each case reads: N, zoom, position, expected first row, expected row count. With N = 41 and
    // zoom 30, 41 − 30 = 11 rows are shown, and position 700 places them at rows 28 to 38.
    // Position 1000 with zoom 10 gives rows 11 to 41 and ends on the last row.
    const Cas cas[] = {
        {41, 0, 1, 1, 41},      // 40 years: all rows after counting
        {41, 10, 1, 1, 31},     // zoom v shows N − v rows
        {41, 40, 1, 1, 3},      // never fewer than 3
        {41, 41, 500, 20, 3},   //
        {41, 10, 1000, 11, 31}, // the end of the position bar shows the last rows
        {41, 30, 700, 28, 11},  {3, 0, 1000, 1, 3}, {1, 0, 0, 1, 3},
    };
    for (const Cas& c : cas) {
        const auto f = VueGraphe::fenetre(c.N, c.zoom, c.position);
        EXPECT_EQ(f.premiere, c.premiere) << c.N << " " << c.zoom << " " << c.position;
        EXPECT_EQ(f.nombre, c.nombre) << c.N << " " << c.zoom << " " << c.position;
        // Below 3 rows the window still holds 3, so its end may pass N; the bound is checked only
        // from 3 rows up.
        if (c.N >= 3) {
            EXPECT_LE(f.premiere + f.nombre - 1, c.N);
        }
    }
}

// The counter runs from 1 to 9 and wraps from 9 back to 1, and 0 also steps to 1. Each zone reads
// the colour table from its own start: Bordure 1 equals Trait 6, and Bordure 9 equals Trait 1.
TEST(VueGraphe, ColourButtonsCycleThroughNine) {
    EXPECT_EQ(VueGraphe::compteurSuivant(0), 1);
    EXPECT_EQ(VueGraphe::compteurSuivant(8), 9);
    EXPECT_EQ(VueGraphe::compteurSuivant(9), 1);
    EXPECT_EQ(VueGraphe::couleur(VueGraphe::Zone::Fond, 1), (VueGraphe::Rvb{0, 0, 255}));
    EXPECT_EQ(VueGraphe::couleur(VueGraphe::Zone::Trait, 1), (VueGraphe::Rvb{0, 255, 0}));
    EXPECT_EQ(VueGraphe::couleur(VueGraphe::Zone::Bordure, 1), (VueGraphe::Rvb{255, 103, 170}));
    EXPECT_EQ(VueGraphe::couleur(VueGraphe::Zone::Trait, 6), (VueGraphe::Rvb{255, 103, 170}));
    EXPECT_EQ(VueGraphe::couleur(VueGraphe::Zone::Bordure, 9), (VueGraphe::Rvb{0, 255, 0}));
    // Entry 10 of the chart types is the pie, paired with the typeControle value 14.
    EXPECT_STREQ(VueGraphe::types()[10].entree, "2dCamenbert");
    EXPECT_EQ(VueGraphe::types()[10].typeControle, 14);
}

} // namespace

// The year axis of 1, 23, 30 and 100 years: every label shown fits its range whole and is centred
// under the row of its own year, the ones left out are spread evenly, each row lies under exactly
// one range, and labels stay unique.
TEST(VueGraphe, LibellesDesAnneesLisiblesDe1A100Ans) {
    // kAxe is the axis length and kLibelle the room one label needs, in the same unit.
    constexpr double kAxe = 900, kLibelle = 40;
    for (int n : {1, 23, 30, 100}) {
        std::vector<VueGraphe::Point> d;
        for (int i = 0; i < n; ++i)
            d.push_back({QStringLiteral(" %1").arg(1950 + i), i});
        // The step must be odd so that each range has a middle row to centre its label on, and
        // wide enough that pas × 900 / n reaches 40. For 30 rows a step of 1 would give 30, which
        // is too narrow, while the expected 3 gives 90. For 100 rows, 5 gives 45.
        const int pas = VueGraphe::pasLibelles(n, kAxe, kLibelle);
        EXPECT_EQ(pas % 2, 1) << n;
        EXPECT_GE(pas * kAxe / n, kLibelle) << n;
        const std::vector<VueGraphe::Plage> plages = VueGraphe::plagesAxe(d, pas);
        // There is one range per pas rows, rounded up: 30 rows with a step of 3 give 10 ranges,
        // and 100 rows with a step of 5 give 20.
        ASSERT_EQ(int(plages.size()), (n + pas - 1) / pas) << n;
        QSet<QString> vus;
        // Row i sits at position i, so the ranges tile the axis from −0.5 to n − 0.5. A range's
        // centre is a whole number exactly when the range holds an odd count of rows.
        double debut = -0.5;
        for (const VueGraphe::Plage& p : plages) {
            EXPECT_GT(p.fin, debut);
            EXPECT_FALSE(vus.contains(p.libelle));
            vus.insert(p.libelle);
            const double centre = (debut + p.fin) / 2;
            debut = p.fin;
            // Labels made only of spaces and zero-width spaces mark rows left unlabelled. They
            // were already checked for uniqueness above, but they have no year to match.
            if (p.libelle.trimmed().remove(QChar(0x200B)).isEmpty())
                continue;
            EXPECT_FALSE(p.libelle.contains(QChar(0x2026))) << n;
            EXPECT_EQ(p.libelle.size(), 4) << n;
            // The label must be the year of the row at the range centre, four characters long with
            // the data's leading space dropped, and with no ellipsis, so it was not cut short.
            ASSERT_EQ(centre, std::round(centre)) << n << " " << p.libelle.toStdString();
            EXPECT_EQ(p.libelle, QString::number(1950 + int(centre))) << n;
        }
        EXPECT_EQ(plages.back().fin, n - 0.5);
        // The label is the year of the middle row of its range.
        EXPECT_EQ(plages.front().libelle, QString::number(1950 + (std::min(pas, n) - 1) / 2)) << n;
    }
    EXPECT_EQ(VueGraphe::pasLibelles(1, kAxe, kLibelle), 1);
    EXPECT_EQ(VueGraphe::pasLibelles(30, kAxe, kLibelle), 3);
    EXPECT_EQ(VueGraphe::pasLibelles(100, kAxe, kLibelle), 5);
    // Rows past the last year have no label: an invisible one, unique.
    const auto plages = VueGraphe::plagesAxe({{" 2003", 1}, {QString(), 0}, {QString(), 0}}, 1);
    EXPECT_NE(plages[1].libelle, plages[2].libelle);
    EXPECT_TRUE(plages[1].libelle.trimmed().remove(QChar(0x200B)).isEmpty());
}

TEST(VueGraphe, InfobullesEtCouleursDesTranches) {
    // The tooltip drops the label's leading space and uses the singular for a count of 1.
    EXPECT_EQ(VueGraphe::infobulle({" 2004", 3}), "2004 : 3 photos");
    EXPECT_EQ(VueGraphe::infobulle({" 2004", 1}), "2004 : 1 photo");
    // 100 slices, no two alike, and neighbours far apart.
    const std::vector<VueGraphe::Rvb> c = VueGraphe::couleursTranches(100);
    ASSERT_EQ(c.size(), 100u);
    QSet<QString> vues;
    for (size_t i = 0; i < c.size(); ++i) {
        vues.insert(QStringLiteral("%1,%2,%3").arg(c[i].r).arg(c[i].g).arg(c[i].b));
        if (i == 0)
            continue;
        // Neighbouring slices must differ by more than 60 in their summed channel differences. The
        // set of "r,g,b" strings then shows that all 100 colours are distinct.
        const int ecart =
            std::abs(c[i].r - c[i - 1].r) + std::abs(c[i].g - c[i - 1].g) + std::abs(c[i].b - c[i - 1].b);
        EXPECT_GT(ecart, 60) << i;
    }
    EXPECT_EQ(vues.size(), 100);
}
