#pragma once

#include <QStringList>

#include <functional>

class FenetrePrincipale;

// The contexts editor as the search screen opens it: a window of its own over the hidden main
// window. Returns what opens it; after a save, recharges gets the reloaded names ("(Aucun)" first).
std::function<void()> assemblerEditeurContextes(FenetrePrincipale& fenetre,
                                                std::function<void(const QStringList& noms)> recharges);
