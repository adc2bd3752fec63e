#include "MemoireParole.h"

#include <gtest/gtest.h>

namespace {

struct Photo {
    const char* nom;
    const char* type;
    int valide, annee, mois;
    const char* phrase;
};

void suite(const std::vector<Photo>& photos) {
    MemoireParole m;
    for (const Photo& p : photos) {
        const SortieParole s = m.Parole(QString::fromUtf8(p.nom), p.type, p.valide, p.annee, p.mois);
        EXPECT_EQ(s.Phrase, QString::fromUtf8(p.phrase)) << p.nom;
    }
}

TEST(MemoireParole, SequencesSayTheChangesAndTheNewWords) {
    // Just after the load: no month on the first photo, "plage" is still in the memory on the third.
    suite({{"2004-06-Plage-Vagues", "jpg", 1, 2004, 6, " 2004 plage vagues "},
           {"2004-06-Plage-Dunes", "jpg", 1, 2004, 6, "dunes "},
           {"2004-07-Plage", "JPG", 1, 2004, 7, " juillet "}});
    suite({{"IMG_1234", "jpg", 4, 0, 0, "img "}});
    suite({{"2004-06-NoelParis", "Jpg", 1, 2004, 6, " 2004 noel paris "},
           {"2005-02-Noel", "jpg", 1, 2005, 2, " févrié  2005 "}});
    // A name of 2 characters speaks only the change.
    suite({{"2004-06-Ab", "jpg", 1, 2004, 6, " 2004 "}, {"2004-08-Cd", "jpg", 1, 2004, 8, " aout "}});
}

TEST(MemoireParole, AccentsDigitsAndGivenNames) {
    suite({{"Fête de l'été à Besançon", "jpg", 4, 0, 0, "fète été besanson "},
           {"Thomas et Nicolas (2)", "jpg", 4, 0, 0, "toma nicola "}});
}

TEST(MemoireParole, OtherKindsSpeakNothingAndLeaveTheMemory) {
    MemoireParole m;
    m.Parole("2004-06-Plage", "jpg", 1, 2004, 6);
    const auto avant = m.MotsEntendus();
    const SortieParole s = m.Parole("2004-09-Montagne", "bmp", 1, 2004, 9);
    EXPECT_FALSE(s.traitee);
    EXPECT_TRUE(s.Phrase.isEmpty());
    EXPECT_EQ(s.Label1, "ENTRE 2004-09-Montagne---bmp---1---2004---9");
    EXPECT_EQ(m.MotsEntendus(), avant);
    EXPECT_EQ(m.MoisDite(), 6);
}

TEST(MemoireParole, AWordComesBackAfterTwentyOtherEntries) {
    MemoireParole m;
    EXPECT_EQ(m.Parole("Plage", "jpg", 4, 0, 0).Phrase, "plage ");
    // Each photo takes a blank entry and its word: nine more photos push "plage" out.
    for (int i = 0; i < 9; ++i)
        m.Parole(QString("Mot") + QChar('a' + i) + "xx", "jpg", 4, 0, 0);
    EXPECT_EQ(m.MotsEntendus()[18], "plage");
    EXPECT_EQ(m.Parole("Plage", "jpg", 4, 0, 0).Phrase, "");
    MemoireParole n;
    n.Parole("Plage", "jpg", 4, 0, 0);
    for (int i = 0; i < 10; ++i)
        n.Parole(QString("Mot") + QChar('a' + i) + "xx", "jpg", 4, 0, 0);
    EXPECT_EQ(n.Parole("Plage", "jpg", 4, 0, 0).Phrase, "plage ");
}

TEST(MemoireParole, BadDatesAndEmptyNames) {
    // A month outside 1 … 12 says no month word; a name of symbols gives no word.
    suite({{"2004-06-Plage", "jpg", 1, 2004, 6, " 2004 plage "},
           {"2004-13-Plage", "jpg", 1, 2004, 13, ""},
           {"2004-06-----", "jpg", 1, 2004, 6, " juin "},
           {"()!", "jpg", 4, 0, 0, ""}});
}

TEST(MemoireParole, SplittingFollowsTheLetterClasses) {
    // Words are cut where lower and upper case meet; the blanks before a word are not part of it.
    suite({{"PlageDunes-SOLEIL couchant", "jpg", 4, 0, 0, "plage dunes soleil couchant "},
           {"Vue du ciel de Plage", "jpg", 4, 0, 0, "vue ciel "}});
    EXPECT_EQ(MemoireParole::motMois(0), "");
    EXPECT_EQ(MemoireParole::motMois(12), QString::fromUtf8(" décembre "));
}

} // namespace
