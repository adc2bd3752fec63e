#pragma once

#include <QSize>
#include <QString>

// The thumbnails of photos, made in the program from the photo file: a JPEG is decoded directly at a
// reduced scale (in the DCT), the longer side becomes 100 pixels. The slideshow asks for one per new
// photo: the work goes to a worker thread and never holds the slideshow.
namespace FabriqueMiniature {

// The thumbnail's size for a picture of this size: 100 on the longer side, the other side in
// proportion, rounded down ("6000 x 4000" gives 100 x 66).
QSize taille(const QSize& photo);

// Makes the thumbnail now; its folders are created. An existing thumbnail is kept. False when the
// photo cannot be read or the thumbnail cannot be written.
bool creer(const QString& photo, const QString& miniature);

// The same on a worker thread; returns at once.
void creerPlusTard(const QString& photo, const QString& miniature);

// Waits for the thumbnails asked so far (tests, and the end of the program).
void attendre();

} // namespace FabriqueMiniature
