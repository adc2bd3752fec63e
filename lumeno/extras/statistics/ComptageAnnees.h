#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

class SqliteDatabase;

// The year bounds of the statistics, taken from the settings file (not from the catalogue).
struct BornesAnnees {
    int AnneeMini = 0;
    int AnneeMaxi = 0;
};

// The rows of the statistics window: row 1 the undated records ("0000"), then one row a year from
// the smallest year to the largest. Records of years past the largest are counted in rows that are
// not shown, up to the last row the table holds.
struct ComptesAnnees {
    static constexpr int kLignesMaxi = 250;

    BornesAnnees bornes;
    int N = 0;                                 // rows shown: largest − smallest + 2 (at least 1)
    std::array<qint32, kLignesMaxi> comptes{}; // comptes[r − 1]: count of row r
    qint64 total = 0;

    // Label of row r (1-based): "0000", then the year as signed number text (" 2003").
    QString libelle(int r) const;
    qint32 compte(int r) const { return r >= 1 && r <= kLignesMaxi ? comptes[r - 1] : 0; }
};

namespace ComptageAnnees {

// Reads the bounds from dossierProgramme/Lumeno1.txt (line 8 the largest year, line 9 the
// smallest). Nothing when the file cannot be read or ends before line 57.
std::optional<BornesAnnees> lireBornes(const QString& dossierProgramme);

// Empty rows for these bounds.
ComptesAnnees lignes(const BornesAnnees& bornes);

// Counts the records of Table1 by year. Nothing when a record falls outside the 250 rows of the
// table (a year before the smallest, or far past the largest): the count ends there.
// Engine errors throw SqliteError.
std::optional<ComptesAnnees> compter(SqliteDatabase& base, const BornesAnnees& bornes);

} // namespace ComptageAnnees
