/*
 * Open addressing with linear probing over an array whose size is a power of two. A place whose
 * value is -1 is empty, and the table stays at most half full, so every probe ends on an empty
 * place.
 */
#include "IndexNoms.h"

void IndexNoms::vider(qsizetype n) {
    // At most half full: a name is found in one or two steps.
    std::size_t places = 16;
    // For n = 100: 16, 32, 64 and 128 are below 200, so there are 256 places.
    while (places < std::size_t(n) * 2)
        places *= 2;
    cases_.assign(places, Case{});
    masque_ = places - 1;
    taille_ = 0;
}

std::size_t IndexNoms::place(QStringView nom, std::size_t hash) const {
    std::size_t i = hash & masque_;
    while (cases_[i].valeur >= 0 && (cases_[i].hash != hash || cases_[i].nom != nom))
        i = (i + 1) & masque_;
    return i;
}

void IndexNoms::agrandir() {
    std::vector<Case> anciennes;
    anciennes.swap(cases_);
    cases_.assign(anciennes.size() * 2, Case{});
    masque_ = cases_.size() - 1;
    // Each kept name goes back in by its stored hash; no name is hashed again.
    for (const Case& c : anciennes)
        if (c.valeur >= 0)
            cases_[place(c.nom, c.hash)] = c;
}

qsizetype IndexNoms::ajouter(QStringView nom, std::size_t hash, qsizetype valeur) {
    if (cases_.empty())
        vider(0);
    std::size_t i = place(nom, hash);
    if (cases_[i].valeur >= 0)
        return cases_[i].valeur;
    if (std::size_t(taille_ + 1) * 2 > cases_.size()) {
        agrandir();
        i = place(nom, hash);
    }
    cases_[i] = {nom, valeur, hash};
    ++taille_;
    return -1;
}

qsizetype IndexNoms::valeur(QStringView nom, std::size_t hash) const {
    if (cases_.empty())
        return -1;
    return cases_[place(nom, hash)].valeur;
}
