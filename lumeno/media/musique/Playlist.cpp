/*
 * Keeps the playlist as a vector of entries split into folder, name and extension, capped at
 * kMaxi. ajouter and supprimer edit it one entry at a time. lireM3U replaces it from an M3U file's
 * lines, and lignesM3U writes it back as paths. nomFichier checks a name typed for saving.
 */
#include "Playlist.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

QStringList Playlist::noms() const {
    QStringList l;
    for (const Entree& e : entrees_)
        l << e.nom;
    return l;
}

Playlist::Entree Playlist::decouper(const QString& chemin) {
    Entree e;
    // For example "/m/Aria.mp3" gives barre 2, dossier "/m/", nom "Aria" and extension ".mp3".
    // With no slash, barre is -1 and dossier is empty.
    const int barre = int(chemin.lastIndexOf(QLatin1Char('/')));
    e.dossier = chemin.left(barre + 1);
    const QString fichier = chemin.mid(barre + 1);
    // The name drops the last four characters; max keeps it empty rather than negative for a
    // shorter file name.
    e.nom = fichier.left(std::max<qsizetype>(0, fichier.size() - 4));
    e.extension = chemin.right(4);
    return e;
}

bool Playlist::ajouter(const QString& chemin) {
    if (nombre() >= kMaxi)
        return false;
    entrees_.push_back(decouper(chemin));
    return true;
}

void Playlist::supprimer(int i) {
    // An index out of range is ignored.
    if (i >= 0 && i < nombre())
        entrees_.erase(entrees_.begin() + i);
}

QStringList Playlist::lignesM3U() const {
    // An empty first line is written before the paths.
    QStringList l{QString()};
    for (const Entree& e : entrees_)
        l << e.chemin();
    return l;
}

QStringList Playlist::lignes(const QString& texte) {
    // Each line is split again on any line ending, so text holding a bare CR or an embedded
    // newline comes apart.
    static const QRegularExpression fins(QStringLiteral("\r\n|\r|\n"));
    return texte.split(fins);
}

void Playlist::lireM3U(const QStringList& lignesFichier, const QString& dossierPlaylist) {
    entrees_.clear();
    QString dossier = dossierPlaylist;
    if (!dossier.endsWith(QLatin1Char('/')))
        dossier += QLatin1Char('/');
    for (const QString& brute : lignesFichier) {
        for (const QString& l : lignes(brute)) {
            // Reading stops at kMaxi entries, and the rest of the file is dropped.
            if (nombre() >= kMaxi)
                return;
            const QString ligne = l.trimmed();
            // Comment lines starting with # are skipped, and so are lines under five characters,
            // too short for a name plus a four-character extension.
            if (ligne.isEmpty() || ligne.startsWith(QLatin1Char('#')) || ligne.size() < 5)
                continue;
            // Binary junk is no path.
            if (std::any_of(ligne.begin(), ligne.end(), [](QChar c) { return c.unicode() < 32; }))
                continue;
            Entree e;
            // A slash past the second character, or a leading one, means the line carries a
            // folder.
            if (ligne.indexOf(QLatin1Char('/'), 2) >= 0 || ligne.startsWith(QLatin1Char('/'))) {
                e = decouper(ligne);
                // A folder relative to the playlist.
                if (!QDir::isAbsolutePath(e.dossier))
                    e.dossier = dossier + e.dossier;
            } else {
                e.dossier = dossier;
                // A bare file name lives in the playlist's own folder.
                e.nom = ligne.left(ligne.size() - 4);
                e.extension = ligne.right(4);
            }
            entrees_.push_back(e);
        }
    }
}

QString Playlist::nomFichier(const QString& saisie) {
    const QString nom = saisie.trimmed();
    if (nom.isEmpty())
        return QStringLiteral("Liste sans nom");
    // A null result marks a refused name: "." and "..", slashes, backslashes and control
    // characters are refused.
    if (nom == QLatin1String(".") || nom == QLatin1String(".."))
        return {};
    for (const QChar c : nom)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 32 || c.unicode() == 127)
            return {};
    return nom;
}
