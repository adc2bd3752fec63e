#pragma once

#include <QSize>
#include <QString>

class QWidget;

// The screens were laid out in twips for other fonts than a Linux desktop's: a caption wider than
// its control is broken over two lines where the control is tall enough (at its widest run of
// spaces, the designed way to ask for two lines; a label is drawn so by TexteEntier), otherwise drawn
// in a smaller font. The places and sizes of the controls never change.
namespace AjustementLegendes {

// Every shown or hidden button, check box and one-line label under the widget (itself included).
void ajuster(QWidget* racine);

// A window of its own (a player, the album, the statistics…): its captions are adjusted again each
// time it is shown or resized, for its controls are placed at those moments.
void suivre(QWidget* fenetre);

// The width and height the caption needs in this control, in pixels.
QSize besoin(const QWidget* controle);

// The caption as drawn, without its shortcut marks.
QString legende(const QWidget* controle);

} // namespace AjustementLegendes
