#include "ChargeurPhoto.h"

#include "ImageOrientee.h"
#include "LectureSure.h"
#include "Twips.h"

#include <QFileInfo>

#include <algorithm>

namespace ChargeurPhoto {

int pixels(double twips, double dpi) {
    return std::max(1, Twips::versPixels(twips, dpi));
}

Photo charger(const QString& chemin, const Cadre& cadre) {
    Photo photo;
    photo.chemin = chemin;
    photo.cadre = cadre;
    const QFileInfo info(chemin);
    if (!info.isFile()) {
        photo.etat = Etat::Absent;
        return photo;
    }
    // A FIFO or a device under a photo's name would block the decoding thread for ever.
    if (!LectureSure::estOrdinaire(chemin)) {
        photo.etat = Etat::Illisible;
        return photo;
    }
    photo.tailleFichier = info.size();
    // Fitted as it is seen: a portrait stored on its side is fitted as a portrait.
    const ImageOrientee::Entete entete = ImageOrientee::entete(chemin);
    photo.tailleOrigine = entete.affichee();
    if (!entete.valide()) {
        photo.etat = Etat::Illisible;
        return photo;
    }
    photo.ajustement = Ajustement::ajusterPhoto(cadre.fenetre, photo.tailleOrigine.width(),
                                                photo.tailleOrigine.height(), photo.tailleFichier);
    const Ajustement::Geometrie& g = photo.ajustement.photo;
    photo.image =
        ImageOrientee::decoder(chemin, QSize(pixels(g.largeur, cadre.dpi), pixels(g.hauteur, cadre.dpi)));
    photo.etat = photo.image.isNull() ? Etat::Illisible : Etat::Affichable;
    return photo;
}

} // namespace ChargeurPhoto
