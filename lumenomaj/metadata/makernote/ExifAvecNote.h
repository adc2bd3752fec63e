#pragma once

#include <BlocExif.h>
#include <FichierJpeg.h>

#include <QString>

// The EXIF record of a photo as every writer of this program reads it and writes it back: with its
// maker note read (the previews it points to outside its bytes attached to it) and placed so that
// every offset inside it stays true. Reading or placing the record without its note would keep the
// note's bytes but break what they point to.

BlocExif lireExifAvecNote(const FichierJpeg& photo);

// False with a French reason in *erreur when the record cannot be laid out.
bool placerExifAvecNote(FichierJpeg& photo, BlocExif& bloc, QString* erreur);

// The photo read and written unchanged into cible. False with a French reason when it cannot be read
// (a file with no image data is refused) or written.
bool reecrireExif(const QString& source, const QString& cible, QString* erreur);
