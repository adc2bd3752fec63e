/*
 * Finds a corner for a rectangle of voulu's size by scoring a fixed set of candidates: the request
 * itself, places flush beside each obstacle and beside the block they make together, and the four
 * corners of zone. Each candidate is first pushed inside zone. The one covering the least obstacle
 * area wins, and ties go to the one nearest the request by squared distance.
 */
#include "PlaceLibre.h"

#include <algorithm>
#include <limits>

namespace PlaceLibre {

namespace {

constexpr int kEcart = 8; // pixels left between the window and a control

// Moves r without resizing it. When r is larger than zone, the max keeps its left or top edge on
// the zone's, so it overflows right or down. Example: zone x 0..99, r width 30 at x 90 gives
// clamp(90, 0, 70) = 70. An empty zone leaves r as it is.
QRect dansZone(QRect r, const QRect& zone) {
    if (zone.isEmpty())
        return r;
    r.moveLeft(std::clamp(r.left(), zone.left(), std::max(zone.left(), zone.right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), zone.top(), std::max(zone.top(), zone.bottom() + 1 - r.height())));
    return r;
}

qint64 recouvrement(const QRect& r, const QList<QRect>& obstacles) {
    qint64 aire = 0;
    for (const QRect& o : obstacles) {
        const QRect i = r.intersected(o);
        if (!i.isEmpty())
            aire += qint64(i.width()) * i.height();
    }
    return aire;
}

qint64 distance2(const QPoint& a, const QPoint& b) {
    const qint64 dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

} // namespace

QPoint trouver(const QRect& voulu, const QList<QRect>& obstacles, const QRect& zone) {
    QList<QRect> candidats{voulu};
    // Beside each obstacle and beside the block they make together, level with the request.
    QRect bloc;
    for (const QRect& o : obstacles)
        bloc = bloc.united(o);
    QList<QRect> bords = obstacles;
    if (!bloc.isEmpty())
        bords << bloc;
    for (const QRect& o : std::as_const(bords)) {
        candidats << voulu.translated(o.right() + 1 + kEcart - voulu.left(), 0)
                  << voulu.translated(o.left() - kEcart - voulu.width() - voulu.left(), 0)
                  << voulu.translated(0, o.bottom() + 1 + kEcart - voulu.top())
                  << voulu.translated(0, o.top() - kEcart - voulu.height() - voulu.top());
    }
    if (!zone.isEmpty())
        for (const QPoint& coin : {zone.topLeft(), zone.topRight(), zone.bottomLeft(), zone.bottomRight()})
            candidats << QRect(coin, voulu.size());

    QPoint meilleur = dansZone(voulu, zone).topLeft();
    // The first candidate, voulu itself, always wins the first comparison. A later candidate
    // replaces it only by covering strictly less, or the same with a smaller distance, so the
    // request keeps its place whenever nothing does better.
    qint64 meilleurRecouvrement = std::numeric_limits<qint64>::max(), meilleureDistance = 0;
    for (const QRect& c : std::as_const(candidats)) {
        const QRect r = dansZone(c, zone);
        const qint64 couvert = recouvrement(r, obstacles);
        const qint64 d = distance2(r.topLeft(), voulu.topLeft());
        if (couvert < meilleurRecouvrement || (couvert == meilleurRecouvrement && d < meilleureDistance)) {
            meilleur = r.topLeft();
            meilleurRecouvrement = couvert;
            meilleureDistance = d;
        }
    }
    return meilleur;
}

} // namespace PlaceLibre
