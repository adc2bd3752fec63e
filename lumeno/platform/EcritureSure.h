#pragma once

#include <QByteArray>
#include <QString>

// The one way the program replaces a file: the new bytes go into a temporary file beside the target
// (hidden, a short name of a fixed form that no photo has: ".lumeno-XXXXXX.tmp"), every write is
// checked, the temporary is forced to the disk when it holds the user's data, then renamed over the
// target (and the folder synced, so the rename lasts too). A failure at any step removes the
// temporary and leaves the old file as it was; the reason comes back in French ("disque plein").
namespace EcritureSure {

enum class Donnees {
    Utilisateur, // comments, photos, playlists, lists, contexts: synced before the rename
    Programme,   // files the program makes again by itself (thumbnails): not synced
};

// Replaces (or creates) chemin with octets. A symbolic link stays a link: its target gets the bytes.
// The new file keeps the permission bits of the file it replaces.
bool ecrire(const QString& chemin, const QByteArray& octets, QString* raison = nullptr,
            Donnees donnees = Donnees::Utilisateur);

// What creer did.
enum class Creation {
    Faite,      // the file is there, whole
    Existe,     // the name is taken: nothing was written
    Impossible, // this file system has no anonymous files, or a step failed: nothing is left, and
                // ecrire does the work (and says why it fails)
};

// Creates chemin with octets when the name is free, for a file the program makes again by itself
// (not synced). The bytes go into an anonymous file of the folder, which gets its name only once
// they are all written: a killed or full-disk run leaves neither half a file nor a temporary. Cheaper
// than ecrire for a folder of thousands of new files (one rename less, no temporary name).
Creation creer(const QString& chemin, const QByteArray& octets);

// Copies the regular file source over (or as) cible the same way, without holding it in memory.
// A new file takes the source's permission bits, a replaced one keeps its own. A FIFO, a device or a
// folder as the source, or a copy of a file onto itself, is refused.
bool copier(const QString& source, const QString& cible, QString* raison = nullptr,
            Donnees donnees = Donnees::Utilisateur);

// True for the names of the temporaries made here (a run killed in the middle leaves one).
bool estTemporaire(const QString& nomFichier);

// Removes the temporaries left in a folder by an earlier run that was killed; returns how many.
int nettoyer(const QString& dossier);

} // namespace EcritureSure
