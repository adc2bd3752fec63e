/*
 * Checks MiseAJourAuto::evaluer, which turns a Donnees snapshot into a decision. The snapshot
 * holds the last update date, the configured day count as text, the screen-saver flag, today, and
 * flags for a command-line file and for the start-up after a scan. The decision holds the bounded
 * day count, its stored text and a Suite that says whether to ask, scan without asking, or go on
 * with the contexts. The cases cover the 2 to 90 bounds, the strict "more than N days" rule, the
 * screen saver's earlier scan and the flags that skip the check.
 */
#include "MiseAJourAuto.h"

#include "Horloge.h"

#include <gtest/gtest.h>

using MiseAJourAuto::Suite;

// Only a leading number counts, after spaces: " 45 jours" gives 45 and keeps its text as typed. A
// value out of range or not a number is replaced by the bound and its digits, so "200" gives 90
// and "90", while "1", "abc", "" and "-5" give 2 and "2".
TEST(configscreen_MiseAJourAuto, DaysAreBoundedToTwoAndNinety) {
    const struct {
        const char* tape;
        int jours;
        const char* texte;
    } cas[] = {{"200", 90, "90"},
               {"91", 90, "90"},
               {"90", 90, "90"},
               {"30", 30, "30"},
               {" 45 jours", 45, " 45 jours"},
               {"2", 2, "2"},
               {"1", 2, "2"},
               {"0", 2, "2"},
               {"abc", 2, "2"},
               {"", 2, "2"},
               {"-5", 2, "2"}};
    for (const auto& c : cas) {
        MiseAJourAuto::Donnees d;
        d.configAutoJour = QString::fromUtf8(c.tape);
        // Setting today makes the result independent of the program clock, which is read only when
        // this field is left empty.
        d.aujourdhui = QDate(2024, 5, 1);
        const auto decision = MiseAJourAuto::evaluer(d);
        EXPECT_EQ(decision.jours, c.jours) << c.tape;
        EXPECT_EQ(decision.configAutoJour, QString::fromUtf8(c.texte)) << c.tape;
    }
}

// Traced from 30 June with N=30: 30 July is 30 days and still gives Contextes, 31 July is 31 days
// and gives Question. In screen-saver mode N=30 drops to 25, so 25 July gives Contextes and 26
// July gives ScanSansQuestion. With N=9 the threshold drops to 4, so 4 July waits and 9 July
// scans. With N=8 there is no drop, so 8 July waits and 9 July scans. "200" is bounded to 90, and
// 28 September is exactly 90 days.
TEST(configscreen_MiseAJourAuto, DueOnlyMoreThanNDaysAfterTheLastScan) {
    const QDate dernier(2024, 6, 30);
    const struct {
        QDate aujourdhui;
        const char* jours;
        bool veille;
        Suite suite;
    } cas[] = {
        {QDate(2024, 7, 1), "30", false, Suite::Contextes},
        {QDate(2024, 7, 30), "30", false, Suite::Contextes}, // exactly 30 days
        {QDate(2024, 7, 31), "30", false, Suite::Question},
        // The screen saver scans 5 days earlier when N is above 8, and never asks.
        {QDate(2024, 7, 25), "30", true, Suite::Contextes},
        {QDate(2024, 7, 26), "30", true, Suite::ScanSansQuestion},
        {QDate(2024, 7, 9), "9", true, Suite::ScanSansQuestion},
        {QDate(2024, 7, 4), "9", true, Suite::Contextes},
        {QDate(2024, 7, 8), "8", true, Suite::Contextes},
        {QDate(2024, 7, 9), "8", true, Suite::ScanSansQuestion},
        // The bounds apply before the comparison.
        {QDate(2024, 7, 3), "0", false, Suite::Question},
        {QDate(2024, 9, 28), "200", false, Suite::Contextes},
        {QDate(2024, 9, 29), "200", false, Suite::Question},
    };
    for (const auto& c : cas) {
        MiseAJourAuto::Donnees d;
        d.derniereMiseAJour = dernier;
        d.configAutoJour = QString::fromUtf8(c.jours);
        d.modeVeille = c.veille;
        d.aujourdhui = c.aujourdhui;
        EXPECT_EQ(MiseAJourAuto::evaluer(d).suite, c.suite)
            << c.aujourdhui.toString(Qt::ISODate).toStdString() << " N=" << c.jours << " veille=" << c.veille;
    }
}

// The baseline: a last update four years back with N=30 gives Question, so each copy below shows
// what one flag alone suppresses.
TEST(configscreen_MiseAJourAuto, NoCheckWithACommandLineFileAfterAScanOrWithoutDate) {
    MiseAJourAuto::Donnees d;
    d.derniereMiseAJour = QDate(2020, 1, 1);
    d.aujourdhui = QDate(2024, 1, 1);
    d.configAutoJour = QStringLiteral("30");
    EXPECT_EQ(MiseAJourAuto::evaluer(d).suite, Suite::Question);

    // Copied from the baseline so that only the command-line flag differs.
    auto avecFichier = d;
    avecFichier.fichierLigneCommande = true;
    EXPECT_EQ(MiseAJourAuto::evaluer(avecFichier).suite, Suite::Contextes);

    // The start-up that follows a scan does not ask again, even when the settings could not be
    // rewritten with the new date.
    auto apresScan = d;
    apresScan.relanceApresScan = true;
    EXPECT_EQ(MiseAJourAuto::evaluer(apresScan).suite, Suite::Contextes);

    auto sansDate = d;
    sansDate.derniereMiseAJour.reset(); // none read: today
    EXPECT_EQ(MiseAJourAuto::evaluer(sansDate).suite, Suite::Contextes);
}

TEST(configscreen_MiseAJourAuto, Question) {
    // The day count is put into the sentence, and the text ends with a space after the question
    // mark.
    EXPECT_EQ(MiseAJourAuto::texteQuestion(30),
              QStringLiteral(
                  "La dernière mise à jour de la Base de Données remonte à plus de 30 jours. Voulez vous "
                  "une mise à jour automatique ? "));
}

// Today is left unset here, so evaluer takes it from the date part of the fixed Horloge time: 1
// day after the last update waits, 31 days asks.
TEST(configscreen_MiseAJourAuto, TodayComesFromTheProgramClock) {
    MiseAJourAuto::Donnees d;
    d.derniereMiseAJour = QDate(2024, 6, 30);
    d.configAutoJour = QStringLiteral("30");
    Horloge::fixer([] { return QDateTime(QDate(2024, 7, 1), QTime(9, 0)); });
    EXPECT_EQ(MiseAJourAuto::evaluer(d).suite, Suite::Contextes);
    Horloge::fixer([] { return QDateTime(QDate(2024, 7, 31), QTime(9, 0)); });
    EXPECT_EQ(MiseAJourAuto::evaluer(d).suite, Suite::Question);
    // An empty function clears the fixed time so that later tests in the same process do not
    // inherit it.
    Horloge::fixer({});
}
