/*
 * Drives the FormGraphe statistics window through its named child controls. DepartStatistiques
 * reads the settings and catalogue under a path. The zoom and position scroll bars, the chart type
 * list and the colour buttons then rebuild the Qt chart from donnees(). Results are read back from
 * the chart's series and axes, and from couleurFond(), couleurBordure() and infobulle().
 */
#include "FormGraphe.h"
#include "ProgrammeStatistiques.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QValueAxis>

namespace {

// Finds a child by object name and records a failure naming it when it is absent, so a renamed
// control shows up by name.
template <typename T> T* controle(FormGraphe& f, const char* nom) {
    auto* c = f.findChild<T*>(nom);
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

QStringList libelles(const FormGraphe& f) {
    QStringList l;
    for (const auto& p : f.donnees())
        l << p.libelle;
    return l;
}

TEST(FormGraphe, LoadsWaitingThenCountsAndShowsEveryRow) {
    ProgrammeStatistiques p;
    p.reglages(2004, 2003);
    p.enregistrements(ProgrammeStatistiques::parAnnee({{2003, 2}, {2004, 3}, {0, 5}}));
    FormGraphe f;
    EXPECT_EQ(f.windowTitle(), "Lumeno - Statistiques.");
    // Before loading, the window holds a waiting title, 30 placeholder points, a list of 12 types
    // starting on bars, the zoom bar at 3 and background colour 1.
    EXPECT_EQ(f.graphe()->title(), FormGraphe::kTitreAttente);
    EXPECT_EQ(f.donnees().size(), 30u);
    EXPECT_EQ(controle<QComboBox>(f, "cmbType")->currentText(), "2dBarres");
    EXPECT_EQ(controle<QComboBox>(f, "cmbType")->count(), 12);
    EXPECT_EQ(controle<QScrollBar>(f, "HScroll2")->value(), 3);
    EXPECT_EQ(f.couleurFond(), (VueGraphe::Rvb{0, 0, 255}));

    f.show();
    f.DepartStatistiques(p.chemin());
    EXPECT_EQ(f.graphe()->title(), FormGraphe::kTitre);
    // The three rows are undated, 2003 and 2004, and the bar set follows donnees() index by index.
    EXPECT_EQ(libelles(f), (QStringList{"0000", " 2003", " 2004"}));
    EXPECT_EQ(f.donnees()[0].nombre, 5);
    EXPECT_EQ(f.donnees()[2].nombre, 3);
    auto* barres = qobject_cast<QBarSeries*>(f.graphe()->series().value(0));
    ASSERT_NE(barres, nullptr);
    EXPECT_EQ(barres->barSets()[0]->label(), "Statistiques Lumeno");
    EXPECT_EQ(barres->barSets()[0]->at(2), 3);
    // The count axis reads true: 0 to 6 in whole steps, above the tallest row (5).
    auto* axe = qobject_cast<QValueAxis*>(f.graphe()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axe, nullptr);
    EXPECT_EQ(axe->min(), 0);
    EXPECT_EQ(axe->max(), 6);
    // 7 ticks from 0 to 6 means a step of 1.
    EXPECT_EQ(axe->tickCount(), 7);
}

TEST(FormGraphe, ZoomAndPositionBarsMoveTheRowsShown) {
    ProgrammeStatistiques p;
    p.reglages(2019, 1980); // 40 years and the undated row
    QList<QPair<int, int>> annees;
    for (int a = 1980; a <= 2019; ++a)
        annees << QPair<int, int>(a, 1 + a % 3);
    p.enregistrements(ProgrammeStatistiques::parAnnee(annees));
    FormGraphe f;
    f.DepartStatistiques(p.chemin());
    auto* zoom = controle<QScrollBar>(f, "HScroll2");
    auto* position = controle<QScrollBar>(f, "HScroll1");
    // The zoom bar's maximum equals the row count, 41, and zoom 0 shows every row.
    EXPECT_EQ(zoom->maximum(), 41);
    EXPECT_EQ(zoom->value(), 0);
    EXPECT_EQ(f.donnees().size(), 41u);

    zoom->setValue(31); // 10 rows
    // 41 − 31 = 10 rows, starting at row 1 until the position bar moves.
    EXPECT_EQ(f.donnees().size(), 10u);
    EXPECT_EQ(f.donnees().front().libelle, "0000");
    // Position 1000 moves the window to the end, so it finishes on 2019 and keeps 10 rows.
    position->setValue(1000);
    EXPECT_EQ(f.donnees().size(), 10u);
    EXPECT_EQ(f.donnees().back().libelle, " 2019");
    // Zoom 41 would leave no row, but the window never drops below 3.
    zoom->setValue(41);
    EXPECT_EQ(f.donnees().size(), 3u);
    EXPECT_EQ(f.donnees().back().libelle, " 2019");

    // A second opening recounts and shows everything again.
    f.DepartStatistiques(p.chemin());
    EXPECT_EQ(f.donnees().size(), 41u);
}

TEST(FormGraphe, TypeListAndColourButtonsRestyleTheChart) {
    ProgrammeStatistiques p;
    p.reglages(2004, 2003);
    p.enregistrements(ProgrammeStatistiques::parAnnee({{2003, 2}, {2004, 3}}));
    FormGraphe f;
    f.DepartStatistiques(p.chemin());
    auto* type = controle<QComboBox>(f, "cmbType");
    type->setCurrentIndex(3); // 2dCourbe
    ASSERT_EQ(f.graphe()->series().size(), 1);
    EXPECT_NE(qobject_cast<QLineSeries*>(f.graphe()->series()[0]), nullptr);
    type->setCurrentIndex(10); // 2dCamenbert
    auto* camembert = qobject_cast<QPieSeries*>(f.graphe()->series().value(0));
    ASSERT_NE(camembert, nullptr);
    EXPECT_EQ(camembert->count(), 2); // the rows with records
    type->setCurrentIndex(9);         // combination: bars and a line
    EXPECT_EQ(f.graphe()->series().size(), 2);

    // Each button steps its own counter: the background goes from colour 1 to 2, the border
    // returns to 1 after nine clicks, and the line goes to 2.
    controle<QPushButton>(f, "BoutonCouleurFond")->click();
    EXPECT_EQ(f.couleurFond(), (VueGraphe::Rvb{255, 103, 170}));
    EXPECT_EQ(f.graphe()->plotAreaBackgroundBrush().color(), QColor(255, 103, 170));
    for (int i = 0; i < 9; ++i)
        controle<QPushButton>(f, "BoutonCouleurBordure")->click();
    EXPECT_EQ(f.couleurBordure(), (VueGraphe::Rvb{255, 103, 170})); // after 9 comes 1
    EXPECT_EQ(f.graphe()->plotAreaBackgroundPen().color(), QColor(255, 103, 170));
    controle<QPushButton>(f, "BoutonCouleurTrait")->click();
    // Colours chosen earlier apply to the series built when the type changes, so the bar set takes
    // line colour 2, which is white.
    type->setCurrentIndex(1);
    auto* barres = qobject_cast<QBarSeries*>(f.graphe()->series().value(0));
    ASSERT_NE(barres, nullptr);
    EXPECT_EQ(barres->barSets()[0]->color(), QColor(255, 255, 255));
}

TEST(FormGraphe, UnreadableSettingsKeepTheChartAndFinalHides) {
    ProgrammeStatistiques p;
    FormGraphe f;
    int fins = 0;
    // fin counts both ways of hiding the window: the Final button and close().
    f.fin = [&] { ++fins; };
    f.show();
    f.DepartStatistiques(p.chemin()); // no settings file
    // Without bounds nothing is counted, and the waiting title stays.
    EXPECT_EQ(f.graphe()->title(), FormGraphe::kTitreAttente);
    controle<QPushButton>(f, "Final")->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(fins, 1);
    f.show();
    f.close(); // closing only hides: the window stays loaded
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(fins, 2);
}

} // namespace

// 30 years: the year axis shows whole labels spread evenly, each bar tells its year and count in a
// tooltip, and the pie's slices have colours of their own and show their values.
TEST(FormGraphe, TrenteAnsLisibles) {
    ProgrammeStatistiques p;
    p.reglages(2019, 1990);
    QList<QPair<int, int>> annees;
    for (int a = 1990; a <= 2019; ++a)
        annees << QPair<int, int>(a, 1 + a % 7);
    p.enregistrements(ProgrammeStatistiques::parAnnee(annees));
    FormGraphe f;
    // A fixed 1000 × 600 size gives the year axis a known width for spacing its labels.
    f.resize(1000, 600);
    f.show();
    f.DepartStatistiques(p.chemin());
    auto* axe = qobject_cast<QCategoryAxis*>(f.graphe()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axe, nullptr);
    // Labels must be whole (no ellipsis) and be either the undated label or a year of the data;
    // there may be fewer labels than rows.
    const QStringList libelles = axe->categoriesLabels();
    EXPECT_GT(libelles.size(), 3);
    EXPECT_LE(libelles.size(), int(f.donnees().size()));
    for (const QString& l : libelles)
        EXPECT_FALSE(l.contains(QChar(0x2026))) << l.toStdString();
    for (const QString& l : libelles)
        EXPECT_TRUE(l == "0000" || (l.toInt() >= 1990 && l.toInt() <= 2019)) << l.toStdString();

    auto* barres = qobject_cast<QBarSeries*>(f.graphe()->series().value(0));
    ASSERT_NE(barres, nullptr);
    // Emitting hovered(true, 2) runs the same handler as pointing at bar 2. The tooltip must read
    // the trimmed year, the count, and photo or photos.
    emit barres->barSets()[0]->hovered(true, 2);
    EXPECT_EQ(f.infobulle(), f.donnees()[2].libelle.trimmed() + " : " +
                                 QString::number(f.donnees()[2].nombre) +
                                 (f.donnees()[2].nombre > 1 ? " photos" : " photo"));

    controle<QComboBox>(f, "cmbType")->setCurrentIndex(10); // 2dCamenbert
    auto* camembert = qobject_cast<QPieSeries*>(f.graphe()->series().value(0));
    ASSERT_NE(camembert, nullptr);
    QSet<QRgb> couleurs;
    for (QPieSlice* t : camembert->slices()) {
        couleurs.insert(t->brush().color().rgb());
        EXPECT_TRUE(t->label().contains(" : ")) << t->label().toStdString();
    }
    // There is one colour per slice. The first slice is 1990, with 1 + 1990 % 7 = 3 records; the
    // undated row has none, so it gets no slice.
    EXPECT_EQ(couleurs.size(), camembert->count());
    EXPECT_EQ(camembert->slices().value(0)->label(), "1990 : " + QString::number(1 + 1990 % 7));
}
