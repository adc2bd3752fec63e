#pragma once

#include <QString>

// One line of Lumeno-Php-MyBase.txt, the list of photos read by the photo web site's PHP pages:
// comma-separated fields without quoting, so an item whose texts hold a comma or a line break cannot
// be written (its line would shift every later field).
namespace LignePhp {

struct Fiche {
    QString clef;
    QString nom;
    QString dossier; // relative to the root, with "/" between folders
    int annee = 0;
    int mois = 0;
    QString type;
    QString mots;    // each word followed by "-"
    int largeur = 0; // the enlarged size of the photo pages
    int hauteur = 0;
};

// The line, or a null string when a text of the item holds a comma or a line break.
QString ligne(const Fiche& f);

} // namespace LignePhp
