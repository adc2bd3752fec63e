#include "CopieCd.h"
#include "DisquePlein.h"
#include "DossierTest.h"
#include "EcriturePage.h"
#include "ModelesHtml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CopieCd, TreeCopyGoesThreeLevelsDownAndReplacesFiles) {
    DossierTest d;
    d.fichier("src/a.txt", "a");
    d.fichier("src/1/b.txt", "b");
    d.fichier("src/1/2/3/c.txt", "c");
    d.fichier("src/1/2/3/4/d.txt", "d");
    d.fichier("cible/a.txt", "ancien");
    const CopieCd::Resultat r = CopieCd::copierArbre(d.chemin("src"), d.chemin("cible"));
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(lire(d.chemin("cible/a.txt")), "a");
    EXPECT_EQ(lire(d.chemin("cible/1/2/3/c.txt")), "c");
    EXPECT_FALSE(QFileInfo::exists(d.chemin("cible/1/2/3/4")));
    EXPECT_EQ(r.visites.size(), 4);
}

TEST(CopieCd, TheCdCarriesTheProgramsAndAnEmptyCatalogue) {
    DossierTest d;
    d.fichier("prog/Languages/fr.txt", "fr");
    d.fichier("prog/x-Lumeno/Lumeno/Html/Fond.jpg", "fond");
    d.fichier("prog/x-Lumeno/Lumeno/version.txt", "2.0");
    d.fichier("prog/Lumeno", "programme");
    d.fichier("prog/LumenoMaj", "maj");
    d.fichier("prog/Lumeno2.mdb", "vide");
    d.fichier("prog/Lumeno1.mdb", "catalogue plein");
    d.dossier("racine");
    const CopieCd::Resultat r = CopieCd::copier(d.chemin("prog"), d.chemin("racine"));
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(lire(d.chemin("racine/x-Lumeno/Languages/fr.txt")), "fr");
    EXPECT_FALSE(QFileInfo::exists(d.chemin("racine/x-Lumeno/Plugins")));
    EXPECT_EQ(lire(d.chemin("racine/x-Lumeno/Lumeno/Html/Fond.jpg")), "fond");
    const QString v = d.chemin("racine/x-Lumeno/Lumeno/Derniere_Version/");
    EXPECT_EQ(lire(v + "Lumeno"), "programme");
    EXPECT_EQ(lire(v + "LumenoMaj"), "maj");
    EXPECT_EQ(lire(v + "Lumeno1.mdb"), "vide");
}

// A full disk stops the copy at the file it cut: the CD's older file stays whole and nothing is left
// beside it; the message says which file and why.
TEST(CopieCd, AFullDiskKeepsTheOlderFileAndSaysWhy) {
    DossierTest d;
    d.fichier("src/Fond.jpg", QByteArray(100 * 1024, 'f'));
    const QString ancien = d.fichier("cible/Fond.jpg", "ancien fond");
    CopieCd::Resultat r;
    EXPECT_TRUE(ancienIntactSurDisquePlein(
        ancien, [&] { r = CopieCd::copierArbre(d.chemin("src"), d.chemin("cible")); }));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(d.chemin("src/Fond.jpg"))) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("disque plein"))) << r.message.toStdString();
}

// A page is written whole or not at all, a new one as a replaced one: a full disk leaves the older
// page (or no page) and the reason in French; a page already holding the text is left alone.
TEST(EcriturePage, AFullDiskLeavesTheOlderPageOrNone) {
    DossierTest d;
    const QByteArray page =
        EcriturePage::encoder(QStringList(400, QStringLiteral("<p>Plage de Nice, été 2004</p>")));
    const QString ancienne = d.fichier("album/Lumeno-Accueil.htm", "<p>ancienne</p>");
    QString raison;
    bool ok = true;
    EXPECT_TRUE(
        ancienIntactSurDisquePlein(ancienne, [&] { ok = EcriturePage::ecrire(ancienne, page, &raison); }));
    EXPECT_FALSE(ok);
    EXPECT_TRUE(raison.startsWith(QStringLiteral("disque plein"))) << raison.toStdString();
    {
        LimiteTailleFichiers disquePlein(8);
        EXPECT_FALSE(EcriturePage::ecrire(d.chemin("album/Lumeno-Page2.htm"), page, &raison));
    }
    EXPECT_EQ(QDir(d.chemin("album")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Lumeno-Accueil.htm"});

    ASSERT_TRUE(EcriturePage::ecrire(ancienne, page, &raison)) << raison.toStdString();
    EXPECT_EQ(lire(ancienne), page);
    // The same text again writes nothing, so a full disk does not matter.
    LimiteTailleFichiers disquePlein(8);
    EXPECT_TRUE(EcriturePage::ecrire(ancienne, page, &raison));
}

// A template is copied whole or not at all, from a file as from the built-in copies.
TEST(ModelesHtml, AFullDiskLeavesNoHalfTemplate) {
    DossierTest d;
    d.fichier("prog/Fond.jpg", QByteArray(50 * 1024, 'f'));
    const QString projet = d.dossier("racine/Projet");
    QStringList manques;
    {
        LimiteTailleFichiers disquePlein(8);
        manques = ModelesHtml::copierProjet(d.chemin("racine"), d.chemin("prog"), projet);
    }
    EXPECT_TRUE(manques.contains("Fond.jpg"));
    for (const QString& nom : QDir(projet).entryList(QDir::Files | QDir::Hidden))
        EXPECT_LE(QFileInfo(QDir(projet).filePath(nom)).size(), 8) << nom.toStdString() << " is cut";
    EXPECT_TRUE(ModelesHtml::copierProjet(d.chemin("racine"), d.chemin("prog"), projet).isEmpty());
    EXPECT_EQ(QFileInfo(QDir(projet).filePath("Fond.jpg")).size(), 50 * 1024);
    EXPECT_TRUE(QFile::permissions(QDir(projet).filePath("Lumeno-page.htm")) & QFileDevice::WriteOwner);
}

} // namespace
