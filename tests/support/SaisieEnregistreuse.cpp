/*
 * Records each request and answers from the front of the script; Portee installs a fresh recorder
 * and restores the previous service on destruction.
 */
#include "SaisieEnregistreuse.h"

std::optional<QString> SaisieEnregistreuse::demander(const Demande& demande) {
    demandes.append(demande);
    if (!reponses.isEmpty())
        return reponses.takeFirst();
    return std::nullopt;
}

SaisieEnregistreuse::Portee::Portee()
    : saisie_(std::make_shared<SaisieEnregistreuse>()), precedente_(Saisie::installer(saisie_)) {}

SaisieEnregistreuse::Portee::~Portee() {
    Saisie::installer(precedente_);
}
