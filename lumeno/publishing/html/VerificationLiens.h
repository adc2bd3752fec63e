#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Checks that every picture, link, frame and redirection of an album's pages leads to a file: an
// album is said done only when a visitor meets no broken picture. Links to web sites and to places
// within a page are not checked.
namespace VerificationLiens {

struct Resultat {
    int pages = 0;        // pages read
    int liens = 0;        // links checked
    int casses = 0;       // links that lead to no file
    QStringList exemples; // the first few, "page : link"
};

// The pages of the project folder (not its subfolders) and the other pages named, read from disk.
Resultat verifier(const QString& dossierProjet, const QStringList& autresPages = {});

// The pages of an album as they are written: their links are checked at the end without reading
// them back.
class Registre {
public:
    void page(const QString& chemin, const QByteArray& contenu);
    // Adds a page read from disk (a template file).
    void lire(const QString& chemin);
    Resultat verifier() const;
    void vider() {
        dossiers_.clear();
        dossier_.clear();
        liens_ = nullptr;
        pages_ = 0;
    }

private:
    // The same links come back on page after page: each is resolved once per folder.
    struct Lien {
        int occurrences = 0;
        QString page; // the first page that has it
    };
    QHash<QString, QHash<QByteArray, Lien>> dossiers_; // the pages' folder -> their links as written
    QString dossier_;                                  // the folder of the last page
    QHash<QByteArray, Lien>* liens_ = nullptr;         // and its links
    int pages_ = 0;
};

// The links of one page's text, as written (still escaped): SRC, HREF, the redirection's URL, and
// the search list's page names.
QStringList liens(const QByteArray& page);

} // namespace VerificationLiens
