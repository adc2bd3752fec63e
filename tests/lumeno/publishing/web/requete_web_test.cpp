/*
 * Checks how `RequeteWeb::adresse` builds the search address from a `Choix`. It gives the site,
 * then "Photos/Lumeno_Accueil.php?", the year, the month unless it is "Tous", the word, a fixed
 * tail of display settings and the password last. Values are trimmed and percent-encoded as UTF-8.
 * The watch choice swaps in its own year, a different tail and an extra `I_Veille` field. Blank
 * sites give empty addresses, here and for the documentation and download pages.
 */
#include "RequeteWeb.h"

#include <gtest/gtest.h>

namespace {

TEST(RequeteWeb, AddressFromTheSearchChoices) {
    const QString serveur = "https://photos.famille.example/";
    const QString fin =
        "FondEcran=x-Lumeno//Fond.jpg&NumPhotos=0&Miniature=Vrai&Zoom=6&I_LumenoWin=1&I_Passe=";
    struct Cas {
        RequeteWeb::Choix choix;
        QString attendu;
    };
    RequeteWeb::Choix noel;
    // The spaces around the password are dropped in the address.
    noel.motDePasse = " secret ";
    noel.annee = "2004";
    // "Tous" as month adds no `I_Mois` field.
    noel.mois = "Tous";
    noel.motDefini = "Noel";
    noel.autreSite = serveur;
    RequeteWeb::Choix vide;
    RequeteWeb::Choix sansSite = noel;
    // A site of spaces only counts as no site.
    sansSite.autreSite = "  ";
    RequeteWeb::Choix autreSite;
    // With no other choice set, the site comes back as it is.
    autreSite.autreSite = "https://photos.famille.example/album";
    RequeteWeb::Choix acces = noel;
    acces.motDefini.clear();
    // With no defined word, the free word is used, trimmed and in lower case.
    acces.mot = " VERTIGE ";
    acces.mois = "06";
    RequeteWeb::Choix echappe = noel;
    echappe.motDefini = "l'été & <nous>";
    // "&" and "=" in the password are encoded so they cannot start a new field.
    echappe.motDePasse = "a&b=c";
    RequeteWeb::Choix veille = noel;
    // The watch mode replaces the year with `anneeVeille`, sets `Miniature=Faux` and `Zoom=7`, and
    // appends the watch word after the password.
    veille.veilleWeb = true;
    veille.anneeVeille = "1999";
    veille.motVeille = "Mer";
    const Cas cas[] = {
        {noel, serveur + "Photos/Lumeno_Accueil.php?I_Annee=2004&I_Mot=Noel&" + fin + "secret"},
        // No site set: no address, whatever the choices (nothing built in is ever asked).
        {vide, ""},
        {sansSite, ""},
        {autreSite, "https://photos.famille.example/album"},
        {acces, serveur + "Photos/Lumeno_Accueil.php?I_Annee=2004&I_Mois=06&I_Mot=vertige&" + fin + "secret"},
        {echappe, serveur +
                      "Photos/Lumeno_Accueil.php?I_Annee=2004&I_Mot=l%27%C3%A9t%C3%A9%20%26%20%3Cnous%3E&" +
                      fin + "a%26b%3Dc"},
        {veille,
         serveur +
             "Photos/Lumeno_Accueil.php?I_Annee=1999&I_Mot=Noel&FondEcran=x-Lumeno//Fond.jpg&NumPhotos=0&"
             "Miniature=Faux&Zoom=7&I_LumenoWin=1&I_Passe=secret&I_Veille=Mer"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(RequeteWeb::adresse(c.choix), c.attendu);
    EXPECT_EQ(RequeteWeb::pageDocumentation(""), "");
    EXPECT_EQ(RequeteWeb::pageDocumentation(serveur), serveur + "Documentation/Lumeno.htm");
    // A blank server gives no download page either.
    EXPECT_EQ(RequeteWeb::pageTelechargement(" "), "");
}

} // namespace
