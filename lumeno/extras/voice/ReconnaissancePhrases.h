#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

struct ps_decoder_s;

// Recognition of the few phrases of the voice window with pocketsphinx: the phrases form a JSGF
// grammar. A grammar search always ends on one of its phrases, whatever was said, so the phrase's
// own stretch of sound is judged: the engine scores each frame against its best-matching sound,
// and a phrase whose frames score far below that on average was not what was said; nor was it
// when much of the speech lies outside the phrase's stretch. Either way the sound is rejected.
class ReconnaissancePhrases {
public:
    // The phrases in their order, and the grammar text the window shows.
    static const QStringList& phrases();
    static QString texteGrammaire();
    // The same phrases as a JSGF grammar.
    static QString grammaireJsgf();

    struct Modele {
        QString acoustique;
        QString dictionnaire;
        static Modele parDefaut();
    };

    // Mean acoustic score a frame of the phrase (the engine's scaled log units, 0 for the best sound
    // of each frame) below which the phrase is rejected. Phrases said clearly score about −15 to
    // −28; other words forced onto a phrase score −35 and lower.
    static constexpr double kSeuilRejet = -32.0;
    static constexpr int kFrequence = 16000; // the samples are 16-bit mono at this rate

    explicit ReconnaissancePhrases(const Modele& modele = Modele::parDefaut(), double seuil = kSeuilRejet);
    ~ReconnaissancePhrases();
    ReconnaissancePhrases(const ReconnaissancePhrases&) = delete;
    ReconnaissancePhrases& operator=(const ReconnaissancePhrases&) = delete;

    bool pret() const { return ps_ != nullptr; }
    QString erreur() const { return erreur_; }

    struct Decision {
        QString phrase;    // empty when rejected
        QString meilleure; // the grammar's best phrase, even when rejected
        double score = 0;  // its mean acoustic score a frame
    };
    // One whole utterance.
    Decision reconnaitre(const std::int16_t* echantillons, size_t nombre);

    // A stream from the microphone: the phrases recognised at the ends of speech in these samples.
    QStringList alimenter(const std::int16_t* echantillons, size_t nombre);

private:
    ps_decoder_s* ps_ = nullptr;
    double seuil_;
    QString erreur_;
    // The stream: its recent samples, the frames already looked at, and where the speech began.
    std::vector<std::int16_t> tampon_;
    size_t position_ = 0;
    size_t debut_ = 0;
    bool enParole_ = false;
    int silence_ = 0;
    double bruit_ = 0;
};
