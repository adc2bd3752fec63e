#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// What the players do in the main window. An empty link is skipped.
struct LiensLecteur {
    QPointer<QWidget> principale; // hidden during a video, shown again at its end
    std::function<void()> AmbianceMP3Recherche;
    std::function<void()> AmbianceMP3Liberation;
    std::function<void()> PlaylistSuite;
    std::function<void()> reprise; // the slideshow's play action
    std::function<void()> ouvrirRecherche;
    std::function<void()> PlaylistAffichage;
    std::function<void()> quitter;
};
