/*
 * Unpacks a downloaded zip into a fresh private folder with libarchive, a seekable zip reader
 * feeding a write-to-disk handle entry by entry. Each entry's name and type are checked, and its
 * path is rewritten to an absolute one under that folder before writing. Running counts of entries
 * and unpacked bytes abandon the whole job past the Limites. Refused entries are listed and
 * skipped, while a read or final write failure removes the folder. At the end the folder holding
 * the main program is looked up for the caller.
 */
#include "ArchiveMaj.h"

#include "FichiersEchange.h"
#include "PilotageMiseAJour.h"
#include "RaisonsSysteme.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <archive.h>
#include <archive_entry.h>

#include <cstdlib>
#include <memory>

namespace {

// Holds a libarchive handle for the scope, so the early returns through echec free it.
struct Lecteur {
    archive* a = archive_read_new();
    ~Lecteur() { archive_read_free(a); }
};
struct Ecrivain {
    archive* a = archive_write_disk_new();
    ~Ecrivain() { archive_write_free(a); }
};

QString texteErreur(archive* a) {
    // libarchive's own text is English: the user reads the reason of ours.
    return RaisonsSysteme::depuisArchive(archive_errno(a));
}

// The name of an entry is kept only when it stays below the folder: relative, without "..".
bool nomSur(const QString& nom) {
    // Empty names, names starting with / or \, and drive forms such as "C:" are refused.
    if (nom.isEmpty() || nom.startsWith(QLatin1Char('/')) || nom.startsWith(QLatin1Char('\\')) ||
        (nom.size() > 1 && nom.at(1) == QLatin1Char(':')))
        return false;
    // Backslashes count as separators too: "a/../b" and "a\..\b" are refused, while "..x/y"
    // passes, since only a whole ".." part is refused.
    const QStringList parties =
        QString(nom).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/'));
    return !parties.contains(QStringLiteral(".."));
}

// Checks the top folder first, then its subfolders without following links. It returns the first
// one the iterator meets that holds the program as a regular file, or an empty string when none
// does.
QString dossierTenant(const QString& dossier) {
    const QString programme = FichiersEchange::programmeLumeno();
    if (QFileInfo(QDir(dossier).filePath(programme)).isFile())
        return dossier;
    QDirIterator it(dossier, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString d = it.next();
        if (QFileInfo(QDir(d).filePath(programme)).isFile())
            return d;
    }
    return {};
}

} // namespace

namespace ArchiveMaj {

Extraction extraire(const QString& archive, const QString& dossierParent, const Limites& limites) {
    Extraction r;
    const QFileInfo info(archive);
    if (!info.isFile()) {
        r.erreur = QStringLiteral("Le fichier ") + archive + QStringLiteral(" n'existe pas.");
        return r;
    }
    // mkdtemp replaces the six X and creates a new folder with owner-only permissions, failing
    // rather than reusing an existing one.
    QByteArray modele = QFile::encodeName(
        QDir(dossierParent).filePath(PilotageMiseAJour::kPrefixeDossierDezippe + QStringLiteral("XXXXXX")));
    if (!QDir().mkpath(dossierParent) || !::mkdtemp(modele.data())) {
        r.erreur = QStringLiteral("Impossible de créer un dossier pour décompresser dans ") + dossierParent +
                   QLatin1Char('.');
        return r;
    }
    r.dossier = QDir::cleanPath(QFileInfo(QFile::decodeName(modele)).absoluteFilePath());
    // echec removes the folder with everything written so far, clears the program folder and
    // returns a copy of r; the refused list is kept.
    auto echec = [&r](const QString& erreur) {
        QDir(r.dossier).removeRecursively();
        r.ok = false;
        r.erreur = erreur;
        r.dossierProgramme.clear();
        return r;
    };

    Lecteur lecteur;
    // The central directory at the end of the zip is read first: a download cut short has none and is
    // refused before anything is written, instead of yielding its first files.
    archive_read_support_format_zip_seekable(lecteur.a);
    archive_read_support_filter_all(lecteur.a);
    // 64 KiB is the block size of the reads.
    if (archive_read_open_filename(lecteur.a, QFile::encodeName(archive).constData(), 64 * 1024) !=
        ARCHIVE_OK)
        return echec(QStringLiteral("Le fichier ") + archive +
                     QStringLiteral(" n'est pas une archive lisible (") + texteErreur(lecteur.a) +
                     QStringLiteral(")."));
    Ecrivain ecrivain;
    // The names are checked above (relative, no ".."); each entry is then written at its full path
    // below the private folder, and libarchive refuses any path through a link or holding "..".
    archive_write_disk_set_options(ecrivain.a, ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                   ARCHIVE_EXTRACT_SECURE_NODOTDOT | ARCHIVE_EXTRACT_TIME |
                                                   ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_NO_OVERWRITE);
    qint64 total = 0;
    int entrees = 0;
    const QString trop =
        QStringLiteral("L'archive ") + archive +
        QStringLiteral(" se décompresse en plus que la taille permise : elle est abandonnée.");
    while (true) {
        archive_entry* entree = nullptr;
        const int lu = archive_read_next_header(lecteur.a, &entree);
        if (lu == ARCHIVE_EOF)
            break;
        if (lu != ARCHIVE_OK && lu != ARCHIVE_WARN)
            return echec(QStringLiteral("L'archive ") + archive +
                         QStringLiteral(" est abîmée ou incomplète (") + texteErreur(lecteur.a) +
                         QStringLiteral(")."));
        // The count includes entries refused below, so many bad names still stop at the limit:
        // with 20000, the 20001st header abandons the archive.
        if (++entrees > limites.entreesMaxi)
            return echec(trop);
        const char* brut = archive_entry_pathname_utf8(entree);
        const QString nom =
            brut ? QString::fromUtf8(brut) : QFile::decodeName(archive_entry_pathname(entree));
        const mode_t genre = archive_entry_filetype(entree);
        if (!nomSur(nom)) {
            r.refusees << nom + QStringLiteral(" (chemin hors du dossier)");
            continue;
        }
        if (genre != AE_IFREG && genre != AE_IFDIR) {
            r.refusees << nom + QStringLiteral(" (lien ou fichier spécial)");
            continue;
        }
        // Checked separately, as a hard link may carry a regular type and pass the type test
        // above.
        if (archive_entry_hardlink(entree)) {
            r.refusees << nom + QStringLiteral(" (lien)");
            continue;
        }
        const QString cible = QDir(r.dossier).filePath(nom);
        // The entry is written at this absolute path under the private folder. The mode set next
        // keeps the 0755 bits and adds the owner's: 0777 stays 0755, 0444 becomes 0644, and 04755
        // loses its set-user-id bit.
        archive_entry_set_pathname_utf8(entree, cible.toUtf8().constData());
        // Only the owner's bits and the executable bits travel; no set-user-id, no world writing.
        archive_entry_set_perm(entree,
                               (archive_entry_perm(entree) & 0755) | (genre == AE_IFDIR ? 0700 : 0600));
        // A header the writer refuses, such as a file already there under NO_OVERWRITE, skips only
        // that entry; the next header read passes over its unread data.
        if (archive_write_header(ecrivain.a, entree) != ARCHIVE_OK) {
            r.refusees << nom + QStringLiteral(" (") + texteErreur(ecrivain.a) + QStringLiteral(")");
            continue;
        }
        const void* bloc = nullptr;
        size_t taille = 0;
        la_int64_t position = 0;
        while (true) {
            const int b = archive_read_data_block(lecteur.a, &bloc, &taille, &position);
            if (b == ARCHIVE_EOF)
                break;
            if (b != ARCHIVE_OK && b != ARCHIVE_WARN)
                return echec(QStringLiteral("L'archive ") + archive +
                             QStringLiteral(" est abîmée ou incomplète (") + texteErreur(lecteur.a) +
                             QStringLiteral(")."));
            // total adds up every entry's bytes together; the block that carries it past
            // octetsMaxi is never written.
            total += static_cast<qint64>(taille);
            if (total > limites.octetsMaxi)
                return echec(trop);
            // position places each block at its offset in the file being written.
            if (archive_write_data_block(ecrivain.a, bloc, taille, position) != ARCHIVE_OK)
                return echec(QStringLiteral("Écriture impossible dans ") + r.dossier + QStringLiteral(" (") +
                             texteErreur(ecrivain.a) + QStringLiteral(")."));
        }
        // Unlike a refused header, a failure to finish an entry abandons the whole archive.
        if (archive_write_finish_entry(ecrivain.a) != ARCHIVE_OK)
            return echec(QStringLiteral("Écriture impossible dans ") + r.dossier + QStringLiteral(" (") +
                         texteErreur(ecrivain.a) + QStringLiteral(")."));
    }
    // ok is true even when no folder holds the program; dossierProgramme is then empty.
    r.dossierProgramme = dossierTenant(r.dossier);
    r.ok = true;
    return r;
}

} // namespace ArchiveMaj
