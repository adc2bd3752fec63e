#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Every photo kind the catalogue holds, decoded to a QImage: JPEG, PNG, GIF, BMP and WEBP by Qt's
// own readers, HEIC (what phones make) by libheif. installer() adds HEIC to Qt's readers for the
// whole program, so that every QImageReader (display, thumbnails, album, HTML pages) reads it.
namespace DecodagePhoto {

// Makes HEIC readable by QImageReader; called once at start (again does nothing).
void installer();

// The photo, its orientation applied, scaled down to fit tailleMaxi when one is given (never up).
// A null image when the file cannot be decoded.
QImage lire(const QString& chemin, const QSize& tailleMaxi = {});

// True for the start of a HEIC file (an ISO box "ftyp" of a HEIF brand).
bool estHeic(QByteArrayView debut);

} // namespace DecodagePhoto
