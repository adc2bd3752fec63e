#pragma once

#include <QByteArray>
#include <QString>

// A quarter turn of a JPEG photo as it is seen (after its EXIF orientation), without decoding it:
// the DCT blocks are moved, not re-encoded, so nothing of the image is lost and four turns give the
// original image back. Every metadata segment is kept; the EXIF orientation is set to 1 so that
// viewers do not turn the photo a second time.
//
// A photo whose size is not a multiple of the block size (8 or 16 pixels) cannot have its partial
// edge blocks moved without trimming that edge: its pixels stay as they are and the EXIF
// orientation turns it instead, which every viewer honours and the next turn can undo.
namespace RotationJpeg {

enum class Sens { Droite, Gauche };

enum class Issue {
    SansPerte,      // the pixels turned, every one kept
    ParOrientation, // the EXIF orientation changed, the pixels untouched
    PasJpeg,        // the file is not a JPEG (whatever its name): left untouched
    Echec,          // could not be read or written: left untouched
};

struct Resultat {
    Issue issue = Issue::Echec;
    QString detail;
};

// Turns the bytes of a JPEG.
Resultat tourner(const QByteArray& jpeg, Sens sens, QByteArray& sortie);

// Turns the file, written through a temporary file renamed over it (a failure keeps the photo).
Resultat tournerFichier(const QString& chemin, Sens sens);

// The EXIF orientation of IFD0 set to 1 (when there is one); the bytes are otherwise unchanged.
QByteArray orientationNormale(const QByteArray& jpeg);
// The EXIF orientation of IFD0; 0 when there is none.
int orientation(const QByteArray& jpeg);

} // namespace RotationJpeg
