#pragma once

#include "PlanRenommage.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One catalogue record as the renaming tools see it.
struct FicheCatalogue {
    QString rep;
    QString nom; // as stored: a final space kept as the marker character
    QString type;
    int valide = 0;
};

// A whole-catalogue renaming walk: the records in key order, each file's new base name from a rule,
// checked all together before the first rename.
namespace MarcheCatalogue {

// Every record of the catalogue file, in key order. False when it cannot be read.
bool lireFiches(const QString& cheminCatalogue, std::vector<FicheCatalogue>& fiches,
                QString* erreur = nullptr);

// The new base name of a record (nom with its final space), or nothing to leave it alone. Called
// once for each base name of a folder: the other files of that base (the comment of a photo) take
// the same new name.
using Regle = std::function<std::optional<QString>(const FicheCatalogue&, const QString& nom)>;
// The name to give instead when the rule's name is taken; compte is the number of names planned.
using Secours = std::function<std::optional<QString>(const FicheCatalogue&, const QString& nom, int compte)>;

struct Planification {
    PlanRenommage plan;
    int introuvables = 0; // records whose file is not on disk
};

// Plans the walk. Each folder is listed once; the files are found on disk as the catalogue names
// them (letter case and the m99 extension resolved); comments (.txt, .TXR) beside a renamed file
// follow it even when the catalogue does not hold them.
Planification planifier(const std::vector<FicheCatalogue>& fiches, const Regle& regle,
                        const Secours& secours = {});

} // namespace MarcheCatalogue
