/*
 * Plays the companion's part through an AgentCompagnon. Each operation hands its chain of agent
 * calls to faire(), which skips the chain while no character is loaded and forgets the character
 * at the first false. Places are twips offsets from the window's origin, divided by 14. One
 * counter steps through the three seven-name tables, and CompagnonPause() leaves a flag that only
 * CompagnonAccepte() consumes.
 */
#include "Compagnon.h"

#include "Hasard.h"

#include <cmath>

namespace {

// The value 4 plays nothing.
constexpr const char* kRecherche[7] = {"Think", "Uncertain", "Confused",    "Uncertain",
                                       nullptr, "Think",     "GetAttention"};
constexpr const char* kAccepte[7] = {"surprised", "pleased",      "wave",    "dontrecognise",
                                     nullptr,     "congratulate", "announce"};
constexpr const char* kFin[7] = {"Explain", "Suggest", "Write", "Greet", nullptr, "Suggest", "Sad"};

} // namespace

const QStringList& Compagnon::animations() {
    static const QStringList a = {
        "Greet",        "surprised", "pleased", "wave",    "dontrecognise", "congratulate", "announce",
        "Explain",      "Suggest",   "Write",   "Sad",     "Think",         "Uncertain",    "Confused",
        "GetAttention", "Search",    "Read",    "process", "DoMagic1",      "DoMagic2",     "Hide"};
    return a;
}

Compagnon::Compagnon(AgentCompagnon& agent, std::function<QPoint()> origine)
    : agent_(agent), origine_(std::move(origine)) {}

QPoint Compagnon::place(int a, int b) const {
    // With no origin function the origin is (0, 0). Origin (1400, 700) with offsets (7000, 2000)
    // gives (600, 192).
    const QPoint o = origine_ ? origine_() : QPoint();
    return {int(std::lround(double((o.x() + a) / 14))), int(std::lround(double((o.y() + b) / 14)))};
}

bool Compagnon::faire(const std::function<bool()>& etapes) {
    if (FichierCompagnon.isEmpty())
        return false;
    if (etapes())
        return true;
    Oublier();
    return false;
}

void Compagnon::Oublier() {
    if (!FichierCompagnon.isEmpty()) {
        agent_.arreter();
        agent_.masquer();
        agent_.decharger();
    }
    FichierCompagnon.clear();
}

void Compagnon::ChargeCompagnon(bool PersonnagesCheck20, bool modeVeille) {
    FichierCompagnon.clear();
    if (!PersonnagesCheck20 || modeVeille)
        return;
    const QStringList fichiers = agent_.personnages();
    if (fichiers.isEmpty())
        return;
    // The min keeps the index below the count should the product reach it. With 3 files and a draw
    // of 0.5 the index is 1.
    const int i = std::min(int(Hasard::rnd() * double(fichiers.size())), int(fichiers.size()) - 1);
    if (!agent_.charger(fichiers[i])) {
        agent_.decharger();
        return;
    }
    // Set before faire(), which does nothing while the name is empty.
    FichierCompagnon = fichiers[i];
    faire([this] { return agent_.montrer() && agent_.deplacer({150, 150}) && agent_.jouer("Greet"); });
}

bool Compagnon::montrerEn(int a, int b) {
    const QPoint p = place(a, b);
    CompagnonX = p.x();
    CompagnonY = p.y();
    return agent_.montrer() && agent_.deplacer(p);
}

bool Compagnon::jouerParCompteur(const char* const (&table)[7]) {
    // The counter moves before it is read, so from 0 the first play takes entry 1. A null entry
    // counts as success without playing.
    if (++CompteurAnimation > 6)
        CompteurAnimation = 0;
    const char* animation = table[CompteurAnimation];
    return !animation || agent_.jouer(QLatin1String(animation));
}

bool Compagnon::deplacementAleatoire() {
    // An offset from where the character stands now; a draw of 0.5 on both gives (0, 0), no move.
    CompagnonX = int(Hasard::rnd() * 300) - 150;
    CompagnonY = int(Hasard::rnd() * 200) - 100;
    const QPoint ici = agent_.position();
    return agent_.deplacer({ici.x() + CompagnonX, ici.y() + CompagnonY});
}

void Compagnon::CompagnonMagie(int a, int b) {
    // Capturing a and b by reference holds because faire() runs the steps before this call
    // returns.
    faire([&] { return montrerEn(a, b) && agent_.jouer("DoMagic1") && agent_.jouer("DoMagic2"); });
}

void Compagnon::CompagnonRecherche() {
    faire([this] { return montrerEn(7000, 2000) && jouerParCompteur(kRecherche); });
}

void Compagnon::CompagnonConfig() {
    faire([this] { return montrerEn(3000, 1500) && agent_.jouer("Search"); });
}

void Compagnon::CompagnonLecture() {
    faire([this] { return montrerEn(2000, 2500) && agent_.jouer("Read"); });
}

void Compagnon::CompagnonTraitement(int a, int b) {
    faire([&] { return montrerEn(a, b) && agent_.jouer("process"); });
}

void Compagnon::CompagnonArret() {
    faire([this] { return agent_.arreter(); });
}

void Compagnon::CompagnonMasque() {
    faire([this] { return agent_.masquer(); });
}

void Compagnon::CompagnonPause() {
    // The flag is set only when stop and hide both succeed.
    if (faire([this] { return agent_.arreter() && agent_.masquer(); }))
        CompagnonEnAttente = true;
}

void Compagnon::CompagnonAccepte() {
    if (!CompagnonEnAttente)
        return;
    // Cleared before the steps, so one pause yields one reaction even if the steps fail.
    CompagnonEnAttente = false;
    faire([this] { return deplacementAleatoire() && jouerParCompteur(kAccepte); });
}

void Compagnon::CompagnonFinRecherche() {
    faire([this] { return agent_.montrer() && deplacementAleatoire() && jouerParCompteur(kFin); });
}
