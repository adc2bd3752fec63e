/*
 * Turns errno values, Qt file errors, SQLite result codes and Qt network error codes into short
 * French reasons. Each converter is a switch from a code to a fixed sentence, with a fallback for
 * anything unlisted. depuisFichier sends its file cases to depuisErrno, so a missing file or a
 * refused access reads the same whichever layer reported it. Nothing is kept between calls.
 */
#include "ErreursSysteme.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>

namespace ErreursSysteme {

// Codes that mean the same thing to a user share one sentence (ENOSPC and EDQUOT, EACCES and
// EPERM, EINVAL and EOPNOTSUPP).
QString depuisErrno(int numero) {
    switch (numero) {
    // Zero means no error number was recorded, so it reads as unknown rather than as a system
    // number.
    case 0:
        return QStringLiteral("erreur inconnue");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("disque plein");
    case EFBIG:
        return QStringLiteral("disque plein (fichier trop grand pour ce disque)");
    case ENOENT:
        return QStringLiteral("fichier introuvable");
    case ENOTDIR:
        return QStringLiteral("dossier introuvable");
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case EROFS:
        return QStringLiteral("disque protégé en écriture");
    case EISDIR:
        return QStringLiteral("c'est un dossier, pas un fichier");
    case EEXIST:
        return QStringLiteral("le fichier existe déjà");
    case ENOTEMPTY:
        return QStringLiteral("le dossier n'est pas vide");
    case EIO:
        return QStringLiteral("erreur de lecture ou d'écriture du disque");
    case ENAMETOOLONG:
        return QStringLiteral("nom trop long");
    case ELOOP:
        return QStringLiteral("trop de liens symboliques");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("fichier en cours d'utilisation");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("trop de fichiers ouverts");
    case ENXIO:
    case ENODEV:
        return QStringLiteral("périphérique absent");
    case EXDEV:
        return QStringLiteral("déplacement d'un disque à un autre impossible");
    case ENOMEM:
        return QStringLiteral("mémoire insuffisante");
    case EAGAIN:
        return QStringLiteral("fichier momentanément indisponible");
    case EINVAL:
    case EOPNOTSUPP:
        return QStringLiteral("opération refusée par ce disque");
    // An unlisted value keeps its number for a later look, e.g. 1234 gives "erreur du système n°
    // 1234".
    default:
        return QStringLiteral("erreur du système n° %1").arg(numero);
    }
}

// Qt gives only an error kind, so for an open or remove failure the file's current state on disk
// picks the precise reason.
QString depuisFichier(const QFileDevice& fichier) {
    const QFileInfo info(fichier.fileName());
    switch (fichier.error()) {
    case QFileDevice::NoError:
        return QStringLiteral("erreur inconnue");
    case QFileDevice::OpenError:
        // A missing file whose parent folder exists is "fichier introuvable"; a missing or
        // non-folder parent is "dossier introuvable". For "/a/b.txt" with no "/a", the parent "/a"
        // is no folder, so ENOTDIR. An empty file name skips this test.
        if (!fichier.fileName().isEmpty() && !info.exists())
            return depuisErrno(QFileInfo(info.absolutePath()).isDir() ? ENOENT : ENOTDIR);
        // A folder opened as a file; any other open failure on an existing file is taken as
        // refused access.
        if (info.isDir())
            return depuisErrno(EISDIR);
        return depuisErrno(EACCES);
    case QFileDevice::ReadError:
        return QStringLiteral("lecture impossible");
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        // Qt reports a full disk as one of these two.
        return QStringLiteral("écriture impossible (disque plein ?)");
    case QFileDevice::PermissionsError:
        return depuisErrno(EACCES);
    // The file may already be gone, and then the reason says so instead of a refusal.
    case QFileDevice::RemoveError:
        return info.exists() ? QStringLiteral("suppression refusée") : depuisErrno(ENOENT);
    case QFileDevice::RenameError:
        return QStringLiteral("renommage impossible");
    case QFileDevice::CopyError:
        return QStringLiteral("copie impossible");
    case QFileDevice::ResizeError:
        return QStringLiteral("changement de taille impossible");
    // Any other kind, such as an abort or a timeout, falls through to the generic sentence below.
    default:
        break;
    }
    return QStringLiteral("erreur de fichier");
}

// The low-byte mask reduces an extended code to its primary one: 266 & 0xFF = 10, the disk
// read/write sentence.
QString depuisSqlite(int code) {
    // The primary codes of SQLite's C interface, which never change.
    switch (code & 0xFF) {
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        return QStringLiteral("accès refusé");
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QStringLiteral("catalogue occupé par un autre programme");
    case 7: // SQLITE_NOMEM
        return QStringLiteral("mémoire insuffisante");
    case 8: // SQLITE_READONLY
        return QStringLiteral("catalogue protégé en écriture");
    case 10: // SQLITE_IOERR
        return QStringLiteral("erreur de lecture ou d'écriture du disque");
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return QStringLiteral("catalogue endommagé");
    case 13: // SQLITE_FULL
        return QStringLiteral("disque plein");
    case 14: // SQLITE_CANTOPEN
        return QStringLiteral("catalogue impossible à ouvrir (fichier introuvable ou accès refusé)");
    case 18: // SQLITE_TOOBIG
        return QStringLiteral("donnée trop grande");
    case 19: // SQLITE_CONSTRAINT
        return QStringLiteral("donnée refusée par le catalogue");
    case 1:  // SQLITE_ERROR: a statement the catalogue's tables do not match
    case 20: // SQLITE_MISMATCH
        return QStringLiteral("catalogue d'une autre version ou endommagé");
    // The unmasked code is shown, so 516, whose primary 4 is unlisted, gives "erreur du catalogue
    // (code 516)".
    default:
        return QStringLiteral("erreur du catalogue (code %1)").arg(code);
    }
}

// Exact codes get their own sentence first; anything else is classed by its range of hundreds.
QString depuisReseau(int code) {
    // The values of QNetworkReply::NetworkError (stable across Qt 6).
    switch (code) {
    case 0:
        return QStringLiteral("erreur inconnue");
    case 1:  // ConnectionRefusedError
    case 2:  // RemoteHostClosedError
    case 7:  // TemporaryNetworkFailureError
    case 8:  // NetworkSessionFailedError
    case 99: // UnknownNetworkError
        return QStringLiteral("serveur injoignable");
    case 3: // HostNotFoundError
        return QStringLiteral("serveur injoignable (adresse introuvable)");
    case 4: // TimeoutError
        return QStringLiteral("serveur injoignable (pas de réponse)");
    case 5: // OperationCanceledError
        return QStringLiteral("échange interrompu");
    case 6: // SslHandshakeFailedError
        return QStringLiteral("connexion sécurisée impossible");
    case 201: // ContentAccessDenied
    case 202: // ContentOperationNotPermittedError
    case 204: // AuthenticationRequiredError
        return QStringLiteral("accès refusé par le serveur");
    case 203: // ContentNotFoundError
        return QStringLiteral("page introuvable sur le serveur");
    default:
        break;
    }
    // Ranges 100–199, 300–399 and 400–499 have their own sentences. Everything left, such as 205
    // or 9, ends as a refused exchange.
    if (code >= 100 && code < 200)
        return QStringLiteral("serveur mandataire (proxy) injoignable");
    if (code >= 300 && code < 400)
        return QStringLiteral("adresse non prise en charge");
    if (code >= 400 && code < 500)
        return QStringLiteral("le serveur est en panne");
    return QStringLiteral("échange refusé par le serveur");
}

// Unlike the other reasons, this one already tells the user what to do, so it is a full sentence
// ending with a period.
QString catalogueEndommage() {
    return QStringLiteral("le catalogue est endommagé. Lancez une nouvelle analyse depuis Config.");
}

} // namespace ErreursSysteme
