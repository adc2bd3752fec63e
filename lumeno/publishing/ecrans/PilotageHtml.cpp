#include "PilotageHtml.h"

#include "Boite.h"
#include "CopieCd.h"
#include "EcranHtml.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

void faire(const std::function<void()>& f) {
    if (f)
        f();
}

const char kBulleLibre[] = "Double clic pour visualiser une photo du dossier";

} // namespace

PilotageHtml::PilotageHtml(EcranHtml* ecran, LiensHtml liens, QObject* parent)
    : QObject(parent), ecran_(ecran), liens_(std::move(liens)) {
    connect(ecran_->HtmlAnnul, &QPushButton::clicked, this, &PilotageHtml::HtmlAnnul_Click);
    connect(ecran_->HtmlSuite, &QPushButton::clicked, this, &PilotageHtml::HtmlSuite_Click);
}

void PilotageHtml::explorateurLibre() {
    if (liens_.explorateur)
        liens_.explorateur(true, QString::fromUtf8(kBulleLibre));
}

void PilotageHtml::GenerateurHtml_Click() {
    faire(liens_.effacerPhoto);
    if (liens_.veilleActive && liens_.veilleActive())
        faire(liens_.quitterVeille);
    if (generateur_.actif()) {
        Boite::information(
            QStringLiteral("Attention !."),
            QStringLiteral("Le Générateur de Pages Html déjà activé. Le quitter avant de le relancer. !"));
        return;
    }
    faire(liens_.pauseDiaporama);
    ecran_->message(QStringLiteral(
        "Il faut un nom de Projet. Le nom peut-être un nom de dossier identique à celui du dossier Photos si "
        "la "
        "recherche est basée sur un seul dossier (répertoire). Cela peut-être le prénom d'une personne si le "
        "projet est une recherche de toutes les photos de cette personne dans plusieurs Répertoires. Le "
        "dossier "
        "est un sous dossier du dossier Projets."));
    ecran_->show();
    ecran_->raise();
    ecran_->HtmlNomProjet->setFocus();
    if (liens_.explorateur)
        liens_.explorateur(
            false, QStringLiteral("Utilisation de la Base De Données obligatoire pour cette utilisation."));
}

void PilotageHtml::HtmlAnnul_Click() {
    ecran_->hide();
    explorateurLibre();
    faire(liens_.repriseDiaporama);
}

void PilotageHtml::HtmlSuite_Click() {
    const QString refus = GenerateurHtml::refusNomProjet(ecran_->HtmlNomProjet->text());
    if (!refus.isEmpty()) {
        // The frame stays open for another name.
        ecran_->message(refus);
        return;
    }
    ProjetHtml p;
    p.racine = appeler(liens_.racine);
    p.dossierProgramme = appeler(liens_.dossierProgramme);
    p.nom = ecran_->HtmlNomProjet->text().trimmed();
    p.option1 = ecran_->HtmlOption1->isChecked();
    p.option2 = ecran_->HtmlOption2->isChecked();
    p.option3 = ecran_->HtmlOption3->isChecked();
    p.couleurTexteHtml = appeler(liens_.couleurTexteHtml);
    const GenerateurHtml::Resultat r = generateur_.demarrer(p);
    if (!r.ok) {
        ecran_->message(r.message);
        Boite::information(QStringLiteral("Générateur de Pages Html"), r.message);
        // The stop after a failed set-up says nothing and touches no page.
        GenerateurHtmlFin_Click();
        return;
    }
    ecran_->hide();
    Boite::information(
        QStringLiteral("Lire la documentation pour cette fonction."),
        QStringLiteral("Générateur de Pages Html actif. Il faut maintenant lancer une Recherche et "
                       "Play jusqu'au bout du diaporama pour la création automatique des fichiers "
                       "Html et autres fichiers utiles pour un site web ou un CD."));
    faire(liens_.ouvrirRecherche);
}

void PilotageHtml::GenerateurHtmlFin_Click() {
    if (liens_.veilleActive && liens_.veilleActive()) {
        faire(liens_.quitterVeille);
        faire(liens_.pauseDiaporama);
        return;
    }
    const bool cd = generateur_.projet().option2;
    const GenerateurHtml::Fin fin = generateur_.arreter();
    explorateurLibre();
    if (!fin.ok) {
        if (!fin.silencieux)
            Boite::information(QStringLiteral("Erreur d'utilisation de création de page Html"), fin.message);
        return;
    }
    faire(liens_.pauseDiaporama);
    faire(liens_.ralentir);
    QString exclus;
    if (fin.exclusPhp > 0)
        exclus =
            QStringLiteral(" %1 élément(s) dont le nom, le dossier ou les mots contiennent une virgule ne "
                           "sont pas dans Lumeno-Php-MyBase.txt.")
                .arg(fin.exclusPhp);
    if (!cd) {
        Boite::information(QStringLiteral("Information."),
                           QStringLiteral("Fin de Génération de Pages Html !") + exclus);
        return;
    }
    if (liens_.curseurAttente)
        liens_.curseurAttente(true);
    faire(liens_.effacerPhoto);
    if (liens_.messages)
        liens_.messages(QStringLiteral("Recopie des Fichiers pour réaliser le CD."),
                        QStringLiteral("Merci d'attendre 20 secondes."));
    const CopieCd::Resultat copie =
        CopieCd::copier(appeler(liens_.dossierProgramme), generateur_.projet().racine);
    if (liens_.curseurAttente)
        liens_.curseurAttente(false);
    if (!copie.ok) {
        Boite::information(QStringLiteral("Générateur de Pages Html"), copie.message);
        return;
    }
    Boite::information(
        QStringLiteral("Information."),
        QStringLiteral("Fin de Génération de Pages Html avec Copie de fichiers pour votre CD.") + exclus);
    if (liens_.messages)
        liens_.messages(QStringLiteral("Les Fichiers pour réaliser un CD sont copiés."),
                        QStringLiteral("Info : Le dossier x-Lumeno contient des dossiers techniques."));
}

void PilotageHtml::photo(const FicheHtml& fiche, double largeur, double hauteur) {
    const GenerateurHtml::Resultat r = generateur_.photo(fiche, largeur, hauteur);
    if (!r.ok) {
        explorateurLibre();
        Boite::information(QStringLiteral("Générateur de Pages Html"), r.message);
    }
}

void PilotageHtml::media(const FicheHtml& fiche) {
    generateur_.media(fiche);
}

void PilotageHtml::texte(const FicheHtml& fiche, double largeur, double hauteur, const QString& commentaire) {
    generateur_.texte(fiche, largeur, hauteur, commentaire);
}

void PilotageHtml::arretSilencieux() {
    if (generateur_.actif())
        generateur_.arreter();
}
