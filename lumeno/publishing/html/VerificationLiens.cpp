#include "VerificationLiens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

namespace VerificationLiens {

namespace {

constexpr int kExemples = 5;

// What a page writes in an attribute back to a path: its entities, then its percent-encoding.
QString chemin(QString lien) {
    lien.replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&#39;"), QLatin1String("'"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&amp;"), QLatin1String("&"));
    const qsizetype fin = lien.indexOf(QRegularExpression(QStringLiteral("[?#]")));
    if (fin >= 0)
        lien.truncate(fin);
    return QUrl::fromPercentEncoding(lien.toUtf8());
}

bool externe(const QString& lien) {
    static const QRegularExpression schema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    return lien.isEmpty() || lien.startsWith(QLatin1Char('#')) || lien.startsWith(QLatin1String("//")) ||
           schema.match(lien).hasMatch();
}

} // namespace

QStringList liens(const QByteArray& page) {
    // An attribute begins after a blank or a quote ("location.href=this.value" in a script is not
    // one); the value runs to its closing quote, or to a blank or ">" when unquoted.
    static const QRegularExpression attribut(
        QStringLiteral(R"re((?:^|[\s"'])(?:src|href)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression redirection(QStringLiteral(R"re(;\s*URL=([^"'>\s]+))re"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression option(QStringLiteral(R"re(<option value="([^"]+\.htm)")re"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QString texte = QString::fromLatin1(page);
    QStringList l;
    for (auto it = attribut.globalMatch(texte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        for (int i = 1; i <= 3; ++i)
            if (m.capturedStart(i) >= 0) {
                l << m.captured(i);
                break;
            }
    }
    for (const QRegularExpression* e : {&redirection, &option})
        for (auto it = e->globalMatch(texte); it.hasNext();)
            l << it.next().captured(1);
    return l;
}

Resultat verifier(const QString& dossierProjet, const QStringList& autresPages) {
    Resultat r;
    QStringList pages;
    for (const QFileInfo& f :
         QDir(dossierProjet).entryInfoList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files))
        pages << f.absoluteFilePath();
    pages << autresPages;
    QHash<QString, bool> existe;
    for (const QString& p : pages) {
        QFile f(p);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        ++r.pages;
        const QDir dossier = QFileInfo(p).absoluteDir();
        for (const QString& lien : liens(f.readAll())) {
            if (externe(lien))
                continue;
            const QString c = chemin(lien);
            if (c.isEmpty())
                continue;
            ++r.liens;
            const QString cible = QDir::cleanPath(dossier.absoluteFilePath(c));
            auto trouve = existe.constFind(cible);
            if (trouve == existe.cend())
                trouve = existe.insert(cible, QFileInfo::exists(cible));
            if (*trouve)
                continue;
            ++r.casses;
            if (r.exemples.size() < kExemples)
                r.exemples << QFileInfo(p).fileName() + QStringLiteral(" : ") + c;
        }
    }
    return r;
}

} // namespace VerificationLiens
