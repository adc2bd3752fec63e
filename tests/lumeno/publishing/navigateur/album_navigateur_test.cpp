/*
 * Builds a real album and checks it two ways: through a Python script that drives Chromium over
 * the generated pages, and by reading back the thumbnails written for photos with each EXIF
 * orientation. The first test paints one JPEG per `Photo` into two catalogue roots and turns each
 * into an `AlbumUnePasse::Element`. It runs a single `AlbumUnePasse` pass with
 * `PhotoAlbum::preparer` as the per-item step. The script only runs once the pass reports success,
 * no broken link and no unreadable item. Both tests skip when their outside tool is missing.
 */
#include "AlbumUnePasse.h"
#include "CheminMiniature.h"
#include "DossierTest.h"
#include "ExifTool.h"
#include "MiniatureHtml.h"
#include "PhotoAlbum.h"
#include "PhotosOrientees.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <cstdio>

#include <gtest/gtest.h>

namespace {

// One picture to create: its root and folder, its pixel size, which makes it landscape or
// portrait, and the year used in its key.
struct Photo {
    QString racine;  // the catalogue root
    QString dossier; // below the root; empty for the root itself
    QString nom;
    int largeur;
    int hauteur;
    int annee;
};

// An album of two catalogue roots made in one go, walked in Chromium on a phone and on a desktop.
TEST(AlbumNavigateur, AVisitorWalksATwoRootAlbumOnAPhoneAndOnADesktop) {
    if (!QFileInfo::exists("/usr/bin/chromium") || !QFileInfo::exists("/usr/bin/python3"))
        GTEST_SKIP() << "Chromium is not installed";
    DossierTest d;
    const QString racine = d.dossier("Photos");
    const QString autre = d.dossier("Disque2/Voyages");
    // A name holding an apostrophe, an ampersand, double quotes and angle brackets, so the pages
    // must escape it; it is also passed to the script, which looks for that photo's page.
    const QString difficile = QStringLiteral("l'été & \"nous\" <2>");
    const QList<Photo> photos = {
        {racine, "2004 Vacances", "2004-06-Plage", 2000, 1500, 2004},
        {racine, "2004 Vacances", difficile, 600, 1600, 2004},
        {racine, "2004 Vacances", "2004-06-Dune", 1200, 900, 2004},
        {racine, QString(), QStringLiteral("Ελλάδα 東京"), 100, 100, 2010},
        {autre, "Rome", "2015-03-00001-Colisee", 1800, 1200, 2015},
        {autre, QString(), "2016-Port", 900, 1200, 2016},
    };
    QList<AlbumUnePasse::Element> elements;
    int graine = 0;
    for (const Photo& ph : photos) {
        // An empty folder puts the photo directly in its root, as the fourth and sixth entries do.
        const QString rep = ph.dossier.isEmpty() ? ph.racine : ph.racine + "/" + ph.dossier;
        QDir().mkpath(rep);
        QImage image(ph.largeur, ph.hauteur, QImage::Format_RGB32);
        // Each image gets its own hue, 50 degrees apart, and an 8-pixel black frame inset by 4
        // pixels.
        image.fill(QColor::fromHsv(graine++ * 50, 180, 220));
        QPainter peintre(&image);
        peintre.setPen(QPen(Qt::black, 8));
        peintre.drawRect(image.rect().adjusted(4, 4, -4, -4));
        peintre.end();
        ASSERT_TRUE(image.save(rep + "/" + ph.nom + ".jpg", "JPG"));
        AlbumUnePasse::Element e;
        FicheHtml& f = e.fiche;
        f.nom = ph.nom;
        f.rep = rep;
        f.type = "jpg";
        // The words are the name followed by "-", the separator that ends each word of an item.
        f.mots = ph.nom + "-";
        f.annee = ph.annee;
        f.mois = 6;
        // The key is the year, then "06" to match the month set just above, then the name.
        f.clef = QString::number(ph.annee) + "06" + ph.nom;
        // `rab` holds the length of the item's own root path, so it differs between the "Photos"
        // and "Disque2/Voyages" items.
        f.rab = ph.racine.size();
        elements << e;
    }
    ProjetHtml p;
    p.racine = racine;
    p.dossierProgramme = d.dossier("programme");
    p.nom = QStringLiteral("L'album");
    p.option2 = false;
    PhotoAlbum::Reglages r;
    r.racine = racine;
    // Both roots are listed with `racine` first; the project folder is placed under that first
    // root.
    r.racines = {racine, autre};
    r.dossierProjet = racine + "/x-Lumeno/Projets/" + p.nom;
    std::atomic<bool> arret{false};
    // The lambda captures `r` by value, so each item is prepared with a copy of these settings.
    const AlbumUnePasse::Issue issue = AlbumUnePasse(p, elements, [r](const FicheHtml& f) {
                                           return PhotoAlbum::preparer(r, f);
                                       }).executer(arret, {});
    ASSERT_TRUE(issue.fin.ok) << issue.fin.message.toStdString();
    // On failure the pass's sample broken links are printed, one per line.
    ASSERT_EQ(issue.fin.liensCasses, 0) << issue.fin.exemplesLiens.join("\n").toStdString();
    ASSERT_EQ(issue.illisibles, 0);

    QProcess script;
    script.setProcessChannelMode(QProcess::MergedChannels);
    // `LUMENO_SCRIPT_CHROMIUM` is a build-time path; the script gets the first root, the album
    // name and the hard name.
    QStringList arguments = {LUMENO_SCRIPT_CHROMIUM, racine, p.nom, difficile};
    // LUMENO_CAPTURES=folder keeps the photo page's screenshots at both widths.
    if (!qEnvironmentVariable("LUMENO_CAPTURES").isEmpty())
        arguments << qEnvironmentVariable("LUMENO_CAPTURES");
    script.start("/usr/bin/python3", arguments);
    // The script is given 120 seconds; a timeout fails the test before any output is checked.
    ASSERT_TRUE(script.waitForFinished(120000));
    const QString sortie = QString::fromUtf8(script.readAll());
    std::printf("%s\n", qPrintable(sortie));
    EXPECT_EQ(script.exitCode(), 0) << sortie.toStdString();
    // Besides a zero exit code, the script's merged output must carry no "ÉCHEC" line.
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
        // Each photo is a 300 x 400 portrait stored with EXIF orientation `o`, so orientations 5
        // to 8 hold it on its side.
        ASSERT_TRUE(PhotosOrientees::creer(fichier, o, {300, 400}));
        ASSERT_TRUE(MiniatureHtml::assurer(racine, rep, nom, "jpg", fichier));
        const QImage miniature(CheminMiniature::chemin(racine, rep, nom, "jpg"));
        // A 300 x 400 portrait scaled to a height of 150 gives a width of 112.5, kept as 112.
        EXPECT_EQ(miniature.size(), QSize(112, 150)) << o;
        EXPECT_TRUE(PhotosOrientees::droite(miniature))
            << o << " " << PhotosOrientees::coins(miniature).toStdString();
    }
}

} // namespace
