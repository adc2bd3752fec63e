#pragma once

#include <QString>
#include <QStringList>

// Pages are written whole, through a temporary file renamed over the target: a full disk or a
// removed medium leaves the previous page as it was, never half a page. The text is windows-1252
// with CR LF, as the pages declare; a character the code page lacks becomes a numeric reference.
namespace EcriturePage {

QByteArray encoder(const QStringList& lignes);

// False on failure, with the reason in *erreur. A page that already holds exactly this text is
// left alone (its date stays): an album made again rewrites only what changed.
bool ecrire(const QString& chemin, const QByteArray& contenu, QString* erreur);
bool ecrire(const QString& chemin, const QStringList& lignes, QString* erreur);

// Whether the file can be written, checked at the project's start without changing it: the run
// files of the previous album stay whole until the new one replaces them.
bool ouvrable(const QString& chemin, QString* erreur);

} // namespace EcriturePage
