#pragma once

// The flags the music and the players share. The players read them when a playback ends, so a
// change made meanwhile (the stop menu, the search button) is seen. The two start-from-the-command-
// line flags are the slideshow's own, bound by reference.
struct DrapeauxLecture {
    DrapeauxLecture(bool& directMp3, bool& directAvi)
        : DirectDemarrageMp3(directMp3), DirectDemarrageAvi(directAvi) {}

    bool MP3AmbianceDemande = false;   // ambiance music wanted
    bool MP3AmbianceActivable = false; // the music playing is ambiance that may be followed by another
    bool MusiqueLibre = false;         // no music is playing
    bool MusiqueListeDepart = false;   // the music was started from the music list
    bool PlaylistDepart = false;       // the music comes from the playlist
    bool DeblocagePlayer = true;       // the player's watchdog is armed
    bool& DirectDemarrageMp3;          // the music was started from the command line
    bool& DirectDemarrageAvi;          // the video was started from the command line
};
