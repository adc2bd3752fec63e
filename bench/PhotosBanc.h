#pragma once

#include <QImage>

#include <algorithm>
#include <vector>

// What the benchmarks of photos share: pictures as heavy to decode as a camera's, and the median
// of the rounds.
namespace PhotosBanc {

// A gradient with noise: a JPEG as heavy to decode as a camera's.
inline QImage photo(int largeur, int hauteur, int graine) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    quint32 x = 2463534242u + graine;
    for (int y = 0; y < hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int i = 0; i < largeur; ++i) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            const int bruit = int(x & 7) - 4;
            ligne[i] = qRgb(std::clamp(i * 255 / largeur + bruit, 0, 255),
                            std::clamp(y * 255 / hauteur + bruit, 0, 255),
                            std::clamp((i + y + graine * 400) % 256 + bruit, 0, 255));
        }
    }
    return image;
}

inline double mediane(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace PhotosBanc
