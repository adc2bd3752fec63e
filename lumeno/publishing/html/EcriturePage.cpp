#include "EcriturePage.h"

#include "EchappementWeb.h"
#include "Windows1252.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace EcriturePage {

namespace {

bool identique(const QString& chemin, const QByteArray& contenu) {
    QFile f(chemin);
    return f.exists() && f.size() == contenu.size() && f.open(QIODevice::ReadOnly) && f.readAll() == contenu;
}

} // namespace

QByteArray encoder(const QStringList& lignes) {
    qsizetype taille = 0;
    for (const QString& l : lignes)
        taille += l.size() + 2;
    QString texte;
    texte.reserve(taille);
    for (const QString& l : lignes) {
        texte += l;
        texte += QLatin1String("\r\n");
    }
    return Windows1252::encode(EchappementWeb::references(texte));
}

// A page that exists is written beside its target and renamed over it, so a reader never meets half
// a page.
// It is not forced to the disk: an album is made again from the catalogue, and syncing every page
// made the generator several times slower than copying as many files.
bool ecrire(const QString& chemin, const QByteArray& contenu, QString* erreur) {
    // A new page replaces nothing: it is written in place, and taken away again if the write fails.
    QFile nouveau(chemin);
    if (nouveau.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (nouveau.write(contenu) == contenu.size() && nouveau.flush())
            return true;
        if (erreur)
            *erreur = nouveau.errorString();
        nouveau.close();
        nouveau.remove();
        return false;
    }
    if (identique(chemin, contenu))
        return true;
    const QString temporaire = chemin + QStringLiteral(".lumeno-ecriture");
    QFile f(temporaire);
    bool ok =
        f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenu) == contenu.size() && f.flush();
    const QString raison = f.errorString();
    f.close();
    if (ok &&
        std::rename(QFile::encodeName(temporaire).constData(), QFile::encodeName(chemin).constData()) != 0) {
        ok = false;
        if (erreur)
            *erreur = QString::fromLocal8Bit(std::strerror(errno));
    } else if (!ok && erreur)
        *erreur = raison;
    if (!ok)
        QFile::remove(temporaire);
    return ok;
}

bool ecrire(const QString& chemin, const QStringList& lignes, QString* erreur) {
    return ecrire(chemin, encoder(lignes), erreur);
}

bool ouvrable(const QString& chemin, QString* erreur) {
    const bool existait = QFileInfo::exists(chemin);
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (erreur)
            *erreur = f.errorString();
        return false;
    }
    f.close();
    if (!existait)
        f.remove();
    return true;
}

} // namespace EcriturePage
