/*
 * Copies complement folders next to a CD album. copierArbre walks a source tree depth-first in
 * name order, down to three levels below it. In each folder it copies the files through
 * EcritureSure before entering sub-folders, and it records every folder it enters in visites. The
 * first failure sets ok to false with a message and stops the walk. copier runs copierArbre for
 * the language folder, the plug-in folder and the program's x- tree, merging each step's visits
 * and failure. When that tree's program sub-folder holds files, copier also copies the program
 * files and the catalogue into its version folder.
 */
#include "CopieCd.h"

#include "EcritureSure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool contientFichier(const QString& dossier) {
    // Only files directly inside count, so a folder holding only sub-folders, or a missing folder,
    // reads as empty.
    return !QDir(dossier).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty();
}

void copierNiveau(const QString& source, const QString& cible, int niveau, CopieCd::Resultat& r) {
    // After a failure, each remaining recursive call returns at once, so the first message is
    // kept.
    if (!r.ok)
        return;
    r.visites << source;
    // mkpath also creates missing parents, and it succeeds when the folder already exists.
    if (!QDir().mkpath(cible)) {
        r.ok = false;
        r.message = QStringLiteral("Erreur dans la copie des compléments pour CD ; le dossier ") + cible +
                    QStringLiteral(" ne peut pas être créé.");
        return;
    }
    const QDir d(source);
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        QString erreur;
        if (!EcritureSure::copier(f.filePath(), cible + QLatin1Char('/') + f.fileName(), &erreur)) {
            r.ok = false;
            r.message = QStringLiteral("Erreur dans la copie des compléments pour CD ; ") + f.filePath() +
                        QStringLiteral(" : ") + erreur;
            return;
        }
    }
    // Level 0 is the source itself, so files are copied at levels 0 to 3 and deeper folders are
    // never entered.
    if (niveau >= 3)
        return;
    for (const QFileInfo& s :
         d.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name))
        copierNiveau(s.filePath(), cible + QLatin1Char('/') + s.fileName(), niveau + 1, r);
}

bool memeDossier(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    // An empty canonical path means a missing folder, so a target not yet created never reads as
    // the same folder.
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

namespace CopieCd {

Resultat copierArbre(const QString& source, const QString& cible) {
    Resultat r;
    // A tree is never copied onto itself: the result is ok with no visits.
    if (memeDossier(source, cible))
        return r;
    copierNiveau(source, cible, 0, r);
    return r;
}

Resultat copier(const QString& programme, const QString& racine) {
    Resultat r;
    const QString x = racine + QStringLiteral("/x-Lumeno");
    // Adds a step's visits and its failure to r, and tells whether to go on.
    const auto suite = [&r](const Resultat& etape) {
        r.visites << etape.visites;
        if (!etape.ok) {
            r.ok = false;
            r.message = etape.message;
        }
        return r.ok;
    };
    for (const QString& nom : {QStringLiteral("Languages"), QStringLiteral("Plugins")})
        if (contientFichier(programme + QLatin1Char('/') + nom) &&
            !suite(copierArbre(programme + QLatin1Char('/') + nom, x + QLatin1Char('/') + nom)))
            return r;
    const QString xp = programme + QStringLiteral("/x-Lumeno");
    // All three levels are tested because contientFichier looks at one level only; files at any of
    // them bring in the whole tree.
    if ((contientFichier(xp) || contientFichier(xp + QStringLiteral("/Lumeno")) ||
         contientFichier(xp + QStringLiteral("/Lumeno/Derniere_Version"))) &&
        !suite(copierArbre(xp, x)))
        return r;
    // Only a program sub-folder that holds files of its own makes the CD carry the programs.
    if (contientFichier(xp + QStringLiteral("/Lumeno"))) {
        const QString version = x + QStringLiteral("/Lumeno/Derniere_Version");
        QDir().mkpath(version);
        struct Copie {
            QString source;
            QString cible;
        };
        // The CD carries the programs and an empty catalogue.
        for (const Copie& c : {Copie{QStringLiteral("Lumeno"), QStringLiteral("Lumeno")},
                               Copie{QStringLiteral("LumenoMaj"), QStringLiteral("LumenoMaj")},
                               Copie{QStringLiteral("Lumeno2.mdb"), QStringLiteral("Lumeno2.mdb")},
                               Copie{QStringLiteral("Lumeno2.mdb"), QStringLiteral("Lumeno1.mdb")}}) {
            const QString source = programme + QLatin1Char('/') + c.source;
            // A missing source file is skipped, and the rest are still copied.
            if (!QFileInfo::exists(source))
                continue;
            QString erreur;
            if (!EcritureSure::copier(source, version + QLatin1Char('/') + c.cible, &erreur)) {
                r.ok = false;
                r.message = QStringLiteral("Erreur dans la copie des compléments pour CD ; ") + source +
                            QStringLiteral(" : ") + erreur;
                return r;
            }
            // The source's permissions go on the copy, so the programs keep their execute bits.
            QFile::setPermissions(version + QLatin1Char('/') + c.cible, QFile::permissions(source));
        }
    }
    return r;
}

} // namespace CopieCd
