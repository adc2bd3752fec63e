#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Names read from a folder, kept as their bytes in one buffer until they are wanted in order.
class NomsLus {
public:
    // ascii: the name has no byte above 0x7F (else it is UTF-8).
    void ajouter(const char* nom, size_t longueur, bool ascii);
    qsizetype taille() const { return qsizetype(noms_.size()); }
    bool vide() const { return noms_.empty(); }
    // The names in the listing's order, as texts.
    QStringList trier() const;
    // The same as views of one text, made in textes, which must outlive them and every copy of
    // them: a folder's thousands of names then cost one allocation instead of one each.
    QStringList trierDans(QString& textes) const;

private:
    struct Nom {
        size_t debut;
        size_t longueur;
        bool ascii;
    };
    std::vector<Nom> enOrdre() const;
    QByteArrayView vue(const Nom& n) const {
        return QByteArrayView(octets_.data() + n.debut, qsizetype(n.longueur));
    }
    std::vector<Nom> noms_;
    std::string octets_;
};

// The entries of one folder, as the scan walks them: its files and its sub-folders, each in name
// order (ASCII case ignored first, then exact), the way a directory list shows them. Names only: nothing
// is opened and no file's details are read, except for a symbolic link, which is looked at to
// tell a file from a folder. Links to folders are left out (the walk never follows them, so a link
// loop cannot trap it).
struct ListeDossier {
    bool lisible = false; // false when the folder could not be opened
    QStringList fichiers;
    // The files as read, when the caller puts them in order itself (fichiers is then empty).
    NomsLus fichiersLus;
    QStringList sousDossiers;
    // Entries whose names are not UTF-8 (Windows-1252 bytes from an old disk or a zip): a path
    // made from them would not lead back to the file, so they are reported instead of listed.
    QList<QByteArray> illisibles;
    // Temporaries left by a safe write that was killed (".lumeno-XXXXXX.tmp"), regular files only.
    QStringList restes;
};

// A name that is not UTF-8, readable in a message: every byte outside ASCII as \xHH
// ("caf\xe9.jpg").
QString nomEchappe(QByteArrayView nom);
// True when the bytes are UTF-8.
bool estUtf8(QByteArrayView nom);

// fichiersEnOrdre false: the files are left in fichiersLus, for a walk that hands each folder's
// files to another thread to be put in order and worked out there.
ListeDossier listerDossier(const QString& chemin, bool fichiersEnOrdre = true);

// The system's own pseudo file systems (/proc, /sys, /dev, /run): a walk from "/" never enters
// them. A root chosen below one of them (a USB key under /run/media) is walked as usual.
bool estDossierSysteme(const QString& chemin);

// Size of a file in bytes, -1 when it cannot be read (it vanished, say).
qint64 tailleFichier(const QString& chemin);
