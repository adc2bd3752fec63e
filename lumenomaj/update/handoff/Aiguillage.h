#pragma once

#include "CommandeMaj.h"

#include <QString>
#include <QStringList>

// The job LumenoMaj picks at start from the files of the program folder.
struct Travail {
    enum class Genre {
        Commande,     // the command file names a job: see commande
        Phase2,       // LumenoLog3.tmp: phase 2 of the update
        Phase1,       // LumenoLog1.tmp: phase 1 of the update
        LancerLumeno, // nothing to do: start Lumeno and end
        // An update is in progress but one of its markers is not a regular file (a folder, a link, a
        // FIFO): the update ends with an error instead of running on it.
        MarqueurInvalide,
    };
    Genre genre = Genre::LancerLumeno;
    CommandeMaj commande;     // with Genre::Commande
    QStringList remarques;    // what went wrong reading the files, for the log
    QString marqueurInvalide; // with Genre::MarqueurInvalide: the path of the first odd marker
};

namespace Aiguillage {

// The command file is read only when no update was requested (LumenoLog1.tmp absent), so a leftover
// command never disturbs an update; then marker 3 comes before marker 1. A marker counts only as a
// regular file; while an update is in progress, any marker that is something else stops it.
Travail choisir(const QString& dossierProgramme);

// True when something by that name is there, a dangling link included.
bool present(const QString& chemin);
// True for a regular file that is not a link: the only form a marker written by the programs has.
bool fichierOrdinaire(const QString& chemin);
// The update's files of the program folder that are present but not regular files.
QStringList marqueursInvalides(const QString& dossierProgramme);

} // namespace Aiguillage
