#pragma once

#include <QString>

// The check of a downloaded update archive against the SHA-256 published beside it on the site
// ("Lumeno00.zip.sha256": the 64 hexadecimal digits, optionally followed by the file name, as
// sha256sum writes it). Nothing of an archive is unpacked before it passes: whoever could serve a
// file under the update's address could otherwise have the program install and run it.
namespace ControleArchive {

struct Resultat {
    bool ok = false;
    QString erreur; // in French, with ok false
};

// The name of the checksum file of an archive: the archive's name followed by ".sha256".
QString fichierSomme(const QString& archive);

// Compares the archive's SHA-256 with the one of its checksum file; a missing or unreadable
// checksum refuses the archive like a mismatch does.
Resultat verifier(const QString& archive);

} // namespace ControleArchive
