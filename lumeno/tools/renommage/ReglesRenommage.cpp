/*
 * Name rules for the renaming tools: each takes one file name (no folder) and returns its new
 * name, or nothing when the rule does not apply, so the caller leaves that file out of the walk.
 * Positions follow Nombres' 1-based convention, and the helpers at the top append slices to a name
 * being built. CompteurNumerique is the only rule with state: its value advances and its width
 * grows across successive calls, so it must be called in plan order.
 */
#include "ReglesRenommage.h"

#include "Nombres.h"

#include <algorithm>

using Nombres::caractere;

namespace {

// Characters from a 1-based position to the end (empty past the end).
QString depuis(const QString& t, int position) {
    // Example: depuis("abcdef", 3) gives "cdef"; position 7 gives an empty string.
    return position > t.size() ? QString() : t.mid(position - 1);
}

// The same, appended to a name being built: the rules below build each name in one allocation.
void ajouterDepuis(QString& out, QStringView t, int position) {
    if (position <= t.size())
        out.append(t.mid(position - 1));
}

// Nombres::milieu appended: positions past the end give blanks.
void ajouterMilieu(QString& out, QStringView t, int position, int longueur) {
    // Example on a 6-character name, position 6, length 2: debut 6, fin 6, so the sixth character
    // is appended, then one blank for position 7.
    if (longueur <= 0)
        return;
    // The characters inside the text in one piece, the blanks before and after it one by one.
    const qint64 debut = std::max<qint64>(position, 1);
    const qint64 fin = std::min<qint64>(qint64(position) + longueur - 1, t.size());
    for (qint64 p = position; p < debut && p < qint64(position) + longueur; ++p)
        out.append(QLatin1Char(' '));
    if (debut <= fin)
        out.append(t.mid(debut - 1, fin - debut + 1));
    for (qint64 p = std::max(fin + 1, debut); p < qint64(position) + longueur; ++p)
        out.append(QLatin1Char(' '));
}

// ASCII digits only, not other Unicode digits.
bool chiffre(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

namespace ReglesRenommage {

std::optional<QString> enleverMot(const QString& nom, const QString& mot, const QString& remplacement) {
    // A word as long as the name would leave only the replacement, so it is refused; only the
    // first case-sensitive match is replaced.
    if (mot.isEmpty() || mot.size() >= nom.size())
        return std::nullopt;
    const qsizetype p = nom.indexOf(mot, 0, Qt::CaseSensitive);
    if (p < 0)
        return std::nullopt;
    return nom.left(p) + remplacement + nom.mid(p + mot.size());
}

std::optional<QString> garderDebut(const QString& nom, int n, const QString& suffixe) {
    // The name must be strictly longer than n, so the rule always shortens it.
    if (n < 0 || nom.size() <= n)
        return std::nullopt;
    return nom.left(n) + suffixe;
}

CompteurNumerique::CompteurNumerique(qint64 depart, qint64 pas, int largeur)
    : valeur_(departSaisi(depart)), pas_(pasSaisi(pas)), largeur_(largeurSaisie(largeur)) {}

QString CompteurNumerique::texte() {
    const QString chiffres = QString::number(valeur_);
    // A value wider than the width widens it for every later name and raises the warning
    // apresScan() shows. Example: width 3 at value 1000 gives "1000", and from then on width 4.
    if (chiffres.size() > largeur_) {
        largeur_ = int(chiffres.size());
        avertissement_ = true;
    }
    return chiffres.rightJustified(largeur_, QLatin1Char('0'));
}

std::optional<QString> CompteurNumerique::renommer(const QString& nom) {
    QString travail = nom;
    // Short names get "_ _" so the scan below has characters past the date to stop on.
    if (nom.size() < 12)
        travail += QStringLiteral("_ _");
    const int n = int(travail.size());
    const bool tiret8 = caractere(travail, 8) == QLatin1Char('-');
    const QString prefixe = travail.left(7) + QLatin1Char('-');
    // The first non-digit after "AAAA-MM-" ends the old counter. The last two characters are never
    // looked at; a name with only digits up to there is left out. Example:
    // "AAAA-MM-0012-Plage.jpg" stops at the '-' at 13 and gives "AAAA-MM-" + counter +
    // "-Plage.jpg".
    for (int q = tiret8 ? 9 : 8; q <= n - 2; ++q) {
        if (chiffre(caractere(travail, q)))
            continue;
        const bool sansTiret = caractere(travail, q) == QLatin1Char('-') && tiret8;
        const QString nouveau =
            prefixe + texte() + (sansTiret ? QString() : QStringLiteral("-")) + depuis(travail, q);
        valeur_ += pas_;
        return nouveau;
    }
    return std::nullopt;
}

std::optional<QString> versFormatDeclare(const QString& nom, const FormatDeclare& f, const QString& dossier) {
    if (!f.declare || f.chiffresAnnee != 4)
        return std::nullopt;
    QString nouveau;
    // With the month at 5, "AAAA-MM-rest" drops its dashes: "AAAAMMrest" when the day is at 7,
    // else "AAAAMM-rest".
    if (f.positionMois == 5) {
        nouveau.reserve(nom.size() + 4);
        ajouterMilieu(nouveau, nom, 1, 4);
        if (f.positionJour == 7 && caractere(nom, 8) == QLatin1Char('-')) {
            ajouterMilieu(nouveau, nom, 6, 2);
            ajouterDepuis(nouveau, nom, 9);
        } else {
            ajouterDepuis(nouveau, nom, 6);
        }
        return nouveau;
    }
    const int m = f.positionMois;
    const int y = f.positionAnnee;
    // A month placed after the year, or no month at all, cannot be written back.
    if (y < m || m <= 1)
        return std::nullopt;
    nouveau.reserve(m - 1 + 6 + nom.size());
    // Placeholders fill the name up to the month position, then the month, the year and the rest
    // from the dash at 8 follow.
    nouveau.fill(QLatin1Char('o'), m - 1);
    ajouterMilieu(nouveau, nom, 6, 2);
    ajouterMilieu(nouveau, nom, 1, 4);
    ajouterDepuis(nouveau, nom, 8);
    // The folder, its separator and the new name together must reach the year position.
    if (dossier.size() + 1 + nouveau.size() < y)
        return std::nullopt;
    return nouveau;
}

std::optional<QString> depuisFormatDeclare(const QString& nom, const FormatDeclare& f) {
    if (!f.declare || f.chiffresAnnee != 4)
        return std::nullopt;
    QString nouveau;
    nouveau.reserve(nom.size() + 8);
    if (f.positionMois == 5) {
        if (f.positionJour == 7)
            return std::nullopt;
        ajouterMilieu(nouveau, nom, 1, 4);
        nouveau.append(QLatin1Char('-'));
        ajouterMilieu(nouveau, nom, 5, 2);
        // Example: "AAAAMMPlage" and "AAAAMM-Plage" both give "AAAA-MM-Plage".
        if (caractere(nom, 7) != QLatin1Char('-'))
            nouveau.append(QLatin1Char('-'));
        ajouterDepuis(nouveau, nom, 7);
        return nouveau;
    }
    const int m = f.positionMois;
    const int y = f.positionAnnee;
    if (m <= 0)
        return std::nullopt;
    // The rest starts after whichever field, year or month, comes last.
    const int reste = y < m ? m + 2 : y + 4;
    ajouterMilieu(nouveau, nom, y, 4);
    nouveau.append(QLatin1Char('-'));
    ajouterMilieu(nouveau, nom, m, 2);
    nouveau.append(QLatin1Char('-'));
    ajouterDepuis(nouveau, nom, reste);
    return nouveau;
}

QString enleverDate(const QString& nom) {
    const QString r = depuis(nom, 8);
    // Example: "AAAA-MM-12-Plage.jpg" leaves "-12-Plage.jpg" after position 8, and the first
    // character that is neither a dash nor a digit gives "Plage.jpg". When there is no such
    // character, the result is empty.
    for (int p = 1; p <= r.size() - 2; ++p) {
        const QChar c = caractere(r, p);
        if (c != QLatin1Char('-') && !chiffre(c))
            return depuis(r, p);
    }
    return {};
}

QString enleverDateSecours(const QString& nom, int compte) {
    // The stripped name when there is one ("Plage- 7"), else the rest after "AAAA-MM" as it stands.
    const QString sansDate = enleverDate(nom);
    return (sansDate.isEmpty() ? depuis(nom, 8) : sansDate) + QLatin1Char('-') + Nombres::texteSigne(compte);
}

QString nomWeb(const QString& base) {
    if (base.size() <= 4)
        return base;
    // Capitals too: a server that refuses accents refuses them all ("Été" must not stay).
    static const QString accents = QStringLiteral(" ?;,'éèêëàâçôöîïüùûÉÈÊËÀÂÇÔÖÎÏÜÙÛ°");
    // Parallel to accents: the character at index i becomes the one at the same index, so both
    // strings must keep the same length.
    static const QString simples = QStringLiteral("_____eeeeaacooiiuuuEEEEAACOOIIUUU ");
    QString t = base;
    for (QChar& c : t)
        if (const qsizetype i = accents.indexOf(c); i >= 0)
            c = simples.at(i);
    return t;
}

std::optional<QString> nomSuivantDate(const QString& nomFichier, const QDateTime& date, const QString& mot,
                                      bool* dejaDate) {
    if (dejaDate)
        *dejaDate = false;
    // A time of exactly midnight counts as no date: the file is left out.
    if (!date.isValid() || date.time() == QTime(0, 0, 0))
        return std::nullopt;
    const QString jour = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (nomFichier.startsWith(jour)) {
        if (dejaDate)
            *dejaDate = true;
        return std::nullopt;
    }
    // The result is "yyyy-MM-dd-HHmmss", then "-mot" when there is a word, then "-" and the old
    // name.
    QString nouveau = jour + QLatin1Char('-') + date.toString(QStringLiteral("HHmmss"));
    if (!mot.isEmpty())
        nouveau += QLatin1Char('-') + mot;
    return nouveau + QLatin1Char('-') + nomFichier;
}

} // namespace ReglesRenommage
