/*
 * Reads and writes the contexts file Lumeno2.txt and its backup Lumeno2-save.txt in the program
 * folder. Reading splits every line on commas into one flat list of fields and deals them out six
 * per grid row, then rewrites the headers and the "CONTEXTE" cell and bounds the first criteria
 * line. Writing joins the six cells of each row back into a line. A save writes the main file,
 * then the backup, and undoes the main file when the backup fails.
 */
#include "FichierContextes.h"

#include "EcritureSure.h"
#include "LectureSure.h"
#include "Nombres.h"
#include "TexteFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FichierContextes {

QString chemin(const QString& dossierProgramme) {
    return QDir(dossierProgramme).filePath(QStringLiteral("Lumeno2.txt"));
}

QString cheminSauvegarde(const QString& dossierProgramme) {
    return QDir(dossierProgramme).filePath(QStringLiteral("Lumeno2-save.txt"));
}

QStringList contenuParDefaut() {
    QStringList lignes{QStringLiteral("CONTEXTE,Initial,,,,"), QStringLiteral(",2003,,,,"),
                       QStringLiteral("CONTEXTE,Autre,,,,")};
    // Three lines plus 199 empty ones, each of six fields: 202 lines in all.
    for (int i = 0; i < 199; ++i)
        lignes << QStringLiteral(",,,,,");
    return lignes;
}

bool ContexteCreation(const QString& dossierProgramme, QString* erreur) {
    return TexteFichier::ecrire(chemin(dossierProgramme), contenuParDefaut(), erreur);
}

namespace {

// The first criteria line must stay within the catalogue's years: a year out of range becomes the
// nearest sensible bound, a month out of 1..12 is emptied.
void bornerPremiereLigne(GrilleContextes& grille, int AnneeMaxi, int AnneeMini) {
    // Grid row 2 is the line right after the "CONTEXTE" line.
    const int ligne = 2;
    const int anneeDebut = Nombres::valeurEntier(grille.texte(ligne, 2));
    // A year of 1600 or less is left as it is. A start year out of range becomes AnneeMini on
    // either side: with years 1998 to 2020, 2031 becomes 1998. An end year out of range likewise
    // becomes AnneeMaxi.
    if (anneeDebut > 1600 && (anneeDebut > AnneeMaxi || anneeDebut < AnneeMini))
        grille.fixer(ligne, 2, QString::number(AnneeMini));
    const int moisDebut = Nombres::valeurEntier(grille.texte(ligne, 3));
    if (moisDebut > 12 || moisDebut < 1)
        grille.fixer(ligne, 3, QString());
    const int anneeFin = Nombres::valeurEntier(grille.texte(ligne, 4));
    if (anneeFin > 1600 && (anneeFin > AnneeMaxi || anneeFin < AnneeMini))
        grille.fixer(ligne, 4, QString::number(AnneeMaxi));
    const int moisFin = Nombres::valeurEntier(grille.texte(ligne, 5));
    if (moisFin > 12 || moisFin < 1)
        grille.fixer(ligne, 5, QString());
}

} // namespace

void remplirGrille(GrilleContextes& grille, const QStringList& lignes, int AnneeMaxi, int AnneeMini) {
    grille.vider();
    // Column 0 receives the row numbers before any field is placed.
    for (int r = 1; r < GrilleContextes::kLignes; ++r)
        grille.fixer(r, 0, Nombres::texteSigne(r));

    // Fields are read one after the other whatever the line ends: a line with more or fewer than
    // six fields shifts the following ones. A wholly empty line holds no field.
    QStringList champs;
    for (const QString& l : lignes)
        if (!l.isEmpty())
            champs += l.split(QLatin1Char(','));

    int r = 1;
    for (qsizetype debut = 0; debut < champs.size(); debut += 6) {
        // Every group after the 199th lands on kLigneDebordement, each one overwriting the one
        // before.
        const int cible = r <= 199 ? r : GrilleContextes::kLigneDebordement;
        for (int c = 1; c <= 6; ++c) {
            const qsizetype i = debut + c - 1;
            // Fields missing at the end leave empty cells: the lines "a,b,c" and "d,e,f,g,h,i,j"
            // give row 1 a to f, and row 2 g, h, i, j and two empty cells.
            grille.fixer(cible, c, i < champs.size() ? champs[i] : QString());
        }
        if (r < GrilleContextes::kLigneDebordement)
            ++r;
    }

    for (int c = 1; c <= 6; ++c)
        grille.fixer(0, c, captionColonneContexte(c));
    // Whatever the file had in that cell is replaced.
    grille.fixer(1, 1, QStringLiteral("CONTEXTE"));
    bornerPremiereLigne(grille, AnneeMaxi, AnneeMini);
}

bool ChargemenContexte(GrilleContextes& grille, const QString& dossierProgramme, int AnneeMaxi,
                       int AnneeMini) {
    const TexteFichier::Lecture lecture = TexteFichier::lire(chemin(dossierProgramme));
    // A failed read still fills the grid as if the file were empty: row numbers, headers and the
    // "CONTEXTE" cell.
    remplirGrille(grille, lecture.ok ? lecture.lignes : QStringList{}, AnneeMaxi, AnneeMini);
    return lecture.ok;
}

QStringList lignesAEcrire(const GrilleContextes& grille) {
    QStringList lignes;
    // Column 0 is not written; reading rebuilds it from the row numbers.
    for (int r = 1; r <= GrilleContextes::kDerniereLigneFichier; ++r) {
        QStringList champs;
        for (int c = 1; c <= 6; ++c)
            champs << grille.texte(r, c);
        lignes << champs.join(QLatin1Char(','));
    }
    return lignes;
}

namespace {

QByteArray contenuFichier(const QString& chemin, bool* existe) {
    *existe = QFileInfo::exists(chemin);
    QByteArray octets;
    // A file that exists but cannot be read gives empty bytes, with existe still true.
    if (!*existe || !LectureSure::lire(chemin, &octets))
        return {};
    return octets;
}

// Puts back the exact bytes of a file, through a temporary file as well.
bool remettre(const QString& chemin, const QByteArray& octets) {
    return EcritureSure::ecrire(chemin, octets);
}

} // namespace

ResultatEnregistrement enregistrer(const GrilleContextes& grille, const QString& dossierProgramme) {
    ResultatEnregistrement resultat;
    const QString principal = chemin(dossierProgramme);
    const QString sauvegarde = cheminSauvegarde(dossierProgramme);
    const QStringList lignes = lignesAEcrire(grille);

    // The old file is kept in memory so that a failed backup can put it back: a save either
    // replaces both files or neither.
    bool ancienExiste = false;
    const QByteArray ancien = contenuFichier(principal, &ancienExiste);

    QString erreur;
    // A failure here returns before the backup is touched.
    if (!TexteFichier::ecrire(principal, lignes, &erreur)) {
        resultat.erreur = QStringLiteral("Le fichier des contextes %1 n'a pas pu être enregistré (%2).")
                              .arg(QDir::toNativeSeparators(principal), erreur);
        return resultat;
    }
    if (!TexteFichier::ecrire(sauvegarde, lignes, &erreur)) {
        // With no old file, removing the new one brings back the state from before the save.
        const bool remis = ancienExiste ? remettre(principal, ancien) : QFile::remove(principal);
        resultat.erreur =
            QStringLiteral("La copie de secours %1 n'a pas pu être écrite (%2). ")
                .arg(QDir::toNativeSeparators(sauvegarde), erreur) +
            (remis ? QStringLiteral("Le fichier des contextes n'a pas été modifié.")
                   : QStringLiteral("Le fichier des contextes a été modifié sans sa copie de secours."));
        return resultat;
    }
    resultat.ok = true;
    return resultat;
}

} // namespace FichierContextes
