/*
 * Builds synthetic photo trees on disk for the scan benchmark, deterministically from the same
 * inputs on every run. genererAppareil fills numbered camera folders with tiny JPEGs, each
 * carrying an EXIF capture date. genererArbre mixes four folder layouts and five file-name styles
 * over a spread of extensions, mostly as empty files. Both write through raw open/write and return
 * the number of files produced.
 */
#include "ArbreTest.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace {

const char* const Mots[] = {"Plage",    "Nice",      "Montagne", "Anniversaire", "Mariage",
                            "Noel",     "Ecole",     "Vacances", "Famille",      "Jardin",
                            "Chalet",   "Randonnee", "Bateau",   "Concert",      "Paris",
                            "Bretagne", "Cousins",   "Soleil",   "Neige",        "Fete"};
const char* const Mois[] = {"Janvier", "Fevrier", "Mars",      "Avril",   "Mai",      "Juin",
                            "Juillet", "Aout",    "Septembre", "Octobre", "Novembre", "Decembre"};
// jpg, JPG and Jpg fill ten of the twenty slots, so a uniform draw makes about half the files
// photos, in varied case.
const char* const Extensions[] = {"jpg", "JPG", "jpg", "Jpg", "jpg", "gif", "bmp", "jpg", "JPG", "jpg",
                                  "mp3", "avi", "wav", "txt", "MPG", "xyz", "jpg", "jpg", "m3u", "db"};

// Creates or truncates the file, leaving it empty except for .txt files, which get a 17-byte line.
void toucher(const QByteArray& chemin) {
    const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        if (chemin.endsWith(".txt"))
            (void)!::write(fd, "Un commentaire.\r\n", 17);
        ::close(fd);
    }
}

// A JPEG of a few hundred bytes: start marker, JFIF, an EXIF block with DateTimeOriginal, then the
// end of the picture (the scan reads no further than the EXIF block).
QByteArray jpegDate(const QByteArray& date) {
    // Little-endian TIFF header whose first directory sits at offset 8, right after these 8 bytes.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    auto mot = [&tiff](int v) { tiff += char(v & 0xFF), tiff += char(v >> 8 & 0xFF); };
    auto long32 = [&mot](quint32 v) { mot(int(v & 0xFFFF)), mot(int(v >> 16)); };
    mot(1);
    // Directory 0 holds one LONG entry pointing to the EXIF directory at 26, which is 8 + 2
    // (count) + 12 (entry) + 4 (next offset).
    mot(0x8769), mot(4), long32(1), long32(26);
    long32(0);
    mot(1);
    // The 20-byte ASCII value lies at 26 + 2 + 12 + 4 = 44, just past the EXIF directory; a
    // "YYYY:MM:DD HH:MM:SS" date is 19 characters plus its NUL.
    mot(0x9003), mot(2), long32(20), long32(26 + 2 + 12 + 4);
    long32(0);
    tiff += date + '\0';
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray j("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    j += "\xFF\xE1";
    // The big-endian segment length counts its own two bytes, hence +2.
    j += char((app1.size() + 2) >> 8), j += char((app1.size() + 2) & 0xFF);
    j += app1;
    // An empty scan segment and the end marker close the picture.
    j += QByteArray("\xFF\xDA\x00\x02\xFF\xD9", 6);
    return j;
}

} // namespace

int genererAppareil(const QString& racine, int n) {
    int ecrits = 0;
    // Each camera folder (100CANON, 101CANON...) takes up to 1000 files until n are written.
    for (int dossier = 0; ecrits < n; ++dossier) {
        const QString chemin = QStringLiteral("%1/DCIM/%2CANON").arg(racine).arg(100 + dossier);
        QDir().mkpath(chemin);
        const QByteArray base = QFile::encodeName(chemin) + '/';
        for (int f = 1; f <= 1000 && ecrits < n; ++f, ++ecrits) {
            // Forty photos share a day; for example photo 1000 gives day 25, dated 2015:01:26.
            const int jour = ecrits / 40;
            const QByteArray date = QStringLiteral("%1:%2:%3 10:11:12")
                                        .arg(2015 + jour / 365 % 10)
                                        .arg(1 + jour / 30 % 12, 2, 10, QLatin1Char('0'))
                                        .arg(1 + jour % 28, 2, 10, QLatin1Char('0'))
                                        .toLatin1();
            // The number wraps modulo 10000, so folder 9's last file is IMG_0000, but it sits in
            // its own folder and clashes with nothing.
            const QByteArray nom = base + QStringLiteral("IMG_%1.JPG")
                                              .arg((dossier * 1000 + f) % 10000, 4, 10, QLatin1Char('0'))
                                              .toLatin1();
            const QByteArray octets = jpegDate(date);
            const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd >= 0) {
                (void)!::write(fd, octets.constData(), size_t(octets.size()));
                ::close(fd);
            }
        }
    }
    return ecrits;
}

int genererArbre(const QString& racine, int n) {
    int ecrits = 0;
    unsigned graine = 12345;
    // Fixed-seed linear congruential draw in [0, m); the tree only repeats if the calls to it keep
    // their order and count.
    auto hasard = [&graine](int m) {
        graine = graine * 1103515245u + 12345u;
        return int((graine >> 16) % unsigned(m));
    };
    const int parDossier = 40;
    int dossier = 0;
    while (ecrits < n) {
        const int annee = 1995 + dossier % 30;
        const int mois = 1 + dossier % 12;
        QString relatif;
        // The folder index cycles through the four layouts in turn.
        switch (dossier % 4) {
        case 0: // a dated event folder two levels down
            relatif = QStringLiteral("%1/%1 %2 %3").arg(annee).arg(Mois[mois - 1]).arg(Mots[hasard(20)]);
            break;
        case 1: // deeper, with words only
            relatif =
                QStringLiteral("Albums/%1/%2/Lot%3").arg(Mots[hasard(20)], Mots[hasard(20)]).arg(dossier);
            break;
        case 2: // a camera dump
            relatif = QStringLiteral("Appareil/%1-%2/DCIM%3")
                          .arg(annee)
                          .arg(mois, 2, 10, QLatin1Char('0'))
                          .arg(dossier);
            break;
        default: // already renamed into the dated scheme
            relatif = QStringLiteral("Classees/%1/%1-%2 %3")
                          .arg(annee)
                          .arg(mois, 2, 10, QLatin1Char('0'))
                          .arg(Mots[hasard(20)]);
            break;
        }
        // The D suffix keeps each folder distinct even when the year, month and drawn words
        // repeat.
        relatif += QStringLiteral("/D%1").arg(dossier);
        const QString chemin = racine + QLatin1Char('/') + relatif;
        QDir().mkpath(chemin);
        const QByteArray base = QFile::encodeName(chemin) + '/';
        for (int f = 0; f < parDossier && ecrits < n; ++f, ++ecrits) {
            const char* ext = Extensions[hasard(20)];
            QByteArray nom;
            // Extension and name style are drawn per file, so any layout can hold any name style.
            switch (hasard(5)) {
            case 0:
                nom = QStringLiteral("%1-%2-%3-%4")
                          .arg(annee)
                          .arg(mois, 2, 10, QLatin1Char('0'))
                          .arg(f)
                          .arg(Mots[hasard(20)])
                          .toUtf8();
                break;
            case 1:
                nom = QStringLiteral("%1%2%3_%4")
                          .arg(annee)
                          .arg(mois, 2, 10, QLatin1Char('0'))
                          .arg(f, 2, 10, QLatin1Char('0'))
                          .arg(hasard(9999))
                          .toUtf8();
                break;
            case 2:
                nom = QStringLiteral("IMG_%1").arg(dossier * 100 + f, 5, 10, QLatin1Char('0')).toUtf8();
                break;
            case 3:
                nom = QStringLiteral("%1 %2 %3").arg(Mots[hasard(20)], Mots[hasard(20)]).arg(f).toUtf8();
                break;
            default:
                nom = QStringLiteral("%1%2").arg(Mots[hasard(20)]).arg(f).toUtf8();
                break;
            }
            toucher(base + nom + '.' + ext);
        }
        ++dossier;
    }
    // Equals n whenever n is positive, since the last folder stops partly filled.
    return ecrits;
}
