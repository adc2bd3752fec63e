#pragma once

#include "PilotageMiseAJour.h"

#include <QWidget>

#include <functional>
#include <memory>

class JournalMaj;
class ListeDossiers;
class ListeFichiers;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// The update window of LumenoMaj: its messages and progress blocks, the step timer Timer1 that runs
// the update driver, the manual choice of the source folder and the exits.
class LumenoMajForm : public QWidget {
    Q_OBJECT
public:
    // The services of the other windows of LumenoMaj (registry, shortcut, download) and the exits.
    struct Services {
        std::function<void(LumenoMajForm&)> declarer; // answers with DeclarationRetour
        std::function<void(LumenoMajForm&)> associer; // answers with AssociationJpgRetour
        std::function<QString()> raccourci;
        std::function<bool(LumenoMajForm&)> debutWeb; // the download watcher; answers with RetourRegistre
        std::function<void()> montrerRegistre;
        std::function<void()> masquerRegistre;
        std::function<bool()> lancerLumeno;
        std::function<void()> sortie;
        std::function<bool(const QString& etape)> autoriserRelance; // the guard against loops
        std::function<void()> libererVerrou;
    };

    LumenoMajForm(const QString& dossierProgramme, JournalMaj& journal, Services services,
                  const QString& dossierVeille, QWidget* parent = nullptr);
    ~LumenoMajForm() override;

    PilotageMiseAJour& pilotage() { return *pilotage_; }
    QTimer* timer() const { return Timer1; }
    // The step timer's period; tests shorten it.
    void definirPas(int millisecondes);
    // Makes the program end at once after the step of this count: the crash tests use it.
    // temoin, when given, is a file written just before, so that the test knows the stop happened.
    void arretApresEtape(int compteur, const QString& temoin = {}) {
        arretApres_ = compteur;
        temoinArret_ = temoin;
    }

    // Phase 1, phase 2, or the idle window of the "Regedit" command.
    void phase1();
    void phase2();
    void fenetreSeule();

    void Timer1_Timer();
    void DeclarationRetour(int code, const QString& texte) { pilotage_->DeclarationRetour(code, texte); }
    void AssociationJpgRetour(int code, const QString& texte) {
        pilotage_->AssociationJpgRetour(code, texte);
    }
    void RetourRegistre(const QString& dossierDezippe, const QString& dossierArchive);
    void InformationFinWeb() { pilotage_->InformationFinWeb(); }
    void OuvrirManuel();
    void montrerOptions();
    // One block on the progress label for the registry and download windows; emptied past 10.
    void progresAnnexe();
    void ManuelActive_click();
    void Quitter_Click();
    void Sortie();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void preparation();
    void hauteurTwips(int twips);
    void dossierChoisi(const QString& dossier);

    Services services_;
    std::unique_ptr<PilotageMiseAJour> pilotage_;
    int arretApres_ = -1;
    QString temoinArret_;

    QLabel* Message1;
    QLabel* Message2;
    QLabel* Message3;
    QLabel* Message5;
    QLabel* Information;
    QLabel* Label1;
    QTimer* Timer1;
    QComboBox* Drive1;
    ListeDossiers* Dir1;
    ListeFichiers* File1;
    QPushButton* Quitter;
    QPushButton* Quitter4;
    QPushButton* Options;
    QMenu* Menu;
};
