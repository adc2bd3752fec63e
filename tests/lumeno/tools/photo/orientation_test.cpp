#include "DossierTest.h"
#include "ExifTool.h"
#include "FabriqueMiniature.h"
#include "ImageOrientee.h"
#include "OrientationExif.h"
#include "PhotosOrientees.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString echantillon(const char* nom) {
    return QStringLiteral(LUMENO_TESTDATA_DIR "/jpeg/") + QLatin1String(nom);
}

} // namespace

TEST(OrientationExif, QuartsDeTourComposes) {
    struct Cas {
        int avant;
        bool droite;
        int apres;
    };
    for (const Cas& c :
         {Cas{1, true, 6}, Cas{1, false, 8}, Cas{6, true, 3}, Cas{6, false, 1}, Cas{8, true, 1},
          Cas{3, true, 8}, Cas{2, true, 7}, Cas{2, false, 5}, Cas{0, true, 6}, Cas{42, false, 8}})
        EXPECT_EQ(OrientationExif::apresQuart(c.avant, c.droite), c.apres) << c.avant << " " << c.droite;
    for (int o = 1; o <= 8; ++o) {
        int r = o;
        for (int i = 0; i < 4; ++i)
            r = OrientationExif::apresQuart(r, true);
        EXPECT_EQ(r, o);
        EXPECT_EQ(OrientationExif::apresQuart(OrientationExif::apresQuart(o, true), false), o);
        EXPECT_EQ(OrientationExif::tailleAffichee({40, 30}, o), o >= 5 ? QSize(30, 40) : QSize(40, 30));
    }
}

// Each of the eight values, written by exiftool: read, decoded at a reduced size and made into a
// thumbnail, the picture is upright.
TEST(ImageOrientee, HuitOrientationsVuesDroites) {
    if (!ExifTool::present())
        GTEST_SKIP() << "exiftool absent";
    DossierTest d;
    for (int o = 1; o <= 8; ++o) {
        const QString photo = d.chemin(QStringLiteral("o%1.jpg").arg(o));
        ASSERT_TRUE(PhotosOrientees::creer(photo, o, {320, 240}));
        EXPECT_EQ(OrientationExif::lire(lire(photo)), o);
        EXPECT_EQ(ImageOrientee::taille(photo), QSize(320, 240)) << o;
        const QImage entiere = ImageOrientee::lire(photo);
        EXPECT_TRUE(PhotosOrientees::droite(entiere))
            << o << " " << PhotosOrientees::coins(entiere).toStdString();
        // Through the DCT's 1/4 and a last smooth scale.
        const QImage reduite = ImageOrientee::decoder(photo, {75, 56});
        EXPECT_EQ(reduite.size(), QSize(75, 56)) << o;
        EXPECT_TRUE(PhotosOrientees::droite(reduite))
            << o << " " << PhotosOrientees::coins(reduite).toStdString();
        const QString miniature = d.chemin(QStringLiteral("x-Lumeno/Miniatures/o%1.jpg").arg(o));
        ASSERT_TRUE(FabriqueMiniature::creer(photo, miniature));
        const QImage m(miniature);
        EXPECT_EQ(m.size(), QSize(100, 75)) << o;
        EXPECT_TRUE(PhotosOrientees::droite(m)) << o << " " << PhotosOrientees::coins(m).toStdString();
    }
}

// The tag written when it is there, when EXIF lacks it and when there is no EXIF: exiftool reads
// it, finds no fault the file did not have, and every other tag (maker notes included) and the
// image data stay as they were.
TEST(OrientationExif, EcritureLueParExifToolSansRienPerdre) {
    if (!ExifTool::present())
        GTEST_SKIP() << "exiftool absent";
    struct Cas {
        const char* nom;
        OrientationExif::Ecriture issue;
    };
    const QList<Cas> cas = {Cas{"canon-powershot-s330-mm.jpg", OrientationExif::Ecriture::Remplacee},
                            Cas{"nikon-d1x-type2hdr-ii-gps-iptc.jpg", OrientationExif::Ecriture::Ajoutee},
                            Cas{"olympus-e420-newhdr-mm-xp.jpg", OrientationExif::Ecriture::Remplacee},
                            Cas{"iptc-only-no-app1.jpg", OrientationExif::Ecriture::Ajoutee},
                            Cas{"no-app-segments.jpg", OrientationExif::Ecriture::Ajoutee}};
    DossierTest d;
    QStringList fichiers;
    for (const Cas& c : cas) {
        const QByteArray origine = lire(echantillon(c.nom));
        OrientationExif::Ecriture issue = OrientationExif::Ecriture::Impossible;
        const QByteArray ecrit = OrientationExif::ecrire(origine, 6, &issue);
        EXPECT_EQ(issue, c.issue) << c.nom;
        EXPECT_EQ(OrientationExif::lire(ecrit), 6) << c.nom;
        EXPECT_EQ(ecrit.mid(ecrit.indexOf("\xFF\xDA")), origine.mid(origine.indexOf("\xFF\xDA"))) << c.nom;
        // Back to 1, in place.
        const QByteArray retour = OrientationExif::ecrire(ecrit, 1, &issue);
        EXPECT_EQ(issue, OrientationExif::Ecriture::Remplacee);
        EXPECT_EQ(OrientationExif::lire(retour), 1);
        fichiers << d.fichier(QStringLiteral("avant-%1").arg(c.nom), origine)
                 << d.fichier(QStringLiteral("apres-%1").arg(c.nom), ecrit);
    }
    EXPECT_EQ(OrientationExif::ecrire("pas un jpeg", 6), QByteArray("pas un jpeg"));

    const QMap<QString, QJsonObject> tags = ExifTool::lire(
        {"-a", "-G1", "-n", "-x", "File:all", "-x", "Composite:all", "-x", "ExifTool:all"}, fichiers);
    const QMap<QString, QJsonObject> validation =
        ExifTool::lire({"-validate", "-warning", "-a", "-G4"}, fichiers);
    const QStringList obligatoires = {"IFD0:XResolution", "IFD0:YResolution", "IFD0:ResolutionUnit",
                                      "IFD0:YCbCrPositioning"};
    for (int i = 0; i < cas.size(); ++i) {
        const QString source = fichiers[2 * i], cible = fichiers[2 * i + 1];
        const char* nom = cas[i].nom;
        QJsonObject avant = tags.value(source), apres = tags.value(cible);
        EXPECT_EQ(apres.value("IFD0:Orientation").toInt(), 6) << nom;
        for (const char* k : {"IFD0:Orientation", "SourceFile"}) {
            avant.remove(k);
            apres.remove(k);
        }
        for (auto it = avant.begin(); it != avant.end(); ++it)
            EXPECT_EQ(apres.value(it.key()), it.value()) << nom << " " << it.key().toStdString();
        // A new EXIF block brings only the tags every JPEG's EXIF must have.
        for (auto it = apres.begin(); it != apres.end(); ++it) {
            if (!avant.contains(it.key())) {
                EXPECT_TRUE(!avant.contains("IFD0:XResolution") && obligatoires.contains(it.key()))
                    << nom << " " << it.key().toStdString();
            }
        }
        // No new fault: the same count of warnings, each about what the input already had wrong (a
        // maker-note pointer past the end of the block reads our copy of IFD0 there: the same fault
        // in other words).
        const QJsonObject va = validation.value(source), vc = validation.value(cible);
        EXPECT_EQ(vc.value("Unknown:Validate"), va.value("Unknown:Validate")) << nom;
        const QString entree = QJsonDocument(va).toJson();
        for (auto it = vc.begin(); it != vc.end(); ++it) {
            if (it.key().endsWith(":Warning")) {
                EXPECT_TRUE(entree.contains(it.value().toString().section(' ', 0, 2)))
                    << nom << " " << it.value().toString().toStdString();
            }
        }
    }
}
