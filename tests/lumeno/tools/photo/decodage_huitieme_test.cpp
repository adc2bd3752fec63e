#include "DecodageHuitieme.h"
#include "DossierTest.h"
#include "JpegsDessines.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <set>

namespace {

using JpegsDessines::contenu;

// The picture through the block means, or a null image when refused.
QImage huitieme(const QByteArray& jpeg) {
    DecodageHuitieme d(jpeg);
    if (!d.lisible())
        return {};
    QImage image(d.taille(), d.gris() ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    return d.decoder(image.bits(), image.bytesPerLine()) ? image : QImage();
}

// libjpeg-turbo's own decode at 1/8, the whole inverse transform at its smallest scale; null when
// it stops on a warning.
QImage turbo(const QByteArray& jpeg) {
    tjhandle h = tjInitDecompress();
    const auto* octets = reinterpret_cast<const unsigned char*>(jpeg.constData());
    int l = 0, t = 0, sous = 0, couleurs = 0;
    QImage image;
    if (tjDecompressHeader3(h, octets, ulong(jpeg.size()), &l, &t, &sous, &couleurs) == 0) {
        const bool gris = couleurs == TJCS_GRAY;
        image = QImage((l + 7) / 8, (t + 7) / 8, gris ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        if (tjDecompress2(h, octets, ulong(jpeg.size()), image.bits(), image.width(),
                          int(image.bytesPerLine()), image.height(), gris ? TJPF_GRAY : TJPF_BGRX,
                          TJFLAG_STOPONWARNING) != 0)
            image = QImage();
    }
    tjDestroy(h);
    return image;
}

struct Ecart {
    double moyen = 0;
    int max = 0;
};

Ecart ecart(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    Ecart e;
    double somme = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)}) {
                somme += std::abs(d);
                e.max = std::max(e.max, std::abs(d));
            }
        }
    e.moyen = somme / (3.0 * x.width() * x.height());
    return e;
}

QByteArray quartiers() {
    return JpegsDessines::enJpeg(JpegsDessines::quartiers());
}

// Grey levels on a size that is no multiple of 8.
QByteArray rampeGrise() {
    QImage image(333, 250, QImage::Format_Grayscale8);
    for (int j = 0; j < image.height(); ++j)
        for (int i = 0; i < image.width(); ++i)
            image.scanLine(j)[i] = uchar((i + 2 * j) % 256);
    return JpegsDessines::enJpeg(image);
}

const QString kDonnees = QStringLiteral(LUMENO_TESTDATA_DIR "/jpeg/");

// Where the segment of marker code starts among the file's own segments (not those of the
// thumbnail inside its EXIF block), or -1.
int segment(const QByteArray& jpeg, uchar code) {
    int i = 2;
    while (i + 4 <= jpeg.size() && uchar(jpeg[i]) == 0xFF) {
        if (uchar(jpeg[i + 1]) == code)
            return i;
        i += 2 + (uchar(jpeg[i + 2]) << 8 | uchar(jpeg[i + 3]));
    }
    return -1;
}

} // namespace

// Every camera file of the shared set and two drawn ones: what the block means give is what
// libjpeg-turbo gives at 1/8 (to the level where chroma is not subsampled; subsampled chroma has
// only its means here, where libjpeg-turbo keeps a little of its detail). Among them: restart
// intervals, 4:4:4, 4:2:2, 4:4:0 and 4:2:0 sampling, files cut short and a progressive one.
TEST(DecodageHuitieme, MemeImageQueLibjpegTurboAuHuitieme) {
    struct Fichier {
        QString nom;
        QByteArray octets;
    };
    std::vector<Fichier> fichiers{{"quartiers", quartiers()}, {"rampe grise", rampeGrise()}};
    for (const QString& nom : QDir(kDonnees).entryList({"*.jpg"}, QDir::Files))
        fichiers.push_back({nom, contenu(kDonnees + nom)});
    std::set<QString> lues;
    for (const Fichier& f : fichiers) {
        const QImage image = huitieme(f.octets);
        if (image.isNull())
            continue;
        lues.insert(f.nom);
        const QImage attendue = turbo(f.octets);
        if (attendue.isNull())
            continue; // a trailing defect libjpeg-turbo warns about; the pictures are compared elsewhere
        ASSERT_EQ(image.size(), attendue.size()) << f.nom.toStdString();
        ASSERT_EQ(image.format(), attendue.format()) << f.nom.toStdString();
        const Ecart e = ecart(image, attendue);
        EXPECT_LT(e.moyen, 4.0) << f.nom.toStdString();
    }
    // The common layouts are all read this way: restart intervals (Konica, Nikon E950, the XP
    // file), 4:2:2 (Nikon D1X), 4:4:0 (Epson), 4:4:4 (Sanyo), grey.
    for (const char* nom :
         {"konica-qm100-kc-notread-ii.jpg", "nikon-e950-type1-ii.jpg", "xp-iptc-exif-then-xmp-ii.jpg",
          "nikon-d1x-type2hdr-ii-gps-iptc.jpg", "epson-photopc3000z-ii.jpg", "sanyo-sr662-ii.jpg",
          "pentax-optio330-asahi-type1-mm.jpg", "rampe grise", "quartiers"})
        EXPECT_TRUE(lues.count(QString::fromLatin1(nom))) << nom;
    // Progressive files and files whose data stops short are left to the full decoders.
    for (const char* nom : {"sony-dsc-p12-progressive-ii.jpg", "damaged-fuzz-bad-tiff-magic-mm.jpg",
                            "pentax-optio750z-aoc-ii-nosos.jpg", "truncated-in-app1-thumb-canon-s330-mm.jpg"})
        EXPECT_FALSE(lues.count(QString::fromLatin1(nom))) << nom;
}

// Where the colours are flat the block means are exact: the four quarters and the grey ramp.
TEST(DecodageHuitieme, CouleursEtGris) {
    const QImage image = huitieme(quartiers());
    ASSERT_EQ(image.size(), QSize(100, 75));
    struct Cas {
        QPoint point;
        QRgb couleur;
    };
    for (const Cas& c : {Cas{{20, 15}, qRgb(255, 0, 0)}, Cas{{80, 15}, qRgb(0, 255, 0)},
                         Cas{{20, 60}, qRgb(0, 0, 255)}, Cas{{80, 60}, qRgb(255, 255, 255)}}) {
        const QRgb p = image.pixel(c.point);
        EXPECT_LT(JpegsDessines::distance(p, c.couleur), 12) << c.point.x() << "," << c.point.y();
        EXPECT_EQ(qAlpha(p), 255);
    }
    const QByteArray rampe = rampeGrise();
    const QImage grise = huitieme(rampe);
    ASSERT_EQ(grise.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(grise.size(), QSize(42, 32)); // 333 x 250 rounded up
    EXPECT_EQ(ecart(grise, turbo(rampe)).max, 0);
}

// Data that ends or breaks before the last block is refused, never shown half made up: cut in the
// middle, cut in a restart interval, a restart marker broken, a header claiming a huge picture,
// RGB and Adobe's RGB flag.
TEST(DecodageHuitieme, DonneesAbimeesRefusees) {
    // A camera file with a restart marker every 100 blocks.
    const QByteArray entiere = contenu(kDonnees + "nikon-e950-type1-ii.jpg");
    ASSERT_FALSE(huitieme(entiere).isNull());
    const int sos = segment(entiere, 0xDA);
    const int rst = int(entiere.indexOf(QByteArray("\xFF\xD3", 2), sos));
    ASSERT_GT(sos, 0);
    ASSERT_GT(rst, sos);

    QByteArray rstCasse = entiere;
    rstCasse[rst + 1] = char(0xD5); // out of turn: a block or more is missing
    QByteArray rstOte = entiere;
    rstOte.remove(rst, 2);
    // The frame header (SOF0) made to claim 60000 x 60000 pixels over a few kilobytes of data.
    QByteArray geante = entiere;
    const int sof = segment(geante, 0xC0);
    for (const int i : {5, 7}) {
        geante[sof + i] = char(60000 >> 8);
        geante[sof + i + 1] = char(60000 & 0xFF);
    }
    // An Adobe segment saying the three components are R, G and B, not YCbCr (in a file without
    // JFIF's segment, which would say YCbCr).
    QByteArray rvb = contenu(kDonnees + "konica-qm100-kc-notread-ii.jpg");
    ASSERT_FALSE(huitieme(rvb).isNull());
    rvb.insert(2, QByteArray("\xFF\xEE\x00\x0E"
                             "Adobe\x00\x64\x00\x00\x00\x00\x00",
                             16));
    struct Cas {
        const char* quoi;
        QByteArray octets;
    };
    for (const Cas& c :
         {Cas{"coupee au milieu", entiere.left(entiere.size() / 2)},
          Cas{"coupee juste apres un marqueur de reprise", entiere.left(rst + 2)},
          Cas{"coupee dans l'en-tete", entiere.left(sos)}, Cas{"reprise hors de son tour", rstCasse},
          Cas{"reprise otee", rstOte}, Cas{"geante", geante}, Cas{"RVB d'Adobe", rvb},
          Cas{"pas une photo", QByteArray("pas une photo")}, Cas{"vide", QByteArray()}})
        EXPECT_TRUE(huitieme(c.octets).isNull()) << c.quoi;
    // The data stops only before the end marker: every block is there, the picture is whole.
    EXPECT_FALSE(huitieme(entiere.left(entiere.size() - 2)).isNull());
}
