/*
 * Collects the screen rectangles of the controls a user can see in a window, so that overlays can
 * be placed beside them. A widget counts as a control by its Qt class, and a label counts only
 * when it holds non-blank text.
 */
#include "ControlesEnVue.h"

#include "FenetrePrincipale.h"
#include "PileEcrans.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace ControlesEnVue {

namespace {

// The top-left corner is mapped to global coordinates and the size is kept, so rectangles from
// different windows compare directly in screen pixels.
QRect enPixelsEcran(const QWidget* w) {
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

} // namespace

bool controle(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

QList<QRect> ecranEtRangee(FenetrePrincipale& f) {
    QList<QRect> liste;
    if (!f.isVisible())
        return liste;
    if (QWidget* ecran = f.pileEcrans().ouvert())
        for (const QWidget* w : ecran->findChildren<QWidget*>())
            if (w->isVisible() && controle(w))
                liste << enPixelsEcran(w);
    // Only the buttons of the bottom row count: its scroll bar and MessageBas are left out.
    for (const QWidget* w : f.controles().rangee())
        if (w->isVisible() && qobject_cast<const QAbstractButton*>(w))
            liste << enPixelsEcran(w);
    return liste;
}

QList<QRect> tous(const QWidget* fenetre, const QWidget* sauf) {
    QList<QRect> liste;
    if (!fenetre->isVisible())
        return liste;
    for (const QWidget* w : fenetre->findChildren<QWidget*>())
        if (w != sauf && w->window() == fenetre && w->isVisible() && controle(w))
            liste << enPixelsEcran(w);
    return liste;
}

} // namespace ControlesEnVue
