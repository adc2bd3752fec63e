/*
 * Opens a path only when it names a regular file. ouvrirDescripteur opens without blocking and
 * checks the type with fstat on the descriptor it got, so the test and the open concern the same
 * file. ouvrir then hands that descriptor to a QFile, and lire reads it to the end with plain read
 * calls. Failures come back as a French reason.
 */
#include "LectureSure.h"

#include "ErreursSysteme.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Ok leaves an open descriptor in *fd; the two other results leave none.
enum class Ouverture { Ok, PasOrdinaire, Echec };

// Non-blocking, so that opening a FIFO with no writer returns at once; the type is then read from
// what was opened (no window between a test and the open).
Ouverture ouvrirDescripteur(const QString& chemin, int* fd, int* numero) {
    *fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (*fd < 0) {
        *numero = errno;
        // ENXIO counts as a non-regular target, so the caller gets the skip reason rather than an
        // error.
        return errno == ENXIO ? Ouverture::PasOrdinaire : Ouverture::Echec;
    }
    struct stat etat {};
    // A directory opens read-only without error, so it is told apart here and reported as EISDIR;
    // any other non-regular type gives PasOrdinaire.
    if (::fstat(*fd, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        *numero = S_ISDIR(etat.st_mode) ? EISDIR : 0;
        ::close(*fd);
        *fd = -1;
        return *numero == EISDIR ? Ouverture::Echec : Ouverture::PasOrdinaire;
    }
    // A regular file: reads go on blocking as usual.
    ::fcntl(*fd, F_SETFL, ::fcntl(*fd, F_GETFL) & ~O_NONBLOCK);
    return Ouverture::Ok;
}

} // namespace

namespace LectureSure {

QString raisonPasOrdinaire() {
    return QStringLiteral("ce n'est pas un fichier ordinaire (tube, prise ou périphérique), il est ignoré");
}

bool estOrdinaire(const QString& chemin) {
    struct stat etat {};
    return ::stat(QFile::encodeName(chemin).constData(), &etat) == 0 && S_ISREG(etat.st_mode);
}

bool ouvrir(QFile& fichier, const QString& chemin, QString* raison) {
    int fd = -1;
    int numero = 0;
    switch (ouvrirDescripteur(chemin, &fd, &numero)) {
    case Ouverture::PasOrdinaire:
        if (raison)
            *raison = raisonPasOrdinaire();
        return false;
    case Ouverture::Echec:
        if (raison)
            *raison = ErreursSysteme::depuisErrno(numero);
        return false;
    case Ouverture::Ok:
        break;
    }
    // Closing first lets an already open QFile be reused; setFileName keeps fileName() on chemin,
    // though the open itself goes through fd.
    fichier.close();
    fichier.setFileName(chemin);
    // With AutoCloseHandle the QFile owns fd once this open succeeds.
    if (!fichier.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        if (raison)
            *raison = ErreursSysteme::depuisFichier(fichier);
        return false;
    }
    return true;
}

bool lire(const QString& chemin, QByteArray* octets, QString* raison, bool* pasOrdinaire) {
    int fd = -1;
    int numero = 0;
    const Ouverture o = ouvrirDescripteur(chemin, &fd, &numero);
    if (pasOrdinaire)
        *pasOrdinaire = o == Ouverture::PasOrdinaire;
    if (o != Ouverture::Ok) {
        if (raison)
            *raison =
                o == Ouverture::PasOrdinaire ? raisonPasOrdinaire() : ErreursSysteme::depuisErrno(numero);
        return false;
    }
    QByteArray lu;
    struct stat etat {};
    // The size only presizes the buffer; the loop reads until read returns 0, not until st_size. A
    // 150000-byte file comes in as 65536, 65536 and 18928 bytes, then 0.
    if (::fstat(fd, &etat) == 0 && etat.st_size > 0)
        lu.reserve(qsizetype(etat.st_size));
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tampon, sizeof tampon);
        // A read cut by a signal is simply retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            numero = errno;
            ::close(fd);
            if (raison)
                *raison = ErreursSysteme::depuisErrno(numero);
            return false;
        }
        if (n == 0)
            break;
        lu.append(tampon, n);
    }
    ::close(fd);
    *octets = std::move(lu);
    return true;
}

} // namespace LectureSure
