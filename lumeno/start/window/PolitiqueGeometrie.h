#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The one place where the program sizes and places its windows (the main window and the windows of
// their own: album, statistics, players, voice, contexts editor). The layout rules ask in twips or
// pixels; what is applied keeps the window's whole frame, title bar included, inside the area of its
// screen that windows may use. A maximised, full-screen or minimised window is the window manager's.
namespace PolitiqueGeometrie {

// The area of the window's screen (else the primary screen) that windows may use, in pixels.
QRect zoneDisponible(const QWidget* fenetre);

// What the frame adds around the window: measured once the window is shown with its decoration,
// else the last frame measured on a window of the program, else an estimate of the desktop's.
QMargins cadre(const QWidget* fenetre);

// The inner geometry, in pixels, that would be applied for this request.
QRect bornee(const QWidget* fenetre, const QRect& pixels);

void placer(QWidget* fenetre, const QRect& pixels);
void redimensionner(QWidget* fenetre, int largeur, int hauteur);
void deplacer(QWidget* fenetre, int x, int y);

// The same, in twips of the window's screen.
void placerTwips(QWidget* fenetre, const QRect& twips);
QRect geometrieTwips(const QWidget* fenetre);

// Brings the window back inside its screen where it stands now (after the window manager placed it).
void ramener(QWidget* fenetre);

// Keeps a window of its own on the screen: each time it is shown, once the window manager has placed
// it, its frame is brought back inside the screen.
void garder(QWidget* fenetre);

} // namespace PolitiqueGeometrie
