/*
 * File-name rules and folder listings for the explorer panel. They split off an extension, bring
 * it to its stored spelling, decide what the folder slideshow shows, and list files and
 * sub-folders.
 */
#include "FichiersExplorateur.h"

#include <QDir>

#include <algorithm>

namespace FichiersExplorateur {

QString extension(const QString& nom) {
    // Only a dot fourth or fifth from the end counts. "photo.jpg" (9 characters, dot at 5) gives
    // "jpg" and "clip.webm" gives "webm", while "archive.gz" or "README" give an empty string.
    const qsizetype n = nom.size();
    if (n >= 4 && nom.at(n - 4) == QLatin1Char('.'))
        return nom.right(3);
    if (n >= 5 && nom.at(n - 5) == QLatin1Char('.'))
        return nom.right(4);
    return {};
}

QString nomSansExtension(const QString& nom) {
    const QString e = extension(nom);
    // The extra 1 removes the dot: "photo.jpg" gives "photo". A name without an extension comes
    // back whole.
    return e.isEmpty() ? nom : nom.left(nom.size() - e.size() - 1);
}

QString normaliser(const QString& e) {
    struct Forme {
        QStringList ecrites;
        const char* stockee;
    };
    static const Forme formes[] = {
        {{"jpG", "JpG"}, "jpg"},
        {{"asX", "ASX", "Asx", "ASx"}, "asx"},
        {{"asF", "ASF", "Asf", "ASf"}, "asf"},
        {{"mpE", "MPE", "Mpe", "MPe"}, "mpe"},
        {{"wmV", "WMV", "Wmv", "WMv"}, "wmv"},
        {{"MP2", "Mp2", "mP2"}, "mp2"},
        {{"rmI", "RMI", "Rmi"}, "rmi"},
        {{"WMA", "Wma"}, "wma"},
        {{"MPeg", "MPEG", "Mpeg", "MPEg", "mpeg"}, "m99"},
    };
    // The first entry holding the exact spelling wins. Spellings listed nowhere, "JPG" and "jpg"
    // among them, pass through unchanged.
    for (const Forme& f : formes)
        if (f.ecrites.contains(e))
            return QLatin1String(f.stockee);
    return e;
}

bool affichable(const QString& e) {
    static const QStringList montres{"JPG", "jpg", "Jpg", "gif", "GIF", "Gif", "bmp", "BMP", "Bmp",
                                     "txt", "TXT", "Txt", "txr", "TXR", "Txr", "wav", "WAV", "Wav",
                                     "avi", "AVI", "Avi", "mpg", "MPG", "Mpg", "asx", "mpe", "wmv",
                                     "m99", "asf", "MP3", "Mp3", "mp3", "wma", "rmi", "mp2"};
    return montres.contains(e);
}

QString libelleSansMiniature(const QString& e) {
    if (e == QLatin1String("TXT") || e == QLatin1String("Txt") || e == QLatin1String("txt"))
        return QStringLiteral("Format Texte : ") + e;
    if (e == QLatin1String("JPG") || e == QLatin1String("Jpg") || e == QLatin1String("jpg"))
        return QStringLiteral("Photo type : JPG");
    if (e == QLatin1String("AVI") || e == QLatin1String("Avi") || e == QLatin1String("avi"))
        return QStringLiteral("Vidéo type : AVI");
    return QStringLiteral("Format type : ") + e;
}

namespace {

QStringList liste(const QString& dossier, QDir::Filters filtres) {
    // NoDotAndDotDot drops "." and "..", the filter below drops the other names starting with a
    // dot, and the sort ignores case.
    QStringList noms = QDir(dossier).entryList(filtres | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    noms.erase(std::remove_if(noms.begin(), noms.end(), [](const QString& n) { return n.startsWith('.'); }),
               noms.end());
    return noms;
}

} // namespace

QStringList fichiers(const QString& dossier) {
    return liste(dossier, QDir::Files);
}

QStringList sousDossiers(const QString& dossier) {
    // Symbolic links to folders are not listed.
    return liste(dossier, QDir::Dirs | QDir::NoSymLinks);
}

} // namespace FichiersExplorateur
