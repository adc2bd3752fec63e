#pragma once

#include <QRect>
#include <QStringList>

class QWidget;

// What a user would see wrong on a window of the program, for tests: each fault is a readable line.
namespace ControleEcran {

// The shown labels whose text is cut: it does not fit, and it is neither drawn on two lines nor cut
// in the middle with the whole text in its tooltip; or it runs past the window's edge.
QStringList textesCoupes(QWidget* fenetre);

// The shown labels whose text lies under another shown control of the same window: a button, another
// label, a scroll bar, an input or a list.
QStringList etiquettesCouvertes(QWidget* fenetre);

// The shown captions (labels, buttons, check boxes) drawn in a smaller font or another family than
// the screen around them, where that screen's font would have held the caption in the control's size
// (on one line, or on two where the control is tall enough and may break its caption).
QStringList policesHorsSchema(QWidget* fenetre);

// The window's whole frame (title bar included) out of the area of its screen that windows may use.
QStringList horsEcran(const QWidget* fenetre);

// The place of a widget in its window.
QRect dansFenetre(const QWidget* w);

} // namespace ControleEcran
