#pragma once

#include "EtatDemarrage.h"
#include "LigneCommande.h"

#include <memory>

class FenetrePrincipale;

// How the program builds its main window, shared by main() and the program tests so that both
// run the same composition.
namespace Programme {

// The start state of a normal or screen-saver run: the program folder is the current folder, and a
// file named on the command line is made absolute against it.
EtatDemarrage etatDepart(const LigneCommande& ligne, const QString& dossierCourant,
                         const QString& dossierExecutable);

// The main window with every screen and engine put into it, not shown yet.
std::unique_ptr<FenetrePrincipale> creerFenetre(const EtatDemarrage& etat);

// Shows the window and runs its start-up chain.
void demarrer(FenetrePrincipale& fenetre);

} // namespace Programme
