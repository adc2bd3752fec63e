#pragma once

class FenetrePrincipale;

// Unattended runs, as the end-to-end tests make them. With LUMENO_AUTOMATIQUE set, the message
// boxes are written to the error output and answered OK (or Yes) instead of waiting for a click;
// with LUMENO_ESSAI_MISE_A_JOUR naming a folder (or "Mise à jour via Web"), the update from that
// folder (or the web) is requested once start-up has run. With LUMENO_JOURNAL_MENU naming a file, the
// pop-up menu writes there the entries its arrow keys reach each time it or a submenu opens (a script finds
// an entry's rank by its name). Without these variables nothing changes.
void assemblerAutomatique(FenetrePrincipale& fenetre);
