#pragma once

#include "PagesHtml.h"
#include "ProjetHtml.h"
#include "VerificationLiens.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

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
        bool vide = false;       // no photo was added: the previous album is left as it was
        QString message;
        int exclusPhp = 0;         // items left out of the PHP list (a comma or a line break in their texts)
        int liensCasses = 0;       // links of the album's pages that lead nowhere
        QStringList exemplesLiens; // a few of them, "page : link"
    };
    // Closes the run and writes the entry and closing pages, then checks every link of the pages.
    // With no photo added nothing is written: the entry pages keep pointing at the previous album.
    Fin arreter();

    // The album's end message for the user ("Fin de Génération de Pages Html !" when every link
    // leads somewhere).
    static QString messageFin(const Fin& fin, const QString& debut);

    // The folder whose Lumeno-Php-MyBase.txt the PHP list utility edits: the last album's project
    // when it wrote one, else the project under the root whose list is the newest, else the root.
    static QString dossierListePhp(const QString& racine, const QString& dernierProjet);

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
    QString xLumenoAlbum() const;
    // Every page goes through here: written, and kept in the register of the links to check.
    bool ecrirePage(const QString& chemin, const QByteArray& contenu, QString* raison);
    bool ecrireRecherche(QString* chemin, QString* raison);
    bool ecrireMiniatures(QString* chemin, QString* raison);

    ProjetHtml projet_;
    QString dossierProjet_;
    bool actif_ = false;
    bool erreur_ = false;
    int compteur_ = 0;     // CompteurPages
    QString precedenteP1_; // PagePrecedenteP1
    QString precedenteP2_;
    bool commentaireEnAttente_ = false;
    QString commentaire_;
    int exclusPhp_ = 0;

    // The run files, written whole at the stop: the search entries year by year, the thumbnail
    // cells in album order (split into pages at the stop), the lists.
    QMap<int, QStringList> recherche_;
    std::vector<QStringList> cellules_;
    QStringList irfan1_, irfan2_, php_, liens_;
    VerificationLiens::Registre registre_;
};
