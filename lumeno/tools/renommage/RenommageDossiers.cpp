/*
 * Builds the rename plans of the folder tools and repairs names that are not UTF-8. planWeb runs
 * through the first-level folders given by sousDossiers, keeps files whose last three characters
 * are an accepted extension, and maps each base through ReglesRenommage::nomWeb. planDate maps
 * every file of one folder through nomSuivantDate with its modification time. Both only fill a
 * PlanRenommage, while relireNomsWindows1252 renames on disk at once and recursively, without
 * replacing, counting successes and collecting the failed paths.
 */
#include "RenommageDossiers.h"

#include "ReglesRenommage.h"
#include "Windows1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A base over this length is reported in tropLongs but still gets its web name.
constexpr qsizetype kLongueurWeb = 70;

// The match is exact and case-sensitive: "jPg" is refused, and "TXR" is accepted only in capitals.
bool extensionWeb(const QString& ext) {
    static const QStringList acceptees = {QStringLiteral("jpg"), QStringLiteral("JPG"), QStringLiteral("Jpg"),
                                          QStringLiteral("gif"), QStringLiteral("GIF"), QStringLiteral("Gif"),
                                          QStringLiteral("bmp"), QStringLiteral("BMP"), QStringLiteral("Bmp"),
                                          QStringLiteral("txt"), QStringLiteral("TXT"), QStringLiteral("Txt"),
                                          QStringLiteral("TXR")};
    return acceptees.contains(ext);
}

bool utf8(const QByteArray& nom) {
    // Decoding and encoding back gives the same bytes only for UTF-8.
    return QString::fromUtf8(nom).toUtf8() == nom;
}

// Printable ASCII is kept; any other byte becomes "\x" and two lower-case hex digits, so byte 0xE9
// gives "\xe9".
QString echappe(const QByteArray& chemin) {
    QString t;
    for (const char c : chemin) {
        const auto o = static_cast<unsigned char>(c);
        t += o < 0x80 && o >= 0x20
                 ? QString(QLatin1Char(c))
                 : QStringLiteral("\\x") + QString::number(o, 16).rightJustified(2, QLatin1Char('0'));
    }
    return t;
}

// Renames without replacing: a name already there is never overwritten.
bool renommerSansRemplacer(const QByteArray& ancien, const QByteArray& nouveau) {
    return ::renameat2(AT_FDCWD, ancien.constData(), AT_FDCWD, nouveau.constData(), RENAME_NOREPLACE) == 0;
}

// All names are read and the folder closed before any rename, so readdir never sees a half-renamed
// folder. Names starting with '.' and symbolic links are skipped, and the descent stops 16 levels
// below the root.
void relire(const QByteArray& dossier, int profondeur, RenommageDossiers::NomsRelus& bilan) {
    DIR* d = ::opendir(dossier.constData());
    if (!d)
        return;
    QList<QByteArray> noms;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] != '.')
            noms.append(QByteArray(e->d_name));
    }
    ::closedir(d);
    for (const QByteArray& nom : noms) {
        QByteArray chemin = dossier + '/' + nom;
        struct stat st;
        if (::lstat(chemin.constData(), &st) != 0 || S_ISLNK(st.st_mode))
            continue;
        if (!utf8(nom)) {
            const QByteArray nouveau = dossier + '/' + QFile::encodeName(Windows1252::decode(nom));
            if (renommerSansRemplacer(chemin, nouveau)) {
                ++bilan.renommes;
                chemin = nouveau;
            } else {
                bilan.echecs << echappe(chemin);
                continue;
            }
        }
        // st still describes the entry after its rename, which keeps the inode. A failed rename
        // continues above, so that folder is not entered; "x-Lumeno" is looked for anywhere in the
        // path.
        if (S_ISDIR(st.st_mode) && profondeur < 16 && !chemin.contains("x-Lumeno"))
            relire(chemin, profondeur + 1, bilan);
    }
}

QStringList fichiers(const QString& dossier) {
    return QDir(dossier).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

namespace RenommageDossiers {

QStringList sousDossiers(const QString& racine) {
    QStringList l;
    for (const QString& n : QDir(racine).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        l << QDir(racine).filePath(n);
    return l;
}

NomsRelus relireNomsWindows1252(const QString& racine) {
    NomsRelus bilan;
    // An empty root gives an empty result without any walk.
    if (!racine.isEmpty())
        relire(QFile::encodeName(racine), 0, bilan);
    return bilan;
}

PlanWeb planWeb(const QString& racine) {
    PlanWeb p;
    for (const QString& dossier : sousDossiers(racine)) {
        for (const QString& nom : fichiers(dossier)) {
            // At least one base character besides the dot and a three-letter extension: "a.jpg" is
            // the shortest kept.
            if (nom.size() < 5)
                continue;
            // The dot is taken to be at size - 4: "Plage.jpg" gives ext "jpg" and base "Plage".
            QString ext = nom.right(3);
            if (!extensionWeb(ext))
                continue;
            const QString base = nom.left(nom.size() - 4);
            if (base.size() > kLongueurWeb)
                p.tropLongs << base;
            // A special comment becomes a plain text comment.
            if (ext == QLatin1String("TXR"))
                ext = QStringLiteral("txt");
            const QString nouveau = ReglesRenommage::nomWeb(base) + QLatin1Char('.') + ext;
            if (nouveau != nom)
                p.plan.ajouter(dossier + QLatin1Char('/') + nom, dossier + QLatin1Char('/') + nouveau);
        }
    }
    return p;
}

PlanDate planDate(const QString& dossier, const QString& mot) {
    PlanDate p;
    const QStringList noms = fichiers(dossier);
    // Counts every listed file, including those after a stop.
    p.fichiers = int(noms.size());
    for (const QString& nom : noms) {
        const QString chemin = dossier + QLatin1Char('/') + nom;
        bool dejaDate = false;
        const auto nouveau =
            ReglesRenommage::nomSuivantDate(nom, QFileInfo(chemin).lastModified(), mot, &dejaDate);
        // A file that already carries its date: the folder was done before.
        if (dejaDate)
            break;
        // No value means the rule leaves the name alone, such as a time of exactly midnight.
        if (nouveau)
            p.plan.ajouter(chemin, dossier + QLatin1Char('/') + *nouveau);
    }
    return p;
}

} // namespace RenommageDossiers
