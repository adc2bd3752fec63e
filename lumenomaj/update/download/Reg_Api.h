#pragma once

#include "SurveillanceTelechargement.h"

#include <QUrl>
#include <QWidget>

#include <memory>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// The window of the download watcher ("Lumeno Base de Registre 1"), hidden unless the update
// window's Debug menu shows it. It fetches the archive from the web address into the download
// folder, as a browser would, and drives the watcher with its timer Timer2.
class Reg_Api : public QWidget {
    Q_OBJECT
public:
    Reg_Api(const QString& dossierTelechargement, const QString& dossierDezippage,
            SurveillanceTelechargement::Sorties sorties, QWidget* parent = nullptr);
    ~Reg_Api() override;

    SurveillanceTelechargement& surveillance() { return *surveillance_; }
    QTimer* timer() const { return Timer2; }
    // A fixed period for every tick (tests).
    void definirPas(int millisecondes) { pasFixe_ = millisecondes; }
    // How long the server may stay silent before the download is given up.
    void definirDelaiSilence(int millisecondes) { delaiSilence_ = millisecondes; }

    // Starts fetching the archive's published checksum, then the archive, into the download folder
    // (each through a part file renamed once complete). False when the address is not one the
    // program can fetch.
    bool telecharger(const QString& adresse);
    void DepartProcedure(int etape) { surveillance_->DepartProcedure(etape); }

private:
    void demander(const QUrl& url, const QString& fichier);
    void progres(qint64 recus, qint64 total);
    void finTelechargement();
    void echec(const QString& raison);

    std::unique_ptr<SurveillanceTelechargement> surveillance_;
    SurveillanceTelechargement::Sorties sorties_;
    QString dossierTelechargement_;
    QNetworkAccessManager* reseau_ = nullptr;
    QNetworkReply* reponse_ = nullptr;
    int pasFixe_ = -1;
    int delaiSilence_ = 30000;
    QUrl adresseArchive_;
    QString enCours_; // the file being fetched
    QTimer* Timer2;
    QLabel* Label7;
    QLabel* Label8;
};
