#include "DateAppareil.h"

#include <QDate>

#include <algorithm>

namespace {

bool chiffre(QStringView t, qsizetype i) {
    return i >= 0 && i < t.size() && t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9');
}

int valeur(QStringView t, qsizetype debut, qsizetype longueur) {
    int v = 0;
    for (qsizetype k = debut; k < debut + longueur; ++k)
        v = v * 10 + (t[k].unicode() - u'0');
    return v;
}

bool jourReel(int annee, int mois, int jour) {
    return mois >= 1 && mois <= 12 && jour >= 1 && jour <= QDate(annee, mois, 1).daysInMonth();
}

// The prefixes that phones and cameras put before a counter or a date (views keep their length:
// every undated photo of a scan is compared with them).
constexpr QStringView kPrefixes[] = {
    u"WhatsApp Image",
    u"WhatsApp Video",
    u"WhatsApp Audio",
    u"Screenshot",
    u"MVIMG",
    u"DSCN",
    u"DSCF",
    u"CIMG",
    u"GOPR",
    u"PANO",
    u"IMG",
    u"PXL",
    u"VID",
    u"DSC",
    u"MOV",
    u"SAM",
    u"DJI",
};

} // namespace

QString sansPrefixeAppareil(const QString& base) {
    if (base.isEmpty())
        return base;
    const QChar premiere = base.front();
    for (const QStringView prefixe : kPrefixes) {
        if (prefixe.front() != premiere || !base.startsWith(prefixe))
            continue;
        // "IMGS_Noel" or "Samedi" start with a prefix's letters but are words of their own.
        const qsizetype n = prefixe.size();
        if (n < base.size() && base[n].isLetter())
            continue;
        QString r = base;
        std::fill_n(r.begin(), n, QLatin1Char(' '));
        return r;
    }
    return base;
}

bool lireDateNomAppareil(const QString& base, int AnneeMaxi, DateNomAppareil* date) {
    const QStringView t = base;
    qsizetype i = 0;
    while (i < t.size()) {
        if (!chiffre(t, i)) {
            ++i;
            continue;
        }
        qsizetype fin = i;
        while (chiffre(t, fin))
            ++fin;
        const qsizetype longueur = fin - i;
        int annee = 0, mois = 0, jour = 0;
        qsizetype finDate = -1;
        // AAAAMMJJ, alone or followed at once by the time (hhmmss, hhmmssmmm).
        if (longueur == 8 || longueur == 14 || longueur == 17) {
            annee = valeur(t, i, 4);
            mois = valeur(t, i + 4, 2);
            jour = valeur(t, i + 6, 2);
            finDate = i + 8;
        } else if (longueur == 4 && fin + 5 < t.size() && t[fin] == QLatin1Char('-') && chiffre(t, fin + 1) &&
                   chiffre(t, fin + 2) && t[fin + 3] == QLatin1Char('-') && chiffre(t, fin + 4) &&
                   chiffre(t, fin + 5) && !chiffre(t, fin + 6)) {
            // AAAA-MM-JJ
            annee = valeur(t, i, 4);
            mois = valeur(t, fin + 1, 2);
            jour = valeur(t, fin + 4, 2);
            finDate = fin + 6;
        }
        if (finDate > 0 && annee > 1799 && annee <= AnneeMaxi && jourReel(annee, mois, jour)) {
            if (date) {
                date->annee = annee;
                date->mois = mois;
                // The date and the time after it carry no words; nor does the camera's prefix.
                qsizetype finTemps = finDate;
                if (finTemps < t.size() &&
                    (t[finTemps] == QLatin1Char('_') || t[finTemps] == QLatin1Char('-')) &&
                    chiffre(t, finTemps + 1)) {
                    ++finTemps;
                    while (chiffre(t, finTemps))
                        ++finTemps;
                }
                QString mots = base;
                mots.replace(i, finTemps - i, QString(finTemps - i, QLatin1Char(' ')));
                date->baseMots = sansPrefixeAppareil(mots);
            }
            return true;
        }
        i = fin;
    }
    return false;
}
