#pragma once

#include <QString>

// What the project frame gives the generator when the user presses "Suite".
struct ProjetHtml {
    QString racine;           // the first catalogue root, without a final "/"
    QString dossierProgramme; // where the program's own copies of the template files are
    QString nom;              // NomProjet: the typed name, blanks at both ends removed
    bool option1 = false;     // HtmlOption1: half the pages (kinds 1 and 3 only)
    bool option2 = true;      // HtmlOption2: a CD project (autorun file, complements at the stop)
    bool option3 = false;     // HtmlOption3: only the PHP list, no page
    QString couleurTexteHtml; // colour of comment text
    // Where the album goes: Accueil.htm and x-Lumeno/Projets/{nom} are written there. Empty: the
    // first catalogue root, beside the photos.
    QString dossierAlbum;
    // The photos of the pages are copies made for the web inside the project folder (the album can
    // be uploaded or burnt as it is), not links to the originals.
    bool copierPhotos = false;

    QString album() const { return dossierAlbum.isEmpty() ? racine : dossierAlbum; }
};

// The record of the item the slideshow has just shown, as the generator reads it.
struct FicheHtml {
    QString nom; // base name as on disk
    QString rep; // folder
    QString type;
    QString clef;
    QString mots;
    int annee = 0;
    int mois = 0;
    int rab = 0; // length of the root part of rep
    // Made for this album beforehand (full paths), used instead of the original photo and its
    // catalogue thumbnail when set.
    QString copie;
    QString miniature;
};

// The maker's web site, named in the documentation page and the search page's title.
namespace SiteLumeno {
inline constexpr char kAdresse[] = "https://www.lumeno-photo.fr";
inline constexpr char kHote[] = "www.lumeno-photo.fr";
} // namespace SiteLumeno
