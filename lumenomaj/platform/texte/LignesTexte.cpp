/*
 * Reads and writes the program folder's line files. decoder and lire turn bytes into lines.
 * encoder picks Windows-1252, or UTF-8 behind a byte-order mark when any line needs it. ecrire
 * refuses control characters and then hands those bytes to EcritureProtegee. ajouter instead
 * appends in place in the file's current encoding, and falls back to a full rewrite through ecrire
 * when the file must move to UTF-8. aUnControle, visible and refusNom share one definition of a
 * control character: below 0x20, or 0x7F.
 */
#include "LignesTexte.h"

#include "Cp1252.h"
#include "EcritureProtegee.h"
#include "LectureOrdinaire.h"
#include "RaisonsSysteme.h"

#include <QFile>

namespace {

// The UTF-8 byte-order mark; its presence at the start is what decoder and ajouter test to choose
// UTF-8 over the code page.
const QByteArray kBom("\xEF\xBB\xBF");

bool toutEncodable(const QStringList& lignes) {
    for (const QString& l : lignes) {
        if (!Cp1252::encodable(l))
            return false;
    }
    return true;
}

// Each line gets CR LF, the last one included; no byte-order mark is added here, so ajouter can
// append to a file that already has one.
QByteArray encoderEn(const QStringList& lignes, bool utf8) {
    QByteArray octets;
    for (const QString& l : lignes) {
        octets += utf8 ? l.toUtf8() : Cp1252::encoder(l);
        octets += "\r\n";
    }
    return octets;
}

} // namespace

namespace LignesTexte {

// Example: "a\r\nb\r\n" splits on LF into "a\r", "b\r" and "". The trailing empty piece is dropped
// and the CRs chopped, giving "a" and "b"; an empty input yields no lines at all.
QStringList decoder(const QByteArray& contenu) {
    const QString texte =
        contenu.startsWith(kBom) ? QString::fromUtf8(contenu.mid(kBom.size())) : Cp1252::decoder(contenu);
    QStringList lignes = texte.split(QLatin1Char('\n'));
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    for (QString& l : lignes) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    return lignes;
}

Lecture lire(const QString& chemin) {
    Lecture lecture;
    QByteArray contenu;
    if (!LectureOrdinaire::lire(chemin, &contenu))
        return lecture;
    lecture.lignes = decoder(contenu);
    lecture.ok = true;
    return lecture;
}

QByteArray encoder(const QStringList& lignes) {
    // One line outside the code page switches the whole file to UTF-8, mark included.
    const bool utf8 = !toutEncodable(lignes);
    return (utf8 ? kBom : QByteArray()) + encoderEn(lignes, utf8);
}

bool aUnControle(const QString& texte) {
    for (QChar c : texte) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

QString visible(const QString& texte) {
    QString v;
    v.reserve(texte.size());
    for (QChar c : texte) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            v += QChar(0x23CE); // ⏎
        else if (c.unicode() < 0x20)
            v += QChar(0x2400 + c.unicode()); // the control pictures: ␉ for a tab …
        else if (c.unicode() == 0x7F)
            v += QChar(0x2421);
        else
            v += c;
    }
    return v;
}

QString refusNom(const QString& texte, const QString& genre) {
    const bool saut = texte.contains(QLatin1Char('\n')) || texte.contains(QLatin1Char('\r'));
    return genre +
           (saut ? QStringLiteral(" avec un saut de ligne : ")
                 : QStringLiteral(" avec un caractère de contrôle : ")) +
           visible(texte);
}

bool ecrire(const QString& chemin, const QStringList& lignes, QString* erreur) {
    // Every line is checked before any byte is written, so a refused list leaves the file as it
    // was.
    for (const QString& l : lignes) {
        if (aUnControle(l)) {
            if (erreur)
                *erreur = refusNom(l);
            return false;
        }
    }
    return EcritureProtegee::ecrire(chemin, encoder(lignes), erreur);
}

bool ajouter(const QString& chemin, const QStringList& brutes, QString* erreur) {
    // A log line stays one line, whatever name it quotes.
    QStringList lignes;
    // Control characters are made visible rather than refused, so the new lines pass the check of
    // ecrire when the file is created or rewritten below.
    for (const QString& l : brutes)
        lignes += aUnControle(l) ? visible(l) : l;
    QFile f(chemin);
    if (!f.exists())
        return ecrire(chemin, lignes, erreur);
    if (!LectureOrdinaire::estOrdinaire(chemin)) {
        if (erreur)
            *erreur = LectureOrdinaire::raisonPasOrdinaire();
        return false;
    }
    if (!f.open(QIODevice::ReadWrite)) {
        if (erreur)
            *erreur = RaisonsSysteme::depuisFichier(f);
        return false;
    }
    // The old content is read whole, both to see its encoding and to rewrite it if the encoding
    // must change.
    const QByteArray ancien = f.readAll();
    const bool fichierUtf8 = ancien.startsWith(kBom);
    if (!fichierUtf8 && !toutEncodable(lignes)) {
        // The new lines need UTF-8: the whole file moves to UTF-8 rather than lose characters.
        f.close();
        return ecrire(chemin, decoder(ancien) + lignes, erreur);
    }
    // The new lines are appended to the existing bytes in the file's own encoding, without a
    // second byte-order mark.
    if (!f.seek(f.size()) || f.write(encoderEn(lignes, fichierUtf8)) < 0 || !f.flush()) {
        if (erreur)
            *erreur = RaisonsSysteme::depuisFichier(f);
        return false;
    }
    return true;
}

} // namespace LignesTexte
