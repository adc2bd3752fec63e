#include "AssemblageAutomatique.h"

#include "Boite.h"
#include "DemandeMiseAJour.h"
#include "FenetrePrincipale.h"

#include <QTimer>

#include <cstdio>

namespace {

class BoiteSortieErreur : public Boite {
public:
    Reponse montrer(const Message& message) override {
        std::fprintf(stderr, "Lumeno message « %s » : %s\n", qUtf8Printable(message.titre),
                     qUtf8Printable(message.texte));
        return message.boutons == Boutons::OuiNon || message.boutons == Boutons::OuiNonAnnuler ? Reponse::Oui
                                                                                               : Reponse::Ok;
    }
};

} // namespace

void assemblerAutomatique(FenetrePrincipale& f) {
    if (qEnvironmentVariableIsEmpty("LUMENO_AUTOMATIQUE"))
        return;
    Boite::installer(std::make_shared<BoiteSortieErreur>());
    const QString dossier = qEnvironmentVariable("LUMENO_ESSAI_MISE_A_JOUR");
    // Asked once: the programs this one starts do not inherit the request.
    qunsetenv("LUMENO_ESSAI_MISE_A_JOUR");
    if (dossier.isEmpty())
        return;
    QTimer::singleShot(500, &f, [&f, dossier] {
        if (dossier == DemandeMiseAJour::kSourceWeb && f.crochets().miseAJourWeb)
            f.crochets().miseAJourWeb();
        else if (f.crochets().installationDepuis)
            f.crochets().installationDepuis(dossier);
    });
}
