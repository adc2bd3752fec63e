#pragma once

#include "PagesHtml.h"
#include "ProjetHtml.h"

#include <QString>
#include <QStringList>

// The album generator: set up a project, then one call for each item the slideshow shows (pages,
// thumbnail cell, search entry, link, viewer lists, PHP line), then the stop that closes the run
// files and writes the entry pages at the root. It knows nothing of windows: the project frame and
// the slideshow call it, and show what it answers.
class GenerateurHtml {
public:
    struct Resultat {
        bool ok = true;
        QString message; // why it failed, for the user
    };

    // Checks that the typed project name can be a folder name: an empty text when it can, else the
    // message for the user.
    static QString refusNomProjet(const QString& nom);

    // Sets the project up: its folders, the template files, the documentation page, the run files.
    // On failure nothing at the root is written and the generator stays inactive.
    Resultat demarrer(const ProjetHtml& projet);

    bool actif() const { return actif_; }
    // Set when the set-up failed: the stop that follows is silent.
    bool erreur() const { return erreur_; }
    const ProjetHtml& projet() const { return projet_; }
    QString dossierProjet() const { return dossierProjet_; }
    int compteurPages() const { return compteur_; }

    // A photo just shown at this size (twips). A page that cannot be written ends the run.
    Resultat photo(const FicheHtml& fiche, double largeurTwips, double hauteurTwips);
    // A video, sound or music item: its viewer-list line only.
    void media(const FicheHtml& fiche);
    // A comment text just shown: its PHP line, and its text for the photo that follows.
    void texte(const FicheHtml& fiche, double largeurTwips, double hauteurTwips, const QString& commentaire);

    struct Fin {
        bool ok = false;
        bool silencieux = false; // a set-up had failed: nothing to say
        QString message;
        int exclusPhp = 0; // items left out of the PHP list (a comma or a line break in their texts)
    };
    // Closes the run and writes the entry and closing pages.
    Fin arreter();

    // Start the counter at this value (the next photo gets n + 1): for tests of long projects.
    void reprendreCompteur(int n) { compteur_ = n; }

private:
    struct Chemins {
        QString relatif; // R
        QString source;  // the picture seen from the project folder
        QString visionneuse;
        QString miniature;
    };
    Chemins chemins(const FicheHtml& fiche) const;
    void lignePhp(const FicheHtml& fiche, const QString& dossier, int largeur, int hauteur);
    Resultat echec(const QString& chemin, const QString& raison);
    QString fichier(const QString& nom) const;

    ProjetHtml projet_;
    QString dossierProjet_;
    bool actif_ = false;
    bool erreur_ = false;
    int compteur_ = 0;     // CompteurPages
    int colonne_ = 0;      // ColonneMiniature
    QString precedenteP1_; // PagePrecedenteP1
    QString precedenteP2_;
    bool commentaireEnAttente_ = false;
    QString commentaire_;
    int exclusPhp_ = 0;

    // The run files, written whole at the stop.
    QStringList recherche_, miniatures_, irfan1_, irfan2_, php_, liens_;
};
