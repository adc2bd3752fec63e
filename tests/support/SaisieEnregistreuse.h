#pragma once

#include "Saisie.h"

#include <QList>

#include <memory>

// Records every input box and types the scripted answers in turn (nullopt: Cancel); Cancel once the
// script is used up. Installed for the lifetime of a Portee, the previous service restored after.
class SaisieEnregistreuse : public Saisie {
public:
    std::optional<QString> demander(const Demande& demande) override;

    QList<Demande> demandes;
    QList<std::optional<QString>> reponses;

    class Portee {
    public:
        Portee();
        ~Portee();
        SaisieEnregistreuse* operator->() { return saisie_.get(); }
        SaisieEnregistreuse& operator*() { return *saisie_; }

    private:
        std::shared_ptr<SaisieEnregistreuse> saisie_;
        std::shared_ptr<Saisie> precedente_;
    };
};
