/*
 * Rewrites the Dublin Core title, description, subject and creator of an XMP packet while the rest
 * of its XML text stays as written. The text is edited with regular expressions, not parsed: the
 * prefixes bound to the RDF and Dublin Core namespaces are looked up first, the old properties are
 * cut out, and the new ones go into one fresh rdf:Description placed just before the closing RDF
 * tag. The whitespace padding before the xpacket trailer is then resized so the byte count stays
 * the same where it can. mettreAJourSegment wraps the same work for a whole APP1 segment and
 * rebuilds its two-byte length field.
 */
#include "PaquetXmp.h"

#include <QRegularExpression>

namespace PaquetXmp {

namespace {

// The explicit length keeps the trailing zero byte in the array, so comparisons include the
// terminator that separates the identifier from the packet.
const QByteArray kIdentifiant("http://ns.adobe.com/xap/1.0/\0", 29);
const QString kEspaceDc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kEspaceRdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");

QString echapper(QString texte) {
    texte.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    texte.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    texte.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    texte.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return texte;
}

// The prefix bound to a namespace by the first declaration of it; empty when none.
QString prefixe(const QString& texte, const QString& espace) {
    // Group 2 captures the opening quote and the backreference requires the same quote to close
    // the value, so both single-quoted and double-quoted declarations are found.
    static const QRegularExpression declaration(
        QStringLiteral("xmlns:([A-Za-z_][A-Za-z0-9_.-]*)\\s*=\\s*([\"'])([^\"']*)\\2"));
    for (const QRegularExpressionMatch& m : declaration.globalMatch(texte))
        if (m.captured(3) == espace)
            return m.captured(1);
    return {};
}

// Removes every element pfx:nom, empty or with content, and every attribute pfx:nom="…".
void retirer(QString& texte, const QString& pfx, const QString& nom) {
    // The name is escaped because prefixes may contain dots or hyphens, which are regex
    // metacharacters.
    const QString qualifie = QRegularExpression::escape(pfx + QLatin1Char(':') + nom);
    // The name must be followed by whitespace, "/>" or ">", so pfx:title does not also catch
    // pfx:titles. The lazy ".*?" stops at the first matching closing tag, and the leading "\s*"
    // takes the indentation away with the element.
    const QRegularExpression element(QStringLiteral("\\s*<%1(\\s[^>]*)?(/>|>.*?</%1\\s*>)").arg(qualifie),
                                     QRegularExpression::DotMatchesEverythingOption);
    texte.remove(element);
    const QRegularExpression attribut(QStringLiteral("\\s%1\\s*=\\s*(\"[^\"]*\"|'[^']*')").arg(qualifie));
    texte.remove(attribut);
}

// The optional attribut text is placed on every rdf:li. For example, a title of "A&B" with the
// x-default attribute becomes an rdf:Alt holding one li with xml:lang="x-default" and the content
// A&amp;B.
QString liste(const QString& rdf, const QString& genre, const QStringList& valeurs,
              const QString& attribut = {}) {
    QString xml = QStringLiteral("<%1:%2>").arg(rdf, genre);
    for (const QString& v : valeurs)
        xml += QStringLiteral("<%1:li%2>%3</%1:li>").arg(rdf, attribut, echapper(v));
    return xml + QStringLiteral("</%1:%2>").arg(rdf, genre);
}

QString propriete(const QString& dc, const QString& nom, const QString& contenu) {
    return QStringLiteral("\n   <%1:%2>%3</%1:%2>").arg(dc, nom, contenu);
}

} // namespace

bool estSegmentXmp(const QByteArray& segment) {
    return segment.size() > 4 + kIdentifiant.size() && uchar(segment[0]) == 0xFF &&
           uchar(segment[1]) == 0xE1 && segment.mid(4, kIdentifiant.size()) == kIdentifiant;
}

QByteArray mettreAJour(const QByteArray& paquet, const ProprietesDublinCore& p) {
    QString texte = QString::fromUtf8(paquet);
    const QString rdf = prefixe(texte, kEspaceRdf);
    const qsizetype finRdf = texte.indexOf(QStringLiteral("</%1:RDF>").arg(rdf));
    // Without an RDF prefix or a closing RDF tag there is nowhere to put the new description, so
    // the caller gets an empty array.
    if (rdf.isEmpty() || finRdf < 0)
        return {};
    const qsizetype tailleAvant = paquet.size();

    QString dc = prefixe(texte, kEspaceDc);
    // When the packet never declares Dublin Core, "dc" is used, and the new description declares
    // that namespace itself.
    if (dc.isEmpty())
        dc = QStringLiteral("dc");
    QString ajout;
    const QString alt = QStringLiteral(" xml:lang=\"x-default\"");
    if (p.titre) {
        retirer(texte, dc, QStringLiteral("title"));
        if (!p.titre->isEmpty())
            ajout +=
                propriete(dc, QStringLiteral("title"), liste(rdf, QStringLiteral("Alt"), {*p.titre}, alt));
    }
    if (p.description) {
        retirer(texte, dc, QStringLiteral("description"));
        if (!p.description->isEmpty())
            ajout += propriete(dc, QStringLiteral("description"),
                               liste(rdf, QStringLiteral("Alt"), {*p.description}, alt));
    }
    if (p.sujets) {
        retirer(texte, dc, QStringLiteral("subject"));
        if (!p.sujets->isEmpty())
            ajout += propriete(dc, QStringLiteral("subject"), liste(rdf, QStringLiteral("Bag"), *p.sujets));
    }
    if (p.createurs) {
        retirer(texte, dc, QStringLiteral("creator"));
        if (!p.createurs->isEmpty())
            ajout +=
                propriete(dc, QStringLiteral("creator"), liste(rdf, QStringLiteral("Seq"), *p.createurs));
    }
    if (!ajout.isEmpty()) {
        // The properties go into a description of their own: the other descriptions stay untouched.
        const QString description =
            QStringLiteral("\n  <%1:Description %1:about=\"\" xmlns:%2=\"%3\">%4\n  </%1:Description>\n ")
                .arg(rdf, dc, kEspaceDc, ajout);
        // The closing tag is searched again rather than reusing finRdf, because retirer has
        // shifted the text since finRdf was found.
        texte.insert(texte.indexOf(QStringLiteral("</%1:RDF>").arg(rdf)), description);
    }

    QByteArray resultat = texte.toUtf8();
    // The padding: whitespace before the packet trailer, given or taken so that the size stays.
    static const QRegularExpression fin(QStringLiteral("(\\s*)(<\\?xpacket\\s+end=[^>]*\\?>\\s*)$"));
    const QRegularExpressionMatch m = fin.match(texte);
    if (m.hasMatch()) {
        // Example: the packet was 4000 bytes, is now 4050, and 2000 blanks preceded the trailer.
        // Then ecart is 50 and voulu is 1950. When the growth exceeds the padding, voulu is held
        // at 1 and the packet simply grows.
        const qsizetype ecart = resultat.size() - tailleAvant;
        const QByteArray blancs = m.captured(1).toUtf8();
        qsizetype voulu = blancs.size() - ecart;
        if (voulu < 1)
            voulu = 1;
        QByteArray nouveauxBlancs(voulu, ' ');
        // A newline at every hundredth position, plus the first one, keeps the padding as short
        // lines rather than one very long line.
        for (qsizetype i = 99; i < voulu; i += 100)
            nouveauxBlancs[i] = '\n';
        nouveauxBlancs[0] = '\n';
        resultat = texte.left(m.capturedStart(1)).toUtf8() + nouveauxBlancs + m.captured(2).toUtf8();
    }
    return resultat;
}

QByteArray mettreAJourSegment(const QByteArray& segment, const ProprietesDublinCore& proprietes) {
    if (!estSegmentXmp(segment))
        return {};
    // The payload begins after the FF E1 marker, the two length bytes and the identifier.
    const qsizetype debut = 4 + kIdentifiant.size();
    const QByteArray paquet = mettreAJour(segment.mid(debut), proprietes);
    if (paquet.isEmpty())
        return {};
    // The JPEG length field counts its own two bytes plus the payload, and it has to fit in 16
    // bits.
    const qsizetype longueur = 2 + kIdentifiant.size() + paquet.size();
    if (longueur > 65535)
        return {};
    QByteArray resultat("\xFF\xE1", 2);
    resultat.append(char(longueur >> 8)).append(char(longueur & 0xFF));
    return resultat + kIdentifiant + paquet;
}

} // namespace PaquetXmp
