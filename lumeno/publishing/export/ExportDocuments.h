#pragma once

#include "NomExport.h"

#include <QString>

// The export of the items the slideshow shows: while it is active each item is copied into one
// folder under its new name. A copy never replaces a file (a name already taken gets "-2", "-3" …),
// never lands on its source, and keeps the source's modification time.
class ExportDocuments {
public:
    struct Reglages {
        QString dossier;
        QString mot;
        bool avecCompteur = true;
        QString premier = QStringLiteral("6");
        QString pas = QStringLiteral("2");
    };

    // The export validated: a clear message when the folder cannot receive the copies.
    QString refusDossier(const QString& dossier) const;
    void demarrer(const Reglages& r);
    void arreter() {
        actif_ = false;
        echec_ = false;
    }
    bool actif() const { return actif_; }
    // The export ended on a failed copy (already told to the user).
    bool finiSurEchec() const { return echec_; }
    const QString& dossier() const { return reglages_.dossier; }

    struct Copie {
        bool reussie = true;
        QString source;
        QString cible;
        QString raison;
    };
    // Copies the item's file (its real path on disk). A failure ends the export.
    Copie copier(const NomExport::Element& e, const QString& fichierSource);
    // The last target, shown under the photo.
    const QString& derniereCible() const { return derniereCible_; }
    const NomExport::Compteur& compteur() const { return compteur_; }

private:
    Reglages reglages_;
    NomExport::Compteur compteur_;
    bool actif_ = false;
    bool echec_ = false;
    QString derniereCible_;
    // The counter part given last and the item (folder and base name) it went to: a comment and
    // its photo share one base name and are shown one after the other, and keep one number.
    QString dernierCompteur_;
    QString dernierElement_;
};
