/*
 * Passes filled strings from the caller of passer to a worker thread started in the constructor.
 * The worker treats them in order outside the lock and returns each one to the pool of empty
 * strings. One mutex guards both pools and both flags. finir sets fin_, the worker drains what is
 * queued before it returns, and finir then joins it.
 */
#include "ChaineTampons.h"

ChaineTampons::ChaineTampons(Traitement traitement, int tampons)
    : traitement_(std::move(traitement)), vides_(std::size_t(std::max(tampons, 1))) {
    fil_ = std::thread([this] { traiter(); });
}

ChaineTampons::~ChaineTampons() {
    finir();
}

void ChaineTampons::passer(std::string& tampon) {
    std::unique_lock l(verrou_);
    pleins_.push_back(std::move(tampon));
    pleinArrive_.notify_one();
    videRendu_.wait(l, [this] { return !vides_.empty(); });
    tampon = std::move(vides_.back());
    vides_.pop_back();
    tampon.clear();
}

bool ChaineTampons::enEchec() const {
    std::lock_guard l(verrou_);
    return echec_;
}

void ChaineTampons::traiter() {
    std::unique_lock l(verrou_);
    for (;;) {
        pleinArrive_.wait(l, [this] { return !pleins_.empty() || fin_; });
        if (pleins_.empty())
            return;
        std::string tampon = std::move(pleins_.front());
        pleins_.pop_front();
        // After a failure, buffers still go back to vides_ untreated, so passer never blocks for
        // good.
        const bool traiter = !echec_;
        l.unlock();
        const bool ok = !traiter || traitement_(tampon);
        l.lock();
        echec_ = echec_ || !ok;
        // The buffer keeps its room for the next filling.
        vides_.push_back(std::move(tampon));
        videRendu_.notify_one();
    }
}

bool ChaineTampons::finir() {
    {
        std::lock_guard l(verrou_);
        fin_ = true;
        pleinArrive_.notify_one();
    }
    if (fil_.joinable())
        fil_.join();
    return !echec_;
}
