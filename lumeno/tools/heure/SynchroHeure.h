#pragma once

#include "PlanRenommage.h"

#include <QString>

#include <optional>

// The shift of the time of day written in dated names "AAAA-MM-JJ-HHMMSS-…" across one folder, so
// that the photos of several cameras of one event sort in one order.
namespace SynchroHeure {

struct Heure {
    int h = 0, m = 0, s = 0;
};

// The typed time: "HHMMSS" (a shorter text is completed with zeros, "12" is 12:00:00; colons are
// allowed, "12:30:10"). Nothing when it is not a time of day ("25:61:00", "Non OK").
std::optional<Heure> lireSaisie(const QString& texte);

// A file name (with its extension) that carries a date and a time: at least 20 characters, "-" at
// positions 5, 8, 11 and 18, digits for the day and the time.
bool participe(const QString& nomFichier);

// The time of a dated name; nothing when the name does not pass the test above.
std::optional<Heure> heureDuNom(const QString& nomFichier);

// The shift, unit by unit (no borrowing between units here).
struct Decalage {
    int h = 0, m = 0, s = 0;
};
Decalage decalage(const Heure& actuelle, const Heure& nouvelle);

// The name with its time shifted. A day moved past the month's end becomes 32 (31, 30…); a day
// moved before the 1st stays while the hour wraps; year and month never change.
QString nouveauNom(const QString& nomFichier, const Decalage& d);

struct PlanDossier {
    PlanRenommage plan;
    int fichiers = 0; // files of the folder, taking part or not
};
PlanDossier planifier(const QString& dossier, const Decalage& d);

} // namespace SynchroHeure
