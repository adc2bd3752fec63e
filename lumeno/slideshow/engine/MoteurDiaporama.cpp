/*
 * Runs the slideshow's controls: play, pause, single step, back, start and pace. Each handler sets
 * the view's buttons, timer and pace through VueDiaporama and moves the selection or its history
 * ring through CurseurDiaporama. It then hands the current item to AffichageDiaporama. The flags
 * in etat (EnPause, PasAPas, HistoParcours, HistoSansSuite) carry the mode from one click or tick
 * to the next.
 */
#include "MoteurDiaporama.h"

#include <QStringList>

namespace {

using C = CommandeDiaporama;

void appeler(const std::function<void()>& f) {
    if (f)
        f();
}

// The history ring counts slots 1 to 20, so after slot 20 comes slot 1.
int suivant(int slot) {
    return slot + 1 > 20 ? 1 : slot + 1;
}

} // namespace

MoteurDiaporama::MoteurDiaporama(VueDiaporama& vue, CurseurDiaporama& curseur, QObject* parent)
    : QObject(parent), vue_(vue), curseur_(curseur) {}

// Compares the extension exactly against these four spellings, so any other case, such as "tXt",
// is not a text item.
bool MoteurDiaporama::elementTexte() const {
    static const QStringList textes{"txt", "TXT", "Txt", "TXR"};
    return textes.contains(visu.VisuPhotoType);
}

// A history slot newer than the one on screen is taken as the current record.
void MoteurDiaporama::rattrapageHistorique() {
    // When the reading slot equals the writing slot there is nothing newer to catch up on.
    // Otherwise the reading slot moves forward by one, wrapping from 20 to 1, and HistoParcours
    // marks the replay.
    if (curseur_.HistoLecture() == curseur_.HistoEcriture())
        return;
    etat.HistoParcours = true;
    const int slot = suivant(curseur_.HistoLecture());
    curseur_.fixerHistoLecture(slot);
    curseur_.prendreHistorique(slot);
}

// Puts the view in running mode: timer on, EnPause cleared, Pause shown instead of Marche, and the
// single-step button hidden. It also clears the screen saver's active flag.
void MoteurDiaporama::affichageEnMarche() {
    vue_.montrer(C::Allure, true);
    vue_.montrer(C::Marche3, false);
    vue_.minuterie(true);
    etat.EnPause = 0;
    vue_.montrer(C::Marche, false);
    vue_.montrer(C::Pause, true);
    vue_.montrer(C::ClavierBlanc, true);
    vue_.focusClavier();
    curseur_.fixerVeilleActive(false);
    vue_.montrer(C::Quitter, true);
}

void MoteurDiaporama::Marche_Click() {
    // While the configuration or search screen is open, play only cancels that screen and starts
    // nothing. During a direct AVI start, the search screen is not cancelled either.
    if (vue_.ecranOuvert(EcranDiaporama::Configuration)) {
        appeler(crochets.ecrans.annulerConfig);
        return;
    }
    if (vue_.ecranOuvert(EcranDiaporama::Recherche)) {
        if (!etat.DirectDemarrageAvi)
            appeler(crochets.ecrans.annulerRecherche);
        return;
    }
    vue_.fermerEcran(EcranDiaporama::Html);
    if (vue_.ecranOuvert(EcranDiaporama::Aide))
        appeler(crochets.ecrans.annulerAide);
    if (vue_.zoomActif())
        vue_.finZoom();

    // With a direct MP3 or AVI start, play runs the end of the slideshow instead of showing an
    // item.
    if (etat.DirectDemarrageMp3 || etat.DirectDemarrageAvi) {
        etat.EnPause = 0;
        vue_.montrer(C::Marche, false);
        vue_.montrer(C::Pause, true);
        vue_.minuterie(true);
        RechercheFin();
        return;
    }

    rattrapageHistorique();
    if (etat.HistoParcours) {
        // In single-step mode only one item is shown and the timer is left off, so the slideshow
        // stays paused.
        if (etat.PasAPas) {
            vue_.legende(C::Arriere, QStringLiteral("<="));
            etat.PasAPas = false;
            AffichageDiaporama();
        } else {
            affichageEnMarche();
            // The slot just taken is shown now; the next tick takes the following one.
            AffichageDiaporama();
        }
        return;
    }
    // Outside catalogue mode, the explorer panel shows its next file instead.
    if (!curseur_.ModeCatalogue()) {
        appeler(crochets.explorateur.explorateurSuivant);
        return;
    }
    vue_.legende(C::Arriere, QStringLiteral("<="));
    if (etat.PasAPas) {
        etat.PasAPas = false;
        AffichageDiaporama();
        return;
    }
    affichageEnMarche();
    if (!vue_.visible(C::OuvreConfig))
        vue_.montrer(C::Miniature, true);
    rattrapageHistorique();
    AffichageDiaporama();
}

// While the explorer's slideshow runs, each tick acts as a play click, which outside catalogue
// mode shows the explorer's next file.
void MoteurDiaporama::Timer1_Timer() {
    if (etat.ExplorateurEnMarche) {
        Marche_Click();
        return;
    }
    if (etat.EnPause)
        return;
    rattrapageHistorique();
    AffichageDiaporama();
}

// Stopping the explorer's slideshow clears ExplorateurEnMarche but leaves EnPause as it was.
void MoteurDiaporama::Pause_Click() {
    if (etat.ExplorateurEnMarche) {
        etat.ExplorateurEnMarche = false;
        vue_.montrer(C::Marche, true);
        vue_.montrer(C::Pause, false);
        vue_.montrer(C::Allure, false);
        vue_.montrer(C::Marche3, true);
        vue_.minuterie(false);
        vue_.montrer(C::Arriere, true);
        return;
    }
    vue_.minuterie(false);
    etat.EnPause = 1;
    vue_.montrer(C::Pause, false);
    vue_.montrer(C::Marche, true);
    vue_.focusClavier();
    vue_.montrer(C::Allure, false);
    vue_.montrer(C::Marche3, true);
}

// PasAPas makes the play click show exactly one item without starting the timer.
void MoteurDiaporama::Marche3_Click() {
    etat.PasAPas = true;
    vue_.legende(C::Marche3, QStringLiteral("=>"));
    Marche_Click();
}

// Pauses first, then steps once, so a key press shows one item and the slideshow stays paused.
void MoteurDiaporama::ClavierBlanc_Click() {
    vue_.minuterie(false);
    etat.EnPause = 1;
    vue_.montrer(C::Allure, false);
    vue_.montrer(C::Pause, false);
    vue_.montrer(C::Marche, true);
    vue_.montrer(C::Marche3, true);
    Marche3_Click();
}

void MoteurDiaporama::Marche2_Click() {
    ReveilVeille();
    Marche_Click();
}

void MoteurDiaporama::Pause2_Click() {
    ReveilVeille();
    Pause_Click();
}

void MoteurDiaporama::Arriere_Click() {
    if (vue_.visible(C::Pause))
        Pause_Click();
    if (vue_.ecranOuvert(EcranDiaporama::Aide))
        appeler(crochets.ecrans.annulerAide);

    if (!curseur_.ModeCatalogue()) {
        // In the explorer, stepping back two files lets the single step land on the file before
        // the one shown.
        etat.PositionFichier -= 2;
        etat.PasAPas = true;
        Marche_Click();
        return;
    }
    const int lecture = curseur_.HistoLecture();
    // The newest slot holds the item fetched ahead, not the one on screen.
    int slot = lecture - (lecture == curseur_.HistoEcriture() ? 2 : 1);
    // Example: reading slot 5 equal to writing slot 5 gives slot 3, and reading slot 5 with
    // writing slot 8 gives slot 4. Below slot 2, the search wraps to slot 20 if that slot is
    // filled; otherwise it stays on slot 1 and the back caption is blanked.
    if (slot < 2) {
        if (!curseur_.Historique(20).rep.isEmpty()) {
            slot = 20;
        } else {
            slot = 1;
            vue_.legende(C::Arriere, QStringLiteral("    "));
            vue_.focusClavier();
        }
    }
    // Nothing to go back to (the random slideshow keeps no history): the item fetched ahead and the
    // reading place stay as they are, or the next play would show an empty item.
    if (curseur_.Historique(slot).rep.isEmpty())
        return;
    curseur_.fixerHistoLecture(slot);
    curseur_.prendreHistorique(slot);
    etat.HistoSansSuite = true;
    AffichageDiaporama();
}

void MoteurDiaporama::Debut_Click() {
    // The explorer's slideshow and the random one have no start to go back to.
    if (!curseur_.ModeCatalogue() || curseur_.ModeAleatoire() || curseur_.VeilleActive())
        return;
    if (vue_.ecranOuvert(EcranDiaporama::Aide))
        appeler(crochets.ecrans.annulerAide);
    curseur_.reprendreDebut();
    curseur_.RechercheSelection();
    // The first item is the one now fetched: no history to replay before it.
    curseur_.fixerHistoLecture(curseur_.HistoEcriture());
    etat.HistoParcours = false;
    etat.HistoSansSuite = false;
    etat.PasAPas = false;
    vue_.legende(C::Arriere, QStringLiteral("<="));
    AffichageDiaporama();
}

void MoteurDiaporama::HScroll1_Change(int valeur) {
    // The slider value counts seconds, plus 30 ms; for example, 4 gives an interval of 4030 ms.
    vue_.intervalle(valeur * 1000 + 30);
}

void MoteurDiaporama::ClickSouris_Click() {
    vue_.annulerZoom();
    etat.ModeClickSouris = true;
}

void MoteurDiaporama::ReveilVeille() {
    vue_.montrer(C::ClavierBlanc, false);
    vue_.activer(C::Marche);
    vue_.activer(C::Pause);
    for (C c : {C::Marche3, C::Marche, C::OuvreRecherche, C::OuvreConfig, C::Arriere, C::Quitter})
        vue_.montrer(c, true);
    curseur_.fixerVeilleActive(false);
    curseur_.fixerVeilleAleatoire(false);
    // Restores the pace slider to 4 out of 15 and the interval to 4000 ms.
    vue_.allure(15, 4);
    vue_.intervalle(4000);
    vue_.message(LigneMessage::Bas, QStringLiteral("Réveil de Lumeno."));
}
