#pragma once

#include <QByteArray>
#include <QString>

class QFile;

// Files read from anywhere are opened only when they are regular files. A FIFO named like a comment
// or a photo, a socket or a device would block the reader for ever (or read without end): it is
// refused at once, and the caller skips it and counts it.
namespace LectureSure {

// The reason given for such a file.
QString raisonPasOrdinaire();

// True when chemin (links followed) is a regular file. For paths handed to a library that opens
// them itself (an image reader); the reader's own open comes after.
bool estOrdinaire(const QString& chemin);

// Opens fichier read-only on chemin: without waiting (a FIFO is not opened for good), and only when
// what was opened is a regular file. False with the reason in French otherwise.
bool ouvrir(QFile& fichier, const QString& chemin, QString* raison = nullptr);

// Reads a whole regular file. *pasOrdinaire tells a FIFO, socket or device from another failure.
bool lire(const QString& chemin, QByteArray* octets, QString* raison = nullptr, bool* pasOrdinaire = nullptr);

} // namespace LectureSure
