/*
 * Helpers for the JPEG tests that read and write files, list or replace the APP13 segments of a
 * JPEG, and run ExifTool on files. segments walks the marker segments from just after the
 * start-of-image marker and records where each begins and ends. segmentsApp13 and remplacerApp13
 * both rely on that walk.
 */
#include "OutilsJpegTest.h"

#include "ExifTool.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

struct Segment {
    qsizetype debut;
    qsizetype fin;
    bool app13;
};

// Segments from after FF D8 up to the start of scan (included as an ordinary segment).
QList<Segment> segments(const QByteArray& jpeg) {
    QList<Segment> liste;
    qsizetype pos = 2;
    // At least a marker and its two length bytes must remain; a byte other than FF ends the walk.
    while (pos + 4 <= jpeg.size() && static_cast<quint8>(jpeg[pos]) == 0xFF) {
        const auto code = static_cast<quint8>(jpeg[pos + 1]);
        // Big-endian length that counts its own two bytes but not the marker, hence fin = pos + 2
        // + longueur.
        const int longueur = (static_cast<quint8>(jpeg[pos + 2]) << 8) | static_cast<quint8>(jpeg[pos + 3]);
        // A segment longer than the file is clamped to the file end.
        const qsizetype fin = qMin(jpeg.size(), pos + 2 + longueur);
        liste.append({pos, fin, code == 0xED});
        // Entropy-coded data follows the start of scan, so the walk stops there.
        if (code == 0xDA)
            break;
        pos = fin;
    }
    return liste;
}

} // namespace

namespace OutilsJpegTest {

QByteArray lireFichier(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ecrireFichier(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

QList<QByteArray> segmentsApp13(const QByteArray& jpeg) {
    QList<QByteArray> app13;
    for (const Segment& s : segments(jpeg)) {
        if (s.app13)
            app13 << jpeg.mid(s.debut, s.fin - s.debut);
    }
    return app13;
}

QByteArray remplacerApp13(const QByteArray& jpeg, const QList<QByteArray>& nouveaux) {
    // New APP13 segments go right after the start-of-image marker, ahead of every other segment,
    // whatever the old ones' position.
    QByteArray sortie = jpeg.left(2);
    for (const QByteArray& s : nouveaux)
        sortie += s;
    qsizetype pos = 2;
    for (const Segment& s : segments(jpeg)) {
        if (s.app13) {
            // Bytes between old APP13 segments are copied while the old segments themselves are
            // skipped.
            sortie += jpeg.mid(pos, s.debut - pos);
            pos = s.fin;
        }
    }
    return sortie + jpeg.mid(pos);
}

QJsonObject exiftool(const QString& chemin) {
    // Yields an empty object when ExifTool returned nothing for the path.
    return exiftool(QStringList{chemin}).value(0);
}

QList<QJsonObject> exiftool(const QStringList& chemins) {
    // "-n" asks for numeric values and "-G1" for tag names prefixed by their group.
    const QMap<QString, QJsonObject> lus =
        ExifTool::lire({QStringLiteral("-n"), QStringLiteral("-G1")}, chemins);
    QList<QJsonObject> objets;
    // Objects follow the order of the paths; a path missing from the result gives an empty object.
    for (const QString& chemin : chemins)
        objets << lus.value(chemin);
    return objets;
}

} // namespace OutilsJpegTest
