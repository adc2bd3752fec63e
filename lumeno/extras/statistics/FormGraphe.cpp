/*
 * Builds and runs the statistics window, whose chart shows one count per year. DepartStatistiques
 * reads the year bounds and counts the catalogue, stores the counts in comptes_, and then moves
 * the zoom bar to set off redessiner. redessiner turns the two bars into a window of rows through
 * VueGraphe and hands those rows to Chart. Chart builds a new QChart from scratch on every call
 * and deletes the old one. It keeps the rows, the title and the label so that a change of type or
 * of line colour can rebuild the chart. The background and border buttons only repaint the chart
 * that is shown, and closing the window only hides it.
 */
#include "FormGraphe.h"

#include "PolitiqueGeometrie.h"
#include "Sqlite.h"
#include "Twips.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QScatterSeries>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace {

QColor enCouleur(const VueGraphe::Rvb& c) {
    return QColor(c.r, c.g, c.b);
}

// The range and value are set here, before the constructor connects valueChanged, so creating a
// bar never sets off a redraw.
QScrollBar* barre(QWidget* parent, const char* nom, int maxi, int valeur) {
    auto* b = new QScrollBar(Qt::Horizontal, parent);
    b->setObjectName(QLatin1String(nom));
    b->setRange(0, maxi);
    b->setValue(valeur);
    return b;
}

QWidget* colonne(QWidget* parent, const QString& libelle, QWidget* controle) {
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(new QLabel(libelle, w));
    l->addWidget(controle);
    return w;
}

// The rows as a line of points, one a category; a step chart holds each value over its category.
QLineSeries* ligne(const std::vector<VueGraphe::Point>& d, bool escalier) {
    // x is the row index, so row i sits at the middle of category i of the axis built in Chart,
    // whose range is -0.5 to n-0.5. In a step chart each row adds a flat segment from i-0.5 to
    // i+0.5, and consecutive segments join with a vertical step: values 3 then 5 give (-0.5,3)
    // (0.5,3) (0.5,5) (1.5,5).
    auto* s = new QLineSeries;
    for (size_t i = 0; i < d.size(); ++i) {
        if (escalier) {
            s->append(double(i) - 0.5, d[i].nombre);
            s->append(double(i) + 0.5, d[i].nombre);
        } else {
            s->append(double(i), d[i].nombre);
        }
    }
    return s;
}

qint32 plusGrand(const std::vector<VueGraphe::Point>& d) {
    // Starting at 0 means that an empty list, or one with only negative counts, gives 0, so the
    // value axis always starts at 0.
    qint32 m = 0;
    for (const auto& p : d)
        m = std::max(m, p.nombre);
    return m;
}

} // namespace

// Qt::Window makes the form a top-level window even when it has a parent.
FormGraphe::FormGraphe(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("FormGraphe"));
    setWindowTitle(QStringLiteral("Lumeno - Statistiques."));
    // At the screen's top left corner, its title bar included.
    PolitiqueGeometrie::placerTwips(this, QRect(1, 1, 15000, 9000));

    MSChart1_ = new QChartView(new QChart, this);
    MSChart1_->setObjectName(QStringLiteral("MSChart1"));
    MSChart1_->setRenderHint(QPainter::Antialiasing);

    cmbType_ = new QComboBox(this);
    cmbType_->setObjectName(QStringLiteral("cmbType"));
    // Entries are added in the order of VueGraphe::types(), so a combo index is also an index into
    // that table.
    for (const auto& t : VueGraphe::types())
        cmbType_->addItem(QLatin1String(t.entree));
    // The zoom bar removes rows from the window (N minus its value). The position bar, from 0 to
    // 1000, gives the first row in thousandths of N; see VueGraphe::fenetre.
    HScroll2_ = barre(this, "HScroll2", 30, 3);
    HScroll1_ = barre(this, "HScroll1", 1000, 1);

    auto bouton = [this](const char* nom, const QString& texte) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QLatin1String(nom));
        return b;
    };
    BoutonCouleurFond_ = bouton("BoutonCouleurFond", QStringLiteral("Fond"));
    BoutonCouleurTrait_ = bouton("BoutonCouleurTrait", QStringLiteral("Trait"));
    BoutonCouleurBordure_ = bouton("BoutonCouleurBordure", QStringLiteral("Bordure"));
    Final_ = bouton("Final", QStringLiteral("Fin Statistiques"));

    auto* couleurs = new QWidget(this);
    auto* lc = new QHBoxLayout(couleurs);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->addWidget(BoutonCouleurFond_);
    lc->addWidget(BoutonCouleurTrait_);
    lc->addWidget(BoutonCouleurBordure_);

    auto* bas = new QHBoxLayout;
    bas->addWidget(colonne(this, QStringLiteral("Type de graphique"), cmbType_));
    bas->addWidget(colonne(this, QStringLiteral("Z O O M "), HScroll2_), 2);
    bas->addWidget(colonne(this, QStringLiteral("Couleur"), couleurs));
    bas->addWidget(Final_);
    // The chart takes the window's width; the position bar runs under it.
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(1, 1, 1, 1);
    l->addWidget(MSChart1_, 1);
    l->addWidget(HScroll1_);
    l->addLayout(bas);

    // The first colours: each button once.
    BoutonCouleurFond_Click();
    // These calls run before the connections, so setting the first type emits into nothing. Each
    // colour counter goes from 0 to 1. The line colour click draws nothing here because titre_ is
    // still empty.
    BoutonCouleurTrait_Click();
    BoutonCouleurBordure_Click();
    cmbType_->setCurrentIndex(VueGraphe::kTypeInitial);

    connect(cmbType_, &QComboBox::currentIndexChanged, this, &FormGraphe::cmbType_Click);
    connect(BoutonCouleurFond_, &QPushButton::clicked, this, &FormGraphe::BoutonCouleurFond_Click);
    connect(BoutonCouleurTrait_, &QPushButton::clicked, this, &FormGraphe::BoutonCouleurTrait_Click);
    connect(BoutonCouleurBordure_, &QPushButton::clicked, this, &FormGraphe::BoutonCouleurBordure_Click);
    connect(Final_, &QPushButton::clicked, this, &FormGraphe::Final_Click);
    connect(HScroll1_, &QScrollBar::valueChanged, this, &FormGraphe::redessiner);
    connect(HScroll2_, &QScrollBar::valueChanged, this, &FormGraphe::redessiner);

    // Until a count exists the chart shows 30 empty rows under the waiting title, and redessiner
    // ignores the bars because compte_ is false.
    fenetre_ = {1, 30};
    Chart(std::vector<VueGraphe::Point>(30), kTitreAttente, kTitre);
}

QChart* FormGraphe::graphe() const {
    return MSChart1_->chart();
}

void FormGraphe::DepartStatistiques(const QString& RepertCourant1) {
    RepertCourant_ = RepertCourant1;
    // When the bounds cannot be read, the method returns before touching the bars or the chart.
    const auto bornes = ComptageAnnees::lireBornes(RepertCourant_);
    if (!bornes)
        return;
    ComptesAnnees lignes = ComptageAnnees::lignes(*bornes);
    {
        // The blocker keeps the new range and value from calling redessiner with counts that are
        // not ready yet.
        const QSignalBlocker b(HScroll2_);
        HScroll2_->setRange(0, lignes.N);
        HScroll2_->setValue(1);
    }
    std::optional<ComptesAnnees> c;
    // When the catalogue file is missing, the rows of the bounds are used as they are. A SQLite
    // error while counting leaves c empty, and the method then returns with the previous chart
    // still shown.
    const QString catalogue = RepertCourant_ + QStringLiteral("/Lumeno1.mdb");
    if (QFileInfo::exists(catalogue)) {
        try {
            SqliteDatabase base(catalogue, SqliteDatabase::Mode::ReadOnly);
            c = ComptageAnnees::compter(base, *bornes);
        } catch (const SqliteError&) {
            c.reset();
        }
    } else {
        c = lignes;
    }
    if (!c)
        return;
    comptes_ = *c;
    compte_ = true;
    // b1 keeps the position bar silent until the method returns, so resetting it to 1 redraws
    // nothing. The zoom bar is then set to whichever of 0 and 1 it does not hold, with its signals
    // on. Setting a bar to the value it already holds emits nothing, so this is what makes exactly
    // one redessiner run.
    const QSignalBlocker b1(HScroll1_);
    HScroll2_->blockSignals(true);
    HScroll2_->setRange(0, comptes_.N);
    HScroll1_->setValue(1);
    const int bascule = HScroll2_->value() == 0 ? 1 : 0;
    HScroll2_->blockSignals(false);
    // Moving the zoom bar redraws the chart.
    HScroll2_->setValue(bascule);
}

void FormGraphe::redessiner() {
    // Bar moves made before the first count are ignored.
    if (!compte_)
        return;
    fenetre_ = VueGraphe::fenetre(comptes_.N, HScroll2_->value(), HScroll1_->value());
    Chart(VueGraphe::donnees(comptes_, fenetre_), kTitre, kTitre);
}

void FormGraphe::Chart(const std::vector<VueGraphe::Point>& donnees, const QString& chtTitle,
                       const QString& colLabel) {
    // Keeping the data, the title and the label lets cmbType_Click and BoutonCouleurTrait_Click
    // rebuild the chart with the same rows.
    donnees_ = donnees;
    titre_ = chtTitle;
    libelleSerie_ = colLabel;
    // The index is clamped into the table, so an index of -1 from an empty selection becomes the
    // first type.
    const int index = std::clamp(cmbType_->currentIndex(), 0, int(VueGraphe::types().size()) - 1);
    const VueGraphe::TypeGraphe& type = VueGraphe::types()[size_t(index)];

    auto* g = new QChart;
    g->setTitle(chtTitle);
    g->legend()->setVisible(type.genre == VueGraphe::Genre::Camembert);
    g->setDropShadowEnabled(type.relief);
    const QColor trait = enCouleur(couleurTrait());

    if (type.genre == VueGraphe::Genre::Camembert) {
        auto* s = new QPieSeries;
        s->setName(colLabel);
        // Only rows with positive counts become slices, and the total counts only those rows. A
        // label shows only when its slice is at least 1/40 of the total: with a total of 400, a
        // slice needs 10.
        qint64 total = 0;
        for (const auto& p : donnees)
            total += std::max(0, p.nombre);
        std::vector<VueGraphe::Point> montres;
        for (const auto& p : donnees)
            if (p.nombre > 0) {
                // Each slice says its year and count; the legend lists them all.
                QPieSlice* t = s->append(
                    p.libelle.trimmed() + QStringLiteral(" : ") + QString::number(p.nombre), p.nombre);
                // Labels of the thin slices would pile up: their tooltip and the legend tell them.
                t->setLabelVisible(p.nombre * 40 >= total);
                // The point is captured by value, so each slice keeps its own row even after
                // donnees_ is replaced by a later Chart.
                const VueGraphe::Point point = p;
                connect(t, &QPieSlice::hovered, this,
                        [this, point](bool dessus) { montrerInfobulle(dessus, point); });
                montres.push_back(p);
            }
        // There is one colour for each slice that was appended. slices() returns them in the order
        // they were appended, which is the order of montres.
        const std::vector<VueGraphe::Rvb> couleurs = VueGraphe::couleursTranches(int(montres.size()));
        const auto tranches = s->slices();
        for (int i = 0; i < tranches.size(); ++i)
            tranches[i]->setBrush(enCouleur(couleurs[size_t(i)]));
        g->legend()->setAlignment(Qt::AlignRight);
        g->addSeries(s);
    } else {
        // Years that do not all fit leave out labels evenly; the ones shown are whole.
        auto* axeX = new QCategoryAxis;
        // A range of -0.5 to n-0.5 puts category i centred at x = i, where the bars, lines and
        // points of row i are drawn.
        axeX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionCenter);
        axeX->setRange(-0.5, double(donnees.size()) - 0.5);
        axeX->setStartValue(-0.5);
        // The axis loses the count labels and the margins; the chart draws a label only with room
        // to spare around it, else it cuts it to "…".
        const int largeurAxe = std::max(100, MSChart1_->width() - 160);
        const int largeurLibelle =
            QFontMetrics(axeX->labelsFont()).horizontalAdvance(QStringLiteral("88888")) + 16;
        // pasLibelles returns an odd step, so each labelled range has a middle row. plagesAxe
        // gives each range the x value where it ends.
        for (const VueGraphe::Plage& p : VueGraphe::plagesAxe(
                 donnees, VueGraphe::pasLibelles(int(donnees.size()), largeurAxe, largeurLibelle)))
            axeX->append(p.libelle, p.fin);
        auto* axeY = new QValueAxis;
        // Ticks on whole counts only: a "%d" label on a tick at 1.65 would read 1.
        const VueGraphe::Echelle e = VueGraphe::echelle(plusGrand(donnees));
        axeY->setRange(0, double(e.haut));
        axeY->setTickCount(e.graduations());
        axeY->setLabelFormat(QStringLiteral("%d"));
        g->addAxis(axeX, Qt::AlignBottom);
        g->addAxis(axeY, Qt::AlignLeft);
        // Each series is added to the chart before its axes are attached, because attachAxis works
        // only on a series and axes that already belong to the same chart.
        auto attacher = [&](QAbstractSeries* s) {
            g->addSeries(s);
            s->attachAxis(axeX);
            s->attachAxis(axeY);
        };
        // A combination chart draws the bars first and then a line over them.
        const bool barres =
            type.genre == VueGraphe::Genre::Barres || type.genre == VueGraphe::Genre::Combinaison;
        if (barres) {
            auto* ensemble = new QBarSet(colLabel);
            for (const auto& p : donnees)
                *ensemble << p.nombre;
            ensemble->setColor(trait);
            // The hover index counts rows in the order they were appended, which is also the order
            // of donnees_, the vector that this Chart call has just set.
            connect(ensemble, &QBarSet::hovered, this, [this](bool dessus, int i) {
                if (i >= 0 && i < int(donnees_.size()))
                    montrerInfobulle(dessus, donnees_[size_t(i)]);
            });
            auto* s = new QBarSeries;
            s->setName(colLabel);
            s->append(ensemble);
            attacher(s);
        }
        if (type.genre == VueGraphe::Genre::Courbe || type.genre == VueGraphe::Genre::Escalier ||
            type.genre == VueGraphe::Genre::Combinaison) {
            QLineSeries* s = ligne(donnees, type.genre == VueGraphe::Genre::Escalier);
            s->setName(colLabel);
            connect(s, &QXYSeries::hovered, this, [this](const QPointF& point, bool dessus) {
                // The point's x is rounded to the nearest row index. The bounds check stops any
                // point outside donnees_ from being used.
                const int i = int(std::lround(point.x()));
                if (i >= 0 && i < int(donnees_.size()))
                    montrerInfobulle(dessus, donnees_[size_t(i)]);
            });
            // Over bars of the same colour the line is drawn darker so that it stays visible.
            s->setPen(QPen(barres ? trait.darker(160) : trait, 3));
            attacher(s);
        } else if (type.genre == VueGraphe::Genre::Champs) {
            auto* s = new QAreaSeries(ligne(donnees, false));
            s->setName(colLabel);
            s->setBrush(trait);
            attacher(s);
        } else if (type.genre == VueGraphe::Genre::XY) {
            // A scatter chart has one point per row at x = row index.
            auto* s = new QScatterSeries;
            for (size_t i = 0; i < donnees.size(); ++i)
                s->append(double(i), donnees[i].nombre);
            s->setName(colLabel);
            s->setColor(trait);
            attacher(s);
        }
    }
    // setChart gives up ownership of the previous chart, so it is deleted here. The colours are
    // then applied again because the new chart starts with default ones.
    QChart* ancien = MSChart1_->chart();
    MSChart1_->setChart(g);
    delete ancien;
    appliquerCouleurs();
}

void FormGraphe::montrerInfobulle(bool dessus, const VueGraphe::Point& point) {
    // Moving off an item hides the tooltip. Moving onto one also stores its text, so infobulle()
    // returns the last text shown.
    if (!dessus) {
        QToolTip::hideText();
        return;
    }
    infobulle_ = VueGraphe::infobulle(point);
    QToolTip::showText(QCursor::pos(), infobulle_, MSChart1_);
}

void FormGraphe::appliquerCouleurs() {
    // The null check covers a view that has no chart.
    QChart* g = MSChart1_->chart();
    if (!g)
        return;
    g->setPlotAreaBackgroundVisible(true);
    g->setPlotAreaBackgroundBrush(enCouleur(couleurFond()));
    g->setPlotAreaBackgroundPen(QPen(enCouleur(couleurBordure()), 4));
}

void FormGraphe::cmbType_Click() {
    // The stored rows are rebuilt in the newly chosen type.
    Chart(donnees_, titre_, libelleSerie_);
}

void FormGraphe::BoutonCouleurFond_Click() {
    // The new background colour is applied to the chart already shown, with no rebuild.
    compteurFond_ = VueGraphe::compteurSuivant(compteurFond_);
    appliquerCouleurs();
}

void FormGraphe::BoutonCouleurTrait_Click() {
    compteurTrait_ = VueGraphe::compteurSuivant(compteurTrait_);
    // The series takes its colour when it is drawn again.
    if (!titre_.isEmpty())
        Chart(donnees_, titre_, libelleSerie_);
}

void FormGraphe::BoutonCouleurBordure_Click() {
    compteurBordure_ = VueGraphe::compteurSuivant(compteurBordure_);
    appliquerCouleurs();
}

void FormGraphe::Final_Click() {
    hide();
    // fin is optional; without it the window only hides.
    if (fin)
        fin();
}

void FormGraphe::closeEvent(QCloseEvent* event) {
    // The window stays loaded: closing it only hides it.
    event->ignore();
    Final_Click();
}
