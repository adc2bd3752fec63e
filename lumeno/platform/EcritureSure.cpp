#include "EcritureSure.h"

#include "ErreursSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

const QString kPrefixe = QStringLiteral(".lumeno-");
const QString kSuffixe = QStringLiteral(".tmp");
constexpr int kLettres = 6;

QString nomTemporaire() {
    static const char lettres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString nom = kPrefixe;
    for (int i = 0; i < kLettres; ++i)
        nom += QLatin1Char(lettres[QRandomGenerator::global()->bounded(int(sizeof lettres) - 1)]);
    return nom + kSuffixe;
}

bool echec(QString* raison, int numero) {
    if (raison)
        *raison = ErreursSysteme::depuisErrno(numero);
    return false;
}

// The file a link points to, so the link stays and its target is replaced.
QString cibleReelle(const QString& chemin) {
    const QFileInfo info(chemin);
    if (info.isSymLink() && info.exists())
        return info.canonicalFilePath();
    return chemin;
}

bool toutEcrire(int fd, const QByteArray& octets, int* numero) {
    const char* p = octets.constData();
    qint64 reste = octets.size();
    while (reste > 0) {
        const ssize_t ecrits = ::write(fd, p, size_t(reste));
        if (ecrits < 0 && errno == EINTR)
            continue;
        if (ecrits <= 0) {
            // A write cut short by a full disk or a size limit says why only on the next try.
            *numero = ecrits < 0 ? errno : ENOSPC;
            return false;
        }
        p += ecrits;
        reste -= ecrits;
    }
    return true;
}

int synchroniser(int fd) {
    int r;
    do
        r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    return r;
}

void synchroniserDossier(const QString& dossier) {
    const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        synchroniser(fd);
        ::close(fd);
    }
}

} // namespace

namespace EcritureSure {

bool ecrire(const QString& chemin, const QByteArray& octets, QString* raison, Donnees donnees) {
    const QString cible = cibleReelle(chemin);
    const QString dossier = QFileInfo(cible).absolutePath();
    const QByteArray cibleLocale = QFile::encodeName(cible);
    struct stat avant {};
    const bool existe = ::stat(cibleLocale.constData(), &avant) == 0;
    if (existe && S_ISDIR(avant.st_mode))
        return echec(raison, EISDIR);
    if (existe && !S_ISREG(avant.st_mode))
        return echec(raison, EINVAL);

    QByteArray temporaire;
    int fd = -1;
    for (int essai = 0; essai < 100 && fd < 0; ++essai) {
        temporaire = QFile::encodeName(dossier + QLatin1Char('/') + nomTemporaire());
        // Exclusive: never an existing file, nor a link planted under the name.
        fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return echec(raison, errno);
    }
    if (fd < 0)
        return echec(raison, EEXIST);
    if (existe)
        ::fchmod(fd, avant.st_mode & 07777);

    int numero = 0;
    bool ok = toutEcrire(fd, octets, &numero);
    if (ok && donnees == Donnees::Utilisateur && synchroniser(fd) != 0) {
        numero = errno;
        ok = false;
    }
    // Some file systems (network ones) report a failed write only at the close.
    if (::close(fd) != 0 && ok && errno != EINTR) {
        numero = errno;
        ok = false;
    }
    if (ok && ::rename(temporaire.constData(), cibleLocale.constData()) != 0) {
        numero = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporaire.constData());
        return echec(raison, numero);
    }
    if (donnees == Donnees::Utilisateur)
        synchroniserDossier(dossier);
    return true;
}

bool estTemporaire(const QString& nomFichier) {
    static const QRegularExpression forme(QStringLiteral("^\\.lumeno-[a-z0-9]{%1}\\.tmp$").arg(kLettres));
    return forme.match(nomFichier).hasMatch();
}

int nettoyer(const QString& dossier) {
    int retires = 0;
    const QStringList noms = QDir(dossier).entryList({kPrefixe + QLatin1Char('*') + kSuffixe},
                                                     QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nom : noms) {
        if (estTemporaire(nom) && QFile::remove(QDir(dossier).filePath(nom)))
            ++retires;
    }
    return retires;
}

} // namespace EcritureSure
