/*
 * Puts a folder and a name together with a slash between them, and strips a folder's final
 * slashes.
 */
#include "Chemins.h"

namespace Chemins {

QString joindre(const QString& dossier, const QString& nom) {
    return dossier.endsWith(QLatin1Char('/')) ? dossier + nom : dossier + QLatin1Char('/') + nom;
}

QString sansSeparateurFinal(QString chemin) {
    // Stopping at one character keeps the root: "///" ends as "/".
    while (chemin.size() > 1 && chemin.endsWith(QLatin1Char('/')))
        chemin.chop(1);
    return chemin;
}

} // namespace Chemins
