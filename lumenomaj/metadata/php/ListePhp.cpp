/*
 * Keeps a backup copy of a folder's photo list and rewrites the list without the lines of one
 * folder. sauvegarder copies the list file byte for byte to the backup name. supprimerDossier then
 * reads the backup, not the list, drops every line whose fourth comma-separated field equals the
 * given name, and writes the rest over the list. So sauvegarder must run first, or the removal
 * works from whatever backup was left before. Both reads and writes go through helpers that turn a
 * failure into a French message naming the file.
 */
#include "ListePhp.h"

#include "Cp1252.h"
#include "EcritureProtegee.h"
#include "LectureOrdinaire.h"

#include <QDir>
#include <QFile>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

bool lireTout(const QString& chemin, QByteArray* contenu, QString* erreur) {
    QString raison;
    if (!LectureOrdinaire::lire(chemin, contenu, &raison)) {
        *erreur = QStringLiteral("Le fichier ") + QDir::toNativeSeparators(chemin) +
                  QStringLiteral(" ne peut pas être lu : ") + raison;
        return false;
    }
    return true;
}

// Writes beside the target and renames over it: the target is either the old file or the new one.
bool ecrireTout(const QString& chemin, const QByteArray& contenu, QString* erreur) {
    QString raison;
    if (!EcritureProtegee::ecrire(chemin, contenu, &raison)) {
        *erreur = QStringLiteral("Erreur d'écriture du fichier ") + QDir::toNativeSeparators(chemin) +
                  QStringLiteral(" : ") + raison + QStringLiteral(". Le fichier est resté tel quel.");
        return false;
    }
    return true;
}

} // namespace

namespace ListePhp {

QString cheminListe(const QString& dossier) {
    return QDir(dossier).filePath(kListe);
}

QString cheminSauvegarde(const QString& dossier) {
    return QDir(dossier).filePath(kSauvegarde);
}

// Takes the text between the third comma and the fourth, or up to the end of the line. Example:
// for "a,b,c,Vacances,e" the three searches stop at 1, 3 and 5, and the field is the 8 characters
// from 6 up to the comma at 14. With fewer than three commas the field is cleared and the result
// is false.
bool quatriemeChamp(const QString& ligne, QString* champ) {
    qsizetype position = -1;
    for (int virgule = 0; virgule < 3; ++virgule) {
        position = ligne.indexOf(QLatin1Char(','), position + 1);
        if (position < 0) {
            champ->clear();
            return false;
        }
    }
    const qsizetype fin = ligne.indexOf(QLatin1Char(','), position + 1);
    *champ = ligne.mid(position + 1, fin < 0 ? -1 : fin - position - 1);
    return true;
}

// ok stays false unless both the read and the write succeed; erreur then holds the message of the
// step that failed.
Resultat sauvegarder(const QString& dossier) {
    Resultat r;
    QByteArray contenu;
    if (lireTout(cheminListe(dossier), &contenu, &r.erreur) &&
        ecrireTout(cheminSauvegarde(dossier), contenu, &r.erreur))
        r.ok = true;
    return r;
}

Resultat supprimerDossier(const QString& dossier, const QString& nomDossier) {
    Resultat r;
    QByteArray source;
    if (!lireTout(cheminSauvegarde(dossier), &source, &r.erreur))
        return r;
    // A file that starts with the UTF-8 byte-order mark is decoded as UTF-8, and any other file
    // through Cp1252::decoder.
    const bool utf8 = source.startsWith(kBom);
    QByteArray sortie;
    sortie.reserve(source.size());
    int supprimees = 0;
    qsizetype debut = 0;
    // Splits on LF, and each line keeps its own ending, so kept lines are copied back byte for
    // byte; a last line without LF is taken too.
    while (debut < source.size()) {
        qsizetype fin = source.indexOf('\n', debut);
        fin = fin < 0 ? source.size() : fin + 1;
        const QByteArray ligne = source.mid(debut, fin - debut);
        debut = fin;
        QByteArray texte = ligne;
        // The ending is removed only for matching, so a CR LF line compares the same as an LF
        // line.
        while (texte.endsWith('\n') || texte.endsWith('\r'))
            texte.chop(1);
        const QString decodee =
            utf8 ? QString::fromUtf8(texte.startsWith(kBom) ? texte.mid(3) : texte) : Cp1252::decoder(texte);
        QString champ;
        // The match is exact and case-sensitive after decoding; duplicate lines are all removed
        // and each one counts once.
        if (quatriemeChamp(decodee, &champ) && champ == nomDossier) {
            ++supprimees;
            continue;
        }
        sortie += ligne;
    }
    // The byte-order mark stays at the head of the file even when its line is removed.
    if (utf8 && !sortie.startsWith(kBom))
        sortie.prepend(kBom);
    // If the write fails, the list is left as it was, ok stays false and supprimees is not set.
    if (!ecrireTout(cheminListe(dossier), sortie, &r.erreur))
        return r;
    r.ok = true;
    r.supprimees = supprimees;
    return r;
}

} // namespace ListePhp
