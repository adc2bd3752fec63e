#include "OrientationExif.h"

#include <array>
#include <cstring>

namespace {

// Each orientation as the 2 × 2 matrix that takes a stored pixel (from the centre, y downwards) to
// where it is seen: x' = a x + b y, y' = c x + d y. A turn of the photo seen is a product of them.
struct Matrice {
    int a, b, c, d;
    bool operator==(const Matrice&) const = default;
};

constexpr std::array<Matrice, 9> matrices = {{
    {1, 0, 0, 1},   // (unused)
    {1, 0, 0, 1},   // 1
    {-1, 0, 0, 1},  // 2
    {-1, 0, 0, -1}, // 3
    {1, 0, 0, -1},  // 4
    {0, 1, 1, 0},   // 5
    {0, -1, 1, 0},  // 6
    {0, -1, -1, 0}, // 7
    {0, 1, -1, 0},  // 8
}};

Matrice produit(const Matrice& m, const Matrice& n) {
    return {m.a * n.a + m.b * n.c, m.a * n.b + m.b * n.d, m.c * n.a + m.d * n.c, m.c * n.b + m.d * n.d};
}

quint16 lire16(const uchar* p, bool intel) {
    return intel ? quint16(p[0] | (p[1] << 8)) : quint16((p[0] << 8) | p[1]);
}

quint32 lire32(const uchar* p, bool intel) {
    return intel ? quint32(p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24))
                 : quint32((quint32(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
}

void ecrire16(QByteArray& b, qsizetype p, quint16 v, bool intel) {
    b[p] = char(intel ? v & 0xFF : v >> 8);
    b[p + 1] = char(intel ? v >> 8 : v & 0xFF);
}

void ecrire32(QByteArray& b, qsizetype p, quint32 v, bool intel) {
    for (int i = 0; i < 4; ++i)
        b[p + i] = char((v >> (intel ? 8 * i : 8 * (3 - i))) & 0xFF);
}

// Where the EXIF block of a JPEG is, found by walking the segments up to the image data, every
// read bounded.
struct BlocExif {
    qsizetype segment = -1; // the segment's 0xFF marker
    qsizetype tiff = -1;    // its TIFF header
    qsizetype fin = -1;     // one past the segment
    qsizetype ifd0 = -1;    // IFD0's entry count
    bool intel = false;
    qsizetype insertion = 2; // where a new EXIF block would go: after SOI and a leading JFIF APP0
    bool jpeg = false;
};

BlocExif trouver(const QByteArray& j) {
    BlocExif b;
    const auto* d = reinterpret_cast<const uchar*>(j.constData());
    const qsizetype n = j.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8)
        return b;
    b.jpeg = true;
    qsizetype p = 2;
    while (p + 4 <= n && d[p] == 0xFF) {
        const uchar marqueur = d[p + 1];
        if (marqueur == 0xDA || marqueur == 0xD9)
            break;
        const qsizetype longueur = (d[p + 2] << 8) | d[p + 3];
        if (longueur < 2 || p + 2 + longueur > n)
            break;
        const qsizetype debut = p + 4;
        if (p == 2 && marqueur == 0xE0)
            b.insertion = p + 2 + longueur;
        if (marqueur == 0xE1 && longueur >= 2 + 6 + 8 && std::memcmp(d + debut, "Exif\0\0", 6) == 0) {
            b.segment = p;
            b.tiff = debut + 6;
            b.fin = p + 2 + longueur;
            b.intel = d[b.tiff] == 'I' && d[b.tiff + 1] == 'I';
            if (!b.intel && !(d[b.tiff] == 'M' && d[b.tiff + 1] == 'M'))
                return b;
            const qsizetype ifd = b.tiff + lire32(d + b.tiff + 4, b.intel);
            if (ifd >= b.tiff + 8 && ifd + 2 <= b.fin &&
                ifd + 2 + qsizetype(lire16(d + ifd, b.intel)) * 12 + 4 <= b.fin)
                b.ifd0 = ifd;
            return b;
        }
        p += 2 + longueur;
    }
    return b;
}

// The orientation entry of IFD0 (its 12 bytes), -1 when there is none.
qsizetype entreeOrientation(const QByteArray& j, const BlocExif& b) {
    if (b.ifd0 < 0)
        return -1;
    const auto* d = reinterpret_cast<const uchar*>(j.constData());
    const int entrees = lire16(d + b.ifd0, b.intel);
    for (int e = 0; e < entrees; ++e) {
        const qsizetype en = b.ifd0 + 2 + qsizetype(e) * 12;
        const quint16 type = lire16(d + en + 2, b.intel);
        if (lire16(d + en, b.intel) == 0x0112 && (type == 3 || type == 4) && lire32(d + en + 4, b.intel) == 1)
            return en;
    }
    return -1;
}

QByteArray entree(int orientation, bool intel) {
    QByteArray e(12, '\0');
    ecrire16(e, 0, 0x0112, intel);
    ecrire16(e, 2, 3, intel);
    ecrire32(e, 4, 1, intel);
    ecrire16(e, 8, quint16(orientation), intel);
    return e;
}

} // namespace

namespace OrientationExif {

int valide(int orientation) {
    return orientation >= 1 && orientation <= 8 ? orientation : 1;
}

bool quartDeTour(int orientation) {
    return valide(orientation) >= 5;
}

QSize tailleAffichee(const QSize& stockee, int orientation) {
    return quartDeTour(orientation) ? stockee.transposed() : stockee;
}

int apresQuart(int orientation, bool droite) {
    const Matrice m = produit(matrices[droite ? 6 : 8], matrices[valide(orientation)]);
    for (int o = 1; o <= 8; ++o)
        if (matrices[o] == m)
            return o;
    return 1;
}

int lire(const QByteArray& jpeg) {
    const BlocExif b = trouver(jpeg);
    const qsizetype en = entreeOrientation(jpeg, b);
    if (en < 0)
        return 0;
    const auto* d = reinterpret_cast<const uchar*>(jpeg.constData());
    return lire16(d + en + 2, b.intel) == 3 ? lire16(d + en + 8, b.intel) : int(lire32(d + en + 8, b.intel));
}

QByteArray ecrire(const QByteArray& jpeg, int orientation, Ecriture* issue) {
    Ecriture inutile;
    Ecriture& r = issue ? *issue : inutile;
    r = Ecriture::Impossible;
    orientation = valide(orientation);
    const BlocExif b = trouver(jpeg);
    if (!b.jpeg)
        return jpeg;
    const qsizetype en = entreeOrientation(jpeg, b);
    if (en >= 0) {
        QByteArray sortie = jpeg;
        const auto* d = reinterpret_cast<const uchar*>(jpeg.constData());
        if (lire16(d + en + 2, b.intel) == 3)
            ecrire16(sortie, en + 8, quint16(orientation), b.intel);
        else
            ecrire32(sortie, en + 8, quint32(orientation), b.intel);
        r = Ecriture::Remplacee;
        return sortie;
    }
    if (b.segment < 0) {
        // No EXIF at all: a block holding IFD0 with the orientation and the four tags every JPEG's
        // EXIF must have (72 dpi, centred chroma), as a camera would write them.
        QByteArray tiff = QByteArray("MM\0\x2A\0\0\0\x08\0\x05", 10) + entree(orientation, false);
        tiff += QByteArray::fromHex("011a0005000000010000004a" // XResolution: the value at 74
                                    "011b00050000000100000052" // YResolution: at 82
                                    "012800030000000100020000" // ResolutionUnit: inches
                                    "021300030000000100010000" // YCbCrPositioning: centred
                                    "00000000"                 // no IFD1
                                    "0000004800000001"         // 72 / 1
                                    "0000004800000001");
        QByteArray segment("\xFF\xE1", 2);
        const qsizetype longueur = 2 + 6 + tiff.size();
        segment += char(longueur >> 8);
        segment += char(longueur & 0xFF);
        segment += QByteArray("Exif\0\0", 6) + tiff;
        QByteArray sortie = jpeg;
        sortie.insert(b.insertion, segment);
        r = Ecriture::Ajoutee;
        return sortie;
    }
    if (b.ifd0 < 0)
        return jpeg;
    // IFD0 copied with the new entry in tag order to the end of the block; the header points to the
    // copy. Every other byte of the block stays where it was, so every offset stays true.
    const auto* d = reinterpret_cast<const uchar*>(jpeg.constData());
    const int entrees = lire16(d + b.ifd0, b.intel);
    const bool pair = ((b.fin - b.tiff) % 2) == 0;
    const qsizetype ajout = (pair ? 0 : 1) + 2 + qsizetype(entrees + 1) * 12 + 4;
    const qsizetype longueur = b.fin - b.segment - 2 + ajout;
    if (longueur > 0xFFFF)
        return jpeg;
    QByteArray ifd;
    ifd.resize(2);
    ecrire16(ifd, 0, quint16(entrees + 1), b.intel);
    bool placee = false;
    for (int e = 0; e < entrees; ++e) {
        const qsizetype p = b.ifd0 + 2 + qsizetype(e) * 12;
        if (!placee && lire16(d + p, b.intel) > 0x0112) {
            ifd += entree(orientation, b.intel);
            placee = true;
        }
        ifd += jpeg.mid(p, 12);
    }
    if (!placee)
        ifd += entree(orientation, b.intel);
    ifd += jpeg.mid(b.ifd0 + 2 + qsizetype(entrees) * 12, 4);
    QByteArray sortie = jpeg;
    const qsizetype position = b.fin + (pair ? 0 : 1);
    sortie.insert(b.fin, (pair ? QByteArray() : QByteArray(1, '\0')) + ifd);
    ecrire32(sortie, b.tiff + 4, quint32(position - b.tiff), b.intel);
    sortie[b.segment + 2] = char(longueur >> 8);
    sortie[b.segment + 3] = char(longueur & 0xFF);
    r = Ecriture::Ajoutee;
    return sortie;
}

} // namespace OrientationExif
