#pragma once

#include <QString>

// Where the thumbnail of a photo lives. The mini-album, the explorer preview, the HTML album and the
// thumbnail maker all go through these functions, so a thumbnail made by one is found by the others.
//
// Thumbnails sit under the first catalogue root R, in R/x-Lumeno/Miniatures, in a tree that mirrors
// the photo's folders below R; a photo from elsewhere (another root, or R itself) has its thumbnail
// in R/x-Lumeno/Miniatures/Lumeno-Bin. The file is the photo's base name + "_t." + its extension.
namespace CheminMiniature {

// The part of the photo's folder below the root, without a leading or trailing "/" ("2004/Noel");
// a null string when the folder is not strictly below the root.
QString dossierRelatif(const QString& racine, const QString& dossierPhoto);

// "name_t.ext": the thumbnail's file name.
QString nomFichier(const QString& nom, const QString& type);

// R/x-Lumeno/Miniatures
QString dossierMiniatures(const QString& racine);

// The thumbnail in the mirrored tree; a null string when the photo's folder is not below the root.
QString dansArborescence(const QString& racine, const QString& dossierPhoto, const QString& nom,
                         const QString& type);

// The thumbnail in Lumeno-Bin, where photos from outside the mirrored tree keep theirs.
QString dansCorbeille(const QString& racine, const QString& nom, const QString& type);

// Where a thumbnail is made and looked for first: in the mirrored tree when the folder is below the
// root, else in Lumeno-Bin.
QString chemin(const QString& racine, const QString& dossierPhoto, const QString& nom, const QString& type);

} // namespace CheminMiniature
