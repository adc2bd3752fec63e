#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class ReserveOctets;

// The sort key of a catalogue row: year key, "-", month key, the folder below the root, then a
// part of the name that depends on how the file was dated. The catalogue order is the order of
// these keys, so a slideshow runs by year, month, folder and name, undated files last.
namespace ClefTri {

struct Entree {
    int code = 4;                // date code of the file (Valide)
    int annee = 0;               // Annee
    int mois = 0;                // Mois
    QString relatif;             // folder path below the root and its separator, empty in the root
    QString baseBourree;         // base name with its filler spaces
    int n = 0;                   // length of the base name before the filler
    QString type;                // stored extension
    bool triAlpha = false;       // ConfigCheckTri: counters of dated names sort as plain text
    bool jourEnSeptieme = false; // the declared pattern has its day at characters 7-8
    // Whether type is a comment's, when the caller knows it already (a scan knows each extension's
    // kind): then not looked up again for every key.
    std::optional<bool> commentaire;
};

// 2004 for a year above 1799, else 9999 (written "9999").
int cleAnnee(int annee);
// 0 to 12 (written "00" to "12"); any other month counts as 0.
int cleMois(int mois);

QString construire(const Entree& e);

// The same key cut to longueurMaxi characters, as the catalogue stores it (UTF-8), and its form with
// the ASCII capitals lowered, whose plain byte order is the catalogue order.
struct Utf8 {
    QByteArray clef;
    QByteArray repliee;
};
Utf8 construireUtf8(const Entree& e, qsizetype longueurMaxi);
// The same with both texts kept in reserve, which must outlive them.
Utf8 construireUtf8(const Entree& e, qsizetype longueurMaxi, ReserveOctets& reserve);

} // namespace ClefTri
