#pragma once

// The state of the deferred-action timer Timer2: the one action it runs at its next tick. The
// numbers are the state numbers the program has always used; any other number does nothing.
enum class ActionDifferee : int {
    Aucune = 0,
    VideoLigneCommande = 1,        // start the command-line video
    LectureReglages = 2,           // read the settings (start-up step C)
    LancerUtilitaire = 5,          // start LumenoMaj and quit
    RemplacerUtilitaire = 6,       // put the new LumenoMaj in place
    SupprimerNouvelUtilitaire = 7, // remove its temporary copy
    ScanMiseAJour = 8,             // the catalogue scan an update asked for
    RechercheWeb = 9,
    Aide = 10,
    EtapeB = 14,                    // restart the start-up chain at step B
    SupprimerTemporaireOutils = 16, // the temporary file of the single-photo tools
    ScanCatalogue = 20,
    FinEditionVisionneuse = 23,
    ReaffichagePhoto = 24, // "Enregistrement de la photo." and the displayed item shown again
    SuiteIptc = 25,        // the metadata program's temporary photo removed, then one step
    PasSuivant = 26,       // one step of the slideshow
};
