#pragma once

#include "DrapeauxLecture.h"
#include "Playlist.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

// What the playlist frame needs around it.
struct LiensPlaylist {
    QPointer<QWidget> explorateur;    // the explorer frame, which the playlist frame replaces
    QPointer<QWidget> boutonPlaylist; // the search screen's "Playlist" button
    QPointer<QListWidget> musiques;   // the music list, where Add takes its music
    QPointer<QLabel> MessageBas;
    std::function<QString()> dossierProgramme;
    std::function<QString(int)> ligneMusique;  // line i (1-based) of the music list
    std::function<void(const QString&)> jouer; // JoueMusique
};

// The playlist frame of the search screen: open, save, close, new, play, add and remove. While a
// playlist is being chosen the list shows the playlist files instead of the musics.
class PanneauPlaylist : public QObject {
    Q_OBJECT
public:
    PanneauPlaylist(DrapeauxLecture& drapeaux, QFrame* cadre, LiensPlaylist liens, QObject* parent = nullptr);

    void PlaylistAffichage_Click();
    void PlaylistClose_Click();
    void PlaylistAdd_Click();
    void PlaylistSup_Click();
    void PlaylistNew_Click();
    void PlaylistSave_Click();
    void PlaylistOpen_Click();
    void PlaylistSelect_DblClick();
    void PlaylistStart_Click();
    void PlaylistSuite();

    const Playlist& playlist() const { return playlist_; }
    bool choixEnCours() const { return choix_; }

private:
    void modeNormal();
    void message(const QString& texte);
    void largeur(int twips);
    void ouvrirChoisie();

    DrapeauxLecture& d_;
    QFrame* cadre_;
    LiensPlaylist liens_;
    Playlist playlist_;
    QStringList fichiersChoix_; // the playlist files offered while choosing
    bool choix_ = false;
    QPushButton* open_;
    QPushButton* save_;
    QPushButton* close_;
    QPushButton* nouvelle_;
    QPushButton* start_;
    QPushButton* add_;
    QPushButton* sup_;
    QLineEdit* saveTexte_;
    QListWidget* select_;
};
