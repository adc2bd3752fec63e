#include "ComptageAnnees.h"

#include "LectureReglages.h"
#include "Nombres.h"
#include "Sqlite.h"

#include <algorithm>
#include <limits>

namespace {

// The settings must reach this line for the bounds to be trusted.
constexpr int kDerniereLigneUtile = 57;

} // namespace

QString ComptesAnnees::libelle(int r) const {
    if (r == 1)
        return QStringLiteral("0000");
    if (r < 1 || r > N)
        return {};
    return Nombres::texteSigne(bornes.AnneeMini + r - 2);
}

namespace ComptageAnnees {

std::optional<BornesAnnees> lireBornes(const QString& dossierProgramme) {
    const LectureReglages l = lireReglages(dossierProgramme);
    if (l.issue == IssueLectureReglages::Absent || l.lignesLues < kDerniereLigneUtile)
        return std::nullopt;
    return BornesAnnees{l.reglages.AnneeMini, l.reglages.AnneeMaxi};
}

ComptesAnnees lignes(const BornesAnnees& bornes) {
    ComptesAnnees c;
    c.bornes = bornes;
    // An empty catalogue leaves the smallest year above the largest: the undated row remains.
    const qint64 n = qint64(bornes.AnneeMaxi) - bornes.AnneeMini + 2;
    c.N = int(std::clamp<qint64>(n, 1, ComptesAnnees::kLignesMaxi + 1));
    return c;
}

std::optional<ComptesAnnees> compter(SqliteDatabase& base, const BornesAnnees& bornes) {
    ComptesAnnees c = lignes(bornes);
    if (c.N > ComptesAnnees::kLignesMaxi)
        return std::nullopt;
    // One row a year, counted by the engine: the same figures as a walk of every record.
    SqliteStatement q(base, "SELECT Annee, COUNT(*) FROM Table1 GROUP BY Annee ;");
    while (q.step()) {
        const qint64 annee = q.integer(0);
        const qint64 nombre = q.integer(1);
        const qint64 r = annee == 0 ? 1 : annee - bornes.AnneeMini + 2;
        if (r < 1 || r > ComptesAnnees::kLignesMaxi)
            return std::nullopt;
        c.comptes[r - 1] = qint32(std::min<qint64>(nombre, std::numeric_limits<qint32>::max()));
        c.total += nombre;
    }
    return c;
}

} // namespace ComptageAnnees
