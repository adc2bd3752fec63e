#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class JournalMaj;

// The state of one update run of LumenoMaj.
struct EtatMiseAJour {
    QString DossierProgramme;
    QString DossierSource;         // where the new files are taken from; the program folder when none
    int CompteurEtape = 0;         // step counter of Timer1
    bool PhaseComplements = false; // phase 2 runs
    bool ModeWeb = false;          // phase 1 takes its files from a download
    QString AdresseTelechargement; // the web address of the download folder: from Lumeno's settings
    QString DossierDezippage;      // where downloads are unpacked (the program's cache)
    QString DossierZip;            // folder of the downloaded archive
    QString FichierAnnexe;         // phase 2: the downloaded archive
    QString DossierNettoyage;      // phase 2: the folder of the unpacked files
    QString source, cible;         // the copy in progress, for the log
    QString information;           // caption of the progress label
    bool journalOuvert = false;    // lines written while the log is closed are dropped
    bool termine = false;          // the end-of-phase step ran
    bool fenetreSeule = false;     // the idle window of the "Regedit" command: no update runs
};

// What the steps ask of the window and the other windows of LumenoMaj.
struct ActionsMiseAJour {
    std::function<void()> demarrerTimer;
    std::function<void()> arreterTimer;
    std::function<void(int numero, const QString& texte)> message; // Message2, Message3
    std::function<void(int twips)> hauteurFenetre;
    std::function<void()> masquerRegistre;     // the download watcher's window
    std::function<void()> declarerApplication; // answers through DeclarationRetour
    std::function<void()> associerJpeg;        // answers through AssociationJpgRetour
    std::function<QString()> creerRaccourci;   // the text RaccourciRetour logs
    std::function<bool()> debutWeb;            // starts the download; false when it cannot start
    std::function<bool()> lancerLumeno;
    std::function<void()> sortie; // ends LumenoMaj
    // False when this hand-over to Lumeno was already made in this chain of starts (a loop).
    std::function<bool(const QString& etape)> autoriserRelance;
    // Gives up the update's lock, just before Lumeno is started.
    std::function<void()> libererVerrou;
};

// The update driver behind the window LumenoMajForm: the start of each phase, the steps run by the
// step timer, the callbacks of the registry, shortcut and download windows, and the manual choice of
// the source folder. The window owns the timer and the controls; this class decides.
class PilotageMiseAJour {
public:
    static const QString kVersionMaj;
    // The downloaded archive, and the start of the name of the private folder it is unpacked into.
    static const QString kNomArchive;
    static const QString kPrefixeDossierDezippe;

    PilotageMiseAJour(QString dossierProgramme, JournalMaj& journal, ActionsMiseAJour actions,
                      QString dossierVeille);

    EtatMiseAJour& etat() { return e_; }
    const EtatMiseAJour& etat() const { return e_; }

    void demarrerPhase1();
    void demarrerPhase2();
    // One tick of Timer1: the progress blocks, the step of the counter, then the counter moves on.
    void tick();

    void DeclarationRetour(int code, const QString& texte);
    void AssociationJpgRetour(int code, const QString& texte);
    void RaccourciRetour(const QString& texte);
    void RetourRegistre(const QString& dossierDezippe, const QString& dossierArchive);
    void InformationFinWeb();

    void ManuelActive_click();
    void OuvrirManuel();
    // The folder list of the manual mode went to this folder. True when it becomes the source.
    bool choixDossier(const QString& dossier);
    void Quitter_Click();

    // The log line of a step; dropped while the log is closed.
    void journal(const QString& ligne);

    // The folder where the screen saver and its settings copy are installed.
    const QString& dossierVeille() const { return dossierVeille_; }

private:
    QString programme(const QString& nom) const;
    QString dansSource(const QString& nom) const;
    bool sourceEstProgramme() const;
    // Logs "Copie de …" with the suffix, then copies; a failure is logged and returned.
    bool copier(const QString& source, const QString& cible, const QString& suffixe,
                const QString& finErreur = {}, bool programme = false);
    // The file of the source by that name, matched whatever its case; empty when there is none.
    QString trouverDansSource(const QString& nom) const;
    bool versionAccepteeOuDemandee();
    void adresseAbsente();
    void arreterMiseAJour(const QString& raison);
    void fichiersSourceNonCopies();

    void etapeApplication();
    void etapeVeille();
    void verifierFichierVeille(const QString& fichier);
    void finDePhase();
    void etapeSourcePhase2();
    void etapeComplements1();
    void etapeComplements2();
    void etapeNettoyage();
    void appeler(const std::function<void()>& action);
    void messages(const QString& message2, const QString& message3);

    EtatMiseAJour e_;
    JournalMaj& journal_;
    ActionsMiseAJour a_;
    QString dossierVeille_;
};
