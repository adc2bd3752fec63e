#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// JPEG pixels through libjpeg-turbo, reduced by the DCT as they are decoded: a 12-megapixel photo
// shown in a cell of the album is decoded at 1/8 of its size, at the cost of a small picture.
namespace DecodageJpeg {

// The size the decoder gives for a picture of taille pixels wanted at cible: the smallest result of
// the DCT's scales (1/8, 1/4, 3/8, 1/2, 5/8, 3/4, 7/8, 1) that covers cible on both sides; taille
// itself when none is smaller.
QSize tailleReduite(const QSize& taille, const QSize& cible);

// The stored pixels of the JPEG jpeg (not turned), at tailleReduite of its size; a null image when
// libjpeg-turbo cannot read it whole (damaged data, CMYK, a picture too large): the caller then reads
// it with Qt's reader, which knows those cases. At 1/8, the common files are read from their block
// means alone (DecodageHuitieme), faster than libjpeg-turbo at that scale.
QImage decoder(const QByteArray& jpeg, const QSize& cible);

} // namespace DecodageJpeg
