#pragma once

#include "ComptageAnnees.h"

#include <QString>

#include <array>
#include <vector>

// What the chart of the statistics window shows: which rows, which kind of chart, which colours.
namespace VueGraphe {

// The window of rows shown: the first row S and the number of rows R.
struct Fenetre {
    int premiere = 1;
    int nombre = 30;
};

// From the zoom bar (0…N: rows taken away) and the position bar (0…1000: where the window starts).
// At least 3 rows; the window never passes the last row.
Fenetre fenetre(int N, int zoom, int position);

struct Point {
    QString libelle;
    qint32 nombre = 0;
};

// The R rows from S; rows past N give an empty label and 0.
std::vector<Point> donnees(const ComptesAnnees& comptes, const Fenetre& f);

// The count axis: from 0 to `haut` in steps of `pas`, a whole number of the form 1, 2 or 5 × 10^k, so
// that every tick falls on a whole count and the tallest row stays under the top.
struct Echelle {
    qint64 haut = 1;
    qint64 pas = 1;
    int graduations() const { return int(haut / pas) + 1; }
};
Echelle echelle(qint64 plusGrand);

// The year axis: how many rows share one label so that every label fits (1, 3, 5 …: odd, so that
// the label stands under the middle row), for an axis of largeurAxe pixels and labels of
// largeurLibelle pixels. Labels are never cut: the ones that would not fit are left out evenly.
int pasLibelles(int nombre, double largeurAxe, double largeurLibelle);

// The labelled ranges of the year axis, in row units from -0.5: each covers `pas` rows (the last
// one may be shorter) and is named after its middle row. Names are unique (the axis needs it):
// a row without a label gives an invisible one.
struct Plage {
    QString libelle;
    double fin = 0;
};
std::vector<Plage> plagesAxe(const std::vector<Point>& donnees, int pas);

// The tooltip of one row: its year and its count ("2004 : 3 photos").
QString infobulle(const Point& p);

enum class Genre { Barres, Courbe, Champs, Escalier, Combinaison, Camembert, XY };

struct TypeGraphe {
    const char* entree; // the entry of the type list
    Genre genre;
    bool relief;      // the 3-D entries
    int typeControle; // the chart control's own type number
};

// The twelve entries of the type list, by index.
const std::array<TypeGraphe, 12>& types();
constexpr int kTypeInitial = 1; // "2dBarres"

struct Rvb {
    int r, g, b;
    bool operator==(const Rvb&) const = default;
};

enum class Zone { Fond, Trait, Bordure };

// n colours told apart at a glance (the slices of the pie): hues spread by the golden angle.
std::vector<Rvb> couleursTranches(int n);

// Each colour button cycles its counter 1 … 9, 1 …; counter 0 is the state before the first press.
int compteurSuivant(int compteur);
Rvb couleur(Zone zone, int compteur);

} // namespace VueGraphe
