#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// One entry of a zip file as it is stored: its compressed bytes are copied, never unpacked.
struct EntreeZip {
    QByteArray nom;
    quint16 drapeaux = 0;
    quint16 methode = 0; // 0 stored, 8 deflated
    quint16 heure = 0;   // MS-DOS time and date
    quint16 date = 0;
    quint32 crc = 0;
    quint32 taille = 0; // once unpacked
    QByteArray donnees; // as stored
};

// Reads the entries of a zip file held in memory (a small one: the skeleton of a workbook), in the
// order of its central directory. Nothing when the bytes are not a zip this reader understands (a
// zip64, a split or an encrypted one).
namespace LectureZip {

std::optional<QList<EntreeZip>> lire(const QByteArray& zip);

} // namespace LectureZip
