/*
 * Builds the photo site's search address from the search screen's choices. adresse trims each
 * field, picks the word to send and appends percent-encoded fields to a fixed page path, then
 * joins that query to the site given in autreSite. The page helpers join fixed paths to a site the
 * same way.
 */
#include "RequeteWeb.h"

#include "Nombres.h"

#include <QUrl>

namespace {

// QUrl::toPercentEncoding encodes as UTF-8 and escapes everything but unreserved characters, so
// the result is pure ASCII and fromLatin1 loses nothing.
QString code(const QString& valeur) {
    return QString::fromLatin1(QUrl::toPercentEncoding(valeur));
}

// The site's access words are sent in lower case.
QString motAcces(const QString& mot) {
    for (const char* connu : {"Vertige", "VERTIGE", "vertige", "Marbre", "MARBRE", "marbre", "KIWI"})
        if (mot == QLatin1String(connu))
            return mot.toLower();
    return mot;
}

// A field follows '?' directly and any later one gets '&'. For example, "/x?" then "I_Mois=3"
// gives "/x?I_Mois=3", and "I_Mot=a" then gives "/x?I_Mois=3&I_Mot=a".
void ajouter(QString& q, const QString& champ) {
    if (!q.endsWith(QLatin1Char('?')))
        q += QLatin1Char('&');
    q += champ;
}

// The site and the query meet with one "/" between them.
QString joindre(const QString& site, const QString& q) {
    if (site.endsWith(QLatin1Char('/')) && q.startsWith(QLatin1Char('/')))
        return site + q.mid(1);
    return site + q;
}

} // namespace

namespace RequeteWeb {

QString adresse(const Choix& c) {
    const QString p = c.motDePasse.trimmed();
    QString annee = c.annee.trimmed();
    const QString mois = c.mois.trimmed();
    // The word from the defined list wins; the typed word is used only when the list's is empty.
    QString mot = c.motDefini.trimmed();
    if (mot.isEmpty())
        mot = c.mot.trimmed();
    mot = motAcces(mot);

    QString q;
    if (!p.isEmpty()) {
        q = QStringLiteral("/Photos/Lumeno_Accueil.php?");
        // In screen-saver mode the year comes from anneeVeille and replaces the chosen year.
        if (c.veilleWeb)
            annee = c.anneeVeille.trimmed();
        // A year or month whose value is 0 is left out of the query.
        if (Nombres::valeur(annee) != 0)
            ajouter(q, QStringLiteral("I_Annee=") + code(annee));
        if (Nombres::valeur(mois) != 0)
            ajouter(q, QStringLiteral("I_Mois=") + code(mois));
        if (!mot.isEmpty())
            ajouter(q, QStringLiteral("I_Mot=") + code(mot));
        // The fixed fields need their own separator unless no chosen field was added.
        if (!q.endsWith(QLatin1Char('?')))
            q += QLatin1Char('&');
        if (c.veilleWeb)
            q +=
                QStringLiteral(
                    "FondEcran=x-Lumeno//Fond.jpg&NumPhotos=0&Miniature=Faux&Zoom=7&I_LumenoWin=1&I_Passe=") +
                code(p) + QStringLiteral("&I_Veille=") + code(c.motVeille);
        else
            q +=
                QStringLiteral(
                    "FondEcran=x-Lumeno//Fond.jpg&NumPhotos=0&Miniature=Vrai&Zoom=6&I_LumenoWin=1&I_Passe=") +
                code(p);
    }
    const QString site = c.autreSite.trimmed();
    // Without a site the address is empty, even when a password is set.
    if (site.isEmpty())
        return {};
    if (p.isEmpty())
        q.clear();
    return joindre(site, q);
}

QString pageDocumentation(const QString& site) {
    return site.trimmed().isEmpty() ? QString()
                                    : joindre(site.trimmed(), QStringLiteral("/Documentation/Lumeno.htm"));
}

QString pageTelechargement(const QString& site) {
    return site.trimmed().isEmpty()
               ? QString()
               : joindre(site.trimmed(), QStringLiteral("/Telechar/Lumeno_Telechargement.htm"));
}

} // namespace RequeteWeb
