#pragma once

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

// The pages of the project folder (not its subfolders) and the other pages named.
Resultat verifier(const QString& dossierProjet, const QStringList& autresPages = {});

// The links of one page's text, as written (still escaped): SRC, HREF, the redirection's URL, and
// the search list's page names.
QStringList liens(const QByteArray& page);

} // namespace VerificationLiens
