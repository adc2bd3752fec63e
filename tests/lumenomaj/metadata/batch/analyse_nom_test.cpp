/*
 * Checks how photo names are read and what is written from them. AnalyseNom gives each name's
 * state, year, month and keywords. Equilibre turns that analysis into an EXIF date and IPTC day,
 * and OptionsEquilibre decides which ChampsPhoto fields it overwrites. RenommageExif builds a
 * renaming prefix from an EXIF date string. Each Equilibre call takes the NomAnalyse that
 * AnalyseNom::analyser returned for the same name, so the analysis comes first.
 */
#include "AnalyseNom.h"
#include "Equilibre.h"
#include "RenommageExif.h"

#include <gtest/gtest.h>

namespace {

// One name, with the state, year and month expected (empty when undated) and the words expected;
// these words also set the two joined forms checked in the loop.
struct CasNom {
    const char* nom;
    bool compact;
    EtatNom etat;
    const char* annee;
    const char* mois;
    QStringList mots;
};

} // namespace

TEST(LumenomajLotAnalyseNom, DatesAndWordsOfNames) {
    // The expected words show names split on dashes, underscores and spaces, with accents removed
    // and only a capital first letter kept. "De", "la", "en" and the digits of "Img_0012" are
    // dropped, and the year 1799 leaves its name undated.
    const CasNom cas[] = {
        {"2004-06-Vacances-Mer", false, EtatNom::Date, "2004", "06", {"Vacances", "Mer"}},
        {"VacancesMer", false, EtatNom::NonDate, "", "", {"Vacances", "Mer"}},
        {"2004-13-Noel", false, EtatNom::MoisIncorrect, "", "", {"Noel"}},
        // Shorter than 10 characters: never dated.
        {"2004-06-A", false, EtatNom::NonDate, "", "", {}},
        {"20040600-Plage_ete", true, EtatNom::Date, "2004", "06", {"Plage", "Ete"}},
        {"200413-Plage", true, EtatNom::MoisIncorrect, "", "", {"Plage"}},
        // In the compact format the words start right after the date.
        {"201907-Mois", true, EtatNom::Date, "2019", "07", {"Mois"}},
        {"200406Plage", true, EtatNom::Date, "2004", "06", {"Plage"}},
        // Without the compact format a name AAAAMM is not dated.
        {"200406-Plage", false, EtatNom::NonDate, "", "", {"Plage"}},
        {"1799-06-Ancien-Nom", false, EtatNom::NonDate, "", "", {"Ancien", "Nom"}},
        {"2003-12-Img_0012", false, EtatNom::Date, "2003", "12", {"Img"}},
        {"2004-06-été à Noël-Château", false, EtatNom::Date, "2004", "06", {"Ete", "Noel", "Chateau"}},
        {"2004-06-NOEL en FAMILLE", false, EtatNom::Date, "2004", "06", {"Noel", "Famille"}},
        {"2004-06-De la mer", false, EtatNom::Date, "2004", "06", {"Mer"}},
    };
    for (const CasNom& c : cas) {
        SCOPED_TRACE(c.nom);
        // The second FormatNoms flag stays false in every case here.
        const NomAnalyse a = AnalyseNom::analyser(QString::fromUtf8(c.nom), FormatNoms{c.compact, false});
        EXPECT_EQ(a.etat, c.etat);
        EXPECT_EQ(a.annee, QString::fromUtf8(c.annee));
        EXPECT_EQ(a.mois, QString::fromUtf8(c.mois));
        EXPECT_EQ(a.mots, c.mots);
        // Each word is followed by CRLF for IPTC and by a space for XP, so {"Vacances", "Mer"}
        // gives "Vacances\r\nMer\r\n" and "Vacances Mer ". No words gives empty strings, not a
        // lone separator.
        EXPECT_EQ(a.motsIptc, c.mots.isEmpty() ? QString() : c.mots.join("\r\n") + "\r\n");
        EXPECT_EQ(a.motsXp, c.mots.isEmpty() ? QString() : c.mots.join(" ") + " ");
    }
}

// The 22 words Motax to Motvx fill 20 places in turn and then go back to place 0. Motux (i = 20)
// replaces Motax, Motvx replaces Motbx, and place 19 keeps Mottx (i = 19).
TEST(LumenomajLotAnalyseNom, AtMostTwentyWordsTheNumberingStartsAgain) {
    QStringList noms;
    for (int i = 0; i < 22; ++i)
        noms.append(QStringLiteral("Mot") + QChar('a' + i) + QStringLiteral("x"));
    const QStringList mots = AnalyseNom::mots(noms.join(' '));
    ASSERT_EQ(mots.size(), 20);
    EXPECT_EQ(mots[0], "Motux"); // the 21st word took the first place
    EXPECT_EQ(mots[1], "Motvx");
    EXPECT_EQ(mots[19], "Mottx");
}

TEST(LumenomajLotAnalyseNom, BaseNames) {
    // nomBase drops ".jpg" in either case but keeps a bare "jpg" that has no dot.
    EXPECT_EQ(AnalyseNom::nomBase("2004-06-Mer.jpg"), "2004-06-Mer");
    EXPECT_EQ(AnalyseNom::nomBase("2004-06-Mer"), "2004-06-Mer");
    EXPECT_EQ(AnalyseNom::nomBase("Photo.JPG"), "Photo");
    EXPECT_EQ(AnalyseNom::nomBase("jpg"), "jpg");
    // The four-letter extension too: never "Plage.jpeg" as a title, "Jpeg" as a keyword.
    EXPECT_EQ(AnalyseNom::nomBase("Plage.jpeg"), "Plage");
    EXPECT_EQ(AnalyseNom::nomBase("2004-06-Mer.JPEG"), "2004-06-Mer");
}

namespace {

// One name and format, with the EXIF date and IPTC day expected; both are empty when no date is
// written.
struct CasDate {
    const char* nom;
    FormatNoms format;
    const char* exif;
    const char* jour;
};

} // namespace

// A day and an HHMMSS time after the month are taken, so "2004-06-15-143000" gives "2004:06:15
// 14:30:00"; otherwise the date is day 01 at midnight. {true, true} sets both FormatNoms flags.
TEST(LumenomajLotEquilibre, DatesTakenFromNames) {
    const CasDate cas[] = {
        {"2004-06-15-143000-Plage", {}, "2004:06:15 14:30:00", "15"},
        {"2004-06-Plage-de-Nice", {}, "2004:06:01 00:00:00", "01"},
        // A day of 32 or a time that is not digits is no renamer's name: day 01.
        {"2004-06-32-143000-Plage", {}, "2004:06:01 00:00:00", "01"},
        {"2004-06-15-14h30m-Plage", {}, "2004:06:01 00:00:00", "01"},
        {"20040615-Plage", {true, true}, "2004:06:15 00:00:00", "15"},
        // A day that is not two digits 01–31 in the day format gives day 01.
        {"200406xx-Plage", {true, true}, "2004:06:01 00:00:00", "01"},
        {"20040600-Plage", {true, true}, "2004:06:01 00:00:00", "01"},
        // A month 00, or not two digits, writes no date at all.
        {"2004-00-Plage-de-Nice", {}, "", ""},
        {"2004-1x-Plage-de-Nice", {}, "", ""},
        {"VacancesMer", {}, "", ""},
    };
    for (const CasDate& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString nom = QString::fromUtf8(c.nom);
        const Equilibre::DateNom d = Equilibre::dateDuNom(nom, AnalyseNom::analyser(nom, c.format), c.format);
        EXPECT_EQ(d.exif, c.exif);
        EXPECT_EQ(d.jourIptc, c.jour);
    }
}

TEST(LumenomajLotEquilibre, OptionsDecideWhatIsReplaced) {
    const QString nom = "2004-06-Vacances-Mer";
    const NomAnalyse a = AnalyseNom::analyser(nom, {});
    ChampsPhoto ancien;
    ancien.xpTitre = "Ancien titre";
    ancien.description = "Ancienne description";
    ancien.iptcMotsCles = "Ancien\r\n";
    ancien.xpAuteur = "Ancien auteur";

    // Replace everything, with an author and an extra word.
    ChampsPhoto c = ancien;
    OptionsEquilibre o;
    o.auteur = "Marie";
    o.motAjout = "Famille";
    Equilibre::equilibrer(c, nom, a, o);
    EXPECT_EQ(c.xpTitre, nom + " Famille");
    EXPECT_EQ(c.xpCommentaire, nom + " Famille");
    EXPECT_EQ(c.iptcTitreAuteur, nom + " Famille");
    // The words string "Vacances Mer " gets a space and then the added word, hence two spaces
    // before "Famille". The IPTC form ends at "Famille" with no CRLF after it.
    EXPECT_EQ(c.xpMotsCles, "Vacances Mer  Famille");
    EXPECT_EQ(c.iptcMotsCles, "Vacances\r\nMer\r\nFamille");
    EXPECT_EQ(c.xpAuteur, "Marie");
    EXPECT_EQ(c.iptcAuteur, "Marie");
    EXPECT_EQ(c.iptcCopyright, "Marie");
    EXPECT_EQ(c.dateHeure, "2004:06:01 00:00:00");
    EXPECT_EQ(c.dateOrigine, "2004:06:01 00:00:00");
    // The name has no day, so the IPTC day is 01, as in the EXIF dates.
    EXPECT_EQ(c.iptcAnnee + c.iptcMois + c.iptcJour, "20040601");

    // Only the empty boxes, no date, no author.
    c = ancien;
    o = {};
    // With effaceImpose off, filled fields keep their values and only empty ones such as xpSujet
    // and xpMotsCles are filled; neither a date nor the author is written.
    o.effaceImpose = false;
    o.auteur = "Marie";
    Equilibre::equilibrer(c, nom, a, o);
    EXPECT_EQ(c.xpTitre, "Ancien titre");
    EXPECT_EQ(c.description, "Ancienne description");
    EXPECT_EQ(c.xpSujet, nom);
    EXPECT_EQ(c.iptcMotsCles, "Ancien\r\n");
    EXPECT_EQ(c.xpMotsCles, "Vacances Mer ");
    EXPECT_EQ(c.xpAuteur, "Ancien auteur");
    EXPECT_TRUE(c.dateHeure.isEmpty());

    // The photo's EXIF keeps its names: only the author is taken over.
    c = ancien;
    o = {};
    // With lumenoImpose off, the name sets no title and no date, yet the author still replaces the
    // old one.
    o.lumenoImpose = false;
    o.auteur = "Marie";
    Equilibre::equilibrer(c, nom, a, o);
    EXPECT_EQ(c.xpTitre, "Ancien titre");
    EXPECT_EQ(c.xpAuteur, "Marie");
    EXPECT_TRUE(c.dateHeure.isEmpty());

    // The XP title is filled but the stored EXIF description is left alone.
    c = ancien;
    o = {};
    // The description held "Ancienne description" and comes out empty.
    o.microsoftMajeur = true;
    Equilibre::equilibrer(c, nom, a, o);
    EXPECT_EQ(c.xpTitre, nom);
    EXPECT_TRUE(c.description.isEmpty());
}

TEST(LumenomajLotRenommage, PrefixOnlyFromAWellFormedPlausibleDate) {
    const struct {
        const char* date;
        bool compact;
        const char* prefixe;
    } cas[] = {
        {"2003:12:24 18:05:33", false, "2003-12-24-180533"},
        {"2003:12:24 18:05:33", true, "20031224-180533"},
        {"0000:00:00 00:00:00", false, ""},
        {"2003:13:24 18:05:33", false, ""},
        {"2003:12:00 18:05:33", false, ""},
        {"2003-12-24 18:05:33", false, ""},
        {"2003:12:24 18:05", false, ""},
        {"2003:1a:24 18:05:33", false, ""},
        {"2099:12:24 18:05:33", false, ""},
        {"    :  :     :  :  ", false, ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.date);
        // "2003:12:24 18:05:33" gives "2003-12-24-180533", or "20031224-180533" when compact. With
        // 2027 as third argument, year 2099 gets no prefix; nor do month 13, day 00, year 0000,
        // dashes for colons, missing seconds, a letter or blanks.
        EXPECT_EQ(RenommageExif::prefixe(QString::fromUtf8(c.date), c.compact, 2027), c.prefixe);
    }
}
