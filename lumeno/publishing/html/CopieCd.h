#pragma once

#include <QString>
#include <QStringList>

// The complements copied next to a CD album at the generator's stop: the program's languages and
// plug-ins, its x-Lumeno tree and, when it holds a new version, the programs with an empty catalogue.
namespace CopieCd {

struct Resultat {
    bool ok = true;
    QString message;     // the failure, for the user
    QStringList visites; // every source folder walked, in order
};

// Copies the files of source into cible, then of each sub-folder down to three levels below
// source; deeper folders are left. Existing files are replaced (through a temporary name).
Resultat copierArbre(const QString& source, const QString& cible);

Resultat copier(const QString& dossierProgramme, const QString& racine);

} // namespace CopieCd
