/*
 * Finds and deletes the temporary catalogue and date-cache files that a killed scan leaves in the
 * program folder. enleverRestesScan lists candidates with wildcard filters, then removes only
 * names that estResteScan accepts and that are regular files rather than links.
 */
#include "RestesTemporaires.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace RestesTemporaires {

bool estResteScan(const QString& nomFichier) {
    for (const QLatin1StringView prefixe :
         {QLatin1StringView("Lumeno1.mdb."), QLatin1StringView("LumenoDates.db.")}) {
        // "Lumeno1.mdb." is 12 characters, so only an 18-character name can match it; the size
        // test spares the character check for every other name.
        if (nomFichier.size() != prefixe.size() + 6 || !nomFichier.startsWith(prefixe))
            continue;
        const QStringView suffixe = QStringView(nomFichier).mid(prefixe.size());
        return std::all_of(suffixe.begin(), suffixe.end(), [](QChar c) {
            return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                   (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                   (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        });
    }
    return false;
}

int enleverRestesScan(const QString& dossierProgramme) {
    int enleves = 0;
    const QDir dossier(dossierProgramme);
    const QStringList filtres{QStringLiteral("Lumeno1.mdb.*"), QStringLiteral("LumenoDates.db.*")};
    for (const QString& nom : dossier.entryList(filtres, QDir::Files | QDir::Hidden | QDir::System)) {
        const QFileInfo info(dossier.filePath(nom));
        // The filter's * also passes names such as "Lumeno1.mdb.old.bak", so the exact test runs
        // again here.
        if (!estResteScan(nom) || info.isSymLink() || !info.isFile())
            continue;
        if (QFile::remove(info.filePath()))
            ++enleves;
    }
    return enleves;
}

} // namespace RestesTemporaires
