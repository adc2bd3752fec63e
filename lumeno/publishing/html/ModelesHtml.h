#pragma once

#include <QString>
#include <QStringList>

// The template files of an album: pictures, the album's home page and frames, the entry pages and
// the CD files. They are copied, never written over: a file already in the project folder (or at
// the root) is kept, so a user's own version of a page stays. Each is taken from the root's
// x-Lumeno/Lumeno/Html folder first, then from the program folder, then from the copy built into
// the program.
namespace ModelesHtml {

// Into the project folder, in this order.
QStringList fichiersProjet();

// Into the root: LisezMoi.htm, autorun.inf (CD projects only), autostart.ini, and LisezMoi-CD.txt
// stored as LisezMoi.txt.
struct FichierRacine {
    QString source;
    QString cible;
};
QList<FichierRacine> fichiersRacine(bool projetCd);

// The built-in copy of a template (a Qt resource path), or an empty string when there is none.
QString copieInterne(const QString& nom);

// Copies one template (a file or a built-in copy) through a temporary renamed over cible, so a killed
// or full-disk run leaves no half template under its name. The copy is the user's to edit: it is
// writable whatever the source's mode (a built-in copy is read-only).
bool copier(const QString& source, const QString& cible);

// Copies the missing template files. Returns the names that could not be copied.
QStringList copierProjet(const QString& racine, const QString& dossierProgramme,
                         const QString& dossierProjet);
QStringList copierRacine(const QString& racine, const QString& dossierProgramme, bool projetCd);

} // namespace ModelesHtml
