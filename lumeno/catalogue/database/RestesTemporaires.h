#pragma once

#include <QString>

// A scan builds the new catalogue (and its date cache) in a temporary file beside the live one,
// named "Lumeno1.mdb.XXXXXX" ("LumenoDates.db.XXXXXX"), and renames it into place once complete.
// A scan killed before that leaves the temporary file behind; the next start removes it.
namespace RestesTemporaires {

// True for the name of such a temporary file: one of the two names, a dot and six letters or digits.
bool estResteScan(const QString& nomFichier);

// Removes the leftovers of the program folder (regular files only); returns how many went.
int enleverRestesScan(const QString& dossierProgramme);

} // namespace RestesTemporaires
