#include "DecodageJpeg.h"
#include "DossierTest.h"
#include "ImageOrientee.h"
#include "JpegsDessines.h"

#include <QDir>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using JpegsDessines::contenu;

// What Qt's own reader makes of the file: the whole picture upright, then scaled.
QImage reference(const QString& chemin, const QSize& cible) {
    QImageReader lecteur(chemin);
    lecteur.setAutoTransform(true);
    const QImage image = lecteur.read();
    return image.isNull() ? image
                          : image.convertToFormat(QImage::Format_RGB32)
                                .scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The mean difference of the two pictures, channel by channel, on 0..255, once both are brought down
// to 16 pixels: colours, layout and orientation count, not how sharp a scale left the edges.
double ecart(const QImage& a, const QImage& b) {
    const auto petite = [](const QImage& i) {
        return i.convertToFormat(QImage::Format_RGB32)
            .scaled(QSize(16, 16).boundedTo(i.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const QImage x = petite(a);
    const QImage y = petite(b);
    double somme = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            somme +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return somme / (3.0 * x.width() * x.height());
}

QString quartiers(DossierTest& d) {
    const QString chemin = d.chemin("quartiers.jpg");
    JpegsDessines::quartiers().save(chemin, "JPG", 95);
    return chemin;
}

QString gris(DossierTest& d) {
    QImage image(640, 480, QImage::Format_Grayscale8);
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i)
            image.scanLine(j)[i] = uchar((i + j) % 256);
    const QString chemin = d.chemin("gris.jpg");
    image.save(chemin, "JPG", 95);
    return chemin;
}

} // namespace

// Every camera file of the shared set (baseline and progressive, 4:4:4 to 4:2:0, files cut short,
// damaged headers) and two drawn ones: at a cell's size, at a third of the photo and at full size,
// the picture decoded through the DCT is the one Qt's reader shows, or none when Qt reads none.
TEST(DecodageJpeg, MemeImageQueLeLecteurDeQt) {
    DossierTest d;
    QStringList fichiers{quartiers(d), gris(d)};
    const QDir donnees(QStringLiteral(LUMENO_TESTDATA_DIR "/jpeg"));
    for (const QString& nom : donnees.entryList({"*.jpg"}, QDir::Files))
        fichiers << donnees.filePath(nom);
    ASSERT_GT(fichiers.size(), 20);
    for (const QString& f : fichiers) {
        const QSize vue = ImageOrientee::taille(f);
        if (!vue.isValid()) {
            EXPECT_TRUE(ImageOrientee::decoder(f, {100, 100}).isNull()) << f.toStdString();
            continue;
        }
        for (const QSize& cible : {vue.scaled(100, 100, Qt::KeepAspectRatio).expandedTo({1, 1}),
                                   (vue / 3).expandedTo({1, 1}), vue}) {
            const QImage image = ImageOrientee::decoder(f, cible);
            const QImage attendue = reference(f, cible);
            ASSERT_EQ(image.isNull(), attendue.isNull()) << f.toStdString();
            if (image.isNull())
                continue;
            EXPECT_EQ(image.size(), cible) << f.toStdString();
            // A few levels apart on small detailed pictures, where the two ways of scaling differ.
            EXPECT_LT(ecart(image, attendue), 10.0) << f.toStdString() << " " << cible.width();
        }
    }
}

TEST(DecodageJpeg, CouleursAuQuartDeLaTaille) {
    DossierTest d;
    const QImage image = DecodageJpeg::decoder(contenu(quartiers(d)), {200, 150});
    ASSERT_EQ(image.size(), QSize(200, 150));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    struct Cas {
        QPoint point;
        QRgb couleur;
    };
    for (const Cas& c : {Cas{{50, 40}, qRgb(255, 0, 0)}, Cas{{150, 40}, qRgb(0, 255, 0)},
                         Cas{{50, 110}, qRgb(0, 0, 255)}, Cas{{150, 110}, qRgb(255, 255, 255)}}) {
        const QRgb p = image.pixel(c.point);
        EXPECT_LT(JpegsDessines::distance(p, c.couleur), 30) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(qAlpha(p), 255);
    }
    EXPECT_EQ(DecodageJpeg::decoder(contenu(gris(d)), {80, 60}).format(), QImage::Format_Grayscale8);
}

// What libjpeg-turbo does not read whole is left to Qt's reader: a photo cut short still shows what
// it holds, and a header that claims a huge picture is refused before anything is allocated.
TEST(DecodageJpeg, FichiersAbimesLaissesAuLecteurDeQt) {
    DossierTest d;
    const QByteArray entiere = contenu(quartiers(d));
    const QString coupee = d.fichier("coupee.jpg", entiere.left(entiere.size() / 2));
    EXPECT_TRUE(DecodageJpeg::decoder(contenu(coupee), {100, 75}).isNull());
    const QImage vue = ImageOrientee::decoder(coupee, {100, 75});
    ASSERT_EQ(vue.size(), QSize(100, 75));
    const QRgb haut = vue.pixel(20, 10);
    EXPECT_GT(qRed(haut), 200);
    EXPECT_LT(qGreen(haut), 60);

    // The frame header (SOF0) of the same file made to claim 60000 x 60000 pixels.
    QByteArray geante = entiere;
    const int sof = int(geante.indexOf(QByteArray("\xFF\xC0", 2)));
    ASSERT_GT(sof, 0);
    geante[sof + 5] = char(60000 >> 8);
    geante[sof + 6] = char(60000 & 0xFF);
    geante[sof + 7] = char(60000 >> 8);
    geante[sof + 8] = char(60000 & 0xFF);
    EXPECT_TRUE(DecodageJpeg::decoder(geante, {60000, 60000}).isNull());
    EXPECT_TRUE(DecodageJpeg::decoder(QByteArray("pas une photo"), {10, 10}).isNull());
}
