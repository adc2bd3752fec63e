/*
 * Answers each shown message from the queued replies in turn, then with the default. Portee
 * installs a fresh recorder and puts the previous service back when it ends.
 */
#include "BoiteEnregistreuse.h"

Boite::Reponse BoiteEnregistreuse::montrer(const Message& message) {
    messages.append(message);
    if (!reponses.isEmpty())
        return reponses.takeFirst();
    return reponseParDefaut;
}

BoiteEnregistreuse::Portee::Portee()
    : boite_(std::make_shared<BoiteEnregistreuse>()), precedente_(Boite::installer(boite_)) {}

BoiteEnregistreuse::Portee::~Portee() {
    Boite::installer(precedente_);
}
