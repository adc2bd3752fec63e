/*
 * Runs the frame that shifts the time part of the dated names of one folder.
 * HeureRenommerDebut2_Click pauses the slideshow and records the displayed photo's file name as
 * the reference, along with the folder to work on. It also proposes that photo's current time in
 * the input field and explains the steps. ModifHeureValider_Click turns the typed time and the
 * reference's time into a shift through SynchroHeure, plans the renames of the folder and hands
 * the plan to ConduiteRenommage; the answer closes the frame and reports the count. The reference
 * and the folder are set only by the opening handler, so it must run before Valider.
 */
#include "EcranHeure.h"

#include "Boite.h"
#include "ConduiteRenommage.h"
#include "SynchroHeure.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kTitre = QStringLiteral("Syncho de l'heure");
// Two CRLF pairs put a blank line between the paragraphs of the explanation.
const QString kParagraphe = QStringLiteral("\r\n\r\n");
} // namespace

EcranHeure::EcranHeure(LiensOutils liens, QWidget* parent)
    : QGroupBox(QStringLiteral("Modification des Heures Minutes et secondes des fichiers d'un dossier"),
                parent),
      liens_(std::move(liens)) {
    // Drawn over the photo: the frame hides what lies under it.
    setAutoFillBackground(true);
    auto* l = new QVBoxLayout(this);
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("ModifHeureLabel"));
    label_->setWordWrap(true);
    nouvelle_ = new QLineEdit(QStringLiteral("HHMMSS"), this);
    nouvelle_->setObjectName(QStringLiteral("ModifHeureNew"));
    l->addWidget(label_, 1);
    l->addWidget(nouvelle_);
    auto* boutons = new QHBoxLayout;
    auto* valider = new QPushButton(QStringLiteral("Valider"), this);
    valider->setObjectName(QStringLiteral("ModifHeureValider"));
    auto* annuler = new QPushButton(QStringLiteral("Annuler"), this);
    annuler->setObjectName(QStringLiteral("ModifHeureAnnuler"));
    boutons->addWidget(valider);
    boutons->addWidget(annuler);
    l->addLayout(boutons);
    connect(valider, &QPushButton::clicked, this, &EcranHeure::ModifHeureValider_Click);
    connect(annuler, &QPushButton::clicked, this, &EcranHeure::ModifHeureAnnuler_Click);
    // Pressing Enter in the field validates, just like the button.
    connect(nouvelle_, &QLineEdit::returnPressed, this, &EcranHeure::ModifHeureValider_Click);
}

void EcranHeure::HeureRenommerDebut2_Click() {
    liens_.appeler(liens_.pause);
    const PhotoAffichee p = liens_.photoAffichee();
    // Only the file name is kept, not its folder, because the reference time is read from the name
    // alone.
    reference_ = p.vide() ? QString() : QFileInfo(p.fichier()).fileName();
    // An unset dossierCourant link falls back to the displayed photo's folder.
    dossier_ = liens_.dossierCourant ? liens_.dossierCourant() : p.rep;
    const QString nom = CheminMedia::nomReel(p.nom);
    // A dated name AAAA-MM-JJ-HHMMSS- has its time at characters 11 to 16, so
    // "2019-06-15-123010-x.jpg" gives "123010". Names of 17 characters or fewer give "Non OK",
    // which the explanation below turns into a hint to cancel.
    nouvelle_->setText(nom.size() > 17 ? nom.mid(11, 6) : QStringLiteral("Non OK"));
    QString t =
        QStringLiteral("Le but est de synchroniser le nom des photos prisent avec des appareils photos "
                       "numériques différents lors du même événnement comme un mariage ou un anniversaire "
                       "afin de pouvoir les pouvoir les placer dans un dossier unique dans un ordre commun "
                       "alors que les horloges étaient initialement décalées de quelques minutes ou plus.") +
        kParagraphe;
    t += QStringLiteral(
             "En premier il faut renommer les photos avec Lumeno suivant Exif ou suivant Windows. Puis "
             "limiter la config à un seul dossier (celui d'un des appareils).") +
         kParagraphe;
    t += QStringLiteral("Dans le cas actuel le dossier est : ") + QDir::toNativeSeparators(dossier_) +
         kParagraphe;
    t += QStringLiteral(
             "Puis remplir la case ci-dessous pour donner la nouvelle heure de la photo affichée.") +
         kParagraphe;
    t += QStringLiteral("Le format est HHMMSS (exemple: 123010 pour 12 heures 30 minutes et 10 secondes).") +
         kParagraphe;
    t += QStringLiteral("Dans le cas actuel la photo est : ") + nom + kParagraphe;
    // Reads the field just filled, so the text shows either the proposed time or "Non OK".
    t += QStringLiteral("Dont l'heure actuelle est ") + nouvelle_->text() + kParagraphe;
    t += QStringLiteral("Puis Valider et toutes les photos du dossier seront modifiées.  ") + kParagraphe;
    if (nouvelle_->text() == QLatin1String("Non OK"))
        t += QStringLiteral(
                 "Dans le cas actuel le seul bouton à choisir est Annuler car l'heure est Non OK.") +
             kParagraphe;
    label_->setText(t);
    show();
    raise();
    nouvelle_->setFocus();
    // The whole field is selected, so the first key typed replaces the proposed time.
    nouvelle_->selectAll();
}

void EcranHeure::ModifHeureValider_Click() {
    QString saisie = nouvelle_->text();
    // A short entry is padded with six zeros before it is parsed.
    if (saisie.size() < 6) {
        saisie += QStringLiteral("000000");
        nouvelle_->setText(saisie);
    }
    const auto heure = SynchroHeure::lireSaisie(saisie);
    if (!heure) {
        Boite::information(
            kTitre, QStringLiteral("L'heure saisie « ") + saisie +
                        QStringLiteral(" » n'est pas une heure valable. Le format est HHMMSS (exemple: "
                                       "123010 pour 12 heures 30 minutes et 10 secondes)."));
        return;
    }
    // Both times are needed: decalage computes the shift applied to the folder from the
    // reference's time and the typed one.
    const auto actuelle = SynchroHeure::heureDuNom(reference_);
    if (!actuelle) {
        Boite::information(kTitre,
                           QStringLiteral("La photo affichée n'a pas un nom daté AAAA-MM-JJ-HHMMSS- : son "
                                          "heure ne peut servir de référence. Afficher une photo du dossier "
                                          "renommée avec sa date, ou Annuler."));
        return;
    }
    SynchroHeure::PlanDossier p =
        SynchroHeure::planifier(dossier_, SynchroHeure::decalage(*actuelle, *heure));
    ConduiteRenommage::Options o;
    o.titre = QStringLiteral("Modifier Heures Minutes Secondes");
    o.portee = QStringLiteral("dans le dossier ") + QDir::toNativeSeparators(dossier_);
    // A failure undoes the renames done: the folder's times stay consistent.
    o.siEchec = PlanRenommage::SiEchec::Annuler;
    o.titreMessages = QStringLiteral("et paf le chien");
    // The count is copied out of p for the callback, which reports it as the total of files.
    const int fichiers = p.fichiers;
    ConduiteRenommage::proposer(p.plan, o, [this, fichiers](const BilanRenommage& bilan) {
        // An undone walk leaves every name as it was: the frame stays open.
        if (bilan.annule)
            return;
        // Whatever the count, the frame closes; a catalogue scan follows only when at least one
        // name changed.
        const int n = bilan.nombreFaits();
        hide();
        if (n > 0)
            liens_.appeler(liens_.scanCatalogue);
        Boite::information(kTitre,
                           QStringLiteral("Nombre de photos modifiées : ") + QString::number(n) +
                               QStringLiteral(" sur un total de ") + QString::number(fichiers) +
                               QStringLiteral("\r\n\r\n NB : si une date semble incohérente en fin de mois "
                                              "(style jour à 32 ), il est facile de remédier à cela en "
                                              "utilisant la fonction Renommer : Enlever/Changer un mot."));
    });
}

void EcranHeure::ModifHeureAnnuler_Click() {
    hide();
}
