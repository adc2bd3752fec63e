#include "Scan.h"

#include "Catalogue.h"
#include "Chemins.h"
#include "Datation.h"
#include "EcritureEnregistrement.h"
#include "EcritureReglages.h"
#include "EcritureSure.h"
#include "ErreursSysteme.h"
#include "Horloge.h"
#include "ListeDossier.h"
#include "MessagesScan.h"
#include "Nombres.h"
#include "OrdreClefs.h"
#include "TexteFichier.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <filesystem>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int MusiquesMaxi = 1000;
// The bottom line warns from this many files below the limit on.
constexpr int MargeMessageTaille = 10;
// The scan's own thread tells how far the reading of the photos' dates is after this many.
constexpr int DatesEntreMessages = 200;

void creerDossier(const QString& chemin) {
    // A folder that exists already is fine; any other failure only costs the thumbnails there.
    ::mkdir(QFile::encodeName(chemin).constData(), 0777);
}

bool dossierLisible(const QString& chemin) {
    const QFileInfo info(chemin);
    return info.isDir() && info.isReadable() && info.isExecutable();
}

// Flushes a finished file to the disk before it is renamed into place.
bool synchroniser(const QString& chemin) {
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool remplacer(const QString& source, const QString& cible, QString* erreur) {
    // The temporary file was made private; the catalogue is an ordinary file of the program folder.
    QFile::setPermissions(source, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::ReadOther);
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(source).toStdString(), QFile::encodeName(cible).toStdString(),
                            ec);
    if (ec && erreur)
        *erreur = ErreursSysteme::depuisErrno(ec.value());
    return !ec;
}

// The rows in key order, equal keys in walk order: sorting is the one step between working out the
// files and writing the catalogue.
std::vector<const FichierTraite*> enOrdreDesClefs(const std::vector<const FichierTraite*>& fiches) {
    std::vector<QByteArrayView> clefs;
    clefs.reserve(fiches.size());
    for (const FichierTraite* f : fiches)
        clefs.emplace_back(f->clefRepliee);
    std::vector<const FichierTraite*> ordre;
    ordre.reserve(fiches.size());
    for (const std::uint32_t i : OrdreClefs::ordonner(clefs))
        ordre.push_back(fiches[i]);
    return ordre;
}

// Processor time of the calling thread, in milliseconds.
double tempsProcesseurFil() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

} // namespace

Scan::Scan(ParametresScan parametres, RetourScan& retour) : p_(std::move(parametres)), retour_(retour) {}

Scan::~Scan() {
    arreterAides();
    if (liberation_.joinable())
        liberation_.join();
}

const ResultatScan& Scan::executer() {
    while (etape(1000)) {
    }
    return resultat_;
}

bool Scan::etape(int budgetMs) {
    switch (phase_) {
    case Phase::Depart:
        demarrer();
        return phase_ != Phase::Finie;
    case Phase::Parcours: {
        QElapsedTimer chrono;
        chrono.start();
        chrono_.start();
        const double processeur = tempsProcesseurFil();
        while (!annule_.load()) {
            if (pile_.empty()) {
                if (!racineSuivante()) {
                    phase_ = Phase::Traitement;
                    break;
                }
                continue;
            }
            const DossierAVisiter dossier = std::move(pile_.back());
            pile_.pop_back();
            parcourirDossier(dossier);
            if (chrono.elapsed() >= budgetMs)
                break;
        }
        resultat_.durees.parcours += chrono_.nsecsElapsed() / 1e6;
        resultat_.durees.parcoursProcesseur += tempsProcesseurFil() - processeur;
        retour_.progression({int(dossiers_.size()), 0});
        if (annule_.load())
            terminer(FinScan::Annulee);
        return phase_ != Phase::Finie;
    }
    case Phase::Traitement: {
        QElapsedTimer chrono;
        chrono.start();
        if (!traitementCommence_) {
            traitementCommence_ = true;
            std::lock_guard<std::mutex> verrou(verrou_);
            parcoursFini_ = true;
        }
        publication_.notify_all();
        // This thread takes its share of the folders; the first scan of a camera collection reads
        // the photos' dates, so it tells how far it is.
        bool reste = true;
        while (!annule_.load() && (reste = traiterDossierSuivant(typesConnus_, true)) &&
               chrono.elapsed() < budgetMs) {
        }
        // Nothing left to take, but folders may still be in the helpers' hands (a phone keeps
        // thousands of photos in one): the slice waits for them rather than the whole of them.
        if (!annule_.load() && !reste)
            reste = !aidesFinis(budgetMs - chrono.elapsed());
        if (!annule_.load() && reste) {
            resultat_.durees.traitement += chrono.nsecsElapsed() / 1e6;
            direLectureDates();
            return true;
        }
        arreterAides();
        if (!annule_.load())
            direLectureDates();
        if (annule_.load()) {
            terminer(FinScan::Annulee);
            return false;
        }
        if (cacheDates_.taille() > 0 && !options_.regarderAvantCache)
            verification_.lancer(traites_, options_.AnneeMaxi);
        retenirDansOrdreDuParcours();
        resultat_.durees.traitement += chrono.nsecsElapsed() / 1e6;
        retour_.progression({int(dossiers_.size()), resultat_.fichiersAcceptes});
        phase_ = Phase::Conclusion;
        return true;
    }
    case Phase::Conclusion:
        conclure();
        return phase_ != Phase::Finie;
    case Phase::Finie:
        return false;
    }
    return false;
}

void Scan::boite(Boite::Icone icone, const QString& titre, const QString& texte) {
    Boite::Message m;
    m.icone = icone;
    m.titre = titre;
    m.texte = texte;
    retour_.boite(m);
}

void Scan::terminer(FinScan fin) {
    resultat_.fin = fin;
    resultat_.datesLuesDesPhotos = datesLues_.load();
    resultat_.indexMots = tables_.indexMots();
    resultat_.indexAnnees = tables_.indexAnnees();
    resultat_.indexMois = tables_.indexMois();
    if (fin != FinScan::AucuneRacine)
        retour_.moment(RetourScan::Moment::Fin);
    phase_ = Phase::Finie;
    liberer();
}

void Scan::demarrer() {
    const ReglagesLumeno& r = p_.reglages;
    if (std::none_of(r.racines.begin(), r.racines.end(), [](const RacineCatalogue& c) { return c.cochee; })) {
        retour_.messageConfig(MessagesScan::aucuneRacine());
        terminer(FinScan::AucuneRacine);
        return;
    }
    retour_.compagnon(RetourScan::Animation::Lecture);
    retour_.moment(RetourScan::Moment::Debut);
    retour_.message(MessagesScan::lecture());
    retour_.messageBas(QString());

    cheminModele_ = Chemins::joindre(p_.dossierProgramme, QStringLiteral("Lumeno2.mdb"));
    const QFileInfo modele(cheminModele_);
    if (!modele.isFile() || modele.size() < Catalogue::TailleMiniModele) {
        boite(Boite::Icone::Information, MessagesScan::titreModeleAbsent(),
              MessagesScan::modeleAbsent(p_.dossierProgramme));
        terminer(FinScan::ModeleAbsent);
        return;
    }

    // A root that is not there (an unplugged disk) would empty its part of the catalogue: nothing
    // is replaced then.
    for (const RacineCatalogue& c : r.racines) {
        if (c.cochee && !dossierLisible(Chemins::sansSeparateurFinal(c.chemin))) {
            resultat_.erreur = c.chemin;
            boite(Boite::Icone::Information, MessagesScan::titreRacineIndisponible(),
                  MessagesScan::racineIndisponible(c.chemin));
            terminer(FinScan::RacineIndisponible);
            return;
        }
    }

    if (r.ConfigCheck11) {
        creerDossiersMiniatures();
        copierVisionneuse();
    }
    options_.format = analyserFormat(r.formatPhotos1);
    options_.genres.texte = r.texteCheck16;
    options_.genres.musique = r.ConfigCheck8;
    options_.genres.video = r.ConfigCheck6;
    options_.genres.quickTime = r.quickTimeCheck17;
    options_.triAlpha = r.configCheckTri;
    options_.AnneeMaxi = Horloge::anneeMaxiPhotos();
    options_.dateAppareil = r.dateAppareil;
    if (r.dateAppareil) {
        cacheDates_ = CacheDates::lire(p_.dossierProgramme);
        options_.cacheDates = &cacheDates_;
    }
    phase_ = Phase::Parcours;
    lancerAides();
}

void Scan::creerDossiersMiniatures() {
    const QString racine = Chemins::sansSeparateurFinal(p_.reglages.racines[0].chemin);
    if (racine.isEmpty())
        return;
    const QString xLumeno = Chemins::joindre(racine, QStringLiteral("x-Lumeno"));
    creerDossier(xLumeno);
    creerDossier(xLumeno + QStringLiteral("/Lumeno"));
    creerDossier(xLumeno + QStringLiteral("/Lumeno/Html"));
    creerDossier(xLumeno + QStringLiteral("/Miniatures"));
    creerDossier(xLumeno + QStringLiteral("/Miniatures/Lumeno-Bin"));
    racineMiniatures_ = xLumeno + QStringLiteral("/Miniatures");
}

void Scan::copierVisionneuse() {
    const QString racine = Chemins::sansSeparateurFinal(p_.reglages.racines[0].chemin);
    const QString xLumeno = Chemins::joindre(racine, QStringLiteral("x-Lumeno"));
    if (QFile::exists(xLumeno + QStringLiteral("/i_view32.exe")))
        return;
    for (const QString& nom : {QStringLiteral("i_view32.exe"), QStringLiteral("i_view32.ini")}) {
        const QString source = Chemins::joindre(p_.dossierProgramme, nom);
        if (QFile::exists(source))
            EcritureSure::copier(source, Chemins::joindre(xLumeno, nom), nullptr,
                                 EcritureSure::Donnees::Programme);
    }
}

bool Scan::racineSuivante() {
    while (++racine_ < int(p_.reglages.racines.size())) {
        const RacineCatalogue& c = p_.reglages.racines[racine_];
        if (!c.cochee)
            continue;
        cheminRacine_ = Chemins::sansSeparateurFinal(c.chemin);
        longueurRacine_ = longueurRacine(cheminRacine_);
        rab_ = Nombres::texteSigne(longueurRacine_);
        pile_.push_back({cheminRacine_, 0});
        return true;
    }
    return false;
}

void Scan::parcourirDossier(const DossierAVisiter& dossier) {
    // Our own folders (thumbnails, HTML projects) are never catalogued, nor is anything below them.
    if (dossier.chemin.contains(QLatin1String("x-Lumeno")) ||
        (dossier.profondeur > 0 && estDossierSysteme(dossier.chemin)))
        return;
    const QString relatif = dossier.profondeur == 0 ? QString() : dossier.chemin.mid(longueurRacine_ + 1);
    if (racine_ == 0 && !racineMiniatures_.isEmpty() && dossier.profondeur > 0)
        creerDossier(Chemins::joindre(racineMiniatures_, relatif));
    retour_.messageBas(dossier.chemin);

    ListeDossier liste = listerDossier(dossier.chemin, false);
    if (!liste.lisible)
        return; // an unreadable folder costs its own files only
    for (const QString& nom : liste.restes)
        QFile::remove(Chemins::joindre(dossier.chemin, nom));
    for (const QByteArray& nom : liste.illisibles)
        resultat_.nomsIllisibles.append(Chemins::joindre(dossier.chemin, nomEchappe(nom)));
    if (!liste.fichiersLus.vide()) {
        fichiersListes_.fetch_add(int(liste.fichiersLus.taille()), std::memory_order_relaxed);
        std::lock_guard<std::mutex> verrou(verrou_);
        dossiers_.push_back(
            {dossier.chemin, relatif, longueurRacine_, rab_, {}, std::move(liste.fichiersLus)});
        traites_.emplace_back();
        reserves_.emplace_back();
        publies_ = dossiers_.size();
    }
    publication_.notify_one();
    if (dossier.profondeur < ProfondeurMaxi) {
        for (auto it = liste.sousDossiers.crbegin(); it != liste.sousDossiers.crend(); ++it)
            pile_.push_back({Chemins::joindre(dossier.chemin, *it), dossier.profondeur + 1});
    }
}

void Scan::lancerAides() {
    // Each file is worked out on its own, so the folders are shared among the processor's cores;
    // what depends on order is taken afterwards, in walk order.
    const unsigned coeurs = std::clamp(std::thread::hardware_concurrency(), 2u, 4u);
    for (unsigned k = 1; k < coeurs; ++k)
        aides_.emplace_back([this] { travailler(); });
}

void Scan::travailler() {
    TypesConnus types;
    while (traiterDossierSuivant(types)) {
    }
}

void Scan::direLectureDates() {
    if (datesLues_.load() > 0)
        retour_.messageBas(MessagesScan::lectureDates(fichiersTraites_.load(), fichiersListes_.load()));
}

bool Scan::traiterDossierSuivant(TypesConnus& types, bool dire) {
    const size_t i = suivant_.fetch_add(1);
    DossierParcouru* dossier = nullptr;
    std::vector<FichierTraite>* sortie = nullptr;
    ReserveOctets* reserve = nullptr;
    {
        std::unique_lock<std::mutex> verrou(verrou_);
        publication_.wait(verrou, [&] { return i < publies_ || parcoursFini_ || annule_.load(); });
        if (i >= publies_ || annule_.load())
            return false;
        dossier = &dossiers_[i];
        sortie = &traites_[i];
        reserve = &reserves_[i];
    }
    // Only this thread touches the folder now (the walk has moved on).
    if (!dossier->fichiersLus.vide()) {
        dossier->fichiers = dossier->fichiersLus.trier();
        dossier->fichiersLus = NomsLus();
    }
    sortie->reserve(dossier->fichiers.size());
    ContexteDossier contexte = preparerDossier(options_, *dossier, &types);
    contexte.reserve = reserve;
    int traites = 0, cherchees = 0, lues = 0; // traites: files not yet counted in fichiersTraites_
    for (const QString& nom : dossier->fichiers) {
        // A cancelled scan keeps nothing: a folder of thousands of photos is not read to its end.
        if (annule_.load(std::memory_order_relaxed))
            break;
        ++traites;
        FichierTraite& f = sortie->emplace_back();
        if (traiterFichier(options_, *dossier, contexte, nom, f)) {
            cherchees += f.dateCherchee;
            // Reading a date from a photo is slow: how far the scan is gets counted at once, so
            // that a folder of thousands of photos shows its progress.
            if (f.dateLueDuFichier) {
                datesLues_.fetch_add(1, std::memory_order_relaxed);
                fichiersTraites_.fetch_add(std::exchange(traites, 0), std::memory_order_relaxed);
                if (dire && ++lues % DatesEntreMessages == 0)
                    direLectureDates();
            }
        } else {
            sortie->pop_back();
        }
    }
    fichiersTraites_.fetch_add(traites, std::memory_order_relaxed);
    if (cherchees > 0)
        datesCherchees_.fetch_add(cherchees, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> verrou(verrou_);
        ++dossiersFinis_;
    }
    publication_.notify_all();
    return true;
}

bool Scan::aidesFinis(qint64 ms) {
    std::unique_lock<std::mutex> verrou(verrou_);
    return publication_.wait_for(verrou, std::chrono::milliseconds(std::max<qint64>(ms, 0)),
                                 [this] { return dossiersFinis_ >= publies_ || annule_.load(); });
}

void Scan::arreterAides() {
    {
        std::lock_guard<std::mutex> verrou(verrou_);
        parcoursFini_ = true;
    }
    publication_.notify_all();
    for (std::thread& t : aides_)
        t.join();
    aides_.clear();
}

void Scan::retenirDansOrdreDuParcours() {
    const QByteArray motsVides = EcritureEnregistrement::MotsVides.toUtf8();
    // Files of a folder often share one list of words with the file before (the same list, not
    // only the same words): those words are in the table already, or were turned away for good.
    const QString* motsDejaVus = nullptr;
    // Most words are the very texts of the words made once for a folder: a word whose text (its
    // address and length, alive as long as the files' results) was given to the table before needs
    // no hashing.
    struct Vu {
        const QChar* texte = nullptr;
        qsizetype taille = 0;
    };
    std::array<Vu, 256> vus{};
    for (std::vector<FichierTraite>& dossier : traites_) {
        for (FichierTraite& f : dossier) {
            if (f.playlist) {
                lignesPlaylists_.append(f.chemin());
                continue;
            }
            tables_.ajouterAnnee(f.cleAnnee);
            tables_.ajouterMois(f.cleMois);
            // Once the word table is nearly full, later files get no words at all.
            if (tables_.motsAcceptes()) {
                if (f.mots.constData() != motsDejaVus) {
                    for (const QString& mot : f.mots) {
                        Vu& vu = vus[(quintptr(mot.constData()) >> 4) % vus.size()];
                        if (vu.texte == mot.constData() && vu.taille == mot.size())
                            continue;
                        tables_.ajouterMot(mot);
                        vu = {mot.constData(), mot.size()};
                    }
                    motsDejaVus = f.mots.isEmpty() ? nullptr : f.mots.constData();
                }
            } else {
                f.ligne.Mots = motsVides;
            }
            ++resultat_.fichiersAcceptes;
            if (resultat_.fichiersAcceptes < p_.limiteEnregistrements)
                fiches_.push_back(&f);
        }
    }
}

void Scan::liberer() {
    verification_.arreter();
    arreterAides();
    fiches_.clear();
    pile_.clear();
    // What was worked out for tens of thousands of files takes a while to free: another thread
    // does it while the program takes up the new catalogue.
    if (!liberation_.joinable() && !traites_.empty()) {
        liberation_ = std::thread([traites = std::move(traites_), dossiers = std::move(dossiers_),
                                   reserves = std::move(reserves_)]() mutable {
            traites.clear();
            reserves.clear();
            dossiers.clear();
        });
    }
    traites_.clear();
    reserves_.clear();
    dossiers_.clear();
}

bool Scan::construireCatalogue(const QString& chemin, const std::vector<const FichierTraite*>& ordre,
                               QStringList& lignesMusique) {
    try {
        Catalogue catalogue(chemin);
        catalogue.modeConstruction();
        SqliteTransaction transaction(catalogue.base());
        std::vector<const LigneCatalogue*> lignes;
        lignes.reserve(ordre.size());
        for (const FichierTraite* fiche : ordre)
            lignes.push_back(&fiche->ligne);
        catalogue.ecrireLignes(lignes, 1);
        const int tri = int(lignes.size());
        for (const FichierTraite* fiche : ordre) {
            const FichierTraite& f = *fiche;
            const int annee = f.ligne.Annee;
            if (annee > 1800 && annee < 2200) {
                resultat_.AnneeMaxi = std::max(resultat_.AnneeMaxi, annee);
                resultat_.AnneeMini = std::min(resultat_.AnneeMini, annee);
            }
            if (lignesMusique.size() < MusiquesMaxi && f.listeMusique) {
                const int v = f.ligne.Valide;
                const bool dateIncertaine = v == 2 || v == 3 || v == 4;
                lignesMusique.append((dateIncertaine ? QStringLiteral("1") : QStringLiteral("0")) +
                                     f.chemin());
            }
        }
        for (const QString& mot : tables_.motsPourCatalogue())
            catalogue.ajouterMotTrouve(mot);
        for (const QString& annee : tables_.anneesPourCatalogue())
            catalogue.ajouterAnneeTrouvee(annee);
        for (const QString& mois : tables_.moisPourCatalogue())
            catalogue.ajouterMoisTrouve(mois);
        transaction.commit();
        resultat_.enregistrements = tri;
    } catch (const SqliteError& e) {
        // The engine's text is English and quotes the statement: the user reads the reason.
        resultat_.erreur = ErreursSysteme::depuisSqlite(e.code());
        return false;
    }
    if (!synchroniser(chemin)) {
        resultat_.erreur = QStringLiteral("synchronisation");
        return false;
    }
    return true;
}

void Scan::ecrireCacheDates() {
    resultat_.datesLuesDesPhotos = datesLues_.load();
    if (!options_.dateAppareil)
        return;
    const qsizetype cherchees = datesCherchees_.load();
    // Nothing new and nothing gone: the cache on disk is already this one.
    if (resultat_.datesLuesDesPhotos == 0 && cherchees == cacheDates_.taille())
        return;
    // The photos looked at this time; those gone since the last scan drop out.
    std::vector<CacheDates::Ligne> lignes;
    lignes.reserve(size_t(cherchees));
    for (const std::vector<FichierTraite>& dossier : traites_) {
        for (const FichierTraite& f : dossier) {
            if (f.dateCherchee)
                lignes.push_back({f.dossier->chemin, f.nomFichier, f.date});
        }
    }
    // A cache that cannot be written costs the next scan its speed only.
    CacheDates::ecrire(p_.dossierProgramme, lignes);
}

bool Scan::datesDuCacheConfirmees() {
    QElapsedTimer attente;
    attente.start();
    const VerificationDates::Bilan bilan = verification_.attendre();
    resultat_.durees.attenteDates += attente.nsecsElapsed() / 1e6;
    datesLues_.fetch_add(bilan.datesLues, std::memory_order_relaxed);
    if (!bilan.lignesChangees)
        return true;
    // Rare (a photo's date rewritten in place): the work since the walk starts again, and what the
    // rows gave the lists and counts is forgotten.
    options_.regarderAvantCache = true;
    for (std::vector<FichierTraite>& fichiers : traites_)
        fichiers.clear();
    for (ReserveOctets& reserve : reserves_)
        reserve = ReserveOctets();
    suivant_ = 0;
    dossiersFinis_ = 0;
    fichiersTraites_ = 0;
    datesLues_ = 0;
    datesCherchees_ = 0;
    tables_ = TablesTrouvees();
    fiches_.clear();
    lignesPlaylists_.clear();
    resultat_.fichiersAcceptes = 0;
    resultat_.AnneeMaxi = 0;
    resultat_.AnneeMini = 9999;
    phase_ = Phase::Traitement;
    lancerAides();
    return false;
}

void Scan::signalerNomsIllisibles() {
    if (!resultat_.nomsIllisibles.isEmpty())
        boite(Boite::Icone::Information, MessagesScan::titreNomsIllisibles(),
              MessagesScan::nomsIllisibles(resultat_.nomsIllisibles));
}

void Scan::erreurEcriture(const QString& message) {
    boite(Boite::Icone::Critique, MessagesScan::titreErreurEcriture(), message);
}

void Scan::echecEcriture(const QString& erreur, const QString& message) {
    resultat_.erreur = erreur;
    erreurEcriture(message);
    terminer(FinScan::ErreurEcriture);
}

void Scan::conclure() {
    chrono_.start();
    const QString cheminCatalogue = Chemins::joindre(p_.dossierProgramme, QStringLiteral("Lumeno1.mdb"));

    // The new catalogue starts as a copy of the template beside the live one, and takes its place
    // only once complete.
    QTemporaryFile temporaire(Chemins::joindre(p_.dossierProgramme, QStringLiteral("Lumeno1.mdb.XXXXXX")));
    QFile modele(cheminModele_);
    if (!temporaire.open() || !modele.open(QIODevice::ReadOnly) ||
        temporaire.write(modele.readAll()) != modele.size() || !temporaire.flush()) {
        const QString raison = ErreursSysteme::depuisFichier(temporaire);
        echecEcriture(raison, MessagesScan::erreurBase(raison));
        return;
    }
    temporaire.close();
    const QString cheminTemporaire = temporaire.fileName();

    retour_.messageBas(MessagesScan::tri());
    retour_.compagnon(RetourScan::Animation::Traitement);

    auto ecrireListes = [&](const QStringList& musiques) {
        const QString lumeno4 = Chemins::joindre(p_.dossierProgramme, QStringLiteral("Lumeno4.ini"));
        const QString lumeno7 = Chemins::joindre(p_.dossierProgramme, QStringLiteral("Lumeno7.ini"));
        QString erreur;
        // A name with a line break would read as two lines of a list: it stays out, and is named (a
        // music line starts with its one-character flag).
        QStringList ecartes;
        const auto sansControle = [&ecartes](const QStringList& lignes, int drapeau) {
            QStringList gardees;
            for (const QString& l : lignes) {
                if (TexteFichier::aUnControle(l))
                    ecartes << TexteFichier::visible(l.mid(drapeau));
                else
                    gardees << l;
            }
            return gardees;
        };
        // The lists are rebuilt at the next scan: their failure is told and the scan goes on.
        if (!TexteFichier::ecrire(lumeno4, sansControle(musiques, 1), &erreur))
            erreurEcriture(MessagesScan::erreurListe(lumeno4, erreur));
        if (!TexteFichier::ecrire(lumeno7, sansControle(lignesPlaylists_, 0), &erreur))
            erreurEcriture(MessagesScan::erreurListe(lumeno7, erreur));
        if (!ecartes.isEmpty())
            boite(Boite::Icone::Information, MessagesScan::titreNomsControle(),
                  MessagesScan::nomsControle(ecartes));
    };

    if (fiches_.empty()) {
        // Nothing catalogued: the empty catalogue replaces the old one and the settings stay.
        QString erreur;
        if (!remplacer(cheminTemporaire, cheminCatalogue, &erreur)) {
            echecEcriture(erreur, MessagesScan::erreurBase(erreur));
            return;
        }
        temporaire.setAutoRemove(false);
        ecrireListes({});
        QString dossier;
        for (const RacineCatalogue& c : p_.reglages.racines) {
            if (c.cochee) {
                dossier = c.chemin;
                break;
            }
        }
        boite(Boite::Icone::Information, MessagesScan::titreBaseVide(), MessagesScan::baseVide(dossier));
        signalerNomsIllisibles();
        terminer(FinScan::BaseVide);
        return;
    }

    if (resultat_.fichiersAcceptes > p_.limiteEnregistrements - MargeMessageTaille)
        retour_.messageBas(
            MessagesScan::limiteDepassee(p_.limiteEnregistrements, resultat_.fichiersAcceptes));

    // Rows go in in key order, so each one's position is known as it is written; equal keys keep
    // the order in which the walk met them.
    const std::vector<const FichierTraite*> ordre = enOrdreDesClefs(fiches_);
    QStringList musiques;
    if (annule_.load() || !construireCatalogue(cheminTemporaire, ordre, musiques)) {
        if (annule_.load()) {
            terminer(FinScan::Annulee);
        } else {
            echecEcriture(resultat_.erreur, MessagesScan::erreurBase(resultat_.erreur));
        }
        return;
    }
    if (!datesDuCacheConfirmees())
        return;
    resultat_.nombreMusiques = int(musiques.size());
    resultat_.durees.catalogue = chrono_.nsecsElapsed() / 1e6;
    chrono_.start();

    retour_.messageBas(MessagesScan::sauvegarde());
    retour_.moment(RetourScan::Moment::ConfigurationMasquee);
    retour_.compagnon(RetourScan::Animation::Anime);

    ReglagesLumeno reglages = p_.reglages;
    reglages.formatDeclare = options_.format.declare;
    ResultatsScan resultats;
    resultats.nombreEnregistrements = resultat_.enregistrements + 1;
    resultats.AnneeMaxi = resultat_.AnneeMaxi;
    resultats.AnneeMini = resultat_.AnneeMini;
    resultats.nombreMusiques = resultat_.nombreMusiques;
    resultats.nombreMots = tables_.indexMots();
    resultats.nombreAnnees = tables_.indexAnnees();
    resultats.nombreMois = tables_.indexMois();
    resultats.dateScan = Horloge::aujourdhui();
    QString erreur;
    if (!ecrireReglages(p_.dossierProgramme, resultats, reglages, &erreur)) {
        echecEcriture(erreur,
                      MessagesScan::erreurReglages(
                          Chemins::joindre(p_.dossierProgramme, QStringLiteral("Lumeno1.txt")), erreur));
        return;
    }

    retour_.message(MessagesScan::classementMots());
    if (!remplacer(cheminTemporaire, cheminCatalogue, &erreur)) {
        echecEcriture(erreur, MessagesScan::erreurBase(erreur));
        return;
    }
    temporaire.setAutoRemove(false);
    ecrireListes(musiques);
    ecrireCacheDates();
    resultat_.durees.fichiers = chrono_.nsecsElapsed() / 1e6;

    retour_.moment(RetourScan::Moment::Fin);
    if (p_.signalRenommage > 0) {
        retour_.message(QString());
        retour_.messageBas(QString());
        if (p_.signalRenommage == 1)
            boite(Boite::Icone::Information, MessagesScan::titreRenommage(),
                  MessagesScan::renommage(p_.nombreRenommes));
        resultat_.signalRenommageTraite = true;
    }
    signalerNomsIllisibles();
    retour_.compagnon(RetourScan::Animation::Arret);
    retour_.message(MessagesScan::activation());
    retour_.messageBas(QString());
    resultat_.fin = FinScan::Terminee;
    resultat_.indexMots = tables_.indexMots();
    resultat_.indexAnnees = tables_.indexAnnees();
    resultat_.indexMois = tables_.indexMois();
    phase_ = Phase::Finie;
    liberer();
}
