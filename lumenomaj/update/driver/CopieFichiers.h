#pragma once

#include <QString>

// File operations of the update. A program file is never left half written: the new content goes to
// a temporary name beside the target and is renamed over it, so the target is either the old file or
// the new one, whatever happens between.
namespace CopieFichiers {

// Copies source over cible (replacing it) through a temporary name; the copy keeps the source's mode
// bits (a program stays executable) and modification time. A copy of a file onto itself is refused.
// On failure the target is unchanged and erreur says why, in French.
bool remplacer(const QString& source, const QString& cible, QString* erreur = nullptr);

// True when both paths name the same existing file or folder (same device and inode), whatever the
// spelling (a trailing "/", "..", a symbolic link).
bool memeEntree(const QString& a, const QString& b);

// Gives the owner the right to write an existing file; true when the file is writable afterwards.
bool rendreModifiable(const QString& fichier);

// Deletes a regular file or a symbolic link (never what the link points to). True when it is gone.
bool effacer(const QString& fichier, QString* erreur = nullptr);

} // namespace CopieFichiers
