#include "CopieFichiers.h"
#include "DossierTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(LumenomajCopieFichiers, ReplacesThroughATemporaryNameAndKeepsTheModeBits) {
    DossierTest d;
    const QString source = d.fichier("source/Lumeno", "nouveau programme");
    QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                      QFileDevice::ReadGroup | QFileDevice::ExeGroup);
    const QString cible = d.fichier("programme/Lumeno", "ancien");
    QFile::setPermissions(cible, QFileDevice::ReadOwner);
    QString erreur;
    ASSERT_TRUE(CopieFichiers::remplacer(source, cible, &erreur)) << erreur.toStdString();
    EXPECT_EQ(contenu(cible), "nouveau programme");
    EXPECT_TRUE(QFile::permissions(cible) & QFileDevice::ExeOwner);
    EXPECT_TRUE(QFile::permissions(cible) & QFileDevice::ExeGroup);
    EXPECT_EQ(QDir(d.chemin("programme")).entryList(QDir::Files), QStringList{"Lumeno"});
}

TEST(LumenomajCopieFichiers, AFailedCopyLeavesTheTargetWhole) {
    DossierTest d;
    const QString source = d.fichier("source/Lumeno", "nouveau");
    const QString cible = d.fichier("programme/Lumeno", "ancien");
    // The temporary name is taken by a folder: the copy cannot be written (also when run as root).
    d.fichier("programme/Lumeno.maj-copie/occupe", "x");
    QString erreur;
    EXPECT_FALSE(CopieFichiers::remplacer(source, cible, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(contenu(cible), "ancien");
    EXPECT_FALSE(CopieFichiers::remplacer(d.chemin("source/absent"), cible));
    EXPECT_EQ(contenu(cible), "ancien");
}

TEST(LumenomajCopieFichiers, SameFileIsFoundByIdentityWhateverTheSpelling) {
    DossierTest d;
    const QString dossier = d.dossier("programme");
    const QString fichier = d.fichier("programme/Lumeno", "x");
    ASSERT_TRUE(QFile::link(dossier, d.chemin("lien")));
    EXPECT_TRUE(CopieFichiers::memeEntree(dossier, d.chemin("lien")));
    EXPECT_TRUE(CopieFichiers::memeEntree(dossier, d.chemin("programme/../programme/")));
    EXPECT_FALSE(CopieFichiers::memeEntree(dossier, d.dossier("autre")));
    EXPECT_FALSE(CopieFichiers::memeEntree(dossier, d.chemin("absent")));
    // Copying a file onto itself through the link would truncate it: refused.
    EXPECT_FALSE(CopieFichiers::remplacer(fichier, d.chemin("lien/Lumeno")));
    EXPECT_EQ(contenu(fichier), "x");
}

TEST(LumenomajCopieFichiers, DeletesALinkNotWhatItPointsTo) {
    DossierTest d;
    const QString cible = d.fichier("garde.txt", "garde");
    ASSERT_TRUE(QFile::link(cible, d.chemin("lien.txt")));
    EXPECT_TRUE(CopieFichiers::effacer(d.chemin("lien.txt")));
    EXPECT_FALSE(QFileInfo(d.chemin("lien.txt")).isSymLink());
    EXPECT_EQ(contenu(cible), "garde");
    EXPECT_TRUE(CopieFichiers::effacer(d.chemin("absent")));
    EXPECT_FALSE(CopieFichiers::effacer(d.dossier("dossier")));
}
