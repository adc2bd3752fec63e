/*
 * Keeps one process-wide input service in a function-local shared pointer. It starts as a service
 * that logs each box through qInfo and cancels it. installer swaps in a new service, putting the
 * cancelling one back when given null, and returns the previous service so a caller can restore
 * it.
 */
#include "Saisie.h"

#include <QDebug>

namespace {

// A core run from a test or a benchmark never waits for an answer.
class SaisieAnnulee : public Saisie {
public:
    std::optional<QString> demander(const Demande& d) override {
        qInfo().noquote() << "[Saisie]" << d.titre << ":" << d.texte;
        return std::nullopt;
    }
};

std::shared_ptr<Saisie>& instance() {
    static std::shared_ptr<Saisie> s = std::make_shared<SaisieAnnulee>();
    return s;
}

} // namespace

Saisie& Saisie::courante() {
    return *instance();
}

std::shared_ptr<Saisie> Saisie::installer(std::shared_ptr<Saisie> saisie) {
    auto ancienne = instance();
    instance() = saisie ? std::move(saisie) : std::make_shared<SaisieAnnulee>();
    return ancienne;
}

std::optional<QString> Saisie::texte(const QString& titre, const QString& invite, const QString& defaut) {
    return courante().demander({titre, invite, defaut});
}
