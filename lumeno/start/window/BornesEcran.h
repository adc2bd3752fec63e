#pragma once

#include <QMargins>
#include <QRect>

// Where a window may go: its whole frame (title bar and borders included) inside the area of the
// screen that windows may use. The layout rules ask for sizes in twips without knowing the screen;
// only what would leave it is bounded here.
namespace BornesEcran {

// The inner geometry of a window asked for at `interieur`, whose frame adds `cadre` around it, made
// no larger than `zone` allows and then moved the least that puts the whole frame inside `zone`.
// An empty zone leaves the geometry as asked.
QRect dansZone(const QRect& interieur, const QMargins& cadre, const QRect& zone);

} // namespace BornesEcran
