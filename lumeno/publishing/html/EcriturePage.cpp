#include "EcriturePage.h"

#include "EchappementWeb.h"
#include "EcritureSure.h"
#include "Windows1252.h"

#include <QFile>
#include <QFileInfo>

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

// Every page, new or replaced, is written whole or not at all: a killed or full-disk run never
// leaves half a page under a page's name. Most pages of an album are new: each is created under its
// name once complete, which costs about what a plain write costs; one that exists goes through the
// program's safe write. Pages are not forced to the disk: an album is made again from the catalogue,
// and syncing every page made the generator several times slower than copying as many files.
bool ecrire(const QString& chemin, const QByteArray& contenu, QString* erreur) {
    if (!QFileInfo::exists(chemin) && EcritureSure::creer(chemin, contenu) == EcritureSure::Creation::Faite)
        return true;
    if (identique(chemin, contenu))
        return true;
    return EcritureSure::ecrire(chemin, contenu, erreur, EcritureSure::Donnees::Programme);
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
