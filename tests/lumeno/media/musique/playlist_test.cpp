/*
 * Tests a playlist of at most 199 entries, each split into folder, name and extension. The
 * playlist is written as M3U lines and read back, with relative lines resolved against the given
 * folder and unusable lines skipped. The last test checks the file name a list may be saved under.
 */
#include "Playlist.h"

#include <gtest/gtest.h>

TEST(Playlist, ThreeEntriesSaveAsFourLinesAndReadBack) {
    Playlist p;
    for (const char* c : {"/m/Rock/a.mp3", "/m/Jazz/b b.mp3", "/m/c.wma"})
        ASSERT_TRUE(p.ajouter(c));
    EXPECT_EQ(p.entrees()[1].dossier, "/m/Jazz/");
    EXPECT_EQ(p.entrees()[1].nom, "b b");
    EXPECT_EQ(p.entrees()[1].extension, ".mp3");
    const QStringList l = p.lignesM3U();
    // Three entries make four lines, the first of them empty.
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], "");
    Playlist relue;
    // The entries are absolute, so they read back unchanged whatever folder is given.
    relue.lireM3U(l, "/ailleurs");
    ASSERT_EQ(relue.nombre(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(relue.entrees()[i].chemin(), p.entrees()[i].chemin());
}

TEST(Playlist, M3ULinesOfEveryKind) {
    Playlist p;
    // The carriage returns split the first string into several lines. The "#" lines, the empty
    // lines, "x" and the control-character line add no entry.
    p.lireM3U({"#EXTM3U\r#EXTINF:123,Titre\rchanson.mp3\r\rsous/b.mp3", "/abs/c.mp3", "x", "\x01\x02junk"},
              "/listes");
    ASSERT_EQ(p.nombre(), 3);
    EXPECT_EQ(p.entrees()[0].chemin(), "/listes/chanson.mp3");
    EXPECT_EQ(p.entrees()[1].chemin(), "/listes/sous/b.mp3");
    EXPECT_EQ(p.entrees()[2].chemin(), "/abs/c.mp3");
}

TEST(Playlist, AtMost199Entries) {
    QStringList l;
    for (int i = 0; i < 5000; ++i)
        l << QString("/m/%1.mp3").arg(i);
    Playlist p;
    p.lireM3U(l, "/m");
    // Reading stops at 199 entries, and adding one more then fails.
    EXPECT_EQ(p.nombre(), 199);
    EXPECT_FALSE(p.ajouter("/m/x.mp3"));
    p.supprimer(0);
    // After the first entry is removed, the others move up by one.
    EXPECT_EQ(p.entrees()[0].nom, "1");
    EXPECT_EQ(p.PlaylistSuivante(), 199);
}

TEST(Playlist, SavedNamesAreConfinedToAFileName) {
    // A blank name becomes the default name, and surrounding spaces go. Dot names, separators or a
    // line break give a null string.
    EXPECT_EQ(Playlist::nomFichier("  "), "Liste sans nom");
    EXPECT_EQ(Playlist::nomFichier(" Été 2004 "), "Été 2004");
    for (const char* refuse : {"..", ".", "a/b", "a\\b", "../x", "a\nb"})
        EXPECT_TRUE(Playlist::nomFichier(refuse).isNull()) << refuse;
}
