/*
 * Reads a photo's comment file and records its encoding, line end and final line end in Contenu,
 * so a text can be written back in the same form. lire detects the form, encoder rebuilds the
 * bytes from it, and ecrire passes those bytes to EcritureSure.
 */
#include "CommentairePhoto.h"

#include "CheminMedia.h"
#include "EcritureSure.h"
#include "LectureSure.h"
#include "Windows1252.h"

#include <QFile>
#include <QStringDecoder>

namespace CommentairePhoto {

QString chemin(const QString& rep, const QString& nom, bool texteCheck16) {
    return CheminMedia::cheminTexte(rep, nom, texteCheck16 ? QStringLiteral("txt") : QStringLiteral("TXR"));
}

Contenu lire(const QString& chemin) {
    Contenu c;
    QByteArray octets;
    // A FIFO named like a comment would block the window: only a regular file is read.
    if (!LectureSure::lire(chemin, &octets))
        return c;
    c.existe = true;
    // A UTF-8 byte-order mark sets Utf8Bom and is removed before decoding.
    if (octets.startsWith("\xEF\xBB\xBF")) {
        c.encodage = Encodage::Utf8Bom;
        octets.remove(0, 3);
    } else {
        bool ascii = true;
        for (const char o : octets)
            if (static_cast<unsigned char>(o) >= 0x80) {
                ascii = false;
                break;
            }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString essai = utf8(octets);
        // Plain UTF-8 is chosen only when some byte is 0x80 or above and the bytes decode without
        // error. Pure ASCII and invalid UTF-8 both stay Windows-1252, the default.
        if (!ascii && !utf8.hasError())
            c.encodage = Encodage::Utf8;
    }
    QString t = c.encodage == Encodage::Windows1252 ? Windows1252::decode(octets) : QString::fromUtf8(octets);
    // CR LF wins if any appears. With no line end at all, the default CR LF is kept.
    if (t.contains(QStringLiteral("\r\n")))
        c.finLigne = QStringLiteral("\r\n");
    else if (t.contains(QLatin1Char('\n')))
        c.finLigne = QStringLiteral("\n");
    // An empty file counts as ending with a line end.
    c.finale = t.isEmpty() || t.endsWith(QLatin1Char('\n'));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    c.texte = t;
    return c;
}

QByteArray encoder(const QString& texte, const Contenu& forme) {
    QString t = texte;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\n'), forme.finLigne);
    // A new comment, with existe false, always gets a final line end.
    if (forme.finale || !forme.existe)
        t += forme.finLigne;
    Encodage e = forme.encodage;
    if (e == Encodage::Windows1252 && !Windows1252::canEncode(t))
        e = Encodage::Utf8Bom; // nothing typed is lost (an emoji, a Japanese word)
    switch (e) {
    case Encodage::Windows1252:
        return Windows1252::encode(t);
    case Encodage::Utf8:
        return t.toUtf8();
    case Encodage::Utf8Bom:
        return QByteArray("\xEF\xBB\xBF") + t.toUtf8();
    }
    return {};
}

bool ecrire(const QString& chemin, const QString& texte, const Contenu& forme, QString* erreur) {
    return EcritureSure::ecrire(chemin, encoder(texte, forme), erreur);
}

bool supprimer(const QString& chemin) {
    return QFile::remove(chemin);
}

} // namespace CommentairePhoto
