/*
 * Tests the JPEG reader and writer on small files built from hand-made segments in a temporary
 * folder. Each test reads a file with FichierJpeg, may replace its EXIF or APP13 segments, writes
 * it back and compares the bytes. On write the segments come out as SOI, APP13, EXIF, the other
 * segments in their order, then the image data. The tests also check that a refused or failed save
 * leaves the target unchanged, and that a save keeps permissions and leaves no temporary file. A
 * first test checks the three modes of CopieOctets.
 */
#include <CopieOctets.h>
#include <FichierJpeg.h>
#include <LimiteTailleFichiers.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Builds a marker FF plus code, then a big-endian length that counts its own two bytes but not the
// marker. A 14-byte payload gives length 16, written 00 10.
QByteArray segment(uchar code, const QByteArray& charge) {
    QByteArray s;
    const int longueur = int(charge.size()) + 2;
    s.append(char(0xFF)).append(char(code)).append(char(longueur >> 8)).append(char(longueur & 0xFF));
    return s + charge;
}

const QByteArray soi("\xFF\xD8", 2);
const QByteArray eoi("\xFF\xD9", 2);
const QByteArray app0 = segment(0xE0, QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14));
const QByteArray dqt = segment(0xDB, QByteArray(65, '\x10'));
const QByteArray sos = segment(0xDA, QByteArray("\x01\x01\x00\x00\x3F\x00", 6));
// The image data hold an FF 00 stuffed byte and an FF D0 restart marker. The reader must not take
// these for segment boundaries, and the tests find where the image starts with indexOf on these
// bytes.
const QByteArray donnees("\x12\x34\xFF\x00\x56\x78\xFF\xD0\x9A", 9);
const QByteArray exif = segment(0xE1, QByteArray("Exif\0\0II*\0\x08\0\0\0\0\0\0\0\0\0", 20));
// XMP shares the APP1 code 0xE1 with EXIF but has its own header. The cases below show XMP keeps
// its place while EXIF is moved.
const QByteArray xmp = segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0<x:xmpmeta/>", 41));
const QByteArray app13 = segment(0xED, QByteArray("Photoshop 3.0\0008BIM\x04\x04\0\0\0\0\0\0", 26));

// The temporary folder and all its files are removed with the object. ecrire replaces any earlier
// file of the same name and returns its full path.
class Dossier {
public:
    QString ecrire(const QString& nom, const QByteArray& octets) {
        QFile f(dir_.filePath(nom));
        f.open(QIODevice::WriteOnly);
        f.write(octets);
        return f.fileName();
    }
    QString chemin(const QString& nom) const { return dir_.filePath(nom); }

private:
    QTemporaryDir dir_;
};

QByteArray lireTout(const QString& chemin) {
    QFile f(chemin);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(MetadataJpegCopieOctets, CopiesUnchangedReversedOrNothing) {
    const char source[4] = {1, 2, 3, 4};
    struct Cas {
        int mode;
        QByteArray attendu;
    };
    // Mode 1 copies the bytes as they are, mode 0 copies them reversed, and mode 7 leaves the
    // destination all zeros.
    for (const Cas& cas : {Cas{1, QByteArray("\1\2\3\4", 4)}, Cas{0, QByteArray("\4\3\2\1", 4)},
                           Cas{7, QByteArray("\0\0\0\0", 4)}}) {
        char destination[4] = {0, 0, 0, 0};
        CopieOctets(destination, source, 4, cas.mode);
        EXPECT_EQ(QByteArray(destination, 4), cas.attendu) << cas.mode;
    }
    char enPlace[3] = {1, 2, 3};
    // With the source and destination the same buffer, mode 0 still reverses correctly in place.
    CopieOctets(enPlace, enPlace, 3, 0);
    EXPECT_EQ(QByteArray(enPlace, 3), QByteArray("\3\2\1", 3));
}

// Each file is read, written back unchanged and compared with what the writer must give: SOI, the
// APP13 segments, the EXIF segment, then every other segment in its order, then the image data to
// the end of the file (a missing end-of-image marker or trailing bytes included).
TEST(MetadataJpegFichier, WritesBackSegmentsInOrderAndImageDataToTheLastByte) {
    const QByteArray apresImage = QByteArray("trailing data after the end of image", 36);
    struct Cas {
        const char* nom;
        QByteArray source;
        QByteArray attendu;
    };
    const QList<Cas> cas{
        {"sans metadonnees", soi + app0 + dqt + sos + donnees + eoi, soi + app0 + dqt + sos + donnees + eoi},
        {"exif apres jfif", soi + app0 + exif + dqt + sos + donnees + eoi,
         soi + exif + app0 + dqt + sos + donnees + eoi},
        {"iptc et exif", soi + exif + app0 + app13 + sos + donnees + eoi,
         soi + app13 + exif + app0 + sos + donnees + eoi},
        {"xmp garde a sa place", soi + exif + xmp + dqt + sos + donnees + eoi,
         soi + exif + xmp + dqt + sos + donnees + eoi},
        {"sans fin d'image", soi + app0 + sos + donnees, soi + app0 + sos + donnees},
        {"donnees apres la fin", soi + app0 + sos + donnees + eoi + apresImage,
         soi + app0 + sos + donnees + eoi + apresImage},
        {"octets de remplissage", soi + app0 + QByteArray("\xFF\xFF", 2) + dqt + sos + donnees + eoi,
         soi + app0 + dqt + sos + donnees + eoi},
        {"second exif garde", soi + exif + exif + sos + donnees + eoi,
         soi + exif + exif + sos + donnees + eoi},
    };
    Dossier dossier;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.ecrire(QStringLiteral("photo.jpg"), c.source);
        FichierJpeg photo;
        ASSERT_TRUE(photo.lire(chemin));
        EXPECT_TRUE(photo.aDesDonneesImage());
        // The image starts right after the SOS segment, where the donnees bytes begin in the
        // source.
        EXPECT_EQ(photo.positionImage(), c.source.indexOf(donnees));
        const QString cible = dossier.chemin(QStringLiteral("copie.jpg"));
        QString erreur;
        ASSERT_TRUE(photo.ecrire(cible, &erreur)) << erreur.toStdString();
        EXPECT_EQ(lireTout(cible), c.attendu);
    }
}

TEST(MetadataJpegFichier, ExposesTheMetadataSegments) {
    Dossier dossier;
    const QByteArray app13b = segment(0xED, QByteArray("suite", 5));
    const QString chemin = dossier.ecrire(QStringLiteral("p.jpg"),
                                          soi + app0 + exif + xmp + app13 + app13b + sos + donnees + eoi);
    FichierJpeg photo;
    ASSERT_TRUE(photo.lire(chemin));
    // segmentExif gives the whole segment with its marker and length, while chargesApp13 gives
    // payloads only, hence mid(4).
    EXPECT_EQ(photo.segmentExif(), exif);
    ASSERT_EQ(photo.chargesApp13().size(), 2);
    EXPECT_EQ(photo.chargesApp13()[0], app13.mid(4));
    EXPECT_EQ(photo.chargesApp13()[1], QByteArray("suite"));
    // segments() leaves out SOI, EXIF and APP13, so APP0, XMP and SOS remain.
    ASSERT_EQ(photo.segments().size(), 3); // APP0, XMP, SOS
    EXPECT_EQ(photo.segments()[1].code, 0xE1);
    EXPECT_EQ(photo.octetsSegment(photo.segments()[1]), xmp);
}

TEST(MetadataJpegFichier, ReplacesTheMetadataSegmentsOnSave) {
    Dossier dossier;
    const QString chemin =
        dossier.ecrire(QStringLiteral("p.jpg"), soi + app0 + exif + app13 + sos + donnees + eoi);
    FichierJpeg photo;
    ASSERT_TRUE(photo.lire(chemin));
    const QByteArray nouvelExif = segment(0xE1, QByteArray("Exif\0\0MM\0*\0\0\0\x08\0\0\0\0\0\0", 20));
    photo.remplacerSegmentExif(nouvelExif);
    // remplacerApp13 takes a payload; the writer wraps it in one FF ED segment, as in the expected
    // bytes below.
    photo.remplacerApp13(QByteArray("nouveau"));
    ASSERT_TRUE(photo.ecrire(chemin)); // onto the file that was read
    EXPECT_EQ(lireTout(chemin), soi + segment(0xED, "nouveau") + nouvelExif + app0 + sos + donnees + eoi);

    FichierJpeg relu;
    ASSERT_TRUE(relu.lire(chemin));
    // Empty replacements remove both segments from the output.
    relu.remplacerSegmentExif({});
    relu.remplacerApp13(QByteArray());
    ASSERT_TRUE(relu.ecrire(chemin));
    EXPECT_EQ(lireTout(chemin), soi + app0 + sos + donnees + eoi);
}

// Refusals leave the target exactly as it was.
TEST(MetadataJpegFichier, RefusesWhatItCannotWriteSoundlyAndLeavesTheFile) {
    Dossier dossier;
    const QByteArray bonne = soi + exif + sos + donnees + eoi;

    FichierJpeg pasJpeg;
    QString erreur;
    EXPECT_FALSE(pasJpeg.lire(
        dossier.ecrire(QStringLiteral("png.jpg"), QByteArray("\x89PNG\r\n\x1a\n....", 12)), &erreur));
    // The PNG signature fails the start-of-image check, and the error message names the expected
    // FF D8 bytes.
    EXPECT_TRUE(erreur.contains(QStringLiteral("FF D8"))) << erreur.toStdString();
    EXPECT_FALSE(pasJpeg.lire(dossier.chemin(QStringLiteral("absent.jpg")), &erreur));

    struct Cas {
        const char* nom;
        QByteArray source;
    };
    for (const Cas& c :
         {Cas{"metadonnees seules", soi + exif + eoi},
          Cas{"coupe dans un segment", (soi + exif + dqt).left(40)},
          Cas{"longueur cassee", soi + QByteArray("\xFF\xE0\x00\x01", 4) + sos + donnees + eoi}}) {
        SCOPED_TRACE(c.nom);
        const QString chemin = dossier.ecrire(QStringLiteral("p.jpg"), c.source);
        const QString cible = dossier.ecrire(QStringLiteral("cible.jpg"), bonne);
        FichierJpeg photo;
        // These files still read, but they have no image data, so only the save is refused. The
        // target, filled beforehand with a good photo, must stay as it was.
        ASSERT_TRUE(photo.lire(chemin));
        EXPECT_FALSE(photo.aDesDonneesImage());
        EXPECT_FALSE(photo.ecrire(cible, &erreur));
        EXPECT_TRUE(erreur.contains(QStringLiteral("pas de données d'image"))) << erreur.toStdString();
        EXPECT_EQ(lireTout(cible), bonne);
    }

    const QString chemin = dossier.ecrire(QStringLiteral("p.jpg"), bonne);
    FichierJpeg photo;
    ASSERT_TRUE(photo.lire(chemin));
    // A copy, so that photo keeps its segments for the checks that follow.
    FichierJpeg tropGrand = photo;
    // A 65534-byte payload gives a segment length of 65536, one past what the 16-bit field holds.
    tropGrand.remplacerSegmentExif(segment(0xE1, QByteArray(65534, 'x')));
    EXPECT_FALSE(tropGrand.ecrire(chemin, &erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("65535"))) << erreur.toStdString();
    tropGrand = photo;
    tropGrand.remplacerApp13(QByteArray(65534, 'x'));
    EXPECT_FALSE(tropGrand.ecrire(chemin, &erreur));
    EXPECT_EQ(lireTout(chemin), bonne);

    // The source changed between reading and saving: its image data are no longer those we read.
    dossier.ecrire(QStringLiteral("p.jpg"), bonne + "plus long");
    // The save is refused because the source file on disk no longer matches what was read.
    EXPECT_FALSE(photo.ecrire(chemin, &erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("a changé"))) << erreur.toStdString();
}

TEST(MetadataJpegFichier, SaveKeepsPermissionsAndLeavesNoTemporaryFile) {
    Dossier dossier;
    const QByteArray source = soi + exif + sos + donnees + eoi;
    const QString chemin = dossier.ecrire(QStringLiteral("p.jpg"), source);
    const auto droits = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(chemin, droits));
    FichierJpeg photo;
    ASSERT_TRUE(photo.lire(chemin));
    photo.remplacerApp13(QByteArray("iptc"));
    ASSERT_TRUE(photo.ecrire(chemin));
    // The mask keeps Qt's owner, group and other bits and drops the per-user bits, which Qt works
    // out for the current user.
    EXPECT_EQ(QFile::permissions(chemin) & 0x7077, droits);
    EXPECT_EQ(QDir(dossier.chemin(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{"p.jpg"})
        << "no temporary file is left beside the photo";

    // A target whose folder does not exist: reported, nothing made.
    QString erreurDossier;
    EXPECT_FALSE(photo.ecrire(dossier.chemin(QStringLiteral("absent/p.jpg")), &erreurDossier));
    EXPECT_FALSE(erreurDossier.isEmpty());
    // The missing folder is not created by the failed save.
    EXPECT_FALSE(QFile::exists(dossier.chemin(QStringLiteral("absent"))));
}

TEST(MetadataJpegFichier, AFolderWeMayNotWriteIntoLeavesThePhotoWhole) {
    Dossier dossier;
    const QString chemin = dossier.ecrire(QStringLiteral("p.jpg"), soi + exif + sos + donnees + eoi);
    const QByteArray avant = lireTout(chemin);
    FichierJpeg encore;
    ASSERT_TRUE(encore.lire(chemin));
    QString erreur;
    if (::geteuid() == 0) {
        // Folder permissions do not stop root: the new file is stopped halfway by a size limit.
        LimiteTailleFichiers limite(static_cast<rlim_t>(avant.size() / 2));
        EXPECT_FALSE(encore.ecrire(chemin, &erreur));
    } else {
        // A folder we may not write into: the new file cannot be made.
        const QString dossierPhoto = dossier.chemin(QString());
        // Taking write rights away from the folder stops the new file from being made beside the
        // photo.
        QFile::setPermissions(dossierPhoto, QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_FALSE(encore.ecrire(chemin, &erreur));
        // Restoring the rights lets the temporary folder be deleted at the end of the test.
        QFile::setPermissions(dossierPhoto, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(lireTout(chemin), avant);
    // Neither way of failing may leave a temporary file beside the photo.
    EXPECT_EQ(QDir(dossier.chemin(QString())).entryList(QDir::Files | QDir::Hidden), QStringList{"p.jpg"})
        << "no temporary file is left beside the photo";
}

} // namespace
