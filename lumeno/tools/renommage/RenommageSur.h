#pragma once

#include <QByteArray>
#include <QString>

// Renaming and copying that never replace a file. Linux's rename() silently replaces its target;
// every tool of the program goes through these instead.
namespace RenommageSur {

enum class Issue {
    Fait,
    CibleExiste,   // another file already has the new name
    SourceAbsente, // the file is gone (removed while a walk ran)
    NomInvalide,   // empty, ".", "..", a separator, a control character, or too long
    Echec,         // refused by the system (read-only folder, medium, permissions)
};

// Renames a file inside the file system; the target must be free. A change of letter case only
// (same file) is allowed on file systems that ignore case.
Issue renommer(const QString& ancien, const QString& nouveau, QString* erreur = nullptr);

// The same for a name already checked (a walk checks every name before its first rename).
Issue renommerVerifie(const QString& ancien, const QString& nouveau, QString* erreur = nullptr);

// The same for two checked names (UTF-8) of one folder the caller holds open (a descriptor, from
// open() with O_PATH or O_RDONLY): a walk renames folder by folder, and the system then looks the
// folder up once instead of at every rename.
Issue renommerDans(int dossier, const QByteArray& ancien, const QByteArray& nouveau,
                   QString* erreur = nullptr);

// Copies a file to a target that must be free, keeping the modification time. A failed copy leaves
// no partial target behind.
Issue copier(const QString& source, const QString& cible, QString* erreur = nullptr);

// A name that can be one file name: not empty, not "." or "..", no "/" or "\", no control
// character, at most 255 bytes once encoded.
bool nomFichierValide(QStringView nom);

// French text of an outcome, for the user's messages.
QString texte(Issue issue);

} // namespace RenommageSur
