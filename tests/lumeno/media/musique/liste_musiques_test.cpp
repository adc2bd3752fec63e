/*
 * Tests a music list loaded from lines that each start with a 0 or 1 flag followed by a path. The
 * tests check the cap on the count, the displayed names, the extracted paths and the ambiance
 * draw, which only lands on lines flagged 1. Each test calls charger before querying, and a second
 * charger call replaces what the first one loaded.
 */
#include "ListeMusiques.h"

#include <gtest/gtest.h>

namespace {

// Builds zeros + uns lines numbered from 1. The first zeros lines are flagged 0 and the rest 1.
// Each line has a long name, so the displayed names get cut.
QStringList lignes(int zeros, int uns) {
    QStringList l;
    for (int i = 1; i <= zeros + uns; ++i)
        l << QString("%1/home/moi/Musique/Chanson numero %2 avec un titre long.mp3")
                 .arg(i <= zeros ? 0 : 1)
                 .arg(i);
    return l;
}

} // namespace

TEST(ListeMusiques, LoadsNamesFlagsAndTheFirstAmbianceLine) {
    ListeMusiques m;
    m.charger(lignes(3, 7), 10);
    ASSERT_EQ(m.NombreMusiques(), 10);
    EXPECT_EQ(m.PremiereMusiqueAmbiance(), 4);
    EXPECT_EQ(m.indexInitial(), 4);
    // The displayed name loses its flag, folder and extension, then is cut to 28 characters.
    EXPECT_EQ(m.noms()[0], "Chanson numero 1 avec un tit"); // 28 characters
    EXPECT_FALSE(m.MusiqueAmbianceOK(3));
    EXPECT_TRUE(m.MusiqueAmbianceOK(4));
    EXPECT_EQ(ListeMusiques::chemin(m.ligne(1)), "/home/moi/Musique/Chanson numero 1 avec un titre long.mp3");
}

TEST(ListeMusiques, ShorterFileThanItsCountAndTheThousandCap) {
    ListeMusiques m;
    m.charger(lignes(0, 5), 40);
    EXPECT_EQ(m.NombreMusiques(), 5);
    EXPECT_TRUE(m.ligne(6).isEmpty());
    m.charger(lignes(0, 1200), 1200);
    EXPECT_EQ(m.NombreMusiques(), 1000);
}

TEST(ListeMusiques, AmbianceDrawNeverPicksALineMarkedZero) {
    ListeMusiques m;
    m.charger(lignes(3, 7), 10);
    // b = floor(r * 6 * 0.9 + 3): draws from line 3 to 8, line 3 moving on to 4.
    struct Cas {
        double r;
        int ligne;
    };
    // Worked values: r = 0.2 gives floor(4.08) = 4, r = 0.5 gives floor(5.7) = 5, and r = 0.99
    // gives floor(8.346) = 8. r = 0 gives 3, which is flagged 0, so the draw moves on to 4.
    for (const Cas& c : {Cas{0.0, 4}, Cas{0.2, 4}, Cas{0.5, 5}, Cas{0.99, 8}})
        EXPECT_EQ(m.tirageAmbiance(c.r), c.ligne) << c.r;
    for (int i = 0; i < 100; ++i)
        EXPECT_GE(m.tirageAmbiance(i / 100.0), 4);

    // Eligible lines only at the start: a search past the end goes back to the first one.
    QStringList fin = lignes(0, 2);
    fin << lignes(8, 0).mid(2);
    m.charger(fin, 10);
    bool hors = false;
    EXPECT_EQ(m.tirageAmbiance(0.9, &hors), 1);
    EXPECT_TRUE(hors);

    m.charger(lignes(5, 0), 5);
    // With no line flagged 1, the draw returns 0.
    EXPECT_EQ(m.tirageAmbiance(0.5), 0);
}

TEST(ListeMusiques, DisplayedNames) {
    EXPECT_EQ(ListeMusiques::nomAffiche("1/a/b/Nuit.mp3"), "Nuit");
    EXPECT_EQ(ListeMusiques::nomAffiche("0/x.wma"), "0/x");
    // A space on either side of the path is dropped from the extracted path.
    EXPECT_EQ(ListeMusiques::chemin("1/a/b.mp3 "), "/a/b.mp3");
    EXPECT_EQ(ListeMusiques::chemin("0 /a/b.mp3"), "/a/b.mp3");
}
