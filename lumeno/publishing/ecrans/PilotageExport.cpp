/*
 * Drives the export of shown items into one folder. ExportPhotos_Click opens the settings screen
 * through the window callbacks in liens_. valider checks the chosen folder with ExportDocuments
 * and starts the export. copier hands each shown item to that same ExportDocuments, and
 * ExportPhotosFin_Click stops it. While an export is set up, the explorer's list is switched off
 * and the slideshow paused. Cancelling or ending switches the explorer back on.
 */
#include "PilotageExport.h"

#include "Boite.h"

namespace {

// Calls a callback only when it is set: calling an empty std::function would throw
// std::bad_function_call.
void faire(const std::function<void()>& f) {
    if (f)
        f();
}

} // namespace

PilotageExport::PilotageExport(LiensExport liens, QObject* parent)
    : QObject(parent), liens_(std::move(liens)) {}

QString PilotageExport::titre() {
    return QStringLiteral("Exportation");
}

QString PilotageExport::texteAide() {
    const QString fin = QStringLiteral("\r\n\r\n");
    return QStringLiteral("Le but de cette partie peut-être de rassembler des photos éparpillées sur un "
                          "disque et de les "
                          "copier dans un dossier unique. Ceci est utile pour rassembler les photos avant de "
                          "graver un CD "
                          "de sauvegarde ou graver un CD qui sera utilisé dans un lecteur DVD de salon.") +
           fin +
           QStringLiteral("Dans la pratique les nom /Vacances 2003 juin/Charentes/Fancois.jpg deviendra : "
                          "2003-06-Vacances-Charentes-Fancois.jpg") +
           fin +
           QStringLiteral(
               "Pour cela : Dans la fenêtre de droite, choisir le dossier où les photos seront Copiées "
               "(Exportées) :  ") +
           fin +
           QStringLiteral(
               "La zone de texte (à droite) permet d'ajouter un Mot dans le nom de chaque photo.") +
           fin +
           QStringLiteral("La coche (en bas à droite) permet d'ajouter un Compteur dans le nom de chaque "
                          "photo copiée.") +
           fin;
}

void PilotageExport::explorateurLibre() {
    if (liens_.explorateur)
        liens_.explorateur(true, QStringLiteral("Double clic pour visualiser une photo du dossier"));
}

// The shown photo is cleared even when the call is then refused because an export is already
// running.
void PilotageExport::ExportPhotos_Click() {
    faire(liens_.effacerPhoto);
    if (export_.actif()) {
        Boite::information(
            QStringLiteral("Attention !."),
            QStringLiteral("l'Exportation est déjà activée. La quitter avant de la relancer. !"));
        return;
    }
    // The explorer is switched off with a tooltip saying the database is required. The slideshow
    // is paused before the screen opens.
    if (liens_.explorateur)
        liens_.explorateur(false,
                           QStringLiteral("Utilisation de la Base de Données (bouton Config) est obligatoire "
                                          "pour cette utilisation."));
    faire(liens_.pauseDiaporama);
    faire(liens_.ouvrirEcran);
}

void PilotageExport::annuler() {
    explorateurLibre();
    faire(liens_.repriseDiaporama);
}

// A refused folder starts nothing: the reason is shown and false is returned. On success the
// export starts before the screen closes, then the search is opened so the slideshow can feed
// copier.
bool PilotageExport::valider(const ExportDocuments::Reglages& reglages) {
    const QString refus = export_.refusDossier(reglages.dossier);
    if (!refus.isEmpty()) {
        Boite::information(QStringLiteral("Information."), refus);
        return false;
    }
    export_.demarrer(reglages);
    faire(liens_.fermerEcran);
    Boite::information(
        QStringLiteral("Information."),
        QStringLiteral("L'exportation de documents multimédias vers ") + reglages.dossier +
            QStringLiteral(" est active. Il faut lancer une recherche pour réaliser une copie de "
                           "chaque photos de ce diaporama."));
    faire(liens_.ouvrirRecherche);
    return true;
}

// There are three cases. A running export pauses the slideshow and reports its end. A stopped
// export that did not end on a failure tells the user nothing was started. An export that ended on
// a failure says nothing. In every case arreter runs and the explorer is switched back on.
void PilotageExport::ExportPhotosFin_Click() {
    if (export_.actif()) {
        faire(liens_.pauseDiaporama);
        Boite::information(QStringLiteral("Information."), QStringLiteral("Fin d'Exportation de documents."));
    } else if (!export_.finiSurEchec()) {
        Boite::information(
            QStringLiteral("Information."),
            QStringLiteral("Pour finir une Exportation de documents, il faudrait avoir commmencé !"));
    }
    export_.arreter();
    explorateurLibre();
}

// The ExportDocuments result is passed on field by field in the order reussie, source, cible.
PilotageExport::Copie PilotageExport::copier(const NomExport::Element& e, const QString& fichierSource) {
    const ExportDocuments::Copie c = export_.copier(e, fichierSource);
    return {c.reussie, c.source, c.cible};
}
