/*
 * Turns one Fiche into one list line. An item whose texts hold a separator gets a null string.
 * Otherwise the fixed fields are joined by commas, then up to five keywords fill five slots and a
 * final "r" ends the line.
 */
#include "LignePhp.h"

#include <QStringList>

namespace {

bool separateur(const QString& texte) {
    for (const QChar c : texte)
        if (c == QLatin1Char(',') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return true;
    return false;
}

} // namespace

namespace LignePhp {

QString ligne(const Fiche& f) {
    if (separateur(f.clef) || separateur(f.nom) || separateur(f.dossier) || separateur(f.type) ||
        separateur(f.mots))
        return {};
    QString dossier = f.dossier;
    // Each "/" is doubled: "2004/Mer" is written "2004//Mer".
    dossier.replace(QLatin1Char('/'), QLatin1String("//"));
    // A month below 1 is written "00"; 3 becomes "03".
    const QString mois =
        f.mois < 1 ? QStringLiteral("00") : QString::number(f.mois).rightJustified(2, QLatin1Char('0'));
    QString l = QStringLiteral("1 ,") + f.clef + QLatin1Char(',') + f.nom + QLatin1Char(',') + dossier +
                QLatin1Char(',') + QString::number(f.annee) + QLatin1Char(',') + mois + QLatin1Char(',') +
                f.type + QStringLiteral(",r,") + QString::number(f.largeur) + QLatin1Char(',') +
                QString::number(f.hauteur) + QStringLiteral(",r,");
    // A word is what precedes each "-": text after the last one is not a word.
    QStringList mots = f.mots.split(QLatin1Char('-'));
    mots.removeLast();
    int ecrits = 0;
    for (const QString& m : mots) {
        if (ecrits == 5)
            break;
        l += m + QLatin1Char(',');
        ++ecrits;
    }
    l += QLatin1Char(' ');
    // Unused keyword slots become ", ". With "ciel-mer-" two words are written, then three
    // fillers.
    for (int i = ecrits; i < 5; ++i)
        l += QStringLiteral(", ");
    l += QStringLiteral(",r");
    return l;
}

} // namespace LignePhp
