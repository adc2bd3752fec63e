/*
 * Builds real folder trees with DossierTest and runs the plans RenommageDossiers makes for them,
 * then checks what ends up on disk. planWeb and planDate only build a PlanRenommage, and each test
 * calls verifier and executer itself. dater sets modification times because planDate names files
 * from them.
 */
#include "DossierTest.h"
#include "RenommageDossiers.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Lists files only, sorted by name, so subfolders and hidden files are left out of every
// comparison.
QStringList noms(const QString& dossier) {
    return QDir(dossier).entryList(QDir::Files, QDir::Name);
}

// ASSERT_TRUE in a void helper returns only from the helper, so a failure here does not stop the
// calling test.
void dater(const QString& chemin, const QDateTime& date) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(date, QFileDevice::FileModificationTime));
}

} // namespace

TEST(RenommageDossiers, NomsWebDuPremierNiveau) {
    DossierTest d;
    d.fichier("Racine/Noël/Noël à Paris.jpg");
    d.fichier("Racine/Noël/Ete.jpg");
    d.fichier("Racine/Noël/Vue n°2.JPG");
    d.fichier("Racine/Noël/Fête d'été.TXR");
    d.fichier("Racine/Noël/Musique à Nice.mp3"); // not a photo or comment: left alone
    d.fichier("Racine/Noël/Sous/Cloché.jpg");    // second level: left alone
    d.fichier("Racine/Racine à part.jpg");       // the root itself: left alone
    d.fichier("Racine/.cache/Caché é.jpg");      // hidden folder
    RenommageDossiers::PlanWeb p = RenommageDossiers::planWeb(d.chemin("Racine"));
    ASSERT_TRUE(p.plan.verifier().isEmpty());
    // Three renames are made: "Noël à Paris.jpg", "Vue n°2.JPG" and "Fête d'été.TXR", whose
    // extension becomes ".txt". "Ete.jpg" is already a web name.
    EXPECT_EQ(p.plan.executer(PlanRenommage::SiEchec::Annuler).nombreFaits(), 3);
    EXPECT_EQ(noms(d.chemin("Racine/Noël")), QStringList({"Ete.jpg", "Fete_d_ete.txt", "Musique à Nice.mp3",
                                                          "Noel_a_Paris.jpg", "Vue_n 2.JPG"}));
    EXPECT_EQ(noms(d.chemin("Racine/Noël/Sous")), QStringList({"Cloché.jpg"}));
}

TEST(RenommageDossiers, NomsWebQuiSeRejoignentSontRefuses) {
    DossierTest d;
    d.fichier("R/A/Véronique.jpg", "1");
    d.fichier("R/A/Veronique.jpg", "2");
    d.fichier("R/B/Été 2004.jpg", "3");
    d.fichier("R/B/Ete_2004.jpg", "4");
    d.fichier("R/B/" + QString(75, 'x') + ".jpg");
    RenommageDossiers::PlanWeb p = RenommageDossiers::planWeb(d.chemin("R"));
    // Each pair reduces to one web name, which gives one refusal per pair. The 75-character name
    // is listed in tropLongs instead.
    EXPECT_EQ(p.plan.verifier().size(), 2);
    EXPECT_EQ(p.tropLongs, QStringList({QString(75, 'x')}));
}

TEST(RenommageDossiers, DateDuFichier) {
    DossierTest d;
    dater(d.fichier("D/IMG_1140.jpg"), QDateTime(QDate(2004, 6, 25), QTime(14, 5, 33)));
    dater(d.fichier("D/MVI_0001.avi"), QDateTime(QDate(2004, 6, 26), QTime(9, 0, 1)));
    dater(d.fichier("D/Minuit.jpg"), QDateTime(QDate(2004, 6, 26), QTime(0, 0, 0)));
    RenommageDossiers::PlanDate p = RenommageDossiers::planDate(d.chemin("D"), "Plage");
    // All three files are counted, but the midnight file is not renamed, so only two renames are
    // made.
    EXPECT_EQ(p.fichiers, 3);
    ASSERT_TRUE(p.plan.verifier().isEmpty());
    EXPECT_EQ(p.plan.executer(PlanRenommage::SiEchec::Annuler).nombreFaits(), 2);
    EXPECT_EQ(noms(d.chemin("D")), QStringList({"2004-06-25-140533-Plage-IMG_1140.jpg",
                                                "2004-06-26-090001-Plage-MVI_0001.avi", "Minuit.jpg"}));
}

TEST(RenommageDossiers, DossierDejaDateNeBougePas) {
    DossierTest d;
    const QDateTime date(QDate(2004, 6, 25), QTime(14, 5, 33));
    dater(d.fichier("D/2004-06-25-140533-A.jpg"), date);
    dater(d.fichier("D/B.jpg"), date);
    RenommageDossiers::PlanDate p = RenommageDossiers::planDate(d.chemin("D"), "");
    // Because one name already carries the date prefix, B.jpg is not planned either.
    EXPECT_TRUE(p.plan.vide());
}
