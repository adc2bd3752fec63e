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
#include <functional>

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

bool toutEcrire(int fd, const char* p, qint64 reste, int* numero) {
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

// Puts a new file in place of chemin: remplir writes its bytes into the open temporary and returns
// false with errno's number in *numero on failure. mode < 0: the replaced file's permission bits.
bool remplacer(const QString& chemin, const std::function<bool(int fd, int* numero)>& remplir,
               QString* raison, EcritureSure::Donnees donnees, int mode = -1) {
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
    if (mode >= 0)
        ::fchmod(fd, mode_t(mode) & 07777);
    else if (existe)
        ::fchmod(fd, avant.st_mode & 07777);

    int numero = 0;
    bool ok = remplir(fd, &numero);
    if (ok && donnees == EcritureSure::Donnees::Utilisateur && synchroniser(fd) != 0) {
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
    if (donnees == EcritureSure::Donnees::Utilisateur)
        synchroniserDossier(dossier);
    return true;
}

} // namespace

namespace EcritureSure {

bool ecrire(const QString& chemin, const QByteArray& octets, QString* raison, Donnees donnees) {
    return remplacer(
        chemin,
        [&octets](int fd, int* numero) { return toutEcrire(fd, octets.constData(), octets.size(), numero); },
        raison, donnees);
}

Creation creer(const QString& chemin, const QByteArray& octets) {
#ifdef O_TMPFILE
    const QString dossier = QFileInfo(chemin).absolutePath();
    const int fd = ::open(QFile::encodeName(dossier).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return Creation::Impossible;
    int numero = 0;
    bool ok = toutEcrire(fd, octets.constData(), octets.size(), &numero);
    // Linked under its name through /proc: linkat() never replaces a file, so a name taken meanwhile
    // is left alone.
    if (ok && ::linkat(AT_FDCWD, QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(), AT_FDCWD,
                       QFile::encodeName(chemin).constData(), AT_SYMLINK_FOLLOW) != 0) {
        numero = errno;
        ok = false;
    }
    ::close(fd); // the anonymous file goes with its last descriptor when it was not linked
    if (ok)
        return Creation::Faite;
    return numero == EEXIST ? Creation::Existe : Creation::Impossible;
#else
    Q_UNUSED(chemin);
    Q_UNUSED(octets);
    return Creation::Impossible;
#endif
}

bool copier(const QString& source, const QString& cible, QString* raison, Donnees donnees) {
    const QByteArray sourceLocale = QFile::encodeName(source);
    // Only a regular file is copied: a FIFO would block, a device would never end.
    const int entree = ::open(sourceLocale.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (entree < 0)
        return echec(raison, errno);
    struct stat infoSource {};
    if (::fstat(entree, &infoSource) != 0 || !S_ISREG(infoSource.st_mode)) {
        ::close(entree);
        if (raison)
            *raison = S_ISDIR(infoSource.st_mode) ? ErreursSysteme::depuisErrno(EISDIR)
                                                  : QStringLiteral("ce n'est pas un fichier ordinaire");
        return false;
    }
    // Copied onto itself, the file would be emptied by its own copy's commit.
    struct stat infoCible {};
    const bool cibleExiste = ::stat(QFile::encodeName(cible).constData(), &infoCible) == 0;
    if (cibleExiste && infoCible.st_dev == infoSource.st_dev && infoCible.st_ino == infoSource.st_ino) {
        ::close(entree);
        if (raison)
            *raison = QStringLiteral("la source et la cible sont le même fichier");
        return false;
    }
    const bool ok = remplacer(
        cible,
        [entree](int fd, int* numero) {
            char tampon[64 * 1024];
            for (;;) {
                const ssize_t lus = ::read(entree, tampon, sizeof tampon);
                if (lus < 0 && errno == EINTR)
                    continue;
                if (lus < 0) {
                    *numero = errno;
                    return false;
                }
                if (lus == 0)
                    return true;
                if (!toutEcrire(fd, tampon, lus, numero))
                    return false;
            }
        },
        raison, donnees, cibleExiste ? -1 : int(infoSource.st_mode));
    ::close(entree);
    return ok;
}

bool estTemporaire(const QString& nomFichier) {
    // Upper-case letters too: the workbook's temporaries get their letters from QTemporaryFile.
    static const QRegularExpression forme(QStringLiteral("^\\.lumeno-[A-Za-z0-9]{%1}\\.tmp$").arg(kLettres));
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
