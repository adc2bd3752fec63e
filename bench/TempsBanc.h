#pragma once

#include <QElapsedTimer>

#include <algorithm>

// What the timing benchmarks share: the best of a few rounds, in milliseconds, so that a round
// slowed down by the rest of the machine does not count.
namespace TempsBanc {

template <typename F> double meilleurTemps(int tours, F f) {
    double meilleur = 1e9;
    for (int t = 0; t < tours; ++t) {
        QElapsedTimer chrono;
        chrono.start();
        f();
        meilleur = std::min(meilleur, chrono.nsecsElapsed() / 1e6);
    }
    return meilleur;
}

} // namespace TempsBanc
