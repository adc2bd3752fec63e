#include "DossierTest.h"
#include "FenetreCompagnon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QString kPersonnages = QStringLiteral(LUMENO_COMPAGNONS_DIR);

// Plays the timer until nothing is left to play (or a safety bound).
void jouerTout(FenetreCompagnon& f) {
    for (int i = 0; i < 200 && !f.animationCourante().isEmpty(); ++i)
        f.avancer();
}

TEST(FenetreCompagnon, TheProgramsCharactersHaveEveryAnimation) {
    FenetreCompagnon f(kPersonnages);
    EXPECT_EQ(f.personnages(), (QStringList{"Lumi", "Pixel"}));
    for (const QString& nom : f.personnages()) {
        ASSERT_TRUE(f.charger(nom)) << nom.toStdString();
        for (const char* a :
             {"Greet",        "surprised", "pleased", "wave",    "dontrecognise", "congratulate", "announce",
              "Explain",      "Suggest",   "Write",   "Sad",     "Think",         "Uncertain",    "Confused",
              "GetAttention", "Search",    "Read",    "process", "DoMagic1",      "DoMagic2",     "Hide"})
            EXPECT_TRUE(f.jouer(a)) << nom.toStdString() << " " << a;
        f.arreter();
    }
    // The frames move: the first and the middle frame of the greeting differ.
    EXPECT_NE(QImage(kPersonnages + "/Lumi/Greet-1.png"), QImage(kPersonnages + "/Lumi/Greet-3.png"));
}

TEST(FenetreCompagnon, AppearsAnimatesQueuesAndHides) {
    FenetreCompagnon f(kPersonnages);
    ASSERT_TRUE(f.charger("Lumi"));
    EXPECT_FALSE(f.isVisible());
    QSignalSpy finies(&f, &FenetreCompagnon::animationFinie);
    ASSERT_TRUE(f.montrer());
    ASSERT_TRUE(f.deplacer({150, 150}));
    ASSERT_TRUE(f.jouer("DoMagic1"));
    ASSERT_TRUE(f.jouer("DoMagic2"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.pos(), QPoint(150, 150));
    EXPECT_EQ(f.animationCourante(), "DoMagic1");
    f.avancer();
    EXPECT_EQ(f.imageCourante(), 1);
    // Hiding waits for the queued animations, then plays "Hide".
    ASSERT_TRUE(f.masquer());
    for (int i = 0; i < 7; ++i)
        f.avancer();
    EXPECT_EQ(f.animationCourante(), "DoMagic2");
    for (int i = 0; i < 8; ++i)
        f.avancer();
    EXPECT_EQ(f.animationCourante(), "Hide");
    EXPECT_TRUE(f.isVisible());
    jouerTout(f);
    EXPECT_FALSE(f.isVisible());
    ASSERT_EQ(finies.size(), 3);
    EXPECT_EQ(finies[2][0].toString(), "Hide");

    // Playing shows it again; stopping empties the queue.
    ASSERT_TRUE(f.jouer("Read"));
    EXPECT_TRUE(f.isVisible());
    f.jouer("process");
    f.arreter();
    EXPECT_TRUE(f.animationCourante().isEmpty());
    EXPECT_TRUE(f.enAttente().isEmpty());
}

TEST(FenetreCompagnon, CorruptOrMissingCharacterFilesFail) {
    DossierTest d;
    // No settings line: not a character.
    d.fichier("Sans/Greet-1.png", "x");
    // Zero frames.
    d.fichier("Vide/personnage.ini", "Images=0\r\nIntervalle=100\r\n");
    // Frames that are not pictures.
    d.fichier("Abime/personnage.ini", "Images=2\r\nIntervalle=100\r\n");
    d.fichier("Abime/Greet-1.png", "pas une image");
    d.fichier("Abime/Greet-2.png", "pas une image");
    // A good greeting and nothing else.
    d.fichier("Court/personnage.ini", "Images=1\r\nIntervalle=100\r\n");
    QFile::copy(kPersonnages + "/Lumi/Greet-1.png", d.chemin("Court/Greet-1.png"));

    FenetreCompagnon f(d.chemin());
    EXPECT_EQ(f.personnages(), (QStringList{"Abime", "Court", "Vide"}));
    EXPECT_FALSE(f.charger("Vide"));
    EXPECT_FALSE(f.charger("Abime"));
    EXPECT_FALSE(f.charger("Sans"));
    EXPECT_FALSE(f.charger("../Court"));
    EXPECT_FALSE(f.montrer()); // nothing loaded
    ASSERT_TRUE(f.charger("Court"));
    EXPECT_TRUE(f.jouer("Greet"));
    EXPECT_FALSE(f.jouer("Read"));
    // Without a hide animation the window simply goes.
    f.arreter();
    EXPECT_TRUE(f.masquer());
    EXPECT_FALSE(f.isVisible());
}

} // namespace
