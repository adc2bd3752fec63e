/*
 * Runs a job over the JPEG files of a folder one step per tick of a single-shot timer, so the
 * event loop runs between steps. In fill mode each photo is read, balanced and prepared for
 * writing, and the prepared replacements are committed in groups. In rename mode a plan from
 * PlanRenommageExif is built, accepted through an optional callback, journalled, then carried out
 * one entry per tick. compteurPhoto_, chemin_ and nomBase_ hold the current photo. enCours_ gates
 * every tick, and arretDemande_ is checked at the end of each photo or move. All output goes
 * through SortiesLot callbacks, any of which may be absent.
 */
#include "LotMetadonnees.h"

#include "RenommageExif.h"

#include <EcritureProtegee.h>

#include <QDate>
#include <QDir>

namespace {

// etapeLot_ holds one of these steps; tic dispatches on it.
constexpr int kLecture = 1;
constexpr int kEquilibre = 2;
constexpr int kEcriture = 3;
constexpr int kFinPhoto = 4;
constexpr int kRenommage = 8;

} // namespace

// anneeMaxi_ (next year) is passed to the renaming plan as its latest accepted year.
LotMetadonnees::LotMetadonnees(Mode mode, QString dossier, SortiesLot sorties, QObject* parent)
    : QObject(parent), mode_(mode), dossier_(std::move(dossier)), sorties_(std::move(sorties)),
      anneeMaxi_(QDate::currentDate().year() + 1) {
    timer_.setSingleShot(true);
    timer_.setInterval(kPasParDefaut);
    connect(&timer_, &QTimer::timeout, this, &LotMetadonnees::tic);
}

// Prepared replacements not yet committed are still written when the job object goes away.
LotMetadonnees::~LotMetadonnees() {
    // The window may be gone: nothing is told any more, but what was written still takes its place.
    groupe_.valider();
}

// Commits the whole group at once and counts each photo as saved or failed; each failure is shown
// and logged with the target's name.
void LotMetadonnees::validerEnAttente() {
    if (groupe_.estVide())
        return;
    afficher(QStringLiteral("Enregistrement sur le disque de ") + QString::number(groupe_.taille()) +
             QStringLiteral(" photo(s)"));
    for (const GroupeRemplacements::Resultat& r : groupe_.valider()) {
        if (r.erreur.isEmpty()) {
            ++enregistrees_;
        } else {
            ++echecs_;
            const QString texte =
                ChargementPhoto::erreurEcriture(r.cible, FichierJpeg::messageRefus(r.cible, r.erreur));
            afficher(texte);
            journal(texte);
        }
    }
}

void LotMetadonnees::signalerEchec(const QString& texte) {
    // The photos before this one are in place first: the log keeps the order of the folder.
    validerEnAttente();
    ++echecs_;
    afficher(texte);
    journal(texte);
}

QStringList LotMetadonnees::photosDuDossier(const QString& dossier) {
    // Without QDir::CaseSensitive the pattern matches .JPG and .Jpg as well.
    return QDir(dossier).entryList({QStringLiteral("*.jpg")}, QDir::Files | QDir::Hidden,
                                   QDir::Name | QDir::IgnoreCase);
}

// Pending replacements of a previous run are committed before the counters are reset for the new
// one.
void LotMetadonnees::demarrer(const OptionsEquilibre& options) {
    validerEnAttente();
    options_ = options;
    fichiers_ = photosDuDossier(dossier_);
    compteurPhoto_ = 0;
    arretDemande_ = false;
    echecs_ = enregistrees_ = renommees_ = occupees_ = 0;
    enCours_ = true;
    // A fill killed in this folder left its hidden copies: they are no photo, and the user never
    // sees them to remove them.
    const int restes = EcritureProtegee::nettoyer(dossier_);
    if (restes > 0)
        journal(
            QString::number(restes) +
            QStringLiteral(" copie(s) temporaire(s) laissée(s) par un traitement interrompu retirée(s)."));
    afficher(QStringLiteral("Début du traitement du dossier"));
    if (mode_ == Mode::Remplissage)
        return relancer(kLecture);
    // Without a plan callback the plan is carried out as if accepted; otherwise the callback
    // answers through the continuation.
    plan_ = PlanRenommageExif::construire(dossier_, fichiers_, options_.format, anneeMaxi_);
    if (!sorties_.plan)
        return lancerRenommage(true);
    sorties_.plan(plan_, [this](bool accepte) { lancerRenommage(accepte); });
}

// Each step re-arms the single-shot timer, so exactly one step runs per tick.
void LotMetadonnees::relancer(int etape) {
    etapeLot_ = etape;
    timer_.start();
}

void LotMetadonnees::afficher(const QString& texte) {
    if (sorties_.afficher)
        sorties_.afficher(texte);
}

void LotMetadonnees::journal(const QString& texte) {
    if (sorties_.journal)
        sorties_.journal(texte);
}

void LotMetadonnees::tic() {
    timer_.stop();
    // After the end or a stop, a late tick does nothing.
    if (!enCours_)
        return;
    switch (etapeLot_) {
    case kLecture:
        return lireRemplissage();
    case kEquilibre:
        return equilibrer();
    case kEcriture:
        return ecrire();
    case kFinPhoto:
        return finPhoto();
    case kRenommage:
        return renommer();
    default:
        afficher(QStringLiteral("erreur Timer2Orientation ") + QString::number(etapeLot_));
        return;
    }
}

void LotMetadonnees::terminer(const QString& titre, const QString& texte) {
    enCours_ = false;
    if (sorties_.fin)
        sorties_.fin(titre, texte);
}

void LotMetadonnees::lireRemplissage() {
    afficher(QStringLiteral("Photo N° ") + numero() + QStringLiteral(" --- Lecture"));
    // Once the counter passes the last file, the last group is committed before the end message,
    // so its failures are counted.
    if (compteurPhoto_ >= fichiers_.size()) {
        validerEnAttente();
        afficher(QStringLiteral("Fin du traitement du dossier "));
        QString texte =
            QStringLiteral(" Fin du traitement du dossier à la Photo N° ") + QString::number(compteurPhoto_);
        if (echecs_ > 0)
            texte += QStringLiteral("\r\n\r\n") + QString::number(echecs_) +
                     QStringLiteral(
                         " photo(s) n'ont pas pu être lues ou écrites : voir le journal LumenoMaj-Exif.Log.");
        return terminer(QStringLiteral("Fin du traitement du dossier"), texte);
    }
    const QString fichier = fichiers_[compteurPhoto_];
    chemin_ = QDir(dossier_).filePath(fichier);
    nomBase_ = AnalyseNom::nomBase(fichier);
    analyse_ = AnalyseNom::analyser(nomBase_, options_.format);
    photo_ = ChargementPhoto::charger(chemin_);
    // The window gets the photo twice: once as read here, and once as balanced in equilibrer.
    if (sorties_.photoChargee)
        sorties_.photoChargee(photo_);
    if (!photo_.lue) {
        // Never saved: an unreadable photo would be rewritten with empty fields, or not at all.
        // The reasons name the photo already.
        signalerEchec(photo_.erreurLecture.contains(chemin_)
                          ? photo_.erreurLecture
                          : QStringLiteral("La photo ") + chemin_ +
                                QStringLiteral(" n'a pas pu être lue, elle est laissée telle quelle : ") +
                                photo_.erreurLecture);
        // An unreadable photo skips balancing and writing and goes straight to the end of its
        // turn.
        return relancer(kFinPhoto);
    }
    relancer(kEquilibre);
}

void LotMetadonnees::equilibrer() {
    afficher(QStringLiteral("Photo N° ") + numero() + QStringLiteral(" --- Equilibre de ") + nomBase_);
    // Equilibre updates photo_.champs in place from the name analysis and the options.
    Equilibre::equilibrer(photo_.champs, nomBase_, analyse_, options_);
    if (sorties_.photoChargee)
        sorties_.photoChargee(photo_);
    relancer(kEcriture);
}

void LotMetadonnees::ecrire() {
    QString erreur;
    RemplacementFichier remplacement(chemin_);
    // A prepared replacement joins groupe_ and is not yet on disk; validerEnAttente commits it
    // later.
    if (!ChargementPhoto::preparer(photo_, photo_.champs, remplacement, &erreur)) {
        signalerEchec(erreur);
    } else {
        groupe_.ajouter(std::move(remplacement));
        afficher(QStringLiteral("Photo N° ") + numero() + QStringLiteral(" --- Ecriture de ") + nomBase_);
    }
    relancer(kFinPhoto);
}

void LotMetadonnees::finPhoto() {
    // The group is committed early on a stop, so the photos already prepared take their place
    // before the job stops.
    if (arretDemande_ || groupe_.taille() >= kTailleGroupe || groupe_.age() >= kAgeGroupe)
        validerEnAttente();
    afficher(QStringLiteral("Photo N° ") + numero() + QStringLiteral(" --- Fin traitement de ") + nomBase_);
    if (arretDemande_) {
        enCours_ = false;
        if (sorties_.arrete)
            sorties_.arrete();
        return;
    }
    ++compteurPhoto_;
    etapeLot_ = kLecture;
    // The next photo is read in the same tick, without waiting for the timer.
    lireRemplissage();
}

void LotMetadonnees::lancerRenommage(bool accepte) {
    // A refused plan ends like a stop, with no renaming and no journal.
    if (!accepte) {
        enCours_ = false;
        if (sorties_.arrete)
            sorties_.arrete();
        return;
    }
    // indexDeplacement_ maps each plan entry to its position among the moves, or -1. For example,
    // entries [rename, skip, rename] give [0, -1, 1].
    QList<std::pair<QString, QString>> deplacements;
    indexDeplacement_.clear();
    const QDir d(dossier_);
    for (const EntreePlanExif& e : plan_.entrees) {
        indexDeplacement_.append(e.aRenommer() ? static_cast<int>(deplacements.size()) : -1);
        if (e.aRenommer())
            deplacements.append({d.filePath(e.ancien), d.filePath(e.nouveau)});
    }
    // When no entry needs a move, no journal is opened, but the walk still runs through the
    // entries to report them.
    if (!deplacements.isEmpty()) {
        QString raison =
            QStringLiteral("Aucun journal de renommage n'est prévu : aucune photo n'est renommée.");
        // With an empty cheminJournal_ no journal is made, and the walk ends with the default
        // reason before any move.
        journalRenommage_ =
            cheminJournal_.isEmpty() ? nullptr : std::make_unique<JournalRenommageExif>(cheminJournal_);
        if (!journalRenommage_ || !journalRenommage_->ouvrir(deplacements, &raison)) {
            journalRenommage_.reset();
            journal(raison);
            return terminer(QStringLiteral("Fin du traitement des dates Exif"), raison);
        }
    }
    relancer(kRenommage);
}

void LotMetadonnees::finRenommage() {
    // Closing appends "FIN", so the next start finds nothing to resume.
    if (journalRenommage_)
        journalRenommage_->fermer();
    journalRenommage_.reset();
    afficher(QStringLiteral("Fin du traitement de renommer chaque photo suivant sa date Exif."));
    QString texte = QStringLiteral("Fin du traitement de recherche de la Date Exif pour renommer les photos."
                                   "\r\n\r\nIl faudra relancer Config dans Lumeno après cette opération."
                                   "\r\n\r\nNombre de Photos Traitées : ") +
                    QString::number(compteurPhoto_);
    texte += QStringLiteral("\r\nNombre de Photos Renommées : ") + QString::number(renommees_);
    if (occupees_ > 0)
        texte += QStringLiteral("\r\nPhotos non renommées car le nouveau nom existe déjà : ") +
                 QString::number(occupees_);
    terminer(QStringLiteral("Fin du traitement des dates Exif"), texte);
}

// A dated name taken, in the plan or since: the photo keeps its name, counted and logged.
void LotMetadonnees::nomOccupe(const QString& nouveau) {
    ++occupees_;
    const QString texte = QStringLiteral("Le fichier ") + nouveau +
                          QStringLiteral(" existe déjà : la photo ") + chemin_ +
                          QStringLiteral(" n'est pas renommée.");
    afficher(texte);
    journal(texte);
}

// Here compteurPhoto_ indexes plan entries rather than folder files.
void LotMetadonnees::renommer() {
    if (compteurPhoto_ >= plan_.entrees.size())
        return finRenommage();
    const EntreePlanExif& e = plan_.entrees[compteurPhoto_];
    chemin_ = QDir(dossier_).filePath(e.ancien);
    nomBase_ = AnalyseNom::nomBase(e.ancien);
    afficher(QStringLiteral("Photo ") + numero() + QStringLiteral(" : ") + nomBase_);
    const QString nouveau = QDir(dossier_).filePath(e.nouveau);
    // A conflict already known in the plan is counted as a taken name without trying the move.
    if (e.conflit) {
        nomOccupe(e.nouveau);
    } else if (!e.aRenommer()) {
        afficher(QStringLiteral("La photo ") + chemin_ + QStringLiteral(" n'est pas renommée : ") + e.raison);
    } else {
        switch (RenommageExif::renommer(chemin_, nouveau)) {
        case RenommageExif::Resultat::Renommee: {
            ++renommees_;
            const int index = indexDeplacement_.value(compteurPhoto_);
            if (journalRenommage_)
                journalRenommage_->noterFait(index);
            afficher(nomBase_ + QStringLiteral(" est renommée : ") + AnalyseNom::nomBase(e.nouveau));
            // The callback receives index + 1, this move's 1-based position among the plan's
            // moves. A false answer drops the journal without "FIN", leaving it unfinished as a
            // kill would.
            if (apresDeplacement_ && !apresDeplacement_(index + 1)) {
                // Stopped dead: the journal stays open, as a kill leaves it.
                journalRenommage_.reset();
                enCours_ = false;
                return;
            }
            break;
        }
        case RenommageExif::Resultat::Occupee:
            nomOccupe(e.nouveau);
            break;
        case RenommageExif::Resultat::Echec: {
            const QString texte = QStringLiteral("Erreur : la photo ") + chemin_ +
                                  QStringLiteral(" n'a pas pu être renommée en ") + e.nouveau;
            afficher(texte);
            journal(texte);
            break;
        }
        }
    }
    // A requested stop closes the journal with "FIN", so the remaining moves are not offered again
    // at the next start.
    if (arretDemande_) {
        if (journalRenommage_)
            journalRenommage_->fermer();
        journalRenommage_.reset();
        enCours_ = false;
        if (sorties_.arrete)
            sorties_.arrete();
        return;
    }
    ++compteurPhoto_;
    relancer(kRenommage);
}
