#pragma once

#include <QWidget>

class QAudioOutput;
class QGridLayout;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QSlider;

// The controls a user steers a playback with, shared by the video window and the music bar: play
// and pause, the position (a slider, and the elapsed and total time "0:42 / 3:10") and the volume.
// They follow the player whatever moves it (its own progress, a new file, the end), and only a
// user's move of a slider moves the player.
class CommandesLecture : public QWidget {
    Q_OBJECT
public:
    CommandesLecture(QMediaPlayer* lecteur, QAudioOutput* sortie, QWidget* parent = nullptr);

    // One row (the video window, wide), or the volume on a second row (the narrow music bar).
    enum class Disposition { UneLigne, DeuxLignes };
    void disposer(Disposition disposition);

    // Pauses a playing file, plays a paused one; nothing without a file.
    void basculer();

    // The slider's 0..100 as the output's volume: the ear hears loudness on a logarithmic scale.
    static float volumeSortie(int curseur);

private:
    void suivreEtat();
    void suivrePosition(qint64 position);
    void suivreDuree(qint64 duree);
    void afficherTemps(qint64 position);

    QMediaPlayer* lecteur_;
    QAudioOutput* sortie_;
    QGridLayout* grille_;
    QPushButton* lecturePause_;
    QSlider* position_;
    QLabel* temps_;
    QLabel* labelVolume_;
    QSlider* volume_;
    bool suitLeLecteur_ = false; // the sliders are being set from the player, not by the user
};
