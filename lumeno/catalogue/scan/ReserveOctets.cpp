#include "ReserveOctets.h"

#include <cstring>

char* ReserveOctets::prendre(qsizetype n) {
    const qsizetype taille = n + 1;
    if (taille > reste_) {
        // A text longer than a block gets one of its own; the rest of the current block stays
        // for the next ones.
        if (taille > TailleBloc / 4) {
            blocs_.push_back(std::make_unique_for_overwrite<char[]>(size_t(taille)));
            return blocs_.back().get();
        }
        blocs_.push_back(std::make_unique_for_overwrite<char[]>(size_t(TailleBloc)));
        libre_ = blocs_.back().get();
        reste_ = TailleBloc;
    }
    char* o = libre_;
    libre_ += taille;
    reste_ -= taille;
    return o;
}

QByteArray ReserveOctets::texte(char* octets, qsizetype n) {
    octets[n] = '\0';
    return QByteArray::fromRawData(octets, n);
}

QByteArray ReserveOctets::garder(QByteArrayView octets) {
    char* o = prendre(octets.size());
    std::memcpy(o, octets.data(), size_t(octets.size()));
    return texte(o, octets.size());
}
