/*
 * Builds export file names from an item's date code, an optional counter and word, and the item's
 * own words, then finds a free name in the target folder. depart turns the typed first number and
 * step into a Compteur, and suivant advances it and formats the counter part. nomCible assembles
 * the name and collapses doubled dashes. nomLibre adds "-2", "-3" … when the name is already
 * taken.
 */
#include "NomExport.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace {

// The value of a typed number, decimals included ("2,5" or "2.5"); 0 when it does not start with one.
double nombre(const QString& texte) {
    QString t = texte.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    qsizetype fin = 0;
    if (fin < t.size() && (t[fin] == QLatin1Char('-') || t[fin] == QLatin1Char('+')))
        ++fin;
    while (fin < t.size() && (t[fin].isDigit() || t[fin] == QLatin1Char('.')))
        ++fin;
    bool ok = false;
    const double v = t.left(fin).toDouble(&ok);
    return ok ? v : 0;
}

int arrondi(double v) {
    // Rounds with the current floating-point mode, which by default rounds halves to even, so 2.5
    // gives 2.
    return static_cast<int>(std::nearbyint(v));
}

QString sansTiretsDoubles(const QString& texte) {
    QString r;
    r.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // Each pair of dashes becomes one and the second dash is skipped, so three dashes in a row
        // give two.
        if (texte[i] == QLatin1Char('-') && i + 1 < texte.size() && texte[i + 1] == QLatin1Char('-')) {
            r += QLatin1Char('-');
            ++i;
        } else
            r += texte[i];
    }
    return r;
}

} // namespace

namespace NomExport {

Compteur depart(const QString& premierTexte, const QString& pasTexte) {
    Compteur c;
    const double p = nombre(pasTexte);
    // A step of 110 or more falls back to 1. The value starts one step below the first number:
    // with first 6 and step 2, valeur is 4 and the first suivant gives "-0006".
    c.pas = p >= 110 ? 1 : arrondi(p);
    const double premier = nombre(premierTexte);
    c.valeur = premier >= 9900 ? 1 - c.pas : arrondi(premier - c.pas);
    // The step is raised to 1 only after valeur has been computed, so step 0 with first 6 leaves
    // valeur at 6 and the first copy gets "-0007".
    if (c.pas < 1)
        c.pas = 1;
    if (c.valeur < 0)
        c.valeur = 0;
    return c;
}

QString suivant(Compteur& c) {
    c.valeur += c.pas;
    // Past 9997 the value starts again at 1, so the padded part never grows beyond four digits.
    if (c.valeur > 9997)
        c.valeur = 1;
    return QLatin1Char('-') + QString::number(c.valeur).rightJustified(4, QLatin1Char('0'));
}

QString nomCible(const Element& e, const QString& partieCompteur, const QString& mot) {
    // Codes 1, 2, 3, 5 and 6 give dated names. With a date the word follows the counter
    // ("-0006-mot"); without one it comes before it ("-mot-0006").
    const bool date = e.valide == 1 || e.valide == 2 || e.valide == 3 || e.valide == 5 || e.valide == 6;
    QString c = partieCompteur;
    if (!mot.isEmpty()) {
        if (c.isEmpty())
            c = mot;
        else if (date)
            c = c + QLatin1Char('-') + mot;
        else
            c = QLatin1Char('-') + mot + c;
    }
    QString m = e.mots;
    // A words field holding only "-", "_" or "..." counts as having no words.
    if (m == QLatin1String("-") || m == QLatin1String("_") || m == QLatin1String("..."))
        m.clear();
    // Example with a date, mots "mer-plage-" and counter "-0006": the words become "-mer-plage",
    // then "--mer-plage", and sansTiretsDoubles later reduces the join to "-0006-mer-plage".
    if (!m.isEmpty()) {
        if (date && !m.startsWith(QLatin1Char('-')))
            m.prepend(QLatin1Char('-'));
        if (m.endsWith(QLatin1Char('-')))
            m.chop(1);
        if (!c.isEmpty())
            m.prepend(QLatin1Char('-'));
    }
    const QString ext = QLatin1Char('.') + e.type;
    QString nom;
    switch (e.valide) {
    case 1:
        nom = e.nom.left(7) + c + m + ext;
        break;
    case 2:
        // The year and month are not padded: annee 2021 and mois 3 give "2021-3".
        nom = QString::number(e.annee) + QLatin1Char('-') + QString::number(e.mois) + c + m + ext;
        break;
    case 3:
    case 6: // a camera's date: the key starts with it, as for a folder's
        nom = e.clef.left(7) + c + m + ext;
        break;
    case 5:
        nom = e.nom.left(4) + QLatin1Char('-') + e.nom.mid(4, 2) + c + m + ext;
        break;
    default:
        // Undated names drop the leading dash. For example, mots "mer-" with counter "-0006" give
        // "mer-0006.jpg", and with no words the result is "0006.jpg".
        if (c.startsWith(QLatin1Char('-')) && m.isEmpty())
            c.remove(0, 1);
        if (m.startsWith(QLatin1Char('-')))
            m.remove(0, 1);
        // An undated item without words, counter or word keeps its own name rather than becoming
        // the bare extension (each would replace the previous one).
        nom = (m.isEmpty() && c.isEmpty() ? e.nom : m + c) + ext;
        break;
    }
    return sansTiretsDoubles(nom);
}

QString nomLibre(const QString& dossier, const QString& nomFichier) {
    const QDir d(dossier);
    if (!QFileInfo::exists(d.filePath(nomFichier)))
        return nomFichier;
    const qsizetype point = nomFichier.lastIndexOf(QLatin1Char('.'));
    // point > 0 keeps a name that starts with a dot whole, so ".jpg" becomes ".jpg-2".
    const QString base = point > 0 ? nomFichier.left(point) : nomFichier;
    const QString ext = point > 0 ? nomFichier.mid(point) : QString();
    // The loop has no upper bound; it ends at the first number whose name is not found in the
    // folder.
    for (int n = 2;; ++n) {
        const QString essai = base + QLatin1Char('-') + QString::number(n) + ext;
        if (!QFileInfo::exists(d.filePath(essai)))
            return essai;
    }
}

} // namespace NomExport
