#pragma once

#include <QString>

// The comment of a photo: a text file beside it with the photo's base name, ".txt" when text
// comments are catalogued (TexteCheck16), else ".TXR". A comment is read and written back exactly as
// it was except for what the user changed: its encoding (Windows-1252, or UTF-8 with or without a
// byte-order mark), its line ends and its final line end are kept.
namespace CommentairePhoto {

QString chemin(const QString& rep, const QString& nom, bool texteCheck16);

enum class Encodage { Windows1252, Utf8, Utf8Bom };

struct Contenu {
    bool existe = false;
    QString texte; // lines separated by "\n", without the final line end
    Encodage encodage = Encodage::Windows1252;
    QString finLigne = QStringLiteral("\r\n");
    bool finale = true; // the file ends with a line end
};

// The comment of this path; existe is false when there is no file to read.
Contenu lire(const QString& chemin);

// The bytes a text is written as, in the form of the comment it replaces (a new comment: Windows-1252
// with CR LF, or UTF-8 with a byte-order mark when Windows-1252 cannot hold the text).
QByteArray encoder(const QString& texte, const Contenu& forme);

// Writes through a temporary file renamed over the comment: a failed write keeps the old one.
bool ecrire(const QString& chemin, const QString& texte, const Contenu& forme, QString* erreur = nullptr);

bool supprimer(const QString& chemin);

} // namespace CommentairePhoto
