#pragma once

#include "AnalyseNom.h"
#include "Equilibre.h"
#include "JournalRenommageExif.h"
#include "PhotoMetadonnees.h"
#include "PlanExif.h"

#include <GroupeRemplacements.h>

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// What a batch job tells its window.
struct SortiesLot {
    std::function<void(const QString&)> afficher;                        // the progress label
    std::function<void(const QString&)> journal;                         // the job's log
    std::function<void(const PhotoMetadonnees&)> photoChargee;           // the boxes show this photo
    std::function<void(const QString& titre, const QString& texte)> fin; // end message; the program ends
    std::function<void()> arrete; // stopped on request; the program ends
    // The renamer's plan, shown before any file moves; the answer is true to rename every photo but
    // the clashes, false to cancel. Without it the walk goes on at once, skipping the clashes.
    std::function<void(const PlanExif&, std::function<void(bool)>)> plan;
};

// The two jobs over every JPEG of a folder, one step a tick of a timer so that the window shows the
// progress and the user can stop between photos: the filler writes the fields of each photo from its
// name; the renamer gives each undated photo a name made of its EXIF date.
//
// The filler writes each new photo beside its file and commits the pending photos together (one
// sync of the group, then the renames): after kTailleGroupe photos, after kAgeGroupe milliseconds,
// before a failure is reported, and at the end, the stop or the close of the job. A photo counts as
// saved only once it has replaced its file.
class LotMetadonnees : public QObject {
    Q_OBJECT
public:
    enum class Mode { Remplissage, Renommage };

    static constexpr int kPasParDefaut = 1500;
    static constexpr qsizetype kTailleGroupe = 32;
    static constexpr qint64 kAgeGroupe = 500;

    LotMetadonnees(Mode mode, QString dossier, SortiesLot sorties, QObject* parent = nullptr);
    // Photos still pending are committed: a finished write is never lost.
    ~LotMetadonnees() override;

    void definirPas(int millisecondes) { timer_.setInterval(millisecondes); }
    // The largest plausible year of an EXIF date (the renamer refuses later ones).
    void definirAnneeMaxi(int annee) { anneeMaxi_ = annee; }
    // The renamer's journal (a file of the program folder); the walk refuses to start without it.
    void definirJournalRenommage(QString chemin) { cheminJournal_ = std::move(chemin); }
    // Called after each move with its number from 1; false stops the walk dead, as a kill would.
    void definirApresDeplacement(std::function<bool(int)> f) { apresDeplacement_ = std::move(f); }
    const PlanExif& plan() const { return plan_; }

    // Lists the folder's photos once and starts with the first one.
    void demarrer(const OptionsEquilibre& options);
    // The job ends after the photo in work.
    void demanderArret() { arretDemande_ = true; }
    // Commits the photos written and not yet in place (the window closes): failures are reported.
    void validerEnAttente();

    // One step; the timer calls it, tests may too.
    void tic();

    int etapeLot() const { return etapeLot_; }
    int compteurPhoto() const { return compteurPhoto_; }
    bool arretDemande() const { return arretDemande_; }
    bool enCours() const { return enCours_; }
    QTimer& timer() { return timer_; }
    const QStringList& fichiers() const { return fichiers_; }
    const PhotoMetadonnees& photo() const { return photo_; }
    // Photos that replaced their file, and those that could not be read or saved.
    int photosEnregistrees() const { return enregistrees_; }
    int echecs() const { return echecs_; }
    GroupeRemplacements& groupe() { return groupe_; }

    // The JPEG files of a folder ("*.jpg" in any case), in name order.
    static QStringList photosDuDossier(const QString& dossier);

private:
    void relancer(int etape);
    void lireRemplissage();
    void equilibrer();
    void ecrire();
    void finPhoto();
    void lancerRenommage(bool accepte);
    void renommer();
    void nomOccupe(const QString& nouveau);
    void finRenommage();
    void terminer(const QString& titre, const QString& texte);
    void signalerEchec(const QString& texte);
    QString numero() const { return QString::number(compteurPhoto_ + 1); }
    void afficher(const QString& texte);
    void journal(const QString& texte);

    Mode mode_;
    QString dossier_;
    SortiesLot sorties_;
    OptionsEquilibre options_;
    QTimer timer_;
    QStringList fichiers_;
    int compteurPhoto_ = 0;
    int etapeLot_ = 0;
    bool arretDemande_ = false;
    bool enCours_ = false;
    int anneeMaxi_;

    QString chemin_;
    QString nomBase_;
    NomAnalyse analyse_;
    PhotoMetadonnees photo_;
    GroupeRemplacements groupe_;
    int echecs_ = 0;
    int enregistrees_ = 0;
    int renommees_ = 0;
    int occupees_ = 0;
    PlanExif plan_;
    QList<int> indexDeplacement_; // per entry of the plan, its line in the journal (-1: no move)
    QString cheminJournal_;
    std::unique_ptr<JournalRenommageExif> journalRenommage_;
    std::function<bool(int)> apresDeplacement_;
};
