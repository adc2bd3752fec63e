#include "CacheDates.h"

#include "Chemins.h"
#include "Sqlite.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

namespace {

constexpr char kSchema[] =
    "CREATE TABLE Dates (Chemin TEXT PRIMARY KEY, Taille INTEGER, Modification INTEGER, "
    "Annee INTEGER, Mois INTEGER) WITHOUT ROWID";

} // namespace

QString CacheDates::nomFichier() {
    return QStringLiteral("LumenoDates.db");
}

QString CacheDates::chemin(const QString& dossierProgramme) {
    return Chemins::joindre(dossierProgramme, nomFichier());
}

CacheDates CacheDates::lire(const QString& dossierProgramme) {
    CacheDates c;
    const QString fichier = chemin(dossierProgramme);
    if (!QFile::exists(fichier))
        return c;
    try {
        SqliteDatabase base(fichier, SqliteDatabase::Mode::ReadOnly);
        SqliteStatement r(base, "SELECT Chemin, Taille, Modification, Annee, Mois FROM Dates");
        while (r.step()) {
            Entree e;
            e.taille = r.integer(1);
            e.modification = r.integer(2);
            e.annee = int(r.integer(3));
            e.mois = int(r.integer(4));
            c.entrees_.insert(r.textUtf8(0), e);
        }
    } catch (const SqliteError&) {
        // A damaged cache is dropped: the photos are read again and a new one is written.
        c.entrees_.clear();
    }
    return c;
}

const CacheDates::Entree* CacheDates::trouver(const QString& chemin) const {
    const auto it = entrees_.constFind(chemin);
    return it == entrees_.constEnd() ? nullptr : &it.value();
}

bool CacheDates::ecrire(const QString& dossierProgramme,
                        const std::vector<std::pair<QString, Entree>>& entrees) {
    const QString cible = chemin(dossierProgramme);
    QTemporaryFile temporaire(cible + QStringLiteral(".XXXXXX"));
    if (!temporaire.open())
        return false;
    temporaire.close();
    try {
        SqliteDatabase base(temporaire.fileName(), SqliteDatabase::Mode::ReadWrite);
        base.execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        base.execute(kSchema);
        SqliteTransaction transaction(base);
        SqliteStatement ajout(base, "INSERT OR REPLACE INTO Dates VALUES (?, ?, ?, ?, ?)");
        for (const auto& [chemin, e] : entrees) {
            ajout.bind(1, chemin);
            ajout.bind(2, std::int64_t(e.taille));
            ajout.bind(3, std::int64_t(e.modification));
            ajout.bind(4, std::int64_t(e.annee));
            ajout.bind(5, std::int64_t(e.mois));
            ajout.runAndRewind();
        }
        transaction.commit();
    } catch (const SqliteError&) {
        return false;
    }
    if (std::rename(QFile::encodeName(temporaire.fileName()).constData(),
                    QFile::encodeName(cible).constData()) != 0)
        return false;
    temporaire.setAutoRemove(false);
    QFile::setPermissions(cible, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ReadOther);
    return true;
}
