#pragma once

#include <QByteArray>
#include <QString>

// The little metadata an album's web copy keeps of its photo: when it was taken and its caption.
// The rest (camera, place, maker notes, thumbnails) stays with the original: a web copy is made to
// be shown to others.
namespace ExifAlbum {

struct Gardees {
    QString date;    // "AAAA:MM:JJ hh:mm:ss", the shooting date (else the file's date tag)
    QString legende; // the image description
    bool vide() const { return date.isEmpty() && legende.isEmpty(); }
};

// Reads them from the head of a JPEG file (its EXIF segment); empty when it has none.
Gardees lire(const QByteArray& debutJpeg);

// The EXIF segment (APP1, marker included) holding them and the picture's size, with the tags every
// EXIF reader expects; empty when there is nothing to keep.
QByteArray segment(const Gardees& g, int largeur, int hauteur);

// The JPEG with the segment placed after its JFIF header.
QByteArray inserer(const QByteArray& jpeg, const QByteArray& segment);

} // namespace ExifAlbum
