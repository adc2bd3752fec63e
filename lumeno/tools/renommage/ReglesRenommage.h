#pragma once

#include "FormatDeclare.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The name rules of the renaming tools, on base names (without the extension). Each answers the new
// base name, or nothing when the name is left alone. Positions are 1-based as in the user's texts.
namespace ReglesRenommage {

// Removes the first occurrence of mot (case-sensitive) and puts remplacement in its place. Only a
// word shorter than the name is looked for.
std::optional<QString> enleverMot(const QString& nom, const QString& mot, const QString& remplacement);

// Keeps the first n characters and appends suffixe; names of n characters or fewer stay.
std::optional<QString> garderDebut(const QString& nom, int n, const QString& suffixe);

// The counter after "AAAA-MM-", rebuilt from a start value by a step, padded to a width.
class CompteurNumerique {
public:
    CompteurNumerique(qint64 depart, qint64 pas, int largeur);
    std::optional<QString> renommer(const QString& nom);
    // The width had to grow: the user's width was too small for the values reached.
    bool avertissement() const { return avertissement_; }

    static qint64 departSaisi(qint64 v) { return v < 0 ? 0 : v; }
    static qint64 pasSaisi(qint64 v) { return v < 1 ? 1 : v > 1000 ? 1000 : v; }
    static int largeurSaisie(qint64 v) { return v < 2 ? 2 : v > 10 ? 10 : int(v); }

private:
    QString texte();
    qint64 valeur_;
    qint64 pas_;
    int largeur_;
    bool avertissement_ = false;
};

// "AAAA-MM…" to the declared pattern. dossier counts in one odd rule: a name that, with its folder
// and a separator, is shorter than the year position is left alone.
std::optional<QString> versFormatDeclare(const QString& nom, const FormatDeclare& format,
                                         const QString& dossier);

// The declared pattern to "AAAA-MM-…". A pattern with a day (AAAAMMJJ) is left alone.
std::optional<QString> depuisFormatDeclare(const QString& nom, const FormatDeclare& format);

// Removes "AAAA-MM" and the digits and dashes after it ("2004-06-25-140533-Plage" gives "Plage").
// An empty answer: nothing but the date was found (the caller numbers the name instead).
QString enleverDate(const QString& nom);
// The name given instead when the plain one is empty or taken: the stripped name, or when it is empty
// the rest after "AAAA-MM", then "-" and the count written with its leading blank ("Plage- 7",
// "-25-140533- 7").
QString enleverDateSecours(const QString& nom, int compte);

// A name a web server without accents accepts: blanks and ? ; , ' become "_", accented letters their
// plain letter, "°" a blank. Bases of 4 characters or fewer are left as they are.
QString nomWeb(const QString& base);

// The file's name prefixed by its date: "2004-06-25-140533-Plage-IMG_1140.jpg". nomFichier is the
// whole file name with its extension. dejaDate is set when the name already starts with that date;
// a time of exactly midnight (no time known) leaves the name alone.
std::optional<QString> nomSuivantDate(const QString& nomFichier, const QDateTime& date, const QString& mot,
                                      bool* dejaDate);

} // namespace ReglesRenommage
