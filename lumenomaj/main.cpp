#include "Aiguillage.h"
#include "ApparenceMaj.h"
#include "BoiteMajDialogue.h"
#include "DeclarationsBureau.h"
#include "EcritureProtegee.h"
#include "EditeurRegistre.h"
#include "ExecutionTravail.h"
#include "JournalMaj.h"
#include "JournalMetadonnees.h"
#include "JournalRenommageExif.h"
#include "LanceurMaj.h"
#include "LumenoMajForm.h"
#include "MajPHP.h"
#include "Reg_Api.h"
#include "RelancesMaj.h"
#include "frmMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// The program ends once the event loop runs, whoever asks and whenever.
void finirProgramme() {
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

// An unattended run (LUMENOMAJ_AUTOMATIQUE set, as the end-to-end tests do): the messages go to the
// update log and are answered OK, and a folder job starts on its folder without waiting for a click.
bool automatique() {
    return !qEnvironmentVariableIsEmpty("LUMENOMAJ_AUTOMATIQUE");
}

class BoiteMajJournal : public BoiteMaj {
public:
    explicit BoiteMajJournal(std::function<void(const QString&)> ecrire) : ecrire_(std::move(ecrire)) {}
    Reponse montrer(const Message& message) override {
        ecrire_(QStringLiteral("Message « ") + message.titre + QStringLiteral(" » : ") +
                QString(message.texte).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
        return message.boutons == Boutons::OuiNon ? Reponse::Oui : Reponse::Ok;
    }

private:
    std::function<void(const QString&)> ecrire_;
};

ModeFenetre modeFenetre(ModeExif mode) {
    switch (mode) {
    case ModeExif::LecturePhoto:
        return ModeFenetre::LecturePhoto;
    case ModeExif::DateExif:
        return ModeFenetre::DateExif;
    case ModeExif::EcrireDossier:
        break;
    }
    return ModeFenetre::EcrireDossier;
}

void ouvrirMetadonnees(const CommandeExif& commande, ContexteMaj& contexte) {
    // The job has a log of its own: the update log is the update phases'.
    auto journal = std::make_shared<JournalMetadonnees>(contexte.dossierProgramme);
    auto ecrire = [journal](const QString& ligne) { journal->ecrire(ligne); };
    ecrire(QStringLiteral("Commande Exif : ") + commande.cheminPhoto);
    if (automatique())
        BoiteMaj::installer(std::make_shared<BoiteMajJournal>(ecrire));
    frmMain::Sorties sorties;
    sorties.journal = ecrire;
    sorties.terminer = finirProgramme;
    sorties.montrerPlan = !automatique();
    sorties.journalRenommage =
        contexte.dossierProgramme + QLatin1Char('/') + JournalRenommageExif::nomFichier();
    auto* fenetre = new frmMain(sorties);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    bool ok = false;
    const int pas = qEnvironmentVariableIntValue("LUMENOMAJ_PAS_LOT_MS", &ok);
    if (ok && pas >= 0)
        fenetre->definirPasLot(pas);
    ControlesMetadonnees& c = fenetre->controles();
    c.ChoixAuteur->setText(qEnvironmentVariable("LUMENOMAJ_AUTEUR"));
    c.ChoixMotAjout->setText(qEnvironmentVariable("LUMENOMAJ_MOT_AJOUT"));
    fenetre->DebutExif1({modeFenetre(commande.mode), commande.dossier, commande.nomFichier,
                         FormatNoms{commande.formatCompact, commande.formatJour}});
    fenetre->showMaximized();
    if (automatique() && commande.mode != ModeExif::LecturePhoto)
        c.ChoixDossier->click();
}

void ouvrirListePhp(const QString& dossier, ContexteMaj& contexte) {
    MajPHP::Sorties sorties;
    sorties.lancerLumeno = [&contexte] {
        ExecutionTravail::lancerLumenoBase(contexte);
        finirProgramme();
    };
    sorties.terminer = finirProgramme;
    auto* fenetre = new MajPHP(sorties);
    fenetre->Depart(dossier);
}

// The folder of the screen saver and its copy of the settings: the program's configuration folder.
QString dossierVeille() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/lumeno");
}

int pasEssai() {
    bool ok = false;
    const int pas = qEnvironmentVariableIntValue("LUMENOMAJ_PAS_MAJ_MS", &ok);
    return ok && pas >= 0 ? pas : -1;
}

// The two registry windows, hidden, driven by their own timers; each answers the update window.
struct FenetresRegistre {
    RegistreLumeno registre{RegistreLumeno::fichierParDefaut()};
    EditeurRegistre* declaration = nullptr;
    EditeurRegistre* association = nullptr;
    LumenoMajForm* maj = nullptr;

    FenetresRegistre() {
        const QString donnees = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        declaration = new EditeurRegistre(
            QStringLiteral("Reg_Declaration"), QStringLiteral("Lumeno : déclaration de l'application"), 1200,
            [this, donnees](ProcedureRegistre::Sorties s) {
                return std::make_unique<DeclarationRegistre>(registre, std::move(s), donnees);
            },
            [this](int code, const QString& texte) { maj->DeclarationRetour(code, texte); });
        association = new EditeurRegistre(
            QStringLiteral("Reg_AssociationJpg"), QStringLiteral("Lumeno : Ouvrir avec des photos JPEG"), 700,
            [this, config](ProcedureRegistre::Sorties s) {
                return std::make_unique<AssociationRegistre>(registre, std::move(s), config);
            },
            [this](int code, const QString& texte) {
                association->hide();
                maj->AssociationJpgRetour(code, texte);
            });
        for (EditeurRegistre* e : {declaration, association}) {
            e->setAttribute(Qt::WA_DeleteOnClose);
            if (pasEssai() >= 0)
                e->definirPas(pasEssai());
        }
    }
};

// The folder downloads are unpacked into: a private folder of the program's cache.
QString dossierDezippage() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/lumeno");
}

// Held while an update phase runs, so that a Lumeno started meanwhile by the user knows the update
// is not cut but running. A lock left by a killed run is stale and taken over.
QLockFile& verrouMiseAJour(const QString& dossierProgramme) {
    static QLockFile verrou(QDir(dossierProgramme).filePath(QStringLiteral("LumenoMaj.verrou")));
    return verrou;
}

// The download watcher's window, answering the update window. The archive comes into the download
// folder and is unpacked into a private folder of the program's cache.
Reg_Api* fenetreTelechargement(LumenoMajForm& maj) {
    SurveillanceTelechargement::Sorties s;
    s.progres = [&maj] { maj.progresAnnexe(); };
    s.informationFinWeb = [&maj] { maj.InformationFinWeb(); };
    s.retourRegistre = [&maj](const QString& dezippe, const QString& archive) {
        maj.RetourRegistre(dezippe, archive);
    };
    s.ouvrirManuel = [&maj] { maj.OuvrirManuel(); };
    s.montrerOptions = [&maj] { maj.montrerOptions(); };
    s.message2 = [&maj](const QString& texte) {
        maj.findChild<QLabel*>(QStringLiteral("Message2"))->setText(texte);
    };
    s.message3 = [&maj](const QString& texte) {
        maj.findChild<QLabel*>(QStringLiteral("Message3"))->setText(texte);
    };
    s.journal = [&maj](const QString& ligne) { maj.pilotage().journal(ligne); };
    auto* fenetre = new Reg_Api(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                                dossierDezippage(), s);
    if (pasEssai() >= 0)
        fenetre->definirPas(pasEssai());
    return fenetre;
}

// The update window, with the services of the registry, shortcut and download windows.
LumenoMajForm* fenetreMiseAJour(ContexteMaj& contexte) {
    static FenetresRegistre* registre = new FenetresRegistre;
    static Reg_Api* telechargement = nullptr;
    LumenoMajForm::Services services;
    services.debutWeb = [](LumenoMajForm& maj) {
        telechargement = fenetreTelechargement(maj);
        if (!telechargement->telecharger(maj.pilotage().etat().AdresseTelechargement +
                                         PilotageMiseAJour::kNomArchive))
            return false;
        telechargement->DepartProcedure(1);
        return true;
    };
    services.montrerRegistre = [] {
        if (telechargement)
            telechargement->show();
    };
    services.masquerRegistre = [] {
        if (telechargement)
            telechargement->hide();
    };
    services.declarer = [](LumenoMajForm& maj) {
        registre->maj = &maj;
        registre->declaration->setProgres([&maj] { maj.progresAnnexe(); });
        registre->declaration->DepartProcedure(1, maj.pilotage().etat().DossierProgramme);
    };
    services.associer = [](LumenoMajForm& maj) {
        registre->maj = &maj;
        registre->association->setProgres([&maj] { maj.progresAnnexe(); });
        registre->association->DepartProcedure(1, maj.pilotage().etat().DossierProgramme);
    };
    services.lancerLumeno = [&contexte] { return ExecutionTravail::lancerLumenoBase(contexte); };
    services.sortie = finirProgramme;
    services.autoriserRelance = [](const QString& etape) {
        static RelancesMaj relances = RelancesMaj::depuisEnvironnement();
        return relances.autoriser(etape);
    };
    services.libererVerrou = [&contexte] { verrouMiseAJour(contexte.dossierProgramme).unlock(); };
    services.raccourci = [&contexte] {
        return DeclarationsBureau::creerRaccourci(contexte.dossierProgramme,
                                                  DeclarationsBureau::dossierBureau());
    };
    auto* fenetre = new LumenoMajForm(contexte.dossierProgramme, contexte.journal, services, dossierVeille());
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    if (pasEssai() >= 0)
        fenetre->definirPas(pasEssai());
    bool ok = false;
    // Tests only: the program stops dead after the step of this count, as a crash would.
    const int arret = qEnvironmentVariableIntValue("LUMENOMAJ_ARRET_ETAPE", &ok);
    if (ok)
        fenetre->arretApresEtape(arret, qEnvironmentVariable("LUMENOMAJ_ARRET_TEMOIN"));
    fenetre->pilotage().etat().DossierDezippage = dossierDezippage();
    return fenetre;
}

// One update phase at a time: a second LumenoMaj started during a phase ends at once.
bool prendreVerrou(ContexteMaj& contexte) {
    if (verrouMiseAJour(contexte.dossierProgramme).tryLock(0))
        return true;
    contexte.journal.ecrire(QStringLiteral("Une mise à jour est déjà en cours : ce deuxième lancement de "
                                           "LumenoMaj s'arrête."));
    finirProgramme();
    return false;
}

// The entry points of the jobs whose windows are part of this program. A job left empty here is
// reported in the update log and hands back to Lumeno.
TravauxMaj travauxDisponibles(ContexteMaj& contexte) {
    TravauxMaj travaux;
    travaux.metadonnees = [&contexte](const CommandeExif& commande) {
        ouvrirMetadonnees(commande, contexte);
    };
    travaux.listePhp = [&contexte](const QString& dossier) { ouvrirListePhp(dossier, contexte); };
    travaux.phase1 = [&contexte] {
        if (prendreVerrou(contexte))
            fenetreMiseAJour(contexte)->phase1();
    };
    travaux.phase2 = [&contexte] {
        if (prendreVerrou(contexte))
            fenetreMiseAJour(contexte)->phase2();
    };
    travaux.fenetreMiseAJour = [&contexte] { fenetreMiseAJour(contexte)->fenetreSeule(); };
    return travaux;
}

// A save killed in the middle left its temporary beside the file it was replacing: the program
// folder (logs, lists, the PHP list), the screen saver's folder (the registry store) and the
// configuration folder (mimeapps.list). Not while another LumenoMaj runs an update phase: its
// temporaries are in use.
void enleverRestesEcriture(const QString& dossierProgramme) {
    QLockFile& verrou = verrouMiseAJour(dossierProgramme);
    if (!verrou.tryLock(0))
        return;
    for (const QString& dossier : {dossierProgramme, dossierVeille(),
                                   QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)})
        EcritureProtegee::nettoyer(dossier);
    verrou.unlock();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LumenoMaj"));
    // The program ends only when a job says so. The update window is a tool window and the registry
    // and download windows stay hidden, so a message box is often the only window shown: closing it
    // must not end the update halfway.
    QApplication::setQuitOnLastWindowClosed(false);
    ApparenceMaj::appliquer(app);

    // Lumeno starts this program with the program folder as working folder; no command line is used.
    const QString dossierProgramme = QDir::currentPath();
    LanceurProcessus lanceur;
    JournalMaj journal(dossierProgramme);
    ContexteMaj contexte{dossierProgramme, lanceur, journal};
    if (automatique())
        BoiteMaj::installer(
            std::make_shared<BoiteMajJournal>([&journal](const QString& ligne) { journal.ecrire(ligne); }));
    else
        BoiteMaj::installer(std::make_shared<BoiteMajDialogue>());

    // A renaming walk killed mid-way is finished or undone before anything else runs.
    RepriseRenommageExif::reprendreAuDemarrage(dossierProgramme);
    enleverRestesEcriture(dossierProgramme);
    const Travail travail = Aiguillage::choisir(dossierProgramme);
    if (ExecutionTravail::executer(travail, travauxDisponibles(contexte), contexte) ==
        ExecutionTravail::Suite::Attendre)
        return app.exec();
    return 0;
}
