/*
 * Checks `PageAlbum`. `placer` sorts each item the selection hands over into a cell, a pass, a
 * missing photo or the end, and keeps the page offset, next cell and end state. `cheminDessin`
 * picks the file to draw for a cell, a thumbnail when one exists under the first root.
 */
#include "PageAlbum.h"

#include "DossierTest.h"
#include "ReceptionMiniAlbum.h"

#include <gtest/gtest.h>

TEST(PageAlbum, PhotosTakeCellsOtherKindsRaiseTheOffset) {
    DossierTest d;
    const QString rep = d.dossier("Photos/Ete");
    d.fichier("Photos/Ete/a.jpg", "x");
    d.fichier("Photos/Ete/b.jpg", "x");
    PageAlbum page;
    // The offset handed with the first item, 7, becomes the page offset.
    EXPECT_EQ(page.placer("a", rep, "jpg", false, 7, {}).numero, 1);
    EXPECT_EQ(page.decalage, 7);
    // Each non-photo type passes, in either case, and adds one: 7 + 8 = 15.
    for (const char* type : {"avi", "mp3", "wav", "txt", "TXR", "wmv", "MOV", "m99"})
        EXPECT_EQ(page.placer("v", rep, type, false, 0, {}).sort, PageAlbum::Sort::Passe) << type;
    EXPECT_EQ(page.decalage, 15);
    const PageAlbum::Placement b = page.placer("b", rep, "jpg", false, 0, {});
    EXPECT_EQ(b.sort, PageAlbum::Sort::Case);
    EXPECT_EQ(b.numero, 2);
    // A missing photo keeps its cell number: the cell stays empty.
    const PageAlbum::Placement c = page.placer("absente", rep, "jpg", false, 0, {});
    EXPECT_EQ(c.sort, PageAlbum::Sort::Absent);
    // Cells 1 to 3 went to "a", "b" and the missing photo, so the next one is 4.
    EXPECT_EQ(page.CaseSuivante, 4);
    // Clicked cells 2 and 3 add their numbers, then one.
    page.MignonnetteChoisie[2] = true;
    // With cell 2 chosen: 15 + 2 + 1 = 18.
    EXPECT_EQ(page.decalageRetour(), 15 + 2 + 1);
}

TEST(PageAlbum, LastRecordOrEndNameCompletesThePage) {
    DossierTest d;
    const QString rep = d.dossier("P");
    d.fichier("P/a.jpg", "x");
    PageAlbum page;
    // The end flag on the last record both completes the page and marks the end of the catalogue.
    page.placer("a", rep, "jpg", true, 0, {});
    EXPECT_TRUE(page.complete());
    EXPECT_TRUE(page.finCatalogue);
    PageAlbum vide;
    // The end name, even with no folder or type, sorts as the end, completes the page and still
    // sets its offset of 3.
    EXPECT_EQ(vide.placer(kFinMiniAlbum, {}, {}, true, 3, {}).sort, PageAlbum::Sort::Fin);
    EXPECT_TRUE(vide.complete());
    EXPECT_EQ(vide.decalage, 3);
}

TEST(PageAlbum, ThumbnailUnderFirstRootIsDrawnWhenItExists) {
    DossierTest d;
    const QString racine = d.dossier("R");
    const QString rep = d.dossier("R/2004/Noel");
    const QString photo = d.fichier("R/2004/Noel/Sapin.jpg", "x");
    // With no thumbnail yet, the photo itself is drawn.
    EXPECT_EQ(PageAlbum::cheminDessin("Sapin", rep, "jpg", racine), photo);
    const QString miniature = d.fichier("R/x-Lumeno/Miniatures/2004/Noel/Sapin_t.jpg", "t");
    // Once a "_t" thumbnail exists under the root's "x-Lumeno/Miniatures" at the same relative
    // folder, it is drawn instead.
    EXPECT_EQ(PageAlbum::cheminDessin("Sapin", rep, "jpg", racine), miniature);
    // Not a JPEG, or outside the first root: the photo itself.
    d.fichier("R/2004/Noel/Sapin.gif", "x");
    EXPECT_EQ(PageAlbum::cheminDessin("Sapin", rep, "gif", racine), rep + "/Sapin.gif");
    EXPECT_EQ(PageAlbum::cheminDessin("Sapin", rep, "jpg", d.dossier("Autre")), photo);
}
