/*
 * Four escaping functions for user text placed in pages. Each makes one pass over its input and
 * builds a new string: HTML entities, JavaScript string escapes, percent-encoding of a path's
 * UTF-8 bytes, and numeric references for characters that windows-1252 cannot hold. They share no
 * state.
 */
#include "EchappementWeb.h"

#include "Windows1252.h"

namespace EchappementWeb {

QString html(const QString& texte) {
    QString r;
    // Only an estimate; the string grows past it when many characters expand.
    r.reserve(texte.size() + 8);
    for (const QChar c : texte) {
        switch (c.unicode()) {
        case '&':
            r += QLatin1String("&amp;");
            break;
        case '<':
            r += QLatin1String("&lt;");
            break;
        case '>':
            r += QLatin1String("&gt;");
            break;
        case '"':
            r += QLatin1String("&quot;");
            break;
        // Written in numeric form because HTML 4 has no named entity for the apostrophe.
        case '\'':
            r += QLatin1String("&#39;");
            break;
        default:
            r += c;
        }
    }
    return r;
}

QString js(const QString& texte) {
    QString r;
    r.reserve(texte.size() + 8);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        switch (c.unicode()) {
        case '\\':
            r += QLatin1String("\\\\");
            break;
        case '\'':
            r += QLatin1String("\\'");
            break;
        case '"':
            r += QLatin1String("\\\"");
            break;
        case '\n':
            r += QLatin1String("\\n");
            break;
        case '\r':
            r += QLatin1String("\\r");
            break;
        // U+2028 and U+2029 end a line in older JavaScript string literals, so they are escaped
        // like \n.
        case 0x2028:
            r += QLatin1String("\\u2028");
            break;
        case 0x2029:
            r += QLatin1String("\\u2029");
            break;
        case '/':
            // "</script>" inside a string would end the script element.
            r += (i > 0 && texte.at(i - 1) == QLatin1Char('<')) ? QLatin1String("\\/") : QLatin1String("/");
            break;
        default:
            r += c;
        }
    }
    return r;
}

QString url(const QString& chemin) {
    // Every byte of the UTF-8 text but the unreserved ones (letters, digits, "-._~") and the
    // separators, in one pass: a page names its photo on every kind of page.
    static constexpr char kHex[] = "0123456789ABCDEF";
    const QByteArray octets = chemin.toUtf8();
    // Sized for the worst case of three characters per byte; it is cut to the written length at
    // the end.
    QString r(octets.size() * 3, Qt::Uninitialized);
    QChar* d = r.data();
    for (const char ch : octets) {
        const auto c = static_cast<unsigned char>(ch);
        // The slash is kept so segments stay apart, and "../" is made only of kept characters, so
        // it passes unchanged.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~' || c == '/') {
            *d++ = QLatin1Char(char(c));
        } else {
            *d++ = QLatin1Char('%');
            *d++ = QLatin1Char(kHex[c >> 4]);
            *d++ = QLatin1Char(kHex[c & 15]);
        }
    }
    r.truncate(d - r.constData());
    return r;
}

QString references(const QString& texte) {
    // Text that the code page can hold whole is returned as it is.
    if (Windows1252::canEncode(texte))
        return texte;
    QString r;
    r.reserve(texte.size() + 16);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
        // A surrogate pair becomes one reference to its full code point. Example: U+1F600 becomes
        // &#128512;.
        if (c.isHighSurrogate() && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate()) {
            r += QStringLiteral("&#%1;").arg(QChar::surrogateToUcs4(c, texte.at(i + 1)));
            ++i;
        } else if (Windows1252::canEncode(QString(c)))
            r += c;
        else
            r += QStringLiteral("&#%1;").arg(c.unicode());
    }
    return r;
}

} // namespace EchappementWeb
