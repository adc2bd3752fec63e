#include "Assemblage.h"
#include "FenetrePrincipale.h"
#include "ImagePhoto.h"
#include "ProgrammeLumeno.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The main window started on a catalogue of three real photos, through the program's composition.
class Programme {
public:
    FenetrePrincipale& demarrer() {
        l.catalogue();
        return l.demarrer();
    }
    int fins() const { return l.fins(); }
    BoiteEnregistreuse& boites() { return l.boites(); }

    ProgrammeLumeno l;
};

bool attendre(const std::function<bool()>& condition) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < 3000)
        QTest::qWait(20);
    return condition();
}

// One tick of the slideshow timer, as its timeout would give it.
void tick(FenetrePrincipale& f) {
    QMetaObject::invokeMethod(f.controles().Timer1, "timeout");
}

QString nomAffiche(FenetrePrincipale& f) {
    return f.controles().MessageBas->text();
}

TEST(AssemblageDiaporama, FirstSelectionShowsPhotoAndTimerMovesOn) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    ASSERT_TRUE(f.demarrage().termine());
    ASSERT_EQ(prog.fins(), 0);
    EXPECT_TRUE(prog.boites().messages.isEmpty());
    auto* image = f.findChild<ImagePhoto*>("Image1");
    ASSERT_NE(image, nullptr);
    // The pace comes from the settings slider.
    EXPECT_EQ(f.controles().Timer1->interval(), 5 * 1000 + 30);
    EXPECT_TRUE(f.controles().Timer1->isActive());

    tick(f);
    ASSERT_TRUE(attendre([&] { return !image->image().isNull(); }));
    const QString premier = nomAffiche(f);
    EXPECT_TRUE(QStringList({"Plage", "Dune", "Neige"}).contains(premier.section('.', 0, 0)))
        << premier.toStdString();
    EXPECT_TRUE(image->isVisible());

    tick(f);
    ASSERT_TRUE(attendre([&] { return nomAffiche(f) != premier && !nomAffiche(f).isEmpty(); }))
        << nomAffiche(f).toStdString();
}

TEST(AssemblageDiaporama, SearchScreenStartsTheChosenYearAndCancelResumes) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    ASSERT_EQ(prog.fins(), 0);
    QWidget* ecran = f.ecran("Frame2");
    ASSERT_NE(ecran, nullptr);
    EXPECT_FALSE(ecran->isVisible());

    QTest::mouseClick(f.controles().OuvreRecherche, Qt::LeftButton);
    ASSERT_TRUE(ecran->isVisible());
    EXPECT_FALSE(f.controles().Timer1->isActive()) << "the slideshow pauses under the search screen";
    EXPECT_FALSE(f.controles().OuvreRecherche->isVisible());

    // The lists start-up read are on the screen.
    auto* annees = ecran->findChild<QComboBox*>("ChoixAnnee");
    ASSERT_NE(annees, nullptr);
    ASSERT_EQ(annees->count(), 3); // "" 2010 2015
    EXPECT_EQ(annees->itemText(2), "2015");

    // Cancel brings the buttons back and play resumes the slideshow.
    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_FALSE(ecran->isVisible());
    EXPECT_TRUE(f.controles().OuvreRecherche->isVisible());
    EXPECT_TRUE(f.controles().Timer1->isActive());

    QTest::mouseClick(f.controles().OuvreRecherche, Qt::LeftButton);
    ASSERT_TRUE(ecran->isVisible());
    annees->setCurrentIndex(2);
    auto* start = ecran->findChild<QPushButton*>("CommenceRechercheDiaporama");
    ASSERT_NE(start, nullptr);
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_FALSE(ecran->isVisible());
    auto* image = f.findChild<ImagePhoto*>("Image1");
    ASSERT_TRUE(attendre([&] { return nomAffiche(f).startsWith("Neige"); })) << nomAffiche(f).toStdString();
    EXPECT_FALSE(image->image().isNull());
    // The slideshow stands on its first item until play is pressed.
    EXPECT_FALSE(f.controles().Timer1->isActive());
    EXPECT_TRUE(f.controles().Marche->isVisible());
}

TEST(AssemblageDiaporama, RestartAfterScanRunsTheSlideshowThatTheConfigurationPaused) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    // Opening the configuration pauses the slideshow; its scan then restarts the start-up chain.
    f.crochetsFenetre().pauseDiaporama();
    f.redemarrerApresScan();
    ASSERT_EQ(prog.fins(), 0);
    f.resize(1024, 700);
    EXPECT_TRUE(f.controles().Timer1->isActive());
    tick(f);
    ASSERT_TRUE(attendre([&] { return !nomAffiche(f).trimmed().isEmpty() && nomAffiche(f) != " . "; }))
        << nomAffiche(f).toStdString();
    EXPECT_FALSE(f.findChild<ImagePhoto*>("Image1")->image().isNull());
}

} // namespace

TEST(AssemblageDiaporama, PlayFromTheMenuClosesTheOpenConfiguration) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    ASSERT_EQ(prog.fins(), 0);
    QWidget* config = f.ecran("Frame1");
    ASSERT_NE(config, nullptr);
    f.controles().OuvreConfig->click();
    ASSERT_TRUE(config->isVisible());
    auto* play = f.controles().Menu->findChild<QAction*>("Marche2");
    ASSERT_NE(play, nullptr);
    play->trigger();
    // Closed as its own cancel closes it: the settings shown at opening kept, the bottom row back.
    EXPECT_FALSE(config->isVisible());
    EXPECT_TRUE(f.controles().OuvreConfig->isVisible());
    EXPECT_TRUE(prog.boites().messages.isEmpty());
}
