#include "RenommageSur.h"

#include "ErreursSysteme.h"
#include "LectureSure.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RenommageSur::Issue depuisErrno(int e) {
    switch (e) {
    case EEXIST:
    case ENOTEMPTY:
        return RenommageSur::Issue::CibleExiste;
    case ENOENT:
        return RenommageSur::Issue::SourceAbsente;
    case ENAMETOOLONG:
        return RenommageSur::Issue::NomInvalide;
    default:
        return RenommageSur::Issue::Echec;
    }
}

QString raison(RenommageSur::Issue issue, int e) {
    if (issue == RenommageSur::Issue::Echec && (e == EACCES || e == EPERM || e == EROFS))
        return QStringLiteral("dossier protégé en écriture");
    if (issue == RenommageSur::Issue::Echec)
        return ErreursSysteme::depuisErrno(e);
    return RenommageSur::texte(issue);
}

// Paths are taken from the folder dossier (AT_FDCWD: the current folder, or full paths).
bool memeFichier(int dossier, const char* a, const char* b) {
    struct stat sa {};
    struct stat sb {};
    return ::fstatat(dossier, a, &sa, 0) == 0 && ::fstatat(dossier, b, &sb, 0) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// rename() that fails with EEXIST instead of replacing.
int renommerSansRemplacer(int dossier, const char* a, const char* b) {
#ifdef RENAME_NOREPLACE
    if (::renameat2(dossier, a, dossier, b, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // File systems without the flag: a hard link fails on an existing target; those without hard
    // links too (FAT) are checked just before the rename.
    if (::linkat(dossier, a, dossier, b, 0) == 0) {
        if (::unlinkat(dossier, a, 0) == 0)
            return 0;
        const int e = errno;
        ::unlinkat(dossier, b, 0);
        return e;
    }
    if (errno == EEXIST || errno == ENOENT)
        return errno;
    struct stat sb {};
    if (::fstatat(dossier, b, &sb, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(dossier, a, dossier, b) == 0 ? 0 : errno;
}

} // namespace

namespace RenommageSur {

bool nomFichierValide(QStringView nom) {
    if (nom.isEmpty() || nom == QLatin1String(".") || nom == QLatin1String(".."))
        return false;
    // Every name of a walk passes here: one look-up a character.
    static constexpr auto interdits = [] {
        std::array<bool, 128> t{};
        for (int c = 0; c < 32; ++c)
            t[std::size_t(c)] = true;
        t['/'] = t['\\'] = t[127] = true;
        return t;
    }();
    for (const QChar c : nom)
        if (c.unicode() < 128 && interdits[c.unicode()])
            return false;
    // A UTF-8 character takes at most 3 bytes a UTF-16 unit: short names need no encoding.
    return nom.size() * 3 <= 255 || nom.toUtf8().size() <= 255;
}

Issue renommer(const QString& ancien, const QString& nouveau, QString* erreur) {
    if (!nomFichierValide(QFileInfo(nouveau).fileName())) {
        if (erreur)
            *erreur = texte(Issue::NomInvalide);
        return Issue::NomInvalide;
    }
    return renommerVerifie(ancien, nouveau, erreur);
}

Issue renommerVerifie(const QString& ancien, const QString& nouveau, QString* erreur) {
    // File names are UTF-8, as QFile::encodeName makes them on Linux, by the direct converter.
    return renommerDans(AT_FDCWD, ancien.toUtf8(), nouveau.toUtf8(), erreur);
}

Issue renommerDans(int dossier, const QByteArray& ancien, const QByteArray& nouveau, QString* erreur) {
    const char* a = ancien.constData();
    const char* b = nouveau.constData();
    int e = renommerSansRemplacer(dossier, a, b);
    // A change of case on a file system that ignores case: the "target" is the file itself.
    if (e == EEXIST && ancien != nouveau && memeFichier(dossier, a, b))
        e = ::renameat(dossier, a, dossier, b) == 0 ? 0 : errno;
    if (e == 0)
        return Issue::Fait;
    const Issue issue = depuisErrno(e);
    if (erreur)
        *erreur = raison(issue, e);
    return issue;
}

Issue copier(const QString& source, const QString& cible, QString* erreur) {
    const auto echec = [erreur](Issue issue, const QString& detail) {
        if (erreur)
            *erreur = detail.isEmpty() ? texte(issue) : detail;
        return issue;
    };
    if (!nomFichierValide(QFileInfo(cible).fileName()))
        return echec(Issue::NomInvalide, {});
    // Only a regular file is copied: a FIFO would block the copy for ever.
    QFile entree;
    QString raisonLecture;
    if (!LectureSure::ouvrir(entree, source, &raisonLecture))
        return echec(QFileInfo::exists(source) ? Issue::Echec : Issue::SourceAbsente, raisonLecture);
    // O_EXCL: the target is created here or the copy stops; an existing file is never opened.
    const QByteArray c = QFile::encodeName(cible);
    const int fd = ::open(c.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int e = errno;
        return echec(depuisErrno(e), raison(depuisErrno(e), e));
    }
    QFile sortie;
    bool ok = sortie.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    while (ok && !entree.atEnd()) {
        const QByteArray bloc = entree.read(1 << 20);
        ok = !bloc.isEmpty() && sortie.write(bloc) == bloc.size();
    }
    ok = ok && sortie.flush();
    if (ok)
        ok = sortie.setFileTime(QFileInfo(source).lastModified(), QFileDevice::FileModificationTime);
    const QString detail = ErreursSysteme::depuisFichier(sortie);
    sortie.close();
    if (!ok) {
        ::unlink(c.constData());
        return echec(Issue::Echec, detail);
    }
    return Issue::Fait;
}

QString texte(Issue issue) {
    switch (issue) {
    case Issue::Fait:
        return QStringLiteral("fait");
    case Issue::CibleExiste:
        return QStringLiteral("un autre fichier porte déjà ce nom");
    case Issue::SourceAbsente:
        return QStringLiteral("le fichier n'existe plus");
    case Issue::NomInvalide:
        return QStringLiteral("nom de fichier impossible");
    case Issue::Echec:
        return QStringLiteral("le système refuse le renommage");
    }
    return {};
}

} // namespace RenommageSur
