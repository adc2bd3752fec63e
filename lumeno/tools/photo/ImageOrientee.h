#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QImageReader;

// Pictures read the right way up: the one place where a photo file becomes pixels for the screen,
// the thumbnails, the album, the web pages and the printer. The EXIF orientation is applied after
// the scaled decode (a JPEG is decoded by its DCT at 1/8, 1/4, 3/8 ... of its stored size, scaled
// once, then turned), so that a portrait costs what a landscape costs.
namespace ImageOrientee {

// What the header of a picture says, without decoding it.
struct Entete {
    QSize stockee;       // as the pixels are stored
    int orientation = 1; // 1..8, see OrientationExif
    QSize affichee() const;
    bool valide() const { return stockee.isValid() && !stockee.isEmpty(); }
};

// Reads the header; the reader is left ready to decode the stored pixels.
Entete entete(QImageReader& lecteur);
Entete entete(const QString& chemin);

// The size the picture is seen at; an invalid size when the file is not a picture.
QSize taille(const QString& chemin);

// The stored pixels turned the right way up.
QImage orienter(const QImage& stockee, int orientation);

// The decode size the DCT gives for a picture of taille pixels shown at cible: the smallest result of
// its scales (1/8, 1/4, 3/8 ... 1) that is at least as large as cible on both sides.
QSize tailleDecodage(const QSize& taille, const QSize& cible);

// The picture seen at cible pixels (the size it is seen at, not the stored one); an empty image
// when the file cannot be read.
QImage decoder(const QString& chemin, const QSize& cible);

// The whole picture, the right way up.
QImage lire(const QString& chemin);

} // namespace ImageOrientee
