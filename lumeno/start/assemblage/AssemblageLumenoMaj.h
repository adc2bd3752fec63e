#pragma once

#include "ElementVisu.h"

#include <functional>

class FenetrePrincipale;

// The menu entries that hand the photo on display, or its folder, to LumenoMaj's metadata jobs.
struct LiensLumenoMaj {
    std::function<ElementVisu()> elementAffiche; // the item on screen; empty name when none
    std::function<void()> pause;                 // the slideshow pauses first
};
void assemblerLumenoMaj(FenetrePrincipale& fenetre, LiensLumenoMaj liens);
