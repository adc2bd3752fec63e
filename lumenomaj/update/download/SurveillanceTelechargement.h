#pragma once

#include "ArchiveMaj.h"

#include <QString>

#include <functional>

// The download watcher: it looks for the archive Lumeno00.zip in the download folder, waits until
// its size has stopped growing, unpacks it into a private folder and hands that folder to the update
// as its source. It never gives up by itself: after 10 searches the update window shows its Options
// button, after 50 it opens the manual choice of the source folder.
class SurveillanceTelechargement {
public:
    struct Sorties {
        std::function<void(int millisecondes)> armer; // the next tick; a negative value stops the timer
        std::function<void()> progres;
        std::function<void()> informationFinWeb;
        std::function<void(const QString& dossierDezippe, const QString& dossierArchive)> retourRegistre;
        std::function<void()> ouvrirManuel;
        std::function<void()> montrerOptions;
        std::function<void(const QString&)> label7;
        std::function<void(const QString&)> label8;
        std::function<void(const QString&)> message2;
        std::function<void(const QString&)> message3; // the download's progress
        std::function<void(const QString&)> journal;
    };

    SurveillanceTelechargement(QString dossierTelechargement, QString dossierDezippage, Sorties sorties);

    void DepartProcedure(int etape);
    void Timer2_Timer();

    int etape() const { return etape_; }
    int recherches() const { return recherches_; }
    bool archiveLancee() const { return archiveLancee_; }
    void definirLimites(const ArchiveMaj::Limites& limites) { limites_ = limites; }

private:
    void recherche();
    void sondeTaille();
    void lancerArchive();
    void versDossierManuel();
    void appeler(const std::function<void()>& f) {
        if (f)
            f();
    }

    QString dossierTelechargement_;
    QString dossierDezippage_;
    Sorties s_;
    ArchiveMaj::Limites limites_;
    int etape_ = 0;
    int recherches_ = 0;
    bool brancheDezippage_ = false; // the branch of the next search
    bool archiveLancee_ = false;
    bool archiveVue_ = false;
    bool manuelOuvert_ = false;
    QString dossierLu_;
    QString dossierArchive_;
    QString dossierDezippe_;
    qint64 tailleAvant_ = -1;
    int stables_ = 0;
};
