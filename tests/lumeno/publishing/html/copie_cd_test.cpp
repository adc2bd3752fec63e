#include "CopieCd.h"
#include "DossierTest.h"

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

} // namespace
