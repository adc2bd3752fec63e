#pragma once

#include "DrapeauxLecture.h"
#include "ListeMusiques.h"

#include <QObject>
#include <QPointer>

#include <functional>

class LecteurMusique;
class QLabel;
class QListWidget;
class QWidget;

// What the music needs from the main window.
struct LiensMusique {
    QPointer<QLabel> MessageBas;
    QPointer<QLabel> LabelImage2;     // the search screen's preview caption
    QPointer<QLabel> Image2;          // its preview picture
    QPointer<QWidget> ecranRecherche; // while it is shown a music's end starts nothing
    std::function<QString()> dossierProgramme;
    std::function<void()> arreterSon;      // the main window's sound player
    std::function<void()> quitterVeille;   // leaves screen-saver mode when it is on
    std::function<void()> retourDiaporama; // the music list's double-click: the search screen gives way
    std::function<void()> reprise;         // then the slideshow resumes under the music
    std::function<void()> choisie;         // a music of the list is chosen: the next start plays it
};

// The background music: the music list of the catalogue, the ambiance draw, the music of the
// music list, and what happens when the player says a music has ended.
class ControleurMusique : public QObject {
    Q_OBJECT
public:
    ControleurMusique(DrapeauxLecture& drapeaux, LecteurMusique& lecteur, QListWidget* musiques,
                      LiensMusique liens, QObject* parent = nullptr);

    // Reads the first `nombre` lines of Lumeno4.ini into the list.
    void ChargeListeMusiques(int nombre);
    // Draws an ambiance music and plays it.
    void AmbianceMP3Recherche();
    // The slideshow's check every 5 photos: a music when ambiance is wanted and none plays.
    void verifierAmbiance();
    // Plays a music line (its flag character is dropped) or a path.
    void JoueMusique(const QString& CheminMusique);
    // The player ended a music without follow-up.
    void AmbianceMP3Liberation();

    // Menu entries.
    void AmbianceMP32_Click();
    void ArretMP32_Click();

    // The music list of the search screen.
    void MusiquesListeMP3_Click();
    void MusiquesListeMP3_DblClick();

    const ListeMusiques& liste() const { return liste_; }

private:
    void message(const QString& texte);

    DrapeauxLecture& d_;
    LecteurMusique& lecteur_;
    QPointer<QListWidget> musiques_;
    LiensMusique liens_;
    ListeMusiques liste_;
};
