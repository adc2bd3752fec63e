#include "ExecutionTravail.h"

#include "BoiteMaj.h"
#include "FichiersEchange.h"
#include "JournalMaj.h"
#include "LanceurMaj.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using ExecutionTravail::Suite;

Suite absent(ContexteMaj& contexte, const QString& travail) {
    contexte.journal.ecrire(travail +
                            QStringLiteral(" n'est pas disponible dans cette version de LumenoMaj : "
                                           "retour à Lumeno."));
    ExecutionTravail::lancerLumenoBase(contexte);
    return Suite::Terminer;
}

Suite executerCommande(const CommandeMaj& commande, const TravauxMaj& travaux, ContexteMaj& contexte) {
    // The jobs that are not updates leave no line in the update log, which the update phases rewrite:
    // the metadata jobs keep a log of their own.
    if (const auto* exif = std::get_if<CommandeExif>(&commande)) {
        if (!travaux.metadonnees)
            return absent(contexte, QStringLiteral("La fenêtre des métadonnées (Exif, IPTC, Microsoft)"));
        // The job runs on this folder and no other: a folder that is not there (the line may be the
        // first half of a name cut by a line break) is refused, never looked for elsewhere.
        // A name holding "/" (the second half of a folder name cut in two) is refused likewise.
        const QFileInfo dossier(QDir::cleanPath(exif->dossier));
        QString raison;
        if (!dossier.isDir())
            raison = QStringLiteral("Commande Exif refusée : ") + exif->dossier +
                     (dossier.exists() ? QStringLiteral(" n'est pas un dossier.")
                                       : QStringLiteral(" : ce dossier n'existe pas."));
        else if (exif->nomFichier.contains(QLatin1Char('/')))
            raison = QStringLiteral("Commande Exif refusée : le nom ") + exif->nomFichier +
                     QStringLiteral(" n'est pas un nom de fichier.");
        if (!raison.isEmpty()) {
            contexte.journal.ecrire(raison);
            BoiteMaj::information(QStringLiteral("LumenoMaj"), raison);
            return Suite::Terminer;
        }
        travaux.metadonnees(*exif);
        return Suite::Attendre;
    }
    if (const auto* php = std::get_if<CommandeMajPhp>(&commande)) {
        // The command is read once: deleted before the utility opens, as the main program expects.
        const QString fichier =
            FichiersEchange::chemin(contexte.dossierProgramme, FichiersEchange::kCommande);
        if (!QFile::remove(fichier))
            contexte.journal.ecrire(QStringLiteral("Le fichier de commande ") + fichier +
                                    QStringLiteral(" n'a pas pu être effacé."));
        if (!travaux.listePhp)
            return absent(contexte, QStringLiteral("L'utilitaire de modification du fichier PHP MyBase"));
        travaux.listePhp(php->dossier);
        return Suite::Attendre;
    }
    if (std::holds_alternative<CommandeRegedit>(commande)) {
        if (!travaux.fenetreMiseAJour)
            return absent(contexte, QStringLiteral("La fenêtre de mise à jour"));
        travaux.fenetreMiseAJour();
        return Suite::Attendre;
    }
    if (const auto* refus = std::get_if<CommandeRefusee>(&commande)) {
        // The main program keeps running after an "Exif" command: there is nothing to start again.
        contexte.journal.ecrire(refus->raison);
        return Suite::Terminer;
    }
    ExecutionTravail::lancerLumenoBase(contexte);
    return Suite::Terminer;
}

} // namespace

namespace ExecutionTravail {

Suite executer(const Travail& travail, const TravauxMaj& travaux, ContexteMaj& contexte) {
    if (!travail.remarques.isEmpty())
        contexte.journal.ecrire(travail.remarques);
    switch (travail.genre) {
    case Travail::Genre::Commande:
        return executerCommande(travail.commande, travaux, contexte);
    case Travail::Genre::Phase2:
        if (!travaux.phase2)
            return absent(contexte, QStringLiteral("La phase 2 de la mise à jour"));
        travaux.phase2();
        return Suite::Attendre;
    case Travail::Genre::Phase1:
        if (!travaux.phase1)
            return absent(contexte, QStringLiteral("La phase 1 de la mise à jour"));
        travaux.phase1();
        return Suite::Attendre;
    case Travail::Genre::MarqueurInvalide:
        arreterMiseAJour(contexte, texteMarqueurInvalide(travail.marqueurInvalide));
        lancerLumenoBase(contexte);
        return Suite::Terminer;
    case Travail::Genre::LancerLumeno:
        break;
    }
    lancerLumenoBase(contexte);
    return Suite::Terminer;
}

QString texteMarqueurInvalide(const QString& marqueur) {
    return QStringLiteral("La mise à jour est arrêtée : ") + marqueur +
           QStringLiteral(
               " n'est pas un fichier ordinaire (un dossier, un lien ou un fichier spécial porte ce "
               "nom). Supprimez-le ou renommez-le, puis relancez la mise à jour depuis Lumeno.");
}

void arreterMiseAJour(ContexteMaj& contexte, const QString& raison) {
    contexte.journal.ecrire(QStringLiteral("ERREUR : ") + raison);
    // Without its request the update is over: neither program takes it up again.
    const QString demande =
        FichiersEchange::chemin(contexte.dossierProgramme, FichiersEchange::kDemandeMiseAJour);
    if (Aiguillage::fichierOrdinaire(demande) && !QFile::remove(demande))
        contexte.journal.ecrire(QStringLiteral("ERREUR : le fichier ") + demande +
                                QStringLiteral(" ne peut pas être effacé."));
    BoiteMaj::afficher(
        {BoiteMaj::Icone::Critique, QStringLiteral("Lumeno : Mise à jour"), raison, BoiteMaj::Boutons::Ok});
}

bool lancerLumenoBase(ContexteMaj& contexte) {
    const QString programme =
        FichiersEchange::chemin(contexte.dossierProgramme, FichiersEchange::programmeLumeno());
    const bool lance = contexte.lanceur.demarrer(programme, contexte.dossierProgramme);
    if (!lance)
        contexte.journal.ecrire(QStringLiteral("Le lancement de Lumeno a échoué : ") + programme);
    return lance;
}

} // namespace ExecutionTravail
