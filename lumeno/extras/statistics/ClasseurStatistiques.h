#pragma once

#include <QString>

#include <functional>

class SqliteDatabase;

// The statistics workbook: the sheet "Photos" holds one row a catalogue record (quantity, year,
// month, folder, name, type and the words of the name, one a column), the sheet "Graphe" the
// records of each year and a column chart of them. Every text goes into its cell as a string,
// never as a formula.
namespace ClasseurStatistiques {

inline const QString kNomClasseur = QStringLiteral("Statistiques_Photos.xlsx");
constexpr int kColonneNombreLignes = 49; // "Nbr lignes" and the count beside it (1-based)
constexpr int kMotsEntete = 20;          // header columns "Mots-1" … "Mots-20"

struct Resultat {
    bool reussi = false;
    QString erreur; // in French, for the message line
    qint64 lignes = 0;
    int anneesGraphe = 0; // rows of the chart's data
};

// Called with k every 100 records (k = 100, 200 …).
using Progression = std::function<void(qint64 k)>;

// Writes the workbook of the catalogue in key order. The file is built beside the target under a
// temporary name and renamed over it once complete: a failure leaves any earlier workbook as it was.
Resultat ecrire(SqliteDatabase& catalogue, const QString& cheminClasseur,
                const Progression& progression = {});

} // namespace ClasseurStatistiques
