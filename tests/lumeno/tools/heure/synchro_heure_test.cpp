/*
 * Tests the time shift of dated photo names: lireSaisie parses a typed time, participe tells which
 * names carry a time, decalage takes the gap between two times and nouveauNom moves a name by it.
 * planifier builds a renaming plan for a whole folder; verifier is checked before executer
 * renames.
 */
#include "DossierTest.h"
#include "SynchroHeure.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace SynchroHeure;

TEST(SynchroHeure, Saisie) {
    struct Cas {
        const char* texte;
        bool valide;
        int h, m, s;
    };
    // Two digits give the hour alone, four add minutes, six or the colon form add seconds; a field
    // out of range, such as 60 minutes, or any non-digit refuses the whole entry.
    for (const Cas& c : std::vector<Cas>{{"102000", true, 10, 20, 0},
                                         {"12", true, 12, 0, 0},
                                         {"1230", true, 12, 30, 0},
                                         {"12:30:10", true, 12, 30, 10},
                                         {"235959", true, 23, 59, 59},
                                         {"25:61:00", false, 0, 0, 0},
                                         {"126000", false, 0, 0, 0},
                                         {"Non OK", false, 0, 0, 0},
                                         {"HHMMSS", false, 0, 0, 0},
                                         {"", false, 0, 0, 0}}) {
        const auto h = lireSaisie(c.texte);
        ASSERT_EQ(h.has_value(), c.valide) << c.texte;
        if (h) {
            EXPECT_EQ(h->h, c.h) << c.texte;
            EXPECT_EQ(h->m, c.m) << c.texte;
            EXPECT_EQ(h->s, c.s) << c.texte;
        }
    }
}

TEST(SynchroHeure, NomsQuiParticipent) {
    EXPECT_TRUE(participe("2004-06-12-101500-Mariage.jpg"));
    // Only names with a full six-digit time that is a valid hour take part: a four-digit time, a
    // name without a date, a non-digit or hour 25 are left out.
    EXPECT_FALSE(participe("2004-06-12-1015-x.jpg"));
    EXPECT_FALSE(participe("Photo.jpg"));
    EXPECT_FALSE(participe("2004-06-12-1x1500-Mariage.jpg"));
    EXPECT_FALSE(participe("2004-06-12-251500-Mariage.jpg"));
}

TEST(SynchroHeure, DecalagesEtMinuit) {
    // The offset is the second time minus the first: plus5 moves names 5 minutes later, moins15 15
    // minutes earlier.
    const Decalage plus5 = decalage({10, 15, 0}, {10, 20, 0});
    const Decalage moins15 = decalage({10, 15, 0}, {10, 0, 0});
    struct Cas {
        const char* nom;
        Decalage d;
        const char* attendu;
    };
    // The day carries without a calendar: 23:57:30 plus 5 minutes gives 00:02:30 the next day, so
    // a 30th becomes a 31st and a 31st a 32nd, while going back from the 1st keeps the day and
    // only wraps the time to 23:50:00.
    for (const Cas& c : std::vector<Cas>{
             {"2004-06-12-101500-Mariage.jpg", plus5, "2004-06-12-102000-Mariage.jpg"},
             {"2004-06-12-235730-Bal.jpg", plus5, "2004-06-13-000230-Bal.jpg"},
             {"2004-06-01-000500-Bal.jpg", moins15, "2004-06-01-235000-Bal.jpg"}, // not before the 1st
             {"2004-06-12-000500-Bal.jpg", moins15, "2004-06-11-235000-Bal.jpg"},
             {"2004-06-30-235730-Bal.jpg", plus5, "2004-06-31-000230-Bal.jpg"},
             {"2004-06-31-235730-Bal.jpg", plus5, "2004-06-32-000230-Bal.jpg"},
             {"2004-06-12-101559-Bal.jpg", decalage({0, 0, 0}, {0, 0, 1}), "2004-06-12-101600-Bal.jpg"},
         })
        EXPECT_EQ(nouveauNom(c.nom, c.d), QString(c.attendu)) << c.nom;
}

TEST(SynchroHeure, DossierEntierAvecEchangeDeNoms) {
    DossierTest d;
    d.fichier("D/2004-06-12-101500-A.jpg", "A");
    d.fichier("D/2004-06-12-102000-A.jpg", "B"); // takes the name the first one leaves
    d.fichier("D/2004-06-12-1015-x.jpg");
    d.fichier("D/Photo.jpg");
    // fichiers counts all four files, but only the two six-digit names are renamed; the second
    // one's target is freed by the first, and verifier must accept that swap.
    PlanDossier p = planifier(d.chemin("D"), decalage({10, 15, 0}, {10, 20, 0}));
    EXPECT_EQ(p.fichiers, 4);
    ASSERT_TRUE(p.plan.verifier().isEmpty());
    EXPECT_EQ(p.plan.executer(PlanRenommage::SiEchec::Annuler).nombreFaits(), 2);
    EXPECT_EQ(QDir(d.chemin("D")).entryList(QDir::Files, QDir::Name),
              QStringList({"2004-06-12-1015-x.jpg", "2004-06-12-102000-A.jpg", "2004-06-12-102500-A.jpg",
                           "Photo.jpg"}));
}

TEST(SynchroHeure, DeuxNomsVersLeMemeSontRefuses) {
    DossierTest d;
    // 15 minutes earlier: the 1st keeps its day while the 2nd moves back to it: the same new name.
    d.fichier("D/2004-06-01-000500-A.jpg");
    d.fichier("D/2004-06-02-000500-A.jpg");
    PlanDossier p = planifier(d.chemin("D"), decalage({10, 15, 0}, {10, 0, 0}));
    // verifier reports one problem for the two sources meeting on one new name.
    EXPECT_EQ(p.plan.verifier().size(), 1);
}
