/*
 * Copies the slideshow's items one at a time into the export folder, under names built by
 * NomExport, and keeps the counter from one call to the next. demarrer must run first to reset the
 * counter and the memory of the last item. Each copier call then names, checks and copies one
 * file. Any failure clears actif_ and sets echec_, which lets the caller stop the export.
 */
#include "ExportDocuments.h"

#include "EcritureSure.h"
#include "ErreursSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// The checks run in this order: a blank path, then a missing path or one that is not a folder,
// then a folder that cannot be written; an empty return means the folder is accepted.
QString ExportDocuments::refusDossier(const QString& dossier) const {
    const QFileInfo d(dossier);
    if (dossier.trimmed().isEmpty())
        return QStringLiteral("Il faut choisir le dossier où les photos seront copiées.");
    if (!d.exists() || !d.isDir())
        return QStringLiteral("Le dossier ") + dossier +
               QStringLiteral(" n'existe pas. Il faut choisir un dossier existant.");
    if (!d.isWritable())
        return QStringLiteral("Le dossier ") + dossier +
               QStringLiteral(" est en lecture seule : les photos ne peuvent pas y être copiées.");
    return {};
}

void ExportDocuments::demarrer(const Reglages& r) {
    reglages_ = r;
    compteur_ = NomExport::depart(r.premier, r.pas);
    actif_ = true;
    echec_ = false;
    derniereCible_.clear();
    dernierCompteur_.clear();
    dernierElement_.clear();
}

ExportDocuments::Copie ExportDocuments::copier(const NomExport::Element& e, const QString& fichierSource) {
    Copie c;
    c.source = fichierSource;
    QString compteur;
    if (reglages_.avecCompteur) {
        const QString element = e.rep + QLatin1Char('/') + e.nom;
        // A new counter value is drawn only when the folder or base name changes, so consecutive
        // items with one base name share a number; the empty check covers the first copy after
        // demarrer.
        if (element != dernierElement_ || dernierCompteur_.isEmpty())
            dernierCompteur_ = NomExport::suivant(compteur_);
        dernierElement_ = element;
        compteur = dernierCompteur_;
    }
    const QString nom = NomExport::nomCible(e, compteur, reglages_.mot);
    const QDir d(reglages_.dossier);
    c.cible = d.filePath(nom);
    const auto echec = [&](const QString& raison) {
        c.reussie = false;
        c.raison = raison;
        actif_ = false;
        echec_ = true;
        return c;
    };
    // A slash in the built name would point into another folder, and a leading dot would make a
    // hidden file, so both are refused.
    if (nom.contains(QLatin1Char('/')) || nom.startsWith(QLatin1Char('.')))
        return echec(QStringLiteral("nom de fichier impossible"));
    // A name already taken (by an earlier copy, or the source itself) gets the next free number.
    c.cible = d.filePath(NomExport::nomLibre(reglages_.dossier, nom));
    // The paths are compared in absolute form so that a relative export folder still matches the
    // source.
    if (QFileInfo(c.cible).absoluteFilePath() == QFileInfo(fichierSource).absoluteFilePath())
        return echec(QStringLiteral("la copie serait le fichier lui-même"));
    // Through the safe write: a full disk or a kill never leaves half a copy under the target's name.
    QString raison;
    if (!EcritureSure::copier(fichierSource, c.cible, &raison))
        return echec(raison);
    QFile cible(c.cible);
    // The modification time is set after the copy; if the target cannot be opened, the copy still
    // counts as done and keeps its own time.
    if (cible.open(QIODevice::ReadWrite))
        cible.setFileTime(QFileInfo(fichierSource).lastModified(), QFileDevice::FileModificationTime);
    derniereCible_ = c.cible;
    return c;
}
