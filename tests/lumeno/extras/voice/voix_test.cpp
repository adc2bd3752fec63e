/*
 * Tests speech synthesis and phrase recognition together. `synthetiser` turns text into a WAV held
 * in memory. The recognition tests feed its English-voice output back into
 * `ReconnaissancePhrases`, after resampling it to `kFrequence` and padding it on each side with
 * 4000 samples of silence or seeded noise. `reconnaitre` judges one whole buffer and returns the
 * phrase it matched, its best guess and a score. `alimenter` takes successive chunks and returns
 * the phrases it finds. A recogniser whose model cannot load reports `pret()` false with an error,
 * and both calls still answer with empty results.
 */
#include "ReconnaissancePhrases.h"
#include "SonsTest.h"
#include "SyntheseVocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

TEST(SyntheseVocale, FrenchSpeechIsANonSilentWav) {
    const auto r = SyntheseVocale::synthetiser(QString::fromUtf8(" juillet  2004 plage vagues "));
    ASSERT_TRUE(r.reussi) << r.erreur.toStdString();
    ASSERT_GT(r.wav.size(), 44);
    EXPECT_TRUE(r.wav.startsWith("RIFF"));
    // Bytes 8 to 15 of a RIFF WAV header hold "WAVE" and then the "fmt " chunk id; the size check
    // above makes sure there is more than the 44-byte canonical header.
    EXPECT_EQ(r.wav.mid(8, 8), "WAVEfmt ");
    const auto e = echantillons(r.wav);
    // The duration in seconds is the sample count divided by the rate the synthesiser reports.
    EXPECT_GT(double(e.size()) / r.frequence, 1.0); // several words: more than a second
    EXPECT_GT(efficace(e), 300.0);
}

TEST(SyntheseVocale, MissingVoiceFailsWithAMessage) {
    const auto r = SyntheseVocale::synthetiser("bonjour", "xx-pas-de-voix");
    EXPECT_FALSE(r.reussi);
    EXPECT_TRUE(r.erreur.contains("absente")) << r.erreur.toStdString();
}

// The padding around the words: the digital silence of a muted input, or a microphone's hiss.
enum class Bord { Silence, Souffle };

std::vector<std::int16_t> anglais(const QString& texte, Bord bord = Bord::Silence) {
    const auto r = SyntheseVocale::synthetiser(texte, "en-us", 110);
    EXPECT_TRUE(r.reussi) << r.erreur.toStdString();
    // The synthesiser reports its own rate, so its samples are brought to the recogniser's rate
    // before the padding is added.
    auto e = reechantillonner(echantillons(r.wav), r.frequence, ReconnaissancePhrases::kFrequence);
    std::vector<std::int16_t> avec(4000, 0);
    avec.insert(avec.end(), e.begin(), e.end());
    avec.insert(avec.end(), 4000, 0);
    if (bord == Bord::Souffle) {
        // The fixed seed 7 makes the noise, and so the outcome, the same on every run. The clamp
        // keeps a sum such as 32700 + 200 inside the int16 range instead of letting it wrap.
        std::mt19937 alea(7);
        std::normal_distribution<double> souffle(0, 150);
        for (std::int16_t& v : avec)
            v = std::int16_t(std::clamp(std::lround(v + souffle(alea)), -32768L, 32767L));
    }
    return avec;
}

TEST(ReconnaissancePhrases, GrammarTexts) {
    const QString g = ReconnaissancePhrases::texteGrammaire();
    // The grammar text separates its lines with CRLF, and its first rule alternative is Sono.
    EXPECT_TRUE(g.startsWith("[Grammar]\r\nlangid = 1033\r\ntype=cfg\r\n[<Start>]\r\n<start>=Sono\r\n"));
    EXPECT_TRUE(g.endsWith("<start>=Louis\r\n"));
    EXPECT_EQ(ReconnaissancePhrases::phrases().size(), 14);
    EXPECT_TRUE(ReconnaissancePhrases::grammaireJsgf().contains("public <start> = sono | marie |"));
}

class ReconnaissanceBords : public testing::TestWithParam<Bord> {};

TEST_P(ReconnaissanceBords, RecognisesEveryPhraseAndRejectsOtherSpeech) {
    ReconnaissancePhrases r;
    ASSERT_TRUE(r.pret()) << r.erreur().toStdString();
    // The English voice reads the French words of the grammar as an English reader would.
    for (const QString& phrase : ReconnaissancePhrases::phrases()) {
        const auto e = anglais(phrase, GetParam());
        // Each phrase is judged alone, from one padded buffer spoken by the English voice.
        const auto d = r.reconnaitre(e.data(), e.size());
        // "coucou" and "coocoo" are one word spelt two ways: either spelling is right.
        const QStringList justes =
            phrase.startsWith("co") ? QStringList{"coucou", "coocoo"} : QStringList{phrase};
        EXPECT_TRUE(justes.contains(d.phrase))
            << qPrintable(phrase) << " heard as \"" << qPrintable(d.phrase) << "\" ("
            << qPrintable(d.meilleure) << ", score " << d.score << ")";
    }
    // None of these sentences is in the grammar, so each must give an empty phrase. `meilleure`
    // and the score are printed to show how close the rejected guess came.
    for (const char* autre : {"The weather will be cold and rainy tomorrow afternoon",
                              "Please open the window before lunch", "computer", "Good morning"}) {
        const auto e = anglais(autre, GetParam());
        const auto d = r.reconnaitre(e.data(), e.size());
        EXPECT_TRUE(d.phrase.isEmpty())
            << autre << " heard as " << qPrintable(d.meilleure) << ", score " << d.score;
    }
}

// Every recognition case runs twice, once with each kind of padding.
INSTANTIATE_TEST_SUITE_P(SilenceOuSouffle, ReconnaissanceBords,
                         testing::Values(Bord::Silence, Bord::Souffle));

TEST(ReconnaissancePhrases, StreamFindsThePhraseAtTheEndOfSpeech) {
    ReconnaissancePhrases r;
    ASSERT_TRUE(r.pret());
    // There are 8000 zero samples before the word and 16000 after it, so the speech has a clear
    // end. The stream is fed in chunks of 1600, and the `min` trims the last chunk. Exactly one
    // "Claire" over all the chunks means the phrase is reported once, not once per chunk.
    std::vector<std::int16_t> flux(8000, 0);
    const auto mot = anglais("Claire");
    flux.insert(flux.end(), mot.begin(), mot.end());
    flux.insert(flux.end(), 16000, 0);
    QStringList entendues;
    for (size_t i = 0; i < flux.size(); i += 1600)
        entendues << r.alimenter(flux.data() + i, std::min<size_t>(1600, flux.size() - i));
    EXPECT_EQ(entendues, QStringList{"Claire"});
}

TEST(ReconnaissancePhrases, MissingModelIsReportedNotFatal) {
    // Neither path exists, so the model cannot load.
    ReconnaissancePhrases r({"/nulle/part", "/nulle/part.dict"});
    EXPECT_FALSE(r.pret());
    EXPECT_FALSE(r.erreur().isEmpty());
    // 160 zero samples are enough to show that a recogniser that is not ready answers with empty
    // results and does not fail.
    const std::int16_t silence[160] = {};
    EXPECT_TRUE(r.reconnaitre(silence, 160).phrase.isEmpty());
    EXPECT_TRUE(r.alimenter(silence, 160).isEmpty());
}

} // namespace
