#pragma once

#include "DrapeauxLecture.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class FenetreAvi;
class FenetreLecteur;
class QAudioOutput;
class QLabel;
class QMediaPlayer;
class QWidget;

// The item handed to a player: its name, kind and year as the slideshow shows them.
struct ElementLecture {
    QString nom;
    QString type;
    int annee = 0;
};

// What the main window's playback operations touch in the main window.
struct LiensPrincipaux {
    QPointer<QWidget> principale;
    QPointer<QLabel> Message;
    QPointer<QLabel> MessageBas;
    std::function<void()> pause;              // the slideshow pauses
    std::function<void()> reprise;            // the slideshow's play action
    std::function<void()> rechercheSelection; // the next item is fetched ahead
    std::function<void()> effacerPhoto;
    std::function<void(int)> delaiAmbiance; // photos before the next ambiance check
};

// The playback operations of the main window: each item of another kind than a photo or a text
// goes to one of them, which fetches the next item, hands the file to its player and keeps or
// pauses the slideshow. WAV sounds play on the main window's own player (MMControl1).
class LecteursPrincipaux : public QObject {
    Q_OBJECT
public:
    LecteursPrincipaux(DrapeauxLecture& drapeaux, FenetreLecteur& lecteur, FenetreAvi& avi,
                       LiensPrincipaux liens, QObject* parent = nullptr);

    void JoueVideoLecteur(const ElementLecture& e, const QString& chemin);
    void JoueVideoMci(const ElementLecture& e, const QString& chemin);
    void VideoSansLecteur();
    void JoueMusiqueElement(const ElementLecture& e, const QString& chemin);
    void JoueSonWav(const QString& chemin);
    // MOV clips: there is no external player; ours plays them.
    void JoueQuickTime(const ElementLecture& e, const QString& chemin);
    // The video and the music named on the command line.
    void JoueVideoDirecte(const QString& fichier);
    void JoueMusiqueDirecte(const QString& fichier);

    QMediaPlayer* MMControl1() const { return son_; }

private:
    void ecrire(QLabel* l, const QString& texte);
    void echecVideo(const QString& messageBas);
    void departDirect(bool video);
    static void appeler(const std::function<void()>& f);

    DrapeauxLecture& d_;
    FenetreLecteur& lecteur_;
    FenetreAvi& avi_;
    LiensPrincipaux liens_;
    QMediaPlayer* son_;
    QAudioOutput* sortieSon_;
};
