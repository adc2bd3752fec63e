// The IPTC record against real photos and exiftool: what we read equals exiftool's dump, and what we
// write exiftool reads back.
#include "BlocIptc.h"
#include "DossierTest.h"
#include "OutilsJpegTest.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace OutilsJpegTest;

namespace {

// Test photos sit directly in this folder; each photo's exiftool dump is read from its oracle
// subfolder as the photo's name plus ".json".
const QString kDossierJpeg = QStringLiteral(LUMENO_TESTDATA_DIR "/jpeg");

// exiftool's names of the datasets met in the test photos: record * 1000 + dataset.
const QMap<QString, int> kNumeros = {
    {"CodedCharacterSet", 1090},
    {"ApplicationRecordVersion", 2000},
    {"ObjectName", 2005},
    {"EditStatus", 2007},
    {"Urgency", 2010},
    {"Category", 2015},
    {"SupplementalCategories", 2020},
    {"Keywords", 2025},
    {"SpecialInstructions", 2040},
    {"DateCreated", 2055},
    {"TimeCreated", 2060},
    {"OriginatingProgram", 2065},
    {"ProgramVersion", 2070},
    {"By-line", 2080},
    {"By-lineTitle", 2085},
    {"City", 2090},
    {"Sub-location", 2092},
    {"Province-State", 2095},
    {"Country-PrimaryLocationCode", 2100},
    {"Country-PrimaryLocationName", 2101},
    {"OriginalTransmissionReference", 2103},
    {"Headline", 2105},
    {"Credit", 2110},
    {"Source", 2115},
    {"CopyrightNotice", 2116},
    {"Contact", 2118},
    {"Caption-Abstract", 2120},
    {"Writer-Editor", 2122},
    {"ImageType", 2130},
    {"DocumentHistory", 2231},
};

// exiftool shows dates as AAAA:MM:JJ and times as HH:MM:SS±HH:MM even with -n.
QString commeExiftool(int numero, const QString& texte) {
    // Only eight digits in a row match, split 4-2-2, so our DateCreated "20040615" becomes
    // exiftool's "2004:06:15". Any other text is left unchanged.
    static const QRegularExpression date(QStringLiteral("^(\\d{4})(\\d\\d)(\\d\\d)$"));
    // Splits hours, minutes, seconds, an optional fraction and a signed offset, so "143000+0200"
    // becomes "14:30:00+02:00" and "143000.5-0130" becomes "14:30:00.5-01:30".
    static const QRegularExpression heure(
        QStringLiteral("^(\\d\\d)(\\d\\d)(\\d\\d)(\\.\\d+)?([+-]\\d\\d)(\\d\\d)$"));
    QString t = texte;
    // The key is record * 1000 + dataset, as in kNumeros: 2055 is DateCreated and 2060 is
    // TimeCreated. No other dataset is reformatted.
    if (numero == 2055)
        t.replace(date, QStringLiteral("\\1:\\2:\\3"));
    if (numero == 2060)
        t.replace(heure, QStringLiteral("\\1:\\2:\\3\\4\\5:\\6"));
    return t;
}

QStringList valeursJson(const QJsonValue& v) {
    QStringList liste;
    // exiftool gives one value as a scalar and a repeated dataset as an array. Both become a list,
    // and numbers pass through QVariant, so Urgency 5 reads as "5".
    const QJsonArray tableau = v.isArray() ? v.toArray() : QJsonArray{v};
    for (const QJsonValue& e : tableau)
        liste << e.toVariant().toString();
    return liste;
}

// Our values, keyed as exiftool's: one list per dataset.
QMap<int, QStringList> nosValeurs(const BlocIptc& bloc) {
    QMap<int, QStringList> valeurs;
    for (const DonneeIptc& d : bloc.donnees()) {
        // For example, record 2 dataset 25 gives 2025, the Keywords key of kNumeros.
        const int cle = d.enregistrement * 1000 + d.numero;
        // A two-byte ApplicationRecordVersion is read big-endian, as exiftool -n prints it: bytes
        // 0x00 0x04 give "4". Each repeated dataset is appended, so a list keeps the order of
        // donnees().
        if (cle == 2000 && d.donnees.size() == 2)
            valeurs[cle] << QString::number((quint8(d.donnees[0]) << 8) | quint8(d.donnees[1]));
        else
            valeurs[cle] << commeExiftool(cle, bloc.texte(d));
    }
    return valeurs;
}

QMap<int, QStringList> valeursExiftool(const QJsonObject& objet, const QString& groupe) {
    QMap<int, QStringList> valeurs;
    for (auto it = objet.begin(); it != objet.end(); ++it) {
        // Only keys of the given group prefix count, e.g. "IPTC:Keywords" with groupe "IPTC". Keys
        // of other groups are skipped.
        if (!it.key().startsWith(groupe + ':'))
            continue;
        const QString nom = it.key().mid(groupe.size() + 1);
        EXPECT_TRUE(kNumeros.contains(nom)) << "nom exiftool inconnu du test : " << nom.toStdString();
        // A name missing from kNumeros is reported, and its values land under key 0, which also
        // makes the map comparison fail.
        valeurs[kNumeros.value(nom)] = valeursJson(it.value());
    }
    return valeurs;
}

BlocIptc lirePhoto(const QString& chemin) {
    // Every APP13 segment of the file is parsed together into one block.
    return BlocIptc::lireSegments(segmentsApp13(lireFichier(chemin)));
}

} // namespace

TEST(LumenomajIptcFichiers, OurValuesEqualTheOracleForEveryPhotoWithIptc) {
    const QStringList photos = QDir(kDossierJpeg).entryList({"*iptc*.jpg"}, QDir::Files);
    // Requiring at least five photos keeps an empty or misnamed folder from passing with nothing
    // checked.
    ASSERT_GE(photos.size(), 5);
    for (const QString& photo : photos) {
        SCOPED_TRACE(photo.toStdString());
        const BlocIptc bloc = lirePhoto(kDossierJpeg + '/' + photo);
        const QJsonArray oracle =
            QJsonDocument::fromJson(lireFichier(kDossierJpeg + "/oracle/" + photo + ".json")).array();
        // Each dump is an array with one object per file, so exactly one object is expected.
        ASSERT_EQ(oracle.size(), 1);
        // The APP13 datasets are exiftool's first IPTC group; a photo cut inside them has none there.
        const QMap<int, QStringList> attendu = valeursExiftool(oracle.first().toObject(), "IPTC");
        // For a cut photo only the reported defects are checked. The values we could read are not
        // compared.
        if (photo.startsWith("truncated")) {
            EXPECT_FALSE(bloc.defauts().isEmpty());
            continue;
        }
        EXPECT_FALSE(attendu.isEmpty());
        // Map equality checks the same datasets, the same number of repeats and the same order
        // within each list.
        EXPECT_EQ(nosValeurs(bloc), attendu);
        EXPECT_TRUE(bloc.defauts().isEmpty()) << bloc.defauts().join(' ').toStdString();
    }
}

TEST(LumenomajIptcFichiers, UnchangedRecordsAreRebuiltByteForByte) {
    for (const QString photo : {"iptc-only-no-app1.jpg", "fuji-s1pro-nomn-gps-iptc-ii.jpg",
                                "xp-all5-xmp-then-exif-mm-iptc-not-first.jpg", "nikon-e950-type1-ii.jpg"}) {
        const QList<QByteArray> segments = segmentsApp13(lireFichier(kDossierJpeg + '/' + photo));
        ASSERT_FALSE(segments.isEmpty()) << photo.toStdString();
        // Parsing and then building with nothing changed must give back the very same segment
        // list, byte for byte.
        EXPECT_EQ(BlocIptc::lireSegments(segments).construireSegments(), segments) << photo.toStdString();
    }
}

TEST(LumenomajIptcFichiers, ExiftoolReadsWhatWeWriteWithAccentsAndKeepsTheOtherResources) {
    DossierTest dossier;
    const QString source = kDossierJpeg + "/iptc-only-no-app1.jpg";
    const QJsonObject avant =
        QJsonDocument::fromJson(lireFichier(kDossierJpeg + "/oracle/iptc-only-no-app1.jpg.json"))
            .array()
            .first()
            .toObject();
    BlocIptc bloc = lirePhoto(source);
    // Record 2 dataset 120 is Caption-Abstract (2120 in kNumeros); the text mixes accents and the
    // euro sign.
    bloc.definirTexte(0x1C, 2, 120, "Soirée d'été à Nice, œuvre n°2 — 5 €", 1, false);
    // Datasets 25 and 80 are Keywords and By-line; the list replaces every earlier value of the
    // dataset.
    bloc.remplacerTextes(25, {"Plage", "Côte d'Azur", "Été"});
    bloc.remplacerTextes(80, {"Émile Zoé"});
    bloc.definirTexte(0x1C, 2, 90, "Besançon", 1, false);
    // Dataset 55 is DateCreated, written as eight digits and read back by exiftool as
    // "2004:06:15".
    bloc.definirTexte(0x1C, 2, 55, "20040615", 1, false);
    const QString cible = dossier.chemin("photo.jpg");
    // Only the APP13 segments of the source bytes are swapped for ours; the result goes into the
    // test's temporary folder.
    ASSERT_TRUE(ecrireFichier(cible, remplacerApp13(lireFichier(source), bloc.construireSegments())));

    const QJsonObject apres = exiftool(cible);
    EXPECT_EQ(apres["IPTC:Caption-Abstract"].toString(), "Soirée d'été à Nice, œuvre n°2 — 5 €");
    EXPECT_EQ(valeursJson(apres["IPTC:Keywords"]), QStringList({"Plage", "Côte d'Azur", "Été"}));
    EXPECT_EQ(apres["IPTC:By-line"].toString(), "Émile Zoé");
    EXPECT_EQ(apres["IPTC:City"].toString(), "Besançon");
    EXPECT_EQ(apres["IPTC:DateCreated"].toString(), "2004:06:15");
    EXPECT_FALSE(apres.contains("IPTC:CodedCharacterSet")); // all of it fits Windows-1252
    // Headline was not touched, so it must read exactly as in the source's dump.
    EXPECT_EQ(apres["IPTC:Headline"], avant["IPTC:Headline"]);
    // The IPTC digest is the digest of the new datasets (it was stale in the source: the XMP it
    // vouches for is written with these values by the photo's save).
    EXPECT_NE(avant["Photoshop:IPTCDigest"], avant["File:CurrentIPTCDigest"]);
    EXPECT_EQ(apres["Photoshop:IPTCDigest"], apres["File:CurrentIPTCDigest"]);
    // Every other Photoshop resource reads as before.
    int autres = 0;
    // Every Photoshop resource except the digest is compared key by key with the source's dump.
    for (auto it = avant.begin(); it != avant.end(); ++it) {
        if (it.key().startsWith("Photoshop:") && it.key() != "Photoshop:IPTCDigest") {
            ++autres;
            EXPECT_EQ(apres[it.key()], it.value()) << it.key().toStdString();
        }
    }
    // The lower bound makes sure the loop really compared a good number of resources, rather than
    // finding almost none.
    EXPECT_GE(autres, 10);
}

TEST(LumenomajIptcFichiers, ExiftoolReadsUtf8AndSplitSegments) {
    DossierTest dossier;
    const QString source = kDossierJpeg + "/no-app-segments.jpg";
    BlocIptc bloc;
    bloc.definirTexte(0x1C, 2, 120, "Légende d'été", 1, false);
    QStringList mots{"東京", "Kyōto"};
    // Each keyword is about 45–48 bytes in UTF-8 plus its dataset header. 1700 of them is about
    // 85,000 bytes, more than one segment's 16-bit length allows, so the block must be split.
    for (int i = 0; i < 1700; ++i)
        mots << QStringLiteral("mot-clé numéro %1 avec du texte pour remplir").arg(i);
    bloc.remplacerTextes(25, mots);
    const QList<QByteArray> segments = bloc.construireSegments();
    // At least two segments proves that the split happened.
    ASSERT_GE(segments.size(), 2);
    const QString cible = dossier.chemin("grand.jpg");
    ASSERT_TRUE(ecrireFichier(cible, remplacerApp13(lireFichier(source), segments)));

    const QJsonObject lu = exiftool(cible);
    // "東京" and "Kyōto" do not fit Windows-1252, so unlike the previous test the character set
    // dataset must now be written.
    EXPECT_EQ(lu["IPTC:CodedCharacterSet"].toString(), "\x1B%G");
    EXPECT_EQ(lu["IPTC:Caption-Abstract"].toString(), "Légende d'été");
    // All 1702 keywords come back in order, so no dataset is lost or reordered across the segment
    // boundary.
    EXPECT_EQ(valeursJson(lu["IPTC:Keywords"]), mots);
}
