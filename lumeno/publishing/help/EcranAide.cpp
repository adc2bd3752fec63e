/*
 * Builds and drives the help and installation group box: a read-only text on the left, the drive,
 * folder and file lists and the export fields on the right, and OK and cancel below. ModeAide_
 * decides what happens: OuvreAide lays the screen out for the current mode, AideValider_Click acts
 * on it, and the menu entries set the mode before calling one of those two. The export and
 * renaming modes are handed to the ModeDelegue registered for them through deleguer. The main
 * window is reached only through the LiensAide callbacks. masquer and the closing path of
 * AideValider_Click reset the mode to Aucun.
 */
#include "EcranAide.h"

#include "Boite.h"
#include "DemandeMiseAJour.h"
#include "EnregistrementSous.h"
#include "Lanceur.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "TexteAide.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Runs a LiensAide callback only when it was set.
void appeler(const std::function<void()>& f) {
    if (f)
        f();
}

// Text handed to the screen uses CRLF line ends, while the editor shows plain new lines; setTexte
// and ajouterTexte convert between the two.
const QString kCrlf = QStringLiteral("\r\n");

} // namespace

EcranAide::EcranAide(LiensAide liens, QWidget* parent) : QGroupBox(parent), l_(std::move(liens)) {
    setObjectName(QStringLiteral("Frame6"));
    setTitle(QStringLiteral("Enr sous /Aide /install/Version/Export"));
    Aide = new QPlainTextEdit(this);
    Aide->setObjectName(QStringLiteral("Aide"));
    Aide->setReadOnly(true);
    Aide->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Drive5 = new ListeLecteurs(this);
    Drive5->setObjectName(QStringLiteral("Drive5"));
    Dir5 = new ListeDossiers(this);
    Dir5->setObjectName(QStringLiteral("Dir5"));
    File5 = new ListeFichiers(this);
    File5->setObjectName(QStringLiteral("File5"));
    // The file list is disabled: it follows the folder list and shows its files, but it takes no
    // input.
    File5->setEnabled(false);
    AideValider = new QPushButton(QStringLiteral("OK"), this);
    AideValider->setObjectName(QStringLiteral("AideValider"));
    AideAnnuler = new QPushButton(QStringLiteral("Annuler"), this);
    AideAnnuler->setObjectName(QStringLiteral("AideAnnuler"));
    AideAjoutTexte = new QLineEdit(this);
    AideAjoutTexte->setObjectName(QStringLiteral("AideAjoutTexte"));
    AideLabel2 = new QLabel(QStringLiteral("Mot"), this);
    AideLabel2->setObjectName(QStringLiteral("AideLabel2"));
    AideCompteurCheck = new QCheckBox(QStringLiteral("Ajout d'un Compteur "), this);
    AideCompteurCheck->setObjectName(QStringLiteral("AideCompteurCheck"));
    // The defaults "6" and "2" match the first number and step in ExportDocuments::Reglages.
    AideCompteurCheck->setChecked(true);
    AideFormatDVDCheck = new QCheckBox(this);
    AideFormatDVDCheck->setObjectName(QStringLiteral("AideFormatDVDCheck"));
    AideAjoutCompteurDebut = new QLineEdit(QStringLiteral("6"), this);
    AideAjoutCompteurDebut->setObjectName(QStringLiteral("AideAjoutCompteurDebut"));
    LabelAideCompteur = new QLabel(QStringLiteral("Premier nombre du compteur"), this);
    LabelAideCompteur->setObjectName(QStringLiteral("LabelAideCompteur"));
    AideAjoutCompteurPas = new QLineEdit(QStringLiteral("2"), this);
    AideAjoutCompteurPas->setObjectName(QStringLiteral("AideAjoutCompteurPas"));
    LabelAideCompteur2 = new QLabel(
        QStringLiteral("Pas du compteur. 2 permettra d'ajouter une nouvelle photo entre 2 existantes."),
        this);
    LabelAideCompteur2->setObjectName(QStringLiteral("LabelAideCompteur2"));
    LabelAideCompteur2->setWordWrap(true);
    Line12 = new QFrame(this);
    Line12->setObjectName(QStringLiteral("Line12"));
    Line12->setFrameShape(QFrame::HLine);

    // The text on the left; on the right the folder chooser, then the fields of the export and of
    // the renaming, each row collapsing while its controls are hidden.
    auto* droite = new QVBoxLayout;
    droite->addWidget(Drive5);
    droite->addWidget(Dir5, 2);
    droite->addWidget(File5, 1);
    droite->addWidget(Line12);
    // Each call appends one row of two widgets, with the given stretch factors, to the right-hand
    // column, in call order.
    const auto ligne = [droite](QWidget* gauche, int etirementGauche, QWidget* droit, int etirementDroit) {
        auto* l = new QHBoxLayout;
        l->addWidget(gauche, etirementGauche);
        l->addWidget(droit, etirementDroit);
        droite->addLayout(l);
    };
    // The counter's numbers are short: their labels get the width.
    const int largeurNombre =
        AideAjoutCompteurDebut->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 16;
    AideAjoutCompteurDebut->setMaximumWidth(largeurNombre);
    AideAjoutCompteurPas->setMaximumWidth(largeurNombre);
    ligne(AideLabel2, 0, AideAjoutTexte, 1);
    // The format check box has no caption and sits beside the counter check box.
    ligne(AideCompteurCheck, 1, AideFormatDVDCheck, 0);
    ligne(LabelAideCompteur, 1, AideAjoutCompteurDebut, 0);
    ligne(LabelAideCompteur2, 1, AideAjoutCompteurPas, 0);
    auto* grille = new QGridLayout(this);
    grille->addWidget(Aide, 0, 0);
    grille->addLayout(droite, 0, 1);
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(AideValider);
    boutons->addWidget(AideAnnuler);
    grille->addLayout(boutons, 1, 0, 1, 2);
    // The text column gets two thirds of the width and the lists one third.
    grille->setColumnStretch(0, 2);
    grille->setColumnStretch(1, 1);

    connect(AideValider, &QPushButton::clicked, this, &EcranAide::AideValider_Click);
    connect(AideAnnuler, &QPushButton::clicked, this, &EcranAide::AideAnnuler_Click);
    // Moving in the folder list refreshes the file list, and choosing a drive moves the folder
    // list to that drive's root.
    connect(Dir5, &ListeDossiers::cheminChange, File5, &ListeFichiers::setDossier);
    connect(Drive5, &ListeLecteurs::lecteurChoisi, this,
            [this](const QString& racine) { Dir5->allerA(racine); });
    // Without a dossierProgramme callback, the lists start in the current working folder.
    const QString depart = l_.dossierProgramme ? l_.dossierProgramme() : QDir::currentPath();
    choisirDossier(depart);
}

void EcranAide::deleguer(int mode, ModeDelegue* delegue) {
    // Registering the same mode again replaces its delegate; the screen never deletes the pointer.
    delegues_.insert(mode, delegue);
}

ModeDelegue* EcranAide::delegue() const {
    // Returns null for any mode that has no registered delegate.
    return delegues_.value(ModeAide_, nullptr);
}

void EcranAide::montrerMode(const QString& titre, const QString& texte, Champs champs) {
    setTitle(titre);
    setTexte(texte);
    // The word row shows in every delegated mode, while the counter rows show only for
    // MotEtCompteur; the format check box is left untouched.
    for (QWidget* w : std::initializer_list<QWidget*>{Line12, AideLabel2, AideAjoutTexte})
        w->show();
    const bool compteur = champs == Champs::MotEtCompteur;
    for (QWidget* w :
         std::initializer_list<QWidget*>{AideCompteurCheck, LabelAideCompteur, AideAjoutCompteurDebut,
                                         LabelAideCompteur2, AideAjoutCompteurPas})
        w->setVisible(compteur);
    // The cancel caption is reset because help mode relabels the button for the web information.
    AideAnnuler->setText(QStringLiteral("Annuler"));
    AideAnnuler->show();
    show();
    raise();
}

QString EcranAide::dossierChoisi() const {
    return Dir5->chemin();
}

void EcranAide::choisirDossier(const QString& dossier) {
    if (Dir5->allerA(dossier)) {
        File5->setDossier(Dir5->chemin());
        Drive5->choisirPourChemin(Dir5->chemin());
    }
}

void EcranAide::setTexte(const QString& texte) {
    // The argument is copied before the replacement because it is const; CRLF pairs become single
    // new lines for display.
    Aide->setPlainText(QString(texte).replace(kCrlf, QStringLiteral("\n")));
}

void EcranAide::ajouterTexte(const QString& texte) {
    // The shown text is turned back to CRLF before the new text is appended, so texte should use
    // CRLF too; setTexte then converts the whole text again.
    setTexte(Aide->toPlainText().replace(QStringLiteral("\n"), kCrlf) + texte);
}

void EcranAide::OuvreAide() {
    appeler(l_.avantOuverture);
    Aide->clear();
    // All the export and renaming fields are hidden first; delegated modes show the ones they need
    // through montrerMode.
    for (QWidget* w : std::initializer_list<QWidget*>{
             AideAjoutTexte, Line12, AideLabel2, AideCompteurCheck, AideFormatDVDCheck,
             AideAjoutCompteurDebut, LabelAideCompteur, AideAjoutCompteurPas, LabelAideCompteur2})
        w->hide();
    // Opening with no mode set shows the help.
    if (ModeAide_ == ModeAide::Aucun)
        ModeAide_ = ModeAide::Aide;
    // The folder lists appear in every mode except help and version.
    const bool listes = ModeAide_ != ModeAide::Aide && ModeAide_ != ModeAide::Version;
    Drive5->setVisible(listes);
    Dir5->setVisible(listes);
    File5->setVisible(listes);
    // In help mode the cancel button becomes the web information button; AideAnnuler_Click checks
    // for the same mode.
    AideAnnuler->setText(ModeAide_ == ModeAide::Aide ? QStringLiteral("    Informations   sur Web")
                                                     : QStringLiteral("Annuler"));
    AideAnnuler->show();
    switch (ModeAide_) {
    case ModeAide::EnregistrerSous: {
        setTitle(QStringLiteral("Enregistrer sous"));
        // With no photo on display, the text still opens with an empty name; the OK step then
        // reports that there is nothing to save.
        const auto photo = l_.photoAffichee ? l_.photoAffichee() : std::nullopt;
        setTexte(QStringLiteral("Choisir ,dans la fenêtre de droite, le dossier où la photo :  ") +
                 (photo ? photo->nom : QString()) + QStringLiteral("    sera enregistrée. "));
        show();
        raise();
        emit ouvert(ModeAide_);
        return;
    }
    case ModeAide::Export:
    case ModeAide::RenommerDateCreation:
        // Without a registered delegate, these modes show nothing and send no ouvert signal.
        if (ModeDelegue* d = delegue()) {
            d->ouvrir(*this);
            emit ouvert(ModeAide_);
        }
        return;
    case ModeAide::Version:
        setTitle(QStringLiteral("Version"));
        AideAnnuler->hide();
        break;
    case ModeAide::Aide:
        setTitle(QStringLiteral("Aide"));
        break;
    case ModeAide::InstallationFichier:
        setTitle(QStringLiteral("Installation et Mise à jour"));
        break;
    // Any other mode, such as the web or standby update, returns without showing the screen.
    default:
        return;
    }
    show();
    raise();
    SourcesAide s;
    s.version = l_.version;
    s.dossierProgramme = l_.dossierProgramme ? l_.dossierProgramme() : QString();
    // dfiTrouve counts as false when no callback was given.
    s.dfiTrouve = l_.dfiTrouve && l_.dfiTrouve();
    setTexte(TexteAide::construire(ModeAide_, s));
    emit ouvert(ModeAide_);
}

void EcranAide::OuvreAide2() {
    ModeAide_ = ModeAide::Aide;
    OuvreAide();
}

void EcranAide::OuvreVersion2() {
    ModeAide_ = ModeAide::Version;
    OuvreAide();
}

void EcranAide::EnregistrementSous2() {
    ModeAide_ = ModeAide::EnregistrerSous;
    OuvreAide();
}

void EcranAide::Installation2() {
    ModeAide_ = ModeAide::InstallationFichier;
    OuvreAide();
    // A new version left on a disc or a stick, in the folder the program's CD layout uses.
    const QString derniere =
        QDir(dossierChoisi()).filePath(QStringLiteral("x-Lumeno/Lumeno/Derniere_Version"));
    // The process goes on only for an existing folder that holds files; otherwise the screen stays
    // on the installation text.
    if (QDir(derniere).isEmpty(QDir::Files) || !QFileInfo(derniere).isDir())
        return;
    choisirDossier(derniere);
    // Only OK starts the update from that folder; cancel leaves the screen open with the folder
    // selected.
    if (Boite::information(
            QStringLiteral("Dossier Trouvé"),
            QStringLiteral("Il y a une version de Lumeno sur ce disque ! OK pour suite de la mise à "
                           "jour."),
            Boite::Boutons::OkAnnuler) == Boite::Reponse::Ok)
        AideValider_Click();
}

void EcranAide::Installation3() {
    // The web and standby updates skip showing the screen and go straight to the request.
    ModeAide_ = ModeAide::MiseAJourWeb;
    AideValider_Click();
}

void EcranAide::Installation4() {
    ModeAide_ = ModeAide::VeilleOuReparation;
    AideValider_Click();
}

void EcranAide::Installation5() {
    ModeAide_ = ModeAide::VeilleOuReparation;
    AideValider_Click();
}

void EcranAide::installationDepuis(const QString& dossier) {
    // Sets the mode and folder without opening the screen, then makes the request at once.
    ModeAide_ = ModeAide::InstallationFichier;
    choisirDossier(dossier);
    AideValider_Click();
}

void EcranAide::AideValider_Click() {
    // The text is cleared and cancel is hidden before acting, so each mode's result text starts
    // empty.
    Aide->clear();
    AideAnnuler->hide();
    switch (ModeAide_) {
    case ModeAide::InstallationFichier:
        demanderMiseAJour(dossierChoisi());
        return;
    case ModeAide::MiseAJourWeb:
        demanderMiseAJour(DemandeMiseAJour::kSourceWeb);
        return;
    case ModeAide::VeilleOuReparation:
        demanderMiseAJour(DemandeMiseAJour::kSourceVeille);
        return;
    case ModeAide::EnregistrerSous:
        enregistrerSous();
        return;
    case ModeAide::Export:
        // Export leaves the screen as the delegate leaves it; without a delegate it falls through
        // to the default close below.
        if (ModeDelegue* d = delegue()) {
            d->valider(*this);
            return;
        }
        break;
    case ModeAide::RenommerDateCreation:
        if (ModeDelegue* d = delegue()) {
            // Renaming hides the screen and clears the messages before the delegate runs, so the
            // mode is already Aucun when valider is called.
            masquer();
            appeler(l_.effacerMessages);
            d->valider(*this);
            return;
        }
        break;
    default:
        break;
    }
    // Help, version and modes with no delegate end here: the screen closes, forgets its mode and
    // hands over to the search screen.
    hide();
    ModeAide_ = ModeAide::Aucun;
    Aide->clear();
    appeler(l_.effacerMessages);
    appeler(l_.ouvrirRecherche);
}

void EcranAide::demanderMiseAJour(const QString& source) {
    // The screen hides and the catalogue closes before the request; a refusal reopens the
    // catalogue, while a success leaves it closed for lancerMiseAJour.
    hide();
    appeler(l_.fermerCatalogue);
    const QString dossier = l_.dossierProgramme ? l_.dossierProgramme() : QDir::currentPath();
    if (!DemandeMiseAJour::demander(dossier, source)) {
        // The user was told; the program goes on with its catalogue and nothing is started.
        appeler(l_.rouvrirCatalogue);
        return;
    }
    appeler(l_.lancerMiseAJour);
}

void EcranAide::enregistrerSous() {
    const auto photo = l_.photoAffichee ? l_.photoAffichee() : std::nullopt;
    // The mode is left as EnregistrerSous, so a later OK tries again once a photo is shown.
    if (!photo) {
        setTexte(QStringLiteral("Aucune photo n'est affichée : il n'y a rien à enregistrer.") + kCrlf);
        return;
    }
    const EnregistrementSous::Resultat r =
        EnregistrementSous::copier(photo->chemin, dossierChoisi(), [](const QString& cible) {
            return Boite::question(QStringLiteral("Enregistrer sous"),
                                   QStringLiteral("Le fichier ") + cible +
                                       QStringLiteral(" existe déjà. Voulez-vous le remplacer ?"),
                                   Boite::Boutons::OuiNon) == Boite::Reponse::Oui;
        });
    switch (r.issue) {
    case EnregistrementSous::Issue::Copiee:
        setTexte(QStringLiteral("Copie de ") + r.source + QStringLiteral(" vers ") + r.cible +
                 QStringLiteral(" terminée.") + kCrlf + kCrlf);
        // After a successful copy, the file list shows the new file and the mode is cleared, so
        // another OK does not copy again; the other outcomes keep the mode so that another folder
        // can be tried.
        File5->setDossier(dossierChoisi());
        ModeAide_ = ModeAide::Aucun;
        return;
    case EnregistrementSous::Issue::Annulee:
        setTexte(QStringLiteral("Copie annulée : le fichier ") + r.cible + QStringLiteral(" est gardé.") +
                 kCrlf);
        return;
    case EnregistrementSous::Issue::MemeFichier:
        setTexte(QStringLiteral("=> ERREUR : Impossible de copier ") + r.source + QStringLiteral(" vers ") +
                 r.cible + QStringLiteral(" : c'est le même fichier. Choisir un autre dossier.") + kCrlf);
        return;
    case EnregistrementSous::Issue::Echec:
        setTexte(QStringLiteral("=> ERREUR : Impossible de copier ") + r.source + QStringLiteral(" vers ") +
                 r.cible + QStringLiteral(" Le problème doit venir de la propriété du fichier ") + r.cible +
                 QStringLiteral(" qui doit-être en lecture seule. (") + r.erreur + QStringLiteral(")") +
                 kCrlf);
        return;
    }
}

void EcranAide::AideAnnuler_Click() {
    // The mode is read before echapper clears it.
    const bool informations = ModeAide_ == ModeAide::Aide;
    // The screen closes first: a browser that cannot be reached opens it again.
    echapper();
    if (!informations)
        return;
    if (l_.informationsWeb)
        l_.informationsWeb();
    else
        Lanceur::courant().ouvrir(TexteAide::kPageDocumentation);
}

void EcranAide::echapper() {
    // The delegate is looked up before fermer clears the mode, because the lookup depends on that
    // mode.
    ModeDelegue* d = delegue();
    fermer();
    if (d)
        d->annuler(*this);
}

void EcranAide::fermer() {
    // The slideshow closes the screen whenever the search screen opens: a screen already put away
    // (an export that has just started) leaves the explorer's list as it is.
    const bool ouvert = !isHidden();
    masquer();
    if (ouvert)
        appeler(l_.finPreparationExport);
}

void EcranAide::masquer() {
    ModeAide_ = ModeAide::Aucun;
    hide();
    Aide->clear();
}
