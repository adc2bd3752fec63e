#pragma once

#include <QFileDevice>
#include <QString>

// File operations of the update. A program file is never left half written: the new content goes to
// a temporary name beside the target and is renamed over it, so the target is either the old file or
// the new one, whatever happens between.
namespace CopieFichiers {

// The temporary copy is the target's name followed by this: a copy cut by a crash is found by its name
// and removed at the next start.
inline const QString kSuffixeCopie = QStringLiteral(".maj-copie");

// Copies source over cible (replacing it) through a temporary name, keeping the source's modification
// time. The copy takes the mode of the file it replaces (the source's when there is none); a program
// is executable whatever the source's mode. A copy of a file onto itself is refused. On failure the
// target is unchanged and erreur says why, in French.
bool remplacer(const QString& source, const QString& cible, QString* erreur = nullptr,
               bool programme = false);

// The mode the copy of source over cible gets.
QFileDevice::Permissions modeCopie(const QString& source, const QString& cible, bool programme);

// True when both paths name the same existing file or folder (same device and inode), whatever the
// spelling (a trailing "/", "..", a symbolic link).
bool memeEntree(const QString& a, const QString& b);

// Gives the owner the right to write an existing file; true when the file is writable afterwards.
bool rendreModifiable(const QString& fichier);

// Deletes a regular file or a symbolic link (never what the link points to). True when it is gone.
bool effacer(const QString& fichier, QString* erreur = nullptr);

} // namespace CopieFichiers
