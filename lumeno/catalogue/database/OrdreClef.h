#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>

// The catalogue order: Clef ascending, compared the way the database compares that column
// (UTF-8 bytes, ASCII letters without regard to case, a prefix before the longer text). Sorting in
// memory with this order gives exactly the order of "ORDER BY Clef".
namespace OrdreClef {

// The length of the start a and b share, counted in whole eight-byte words (so at most the real
// common start): names and keys of one folder share long starts, skipped a word at a time before
// the byte-by-byte comparison.
inline qsizetype motsCommuns(const unsigned char* a, const unsigned char* b, qsizetype n) {
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t x;
        std::uint64_t y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            break;
    }
    return i;
}

// Negative, zero or positive as a sorts before, with or after b.
int comparer(const QByteArray& a, const QByteArray& b);

inline bool avant(const QByteArray& a, const QByteArray& b) {
    return comparer(a, b) < 0;
}

inline QByteArray forme(const QString& clef) {
    return clef.toUtf8();
}

// The same order on the texts themselves, without converting them: code units are compared in
// code point order (as UTF-8 bytes compare), ASCII capitals lowered.
int comparer(const QString& a, const QString& b);
inline bool avant(const QString& a, const QString& b) {
    return comparer(a, b) < 0;
}

// The key with its ASCII capitals lowered: plain byte order of these forms (QByteArray's <) is the
// key order, which makes sorting many keys cheaper.
QByteArray formeRepliee(const QString& clef);
// The same from the key's UTF-8 bytes.
QByteArray formeRepliee(QByteArray octets);
// The same on n bytes in place.
void replierEnPlace(char* octets, qsizetype n);

} // namespace OrdreClef
