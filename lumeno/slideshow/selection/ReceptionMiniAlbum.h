#pragma once

#include <QString>

#include <cstddef>

// A place of the selection's walk, to come back to it (the album's previous page).
struct RepereSelection {
    std::size_t position = 0; // the next catalogue row to look at
    int sautMiniAlbum = 0;    // accepted records still to pass over in album mode
    bool sautDepart = false;  // the start position is still to be applied
};

// Where the selection hands its accepted records in album mode. The mini-album implements it.
class ReceptionMiniAlbum {
public:
    virtual ~ReceptionMiniAlbum() = default;

    // One record for the next cell, or the end of the catalogue: then nom is "CettePhotoEstMauvaise"
    // and bddEof is true. evitePhotos is the page offset the slideshow built up; the album may change
    // it (the selection sets it to 0 afterwards).
    virtual void AffichageMignonnette(const QString& nom, const QString& rep, const QString& type,
                                      bool bddEof, int tailleMax, int& evitePhotos,
                                      const QString& racine) = 0;
};

inline const QString kFinMiniAlbum = QStringLiteral("CettePhotoEstMauvaise");
inline constexpr int kTailleMaxMiniAlbum = 2400;
