/*
 * Finds a program's version by scanning its raw bytes for the UTF-16 text " Lumeno V" and parsing
 * the digits and dots that follow it.
 */
#include "VersionProgramme.h"

#include <QFile>

namespace {

QByteArray enUtf16(const QString& texte) {
    return QByteArray(reinterpret_cast<const char*>(texte.utf16()), texte.size() * 2);
}

} // namespace

namespace VersionProgramme {

QVersionNumber lire(const QString& programme) {
    QFile f(programme);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray octets = f.readAll();
    // The program keeps its texts in UTF-16.
    const QByteArray motif = enUtf16(QStringLiteral(" Lumeno V"));
    for (qsizetype i = octets.indexOf(motif); i >= 0; i = octets.indexOf(motif, i + 1)) {
        QString nombre;
        // Reads UTF-16 units, low byte first, while they are digits or dots, up to 16 characters;
        // " Lumeno V5.2 - " gives "5.2" and stops at the space.
        for (qsizetype j = i + motif.size(); j + 1 < octets.size() && nombre.size() < 16; j += 2) {
            const QChar c(static_cast<char16_t>(static_cast<uchar>(octets[j]) |
                                                (static_cast<uchar>(octets[j + 1]) << 8)));
            if (!c.isDigit() && c != QLatin1Char('.'))
                break;
            nombre += c;
        }
        const QVersionNumber v = QVersionNumber::fromString(nombre);
        // An occurrence with nothing to parse gives a null version, and the search moves on to the
        // next occurrence.
        if (!v.isNull())
            return v;
    }
    return {};
}

} // namespace VersionProgramme
