#include "CopieFichiers.h"

#include "RaisonsSysteme.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path versChemin(const QString& chemin) {
    return fs::path(QFile::encodeName(chemin).toStdString());
}

void dire(QString* erreur, const QString& texte) {
    if (erreur)
        *erreur = texte;
}

} // namespace

namespace CopieFichiers {

bool memeEntree(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    std::error_code ec;
    const bool meme = fs::equivalent(versChemin(a), versChemin(b), ec);
    return !ec && meme;
}

bool remplacer(const QString& source, const QString& cible, QString* erreur) {
    const QFileInfo infoSource(source);
    if (!infoSource.isFile()) {
        dire(erreur, QStringLiteral("le fichier source n'existe pas"));
        return false;
    }
    if (memeEntree(source, cible)) {
        dire(erreur, QStringLiteral("la source et la cible sont le même fichier"));
        return false;
    }
    const QString temporaire = cible + QStringLiteral(".maj-copie");
    QFile::remove(temporaire);
    QFile entree(source);
    QFile sortie(temporaire);
    if (!entree.open(QIODevice::ReadOnly)) {
        dire(erreur, QStringLiteral("lecture impossible de ") + source);
        return false;
    }
    if (!sortie.open(QIODevice::WriteOnly)) {
        dire(erreur, QStringLiteral("écriture impossible de ") + temporaire);
        return false;
    }
    char tampon[64 * 1024];
    while (true) {
        const qint64 lus = entree.read(tampon, sizeof tampon);
        if (lus < 0 || (lus > 0 && sortie.write(tampon, lus) != lus)) {
            sortie.close();
            QFile::remove(temporaire);
            dire(erreur, QStringLiteral("copie interrompue vers ") + temporaire);
            return false;
        }
        if (lus == 0)
            break;
    }
    if (!sortie.flush()) {
        sortie.close();
        QFile::remove(temporaire);
        dire(erreur, QStringLiteral("copie interrompue vers ") + temporaire);
        return false;
    }
    sortie.close();
    QFile::setPermissions(temporaire, infoSource.permissions() | QFileDevice::WriteOwner);
    {
        QFile date(temporaire);
        if (date.open(QIODevice::ReadWrite))
            date.setFileTime(infoSource.lastModified(), QFileDevice::FileModificationTime);
    }
    std::error_code ec;
    fs::rename(versChemin(temporaire), versChemin(cible), ec);
    if (ec) {
        QFile::remove(temporaire);
        dire(erreur, RaisonsSysteme::depuisErrno(ec.value()));
        return false;
    }
    return true;
}

bool rendreModifiable(const QString& fichier) {
    const QFileDevice::Permissions p = QFile::permissions(fichier);
    if (!(p & QFileDevice::WriteOwner))
        QFile::setPermissions(fichier, p | QFileDevice::WriteOwner);
    return QFile::permissions(fichier) & QFileDevice::WriteOwner;
}

bool effacer(const QString& fichier, QString* erreur) {
    std::error_code ec;
    const fs::file_status statut = fs::symlink_status(versChemin(fichier), ec);
    if (ec || !fs::exists(statut))
        return true;
    if (fs::is_directory(statut)) {
        dire(erreur, fichier + QStringLiteral(" est un dossier"));
        return false;
    }
    fs::remove(versChemin(fichier), ec);
    if (ec) {
        dire(erreur, RaisonsSysteme::depuisErrno(ec.value()));
        return false;
    }
    return true;
}

} // namespace CopieFichiers
