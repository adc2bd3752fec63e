/*
 * Runs the update in two phases, each a sequence of numbered steps: tick performs the step named
 * by e_.CompteurEtape and then advances it. The ActionsMiseAJour callbacks in a_ start and stop
 * the timer, show messages and reach the window. Phase 1, begun by demarrerPhase1, reads the
 * request left in the program folder and may wait for a web download, whose unpacked folder
 * RetourRegistre then gives as source. It then copies the main program, resets the catalogue and
 * updates the screen saver. Phase 2, begun by demarrerPhase2, copies the complements and removes
 * the download's temporary files. Steps that wait on outside work stop the timer, and the matching
 * Retour method starts it again.
 */
#include "PilotageMiseAJour.h"

#include "BoiteMaj.h"
#include "CopieFichiers.h"
#include "FichiersEchange.h"
#include "JournalMaj.h"
#include "LignesTexte.h"
#include "RestesMiseAJour.h"
#include "VersionProgramme.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

// Ends the line logged when a step has nothing to copy because the source is the program folder.
const QString kIdentique = QStringLiteral(" dans ce contexte (source identique à la cible).");

// A complement of phase 2: copied only when the program folder lacks it, or always.
struct Complement {
    const char* nom;
    // True when the complement is copied even over a file already present.
    bool toujours;
    // Appended to the copy's log line.
    const char* suffixe;
};

// Copied in this order by etapeComplements2; fichiersSourceNonCopies counts every name here as
// known.
constexpr Complement kComplements[] = {
    {"Lumeno-Attente.gif", false, " (icone bouton)."},
    {"Lumeno-Accueil.htm", false, " (icone bouton)."},
    {"Lumeno-Accueil-Miniatures.htm", false, " (icone bouton)."},
    {"Lumeno-page.htm", false, " (icone bouton)."},
    {"Lumeno-Miniatures.htm", false, " (icone bouton)."},
    {"Autostart.exe", false, " (icone bouton)."},
    {"LisezMoi.htm", true, " (fichiers CD)."},
    {"autorun.inf", false, " (icone bouton)."},
    {"autostart.ini", false, " (icone bouton)."},
    {"LisezMoi-CD.txt", true, " (fichiers CD)."},
    {"Lumeno1.xls", true, " (fichier Statistiques)."},
    {"i_view32.exe", true, " (Irfanview exe)."},
    {"i_view32.ini", true, " (Irfanview ini)."},
    {"Fond.jpg", false, " (icone bouton)."},
    {"Flag.gif", false, " (icone bouton)."},
    {"Flag2.gif", false, " (icone bouton)."},
    {"Flag4.gif", false, " (icone bouton)."},
    {"Flag5.gif", false, " (icone bouton)."},
    {"Flag6.gif", false, " (icone bouton)."},
    {"Fleche1.gif", false, " (icone bouton)."},
    {"Fleche2.gif", false, " (icone bouton)."},
    {"LineScroller.js", false, " (icone bouton)."},
    {"Lumeno-Titre.htm", false, " (icone bouton)."},
    {"Lumeno-Logo.jpg", true, " (icone titre)."},
};

// The files of the program folder made writable at the start of phase 1.
constexpr const char* kFichiersModifiables[] = {
    "i_view32.exe",
    "i_view32.ini",
    "fond.jpg",
    "LisezMoi.htm",
    "Lumeno-Accueil.htm",
    "Lumeno-Accueil-Miniatures.htm",
    "Lumeno-page.htm",
    "Autostart.exe",
    "Lumeno-Titre.htm",
    "Lumeno1.xls",
    "LineScroller.js",
    "Flag2.gif",
    "Flag4.gif",
    "Flag5.gif",
    "Flag6.gif",
    "Lumeno-Logo.jpg",
    "autorun.inf",
    "autostart.ini",
    "Lumeno-Miniatures.htm",
    "LisezMoi.txt",
    "LisezMoi-CD.txt",
    "Flag.gif",
    "LumenoLog4.tmp",
    "Fleche1.gif",
    "Fleche2.gif",
    "Lumeno-Attente.gif",
    "LumenoLog5.tmp",
};

QString joindre(const QString& dossier, const QString& nom) {
    return FichiersEchange::chemin(dossier, nom);
}

// The file of a folder whose name matches, whatever its case (files made on Windows, or by another
// version, may differ in case only); empty when there is none.
QString sansCasse(const QString& dossier, const QString& nom) {
    // The exact spelling is tried first, so the folder is listed only when it fails; hidden files
    // count, and among several matches the first one listed wins.
    const QString exact = joindre(dossier, nom);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList noms = QDir(dossier).entryList(QDir::Files | QDir::Hidden);
    for (const QString& n : noms)
        if (n.compare(nom, Qt::CaseInsensitive) == 0)
            return joindre(dossier, n);
    return {};
}

// The hand-overs of each phase to Lumeno, for the guard against loops.
const QString kRelancePhase1 = QStringLiteral("maj-phase1");
const QString kRelancePhase2 = QStringLiteral("maj-phase2");

// The last line of each phase, by which an interrupted run is recognised in the log.
const QString kFinPhase1 = QStringLiteral(" et lancement de Lumeno en phase intermédiaire.");
// kFinPhase1 is matched at a line's end, kFinPhase2 and kDebutPhase1 at a line's start.
const QString kFinPhase2 = QStringLiteral("Fin de la mise à jour grâce au logiciel de Mise à jour : ");
const QString kDebutPhase1 = QStringLiteral("Début de la mise à jour grâce au logiciel de Mise à jour : ");

QString premiereLigne(const QString& fichier, bool* ok = nullptr) {
    const LignesTexte::Lecture l = LignesTexte::lire(fichier);
    if (ok)
        *ok = l.ok;
    // Empty when the file has no line or could not be read; ok tells the two apart.
    return l.lignes.value(0).trimmed();
}

} // namespace

const QString PilotageMiseAJour::kVersionMaj =
    QStringLiteral("Version V5.5 - 30 mai 2010 pour Vista et Seven");
// The name the download watcher looks for, also appended to the download address.
const QString PilotageMiseAJour::kNomArchive = QStringLiteral("Lumeno00.zip");
// etapeNettoyage removes a folder only when its name starts with this.
const QString PilotageMiseAJour::kPrefixeDossierDezippe = QStringLiteral("Lumeno-maj-");

PilotageMiseAJour::PilotageMiseAJour(QString dossierProgramme, JournalMaj& journal, ActionsMiseAJour actions,
                                     QString dossierVeille)
    : journal_(journal), a_(std::move(actions)), dossierVeille_(std::move(dossierVeille)) {
    e_.DossierProgramme = std::move(dossierProgramme);
    // Until a request names another folder, the source is the program folder, which the copy steps
    // treat as nothing to copy.
    e_.DossierSource = e_.DossierProgramme;
}

void PilotageMiseAJour::appeler(const std::function<void()>& action) {
    if (action)
        action();
}

void PilotageMiseAJour::messages(const QString& message2, const QString& message3) {
    if (!a_.message)
        return;
    // Both lines are set together; an empty text clears its line.
    a_.message(2, message2);
    a_.message(3, message3);
}

void PilotageMiseAJour::journal(const QString& ligne) {
    // Lines are dropped while the log is closed: before a phase opens it and after finDePhase.
    if (e_.journalOuvert)
        journal_.ecrire(ligne);
}

QString PilotageMiseAJour::programme(const QString& nom) const {
    return joindre(e_.DossierProgramme, nom);
}

QString PilotageMiseAJour::dansSource(const QString& nom) const {
    return joindre(e_.DossierSource, nom);
}

bool PilotageMiseAJour::sourceEstProgramme() const {
    // By identity: another spelling of the program folder (a symbolic link, "..") is the same folder.
    return e_.DossierSource == e_.DossierProgramme ||
           CopieFichiers::memeEntree(e_.DossierSource, e_.DossierProgramme);
}

bool PilotageMiseAJour::copier(const QString& source, const QString& cible, const QString& suffixe,
                               const QString& finErreur, bool programme) {
    // The pair is kept in e_ whether or not the copy succeeds.
    e_.source = source;
    e_.cible = cible;
    journal(QStringLiteral("Copie de ") + source + QStringLiteral(" vers ") + cible + suffixe);
    QString erreur;
    // programme makes the copy executable; finErreur goes into the error line before the reason.
    if (CopieFichiers::remplacer(source, cible, &erreur, programme))
        return true;
    journal(QStringLiteral("ERREUR dans la Copie de ") + source + QStringLiteral(" vers ") + cible +
            finErreur + QStringLiteral(" (") + erreur + QStringLiteral(")"));
    return false;
}

void PilotageMiseAJour::demarrerPhase1() {
    messages({}, {});
    e_.DossierZip.clear();
    // finDePhase reads this flag to choose how the log ends and which relaunch key is asked for.
    e_.PhaseComplements = false;
    // A log that began a phase 1 and never ended it: that run was cut (a crash, a power cut).
    const QStringList ancien = LignesTexte::lire(journal_.chemin()).lignes;
    // Example: a log holding a begin line but neither end line counts as interrupted; an absent or
    // empty log does not.
    const bool interrompue = std::any_of(ancien.begin(), ancien.end(),
                                         [](const QString& l) { return l.startsWith(kDebutPhase1); }) &&
                             !std::any_of(ancien.begin(), ancien.end(), [](const QString& l) {
                                 return l.endsWith(kFinPhase1) || l.startsWith(kFinPhase2);
                             });
    journal_.commencerPhase1(kVersionMaj);
    // Opened before the interruption line is logged, since journal drops lines while the log is
    // closed.
    e_.journalOuvert = true;
    if (interrompue)
        journal(
            QStringLiteral("La mise à jour précédente a été interrompue avant la fin de sa phase 1 : elle "
                           "reprend depuis le début."));
    // Each leftover the clean-up returns, from the program and screen-saver folders, gets its own
    // line.
    for (const QString& reste :
         RestesMiseAJour::nettoyer({e_.DossierProgramme, dossierVeille_}, e_.DossierDezippage))
        journal(QStringLiteral("Fichier temporaire d'une mise à jour interrompue enlevé : ") + reste);
    const QString marqueur = programme(FichiersEchange::kDemandeMiseAJour);
    bool web = false;
    if (QFileInfo::exists(marqueur)) {
        const LignesTexte::Lecture demande = LignesTexte::lire(marqueur);
        // The first line is the source folder; a failed read or an empty line falls back to the
        // program folder below.
        e_.DossierSource = demande.lignes.value(0).trimmed();
        // A web update names the download address on its second line, from Lumeno's settings.
        const QString adresse = demande.lignes.value(1).trimmed();
        // An empty second line keeps whatever address e_ already holds.
        if (!adresse.isEmpty())
            e_.AdresseTelechargement = adresse;
        if (!demande.ok)
            journal(QStringLiteral("ERREUR à la lecture de ") + marqueur);
        journal(QStringLiteral("La source est : ") + e_.DossierSource);
        if (e_.DossierSource.isEmpty())
            e_.DossierSource = e_.DossierProgramme;
    } else {
        e_.DossierSource = e_.DossierProgramme;
        journal(QStringLiteral("Il n'y a pas de Dossier source avec les nouveaux logiciels."));
        journal(QStringLiteral("Utilisation du Dossier standard de Lumeno, c'est à dire :  ") +
                e_.DossierProgramme);
    }
    // These two first lines are not folders: the web mode keeps the program folder as source until
    // the download hands over its unpacked folder, and a screen-saver installation copies nothing
    // from a source.
    if (e_.DossierSource == QStringLiteral("Mise à jour via Web")) {
        e_.ModeWeb = true;
        e_.DossierSource = e_.DossierProgramme;
        web = true;
    } else if (e_.DossierSource == QLatin1String("Installation Veille Ecran")) {
        e_.DossierSource = e_.DossierProgramme;
    }
    // Only the listed files that exist are made writable; the result is not checked.
    for (const char* nom : kFichiersModifiables)
        if (QFileInfo::exists(programme(QLatin1String(nom))))
            CopieFichiers::rendreModifiable(programme(QLatin1String(nom)));
    const QString lumeno = programme(FichiersEchange::programmeLumeno());
    if (QFileInfo::exists(lumeno))
        CopieFichiers::rendreModifiable(lumeno);
    // Outside the web mode the steps start at once.
    if (!web) {
        appeler(a_.demarrerTimer);
        return;
    }
    if (e_.AdresseTelechargement.isEmpty()) {
        adresseAbsente();
        return;
    }
    // Example: an address ending in maj becomes maj/ followed by the archive name; one already
    // ending in / is kept.
    if (!e_.AdresseTelechargement.endsWith(QLatin1Char('/')))
        e_.AdresseTelechargement += QLatin1Char('/');
    const QString adresse = e_.AdresseTelechargement + kNomArchive;
    journal(QStringLiteral("L'URL du site web était : ") + adresse);
    // A missing debutWeb counts as a failed connection: the steps run with the program folder as
    // source, so they copy nothing.
    if (!a_.debutWeb || !a_.debutWeb()) {
        journal(QStringLiteral("Plantage à la connexion sur le site WEB. Est ce le site qui est planté ?"));
        journal(QStringLiteral("ou, votre connexion qui n'est pas établie ? : Il faut être connecté !"));
        journal(QStringLiteral("NB : Un jour ... Lumeno saura traiter ce sujet mais, pas pour le moment."));
        e_.ModeWeb = false;
        e_.DossierSource = e_.DossierProgramme;
        appeler(a_.demarrerTimer);
        return;
    }
    // On success the timer is not started here; RetourRegistre, or choixDossier after a manual
    // choice, starts it once a source is known.
    messages(QStringLiteral("Téléchargement de la mise à jour depuis ") + adresse,
             QStringLiteral("Merci de patienter : la mise à jour continuera toute seule."));
}

void PilotageMiseAJour::adresseAbsente() {
    // No address of ours is built into the program: whoever held it could serve any program.
    const QString texte =
        QStringLiteral("Aucune adresse n'est réglée pour télécharger la mise à jour : rien n'est demandé au "
                       "réseau. Indiquez l'adresse du site de Lumeno dans Config (« Site Web de photos : »), "
                       "lancez une analyse pour l'enregistrer, puis relancez la mise à jour via le Web.");
    journal(QStringLiteral("ERREUR : ") + texte);
    BoiteMaj::information(QStringLiteral("Lumeno : Mise à jour"), texte);
    // The steps still run, with the program folder as source.
    e_.ModeWeb = false;
    e_.DossierSource = e_.DossierProgramme;
    appeler(a_.demarrerTimer);
}

void PilotageMiseAJour::demarrerPhase2() {
    messages(QStringLiteral("Mise à jour des Compléments du logiciel de mise à jour. Merci de patienter "
                            "encore un peu."),
             {});
    e_.DossierZip.clear();
    e_.PhaseComplements = true;
    // Step 13 is a plain step, so the first tick only advances to 14, the phase-2 source step.
    e_.CompteurEtape = 13;
    appeler(a_.demarrerTimer);
}

void PilotageMiseAJour::tick() {
    // Grows by three characters each tick and is emptied on the 21st, when it passes 60.
    e_.information += QString(3, QChar(1));
    if (e_.information.size() > 60)
        e_.information.clear();
    // Phase 1 runs steps 0, 1, 2, 3, 6, 7, 8, 9, 11 and 12; phase 2 runs 13 to 20. The counter is
    // advanced after the switch, so a step that sets it lands one further: case 3 makes the next
    // tick run step 6.
    switch (e_.CompteurEtape) {
    case 0:
        if (a_.hauteurFenetre)
            a_.hauteurFenetre(3300);
        appeler(a_.masquerRegistre);
        break;
    case 1:
        etapeApplication();
        break;
    case 2:
        etapeVeille();
        break;
    case 3:
        e_.CompteurEtape = 5;
        break;
    case 6:
        // The timer stays stopped while the outside registration runs; DeclarationRetour starts it
        // again, by which time the counter has moved past 6. Without the action, the return is
        // made here with code 0.
        appeler(a_.arreterTimer);
        if (a_.declarerApplication)
            a_.declarerApplication();
        else
            DeclarationRetour(0, {});
        break;
    case 8:
        appeler(a_.arreterTimer);
        // The same hand-over as step 6; without the action, code 3 logs a failure.
        if (a_.associerJpeg)
            a_.associerJpeg();
        else
            AssociationJpgRetour(3, {});
        break;
    case 9:
        e_.CompteurEtape = 10;
        break;
    case 11:
        // Without the action the error text is logged; the timer keeps running.
        RaccourciRetour(a_.creerRaccourci ? a_.creerRaccourci()
                                          : QStringLiteral("ERREUR en déclaration Raccourci."));
        break;
    case 12:
    case 20:
        // Step 12 ends phase 1 and step 20 ends phase 2.
        finDePhase();
        break;
    case 14:
        etapeSourcePhase2();
        break;
    case 15:
        etapeComplements1();
        break;
    case 17:
        etapeComplements2();
        break;
    case 19:
        etapeNettoyage();
        break;
    default:
        // Past the last phase step, the timer stops and the program leaves.
        if (e_.CompteurEtape > 21) {
            appeler(a_.arreterTimer);
            appeler(a_.sortie);
        }
        break;
    }
    ++e_.CompteurEtape;
}

void PilotageMiseAJour::etapeApplication() {
    // When the source is the program folder nothing is copied, yet the catalogue reset below still
    // runs; it also runs when an older source is refused.
    if (sourceEstProgramme()) {
        journal(QStringLiteral("Pas de mise à jour de l'application principale") + kIdentique);
    } else if (versionAccepteeOuDemandee()) {
        journal(QStringLiteral("Tentative de mise à jour de l'application principale :"));
        const QString lumeno = FichiersEchange::programmeLumeno();
        if (QFileInfo(dansSource(lumeno)).isFile()) {
            // A failed copy ends the step here, skipping the reset and its markers.
            if (!copier(dansSource(lumeno), programme(lumeno), {}, {}, true))
                return;
        } else {
            journal(QStringLiteral("Pas de nouvelle application principale disponible dans la source."));
        }
        const QString modele = QStringLiteral("Lumeno2.mdb");
        if (QFileInfo(dansSource(modele)).isFile() &&
            !copier(dansSource(modele), programme(modele), QStringLiteral(" (Nouvelle Base de données).")))
            return;
        const QString suivant = FichiersEchange::kUtilitaireSuivant;
        const QString futur = QStringLiteral(" (futur logiciel de Mise à jour).");
        // The next updater comes from the source under its own name; failing that, the source's
        // updater program is copied under that name.
        if (QFileInfo(dansSource(suivant)).isFile()) {
            if (!copier(dansSource(suivant), programme(suivant), futur, {}, true))
                return;
        } else if (QFileInfo(dansSource(FichiersEchange::programmeLumenoMaj())).isFile()) {
            if (!copier(dansSource(FichiersEchange::programmeLumenoMaj()), programme(suivant), futur, {},
                        true))
                return;
        } else {
            journal(QStringLiteral("Pas d'application secondaire (LumenoMaj) disponible dans la source."));
        }
    }
    const QString modele = programme(QStringLiteral("Lumeno2.mdb"));
    if (QFileInfo(modele).isFile()) {
        const QString demande = programme(FichiersEchange::kDemandeMiseAJour);
        const bool demandee = QFileInfo::exists(demande);
        // Each marker is a copy of the request file and takes its content.
        auto marquer = [this, &demande](const QString& marqueur) {
            QString erreur;
            if (CopieFichiers::remplacer(demande, programme(marqueur), &erreur))
                return true;
            journal(QStringLiteral("ERREUR dans la Copie de ") + demande + QStringLiteral(" vers ") +
                    programme(marqueur) + QStringLiteral(" (") + erreur + QStringLiteral(")"));
            return false;
        };
        // The marker that asks for the rebuild comes before the reset: whenever the catalogue may be
        // the empty template, a start finds the marker and rescans.
        if (demandee && !marquer(FichiersEchange::kCatalogueARefaire))
            return;
        if (!copier(modele, programme(QStringLiteral("Lumeno1.mdb")), QStringLiteral(" (BdD vierge).")))
            return;
        // Marker 2 last: once it exists, the main program may take over at any moment.
        if (demandee)
            marquer(FichiersEchange::kPhase1Faite);
        return;
    }
    const QString contact =
        QStringLiteral("Contacter l'auteur de Lumeno (contact@lumeno.fr) pour obtenir une "
                       "nouvelle copie de ce fichier.");
    // Without the template nothing is reset and no marker is written; the log and a box tell the
    // user.
    journal(QStringLiteral("ERREUR GRAVE : Il manque la Base de Données Lumeno2.mdb"));
    journal(contact);
    BoiteMaj::information(
        QStringLiteral("Information"),
        QStringLiteral("Docteur c'est grave, il manque la Base de Données Lumeno2.mdb : La retrouver dans la "
                       "poubelle ? Il est possible de télécharger la mise à jour sur le web : le fichier est "
                       "compris.") +
            contact);
}

// A source older than the installed program is installed only when the user says so.
bool PilotageMiseAJour::versionAccepteeOuDemandee() {
    const QString lumeno = FichiersEchange::programmeLumeno();
    const QVersionNumber nouvelle = VersionProgramme::lire(dansSource(lumeno));
    const QVersionNumber installee = VersionProgramme::lire(programme(lumeno));
    // An unreadable version on either side, or a source at least as new, is accepted without a
    // question. Example: source 5.4 against installed 5.5 asks; 5.5 against 5.5 does not.
    if (nouvelle.isNull() || installee.isNull() || nouvelle >= installee)
        return true;
    const QString texte = QStringLiteral("La version de la source (V") + nouvelle.toString() +
                          QStringLiteral(") est plus ancienne que la version installée (V") +
                          installee.toString() +
                          QStringLiteral("). Voulez-vous vraiment installer cette version plus ancienne ?");
    if (BoiteMaj::afficher({BoiteMaj::Icone::Question, QStringLiteral("Lumeno : Mise à jour"), texte,
                            BoiteMaj::Boutons::OuiNon}) == BoiteMaj::Reponse::Oui) {
        journal(QStringLiteral("Installation d'une version plus ancienne (V") + nouvelle.toString() +
                QStringLiteral(") acceptée par l'utilisateur."));
        return true;
    }
    journal(
        QStringLiteral("Installation de la version V") + nouvelle.toString() +
        QStringLiteral(" refusée par l'utilisateur : elle est plus ancienne que la version installée (V") +
        installee.toString() + QStringLiteral(")."));
    // On refusal the source becomes the program folder, so the later copy steps of this run copy
    // nothing.
    e_.DossierSource = e_.DossierProgramme;
    return false;
}

void PilotageMiseAJour::etapeVeille() {
    journal(QStringLiteral("Mise à jour de Lumeno écran de veille :"));
    const QString dossier = dossierVeille_;
    const QString scr = joindre(dossier, QStringLiteral("Lumeno.scr"));
    const QString copieReglages = joindre(dossier, QStringLiteral("Lumeno3.txt"));
    const QString lumeno = programme(FichiersEchange::programmeLumeno());
    const QString reglages = programme(QStringLiteral("Lumeno1.txt"));
    const QString probleme = QStringLiteral("Problème dans la phase de mise à jour de l'écran de veille.");
    // An existing screen saver gets the program copied over it. Its settings copy is made from
    // Lumeno1.txt when missing, and otherwise checked, so a copy made here is not checked in the
    // same run.
    if (QFileInfo::exists(scr)) {
        if (!copier(lumeno, scr, {}, {}, true)) {
            journal(probleme);
            return;
        }
        if (!QFileInfo::exists(copieReglages)) {
            QString erreur;
            if (!CopieFichiers::remplacer(reglages, copieReglages, &erreur))
                journal(probleme);
            return;
        }
        verifierFichierVeille(copieReglages);
        return;
    }
    // The screen saver lives in the program's configuration folder, made when missing.
    if (!QDir().mkpath(dossier)) {
        journal(QStringLiteral("Installation automatique de l'écran de veille impossible. "));
        return;
    }
    // Reached only when Lumeno.scr is absent, so any .scr found has another name; it is logged and
    // left alone.
    if (!QDir(dossier).entryList({QStringLiteral("*.scr")}, QDir::Files).isEmpty())
        journal(QStringLiteral("Il y a du *.scr dans  ") + joindre(dossier, QStringLiteral("*.scr")));
    // The settings copy is not tried when the program copy failed.
    if (!copier(lumeno, scr, {}, {}, true) || !copier(reglages, copieReglages, {}))
        journal(probleme);
}

void PilotageMiseAJour::verifierFichierVeille(const QString& fichier) {
    const LignesTexte::Lecture l = LignesTexte::lire(fichier);
    // The 16th line, with a trailing / dropped unless it is the whole line, so a folder written
    // with or without its slash matches.
    QString ligne16 = l.lignes.size() >= 16 ? l.lignes.at(15).trimmed() : QString();
    if (ligne16.endsWith(QLatin1Char('/')) && ligne16.size() > 1)
        ligne16.chop(1);
    if (l.ok && l.lignes.size() >= 16 &&
        (ligne16 == e_.DossierProgramme || CopieFichiers::memeEntree(ligne16, e_.DossierProgramme)))
        return;
    QStringList modele{QStringLiteral("[Lumeno_Configuration_Ecran_Veille]")};
    for (int i = 2; i <= 14; ++i)
        modele << QStringLiteral("Ligne ") + QString::number(i);
    modele << QStringLiteral("[Lumeno_Configuration_Ecran_Veille_Chemin_Bdd]") << e_.DossierProgramme
           << QStringLiteral("Aléatoire") << QString() << QStringLiteral("28");
    QString erreur;
    if (!LignesTexte::ecrire(fichier, modele, &erreur)) {
        journal(QStringLiteral("Problème dans la phase de mise à jour de l'écran de veille."));
        return;
    }
    journal(QStringLiteral("Le fichier ") + fichier +
            QStringLiteral(" n'étant pas OK : Création d'un fichier type pour le remplacer."));
}

void PilotageMiseAJour::finDePhase() {
    appeler(a_.arreterTimer);
    if (e_.PhaseComplements) {
        if (e_.journalOuvert)
            journal_.terminerPhase2(kVersionMaj);
    } else if (e_.journalOuvert && !journal_.terminerPhase1()) {
        journal_.ecrire(QStringLiteral("ERREUR dans la Copie de ") + journal_.chemin() +
                        QStringLiteral(" vers ") + journal_.cheminPhase1());
    }
    // From here journal drops lines, which is why the lines below go straight to journal_.ecrire.
    e_.journalOuvert = false;
    e_.termine = true;
    // Without autoriserRelance every phase may hand over. A refusal exits without releasing the
    // lock or starting the main program.
    if (a_.autoriserRelance && !a_.autoriserRelance(e_.PhaseComplements ? kRelancePhase2 : kRelancePhase1)) {
        // This phase already handed over to Lumeno in this chain of starts: starting it again would
        // go round in circles.
        const QString texte = QStringLiteral(
            "La mise à jour tourne en rond (Lumeno a déjà été relancé après cette phase) : elle est "
            "arrêtée. Relancez Lumeno vous-même ; si le problème revient, refaites la mise à jour.");
        journal_.ecrire(QStringLiteral("ERREUR : ") + texte);
        BoiteMaj::afficher({BoiteMaj::Icone::Critique, QStringLiteral("Lumeno : Mise à jour"), texte,
                            BoiteMaj::Boutons::Ok});
        appeler(a_.sortie);
        return;
    }
    // The lock is released before the main program is started.
    appeler(a_.libererVerrou);
    if (a_.lancerLumeno && !a_.lancerLumeno())
        journal_.ecrire(QStringLiteral("Le lancement de Lumeno a échoué."));
    appeler(a_.sortie);
}

void PilotageMiseAJour::arreterMiseAJour(const QString& raison) {
    journal(QStringLiteral("ERREUR : ") + raison);
    // Without its request the update is over: neither program takes it up again.
    const QString demande = programme(FichiersEchange::kDemandeMiseAJour);
    QString erreur;
    // effacer is true for a missing file, so a request already gone is no error.
    if (!CopieFichiers::effacer(demande, &erreur))
        journal(QStringLiteral("ERREUR : le fichier ") + demande +
                QStringLiteral(" ne peut pas être effacé (") + erreur + QStringLiteral(")."));
    BoiteMaj::afficher(
        {BoiteMaj::Icone::Critique, QStringLiteral("Lumeno : Mise à jour"), raison, BoiteMaj::Boutons::Ok});
}

void PilotageMiseAJour::etapeSourcePhase2() {
    // When the phase-1 log exists, phase 2 begins its part of the log; otherwise an existing main
    // log is resumed; with neither, every line of this phase is dropped.
    if (QFileInfo::exists(journal_.cheminPhase1())) {
        journal_.commencerPhase2();
        e_.journalOuvert = true;
    } else if (QFileInfo::exists(journal_.chemin())) {
        // A phase 2 cut after its clean-up runs again: it goes on with the log as it stands, so that
        // the log ends as every finished update's does.
        e_.journalOuvert = true;
        journal(QStringLiteral("Reprise de la phase 2 de la mise à jour, interrompue avant sa fin."));
    }
    const QString marqueur3 = programme(FichiersEchange::kPhase2ALancer);
    // Without the phase-2 marker, the complements steps find source and target the same and copy
    // nothing.
    if (!QFileInfo::exists(marqueur3)) {
        e_.DossierSource = e_.DossierProgramme;
        journal(QStringLiteral("Il n'y a pas de Dossier source avec les nouveaux logiciels."));
        journal(QStringLiteral("Phase 2 : Utilisation du Dossier standard de Lumeno, c'est à dire :  ") +
                e_.DossierProgramme);
        return;
    }
    bool lu = false;
    e_.DossierSource = premiereLigne(marqueur3, &lu);
    QString erreur;
    if (!lu)
        journal(QStringLiteral("Erreur en init phase 2. "));
    // arreterMiseAJour does not stop the steps: this phase still runs to its end.
    if (!CopieFichiers::effacer(marqueur3, &erreur))
        // Left in place, the marker would have the two programs run phase 2 again and again.
        arreterMiseAJour(
            QStringLiteral("le fichier ") + marqueur3 + QStringLiteral(" ne peut pas être effacé (") +
            erreur +
            QStringLiteral(") : la mise à jour s'arrête après cette phase. Supprimez-le vous-même."));
    const QString marqueur5 = programme(FichiersEchange::kTelechargement);
    const LignesTexte::Lecture telechargement = LignesTexte::lire(marqueur5);
    if (telechargement.ok) {
        e_.FichierAnnexe = telechargement.lignes.value(0).trimmed();
        e_.DossierSource = telechargement.lignes.value(1).trimmed();
        e_.DossierNettoyage = e_.DossierSource;
        journal(QStringLiteral("La source en phase 2 est : ") + e_.DossierSource);
        if (e_.DossierSource.isEmpty())
            e_.DossierSource = e_.DossierProgramme;
    } else {
        e_.DossierSource = e_.DossierProgramme;
        journal(QStringLiteral("Il n'y a pas de Dossier source (ceci n'est pas normal)."));
    }
}

void PilotageMiseAJour::etapeComplements1() {
    journal(QStringLiteral("Début de la mise à jour des compléments (1) à partir de: ") + e_.DossierSource);
    if (sourceEstProgramme()) {
        journal(QStringLiteral("Pas de mise à jour des compléments") + kIdentique);
        return;
    }
    // Both help files are copied whenever the source has them, in any case, under the names
    // written here.
    for (const QString& nom : {QStringLiteral("Lumeno2.dfi"), QStringLiteral("Lumeno.hlp")})
        if (const QString fichier = trouverDansSource(nom); !fichier.isEmpty())
            copier(fichier, programme(nom), QStringLiteral(" (fichier d'aide)."),
                   QStringLiteral(" dans le module compléments 1."));
}

void PilotageMiseAJour::etapeComplements2() {
    journal(QStringLiteral("Début de la mise à jour des compléments (2) à partir de: ") + e_.DossierSource);
    if (sourceEstProgramme()) {
        journal(QStringLiteral("Pas de mise à jour des compléments") + kIdentique);
        return;
    }
    for (const Complement& c : kComplements) {
        const QString nom = QLatin1String(c.nom);
        const QString fichier = trouverDansSource(nom);
        if (fichier.isEmpty())
            continue;
        // The program folder's copy may differ in case only: it is the same complement.
        const QString present = sansCasse(e_.DossierProgramme, nom);
        const QString cible = present.isEmpty() ? programme(nom) : present;
        // A complement not marked toujours is kept when present, whatever its case; one marked
        // toujours replaces it under its existing name.
        if (!c.toujours && !present.isEmpty()) {
            journal(QStringLiteral("La cible ") + cible + QStringLiteral(" existe déjà. Pas de copie."));
            continue;
        }
        copier(fichier, cible, QString::fromUtf8(c.suffixe),
               QStringLiteral(" dans le module compléments 2."));
    }
    // Reached only when the source is not the program folder, since the early return skips it.
    fichiersSourceNonCopies();
}

QString PilotageMiseAJour::trouverDansSource(const QString& nom) const {
    return sansCasse(e_.DossierSource, nom);
}

// Every file of the source that no step copies gets its line: a new version's file with an unknown
// name is never skipped without a word.
void PilotageMiseAJour::fichiersSourceNonCopies() {
    QSet<QString> connus;
    // Names are compared in lower case, matching sansCasse's case-blind lookup.
    for (const QString& nom : {FichiersEchange::programmeLumeno(), FichiersEchange::programmeLumenoMaj(),
                               FichiersEchange::kUtilitaireSuivant, QStringLiteral("Lumeno2.mdb"),
                               QStringLiteral("Lumeno2.dfi"), QStringLiteral("Lumeno.hlp")})
        connus.insert(nom.toLower());
    for (const Complement& c : kComplements)
        connus.insert(QString::fromLatin1(c.nom).toLower());
    // Hidden files are listed too, sorted by name so the lines come in a stable order.
    const QStringList noms = QDir(e_.DossierSource).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& nom : noms)
        if (!connus.contains(nom.toLower()))
            journal(
                QStringLiteral("Pas de copie de ") + dansSource(nom) +
                QStringLiteral(" : ce fichier n'est pas un fichier de Lumeno connu de cette mise à jour."));
}

void PilotageMiseAJour::etapeNettoyage() {
    // Without a download's unpacked folder, the step only removes the phase-1 log and stops.
    const QString dossier = e_.DossierNettoyage.isEmpty() ? e_.DossierProgramme : e_.DossierNettoyage;
    journal(QStringLiteral("Nettoyage des fichiers temporaires de ") + dossier + QStringLiteral("/"));
    // The phase-1 log has done its work: it is carried in Lumeno.Log.
    const QString journal1 = journal_.cheminPhase1();
    QString erreur;
    if (QFileInfo::exists(journal1)) {
        if (journal_.effacerJournalPhase1())
            journal(QStringLiteral("destruction de ") + journal1);
        else
            journal(QStringLiteral("Erreur sans importance de la destruction du fichier temporaire : ") +
                    journal1);
    }
    if (e_.DossierNettoyage.isEmpty() || CopieFichiers::memeEntree(dossier, e_.DossierProgramme))
        return;
    // Only the private folder the download was unpacked into is removed (the unpacked files may sit in
    // a folder of the archive inside it), never a folder of the user's.
    QString prive = QDir::cleanPath(dossier);
    // Climbs at most four levels to the first folder named with the prefix. Example:
    // a/Lumeno-maj-x/pkg/bin climbs past bin and pkg and stops at a/Lumeno-maj-x; a folder outside
    // any such folder fails the check below.
    for (int niveau = 0; niveau < 4 && !QFileInfo(prive).fileName().startsWith(kPrefixeDossierDezippe);
         ++niveau)
        prive = QFileInfo(prive).path();
    const QFileInfo info(prive);
    // A missing folder, a symbolic link, a name without the prefix or the program folder itself
    // leaves everything in place.
    if (!info.isDir() || info.isSymLink() || !info.fileName().startsWith(kPrefixeDossierDezippe) ||
        CopieFichiers::memeEntree(prive, e_.DossierProgramme)) {
        journal(QStringLiteral("Le dossier ") + dossier +
                QStringLiteral(" n'est pas un dossier temporaire de la mise à jour : rien n'y est détruit."));
        return;
    }
    if (!e_.FichierAnnexe.isEmpty()) {
        const QFileInfo archive(e_.FichierAnnexe);
        // The archive is removed only as a plain file, not a link, whose name begins Lumeno00.
        if (archive.isFile() && !archive.isSymLink() &&
            archive.fileName().startsWith(QLatin1String("Lumeno00."))) {
            if (CopieFichiers::effacer(e_.FichierAnnexe, &erreur))
                journal(QStringLiteral("destruction de ") + e_.FichierAnnexe);
            else
                journal(QStringLiteral("Erreur sans importance de la destruction du fichier temporaire : ") +
                        e_.FichierAnnexe);
        }
    }
    if (QDir(prive).removeRecursively()) {
        journal(QStringLiteral("destruction de ") + prive);
        journal(QStringLiteral("Fin normale de destruction des fichiers temporaires."));
    } else {
        journal(QStringLiteral("Erreur sans importance de la destruction du fichier temporaire : ") +
                dossier);
    }
}

// Called by the registration action, or by step 6 when there is none; every code ends by starting
// the timer, and an unknown code logs an empty line.
void PilotageMiseAJour::DeclarationRetour(int code, const QString& texte) {
    switch (code) {
    case 0:
        journal(QStringLiteral("Lumeno.exe n'est pas déclaré."));
        break;
    case 1:
        journal(QStringLiteral("Lumeno.exe était déclaré."));
        break;
    case 2:
        journal(QStringLiteral("Lumeno.exe est déclaré avec la donnée de la valeur spéciale : ") + texte);
        break;
    case 3:
        journal(QStringLiteral("Enregistrement application impossible en : ") + texte);
        break;
    case 4:
        journal(QStringLiteral("La déclaration de Lumeno.exe est détruite."));
        break;
    default:
        journal(QString());
        break;
    }
    appeler(a_.demarrerTimer);
}

void PilotageMiseAJour::AssociationJpgRetour(int code, const QString& texte) {
    // Only code 1 counts as success; any other code logs texte as the place of failure.
    if (code == 1)
        journal(QStringLiteral("Lumeno est dans la Liste : Ouvrir avec Liste"));
    else
        journal(QStringLiteral("Lumeno n'est pas dans la Liste : Ouvrir avec Liste. Erreur en : ") + texte);
    appeler(a_.demarrerTimer);
}

void PilotageMiseAJour::RaccourciRetour(const QString& texte) {
    // Logs only: step 11 does not stop the timer, so there is nothing to restart.
    journal(texte);
}

void PilotageMiseAJour::InformationFinWeb() {
    // Clears both message lines.
    messages({}, {});
}

void PilotageMiseAJour::RetourRegistre(const QString& dossierDezippe, const QString& dossierArchive) {
    e_.DossierZip = dossierArchive;
    appeler(a_.masquerRegistre);
    journal(QStringLiteral("Le dossier du fichier zippé était : ") + e_.DossierZip);
    journal(QStringLiteral("Le dossier des fichiers dé-zippés était : ") + dossierDezippe);
    messages(QStringLiteral("Archive vérifiée et décompressée : installation de la nouvelle version."), {});
    // An empty unpacked folder falls back to the program folder.
    e_.DossierSource = dossierDezippe.isEmpty() ? e_.DossierProgramme : dossierDezippe;
    QString erreur;
    const QString marqueur = programme(FichiersEchange::kTelechargement);
    // This marker hands the download over to phase 2: etapeSourcePhase2 reads its first line as
    // the archive to delete and its second as the source and the folder to clean.
    if (!LignesTexte::ecrire(marqueur, {joindre(e_.DossierZip, kNomArchive), e_.DossierSource}, &erreur))
        journal(QStringLiteral("ERREUR à l'écriture de ") + marqueur + QStringLiteral(" (") + erreur +
                QStringLiteral(")"));
    appeler(a_.demarrerTimer);
}

void PilotageMiseAJour::ManuelActive_click() {
    journal(QStringLiteral("Ouverture du mode manuel avec le click droit de la souris."));
    if (a_.hauteurFenetre)
        a_.hauteurFenetre(8000);
}

void PilotageMiseAJour::OuvrirManuel() {
    journal(QStringLiteral("Passage en mode manuel demandé par le logiciel."));
    appeler(a_.masquerRegistre);
    ManuelActive_click();
}

bool PilotageMiseAJour::choixDossier(const QString& dossier) {
    // A folder is accepted only if it holds the main program; otherwise nothing changes and false
    // is returned.
    if (!QFileInfo(joindre(dossier, FichiersEchange::programmeLumeno())).isFile())
        return false;
    messages(QStringLiteral("Utilisation du dossier source : ") + dossier, {});
    journal(QStringLiteral("Définition Manuelle du dossier source : ") + dossier);
    e_.DossierSource = dossier;
    appeler(a_.demarrerTimer);
    return true;
}

void PilotageMiseAJour::Quitter_Click() {
    if (e_.fenetreSeule) {
        // No update runs in the idle window: quitting starts Lumeno again, and nothing is reset.
        appeler(a_.arreterTimer);
        if (a_.lancerLumeno)
            a_.lancerLumeno();
        appeler(a_.sortie);
        return;
    }
    const QString texte =
        QStringLiteral("Quitter : L'arrêt de la mise à jour a été demandé par l'utilisateur.");
    journal(texte);
    if (a_.message)
        a_.message(3, texte + QStringLiteral("  Merci de laisser une fermeture normale de l'application"));
    // The remaining steps run with the program folder as source, so their copies find source and
    // target the same.
    e_.DossierSource = e_.DossierProgramme;
    appeler(a_.demarrerTimer);
}
