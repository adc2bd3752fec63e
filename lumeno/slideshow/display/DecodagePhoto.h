#pragma once

#include <QByteArrayView>

// Every photo kind the catalogue holds, decoded to a QImage: JPEG, PNG, GIF, BMP and WEBP by Qt's
// own readers, HEIC (what phones make) by libheif. installer() adds HEIC to Qt's readers for the
// whole program, so that every QImageReader (display, thumbnails, album, HTML pages) reads it; the
// pixels are turned the right way up by ImageOrientee, the one reader the screens draw with.
namespace DecodagePhoto {

// Makes HEIC readable by QImageReader; called once at start (again does nothing).
void installer();

// True for the start of a HEIC file (an ISO box "ftyp" of a HEIF brand).
bool estHeic(QByteArrayView debut);

} // namespace DecodagePhoto
