#pragma once

#include "DrapeauxLecture.h"
#include "LecteurMusique.h"
#include "LiensLecteur.h"
#include "SuiteLecture.h"

#include <QMediaPlayer>
#include <QWidget>

#include <functional>

class CommandesLecture;
class QAudioOutput;
class QLabel;
class QPushButton;
class QTimer;
class QVideoWidget;

// The player window Form3: a video in a window of its own, or a music in a small bar-shaped window.
// When a playback ends (its end, "Suite", the stop request, the watchdog, or an error the media
// framework reports, even late) FinLecture shows the main window again and arms Timer3 with the
// follow-up: another ambiance music, the next of the playlist, or the slideshow resumed. Both the
// video and the music bar carry the controls a user steers the playback with (CommandesLecture).
class FenetreLecteur : public QWidget, public LecteurMusique {
    Q_OBJECT
public:
    FenetreLecteur(DrapeauxLecture& drapeaux, LiensLecteur liens, QWidget* parent = nullptr);
    ~FenetreLecteur() override;

    void CommenceVideoAVI(const QString& chemin, const QString& nom, const QString& extension, int annee,
                          bool repriseAttendue = false) override;
    void WavDemandeArretMP3() override;
    void MusiqueAbsente(const QString& texte) override;
    void FinLecture();
    void Timer3_Timer();
    void SuiteAVI_Click();
    void Recherche3_Click();
    // Out of the way of the main window's screens: a video window is hidden; the music bar is hidden
    // too, unless it was maximised or minimised, when it comes back as the small bar.
    void CacheLecteur();

    bool ModeSono() const { return modeSono_; }
    bool enLecture() const { return enLecture_; }
    int EtatLecteur() const { return etatLecteur_; }
    QTimer* timer3() const { return timer3_; }
    // How long a file may stay loading before its playback is ended.
    static constexpr int kChargementMaxiMs = 5000;
    QMediaPlayer* lecteur() const { return lecteur_; }
    CommandesLecture* commandes() const { return commandes_; }

    // A playback the user paused (P, or the controls' button); its follow-up waits for it.
    bool enPause() const;
    // P in the video window: pauses the playback, or plays it again.
    void basculerPause();
    // P over the main window pauses whatever plays, the slideshow (basculerDiaporama) and the music
    // beside it; when nothing plays it plays both again, but a slideshow that waits for the end of
    // a music item keeps waiting.
    void pauseOuLectureAvecDiaporama(bool diaporamaJoue, const std::function<void()>& basculerDiaporama);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void modeVideo();
    void leverBarre();
    void modeSon();
    void disposerBarre(bool dejaSono);
    void placerCommandesVideo();
    void armer(int etat, int delaiMs);
    void VerifieLecteur();
    void placer(QWidget* w, int gauche, int haut, int largeur, int hauteur);
    void surStatut(QMediaPlayer::MediaStatus statut);
    int etatPrincipale() const;
    QRect geometrieTwips(const QWidget* w) const;
    void geometrieDepuisTwips(QWidget* w, const QRect& twips);
    void principaleAuMoins();

    DrapeauxLecture& d_;
    LiensLecteur liens_;
    QMediaPlayer* lecteur_;
    QAudioOutput* sortie_;
    QVideoWidget* video_;
    CommandesLecture* commandes_;
    QLabel* messageVideo_;
    QPushButton* suiteAVI_;
    QPushButton* recherche3_;
    QTimer* timer3_;
    QTimer* chargement_; // a file the media framework never finishes loading ends like an error
    bool modeSono_ = false;
    bool suiteDemandee_ = false;
    bool enLecture_ = false;
    bool repriseAttendue_ = false;
    int etatLecteur_ = 0;
    int etatFenetrePrincipale_ = 0;
    int largeurPrincipaleAvant_ = 0; // the main window's width before a video, pixels
    int etatFenetreLecteur_ = 0;
    int annee_ = 0;
};
