/*
 * Every placement goes through bornee. It leaves child widgets and maximised, full-screen or
 * minimised windows as asked. Otherwise BornesEcran fits the inner rectangle, with its frame
 * margins, into the screen's available area. The frame is measured from geometry against
 * frameGeometry once the window is shown and created, and the last non-null measure is kept for
 * windows not yet decorated. Twips requests are converted with the window's logical DPI. garder
 * adds a filter that runs ramener one event-loop turn after each show, so where the window manager
 * puts the window is bounded too.
 */
#include "PolitiqueGeometrie.h"

#include "BornesEcran.h"
#include "Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace PolitiqueGeometrie {

namespace {

// The frame of the last decorated window seen; until one is seen, a title bar and thin borders as
// most window managers draw them (none where the platform draws no frame).
QMargins& dernierCadre() {
    static QMargins cadre = [] {
        const QString plateforme = QGuiApplication::platformName();
        return plateforme == QLatin1String("offscreen") || plateforme == QLatin1String("minimal")
                   ? QMargins()
                   : QMargins(4, 28, 4, 4);
    }();
    return cadre;
}

bool libre(const QWidget* fenetre) {
    return !(fenetre->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

double dpi(const QWidget* fenetre) {
    const int d = fenetre->logicalDpiX();
    // A zero or negative logical DPI falls back to 96 for the twips conversions.
    return d > 0 ? d : 96.0;
}

class Gardien : public QObject {
public:
    explicit Gardien(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (objet == fenetre_ && evenement->type() == QEvent::Show)
            // The window manager places and decorates the window after the show; the frame is
            // measured and bounded once that is done.
            QTimer::singleShot(0, this, [f = fenetre_] {
                // The QPointer becomes null if the window is destroyed before the timer fires, and
                // the window must still be visible by then.
                if (f && f->isVisible())
                    ramener(f);
            });
        return false;
    }

private:
    QPointer<QWidget> fenetre_;
};

} // namespace

QRect zoneDisponible(const QWidget* fenetre) {
    QScreen* ecran = fenetre ? fenetre->screen() : nullptr;
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect();
}

QMargins cadre(const QWidget* fenetre) {
    if (fenetre->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    // frameGeometry only reflects a real decoration once the native window exists and is shown. A
    // null measure, where no frame has been applied yet, keeps the remembered frame instead of
    // overwriting it with nothing.
    if (fenetre->isVisible() && fenetre->testAttribute(Qt::WA_WState_Created)) {
        const QRect dedans = fenetre->geometry();
        const QRect dehors = fenetre->frameGeometry();
        // Example: geometry at (104, 128) inside a frameGeometry at (100, 100) gives left 4 and
        // top 28.
        const QMargins mesure(dedans.left() - dehors.left(), dedans.top() - dehors.top(),
                              dehors.right() - dedans.right(), dehors.bottom() - dedans.bottom());
        if (!mesure.isNull())
            dernierCadre() = mesure;
        return mesure.isNull() ? dernierCadre() : mesure;
    }
    return dernierCadre();
}

QRect bornee(const QWidget* fenetre, const QRect& pixels) {
    if (!fenetre->isWindow() || !libre(fenetre))
        return pixels;
    return BornesEcran::dansZone(pixels, cadre(fenetre), zoneDisponible(fenetre));
}

void placer(QWidget* fenetre, const QRect& pixels) {
    if (!fenetre)
        return;
    const QRect g = bornee(fenetre, pixels);
    // setGeometry is called only on a change, so a request already met sends no move or resize
    // event.
    if (g != fenetre->geometry())
        fenetre->setGeometry(g);
}

void redimensionner(QWidget* fenetre, int largeur, int hauteur) {
    if (fenetre)
        placer(fenetre, QRect(fenetre->geometry().topLeft(), QSize(largeur, hauteur)));
}

void deplacer(QWidget* fenetre, int x, int y) {
    if (fenetre)
        placer(fenetre, QRect(QPoint(x, y), fenetre->size()));
}

void placerTwips(QWidget* fenetre, const QRect& t) {
    if (!fenetre)
        return;
    const double d = dpi(fenetre);
    placer(fenetre, QRect(Twips::versPixels(t.x(), d), Twips::versPixels(t.y(), d),
                          Twips::versPixels(t.width(), d), Twips::versPixels(t.height(), d)));
}

QRect geometrieTwips(const QWidget* fenetre) {
    const double d = dpi(fenetre);
    const QRect g = fenetre->geometry();
    return QRect(Twips::depuisPixels(g.x(), d), Twips::depuisPixels(g.y(), d),
                 Twips::depuisPixels(g.width(), d), Twips::depuisPixels(g.height(), d));
}

void ramener(QWidget* fenetre) {
    if (fenetre && fenetre->isWindow())
        placer(fenetre, fenetre->geometry());
}

void garder(QWidget* fenetre) {
    // The property marks a window already guarded, so repeated calls install a single Gardien. Its
    // parent is the window, so it goes away with it.
    if (!fenetre || fenetre->property("lumenoGardeSurEcran").toBool())
        return;
    fenetre->setProperty("lumenoGardeSurEcran", true);
    fenetre->installEventFilter(new Gardien(fenetre));
}

} // namespace PolitiqueGeometrie
