/*
 * Sweeps the leftovers of a cut-off update in two passes: files ending in the copy suffix, hidden
 * and system ones included, in each listed folder, then folders with the unpack prefix in the
 * unpack folder. Only paths whose removal succeeded are returned.
 */
#include "RestesMiseAJour.h"

#include "CopieFichiers.h"
#include "PilotageMiseAJour.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace RestesMiseAJour {

QStringList nettoyer(const QStringList& dossiersCopies, const QString& dossierDezippage) {
    QStringList enleves;
    for (const QString& dossier : dossiersCopies) {
        // An empty entry is skipped, because a QDir built on an empty path would list the current
        // directory instead.
        if (dossier.isEmpty())
            continue;
        const QFileInfoList copies = QDir(dossier).entryInfoList(
            {QStringLiteral("*") + CopieFichiers::kSuffixeCopie}, QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& copie : copies)
            if (CopieFichiers::effacer(copie.absoluteFilePath()))
                enleves << copie.absoluteFilePath();
    }
    // With no unpack folder given, only the copies are swept, for the same reason as an empty copy
    // folder.
    if (dossierDezippage.isEmpty())
        return enleves;
    const QFileInfoList dezippes =
        QDir(dossierDezippage)
            .entryInfoList({PilotageMiseAJour::kPrefixeDossierDezippe + QStringLiteral("*")},
                           QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& d : dezippes) {
        // A link by that name is removed as a link: what it points to is not ours.
        if (d.isSymLink() ? QFile::remove(d.absoluteFilePath())
                          : QDir(d.absoluteFilePath()).removeRecursively())
            enleves << d.absoluteFilePath();
    }
    return enleves;
}

} // namespace RestesMiseAJour
