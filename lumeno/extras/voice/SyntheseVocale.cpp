/*
 * Turns text into a WAV file image with espeak-ng. The engine is started on the first call only,
 * and a mutex serialises every call because the voice, rate and callback are global engine state.
 * The callback appends each block of samples to the QByteArray handed to espeak_Synth as user
 * data, and enWav then puts a 44-byte RIFF header in front of them.
 */
#include "SyntheseVocale.h"

#include <QtEndian>

#include <espeak-ng/speak_lib.h>

#include <mutex>

namespace SyntheseVocale {

namespace {

std::mutex verrou;
// A failed start is remembered as −1, so later calls fail at once instead of trying to start the
// engine again.
int frequenceMoteur = 0; // 0 before the first use, −1 when the engine could not start

// The user data is the QByteArray passed to espeak_Synth; each sample is 16 bits, so nombre
// samples make nombre × 2 bytes. Returning 0 lets synthesis go on.
int recevoir(short* echantillons, int nombre, espeak_EVENT* evenements) {
    if (echantillons && nombre > 0 && evenements)
        static_cast<QByteArray*>(evenements->user_data)
            ->append(reinterpret_cast<const char*>(echantillons), qsizetype(nombre) * 2);
    return 0;
}

void ajouter32(QByteArray& b, quint32 v) {
    char o[4];
    qToLittleEndian(v, o);
    b.append(o, 4);
}

void ajouter16(QByteArray& b, quint16 v) {
    char o[2];
    qToLittleEndian(v, o);
    b.append(o, 2);
}

} // namespace

// The RIFF size counts everything after its own field (36 header bytes plus the data). For
// example, 1000 bytes of samples at 22050 Hz give a RIFF size of 1036, a byte rate of 44100 and a
// block of 2 bytes.
QByteArray enWav(const QByteArray& echantillons, int frequence) {
    QByteArray b;
    b.reserve(44 + echantillons.size());
    b.append("RIFF", 4);
    ajouter32(b, quint32(36 + echantillons.size()));
    b.append("WAVEfmt ", 8);
    ajouter32(b, 16);
    ajouter16(b, 1); // PCM
    ajouter16(b, 1); // mono
    ajouter32(b, quint32(frequence));
    ajouter32(b, quint32(frequence * 2));
    ajouter16(b, 2);
    ajouter16(b, 16);
    b.append("data", 4);
    ajouter32(b, quint32(echantillons.size()));
    b.append(echantillons);
    return b;
}

Resultat synthetiser(const QString& texte, const QString& voix, int vitesse) {
    Resultat r;
    // The lock is held for the whole call, so another thread cannot change the voice or rate
    // mid-synthesis.
    const std::lock_guard<std::mutex> garde(verrou);
    if (frequenceMoteur == 0) {
        frequenceMoteur = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (frequenceMoteur > 0)
            espeak_SetSynthCallback(recevoir);
        else
            frequenceMoteur = -1;
    }
    if (frequenceMoteur < 0) {
        r.erreur = QStringLiteral("La synthèse vocale n'a pas pu démarrer.");
        return r;
    }
    if (espeak_SetVoiceByName(voix.toUtf8().constData()) != EE_OK) {
        r.erreur = QStringLiteral("La voix « %1 » de la synthèse vocale est absente.").arg(voix);
        return r;
    }
    espeak_SetParameter(espeakRATE, vitesse, 0);
    QByteArray echantillons;
    const QByteArray t = texte.toUtf8();
    // The size includes the terminating NUL. Synchronize waits for synthesis to finish, so
    // echantillons is complete before it is wrapped.
    if (espeak_Synth(t.constData(), size_t(t.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                     &echantillons) != EE_OK ||
        espeak_Synchronize() != EE_OK) {
        r.erreur = QStringLiteral("La synthèse vocale a échoué.");
        return r;
    }
    r.frequence = frequenceMoteur;
    r.wav = enWav(echantillons, frequenceMoteur);
    r.reussi = true;
    return r;
}

} // namespace SyntheseVocale
