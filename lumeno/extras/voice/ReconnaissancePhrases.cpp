#include "ReconnaissancePhrases.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <random>

#include <pocketsphinx.h>

namespace {

constexpr char kRecherchePhrases[] = "phrases";
constexpr size_t kTamponMaxi = 10 * ReconnaissancePhrases::kFrequence; // no utterance is longer

// The phrases the English dictionary does not know, with their sounds: as a French speaker says
// them, and as an English reader of the written word would.
const std::pair<const char*, const char*> kPrononciations[] = {
    {"sono", "S OW N OW"},
    {"recherche", "R AH SH EH R SH"},
    {"recherche(2)", "R IH CH ER CH"},
    {"mesdames", "M EY D AE M"},
    {"mesdames(2)", "M EH Z D EY M Z"},
    {"bonjour", "B AO N ZH UH R"},
    {"bonjour(2)", "B AO N ZH UW R"},
    {"coucou", "K UW K UW"},
    {"coucou(2)", "K AW K UW"},
    // The same word spelt the English way: either spelling may be the one recognised.
    {"coocoo", "K UW K UW"},
};

// A hiss at this level (root mean square, in 16-bit units) is added to what is judged, as a
// microphone's own hiss would be. Digital silence (a muted input, or padding) has no energy at all
// in its pauses, and those frames then pull the engine's normalisation over the utterance so far
// that the words themselves match nothing well.
constexpr double kSouffle = 60.0;

// The engine's frames are 10 ms.
constexpr size_t kEchantillonsTrame = ReconnaissancePhrases::kFrequence / 100;
// Part of the speech that may lie outside the phrase's own stretch (breath, a click).
constexpr double kParoleHorsMotMaxi = 0.3;
constexpr int kMargeTrames = 10;
// Speech of a stream: frames well above the noise; an utterance ends after 300 ms of silence and
// starts 200 ms before its first loud frame.
constexpr double kEnergieMini = 300.0;
constexpr size_t kTramesAvant = 20;
constexpr int kTramesFin = 30;

double energieTrame(const std::int16_t* e) {
    double s = 0;
    for (size_t j = 0; j < kEchantillonsTrame; ++j)
        s += double(e[j]) * e[j];
    return std::sqrt(s / kEchantillonsTrame);
}

// The share of the frames that carry speech, by their energy, that fall outside the phrase's
// frames: a sentence forced onto one phrase leaves most of its speech to the silences around it.
double paroleHorsMot(const std::int16_t* e, size_t n, int debut, int fin) {
    std::vector<double> energies;
    for (size_t i = 0; i + kEchantillonsTrame <= n; i += kEchantillonsTrame)
        energies.push_back(energieTrame(e + i));
    if (energies.empty())
        return 0;
    const double seuil = std::max(100.0, 0.1 * *std::max_element(energies.begin(), energies.end()));
    int parole = 0, dehors = 0;
    for (int t = 0; t < int(energies.size()); ++t) {
        if (energies[size_t(t)] < seuil)
            continue;
        ++parole;
        if (t < debut - kMargeTrames || t > fin + kMargeTrames)
            ++dehors;
    }
    return parole ? double(dehors) / parole : 0;
}

// The samples with the hiss added; the same samples always get the same hiss.
std::vector<std::int16_t> avecSouffle(const std::int16_t* e, size_t n) {
    std::vector<std::int16_t> r(e, e + n);
    std::minstd_rand alea(1);
    std::normal_distribution<double> souffle(0, kSouffle);
    for (std::int16_t& v : r)
        v = std::int16_t(std::clamp(std::lround(v + souffle(alea)), -32768L, 32767L));
    return r;
}

} // namespace

const QStringList& ReconnaissancePhrases::phrases() {
    static const QStringList p = {"Sono", "Marie",   "Pierre", "Recherche", "Julie",  "Mesdames", "Claire",
                                  "Paul", "Bonjour", "coucou", "coocoo",    "search", "find",     "Louis"};
    return p;
}

QString ReconnaissancePhrases::texteGrammaire() {
    QString t = QStringLiteral("[Grammar]\r\nlangid = 1033\r\ntype=cfg\r\n[<Start>]\r\n");
    for (const QString& p : phrases())
        t += QStringLiteral("<start>=") + p + QStringLiteral("\r\n");
    return t;
}

QString ReconnaissancePhrases::grammaireJsgf() {
    QStringList mots;
    for (const QString& p : phrases())
        mots << p.toLower();
    return QStringLiteral("#JSGF V1.0;\ngrammar lumeno;\npublic <start> = ") +
           mots.join(QStringLiteral(" | ")) + QStringLiteral(" ;\n");
}

ReconnaissancePhrases::Modele ReconnaissancePhrases::Modele::parDefaut() {
    const QString dossier = QStringLiteral("/usr/share/pocketsphinx/model/en-us/");
    return {dossier + QStringLiteral("en-us"), dossier + QStringLiteral("cmudict-en-us.dict")};
}

ReconnaissancePhrases::ReconnaissancePhrases(const Modele& m, double seuil) : seuil_(seuil) {
    if (!QFileInfo(m.acoustique).isDir() || !QFileInfo::exists(m.dictionnaire)) {
        erreur_ = QStringLiteral("Le modèle de la reconnaissance vocale est absent.");
        return;
    }
    const QByteArray hmm = m.acoustique.toUtf8();
    const QByteArray dict = m.dictionnaire.toUtf8();
    cmd_ln_t* config =
        cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-dict", dict.constData(), "-logfn",
                    "/dev/null", "-dither", "no", "-remove_silence", "no", nullptr);
    if (!config) {
        erreur_ = QStringLiteral("La reconnaissance vocale n'a pas pu démarrer.");
        return;
    }
    ps_ = ps_init(config);
    cmd_ln_free_r(config);
    if (!ps_) {
        erreur_ = QStringLiteral("La reconnaissance vocale n'a pas pu démarrer.");
        return;
    }
    for (const auto& [mot, sons] : kPrononciations)
        ps_add_word(ps_, mot, sons, FALSE);
    const QByteArray jsgf = grammaireJsgf().toUtf8();
    if (ps_set_jsgf_string(ps_, kRecherchePhrases, jsgf.constData()) != 0 ||
        ps_set_search(ps_, kRecherchePhrases) != 0) {
        ps_free(ps_);
        ps_ = nullptr;
        erreur_ = QStringLiteral("La grammaire de la reconnaissance vocale a été refusée.");
    }
}

ReconnaissancePhrases::~ReconnaissancePhrases() {
    if (ps_)
        ps_free(ps_);
}

ReconnaissancePhrases::Decision ReconnaissancePhrases::reconnaitre(const std::int16_t* e, size_t n) {
    Decision d;
    if (!ps_ || n == 0)
        return d;
    if (ps_start_utt(ps_) != 0)
        return d;
    const std::vector<std::int16_t> entendu = avecSouffle(e, n);
    ps_process_raw(ps_, entendu.data(), entendu.size(), FALSE, TRUE);
    ps_end_utt(ps_);
    // The stretches of the best path: silences and noises, and the phrase.
    int mots = 0;
    int debutMot = 0, finMot = -1;
    for (ps_seg_t* s = ps_seg_iter(ps_); s; s = ps_seg_next(s)) {
        const QString mot = QString::fromUtf8(ps_seg_word(s));
        if (mot.startsWith(QLatin1Char('<')) || mot.startsWith(QLatin1Char('[')))
            continue;
        int debut = 0, fin = 0;
        ps_seg_frames(s, &debut, &fin);
        int32 acoustique = 0, langage = 0, retour = 0;
        ps_seg_prob(s, &acoustique, &langage, &retour);
        // "louis(2)" is the second way of saying "louis".
        d.meilleure = mot.section(QLatin1Char('('), 0, 0);
        d.score = double(acoustique) / std::max(1, fin - debut + 1);
        debutMot = debut;
        finMot = fin;
        ++mots;
    }
    if (mots != 1 || d.score < seuil_ || paroleHorsMot(e, n, debutMot, finMot) > kParoleHorsMotMaxi)
        return d;
    // The phrase as the grammar writes it.
    for (const QString& p : phrases())
        if (p.compare(d.meilleure, Qt::CaseInsensitive) == 0)
            d.phrase = p;
    return d;
}

QStringList ReconnaissancePhrases::alimenter(const std::int16_t* e, size_t n) {
    QStringList reconnues;
    if (!ps_)
        return reconnues;
    tampon_.insert(tampon_.end(), e, e + n);
    while (position_ + kEchantillonsTrame <= tampon_.size()) {
        const double energie = energieTrame(tampon_.data() + position_);
        const bool parole = energie > std::max(kEnergieMini, 4 * bruit_);
        position_ += kEchantillonsTrame;
        if (!parole && !enParole_)
            bruit_ = 0.95 * bruit_ + 0.05 * energie;
        if (parole) {
            if (!enParole_)
                debut_ = position_ > kTramesAvant * kEchantillonsTrame
                             ? position_ - kTramesAvant * kEchantillonsTrame
                             : 0;
            enParole_ = true;
            silence_ = 0;
        } else if (enParole_ && ++silence_ >= kTramesFin) {
            // The end of an utterance: it is judged whole.
            const Decision d = reconnaitre(tampon_.data() + debut_, position_ - debut_);
            if (!d.phrase.isEmpty())
                reconnues << d.phrase;
            tampon_.erase(tampon_.begin(), tampon_.begin() + std::ptrdiff_t(position_));
            position_ = 0;
            enParole_ = false;
            silence_ = 0;
        }
        if (enParole_ && position_ - debut_ > kTamponMaxi) {
            // Far too long for a phrase: dropped.
            tampon_.erase(tampon_.begin(), tampon_.begin() + std::ptrdiff_t(position_));
            position_ = 0;
            enParole_ = false;
        }
    }
    // Between utterances only the last frames are kept, as the start of the next one.
    const size_t garde = kTramesAvant * kEchantillonsTrame;
    if (!enParole_ && position_ > garde) {
        const size_t retire = position_ - garde;
        tampon_.erase(tampon_.begin(), tampon_.begin() + std::ptrdiff_t(retire));
        position_ -= retire;
    }
    return reconnues;
}
