/*
 * Watches for the update archive and unpacks it, driven by a step counter that each timer tick
 * advances. DepartProcedure sets the step and arms the tick, and Timer2_Timer walks through the
 * steps. At steps 5, 16 and 42 it stops the timer and runs either a search or a size probe, which
 * restarts the counter at another step. Searches alternate between the download folder (restart at
 * 0) and the unpacked folder (restart at 10). Once the archive's size has held still over five
 * probes, its checksum is checked and it is unpacked; a refused or failed archive turns to the
 * manual choice of folder through the Sorties callbacks.
 */
#include "SurveillanceTelechargement.h"

#include "BoiteMaj.h"
#include "ControleArchive.h"
#include "PilotageMiseAJour.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The period handed to armer for every tick; size probes come three ticks apart (steps 40, 41,
// 42).
constexpr int kPas = 700;
}

SurveillanceTelechargement::SurveillanceTelechargement(QString dossierTelechargement,
                                                       QString dossierDezippage, Sorties sorties)
    : dossierTelechargement_(std::move(dossierTelechargement)),
      dossierDezippage_(std::move(dossierDezippage)), s_(std::move(sorties)) {}

void SurveillanceTelechargement::DepartProcedure(int etape) {
    etape_ = etape;
    if (s_.armer)
        s_.armer(kPas);
}

void SurveillanceTelechargement::Timer2_Timer() {
    if (archiveVue_)
        appeler(s_.progres);
    switch (etape_) {
    case 4:
        // The browser's download folder.
        dossierLu_ = dossierTelechargement_;
        break;
    case 5:
    case 16:
        if (s_.armer)
            s_.armer(-1);
        // The step moves on before the search, so recherche sees 6 or 17; above 8 means the
        // unpacked folder was the one read.
        ++etape_;
        recherche();
        return;
    case 15:
        // The folder the archive was unpacked into.
        dossierLu_ = dossierDezippe_;
        break;
    case 42:
        if (s_.armer)
            s_.armer(-1);
        sondeTaille();
        return;
    default:
        break;
    }
    ++etape_;
}

// An archive that failed would fail again: it is forgotten, and the user points at the unpacked
// folder by hand.
void SurveillanceTelechargement::versDossierManuel() {
    // A later archive then starts from a fresh probe, with the progress calls stopped; the timer,
    // already stopped at step 42, is not armed again here.
    archiveVue_ = false;
    stables_ = 0;
    tailleAvant_ = -1;
    manuelOuvert_ = true;
    appeler(s_.ouvrirManuel);
}

void SurveillanceTelechargement::recherche() {
    ++recherches_;
    if (s_.label8)
        s_.label8(QString::number(recherches_));
    const bool apresDezippage = etape_ > 8;
    // Flipped on every search, so failed searches alternate: a miss in the download folder
    // restarts at 10, and the unpacked-folder search that follows, with nothing unpacked yet,
    // restarts at 0.
    brancheDezippage_ = !brancheDezippage_;
    // From the 11th search on, the Options callback runs on every search; the manual choice opens
    // only once, at the 51st.
    if (recherches_ > 10)
        appeler(s_.montrerOptions);
    if (recherches_ > 50 && !manuelOuvert_) {
        manuelOuvert_ = true;
        appeler(s_.ouvrirManuel);
    }
    if (apresDezippage) {
        if (!dossierLu_.isEmpty() && QFileInfo(dossierLu_).isDir()) {
            if (s_.retourRegistre)
                s_.retourRegistre(dossierLu_, dossierArchive_);
            return;
        }
        DepartProcedure(archiveLancee_ || brancheDezippage_ ? 10 : 0);
        return;
    }
    const QString archive = QDir(dossierLu_).filePath(PilotageMiseAJour::kNomArchive);
    if (!dossierLu_.isEmpty() && QFileInfo(archive).isFile()) {
        dossierArchive_ = dossierLu_;
        recherches_ = 0;
        sondeTaille();
        return;
    }
    DepartProcedure(brancheDezippage_ ? 10 : 0);
}

void SurveillanceTelechargement::sondeTaille() {
    if (!archiveVue_) {
        archiveVue_ = true;
        appeler(s_.informationFinWeb);
    }
    const QString archive = QDir(dossierArchive_).filePath(PilotageMiseAJour::kNomArchive);
    const qint64 taille = QFileInfo(archive).size();
    if (s_.label7)
        s_.label7(QStringLiteral("La taille du fichier ") + archive +
                  QStringLiteral("  en cours de chargement à déziper est de : ") +
                  QString::number(tailleAvant_) + QStringLiteral(" - ") + QString::number(taille));
    // Example: sizes 800, 900, 900, 900, 900, 900, 900 give five equal probes at the seventh,
    // which unpacks.
    stables_ = taille == tailleAvant_ ? stables_ + 1 : 0;
    if (stables_ >= 5) {
        lancerArchive();
        return;
    }
    tailleAvant_ = taille;
    DepartProcedure(40);
}

void SurveillanceTelechargement::lancerArchive() {
    const QString archive = QDir(dossierArchive_).filePath(PilotageMiseAJour::kNomArchive);
    const ControleArchive::Resultat controle = ControleArchive::verifier(archive);
    if (!controle.ok) {
        if (s_.journal)
            s_.journal(QStringLiteral("ERREUR : ") + controle.erreur);
        // A refused archive is never taken again, by this run or a later one.
        QFile::remove(archive);
        QFile::remove(ControleArchive::fichierSomme(archive));
        BoiteMaj::information(QStringLiteral("Lumeno"),
                              controle.erreur + QStringLiteral(" Rien n'est installé depuis cette archive."));
        versDossierManuel();
        return;
    }
    if (s_.journal)
        s_.journal(QStringLiteral("L'archive ") + archive +
                   QStringLiteral(" correspond à sa somme de contrôle publiée (SHA-256)."));
    const ArchiveMaj::Extraction e = ArchiveMaj::extraire(archive, dossierDezippage_, limites_);
    for (const QString& refus : e.refusees)
        if (s_.journal)
            s_.journal(QStringLiteral("Élément refusé de l'archive : ") + refus);
    if (!e.ok) {
        if (s_.journal)
            s_.journal(QStringLiteral("ERREUR de décompression : ") + e.erreur);
        BoiteMaj::information(QStringLiteral("Lumeno"),
                              QStringLiteral("Problème avec le fichier : ") + e.erreur);
        versDossierManuel();
        return;
    }
    archiveLancee_ = true;
    dossierDezippe_ = e.dossierProgramme.isEmpty() ? e.dossier : e.dossierProgramme;
    if (s_.message2)
        s_.message2(QStringLiteral("Décompression terminée dans ") + e.dossier +
                    QStringLiteral(". Merci de patienter."));
    // Step 10 leads to a search of dossierDezippe_ at step 16, which hands that folder over
    // through retourRegistre.
    DepartProcedure(10);
}
