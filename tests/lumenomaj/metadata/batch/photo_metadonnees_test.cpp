/*
 * Tests ChargementPhoto on single photos. charger reads a JPEG into a PhotoMetadonnees holding
 * EXIF rows, IPTC data and the editable ChampsPhoto, and sauver writes a changed ChampsPhoto into
 * the file and updates that same PhotoMetadonnees. Each write test loads, edits a copy of champs,
 * saves, then reloads or inspects p.iptc. The checks cover values, lists split into entries,
 * removals, length cuts and unchanged image data, and an unreadable file is refused by sauver and
 * left as it was.
 */
#include "OutilsLot.h"
#include "PhotoMetadonnees.h"

#include "DossierTest.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace OutilsLot;

// A photo with only IPTC: no EXIF rows, an empty XP title, and a keyword box that holds each entry
// on its own CRLF-ended line.
TEST(LumenomajLotPhoto, AnIptcOnlyPhotoShowsEveryKeywordAndNoExif) {
    const PhotoMetadonnees p = ChargementPhoto::charger(photoTest("iptc-only-no-app1.jpg"));
    ASSERT_TRUE(p.lue) << p.erreurLecture.toStdString();
    EXPECT_FALSE(p.aExif);
    EXPECT_TRUE(p.lignesIfd.isEmpty());
    EXPECT_TRUE(p.lignesIfd1.isEmpty());
    EXPECT_TRUE(p.champs.xpTitre.isEmpty());
    EXPECT_EQ(p.champs.iptcMotsCles, "ExifTool\r\nTest\r\nIPTC\r\n");
    int lignesMotsCles = 0;
    for (const LigneIptc& l : p.lignesIptc)
        lignesMotsCles += l.valeur == "ExifTool" || l.valeur == "Test" || l.valeur == "IPTC";
    EXPECT_EQ(lignesMotsCles, 3);
}

TEST(LumenomajLotPhoto, ACameraPhotoShowsItsDirectoriesAndMakerNote) {
    const PhotoMetadonnees p = ChargementPhoto::charger(photoTest("canon-powershot-s330-mm.jpg"));
    ASSERT_TRUE(p.lue);
    EXPECT_TRUE(p.aExif);
    EXPECT_EQ(p.champs.dateOrigine, "2002:11:16 15:27:01");
    EXPECT_EQ(p.champs.dateHeure, "2002:11:18 22:46:09");
    EXPECT_TRUE(p.lignesIfd.contains("Make : Canon"));
    EXPECT_FALSE(p.lignesIfd1.isEmpty());
    EXPECT_FALSE(p.lignesNote.isEmpty());
    // No displayed EXIF row may carry a NUL character.
    for (const QString& l : p.lignesIfd)
        EXPECT_FALSE(l.contains(QChar(0))) << l.toStdString();
}

TEST(LumenomajLotPhoto, SavedFieldsReadBackAndTheImageDataStays) {
    DossierTest d;
    const QString chemin = copier("canon-powershot-s330-mm.jpg", d.chemin(), "photo.jpg");
    const QByteArray image = donneesImage(chemin);
    PhotoMetadonnees p = ChargementPhoto::charger(chemin);
    ASSERT_TRUE(p.lue);
    ChampsPhoto c = p.champs;
    c.xpTitre = "Œuvre € d’été";
    c.xpMotsCles = "Plage Mer ";
    c.description = "Plage";
    c.dateOrigine = "2004:06:15 14:30:00";
    // Set only to prove the artist is never written: it reads back empty.
    c.artiste = "Jamais écrit";
    c.iptcMotsCles = "Plage\r\nMer\r\n"; // a final line end writes no empty keyword
    // Semicolons split the authors, and the trailing one adds no empty entry.
    c.iptcAuteur = "Marie;Paul;";
    // Single-digit year, month and day are zero-padded to eight digits in dataset 55.
    c.iptcAnnee = "4";
    c.iptcMois = "6";
    c.iptcJour = "3";
    c.iptcUrgence = 5;
    QString erreur;
    ASSERT_TRUE(ChargementPhoto::sauver(p, c, &erreur)) << erreur.toStdString();

    const PhotoMetadonnees relue = ChargementPhoto::charger(chemin);
    EXPECT_EQ(relue.champs.xpTitre, "Œuvre € d’été");
    EXPECT_EQ(relue.champs.xpMotsCles, "Plage Mer ");
    EXPECT_EQ(relue.champs.description, "Plage");
    EXPECT_EQ(relue.champs.dateOrigine, "2004:06:15 14:30:00");
    EXPECT_TRUE(relue.champs.artiste.isEmpty());
    EXPECT_EQ(relue.iptc.textes(25), (QStringList{"Plage", "Mer"}));
    EXPECT_EQ(relue.iptc.textes(80), (QStringList{"Marie", "Paul"}));
    EXPECT_EQ(relue.iptc.textes(55), QStringList{"00040603"});
    EXPECT_EQ(relue.iptc.textes(10), QStringList{"6"});
    // Maker note rows match those read before saving, so the write keeps the maker note.
    EXPECT_EQ(relue.lignesNote, p.lignesNote);
    EXPECT_EQ(donneesImage(chemin), image);
}

TEST(LumenomajLotPhoto, AnEmptySingleBoxRemovesItsDatasetAndListsAreReplaced) {
    DossierTest d;
    const QString chemin = copier("iptc-only-no-app1.jpg", d.chemin(), "photo.jpg");
    PhotoMetadonnees p = ChargementPhoto::charger(chemin);
    ChampsPhoto c = p.champs;
    c.iptcVille = "Nice";
    // The empty middle line writes no empty entry, so only two entries remain.
    c.iptcMotsCles = "Un\r\n\r\nDeux";
    QString erreur;
    ASSERT_TRUE(ChargementPhoto::sauver(p, c, &erreur)) << erreur.toStdString();
    EXPECT_EQ(p.iptc.textes(25), (QStringList{"Un", "Deux"}));
    EXPECT_EQ(p.iptc.textes(90), QStringList{"Nice"});

    c = p.champs;
    // Clearing a single-value box removes its dataset rather than writing an empty one.
    c.iptcVille.clear();
    ASSERT_TRUE(ChargementPhoto::sauver(p, c, &erreur));
    EXPECT_TRUE(p.iptc.textes(90).isEmpty());
}

TEST(LumenomajLotPhoto, AnUnreadablePhotoIsNeverSaved) {
    DossierTest d;
    const QByteArray pasUneImage("Ceci n'est pas une photo");
    const QString chemin = d.fichier("casse.jpg", pasUneImage);
    PhotoMetadonnees p = ChargementPhoto::charger(chemin);
    EXPECT_FALSE(p.lue);
    EXPECT_FALSE(p.erreurLecture.isEmpty());
    // A default ChampsPhoto with only a title; sauver must refuse any change to a photo it could
    // not read.
    ChampsPhoto c;
    c.xpTitre = "Titre";
    QString erreur;
    EXPECT_FALSE(ChargementPhoto::sauver(p, c, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(lire(chemin), pasUneImage);
}

// The by-line title takes the whole name of the photo; the IIM allows it 32 bytes, cut on a
// character boundary in Windows-1252 as in UTF-8.
TEST(LumenomajLotPhoto, TheByLineTitleIsCutToItsLimitOnACharacterBoundary) {
    const struct {
        const char* titre;
        const char* attendu;
    } cas[] = {
        {"2004-06-15-143000-Vacances-à-Fréjus-et-Nice", "2004-06-15-143000-Vacances-à-Fré"},
        // "Łódź" needs UTF-8: "é" takes two bytes and does not fit whole at the end.
        {"2004-06-Łódź-Kraków-Gdańsk-été", "2004-06-Łódź-Kraków-Gdańsk-"},
        {"Court", "Court"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.titre);
        DossierTest d;
        const QString chemin = copier("canon-powershot-s330-mm.jpg", d.chemin(), "photo.jpg");
        PhotoMetadonnees p = ChargementPhoto::charger(chemin);
        ChampsPhoto champs = p.champs;
        champs.iptcTitreAuteur = QString::fromUtf8(c.titre);
        QString erreur;
        ASSERT_TRUE(ChargementPhoto::sauver(p, champs, &erreur)) << erreur.toStdString();
        // The expected title is the longest prefix that fits in 32 bytes in the encoding used.
        EXPECT_EQ(p.iptc.textes(85), QStringList{QString::fromUtf8(c.attendu)});
        for (const DonneeIptc& donnee : p.iptc.donnees()) {
            if (donnee.numero == 85) {
                // Checks the stored byte length too, not only the text read back.
                EXPECT_LE(donnee.donnees.size(), 32);
            }
        }
    }
}
