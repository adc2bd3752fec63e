#include "DecodageHuitieme.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Codes of up to kRapide bits (nearly all of them) are found with one look-up.
constexpr int kRapide = 13;
constexpr int kComposantesMax = 3;

// One Huffman table, ready both to give a symbol (the first coefficient) and to skip coefficients,
// code and value bits together, several at a time (the other 63).
struct TableHuffman {
    bool definie = false;
    // The canonical decode: the largest code of each length and where its symbols start.
    std::array<int32_t, 18> codeMax{};
    std::array<int32_t, 17> decalage{};
    std::array<uint8_t, 256> symboles{};
    struct Symbole {
        uint8_t longueur = 0; // 0: a longer code, or none
        uint8_t symbole = 0;
    };
    std::array<Symbole, 1 << kRapide> rapide{};
    // What the next kRapide bits hold: the coefficients they code whole (up to four, the group)
    // and the first one alone; how many bits each takes and how far it moves in the block (bit 7
    // of the group's move: the block ends there; a single move of 0: it ends). bits 0: decode
    // the symbol and skip its value by hand.
    struct Saut {
        uint8_t bitsGroupe = 0;
        uint8_t avanceGroupe = 0;
        uint8_t bitsUn = 0;
        uint8_t avanceUn = 0;
    };
    std::array<Saut, 1 << kRapide> saut{};
    // The first coefficient's code and value together, when they fit in kRapide bits: the bits
    // they take (0: decode them one after the other) and the difference to the previous mean.
    struct Difference {
        uint8_t bits = 0;
        int16_t valeur = 0;
    };
    std::array<Difference, 1 << kRapide> difference{};

    // ac: the table codes the 63 other coefficients, and gets its skipping entries; else the first
    // one's differences.
    bool construire(const uint8_t* nombres, const uint8_t* valeurs, int total, bool ac);
};

bool TableHuffman::construire(const uint8_t* nombres, const uint8_t* valeurs, int total, bool ac) {
    definie = false;
    rapide.fill({});
    if (ac)
        saut.fill({});
    else
        difference.fill({});
    std::copy(valeurs, valeurs + total, symboles.begin());
    int32_t code = 0;
    int k = 0;
    for (int longueur = 1; longueur <= 16; ++longueur) {
        const int n = nombres[longueur - 1];
        // More codes of this length than the length allows: not a table.
        if (code + n > (int32_t(1) << longueur))
            return false;
        decalage[longueur] = k - code;
        for (int i = 0; i < n; ++i, ++k, ++code)
            if (longueur <= kRapide)
                std::fill_n(rapide.begin() + (code << (kRapide - longueur)), 1 << (kRapide - longueur),
                            Symbole{uint8_t(longueur), symboles[k]});
        codeMax[longueur] = n ? code - 1 : -1;
        code <<= 1;
    }
    codeMax[17] = INT32_MAX;
    definie = true;
    if (!ac) {
        for (uint32_t motif = 0; motif < (1u << kRapide); ++motif) {
            const Symbole c = rapide[motif];
            const int taille = c.symbole;
            if (c.longueur == 0 || taille > 15 || c.longueur + taille > kRapide)
                continue;
            int valeur = 0;
            if (taille) {
                const int v = int(motif >> (kRapide - c.longueur - taille)) & ((1 << taille) - 1);
                valeur = v < (1 << (taille - 1)) ? v - (1 << taille) + 1 : v;
            }
            difference[motif] = {uint8_t(c.longueur + taille), int16_t(valeur)};
        }
        return true;
    }
    for (uint32_t motif = 0; motif < (1u << kRapide); ++motif) {
        Saut& e = saut[motif];
        int pris = 0, avance = 0, nombre = 0;
        bool finBloc = false;
        while (pris < kRapide && nombre < 4 && !finBloc) {
            const int disponibles = kRapide - pris;
            // The code that starts after the bits taken, if it ends within the kRapide bits.
            const Symbole c = rapide[(motif << pris) & ((1u << kRapide) - 1)];
            const int l = c.longueur;
            const int valeur = c.symbole & 15;
            const int course = c.symbole >> 4;
            if (l == 0 || l + valeur > disponibles)
                break;
            pris += l + valeur;
            finBloc = valeur == 0 && course != 15;
            const int pas = finBloc ? 0 : valeur == 0 ? 16 : course + 1;
            if (++nombre == 1)
                e.bitsUn = uint8_t(pris), e.avanceUn = uint8_t(pas);
            avance += pas;
        }
        if (nombre)
            e.bitsGroupe = uint8_t(pris), e.avanceGroupe = uint8_t(avance | (finBloc ? 0x80 : 0));
    }
    return true;
}

// The bits of the compressed data, stuffed bytes (FF 00) undone. At a marker or at the end it
// feeds zeros and counts them, so that a decode that ran past the data is told apart.
struct Bits {
    const uint8_t* p = nullptr;
    const uint8_t* fin = nullptr;
    uint64_t tampon = 0; // the next bits at the top
    int nombre = 0;
    int64_t zeros = 0; // bytes of zeros fed

    void remplir() {
        // Eight bytes without FF at once; else one byte at a time.
        if (fin - p >= 8) {
            uint64_t huit;
            std::memcpy(&huit, p, 8);
            if (((~huit - 0x0101010101010101ull) & huit & 0x8080808080808080ull) == 0) {
                // The bits below the last whole byte taken are the next byte's own: taken again
                // at the same place, they change nothing.
                tampon |= qFromBigEndian(huit) >> nombre;
                const int octets = (63 - nombre) >> 3;
                p += octets;
                nombre += 8 * octets;
                return;
            }
        }
        while (nombre <= 56) {
            uint64_t octet = 0;
            if (p < fin && *p != 0xFF) {
                octet = *p++;
            } else if (p + 1 < fin && p[1] == 0x00) {
                octet = 0xFF;
                p += 2;
            } else {
                ++zeros;
            }
            tampon |= octet << (56 - nombre);
            nombre += 8;
        }
    }
    uint32_t voir(int n) const { return uint32_t(tampon >> (64 - n)); }
    void passer(int n) {
        tampon <<= n;
        nombre -= n;
    }
    // Bits taken from the zeros fed: the data was short.
    bool depasse() const { return zeros * 8 > nombre; }

    // The symbol of the next code, or -1 when no code of the table matches.
    int symbole(const TableHuffman& t) {
        if (nombre < 32)
            remplir();
        const TableHuffman::Symbole e = t.rapide[voir(kRapide)];
        if (e.longueur) {
            passer(e.longueur);
            return e.symbole;
        }
        const int32_t seize = int32_t(voir(16));
        for (int longueur = kRapide + 1; longueur <= 16; ++longueur) {
            const int32_t code = seize >> (16 - longueur);
            if (code <= t.codeMax[longueur]) {
                passer(longueur);
                return t.symboles[uint8_t(code + t.decalage[longueur])];
            }
        }
        return -1;
    }

    // A value of n bits (1 to 15), its sign restored.
    int valeur(int n) {
        if (nombre < 16)
            remplir();
        const int v = int(voir(n));
        passer(n);
        return v < (1 << (n - 1)) ? v - (1 << n) + 1 : v;
    }
};

struct Composante {
    int id = 0;
    int h = 1, v = 1;
    int tq = 0;
    int dc = 0, ac = 0; // the scan's tables
    int largeurPlan = 0, hauteurPlan = 0;
    std::vector<uint8_t> plan; // one sample a block
};

uint16_t lire16(const uint8_t* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

uint8_t borne(int v) {
    return uint8_t(std::clamp(v, 0, 255));
}

// A component's samples, one a pixel of the picture.
struct Plein {
    const uint8_t* debut = nullptr;
    size_t pas = 0;
    std::vector<uint8_t> propres;
    const uint8_t* ligne(int j) const { return debut + size_t(j) * pas; }
};

// The samples of c spread over the t pixels of the picture. A sample that covers two pixels on a
// side gives each three quarters of itself and a quarter of its neighbour on that pixel's side, as
// the usual decoders interpolate; other ratios repeat it.
Plein etaler(const Composante& c, int hMax, int vMax, const QSize& t) {
    Plein p;
    const int fx = hMax / c.h;
    const int fy = vMax / c.v;
    if (fx == 1 && fy == 1 && hMax % c.h == 0 && vMax % c.v == 0) {
        p.debut = c.plan.data();
        p.pas = size_t(c.largeurPlan);
        return p;
    }
    p.propres.resize(size_t(t.width()) * size_t(t.height()));
    p.debut = p.propres.data();
    p.pas = size_t(t.width());
    const bool doux = (fx == 1 || fx == 2) && (fy == 1 || fy == 2) && hMax == fx * c.h && vMax == fy * c.v;
    const int derniereX = std::max(0, (t.width() + fx - 1) / fx - 1);
    const int derniereY = std::max(0, (t.height() + fy - 1) / fy - 1);
    std::vector<int> colonne(size_t(c.largeurPlan));
    // Each pixel's own column and its neighbour's, worked out once for every line.
    std::vector<int> propre(size_t(t.width())), voisin(size_t(t.width()));
    for (int x = 0; x < t.width(); ++x) {
        propre[size_t(x)] = x / fx;
        voisin[size_t(x)] = fx == 1 ? x / fx : std::clamp(x % 2 ? x / fx + 1 : x / fx - 1, 0, derniereX);
    }
    for (int y = 0; y < t.height(); ++y) {
        uint8_t* sortie = p.propres.data() + size_t(y) * p.pas;
        if (!doux) {
            const uint8_t* ligne = c.plan.data() + size_t(y * c.v / vMax) * size_t(c.largeurPlan);
            for (int x = 0; x < t.width(); ++x)
                sortie[x] = ligne[x * c.h / hMax];
            continue;
        }
        // Weights out of 4 on each side, 16 in all.
        const int jy = y / fy;
        const int voisine = fy == 1 ? jy : std::clamp(y % 2 ? jy + 1 : jy - 1, 0, derniereY);
        const uint8_t* a = c.plan.data() + size_t(jy) * size_t(c.largeurPlan);
        const uint8_t* b = c.plan.data() + size_t(voisine) * size_t(c.largeurPlan);
        for (int x = 0; x <= derniereX; ++x)
            colonne[size_t(x)] = 3 * a[x] + b[x];
        for (int x = 0; x < t.width(); ++x)
            sortie[x] = uint8_t(
                (3 * colonne[size_t(propre[size_t(x)])] + colonne[size_t(voisin[size_t(x)])] + 8) >> 4);
    }
    return p;
}

} // namespace

struct DecodageHuitieme::Etat {
    const uint8_t* debut = nullptr;
    const uint8_t* fin = nullptr;
    const uint8_t* donnees = nullptr; // the scan's compressed data
    bool lisible = false;
    int largeur = 0, hauteur = 0;
    int nombreComposantes = 0;
    std::array<Composante, kComposantesMax> composantes{};
    std::array<int, kComposantesMax> ordre{}; // the scan's order of the components
    // Allocated as the file defines them: a table's look-ups are tens of kilobytes.
    std::array<std::unique_ptr<TableHuffman>, 4> tablesDc, tablesAc;
    std::array<int, 4> quantDc{};
    std::array<bool, 4> quantDefinie{};
    int intervalle = 0; // MCUs between restart markers
    bool jfif = false, adobe = false;
    int transformationAdobe = -1;

    bool lireEntetes();
    bool segmentTrame(const uint8_t* s, int n);
    bool segmentHuffman(const uint8_t* s, int n);
    bool segmentQuantification(const uint8_t* s, int n);
    bool segmentBalayage(const uint8_t* s, int n);
    bool couleursLisibles() const;
    bool balayer();
};

bool DecodageHuitieme::Etat::segmentTrame(const uint8_t* s, int n) {
    if (nombreComposantes != 0 || n < 6 || s[0] != 8)
        return false;
    hauteur = lire16(s + 1);
    largeur = lire16(s + 3);
    nombreComposantes = s[5];
    // A height of 0 comes later in a DNL marker: rare enough to leave to the full decoder.
    if (hauteur == 0 || largeur == 0 || (nombreComposantes != 1 && nombreComposantes != 3) ||
        n < 6 + 3 * nombreComposantes)
        return false;
    for (int i = 0; i < nombreComposantes; ++i) {
        Composante& c = composantes[i];
        c.id = s[6 + 3 * i];
        c.h = s[7 + 3 * i] >> 4;
        c.v = s[7 + 3 * i] & 15;
        c.tq = s[8 + 3 * i];
        if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4 || c.tq > 3)
            return false;
        for (int j = 0; j < i; ++j)
            if (composantes[j].id == c.id)
                return false;
    }
    return true;
}

bool DecodageHuitieme::Etat::segmentHuffman(const uint8_t* s, int n) {
    int i = 0;
    while (i < n) {
        if (n - i < 17)
            return false;
        const int classe = s[i] >> 4;
        const int numero = s[i] & 15;
        if (classe > 1 || numero > 3)
            return false;
        int total = 0;
        for (int k = 0; k < 16; ++k)
            total += s[i + 1 + k];
        if (total > 256 || n - i - 17 < total)
            return false;
        std::unique_ptr<TableHuffman>& t = classe == 0 ? tablesDc[numero] : tablesAc[numero];
        if (!t)
            t = std::make_unique<TableHuffman>();
        if (!t->construire(s + i + 1, s + i + 17, total, classe == 1))
            return false;
        i += 17 + total;
    }
    return true;
}

bool DecodageHuitieme::Etat::segmentQuantification(const uint8_t* s, int n) {
    int i = 0;
    while (i < n) {
        const int precision = s[i] >> 4;
        const int numero = s[i] & 15;
        const int taille = precision == 0 ? 64 : 128;
        if (precision > 1 || numero > 3 || n - i - 1 < taille)
            return false;
        // The tables are stored in zigzag order: the first entry is the block mean's.
        quantDc[numero] = precision == 0 ? s[i + 1] : lire16(s + i + 1);
        quantDefinie[numero] = true;
        i += 1 + taille;
    }
    return true;
}

bool DecodageHuitieme::Etat::segmentBalayage(const uint8_t* s, int n) {
    if (nombreComposantes == 0 || n < 1)
        return false;
    const int ns = s[0];
    if (ns != nombreComposantes || n < 4 + 2 * ns)
        return false;
    std::array<bool, kComposantesMax> vue{};
    for (int i = 0; i < ns; ++i) {
        const int id = s[1 + 2 * i];
        int c = 0;
        while (c < nombreComposantes && composantes[c].id != id)
            ++c;
        if (c == nombreComposantes || vue[c])
            return false;
        vue[c] = true;
        ordre[i] = c;
        Composante& comp = composantes[c];
        comp.dc = s[2 + 2 * i] >> 4;
        comp.ac = s[2 + 2 * i] & 15;
        if (comp.dc > 3 || comp.ac > 3 || !tablesDc[comp.dc] || !tablesDc[comp.dc]->definie ||
            !tablesAc[comp.ac] || !tablesAc[comp.ac]->definie || !quantDefinie[comp.tq])
            return false;
    }
    // One sequential scan of the whole block: spectral range 0..63, no successive approximation.
    return s[1 + 2 * ns] == 0 && s[2 + 2 * ns] == 63 && s[3 + 2 * ns] == 0;
}

bool DecodageHuitieme::Etat::couleursLisibles() const {
    if (nombreComposantes == 1)
        return true;
    // The same rules as the usual decoders: JFIF means YCbCr, Adobe's flag tells, else the
    // components named R, G, B are RGB. RGB is left to the full decoder.
    if (jfif)
        return true;
    if (adobe)
        return transformationAdobe != 0;
    return !(composantes[0].id == 'R' && composantes[1].id == 'G' && composantes[2].id == 'B');
}

bool DecodageHuitieme::Etat::lireEntetes() {
    const uint8_t* p = debut;
    if (fin - p < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return false;
    p += 2;
    for (;;) {
        if (fin - p < 2 || p[0] != 0xFF)
            return false;
        while (p < fin && *p == 0xFF)
            ++p;
        if (p >= fin)
            return false;
        const int marqueur = *p++;
        if (marqueur == 0xD9 || (marqueur >= 0xD0 && marqueur <= 0xD7) || marqueur == 0x01 ||
            marqueur == 0x00)
            return false;
        if (fin - p < 2)
            return false;
        const int longueur = lire16(p);
        if (longueur < 2 || fin - p < longueur)
            return false;
        const uint8_t* s = p + 2;
        const int n = longueur - 2;
        p += longueur;
        bool bon = true;
        switch (marqueur) {
        case 0xC0: // baseline
        case 0xC1: // extended sequential, Huffman
            bon = segmentTrame(s, n);
            break;
        case 0xC4:
            bon = segmentHuffman(s, n);
            break;
        case 0xDB:
            bon = segmentQuantification(s, n);
            break;
        case 0xDD:
            bon = n >= 2;
            if (bon)
                intervalle = lire16(s);
            break;
        case 0xE0:
            if (n >= 5 && std::equal(s, s + 5, "JFIF"))
                jfif = true;
            break;
        case 0xEE:
            if (n >= 12 && std::equal(s, s + 5, "Adobe")) {
                adobe = true;
                transformationAdobe = s[11];
            }
            break;
        case 0xDA:
            if (!segmentBalayage(s, n) || !couleursLisibles())
                return false;
            donnees = p;
            return true;
        default:
            // Every other frame kind (progressive, lossless, arithmetic, hierarchical) is refused.
            if ((marqueur >= 0xC2 && marqueur <= 0xCF && marqueur != 0xC4 && marqueur != 0xC8) ||
                marqueur == 0xDC || marqueur == 0xDE)
                return false;
            break;
        }
        if (!bon)
            return false;
    }
}

bool DecodageHuitieme::Etat::balayer() {
    int hMax = 1, vMax = 1;
    for (int i = 0; i < nombreComposantes; ++i) {
        hMax = std::max(hMax, composantes[i].h);
        vMax = std::max(vMax, composantes[i].v);
    }
    // A single component is scanned a block at a time, whatever its sampling.
    const bool seule = nombreComposantes == 1;
    if (seule)
        composantes[0].h = composantes[0].v = hMax = vMax = 1;
    int blocsParMcu = 0;
    for (int i = 0; i < nombreComposantes; ++i)
        blocsParMcu += composantes[i].h * composantes[i].v;
    if (blocsParMcu > 10)
        return false;
    const int mcuX = (largeur + 8 * hMax - 1) / (8 * hMax);
    const int mcuY = (hauteur + 8 * vMax - 1) / (8 * vMax);
    // Each block takes at least two bits (its mean and the end of the block): a header claiming
    // more blocks than the data can hold is refused before anything is allocated.
    const int64_t blocs = int64_t(mcuX) * mcuY * blocsParMcu;
    if (blocs > (fin - donnees) * 4 + 64)
        return false;
    for (int i = 0; i < nombreComposantes; ++i) {
        Composante& c = composantes[i];
        c.largeurPlan = mcuX * c.h;
        c.hauteurPlan = mcuY * c.v;
        c.plan.assign(size_t(c.largeurPlan) * size_t(c.hauteurPlan), 0);
    }

    Bits bits;
    bits.p = donnees;
    bits.fin = fin;
    std::array<int, kComposantesMax> predit{};
    int avantReprise = intervalle;
    int reprise = 0;
    for (int my = 0; my < mcuY; ++my) {
        for (int mx = 0; mx < mcuX; ++mx) {
            if (intervalle != 0 && avantReprise == 0) {
                // A restart marker: the bits of the interval end on a byte, the means start again.
                if (bits.depasse())
                    return false;
                bits.tampon = 0;
                bits.nombre = 0;
                bits.zeros = 0;
                const uint8_t* p = bits.p;
                while (p < fin && *p == 0xFF)
                    ++p;
                // RST0 to RST7 in turn: another one means lost data.
                if (p == bits.p || p >= fin || *p != 0xD0 + reprise % 8)
                    return false;
                ++reprise;
                bits.p = p + 1;
                predit.fill(0);
                avantReprise = intervalle;
            }
            for (int i = 0; i < nombreComposantes; ++i) {
                const int ci = ordre[i];
                Composante& c = composantes[ci];
                const TableHuffman& tDc = *tablesDc[c.dc];
                const TableHuffman& tAc = *tablesAc[c.ac];
                const int64_t q = quantDc[c.tq];
                for (int by = 0; by < c.v; ++by) {
                    for (int bx = 0; bx < c.h; ++bx) {
                        if (bits.nombre < 32)
                            bits.remplir();
                        const TableHuffman::Difference d = tDc.difference[bits.voir(kRapide)];
                        if (d.bits) {
                            bits.passer(d.bits);
                            predit[ci] += d.valeur;
                        } else {
                            const int taille = bits.symbole(tDc);
                            if (taille < 0 || taille > 15)
                                return false;
                            if (taille)
                                predit[ci] += bits.valeur(taille);
                        }
                        // An 8-bit picture's mean never leaves +-2047; far beyond, the data is bad.
                        if (predit[ci] > 65535 || predit[ci] < -65535)
                            return false;
                        // The 1x1 inverse transform: the mean, descaled by 8, centred on 128.
                        const int64_t moyenne = (int64_t(predit[ci]) * q + 4) >> 3;
                        c.plan[size_t(my * c.v + by) * size_t(c.largeurPlan) + size_t(mx * c.h + bx)] =
                            borne(int(std::clamp<int64_t>(moyenne, -1024, 1024)) + 128);
                        for (int k = 1; k < 64;) {
                            if (bits.nombre < 32)
                                bits.remplir();
                            const TableHuffman::Saut e = tAc.saut[bits.voir(kRapide)];
                            const int avance = e.avanceGroupe & 0x7F;
                            // A group is taken whole while it stays inside the block.
                            if (e.bitsGroupe && k + avance < 64) {
                                bits.passer(e.bitsGroupe);
                                if (e.avanceGroupe & 0x80)
                                    break;
                                k += avance;
                                continue;
                            }
                            if (e.bitsUn) {
                                bits.passer(e.bitsUn);
                                if (e.avanceUn == 0)
                                    break;
                                k += e.avanceUn;
                                continue;
                            }
                            const int s = bits.symbole(tAc);
                            if (s < 0)
                                return false;
                            const int course = s >> 4;
                            const int v = s & 15;
                            if (v) {
                                if (bits.nombre < 16)
                                    bits.remplir();
                                bits.passer(v);
                                k += course + 1;
                            } else if (course == 15) {
                                k += 16;
                            } else {
                                break;
                            }
                        }
                    }
                }
            }
            if (intervalle != 0)
                --avantReprise;
        }
        if (bits.depasse())
            return false;
    }
    return !bits.depasse();
}

DecodageHuitieme::DecodageHuitieme(QByteArrayView jpeg) : d_(std::make_unique<Etat>()) {
    d_->debut = reinterpret_cast<const uint8_t*>(jpeg.data());
    d_->fin = d_->debut + jpeg.size();
    d_->lisible = !jpeg.isEmpty() && d_->lireEntetes();
}

DecodageHuitieme::~DecodageHuitieme() = default;

bool DecodageHuitieme::lisible() const {
    return d_->lisible;
}

QSize DecodageHuitieme::stockee() const {
    return d_->lisible ? QSize(d_->largeur, d_->hauteur) : QSize();
}

QSize DecodageHuitieme::taille() const {
    return d_->lisible ? QSize((d_->largeur + 7) / 8, (d_->hauteur + 7) / 8) : QSize();
}

bool DecodageHuitieme::gris() const {
    return d_->nombreComposantes == 1;
}

bool DecodageHuitieme::decoder(unsigned char* destination, qsizetype octetsParLigne) {
    if (!d_->lisible || !d_->balayer())
        return false;
    const QSize t = taille();
    const Etat& e = *d_;
    if (gris()) {
        const Composante& c = e.composantes[0];
        for (int y = 0; y < t.height(); ++y)
            std::copy_n(c.plan.data() + size_t(y) * size_t(c.largeurPlan), t.width(),
                        destination + y * octetsParLigne);
        return true;
    }
    int hMax = 1, vMax = 1;
    for (int i = 0; i < e.nombreComposantes; ++i) {
        hMax = std::max(hMax, e.composantes[i].h);
        vMax = std::max(vMax, e.composantes[i].v);
    }
    const Plein y = etaler(e.composantes[0], hMax, vMax, t);
    const Plein cb = etaler(e.composantes[1], hMax, vMax, t);
    const Plein cr = etaler(e.composantes[2], hMax, vMax, t);
    for (int j = 0; j < t.height(); ++j) {
        auto* ligne = reinterpret_cast<uint32_t*>(destination + j * octetsParLigne);
        const uint8_t* ly = y.ligne(j);
        const uint8_t* lb = cb.ligne(j);
        const uint8_t* lr = cr.ligne(j);
        for (int i = 0; i < t.width(); ++i) {
            const int lum = ly[i];
            const int b = lb[i] - 128;
            const int r = lr[i] - 128;
            // JFIF's YCbCr to RGB in 16-bit fixed point, as the usual decoders round it.
            const int rouge = lum + ((91881 * r + 32768) >> 16);
            const int vert = lum + ((-22554 * b - 46802 * r + 32768) >> 16);
            const int bleu = lum + ((116130 * b + 32768) >> 16);
            ligne[i] = 0xFF000000u | uint32_t(borne(rouge)) << 16 | uint32_t(borne(vert)) << 8 | borne(bleu);
        }
    }
    return true;
}
