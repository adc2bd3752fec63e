#include "PilotageExport.h"

#include "Boite.h"
#include "EcranExport.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

void faire(const std::function<void()>& f) {
    if (f)
        f();
}

} // namespace

PilotageExport::PilotageExport(EcranExport* ecran, LiensExport liens, QObject* parent)
    : QObject(parent), ecran_(ecran), liens_(std::move(liens)) {
    connect(ecran_->AideValider, &QPushButton::clicked, this, &PilotageExport::AideValider_Click);
    connect(ecran_->AideAnnul, &QPushButton::clicked, this, &PilotageExport::AideAnnul_Click);
}

void PilotageExport::explorateurLibre() {
    if (liens_.explorateur)
        liens_.explorateur(true, QStringLiteral("Double clic pour visualiser une photo du dossier"));
}

void PilotageExport::ExportPhotos_Click() {
    faire(liens_.effacerPhoto);
    if (export_.actif()) {
        Boite::information(
            QStringLiteral("Attention !."),
            QStringLiteral("l'Exportation est déjà activée. La quitter avant de la relancer. !"));
        return;
    }
    if (liens_.explorateur)
        liens_.explorateur(false,
                           QStringLiteral("Utilisation de la Base de Données (bouton Config) est obligatoire "
                                          "pour cette utilisation."));
    faire(liens_.pauseDiaporama);
    ecran_->preparer();
    ecran_->show();
    ecran_->raise();
}

void PilotageExport::AideAnnul_Click() {
    ecran_->hide();
    explorateurLibre();
    faire(liens_.repriseDiaporama);
}

void PilotageExport::AideValider_Click() {
    const QString dossier = ecran_->Dir5->text().trimmed();
    const QString refus = export_.refusDossier(dossier);
    if (!refus.isEmpty()) {
        // The frame stays open for another folder.
        Boite::information(QStringLiteral("Information."), refus);
        return;
    }
    ExportDocuments::Reglages r;
    r.dossier = dossier;
    r.mot = ecran_->AideAjoutTexte->text();
    r.avecCompteur = ecran_->AideCompteurCheck->isChecked();
    r.premier = ecran_->AideAjoutCompteurDebut->text();
    r.pas = ecran_->AideAjoutCompteurPas->text();
    export_.demarrer(r);
    ecran_->hide();
    Boite::information(
        QStringLiteral("Information."),
        QStringLiteral("L'exportation de documents multimédias vers ") + dossier +
            QStringLiteral(" est active. Il faut lancer une recherche pour réaliser une copie de "
                           "chaque photos de ce diaporama."));
    faire(liens_.ouvrirRecherche);
}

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

PilotageExport::Copie PilotageExport::copier(const NomExport::Element& e, const QString& fichierSource) {
    const ExportDocuments::Copie c = export_.copier(e, fichierSource);
    return {c.reussie, c.source, c.cible};
}
