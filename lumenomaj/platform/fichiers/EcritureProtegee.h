#pragma once

#include <QByteArray>
#include <QString>

// The one way the utility replaces a file: the new bytes go into a temporary file beside the target,
// every write is checked, the temporary is forced to the disk when it holds the user's data, then
// renamed over the target (and the folder synced, so the rename lasts too). A failure at any step
// removes the temporary and leaves the old file as it was; the reason comes back in French.
//
// Every temporary of the utility has the same short name of a fixed form, ".lumenomaj-XXXXXXXX.tmp",
// never built from the target's name (a 230-byte photo name would make it too long), so that a run
// killed in the middle leaves names that the next job in the folder recognises and removes.
namespace EcritureProtegee {

enum class Donnees {
    Utilisateur, // photos, lists, the registry store, mimeapps.list: synced before the rename
    Programme,   // files made again on the next run (logs, markers): not synced
};

// Replaces (or creates) chemin with octets. A symbolic link stays a link: its target gets the bytes.
// The new file keeps the permission bits of the file it replaces.
bool ecrire(const QString& chemin, const QByteArray& octets, QString* raison = nullptr,
            Donnees donnees = Donnees::Utilisateur);

struct OptionsCopie {
    // The temporary's name, when the caller's own recovery looks for a name of its own (the update's
    // "NAME.maj-copie"); empty: the utility's short fixed form, in the target's folder.
    QString temporaire;
    // The copy's permission bits; -1: those of the file it replaces, or the source's for a new one.
    int mode = -1;
    // The copy keeps the source's modification time.
    bool garderDate = false;
};

// Copies the regular file source over (or as) cible the same way, without holding it in memory. A
// FIFO, a device or a folder as the source, or a copy of a file onto itself, is refused.
bool copier(const QString& source, const QString& cible, QString* raison = nullptr,
            Donnees donnees = Donnees::Utilisateur, OptionsCopie options = {});

// Creates a new temporary in dossier, exclusively (never an existing file, nor a planted link), and
// returns its open descriptor (write-only), or -1 with the reason in French.
int creerTemporaire(const QString& dossier, QString* chemin, QString* raison = nullptr);

// True for the names of the temporaries made here, and for the longer ones of earlier versions
// (".NAME.jpg.xxxxxxxx.enregistrement"), which a killed run may have left too.
bool estTemporaire(const QString& nomFichier);

// Removes the temporaries left in a folder by an earlier run that was killed; returns how many.
int nettoyer(const QString& dossier);

} // namespace EcritureProtegee
