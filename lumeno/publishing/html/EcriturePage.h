#pragma once

#include <QString>
#include <QStringList>

// Pages are written whole, through a temporary file renamed over the target: a full disk or a
// removed medium leaves the previous page as it was, never half a page. The text is windows-1252
// with CR LF, as the pages declare; a character the code page lacks becomes a numeric reference.
namespace EcriturePage {

QByteArray encoder(const QStringList& lignes);

// False on failure, with the reason in *erreur.
bool ecrire(const QString& chemin, const QByteArray& contenu, QString* erreur);
bool ecrire(const QString& chemin, const QStringList& lignes, QString* erreur);

// Creates the file empty (replacing it): the run files at the project's start.
bool creerVide(const QString& chemin, QString* erreur);

} // namespace EcriturePage
