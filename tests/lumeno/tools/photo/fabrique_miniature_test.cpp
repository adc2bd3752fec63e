/*
 * Checks FabriqueMiniature: taille fits a picture in 100 × 100 keeping its proportions, and creer,
 * or creerPlusTard followed by attendre, writes the thumbnail at the path CheminMiniature builds
 * under the root's x-Lumeno folder.
 */
#include "CheminMiniature.h"
#include "DossierTest.h"
#include "FabriqueMiniature.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

TEST(FabriqueMiniature, Taille) {
    // The long side becomes 100 and the other follows: 4000 × 100 / 6000 gives 66; an empty size
    // gives an invalid QSize.
    EXPECT_EQ(FabriqueMiniature::taille({6000, 4000}), QSize(100, 66));
    EXPECT_EQ(FabriqueMiniature::taille({4000, 6000}), QSize(66, 100));
    EXPECT_EQ(FabriqueMiniature::taille({500, 500}), QSize(100, 100));
    EXPECT_EQ(FabriqueMiniature::taille({0, 0}), QSize());
}

// The thumbnail lands where the album and the HTML generator look for it.
TEST(FabriqueMiniature, MiniatureOuLAlbumLaCherche) {
    DossierTest d;
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString rep = d.dossier("Photos/2004/Noel");
    ASSERT_TRUE(image.save(rep + "/Sapin.jpg", "JPG"));
    const QString racine = d.chemin("Photos");
    const QString m = CheminMiniature::chemin(racine, rep, "Sapin", "jpg");
    EXPECT_EQ(m, racine + "/x-Lumeno/Miniatures/2004/Noel/Sapin_t.jpg");
    FabriqueMiniature::creerPlusTard(rep + "/Sapin.jpg", m);
    // attendre is called before the file is read, since creerPlusTard alone does not promise the
    // thumbnail is there yet.
    FabriqueMiniature::attendre();
    const QImage t(m);
    EXPECT_EQ(t.size(), QSize(100, 75));

    // An existing thumbnail is kept.
    QFile f(m);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("garde");
    f.close();
    // creer reports success on an existing thumbnail yet leaves its bytes as they were.
    EXPECT_TRUE(FabriqueMiniature::creer(rep + "/Sapin.jpg", m));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("garde"));

    // A photo from outside the root goes to Lumeno-Bin; an unreadable one makes nothing.
    ASSERT_TRUE(image.save(d.chemin("Ailleurs.jpg"), "JPG"));
    // A photo folder outside the root maps to Lumeno-Bin under the thumbnails folder.
    const QString bin = CheminMiniature::chemin(racine, d.chemin(), "Ailleurs", "jpg");
    EXPECT_TRUE(FabriqueMiniature::creer(d.chemin("Ailleurs.jpg"), bin));
    EXPECT_EQ(QImage(racine + "/x-Lumeno/Miniatures/Lumeno-Bin/Ailleurs_t.jpg").size(), QSize(100, 75));
    EXPECT_FALSE(FabriqueMiniature::creer(d.fichier("faux.jpg", "rien"), racine + "/x.jpg"));
}
