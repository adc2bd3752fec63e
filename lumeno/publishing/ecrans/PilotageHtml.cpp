/*
 * Drives the HTML album generator in two ways. In the slideshow way, GenerateurHtml_Click shows
 * the project frame and HtmlSuite_Click starts generateur_. photo, media and texte then feed it
 * each shown item, and GenerateurHtmlFin_Click closes it, copying the CD files through terminer
 * when option 2 is set. In the one-go way, HtmlAlbumSelection_Click runs an AlbumUnePasse over the
 * current selection on a worker thread, which reports progress to the frame and ends in finAlbum.
 * travail_ and the shared arret_ flag are what cancelling or quitting use to stop that thread.
 */
#include "PilotageHtml.h"

#include "Boite.h"
#include "Chemins.h"
#include "CopieCd.h"
#include "EcranHtml.h"
#include "PhotoAlbum.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

namespace {

void faire(const std::function<void()>& f) {
    if (f)
        f();
}

const char kBulleLibre[] = "Double clic pour visualiser une photo du dossier";

} // namespace

// ecran must not be null: its buttons are connected at once.
PilotageHtml::PilotageHtml(EcranHtml* ecran, LiensHtml liens, QObject* parent)
    : QObject(parent), ecran_(ecran), liens_(std::move(liens)) {
    connect(ecran_->HtmlAnnul, &QPushButton::clicked, this, &PilotageHtml::HtmlAnnul_Click);
    connect(ecran_->HtmlSuite, &QPushButton::clicked, this, &PilotageHtml::HtmlSuite_Click);
    connect(ecran_->HtmlAlbumSelection, &QPushButton::clicked, this, &PilotageHtml::HtmlAlbumSelection_Click);
}

void PilotageHtml::explorateurLibre() {
    if (liens_.explorateur)
        liens_.explorateur(true, QString::fromUtf8(kBulleLibre));
}

// Screensaver mode is left first. A second start is refused while the generator runs. Otherwise
// the slideshow is paused, the frame is shown with focus on the project name, and the explorer's
// list is switched off.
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

// The frame stays shown here. finAlbum hides it once the worker thread has ended.
void PilotageHtml::HtmlAnnul_Click() {
    if (travail_) {
        // The album stops after the photos in hand and is closed with what was done.
        arret_->store(true);
        ecran_->HtmlAvancement->setText(
            QStringLiteral("Arrêt demandé : l'album est fermé avec les photos déjà faites."));
        return;
    }
    // With no album running, Annuler closes the frame, switches the explorer back on and resumes
    // the slideshow.
    ecran_->hide();
    explorateurLibre();
    faire(liens_.repriseDiaporama);
}

// The project as the frame states it: the root, the name and the three options.
ProjetHtml PilotageHtml::projetDuCadre() const {
    // appeler gives an empty string for a missing callback, so an unset racine or dossierProgramme
    // stays empty.
    ProjetHtml p;
    p.racine = appeler(liens_.racine);
    p.dossierProgramme = appeler(liens_.dossierProgramme);
    p.nom = ecran_->HtmlNomProjet->text().trimmed();
    p.option1 = ecran_->HtmlOption1->isChecked();
    p.option2 = ecran_->HtmlOption2->isChecked();
    p.option3 = ecran_->HtmlOption3->isChecked();
    p.couleurTexteHtml = appeler(liens_.couleurTexteHtml);
    return p;
}

void PilotageHtml::HtmlSuite_Click() {
    const QString refus = GenerateurHtml::refusNomProjet(ecran_->HtmlNomProjet->text());
    if (!refus.isEmpty()) {
        // The frame stays open for another name.
        ecran_->message(refus);
        return;
    }
    // A failed start is shown both in the frame and in a box.
    const GenerateurHtml::Resultat r = generateur_.demarrer(projetDuCadre());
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
    // After a successful start, items arrive later through photo, media and texte as the slideshow
    // plays.
    faire(liens_.ouvrirRecherche);
}

// In screensaver mode the call only leaves the screensaver and pauses: the generator keeps
// running. Otherwise arreter's result decides the outcome: empty gives a notice, failure gives a
// box unless silencieux, and success goes on to terminer.
void PilotageHtml::GenerateurHtmlFin_Click() {
    if (liens_.veilleActive && liens_.veilleActive()) {
        faire(liens_.quitterVeille);
        faire(liens_.pauseDiaporama);
        return;
    }
    const GenerateurHtml::Fin fin = generateur_.arreter();
    explorateurLibre();
    if (fin.vide) {
        Boite::information(QStringLiteral("Information."), fin.message);
        return;
    }
    if (!fin.ok) {
        if (!fin.silencieux)
            Boite::information(QStringLiteral("Erreur d'utilisation de création de page Html"), fin.message);
        return;
    }
    // The project folder is read after arreter, so dernierProjet_ holds the album just closed.
    dernierProjet_ = generateur_.dossierProjet();
    faire(liens_.pauseDiaporama);
    faire(liens_.ralentir);
    terminer(fin, generateur_.projet(), QString());
}

void PilotageHtml::terminer(const GenerateurHtml::Fin& fin, const ProjetHtml& projet,
                            const QString& complement) {
    // The caller's complement comes first, followed by the count of items left out of
    // Lumeno-Php-MyBase.txt.
    QString exclus = complement;
    if (fin.exclusPhp > 0)
        exclus +=
            QStringLiteral(" %1 élément(s) dont le nom, le dossier ou les mots contiennent une virgule ne "
                           "sont pas dans Lumeno-Php-MyBase.txt.")
                .arg(fin.exclusPhp);
    // Without option 2 there is a single end message. With it, the program's files are copied for
    // a CD, and the wait cursor is restored before any box is shown.
    if (!projet.option2) {
        Boite::information(
            QStringLiteral("Information."),
            GenerateurHtml::messageFin(fin, QStringLiteral("Fin de Génération de Pages Html !")) + exclus);
        return;
    }
    if (liens_.curseurAttente)
        liens_.curseurAttente(true);
    faire(liens_.effacerPhoto);
    if (liens_.messages)
        liens_.messages(QStringLiteral("Recopie des Fichiers pour réaliser le CD."),
                        QStringLiteral("Merci d'attendre 20 secondes."));
    const CopieCd::Resultat copie = CopieCd::copier(appeler(liens_.dossierProgramme), projet.album());
    if (liens_.curseurAttente)
        liens_.curseurAttente(false);
    if (!copie.ok) {
        Boite::information(QStringLiteral("Générateur de Pages Html"), copie.message);
        return;
    }
    Boite::information(
        QStringLiteral("Information."),
        GenerateurHtml::messageFin(
            fin, QStringLiteral("Fin de Génération de Pages Html avec Copie de fichiers pour votre CD.")) +
            exclus);
    if (liens_.messages)
        liens_.messages(QStringLiteral("Les Fichiers pour réaliser un CD sont copiés."),
                        QStringLiteral("Info : Le dossier x-Lumeno contient des dossiers techniques."));
}

// Ignored while a one-go album runs, and refused while the slideshow generator is active. The name
// is checked the same way as in HtmlSuite_Click.
void PilotageHtml::HtmlAlbumSelection_Click() {
    if (travail_)
        return;
    if (generateur_.actif()) {
        Boite::information(
            QStringLiteral("Attention !."),
            QStringLiteral("Le Générateur de Pages Html déjà activé. Le quitter avant de le relancer. !"));
        return;
    }
    const QString refus = GenerateurHtml::refusNomProjet(ecran_->HtmlNomProjet->text());
    if (!refus.isEmpty()) {
        ecran_->message(refus);
        return;
    }
    ProjetHtml p = projetDuCadre();
    p.racine = Chemins::sansSeparateurFinal(p.racine);
    p.copierPhotos = ecran_->HtmlCopierPhotos->isChecked();
    const QString dossier = ecran_->HtmlDossierAlbum->text().trimmed();
    if (!dossier.isEmpty()) {
        // The folder is taken with "/" separators and must be absolute and creatable. An empty
        // field leaves dossierAlbum as ProjetHtml sets it.
        p.dossierAlbum = Chemins::sansSeparateurFinal(QDir::fromNativeSeparators(dossier));
        if (QDir::isRelativePath(p.dossierAlbum) || !QDir().mkpath(p.dossierAlbum)) {
            ecran_->message(QStringLiteral("Le dossier de l'album « ") + dossier +
                            QStringLiteral(" » ne peut pas être créé : il faut choisir un dossier complet "
                                           "(depuis la racine) où l'on peut écrire."));
            return;
        }
    }
    const QList<AlbumUnePasse::Element> elements =
        liens_.selection ? liens_.selection() : QList<AlbumUnePasse::Element>{};
    // A selection without a single photo is refused, including an empty one from a missing
    // callback.
    bool photo = false;
    for (const AlbumUnePasse::Element& e : elements)
        photo = photo || e.genre == AlbumUnePasse::Genre::Photo;
    if (!photo) {
        ecran_->message(QStringLiteral("La sélection ne contient aucune photo : il faut d'abord lancer une "
                                       "Recherche, puis revenir ici."));
        return;
    }

    PhotoAlbum::Reglages r;
    r.racine = p.racine;
    // Without the racines callback, the first root alone stands for the list. A non-valid picture
    // area keeps the 900x675 default.
    r.racines = liens_.racines ? liens_.racines() : QStringList{p.racine};
    // This is the same path that finAlbum later stores in dernierProjet_.
    r.dossierProjet = Chemins::joindre(p.album(), QStringLiteral("x-Lumeno/Projets/") + p.nom);
    r.copier = p.copierPhotos;
    if (liens_.boitePhotos && liens_.boitePhotos().isValid())
        r.boitePixels = liens_.boitePhotos();
    // The worker calls preparer with its own copy of r. album, issue and arret are shared
    // pointers, so they live as long as the thread's lambda and the finished handler hold them.
    auto album = std::make_shared<AlbumUnePasse>(
        p, elements, [r](const FicheHtml& f) { return PhotoAlbum::preparer(r, f); });
    auto issue = std::make_shared<AlbumUnePasse::Issue>();
    arret_ = std::make_shared<std::atomic<bool>>(false);
    // The worker keeps this copy of the flag, so a later album that replaces arret_ cannot change
    // what this one reads.
    const std::shared_ptr<std::atomic<bool>> arret = arret_;
    QPointer<PilotageHtml> moi(this);
    // The worker waits until the frame has shown each step: the count read on screen is where a
    // stop asked for at that moment takes effect.
    const auto avancement = [moi](const AlbumUnePasse::Avancement& a) {
        QMetaObject::invokeMethod(
            moi.data(),
            [moi, a] {
                if (!moi)
                    return;
                moi->ecran_->HtmlProgression->setRange(0, a.total);
                moi->ecran_->HtmlProgression->setValue(a.faits);
                if (!moi->arret_->load())
                    moi->ecran_->HtmlAvancement->setText(AlbumUnePasse::texteAvancement(a));
            },
            Qt::BlockingQueuedConnection);
    };
    ecran_->enCours(true);
    ecran_->message(QStringLiteral("Album HTML de la sélection en cours : ") +
                    QString::number(elements.size()) +
                    QStringLiteral(" éléments. « Annuler » l'arrête avec les photos déjà faites."));
    // The worker stores executer's result in issue. The finished handler runs on this object's
    // thread, where it clears travail_ and then calls finAlbum.
    travail_ =
        QThread::create([album, issue, arret, avancement] { *issue = album->executer(*arret, avancement); });
    travail_->setObjectName(QStringLiteral("AlbumHtml"));
    connect(travail_, &QThread::finished, this, [this, issue, p] {
        travail_->deleteLater();
        travail_ = nullptr;
        finAlbum(*issue, p);
    });
    travail_->start(QThread::LowPriority);
}

// A failed start or a failed page keeps the frame open with the message and leaves the explorer
// and the slideshow as they were. Any other outcome hides the frame, switches the explorer on and
// resumes the slideshow. albumTermine is emitted on both paths.
void PilotageHtml::finAlbum(const AlbumUnePasse::Issue& issue, const ProjetHtml& projet) {
    ecran_->enCours(false);
    const bool arrete = arret_ && arret_->load();
    const QString illisibles =
        issue.illisibles > 0
            ? QStringLiteral(" %1 photo(s) illisible(s) laissée(s) de côté.").arg(issue.illisibles)
            : QString();
    if (!issue.demarre || issue.echecPage) {
        const QString m = issue.demarre ? issue.messageEchec : issue.messageDemarrage;
        ecran_->message(m);
        Boite::information(QStringLiteral("Générateur de Pages Html"), m);
        emit albumTermine();
        return;
    }
    ecran_->hide();
    explorateurLibre();
    faire(liens_.repriseDiaporama);
    if (issue.fin.vide) {
        Boite::information(QStringLiteral("Information."), issue.fin.message);
    } else if (!issue.fin.ok) {
        Boite::information(QStringLiteral("Générateur de Pages Html"), issue.fin.message);
    } else if (arrete && issue.interrompu) {
        dernierProjet_ = Chemins::joindre(projet.album(), QStringLiteral("x-Lumeno/Projets/") + projet.nom);
        Boite::information(
            QStringLiteral("Information."),
            GenerateurHtml::messageFin(
                issue.fin,
                QStringLiteral(
                    "Album arrêté à %1 éléments sur %2 : il contient les photos déjà faites. "
                    "« Album HTML de la sélection » avec le même nom de projet le reprend là où il "
                    "s'est arrêté.")
                    .arg(issue.faits)
                    .arg(issue.total)) +
                illisibles);
    } else {
        dernierProjet_ = Chemins::joindre(projet.album(), QStringLiteral("x-Lumeno/Projets/") + projet.nom);
        terminer(issue.fin, projet, illisibles);
    }
    emit albumTermine();
}

// Only a photo's failure is reported. The results of media and texte are not read.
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

// The generator's Fin is not read, so no message appears. The worker is disconnected from this
// object, so finAlbum never runs for it.
void PilotageHtml::arretSilencieux() {
    if (generateur_.actif())
        generateur_.arreter();
    if (travail_) {
        // Quit: the album is closed with what was done, without a word.
        arret_->store(true);
        travail_->disconnect(this);
        // The worker may be waiting for its last step to be shown.
        while (!travail_->wait(QDeadlineTimer(20)))
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        delete travail_;
        travail_ = nullptr;
    }
}

// A running worker never outlives the object whose frame it updates.
PilotageHtml::~PilotageHtml() {
    arretSilencieux();
}
