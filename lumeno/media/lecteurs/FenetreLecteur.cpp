#include "FenetreLecteur.h"

#include "CommandesLecture.h"
#include "PolitiqueGeometrie.h"
#include "Twips.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVideoWidget>

#include <algorithm>

using namespace SuiteLecture;

FenetreLecteur::FenetreLecteur(DrapeauxLecture& drapeaux, LiensLecteur liens, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), d_(drapeaux), liens_(std::move(liens)),
      lecteur_(new QMediaPlayer(this)), sortie_(new QAudioOutput(this)), video_(new QVideoWidget(this)),
      commandes_(new CommandesLecture(lecteur_, sortie_, this)),
      messageVideo_(new QLabel(QStringLiteral("Vidéo"), this)),
      suiteAVI_(new QPushButton(QStringLiteral("Suite"), this)),
      recherche3_(new QPushButton(QStringLiteral("Recherche"), this)), timer3_(new QTimer(this)),
      chargement_(new QTimer(this)) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Lumeno"));
    video_->setObjectName(QStringLiteral("MediaPlayer1"));
    messageVideo_->setObjectName(QStringLiteral("MessageVideo"));
    messageVideo_->setTextFormat(Qt::PlainText);
    suiteAVI_->setObjectName(QStringLiteral("SuiteAVI"));
    recherche3_->setObjectName(QStringLiteral("Recherche3"));
    timer3_->setObjectName(QStringLiteral("Timer3"));
    timer3_->setInterval(5000);
    timer3_->setSingleShot(false);
    lecteur_->setAudioOutput(sortie_);
    lecteur_->setVideoOutput(video_);
    connect(timer3_, &QTimer::timeout, this, &FenetreLecteur::Timer3_Timer);
    chargement_->setSingleShot(true);
    chargement_->setInterval(kChargementMaxiMs);
    connect(chargement_, &QTimer::timeout, this, [this] {
        const QMediaPlayer::MediaStatus s = lecteur_->mediaStatus();
        if (enLecture_ && (s == QMediaPlayer::LoadingMedia || s == QMediaPlayer::StalledMedia))
            FinLecture();
    });
    connect(suiteAVI_, &QPushButton::clicked, this, &FenetreLecteur::SuiteAVI_Click);
    connect(recherche3_, &QPushButton::clicked, this, &FenetreLecteur::Recherche3_Click);
    // The video draws in a native window of its own, above every ordinary sibling: the bar of the
    // window and the playback controls get native windows too, stacked above the picture, or they
    // would stay hidden behind the video wherever the two meet (before the picture is fitted above
    // them, in a window too small for both).
    for (QWidget* w : {static_cast<QWidget*>(messageVideo_), static_cast<QWidget*>(suiteAVI_),
                       static_cast<QWidget*>(recherche3_), static_cast<QWidget*>(commandes_)})
        w->setAttribute(Qt::WA_NativeWindow);
    leverBarre();
    connect(lecteur_, &QMediaPlayer::mediaStatusChanged, this, &FenetreLecteur::surStatut);
    // An error, even one reported long after the start, ends the playback like its end would: the
    // main window must never stay hidden.
    connect(lecteur_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error erreur) {
        if (erreur != QMediaPlayer::NoError && enLecture_)
            FinLecture();
    });
}

FenetreLecteur::~FenetreLecteur() {
    lecteur_->stop();
}

void FenetreLecteur::placer(QWidget* w, int gauche, int haut, int largeur, int hauteur) {
    const double dpi = logicalDpiX();
    const QRect g(Twips::versPixels(gauche, dpi), Twips::versPixels(haut, dpi),
                  Twips::versPixels(largeur, dpi), Twips::versPixels(hauteur, dpi));
    // A window (the player itself, the main window) stays whole on its screen.
    if (w->isWindow())
        PolitiqueGeometrie::placer(w, g);
    else
        w->setGeometry(g);
}

QRect FenetreLecteur::geometrieTwips(const QWidget* w) const {
    const double dpi = logicalDpiX();
    const QRect g = w->geometry();
    return QRect(Twips::depuisPixels(g.x(), dpi), Twips::depuisPixels(g.y(), dpi),
                 Twips::depuisPixels(g.width(), dpi), Twips::depuisPixels(g.height(), dpi));
}

void FenetreLecteur::geometrieDepuisTwips(QWidget* w, const QRect& t) {
    placer(w, t.x(), t.y(), t.width(), t.height());
}

int FenetreLecteur::etatPrincipale() const {
    const QWidget* p = liens_.principale;
    if (!p)
        return 0;
    return p->isMinimized() ? 1 : (p->isMaximized() || p->isFullScreen()) ? 2 : 0;
}

void FenetreLecteur::armer(int etat, int delaiMs) {
    etatLecteur_ = etat;
    timer3_->setInterval(delaiMs);
    timer3_->start();
}

void FenetreLecteur::CommenceVideoAVI(const QString& chemin, const QString& nom, const QString& extension,
                                      int annee, bool repriseAttendue) {
    annee_ = annee;
    repriseAttendue_ = repriseAttendue;
    etatFenetrePrincipale_ = etatPrincipale();
    etatFenetreLecteur_ = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    suiteDemandee_ = false;
    timer3_->stop();
    timer3_->setInterval(100);
    etatLecteur_ = 0;
    messageVideo_->setText(nom);

    const SuiteLecture::Mode mode = SuiteLecture::mode(extension);
    if (mode == SuiteLecture::Mode::Inconnu) {
        messageVideo_->setText(QStringLiteral("Erreur Lancement ") + nom);
        if (liens_.principale)
            liens_.principale->show();
        enLecture_ = true;
        FinLecture();
        return;
    }
    if (d_.DeblocagePlayer)
        armer(Veille, SuiteLecture::delaiVeille(mode));
    if (mode == SuiteLecture::Mode::Video)
        modeVideo();
    else
        modeSon();
    enLecture_ = true;
    lecteur_->setSource(QUrl::fromLocalFile(chemin));
    lecteur_->play();
    chargement_->start();
}

// The bar above the picture, whose native window may have been made after the bar's.
void FenetreLecteur::leverBarre() {
    for (QWidget* w : {static_cast<QWidget*>(messageVideo_), static_cast<QWidget*>(suiteAVI_),
                       static_cast<QWidget*>(recherche3_), static_cast<QWidget*>(commandes_)})
        w->raise();
}

void FenetreLecteur::modeVideo() {
    const bool etaitSono = modeSono_;
    modeSono_ = false;
    setWindowTitle(QStringLiteral("Lumeno Vidéo"));
    video_->hide();
    if (etaitSono || isMinimized())
        showNormal();
    placer(video_, 0, 0, 8415, 7215);
    placer(messageVideo_, 3500, 6840, 2500, 373);
    placer(suiteAVI_, 1200, 6840, 975, 405);
    placer(recherche3_, 2280, 6840, 975, 405);
    commandes_->disposer(CommandesLecture::Disposition::UneLigne);
    QWidget* p = liens_.principale;
    if (d_.DirectDemarrageAvi) {
        QRect g = p ? geometrieTwips(p) : QRect(1000, 1200, 10800, 8000);
        if (g.width() < 1000 || g.height() < 1000 || g.top() < 1 || g.left() < 1)
            g = QRect(1000, 1200, 10800, 8000);
        geometrieDepuisTwips(this, g);
        if (p)
            p->showMinimized();
    } else if (p && etatFenetrePrincipale_ == 0) {
        largeurPrincipaleAvant_ = p->width();
        const QRect g = geometrieTwips(p);
        geometrieDepuisTwips(this, QRect(g.left(), g.top(), 8415, g.height()));
    } else if (p && etatFenetrePrincipale_ == 2) {
        showMaximized();
    }
    video_->show();
    placerCommandesVideo();
    if (p && !d_.DirectDemarrageAvi)
        p->hide();
    show();
    raise();
    leverBarre();
}

void FenetreLecteur::modeSon() {
    const bool dejaSono = modeSono_;
    const int etatAvant = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    // Decided before any change of state: a bar the user minimised stays out of the way whenever it
    // may keep its state.
    const int etat = SuiteLecture::etatFenetreSon(d_, dejaSono, etatAvant, annee_);
    if (isMaximized() || (isMinimized() && etat != -1))
        showNormal();
    disposerBarre(dejaSono);
    if (etat == 1 || (etat == -1 && etatAvant == 1)) {
        // A window shown before (after a video) and minimised while hidden is mapped normal by
        // some window managers (openbox): shown first, it is minimised like any window.
        if (!isVisible())
            show();
        showMinimized();
    } else
        show();
}

void FenetreLecteur::disposerBarre(bool dejaSono) {
    setWindowTitle(QStringLiteral("Lumeno Sono"));
    // The controls under the buttons, where the bar of a media player shows; the bar is as high as
    // they need.
    commandes_->disposer(CommandesLecture::Disposition::DeuxLignes);
    const int hautCommandes = 1050;
    const int hauteurCommandes = Twips::depuisPixels(commandes_->sizeHint().height(), logicalDpiX());
    const int hauteur = std::max(1470, hautCommandes + hauteurCommandes + 90);
    if (!dejaSono) {
        const QRect g = liens_.principale ? geometrieTwips(liens_.principale) : QRect();
        int haut = g.height() - 2500;
        int gauche = g.left();
        if (haut < 1)
            haut = 6000;
        if (gauche < 1)
            gauche = 2000;
        placer(this, gauche, haut, 4600, hauteur);
    } else {
        const QRect g = geometrieTwips(this);
        placer(this, g.left(), g.top(), 4600, hauteur);
    }
    // Only the control bar of the player shows: there is no picture to see.
    video_->hide();
    placer(messageVideo_, 120, 0, 4550, 375);
    placer(suiteAVI_, 1060, 600, 975, 405);
    placer(recherche3_, 2150, 600, 975, 405);
    placer(commandes_, 120, hautCommandes, 4360, hauteurCommandes);
    modeSono_ = true;
}

void FenetreLecteur::surStatut(QMediaPlayer::MediaStatus statut) {
    if (!enLecture_)
        return;
    if (statut == QMediaPlayer::EndOfMedia || statut == QMediaPlayer::InvalidMedia)
        FinLecture();
}

void FenetreLecteur::principaleAuMoins() {
    QWidget* p = liens_.principale;
    if (!p || p->isMaximized() || p->isFullScreen() || p->isMinimized())
        return;
    const QRect g = geometrieTwips(p);
    if (g.height() < 4000 || g.width() < 6000)
        geometrieDepuisTwips(p,
                             QRect(g.left(), g.top(), std::max(g.width(), 6000), std::max(g.height(), 4000)));
}

void FenetreLecteur::FinLecture() {
    enLecture_ = false;
    chargement_->stop();
    etatLecteur_ = 0;
    timer3_->stop();
    QWidget* p = liens_.principale;
    if (p && p->isMinimized())
        p->showNormal();
    lecteur_->stop();
    lecteur_->setSource(QUrl());
    messageVideo_->setText(QStringLiteral("Chargement ..."));

    const SuiteLecture::Suite suite = SuiteLecture::apresFin(d_, modeSono_, suiteDemandee_, repriseAttendue_);
    repriseAttendue_ = false;
    if (modeSono_) {
        if (suite.cacherFenetre) {
            hide();
            showNormal();
            hide();
        }
    } else {
        const bool maximisee = isMaximized() || isFullScreen();
        etatFenetrePrincipale_ = maximisee ? 2 : 0;
        const bool normale = !maximisee && !isMinimized();
        const QRect g = geometrieTwips(this);
        hide();
        if (p) {
            if (maximisee) {
                p->showMaximized();
            } else {
                p->showNormal();
                // The main window takes the player's place and height, but gets back its own width:
                // at the player's width its button row and its screens would be cut.
                if (normale && !d_.DirectDemarrageAvi) {
                    QRect place = g;
                    if (largeurPrincipaleAvant_ > 0)
                        place.setWidth(Twips::depuisPixels(largeurPrincipaleAvant_, logicalDpiX()));
                    geometrieDepuisTwips(p, place);
                }
                largeurPrincipaleAvant_ = 0;
            }
            principaleAuMoins();
        }
    }
    // The main window comes back after any video, whatever the flags say.
    if (p && !modeSono_)
        p->show();
    armer(suite.etat, suite.delaiMs);
}

void FenetreLecteur::Timer3_Timer() {
    timer3_->stop();
    const int etat = etatLecteur_;
    // Cleared before the action: FinLecture (the watchdog) arms a new one.
    etatLecteur_ = 0;
    const auto appeler = [](const std::function<void()>& f) {
        if (f)
            f();
    };
    switch (etat) {
    case Ambiance:
        appeler(liens_.AmbianceMP3Recherche);
        break;
    case Liberation:
        appeler(liens_.AmbianceMP3Liberation);
        break;
    case RepriseEtLiberation:
        appeler(liens_.reprise);
        appeler(liens_.AmbianceMP3Liberation);
        break;
    case Playlist:
        appeler(liens_.PlaylistSuite);
        break;
    case Veille:
        VerifieLecteur();
        break;
    default:
        break;
    }
}

void FenetreLecteur::VerifieLecteur() {
    // A playback the user paused is not stuck.
    if (enLecture_ && !enPause() && lecteur_->position() < 2000)
        FinLecture();
}

bool FenetreLecteur::enPause() const {
    return enLecture_ && lecteur_->playbackState() == QMediaPlayer::PausedState;
}

void FenetreLecteur::basculerPause() {
    if (enLecture_)
        commandes_->basculer();
}

void FenetreLecteur::pauseOuLectureAvecDiaporama(bool diaporamaJoue,
                                                 const std::function<void()>& basculerDiaporama) {
    const bool musiqueJoue = enLecture_ && !enPause();
    if (musiqueJoue || diaporamaJoue) {
        if (musiqueJoue)
            basculerPause();
        if (diaporamaJoue && basculerDiaporama)
            basculerDiaporama();
        return;
    }
    const bool attendFin = enLecture_ && repriseAttendue_;
    if (enPause())
        basculerPause();
    if (!attendFin && basculerDiaporama)
        basculerDiaporama();
}

void FenetreLecteur::SuiteAVI_Click() {
    suiteDemandee_ = true;
    FinLecture();
}

void FenetreLecteur::WavDemandeArretMP3() {
    // No follow-up of any kind: neither the next ambiance music nor the next of the playlist.
    d_.MP3AmbianceActivable = false;
    d_.PlaylistDepart = false;
    modeSono_ = true;
    FinLecture();
}

void FenetreLecteur::MusiqueAbsente(const QString& texte) {
    // A video's window is no place for it; the main window's caption has it.
    if (enLecture_ && !modeSono_)
        return;
    // Said in the bar, where the slideshow's captions cannot overwrite it, instead of the name of a
    // music that will not come ("Chargement ...").
    messageVideo_->setText(texte);
    // A hidden bar comes back to be read; a bar the user minimised stays so.
    if (!enLecture_ && (!isVisible() || !modeSono_)) {
        disposerBarre(modeSono_ && isVisible());
        showNormal();
    }
}

void FenetreLecteur::Recherche3_Click() {
    etatLecteur_ = 0;
    timer3_->stop();
    QWidget* p = liens_.principale;
    if (p && p->isMinimized())
        p->showNormal();
    if (isMinimized() || isMaximized())
        showNormal();
    d_.MP3AmbianceActivable = false;
    if (!modeSono_) {
        enLecture_ = false;
        hide();
        lecteur_->stop();
        lecteur_->setSource(QUrl());
    }
    if (p)
        p->show();
    principaleAuMoins();
    if (liens_.ouvrirRecherche)
        liens_.ouvrirRecherche();
    if (d_.PlaylistDepart && liens_.PlaylistAffichage)
        liens_.PlaylistAffichage();
    d_.DirectDemarrageAvi = false;
}

void FenetreLecteur::CacheLecteur() {
    const bool agrandieOuReduite = isMaximized() || isMinimized() || isFullScreen();
    hide();
    if (modeSono_ && agrandieOuReduite)
        showNormal();
}

void FenetreLecteur::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (modeSono_)
        return;
    const QRect g = geometrieTwips(this);
    QRect v = geometrieTwips(video_);
    if (g.height() > 1000) {
        v.setHeight(g.height() - 600);
        const int haut = g.height() - 950;
        for (QWidget* w : {static_cast<QWidget*>(suiteAVI_), static_cast<QWidget*>(recherche3_),
                           static_cast<QWidget*>(messageVideo_)}) {
            const QRect r = geometrieTwips(w);
            placer(w, r.left(), haut, r.width(), r.height());
        }
    }
    if (g.width() > 2600)
        v.setWidth(g.width() - 2);
    geometrieDepuisTwips(video_, v);
    placerCommandesVideo();
}

// The controls span the window just above its buttons, and the picture ends where they begin: as
// under the transport bar of a media player, nothing covers the picture.
void FenetreLecteur::placerCommandesVideo() {
    if (modeSono_)
        return;
    const int hauteur = commandes_->sizeHint().height();
    const int haut = std::max(0, suiteAVI_->y() - hauteur - 4);
    commandes_->setGeometry(0, haut, width(), hauteur);
    video_->resize(video_->width(), haut);
}

void FenetreLecteur::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_P || e->key() == Qt::Key_MediaTogglePlayPause) {
        basculerPause();
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void FenetreLecteur::closeEvent(QCloseEvent* e) {
    e->accept();
    // Closed by the quit sequence while nothing plays.
    if (!isVisible())
        return;
    QWidget* p = liens_.principale;
    if (p && p->isMinimized()) {
        if (liens_.quitter)
            liens_.quitter();
        return;
    }
    // Closing the music bar stops the music: no next music of the playlist or of the ambiance.
    if (modeSono_) {
        WavDemandeArretMP3();
        return;
    }
    FinLecture();
}
