#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// Hands the buffers filled on one thread to a treatment that runs on a thread of its own, in the
// order they were filled, and gives the emptied buffers back to be filled again: the one thread
// formats while the other compresses and writes. Once a treatment fails, the buffers after it are
// dropped untreated.
class ChaineTampons {
public:
    using Traitement = std::function<bool(std::string_view)>;

    explicit ChaineTampons(Traitement traitement, int tampons = 3);
    ~ChaineTampons();
    ChaineTampons(const ChaineTampons&) = delete;
    ChaineTampons& operator=(const ChaineTampons&) = delete;

    // Queues the filled buffer and leaves in it an empty one; waits while every buffer is queued.
    void passer(std::string& tampon);
    // Waits until every queued buffer is treated; false when a treatment failed.
    bool finir();
    bool enEchec() const;

private:
    void traiter();

    Traitement traitement_;
    mutable std::mutex verrou_;
    std::condition_variable pleinArrive_;
    std::condition_variable videRendu_;
    std::deque<std::string> pleins_;
    std::vector<std::string> vides_;
    bool fin_ = false;
    bool echec_ = false;
    std::thread fil_;
};
