#pragma once

#include <QString>

// GIF and BMP pictures are not compressed by blocks: they are turned pixel for pixel, which loses
// nothing either (a JPEG goes through RotationJpeg, without decoding).
namespace RotationImage {

// Turns the picture a quarter to the right (or to the left) in its own format, through the safe
// replace: on any failure the old picture stays and *erreur says why, in French.
bool tourner(const QString& chemin, bool versLaDroite, QString* erreur);

} // namespace RotationImage
