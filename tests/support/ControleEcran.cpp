/*
 * Checks a shown window for faults a user would see: labels cut or running past the edge, labels
 * lying under other controls, captions in a font smaller than or foreign to their parent, and a
 * frame leaving the usable screen. Each check walks the window's own visible widgets. It skips
 * widgets drawn inside a scroll area, combo box or spin box. It returns one readable line per
 * fault, so an empty list means nothing was found. Positions are compared in window coordinates
 * through dansFenetre and zoneTexte.
 */
#include "ControleEcran.h"

#include "TexteEntier.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTextDocument>

namespace ControleEcran {

namespace {

// Falls back to the class name when the widget has no object name, so several unnamed widgets of
// one class give the same name.
QString nom(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// Only plain, non-blank text without a pixmap counts; rich text has no single line width to
// measure.
bool textePlat(const QLabel* l) {
    return l->pixmap().isNull() && l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text()) &&
           !l->text().trimmed().isEmpty();
}

// Where the label's text is drawn, in its window: the lines as drawn, aligned in the label.
QRect zoneTexte(const QLabel* l) {
    // The widest drawn line and the line count give the text's size, clipped to the contents rect
    // less the margin, then placed by the label's alignment. For example, an 80 px line in a
    // right-aligned 200 px label with no margin spans x 120 to 199 of the label.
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

// Labels count as controls only when they hold plain text; the other kinds listed count whatever
// they show.
bool controle(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return textePlat(l);
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// The widget or one of its ancestors inside a control that draws it (a combo's line, a list's items).
bool dansUnControle(const QWidget* w, const QWidget* fenetre) {
    // Starts at the parent, so a scroll area itself is not inside a control; stops at the window
    // and does not test it.
    for (const QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    return false;
}

// Only buttons and plain, unwrapped labels have a caption here; any other widget gives an empty
// string, which callers skip.
QString legende(const QWidget* w) {
    QString t;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        t = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(w); l && textePlat(l) && !l->wordWrap())
        t = l->text();
    // "&&" draws one ampersand; a single one marks the shortcut letter.
    t.replace(QLatin1String("&&"), QString(QChar(1)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(1), QLatin1Char('&'));
    return t.trimmed();
}

// Whether the caption fits the control in this font: on its own lines, or broken at a space over two
// lines where the control is tall enough and draws two (a push button or a label, not a check box).
bool tientEn(const QWidget* w, const QString& texte, const QFont& police) {
    const QFontMetrics fm(police);
    const bool coche = qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
    // Check boxes and radio buttons lose more width to their indicator than other buttons; labels
    // lose none.
    const int marge = coche ? 22 : qobject_cast<const QAbstractButton*>(w) ? 6 : 0;
    const int largeur = w->width() - marge;
    QStringList lignes = texte.split(QLatin1Char('\n'));
    const auto large = [&](const QStringList& ls) {
        int m = 0;
        for (const QString& l : ls)
            m = std::max(m, fm.horizontalAdvance(l.trimmed()));
        return m;
    };
    // One line needs the font's height; two need their line spacing.
    const auto haut = [&](const QStringList& ls) {
        // A single line needs only the font height, while n lines take n times the line spacing.
        return ls.size() == 1 ? fm.height() : int(ls.size()) * fm.lineSpacing();
    };
    // The caption as written, each line trimmed, fits both ways.
    if (large(lignes) <= largeur && haut(lignes) <= w->height())
        return true;
    // Check boxes, captions already on several lines and controls too short for two lines get no
    // second try.
    if (coche || lignes.size() > 1 || 2 * fm.lineSpacing() > w->height())
        return false;
    // Tries a break at each space in turn: for "Open file", the space at 4 gives "Open" and
    // "file", and any break whose wider half fits is enough.
    for (qsizetype i = texte.indexOf(QLatin1Char(' ')); i >= 0; i = texte.indexOf(QLatin1Char(' '), i + 1))
        if (large({texte.left(i), texte.mid(i + 1)}) <= largeur)
            return true;
    return false;
}

} // namespace

// Maps the widget's origin into its top-level window and keeps its size.
QRect dansFenetre(const QWidget* w) {
    return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size());
}

QStringList textesCoupes(QWidget* fenetre) {
    QStringList fautes;
    for (QLabel* l : fenetre->findChildren<QLabel*>()) {
        // Only this window's own visible labels with plain, unwrapped text outside any drawing
        // control are checked.
        if (l->window() != fenetre || !l->isVisible() || !textePlat(l) || l->wordWrap() ||
            dansUnControle(l, fenetre))
            continue;
        // A label running past the window's edge loses what lies beyond, whatever it draws.
        if (const QRect zone = zoneTexte(l); !fenetre->rect().contains(zone)) {
            // The edge check comes first and ends the label's checks, so such a label is reported
            // once.
            fautes << QStringLiteral("%1 \"%2\" runs past the window's edge (%3 to %4 in %5)")
                          .arg(nom(l), l->text())
                          .arg(zone.left())
                          .arg(zone.right())
                          .arg(fenetre->width());
            continue;
        }
        const TexteEntier::Lignes d = TexteEntier::affichees(l);
        // Only labels carrying this property may draw wider than their box; any other label that
        // does not fit is reported as cut at once.
        const bool dessineEntier = l->property("lumenoTexteEntier").toBool();
        const int largeur = l->fontMetrics().horizontalAdvance(l->text());
        // Any line break means the text is not on one line that fits, so it goes on to the cut
        // checks.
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
        // A label that draws its text whole is at fault only when its shown lines are cut and its
        // tooltip is not the full text.
        if (d.coupe && l->toolTip() != l->text())
            fautes << QStringLiteral("%1 \"%2\" cut without its tooltip").arg(nom(l), l->text());
    }
    return fautes;
}

QStringList etiquettesCouvertes(QWidget* fenetre) {
    QStringList fautes;
    QList<QWidget*> controles;
    // Controls are gathered first so each label is compared against the same list.
    for (QWidget* w : fenetre->findChildren<QWidget*>())
        if (w->window() == fenetre && w->isVisible() && controle(w) && !dansUnControle(w, fenetre))
            controles << w;
    for (QWidget* w : std::as_const(controles)) {
        auto* l = qobject_cast<QLabel*>(w);
        if (!l)
            continue;
        const QRect texte = zoneTexte(l);
        for (QWidget* autre : std::as_const(controles)) {
            // Parent and child overlap by design and are not compared.
            if (autre == l || autre->isAncestorOf(l) || l->isAncestorOf(autre))
                continue;
            // A label over another: each label's text must stay clear of the other's.
            const QRect place =
                qobject_cast<QLabel*>(autre) ? zoneTexte(static_cast<QLabel*>(autre)) : dansFenetre(autre);
            if (texte.intersects(place))
                fautes << QStringLiteral("label %1 \"%2\" under %3").arg(nom(l), l->text(), nom(autre));
        }
    }
    // Unnamed controls of one class give identical lines; only one of each is kept.
    fautes.removeDuplicates();
    return fautes;
}

QStringList policesHorsSchema(QWidget* fenetre) {
    QStringList fautes;
    for (QWidget* w : fenetre->findChildren<QWidget*>()) {
        // A top-level widget has no parent font to compare with and is skipped.
        if (w->window() != fenetre || !w->isVisible() || dansUnControle(w, fenetre) || !w->parentWidget())
            continue;
        const QString texte = legende(w);
        if (texte.isEmpty())
            continue;
        const QFont ecran = w->parentWidget()->font();
        const QFont propre = w->font();
        // QFontInfo gives the font actually resolved, so a requested family the system replaced
        // does not count as different.
        const bool famille = QFontInfo(propre).family() != QFontInfo(ecran).family();
        const bool plusPetite = QFontInfo(propre).pointSizeF() < QFontInfo(ecran).pointSizeF() - 0.01;
        // A different family is always reported; a font smaller by more than 0.01 pt only when the
        // parent's font would have fitted, for instance 9 pt under a 10 pt parent where 10 pt
        // fits.
        if (famille || (plusPetite && tientEn(w, texte, ecran)))
            fautes << QStringLiteral("%1 \"%2\" in %3 %4 pt, its screen in %5 %6 pt (%7x%8)")
                          .arg(nom(w), texte, QFontInfo(propre).family())
                          .arg(QFontInfo(propre).pointSizeF())
                          .arg(QFontInfo(ecran).family())
                          .arg(QFontInfo(ecran).pointSizeF())
                          .arg(w->width())
                          .arg(w->height());
    }
    return fautes;
}

QStringList horsEcran(const QWidget* fenetre) {
    // A hidden or minimized window, or one with no screen, yields no fault.
    if (!fenetre->isVisible() || fenetre->isMinimized())
        return {};
    const QScreen* ecran = fenetre->screen();
    if (!ecran)
        return {};
    // Full-screen windows may use the whole screen; others only the area left by the system's
    // panels.
    const QRect zone = fenetre->isFullScreen() ? ecran->geometry() : ecran->availableGeometry();
    const QRect cadre = fenetre->frameGeometry();
    // frameGeometry includes the title bar and borders, so a window whose title bar sits above the
    // screen is reported.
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
