/*
 * These tests drive the whole start-up of the main window on a throwaway program folder built by
 * DossierProgramme. Each test lays out files such as the template, catalogue, settings and update
 * markers, then starts a FenetrePrincipale. It checks the boxes recorded in p.boites (answered
 * from its reponses queue), the program ends counted in p.fins, the launches in p.lanceur, the
 * timers and what is left on disk. Deferred steps are walked one tick at a time by checking the
 * pending ActionDifferee and the Timer2 interval, then calling Timer2_Timer by hand. Hooks in
 * crochets() and crochetsFenetre() replace scans, display, the explorer and the program end with
 * counters or lists.
 */
#include "DossierProgramme.h"
#include "Environnement.h"

#include "EcritureReglages.h"
#include "Horloge.h"
#include "MarqueursMiseAJour.h"
#include "TexteFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLockFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Finds the label by object name among all the window's descendants and returns its current text.
QString texte(FenetrePrincipale& f, const char* nom) {
    return f.findChild<QLabel*>(nom)->text();
}

// QWidget::isVisible is true only when the widget and every ancestor are shown, so this reads
// false for any window that was never shown.
bool visible(FenetrePrincipale& f, const char* nom) {
    return f.findChild<QWidget*>(nom)->isVisible();
}

// Pins the program's clock to 10:00 on the given day; the lambda holds its own copy of the date,
// so the caller's QDate may go out of scope.
void fixerJour(const QDate& jour) {
    Horloge::fixer([jour] { return QDateTime(jour, QTime(10, 0)); });
}

// With only the template in place, the first start copies it into Lumeno1.mdb and defers a restart
// (EtapeB) by 3000 ms instead of going on with the slideshow.
TEST(StartupChaine, FirstStartWithOnlyTheTemplateMakesTheCatalogueAndRestarts) {
    DossierProgramme p;
    p.base();
    FenetrePrincipale& f = p.demarrer();
    // Kept as a pointer because the same timer is checked before and after the hand-driven tick.
    QTimer* timer2 = f.controles().Timer2;

    EXPECT_TRUE(QFileInfo(p.chemin("Lumeno1.mdb")).isFile());
    EXPECT_EQ(f.etat().differe, ActionDifferee::EtapeB);
    EXPECT_TRUE(timer2->isActive());
    EXPECT_EQ(timer2->interval(), 3000);
    EXPECT_FALSE(visible(f, "Frame1"));

    // The restart finds an empty catalogue: the configuration screen, no scan without a marker.
    f.Timer2_Timer();
    // The tick shows the configuration screen and stops Timer2. Without LumenoLog4.tmp there is no
    // scan, no slideshow timer, no box and no program end.
    EXPECT_TRUE(visible(f, "Frame1"));
    EXPECT_FALSE(timer2->isActive());
    EXPECT_FALSE(f.controles().Timer1->isActive());
    EXPECT_TRUE(p.boites->messages.isEmpty());
    EXPECT_EQ(p.fins, 0);
}

// LumenoLog4.tmp beside an empty catalogue turns the configuration screen into an automatic scan,
// deferred by 1000 ms and run exactly once.
TEST(StartupChaine, EmptyCatalogueAfterAnUpdateRunsTheScanOnce) {
    DossierProgramme p;
    p.base().catalogue({});
    p.dossier.fichier("prog/LumenoLog4.tmp", "x\r\n");
    int scans = 0;
    EtatDemarrage e = p.etatParDefaut();
    // The window is built by hand so the scan hook is in place before demarrer runs. finProgramme
    // is replaced by a no-op so an end request cannot close anything.
    auto f = std::make_unique<FenetrePrincipale>(e);
    f->crochetsFenetre().finProgramme = [] {};
    f->crochets().scanCatalogue = [&] { ++scans; };
    f->demarrer();
    // isVisibleTo is used because this window was never shown, and isVisible would then be false
    // for every child.
    EXPECT_TRUE(f->ecran("Frame1")->isVisibleTo(f.get()));
    EXPECT_EQ(f->etat().differe, ActionDifferee::ScanMiseAJour);
    EXPECT_EQ(f->controles().Timer2->interval(), 1000);
    // One tick runs the scan hook once, shows the update text on the message label and stops
    // Timer2, so the scan is not repeated.
    f->Timer2_Timer();
    EXPECT_EQ(scans, 1);
    EXPECT_EQ(f->controles().Message->text(),
              QStringLiteral("Mise à jour automatique de la Base de Donnée."));
    EXPECT_FALSE(f->controles().Timer2->isActive());
    // The marker stays while the scan runs (a scan killed midway is done again at the next start),
    // and goes once the scan has ended.
    EXPECT_TRUE(QFileInfo::exists(p.chemin("LumenoLog4.tmp")));
    // Only the end of the scan removes the marker. The count staying at 1 shows that restarting
    // does not run the scan a second time.
    f->redemarrerApresScan();
    EXPECT_FALSE(QFileInfo::exists(p.chemin("LumenoLog4.tmp")));
    EXPECT_EQ(scans, 1);
}

// Both answers are tried: Annuler must end the program, while Ok must go on. In neither case may
// the rejected template become a catalogue.
TEST(StartupChaine, WrongTemplateSizeIsReportedBeforeAnythingIsOpened) {
    for (const Boite::Reponse reponse : {Boite::Reponse::Annuler, Boite::Reponse::Ok}) {
        DossierProgramme p;
        p.programme().contextes();
        // A template filled with 100000 bytes of 'x', a size the start rejects before opening
        // anything.
        p.dossier.fichier("prog/Lumeno2.mdb", QByteArray(100000, 'x'));
        p.boites->reponses = {reponse};
        p.demarrer();
        // ASSERT rather than EXPECT, because first() on an empty list must not be reached.
        ASSERT_FALSE(p.boites->messages.isEmpty());
        const Boite::Message m = p.boites->messages.first();
        EXPECT_EQ(m.titre, QStringLiteral("Problème technique"));
        EXPECT_EQ(m.icone, Boite::Icone::Critique);
        EXPECT_EQ(m.boutons, Boite::Boutons::OkAnnuler);
        EXPECT_TRUE(m.texte.startsWith(
            QStringLiteral(
                "Le fichier Lumeno2.mdb n'est pas le bon. Il faut recopier la derniere version de ce "
                "fichier dans : ") +
            p.chemin() + QStringLiteral("/Lumeno2.mdb . Répondre Annuler pour quitter")))
            << m.texte.toStdString();
        // The bad template is never copied into a catalogue.
        EXPECT_FALSE(QFileInfo::exists(p.chemin("Lumeno1.mdb")));
        // Only Annuler ends the program; with Ok the count stays at zero.
        EXPECT_EQ(p.fins, reponse == Boite::Reponse::Annuler ? 1 : 0);
    }
}

// A catalogue without Lumeno2.txt makes the start rewrite that file and ask for a relaunch with a
// single box. It then ends the program once.
TEST(StartupChaine, MissingContextsFileIsRecreatedAndTheProgramQuits) {
    DossierProgramme p;
    p.programme().modele().catalogue({{"2004-06-00001-Plage", 2004}});
    p.demarrer();
    ASSERT_EQ(p.boites->messages.size(), 1);
    EXPECT_EQ(p.boites->messages[0].titre, QStringLiteral("Erreur Contexte"));
    EXPECT_EQ(
        p.boites->messages[0].texte,
        QStringLiteral("Il manquait le fichier des contextes Lumeno2.txt mais cela est réparé. Merci de "
                       "relancer Lumeno."));
    EXPECT_EQ(p.fins, 1);
    // The rewritten file is read back through the same TexteFichier reader the program uses; its
    // first line must hold the initial context.
    const TexteFichier::Lecture l = TexteFichier::lire(p.chemin("Lumeno2.txt"));
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.lignes.value(0), QStringLiteral("CONTEXTE,Initial,,,,"));
}

// A catalogue with every write bit cleared is given back its owner write permission, reported in
// one box, and the program ends.
TEST(StartupChaine, ReadOnlyCatalogueIsUnblockedThenThePrgramEnds) {
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    // Only the three read bits are set, so the owner cannot write until the start repairs it.
    QFile::setPermissions(p.chemin("Lumeno1.mdb"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    p.demarrer();
    ASSERT_EQ(p.boites->messages.size(), 1);
    EXPECT_EQ(p.boites->messages[0].titre, QStringLiteral("Message de Réparation."));
    EXPECT_EQ(
        p.boites->messages[0].texte,
        QStringLiteral("Le fichier lumeno1.mdb était bloqué (vient d'un CD). C'est réparé. Faites OK puis "
                       "relancer Lumeno."));
    EXPECT_TRUE(QFile::permissions(p.chemin("Lumeno1.mdb")) & QFile::WriteOwner);
    EXPECT_EQ(p.fins, 1);
}

// A damaged catalogue says how to get out: a new scan from the configuration rebuilds it.
TEST(StartupChaine, ADamagedCatalogueSaysHowToGetOut) {
    // The catalogue is made valid first and then damaged in place, so the start finds a file of
    // the right name whose first pages are unreadable.
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    {
        // ReadWrite does not truncate, so only the first 4096 bytes are overwritten and the rest
        // of the file stays. The block closes the file before the start.
        QFile f(p.chemin("Lumeno1.mdb"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.write(QByteArray(4096, 'x')); // the header and the first page gone
    }
    // The damage is reported only on the window's message label, with a way out through a new
    // scan; no box is shown.
    FenetrePrincipale& f = p.demarrer();
    EXPECT_EQ(f.controles().Message->text(),
              QStringLiteral("Erreur au Démarrage phase 1 : le catalogue est endommagé. Lancez une nouvelle "
                             "analyse depuis Config."));
    EXPECT_TRUE(p.boites->messages.isEmpty());
}

// Full normal start: lists built from the catalogue, settings and folders, the finished update
// reported once, its request removed, and the slideshow running.
TEST(StartupChaine, NormalStartFillsTheListsAndStartsTheSlideshow) {
    DossierProgramme p;
    p.dossier.dossier("Photos/2004 Vacances");
    p.dossier.dossier("Photos/x-Lumeno");
    fixerJour(QDate(2026, 7, 1));
    p.base().catalogue({{"2004-06-00001-Plage", 2004}, {"2003-01-00002-Neige", 2003}});
    p.reglages(p.dossier.chemin("Photos"), QDate(2026, 6, 30));
    // A request marker whose log, written just after, ends with a finished-update line: the start
    // treats the update as done and removes the marker.
    p.dossier.fichier("prog/LumenoLog1.tmp", "x");
    // The log of a finished update, written after its request.
    ASSERT_TRUE(TexteFichier::ecrire(p.chemin("Lumeno.Log"),
                                     {"Fin de la mise à jour grâce au logiciel de Mise à jour : V6"}));
    int versions = 0, selections = 0;
    auto f = std::make_unique<FenetrePrincipale>(p.etatParDefaut());
    f->crochetsFenetre().finProgramme = [] {};
    f->crochets().ecranVersion = [&] { ++versions; };
    f->crochets().rechercheSelection = [&] { ++selections; };
    // Shown before the start, so the isVisible checks on Pause and Marche below mean what the user
    // would see.
    f->show();
    f->demarrer();

    EXPECT_TRUE(p.boites->messages.isEmpty());
    const ListesRecherche& l = f->demarrage().listes();
    // Names come sorted, so the 2003 entry comes first, and positionsTri numbers the sorted
    // entries from 1.
    EXPECT_EQ(l.liste, (QStringList{"2003-01-00002-Neige", "2004-06-00001-Plage"}));
    EXPECT_EQ(l.positionsTri, (QList<int>{1, 2}));
    // Only "2004 Vacances" is offered as a folder choice; "x-Lumeno", created beside it, is not.
    EXPECT_EQ(l.choixRepert, (QStringList{p.dossier.chemin("Photos/2004 Vacances")}));
    EXPECT_EQ(l.contexteListe, (QStringList{"(Aucun)", "Initial", "Autre"}));
    // The year choices start with an empty entry, followed by the catalogue's years in rising
    // order.
    EXPECT_EQ(l.choixAnnee, (QStringList{"", "2003", "2004"}));
    EXPECT_EQ(f->demarrage().criteres().contexteDemarrage, QStringLiteral("Initial"));
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(versions, 1);
    EXPECT_FALSE(QFileInfo::exists(p.chemin("LumenoLog1.tmp")));
    EXPECT_TRUE(f->controles().Timer1->isActive());
    EXPECT_EQ(f->controles().Timer1->interval(), 5030);
    EXPECT_TRUE(f->controles().Pause->isVisible());
    EXPECT_FALSE(f->controles().Marche->isVisible());
    EXPECT_TRUE(f->demarrage().termine());
}

// A settings file cut short is reported on the message label only; the start still completes with
// the slideshow running.
TEST(StartupChaine, OldSettingsFileAsksForANewConfigAndStartUpCompletes) {
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    p.reglages(p.dossier.dossier("Photos"), QDate::currentDate());
    TexteFichier::Lecture l = TexteFichier::lire(p.chemin("Lumeno1.txt"));
    // Keeps the first 40 lines of the file the program just wrote and drops the rest.
    ASSERT_TRUE(TexteFichier::ecrire(p.chemin("Lumeno1.txt"), l.lignes.mid(0, 40)));
    FenetrePrincipale& f = p.demarrer();
    EXPECT_EQ(texte(f, "Message"),
              QStringLiteral("Il serait utile de relancer une Config. Le fichier Init n'est pas à jour."));
    EXPECT_TRUE(p.boites->messages.isEmpty()); // no automatic-scan question after a short file
    EXPECT_TRUE(f.controles().Timer1->isActive());
    EXPECT_EQ(f.controles().Timer1->interval(), 5030);
}

// The question is asked only when the days since the last scan are strictly more than the setting.
// For example, 30 days from 06-30 to 07-30 gives no question, while 31 days to 07-31 does.
TEST(StartupChaine, AutomaticScanQuestionFollowsTheDaysAndItsBounds) {
    struct Cas {
        QString jours;
        QDate dernier, aujourdhui;
        bool question;
        QString joursDits;
    };
    // The state numbers the program has always used.
    const Cas cas[] = {
        {"30", QDate(2026, 6, 30), QDate(2026, 7, 1), false, {}},
        {"30", QDate(2026, 6, 30), QDate(2026, 7, 30), false, {}},
        {"30", QDate(2026, 6, 30), QDate(2026, 7, 31), true, "30"},
        {"200", QDate(2026, 1, 1), QDate(2026, 3, 31), false, {}}, // 89 days: bound to 90
        {"200", QDate(2026, 1, 1), QDate(2026, 4, 2), true, "90"},
        {"0", QDate(2026, 1, 1), QDate(2026, 1, 3), false, {}},
        {"abc", QDate(2026, 1, 1), QDate(2026, 1, 4), true, "2"},
    };
    // Each case gets its own folder and pinned day. The failure label quoted beside each assertion
    // names the setting and the date.
    for (const Cas& c : cas) {
        DossierProgramme p;
        fixerJour(c.aujourdhui);
        p.base().catalogue({{"2004-06-00001-Plage", 2004}});
        p.reglages(p.dossier.dossier("Photos"), c.dernier, c.jours);
        // A single queued Ok answers the question in the cases that ask it; the other cases leave
        // it unused.
        p.boites->reponses = {Boite::Reponse::Ok};
        FenetrePrincipale& f = p.demarrer();
        const std::string quoi = (c.jours + " " + c.aujourdhui.toString(Qt::ISODate)).toStdString();
        // The box count is 1 or 0 by case. When no question is asked, the slideshow must already
        // be running.
        ASSERT_EQ(p.boites->messages.size(), c.question ? 1 : 0) << quoi;
        if (!c.question) {
            EXPECT_TRUE(f.controles().Timer1->isActive()) << quoi;
            continue;
        }
        const Boite::Message m = p.boites->messages[0];
        EXPECT_EQ(m.titre, QStringLiteral("Question"));
        EXPECT_EQ(m.icone, Boite::Icone::Question);
        // The text quotes the bounded day count, not the raw setting. "200" is said as 90, and
        // "abc" as 2: on 01-04, three days after 01-01, it exceeds 2.
        EXPECT_EQ(m.texte,
                  QStringLiteral("La dernière mise à jour de la Base de Données remonte à plus de ") +
                      c.joursDits + QStringLiteral(" jours. Voulez vous une mise à jour automatique ? "));
        // OK: the configuration screen and the scan 800 ms later.
        EXPECT_TRUE(visible(f, "Frame1")) << quoi;
        // OK gives up the slideshow for the configuration screen and defers the scan by 800 ms.
        EXPECT_EQ(f.etat().differe, ActionDifferee::ScanCatalogue);
        EXPECT_EQ(f.controles().Timer2->interval(), 800);
        EXPECT_FALSE(f.controles().Timer1->isActive());
    }
}

// Annuler to a due scan question leaves the configuration screen hidden and lets the slideshow
// start.
TEST(StartupChaine, CancelledScanQuestionGoesOnWithTheSlideshow) {
    DossierProgramme p;
    fixerJour(QDate(2026, 9, 1));
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    p.reglages(p.dossier.dossier("Photos"), QDate(2026, 1, 1));
    p.boites->reponses = {Boite::Reponse::Annuler};
    FenetrePrincipale& f = p.demarrer();
    EXPECT_EQ(p.boites->messages.size(), 1);
    EXPECT_FALSE(visible(f, "Frame1"));
    EXPECT_TRUE(f.controles().Timer1->isActive());
}

// A photo given on the command line from a folder outside the program: it is shown and the
// explorer points at its folder. The program folder falls back to the executable's, and neither a
// scan question nor a slideshow follows.
TEST(StartupChaine, PhotoOnTheCommandLineOutsideTheProgramFolder) {
    DossierProgramme p;
    fixerJour(QDate(2026, 9, 1));
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    p.reglages(p.dossier.dossier("Photos"), QDate(2026, 1, 1)); // a scan would be due
    const QString photo = p.dossier.fichier("Ailleurs/Vacances/Plage.jpg", "jpeg");
    QStringList affichees, explorateur;

    // A bare EtatDemarrage, so the program folder is the photo's folder and only the executable
    // folder holds the program files.
    EtatDemarrage e;
    e.dossierProgramme = p.dossier.chemin("Ailleurs/Vacances");
    e.dossierExecutable = p.chemin();
    e.fichierLigneCommande = photo;
    auto f = std::make_unique<FenetrePrincipale>(e);
    f->crochetsFenetre().finProgramme = [] {};
    f->crochets().afficherPhoto = [&](const QString& chemin) { affichees << chemin; };
    f->crochets().pointerExplorateur = [&](const QString& dossier) { explorateur << dossier; };
    f->show();
    f->demarrer();

    EXPECT_EQ(affichees, QStringList{photo});
    EXPECT_EQ(explorateur.value(0), p.dossier.chemin("Ailleurs/Vacances"));
    // The start replaced the photo's folder with the executable's folder as the program folder.
    EXPECT_EQ(f->etat().dossierProgramme, p.chemin());
    EXPECT_TRUE(p.boites->messages.isEmpty()); // no automatic-scan question
    EXPECT_FALSE(f->controles().MessageBas->isVisible());
    // Nothing written in the user's folder.
    EXPECT_EQ(QDir(p.dossier.chemin("Ailleurs/Vacances")).entryList(QDir::Files), QStringList{"Plage.jpg"});
    // The buttons of a single photo; no slideshow.
    EXPECT_TRUE(f->controles().Marche->isVisible());
    // The single-photo controls: Marche and Marche3 visible, with no Pause or scroll bar.
    EXPECT_TRUE(f->controles().Marche3->isVisible());
    EXPECT_FALSE(f->controles().Pause->isVisible());
    EXPECT_FALSE(f->controles().HScroll1->isVisible());
    EXPECT_EQ(f->controles().Miniature->text(), QStringLiteral("Modifier"));
    EXPECT_FALSE(f->controles().Timer1->isActive());
}

// Resuming an update from LumenoLog2.tmp takes three deferred ticks: LumenoMaj is replaced by the
// new copy, the new copy is deleted, and LumenoMaj is launched from the program folder, which then
// ends.
TEST(StartupChaine, UpdateResumeReplacesTheUtilityThenStartsIt) {
    // Clears the record of hand-overs, so the launch below is not taken as a repeat within one
    // chain of starts.
    MarqueursMiseAJour::oublierRelances();
    DossierProgramme p;
    p.base();
    p.dossier.fichier("prog/LumenoLog2.tmp", "source\r\n");
    p.dossier.fichier("prog/LumenoMaj", "ancien");
    p.dossier.fichier("prog/LumenoMajExe.tmp", "nouveau");
    FenetrePrincipale& f = p.demarrer();
    EXPECT_EQ(texte(f, "Message"), QStringLiteral("Suite de la mise à jour du logiciel ..."));
    // The start writes LumenoLog3.tmp before the first tick is due, 2000 ms later.
    EXPECT_TRUE(QFileInfo::exists(p.chemin("LumenoLog3.tmp")));
    EXPECT_EQ(f.etat().differe, ActionDifferee::RemplacerUtilitaire);
    EXPECT_EQ(f.controles().Timer2->interval(), 2000);

    f.Timer2_Timer();
    EXPECT_FALSE(QFileInfo::exists(p.chemin("LumenoLog2.tmp")));
    QFile maj(p.chemin("LumenoMaj"));
    ASSERT_TRUE(maj.open(QIODevice::ReadOnly));
    // LumenoMaj now holds the bytes of LumenoMajExe.tmp, and the LumenoLog2.tmp request is gone.
    EXPECT_EQ(maj.readAll(), "nouveau");
    EXPECT_EQ(f.etat().differe, ActionDifferee::SupprimerNouvelUtilitaire);
    EXPECT_TRUE(f.controles().Timer2->isActive());

    f.Timer2_Timer();
    EXPECT_FALSE(QFileInfo::exists(p.chemin("LumenoMajExe.tmp")));
    EXPECT_EQ(f.etat().differe, ActionDifferee::LancerUtilitaire);

    f.Timer2_Timer();
    // The third tick launches once, with the program folder as working folder. It clears the
    // pending step, stops Timer2, shows no box and ends the program.
    ASSERT_EQ(p.lanceur->demarrages.size(), 1);
    EXPECT_EQ(p.lanceur->demarrages[0].programme, p.chemin("LumenoMaj"));
    EXPECT_EQ(p.lanceur->demarrages[0].dossierTravail, p.chemin());
    EXPECT_EQ(f.etat().differe, ActionDifferee::Aucune);
    EXPECT_FALSE(f.controles().Timer2->isActive());
    EXPECT_TRUE(p.boites->messages.isEmpty());
    EXPECT_EQ(p.fins, 1);
}

// A screen saver's installation or a repair from the program folder brings no new LumenoMaj: no
// false alarm about it, and LumenoMaj is started all the same.
TEST(StartupChaine, UpdateResumeWithoutTheNewUtilityStillRestartsWithoutAFalseAlarm) {
    // Without LumenoMajExe.tmp, the first tick skips the replacement without a box and goes on to
    // the launch.
    MarqueursMiseAJour::oublierRelances();
    DossierProgramme p;
    p.base();
    p.dossier.fichier("prog/LumenoLog2.tmp", "Installation Veille Ecran\r\n");
    p.dossier.fichier("prog/LumenoMaj", "ancien");
    FenetrePrincipale& f = p.demarrer();
    // Set after the start, so only the launch on the second tick fails.
    p.lanceur->reussite = false;
    f.Timer2_Timer();
    EXPECT_TRUE(p.boites->messages.isEmpty());
    EXPECT_EQ(f.etat().differe, ActionDifferee::LancerUtilitaire);
    f.Timer2_Timer();
    // A failed launch of LumenoMaj is reported in one box, and the program ends.
    ASSERT_EQ(p.boites->messages.size(), 1);
    EXPECT_EQ(p.boites->messages[0].texte,
              QStringLiteral("Le logiciel de reboot (LumenoMaj.exe) n'est pas opérationnel."));
    EXPECT_EQ(p.fins, 1);
    MarqueursMiseAJour::oublierRelances();
}

// A normal start after an update cut in LumenoMaj takes it up where its log says it stood, instead
// of reporting it as done: phase 1 is run again, phase 2 gets its marker back.
TEST(StartupChaine, AStartAfterACutUpdateTakesItUpAgain) {
    // Each case writes, or leaves out, the log lines LumenoMaj would have reached. A log that
    // reached the end of phase 1 resumes phase 2 and recreates LumenoLog3.tmp; otherwise phase 1
    // runs again.
    const QString debut = "Début de la mise à jour grâce au logiciel de Mise à jour : V5.5";
    const QString fin1 = "Copie de a vers b et lancement de Lumeno en phase intermédiaire.";
    struct Cas {
        const char* nom;
        QStringList journal; // written after the request; empty: none
        QString message;
        bool marqueur3;
    };
    const Cas cas[] = {
        {"coupée avant le journal", {}, "Reprise de la mise à jour interrompue (phase 1) ...", false},
        {"coupée en phase 1",
         {debut, "La source est : /source"},
         "Reprise de la mise à jour interrompue (phase 1) ...",
         false},
        {"coupée en phase 2",
         {debut, fin1, "La source en phase 2 est : /x"},
         "Reprise de la mise à jour interrompue (phase 2) ...",
         true},
    };
    // In every case the request marker stays, LumenoMaj is launched once on the first tick, and
    // the program ends without any box.
    for (const Cas& c : cas) {
        MarqueursMiseAJour::oublierRelances();
        DossierProgramme p;
        p.base().catalogue({{"2004-06-00001-Plage", 2004}});
        p.dossier.fichier("prog/LumenoLog1.tmp", "/source\r\n");
        if (!c.journal.isEmpty()) {
            ASSERT_TRUE(TexteFichier::ecrire(p.chemin("Lumeno.Log"), c.journal));
        }
        FenetrePrincipale& f = p.demarrer();
        EXPECT_EQ(texte(f, "Message"), c.message) << c.nom;
        EXPECT_EQ(f.etat().differe, ActionDifferee::LancerUtilitaire) << c.nom;
        EXPECT_EQ(QFileInfo::exists(p.chemin("LumenoLog3.tmp")), c.marqueur3) << c.nom;
        EXPECT_TRUE(QFileInfo::exists(p.chemin("LumenoLog1.tmp"))) << c.nom;
        f.Timer2_Timer();
        ASSERT_EQ(p.lanceur->demarrages.size(), 1) << c.nom;
        EXPECT_EQ(p.lanceur->demarrages[0].programme, p.chemin("LumenoMaj"));
        EXPECT_EQ(p.fins, 1) << c.nom;
        EXPECT_TRUE(p.boites->messages.isEmpty()) << c.nom;
    }
    MarqueursMiseAJour::oublierRelances();
}

// The same hand-over asked twice in one chain of starts (inherited from the programs that started
// this one) is a loop: the update ends with its message, and the program starts normally.
TEST(StartupChaine, ASecondHandOverInTheSameChainEndsTheUpdate) {
    // The phase-1 hand-over is recorded before the start, so the hand-over the start then asks for
    // is a second one in the same chain.
    MarqueursMiseAJour::oublierRelances();
    // The first request after oublierRelances must be granted, otherwise the test's setup is
    // wrong.
    ASSERT_TRUE(MarqueursMiseAJour::autoriserRelance("lumeno-phase1"));
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    p.reglages(p.dossier.dossier("Photos"), QDate::currentDate());
    p.dossier.fichier("prog/LumenoLog1.tmp", "/source\r\n");
    FenetrePrincipale& f = p.demarrer();
    EXPECT_EQ(f.etat().differe, ActionDifferee::LancerUtilitaire);
    // The tick refuses to launch. It shows the loop message, deletes the request, puts an ERREUR
    // line first in the log, and lets the start complete without ending.
    f.Timer2_Timer();
    EXPECT_TRUE(p.lanceur->demarrages.isEmpty());
    ASSERT_FALSE(p.boites->messages.isEmpty());
    EXPECT_TRUE(p.boites->messages[0].texte.startsWith("La mise à jour tourne en rond"));
    EXPECT_FALSE(QFileInfo::exists(p.chemin("LumenoLog1.tmp")));
    EXPECT_TRUE(TexteFichier::lire(p.chemin("Lumeno.Log"))
                    .lignes.value(0)
                    .startsWith("ERREUR : La mise à jour "
                                "tourne en rond"));
    EXPECT_EQ(p.fins, 0);
    EXPECT_TRUE(f.demarrage().termine());
    MarqueursMiseAJour::oublierRelances();
}

// A marker that is a folder stops the update (a message, an error in the log, the request deleted)
// and the program starts normally: the two programs never start each other on it.
TEST(StartupChaine, AnOddMarkerEndsTheUpdateAndTheProgramStartsNormally) {
    // LumenoLog3.tmp made as a folder is refused before any launch: one box with the text from
    // texteMarqueurInvalide, and the request deleted. The start then completes normally.
    MarqueursMiseAJour::oublierRelances();
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    p.reglages(p.dossier.dossier("Photos"), QDate::currentDate());
    p.dossier.fichier("prog/LumenoLog1.tmp", "/source\r\n");
    p.dossier.dossier("prog/LumenoLog3.tmp");
    FenetrePrincipale& f = p.demarrer();
    ASSERT_EQ(p.boites->messages.size(), 1);
    EXPECT_EQ(p.boites->messages[0].texte,
              MarqueursMiseAJour::texteMarqueurInvalide(p.chemin("LumenoLog3.tmp")));
    EXPECT_FALSE(QFileInfo::exists(p.chemin("LumenoLog1.tmp")));
    EXPECT_TRUE(p.lanceur->demarrages.isEmpty());
    EXPECT_EQ(p.fins, 0);
    EXPECT_TRUE(f.demarrage().termine());
}

// LumenoMaj holds the update's lock while a phase runs (a download may take minutes): a Lumeno
// started meanwhile says so and leaves it alone.
TEST(StartupChaine, AStartDuringARunningUpdatePhaseLeavesItAlone) {
    // The test takes the update's lock itself, with no wait, and holds it until it ends. The start
    // therefore sees a phase still running.
    DossierProgramme p;
    p.base();
    p.dossier.fichier("prog/LumenoLog1.tmp", "Mise à jour via Web\r\n");
    QLockFile verrou(p.chemin("LumenoMaj.verrou"));
    ASSERT_TRUE(verrou.tryLock(0));
    p.demarrer();
    // The start reports the running update and ends. It keeps the request and launches nothing.
    ASSERT_EQ(p.boites->messages.size(), 1);
    EXPECT_TRUE(p.boites->messages[0].texte.startsWith("Une mise à jour de Lumeno est en cours"));
    EXPECT_EQ(p.fins, 1);
    EXPECT_TRUE(QFileInfo::exists(p.chemin("LumenoLog1.tmp")));
    EXPECT_TRUE(p.lanceur->demarrages.isEmpty());
}

// A start with no update in progress removes what a cut one left in the program folder.
TEST(StartupChaine, AStartRemovesTheLeftoversOfACutUpdate) {
    // Only exact leftover names are removed: "Lumeno.maj-copie.txt" shares a prefix with
    // "Lumeno.maj-copie" and must stay.
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    p.reglages(p.dossier.dossier("Photos"), QDate::currentDate());
    for (const char* reste : {"prog/Lumeno.maj-copie", "prog/LumenoMaj.nouveau", "prog/Lumeno1.mdb.copie"})
        p.dossier.fichier(reste, "moitié");
    const QString garde = p.dossier.fichier("prog/Lumeno.maj-copie.txt", "à garder");
    p.demarrer();
    for (const char* reste : {"Lumeno.maj-copie", "LumenoMaj.nouveau", "Lumeno1.mdb.copie"})
        EXPECT_FALSE(QFileInfo::exists(p.chemin(reste))) << reste;
    EXPECT_TRUE(QFileInfo::exists(garde));
}

// A save killed in the middle leaves its temporary beside the file it was replacing: the next start
// removes those of the program folder and of the screen saver's folder, and nothing else.
TEST(StartupChaine, AStartRemovesTheTemporariesOfAKilledSave) {
    // XDG_CONFIG_HOME points into the test folder, so the screen saver's config folder is
    // config/lumeno there.
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    p.reglages(p.dossier.dossier("Photos"), QDate::currentDate());
    Environnement xdg("XDG_CONFIG_HOME", p.dossier.chemin("config").toUtf8());
    // Temporaries named .lumeno-*.tmp are removed in both folders, while other files with the same
    // prefix or in the same folder stay.
    const QStringList restes{p.dossier.fichier("prog/.lumeno-ab12cd.tmp", "moitié de réglages"),
                             p.dossier.fichier("config/lumeno/.lumeno-0z9y8x.tmp", "moitié")};
    const QStringList gardes{p.dossier.fichier("prog/.lumeno-notes.txt", "à garder"),
                             p.dossier.fichier("config/lumeno/Lumeno.ini", "à garder")};
    p.demarrer();
    for (const QString& r : restes)
        EXPECT_FALSE(QFileInfo::exists(r)) << r.toStdString();
    for (const QString& g : gardes)
        EXPECT_TRUE(QFileInfo::exists(g)) << g.toStdString();
}

// LumenoLog5.tmp names a downloaded archive and its folder. The end of the start deletes the
// archive and the marker.
TEST(StartupChaine, DownloadMarkerIsClearedAtTheEndOfStartUp) {
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    p.reglages(p.dossier.dossier("Photos"), QDate::currentDate());
    const QString archive = p.dossier.fichier("Telechargement/Lumeno00.exe", "zip");
    ASSERT_TRUE(
        TexteFichier::ecrire(p.chemin("LumenoLog5.tmp"), {archive, p.dossier.chemin("Telechargement")}));
    p.demarrer();
    EXPECT_FALSE(QFileInfo::exists(archive));
    EXPECT_FALSE(QFileInfo::exists(p.chemin("LumenoLog5.tmp")));
}

} // namespace

namespace {

// Window state 2 gives full screen. Other states place the window in twips from the settings; for
// example, a width of 13200 is written as 13700 and read back as 13200.
TEST(StartupChaine, WindowTakesItsPlaceOrFullScreenFromTheSettings) {
    struct Cas {
        int etat, hauteur, largeur; // largeur as the window had it: the file keeps it + 500
        bool pleinEcran;
        int largeurAttendue; // twips
    };
    // The state numbers the program has always used.
    const Cas cas[] = {
        {0, 9000, 13200, false, 13200}, // stored as 13700, read back as 13200
        {0, 9000, 3500, false, 4000},   // stored as 4000, read back unchanged
        {2, 9000, 13200, true, 0},
    };
    for (const Cas& c : cas) {
        DossierProgramme p;
        p.base().catalogue({{"2004-06-00001-Plage", 2004}});
        // Settings are written directly, with one photo root and today as the scan date, so no
        // scan question is asked.
        ReglagesLumeno r = ReglagesLumeno::parDefaut();
        r.racines[0] = {p.dossier.dossier("Photos"), true, true};
        r.etatFenetre = c.etat;
        r.hautFenetre = 1500;
        r.gaucheFenetre = 1500;
        r.hauteurFenetre = c.hauteur;
        r.largeurFenetre = c.largeur;
        ResultatsScan s;
        s.dateScan = QDate::currentDate();
        ASSERT_TRUE(ecrireReglages(p.chemin(), s, r));
        FenetrePrincipale& f = p.demarrer();
        EXPECT_EQ(f.isFullScreen(), c.pleinEcran);
        if (!c.pleinEcran) {
            // Sizes are compared in pixels through the window's own conversion from twips.
            // largeurNormale keeps the width in twips.
            EXPECT_EQ(f.width(), f.enPixels(c.largeurAttendue));
            EXPECT_EQ(f.height(), f.enPixels(c.hauteur));
            EXPECT_EQ(f.etatFenetre().largeurNormale, c.largeurAttendue);
        }
        EXPECT_TRUE(f.controles().Timer1->isActive());
    }
}

// A message carried in from before the window existed appears on the bottom line, after a " . "
// prefix.
TEST(StartupChaine, EntryErrorShowsInTheBottomLine) {
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    EtatDemarrage e = p.etatParDefaut();
    e.messageEntree =
        QStringLiteral("Information Technique : Plantage pendant le traitement de la double instance.");
    FenetrePrincipale& f = p.demarrer(e);
    EXPECT_EQ(
        f.controles().MessageBas->text(),
        QStringLiteral(" . Information Technique : Plantage pendant le traitement de la double instance."));
}

// A command-line file without an extension is not shown as a photo, but the program folder still
// falls back to the executable's, and nothing is written beside that file.
TEST(StartupChaine, FileWithoutExtensionStillMovesTheProgramFolder) {
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    const QString notes = p.dossier.fichier("Ailleurs/LISEZMOI", "texte");
    EtatDemarrage e;
    e.dossierProgramme = p.dossier.chemin("Ailleurs");
    e.dossierExecutable = p.chemin();
    e.fichierLigneCommande = notes;
    int photos = 0;
    auto f = std::make_unique<FenetrePrincipale>(e);
    f->crochetsFenetre().finProgramme = [] {};
    f->crochets().afficherPhoto = [&](const QString&) { ++photos; };
    f->demarrer();
    EXPECT_EQ(photos, 0);
    EXPECT_EQ(f->etat().dossierProgramme, p.chemin());
    EXPECT_EQ(QDir(p.dossier.chemin("Ailleurs")).entryList(QDir::Files), QStringList{"LISEZMOI"});
}

// In screen-saver mode, a folder without settings gets a technical box and an end. With settings
// it gets a confirmation box and goes on without making a catalogue.
TEST(StartupChaine, ScreenSaverStartChecksItsSettingsAndTemplate) {
    // The screen saver found its copy, which names a program folder without settings.
    for (const bool reglages : {false, true}) {
        DossierProgramme p;
        p.modele().contextes(); // the screen saver's folder holds no program file
        if (reglages)
            p.reglages(p.dossier.dossier("Photos"), QDate::currentDate());
        EtatDemarrage e = p.etatParDefaut();
        e.modeVeille = true;
        auto f = std::make_unique<FenetrePrincipale>(e);
        // Counts ends into p.fins, so the checks read the same counter as windows started through
        // p.demarrer().
        f->crochetsFenetre().finProgramme = [&] { ++p.fins; };
        // The hook marks the screen saver as active and reports success, so the start goes on to
        // check settings and template.
        f->crochets().demarrageVeille = [](EtatDemarrage& etat, EtatVeille&) {
            etat.veilleActive = true;
            return true;
        };
        f->demarrer();
        ASSERT_EQ(p.boites->messages.size(), 1);
        if (!reglages) {
            EXPECT_EQ(p.boites->messages[0].titre, QStringLiteral("Problème technique Veille Ecran"));
            EXPECT_EQ(p.fins, 1);
        } else {
            EXPECT_EQ(p.boites->messages[0].titre, QStringLiteral("Message d'information"));
            EXPECT_TRUE(
                p.boites->messages[0].texte.startsWith("Confirmation que Lumeno est utilisé pour la Veille"));
            EXPECT_FALSE(QFileInfo::exists(p.chemin("Lumeno1.mdb"))); // no catalogue made outside the program
            EXPECT_EQ(p.fins, 0);
        }
    }
}

} // namespace

namespace {

// Started from a folder without program files: the explorer points there and nothing is written
// into it. drapeauRacine is set, and instead of a slideshow the window offers the search buttons.
TEST(StartupChaine, StartFromAnotherFolderWritesNothingThere) {
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    const QString maison = p.dossier.dossier("Maison");
    EtatDemarrage e;
    e.dossierProgramme = maison;
    e.dossierExecutable = p.chemin();
    QStringList explorateur;
    auto f = std::make_unique<FenetrePrincipale>(e);
    f->crochetsFenetre().finProgramme = [&] { ++p.fins; };
    f->crochets().pointerExplorateur = [&](const QString& d) { explorateur << d; };
    f->demarrer();
    EXPECT_EQ(explorateur.value(0), maison);
    EXPECT_TRUE(QDir(maison).isEmpty());
    EXPECT_EQ(p.fins, 0);
    EXPECT_TRUE(f->etat().drapeauRacine);
    // No slideshow: the buttons that lead to a search.
    EXPECT_FALSE(f->controles().Timer1->isActive());
    EXPECT_TRUE(f->controles().OuvreRecherche->isVisibleTo(f.get()));
    EXPECT_FALSE(f->controles().Pause->isVisibleTo(f.get()));
}

// With contexts but no catalogue, the start says so on the message label and starts no slideshow.
TEST(StartupChaine, NoCatalogueAtAllIsSaid) {
    DossierProgramme p;
    p.programme().contextes();
    FenetrePrincipale& f = p.demarrer();
    EXPECT_TRUE(f.controles().Message->text().startsWith(
        QStringLiteral("Erreur au Démarrage : il n'y a pas de Base de Données Lumeno1.mdb")));
    EXPECT_FALSE(f.controles().Timer1->isActive());
}

} // namespace

namespace {

// Each deferred state is set directly, then one tick must call exactly its hook and stop Timer2.
// State 1 goes back to 0, while the others keep their value.
TEST(StartupChaine, Timer2StatesCallTheirActions) {
    DossierProgramme p;
    p.base().catalogue({{"2004-06-00001-Plage", 2004}});
    FenetrePrincipale& f = p.demarrer();
    QStringList appels;
    CrochetsDemarrage& c = f.crochets();
    c.rechercheWeb = [&] { appels << "web"; };
    c.ouvrirAide = [&] { appels << "aide"; };
    c.supprimerTemporaireOutils = [&] { appels << "temporaire"; };
    c.scanCatalogue = [&] { appels << "scan"; };
    c.finEditionVisionneuse = [&] { appels << "edition"; };
    c.afficherDeNouveau = [&] { appels << "affiche"; };
    c.marche3 = [&] { appels << "marche3"; };
    c.demarrerVideo = [&](const QString&) { appels << "video"; };
    struct Cas {
        int etat;
        QString appel;
        int etatApres;
    };
    // The state numbers the program has always used.
    const Cas cas[] = {{1, "video", 0},  {9, "web", 9},       {10, "aide", 10},    {16, "temporaire", 16},
                       {20, "scan", 20}, {23, "edition", 23}, {24, "affiche", 24}, {26, "marche3", 26}};
    for (const Cas& k : cas) {
        appels.clear();
        f.etat().differe = static_cast<ActionDifferee>(k.etat);
        // The timer is started for each case so that the tick stopping it can be seen.
        f.controles().Timer2->start(500);
        f.Timer2_Timer();
        EXPECT_EQ(appels, QStringList{k.appel}) << k.etat;
        EXPECT_EQ(static_cast<int>(f.etat().differe), k.etatApres) << k.etat;
        EXPECT_FALSE(f.controles().Timer2->isActive()) << k.etat;
    }
    // After the loop, the label holds the text one of these steps left there.
    EXPECT_EQ(f.controles().Message->text(), QStringLiteral("Enregistrement de la photo."));

    // State 25 removes the metadata program's temporary photo before the next step.
    p.dossier.fichier("prog/TemporaireIptc.jpg", "jpeg");
    appels.clear();
    // Without restarting Timer2, the tick removes TemporaireIptc.jpg from the program folder and
    // then calls the marche3 hook.
    f.etat().differe = ActionDifferee::SuiteIptc;
    f.Timer2_Timer();
    EXPECT_FALSE(QFileInfo::exists(p.chemin("TemporaireIptc.jpg")));
    EXPECT_EQ(appels, QStringList{"marche3"});

    // An unknown state does nothing, and the timer runs on.
    appels.clear();
    // A value outside the known states calls no hook, leaves the state as it was, and leaves
    // Timer2 running.
    f.etat().differe = static_cast<ActionDifferee>(99);
    f.controles().Timer2->start(500);
    f.Timer2_Timer();
    EXPECT_TRUE(appels.isEmpty());
    EXPECT_TRUE(f.controles().Timer2->isActive());
    EXPECT_EQ(static_cast<int>(f.etat().differe), 99);
}

} // namespace
