#pragma once

#include "RemplacementFichier.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>

#include <vector>

// The second step of a safe replace, for one file or a group of them: each temporary is made durable
// (the syncs of the group are issued together, so that the disk and its journal serve them in one
// go), then only those that reached the disk are renamed over their targets, then each folder touched
// is synced once so that the renames last too. A file whose write or sync failed keeps its old
// version and loses its temporary; the others of the group are replaced all the same.
class GroupeRemplacements {
public:
    using Synchronisation = int (*)(int descripteur);

    // The sync of each temporary: fdatasync; tests put a failing disk in its place.
    explicit GroupeRemplacements(Synchronisation synchroniser = nullptr) {
        definirSynchronisation(synchroniser);
    }
    void definirSynchronisation(Synchronisation synchroniser);
    // Pending temporaries are removed: the owner decides whether to commit first.
    ~GroupeRemplacements() = default;
    GroupeRemplacements(const GroupeRemplacements&) = delete;
    GroupeRemplacements& operator=(const GroupeRemplacements&) = delete;

    // A prepared file (written and finished) joins the group.
    void ajouter(RemplacementFichier remplacement);
    qsizetype taille() const { return qsizetype(enAttente_.size()); }
    bool estVide() const { return enAttente_.empty(); }
    // Milliseconds since the oldest pending file joined (0 when empty).
    qint64 age() const { return enAttente_.empty() ? 0 : depuis_.elapsed(); }

    struct Resultat {
        QString cible;
        QString erreur; // empty: the target holds its new version, on the disk
    };
    // Commits the group in the order the files joined; the group is empty afterwards.
    QList<Resultat> valider();
    // Removes every pending temporary; the targets stay as they were.
    void abandonner() { enAttente_.clear(); }

private:
    Synchronisation synchroniser_ = nullptr;
    std::vector<RemplacementFichier> enAttente_;
    QElapsedTimer depuis_;
};
