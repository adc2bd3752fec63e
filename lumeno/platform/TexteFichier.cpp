#include "TexteFichier.h"

#include "EcritureSure.h"
#include "LectureSure.h"
#include "Windows1252.h"

#include <QFile>
#include <QStringDecoder>

#include <cstring>

namespace {

const QByteArray kBom("\xEF\xBB\xBF");

bool toutEncodable(const QStringList& lignes) {
    for (const QString& l : lignes) {
        if (!Windows1252::canEncode(l))
            return false;
    }
    return true;
}

bool estAscii(const QString& l) {
    for (QChar c : l) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

} // namespace

namespace TexteFichier {

QStringList decoder(const QByteArray& contenu) {
    QString texte;
    if (contenu.startsWith(kBom)) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        texte = utf8(contenu.mid(kBom.size()));
    } else {
        texte = Windows1252::decode(contenu);
    }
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
    Lecture r;
    QByteArray contenu;
    if (!LectureSure::lire(chemin, &contenu))
        return r;
    r.lignes = decoder(contenu);
    r.ok = true;
    return r;
}

QByteArray encoder(const QStringList& lignes) {
    const bool cp1252 = toutEncodable(lignes);
    // Written into one buffer sized for the whole file (three bytes a character at most in UTF-8),
    // so that a long list is not copied again as it grows; a line of plain ASCII, the usual
    // case, is copied in without a text of its own.
    qsizetype taille = kBom.size();
    for (const QString& l : lignes)
        taille += (cp1252 ? 1 : 3) * l.size() + 2;
    QByteArray out(taille, Qt::Uninitialized);
    char* p = out.data();
    const auto copier = [&p](const QByteArray& octets) {
        std::memcpy(p, octets.constData(), size_t(octets.size()));
        p += octets.size();
    };
    if (!cp1252)
        copier(kBom);
    for (const QString& l : lignes) {
        if (!cp1252) {
            copier(l.toUtf8());
        } else if (estAscii(l)) {
            // The same bytes in both encodings.
            for (QChar c : l)
                *p++ = char(c.unicode());
        } else {
            copier(Windows1252::encode(l));
        }
        *p++ = '\r';
        *p++ = '\n';
    }
    out.truncate(p - out.constData());
    return out;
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
    for (const QString& l : lignes) {
        if (aUnControle(l)) {
            if (erreur)
                *erreur = refusNom(l);
            return false;
        }
    }
    return EcritureSure::ecrire(chemin, encoder(lignes), erreur);
}

bool ajouter(const QString& chemin, const QStringList& lignes) {
    QFile f(chemin);
    // A log that is a FIFO or a device would block the program.
    if (f.exists() && !LectureSure::estOrdinaire(chemin))
        return false;
    // An existing UTF-8 log stays UTF-8; a new or single-byte one stays single-byte while it can.
    bool utf8 = false;
    if (f.exists() && f.open(QIODevice::ReadOnly)) {
        utf8 = f.read(3) == kBom;
        f.close();
    }
    const bool nouveau = !f.exists() || f.size() == 0;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    QByteArray out;
    if (nouveau && !toutEncodable(lignes)) {
        out += kBom;
        utf8 = true;
    }
    for (const QString& brute : lignes) {
        // A log line stays one line, whatever name it quotes.
        const QString l = aUnControle(brute) ? visible(brute) : brute;
        out += utf8 ? l.toUtf8() : Windows1252::encode(l);
        out += "\r\n";
    }
    return f.write(out) == out.size() && f.flush();
}

} // namespace TexteFichier
