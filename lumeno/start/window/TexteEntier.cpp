/*
 * Paints a label's plain text so that none of it is lost without notice. disposer fits a text into
 * at most a given number of lines, and affichees takes that count and the width from the label.
 * garder installs a Gardien event filter that does the painting. On each paint event Gardien lays
 * out the text and puts the whole text in the tooltip when it had to be elided, restoring the
 * saved tooltip later. It then either lets the label paint normally or paints the frame and the
 * lines itself.
 */
#include "TexteEntier.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

namespace TexteEntier {

namespace {

// Holds the label's own tooltip while the whole text replaces it. A valid value means a swap is in
// effect.
const char* const kInfobulleDessin = "lumenoInfobulleDessin";

// Only plain, non-wrapping labels with some text and no pixmap are handled. Any other label paints
// as usual.
bool concerne(const QLabel* l) {
    return !l->wordWrap() && l->textFormat() != Qt::RichText && !Qt::mightBeRichText(l->text()) &&
           l->pixmap().isNull() && !l->text().isEmpty();
}

QRect zoneTexte(const QLabel* l) {
    const int m = l->margin();
    return l->contentsRect().adjusted(m, m, -m, -m);
}

// The longest start of the text that fits, broken after a space, a slash or a dash where one lets it
// fit, else after the last character that fits.
int coupure(const QString& t, const QFontMetrics& fm, int largeur) {
    int meilleure = -1;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c != QLatin1Char(' ') && c != QLatin1Char('/') && c != QLatin1Char('\\') && c != QLatin1Char('-'))
            continue;
        // A space is left out of the width test, while a slash or dash stays on the first line. In
        // both cases the break falls just after the separator.
        const int fin = c == QLatin1Char(' ') ? i : i + 1;
        if (fm.horizontalAdvance(t.left(fin)) > largeur)
            break;
        meilleure = i + 1;
    }
    if (meilleure > 0)
        return meilleure;
    // No separator fits, so the split takes as many characters as fit, and at least one. If only 5
    // characters fit, 5 is returned.
    int n = 1;
    while (n < t.size() && fm.horizontalAdvance(t.left(n + 1)) <= largeur)
        ++n;
    return n;
}

class Gardien : public QObject {
public:
    explicit Gardien(QLabel* l) : QObject(l), l_(l) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        if (objet != l_ || e->type() != QEvent::Paint)
            return false;
        if (!concerne(l_)) {
            infobulle(false);
            return false;
        }
        const Lignes d = affichees(l_);
        infobulle(d.coupe);
        // A single untouched line with no newline looks the same when the label paints it itself.
        if (d.lignes.size() == 1 && !d.coupe && !l_->text().contains(QLatin1Char('\n')))
            return false; // the label draws it as usual
        dessiner(d);
        return true;
    }

private:
    void infobulle(bool coupe) {
        if (coupe) {
            if (!l_->property(kInfobulleDessin).isValid())
                l_->setProperty(kInfobulleDessin, l_->toolTip());
            if (l_->toolTip() != l_->text())
                l_->setToolTip(l_->text());
        } else if (l_->property(kInfobulleDessin).isValid()) {
            l_->setToolTip(l_->property(kInfobulleDessin).toString());
            l_->setProperty(kInfobulleDessin, QVariant());
        }
    }

    void dessiner(const Lignes& d) {
        QPainter p(l_);
        // The frame has to be drawn here through the style, using the label's shape, widths and
        // shadow, because returning true skips the label's own painting.
        if (l_->frameShape() != QFrame::NoFrame) {
            QStyleOptionFrame opt;
            opt.initFrom(l_);
            opt.frameShape = l_->frameShape();
            opt.lineWidth = l_->lineWidth();
            opt.midLineWidth = l_->midLineWidth();
            if (l_->frameShadow() == QFrame::Sunken)
                opt.state |= QStyle::State_Sunken;
            else if (l_->frameShadow() == QFrame::Raised)
                opt.state |= QStyle::State_Raised;
            l_->style()->drawControl(QStyle::CE_ShapedFrame, &opt, &p, l_);
        }
        const QRect zone = zoneTexte(l_);
        const int pas = l_->fontMetrics().lineSpacing();
        const int hauteur = pas * int(d.lignes.size());
        const Qt::Alignment a = QStyle::visualAlignment(l_->layoutDirection(), l_->alignment());
        // Lines are centred by default. In a zone 40 pixels high at top 0, two 15-pixel lines
        // start at 5.
        int haut = zone.top() + (zone.height() - hauteur) / 2;
        if (a & Qt::AlignTop)
            haut = zone.top();
        else if (a & Qt::AlignBottom)
            haut = zone.bottom() + 1 - hauteur;
        const int horizontal = int(a & Qt::AlignHorizontal_Mask);
        for (const QString& ligne : d.lignes) {
            l_->style()->drawItemText(&p, QRect(zone.left(), haut, zone.width(), pas),
                                      horizontal | Qt::AlignVCenter, l_->palette(), l_->isEnabled(), ligne,
                                      l_->foregroundRole());
            haut += pas;
        }
    }

    QLabel* l_;
};

} // namespace

Lignes disposer(const QString& texte, const QFontMetrics& fm, int largeur, int maxLignes) {
    Lignes d;
    QString t = texte;
    const QStringList donnees = t.split(QLatin1Char('\n'));
    // If the text's own lines are few enough and each one fits, they are drawn as given.
    bool toutesTiennent = donnees.size() <= maxLignes;
    for (const QString& l : donnees)
        toutesTiennent = toutesTiennent && fm.horizontalAdvance(l) <= largeur;
    if (toutesTiennent) {
        d.lignes = donnees;
        return d;
    }
    // Otherwise newlines become spaces and runs of whitespace collapse into one before splitting.
    t = donnees.join(QLatin1Char(' ')).simplified();
    // A first line is split off only when two lines are allowed. Whatever remains, even on a
    // one-line label, is elided in the middle if it is still too wide.
    if (maxLignes >= 2 && fm.horizontalAdvance(t) > largeur) {
        const int n = coupure(t, fm, largeur);
        d.lignes << t.left(n).trimmed();
        t = t.mid(n).trimmed();
    }
    if (fm.horizontalAdvance(t) > largeur) {
        t = fm.elidedText(t, Qt::ElideMiddle, largeur);
        d.coupe = true;
    }
    d.lignes << t;
    return d;
}

Lignes affichees(const QLabel* l) {
    const QRect zone = zoneTexte(l);
    const int pas = std::max(1, l->fontMetrics().lineSpacing());
    const int maxLignes =
        l->wordWrap() ? std::max(1, zone.height() / pas) : std::clamp(zone.height() / pas, 1, 2);
    return disposer(l->text(), l->fontMetrics(), zone.width(), maxLignes);
}

void garder(QLabel* l) {
    // The property marks a label that is already guarded, so a second call adds no second filter.
    // The filter is a child of the label and goes away with it.
    if (!l || l->property("lumenoTexteEntier").toBool())
        return;
    l->setProperty("lumenoTexteEntier", true);
    l->installEventFilter(new Gardien(l));
}

} // namespace TexteEntier
