#pragma once

#include "AnalyseNom.h"

#include <QList>
#include <QString>
#include <QStringList>

// What renaming a folder after the EXIF dates will do, built whole before any file moves.
struct EntreePlanExif {
    QString ancien;       // file name in the folder
    QString nouveau;      // the dated name; empty when there is none
    QString raison;       // why the photo is not renamed; empty when it is
    bool conflit = false; // the new name is taken: "Renommer sans les conflits" skips it
    bool aRenommer() const { return raison.isEmpty(); }
};

struct PlanExif {
    QString dossier;
    QList<EntreePlanExif> entrees; // one per photo of the folder, in the folder's order
    int aRenommer() const;
    int conflits() const;
};

namespace PlanRenommageExif {

// Why a file name cannot be handled by the walk, empty when it can: a line break, a tab or a
// backslash, or a name over 255 bytes.
QString refusNom(const QString& nom);

// Reads the EXIF date of every photo; an already dated name is left alone.
PlanExif construire(const QString& dossier, const QStringList& fichiers, const FormatNoms& format,
                    int anneeMaxi);

} // namespace PlanRenommageExif
