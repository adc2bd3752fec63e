#pragma once

#include "ElementVisu.h"

#include <functional>
#include <vector>

// The players of videos, sounds and music. Each receives the item and the path of its file. A
// player takes over: it advances the selection itself, pauses the slideshow and resumes it with the
// play action when the item ends. A player left empty is absent: the slideshow says so under the
// photo and moves on to the next item.
struct LecteursMedia {
    using Lecteur = std::function<void(const ElementVisu&, const QString& chemin)>;
    Lecteur JoueVideoLecteur;
    Lecteur JoueVideoMci;
    Lecteur VideoSansLecteur;
    Lecteur JoueSonWav;
    Lecteur JoueMusiqueElement;
    Lecteur JoueQuickTime;
};

// The HTML album generator: one page for each item shown for the first time, and the closing pages
// at the end of the selection.
struct CrochetsHtml {
    std::function<bool()> generateurActif;
    std::function<void(const ElementVisu&)> preparerCheminsHtml;
    std::function<void(const ElementVisu&)> GenerateurHtmlPhoto;
    std::function<void(const ElementVisu&)> GenerateurHtmlMedia;
    std::function<void(const ElementVisu&)> GenerateurHtmlTexte;
    std::function<void()> GenerateurHtmlFin;
    // Every item of the current selection, in its order, without moving the slideshow: the album
    // made in one go.
    std::function<std::vector<ElementVisu>()> selectionEntiere;

    bool actif() const { return generateurActif && generateurActif(); }
};

// The outcome of the export copy of one item.
struct CopieExport {
    bool reussie = true;
    QString source;
    QString cible;
};

// The export of the shown items into a folder.
struct CrochetsExport {
    std::function<bool()> exportActif;
    std::function<CopieExport(const ElementVisu&)> copierExport;
    std::function<QString()> nomCibleExport; // shown under the photo while the export runs
    std::function<void()> ExportPhotosFin;

    bool actif() const { return exportActif && exportActif(); }
};

// The thumbnail maker: the thumbnail of a newly accepted JPEG.
struct CrochetsMiniatures {
    std::function<void(const ElementVisu&)> creerMiniature;
};

// The background music, checked every 5 photos: it starts an ambiance music when one is wanted and
// none plays.
struct CrochetsMusique {
    std::function<void()> AmbianceMP3Recherche;
};

enum class ReactionCompagnon { Photo, FinRecherche };

// The voice announcement of a photo and the companion's reactions.
struct CrochetsVoix {
    // Name, extension, date code, year, month.
    std::function<void(const QString&, const QString&, int, int, int)> Parole;
    std::function<void(ReactionCompagnon)> compagnon;
};

// The explorer panel's folder slideshow: shows its next file (PositionFichier).
struct CrochetsExplorateur {
    std::function<void()> explorateurSuivant;
};

// The cancel actions of the configuration, search and help screens: play closes the open screen.
struct CrochetsEcrans {
    std::function<void()> annulerConfig;
    std::function<void()> annulerRecherche;
    std::function<void()> annulerAide;
};

// What the other parts of the program do when the slideshow shows an item or reaches the end, one
// group for each part that fills them. Every hook is optional: an empty one does nothing (or
// answers false).
struct CrochetsDiaporama {
    CrochetsHtml html;
    CrochetsExport exportation;
    CrochetsMiniatures miniatures;
    CrochetsMusique musique;
    CrochetsVoix voix;
    CrochetsExplorateur explorateur;
    CrochetsEcrans ecrans;
};
