#include "VerificationLiens.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUrl>

#include <cstring>
#include <utility>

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

char bas(char c) {
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Whether the n bytes at p are mot, whatever their case (mot is lower case).
bool egal(const char* p, const char* mot, qsizetype n) {
    for (qsizetype i = 0; i < n; ++i)
        if (bas(p[i]) != mot[i])
            return false;
    return true;
}

bool blanc(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A hand-made scan: pages are many, and a regular expression over each, then a lower-case copy and a
// search for each attribute name, were most of the time. One pass from '=' to '=': the name before
// each one says whether a link follows: SRC= and HREF= as attributes (after a blank or a quote:
// "location.href=this.value" in a script is not one), the redirection's ";URL=", and the search
// list's "<option value=" when it names a page. lien(debut, longueur) gets each, in the page's order.
template <typename Lien> void liensBruts(const QByteArray& page, Lien&& lien) {
    const char* d = page.constData();
    const qsizetype n = page.size();
    const auto valeur = [&](qsizetype i, bool nomOption) {
        while (i < n && (d[i] == ' ' || d[i] == '\t'))
            ++i;
        if (i >= n)
            return;
        qsizetype debut = i;
        qsizetype fin;
        if (d[i] == '"' || d[i] == '\'') {
            debut = i + 1;
            const void* q = debut < n ? std::memchr(d + debut, d[i], size_t(n - debut)) : nullptr;
            if (!q)
                return;
            fin = static_cast<const char*>(q) - d;
        } else {
            fin = debut;
            while (fin < n && !blanc(d[fin]) && d[fin] != '>' && d[fin] != '"' && d[fin] != '\'')
                ++fin;
        }
        if (!nomOption || (fin - debut >= 4 && egal(d + fin - 4, ".htm", 4)))
            lien(debut, fin - debut);
    };
    for (qsizetype e = 0; e < n; ++e) {
        const void* q = std::memchr(d + e, '=', size_t(n - e));
        if (!q)
            break;
        e = static_cast<const char*>(q) - d;
        if (e >= 4 && d[e - 4] == ';' && egal(d + e - 3, "url", 3)) {
            valeur(e + 1, false);
            continue;
        }
        if (e >= 13 && egal(d + e - 13, "<option value", 13)) {
            valeur(e + 1, true);
            continue;
        }
        qsizetype k = e; // just after the name
        while (k > 0 && (d[k - 1] == ' ' || d[k - 1] == '\t'))
            --k;
        for (const auto& [nom, taille] : {std::pair{"src", qsizetype(3)}, std::pair{"href", qsizetype(4)}}) {
            if (k < taille || !egal(d + k - taille, nom, taille))
                continue;
            const char avant = k > taille ? d[k - taille - 1] : ' ';
            if (blanc(avant) || avant == '"' || avant == '\'')
                valeur(e + 1, false);
            break;
        }
    }
}

} // namespace

QStringList liens(const QByteArray& page) {
    QStringList l;
    liensBruts(page, [&](qsizetype debut, qsizetype longueur) {
        l << QString::fromLatin1(page.constData() + debut, longueur);
    });
    return l;
}

void Registre::page(const QString& chemin, const QByteArray& contenu) {
    const QString absolu = QDir::isAbsolutePath(chemin) ? chemin : QFileInfo(chemin).absoluteFilePath();
    const QStringView dossier = QStringView(absolu).left(absolu.lastIndexOf(QLatin1Char('/')));
    if (!liens_ || dossier_ != dossier) {
        dossier_ = dossier.toString();
        liens_ = &dossiers_[dossier_];
    }
    ++pages_;
    liensBruts(contenu, [&](qsizetype debut, qsizetype longueur) {
        // Looked up without a copy: only a link met for the first time is kept.
        const QByteArray cle = QByteArray::fromRawData(contenu.constData() + debut, longueur);
        auto l = liens_->find(cle);
        if (l == liens_->end())
            l = liens_->insert(QByteArray(cle.constData(), cle.size()), Lien{0, absolu});
        ++l->occurrences;
    });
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
