/*
 * Drives FenetrePlanExif with a generated renaming plan. grandPlan builds n entries, each mapping
 * Img_NNNNN.jpg to a name prefixed with a date, then marks one entry as a clash and replaces
 * another with one that has no new name. The test times how long 20 000 entries take to show and
 * checks the rows, the count caption and the button texts. It also checks that the callback given
 * to montrer receives true from the skip-clashes button, and false from the cancel button or from
 * closing the window.
 */
#include "FenetrePlanExif.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

PlanExif grandPlan(int n) {
    PlanExif plan{QStringLiteral("/photos/Vacances"), {}};
    for (int i = 0; i < n; ++i) {
        // The index is zero-padded to five digits: i = 7 gives Img_00007.
        const QString nom = QStringLiteral("Img_%1").arg(i, 5, 10, QLatin1Char('0'));
        plan.entrees.append({nom + ".jpg", "2003-06-18-165437-" + nom + ".jpg", {}, false});
    }
    // Entry 7 keeps its new name but is marked as a clash. Entry 9 gets no new name, a reason and
    // no clash flag, and its row shows as "laissée".
    plan.entrees[7].raison = QStringLiteral("le nouveau nom existe déjà");
    plan.entrees[7].conflit = true;
    plan.entrees[9] = {QStringLiteral("Scan.jpg"), {}, QStringLiteral("pas de date Exif"), false};
    return plan;
}

} // namespace

TEST(LumenomajFenetrePlan, TwentyThousandNamesShownAtOnceClashesMarkedAndTheChoiceHandedBack) {
    FenetrePlanExif f;
    std::optional<bool> reponse;
    QElapsedTimer montre;
    montre.start();
    f.montrer(grandPlan(20000), [&](bool r) { reponse = r; });
    // One pass of the event loop is included in the timed span, so work queued by the showing
    // counts toward the one-second limit.
    QCoreApplication::processEvents();
    const qint64 ms = montre.elapsed();
    std::printf("plan de 20 000 noms montré en %lld ms\n", static_cast<long long>(ms));
    EXPECT_LT(ms, 1000);

    auto* liste = f.findChild<QListView*>("PlanListe");
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->model()->rowCount(), 20000);
    EXPECT_EQ(liste->model()->index(0, 0).data().toString(),
              "Img_00000.jpg  →  2003-06-18-165437-Img_00000.jpg");
    EXPECT_TRUE(liste->model()->index(7, 0).data().toString().startsWith("CONFLIT  Img_00007.jpg"));
    EXPECT_TRUE(liste->model()->index(7, 0).data().toString().endsWith(" : le nouveau nom existe déjà"));
    EXPECT_EQ(liste->model()->index(9, 0).data().toString(), "laissée  Scan.jpg : pas de date Exif");
    EXPECT_EQ(f.findChild<QLabel*>("PlanCompte")->text(),
              "19998 photo(s) à renommer sur 20000 dans le dossier /photos/Vacances, dont 1 en conflit : "
              "« Renommer sans les conflits » renomme les autres et laisse celles-là telles quelles.");

    auto* renommer = f.findChild<QPushButton*>("PlanRenommer");
    auto* sansConflits = f.findChild<QPushButton*>("PlanRenommerSansConflits");
    auto* annuler = f.findChild<QPushButton*>("PlanAnnuler");
    EXPECT_EQ(renommer->text(), "Renommer");
    EXPECT_EQ(sansConflits->text(), "Renommer sans les conflits");
    EXPECT_EQ(annuler->text(), "Annuler");
    EXPECT_FALSE(renommer->isEnabled()); // a clash: only the skip-and-go-on or the cancel
    QTest::mouseClick(sansConflits, Qt::LeftButton);
    EXPECT_EQ(reponse, true);
    EXPECT_FALSE(f.isVisible());

    // The same window is shown again with a new plan. The answer is reset, so each check sees only
    // the answer for that showing.
    reponse.reset();
    f.montrer(grandPlan(20), [&](bool r) { reponse = r; });
    QTest::mouseClick(annuler, Qt::LeftButton);
    EXPECT_EQ(reponse, false);
    // Closing the window is a cancel as well.
    reponse.reset();
    f.montrer(grandPlan(20), [&](bool r) { reponse = r; });
    f.close();
    EXPECT_EQ(reponse, false);
}
