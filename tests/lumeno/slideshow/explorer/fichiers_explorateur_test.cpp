/*
 * Checks the explorer's name helpers and folder listings: how a file name splits into extension
 * and base, which extensions are normalised, shown or labelled, and that listings drop
 * dot-prefixed entries and cope with twenty thousand files.
 */
#include "FichiersExplorateur.h"

#include "DossierTest.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace FichiersExplorateur;

TEST(FichiersExplorateur, ExtensionsAndTheirStoredForm) {
    struct Cas {
        const char* nom;
        const char* extension;
        const char* base;
    };
    // A one- or two-letter suffix (a.b, x.tar.gz) is not taken as an extension and stays in the
    // base, while a lone leading dot leaves an empty base.
    for (const Cas& c :
         {Cas{"Plage.jpg", "jpg", "Plage"}, Cas{"clip.mpeg", "mpeg", "clip"}, Cas{"sansext", "", "sansext"},
          Cas{"a.b", "", "a.b"}, Cas{".jpg", "jpg", ""}, Cas{"x.tar.gz", "", "x.tar.gz"}}) {
        EXPECT_EQ(extension(c.nom), c.extension) << c.nom;
        EXPECT_EQ(nomSansExtension(c.nom), c.base) << c.nom;
    }
    // A mixed-case extension is lowercased, yet an all-capitals JPG is expected back unchanged.
    EXPECT_EQ(normaliser("JpG"), "jpg");
    EXPECT_EQ(normaliser("MPEG"), "m99");
    EXPECT_EQ(normaliser("Wma"), "wma");
    EXPECT_EQ(normaliser("JPG"), "JPG");
    EXPECT_TRUE(affichable("m99"));
    EXPECT_TRUE(affichable("Txr"));
    EXPECT_FALSE(affichable("png"));
    EXPECT_FALSE(affichable("MOV"));
    EXPECT_EQ(libelleSansMiniature("Txt"), "Format Texte : Txt");
    EXPECT_EQ(libelleSansMiniature("jpg"), "Photo type : JPG");
    EXPECT_EQ(libelleSansMiniature("avi"), "Vidéo type : AVI");
    EXPECT_EQ(libelleSansMiniature("mp3"), "Format type : mp3");
}

TEST(FichiersExplorateur, ListsLeaveHiddenEntriesOut) {
    DossierTest d;
    d.fichier("b.jpg");
    d.fichier("A.jpg");
    d.fichier(".cache");
    d.fichier("._b.jpg");
    d.dossier("Sous");
    d.dossier(".Trash-1000");
    EXPECT_EQ(fichiers(d.chemin()), QStringList({"A.jpg", "b.jpg"}));
    EXPECT_EQ(sousDossiers(d.chemin()), QStringList({"Sous"}));
}

TEST(FichiersExplorateur, AFolderOfTwentyThousandFiles) {
    DossierTest d;
    for (int i = 0; i < 20000; ++i)
        QFile(d.chemin(QString("f%1.jpg").arg(i, 5, 10, QChar('0')))).open(QIODevice::WriteOnly);
    const QStringList l = fichiers(d.chemin());
    ASSERT_EQ(l.size(), 20000);
    EXPECT_EQ(l.first(), "f00000.jpg");
    EXPECT_EQ(l.last(), "f19999.jpg");
}
