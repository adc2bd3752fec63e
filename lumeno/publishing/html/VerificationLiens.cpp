#include "VerificationLiens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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
    for (qsizetype i = 0; i < lien.size(); ++i)
        if (lien[i] == QLatin1Char('?') || lien[i] == QLatin1Char('#')) {
            lien.truncate(i);
            break;
        }
    return QUrl::fromPercentEncoding(lien.toUtf8());
}

bool externe(const QString& lien) {
    if (lien.isEmpty() || lien.startsWith(QLatin1Char('#')) || lien.startsWith(QLatin1String("//")))
        return true;
    // A scheme ("http:", "mailto:", "javascript:"): letters, then ":" before any "/".
    for (const QChar c : lien) {
        if (c == QLatin1Char(':'))
            return true;
        if (!c.isLetterOrNumber() && c != QLatin1Char('+') && c != QLatin1Char('.') && c != QLatin1Char('-'))
            return false;
    }
    return false;
}

} // namespace

namespace {

// A hand-made scan: pages are many and a regular expression over each was most of the time.
QList<QByteArray> liensBruts(const QByteArray& page) {
    const QByteArray bas = page.toLower();
    QList<QByteArray> l;
    const auto valeur = [&](qsizetype i, bool nomOption) {
        while (i < bas.size() && (bas[i] == ' ' || bas[i] == '\t'))
            ++i;
        if (i >= bas.size())
            return;
        qsizetype debut = i;
        qsizetype fin;
        if (bas[i] == '"' || bas[i] == '\'') {
            debut = i + 1;
            fin = bas.indexOf(bas[i], debut);
            if (fin < 0)
                return;
        } else {
            fin = debut;
            while (fin < bas.size() && bas[fin] != ' ' && bas[fin] != '>' && bas[fin] != '"' &&
                   bas[fin] != '\'' && bas[fin] != '\t' && bas[fin] != '\r' && bas[fin] != '\n')
                ++fin;
        }
        if (!nomOption || bas.mid(debut, fin - debut).endsWith(".htm"))
            l << page.mid(debut, fin - debut);
    };
    // src= and href=, as attributes: after a blank or a quote ("location.href=this.value" in a
    // script is not one).
    for (const char* nom : {"src", "href"}) {
        const qsizetype n = qsizetype(qstrlen(nom));
        for (qsizetype i = bas.indexOf(nom); i >= 0; i = bas.indexOf(nom, i + n)) {
            const char avant = i > 0 ? bas[i - 1] : ' ';
            if (avant != ' ' && avant != '\t' && avant != '\n' && avant != '\r' && avant != '"' &&
                avant != '\'')
                continue;
            qsizetype j = i + n;
            while (j < bas.size() && (bas[j] == ' ' || bas[j] == '\t'))
                ++j;
            if (j < bas.size() && bas[j] == '=')
                valeur(j + 1, false);
        }
    }
    for (qsizetype i = bas.indexOf(";url="); i >= 0; i = bas.indexOf(";url=", i + 5))
        valeur(i + 5, false);
    for (qsizetype i = bas.indexOf("<option value="); i >= 0; i = bas.indexOf("<option value=", i + 14))
        valeur(i + 14, true);
    return l;
}

} // namespace

QStringList liens(const QByteArray& page) {
    QStringList l;
    for (const QByteArray& b : liensBruts(page))
        l << QString::fromLatin1(b);
    return l;
}

void Registre::page(const QString& chemin, const QByteArray& contenu) {
    const QString absolu = QDir::isAbsolutePath(chemin) ? chemin : QFileInfo(chemin).absoluteFilePath();
    const qsizetype barre = absolu.lastIndexOf(QLatin1Char('/'));
    if (dossier_ != absolu.left(barre)) {
        dossier_ = absolu.left(barre);
        liens_ = &dossiers_[dossier_];
    }
    ++pages_;
    for (const QByteArray& b : liensBruts(contenu)) {
        Lien& l = (*liens_)[b];
        if (l.occurrences++ == 0)
            l.page = absolu;
    }
}

void Registre::lire(const QString& chemin) {
    QFile f(chemin);
    if (f.open(QIODevice::ReadOnly))
        page(chemin, f.readAll());
}

Resultat Registre::verifier() const {
    Resultat r;
    r.pages = pages_;
    QStringList exemples;
    for (auto d = dossiers_.cbegin(); d != dossiers_.cend(); ++d) {
        for (auto l = d.value().cbegin(); l != d.value().cend(); ++l) {
            const QString lien = QString::fromLatin1(l.key());
            if (externe(lien))
                continue;
            const QString c = chemin(lien);
            if (c.isEmpty())
                continue;
            r.liens += l.value().occurrences;
            if (QFileInfo::exists(c.startsWith(QLatin1Char('/')) ? c : d.key() + QLatin1Char('/') + c))
                continue;
            r.casses += l.value().occurrences;
            exemples << QFileInfo(l.value().page).fileName() + QStringLiteral(" : ") + c;
        }
    }
    exemples.sort();
    r.exemples = exemples.mid(0, kExemples);
    return r;
}

Resultat verifier(const QString& dossierProjet, const QStringList& autresPages) {
    Registre r;
    for (const QString& f :
         QDir(dossierProjet).entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files))
        r.lire(dossierProjet + QLatin1Char('/') + f);
    for (const QString& p : autresPages)
        r.lire(p);
    return r.verifier();
}

} // namespace VerificationLiens
