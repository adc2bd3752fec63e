#include "EnregistrementSous.h"

#include "ErreursSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path versChemin(const QString& chemin) {
    return fs::path(QFile::encodeName(chemin).toStdString());
}

bool memeFichier(const QString& a, const QString& b) {
    std::error_code ec;
    const bool meme = fs::equivalent(versChemin(a), versChemin(b), ec);
    return !ec && meme;
}

} // namespace

namespace EnregistrementSous {

Resultat copier(const QString& source, const QString& dossierCible,
                const std::function<bool(const QString& cible)>& remplacer) {
    Resultat r;
    r.source = source;
    r.cible = QDir(dossierCible).filePath(QFileInfo(source).fileName());
    const QFileInfo infoSource(source);
    if (!infoSource.isFile()) {
        r.erreur = QStringLiteral("la photo n'existe plus");
        return r;
    }
    if (memeFichier(source, r.cible)) {
        r.issue = Issue::MemeFichier;
        return r;
    }
    const QFileInfo infoCible(r.cible);
    if (infoCible.exists() || infoCible.isSymLink()) {
        if (infoCible.isDir()) {
            r.erreur = QStringLiteral("un dossier porte ce nom");
            return r;
        }
        // A file marked read-only keeps its content, as its owner asked.
        if (!(QFile::permissions(r.cible) & QFileDevice::WriteOwner)) {
            r.erreur = QStringLiteral("le fichier est en lecture seule");
            return r;
        }
        if (!remplacer || !remplacer(r.cible)) {
            r.issue = Issue::Annulee;
            return r;
        }
    }
    const QString temporaire = r.cible + QStringLiteral(".copie-lumeno");
    QFile::remove(temporaire);
    if (!QFile::copy(source, temporaire)) {
        QFile::remove(temporaire);
        r.erreur = QStringLiteral("écriture impossible dans ") + dossierCible;
        return r;
    }
    QFile::setPermissions(temporaire, infoSource.permissions() | QFileDevice::WriteOwner);
    {
        QFile f(temporaire);
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(infoSource.lastModified(), QFileDevice::FileModificationTime);
    }
    std::error_code ec;
    fs::rename(versChemin(temporaire), versChemin(r.cible), ec);
    if (ec) {
        QFile::remove(temporaire);
        r.erreur = ErreursSysteme::depuisErrno(ec.value());
        return r;
    }
    r.issue = Issue::Copiee;
    return r;
}

} // namespace EnregistrementSous
