/*
 * Lets the user rename the displayed photo through a frame drawn over it. RenommerPhoto2_Click
 * must run first, because it records the photo's file in fichier_ and fills in the name field.
 * Valider, or Enter in the field, passes fichier_ and the typed name to RenommerPhoto::copier.
 * Only when that returns Fait is the original stored in fichierASupprimer_, which
 * supprimerOriginal deletes right away or later through the differer hook.
 */
#include "EcranRenommerPhoto.h"

#include "Boite.h"
#include "RenommerPhoto.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

EcranRenommerPhoto::EcranRenommerPhoto(LiensOutils liens, QWidget* parent)
    : QGroupBox(QStringLiteral("Renommer une photo"), parent), liens_(std::move(liens)) {
    // Drawn over the photo: the frame hides what lies under it.
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    nom_ = new QLineEdit(this);
    nom_->setObjectName(QStringLiteral("RenommerNom"));
    l->addWidget(nom_);
    auto* b = new QHBoxLayout;
    auto* valider = new QPushButton(QStringLiteral("Valider"), this);
    valider->setObjectName(QStringLiteral("RenommerValider"));
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("RenommerAnnuler"));
    b->addWidget(valider);
    b->addWidget(annuler);
    l->addLayout(b);
    l->addStretch(1);
    connect(valider, &QPushButton::clicked, this, &EcranRenommerPhoto::RenommerValider_Click);
    connect(annuler, &QPushButton::clicked, this, &EcranRenommerPhoto::RenommerAnnuler_Click);
    // Enter in the name field does the same as the Valider button.
    connect(nom_, &QLineEdit::returnPressed, this, &EcranRenommerPhoto::RenommerValider_Click);
}

void EcranRenommerPhoto::RenommerPhoto2_Click() {
    liens_.appeler(liens_.reveilVeille);
    // The app leaves screen-saver mode and pauses the slideshow before it reads the displayed
    // photo; any hook that is empty is skipped.
    liens_.appeler(liens_.pause);
    const PhotoAffichee p = liens_.photoAffichee();
    if (p.vide()) {
        liens_.ecrireMessageBas(QStringLiteral("Aucune photo affichée à renommer."));
        return;
    }
    fichier_ = p.fichier();
    // The field shows the name from CheminMedia::nomReel, not the stored name that keeps its
    // marker character.
    nom_->setText(CheminMedia::nomReel(p.nom));
    show();
    raise();
    nom_->setFocus();
}

void EcranRenommerPhoto::RenommerAnnuler_Click() {
    hide();
}

void EcranRenommerPhoto::RenommerValider_Click() {
    // The frame is hidden first, so it closes whether or not the copy works.
    hide();
    const RenommerPhoto::Resultat r = RenommerPhoto::copier(fichier_, nom_->text());
    // On any result other than Fait, fichierASupprimer_ is left unchanged and no file is deleted.
    if (r.issue != RenommageSur::Issue::Fait) {
        Boite::information(QStringLiteral("Information"),
                           QStringLiteral("La photo n'a pas pu être renommée en « ") +
                               nom_->text().trimmed() + QStringLiteral(" » : ") + r.detail +
                               QStringLiteral(". Aucun fichier n'a été remplacé ni supprimé."));
        return;
    }
    // The original goes a moment later, once the display has let it go.
    fichierASupprimer_ = fichier_;
    if (liens_.photoRenommee)
        liens_.photoRenommee(nom_->text().trimmed());
    // The owner gets write permission on the original, so that a read-only original can still be
    // removed.
    QFile(fichier_).setPermissions(QFile(fichier_).permissions() | QFileDevice::WriteOwner);
    // With a differer hook, action 16 runs after 1500 ms; without one, the original is deleted
    // now.
    if (liens_.differer)
        liens_.differer(16, 1500);
    else
        supprimerOriginal();
    liens_.ecrireMessage(
        QStringLiteral("Il faudra mettre la BdD à jour pour pouvoir afficher à nouveau cette photo "
                       "(aller dans Config)!"));
    liens_.ecrireMessageBas(QStringLiteral("Mise à jour BdD obligatoire : Aller dans Config"));
}

void EcranRenommerPhoto::supprimerOriginal() {
    // When no deletion is pending, the call does nothing; this covers a second call and a call
    // made before any rename has worked.
    if (fichierASupprimer_.isEmpty())
        return;
    QFile::remove(fichierASupprimer_);
    fichierASupprimer_.clear();
}
