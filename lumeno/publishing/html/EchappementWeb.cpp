#include "EchappementWeb.h"

#include "Windows1252.h"

#include <QUrl>

namespace EchappementWeb {

QString html(const QString& texte) {
    QString r;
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
    const QStringList segments = chemin.split(QLatin1Char('/'));
    QStringList codes;
    codes.reserve(segments.size());
    for (const QString& s : segments)
        codes << QString::fromLatin1(QUrl::toPercentEncoding(s));
    return codes.join(QLatin1Char('/'));
}

QString references(const QString& texte) {
    if (Windows1252::canEncode(texte))
        return texte;
    QString r;
    r.reserve(texte.size() + 16);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte.at(i);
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
