#pragma once

#include "RequeteWeb.h"

#include <QObject>

#include <functional>

class NavigateurWeb;
class QAbstractButton;

// What the web search and the hand-offs need of the main window. Every entry is optional.
struct LiensWeb {
    std::function<RequeteWeb::Choix()> choix; // the search screen's choices and the web settings
    std::function<void()> masquerRecherche;
    std::function<void(bool boutons)> montrerNavigateur; // the buttons besides the browser
    std::function<void(const QString&)> etat;            // the status line
    std::function<void()> pauseDiaporama;
    std::function<void()> reduireFenetre;  // the desktop browser comes to the front
    std::function<void()> navigateurPerdu; // the desktop browser could not be reached
    std::function<QString()> dossierProgramme;
    std::function<QString()> racine; // the folder of the PHP list (an album's project folder)
    std::function<void()> quitter;
};

// The web search in the embedded browser, the pages of the web site in the desktop browser, and the
// PHP list handed to LumenoMaj.
class PilotageWeb : public QObject {
    Q_OBJECT
public:
    PilotageWeb(NavigateurWeb* navigateur, LiensWeb liens, QObject* parent = nullptr);

    NavigateurWeb* navigateur() const { return navigateur_; }

    void RechercheWeb_Click();
    void NavigateurArriere_Click();
    void NavigateurAvant_Click();
    void Documentation2_Click();
    void Documentation3_Click();
    void ModifPHPMybase2_Click();

private:
    void pageExterne(const QString& adresse);

    NavigateurWeb* navigateur_;
    LiensWeb liens_;
    QString adresseWeb_; // AdresseWeb
};
