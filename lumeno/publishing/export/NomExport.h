#pragma once

#include <QString>

// The name an exported item gets: its date, an optional counter, an optional word and its words.
namespace NomExport {

// The item as the export sees it.
struct Element {
    QString rep; // folder
    QString nom; // base name
    QString type;
    QString clef;
    QString mots; // each word followed by "-"
    int annee = 0;
    int mois = 0;
    int valide = 4; // the date code of the name
};

// The counter of an export: the value used last and the step.
struct Compteur {
    int valeur = 0;
    int pas = 1;
};

// From the typed first number and step: the value before the first copy (the first copy carries
// the first number) and the step, both within bounds.
Compteur depart(const QString& premier, const QString& pas);

// Raises the counter by its step (past 9997 it starts again at 1) and gives "-0006".
QString suivant(Compteur& c);

// The file name (without folder) for the item, with the counter part ("-0006", or empty) and the
// typed word. Doubled dashes are made single.
QString nomCible(const Element& e, const QString& partieCompteur, const QString& mot);

// The next free name in the folder: the name itself, else "name-2.ext", "name-3.ext" …
QString nomLibre(const QString& dossier, const QString& nomFichier);

} // namespace NomExport
