#pragma once

#include <QString>
#include <QStringList>

// The program's text files: one value per line, Windows-1252 with CR LF. A text that the code page
// cannot hold (a Japanese file name, say) is written as UTF-8 with a byte-order mark instead, so
// nothing is lost; readers accept both encodings and both CR LF and LF.
namespace TexteFichier {

struct Lecture {
    bool ok = false;    // false when the file could not be opened or read
    QStringList lignes; // without their line ends
};

// Reads every line. A final line end does not add an empty line. Only a regular file is read: a FIFO
// or a device under the name is refused at once (ok false).
Lecture lire(const QString& chemin);

// Decodes the bytes of a whole file as lire() does.
QStringList decoder(const QByteArray& contenu);

// Encodes lines as the writer stores them (each followed by CR LF).
QByteArray encoder(const QStringList& lignes);

// Writes the lines through a temporary file beside the target, synced and renamed over it at the end
// (EcritureSure): a failed write keeps the previous file. A line holding a control character (a
// name with a line break would become two lines, and the second would point elsewhere) is refused
// before anything is written. Returns false on failure, with the reason in French in *erreur.
bool ecrire(const QString& chemin, const QStringList& lignes, QString* erreur = nullptr);

// True when a text holds a control character (line break, tab, …) that no line file may hold.
bool aUnControle(const QString& texte);
// The text with its control characters made visible ("Vacances⏎Ete").
QString visible(const QString& texte);
// The refusal of such a name, for a message: "nom de dossier avec un saut de ligne : …" with genre
// "nom de dossier"; "nom" alone when the kind is not known.
QString refusNom(const QString& texte, const QString& genre = QStringLiteral("nom"));

// Appends lines to the file (log files), creating it when absent.
bool ajouter(const QString& chemin, const QStringList& lignes);

} // namespace TexteFichier
