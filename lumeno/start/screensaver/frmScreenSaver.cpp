/*
 * Shows a black preview area with a bold white label that a 10 ms timer moves: on each tick the
 * widget and label sizes are turned into twips at the screen's logical DPI, the animation steps,
 * and the label is placed back in pixels from the animation's text and position. The preview
 * either covers a host widget and follows its resizes through an event filter, or becomes a native
 * child of another program's window found by id. In that case a 500 ms timer keeps it sized to
 * that window, and closes it and emits hoteDisparu once the window system stops reporting the
 * window.
 */
#include "frmScreenSaver.h"

#include "FenetreNative.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWindow>

frmScreenSaver::frmScreenSaver(QWidget* hote) : QWidget(hote) {
    setObjectName(QStringLiteral("frmScreenSaver"));
    // With a host it is a plain child widget; without one it is a frameless tool window, and
    // WA_ShowWithoutActivating stops showing it from taking the focus.
    setWindowFlags(hote ? Qt::Widget : (Qt::FramelessWindowHint | Qt::Tool));
    setAttribute(Qt::WA_ShowWithoutActivating);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::black);
    setPalette(fond);
    setAutoFillBackground(true);

    lblText_ = new QLabel(this);
    lblText_->setObjectName(QStringLiteral("lblText"));
    QFont police(QStringLiteral("Arial"), 18);
    police.setBold(true);
    lblText_->setFont(police);
    QPalette texte = lblText_->palette();
    texte.setColor(QPalette::WindowText, Qt::white);
    lblText_->setPalette(texte);
    lblText_->setAttribute(Qt::WA_TranslucentBackground);
    lblText_->setAutoFillBackground(false);
    // tic reads the label's width and height, so the text is set and sized here before the timer
    // can first fire.
    placerTexte();

    tmrScreenSaver_ = new QTimer(this);
    tmrScreenSaver_->setObjectName(QStringLiteral("tmrScreenSaver"));
    tmrScreenSaver_->setInterval(10);
    connect(tmrScreenSaver_, &QTimer::timeout, this, &frmScreenSaver::tic);

    if (hote) {
        setGeometry(0, 0, hote->width(), hote->height());
        // Each Resize of the host reaches eventFilter, which makes the preview the host's size
        // again.
        hote->installEventFilter(this);
    }
    tmrScreenSaver_->start();
}

frmScreenSaver* frmScreenSaver::dansFenetreNative(quintptr idFenetre) {
    const std::optional<QSize> taille = FenetreNative::taille(idFenetre);
    // Where the platform can list native windows, an unknown id is refused at once; elsewhere only
    // fromWinId decides.
    if (FenetreNative::fenetresNativesConnues() && !taille) {
        return nullptr; // no such window
    }
    QWindow* hote = QWindow::fromWinId(static_cast<WId>(idFenetre));
    if (!hote) {
        return nullptr;
    }
    auto* apercu = new frmScreenSaver(nullptr);
    apercu->fenetreHote_ = hote;
    apercu->idHote_ = idFenetre;
    apercu->setAttribute(Qt::WA_NativeWindow);
    // Calling winId() creates the native window, so windowHandle() has a QWindow to reparent.
    apercu->winId();
    QWindow* propre = apercu->windowHandle();
    if (!propre) {
        delete apercu;
        return nullptr;
    }
    // A child of the other program's window: it follows that window and never takes the focus.
    propre->setParent(hote);
    // Sized once at once; the foreign window sends no resize events here, so the 500 ms timer
    // polls its size.
    apercu->suivreHote();
    auto* suivi = new QTimer(apercu);
    suivi->setInterval(500);
    connect(suivi, &QTimer::timeout, apercu, &frmScreenSaver::suivreHote);
    suivi->start();
    apercu->show();
    return apercu;
}

void frmScreenSaver::suivreHote() {
    if (!fenetreHote_) {
        return;
    }
    const std::optional<QSize> taille = FenetreNative::taille(idHote_);
    if (!taille) {
        if (FenetreNative::fenetresNativesConnues()) {
            // The other program closed its window: the preview ends with it.
            close();
            emit hoteDisparu();
            return;
        }
        // Without a window list, the size of the QWindow wrapper is used instead.
        setGeometry(0, 0, fenetreHote_->width(), fenetreHote_->height());
        return;
    }
    // The reported size is divided by the device pixel ratio, or by 1 when none is given: 304×228
    // at ratio 2 gives 152×114.
    const qreal ratio = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    const QRect voulu(0, 0, qRound(taille->width() / ratio), qRound(taille->height() / ratio));
    // Geometry is set only when it changes, not on every poll.
    if (geometry() != voulu) {
        setGeometry(voulu);
    }
}

bool frmScreenSaver::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Resize) {
        if (auto* w = qobject_cast<QWidget*>(objet)) {
            setGeometry(0, 0, w->width(), w->height());
        }
    }
    // The event is always passed on, never consumed.
    return QWidget::eventFilter(objet, evenement);
}

double frmScreenSaver::dpi() const {
    const QScreen* ecran = screen();
    // 96 DPI is used while the widget has no screen.
    return ecran ? ecran->logicalDotsPerInch() : 96.0;
}

void frmScreenSaver::placerTexte() {
    lblText_->setText(animation_.texte());
    lblText_->adjustSize();
    lblText_->move(Twips::versPixels(animation_.gauche(), dpi()),
                   Twips::versPixels(animation_.haut(), dpi()));
}

void frmScreenSaver::tic() {
    const double d = dpi();
    animation_.tic(Twips::depuisPixels(width(), d), Twips::depuisPixels(height(), d),
                   Twips::depuisPixels(lblText_->width(), d), Twips::depuisPixels(lblText_->height(), d));
    placerTexte();
}
