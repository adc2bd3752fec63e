#include "DossierTest.h"
#include "FenetreAvi.h"
#include "FenetreLecteur.h"
#include "FichiersMedia.h"
#include "LecteursPrincipaux.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

bool attendre(const std::function<bool()>& condition, int ms = 10000) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < ms)
        QTest::qWait(20);
    return condition();
}

// A main window, the shared flags and the player window, with every call back into the main window
// counted.
struct Banc {
    Banc() : drapeaux(directMp3, directAvi) {
        principale.resize(600, 400);
        principale.show();
        LiensLecteur l;
        l.principale = &principale;
        l.AmbianceMP3Recherche = [this] { ++ambiances; };
        l.AmbianceMP3Liberation = [this] { ++liberations; };
        l.PlaylistSuite = [this] { ++playlists; };
        l.reprise = [this] { ++reprises; };
        l.ouvrirRecherche = [this] { ++recherches; };
        l.quitter = [this] { ++quitter; };
        lecteur = std::make_unique<FenetreLecteur>(drapeaux, l);
        avi = std::make_unique<FenetreAvi>(l);
    }
    // Runs the pending follow-up of Timer3 at once.
    void suite() {
        ASSERT_TRUE(lecteur->timer3()->isActive());
        lecteur->Timer3_Timer();
    }

    DossierTest d;
    bool directMp3 = false;
    bool directAvi = false;
    DrapeauxLecture drapeaux;
    QWidget principale;
    std::unique_ptr<FenetreLecteur> lecteur;
    std::unique_ptr<FenetreAvi> avi;
    int ambiances = 0, liberations = 0, playlists = 0, reprises = 0, recherches = 0, quitter = 0;
};

} // namespace

TEST(FenetreLecteur, VideoHidesTheMainWindowAndItsEndResumesTheSlideshow) {
    Banc b;
    const QString clip = b.d.chemin("clip.avi");
    ASSERT_TRUE(FichiersMedia::video(clip, 8));
    b.drapeaux.DeblocagePlayer = false;
    b.principale.hide();
    b.lecteur->CommenceVideoAVI(clip, "clip", "avi", 2004);
    EXPECT_EQ(b.lecteur->windowTitle(), "Lumeno Vidéo");
    EXPECT_TRUE(b.lecteur->isVisible());
    EXPECT_FALSE(b.principale.isVisible());
    ASSERT_TRUE(attendre([&] { return !b.lecteur->enLecture(); }));
    EXPECT_TRUE(b.principale.isVisible());
    EXPECT_FALSE(b.lecteur->isVisible());
    EXPECT_EQ(b.lecteur->EtatLecteur(), SuiteLecture::RepriseEtLiberation);
    b.suite();
    EXPECT_EQ(b.reprises, 1);
    EXPECT_EQ(b.liberations, 1);
}

TEST(FenetreLecteur, BrokenVideosNeverLeaveTheMainWindowHidden) {
    Banc b;
    const QString clip = b.d.chemin("bon.avi");
    ASSERT_TRUE(FichiersMedia::video(clip, 30));
    const QString tronque = b.d.chemin("tronque.avi");
    ASSERT_TRUE(FichiersMedia::tronquer(clip, tronque, 700));
    const QString faux = b.d.fichier("faux.mpg", QByteArray(5000, '\x17'));
    for (const QString& f : {tronque, faux}) {
        b.principale.hide();
        b.lecteur->CommenceVideoAVI(f, "x", f.right(3), 2004);
        ASSERT_TRUE(attendre([&] { return !b.lecteur->enLecture(); })) << f.toStdString();
        EXPECT_TRUE(b.principale.isVisible()) << f.toStdString();
        EXPECT_EQ(b.lecteur->EtatLecteur(), SuiteLecture::RepriseEtLiberation);
    }
}

TEST(FenetreLecteur, WatchdogEndsAPlaybackThatDidNotPassTwoSeconds) {
    Banc b;
    const QString clip = b.d.chemin("long.avi");
    ASSERT_TRUE(FichiersMedia::video(clip, 150));
    b.lecteur->CommenceVideoAVI(clip, "long", "avi", 2004);
    EXPECT_EQ(b.lecteur->EtatLecteur(), SuiteLecture::Veille);
    EXPECT_EQ(b.lecteur->timer3()->interval(), 20000);
    // The watchdog's tick, long before the clip passed 2 seconds.
    b.lecteur->Timer3_Timer();
    EXPECT_FALSE(b.lecteur->enLecture());
    EXPECT_TRUE(b.principale.isVisible());
    // Its follow-up is not lost: the slideshow resumes.
    b.suite();
    EXPECT_EQ(b.reprises, 1);
}

TEST(FenetreLecteur, MusicPlaysInTheSoundBarAndFollowsUp) {
    Banc b;
    const QString mp3 = b.d.chemin("air.mp3");
    ASSERT_TRUE(FichiersMedia::son(mp3, 0.4));
    b.lecteur->CommenceVideoAVI(mp3, "air", "mp3", 0);
    EXPECT_EQ(b.lecteur->windowTitle(), "Lumeno Sono");
    EXPECT_TRUE(b.lecteur->ModeSono());
    EXPECT_TRUE(b.principale.isVisible());
    EXPECT_EQ(b.lecteur->timer3()->interval(), 8000);
    ASSERT_TRUE(attendre([&] { return !b.lecteur->enLecture(); }));
    EXPECT_EQ(b.lecteur->EtatLecteur(), SuiteLecture::Liberation);
    b.suite();
    EXPECT_EQ(b.liberations, 1);

    // Ambiance that may go on: another one after 3 s; "Suite" asks for it at once.
    b.drapeaux.MP3AmbianceDemande = true;
    b.drapeaux.MP3AmbianceActivable = true;
    b.lecteur->CommenceVideoAVI(mp3, "air", "mp3", 0);
    QTest::mouseClick(b.lecteur->findChild<QPushButton*>("SuiteAVI"), Qt::LeftButton);
    EXPECT_EQ(b.lecteur->EtatLecteur(), SuiteLecture::Ambiance);
    EXPECT_EQ(b.lecteur->timer3()->interval(), 3000);
    b.drapeaux.MP3AmbianceActivable = false;
    b.lecteur->CommenceVideoAVI(mp3, "air", "mp3", 0);
    b.lecteur->SuiteAVI_Click();
    EXPECT_EQ(b.lecteur->timer3()->interval(), 200);
    b.suite();
    EXPECT_EQ(b.ambiances, 1);

    b.drapeaux.PlaylistDepart = true;
    b.lecteur->CommenceVideoAVI(mp3, "air", "mp3", 0);
    b.lecteur->FinLecture();
    b.suite();
    EXPECT_EQ(b.playlists, 1);
}

TEST(FenetreLecteur, UnknownKindEndsAtOnceAndClosingWhileMinimisedQuits) {
    Banc b;
    b.principale.hide();
    b.lecteur->CommenceVideoAVI(b.d.fichier("x.doc", "x"), "x", "doc", 0);
    EXPECT_EQ(b.lecteur->findChild<QLabel*>("MessageVideo")->text(), "Chargement ...");
    EXPECT_TRUE(b.principale.isVisible());

    const QString clip = b.d.chemin("c.avi");
    ASSERT_TRUE(FichiersMedia::video(clip, 60));
    b.lecteur->CommenceVideoAVI(clip, "c", "avi", 2004);
    b.principale.showMinimized();
    b.lecteur->close();
    EXPECT_EQ(b.quitter, 1);
}

TEST(FenetreAvi, ClipEndResumesUnlessAButtonWasPressed) {
    Banc b;
    const QString clip = b.d.chemin("a.avi");
    ASSERT_TRUE(FichiersMedia::video(clip, 8));
    b.principale.hide();
    b.avi->show();
    b.avi->CommenceVideoAVI(clip, "a");
    ASSERT_TRUE(attendre([&] { return b.reprises == 1; }));
    EXPECT_TRUE(b.principale.isVisible());
    EXPECT_FALSE(b.avi->isVisible());

    b.avi->show();
    b.avi->CommenceVideoAVI(clip, "a");
    QTest::mouseClick(b.avi->findChild<QPushButton*>("MarcheAVI"), Qt::LeftButton);
    EXPECT_FALSE(b.avi->FinAutomatique());
    QTest::qWait(1200);
    EXPECT_EQ(b.reprises, 1);
    QTest::mouseClick(b.avi->findChild<QPushButton*>("FinAVI"), Qt::LeftButton);
    EXPECT_EQ(b.reprises, 2);
}

TEST(LecteursPrincipaux, WavKeepsTheSlideshowGoingAndHoldsAmbianceBack) {
    Banc b;
    const QString wav = b.d.chemin("cri.wav");
    ASSERT_TRUE(FichiersMedia::son(wav, 0.3));
    int pauses = 0, suivants = 0, delai = 0;
    LiensPrincipaux l;
    l.principale = &b.principale;
    l.pause = [&] { ++pauses; };
    l.reprise = [&] { ++b.reprises; };
    l.rechercheSelection = [&] { ++suivants; };
    l.delaiAmbiance = [&](int n) { delai = n; };
    LecteursPrincipaux p(b.drapeaux, *b.lecteur, *b.avi, l);
    b.drapeaux.MP3AmbianceActivable = true;
    p.JoueSonWav(wav);
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(suivants, 1);
    EXPECT_EQ(delai, 30);
    // The music was asked to stop, without follow-up.
    EXPECT_FALSE(b.drapeaux.MP3AmbianceActivable);
    EXPECT_EQ(b.lecteur->EtatLecteur(), SuiteLecture::Liberation);
    ASSERT_TRUE(attendre([&] {
        return p.MMControl1()->playbackState() == QMediaPlayer::PlayingState ||
               p.MMControl1()->mediaStatus() == QMediaPlayer::EndOfMedia;
    }));

    // A dated music item plays while the slideshow goes on; an undated one pauses it until its end.
    const QString mp3 = b.d.chemin("air.mp3");
    ASSERT_TRUE(FichiersMedia::son(mp3, 0.3));
    p.JoueMusiqueElement({"air", "mp3", 2004}, mp3);
    EXPECT_EQ(pauses, 0);
    EXPECT_EQ(suivants, 2);
    ASSERT_TRUE(attendre([&] { return !b.lecteur->enLecture(); }));
    b.suite();
    EXPECT_EQ(b.reprises, 0);
    p.JoueMusiqueElement({"air", "mp3", 0}, mp3);
    EXPECT_EQ(pauses, 1);
    ASSERT_TRUE(attendre([&] { return !b.lecteur->enLecture(); }));
    b.suite();
    EXPECT_EQ(b.reprises, 1);

    // A missing video: the messages, the main window stays, the slideshow goes on.
    p.JoueVideoLecteur({"absente", "avi", 2004}, b.d.chemin("absente.avi"));
    EXPECT_TRUE(b.principale.isVisible());
    EXPECT_EQ(b.reprises, 2);
    EXPECT_EQ(suivants, 4);
}

TEST(FenetreLecteur, SearchButtonDuringAVideoGivesTheMainWindowBack) {
    Banc b;
    const QString clip = b.d.chemin("r.avi");
    ASSERT_TRUE(FichiersMedia::video(clip, 60));
    b.directAvi = true;
    b.drapeaux.PlaylistDepart = true;
    int playlists = 0;
    LiensLecteur l;
    l.principale = &b.principale;
    l.ouvrirRecherche = [&] { ++b.recherches; };
    l.PlaylistAffichage = [&] { ++playlists; };
    FenetreLecteur lecteur(b.drapeaux, l);
    lecteur.CommenceVideoAVI(clip, "r", "avi", 2004);
    // Started from the command line: the main window is minimised, not hidden.
    EXPECT_TRUE(b.principale.isMinimized());
    QTest::mouseClick(lecteur.findChild<QPushButton*>("Recherche3"), Qt::LeftButton);
    EXPECT_FALSE(lecteur.isVisible());
    EXPECT_FALSE(lecteur.enLecture());
    EXPECT_TRUE(b.principale.isVisible());
    EXPECT_FALSE(b.principale.isMinimized());
    EXPECT_EQ(b.recherches, 1);
    EXPECT_EQ(playlists, 1);
    EXPECT_FALSE(b.directAvi);
    EXPECT_FALSE(lecteur.timer3()->isActive());
}

// The video draws in a native window of its own, which covers every ordinary sibling: the buttons,
// the name and the playback controls are native windows stacked above it, and the picture ends above
// them, or the user sees neither "Suite" nor "Recherche" nor "Pause" while a video plays, or sees
// the foot of the picture cut by them.
TEST(FenetreLecteur, TheBarStaysAboveTheVideoPicture) {
    Banc b;
    const QString clip = b.d.chemin("barre.avi");
    ASSERT_TRUE(FichiersMedia::video(clip, 30));
    for (const QSize taille : {QSize(560, 740), QSize(1000, 700)}) {
        b.lecteur->CommenceVideoAVI(clip, "barre", "avi", 2004);
        ASSERT_TRUE(b.lecteur->isVisible());
        b.lecteur->resize(taille);
        auto* video = b.lecteur->findChild<QWidget*>("MediaPlayer1");
        ASSERT_NE(video, nullptr);
        const QObjectList enfants = b.lecteur->children();
        for (const char* nom : {"SuiteAVI", "Recherche3", "MessageVideo", "CommandesLecture"}) {
            auto* w = b.lecteur->findChild<QWidget*>(nom);
            ASSERT_NE(w, nullptr) << nom;
            EXPECT_TRUE(w->isVisible()) << nom;
            EXPECT_TRUE(b.lecteur->rect().contains(w->geometry())) << nom;
            EXPECT_FALSE(w->geometry().intersects(video->geometry())) << nom;
            EXPECT_TRUE(w->testAttribute(Qt::WA_NativeWindow)) << nom;
            EXPECT_GT(enfants.indexOf(w), enfants.indexOf(video)) << nom;
        }
        // The picture keeps the rest of the window.
        EXPECT_GT(video->height(), taille.height() / 2);
        b.lecteur->FinLecture();
    }
}

// Out of the way of the main window's screens, a video window is hidden whatever its state.
TEST(FenetreLecteur, CacheLecteurHidesTheVideoWindow) {
    Banc b;
    const QString clip = b.d.chemin("cache.avi");
    ASSERT_TRUE(FichiersMedia::video(clip, 30));
    for (void (QWidget::*etat)() : {&QWidget::showNormal, &QWidget::showMaximized}) {
        b.lecteur->CommenceVideoAVI(clip, "cache", "avi", 2004);
        (b.lecteur.get()->*etat)();
        ASSERT_TRUE(b.lecteur->isVisible());
        b.lecteur->CacheLecteur();
        EXPECT_FALSE(b.lecteur->isVisible());
        b.lecteur->FinLecture();
    }
}

// P over the main window: what plays pauses, and what P paused plays again; an undated music item
// holds the slideshow until its end, whatever P does to the music.
TEST(FenetreLecteur, PPausesTheMusicWithTheSlideshow) {
    Banc b;
    const QString mp3 = b.d.chemin("air.mp3");
    ASSERT_TRUE(FichiersMedia::son(mp3, 10));
    LiensPrincipaux l;
    l.principale = &b.principale;
    LecteursPrincipaux p(b.drapeaux, *b.lecteur, *b.avi, l);
    QMediaPlayer* mp = b.lecteur->lecteur();
    bool diaporamaJoue = true;
    int bascules = 0;
    const auto touche = [&] {
        b.lecteur->pauseOuLectureAvecDiaporama(diaporamaJoue, [&] {
            ++bascules;
            diaporamaJoue = !diaporamaJoue;
        });
    };
    const auto etat = [&](QMediaPlayer::PlaybackState e) {
        return attendre([&] { return mp->playbackState() == e; });
    };

    // Nothing but the slideshow.
    touche();
    EXPECT_EQ(bascules, 1);
    touche();
    EXPECT_EQ(bascules, 2);
    EXPECT_TRUE(diaporamaJoue);

    // A dated music beside the running slideshow: both pause, both play again.
    p.JoueMusiqueElement({"air", "mp3", 2004}, mp3);
    ASSERT_TRUE(etat(QMediaPlayer::PlayingState));
    touche();
    EXPECT_TRUE(etat(QMediaPlayer::PausedState));
    EXPECT_FALSE(diaporamaJoue);
    touche();
    EXPECT_TRUE(etat(QMediaPlayer::PlayingState));
    EXPECT_TRUE(diaporamaJoue);

    // An undated music: the slideshow waits for its end.
    diaporamaJoue = false;
    bascules = 0;
    p.JoueMusiqueElement({"air", "mp3", 0}, mp3);
    ASSERT_TRUE(etat(QMediaPlayer::PlayingState));
    touche();
    EXPECT_TRUE(etat(QMediaPlayer::PausedState));
    touche();
    EXPECT_TRUE(etat(QMediaPlayer::PlayingState));
    EXPECT_EQ(bascules, 0);
    b.lecteur->FinLecture();
    // Ended, P is the slideshow's again.
    touche();
    EXPECT_EQ(bascules, 1);
}
