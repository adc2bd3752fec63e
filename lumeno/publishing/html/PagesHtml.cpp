/*
 * Builds each album page as a list of lines, one entry per written line. Helpers in the unnamed
 * namespace assemble the shared head, the body with its flag links and the picture cell. The
 * public functions combine them into the four pages of a photo and the search, thumbnail, entry,
 * closing and documentation pages. nomPage gives every photo page its name, so the pages of one
 * counter link to each other and to the next counter's pages. Titles, names, comments and picture
 * paths pass through the EchappementWeb escapes where they are placed.
 */
#include "PagesHtml.h"

#include "EchappementWeb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using EchappementWeb::html;

namespace {

// Repeated in image() to push a tall picture to the right.
const QString kNbsp = QStringLiteral("&nbsp;");

// The literals hold UTF-8 text (accented letters such as "à"), so each is decoded as UTF-8.
QString q(const char* texte) {
    return QString::fromUtf8(texte);
}

QString n(int valeur) {
    return QString::number(valeur);
}

// Lines 1 to 7 of the photo pages; the charset line twice on kind 2, as it always was.
void tete(QStringList& l, const PagesHtml::PagePhoto& p, bool charsetDouble) {
    l << q("<HTML>") << q("<HEAD>") << q(PagesHtml::kCharset);
    if (charsetDouble)
        l << q(PagesHtml::kCharset);
    // The viewport and style lines come right after the charset line or lines.
    l << PagesHtml::lignesEcranPhoto();
    QString titre = q("<TITLE>") + html(p.titre) + q("</TITLE>");
    // Only the TITLE line swaps "-" and "_" for blanks: "Mer_du-Nord" shows as "Mer du Nord",
    // while subject and description keep the title as typed.
    titre.replace(QLatin1Char('-'), QLatin1Char(' ')).replace(QLatin1Char('_'), QLatin1Char(' '));
    l << titre;
    l << q("<META NAME=\"subject\" CONTENT=\"") + html(p.titre) + q("\">");
    l << q("<META NAME=\"Description\" CONTENT=\"") + html(p.titre) + q("\">");
    l << q("<META NAME=\"Keywords\" CONTENT=\"") + html(p.motsCles) + q("\">");
}

// Line 9, the comment and lines 11 to 15.
void corps(QStringList& l, const PagesHtml::PagePhoto& p) {
    l << q("<BODY BGCOLOR=\"#FFFFFF\" background=\"Fond.jpg\">");
    if (p.avecCommentaire) {
        QString texte = html(p.commentaire);
        // "\r\n" is replaced before "\n". In the other order a Windows line break would leave a
        // stray "\r" before its <BR>.
        texte.replace(QLatin1String("\r\n"), QLatin1String("<BR>"))
            .replace(QLatin1Char('\n'), QLatin1String("<BR>"));
        l << q("<p align=\"center\"><b>") << q("<font color=\"") + p.couleur + q("\">")
          << texte + q("</font></b></p>");
    }
    l << q("<TABLE CELLSPACING=2 BORDER=0>") << q("<TR>") << q("<TD valign=\"top\">");
    // The home flag leads to Lumeno-page.htm, the same page as kAccueilAlbum.
    l << q("<p align=\"left\"><A HREF=\"Lumeno-page.htm\"><IMG SRC=\"Flag.gif\"width=48 height=41 BORDER=0 "
           "ALIGN=\"Middle\"ALT=\"Retour à la page d'Accueil\"></A></p>");
    l << q("<p align=\"left\"><A HREF=\"") + p.pageMiniatures +
             q("\"><IMG SRC=\"Flag2.gif\"width=48 height=41 BORDER=0 ALIGN=\"Middle\"ALT=\"Affichage des "
               "Miniatures\"></A></p>");
}

// One arrow cell of the flag column, linking to cible as given.
QString fleche(const char* image, const QString& cible) {
    return q("<p align=\"left\"><A HREF=\"") + cible + q("\"><IMG SRC=\"") + q(image) +
           q("\" width=44 height=44 BORDER=0></A></p>");
}

// Lines 21 to 24: the picture, a link to lien unless lien is empty.
void image(QStringList& l, const PagesHtml::PagePhoto& p, int largeur, int hauteur, int retrait,
           const QString& lien) {
    QString cellule = q("<TD><LEFT> &nbsp;");
    // Only a picture more than 1.2 times as tall as it is wide is indented: 400 by 600 gives 480 <
    // 600, so retrait blanks are added (30 on the normal kinds, 20 on the enlarged ones).
    if (largeur * 1.2 < hauteur)
        cellule += kNbsp.repeated(retrait);
    l << cellule;
    const QString img = q("<IMG SRC=\"") + html(EchappementWeb::url(p.source)) + q("\" BORDER=0 width=\"") +
                        n(largeur) + q("\" height=\"") + n(hauteur) + q("\"ALT=\"") + html(p.nom) +
                        q("\">&nbsp;<P align=\"center\">");
    // With an empty lien the picture is not a link.
    l << (lien.isEmpty() ? img : q("<A HREF=\"") + lien + q("\">") + img);
    l << q("<b>") + html(p.nom) + q("</b>");
    l << q("</TD>") << q("</TR>") << q("</TABLE>") << q("</BODY>") << q("</HTML>");
}

// The first photo's previous arrow leads to the album's home page.
QString precedente(const QString& retenue, int compteur) {
    // Counter 1, or no page kept for the previous photo, sends the previous arrow to the album's
    // home page; otherwise it goes to the kept page.
    return compteur == 1 || retenue.isEmpty() ? q(PagesHtml::kAccueilAlbum) : retenue;
}

} // namespace

namespace PagesHtml {

namespace {
// Shared by all three sets of screen lines and by the pages that write their own head.
const char kViewport[] = R"(<meta name="viewport" content="width=device-width, initial-scale=1">)";
} // namespace

QStringList lignesEcranPhoto() {
    // On a narrow screen the column of flags goes above the picture, the flags side by side on one
    // line: the flags are not all aligned alike nor of one height, so each is centred on the line.
    return {q(kViewport),
            q("<style>img{max-width:100%;height:auto}body{overflow-wrap:anywhere}"
              "@media (max-width:600px){table,tbody,tr,td{display:block}td p{display:inline-block;"
              "margin:2px 6px;vertical-align:middle}td p img{vertical-align:middle}}</style>")};
}

QStringList lignesEcranMiniatures() {
    // On a narrow screen the rows of eight give way to as many cells as the width holds.
    return {q(kViewport), q("<style>img{max-width:100%;height:auto}body{overflow-wrap:anywhere}"
                            "p.pages a,p.pages b{display:inline-block;padding:4px 6px}"
                            "@media (max-width:820px){table,tbody,tr{display:block}"
                            "td{display:inline-block;vertical-align:top;margin:2px}}</style>")};
}

QStringList lignesEcranRecherche() {
    // enteteRecherche writes kViewport itself and takes only the second entry of this list.
    return {q(kViewport), q("<style>body{margin:4px}select{max-width:40vw}</style>")};
}

QString nomPageMiniatures(int index) {
    // Index 0 or below gives "Lumeno-miniatures.htm"; index 1 gives "Lumeno-miniatures-2.htm",
    // since the shown number is index + 1.
    return index <= 0 ? QStringLiteral("Lumeno-miniatures.htm")
                      : QStringLiteral("Lumeno-miniatures-%1.htm").arg(index + 1);
}

QString pageMiniaturesDe(int compteur) {
    // Counters 1 to 200 give index 0; 201 gives (201 - 1) / 200 = 1, "Lumeno-miniatures-2.htm". A
    // counter below 1 counts as 1.
    return nomPageMiniatures((std::max(compteur, 1) - 1) / kMiniaturesParPage);
}

QString nomPageRecherche(int annee) {
    // The year is padded to four digits, and a negative one counts as 0: 2004 gives
    // "Lumeno-Recherche-2004.htm", 0 gives "Lumeno-Recherche-0000.htm".
    return QStringLiteral("Lumeno-Recherche-%1.htm").arg(std::max(annee, 0), 4, 10, QLatin1Char('0'));
}

QStringList choixAnnee(const QList<AnneeRecherche>& annees, int anneeCourante) {
    QStringList l;
    // Every line is a document.write call, so these lines must sit inside a script block. Choosing
    // a year loads that year's page.
    l << q("document.write('<select name=\"annee\" onchange=\"location.href=this.value\">');");
    for (const AnneeRecherche& a : annees)
        l << q("document.write('<option value=\"") + html(EchappementWeb::url(a.page)) + q("\"") +
                 (a.annee == anneeCourante ? q(" selected") : QString()) + q(">") +
                 (a.annee > 0 ? QString::number(a.annee) : q("Sans date")) + q("');");
    l << q("document.write('</select>&nbsp;');");
    return l;
}

QString formulaireRecherche() {
    // The select named select1 is what go() in enteteRecherche reads. The form's target is the
    // frame "bas".
    return q("document.write('<form name=\"selecter\"  target=\"bas\" style=\"display:inline\"><select "
             "name=\"select1\" size=1>');");
}

QString nomPage(int genre, int compteur) {
    // Made in one go: a photo's pages name each other a dozen times.
    char nom[32];
    // %04d only sets a minimum width: counter 1 of kind 1 gives "P10001.htm", 12345 gives
    // "P112345.htm". A negative counter skips snprintf and takes the QString path below.
    const int n = compteur >= 0 ? std::snprintf(nom, sizeof nom, "P%d%04d.htm", genre, compteur) : -1;
    if (n < 0 || n >= int(sizeof nom))
        return QLatin1Char('P') + QString::number(genre) +
               QString::number(compteur).rightJustified(4, QLatin1Char('0')) + QStringLiteral(".htm");
    return QString::fromLatin1(nom, n);
}

QString couleurCommentaire(const QString& c) {
    // The test is case-sensitive on the first three letters: "Bleu" gives blue and "Blanc" gives
    // white, while "bleu", an empty setting or any other word gives black.
    const QString debut = c.left(3);
    if (debut == QLatin1String("Ble"))
        return QStringLiteral("#0000FF");
    if (debut == QLatin1String("Bla"))
        return QStringLiteral("#FFFFFF");
    if (debut == QLatin1String("Rou"))
        return QStringLiteral("#FF0000");
    if (debut == QLatin1String("Ver"))
        return QStringLiteral("#00FF00");
    if (debut == QLatin1String("Jau"))
        return QStringLiteral("#FFFF00");
    return QStringLiteral("#000000");
}

// Kinds 1 and 2: the manual pages, normal or enlarged.
QStringList pageManuelle(const PagePhoto& p, bool agrandie) {
    const int genre = agrandie ? 2 : 1;
    QStringList l;
    // Only kind 2 writes the charset line twice.
    tete(l, p, agrandie);
    l << q("</HEAD>");
    corps(l, p);
    l << fleche("Fleche1.gif", precedente(agrandie ? p.precedenteP2 : p.precedenteP1, p.compteur));
    // Always the next counter's page of the same kind, whether or not that page exists.
    l << fleche("Fleche2.gif", nomPage(genre, p.compteur + 1));
    // Flag4 opens the automatic page of the same photo: kind 1 leads to 3, kind 2 leads to 4.
    l << q("<p align=\"left\"><A HREF=\"") + nomPage(genre + 2, p.compteur) +
             q("\"><IMG SRC=\"Flag4.gif\" width=44 height=44 BORDER=0 ALIGN=\"Middle\"ALT=\"Diaporama "
               "Automatique\"></A></p>");
    l << q("<p>&nbsp; </p>") << q("</TD>");
    // The enlarged picture links back to kind 1. The normal one links to kind 2 unless option1 is
    // set, since option1 writes no kind-2 pages.
    if (agrandie)
        image(l, p, p.largeurAgrandie, p.hauteurAgrandie, 20, nomPage(1, p.compteur));
    else
        image(l, p, p.largeur, p.hauteur, 30, p.option1 ? QString() : nomPage(2, p.compteur));
    return l;
}

// Kinds 3 and 4: the automatic pages, which move on by themselves every 15 seconds.
QStringList pageAutomatique(const PagePhoto& p, bool agrandie) {
    const int genre = agrandie ? 4 : 3;
    QStringList l;
    tete(l, p, false);
    // After 15 seconds the browser loads the same kind for the next counter: P30007.htm leads on
    // to P30008.htm.
    l << q("<META HTTP-EQUIV=\"Refresh\" CONTENT=\"15;URL=") + nomPage(genre, p.compteur + 1) + q("\">");
    l << q("</head>");
    corps(l, p);
    l << fleche("Fleche1.gif", precedente(agrandie ? p.precedenteP2 : p.precedenteP1, p.compteur));
    // The next arrow leaves the slideshow: genre - 2 is the manual page of the next photo.
    l << fleche("Fleche2.gif", nomPage(genre - 2, p.compteur + 1));
    // Flag5 returns to the manual page of this photo: kind 4 leads to 2, kind 3 leads to 1.
    if (agrandie)
        l << q("<p align=\"left\"><A HREF=\"") + nomPage(2, p.compteur) +
                 q("\"><IMG SRC=\"Flag5.gif\" width=44 height=44 BORDER=0></A></p>");
    else
        l << q("<p align=\"left\"><A HREF=\"") + nomPage(1, p.compteur) +
                 q("\"><IMG SRC=\"Flag5.gif\" width=44 height=44 BORDER=0 ALT=\"Passage en mode image par "
                   "image\"></A></p>");
    l << q("<p align=\"left\">&nbsp;") << QString() << q("</TD>");
    // The picture switches between the automatic kinds: enlarged leads to 3, normal leads to 4
    // unless option1 is set.
    if (agrandie)
        image(l, p, p.largeurAgrandie, p.hauteurAgrandie, 20, nomPage(3, p.compteur));
    else
        image(l, p, p.largeur, p.hauteur, 30, p.option1 ? QString() : nomPage(4, p.compteur));
    return l;
}

QStringList page1(const PagePhoto& p) {
    return pageManuelle(p, false);
}

QStringList page2(const PagePhoto& p) {
    return pageManuelle(p, true);
}

QStringList page3(const PagePhoto& p) {
    return pageAutomatique(p, false);
}

QStringList page4(const PagePhoto& p) {
    return pageAutomatique(p, true);
}

QStringList enteteRecherche(const QString& hoteSite) {
    // Ends by opening a second script block. The caller then adds the form, year and option lines,
    // and finRecherche closes the block. go() submits to the chosen option's page, or alerts when
    // its value is "none". The 23 trailing blanks are part of the written line.
    return {
        q("<HTML>"),
        q("<HEAD>"),
        q(kCharset),
        q(kViewport),
        lignesEcranRecherche().at(1),
        q("<TITLE>Recherche de photos - Lumeno - ") + html(hoteSite) + q("</TITLE>"),
        q("</HEAD>"),
        q("<BODY LINK=\"#0000ff\" VLINK=\"#800080\" BGCOLOR=\"#ffffff\" background=\"Fond.jpg\">"),
        q("<center>"),
        q("<table>"),
        q("<tr>"),
        q("<td>"),
        q("<script language=\"JavaScript\"><!-- "),
        q("function go(){"),
        q("if (document.selecter.select1.options[document.selecter.select1.selectedIndex].value != "
          "\"none\") {"),
        q("//location = document.selecter.select1.options[document.selecter.select1.selectedIndex].value"),
        q("document.selecter.action = "
          "document.selecter.select1.options[document.selecter.select1.selectedIndex].value;"),
        q("document.selecter.submit();"),
        q(" }"),
        q("else {alert(\"Pas de photo trouvée pour ce choix.\");}") + QString(23, QLatin1Char(' ')),
        q("}"),
        q("//-->"),
        q("</script><script language=\"JavaScript\"><!-- ")};
}

QString optionRecherche(int compteur, const QString& nom) {
    // The name is escaped for HTML, then for the single-quoted JavaScript string of
    // document.write.
    return q("document.write('<option value=\"") + nomPage(1, compteur) + q("\">") +
           EchappementWeb::js(html(nom)) + q("');");
}

QStringList finRecherche() {
    // Closes the select, adds the button that calls go(), then closes the form, the script and the
    // table opened by enteteRecherche.
    return {q("document.write('</select> ');"),
            q("document.write('&nbsp;<INPUT TYPE=\"button\" VALUE=\"Recherche\" onclick=\"go()\"');"),
            q("document.write('</form>');"),
            q("//-->"),
            q("</script>"),
            q("</td>"),
            q("</tr>"),
            q("</table>"),
            q("</BODY>"),
            q("</HTML>")};
}

QStringList enteteMiniatures() {
    // Ends inside an open row: the caller adds the cells, finRangee after each eight of them, and
    // finMiniatures last.
    return {
        q("<html>"),
        q(kCharset),
        lignesEcranMiniatures().at(0),
        lignesEcranMiniatures().at(1),
        q("<meta name=\"GENERATOR\" content=\"Microsoft FrontPage 2.0\">"),
        q("<title>Lumeno - Index de l Album</title>"),
        q("</head>"),
        q("<BODY LINK=\"#0000ff\" VLINK=\"#800080\" BGCOLOR=\"#ffffff\" background=\"Fond.jpg\">"),
        q("<p align=\"Left\"><A HREF=\"Lumeno-page.htm\"><IMG SRC=\"Flag.gif\" width=48 height=41 BORDER=0 "
          "ALIGN=\"Left\"ALT=\"Retour à la page d'Accueil\"></A></p>"),
        q("<p><font face=\"Arial\">&nbsp;&nbsp; <b>Affichage de l'index de l'album photos ! "
          "</b>&nbsp;&nbsp;"),
        q("<img border=\"0\" src=\"Lumeno-Attente.gif\" width=\"60\" height=\"36\"ALT=\"Merci de patienter "
          "pendant l'affichage des miniatures...\">"),
        q("&nbsp;&nbsp;"),
        q("<P>"),
        q("<table border=\"2\">"),
        q(" <tr>")};
}

QStringList celluleMiniature(int compteur, const QString& cheminMiniature, const QString& nom, int largeur,
                             int hauteur) {
    // Each cell links to the photo's kind-1 page. Its ALT text is the name, "-", then that page's
    // name.
    const QString page = nomPage(1, compteur);
    return {q("<td align=\"center\"><A HREF=\"") + page + q("\">"),
            q("<IMG SRC=\"") + html(EchappementWeb::url(cheminMiniature)) +
                q("\" border=\"0\" loading=\"lazy\" ALT=\"") + html(nom) + QLatin1Char('-') + page +
                q("\" width= ") + n(largeur) + q(" height= ") + n(hauteur) + q(" ></A>")};
}

QStringList liensMiniatures(int index, int nombre) {
    // With a single page, or none, no line is written. Index 1 of 3 gives "< Précédentes", the
    // links 1 and 3 with a bold 2, then "Suivantes >".
    if (nombre <= 1)
        return {};
    QString l = q("<p class=\"pages\"><font face=\"Arial\">");
    if (index > 0)
        l += q("<a href=\"") + nomPageMiniatures(index - 1) + q("\">&lt; Pr&eacute;c&eacute;dentes</a> ");
    for (int i = 0; i < nombre; ++i)
        l += i == index ? q("<b>") + n(i + 1) + q("</b> ")
                        : q("<a href=\"") + nomPageMiniatures(i) + q("\">") + n(i + 1) + q("</a> ");
    if (index + 1 < nombre)
        l += q("<a href=\"") + nomPageMiniatures(index + 1) + q("\">Suivantes &gt;</a>");
    return {l + q("</font></p>")};
}

QStringList finRangee() {
    // Closes the current row and opens the next one, with blank-looking lines between them.
    return {q("    </tr>"), q("    "), q("        "), q("    <tr>")};
}

QStringList finMiniatures() {
    // Closes the last row, the table and the page.
    return {q("    </tr>"), q("</table>"), q("</body>"), q("</html>")};
}

Taille tailleMiniature(double l, double h) {
    Taille t;
    // A size of zero or below keeps the default of 100 by 100.
    if (l <= 0 || h <= 0)
        return t;
    // The longer side stays at 100 and the other is scaled and truncated: 800 by 600 gives a
    // height of 75, 600 by 800 gives a width of 75, and a square keeps 100 by 100.
    if (h < l)
        t.hauteur = static_cast<int>(h / l * 100);
    else
        t.largeur = static_cast<int>(l / h * 100);
    return t;
}

QString ligneLien(const QString& projet, const QString& page, const QString& nom) {
    // Five leading blanks. The path below x-Lumeno/Projets is URL-escaped, then HTML-escaped.
    return QString(5, QLatin1Char(' ')) + q("<li><a href=\"") +
           html(EchappementWeb::url(q("x-Lumeno/Projets/") + projet + QLatin1Char('/') + page)) + q("\">") +
           html(nom) + q("</a></li>");
}

QStringList pageEntree(const QString& projet, const QString& cible) {
    // A zero-second refresh sends the browser at once to cible inside the project folder.
    return {q("<html>"),
            q("<head>"),
            q(kCharset),
            q(kViewport),
            q("<TITLE> ") + html(projet) + q(" </TITLE>"),
            q("<META HTTP-EQUIV=\"Refresh\" CONTENT=\"0;URL=") +
                html(EchappementWeb::url(q("x-Lumeno/Projets/") + projet + QLatin1Char('/') + cible)) +
                q("\">"),
            q("</head>"),
            q("<body>"),
            q("</body>"),
            q("</html>")};
}

QStringList pageFermeture(const QString& projet) {
    // Refreshes at once to the album's home page, with a home flag as well.
    return {
        q("<HTML>"),
        q("<head>"),
        q(kCharset),
        q(kViewport),
        q("<title> ") + html(projet) + q(" </title>"),
        q("<META HTTP-EQUIV=\"Refresh\" CONTENT=\"0;URL=Lumeno-page.htm\" > "),
        q("</head>"),
        q("<BODY BGCOLOR=\"#FFFFFF\" background=\"Fond.jpg\">"),
        q("<TD valign=\"top\">"),
        q("<p align=\"left\"><A HREF=\"Lumeno-page.htm\"><IMG SRC=\"Flag.gif\"width=48 height=41 BORDER=0 "
          "ALIGN=\"Middle\"ALT=\"Retour à la page d'Accueil\"></A></p>"),
        q("</TD>"),
        q("</BODY>"),
        q("</HTML>")};
}

QStringList documentation(const QString& adresseSite) {
    // Escaped once and used both as the link and as its visible text.
    const QString a = html(adresseSite);
    return {q("<HTML>"),
            q("<HEAD>"),
            q(kCharset),
            q(kViewport),
            q("<TITLE>Lumeno - Documentation </TITLE>"),
            q("</HEAD>"),
            q("<BODY>"),
            q("<p align=\"left\"><strong><em><font face=\"Arial\" size=\"3\">Documentation sur Site"),
            q("Web : <a href=\"") + a + q("\">") + a + q("</a>&nbsp;"),
            q("</p>"),
            QString(),
            q("</BODY>"),
            q("</HTML>")};
}

} // namespace PagesHtml
