/*
 * Turns the lines of a text item into the text shown on screen and maps a colour word to a text
 * colour.
 */
#include "DiapositiveTexte.h"

namespace DiapositiveTexte {

namespace {

const QString kFinLigne = QStringLiteral("\r\n");

} // namespace

Decoupage decouper(const QStringList& lignes) {
    Decoupage d;
    QStringList suite;
    for (const QString& ligne : lignes) {
        // Once the text is long, every later line is kept as is, empty ones included.
        if (d.long_) {
            suite << ligne;
            continue;
        }
        if (ligne.isEmpty())
            continue;
        // This is the length the text would reach with this line and its CR LF. For example, 490
        // characters so far plus a 8-character line gives 490 + 2 + 8 = 500, which reaches
        // kLongueurMaxi and makes the text long.
        const qsizetype apres = d.texte.size() + (d.texte.isEmpty() ? 0 : kFinLigne.size()) + ligne.size();
        if (apres >= kLongueurMaxi) {
            d.long_ = true;
            suite << ligne;
            continue;
        }
        if (!d.texte.isEmpty())
            d.texte += kFinLigne;
        d.texte += ligne;
    }
    if (d.long_) {
        // The short part joined so far goes first, then the overflowing lines, all joined with CR
        // LF.
        QStringList tout;
        if (!d.texte.isEmpty())
            tout << d.texte;
        tout << suite;
        d.texte = tout.join(kFinLigne);
    }
    return d;
}

CouleurTexte couleur(const QString& mot) {
    const QString m = mot.trimmed();
    if (m == QLatin1String("Rouge"))
        return CouleurTexte::Rouge;
    if (m == QLatin1String("Bleu"))
        return CouleurTexte::Bleu;
    if (m == QLatin1String("Vert"))
        return CouleurTexte::Vert;
    if (m == QLatin1String("Jaune"))
        return CouleurTexte::Jaune;
    return CouleurTexte::Ordinaire;
}

} // namespace DiapositiveTexte
