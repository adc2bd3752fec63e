#include "OrdreClefs.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace {

// A key as the sort handles it: its first sixteen bytes packed into two numbers whose order is the
// bytes' order (the bytes after the end count as zero), the whole text only read when those are
// equal. Most comparisons then read these 32 bytes and nothing else, where comparing the texts
// themselves fetched two rows and two texts from all over memory for each one.
struct Fiche {
    std::uint64_t debut = 0;
    std::uint64_t suite = 0;
    const char* texte = nullptr;
    std::uint32_t taille = 0;
    std::uint32_t position = 0;
};

std::uint64_t huitOctets(const char* texte, std::size_t taille, std::size_t depuis) {
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        const std::size_t k = depuis + i;
        v = v << 8 | (k < taille ? std::uint64_t(static_cast<unsigned char>(texte[k])) : 0);
    }
    return v;
}

// Byte order of the keys, then their positions: a total order, so an unstable sort keeps equal keys
// in the order given. Packed numbers that differ decide as the bytes would: a padding zero sits
// below every byte but a zero byte, and a zero byte makes the numbers equal, the texts then deciding.
bool avant(const Fiche& a, const Fiche& b) {
    if (a.debut != b.debut)
        return a.debut < b.debut;
    if (a.suite != b.suite)
        return a.suite < b.suite;
    const std::size_t commun = std::min(a.taille, b.taille);
    if (commun > 16) {
        if (const int c = std::memcmp(a.texte + 16, b.texte + 16, commun - 16))
            return c < 0;
    }
    if (a.taille != b.taille)
        return a.taille < b.taille;
    return a.position < b.position;
}

} // namespace

namespace OrdreClefs {

std::vector<std::uint32_t> ordonner(const std::vector<QByteArrayView>& clefs) {
    std::vector<Fiche> fiches(clefs.size());
    for (std::size_t i = 0; i < clefs.size(); ++i) {
        const QByteArrayView c = clefs[i];
        const std::size_t n = std::size_t(c.size());
        fiches[i] = {huitOctets(c.data(), n, 0), huitOctets(c.data(), n, 8), c.data(), std::uint32_t(n),
                     std::uint32_t(i)};
    }
    // Each half sorted on its own core, then the two merged.
    std::vector<Fiche> triees;
    if (fiches.size() < 4096) {
        std::sort(fiches.begin(), fiches.end(), avant);
        triees = std::move(fiches);
    } else {
        const auto milieu = fiches.begin() + std::ptrdiff_t(fiches.size() / 2);
        std::thread seconde([&] { std::sort(milieu, fiches.end(), avant); });
        std::sort(fiches.begin(), milieu, avant);
        seconde.join();
        triees.resize(fiches.size());
        std::merge(fiches.begin(), milieu, milieu, fiches.end(), triees.begin(), avant);
    }
    std::vector<std::uint32_t> ordre(triees.size());
    for (std::size_t i = 0; i < triees.size(); ++i)
        ordre[i] = triees[i].position;
    return ordre;
}

} // namespace OrdreClefs
