/*
 * Loads the contexts file into the grid at start-up and after each save, and reports the outcome
 * as an Etat plus the names for the contexts list. A missing file is replaced by the default one
 * and a message is shown. chargerContextesDemarrage checks for the file and hands InitContexte
 * that presence flag.
 */
#include "ChargementContextes.h"

#include "Boite.h"
#include "FichierContextes.h"
#include "LignesContexte.h"

#include <QDir>
#include <QFileInfo>

ChargementContextes InitContexte(GrilleContextes& grille, bool contexteExiste,
                                 const QString& dossierProgramme, int AnneeMaxi, int AnneeMini) {
    ChargementContextes resultat;
    if (!contexteExiste) {
        QString erreur;
        if (FichierContextes::ContexteCreation(dossierProgramme, &erreur)) {
            resultat.etat = ChargementContextes::Etat::Recree;
            Boite::critique(QStringLiteral("Erreur Contexte"),
                            QStringLiteral("Il manquait le fichier des contextes Lumeno2.txt mais cela est "
                                           "réparé. Merci de relancer Lumeno."));
        } else {
            // Never say "repaired" when the file could not be written.
            resultat.etat = ChargementContextes::Etat::Absent;
            Boite::critique(QStringLiteral("Erreur Contexte"),
                            QStringLiteral("Il manquait le fichier des contextes Lumeno2.txt et il n'a pas "
                                           "pu être recréé dans %1 (%2).")
                                .arg(QDir::toNativeSeparators(dossierProgramme), erreur));
        }
        // In both missing-file cases the grid is left untouched and noms stays empty.
        return resultat;
    }
    if (!FichierContextes::ChargemenContexte(grille, dossierProgramme, AnneeMaxi, AnneeMini))
        resultat.etat = ChargementContextes::Etat::Illisible;
    // The names are still gathered after a failed read, from the grid as it was filled for an
    // empty file.
    resultat.noms = nomsContextes(grille);
    return resultat;
}

ChargementContextes chargerContextesDemarrage(GrilleContextes& grille, bool& contexteExiste,
                                              const QString& dossierProgramme, int AnneeMaxi, int AnneeMini) {
    // A directory at that path counts as missing.
    contexteExiste = QFileInfo(FichierContextes::chemin(dossierProgramme)).isFile();
    return InitContexte(grille, contexteExiste, dossierProgramme, AnneeMaxi, AnneeMini);
}
