#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The line files of the program folder (command file, markers, logs): Windows-1252 with CR LF. A
// line the code page cannot hold makes the whole file UTF-8 with a byte-order mark, so nothing is
// lost; readers accept both encodings and both CR LF and LF.
namespace LignesTexte {

struct Lecture {
    bool ok = false;    // false when the file could not be opened or read
    QStringList lignes; // without their line ends
};

// Only a regular file is read: a FIFO or a device under the name is refused at once (ok false).
Lecture lire(const QString& chemin);

// Decodes the bytes of a whole file as lire() does; a final line end adds no empty line.
QStringList decoder(const QByteArray& contenu);

// The bytes the writer stores for these lines, each followed by CR LF.
QByteArray encoder(const QStringList& lignes);

// Writes through a temporary file synced and renamed over the target (EcritureProtegee): a failed
// write keeps the old file. A line holding a control character (a name with a line break would
// become two lines, the second pointing elsewhere) is refused before anything is written. The
// reason comes back in French in *erreur.
bool ecrire(const QString& chemin, const QStringList& lignes, QString* erreur = nullptr);

// True when a text holds a control character (line break, tab, …) that no line file may hold.
bool aUnControle(const QString& texte);
// The text with its control characters made visible ("Vacances⏎Ete").
QString visible(const QString& texte);
// The refusal of such a name: "nom de dossier avec un saut de ligne : …" with genre "nom de dossier".
QString refusNom(const QString& texte, const QString& genre = QStringLiteral("nom"));

// Appends lines (the logs), in the encoding the file already has; creates the file when absent.
bool ajouter(const QString& chemin, const QStringList& lignes, QString* erreur = nullptr);

} // namespace LignesTexte
