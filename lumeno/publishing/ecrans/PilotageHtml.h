#pragma once

#include "AlbumUnePasse.h"
#include "GenerateurHtml.h"

#include <QObject>
#include <QPointer>
#include <QSize>

#include <atomic>
#include <functional>
#include <memory>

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
    // The items of the current selection, in its order, for the album made in one go.
    std::function<QList<AlbumUnePasse::Element>()> selection;
    std::function<QStringList()> racines; // every catalogue root
    std::function<QSize()> boitePhotos;   // the picture area, in pixels
};

// The album generator in the program: the menu entries, the project frame Frame3, and the calls of
// the slideshow for each item it shows.
class PilotageHtml : public QObject {
    Q_OBJECT
public:
    PilotageHtml(EcranHtml* ecran, LiensHtml liens, QObject* parent = nullptr);
    ~PilotageHtml() override;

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

    // "Album HTML de la sélection": the album of the whole current selection, made on a worker thread
    // while the frame shows its progress. "Annuler" stops it with an album of what was done; made
    // again, it goes on from there.
    void HtmlAlbumSelection_Click();
    bool albumEnCours() const { return travail_ != nullptr; }
    // The project folder of the last album made in this session (empty before the first).
    QString dernierProjet() const { return dernierProjet_; }

signals:
    // The album made in one go has ended (done, stopped or failed), its message told.
    void albumTermine();

private:
    void explorateurLibre();
    ProjetHtml projetDuCadre() const;
    void finAlbum(const AlbumUnePasse::Issue& issue, const ProjetHtml& projet);
    // The CD complements after an album, then its end message.
    void terminer(const GenerateurHtml::Fin& fin, const ProjetHtml& projet, const QString& complement);
    QString appeler(const std::function<QString()>& f) const { return f ? f() : QString(); }

    EcranHtml* ecran_;
    LiensHtml liens_;
    GenerateurHtml generateur_;

    // The album being made in one go.
    QThread* travail_ = nullptr;
    std::shared_ptr<std::atomic<bool>> arret_;
    QString dernierProjet_;
};
