#include "AjustementLegendes.h"

#include "TexteEntier.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVariant>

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

// What an adjustment changed, kept on the control: the next adjustment starts again from the designed
// caption and font, for the control's size may have changed since (a layout gives its controls their
// size only when the screen is shown). A font or caption the program set since is left as it is.
const char* const kPoliceDessinee = "lumenoPoliceDessinee";
const char* const kPoliceAjustee = "lumenoPoliceAjustee";
const char* const kLegendeDessinee = "lumenoLegendeDessinee";
const char* const kLegendeAjustee = "lumenoLegendeAjustee";

void revenirAuDessin(QWidget* w) {
    const QVariant police = w->property(kPoliceAjustee);
    if (police.isValid() && w->font() == police.value<QFont>()) {
        const QVariant dessinee = w->property(kPoliceDessinee);
        // An empty font: the control took its screen's, and takes it again.
        w->setFont(dessinee.isValid() ? dessinee.value<QFont>() : QFont());
    }
    const QVariant legende = w->property(kLegendeAjustee);
    if (legende.isValid() && texte(w) == legende.toString())
        changerTexte(w, w->property(kLegendeDessinee).toString());
    for (const char* nom : {kPoliceDessinee, kPoliceAjustee, kLegendeDessinee, kLegendeAjustee})
        w->setProperty(nom, QVariant());
}

void ajusterUn(QWidget* w) {
    if (texte(w).trimmed().isEmpty() || tient(w))
        return;
    const QFont policeDessinee = w->font();
    const bool heritee = !w->testAttribute(Qt::WA_SetFont);
    const QString legendeDessinee = texte(w);
    if (qobject_cast<QAbstractButton*>(w) && !estCoche(w) && !texte(w).contains(QLatin1Char('\n'))) {
        const QString deux = surDeuxLignes(texte(w));
        if (!deux.isEmpty()) {
            changerTexte(w, deux);
            if (w->fontMetrics().lineSpacing() * 2 > w->height())
                changerTexte(w, legendeDessinee);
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
    if (w->font() != policeDessinee) {
        w->setProperty(kPoliceDessinee, heritee ? QVariant() : QVariant(policeDessinee));
        w->setProperty(kPoliceAjustee, w->font());
    }
    if (texte(w) != legendeDessinee) {
        w->setProperty(kLegendeDessinee, legendeDessinee);
        w->setProperty(kLegendeAjustee, texte(w));
    }
}

// The controls laid out by a layout get their size from it: it is run first, as showing would.
void disposerAvant(QWidget* racine) {
    QList<QWidget*> dispositions{racine};
    dispositions << racine->findChildren<QWidget*>();
    for (QWidget* w : std::as_const(dispositions))
        if (w->layout()) {
            w->layout()->invalidate();
            w->layout()->activate();
        }
}

// Watches one window. A resize is followed once the window has placed its controls (its own handler
// runs after this filter), at most once per turn of the event loop. A new layout alone is not: the
// adjustment itself changes fonts, which asks the window's layouts for a new one, and a window would
// adjust itself for ever; the windows of their own place their controls when shown or resized.
const char* const kSuivie = "lumenoLegendesSuivies";

class Suivi : public QObject {
public:
    explicit Suivi(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
        fenetre->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (objet == fenetre_ && !enCours_) {
            switch (evenement->type()) {
            case QEvent::Show:
                ajusterMaintenant();
                break;
            case QEvent::Resize:
                plusTard();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    void plusTard() {
        if (prevu_ || !fenetre_->isVisible())
            return;
        prevu_ = true;
        QTimer::singleShot(0, this, [this] {
            prevu_ = false;
            if (fenetre_ && fenetre_->isVisible())
                ajusterMaintenant();
        });
    }

    void ajusterMaintenant() {
        enCours_ = true;
        AjustementLegendes::ajuster(fenetre_);
        enCours_ = false;
    }

    QPointer<QWidget> fenetre_;
    bool prevu_ = false;
    bool enCours_ = false;
};

} // namespace

namespace AjustementLegendes {

void suivre(QWidget* fenetre) {
    if (!fenetre || fenetre->property(kSuivie).toBool())
        return;
    fenetre->setProperty(kSuivie, true);
    new Suivi(fenetre);
}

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
    QList<QWidget*> controles;
    if (concerne(racine))
        controles << racine;
    for (QWidget* w : racine->findChildren<QWidget*>())
        if (concerne(w))
            controles << w;
    // Every caption as designed first: the layouts then size the controls for it.
    for (QWidget* w : std::as_const(controles))
        revenirAuDessin(w);
    disposerAvant(racine);
    for (QWidget* w : std::as_const(controles))
        ajusterUn(w);
}

} // namespace AjustementLegendes
