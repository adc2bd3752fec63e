#pragma once

#include <QString>

class QFileDevice;

// The one place where the system's errors become sentences a user reads: short French reasons
// ("disque plein", "accès refusé", "fichier introuvable", "serveur injoignable") that the callers put
// after the name of what failed. The system's own texts are English and never shown.
namespace ErreursSysteme {

// An errno value (ENOSPC, EACCES …).
QString depuisErrno(int numero);

// The last error of a Qt file, with the file's state to tell "introuvable" from "accès refusé".
QString depuisFichier(const QFileDevice& fichier);

// A SQLite result code (primary or extended).
QString depuisSqlite(int code);

// A network error code of Qt's network replies (QNetworkReply::NetworkError).
QString depuisReseau(int code);

// The reason of a damaged catalogue, with the way out (after "Erreur au Démarrage phase 1 : ").
QString catalogueEndommage();

} // namespace ErreursSysteme
