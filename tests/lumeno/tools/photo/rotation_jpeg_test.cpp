#include "DossierTest.h"
#include "ImageOrientee.h"
#include "PhotosOrientees.h"
#include "RotationJpeg.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

QString echantillon(const char* nom) {
    return QStringLiteral(LUMENO_TESTDATA_DIR "/jpeg/") + QLatin1String(nom);
}

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every tag exiftool reads, by group, leaving out what describes the file rather than the photo
// (its size, dates, the image's own dimensions) and the values exiftool works out.
QJsonObject etiquettes(const QString& chemin) {
    QProcess p;
    p.start(QStringLiteral("exiftool"),
            {"-j", "-a", "-G1", "-n", "-x", "File:all", "-x", "Composite:all", "-x", "ExifTool:all", chemin});
    p.waitForFinished(20000);
    QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).array().at(0).toObject();
    o.remove("SourceFile");
    return o;
}

// The entropy-coded image data: everything from the start of scan on.
QByteArray donneesImage(const QByteArray& jpeg) {
    const qsizetype sos = jpeg.indexOf("\xFF\xDA");
    return sos < 0 ? QByteArray() : jpeg.mid(sos);
}

} // namespace

TEST(RotationJpeg, QuatreQuartsDeTourRendentLaPhoto) {
    for (const char* nom : {"nikon-e950-type1-ii.jpg", "panasonic-dmc-lc40-mm.jpg"}) {
        DossierTest d;
        const QString photo = d.fichier("p.jpg", lire(echantillon(nom)));
        const QByteArray origine = lire(photo);
        const QImage avant(photo);
        ASSERT_FALSE(avant.isNull()) << nom;

        ASSERT_EQ(RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Droite).issue,
                  RotationJpeg::Issue::SansPerte);
        const QImage unQuart(photo);
        EXPECT_EQ(unQuart.size(), avant.size().transposed()) << nom;
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Droite).issue,
                      RotationJpeg::Issue::SansPerte);
        const QByteArray apres = lire(photo);
        // The blocks come back where they were: the same pixels, decoded from the same data.
        EXPECT_EQ(QImage(photo), avant) << nom;
        // Nothing is re-encoded: four more turns give the same bytes again.
        for (int i = 0; i < 4; ++i)
            ASSERT_EQ(RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Gauche).issue,
                      RotationJpeg::Issue::SansPerte);
        EXPECT_EQ(lire(photo), apres) << nom;
        EXPECT_FALSE(donneesImage(apres).isEmpty());
        // Every segment before the image data is kept (the orientation already was 1).
        EXPECT_EQ(origine.left(origine.indexOf("\xFF\xDB")), apres.left(apres.indexOf("\xFF\xDB"))) << nom;

        // Right then left gives the photo back too.
        ASSERT_EQ(RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Droite).issue,
                  RotationJpeg::Issue::SansPerte);
        ASSERT_EQ(RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Gauche).issue,
                  RotationJpeg::Issue::SansPerte);
        EXPECT_EQ(QImage(photo), avant) << nom;
    }
}

TEST(RotationJpeg, EtiquettesGardeesEtOrientationRemiseA1) {
    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "exiftool absent";
    for (const char* nom : {"nikon-e950-type1-ii.jpg", "panasonic-dmc-lc40-mm.jpg"}) {
        DossierTest d;
        const QString photo = d.fichier("p.jpg", lire(echantillon(nom)));
        // A photo a camera marked "turn right to view".
        ASSERT_EQ(
            QProcess::execute("exiftool", {"-q", "-overwrite_original", "-n", "-IFD0:Orientation=6", photo}),
            0);
        ASSERT_EQ(RotationJpeg::orientation(lire(photo)), 6);
        QJsonObject avant = etiquettes(photo);
        ASSERT_EQ(RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Droite).issue,
                  RotationJpeg::Issue::SansPerte);
        QJsonObject apres = etiquettes(photo);
        EXPECT_EQ(apres.value("IFD0:Orientation").toInt(), 1) << nom;
        EXPECT_EQ(RotationJpeg::orientation(lire(photo)), 1);
        avant.remove("IFD0:Orientation");
        apres.remove("IFD0:Orientation");
        // The EXIF size of the image is the library's to follow (it swaps it when it matched the image).
        for (const char* taille : {"ExifIFD:ExifImageWidth", "ExifIFD:ExifImageHeight"}) {
            avant.remove(taille);
            apres.remove(taille);
        }
        EXPECT_GT(avant.size(), 20) << nom;
        for (auto it = avant.begin(); it != avant.end(); ++it)
            EXPECT_EQ(apres.value(it.key()), it.value()) << nom << " " << it.key().toStdString();
        EXPECT_EQ(apres.size(), avant.size()) << nom;
    }
}

TEST(RotationJpeg, BordPartielTourneParOrientationSansRogner) {
    DossierTest d;
    const QString photo = d.fichier("p.jpg", lire(echantillon("canon-eos1d-mm-iptc.jpg")));
    const QByteArray origine = lire(photo);
    ASSERT_EQ(ImageOrientee::taille(photo), QSize(50, 33));
    const RotationJpeg::Resultat r = RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Droite);
    ASSERT_EQ(r.issue, RotationJpeg::Issue::ParOrientation);
    EXPECT_FALSE(r.detail.isEmpty());
    // Every pixel kept, nothing re-encoded: the tag turns the photo.
    EXPECT_EQ(donneesImage(lire(photo)), donneesImage(origine));
    EXPECT_EQ(RotationJpeg::orientation(lire(photo)), 6);
    EXPECT_EQ(ImageOrientee::taille(photo), QSize(33, 50));
    EXPECT_EQ(ImageOrientee::lire(photo).size(), QSize(33, 50));
    // Turned back, the file is what it was.
    EXPECT_EQ(RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Gauche).issue,
              RotationJpeg::Issue::ParOrientation);
    EXPECT_EQ(lire(photo), origine);
}

// A photo a camera stored on its side: a turn applies to the photo as it is seen.
TEST(RotationJpeg, TourneLaPhotoVueQuelleQueSoitSonOrientation) {
    if (QStandardPaths::findExecutable("exiftool").isEmpty())
        GTEST_SKIP() << "exiftool absent";
    struct Cas {
        QSize vue;
        RotationJpeg::Issue issue;
    };
    // 64 x 48 moves its blocks; 60 x 44 has partial blocks, never trimmed.
    for (const Cas& c :
         {Cas{{64, 48}, RotationJpeg::Issue::SansPerte}, Cas{{60, 44}, RotationJpeg::Issue::ParOrientation}})
        for (int o = 1; o <= 8; ++o) {
            DossierTest d;
            const QString photo = d.chemin("p.jpg");
            ASSERT_TRUE(PhotosOrientees::creer(photo, o, c.vue));
            ASSERT_TRUE(PhotosOrientees::droite(ImageOrientee::lire(photo))) << o;
            const RotationJpeg::Resultat r = RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Droite);
            // A quarter turn right that undoes the tag needs no move of blocks; partial blocks are
            // moved only by the moves that keep them (a transposition), else the tag turns the photo.
            if (c.issue == RotationJpeg::Issue::SansPerte)
                EXPECT_EQ(r.issue, o == 8 ? RotationJpeg::Issue::ParOrientation : c.issue) << o;
            else
                EXPECT_NE(r.issue, RotationJpeg::Issue::Echec) << o;
            EXPECT_EQ(ImageOrientee::taille(photo), c.vue.transposed()) << o;
            // Turned right: the red corner is now top right, the green one bottom right.
            EXPECT_EQ(PhotosOrientees::coins(ImageOrientee::lire(photo)), "gris/rouge")
                << o << " " << c.vue.width();
            ASSERT_NE(RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Gauche).issue,
                      RotationJpeg::Issue::Echec);
            EXPECT_EQ(PhotosOrientees::coins(ImageOrientee::lire(photo)), "rouge/vert")
                << o << " " << c.vue.width();
            ASSERT_NE(RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Gauche).issue,
                      RotationJpeg::Issue::Echec);
            EXPECT_EQ(PhotosOrientees::coins(ImageOrientee::lire(photo)), "vert/gris")
                << o << " " << c.vue.width();
        }
}
