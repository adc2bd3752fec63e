#pragma once

#include "RenommageSur.h"

#include <QString>

// The new name of the displayed photo: a copy under the new name, the original deleted a moment
// later, only once the copy succeeded.
namespace RenommerPhoto {

struct Resultat {
    RenommageSur::Issue issue = RenommageSur::Issue::Echec;
    QString copie;  // the new file
    QString detail; // why it failed
};

// Copies fichier (the photo on disk) to the new base name in its folder, with its own extension. A
// name unchanged, empty, holding a separator or already taken is refused; nothing is replaced.
Resultat copier(const QString& fichier, const QString& nouveauNom);

} // namespace RenommerPhoto
