/*
 * Checks that preparing a photo for the web album makes an upright copy and a thumbnail under the
 * project folder. The copy must keep only the shooting date and the caption from the metadata and
 * pass exiftool's validation. exiftool first sets an orientation and a caption on a sample camera
 * photo, and the test is skipped when the tool is absent.
 */
#include "DossierTest.h"
#include "ExifTool.h"
#include "PhotoAlbum.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// A camera photo turned on its side (EXIF orientation 6) with a caption: its web copy is upright,
// keeps the shooting date and the caption and nothing else, and passes exiftool's validation.
TEST(CopieWeb, AWebCopyIsUprightKeepsItsDateAndCaptionAndIsValid) {
    if (!ExifTool::present())
        GTEST_SKIP() << "exiftool is not installed";
    DossierTest d;
    const QString racine = d.dossier("Photos");
    const QString rep = d.dossier("Photos/2001 Nikon");
    const QString photo = rep + "/Jardin.jpg";
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUMENO_TESTDATA_DIR) + "/jpeg/nikon-e950-type1-ii.jpg", photo));
    QProcess outil;
    // "#" makes exiftool write 6 as a raw number, and -overwrite_original leaves no backup file
    // beside the photo.
    outil.start("exiftool", {"-q", "-overwrite_original", "-Orientation#=6",
                             "-ImageDescription=Le jardin en fleurs", photo});
    ASSERT_TRUE(outil.waitForFinished(30000));
    ASSERT_EQ(outil.exitCode(), 0);

    PhotoAlbum::Reglages r;
    r.racine = racine;
    r.racines = {racine};
    r.dossierProjet = d.dossier("Album/x-Lumeno/Projets/Nikon");
    r.copier = true;
    FicheHtml f;
    f.nom = "Jardin";
    f.rep = rep;
    f.type = "jpg";
    f.rab = racine.size();
    const AlbumUnePasse::Preparation p = PhotoAlbum::preparer(r, f);
    ASSERT_TRUE(p.ok);
    // The copy and the thumbnail keep the photo's path below the root, and the thumbnail adds "_t"
    // to the name.
    EXPECT_EQ(p.copie, r.dossierProjet + "/Photos/2001 Nikon/Jardin.jpg");
    EXPECT_EQ(p.miniature, r.dossierProjet + "/Miniatures/2001 Nikon/Jardin_t.jpg");
    // 800 x 600 on its side: shown 600 wide, 800 high.
    EXPECT_LT(p.largeurTwips, p.hauteurTwips);
    EXPECT_EQ(QImageReader(p.copie).size(), QSize(600, 800));
    // The thumbnail keeps the upright 3:4 shape at 240 high.
    EXPECT_EQ(QImageReader(p.miniature).size(), QSize(180, 240));

    // -G1 prefixes each tag with its group so IFD0 and ExifIFD tags can be told apart, and -a
    // keeps duplicate tags.
    const QMap<QString, QJsonObject> lu = ExifTool::lire({"-G1", "-a"}, {p.copie});
    const QMap<QString, QJsonObject> valide =
        ExifTool::lire({"-G1", "-validate", "-warning", "-a"}, {p.copie, p.miniature});
    const QJsonObject copie = lu.value(p.copie);
    EXPECT_EQ(copie.value("ExifIFD:DateTimeOriginal").toString(), "2001:04:06 11:51:40")
        << QJsonDocument(copie).toJson().toStdString();
    EXPECT_EQ(copie.value("IFD0:ImageDescription").toString(), "Le jardin en fleurs");
    // The orientation was applied to the pixels, so the tag must be gone; keeping it would turn
    // the photo a second time.
    for (const char* absent : {"IFD0:Make", "IFD0:Model", "IFD0:Orientation", "ExifIFD:ExposureTime"})
        EXPECT_FALSE(copie.contains(absent)) << absent;
    // Any maker note, Nikon or GPS tag left in fails the test.
    for (auto it = copie.constBegin(); it != copie.constEnd(); ++it)
        EXPECT_FALSE(it.key().startsWith("MakerNotes") || it.key().startsWith("Nikon") ||
                     it.key().startsWith("GPS"))
            << it.key().toStdString();
    for (const QString& f : {p.copie, p.miniature})
        EXPECT_EQ(valide.value(f).value("ExifTool:Validate").toString(), "OK")
            << QJsonDocument(valide.value(f)).toJson().toStdString();

    // Made again from the same photo: the copy is taken as it is.
    const QDateTime date = QFileInfo(p.copie).lastModified();
    const AlbumUnePasse::Preparation encore = PhotoAlbum::preparer(r, f);
    EXPECT_TRUE(encore.ok);
    EXPECT_EQ(encore.largeurTwips, p.largeurTwips);
    // An unchanged modification time shows that the second preparation did not rewrite the copy.
    EXPECT_EQ(QFileInfo(p.copie).lastModified(), date);
}

} // namespace
