#pragma once

#include "ActPhoto.h"
#include "CacheDates.h"
#include "ReglagesLumeno.h"
#include "RetourScan.h"
#include "TablesTrouvees.h"
#include "TraitementFichier.h"
#include "VerificationDates.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// What the configuration screen hands to a scan.
struct ParametresScan {
    QString dossierProgramme;          // where Lumeno2.mdb is and the catalogue, list and settings files go
    ReglagesLumeno reglages;           // the screen's roots and options, saved with the scan's results
    int signalRenommage = 0;           // above 0: a renaming tool started the scan
    int nombreRenommes = 0;            // files it renamed, told to the user when signalRenommage is 1
    int limiteEnregistrements = 64000; // the record limit: at most one row less than this
};

// How a scan ended.
enum class FinScan {
    Terminee,           // new catalogue, list files and settings in place: restart start-up at step B
    AucuneRacine,       // no root ticked: nothing started
    ModeleAbsent,       // no template: the user was told; restart start-up at step B
    BaseVide,           // nothing catalogued: empty catalogue, settings kept
    RacineIndisponible, // a ticked root cannot be read: everything kept
    Annulee,            // cancelled: everything kept
    ErreurEcriture,     // the catalogue or the settings could not be written: everything kept
};

struct ResultatScan {
    FinScan fin = FinScan::Terminee;
    int fichiersAcceptes = 0; // files that passed classification, written or not
    int enregistrements = 0;  // rows of the new catalogue
    int AnneeMaxi = 0;
    int AnneeMini = 9999;
    int nombreMusiques = 0;
    int indexMots = 1;
    int indexAnnees = 1;
    int indexMois = 1;
    bool signalRenommageTraite = false; // the caller resets its renaming signal to 0
    int datesLuesDesPhotos = 0;         // EXIF dates read from the photos (not from the cache)
    // Entries whose names are not UTF-8, as full paths with their odd bytes escaped ("caf\xe9.jpg"):
    // never catalogued, told to the user.
    QStringList nomsIllisibles;
    QString erreur; // detail of a failure

    // Where the time went, in milliseconds: listing the folders, working out the files, sorting
    // and writing the catalogue, writing the settings and list files.
    struct Durees {
        double parcours = 0;
        double traitement = 0;
        double catalogue = 0;
        double fichiers = 0;
        // Processor time of the thread that lists the folders, during the listing: set against
        // parcours, it tells the listing's own cost from time spent waiting for a core.
        double parcoursProcesseur = 0;
        // Part of catalogue: waiting for the photos whose dates came from the cache to be looked at.
        double attenteDates = 0;
    } durees;
};

// The catalogue scan ("Valider la Configuration"): walks the ticked roots, classifies, dates and
// words every file, and builds a new catalogue, the music and playlist lists and the settings file.
// Nothing of the previous catalogue or settings is replaced before the new ones are complete.
//
// Run it in one call (executer(), on a worker thread for instance) or in slices from a timer
// (etape() until it returns false). annuler() may be called from any thread.
class Scan {
public:
    static constexpr int ProfondeurMaxi = 8;

    Scan(ParametresScan parametres, RetourScan& retour);
    ~Scan();
    Scan(const Scan&) = delete;
    Scan& operator=(const Scan&) = delete;

    // Runs the next slice of about budgetMs milliseconds; false once the scan has ended.
    bool etape(int budgetMs = 40);
    const ResultatScan& executer();
    void annuler() {
        {
            std::lock_guard<std::mutex> verrou(verrou_);
            annule_.store(true);
        }
        publication_.notify_all();
    }

    bool termine() const { return phase_ == Phase::Finie; }
    const ResultatScan& resultat() const { return resultat_; }

private:
    enum class Phase { Depart, Parcours, Traitement, Conclusion, Finie };

    struct DossierAVisiter {
        QString chemin;
        int profondeur = 0;
    };

    void demarrer();
    bool racineSuivante();
    void parcourirDossier(const DossierAVisiter& dossier);
    // The files are worked out by helper threads while the walk goes on; the scan's own thread
    // joins them once the walk is over.
    void lancerAides();
    void travailler();
    void arreterAides();
    // Works out the next folder not yet taken; false when none is left. types: the calling
    // thread's own; dire: the scan's own thread, which tells the progress as it reads dates.
    bool traiterDossierSuivant(TypesConnus& types, bool dire = false);
    void direLectureDates();
    // Waits at most ms milliseconds for every published folder to be worked out; true once they are.
    bool aidesFinis(qint64 ms);
    void ecrireCacheDates();
    // Waits for the photos whose dates came from the cache to be looked at; false when one of them
    // changed its date, the files then being worked out again, each photo looked at first.
    bool datesDuCacheConfirmees();
    void signalerNomsIllisibles();
    void retenirDansOrdreDuParcours();
    void conclure();
    // A write that failed: told in a message box; the second one also ends the scan on it.
    void erreurEcriture(const QString& message);
    void echecEcriture(const QString& erreur, const QString& message);
    bool construireCatalogue(const QString& cheminTemporaire, const std::vector<const FichierTraite*>& ordre,
                             QStringList& lignesMusique);
    void terminer(FinScan fin);
    void liberer();
    void creerDossiersMiniatures();
    void copierVisionneuse();
    void boite(Boite::Icone icone, const QString& titre, const QString& texte);

    ParametresScan p_;
    RetourScan& retour_;
    std::atomic<bool> annule_{false};
    Phase phase_ = Phase::Depart;
    ResultatScan resultat_;
    QElapsedTimer chrono_;

    OptionsTraitement options_;
    QString cheminModele_;
    QString racineMiniatures_; // x-Lumeno/Miniatures of the first root, when thumbnails are on
    int racine_ = -1;          // index of the root being walked
    QString cheminRacine_;
    int longueurRacine_ = 0;
    QString rab_;
    std::vector<DossierAVisiter> pile_;

    // Folders in walk order and the files worked out for each; a deque keeps the addresses of the
    // folders already published while the walk adds more.
    std::deque<DossierParcouru> dossiers_;
    std::deque<std::vector<FichierTraite>> traites_;
    // Each folder's rows' texts (see ContexteDossier::reserve), kept as long as its results.
    std::deque<ReserveOctets> reserves_;
    std::mutex verrou_;
    std::condition_variable publication_;
    size_t publies_ = 0;
    size_t dossiersFinis_ = 0; // folders worked out, by any thread
    bool parcoursFini_ = false;
    std::atomic<size_t> suivant_{0};
    bool traitementCommence_ = false;
    std::atomic<int> fichiersListes_{0};
    std::atomic<int> fichiersTraites_{0};
    std::atomic<int> datesLues_{0};
    std::atomic<int> datesCherchees_{0}; // photos whose EXIF date was looked for, the cache's new size
    CacheDates cacheDates_;
    VerificationDates verification_; // looks at the files of traites_, so ends before they go
    TypesConnus typesConnus_;        // the extensions met by the scan's own thread
    std::vector<std::thread> aides_;
    std::thread liberation_;                   // frees the files' results once the scan has ended
    std::vector<const FichierTraite*> fiches_; // the rows to write, in walk order
    TablesTrouvees tables_;
    QStringList lignesPlaylists_;
};
