/*
 * Picks LumenoMaj's job at start from the marker and command files in the program folder. To
 * detect an update in progress, a marker counts as present in any form, even as a dangling link.
 * To choose a phase, it counts only as a regular file that is not a link. Anything that falls
 * between the two is what marqueursInvalides reports.
 */
#include "Aiguillage.h"

#include "FichiersEchange.h"
#include "LignesTexte.h"

#include <QFileInfo>

namespace {

bool existe(const QString& dossierProgramme, const QString& nom) {
    return Aiguillage::fichierOrdinaire(FichiersEchange::chemin(dossierProgramme, nom));
}

// Uses present rather than existe, so a folder or link under either name still marks an update as
// running and reaches the invalid-marker check.
bool miseAJourEnCours(const QString& dossierProgramme) {
    return Aiguillage::present(
               FichiersEchange::chemin(dossierProgramme, FichiersEchange::kDemandeMiseAJour)) ||
           Aiguillage::present(FichiersEchange::chemin(dossierProgramme, FichiersEchange::kPhase2ALancer));
}

} // namespace

namespace Aiguillage {

bool present(const QString& chemin) {
    const QFileInfo info(chemin);
    // exists() follows links and is false for a dangling one, hence the extra isSymLink test.
    return info.exists() || info.isSymLink();
}

bool fichierOrdinaire(const QString& chemin) {
    const QFileInfo info(chemin);
    return info.isFile() && !info.isSymLink();
}

QStringList marqueursInvalides(const QString& dossierProgramme) {
    QStringList invalides;
    for (const QString& nom : {FichiersEchange::kDemandeMiseAJour, FichiersEchange::kPhase1Faite,
                               FichiersEchange::kPhase2ALancer, FichiersEchange::kCatalogueARefaire,
                               FichiersEchange::kTelechargement, FichiersEchange::kUtilitaireSuivant}) {
        const QString chemin = FichiersEchange::chemin(dossierProgramme, nom);
        if (present(chemin) && !fichierOrdinaire(chemin))
            invalides << chemin;
    }
    return invalides;
}

Travail choisir(const QString& dossierProgramme) {
    Travail travail;
    if (miseAJourEnCours(dossierProgramme)) {
        const QStringList invalides = marqueursInvalides(dossierProgramme);
        if (!invalides.isEmpty()) {
            travail.genre = Travail::Genre::MarqueurInvalide;
            // Only the first odd marker is reported, in the order of the list in
            // marqueursInvalides.
            travail.marqueurInvalide = invalides.first();
            return travail;
        }
    }
    const QString commande = FichiersEchange::chemin(dossierProgramme, FichiersEchange::kCommande);
    if (!existe(dossierProgramme, FichiersEchange::kDemandeMiseAJour) && present(commande)) {
        // Only a regular file is opened: a FIFO by that name would block the program.
        const LignesTexte::Lecture lecture =
            fichierOrdinaire(commande) ? LignesTexte::lire(commande) : LignesTexte::Lecture{};
        // An unreadable command file is noted and the choice falls through to the markers, as it
        // also does when the file names no command.
        if (!lecture.ok) {
            travail.remarques << QStringLiteral("Le fichier de commande ") + commande +
                                     QStringLiteral(" ne peut pas être lu.");
        } else {
            travail.commande = CommandesMaj::analyser(lecture.lignes);
            if (!std::holds_alternative<SansCommande>(travail.commande)) {
                travail.genre = Travail::Genre::Commande;
                return travail;
            }
        }
    }
    // Marker 3 is checked before marker 1, so phase 2 is chosen when both files are there.
    if (existe(dossierProgramme, FichiersEchange::kPhase2ALancer))
        travail.genre = Travail::Genre::Phase2;
    else if (existe(dossierProgramme, FichiersEchange::kDemandeMiseAJour))
        travail.genre = Travail::Genre::Phase1;
    else
        travail.genre = Travail::Genre::LancerLumeno;
    return travail;
}

} // namespace Aiguillage
