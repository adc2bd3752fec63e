/*
 * Caps an asked inner size so that it plus its frame fits the zone, then clamps the frame's corner
 * so the whole frame lies inside, and rebuilds the inner rectangle from that corner.
 */
#include "BornesEcran.h"

#include <algorithm>

namespace BornesEcran {

QRect dansZone(const QRect& interieur, const QMargins& cadre, const QRect& zone) {
    if (zone.isEmpty())
        return interieur;
    const int largeurMaxi = std::max(1, zone.width() - cadre.left() - cadre.right());
    const int hauteurMaxi = std::max(1, zone.height() - cadre.top() - cadre.bottom());
    const int largeur = std::clamp(interieur.width(), 1, largeurMaxi);
    const int hauteur = std::clamp(interieur.height(), 1, hauteurMaxi);
    // The frame's left and top edges, kept between the zone's first and last places for them.
    const int gaucheCadre = std::clamp(interieur.x() - cadre.left(), zone.left(),
                                       zone.left() + zone.width() - (largeur + cadre.left() + cadre.right()));
    const int hautCadre = std::clamp(interieur.y() - cadre.top(), zone.top(),
                                     zone.top() + zone.height() - (hauteur + cadre.top() + cadre.bottom()));
    // Example: a zone 1920 px wide from 0, a frame of 8 px each side, asked x 1900 and width 400:
    // the frame may start at most at 1920 − 416 = 1504, so the inner left becomes 1512.
    return QRect(gaucheCadre + cadre.left(), hautCadre + cadre.top(), largeur, hauteur);
}

} // namespace BornesEcran
