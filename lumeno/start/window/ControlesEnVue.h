#pragma once

#include <QList>
#include <QRect>

class FenetrePrincipale;
class QWidget;

// The controls a user reads or clicks in the main window, in screen pixels. What the program puts
// over the photo of its own (the companion, the listening sign) goes beside them, never over one.
namespace ControlesEnVue {

// A label with text, a button, a text box, a list, a slider or a spin box.
bool controle(const QWidget* w);

// The visible controls of the open screen, and the buttons of the bottom row.
QList<QRect> ecranEtRangee(FenetrePrincipale& f);

// Every visible control inside the window, but the one given.
QList<QRect> tous(const QWidget* fenetre, const QWidget* sauf = nullptr);

} // namespace ControlesEnVue
