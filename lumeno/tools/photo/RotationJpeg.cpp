#include "RotationJpeg.h"

#include "EcritureSure.h"
#include "LectureSure.h"

#include <turbojpeg.h>

#include <cstring>
#include <memory>

namespace {

quint16 lire16(const uchar* p, bool intel) {
    return intel ? quint16(p[0] | (p[1] << 8)) : quint16((p[0] << 8) | p[1]);
}

quint32 lire32(const uchar* p, bool intel) {
    return intel ? quint32(p[0] | (p[1] << 8) | (p[2] << 16) | (quint32(p[3]) << 24))
                 : quint32((quint32(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3]);
}

// The offset in the file of the orientation value of IFD0; -1 when there is none. The segments are
// walked up to the image data; every read is bounded.
qsizetype positionOrientation(const QByteArray& j, bool* intel) {
    const auto* d = reinterpret_cast<const uchar*>(j.constData());
    const qsizetype n = j.size();
    if (n < 4 || d[0] != 0xFF || d[1] != 0xD8)
        return -1;
    qsizetype p = 2;
    while (p + 4 <= n && d[p] == 0xFF) {
        const uchar marqueur = d[p + 1];
        if (marqueur == 0xDA || marqueur == 0xD9)
            break;
        const qsizetype longueur = (d[p + 2] << 8) | d[p + 3];
        if (longueur < 2 || p + 2 + longueur > n)
            break;
        const qsizetype debut = p + 4;
        if (marqueur == 0xE1 && longueur >= 2 + 6 + 8 && std::memcmp(d + debut, "Exif\0\0", 6) == 0) {
            const qsizetype tiff = debut + 6;
            const qsizetype fin = p + 2 + longueur;
            const bool i = d[tiff] == 'I' && d[tiff + 1] == 'I';
            if (!i && !(d[tiff] == 'M' && d[tiff + 1] == 'M'))
                return -1;
            const qsizetype ifd = tiff + lire32(d + tiff + 4, i);
            if (ifd < tiff || ifd + 2 > fin)
                return -1;
            const int entrees = lire16(d + ifd, i);
            for (int e = 0; e < entrees; ++e) {
                const qsizetype en = ifd + 2 + qsizetype(e) * 12;
                if (en + 12 > fin)
                    return -1;
                if (lire16(d + en, i) == 0x0112 && lire16(d + en + 2, i) == 3) {
                    *intel = i;
                    return en + 8;
                }
            }
            return -1;
        }
        p += 2 + longueur;
    }
    return -1;
}

struct Tj {
    tjhandle h;
    ~Tj() {
        if (h)
            tjDestroy(h);
    }
};

} // namespace

namespace RotationJpeg {

int orientation(const QByteArray& jpeg) {
    bool intel = false;
    const qsizetype p = positionOrientation(jpeg, &intel);
    return p < 0 ? 0 : lire16(reinterpret_cast<const uchar*>(jpeg.constData()) + p, intel);
}

QByteArray orientationNormale(const QByteArray& jpeg) {
    bool intel = false;
    const qsizetype p = positionOrientation(jpeg, &intel);
    if (p < 0)
        return jpeg;
    QByteArray r = jpeg;
    r[p] = char(intel ? 1 : 0);
    r[p + 1] = char(intel ? 0 : 1);
    return r;
}

Resultat tourner(const QByteArray& jpeg, Sens sens, QByteArray& sortie) {
    Tj tj{tjInitTransform()};
    if (!tj.h)
        return {Issue::Echec, QStringLiteral("bibliothèque JPEG indisponible")};
    int largeur = 0, hauteur = 0, sous = 0, couleurs = 0;
    if (jpeg.size() < 4 || static_cast<uchar>(jpeg[0]) != 0xFF || static_cast<uchar>(jpeg[1]) != 0xD8 ||
        tjDecompressHeader3(tj.h, reinterpret_cast<const uchar*>(jpeg.constData()), ulong(jpeg.size()),
                            &largeur, &hauteur, &sous, &couleurs) != 0)
        return {Issue::PasJpeg, QStringLiteral("ce fichier n'est pas une photo JPEG")};

    tjtransform t{};
    t.op = sens == Sens::Droite ? TJXOP_ROT90 : TJXOP_ROT270;
    t.options = TJXOPT_PERFECT;
    uchar* tampon = nullptr;
    ulong taille = 0;
    Issue issue = Issue::SansPerte;
    if (tjTransform(tj.h, reinterpret_cast<const uchar*>(jpeg.constData()), ulong(jpeg.size()), 1, &tampon,
                    &taille, &t, 0) != 0) {
        // Partial edge blocks: they cannot move, they are trimmed.
        t.options = TJXOPT_TRIM;
        tampon = nullptr;
        taille = 0;
        if (tjTransform(tj.h, reinterpret_cast<const uchar*>(jpeg.constData()), ulong(jpeg.size()), 1,
                        &tampon, &taille, &t, 0) != 0)
            return {Issue::Echec, QStringLiteral("photo JPEG illisible (") +
                                      QString::fromLocal8Bit(tjGetErrorStr2(tj.h)) + QLatin1Char(')')};
        issue = Issue::SansPerteRogne;
    }
    std::unique_ptr<uchar, void (*)(uchar*)> garde(tampon, [](uchar* b) { tjFree(b); });
    sortie = orientationNormale(QByteArray(reinterpret_cast<const char*>(tampon), qsizetype(taille)));
    QString detail;
    if (issue == Issue::SansPerteRogne) {
        const int mcuL = tjMCUWidth[sous], mcuH = tjMCUHeight[sous];
        const int perdus = sens == Sens::Droite ? hauteur % mcuH : largeur % mcuL;
        detail = QStringLiteral("bord de ") + QString::number(perdus) + QStringLiteral(" pixel(s) retiré");
    }
    return {issue, detail};
}

Resultat tournerFichier(const QString& chemin, Sens sens) {
    QByteArray jpeg;
    QString raison;
    if (!LectureSure::lire(chemin, &jpeg, &raison))
        return {Issue::Echec, raison};
    QByteArray sortie;
    Resultat r = tourner(jpeg, sens, sortie);
    if (r.issue != Issue::SansPerte && r.issue != Issue::SansPerteRogne)
        return r;
    // The photo is the user's: synced before it replaces the old one, which stays on any failure.
    if (!EcritureSure::ecrire(chemin, sortie, &raison))
        return {Issue::Echec, raison};
    return r;
}

} // namespace RotationJpeg
