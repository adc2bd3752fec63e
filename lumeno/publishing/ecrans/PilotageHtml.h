#pragma once

#include "GenerateurHtml.h"

#include <QObject>

#include <functional>

class EcranHtml;

// What the album generator needs of the main window. Every entry is optional.
struct LiensHtml {
    std::function<QString()> racine; // the first catalogue root
    std::function<QString()> dossierProgramme;
    std::function<QString()> couleurTexteHtml;
    std::function<bool()> veilleActive;
    std::function<void()> quitterVeille;
    std::function<void()> effacerPhoto;
    std::function<void()> pauseDiaporama;
    std::function<void()> repriseDiaporama;
    std::function<void()> ouvrirRecherche;
    // The explorer's file list, which the generator cannot use (its files are not catalogued).
    std::function<void(bool actif, const QString& bulle)> explorateur;
    // The slideshow no faster than one photo every 4 seconds after an album.
    std::function<void()> ralentir;
    std::function<void(const QString& haut, const QString& bas)> messages;
    std::function<void(bool attente)> curseurAttente;
};

// The album generator in the program: the menu entries, the project frame Frame3, and the calls of
// the slideshow for each item it shows.
class PilotageHtml : public QObject {
    Q_OBJECT
public:
    PilotageHtml(EcranHtml* ecran, LiensHtml liens, QObject* parent = nullptr);

    EcranHtml* ecran() const { return ecran_; }
    GenerateurHtml& generateur() { return generateur_; }

    // Menu "Départ du Générateur": the project frame.
    void GenerateurHtml_Click();
    // Menu "Arrêt du Générateur de Pages Html" and the end of the slideshow.
    void GenerateurHtmlFin_Click();
    void HtmlAnnul_Click();
    void HtmlSuite_Click();

    // The slideshow's calls.
    bool actif() const { return generateur_.actif(); }
    void photo(const FicheHtml& fiche, double largeurTwips, double hauteurTwips);
    void media(const FicheHtml& fiche);
    void texte(const FicheHtml& fiche, double largeurTwips, double hauteurTwips, const QString& commentaire);
    // Quit: the running album is closed without a word.
    void arretSilencieux();

private:
    void explorateurLibre();
    QString appeler(const std::function<QString()>& f) const { return f ? f() : QString(); }

    EcranHtml* ecran_;
    LiensHtml liens_;
    GenerateurHtml generateur_;
};
