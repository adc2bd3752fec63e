/*
 * Plays one clip in a window of its own, with buttons to go back, pause, play and leave.
 * CommenceVideoAVI starts a clip, and FinAVI_Click is the only way out: it stops and unloads the
 * player, hides the window, shows the main window and calls reprise. The clip's end calls it only
 * while no button was pressed; an invalid file, a media error or a load that outlasts the timer
 * calls it in any case. enLecture_ is true from the start until the exit, so status, error and
 * timer signals after the exit do nothing.
 */
#include "FenetreAvi.h"

#include "FenetreLecteur.h"

#include <QAudioOutput>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <algorithm>

FenetreAvi::FenetreAvi(LiensLecteur liens, QWidget* parent)
    : QWidget(parent, Qt::Window), liens_(std::move(liens)), lecteur_(new QMediaPlayer(this)),
      sortie_(new QAudioOutput(this)), video_(new QVideoWidget(this)), messageVideo_(new QLabel(this)),
      arriere_(new QPushButton(QStringLiteral("<"), this)),
      pause_(new QPushButton(QStringLiteral("Pause Vidéo"), this)),
      marche_(new QPushButton(QStringLiteral(">"), this)),
      fin_(new QPushButton(QStringLiteral("Suite du Diaporama"), this)), chargement_(new QTimer(this)) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Lumeno "));
    video_->setObjectName(QStringLiteral("MMControl5"));
    messageVideo_->setObjectName(QStringLiteral("MessageVideo"));
    messageVideo_->setTextFormat(Qt::PlainText);
    arriere_->setObjectName(QStringLiteral("ArriereAVI"));
    pause_->setObjectName(QStringLiteral("PauseAVI"));
    marche_->setObjectName(QStringLiteral("MarcheAVI"));
    fin_->setObjectName(QStringLiteral("FinAVI"));
    auto* boutons = new QHBoxLayout;
    for (QWidget* w :
         {static_cast<QWidget*>(arriere_), static_cast<QWidget*>(pause_), static_cast<QWidget*>(marche_),
          static_cast<QWidget*>(fin_), static_cast<QWidget*>(messageVideo_)})
        boutons->addWidget(w);
    auto* colonne = new QVBoxLayout(this);
    colonne->addWidget(video_, 1);
    colonne->addLayout(boutons);
    resize(640, 520);
    lecteur_->setAudioOutput(sortie_);
    lecteur_->setVideoOutput(video_);
    connect(marche_, &QPushButton::clicked, this, &FenetreAvi::MarcheAVI_Click);
    connect(pause_, &QPushButton::clicked, this, &FenetreAvi::PauseAVI_Click);
    connect(arriere_, &QPushButton::clicked, this, &FenetreAvi::ArriereAVI_Click);
    connect(fin_, &QPushButton::clicked, this, &FenetreAvi::FinAVI_Click);
    // A clip that ends after a button was pressed stays on screen until "Suite du Diaporama"; an
    // invalid file leaves at once either way.
    connect(lecteur_, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (enLecture_ && finAutomatique_ && s == QMediaPlayer::EndOfMedia)
            FinAVI_Click();
        else if (enLecture_ && s == QMediaPlayer::InvalidMedia)
            FinAVI_Click();
    });
    chargement_->setSingleShot(true);
    chargement_->setInterval(FenetreLecteur::kChargementMaxiMs);
    // Fires kChargementMaxiMs after the start. A clip that loaded by then is left alone; one still
    // loading or stalled is given up.
    connect(chargement_, &QTimer::timeout, this, [this] {
        const QMediaPlayer::MediaStatus s = lecteur_->mediaStatus();
        if (enLecture_ && (s == QMediaPlayer::LoadingMedia || s == QMediaPlayer::StalledMedia))
            FinAVI_Click();
    });
    // A clip the media framework cannot play gives the main window back at once.
    connect(lecteur_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error e) {
        if (enLecture_ && e != QMediaPlayer::NoError)
            FinAVI_Click();
    });
}

// Stopped here, before QObject deletes the child player and outputs.
FenetreAvi::~FenetreAvi() {
    lecteur_->stop();
}

void FenetreAvi::CommenceVideoAVI(const QString& chemin, const QString& nom) {
    for (QWidget* w : {arriere_, pause_, marche_})
        w->show();
    messageVideo_->setText(nom);
    // Optional hook; when it is set, the other sound stops before the clip starts.
    if (arreterSon)
        arreterSon();
    lecteur_->stop();
    // Reset for each clip: the buttons of the last clip must not keep this one from ending by
    // itself.
    finAutomatique_ = true;
    enLecture_ = true;
    lecteur_->setSource(QUrl::fromLocalFile(chemin));
    lecteur_->play();
    chargement_->start();
}

void FenetreAvi::MarcheAVI_Click() {
    finAutomatique_ = false;
    lecteur_->play();
}

void FenetreAvi::PauseAVI_Click() {
    finAutomatique_ = false;
    lecteur_->pause();
}

void FenetreAvi::ArriereAVI_Click() {
    finAutomatique_ = false;
    // Goes back five seconds, never before the start: 12000 ms gives 7000, 3200 ms gives 0.
    lecteur_->setPosition(std::max<qint64>(0, lecteur_->position() - 5000));
}

void FenetreAvi::FinAVI_Click() {
    // Cleared first, so a status or error signal raised by the stop or by the empty source finds
    // no clip playing and does not run this again.
    enLecture_ = false;
    chargement_->stop();
    lecteur_->stop();
    lecteur_->setSource(QUrl());
    hide();
    if (liens_.principale)
        liens_.principale->show();
    if (liens_.reprise)
        liens_.reprise();
}

// The close is always accepted. A hidden window, already left through FinAVI_Click, closes
// quietly; closing a visible one quits the program.
void FenetreAvi::closeEvent(QCloseEvent* e) {
    e->accept();
    if (!isVisible())
        return;
    // Closing the clip's window ends the program.
    if (liens_.quitter)
        liens_.quitter();
}
