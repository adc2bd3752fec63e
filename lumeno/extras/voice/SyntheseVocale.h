#pragma once

#include <QByteArray>
#include <QString>

// Speech synthesis into a WAV file image (16-bit mono PCM) with espeak-ng. The engine holds one
// global state: calls from several threads are served one after the other.
namespace SyntheseVocale {

struct Resultat {
    bool reussi = false;
    QByteArray wav;
    int frequence = 0; // samples a second
    QString erreur;    // in French
};

inline const QString kVoixFrancaise = QStringLiteral("fr");
constexpr int kVitesseNormale = 175; // words a minute

Resultat synthetiser(const QString& texte, const QString& voix = kVoixFrancaise,
                     int vitesse = kVitesseNormale);

// A WAV file image of 16-bit mono samples.
QByteArray enWav(const QByteArray& echantillons, int frequence);

} // namespace SyntheseVocale
