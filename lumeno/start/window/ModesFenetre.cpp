#include "ModesFenetre.h"

#include "BarreDesTaches.h"
#include "FenetrePrincipale.h"
#include "PolitiqueGeometrie.h"

#include <QTimer>

void ModesFenetre::drapeau(int drapeau, bool actif) {
    const auto d = static_cast<Qt::WindowType>(drapeau);
    if (f_.windowFlags().testFlag(d) == actif)
        return;
    // Changing a window flag hides a top-level window; it comes back in the same state.
    const bool visible = f_.isVisible();
    const Qt::WindowStates etat = f_.windowState();
    f_.setWindowFlag(d, actif);
    f_.setWindowState(etat);
    if (visible)
        f_.show();
}

void ModesFenetre::reveilEnVeille() {
    if (f_.etat().veilleActive && f_.crochetsFenetre().reveilVeille)
        f_.crochetsFenetre().reveilVeille();
}

void ModesFenetre::pleinEcran() {
    EtatFenetre& e = f_.etatFenetre();
    if (!e.pleinEcran && !f_.isFullScreen())
        e.geometrieAvantPleinEcran = f_.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)
                                         ? f_.normalGeometry()
                                         : f_.geometry();
    f_.setWindowState(Qt::WindowNoState);
    BarreDesTaches::cacher();
    drapeau(Qt::FramelessWindowHint, true);
    f_.setWindowState(Qt::WindowFullScreen);
    if (f_.isVisible())
        f_.show();
    e.pleinEcran = true;
    e.hautBarre = f_.hauteurTwips() - 400;
    f_.placerBarre();
    reveilEnVeille();
}

void ModesFenetre::fenetre() {
    EtatFenetre& e = f_.etatFenetre();
    f_.setWindowState(Qt::WindowNoState);
    drapeau(Qt::FramelessWindowHint, false);
    f_.setWindowTitle(QStringLiteral("Lumeno"));
    BarreDesTaches::montrer();
    e.pleinEcran = false;
    e.barreTitre = true;
    // The window gets back the place and size it had before full screen, whole on the screen; the
    // window manager may restore its own idea of them once the window is shown again, so the place is
    // given again when the events of the change have run.
    QRect voulu = e.geometrieAvantPleinEcran.isValid() ? e.geometrieAvantPleinEcran : f_.geometry();
    e.geometrieAvantPleinEcran = QRect();
    if (f_.enTwips(voulu.y()) < 10)
        voulu.moveTop(1);
    PolitiqueGeometrie::placer(&f_, voulu);
    QTimer::singleShot(50, &f_, [f = &f_, voulu] {
        if (f->windowState() == Qt::WindowNoState && !f->etatFenetre().pleinEcran)
            PolitiqueGeometrie::placer(f, voulu);
    });
    reveilEnVeille();
    f_.disposer();
}

void ModesFenetre::effaceBarre() {
    EtatFenetre& e = f_.etatFenetre();
    const bool maximisee = f_.isMaximized();
    if (maximisee)
        f_.setWindowState(Qt::WindowNoState);
    drapeau(Qt::FramelessWindowHint, true);
    PolitiqueGeometrie::redimensionner(&f_, f_.width() + 1, f_.height());
    e.barreTitre = false;
    e.hautBarre = f_.hauteurTwips() - 400;
    f_.placerBarre();
    if (maximisee)
        f_.setWindowState(Qt::WindowMaximized);
}

void ModesFenetre::premierPlan() {
    f_.etatFenetre().premierPlan = true;
    drapeau(Qt::WindowStaysOnTopHint, true);
}
