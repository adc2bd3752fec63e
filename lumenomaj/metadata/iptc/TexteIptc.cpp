// Text side of the IPTC record: character set, display values, setting texts.
#include "BlocIptc.h"
#include "Cp1252.h"
#include "DictionnaireIptc.h"

#include <QDate>
#include <QLocale>
#include <QTime>

namespace {

// Datasets of the application record that hold numbers or pictures, never text.
bool binaire(quint8 numero) {
    return numero == 0 || numero == 125 || numero == 200 || numero == 201 || numero == 202;
}

// True when the first n characters are digits. Longer text passes, and the extra characters are
// not checked.
bool chiffres(const QString& texte, int n) {
    if (texte.size() < n)
        return false;
    for (int i = 0; i < n; ++i) {
        if (!texte[i].isDigit())
            return false;
    }
    return true;
}

// Reads four digits of year, then two of month and two of day. When the date is not valid, for
// example with month 13, the raw text is returned.
QString texteDate(const QString& t) {
    if (!chiffres(t, 8))
        return t;
    const QDate date(t.left(4).toInt(), t.mid(4, 2).toInt(), t.mid(6, 2).toInt());
    return date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : t;
}

// With at least 11 characters, characters 6 to 8 are taken as a sign and hours, and 9 and 10 as
// minutes. Example: "143000+0200" becomes "14:30:00+02h00".
QString texteHeure(const QString& t) {
    if (!chiffres(t, 6))
        return t;
    const QTime heure(t.left(2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt());
    if (!heure.isValid())
        return t;
    QString texte = heure.toString(QStringLiteral("HH:mm:ss"));
    if (t.size() >= 11)
        texte += t.mid(6, 3) + QLatin1Char('h') + t.mid(9, 2);
    return texte;
}

// Only the first byte is read. An empty or unlisted value shows an empty string.
QString texteCycle(const QByteArray& donnees) {
    switch (donnees.isEmpty() ? '\0' : donnees[0]) {
    case 'a':
        return QStringLiteral("le matin");
    case 'b':
        return QStringLiteral("l'après midi");
    case 'c':
        return QStringLiteral("matin et après-midi");
    default:
        return {};
    }
}

} // namespace

// The escape sequence may appear anywhere in the value of an envelope 1:90 dataset. Every text
// read and encode calls this, so the list is scanned each time.
bool BlocIptc::estUtf8() const {
    for (const DonneeIptc& d : donnees_) {
        if (d.enregistrement == kEnveloppe && d.numero == kJeuCaracteres && d.donnees.contains(kJeuUtf8))
            return true;
    }
    return false;
}

QString BlocIptc::texte(const DonneeIptc& donnee) const {
    return estUtf8() ? QString::fromUtf8(donnee.donnees) : Cp1252::decoder(donnee.donnees);
}

QStringList BlocIptc::textes(quint8 numero, quint8 enregistrement) const {
    QStringList valeurs;
    for (const DonneeIptc& d : donnees_) {
        if (d.enregistrement == enregistrement && d.numero == numero)
            valeurs << texte(d);
    }
    return valeurs;
}

// These numbers get date or time formatting; every other number is shown as plain text.
DescriptionIptc BlocIptc::decrire(const DonneeIptc& donnee) const {
    DescriptionIptc description{
        DictionnaireIptc::nomAnglais(donnee.numero), DictionnaireIptc::nomFrancais(donnee.numero), {}};
    switch (donnee.numero) {
    case 30:
    case 47:
    case 55:
        description.valeur = texteDate(texte(donnee));
        break;
    case 35:
    case 60:
        description.valeur = texteHeure(texte(donnee));
        break;
    case 75:
        description.valeur = texteCycle(donnee.donnees);
        break;
    default:
        description.valeur = texte(donnee);
    }
    return description;
}

void BlocIptc::definirTexte(quint8 marqueur, quint8 enregistrement, quint8 numero, const QString& texte,
                            int occurrence, bool ajout) {
    definirOctets(marqueur, enregistrement, numero, encoderTexte(enregistrement, texte), occurrence, ajout);
}

// In a UTF-8 record every text is encoded as UTF-8. Windows-1252 is used when it can hold the text
// or when the record is not the application record. Only application text that Windows-1252 cannot
// hold converts the record.
QByteArray BlocIptc::encoderTexte(quint8 enregistrement, const QString& texte) {
    if (estUtf8())
        return texte.toUtf8();
    if (Cp1252::encodable(texte) || enregistrement != kApplication)
        return Cp1252::encoder(texte);
    passerEnUtf8();
    return texte.toUtf8();
}

// Textual values are re-encoded before 1:90 is set, so once estUtf8 turns true the existing values
// still read the same.
void BlocIptc::passerEnUtf8() {
    for (DonneeIptc& d : donnees_) {
        if (d.enregistrement == kApplication && !binaire(d.numero))
            d.donnees = Cp1252::decoder(d.donnees).toUtf8();
    }
    definirOctets(kMarqueur, kEnveloppe, kJeuCaracteres, kJeuUtf8, 1, false);
}

// Without UTF-8, bytes are cut directly. With UTF-8, whole characters are dropped, a surrogate
// pair at once, until the encoding fits. Example: "é" takes 2 bytes, so with maxi 1 it is emptied
// rather than split.
void BlocIptc::limiterOctets(quint8 numero, int maxi) {
    const bool utf8 = estUtf8();
    for (DonneeIptc& d : donnees_) {
        if (d.enregistrement != kApplication || d.numero != numero || d.donnees.size() <= maxi)
            continue;
        if (!utf8) {
            d.donnees.truncate(maxi); // one byte a character
            continue;
        }
        QString t = QString::fromUtf8(d.donnees);
        QByteArray octets = t.toUtf8();
        while (octets.size() > maxi && !t.isEmpty()) {
            t.chop(t.size() >= 2 && t.back().isLowSurrogate() ? 2 : 1);
            octets = t.toUtf8();
        }
        d.donnees = octets;
    }
}
