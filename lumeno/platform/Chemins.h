#pragma once

#include <QString>

// Paths as the program writes them ("/" between the parts), put together from a folder and a name.
namespace Chemins {

// The folder and the name with one "/" between them, whether the folder ends with one or not.
QString joindre(const QString& dossier, const QString& nom);

// A folder written with or without its final "/" ("/" itself stays "/").
QString sansSeparateurFinal(QString chemin);

} // namespace Chemins
