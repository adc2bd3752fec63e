#pragma once

#include "ControlesDiaporama.h"
#include "VueDiaporama.h"

class AffichagePhoto;
class MoteurDiaporama;
class QWidget;

// The slideshow shown in the main window's controls, the photo through the photo display.
class VueDiaporamaFenetre : public VueDiaporama {
public:
    VueDiaporamaFenetre(const ControlesDiaporama& controles, AffichagePhoto& affichage);

    bool minimisee() const override;
    bool pleinEcran() const override;
    double largeurTwips() const override;
    bool etiquettesActives() const override;

    void montrer(CommandeDiaporama commande, bool visible) override;
    bool visible(CommandeDiaporama commande) const override;
    void activer(CommandeDiaporama commande) override;
    void legende(CommandeDiaporama commande, const QString& texte) override;
    void focusClavier() override;
    void allure(int maximum, int valeur) override;

    void minuterie(bool enMarche) override;
    void intervalle(int millisecondes) override;

    bool ecranOuvert(EcranDiaporama ecran) const override;
    void fermerEcran(EcranDiaporama ecran) override;

    void message(LigneMessage ligne, const QString& texte) override;
    void messageImmediat(LigneMessage ligne, const QString& texte) override;
    void montrerMessage(LigneMessage ligne, bool visible) override;

    ResultatPhoto afficherPhoto(const QString& chemin) override;
    void prechargerPhoto(const QString& chemin) override;
    void effacerPhoto() override;
    bool zoomActif() const override;
    void finZoom() override;
    void annulerZoom() override;

    void montrerTexte(const QString& texte, bool long_, CouleurTexte couleur) override;
    void masquerTexte(bool long_) override;

private:
    QWidget* controle(CommandeDiaporama commande) const;
    QWidget* ecran(EcranDiaporama ecran) const;
    double dpi() const;

    ControlesDiaporama c_;
    AffichagePhoto& affichage_;
};

// The window's controls joined to the slideshow: Timer1, the pace slider, the buttons of the bottom
// row, and the clicks on the photo (pause, steps in mouse-click mode).
void relierDiaporama(const ControlesDiaporama& controles, MoteurDiaporama& moteur, AffichagePhoto& affichage);
