/*
 * Checks the decision functions of SuiteLecture. `mode` sorts an extension into video, sound or
 * unknown, and `delaiVeille` gives the watchdog delay for each mode. `apresFin` picks the state,
 * the delay and whether to hide the window once a playback ends. `etatFenetreSon` picks the sound
 * window's state. `DrapeauxLecture` is built on two outside bools, and writing `mp3` afterwards
 * changes the result, so the flags follow those variables rather than copying them.
 */
#include "SuiteLecture.h"

#include <gtest/gtest.h>

using namespace SuiteLecture;

TEST(SuiteLecture, KindsByExtension) {
    for (const char* v : {"AVI", "avi", "mpg", "mpeg", "wmv", "asf", "MOV"})
        EXPECT_EQ(mode(v), Mode::Video) << v;
    for (const char* m : {"MP3", "mp3", "mp2", "wma", "rmi"})
        EXPECT_EQ(mode(m), Mode::Son) << m;
    // Matching is not plain case folding: "mpeg" is video but "Mpeg" is unknown, and "wav" is not
    // a sound kind here.
    for (const char* x : {"m99", "wav", "jpg", "Mpeg"})
        EXPECT_EQ(mode(x), Mode::Inconnu) << x;
    EXPECT_EQ(delaiVeille(Mode::Video), 20000);
    EXPECT_EQ(delaiVeille(Mode::Son), 8000);
}

TEST(SuiteLecture, FollowUpOfAnEnd) {
    bool mp3 = false, avi = false;
    DrapeauxLecture d(mp3, avi);
    struct Cas {
        bool playlist, demande, activable, direct, sono, suite, reprise;
        int etat, delai;
        bool cacher;
    };
    // Rows traced: when a playlist is starting, it wins over everything with Playlist after 2000
    // ms. Ambiance that is asked for and activable waits 3000 ms, or 2000 ms once `mp3` is set.
    // Ambiance that is no longer activable but where Suite was pressed waits only 200 ms. With no
    // flags at all, sound mode hides the window and ends with Liberation.
    const Cas cas[] = {
        {true, true, true, false, true, false, false, Playlist, 2000, false},
        {false, true, true, false, true, false, false, Ambiance, 3000, false},
        {false, true, true, true, true, false, false, Ambiance, 2000, false},
        {false, true, false, false, true, true, false, Ambiance, 200, false},
        {false, false, false, false, true, false, false, Liberation, 2000, true},
        // An undated music item paused the slideshow: its end resumes it.
        {false, false, false, false, true, false, true, RepriseEtLiberation, 2000, true},
        {false, false, false, false, false, false, false, RepriseEtLiberation, 2000, false},
    };
    for (const Cas& c : cas) {
        d.PlaylistDepart = c.playlist;
        d.MP3AmbianceDemande = c.demande;
        d.MP3AmbianceActivable = c.activable;
        mp3 = c.direct;
        const Suite s = apresFin(d, c.sono, c.suite, c.reprise);
        // `&c - cas` is the row index, printed to name the failing case.
        EXPECT_EQ(s.etat, c.etat) << &c - cas;
        EXPECT_EQ(s.delaiMs, c.delai) << &c - cas;
        EXPECT_EQ(s.cacherFenetre, c.cacher) << &c - cas;
    }
}

TEST(SuiteLecture, SoundWindowState) {
    bool mp3 = false, avi = false;
    DrapeauxLecture d(mp3, avi);
    // Not yet in sound mode, no ambiance: a dated music minimises, an undated one keeps normal.
    EXPECT_EQ(etatFenetreSon(d, false, 0, 2004), 1);
    EXPECT_EQ(etatFenetreSon(d, false, 0, 0), 0);
    // An undated item with 2 as the third argument still gives 1.
    EXPECT_EQ(etatFenetreSon(d, false, 2, 0), 1);
    d.MP3AmbianceDemande = true;
    EXPECT_EQ(etatFenetreSon(d, false, 0, 0), 1);
    d.MusiqueListeDepart = true;
    // A starting music list gives -1, even in sound mode with a dated item.
    EXPECT_EQ(etatFenetreSon(d, false, 0, 0), -1);
    EXPECT_EQ(etatFenetreSon(d, true, 1, 2004), -1);
    d.MusiqueListeDepart = false;
    d.MP3AmbianceDemande = false;
    // Already in sound mode with no flags set, the date alone decides: undated gives 0 and dated
    // gives 1.
    EXPECT_EQ(etatFenetreSon(d, true, 0, 0), 0);
    EXPECT_EQ(etatFenetreSon(d, true, 0, 2004), 1);
}
