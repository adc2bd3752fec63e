#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The playlist: up to 199 musics, each kept as folder (with its final "/"), name (without
// extension) and extension (with its dot, the last 4 characters of the path). Saved as an M3U file:
// an empty first line, then one full path a line.
class Playlist {
public:
    static constexpr int kMaxi = 199;

    struct Entree {
        QString dossier;
        QString nom;
        QString extension;
        QString chemin() const { return dossier + nom + extension; }
    };

    const std::vector<Entree>& entrees() const { return entrees_; }
    int nombre() const { return int(entrees_.size()); }
    // Index of the next free entry (1 when empty).
    int PlaylistSuivante() const { return nombre() + 1; }
    QStringList noms() const;

    // Adds a music by its full path; false when the playlist is full.
    bool ajouter(const QString& chemin);
    // Removes entry i (0-based as the list shows it).
    void supprimer(int i);
    void vider() { entrees_.clear(); }

    // The lines of the saved file.
    QStringList lignesM3U() const;
    // Reads an M3U file's text (any line ends, lines starting with "#" and empty lines skipped);
    // a line without a folder is a file of the playlist's own folder. At most 199 entries.
    void lireM3U(const QStringList& lignes, const QString& dossierPlaylist);

    static Entree decouper(const QString& chemin);
    // The name typed for a saved playlist: "Liste sans nom" when empty; a null string when it cannot
    // be a file name (a folder separator, a control character, "." or "..").
    static QString nomFichier(const QString& saisie);
    // Splits a text on CR LF, LF or CR alone.
    static QStringList lignes(const QString& texte);

private:
    std::vector<Entree> entrees_;
};
