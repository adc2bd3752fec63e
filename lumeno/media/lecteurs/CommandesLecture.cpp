/*
 * Playback controls bound to a QMediaPlayer and a QAudioOutput. The player's signals drive
 * suivreEtat, suivrePosition and suivreDuree, which update the button, slider and caption. While
 * they set the slider they raise suitLeLecteur_, so its valueChanged does not seek the player
 * back. Only a user's change of the position slider calls setPosition, and the volume slider goes
 * through volumeSortie. disposer may be called again at any time to move between one row and two.
 */
#include "CommandesLecture.h"

#include "TempsLecture.h"

#include <QAudio>
#include <QAudioOutput>
#include <QGridLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QSlider>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

const QString kPause = QStringLiteral("Pause");
const QString kLecture = QStringLiteral("Lecture");

// QSlider holds an int, so milliseconds are clamped to 0..INT_MAX; a negative (unknown) duration
// becomes 0.
int versCurseur(qint64 millisecondes) {
    return int(std::clamp<qint64>(millisecondes, 0, INT_MAX));
}

} // namespace

CommandesLecture::CommandesLecture(QMediaPlayer* lecteur, QAudioOutput* sortie, QWidget* parent)
    : QWidget(parent), lecteur_(lecteur), sortie_(sortie), grille_(new QGridLayout(this)),
      lecturePause_(new QPushButton(kPause, this)), position_(new QSlider(Qt::Horizontal, this)),
      temps_(new QLabel(TempsLecture::ecoule(0, 0), this)),
      labelVolume_(new QLabel(QStringLiteral("Volume"), this)), volume_(new QSlider(Qt::Horizontal, this)) {
    setObjectName(QStringLiteral("CommandesLecture"));
    // Drawn over the video's picture, which shows through nothing.
    setAutoFillBackground(true);
    lecturePause_->setObjectName(QStringLiteral("LecturePause"));
    position_->setObjectName(QStringLiteral("PositionLecture"));
    temps_->setObjectName(QStringLiteral("TempsLecture"));
    labelVolume_->setObjectName(QStringLiteral("LabelVolume"));
    volume_->setObjectName(QStringLiteral("VolumeLecture"));
    temps_->setTextFormat(Qt::PlainText);
    labelVolume_->setTextFormat(Qt::PlainText);
    position_->setToolTip(QStringLiteral("Position dans la lecture"));
    volume_->setToolTip(QStringLiteral("Volume"));

    // The button keeps its width whichever of its two captions it shows.
    const QFontMetrics fm(lecturePause_->font());
    // The width is the wider caption plus the width of "MM" as padding.
    lecturePause_->setMinimumWidth(std::max(fm.horizontalAdvance(kPause), fm.horizontalAdvance(kLecture)) +
                                   fm.horizontalAdvance(QStringLiteral("MM")));

    // Dragging moves the time only; the player seeks where the slider is let go.
    position_->setTracking(false);
    // The slider stays empty and disabled until suivreDuree receives a positive duration.
    position_->setRange(0, 0);
    position_->setEnabled(false);
    volume_->setRange(0, 100);
    volume_->setValue(100);
    sortie_->setVolume(volumeSortie(volume_->value()));

    grille_->setContentsMargins(6, 3, 6, 3);
    grille_->setHorizontalSpacing(8);
    grille_->setVerticalSpacing(3);
    disposer(Disposition::UneLigne);

    connect(lecturePause_, &QPushButton::clicked, this, &CommandesLecture::basculer);
    // With tracking off, this fires on release, clicks and keys, not during a drag. Changes made
    // from the player carry the flag and are ignored.
    connect(position_, &QSlider::valueChanged, this, [this](int valeur) {
        if (!suitLeLecteur_)
            lecteur_->setPosition(valeur);
    });
    // While dragging, only the caption follows the thumb.
    connect(position_, &QSlider::sliderMoved, this, [this](int valeur) { afficherTemps(valeur); });
    connect(volume_, &QSlider::valueChanged, this,
            [this](int valeur) { sortie_->setVolume(volumeSortie(valeur)); });
    connect(lecteur_, &QMediaPlayer::playbackStateChanged, this, &CommandesLecture::suivreEtat);
    connect(lecteur_, &QMediaPlayer::sourceChanged, this, &CommandesLecture::suivreEtat);
    connect(lecteur_, &QMediaPlayer::seekableChanged, this, &CommandesLecture::suivreEtat);
    connect(lecteur_, &QMediaPlayer::positionChanged, this, &CommandesLecture::suivrePosition);
    connect(lecteur_, &QMediaPlayer::durationChanged, this, &CommandesLecture::suivreDuree);
    // Sets the button and slider for whatever state the player is already in.
    suivreEtat();
}

// All five widgets are removed and every stretch reset first, so a second call leaves no widget or
// stretch from the previous layout; column 1, the position slider, takes the spare width.
void CommandesLecture::disposer(Disposition disposition) {
    for (QWidget* w :
         {static_cast<QWidget*>(lecturePause_), static_cast<QWidget*>(position_),
          static_cast<QWidget*>(temps_), static_cast<QWidget*>(labelVolume_), static_cast<QWidget*>(volume_)})
        grille_->removeWidget(w);
    for (int c = 0; c < 5; ++c)
        grille_->setColumnStretch(c, 0);
    grille_->addWidget(lecturePause_, 0, 0);
    grille_->addWidget(position_, 0, 1);
    grille_->addWidget(temps_, 0, 2);
    grille_->setColumnStretch(1, 1);
    if (disposition == Disposition::UneLigne) {
        grille_->addWidget(labelVolume_, 0, 3);
        grille_->addWidget(volume_, 0, 4);
        // The one-row layout fixes the volume's width at twice the word's width. The two-row
        // branch undoes that fixed width.
        volume_->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("Volume")) * 2);
    } else {
        grille_->addWidget(labelVolume_, 1, 0, Qt::AlignRight);
        grille_->addWidget(volume_, 1, 1, 1, 2);
        volume_->setMinimumWidth(0);
        volume_->setMaximumWidth(QWIDGETSIZE_MAX);
    }
    grille_->invalidate();
}

void CommandesLecture::basculer() {
    // Without a source, nothing is played or paused.
    if (lecteur_->source().isEmpty())
        return;
    if (lecteur_->playbackState() == QMediaPlayer::PlayingState)
        lecteur_->pause();
    else
        lecteur_->play();
}

// The slider is clamped to 0..100 and read as a logarithmic volume, then converted to the linear
// gain the output expects.
float CommandesLecture::volumeSortie(int curseur) {
    return float(QAudio::convertVolume(std::clamp(curseur, 0, 100) / 100.0, QAudio::LogarithmicVolumeScale,
                                       QAudio::LinearVolumeScale));
}

void CommandesLecture::suivreEtat() {
    const bool fichier = !lecteur_->source().isEmpty();
    lecturePause_->setEnabled(fichier);
    lecturePause_->setText(lecteur_->playbackState() == QMediaPlayer::PlayingState ? kPause : kLecture);
    // The slider is enabled only for a loaded, seekable file with a known positive duration.
    position_->setEnabled(fichier && lecteur_->isSeekable() && lecteur_->duration() > 0);
    if (!fichier) {
        // Without a file, the range and caption fall back to zero.
        suivreDuree(0);
        suivrePosition(0);
    }
}

void CommandesLecture::suivrePosition(qint64 position) {
    // During a drag, the player's progress does not move the thumb out from under the user's hand.
    if (position_->isSliderDown())
        return;
    suitLeLecteur_ = true;
    position_->setValue(versCurseur(position));
    suitLeLecteur_ = false;
    afficherTemps(position);
}

void CommandesLecture::suivreDuree(qint64 duree) {
    // setRange can clamp the current value and emit valueChanged; the flag keeps that from
    // becoming a seek.
    suitLeLecteur_ = true;
    position_->setRange(0, versCurseur(duree));
    // The page step is a tenth of the duration; the single step is a twentieth, capped at 5 s;
    // both are at least 1. For 190000 ms (3:10), that gives 19000 and 5000; for 60000 ms, 6000 and
    // 3000.
    position_->setPageStep(std::max(1, versCurseur(duree / 10)));
    position_->setSingleStep(std::max(1, versCurseur(std::min<qint64>(5000, duree / 20))));
    suitLeLecteur_ = false;
    // Room for the longest time of this file: the caption does not push the slider as it grows.
    const QFontMetrics fm(temps_->font());
    // The caption's minimum width is sized for the position equal to the duration.
    temps_->setMinimumWidth(fm.horizontalAdvance(TempsLecture::ecoule(duree, duree)));
    position_->setEnabled(!lecteur_->source().isEmpty() && lecteur_->isSeekable() && duree > 0);
    afficherTemps(lecteur_->position());
}

void CommandesLecture::afficherTemps(qint64 position) {
    // The total shown is the player's current duration.
    temps_->setText(TempsLecture::ecoule(position, lecteur_->duration()));
}
