/*
 * Builds the copy step of renaming a photo: it splits the current name at its last dot, refuses a
 * new name that is unchanged or invalid, and hands the copy next to the original to
 * RenommageSur::copier.
 */
#include "RenommerPhoto.h"

#include <QFileInfo>

namespace RenommerPhoto {

Resultat copier(const QString& fichier, const QString& nouveauNom) {
    Resultat r;
    const QString n = nouveauNom.trimmed();
    const QFileInfo info(fichier);
    const QString nom = info.fileName();
    // The last dot only: for photo.tar.gz the base is photo.tar and the extension .gz, and a name
    // with no dot is all base.
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    const QString extension = point < 0 ? QString() : nom.mid(point);
    const QString base = point < 0 ? nom : nom.left(point);
    // An unchanged name returns with issue still at its default, Echec, and no copy path.
    if (n == base) {
        r.detail = QStringLiteral("le nom n'a pas changé");
        return r;
    }
    if (!RenommageSur::nomFichierValide(n) || !RenommageSur::nomFichierValide(n + extension)) {
        r.issue = RenommageSur::Issue::NomInvalide;
        r.detail = RenommageSur::texte(r.issue);
        return r;
    }
    r.copie = info.absolutePath() + QLatin1Char('/') + n + extension;
    r.issue = RenommageSur::copier(fichier, r.copie, &r.detail);
    return r;
}

} // namespace RenommerPhoto
