/*
 * Shows one photo in the slideshow window and lets the user zoom into a rectangle dragged over it.
 * All positions are kept in twips and turned into pixels at the window's logical dpi only when a
 * widget is placed. afficher takes the preloaded photo or decodes it, fits the window and Image1,
 * and records the fitted geometry in etat_ so that ZoomAnnule can put it back. A drag on Image1
 * sets etat_.coins, and its release becomes a value of the zoom bar VScroll1, whose change handler
 * places the enlarged photo and sets the two pan bars. The counter generationDetail_ ties each
 * background decoding of a sharper image to the photo and the request that asked for it.
 */
#include "AffichagePhoto.h"

#include "ImageOrientee.h"
#include "ImagePhoto.h"
#include "PolitiqueGeometrie.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QRubberBand>
#include <QScrollBar>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

namespace {

// Every control of the view may be null; this helper and the two appeler overloads let the code
// use controls and callbacks without a check at each call.
void montrer(QWidget* w, bool visible) {
    if (w)
        w->setVisible(visible);
}

// A callback the main window did not set counts as false, so a mode nobody wired in is off.
bool appeler(const std::function<bool()>& f) {
    return f && f();
}

void appeler(const std::function<void()>& f) {
    if (f)
        f();
}

} // namespace

// Mouse positions from Image1 are turned into twips before they reach the handlers, so that they
// share units with geometrie_ and etat_. The rubber band is a child of Image1, so it is drawn in
// the photo's own coordinates, and it exists only when Image1 does.
AffichagePhoto::AffichagePhoto(const VuePhoto& vue, QObject* parent) : QObject(parent), vue_(vue) {
    // Single shot and restarted by each demanderDetail: a stream of resizes or zoom steps leads to
    // one decoding, 150 ms after the last of them.
    detail_.setSingleShot(true);
    detail_.setInterval(150);
    connect(&detail_, &QTimer::timeout, this, &AffichagePhoto::decoderDetail);
    if (ImagePhoto* image = vue_.Image1) {
        connect(image, &ImagePhoto::appui, this,
                [this](Qt::MouseButton b, QPoint p) { Image1_MouseDown(b, versTwips(p)); });
        connect(image, &ImagePhoto::deplacement, this, [this](QPoint p) { Image1_MouseMove(versTwips(p)); });
        connect(image, &ImagePhoto::relache, this,
                [this](Qt::MouseButton b, QPoint p) { Image1_MouseUp(b, versTwips(p)); });
        connect(image, &ImagePhoto::clic, this, &AffichagePhoto::Image1_Click);
        connect(image, &ImagePhoto::doubleClic, this, &AffichagePhoto::Image1_DblClick);
        elastique_ = new QRubberBand(QRubberBand::Rectangle, image);
    }
    if (vue_.VScroll1)
        connect(vue_.VScroll1, &QScrollBar::valueChanged, this, &AffichagePhoto::VScroll1_Change);
    if (vue_.VScroll2)
        connect(vue_.VScroll2, &QScrollBar::valueChanged, this, &AffichagePhoto::VScroll2_Change);
    if (vue_.HScroll2)
        connect(vue_.HScroll2, &QScrollBar::valueChanged, this, &AffichagePhoto::HScroll2_Change);
}

AffichagePhoto::~AffichagePhoto() = default;

double AffichagePhoto::dpi() const {
    // The window's dpi is preferred, then the photo's; with neither, 96 is used.
    const QWidget* w = vue_.fenetre ? vue_.fenetre : vue_.Image1;
    return w ? w->logicalDpiX() : 96.0;
}

QPointF AffichagePhoto::versTwips(QPoint pixels) const {
    const double t = Twips::parPixel(dpi());
    return QPointF(pixels.x() * t, pixels.y() * t);
}

// The frame the preloader compares against: the window size in twips and whether it counts as full
// screen, by the main window's own flag or the window being maximised or full screen. Without a
// window the size keeps Cadre's defaults.
ChargeurPhoto::Cadre AffichagePhoto::cadre() const {
    ChargeurPhoto::Cadre c;
    c.dpi = dpi();
    if (vue_.fenetre) {
        c.fenetre.largeur = Twips::depuisPixels(vue_.fenetre->width(), c.dpi);
        c.fenetre.hauteur = Twips::depuisPixels(vue_.fenetre->height(), c.dpi);
        c.fenetre.pleinEcran =
            appeler(vue_.pleinEcran) || vue_.fenetre->isFullScreen() || vue_.fenetre->isMaximized();
    }
    return c;
}

void AffichagePhoto::placer(const Ajustement::Geometrie& g) {
    // geometrie_ keeps the placement in twips even without Image1, because the pan bars and the
    // end of a drag read it; width and height go through ChargeurPhoto::pixels, so neither drops
    // below 1 pixel.
    geometrie_ = g;
    if (!vue_.Image1)
        return;
    const double d = dpi();
    vue_.Image1->setGeometry(Twips::versPixels(g.gauche, d), Twips::versPixels(g.haut, d),
                             ChargeurPhoto::pixels(g.largeur, d), ChargeurPhoto::pixels(g.hauteur, d));
}

void AffichagePhoto::precharger(const QString& chemin) {
    prechargeur_.demander(chemin, cadre());
}

// Any state other than Affichable is returned as it is, leaving the previous photo on screen and
// etat_ untouched.
ChargeurPhoto::Etat AffichagePhoto::afficher(const QString& chemin) {
    ChargeurPhoto::Cadre c = cadre();
    std::optional<ChargeurPhoto::Photo> pret = prechargeur_.prendre(chemin, c);
    // Without a preloaded photo matching the current frame, the photo is read and decoded here, on
    // the calling thread.
    ChargeurPhoto::Photo photo = pret ? std::move(*pret) : ChargeurPhoto::charger(chemin, c);
    if (photo.etat != ChargeurPhoto::Etat::Affichable)
        return photo.etat;

    const Ajustement::Resultat& r = photo.ajustement;
    double H = c.fenetre.hauteur;
    if (r.nouvelleHauteurFenetre && vue_.fenetre) {
        // The window grows as far as its screen lets it.
        PolitiqueGeometrie::redimensionner(vue_.fenetre, vue_.fenetre->width(),
                                           Twips::versPixels(*r.nouvelleHauteurFenetre, c.dpi));
        // The height is read back from the window after the resize, since the screen may have
        // allowed less than was asked for.
        H = Twips::depuisPixels(vue_.fenetre->height(), c.dpi);
    }
    // Only for windows wider than 7000 twips that are not full screen: the bar goes 850 twips
    // above the bottom with a title bar, 400 without. With H = 9000 and a title bar it is placed
    // at 8150. An unset barreTitre counts as a title bar.
    if (c.fenetre.largeur > 7000 && !c.fenetre.pleinEcran && vue_.placerBarre) {
        const bool titre = !vue_.barreTitre || vue_.barreTitre();
        vue_.placerBarre(static_cast<int>(std::lround(H - (titre ? 850 : 400))));
    }

    montrer(vue_.Image1, false);
    // Any detail still being decoded for the previous photo is dropped when it arrives.
    ++generationDetail_;
    chemin_ = chemin;
    tailleOrigine_ = photo.tailleOrigine;
    placer(r.photo);
    if (vue_.Image1) {
        vue_.Image1->setImage(photo.image);
        vue_.Image1->show();
        vue_.Image1->update();
    }
    // The fitted size and left edge are what ZoomAnnule restores and what the zoom is computed
    // from.
    etat_.LargeurNormale = r.photo.largeur;
    etat_.HauteurNormale = r.photo.hauteur;
    etat_.GaucheNormale = r.photo.gauche;
    etat_.PhotoAffichee = true;
    return ChargeurPhoto::Etat::Affichable;
}

void AffichagePhoto::effacer() {
    ++generationDetail_;
    chemin_.clear();
    tailleOrigine_ = QSize();
    if (vue_.Image1) {
        vue_.Image1->effacer();
        vue_.Image1->update();
    }
}

// Fits the current photo again after the window changed size, from the size it has as seen, then
// asks for a sharper image since the one held was decoded for the earlier size.
void AffichagePhoto::reajuster() {
    // Without a picture there is no aspect to fit.
    if (!vue_.Image1 || vue_.Image1->image().isNull() || tailleOrigine_.isEmpty())
        return;
    const ChargeurPhoto::Cadre c = cadre();
    const Ajustement::Geometrie g = Ajustement::reajuster(c.fenetre.largeur, c.fenetre.hauteur,
                                                          tailleOrigine_.width(), tailleOrigine_.height());
    placer(g);
    demanderDetail();
    vue_.Image1->show();
    etat_.LargeurNormale = g.largeur;
    etat_.HauteurNormale = g.hauteur;
    etat_.GaucheNormale = g.gauche;
}

void AffichagePhoto::ZoomAnnule() {
    montrer(vue_.Image1, false);
    // The photo goes back to its fitted width, height and left edge, with its top at 0.
    placer({etat_.GaucheNormale, 0, etat_.LargeurNormale, etat_.HauteurNormale});
    // The detail decoded for the zoom is brought back to the fitted size once, so that later
    // repaints are plain copies.
    if (vue_.Image1 && vue_.Image1->image().width() > vue_.Image1->width() * 3 / 2) {
        ++generationDetail_;
        vue_.Image1->setImage(vue_.Image1->image().scaled(vue_.Image1->size(), Qt::IgnoreAspectRatio,
                                                          Qt::SmoothTransformation));
    }
    if (vue_.Message)
        vue_.Message->clear();
    montrer(vue_.Image1, true);
    if (elastique_)
        elastique_->hide();
    // All zoom and selection flags are cleared before ZoomFin hides the bars and tells the main
    // window.
    etat_.SelectionEnCours = false;
    etat_.ZoomEnCalcul = false;
    etat_.TailleNormale = true;
    ZoomFin();
}

void AffichagePhoto::ZoomFin() {
    etat_.ZoomActif = false;
    if (actions.zoomActif)
        actions.zoomActif(false);
    montrer(vue_.VScroll2, false);
    montrer(vue_.HScroll2, false);
    montrer(vue_.VScroll1, false);
}

// Shows the zoom and pan bars without changing the current size; the zoom starts when the bar is
// moved.
void AffichagePhoto::ZoomMenu2_Click() {
    montrer(vue_.VScroll1, true);
    montrer(vue_.VScroll2, true);
    montrer(vue_.HScroll2, true);
    etat_.ZoomActif = true;
    if (actions.zoomActif)
        actions.zoomActif(true);
}

void AffichagePhoto::Image1_MouseDown(Qt::MouseButton bouton, QPointF point) {
    // In mouse-click mode the left button steps forward and the right one steps back, and no
    // selection starts.
    if (appeler(actions.modeClickSouris)) {
        if (bouton == Qt::LeftButton)
            appeler(actions.pasEnAvant);
        else if (bouton == Qt::RightButton)
            appeler(actions.pasEnArriere);
        return;
    }
    // The right button opens the context menu at the cursor and never starts a rectangle.
    if (bouton == Qt::RightButton) {
        if (actions.ouvrirMenu && vue_.Image1)
            actions.ouvrirMenu(QCursor::pos());
        return;
    }
    if (bouton != Qt::LeftButton || !etat_.PhotoAffichee)
        return;
    // Both corners start at the press point; the release sorts them, so a drag up or to the left
    // works too.
    etat_.coins = {point.x(), point.y(), point.x(), point.y()};
    etat_.dernierX = point.x();
    etat_.dernierY = point.y();
    if (vue_.Image1)
        vue_.Image1->setCursor(Qt::CrossCursor);
    etat_.SelectionEnCours = true;
    // The hint is shown only while the photo is zoomed.
    if (!etat_.TailleNormale && vue_.Message)
        vue_.Message->setText(QStringLiteral("Pour retour au format normal : Touche Echap."));
}

// The corners are ordered here as well so that the rubber band never gets a negative width or
// height.
void AffichagePhoto::dessinerRectangle(QPointF point) {
    if (!elastique_)
        return;
    const double d = dpi();
    const CalculZoom::Rectangle r =
        CalculZoom::ordonner(etat_.coins.x0, etat_.coins.y0, point.x(), point.y());
    elastique_->setGeometry(Twips::versPixels(r.x0, d), Twips::versPixels(r.y0, d),
                            Twips::versPixels(r.x1 - r.x0, d), Twips::versPixels(r.y1 - r.y0, d));
    elastique_->show();
}

void AffichagePhoto::Image1_MouseMove(QPointF point) {
    // Moves count only during a left drag started on a shown photo and outside mouse-click mode.
    if (!etat_.SelectionEnCours || !etat_.PhotoAffichee || appeler(actions.modeClickSouris))
        return;
    dessinerRectangle(point);
    etat_.dernierX = point.x();
    etat_.dernierY = point.y();
}

void AffichagePhoto::Image1_MouseUp(Qt::MouseButton bouton, QPointF point) {
    if (!etat_.PhotoAffichee || appeler(actions.modeClickSouris))
        return;
    // Set by a double click, which toggles the window: the release that follows it must not also
    // close a selection.
    if (etat_.IgnoreRelache) {
        etat_.IgnoreRelache = false;
        return;
    }
    // Only the release of a drag started on the photo closes a rectangle (not the right button
    // that opened the menu).
    if (bouton != Qt::LeftButton || !etat_.SelectionEnCours)
        return;
    if (vue_.Image1)
        vue_.Image1->setCursor(Qt::ArrowCursor);
    if (elastique_)
        elastique_->hide();
    etat_.coins = CalculZoom::ordonner(etat_.coins.x0, etat_.coins.y0, point.x(), point.y());
    // The bar value comes from the rectangle, the shown size and the current factor; when none can
    // be computed the zoom is cancelled.
    const std::optional<int> valeur =
        CalculZoom::valeurBarre(etat_.coins, geometrie_.largeur, geometrie_.hauteur, etat_.FacteurZoom);
    if (!valeur) {
        ZoomAnnule();
        return;
    }
    etat_.SelectionEnCours = false;
    // A rectangle larger than the photo asks for less than x1: the zoom bar cannot take it.
    if (!vue_.VScroll1 || *valeur < vue_.VScroll1->minimum())
        return;
    // setValue reaches VScroll1_Change through valueChanged only when the value changes; that
    // handler places the enlarged photo.
    vue_.VScroll1->setValue(*valeur);
    montrer(vue_.VScroll1, true);
    montrer(vue_.VScroll2, true);
    montrer(vue_.HScroll2, true);
    etat_.ZoomActif = true;
    etat_.TailleNormale = false;
    if (actions.zoomActif)
        actions.zoomActif(true);
}

void AffichagePhoto::demanderDetail() {
    // Meanwhile the photo is drawn stretched; a resize drag asks once it stops.
    if (vue_.Image1 && !chemin_.isEmpty())
        detail_.start();
}

void AffichagePhoto::decoderDetail() {
    // The photo was decoded for its earlier size: a larger view gets the detail of the file,
    // decoded on a worker so that the window stays responsive.
    if (!vue_.Image1 || chemin_.isEmpty())
        return;
    // The widget size, but never larger than the photo: a 3000x2000 widget over a 4000x1500 photo
    // asks for 3000x1500.
    const QSize voulu = vue_.Image1->size().boundedTo(tailleOrigine_);
    // Nothing is decoded when the image held is already at least as wide as needed.
    if (vue_.Image1->image().width() >= voulu.width())
        return;
    // A new generation also marks any earlier request still running as overtaken.
    const int generation = ++generationDetail_;
    const QString chemin = chemin_;
    // The worker captures only copies and a guarded pointer; the result is posted back to the main
    // thread, and if the display is destroyed meanwhile the guard is null and the result is
    // dropped.
    QPointer<AffichagePhoto> soi(this);
    QThreadPool::globalInstance()->start([soi, chemin, voulu, generation] {
        const QImage detail = ImageOrientee::decoder(chemin, voulu);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [soi, chemin, detail, generation] {
                if (soi)
                    soi->recevoirDetail(chemin, detail, generation);
            },
            Qt::QueuedConnection);
    });
}

void AffichagePhoto::recevoirDetail(const QString& chemin, const QImage& detail, int generation) {
    // A detail asked for another photo, or overtaken by a later request, is dropped.
    if (generation != generationDetail_ || chemin != chemin_ || detail.isNull() || !vue_.Image1)
        return;
    vue_.Image1->setImage(detail);
}

void AffichagePhoto::VScroll1_Change() {
    if (!vue_.VScroll1 || !etat_.PhotoAffichee)
        return;
    // ZoomEnCalcul stays set while the pan bars are moved, so that their handlers do not move the
    // photo a second time.
    etat_.ZoomEnCalcul = true;
    // The bar holds tenths: a value of 25 gives a factor of 2.5.
    const double f = vue_.VScroll1->value() / 10.0;
    etat_.FacteurZoom = f;
    montrer(vue_.Image1, false);
    const ChargeurPhoto::Cadre c = cadre();
    const std::optional<CalculZoom::Position> p =
        CalculZoom::appliquer(f, etat_.coins.x0, etat_.coins.y0, etat_.LargeurNormale, etat_.HauteurNormale,
                              c.fenetre.largeur, c.fenetre.hauteur);
    // When no position can be computed for this factor, the zoom is cancelled.
    if (!p) {
        ZoomAnnule();
        return;
    }
    placer({p->gauche, p->haut, p->largeur, p->hauteur});
    if (vue_.VScroll2)
        vue_.VScroll2->setValue(p->barreVerticale);
    if (vue_.HScroll2)
        vue_.HScroll2->setValue(p->barreHorizontale);
    demanderDetail();
    montrer(vue_.Image1, true);
    etat_.ZoomEnCalcul = false;
}

// Pans the zoomed photo vertically: only its top changes, from the bar value and the window and
// photo heights.
void AffichagePhoto::VScroll2_Change() {
    if (etat_.ZoomEnCalcul || !etat_.PhotoAffichee || !vue_.VScroll2)
        return;
    Ajustement::Geometrie g = geometrie_;
    g.haut = CalculZoom::deplacement(cadre().fenetre.hauteur, g.hauteur, vue_.VScroll2->value());
    placer(g);
}

// Pans the zoomed photo horizontally: only its left edge changes.
void AffichagePhoto::HScroll2_Change() {
    if (etat_.ZoomEnCalcul || !etat_.PhotoAffichee || !vue_.HScroll2)
        return;
    Ajustement::Geometrie g = geometrie_;
    g.gauche = CalculZoom::deplacement(cadre().fenetre.largeur, g.largeur, vue_.HScroll2->value());
    placer(g);
}

// During standby a click quits; otherwise it pauses, but only while a photo is shown.
void AffichagePhoto::Image1_Click() {
    if (appeler(actions.veilleActive)) {
        appeler(actions.quitter);
        return;
    }
    if (etat_.PhotoAffichee)
        appeler(actions.pause);
}

void AffichagePhoto::basculerEcran() {
    // When the main window reports its own maximised state it decides; only without that callback
    // does the window's own state count. Maximised goes back to normal, anything else goes full
    // screen.
    if (appeler(actions.fenetreMaximisee) ||
        (!actions.fenetreMaximisee && vue_.fenetre && vue_.fenetre->isMaximized()))
        appeler(actions.fenetreNormale);
    else
        appeler(actions.ecranPlein);
}

void AffichagePhoto::Image1_DblClick() {
    // The button release that follows the double click is ignored by Image1_MouseUp.
    etat_.IgnoreRelache = true;
    basculerEcran();
}

// A click on the window outside the photo: during standby it quits, on a text item it starts
// adding text, otherwise it pauses.
void AffichagePhoto::FenetreClick() {
    if (appeler(actions.veilleActive)) {
        appeler(actions.quitter);
        return;
    }
    if (appeler(actions.elementTexte))
        appeler(actions.debutAjoutTexte);
    else
        appeler(actions.pause);
}

// Unlike a single click, a double click toggles full screen even on a text item, after starting to
// add text.
void AffichagePhoto::FenetreDblClick() {
    if (appeler(actions.veilleActive)) {
        appeler(actions.quitter);
        return;
    }
    if (appeler(actions.elementTexte))
        appeler(actions.debutAjoutTexte);
    basculerEcran();
}

void AffichagePhoto::MessageTexteClick() {
    if (appeler(actions.elementTexte))
        appeler(actions.debutAjoutTexte);
}
