#include "ControleEcran.h"

#include "TexteEntier.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>

namespace ControleEcran {

namespace {

QString nom(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

bool textePlat(const QLabel* l) {
    return l->pixmap().isNull() && l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text()) &&
           !l->text().trimmed().isEmpty();
}

// Where the label's text is drawn, in its window: the lines as drawn, aligned in the label.
QRect zoneTexte(const QLabel* l) {
    const TexteEntier::Lignes d = TexteEntier::affichees(l);
    int largeur = 0;
    for (const QString& ligne : d.lignes)
        largeur = std::max(largeur, l->fontMetrics().horizontalAdvance(ligne));
    const int m = l->margin();
    const QRect zone = l->contentsRect().adjusted(m, m, -m, -m);
    const QSize taille(std::min(largeur, zone.width()),
                       std::min(int(d.lignes.size()) * l->fontMetrics().height(), zone.height()));
    const QRect r = QStyle::alignedRect(l->layoutDirection(), l->alignment(), taille, zone);
    return r.translated(dansFenetre(l).topLeft());
}

bool controle(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return textePlat(l);
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// The widget or one of its ancestors inside a control that draws it (a combo's line, a list's items).
bool dansUnControle(const QWidget* w, const QWidget* fenetre) {
    for (const QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

} // namespace

QRect dansFenetre(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

QStringList textesCoupes(QWidget* fenetre) {
    QStringList fautes;
    for (QLabel* l : fenetre->findChildren<QLabel*>()) {
        if (l->window() != fenetre || !l->isVisible() || !textePlat(l) || l->wordWrap() ||
            dansUnControle(l, fenetre))
            continue;
        const TexteEntier::Lignes d = TexteEntier::affichees(l);
        const bool dessineEntier = l->property("lumenoTexteEntier").toBool();
        const int largeur = l->fontMetrics().horizontalAdvance(l->text());
        const bool tient = !l->text().contains(QLatin1Char('\n')) && largeur <= l->contentsRect().width();
        if (tient)
            continue;
        if (!dessineEntier) {
            fautes << QStringLiteral("%1 \"%2\" cut (%3 px in %4)")
                          .arg(nom(l), l->text())
                          .arg(largeur)
                          .arg(l->width());
            continue;
        }
        l->repaint();
        if (d.coupe && l->toolTip() != l->text())
            fautes << QStringLiteral("%1 \"%2\" cut without its tooltip").arg(nom(l), l->text());
    }
    return fautes;
}

QStringList etiquettesCouvertes(QWidget* fenetre) {
    QStringList fautes;
    QList<QWidget*> controles;
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (w->window() == fenetre && w->isVisible() && controle(w) && !dansUnControle(w, fenetre))
            controles << w;
    for (QWidget* w : std::as_const(controles)) {
        auto* l = qobject_cast<QLabel*>(w);
        if (!l)
            continue;
        const QRect texte = zoneTexte(l);
        for (QWidget* autre : std::as_const(controles)) {
            if (autre == l || autre->isAncestorOf(l) || l->isAncestorOf(autre))
                continue;
            // A label over another: each label's text must stay clear of the other's.
            const QRect place =
                qobject_cast<QLabel*>(autre) ? zoneTexte(static_cast<QLabel*>(autre)) : dansFenetre(autre);
            if (texte.intersects(place))
                fautes << QStringLiteral("label %1 \"%2\" under %3").arg(nom(l), l->text(), nom(autre));
        }
    }
    fautes.removeDuplicates();
    return fautes;
}

QStringList horsEcran(const QWidget* fenetre) {
    if (!fenetre->isVisible() || fenetre->isMinimized())
        return {};
    const QScreen* ecran = fenetre->screen();
    if (!ecran)
        return {};
    const QRect zone = fenetre->isFullScreen() ? ecran->geometry() : ecran->availableGeometry();
    const QRect cadre = fenetre->frameGeometry();
    if (zone.contains(cadre))
        return {};
    return {QStringLiteral("%1 at %2,%3 %4x%5 out of %6x%7")
                .arg(nom(fenetre))
                .arg(cadre.x())
                .arg(cadre.y())
                .arg(cadre.width())
                .arg(cadre.height())
                .arg(zone.width())
                .arg(zone.height())};
}

} // namespace ControleEcran
