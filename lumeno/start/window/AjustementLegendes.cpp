#include "AjustementLegendes.h"

#include "TexteEntier.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

namespace {

constexpr int kMargeBouton = 6;  // the frame of a push button, both sides together
constexpr int kMarqueCoche = 22; // the check mark or radio dot and its gap
constexpr int kPlusPetitePolice = 6;

bool estCoche(const QWidget* w) {
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w);
}

bool concerne(const QWidget* w) {
    if (qobject_cast<const QAbstractButton*>(w))
        return true;
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->wordWrap() && l->textFormat() != Qt::RichText && l->pixmap().isNull();
}

QString texte(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    return {};
}

void changerTexte(QWidget* w, const QString& t) {
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(t);
}

bool tient(const QWidget* w) {
    const QSize b = AjustementLegendes::besoin(w);
    return b.width() <= w->width() && b.height() <= w->height();
}

// Two lines at the run of spaces nearest the middle; empty when there is no space.
QString surDeuxLignes(const QString& t) {
    static const QRegularExpression espaces(QStringLiteral(" +"));
    int meilleur = -1, longueur = 0;
    for (auto it = espaces.globalMatch(t.trimmed()); it.hasNext();) {
        const auto m = it.next();
        const int milieu = t.trimmed().size() / 2;
        if (meilleur < 0 || qAbs(m.capturedStart() - milieu) < qAbs(meilleur - milieu)) {
            meilleur = int(m.capturedStart());
            longueur = int(m.capturedLength());
        }
    }
    if (meilleur < 0)
        return {};
    const QString s = t.trimmed();
    return s.left(meilleur) + QLatin1Char('\n') + s.mid(meilleur + longueur);
}

void ajusterUn(QWidget* w) {
    if (texte(w).trimmed().isEmpty() || tient(w))
        return;
    if (qobject_cast<QAbstractButton*>(w) && !estCoche(w) && !texte(w).contains(QLatin1Char('\n'))) {
        const QString deux = surDeuxLignes(texte(w));
        if (!deux.isEmpty()) {
            const QString avant = texte(w);
            changerTexte(w, deux);
            if (tient(w))
                return;
            if (w->fontMetrics().lineSpacing() * 2 > w->height())
                changerTexte(w, avant);
        }
    }
    QFont police = w->font();
    while (!tient(w)) {
        const qreal taille = police.pointSizeF() > 0 ? police.pointSizeF() : police.pixelSize() * 0.75;
        if (taille <= kPlusPetitePolice)
            break;
        police.setPointSizeF(taille - 0.5);
        w->setFont(police);
    }
}

} // namespace

namespace AjustementLegendes {

QString legende(const QWidget* w) {
    QString t = texte(w);
    // "&&" draws one ampersand; a single one marks the shortcut letter and is not drawn.
    t.replace(QLatin1String("&&"), QString(QChar(1)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(1), QLatin1Char('&'));
    return t;
}

QSize besoin(const QWidget* w) {
    const QStringList lignes = legende(w).split(QLatin1Char('\n'));
    int largeur = 0;
    for (const QString& l : lignes)
        largeur = std::max(largeur, w->fontMetrics().horizontalAdvance(l));
    const int hauteur = int(lignes.size()) * w->fontMetrics().lineSpacing();
    // A label draws a caption too long for one line on two where it is tall enough (TexteEntier).
    if (const auto* l = qobject_cast<const QLabel*>(w); l && lignes.size() == 1 && largeur > w->width()) {
        const int pas = std::max(1, w->fontMetrics().lineSpacing());
        const TexteEntier::Lignes d = TexteEntier::disposer(lignes.first(), w->fontMetrics(), w->width(),
                                                            std::clamp(w->height() / pas, 1, 2));
        if (!d.coupe && d.lignes.size() > 1) {
            int large = 0;
            for (const QString& ligne : d.lignes)
                large = std::max(large, w->fontMetrics().horizontalAdvance(ligne));
            return {large, int(d.lignes.size()) * pas};
        }
    }
    if (estCoche(w))
        return {largeur + kMarqueCoche, hauteur};
    if (qobject_cast<const QAbstractButton*>(w))
        return {largeur + kMargeBouton, hauteur};
    return {largeur, lignes.size() > 1 ? hauteur : std::min(hauteur, w->height())};
}

void ajuster(QWidget* racine) {
    if (!racine)
        return;
    if (concerne(racine))
        ajusterUn(racine);
    for (QWidget* w : racine->findChildren<QWidget*>())
        if (concerne(w))
            ajusterUn(w);
}

} // namespace AjustementLegendes
