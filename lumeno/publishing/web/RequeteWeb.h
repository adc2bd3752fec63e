#pragma once

#include <QString>

// The address of a web search on the photo web site, from the search screen's choices.
namespace RequeteWeb {

// The program's web site (used when no other site is set) and its photo server.
inline constexpr char kSiteDefaut[] = "https://www.lumeno-photo.fr";
inline constexpr char kServeurPhotos[] = "https://photos.lumeno-photo.fr/";

struct Choix {
    QString motDePasse; // WebMotPasse
    QString autreSite;  // WebAutreURL
    QString annee;      // ChoixAnnee
    QString mois;       // ChoixMois
    QString motDefini;  // ListeMotDefini
    QString mot;        // ChoixMot
    bool veilleWeb = false;
    QString anneeVeille;
    QString motVeille; // the screen saver's web word
};

// The address to open. Every value from the user is percent-encoded in the query.
QString adresse(const Choix& c);

// The pages of the program's web site opened in the desktop browser.
QString pageDocumentation();
QString pageTelechargement();

} // namespace RequeteWeb
