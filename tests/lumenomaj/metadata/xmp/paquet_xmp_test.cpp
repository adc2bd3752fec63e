#include "PaquetXmp.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// A packet as cameras and editors write it: the Dublin Core in one description with other
// properties, an old title in two languages, and padding before the trailer.
QByteArray paquet(const QByteArray& proprietesDc,
                  const QByteArray& espaceDc = "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"") {
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
           "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
           " <rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" " +
           espaceDc + " xmp:Rating=\"4\">\n" + proprietesDc +
           "  <xmp:Label>Rouge</xmp:Label>\n"
           " </rdf:Description>\n"
           "</rdf:RDF></x:xmpmeta>\n" +
           QByteArray(300, ' ') + "\n<?xpacket end=\"w\"?>";
}

const QByteArray kAnciennes =
    "  <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Ancien</rdf:li>"
    "<rdf:li xml:lang=\"fr\">Vieux</rdf:li></rdf:Alt></dc:title>\n"
    "  <dc:subject><rdf:Bag><rdf:li>vieux</rdf:li><rdf:li>mot</rdf:li></rdf:Bag></dc:subject>\n"
    "  <dc:rights><rdf:Alt><rdf:li xml:lang=\"x-default\">Droits</rdf:li></rdf:Alt></dc:rights>\n"
    "  <dc:creator/>\n";

// The texts of the rdf:li items of every Dublin Core element named nom, in document order; the
// document must be well formed XML with its namespaces declared.
QStringList valeurs(const QByteArray& xml, const QString& nom) {
    QXmlStreamReader lecteur(xml);
    QStringList resultat;
    int dans = 0;
    while (!lecteur.atEnd()) {
        lecteur.readNext();
        const bool dc = lecteur.namespaceUri() == QLatin1String("http://purl.org/dc/elements/1.1/") &&
                        lecteur.name() == nom;
        if (lecteur.isStartElement() && dc)
            ++dans;
        else if (lecteur.isEndElement() && dc)
            --dans;
        else if (dans > 0 && lecteur.isStartElement() && lecteur.name() == QLatin1String("li"))
            resultat << lecteur.readElementText();
    }
    EXPECT_FALSE(lecteur.hasError()) << lecteur.errorString().toStdString();
    return resultat;
}

} // namespace

TEST(LumenomajXmp, ReplacesTheMirroredPropertiesAndKeepsEverythingElse) {
    const QByteArray avant = paquet(kAnciennes);
    PaquetXmp::ProprietesDublinCore dc;
    dc.titre = "2004-06-Plage & <Mer>";
    dc.sujets = QStringList{"Plage", "Mer"};
    dc.createurs = QStringList{"Marie Curie", "Pierre"};
    dc.description = QString(); // removed
    const QByteArray apres = PaquetXmp::mettreAJour(avant, dc);
    ASSERT_FALSE(apres.isEmpty());
    EXPECT_EQ(valeurs(apres, "title"), QStringList{"2004-06-Plage & <Mer>"});
    EXPECT_EQ(valeurs(apres, "subject"), (QStringList{"Plage", "Mer"}));
    EXPECT_EQ(valeurs(apres, "creator"), (QStringList{"Marie Curie", "Pierre"}));
    EXPECT_TRUE(valeurs(apres, "description").isEmpty());
    // What is not mirrored stays as written.
    EXPECT_EQ(valeurs(apres, "rights"), QStringList{"Droits"});
    EXPECT_TRUE(apres.contains("<xmp:Label>Rouge</xmp:Label>"));
    EXPECT_TRUE(apres.contains("xmp:Rating=\"4\""));
    // The padding gives way: the packet keeps its size.
    EXPECT_EQ(apres.size(), avant.size());
    EXPECT_TRUE(apres.endsWith("<?xpacket end=\"w\"?>"));
}

TEST(LumenomajXmp, AbsentValuesLeaveTheirPropertyAndAPacketWithoutDublinCoreGetsIt) {
    PaquetXmp::ProprietesDublinCore seulementSujets;
    seulementSujets.sujets = QStringList{"Neige"};
    const QByteArray apres = PaquetXmp::mettreAJour(paquet(kAnciennes), seulementSujets);
    EXPECT_EQ(valeurs(apres, "title"), (QStringList{"Ancien", "Vieux"}));
    EXPECT_EQ(valeurs(apres, "subject"), QStringList{"Neige"});

    // No Dublin Core namespace at all: it is declared where the properties are added.
    const QByteArray sansDc = PaquetXmp::mettreAJour(paquet("", ""), seulementSujets);
    EXPECT_EQ(valeurs(sansDc, "subject"), QStringList{"Neige"});

    // Not an RDF packet: nothing is invented.
    EXPECT_TRUE(PaquetXmp::mettreAJour("<html/>", seulementSujets).isEmpty());
}

TEST(LumenomajXmp, TheSegmentKeepsItsIdentifierAndItsLengthFollows) {
    const QByteArray identifiant("http://ns.adobe.com/xap/1.0/\0", 29);
    const QByteArray charge = identifiant + paquet(kAnciennes);
    QByteArray segment("\xFF\xE1", 2);
    segment.append(char((charge.size() + 2) >> 8)).append(char((charge.size() + 2) & 0xFF));
    segment += charge;
    ASSERT_TRUE(PaquetXmp::estSegmentXmp(segment));
    PaquetXmp::ProprietesDublinCore dc;
    dc.sujets = QStringList(400, QStringLiteral("mot")); // more than the padding holds
    const QByteArray nouveau = PaquetXmp::mettreAJourSegment(segment, dc);
    ASSERT_TRUE(PaquetXmp::estSegmentXmp(nouveau));
    EXPECT_EQ(((uchar(nouveau[2]) << 8) | uchar(nouveau[3])) + 2, nouveau.size());
    EXPECT_EQ(valeurs(nouveau.mid(4 + 29), "subject").size(), 400);
}
