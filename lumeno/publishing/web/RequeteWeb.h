#pragma once

#include <QString>

// The address of a web search on the photo web site, from the search screen's choices.
namespace RequeteWeb {

// No address is built into the program (whoever held it would get every query, password
// included): the site is the one the settings name, and without one nothing is asked of the network.
inline const QString kSansSite = QStringLiteral(
    "Aucun site Web de photos n'est réglé : rien n'est demandé au réseau. Indiquez l'adresse du "
    "site dans Config (« Site Web de photos : »), puis lancez une analyse pour l'enregistrer.");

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

// The address to open; empty when no site is set. Every value from the user is percent-encoded in
// the query.
QString adresse(const Choix& c);

// The pages of the web site opened in the desktop browser; empty when no site is set.
QString pageDocumentation(const QString& site);
QString pageTelechargement(const QString& site);

} // namespace RequeteWeb
