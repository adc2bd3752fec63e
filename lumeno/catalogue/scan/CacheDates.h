#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <vector>

// The dates read from the photos themselves (EXIF), kept between scans in a small SQLite file
// beside the catalogue, so that a second scan opens no photo that has not changed. An entry holds
// for a file as long as it keeps its size and modification time. The file is only a help: a
// missing or damaged one is read as empty and rebuilt by the next scan, never an error.
//
// The file keeps one row per folder, its photos packed in one value: a second scan reads a
// camera's card of thousands of photos in a few rows instead of a row per photo, which cost more
// than the whole scan by names.
class CacheDates {
public:
    struct Entree {
        qint64 taille = 0;
        qint64 modification = 0; // nanoseconds since the epoch
        int annee = 0;           // 0: the photo carries no date
        int mois = 0;
    };

    // The entries of one folder, in the byte order of their names.
    class Dossier {
    public:
        // The entry of the file named nom (its name's bytes on disk), or nothing. indice keeps
        // where the previous look-up of the same folder ended: the scan takes the files in name
        // order, so the entry sought is most often the next one.
        const Entree* trouver(QByteArrayView nom, qsizetype* indice) const;
        qsizetype taille() const { return qsizetype(rangees_.size()); }

    private:
        friend class CacheDates;
        struct Rangee {
            qsizetype debut = 0; // of the name in noms_
            qsizetype longueur = 0;
            Entree entree;
        };
        QByteArrayView nom(const Rangee& r) const {
            return QByteArrayView(noms_).sliced(r.debut, r.longueur);
        }
        QByteArray noms_; // the folder's packed value, names read in place
        std::vector<Rangee> rangees_;
    };

    struct Ligne {
        QString dossier;
        QString nom;
        Entree entree;
    };

    static QString nomFichier(); // "LumenoDates.db"
    static QString chemin(const QString& dossierProgramme);

    // The cache of the program folder; empty when there is none or it cannot be read.
    static CacheDates lire(const QString& dossierProgramme);

    // The entries of a folder, or nothing. Safe from several threads at once.
    const Dossier* dossier(const QString& chemin) const;
    qsizetype taille() const { return taille_; }

    // Replaces the cache with these rows, written whole beside it and renamed into place.
    static bool ecrire(const QString& dossierProgramme, const std::vector<Ligne>& lignes);

private:
    QHash<QString, Dossier> dossiers_;
    qsizetype taille_ = 0;
};
