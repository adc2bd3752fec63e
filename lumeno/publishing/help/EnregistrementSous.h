#pragma once

#include <QString>

#include <functional>

// "Enregistrer sous": a copy of the photo on display into another folder, under its own name.
namespace EnregistrementSous {

enum class Issue {
    Copiee,      // the copy is in place
    Annulee,     // a file of that name was there and the user kept it
    MemeFichier, // the target is the source itself (the photo's own folder): nothing to do
    Echec,       // the copy failed: the target folder keeps what it had
};

struct Resultat {
    Issue issue = Issue::Echec;
    QString source;
    QString cible;
    QString erreur; // with Echec
};

// Copies source into dossierCible under its file name. An existing file of that name is replaced
// only when remplacer(cible) says yes; the copy goes through a temporary name, keeps the
// modification time, and never lands on the source itself.
Resultat copier(const QString& source, const QString& dossierCible,
                const std::function<bool(const QString& cible)>& remplacer);

} // namespace EnregistrementSous
