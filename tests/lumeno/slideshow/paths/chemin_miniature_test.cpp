#include "CheminMiniature.h"

#include <gtest/gtest.h>

TEST(SlideshowCheminMiniature, MirrorsTheFolderBelowTheFirstRoot) {
    struct Cas {
        const char* racine;
        const char* dossier;
        const char* attendu;
    };
    const Cas cas[] = {
        // Below the root: the mirrored tree.
        {"/photos", "/photos/2004/Noel", "/photos/x-Lumeno/Miniatures/2004/Noel/Plage_t.jpg"},
        {"/photos/", "/photos/2004/Noel/", "/photos/x-Lumeno/Miniatures/2004/Noel/Plage_t.jpg"},
        {"/", "/photos", "/x-Lumeno/Miniatures/photos/Plage_t.jpg"},
        // Elsewhere, or the root itself: Lumeno-Bin.
        {"/photos", "/divers", "/photos/x-Lumeno/Miniatures/Lumeno-Bin/Plage_t.jpg"},
        {"/photos", "/photos", "/photos/x-Lumeno/Miniatures/Lumeno-Bin/Plage_t.jpg"},
        // A sibling whose name merely starts like the root is not below it.
        {"/photos", "/photos2/a", "/photos/x-Lumeno/Miniatures/Lumeno-Bin/Plage_t.jpg"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CheminMiniature::chemin(c.racine, c.dossier, "Plage", "jpg"), QString::fromUtf8(c.attendu))
            << c.racine << " " << c.dossier;
}

TEST(SlideshowCheminMiniature, TreePathIsNullOutsideTheRootAndNamesKeepTheirSpace) {
    EXPECT_TRUE(CheminMiniature::dansArborescence("/photos", "/divers", "a", "jpg").isNull());
    EXPECT_TRUE(CheminMiniature::dossierRelatif("/photos", "/photos").isNull());
    EXPECT_EQ(CheminMiniature::dossierRelatif("/photos", "/photos/2004/Été"), QStringLiteral("2004/Été"));
    // The trailing-space marker of the catalogue is a space on disk.
    EXPECT_EQ(CheminMiniature::nomFichier(QStringLiteral("Fin") + QChar(2), "JPG"),
              QStringLiteral("Fin _t.JPG"));
    EXPECT_EQ(CheminMiniature::dansCorbeille("/p", "a", "jpg"),
              QStringLiteral("/p/x-Lumeno/Miniatures/Lumeno-Bin/a_t.jpg"));
}
