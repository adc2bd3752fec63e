/*
 * Drives one temporary file per target through its life. ouvrir creates it beside the target with
 * the target's permission bits, ecrire and copier append bytes, and terminer starts the
 * write-back. rendreDurable then syncs and closes it, and remplacer renames it over the target.
 * The descriptor and the name are the shared state: a closed descriptor with a name means synced
 * and ready to rename, and an empty name means nothing is left to remove. abandonner, also run by
 * the destructor and at each ouvrir, closes and unlinks whatever remains.
 */
#include "RemplacementFichier.h"

#include "EcritureProtegee.h"
#include "RaisonsSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

QString raisonSysteme(int numero) {
    return RaisonsSysteme::depuisErrno(numero);
}

void definirErreur(QString* erreur, const QString& texte) {
    if (erreur != nullptr) {
        *erreur = texte;
    }
}

} // namespace

RemplacementFichier::RemplacementFichier(const QString& cible) : cible_(cible) {
    const QFileInfo info(cible);
    // exists() follows the link, so only a link whose target exists is resolved; a dangling link
    // stays as the path, and rename would replace the link itself.
    if (info.isSymLink() && info.exists()) {
        cible_ = info.canonicalFilePath();
    }
}

RemplacementFichier::~RemplacementFichier() {
    abandonner();
}

RemplacementFichier::RemplacementFichier(RemplacementFichier&& autre) noexcept
    : cible_(std::move(autre.cible_)), temporaire_(std::move(autre.temporaire_)),
      descripteur_(std::exchange(autre.descripteur_, -1)) {
    // The moved-from object is left with no name and descriptor -1, so its destructor neither
    // closes nor unlinks the temporary now owned here.
    autre.temporaire_.clear();
}

RemplacementFichier& RemplacementFichier::operator=(RemplacementFichier&& autre) noexcept {
    if (this != &autre) {
        // The temporary held before the assignment is removed first, since nothing would own it
        // afterwards.
        abandonner();
        cible_ = std::move(autre.cible_);
        temporaire_ = std::move(autre.temporaire_);
        autre.temporaire_.clear();
        descripteur_ = std::exchange(autre.descripteur_, -1);
    }
    return *this;
}

bool RemplacementFichier::ouvrir(QString* erreur) {
    abandonner();
    const QFileInfo info(cible_);
    struct stat etat {};
    // The target is examined before the temporary exists; a missing target, as on a first save,
    // leaves the temporary with the mode it was created with.
    const bool existe = ::stat(QFile::encodeName(cible_).constData(), &etat) == 0;
    // A short name of a fixed form, never built from the photo's name (a 230-byte name would make
    // it too long), that the next job in the folder recognises if this run is killed.
    QString raison;
    const int fd = EcritureProtegee::creerTemporaire(info.absolutePath(), &temporaire_, &raison);
    if (fd < 0) {
        definirErreur(erreur, QStringLiteral("impossible de créer un fichier dans le dossier %1 (%2).")
                                  .arg(QDir::toNativeSeparators(info.absolutePath()), raison));
        return false;
    }
    descripteur_ = fd;
    // The new version keeps the permissions of the file it replaces.
    if (existe) {
        ::fchmod(fd, etat.st_mode & 07777);
    }
    return true;
}

bool RemplacementFichier::ecrire(const char* octets, qint64 longueur, QString* erreur) {
    if (descripteur_ < 0) {
        definirErreur(erreur, QStringLiteral("le fichier temporaire n'est pas ouvert."));
        return false;
    }
    while (longueur > 0) {
        // write may store fewer bytes than asked, and the loop then asks for the rest. For
        // example, with 10 000 bytes and a first write of 4 096, the second call asks for 5 904.
        const ssize_t ecrits = ::write(descripteur_, octets, size_t(longueur));
        // A signal before any byte was written is not a failure: the same write is retried.
        if (ecrits < 0 && errno == EINTR) {
            continue;
        }
        if (ecrits <= 0) {
            // A write cut short by a full disk or a size limit says why only on the next try.
            const int numero = ecrits < 0 ? errno : ENOSPC;
            definirErreur(erreur, QStringLiteral("l'écriture de %1 a échoué (%2).")
                                      .arg(QDir::toNativeSeparators(temporaire_), raisonSysteme(numero)));
            return false;
        }
        octets += ecrits;
        longueur -= ecrits;
    }
    return true;
}

bool RemplacementFichier::copier(int source, qint64 position, qint64 longueur, QString* erreur) {
    if (descripteur_ < 0) {
        definirErreur(erreur, QStringLiteral("le fichier temporaire n'est pas ouvert."));
        return false;
    }
    auto echecLecture = [&](int numero) {
        definirErreur(erreur,
                      QStringLiteral("la lecture de la photo d'origine a échoué (%1).")
                          .arg(numero != 0 ? raisonSysteme(numero) : QStringLiteral("fichier raccourci")));
        return false;
    };
    // copy_file_range advances depuis by what it copies, so when it gives up part way, the
    // buffered loop below resumes at the first byte not yet copied.
    off64_t depuis = position;
    bool noyau = true;
    while (longueur > 0 && noyau) {
        const ssize_t copies = ::copy_file_range(source, &depuis, descripteur_, nullptr, size_t(longueur), 0);
        if (copies < 0 && errno == EINTR) {
            continue;
        }
        if (copies < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            noyau = false; // another file system, or one that cannot: the bytes go through a buffer
        } else if (copies < 0) {
            definirErreur(erreur, QStringLiteral("l'écriture de %1 a échoué (%2).")
                                      .arg(QDir::toNativeSeparators(temporaire_), raisonSysteme(errno)));
            return false;
        } else if (copies == 0) {
            // Zero bytes copied while some remain means the source ended early: the photo is
            // shorter than when it was read.
            return echecLecture(0);
        } else {
            longueur -= copies;
        }
    }
    // The buffer holds at most 1 MiB and is empty when the kernel copied everything; 3.5 MiB left
    // takes three full reads and one of 0.5 MiB.
    QByteArray tampon(int(qMin<qint64>(longueur, 1024 * 1024)), Qt::Uninitialized);
    while (longueur > 0) {
        const ssize_t lus =
            ::pread(source, tampon.data(), size_t(qMin<qint64>(longueur, tampon.size())), depuis);
        if (lus < 0 && errno == EINTR) {
            continue;
        }
        if (lus <= 0) {
            return echecLecture(lus < 0 ? errno : 0);
        }
        if (!ecrire(tampon.constData(), lus, erreur)) {
            return false;
        }
        depuis += lus;
        longueur -= lus;
    }
    return true;
}

bool RemplacementFichier::terminer(QString* erreur) {
    if (descripteur_ < 0) {
        definirErreur(erreur, QStringLiteral("le fichier temporaire n'est pas ouvert."));
        return false;
    }
    // Only starts the write-back: the group's sync later waits for what is still under way.
    if (::sync_file_range(descripteur_, 0, 0, SYNC_FILE_RANGE_WRITE) != 0 && errno != ENOSYS &&
        errno != EINVAL) {
        // Reached only for an error other than ENOSYS and EINVAL; those two, from systems without
        // this call, leave the whole write to the later sync.
        definirErreur(erreur, QStringLiteral("l'écriture de %1 sur le disque a échoué (%2).")
                                  .arg(QDir::toNativeSeparators(temporaire_), raisonSysteme(errno)));
        return false;
    }
    return true;
}

bool RemplacementFichier::rendreDurable(int (*synchroniser)(int), QString* erreur) {
    if (descripteur_ < 0) {
        definirErreur(erreur, QStringLiteral("le fichier temporaire n'est pas ouvert."));
        return false;
    }
    int resultat;
    // The sync is retried while a signal interrupts it. Any other error leaves the descriptor
    // open, so abandonner can still close it and remove the temporary.
    do {
        resultat = synchroniser(descripteur_);
    } while (resultat != 0 && errno == EINTR);
    if (resultat != 0) {
        definirErreur(erreur, QStringLiteral("la mise sur disque de %1 a échoué (%2).")
                                  .arg(QDir::toNativeSeparators(temporaire_), raisonSysteme(errno)));
        return false;
    }
    // The descriptor is marked closed before close is called, so fermer never closes it a second
    // time, whatever close returns.
    const int fd = std::exchange(descripteur_, -1);
    if (::close(fd) != 0 && errno != EINTR) {
        definirErreur(erreur, QStringLiteral("la fermeture de %1 a échoué (%2).")
                                  .arg(QDir::toNativeSeparators(temporaire_), raisonSysteme(errno)));
        return false;
    }
    return true;
}

bool RemplacementFichier::remplacer(QString* erreur) {
    // Renaming needs a named temporary that is already closed, as rendreDurable leaves it; one
    // still open has not been synced.
    if (temporaire_.isEmpty() || descripteur_ >= 0) {
        definirErreur(erreur, QStringLiteral("le fichier temporaire n'est pas sur le disque."));
        return false;
    }
    // In the target's own folder the temporary is on the same file system, where rename swaps the
    // target in one step: readers see the old file or the new one, never a mix.
    if (::rename(QFile::encodeName(temporaire_).constData(), QFile::encodeName(cible_).constData()) != 0) {
        definirErreur(erreur, QStringLiteral("impossible de remplacer %1 (%2).")
                                  .arg(QDir::toNativeSeparators(cible_), raisonSysteme(errno)));
        return false;
    }
    // With the name cleared, abandonner and the destructor no longer unlink that path.
    temporaire_.clear();
    return true;
}

void RemplacementFichier::fermer() {
    if (descripteur_ >= 0) {
        ::close(std::exchange(descripteur_, -1));
    }
}

void RemplacementFichier::abandonner() {
    fermer();
    if (!temporaire_.isEmpty()) {
        ::unlink(QFile::encodeName(temporaire_).constData());
        temporaire_.clear();
    }
}
