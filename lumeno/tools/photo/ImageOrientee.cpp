/*
 * Turns a photo file into pixels the right way up. `entete` reads the stored size and the EXIF
 * orientation without decoding, and leaves the reader set to give the stored pixels. `decoder`
 * asks for the target size as stored, tries the block-mean and libjpeg-turbo path on a JPEG, then
 * falls back to Qt's reader. It then scales to the exact target and turns the result last with
 * `orienter`. `lire` does the same at full size.
 */
#include "ImageOrientee.h"

#include "DecodageJpeg.h"
#include "DecodagePhoto.h"
#include "OrientationExif.h"

#include <QFile>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

namespace {

// Qt names the same eight cases by the mirror it applies first and the quarter turn right after it.
int depuisQt(QImageIOHandler::Transformations t) {
    // Any transformation not listed, `TransformationNone` among them, gives 1, the picture left as
    // stored.
    switch (int(t)) {
    case QImageIOHandler::TransformationMirror:
        return 2;
    case QImageIOHandler::TransformationRotate180:
        return 3;
    case QImageIOHandler::TransformationFlip:
        return 4;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return 5;
    case QImageIOHandler::TransformationRotate90:
        return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return 7;
    case QImageIOHandler::TransformationRotate270:
        return 8;
    default:
        return 1;
    }
}

QImage quart(const QImage& image, int degres) {
    return image.transformed(QTransform().rotate(degres));
}

} // namespace

namespace ImageOrientee {

QSize Entete::affichee() const {
    return OrientationExif::tailleAffichee(stockee, orientation);
}

Entete entete(QImageReader& lecteur) {
    // Without this, Qt would already turn the picture on `read()`, and `orienter` would then turn
    // it a second time.
    lecteur.setAutoTransform(false);
    Entete e;
    e.stockee = lecteur.size();
    e.orientation = depuisQt(lecteur.transformation());
    return e;
}

Entete entete(const QString& chemin) {
    DecodagePhoto::installer(); // HEIC among the readers
    QImageReader lecteur(chemin);
    return entete(lecteur);
}

QSize taille(const QString& chemin) {
    const Entete e = entete(chemin);
    return e.valide() ? e.affichee() : QSize();
}

QImage orienter(const QImage& image, int orientation) {
    switch (OrientationExif::valide(orientation)) {
    case 2:
        return image.mirrored(true, false);
    case 3:
        return image.mirrored(true, true);
    case 4:
        return image.mirrored(false, true);
    case 5:
        // A quarter turn swaps the sides, so a stored 400 x 300 picture comes out 300 x 400.
        return quart(image, 90).mirrored(true, false);
    case 6:
        return quart(image, 90);
    case 7:
        return quart(image, 90).mirrored(false, true);
    case 8:
        return quart(image, 270);
    default:
        return image;
    }
}

QSize tailleDecodage(const QSize& taille, const QSize& cible) {
    return DecodageJpeg::tailleReduite(taille, cible);
}

QImage decoder(const QString& chemin, const QSize& cible) {
    DecodagePhoto::installer();
    QImageReader lecteur(chemin);
    const Entete e = entete(lecteur);
    if (!e.valide() || cible.isEmpty())
        return {};
    // Decoded and scaled as stored, then turned: the turn works on the small picture.
    const QSize cibleStockee = OrientationExif::quartDeTour(e.orientation) ? cible.transposed() : cible;
    QImage image;
    const QByteArray format = lecteur.format();
    if (format == "jpeg" || format == "jpg") {
        QFile fichier(chemin);
        if (fichier.open(QIODevice::ReadOnly))
            image = DecodageJpeg::decoder(fichier.readAll(), cibleStockee);
        // A null image here means libjpeg-turbo refused the file (damaged data, CMYK, or a size
        // past the limit), so Qt's reader takes it.
        if (image.isNull()) {
            // Qt's reader lets the DCT do the reduction below this quality.
            const QSize dct = tailleDecodage(e.stockee, cibleStockee);
            if (dct != e.stockee) {
                lecteur.setQuality(49);
                lecteur.setScaledSize(dct);
            }
        }
    }
    if (image.isNull())
        image = lecteur.read();
    if (image.isNull())
        return {};
    // The DCT only gives a size that covers the target, so it is scaled to the exact target: 6000
    // x 4000 wanted at 100 x 66 decodes at 1/8 as 750 x 500, then becomes 100 x 66.
    if (image.size() != cibleStockee)
        image = image.scaled(cibleStockee, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return orienter(image, e.orientation);
}

QImage lire(const QString& chemin) {
    DecodagePhoto::installer();
    QImageReader lecteur(chemin);
    const Entete e = entete(lecteur);
    const QImage image = lecteur.read();
    return image.isNull() ? image : orienter(image, e.orientation);
}

} // namespace ImageOrientee
