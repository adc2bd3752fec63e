#pragma once

#include "CrochetsDiaporama.h"
#include "CurseurDiaporama.h"
#include "ElementVisu.h"
#include "EtatDiaporama.h"
#include "ReglagesDiaporama.h"
#include "TypesMedia.h"
#include "VueDiaporama.h"

#include <QObject>

// The slideshow: shows the items of the selection one at a time, paced by Timer1, and lets the user
// play, pause, step forward and back, change the pace and switch to mouse-click mode. The handlers
// are plain methods: the composition connects the timer and the buttons to them, tests call them.
// It decides only; the view shows.
class MoteurDiaporama : public QObject {
    Q_OBJECT
public:
    MoteurDiaporama(VueDiaporama& vue, CurseurDiaporama& curseur, QObject* parent = nullptr);

    EtatDiaporama etat;
    ElementVisu visu; // the item on screen
    ReglagesDiaporama reglages;
    CrochetsDiaporama crochets;
    LecteursMedia lecteurs;

    // Buttons, menu entries and timer.
    void Marche_Click();
    void Pause_Click();
    void Marche3_Click();
    void ClavierBlanc_Click();
    void Arriere_Click();
    // Back to the first item of the selection (the Home key); the slideshow keeps playing or paused.
    void Debut_Click();
    void Marche2_Click(); // menu: leaves screen-saver mode first
    void Pause2_Click();
    void Arriere2_Click() { Arriere_Click(); }
    void HScroll1_Change(int valeur); // the pace slider moved
    void Timer1_Timer();
    void ClickSouris_Click();

    // Shows the current record and fetches the next one.
    void AffichageDiaporama();
    // End of the selection: the end messages over three calls, then a new slideshow from a random
    // month.
    void RechercheFin();
    // Leaves screen-saver mode.
    void ReveilVeille();

    // The displayed item is a text (for the clicks on the window).
    bool elementTexte() const;
    // The buttons and the timer of a playing slideshow (Pause shown, Timer1 running).
    void affichageEnMarche();
    // Screen-saver mode: a click on the photo leaves the program.
    bool veilleActive() const { return curseur_.VeilleActive(); }

private:
    void rattrapageHistorique();
    void avancer();
    bool resteSurHistorique();
    void avancerSelection();
    void prechargerSuivant();
    const LecteursMedia::Lecteur* lecteurDe(TypesMedia::Genre genre) const;
    bool afficherPhoto();
    bool afficherTexte();
    void erreurIllisible();
    void erreurChargement();
    void suiteErreur();
    void jouer(const LecteursMedia::Lecteur& lecteur);

    VueDiaporama& vue_;
    CurseurDiaporama& curseur_;
};
