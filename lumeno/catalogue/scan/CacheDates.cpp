/*
 * Reads and writes the file of photo dates kept between scans. lire loads every row, keeps each
 * folder's packed value whole and indexes its records by where their names lie inside it. trouver
 * answers look-ups by binary search, or first checks the next record when files arrive in name
 * order. ecrire groups rows by folder, packs each folder's records sorted by name bytes into one
 * blob, writes them into a new temporary file and renames it over the old one. Any read fault
 * empties the whole cache rather than keeping part of it.
 */
#include "CacheDates.h"

#include "Chemins.h"
#include "Sqlite.h"

#include <QFile>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// A folder's photos packed one after the other, each as: its name's length (2 bytes), its name,
// its size and its modification time (8 bytes each), its year (2 bytes) and its month (1 byte),
// numbers little-endian. A table of another name (an older layout) reads as no cache.
constexpr char kSchema[] = "CREATE TABLE DatesDossiers (Dossier TEXT PRIMARY KEY, Photos BLOB NOT NULL)";
// The fixed part after each name: size 8 + time 8 + year 2 + month 1 = 19 bytes.
constexpr qsizetype kTailleNombres = 8 + 8 + 2 + 1;

// Thrown when a packed value ends in the middle of a record.
struct CacheIllisible {};

// Reads one little-endian number at p and moves p past it; a read past the end throws.
template <typename T> T lireNombre(QByteArrayView octets, qsizetype& p) {
    if (p + qsizetype(sizeof(T)) > octets.size())
        throw CacheIllisible{};
    const T v = qFromLittleEndian<T>(octets.data() + p);
    p += sizeof(T);
    return v;
}

template <typename T> void ajouterNombre(QByteArray& octets, T v) {
    char t[sizeof(T)];
    qToLittleEndian<T>(v, t);
    octets.append(t, sizeof(T));
}

// Plain byte order with the shorter prefix first, the order ecrire sorts by: "ab" comes before
// "abc", which comes before "b".
bool avant(QByteArrayView a, QByteArrayView b) {
    const int c = std::memcmp(a.data(), b.data(), size_t(std::min(a.size(), b.size())));
    return c != 0 ? c < 0 : a.size() < b.size();
}

} // namespace

const CacheDates::Entree* CacheDates::Dossier::trouver(QByteArrayView nom, qsizetype* indice) const {
    const qsizetype n = taille();
    // Fast path: if the remembered position holds the name, that record is returned and indice
    // moves on to the next one.
    if (*indice >= 0 && *indice < n && this->nom(rangees_[size_t(*indice)]) == nom)
        return &rangees_[size_t((*indice)++)].entree;
    // Otherwise a binary search; it needs rangees_ sorted by avant, which lire ensures.
    const auto it =
        std::lower_bound(rangees_.begin(), rangees_.end(), nom,
                         [this](const Rangee& r, QByteArrayView v) { return avant(this->nom(r), v); });
    if (it == rangees_.end() || this->nom(*it) != nom)
        return nullptr;
    *indice = qsizetype(it - rangees_.begin()) + 1;
    return &it->entree;
}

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
        SqliteStatement r(base, "SELECT Dossier, Photos FROM DatesDossiers");
        while (r.step()) {
            Dossier d;
            // The blob is copied out because its view dies at the next step; each record keeps
            // offsets into this copy.
            d.noms_ = r.blob(1).toByteArray();
            const QByteArrayView octets(d.noms_);
            qsizetype p = 0;
            while (p < octets.size()) {
                Dossier::Rangee rangee;
                rangee.longueur = lireNombre<quint16>(octets, p);
                rangee.debut = p;
                // The name is skipped rather than copied. For example, with longueur 5 read at p =
                // 2, p becomes 7, and the record needs 7 + 19 = 26 bytes, which the check below
                // tests.
                p += rangee.longueur;
                if (p + kTailleNombres > octets.size())
                    throw CacheIllisible{};
                rangee.entree.taille = lireNombre<qint64>(octets, p);
                rangee.entree.modification = lireNombre<qint64>(octets, p);
                rangee.entree.annee = lireNombre<quint16>(octets, p);
                rangee.entree.mois = lireNombre<quint8>(octets, p);
                d.rangees_.push_back(rangee);
            }
            // Written in order; a file put together otherwise is still found.
            const auto ordre = [&d](const Dossier::Rangee& a, const Dossier::Rangee& b) {
                return avant(d.nom(a), d.nom(b));
            };
            if (!std::is_sorted(d.rangees_.begin(), d.rangees_.end(), ordre))
                std::stable_sort(d.rangees_.begin(), d.rangees_.end(), ordre);
            // taille_ counts records over all folders.
            c.taille_ += d.taille();
            c.dossiers_.emplace(r.textUtf8(0), std::move(d));
        }
    } catch (const SqliteError&) {
        // A damaged cache is dropped: the photos are read again and a new one is written.
        c = CacheDates();
    } catch (const CacheIllisible&) {
        // The part already read is dropped, as for a SQLite failure.
        c = CacheDates();
    }
    return c;
}

const CacheDates::Dossier* CacheDates::dossier(const QString& chemin) const {
    const auto it = dossiers_.constFind(chemin);
    return it == dossiers_.constEnd() ? nullptr : &it.value();
}

bool CacheDates::ecrire(const QString& dossierProgramme, const std::vector<Ligne>& lignes) {
    // The photos of each folder, in the byte order of their names.
    QHash<QString, std::vector<std::pair<QByteArray, const Entree*>>> parDossier;
    for (const Ligne& l : lignes) {
        const QByteArray nom = QFile::encodeName(l.nom);
        // A name over 0xFFFF bytes cannot fit the two-byte length, so that photo is left out and
        // its date is read again on the next scan.
        if (nom.size() <= 0xFFFF)
            parDossier[l.dossier].emplace_back(nom, &l.entree);
    }

    const QString cible = chemin(dossierProgramme);
    // The temporary file sits beside the target so that the rename stays within one directory; its
    // six-character suffix is the pattern RestesTemporaires removes after a crash.
    QTemporaryFile temporaire(cible + QStringLiteral(".XXXXXX"));
    if (!temporaire.open())
        return false;
    // Only the name is needed: the file is closed so that SQLite opens the empty file itself.
    temporaire.close();
    try {
        SqliteDatabase base(temporaire.fileName(), SqliteDatabase::Mode::ReadWrite);
        // No journal and no syncing: a write that fails only leaves a temporary file that is never
        // renamed.
        base.execute("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF");
        base.execute(kSchema);
        SqliteTransaction transaction(base);
        SqliteStatement ajout(base, "INSERT OR REPLACE INTO DatesDossiers VALUES (?, ?)");
        QByteArray octets;
        for (auto it = parDossier.begin(); it != parDossier.end(); ++it) {
            auto& photos = it.value();
            std::sort(photos.begin(), photos.end(),
                      [](const auto& a, const auto& b) { return avant(a.first, b.first); });
            octets.clear();
            for (const auto& [nom, e] : photos) {
                ajouterNombre<quint16>(octets, quint16(nom.size()));
                octets += nom;
                ajouterNombre<qint64>(octets, e->taille);
                ajouterNombre<qint64>(octets, e->modification);
                ajouterNombre<quint16>(octets, quint16(e->annee));
                ajouterNombre<quint8>(octets, quint8(e->mois));
            }
            // bindBlob does not copy, so octets is cleared only after runAndRewind has run the
            // insert.
            ajout.bind(1, it.key());
            ajout.bindBlob(2, octets);
            ajout.runAndRewind();
        }
        transaction.commit();
    } catch (const SqliteError&) {
        return false;
    }
    // The database is closed when the try block ends, before the rename. On failure,
    // QTemporaryFile still owns the file and removes it.
    if (std::rename(QFile::encodeName(temporaire.fileName()).constData(),
                    QFile::encodeName(cible).constData()) != 0)
        return false;
    // After the rename the temporary name no longer exists; auto-removal is turned off so that
    // nothing tries to delete the file now in place.
    temporaire.setAutoRemove(false);
    // QTemporaryFile creates owner-only files, so the cache is given owner read-write and read
    // access for everyone else.
    QFile::setPermissions(cible, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                     QFileDevice::ReadOther);
    return true;
}
