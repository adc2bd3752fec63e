#pragma once

#include <exception>
#include <system_error>
#include <thread>

// Work cut in two halves that share nothing they write: the second half on a thread of its own while
// the calling thread does the first. A walk of tens of thousands of files spends most of its time in
// such loops, folder after folder, and the machine has a second core.
namespace DeuxMoities {

// Whether a piece of work of this size is worth a second thread: not below seuil, nor on a machine
// of one core.
inline bool utile(long long taille, long long seuil) {
    // Asked of the system once: it reads a file for the answer.
    static const unsigned coeurs = std::thread::hardware_concurrency();
    return taille >= seuil && coeurs >= 2;
}

// Runs premiere here and seconde beside it, and returns once both are done. When no thread can be
// had, seconde runs here after premiere. An exception of seconde is thrown here, after premiere.
template <class Premiere, class Seconde> void executer(Premiere&& premiere, Seconde&& seconde) {
    std::exception_ptr erreur;
    std::thread fil;
    try {
        fil = std::thread([&] {
            try {
                seconde();
            } catch (...) {
                erreur = std::current_exception();
            }
        });
    } catch (const std::system_error&) {
        premiere();
        seconde();
        return;
    }
    try {
        premiere();
    } catch (...) {
        fil.join();
        throw;
    }
    fil.join();
    if (erreur)
        std::rethrow_exception(erreur);
}

} // namespace DeuxMoities
