#include "CopieFichiers.h"

#include "RaisonsSysteme.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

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

QFileDevice::Permissions modeCopie(const QString& source, const QString& cible, bool programme) {
    // A file that replaces another takes its mode: a program copied from a FAT stick or unpacked from
    // a zip made on Windows has no executable bit, and would leave an installation that cannot start.
    const QFileInfo ancien(cible);
    QFileDevice::Permissions p = ancien.exists() ? QFile::permissions(cible) : QFile::permissions(source);
    p |= QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (programme) {
        p |= QFileDevice::ExeOwner;
        if (p & QFileDevice::ReadGroup)
            p |= QFileDevice::ExeGroup;
        if (p & QFileDevice::ReadOther)
            p |= QFileDevice::ExeOther;
    }
    return p;
}

bool remplacer(const QString& source, const QString& cible, QString* erreur, bool programme) {
    const QFileInfo infoSource(source);
    if (!infoSource.isFile()) {
        dire(erreur, QStringLiteral("le fichier source n'existe pas"));
        return false;
    }
    if (memeEntree(source, cible)) {
        dire(erreur, QStringLiteral("la source et la cible sont le même fichier"));
        return false;
    }
    const QString temporaire = cible + kSuffixeCopie;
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
    // A program file must be whole on the disk before it takes the old one's name: a power cut
    // after the rename would otherwise leave an empty program.
    if (!sortie.flush() || ::fsync(sortie.handle()) != 0) {
        sortie.close();
        QFile::remove(temporaire);
        dire(erreur, QStringLiteral("copie interrompue vers ") + temporaire);
        return false;
    }
    sortie.close();
    if (!QFile::setPermissions(temporaire, modeCopie(source, cible, programme))) {
        QFile::remove(temporaire);
        dire(erreur, QStringLiteral("le mode de ") + temporaire + QStringLiteral(" ne peut pas être réglé"));
        return false;
    }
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
