/*
 * Replaces files so that a reader sees either the whole old content or the whole new content. The
 * new bytes go into a temporary file in the target's own folder; that file gets the right mode
 * and, optionally, a date; for user data it is flushed to disk; and it is then renamed over the
 * target, with the folder synced afterwards. Temporary names follow a fixed pattern, so
 * estTemporaire and nettoyer can recognise and delete copies that an interrupted run left behind.
 * Every failure reports an errno-based reason through the optional raison pointer.
 */
#include "EcritureProtegee.h"

#include "RaisonsSysteme.h"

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

const QString kPrefixe = QStringLiteral(".lumenomaj-");
const QString kSuffixe = QStringLiteral(".tmp");
constexpr int kLettres = 8;

QString nomTemporaire() {
    static const char lettres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString nom = kPrefixe;
    for (int i = 0; i < kLettres; ++i)
        nom += QLatin1Char(lettres[QRandomGenerator::global()->bounded(int(sizeof lettres) - 1)]);
    return nom + kSuffixe;
}

bool echec(QString* raison, int numero) {
    if (raison)
        *raison = RaisonsSysteme::depuisErrno(numero);
    return false;
}

QString cibleReelle(const QString& chemin) {
    const QFileInfo info(chemin);
    // A link is resolved so that the rename replaces the file it points to and the link itself
    // survives. A dangling link has no target, so the link itself is replaced.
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
    // Syncing the folder makes the rename durable as well as the data. Any failure to open or sync
    // the folder is ignored.
    const int fd = ::open(QFile::encodeName(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        synchroniser(fd);
        ::close(fd);
    }
}

} // namespace

namespace EcritureProtegee {

int creerTemporaire(const QString& dossier, QString* chemin, QString* raison) {
    // O_EXCL never reuses an existing file. Only a name clash leads to another try, up to 100
    // tries; any other error ends the loop at once.
    for (int essai = 0; essai < 100; ++essai) {
        const QString nom = QDir(dossier).filePath(nomTemporaire());
        const int fd =
            ::open(QFile::encodeName(nom).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            *chemin = nom;
            return fd;
        }
        if (errno != EEXIST) {
            echec(raison, errno);
            return -1;
        }
    }
    echec(raison, EEXIST);
    return -1;
}

namespace {

// Puts a new file in place of chemin: remplir writes its bytes into the open temporary and returns
// false with errno's number in *numero on failure.
bool remplacer(const QString& chemin, const std::function<bool(int fd, int* numero)>& remplir,
               QString* raison, Donnees donnees, const OptionsCopie& options = {},
               const timespec* date = nullptr) {
    const QString cible = cibleReelle(chemin);
    // The temporary file lives in the target's folder, because rename only works within one file
    // system.
    const QString dossier = QFileInfo(cible).absolutePath();
    const QByteArray cibleLocale = QFile::encodeName(cible);
    struct stat avant {};
    const bool existe = ::stat(cibleLocale.constData(), &avant) == 0;
    if (existe && S_ISDIR(avant.st_mode))
        return echec(raison, EISDIR);
    if (existe && !S_ISREG(avant.st_mode))
        return echec(raison, EINVAL);

    QString temporaire;
    int fd = -1;
    if (options.temporaire.isEmpty()) {
        fd = creerTemporaire(dossier, &temporaire, raison);
    } else {
        temporaire = options.temporaire;
        // A copy an earlier run left under that name goes; a folder or a link by that name stays and
        // the exclusive open below refuses it.
        const QFileInfo reste(temporaire);
        if (reste.isFile() && !reste.isSymLink())
            QFile::remove(temporaire);
        fd = ::open(QFile::encodeName(temporaire).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0)
            echec(raison, errno == EEXIST && reste.isDir() ? EISDIR : errno);
    }
    if (fd < 0)
        return false;
    const QByteArray temporaireLocal = QFile::encodeName(temporaire);
    // An explicit mode wins, otherwise the old file's mode is kept. A new file with neither keeps
    // 0666 as reduced by the umask.
    if (options.mode >= 0)
        ::fchmod(fd, mode_t(options.mode) & 07777);
    else if (existe)
        ::fchmod(fd, avant.st_mode & 07777);

    int numero = 0;
    bool ok = remplir(fd, &numero);
    if (ok && date) {
        // Only the modification time is set; the access time is left alone. This is done after all
        // the writes, because a later write would change the date again.
        const timespec temps[2] = {{0, UTIME_OMIT}, *date};
        ::futimens(fd, temps);
    }
    if (ok && donnees == Donnees::Utilisateur && synchroniser(fd) != 0) {
        numero = errno;
        ok = false;
    }
    // Some file systems (network ones) report a failed write only at the close.
    if (::close(fd) != 0 && ok && errno != EINTR) {
        numero = errno;
        ok = false;
    }
    // The rename is the commit point: until it succeeds the target still holds its old content.
    // Any failure before it deletes the temporary file.
    if (ok && ::rename(temporaireLocal.constData(), cibleLocale.constData()) != 0) {
        numero = errno;
        ok = false;
    }
    if (!ok) {
        ::unlink(temporaireLocal.constData());
        return echec(raison, numero);
    }
    if (donnees == Donnees::Utilisateur)
        synchroniserDossier(dossier);
    return true;
}

} // namespace

bool ecrire(const QString& chemin, const QByteArray& octets, QString* raison, Donnees donnees) {
    return remplacer(
        chemin,
        [&octets](int fd, int* numero) { return toutEcrire(fd, octets.constData(), octets.size(), numero); },
        raison, donnees);
}

bool copier(const QString& source, const QString& cible, QString* raison, Donnees donnees,
            OptionsCopie options) {
    // Only a regular file is copied: a FIFO would block, a device would never end.
    const int entree = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (entree < 0)
        return echec(raison, errno);
    struct stat infoSource {};
    if (::fstat(entree, &infoSource) != 0 || !S_ISREG(infoSource.st_mode)) {
        ::close(entree);
        if (raison)
            *raison = S_ISDIR(infoSource.st_mode) ? RaisonsSysteme::depuisErrno(EISDIR)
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
    // A new target gets the source's permissions. An existing target keeps its own, through
    // remplacer.
    if (options.mode < 0 && !cibleExiste)
        options.mode = int(infoSource.st_mode & 07777);
    const bool ok = remplacer(
        cible,
        [entree](int fd, int* numero) {
            // The 64 KiB buffer is on the stack, and each chunk is written out in full before the
            // next read.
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
        raison, donnees, options, options.garderDate ? &infoSource.st_mtim : nullptr);
    ::close(entree);
    return ok;
}

bool estTemporaire(const QString& nomFichier) {
    static const QRegularExpression forme(
        QStringLiteral("^(\\.lumenomaj-[a-z0-9]{%1}\\.tmp|\\..+\\.[a-z0-9]{8}\\.enregistrement)$")
            .arg(kLettres));
    return forme.match(nomFichier).hasMatch();
}

int nettoyer(const QString& dossier) {
    int retires = 0;
    const QDir d(dossier);
    // The name filters only narrow the listing. estTemporaire then applies the exact pattern, so a
    // file such as ".lumenomaj-notes.tmp" passes the filter but is kept.
    const QStringList noms =
        d.entryList({kPrefixe + QLatin1Char('*') + kSuffixe, QStringLiteral(".*.enregistrement")},
                    QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nom : noms) {
        if (estTemporaire(nom) && QFile::remove(d.filePath(nom)))
            ++retires;
    }
    return retires;
}

} // namespace EcritureProtegee
