#include "PhotoExif.h"

#include "LecteurExif.h"
#include "ModificationExif.h"

namespace {

// Sets a tag only when the directory lacks it.
void siAbsent(BlocExif& bloc, int selecteur, quint32 tag, quint16 type, const QVariant& valeur, int octets) {
    if (bloc.repertoire(selecteur)->trouver(tag) == nullptr) {
        definirEntree(bloc, selecteur, tag, type, valeur, octets);
    }
}

// A directory that this program creates (offset 0: it was not read from the file) gets the tags
// that readers require of it in a JPEG, so that the photo stays valid.
void completerRepertoiresCrees(BlocExif& bloc, const QSize& dimensions) {
    if (!bloc.ifd0.vide() && bloc.ifd0.offset == 0) {
        const QVariantList soixanteDouze{72, 1};
        siAbsent(bloc, SelecteurIfd0, 282, ExifRational, soixanteDouze, 8); // XResolution
        siAbsent(bloc, SelecteurIfd0, 283, ExifRational, soixanteDouze, 8); // YResolution
        siAbsent(bloc, SelecteurIfd0, 296, ExifShort, 2, 2);                // ResolutionUnit: inches
        siAbsent(bloc, SelecteurIfd0, 531, ExifShort, 1, 2);                // YCbCrPositioning: centred
    }
    if (!bloc.exif.vide() && bloc.exif.offset == 0) {
        siAbsent(bloc, SelecteurExif, 36864, ExifUndefined, QByteArray("0230"), 4);        // ExifVersion
        siAbsent(bloc, SelecteurExif, 37121, ExifUndefined, QByteArray("\1\2\3\0", 4), 4); // Y Cb Cr
        siAbsent(bloc, SelecteurExif, 40960, ExifUndefined, QByteArray("0100"), 4);        // FlashpixVersion
        siAbsent(bloc, SelecteurExif, 40961, ExifShort, 1, 2);                             // ColorSpace sRGB
        if (!dimensions.isEmpty()) {
            siAbsent(bloc, SelecteurExif, 40962, ExifLong, dimensions.width(), 4);
            siAbsent(bloc, SelecteurExif, 40963, ExifLong, dimensions.height(), 4);
        }
    }
}

} // namespace

BlocExif lireExif(const FichierJpeg& photo) {
    BlocExif bloc = lireExif(photo.segmentExif());
    bloc.positionTiffFichier = photo.positionTiffLue();
    return bloc;
}

bool placerExif(FichierJpeg& photo, BlocExif& bloc, const PlacementNoteFabricant& placement,
                QString* erreur) {
    if (bloc.estVide() && !photo.segmentExif().isEmpty() && lireExif(photo.segmentExif()).estVide()) {
        return true; // a segment from which nothing could be read stays as it is, never dropped
    }
    completerRepertoiresCrees(bloc, photo.dimensions());
    bloc.decalageFichier =
        bloc.positionTiffFichier > 0 ? photo.positionTiffEcrite() - bloc.positionTiffFichier : 0;
    QString raison;
    const QByteArray segment = construireApp1(bloc, placement, &raison);
    if (segment.isEmpty() && !raison.isEmpty()) {
        if (erreur != nullptr) {
            *erreur = raison;
        }
        return false;
    }
    photo.remplacerSegmentExif(segment);
    return true;
}
