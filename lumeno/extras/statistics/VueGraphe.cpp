/*
 * Computes, with no widgets, what FormGraphe draws: the window of rows chosen by the bars, the
 * points of that window, the step and ranges of the axis labels, and the top and step of the value
 * axis. It also gives the tooltip text, the slice colours, the table of chart types and the colour
 * cycles of the three buttons. On each redraw FormGraphe calls fenetre, then donnees, then
 * pasLibelles with plagesAxe, and then echelle.
 */
#include "VueGraphe.h"

#include <algorithm>
#include <cmath>

namespace VueGraphe {

// Rows are numbered from 1 to N, and the window covers the rows from premiere to premiere + nombre
// - 1. With N = 100 and a zoom of 90, position 500 gives rows 50 to 59. Position 1000 first gives
// 100, which is then pulled back to 91 so that the window ends at row 100. At least 3 rows are
// shown. When N is below 3, premiere is clamped to 1 and donnees pads the window.
Fenetre fenetre(int N, int zoom, int position) {
    Fenetre f;
    f.nombre = N - zoom;
    f.premiere = int(qint64(N) * position / 1000);
    if (f.nombre < 3)
        f.nombre = 3;
    if (f.premiere + f.nombre > N)
        f.premiere = N - f.nombre + 1;
    if (f.premiere < 1)
        f.premiere = 1;
    return f;
}

std::vector<Point> donnees(const ComptesAnnees& c, const Fenetre& f) {
    std::vector<Point> points;
    points.reserve(size_t(std::max(f.nombre, 0)));
    for (int i = f.premiere; i < f.premiere + f.nombre; ++i) {
        // Rows past N become empty points with a count of 0, so the window always yields exactly
        // nombre points.
        if (i <= c.N)
            points.push_back({c.libelle(i), c.compte(i)});
        else
            points.push_back({QString(), 0});
    }
    return points;
}

// The step grows by 2 so that it stays odd, letting plagesAxe centre each label on a row. For
// example, 30 rows on 600 pixels give 20 pixels a row; with 60-pixel labels the step goes 1, then
// 3, and 3 × 20 is no longer under 60, so the step is 3.
int pasLibelles(int nombre, double largeurAxe, double largeurLibelle) {
    if (nombre <= 1 || largeurAxe <= 0)
        return 1;
    const double parLigne = largeurAxe / nombre;
    int pas = 1;
    while (pas < nombre && pas * parLigne < largeurLibelle)
        pas += 2;
    return pas;
}

// Each range ends at fin - 0.5, the boundary after its last row. For example, 11 rows with a step
// of 3 give the ranges 0-2, 3-5 and 6-8, labelled by rows 1, 4 and 7, and then 9-10, whose even
// length leaves it without a label.
std::vector<Plage> plagesAxe(const std::vector<Point>& d, int pas) {
    std::vector<Plage> plages;
    const int n = int(d.size());
    pas = std::max(1, pas);
    for (int debut = 0; debut < n; debut += pas) {
        const int fin = std::min(n, debut + pas);
        // A label is centred on its range: a range of an even number of rows (the last one, cut
        // short) would put it between two years, under neither; it goes without.
        QString libelle =
            (fin - debut) % 2 == 1 ? d[size_t(debut + (fin - debut - 1) / 2)].libelle.trimmed() : QString();
        if (libelle.isEmpty())
            libelle = QString(plages.size() + 1, QChar(0x200B));
        plages.push_back({libelle, fin - 0.5});
    }
    return plages;
}

QString infobulle(const Point& p) {
    // A count of 0 or 1 reads "photo", and any higher count reads "photos".
    return p.libelle.trimmed() + QStringLiteral(" : ") + QString::number(p.nombre) +
           (p.nombre > 1 ? QStringLiteral(" photos") : QStringLiteral(" photo"));
}

std::vector<Rvb> couleursTranches(int n) {
    std::vector<Rvb> c;
    for (int i = 0; i < n; ++i) {
        // HSV to RGB, saturation 0.65 and value 0.95: bright, and black text stays readable.
        const double h = std::fmod(i * 137.508, 360.0) / 60.0;
        const double v = 0.95, s = 0.65;
        const double f = h - std::floor(h);
        const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
        double r = v, g = t, b = p;
        switch (int(h) % 6) {
        case 1:
            r = q, g = v, b = p;
            break;
        case 2:
            r = p, g = v, b = t;
            break;
        case 3:
            r = p, g = q, b = v;
            break;
        case 4:
            r = t, g = p, b = v;
            break;
        case 5:
            r = v, g = p, b = q;
            break;
        default:
            break;
        }
        c.push_back({int(std::lround(r * 255)), int(std::lround(g * 255)), int(std::lround(b * 255))});
    }
    return c;
}

const std::array<TypeGraphe, 12>& types() {
    // The order of this table is the order of the type combo, and kTypeInitial indexes into it.
    // The second field selects the drawing code, and the third turns on the chart's drop shadow.
    static const std::array<TypeGraphe, 12> t = {{
        {"3dBarres", Genre::Barres, true, 0},
        {"2dBarres", Genre::Barres, false, 1},
        {"3dCourbe", Genre::Courbe, true, 2},
        {"2dCourbe", Genre::Courbe, false, 3},
        {"3dChamps", Genre::Champs, true, 4},
        {"2dAChamps", Genre::Champs, false, 5},
        {"3dEscalier", Genre::Escalier, true, 6},
        {"2dEscalier", Genre::Escalier, false, 7},
        {"3dCombination", Genre::Combinaison, true, 8},
        {"2dCombination", Genre::Combinaison, false, 9},
        {"2dCamenbert", Genre::Camembert, false, 14},
        {"2dXY", Genre::XY, false, 16},
    }};
    return t;
}

int compteurSuivant(int compteur) {
    // The counter cycles from 1 to 9. A counter of 0, or any value out of range, restarts at 1.
    return compteur >= 9 || compteur < 1 ? 1 : compteur + 1;
}

Rvb couleur(Zone zone, int compteur) {
    static constexpr Rvb fond[9] = {{0, 0, 255},   {255, 103, 170}, {0, 255, 0},   {255, 255, 0}, {0, 0, 0},
                                    {0, 255, 255}, {255, 255, 255}, {255, 255, 0}, {255, 0, 255}};
    static constexpr Rvb trait[9] = {{0, 255, 0},   {255, 255, 255}, {255, 0, 0},
                                     {0, 0, 255},   {255, 255, 0},   {255, 103, 170},
                                     {0, 255, 255}, {255, 0, 255},   {0, 0, 0}};
    static constexpr Rvb bordure[9] = {{255, 103, 170}, {255, 0, 255}, {255, 255, 0},
                                       {255, 255, 255}, {0, 255, 255}, {0, 0, 0},
                                       {255, 255, 0},   {0, 0, 255},   {0, 255, 0}};
    // A counter outside 1 to 9 is read as 1, so the 0 that a counter holds before its first click
    // gives the first colour.
    const int i = (compteur < 1 || compteur > 9 ? 1 : compteur) - 1;
    switch (zone) {
    case Zone::Fond:
        return fond[i];
    case Zone::Trait:
        return trait[i];
    case Zone::Bordure:
        break;
    }
    return bordure[i];
}

Echelle echelle(qint64 plusGrand) {
    // Room above the tallest row, then at most 10 steps.
    const qint64 cible = std::max<qint64>(1, plusGrand + std::max<qint64>(1, plusGrand / 10));
    constexpr int kPasMaxi = 10;
    for (qint64 puissance = 1;; puissance *= 10) {
        for (const qint64 facteur : {1, 2, 5}) {
            const qint64 pas = facteur * puissance;
            const qint64 pasNecessaires = (cible + pas - 1) / pas;
            if (pasNecessaires <= kPasMaxi)
                return {pasNecessaires * pas, pas};
        }
    }
}

} // namespace VueGraphe
