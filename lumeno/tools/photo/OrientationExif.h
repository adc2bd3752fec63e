#pragma once

#include <QByteArray>
#include <QSize>

// The EXIF orientation of a photo: how its stored pixels are to be turned or mirrored to be seen the
// right way up. Cameras and phones keep a portrait as a landscape and say "turn right" (6) or "turn
// left" (8) in this tag; every place that draws a photo, and the quarter turn, goes by it.
//
// Values: 1 upright, 2 mirrored left-right, 3 half turn, 4 mirrored top-bottom, 5 mirrored along the
// main diagonal, 6 quarter turn right, 7 mirrored along the other diagonal, 8 quarter turn left.
namespace OrientationExif {

// 1 for any value outside 1..8 (a missing or damaged tag shows the pixels as they are stored).
int valide(int orientation);

// True for the values that turn the photo by a quarter (5 to 8): its width and height swap.
bool quartDeTour(int orientation);

// The size the photo is seen at, for the stored size.
QSize tailleAffichee(const QSize& stockee, int orientation);

// The orientation of the same pixels once the photo seen is turned a quarter right (or left).
int apresQuart(int orientation, bool droite);

// The orientation of IFD0 in the bytes of a JPEG (only its header is needed); 0 when there is none.
int lire(const QByteArray& jpeg);

enum class Ecriture {
    Remplacee, // the tag was there: its two bytes changed, nothing else
    Ajoutee,   // the tag was added to IFD0 (or an EXIF block holding it was added)
    Impossible // not a JPEG, or no room left in its EXIF block
};

// The bytes of the JPEG with the orientation of IFD0 set to this value. When the tag is missing, a
// copy of IFD0 holding it is put at the end of the EXIF block, so that no other byte of the block
// moves (maker notes rely on their offsets); a JPEG without EXIF gets a small EXIF block.
QByteArray ecrire(const QByteArray& jpeg, int orientation, Ecriture* issue = nullptr);

} // namespace OrientationExif
