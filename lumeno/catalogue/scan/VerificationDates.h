#pragma once

#include "TraitementFichier.h"

#include <atomic>
#include <deque>
#include <thread>
#include <vector>

// Looks at the photos whose dates a scan took from the cache (verifierDateDuCache()), on a thread
// of its own while the scan's thread sorts and writes the catalogue: a camera's card of thousands
// of photos costs a look at each, which would otherwise hold up the cores working out the rows.
// Whoever waits for the end takes a share of what is left.
class VerificationDates {
public:
    VerificationDates() = default;
    VerificationDates(const VerificationDates&) = delete;
    VerificationDates& operator=(const VerificationDates&) = delete;
    ~VerificationDates() { arreter(); }

    // Starts on the files of a scan, which stay in place until attendre() or arreter() returns.
    void lancer(std::deque<std::vector<FichierTraite>>& traites, int AnneeMaxi);

    struct Bilan {
        int datesLues = 0;           // photos edited in place whose date was read again
        bool lignesChangees = false; // a photo's row no longer holds: the files must be worked out again
    };
    Bilan attendre();
    // Stops without looking further (a cancelled or failed scan).
    void arreter();

private:
    // A share of a folder's files, so that a phone's folder of thousands of photos is shared too.
    struct Lot {
        std::vector<FichierTraite>* fichiers = nullptr;
        size_t debut = 0;
        size_t fin = 0;
    };
    void travailler();
    bool verifierLot(const Lot& lot);

    std::vector<Lot> lots_;
    int AnneeMaxi_ = 0;
    std::atomic<size_t> suivant_{0};
    std::atomic<bool> arrete_{false};
    std::atomic<bool> lignesChangees_{false};
    std::atomic<int> datesLues_{0};
    std::thread fil_;
};
