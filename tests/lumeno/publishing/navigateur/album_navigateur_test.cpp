#include "CheminMiniature.h"
#include "DossierTest.h"
#include "ExifTool.h"
#include "GenerateurHtml.h"
#include "MiniatureHtml.h"
#include "PhotosOrientees.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

struct Photo {
    QString dossier; // below the root; empty for the root itself
    QString nom;
    int largeur;
    int hauteur;
    QColor couleur;
};

TEST(AlbumNavigateur, AVisitorWalksTheAlbumInChromium) {
    if (!QFileInfo::exists("/usr/bin/chromium") || !QFileInfo::exists("/usr/bin/python3"))
        GTEST_SKIP() << "Chromium is not installed";
    DossierTest d;
    const QString racine = d.dossier("Photos");
    const QString difficile = QStringLiteral("l'été & \"nous\" <2>");
    const QList<Photo> photos = {
        {"2004 Vacances", "2004-06-Plage", 120, 90, Qt::blue},
        {"2004 Vacances", difficile, 90, 120, Qt::darkGreen},
        {"2004 Vacances", "2004-06-Dune", 120, 90, Qt::yellow},
        {QString(), QStringLiteral("Ελλάδα 東京"), 100, 100, Qt::red},
    };
    GenerateurHtml g;
    ProjetHtml p;
    p.racine = racine;
    p.dossierProgramme = d.dossier("programme");
    p.nom = QStringLiteral("L'album");
    ASSERT_TRUE(g.demarrer(p).ok);
    for (const Photo& ph : photos) {
        const QString rep = ph.dossier.isEmpty() ? racine : d.dossier("Photos/" + ph.dossier);
        const QString fichier = rep + "/" + ph.nom + ".jpg";
        QImage image(ph.largeur, ph.hauteur, QImage::Format_RGB32);
        image.fill(ph.couleur);
        ASSERT_TRUE(image.save(fichier, "JPG"));
        ASSERT_TRUE(MiniatureHtml::assurer(racine, rep, ph.nom, "jpg", fichier));
        FicheHtml f;
        f.nom = ph.nom;
        f.rep = rep;
        f.type = "jpg";
        f.mots = ph.nom + "-";
        f.annee = 2004;
        f.mois = 6;
        f.clef = "200406" + ph.nom;
        f.rab = ph.dossier.isEmpty() ? 0 : racine.size();
        ASSERT_TRUE(g.photo(f, ph.largeur * 15.0, ph.hauteur * 15.0).ok);
    }
    ASSERT_TRUE(g.arreter().ok);

    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start("/usr/bin/python3", {LUMENO_SCRIPT_CHROMIUM, racine, p.nom, difficile});
    ASSERT_TRUE(script.waitForFinished(90000));
    const QString sortie = QString::fromUtf8(script.readAll());
    std::printf("%s\n", qPrintable(sortie));
    EXPECT_EQ(script.exitCode(), 0) << sortie.toStdString();
    EXPECT_FALSE(sortie.contains(QStringLiteral("ÉCHEC"))) << sortie.toStdString();
}

// The album's thumbnails of photos stored on their side (each EXIF orientation) are written upright:
// the pages show them as they are.
TEST(AlbumNavigateur, MiniaturesDesPhotosOrienteesEcritesDroites) {
    if (!ExifTool::present())
        GTEST_SKIP() << "exiftool absent";
    DossierTest d;
    const QString racine = d.dossier("Photos");
    const QString rep = d.dossier("Photos/2004 Portraits");
    for (int o = 1; o <= 8; ++o) {
        const QString nom = QStringLiteral("o%1").arg(o);
        const QString fichier = rep + "/" + nom + ".jpg";
        ASSERT_TRUE(PhotosOrientees::creer(fichier, o, {300, 400}));
        ASSERT_TRUE(MiniatureHtml::assurer(racine, rep, nom, "jpg", fichier));
        const QImage miniature(CheminMiniature::chemin(racine, rep, nom, "jpg"));
        EXPECT_EQ(miniature.size(), QSize(112, 150)) << o;
        EXPECT_TRUE(PhotosOrientees::droite(miniature))
            << o << " " << PhotosOrientees::coins(miniature).toStdString();
    }
}

} // namespace
