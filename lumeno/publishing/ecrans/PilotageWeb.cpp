/*
 * Drives the embedded browser's search and history buttons, sends site pages to the desktop
 * browser and starts the PHP list update. It reaches the main window only through the LiensWeb
 * callbacks, each of which may be empty. A search builds its address from the current choices,
 * keeps it in adresseWeb_, shows the browser and navigates. The status line is written once when
 * navigation starts and again when the page has loaded, so adresseWeb_ must be set before naviguer
 * for the second write to carry it.
 */
#include "PilotageWeb.h"

#include "Boite.h"
#include "CommandesLumenoMaj.h"
#include "Lanceur.h"
#include "NavigateurWeb.h"

#include <QPointer>

namespace {

// Calls a callback only when one was given, so any LiensWeb entry left empty is skipped without
// error.
void faire(const std::function<void()>& f) {
    if (f)
        f();
}

} // namespace

PilotageWeb::PilotageWeb(NavigateurWeb* navigateur, LiensWeb liens, QObject* parent)
    : QObject(parent), navigateur_(navigateur), liens_(std::move(liens)) {
    // When a page finishes loading, the status line gets the last searched address, the page title
    // and the displayed URL, each followed by "---".
    connect(navigateur_, &NavigateurWeb::pageChargee, this, [this] {
        if (liens_.etat)
            liens_.etat(adresseWeb_ + QStringLiteral("---") + navigateur_->titre() + QStringLiteral("---") +
                        navigateur_->adresse().toDisplayString() + QStringLiteral("---"));
    });
}

void PilotageWeb::RechercheWeb_Click() {
    const RequeteWeb::Choix c = liens_.choix ? liens_.choix() : RequeteWeb::Choix{};
    // An empty address from RequeteWeb stops the search before the search screen is hidden or
    // anything is navigated.
    if (RequeteWeb::adresse(c).isEmpty()) {
        Boite::information(QStringLiteral("Recherche Web"), RequeteWeb::kSansSite);
        return;
    }
    faire(liens_.masquerRecherche);
    adresseWeb_ = RequeteWeb::adresse(c);
    const QUrl url(adresseWeb_, QUrl::StrictMode);
    if (!url.isValid())
        return; // an address that cannot be built ends the action silently
    // The buttons beside the browser are shown only when veilleWeb is off.
    if (liens_.montrerNavigateur)
        liens_.montrerNavigateur(!c.veilleWeb);
    navigateur_->naviguer(url);
    if (liens_.etat)
        liens_.etat(adresseWeb_ + QStringLiteral("---------"));
}

void PilotageWeb::NavigateurArriere_Click() {
    if (!navigateur_->arriere())
        Boite::information(QStringLiteral("Arrière"), QStringLiteral("Aucune Page à l'arrière."));
}

void PilotageWeb::NavigateurAvant_Click() {
    if (!navigateur_->avant())
        Boite::information(QStringLiteral("Avant"), QStringLiteral("Aucune Page à l'avant."));
}

void PilotageWeb::pageExterne(const QString& adresse) {
    // An empty argument falls back to the documentation page of the chosen site; if that is empty
    // too, no site is set and the user is told.
    const QString a = adresse.isEmpty() ? RequeteWeb::pageDocumentation(site()) : adresse;
    if (a.isEmpty()) {
        Boite::information(QStringLiteral("Lumeno"), RequeteWeb::kSansSite);
        return;
    }
    faire(liens_.pauseDiaporama);
    // The desktop's opener may only find out later that no browser is there.
    QPointer<PilotageWeb> moi(this);
    // Failure can come at once, as a false return, or later, through the callback; either way
    // navigatorPerdu is called, and the window is minimised only when the start did not fail at
    // once.
    if (!Lanceur::courant().ouvrirSuivi(a, [moi, perdu = liens_.navigateurPerdu](const QString&) {
            if (moi)
                faire(perdu);
        })) {
        faire(liens_.navigateurPerdu);
        return;
    }
    faire(liens_.reduireFenetre);
}

QString PilotageWeb::site() const {
    return liens_.choix ? liens_.choix().autreSite : QString();
}

void PilotageWeb::Documentation2_Click() {
    pageExterne(RequeteWeb::pageDocumentation(site()));
}

void PilotageWeb::Documentation3_Click() {
    pageExterne(RequeteWeb::pageTelechargement(site()));
}

void PilotageWeb::ModifPHPMybase2_Click() {
    const QString programme = liens_.dossierProgramme ? liens_.dossierProgramme() : QString();
    const QString racine = liens_.racine ? liens_.racine() : QString();
    const CommandesLumenoMaj::Resultat r = CommandesLumenoMaj::lancerMajPhp(programme, racine);
    // quitter is called only when CommandesLumenoMaj says the result needs the program to exit;
    // otherwise nothing further happens.
    if (CommandesLumenoMaj::doitQuitter(r))
        faire(liens_.quitter);
}
