/*
 * Ties the JPEG file to the EXIF code with the maker-note steps always included: reading adds the
 * note to the record, and placing lays it out; reecrireExif chains read, place and write.
 */
#include "ExifAvecNote.h"

#include "LecteurNote.h"
#include "ReconstructionNote.h"

#include <PhotoExif.h>

BlocExif lireExifAvecNote(const FichierJpeg& photo) {
    BlocExif bloc = lireExif(photo);
    lireNoteFabricant(bloc, photo.segmentExif());
    return bloc;
}

bool placerExifAvecNote(FichierJpeg& photo, BlocExif& bloc, QString* erreur) {
    return placerExif(photo, bloc, placementNoteFabricant(), erreur);
}

bool reecrireExif(const QString& source, const QString& cible, QString* erreur) {
    FichierJpeg photo;
    if (!photo.lire(source, erreur))
        return false;
    BlocExif bloc = lireExifAvecNote(photo);
    // ecrire runs only if the record could be placed, so a refusal leaves cible untouched.
    return placerExifAvecNote(photo, bloc, erreur) && photo.ecrire(cible, erreur);
}
