#pragma once

#include "IndexNoms.h"
#include "RenommageSur.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// One rename: full paths.
struct Renommage {
    QString ancien;
    QString nouveau;
};

// A rename that cannot be done, and why.
struct RenommageRefuse {
    Renommage renommage;
    RenommageSur::Issue issue = RenommageSur::Issue::Echec;
    QString detail;
};

// What a walk really did.
struct BilanRenommage {
    QList<Renommage> faits;         // renamed, and still so
    QList<RenommageRefuse> refuses; // checked out before the first rename, or failed on the way
    bool annule = false;            // a failure undid the renames already done
    QList<Renommage> nonAnnules;    // files the walk could not put back where they were (named to the user)
    bool sansJournal = false;       // the journal could not be written: nothing was renamed
    int nombreFaits() const { return int(faits.size()); }
};

// The files of one folder as a listing found them: their names end to end, and the index of the
// names (views on texte).
struct FichiersDossier {
    QString texte;
    IndexNoms index;
};

// A whole walk of renames, checked before the first one. Every target must be a valid name, free on
// disk (or freed by another rename of the same walk) and claimed once; chains and swaps of names
// within the walk go through temporary names, so no rename ever meets a file still in place. A name
// the walk cannot handle (a line break, a tab or a backslash in it) is refused alone, never the walk.
class PlanRenommage {
public:
    enum class SiEchec {
        Continuer, // a rename that fails is skipped and named; the others go on
        Annuler,   // the first failure undoes everything done
    };

    // A source already planned is left with its first target.
    void ajouter(const QString& ancien, const QString& nouveau);
    // The same for a caller that knows ancien is not planned yet and differs from nouveau (a walk of
    // tens of thousands of files looks nothing up).
    void ajouterUnique(const QString& ancien, const QString& nouveau) {
        groupes_.reset();
        renommages_.append({ancien, nouveau});
    }
    // Room for n renames, for a walk planned in one go.
    void reserver(qsizetype n) { renommages_.reserve(n); }
    bool vide() const { return renommages_.isEmpty(); }
    qsizetype taille() const { return renommages_.size(); }
    const QList<Renommage>& renommages() const { return renommages_; }

    // The files on disk, folder by folder (file names), when the caller listed the folders already;
    // else each target is looked up on disk.
    void fichiersPresents(QHash<QString, std::shared_ptr<const FichiersDossier>> presents) {
        presents_ = std::move(presents);
        avecPresents_ = true;
    }

    // The renames that cannot be done, with the reason of each; a rename whose target is the name of a
    // file kept in place by a refusal is refused too. Empty: the whole walk may start.
    QList<RenommageRefuse> verifier() const;
    // The same walk without these renames.
    PlanRenommage sans(const QList<RenommageRefuse>& refus) const;
    // Runs the walk (call verifier() first: execute refuses nothing itself but the system may). With a
    // journal path, every move is on the disk before it is made (see MarcheRenommage).
    BilanRenommage executer(SiEchec siEchec, const QString& cheminJournal = {}, const QString& outil = {},
                            QString* erreurJournal = nullptr) const;

private:
    struct Groupes;
    // The renames grouped by folder, worked out once for the check and the walk.
    const Groupes& groupes() const;
    bool existe(const QString& chemin, QStringView nom, std::size_t hash, const IndexNoms* presents) const;

    QList<Renommage> renommages_;
    // The sources of renommages_[0, sourcesVues_) (only ajouter() looks sources up, and builds it then).
    QSet<QString> sources_;
    qsizetype sourcesVues_ = 0;
    QHash<QString, std::shared_ptr<const FichiersDossier>> presents_;
    bool avecPresents_ = false;
    mutable std::shared_ptr<const Groupes> groupes_;
};

// The first few refusals in one French text, for a message box.
QString resumeRefus(const QList<RenommageRefuse>& refus, int maxi = 5);
