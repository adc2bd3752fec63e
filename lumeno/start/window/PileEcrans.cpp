#include "PileEcrans.h"

#include "AjustementLegendes.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWidget>

namespace {

// Where the screen's title is drawn with this alignment.
QRect placeTitre(QGroupBox* g, Qt::Alignment alignement) {
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    opt.textAlignment = alignement;
    return g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
}

bool titreCouvert(QGroupBox* g, const QRect& titre) {
    for (const QWidget* w : g->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && w->geometry().intersects(titre))
            return true;
    return false;
}

// The title of a screen whose first row of controls comes up to its top goes to the right end of its
// border, where the row leaves room, rather than under the controls.
void degagerTitre(QWidget* ecran) {
    auto* g = qobject_cast<QGroupBox*>(ecran);
    if (!g || g->title().isEmpty())
        return;
    for (const Qt::Alignment a : {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter})
        if (!titreCouvert(g, placeTitre(g, a))) {
            g->setAlignment(a);
            return;
        }
}

} // namespace

PileEcrans::PileEcrans(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {
    setObjectName(QStringLiteral("PileEcrans"));
}

bool PileEcrans::garde(const QString& dessus, const QString& dessous) {
    static const QStringList bases{QStringLiteral("Frame1"), QStringLiteral("Frame2")};
    static const QStringList petits{QStringLiteral("Frame4"), QStringLiteral("Frame5_Php"),
                                    QStringLiteral("Frame6"), QStringLiteral("Frame7"),
                                    QStringLiteral("FrameHeure")};
    return bases.contains(dessous) && petits.contains(dessus);
}

void PileEcrans::enregistrer(QWidget* ecran) {
    if (!ecran || ecrans_.contains(ecran))
        return;
    ecrans_ << QPointer<QWidget>(ecran);
    // Nothing of the photo or of another screen shows through: the screen has the program's own
    // background, a shade lighter than the black around the photo.
    ecran->setAutoFillBackground(true);
    QPalette p = ecran->palette();
    p.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    ecran->setPalette(p);
    ecran->installEventFilter(this);
}

void PileEcrans::oublier(QWidget* ecran) {
    ecrans_.removeAll(QPointer<QWidget>(ecran));
    couvertures_.removeIf(
        [ecran](const Couverture& c) { return c.dessus == ecran || c.dessous == ecran || !c.dessus; });
    if (ecran)
        ecran->removeEventFilter(this);
}

bool PileEcrans::ouvertA(const QWidget* ecran) const {
    // Shown, whether or not the window itself is on screen (the album hides it).
    return ecran && !ecran->isHidden();
}

QWidget* PileEcrans::ouvert() const {
    for (const QPointer<QWidget>& e : ecrans_)
        if (ouvertA(e))
            return e;
    return nullptr;
}

QWidget* PileEcrans::dessous() const {
    const QWidget* o = ouvert();
    for (const Couverture& c : couvertures_)
        if (c.dessus == o)
            return c.dessous;
    return nullptr;
}

bool PileEcrans::eventFilter(QObject* objet, QEvent* evenement) {
    auto* ecran = qobject_cast<QWidget*>(objet);
    if (ecran && !enCours_) {
        if (evenement->type() == QEvent::ShowToParent)
            ouverture(ecran);
        else if (evenement->type() == QEvent::HideToParent)
            fermeture(ecran);
        else if (evenement->type() == QEvent::Resize && ecran == ouvert()) {
            ajuster(ecran);
            AjustementLegendes::ajuster(ecran);
        }
    }
    return false;
}

void PileEcrans::ajuster() {
    if (QWidget* e = ouvert())
        ajuster(e);
}

void PileEcrans::ajuster(QWidget* ecran) {
    enCours_ = true;
    // As wide as the window leaves it, with the same margin on the right as on the left: the border
    // and the title stay in sight. Its controls keep their places.
    const int libre = fenetre_->width() - ecran->x() - std::max(0, ecran->x());
    if (ecran->width() > libre && libre > 200) {
        ecran->resize(libre, ecran->height());
        AjustementLegendes::ajuster(ecran);
    }
    degagerTitre(ecran);
    enCours_ = false;
}

void PileEcrans::ouverture(QWidget* ecran) {
    ajuster(ecran);
    // The captions are fitted to the sizes the screen's layout gives its controls now.
    AjustementLegendes::ajuster(ecran);
    enCours_ = true;
    ecran->raise();
    for (const QPointer<QWidget>& autre : std::as_const(ecrans_)) {
        if (!autre || autre == ecran || !ouvertA(autre))
            continue;
        // What the screen that goes kept under it stays kept, when the new one may keep it.
        for (Couverture& c : couvertures_)
            if (c.dessus == autre)
                c.dessus = garde(ecran->objectName(), c.dessous ? c.dessous->objectName() : QString())
                               ? ecran
                               : nullptr;
        if (garde(ecran->objectName(), autre->objectName()))
            couvertures_.append({ecran, autre});
        autre->hide();
    }
    couvertures_.removeIf([](const Couverture& c) { return !c.dessus || !c.dessous; });
    enCours_ = false;
}

void PileEcrans::fermeture(QWidget* ecran) {
    QPointer<QWidget> rendu;
    for (qsizetype i = 0; i < couvertures_.size(); ++i)
        if (couvertures_[i].dessus == ecran) {
            rendu = couvertures_.takeAt(i).dessous;
            break;
        }
    // The screen kept under comes back unless the closing one opened another meanwhile.
    if (rendu && !ouvert())
        rendu->show();
    fenetre_->update();
}
