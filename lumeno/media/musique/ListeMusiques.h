#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The music list of the catalogue (Lumeno4.ini, written by the scan): one line a music, a flag
// character "1" (may be picked as ambiance music) or "0" followed by the full path.
class ListeMusiques {
public:
    static constexpr int kMaxi = 1000;

    // Takes the first `nombre` lines (at most 1000, and no more than the file holds: a list shorter
    // than the count of the settings gives what it has).
    void charger(const QStringList& lignes, int nombre);

    int NombreMusiques() const { return int(lignes_.size()); }
    // 1-based index of the first line marked "1"; 0 when none.
    int PremiereMusiqueAmbiance() const { return premiere_; }
    // The names the music list shows, one a line.
    const QStringList& noms() const { return noms_; }
    // Line i (1-based) as read, flag character included; empty outside the list.
    QString ligne(int i) const;
    // Whether line i may be picked as ambiance music.
    bool MusiqueAmbianceOK(int i) const;
    // The list index to select after loading.
    int indexInitial() const;

    // The line of the ambiance draw for a random r in [0, 1): a draw in the first nine tenths of
    // the eligible range, then forward to the next line marked "1". 0 when no line is eligible.
    // When the search runs past the end it goes back to the first eligible line, and *horsListe
    // says so.
    int tirageAmbiance(double r, bool* horsListe = nullptr) const;

    // The name shown for a line: between the last "/" and the extension, at most 28 characters.
    static QString nomAffiche(const QString& ligne);
    // The path of a line: its flag character removed, trimmed.
    static QString chemin(const QString& ligne);

private:
    QStringList lignes_;
    QStringList noms_;
    std::vector<bool> ok_; // index 1 to N
    int premiere_ = 0;
};
