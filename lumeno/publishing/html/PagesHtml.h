#pragma once

#include <QString>
#include <QStringList>

// The lines of the album's pages. Sites built on these pages (and the PHP pages that read the list
// file) rely on their exact lines, so each function gives them as they are written, one entry per
// line; the values put into them are escaped here, at the one place where they meet the page.
namespace PagesHtml {

// Every page declares the code page it is written in.
inline constexpr char kCharset[] =
    R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1252">)";
inline constexpr char kAccueilAlbum[] = "Lumeno-page.htm";

// A thumbnail page holds at most this many photos; the next ones go on the following page.
inline constexpr int kMiniaturesParPage = 200;

// The lines that make a page readable on a phone as well as on a desktop: the page takes the
// screen's width and no picture is wider than the screen. Each kind of page has its own rules.
QStringList lignesEcranPhoto();
QStringList lignesEcranMiniatures();
QStringList lignesEcranRecherche();

// "Lumeno-miniatures.htm" for the first thumbnail page (index 0), then "Lumeno-miniatures-2.htm" …
QString nomPageMiniatures(int index);
// The thumbnail page that holds the photo of this counter.
QString pageMiniaturesDe(int compteur);

// "P" + kind + the counter in four digits ("P10001.htm"). Past 9999 the counter keeps all its digits
// ("P110000.htm"): a long project never writes over one of its earlier pages.
QString nomPage(int genre, int compteur);

// The colour of comment text in the pages, from the first three letters of the setting.
QString couleurCommentaire(const QString& couleurTexteHtml);

// One photo's four pages.
struct PagePhoto {
    int compteur = 1; // n
    QString titre;    // T: the words with blanks
    QString motsCles; // K: the words with commas
    QString source;   // the picture seen from the project folder, as a path
    QString nom;      // the photo's base name
    int largeur = 0;  // kinds 1 and 3
    int hauteur = 0;
    int largeurAgrandie = 0; // kinds 2 and 4
    int hauteurAgrandie = 0;
    bool avecCommentaire = false;
    QString couleur;      // "#RRGGBB"
    QString commentaire;  // lines joined with line breaks
    QString precedenteP1; // the previous photo's kind-1 page
    QString precedenteP2;
    bool option1 = false; // half the pages: kinds 1 and 3 only, pictures without link
    QString pageMiniatures = QStringLiteral("Lumeno-miniatures.htm"); // the thumbnail page of this photo
};

QStringList page1(const PagePhoto& p);
QStringList page2(const PagePhoto& p);
QStringList page3(const PagePhoto& p);
QStringList page4(const PagePhoto& p);

// The search page: its head (up to the opening of the list), one option a photo, its end. The
// photos are listed year by year: one page a year ("Lumeno-Recherche-2004.htm", "…-0000.htm" for
// the undated ones), each with the list of the years leading to the others.
QStringList enteteRecherche(const QString& hoteSite);
QString nomPageRecherche(int annee);
struct AnneeRecherche {
    int annee = 0;
    QString page;
};
QStringList choixAnnee(const QList<AnneeRecherche>& annees, int anneeCourante);
QString formulaireRecherche();
QString optionRecherche(int compteur, const QString& nom);
QStringList finRecherche();

// The thumbnail page: its head, one cell a photo (cheminMiniature as seen from the project folder),
// the row break after 8 cells, its end.
QStringList enteteMiniatures();
// The links between the thumbnail pages (index from 0, of nombre pages); nothing when there is one.
QStringList liensMiniatures(int index, int nombre);
QStringList celluleMiniature(int compteur, const QString& cheminMiniature, const QString& nom, int largeur,
                             int hauteur);
QStringList finRangee();
QStringList finMiniatures();

// The size of a thumbnail cell from the shown size of the photo: 100 on the longer side.
struct Taille {
    int largeur = 100;
    int hauteur = 100;
};
Taille tailleMiniature(double largeurAffichee, double hauteurAffichee);

// The line of the link list for a photo page copied under the photo's own name.
QString ligneLien(const QString& projet, const QString& page, const QString& nom);

// Root/Accueil.htm and Root/Miniatures.htm: a redirection into the project.
QStringList pageEntree(const QString& projet, const QString& cible);

// The closing pages: the next arrows of the last photo lead back to the album's home page.
QStringList pageFermeture(const QString& projet);

// x-Lumeno/LisezMoi_fichiers/LisezMoi.htm
QStringList documentation(const QString& adresseSite);

} // namespace PagesHtml
