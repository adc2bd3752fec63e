#include "CacheDates.h"

#include "Chemins.h"
#include "Sqlite.h"

#include <QFile>
#include <QTemporaryFile>

#include <cstdio>

namespace {

constexpr char kSchema[] =
    "CREATE TABLE Dates (Dossier TEXT, Nom TEXT, Taille INTEGER, Modification INTEGER, "
    "Annee INTEGER, Mois INTEGER, PRIMARY KEY (Dossier, Nom)) WITHOUT ROWID";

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
        // In key order: the rows of a folder come together, and the folder is looked up once.
        SqliteStatement r(
            base, "SELECT Dossier, Nom, Taille, Modification, Annee, Mois FROM Dates ORDER BY Dossier");
        QByteArray precedent;
        Dossier* courant = nullptr;
        while (r.step()) {
            const QByteArrayView d = r.utf8View(0);
            if (!courant || d != precedent) {
                precedent = d.toByteArray();
                courant = &c.dossiers_[QString::fromUtf8(precedent)];
            }
            Entree e;
            e.taille = r.integer(2);
            e.modification = r.integer(3);
            e.annee = int(r.integer(4));
            e.mois = int(r.integer(5));
            courant->insert(r.textUtf8(1), e);
            ++c.taille_;
        }
    } catch (const SqliteError&) {
        // A damaged cache is dropped: the photos are read again and a new one is written.
        c.dossiers_.clear();
        c.taille_ = 0;
    }
    return c;
}

const CacheDates::Dossier* CacheDates::dossier(const QString& chemin) const {
    const auto it = dossiers_.constFind(chemin);
    return it == dossiers_.constEnd() ? nullptr : &it.value();
}

bool CacheDates::ecrire(const QString& dossierProgramme, const std::vector<Ligne>& lignes) {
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
        SqliteStatement ajout(base, "INSERT OR REPLACE INTO Dates VALUES (?, ?, ?, ?, ?, ?)");
        for (const Ligne& l : lignes) {
            ajout.bind(1, l.dossier);
            ajout.bind(2, l.nom);
            ajout.bind(3, std::int64_t(l.entree.taille));
            ajout.bind(4, std::int64_t(l.entree.modification));
            ajout.bind(5, std::int64_t(l.entree.annee));
            ajout.bind(6, std::int64_t(l.entree.mois));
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
