/*
 * Reads a typed time of day, finds file names that carry a date and time, and plans renames that
 * shift each name's HHMMSS by an offset. Positions passed to the Nombres helpers count from 1,
 * while QString::replace in nouveauNom counts from 0. That is why the hour is at 12 in one and at
 * 11 in the other. planifier combines participe and nouveauNom over one folder.
 */
#include "SynchroHeure.h"

#include "Nombres.h"

#include <QDir>

namespace {

// Returns true when each of the longueur characters starting at position is a digit from 0 to 9.
bool chiffres(const QString& t, int position, int longueur) {
    for (int i = 0; i < longueur; ++i) {
        const QChar c = Nombres::caractere(t, position + i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

int valeur(const QString& t, int position) {
    return Nombres::valeurEntier(Nombres::milieu(t, position, 2));
}

QString deuxChiffres(int v) {
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

} // namespace

namespace SynchroHeure {

std::optional<Heure> lireSaisie(const QString& texte) {
    QString t = texte.trimmed();
    t.remove(QLatin1Char(':'));
    if (t.isEmpty())
        return std::nullopt;
    // A short entry gets six zeros appended: "1230" becomes "1230000000", read as 12:30:00.
    if (t.size() < 6)
        t += QStringLiteral("000000");
    // Characters after the sixth are allowed only if they are all digits, such as the padding
    // zeros; "123010x" is refused.
    if (t.size() > 6 && !chiffres(t, 7, int(t.size()) - 6) && t.mid(6).trimmed().size() > 0)
        return std::nullopt;
    if (!chiffres(t, 1, 6))
        return std::nullopt;
    const Heure h{valeur(t, 1), valeur(t, 3), valeur(t, 5)};
    if (h.h > 23 || h.m > 59 || h.s > 59)
        return std::nullopt;
    return h;
}

// Checks only the dashes, the day digits and the time digits; the year and month are not checked.
bool participe(const QString& n) {
    if (n.size() < 20)
        return false;
    for (int p : {5, 8, 11, 18})
        if (Nombres::caractere(n, p) != QLatin1Char('-'))
            return false;
    if (!chiffres(n, 9, 2) || !chiffres(n, 12, 6))
        return false;
    return valeur(n, 12) < 24 && valeur(n, 14) < 60 && valeur(n, 16) < 60;
}

std::optional<Heure> heureDuNom(const QString& n) {
    if (!participe(n))
        return std::nullopt;
    return Heure{valeur(n, 12), valeur(n, 14), valeur(n, 16)};
}

// For example, from 10:05:30 to 09:10:00 the offset is {-1, 5, -30}; each unit is kept on its own.
Decalage decalage(const Heure& a, const Heure& n) {
    return {n.h - a.h, n.m - a.m, n.s - a.s};
}

// Example: 23:59:50 plus {0,0,15} gives s=65→5 and m=60→0, h=24→0, and the day goes up by one.
// Each unit borrows or carries at most once.
QString nouveauNom(const QString& nom, const Decalage& d) {
    int h = valeur(nom, 12) + d.h;
    int m = valeur(nom, 14) + d.m;
    int s = valeur(nom, 16) + d.s;
    const int jj = valeur(nom, 9);
    int jour = 0;
    if (s < 0) {
        s += 60;
        --m;
    }
    if (s >= 60) {
        s -= 60;
        ++m;
    }
    if (m < 0) {
        m += 60;
        --h;
    }
    if (m >= 60) {
        m -= 60;
        ++h;
    }
    // The hour wraps back and the day goes down by one; on day 01, jour stays 0, so the day is
    // left unchanged.
    if (h < 0) {
        h += 24;
        jour = jj - 1 < 1 ? 0 : jj - 1;
    }
    // The day goes up with no check against the month, so day 31 becomes 32.
    if (h >= 24) {
        h -= 24;
        jour = jj + 1;
    }
    // Indexes count from 0 here: 11, 13 and 15 are the hour, minute and second, and 8 is the day.
    QString r = nom;
    r.replace(11, 2, deuxChiffres(h));
    r.replace(13, 2, deuxChiffres(m));
    r.replace(15, 2, deuxChiffres(s));
    if (jour != 0)
        r.replace(8, 2, deuxChiffres(jour));
    return r;
}

// Only files are listed, sorted by name. Every file counts in fichiers, but only names that pass
// participe get a plan entry in the same folder, even if the new name is the same as the old one.
PlanDossier planifier(const QString& dossier, const Decalage& d) {
    PlanDossier p;
    const QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    p.fichiers = int(noms.size());
    for (const QString& n : noms)
        if (participe(n))
            p.plan.ajouter(dossier + QLatin1Char('/') + n, dossier + QLatin1Char('/') + nouveauNom(n, d));
    return p;
}

} // namespace SynchroHeure
