#pragma once

#include <QString>

// The controls of the bottom row that the slideshow shows and hides; Allure is the pace slider.
enum class CommandeDiaporama {
    Marche,
    Pause,
    Marche3,
    ClavierBlanc,
    Arriere,
    Miniature,
    OuvreRecherche,
    OuvreConfig,
    Quitter,
    Allure,
};

// The screens laid over the slideshow.
enum class EcranDiaporama {
    Configuration, // Frame1
    Recherche,     // Frame2
    Html,          // Frame3
    Aide,          // Frame6
};

// The caption lines: Message above the photo, MessageBas below it.
enum class LigneMessage { Haut, Bas };

// What became of a photo asked for display.
enum class ResultatPhoto { Affichee, Illisible, Absente };

// The colour of a short text slide, from the word of the settings.
enum class CouleurTexte { Rouge, Bleu, Vert, Jaune, Ordinaire };

// What the slideshow asks of the main window. The window only shows; the slideshow decides what,
// when and in which order.
class VueDiaporama {
public:
    virtual ~VueDiaporama() = default;

    // The window.
    virtual bool minimisee() const = 0;
    virtual bool pleinEcran() const = 0; // full screen or maximised
    virtual double largeurTwips() const = 0;
    virtual bool etiquettesActives() const = 0; // the caption labels are switched on

    // The bottom row. A control the window does not have is never visible.
    virtual void montrer(CommandeDiaporama commande, bool visible) = 0;
    virtual bool visible(CommandeDiaporama commande) const = 0;
    // The control answers clicks again (the screen saver disables play and pause).
    virtual void activer(CommandeDiaporama commande) = 0;
    virtual void legende(CommandeDiaporama commande, const QString& texte) = 0;
    // The keys go to ClavierBlanc.
    virtual void focusClavier() = 0;
    // The pace slider's range from 0 and its position.
    virtual void allure(int maximum, int valeur) = 0;

    // Timer1, the slideshow's pace.
    virtual void minuterie(bool enMarche) = 0;
    virtual void intervalle(int millisecondes) = 0;

    virtual bool ecranOuvert(EcranDiaporama ecran) const = 0;
    virtual void fermerEcran(EcranDiaporama ecran) = 0;

    virtual void message(LigneMessage ligne, const QString& texte) = 0;
    // Written and drawn at once, before the window goes back to its events.
    virtual void messageImmediat(LigneMessage ligne, const QString& texte) = 0;
    virtual void montrerMessage(LigneMessage ligne, bool visible) = 0;

    // The photo: fitted to the window and drawn; nothing drawn when it fails.
    virtual ResultatPhoto afficherPhoto(const QString& chemin) = 0;
    // The next photo decoded ahead for the window as it is now.
    virtual void prechargerPhoto(const QString& chemin) = 0;
    virtual void effacerPhoto() = 0;
    virtual bool zoomActif() const = 0;
    virtual void finZoom() = 0;
    virtual void annulerZoom() = 0;

    // A text slide: a short one in the large label, a long one in the comment frame with the
    // frame's own buttons hidden.
    virtual void montrerTexte(const QString& texte, bool long_, CouleurTexte couleur) = 0;
    virtual void masquerTexte(bool long_) = 0;
};
