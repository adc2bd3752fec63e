/*
 * Checks RenommerPhoto::copier, which copies a photo under a new name in its own folder, keeping
 * its extension and never replacing a file, and reports a RenommageSur issue with a detail text.
 */
#include "DossierTest.h"
#include "RenommerPhoto.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

TEST(RenommerPhoto, CopieSousLeNouveauNomSansRienRemplacer) {
    DossierTest d;
    const QString photo = d.fichier("P/Plage.JPG", "photo");
    d.fichier("P/Pris.JPG", "autre");
    struct Cas {
        QString nom;
        RenommageSur::Issue issue;
    };
    // Spaces around a name are trimmed, so both Plage cases name the source itself and fail; a
    // taken name, a slash, an empty name and .. are refused.
    for (const Cas& c :
         {Cas{"Plage", RenommageSur::Issue::Echec}, Cas{"  Plage  ", RenommageSur::Issue::Echec},
          Cas{"Pris", RenommageSur::Issue::CibleExiste}, Cas{"a/b", RenommageSur::Issue::NomInvalide},
          Cas{"", RenommageSur::Issue::NomInvalide}, Cas{"..", RenommageSur::Issue::NomInvalide}}) {
        const RenommerPhoto::Resultat r = RenommerPhoto::copier(photo, c.nom);
        EXPECT_EQ(r.issue, c.issue) << c.nom.toStdString();
        EXPECT_FALSE(r.detail.isEmpty());
    }
    QFile pris(d.chemin("P/Pris.JPG"));
    ASSERT_TRUE(pris.open(QIODevice::ReadOnly));
    EXPECT_EQ(pris.readAll(), QByteArray("autre"));

    const RenommerPhoto::Resultat r = RenommerPhoto::copier(photo, " 2004-06-Plage ");
    ASSERT_EQ(r.issue, RenommageSur::Issue::Fait);
    EXPECT_EQ(r.copie, d.chemin("P/2004-06-Plage.JPG"));
    // The source remains beside its copy.
    EXPECT_EQ(QDir(d.chemin("P")).entryList(QDir::Files, QDir::Name),
              QStringList({"2004-06-Plage.JPG", "Plage.JPG", "Pris.JPG"}));
}
