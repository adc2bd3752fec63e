#include "CopieFichiers.h"

#include "EcritureProtegee.h"
#include "RaisonsSysteme.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path versChemin(const QString& chemin) {
    return fs::path(QFile::encodeName(chemin).toStdString());
}

int modeUnix(QFileDevice::Permissions p) {
    const int droits = int(p.toInt());
    return ((droits >> 12) & 7) << 6 | ((droits >> 4) & 7) << 3 | (droits & 7);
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
    // A program file is forced to the disk before it takes the old one's name: a power cut after the
    // rename would otherwise leave an empty program.
    EcritureProtegee::OptionsCopie options;
    options.temporaire = cible + kSuffixeCopie;
    options.mode = modeUnix(modeCopie(source, cible, programme));
    options.garderDate = true;
    QString raison;
    if (!EcritureProtegee::copier(source, cible, &raison, EcritureProtegee::Donnees::Utilisateur, options)) {
        dire(erreur, QStringLiteral("copie impossible vers ") + cible + QStringLiteral(" : ") + raison);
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
