#pragma once

#include "PlanRenommage.h"

#include <QString>
#include <QStringList>

// The folder tools: web-safe names in the first-level folders of a root, and names prefixed by each
// file's date in one folder.
namespace RenommageDossiers {

struct PlanWeb {
    PlanRenommage plan;
    QStringList tropLongs; // bases longer than 70 characters, named to the user, not shortened
};

// The photos and comments of every first-level folder of racine (hidden ones left out).
PlanWeb planWeb(const QString& racine);

// Names that are not UTF-8 (written by an old system or unpacked from a zip) cannot be catalogued:
// every such file and folder name below racine is read as Windows-1252 and renamed so ("caf\xe9.jpg"
// becomes "café.jpg"), never over an existing name. Hidden entries and our own x-Lumeno folders are
// left alone.
struct NomsRelus {
    int renommes = 0;
    QStringList echecs; // the paths left as they were, their odd bytes escaped
};
NomsRelus relireNomsWindows1252(const QString& racine);
// The first-level folders of racine, in name order, hidden ones left out.
QStringList sousDossiers(const QString& racine);

struct PlanDate {
    PlanRenommage plan;
    int fichiers = 0; // files listed in the folder
};

// Every file of the folder, in name order, prefixed by its modification date and time and the word.
// The first file that already carries its date stops the renaming for the rest of the folder.
PlanDate planDate(const QString& dossier, const QString& mot);

} // namespace RenommageDossiers
