/*
 * Turns the EXIF date of a photo into a dated file-name prefix, and renames a file without ever
 * overwriting another. dateExif takes the first non-empty date text of three entries. prefixe
 * checks that text's shape and ranges and rebuilds it as a prefix. renommer then moves the file
 * under its new name.
 */
#include "RenommageExif.h"

#include "PhotoMetadonnees.h"

#include <TexteExif.h>

#include <QFile>
#include <QFileInfo>

namespace {

// Takes the entry's ASCII text up to its first zero byte and trims it. An absent tag gives an
// empty string, so dateExif moves on to its next candidate.
QString texteEntree(const Ifd& ifd, quint32 tag) {
    const EntreeIfd* e = ifd.trouver(tag);
    return e ? ChargementPhoto::avantZero(texteAscii(e->donnees)).trimmed() : QString();
}

// An empty view is rejected, so callers need no separate length check.
bool chiffres(QStringView t) {
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !t.isEmpty();
}

} // namespace

namespace RenommageExif {

QString dateExif(const BlocExif& bloc) {
    for (const auto& [ifd, tag] :
         {std::pair{&bloc.exif, 36868u}, std::pair{&bloc.exif, 36867u}, std::pair{&bloc.ifd0, 306u}}) {
        const QString t = texteEntree(*ifd, tag);
        if (!t.isEmpty())
            return t;
    }
    return {};
}

// Reads the digits at positions 0–3, 5–6 and 8–9 (date) and 11–12, 14–15 and 17–18 (time), and
// ignores anything after the 19th character. A year of exactly 1800 fails, and a text of 18
// characters returns empty before any check. The day is checked only against 1–31, whatever the
// month.
QString prefixe(const QString& d, bool compact, int AnneeMaxi) {
    if (d.size() < 19)
        return {};
    const QString forme = QStringLiteral("NNNN:NN:NN NN:NN:NN");
    for (int i = 0; i < 19; ++i) {
        const bool chiffre = forme[i] == QLatin1Char('N');
        // Each 'N' position must hold one ASCII digit, and each other position must match the
        // colon or space of the pattern exactly.
        if (chiffre ? !chiffres(QStringView(d).mid(i, 1)) : d[i] != forme[i])
            return {};
    }
    const int annee = d.left(4).toInt();
    const int mois = d.mid(5, 2).toInt();
    const int jour = d.mid(8, 2).toInt();
    if (annee <= 1800 || annee > AnneeMaxi || mois < 1 || mois > 12 || jour < 1 || jour > 31)
        return {};
    const QString heure = d.mid(11, 2) + d.mid(14, 2) + d.mid(17, 2);
    if (compact)
        return d.left(4) + d.mid(5, 2) + d.mid(8, 2) + QLatin1Char('-') + heure;
    return d.left(4) + QLatin1Char('-') + d.mid(5, 2) + QLatin1Char('-') + d.mid(8, 2) + QLatin1Char('-') +
           heure;
}

Resultat renommer(const QString& ancien, const QString& nouveau) {
    // QFileInfo::exists follows symbolic links, so a link whose target is gone would count as
    // free; the isSymLink test treats it as taken.
    if (QFileInfo::exists(nouveau) || QFileInfo(nouveau).isSymLink())
        return Resultat::Occupee;
    // QFile::rename refuses an existing target too, so a file that appears meanwhile is not replaced.
    return QFile::rename(ancien, nouveau) ? Resultat::Renommee : Resultat::Echec;
}

} // namespace RenommageExif
