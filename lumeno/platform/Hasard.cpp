/*
 * Gives random doubles in [0,1) and integers below n. They come from a generator seeded with the
 * clock, unless fixer has put in a replacement source for tests.
 */
#include "Hasard.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

std::function<double()>& source() {
    static std::function<double()> s;
    return s;
}

QRandomGenerator& generateur() {
    static QRandomGenerator g(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    return g;
}

} // namespace

namespace Hasard {

double rnd() {
    if (source()) {
        const double v = source()();
        // Clamping the replacement's values keeps entier below n even when a test returns 1.0 or a
        // negative value.
        return v < 0.0 ? 0.0 : (v >= 1.0 ? 0.999999999 : v);
    }
    return generateur().generateDouble();
}

int entier(int n) {
    if (n <= 0)
        return 0;
    const int v = static_cast<int>(rnd() * n);
    return v >= n ? n - 1 : v;
}

void initialiser() {
    generateur().seed(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
}

void fixer(std::function<double()> s) {
    source() = std::move(s);
}

} // namespace Hasard
