/*
 * Checks the flagged dates of a scan's files in batches of at most 256. The checks run on one
 * thread plus whoever calls attendre(), and both take batch numbers from one atomic counter. A
 * changed row sets a shared flag that stops them both. attendre() then joins the thread, returns
 * the tally and resets it.
 */
#include "VerificationDates.h"

#include <QFile>

#include <algorithm>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A vector of 600 files gives the batches [0,256), [256,512) and [512,600).
constexpr size_t kFichiersParLot = 256;

} // namespace

void VerificationDates::lancer(std::deque<std::vector<FichierTraite>>& traites, int AnneeMaxi) {
    // Joins any earlier run first: the thread reads lots_ without a lock, so it must be gone
    // before lots_ is rebuilt.
    arreter();
    lots_.clear();
    for (std::vector<FichierTraite>& fichiers : traites) {
        for (size_t debut = 0; debut < fichiers.size(); debut += kFichiersParLot)
            lots_.push_back({&fichiers, debut, std::min(fichiers.size(), debut + kFichiersParLot)});
    }
    AnneeMaxi_ = AnneeMaxi;
    suivant_ = 0;
    arrete_ = false;
    lignesChangees_ = false;
    datesLues_ = 0;
    if (lots_.empty())
        return;
    try {
        fil_ = std::thread([this] { travailler(); });
    } catch (const std::system_error&) {
        // No thread to be had: attendre() looks at every photo itself.
    }
}

void VerificationDates::travailler() {
    while (!arrete_.load(std::memory_order_relaxed)) {
        // Each index goes to one caller only. The stop flag is read relaxed, so a worker may start
        // one more batch after it is set.
        const size_t i = suivant_.fetch_add(1);
        if (i >= lots_.size())
            return;
        // One row that no longer holds and every file is worked out again: the rest need no look.
        if (!verifierLot(lots_[i])) {
            lignesChangees_ = true;
            arrete_ = true;
        }
    }
}

bool VerificationDates::verifierLot(const Lot& lot) {
    int dossier = -1;
    int lues = 0;
    bool tiennent = true;
    for (size_t k = lot.debut; k < lot.fin && tiennent; ++k) {
        FichierTraite& f = (*lot.fichiers)[k];
        if (!f.dateAVerifier)
            continue;
        // The folder is opened once per batch, from its first flagged file, and not at all when no
        // file is flagged. Failing to open it counts as a changed row.
        if (dossier < 0) {
            dossier =
                ::open(QFile::encodeName(f.dossier->chemin).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dossier < 0)
                return false;
        }
        switch (verifierDateDuCache(dossier, f, AnneeMaxi_)) {
        case EtatDateDuCache::Inchangee:
            break;
        case EtatDateDuCache::Relue:
            ++lues;
            break;
        case EtatDateDuCache::Changee:
            tiennent = false;
            break;
        }
    }
    if (dossier >= 0)
        ::close(dossier);
    if (lues > 0)
        datesLues_.fetch_add(lues, std::memory_order_relaxed);
    return tiennent;
}

VerificationDates::Bilan VerificationDates::attendre() {
    if (!lots_.empty())
        travailler();
    // Every share is taken: the thread ends with the one in hand.
    if (fil_.joinable())
        fil_.join();
    const Bilan bilan{datesLues_.load(), lignesChangees_.load()};
    lots_.clear();
    lignesChangees_ = false;
    datesLues_ = 0;
    return bilan;
}

void VerificationDates::arreter() {
    arrete_ = true;
    if (fil_.joinable())
        fil_.join();
    lots_.clear();
}
