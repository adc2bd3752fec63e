#include "DossierTest.h"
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

TEST(RotationJpeg, BordPartielRogneSansReencodage) {
    DossierTest d;
    const QString photo = d.fichier("p.jpg", lire(echantillon("canon-eos1d-mm-iptc.jpg")));
    const QImage avant(photo);
    ASSERT_EQ(avant.size(), QSize(50, 33));
    const RotationJpeg::Resultat r = RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Droite);
    ASSERT_EQ(r.issue, RotationJpeg::Issue::SansPerteRogne);
    EXPECT_FALSE(r.detail.isEmpty());
    const QImage apres(photo);
    // The bottom edge's partial row of blocks becomes the left edge and is trimmed.
    EXPECT_EQ(apres.height(), 50);
    EXPECT_LT(apres.width(), 33);
    EXPECT_GE(apres.width(), 33 - 15);
}

TEST(RotationJpeg, FichierQuiNEstPasUnJpegLaisseIntact) {
    DossierTest d;
    struct Cas {
        QByteArray contenu;
        RotationJpeg::Issue issue;
    };
    for (const Cas& c :
         {Cas{"GIF89a pas une photo", RotationJpeg::Issue::PasJpeg}, Cas{"", RotationJpeg::Issue::PasJpeg},
          Cas{"\xFF\xD8\xFF\xE0 tronque", RotationJpeg::Issue::Echec}}) {
        const QString photo = d.fichier("faux.jpg", c.contenu);
        const RotationJpeg::Resultat r = RotationJpeg::tournerFichier(photo, RotationJpeg::Sens::Gauche);
        EXPECT_EQ(r.issue, c.issue) << c.contenu.size();
        EXPECT_FALSE(r.detail.isEmpty());
        EXPECT_EQ(lire(photo), c.contenu);
    }
}
