/*
 * Helpers for voice tests that read the samples of a synthesised WAV image, measure their loudness
 * and resample them.
 */
#pragma once

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <cstdint>
#include <vector>

// The samples of a 16-bit mono WAV image made by the synthesis.
inline std::vector<std::int16_t> echantillons(const QByteArray& wav) {
    std::vector<std::int16_t> e;
    // Starts past the 44-byte header and stops before a trailing odd byte.
    for (qsizetype i = 44; i + 1 < wav.size(); i += 2)
        e.push_back(qFromLittleEndian<std::int16_t>(wav.constData() + i));
    return e;
}

inline double efficace(const std::vector<std::int16_t>& e) {
    double s = 0;
    for (std::int16_t v : e)
        s += double(v) * v;
    // Root mean square of the samples, or 0 for an empty vector.
    return e.empty() ? 0 : std::sqrt(s / double(e.size()));
}

// Linear resampling, enough for speech.
inline std::vector<std::int16_t> reechantillonner(const std::vector<std::int16_t>& e, int de, int vers) {
    std::vector<std::int16_t> r;
    if (e.empty())
        return r;
    // pas is input samples per output sample: 44100 to 22050 gives 2, keeping every other sample.
    // x stays below size − 1 so e[i + 1] exists, and a single sample gives an empty result.
    const double pas = double(de) / vers;
    for (double x = 0; x < double(e.size() - 1); x += pas) {
        const size_t i = size_t(x);
        const double f = x - double(i);
        r.push_back(std::int16_t(std::lround(e[i] * (1 - f) + e[i + 1] * f)));
    }
    return r;
}
