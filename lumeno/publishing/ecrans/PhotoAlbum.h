#pragma once

#include "AlbumUnePasse.h"

#include <QSize>
#include <QString>
#include <QStringList>

// A photo made ready for an album made in one go: its size as the slideshow would show it and,
// when the album carries its own photos, its web copy and thumbnail inside the project folder.
// Safe to call from several threads at once (each photo writes its own files).
namespace PhotoAlbum {

inline constexpr int kCoteCopie = 1600;    // longer side of a web copy, at most
inline constexpr int kQualiteCopie = 85;   // JPEG quality of a web copy
inline constexpr int kCoteMiniature = 240; // longer side of the album's own thumbnails

struct Reglages {
    QString racine;              // the first catalogue root (its thumbnails serve albums without copies)
    QStringList racines;         // every catalogue root, the first one first
    QString dossierProjet;       // where the copies go (Photos/ and Miniatures/)
    bool copier = false;         // "Copier les photos dans l'album"
    QSize boitePixels{900, 675}; // the picture area the photos are fitted into
};

// The place of the photo's copy below Photos/ (and of its thumbnail below Miniatures/), without
// extension: its folder below its own root, under "Racine2/" or "Racine3/" for the other roots.
QString placeDansAlbum(const Reglages& r, const FicheHtml& f);

AlbumUnePasse::Preparation preparer(const Reglages& r, const FicheHtml& f);

} // namespace PhotoAlbum
