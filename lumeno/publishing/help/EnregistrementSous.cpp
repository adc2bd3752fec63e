/*
 * Copies one photo into a chosen folder under its own file name and returns a Resultat whose issue
 * stays Echec until a case is settled. The checks run in order: the source must still be a file,
 * the target must not be the source itself, and an existing target that is a folder, is read-only
 * or is declined by the callback stops the copy. Only then does EcritureSure copy the file, after
 * which the owner's write bit and the source's modification time are put on the copy.
 */
#include "EnregistrementSous.h"

#include "EcritureSure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Uses the platform's file-name encoding, so std::filesystem sees the same bytes Qt would.
fs::path versChemin(const QString& chemin) {
    return fs::path(QFile::encodeName(chemin).toStdString());
}

bool memeFichier(const QString& a, const QString& b) {
    std::error_code ec;
    const bool meme = fs::equivalent(versChemin(a), versChemin(b), ec);
    // Any error, such as a target that does not exist yet, counts as different files.
    return !ec && meme;
}

} // namespace

namespace EnregistrementSous {

Resultat copier(const QString& source, const QString& dossierCible,
                const std::function<bool(const QString& cible)>& remplacer) {
    Resultat r;
    r.source = source;
    // Computed before the checks, so every Resultat names its target, even a failed one.
    r.cible = QDir(dossierCible).filePath(QFileInfo(source).fileName());
    const QFileInfo infoSource(source);
    if (!infoSource.isFile()) {
        r.erreur = QStringLiteral("la photo n'existe plus");
        return r;
    }
    // Catches the same file reached through another spelling or a link, which a string comparison
    // would miss.
    if (memeFichier(source, r.cible)) {
        r.issue = Issue::MemeFichier;
        return r;
    }
    const QFileInfo infoCible(r.cible);
    // isSymLink also catches a dangling link, which exists() reports as absent.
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
        // A null callback counts as a refusal.
        if (!remplacer || !remplacer(r.cible)) {
            r.issue = Issue::Annulee;
            return r;
        }
    }
    // Through the safe write: a full disk or a kill never leaves half a photo under its name, nor a
    // replaced one emptied.
    QString raison;
    if (!EcritureSure::copier(source, r.cible, &raison)) {
        r.erreur = raison;
        return r;
    }
    // Whatever permissions the copy got, the owner's write bit is added, so a later copy to this
    // name is not refused by the read-only check above.
    QFile::setPermissions(r.cible, QFile::permissions(r.cible) | QFileDevice::WriteOwner);
    {
        QFile f(r.cible);
        // If the open fails, the copy keeps its own time and the result is still Copiee.
        if (f.open(QIODevice::ReadWrite))
            f.setFileTime(infoSource.lastModified(), QFileDevice::FileModificationTime);
    }
    r.issue = Issue::Copiee;
    return r;
}

} // namespace EnregistrementSous
