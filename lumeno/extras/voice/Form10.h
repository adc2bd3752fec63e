#pragma once

#include "MemoireParole.h"

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

class QAudioOutput;
class QIODevice;
class QLabel;
class QMediaPlayer;
class QPushButton;
class QThread;

// The voice window, loaded by the first announcement or when listening starts, and kept hidden: it
// speaks the slideshow's announcements (synthesis on a thread of its own, then played as a WAV
// file) and, while asked to listen, hears the phrases of its grammar and shows each one. The
// microphone is open only while it listens. Without a microphone it does not listen, and says
// nothing about it.
class Form10 : public QWidget {
    Q_OBJECT
public:
    explicit Form10(QWidget* parent = nullptr);
    ~Form10() override;

    // The announcement of the shown item (see MemoireParole).
    void Parole(const QString& F1VisuPhotoNom, const QString& F1VisuPhotoType, int F1ActPhotoValide,
                int F1VisuPhotoAnnee, int F1VisuPhotoMois);
    // Speaks a text: synthesised off this thread, played when ready, after what is already queued.
    void dire(const QString& texte);

    // A phrase of the grammar was heard.
    void DirectSR1_Phrase(const QString& phrase);
    void Quitter_Click();

    // Opens the microphone and listens, or closes it; true when it listens now.
    bool ecouter(bool oui);
    bool ecoute() const { return micro_ != nullptr; }
    const MemoireParole& memoire() const { return memoire_; }
    int phrasesReconnues() const { return compteurPhrases_; }

signals:
    // A WAV file is ready to play (its path), or the synthesis failed (its reason).
    void wavPret(const QString& chemin);
    void syntheseEchouee(const QString& erreur);
    // The microphone was opened (true) or closed (false).
    void ecouteChangee(bool ecoute);

private:
    bool activerReconnaissance();
    void arreterReconnaissance();
    void jouerSuivant();
    void wavRecu(const QByteArray& wav);

    QLabel* Label1_ = nullptr;
    QLabel* Label2_ = nullptr;
    QLabel* Label3_ = nullptr;
    QLabel* Label4_ = nullptr;
    QLabel* Label5_ = nullptr;
    QPushButton* Quitter_ = nullptr;

    MemoireParole memoire_;
    int compteurPhrases_ = 0;

    QThread* filSynthese_ = nullptr;
    QObject* synthese_ = nullptr; // lives on filSynthese_
    QTemporaryDir dossierSons_;
    int numeroSon_ = 0;
    QStringList aJouer_;
    QMediaPlayer* lecteur_ = nullptr;
    QAudioOutput* sortie_ = nullptr;
    bool joue_ = false;

    QThread* filEcoute_ = nullptr;
    QObject* ecoute_ = nullptr;  // lives on filEcoute_
    QIODevice* micro_ = nullptr; // the microphone's sound while it listens
};
