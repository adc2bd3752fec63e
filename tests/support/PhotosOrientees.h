#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Photos stored on their side the way cameras store them: the pixels as the sensor read them, and
// the EXIF orientation (written by exiftool, the independent writer) saying how to turn them. Seen
// the right way up, each has a red top-left corner and a green top-right corner on grey, so a look
// at two corners tells a picture that is upright from one that is turned or mirrored.
namespace PhotosOrientees {

// Writes the JPEG of this orientation (1..8) at chemin, seen at vue pixels. False when the file
// cannot be written or exiftool is missing.
bool creer(const QString& chemin, int orientation, const QSize& vue);

// True when the picture shows the red corner top left and the green one top right.
bool droite(const QImage& image);

// What the two corners hold, for a readable failure ("rouge/vert", "gris/rouge", ...).
QString coins(const QImage& image);

} // namespace PhotosOrientees
