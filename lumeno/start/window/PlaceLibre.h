#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

// A free place for a small window (the companion) near where it was asked: beside the controls it
// must not cover, inside the area it may use. All in the same coordinates (screen pixels).
namespace PlaceLibre {

// The top-left corner nearest to voulu.topLeft() where a window of voulu's size covers none of the
// obstacles and lies inside zone; voulu's corner when it is free already. Where no such place
// exists, the place inside zone that covers the least of the obstacles.
QPoint trouver(const QRect& voulu, const QList<QRect>& obstacles, const QRect& zone);

} // namespace PlaceLibre
