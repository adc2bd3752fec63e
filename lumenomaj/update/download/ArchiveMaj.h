#pragma once

#include <QString>
#include <QStringList>

// The downloaded update archive (a zip), unpacked into a new private folder. Nothing of it may land
// outside that folder: entries with "..", absolute paths, links and special files are refused, and
// an archive that unpacks to more than the limits (a zip bomb) is abandoned with its folder.
namespace ArchiveMaj {

struct Limites {
    qint64 octetsMaxi = 1024LL * 1024 * 1024; // all files together
    int entreesMaxi = 20000;
};

struct Extraction {
    bool ok = false;
    QString dossier;          // the private folder (removed again on failure)
    QString dossierProgramme; // the folder inside it that holds the main program, when any
    QString erreur;           // in French, with ok false
    QStringList refusees;     // entries left out, with the reason
};

// Unpacks archive into a new folder "Lumeno-maj-XXXXXX" made in dossierParent.
Extraction extraire(const QString& archive, const QString& dossierParent, const Limites& limites = {});

} // namespace ArchiveMaj
