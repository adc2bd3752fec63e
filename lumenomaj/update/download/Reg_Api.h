#pragma once

#include "SurveillanceTelechargement.h"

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

    // Starts fetching the address into the download folder (a part file renamed once complete).
    // False when the address is not one the program can fetch.
    bool telecharger(const QString& adresse);
    void DepartProcedure(int etape) { surveillance_->DepartProcedure(etape); }

private:
    void finTelechargement();

    std::unique_ptr<SurveillanceTelechargement> surveillance_;
    SurveillanceTelechargement::Sorties sorties_;
    QString dossierTelechargement_;
    QNetworkAccessManager* reseau_ = nullptr;
    QNetworkReply* reponse_ = nullptr;
    int pasFixe_ = -1;
    QTimer* Timer2;
    QLabel* Label7;
    QLabel* Label8;
};
