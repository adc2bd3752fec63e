#pragma once

#include <QHash>
#include <QString>

#include <vector>

// The dates read from the photos themselves (EXIF), kept between scans in a small SQLite file
// beside the catalogue, so that a second scan opens no photo that has not changed. A row holds for
// a file as long as it keeps its size and modification time. The file is only a help: a missing or
// damaged one is read as empty and rebuilt by the next scan, never an error.
class CacheDates {
public:
    struct Entree {
        qint64 taille = 0;
        qint64 modification = 0; // nanoseconds since the epoch
        int annee = 0;           // 0: the photo carries no date
        int mois = 0;
    };
    // The entries of one folder, by file name: a scan looks its folder up once, then each file by
    // its short name.
    using Dossier = QHash<QString, Entree>;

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
