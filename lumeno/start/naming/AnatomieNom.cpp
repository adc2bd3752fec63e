/*
 * Splits a file name into a base and a 3- or 4-character extension, and swaps a final space of the
 * base for the code-2 marker and back.
 */
#include "AnatomieNom.h"

QStringView extensionMedia(const QString& nomFichier) {
    const qsizetype n = nomFichier.size();
    if (n < 5)
        return {};
    // The 3-letter case is tried first. "photo.jpg" (n = 9) has its dot at index 5 and gives
    // "jpg"; "a.jpeg" has its dot at index 1 and gives "jpeg".
    if (nomFichier[n - 4] == QLatin1Char('.'))
        return QStringView(nomFichier).sliced(n - 3);
    if (nomFichier[n - 5] == QLatin1Char('.'))
        return QStringView(nomFichier).sliced(n - 4);
    return {};
}

AnatomieNom decouperNom(const QString& nomFichier) {
    AnatomieNom a;
    const QStringView extension = extensionMedia(nomFichier);
    if (extension.isEmpty())
        return a;
    const qsizetype point = nomFichier.size() - extension.size() - 1;
    a.media = true;
    a.base = nomFichier.left(point);
    a.extension = nomFichier.mid(point + 1);
    a.baseMarquee = marquerEspaceFinal(a.base);
    return a;
}

QString marquerEspaceFinal(const QString& base) {
    if (!base.endsWith(QLatin1Char(' ')))
        return base;
    QString m = base;
    // Only the last character changes, so a base ending in two spaces keeps the first one as a
    // space.
    m[m.size() - 1] = kMarqueEspaceFinal;
    return m;
}

QString retablirEspaceFinal(const QString& nomStocke) {
    if (!nomStocke.endsWith(kMarqueEspaceFinal))
        return nomStocke;
    QString r = nomStocke;
    r[r.size() - 1] = QLatin1Char(' ');
    return r;
}
