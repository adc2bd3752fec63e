#include "RotationJpeg.h"

#include "EcritureSure.h"
#include "LectureSure.h"
#include "OrientationExif.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <turbojpeg.h>

#include <cstring>
#include <memory>

namespace {

// The move of the blocks that gives the pixels of this orientation, seen upright.
TJXOP operation(int orientation) {
    switch (orientation) {
    case 2:
        return TJXOP_HFLIP;
    case 3:
        return TJXOP_ROT180;
    case 4:
        return TJXOP_VFLIP;
    case 5:
        return TJXOP_TRANSPOSE;
    case 6:
        return TJXOP_ROT90;
    case 7:
        return TJXOP_TRANSVERSE;
    case 8:
        return TJXOP_ROT270;
    default:
        return TJXOP_NONE;
    }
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
    return OrientationExif::lire(jpeg);
}

QByteArray orientationNormale(const QByteArray& jpeg) {
    return OrientationExif::lire(jpeg) == 0 ? jpeg : OrientationExif::ecrire(jpeg, 1);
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

    // The turn applies to the photo as it is seen: its pixels are moved so that they are seen the
    // same way with the orientation set to 1.
    const int avant = OrientationExif::valide(OrientationExif::lire(jpeg));
    const int apres = OrientationExif::apresQuart(avant, sens == Sens::Droite);
    if (apres == 1) {
        // The turn undoes the tag: the pixels already are the photo seen.
        sortie = orientationNormale(jpeg);
        return {Issue::ParOrientation, {}};
    }
    tjtransform t{};
    t.op = operation(apres);
    t.options = TJXOPT_PERFECT;
    uchar* tampon = nullptr;
    ulong taille = 0;
    if (tjTransform(tj.h, reinterpret_cast<const uchar*>(jpeg.constData()), ulong(jpeg.size()), 1, &tampon,
                    &taille, &t, 0) == 0) {
        std::unique_ptr<uchar, void (*)(uchar*)> garde(tampon, [](uchar* b) { tjFree(b); });
        sortie = orientationNormale(QByteArray(reinterpret_cast<const char*>(tampon), qsizetype(taille)));
        return {Issue::SansPerte, {}};
    }
    if (tampon)
        tjFree(tampon);
    // Partial edge blocks cannot move without trimming that edge: the orientation tag turns the
    // photo instead, every pixel kept and nothing re-encoded.
    OrientationExif::Ecriture ecriture = OrientationExif::Ecriture::Impossible;
    sortie = OrientationExif::ecrire(jpeg, apres, &ecriture);
    if (ecriture == OrientationExif::Ecriture::Impossible)
        return {Issue::Echec, QStringLiteral("plus de place pour l'orientation dans les données EXIF")};
    return {Issue::ParOrientation,
            QStringLiteral("taille de %1 × %2 pixels non multiple des blocs JPEG (%3 × %4)")
                .arg(largeur)
                .arg(hauteur)
                .arg(tjMCUWidth[sous])
                .arg(tjMCUHeight[sous])};
}

Resultat tournerFichier(const QString& chemin, Sens sens) {
    QByteArray jpeg;
    QString raison;
    if (!LectureSure::lire(chemin, &jpeg, &raison))
        return {Issue::Echec, raison};
    QByteArray sortie;
    Resultat r = tourner(jpeg, sens, sortie);
    if (r.issue != Issue::SansPerte && r.issue != Issue::ParOrientation)
        return r;
    // The photo is the user's: synced before it replaces the old one, which stays on any failure.
    if (!EcritureSure::ecrire(chemin, sortie, &raison))
        return {Issue::Echec, raison};
    return r;
}

} // namespace RotationJpeg
