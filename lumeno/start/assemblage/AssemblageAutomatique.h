#pragma once

class FenetrePrincipale;

// Unattended runs, as the end-to-end tests make them. With LUMENO_AUTOMATIQUE set, the message
// boxes are written to the error output and answered OK (or Yes) instead of waiting for a click;
// with LUMENO_ESSAI_MISE_A_JOUR naming a folder (or "Mise à jour via Web"), the update from that
// folder (or the web) is requested once start-up has run. Without these variables nothing changes.
void assemblerAutomatique(FenetrePrincipale& fenetre);
