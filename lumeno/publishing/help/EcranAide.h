#pragma once

#include <QGroupBox>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>

class ListeDossiers;
class ListeFichiers;
class ListeLecteurs;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class EcranAide;

// The photo on display, for "Enregistrer sous".
struct PhotoAEnregistrer {
    QString chemin; // the real file
    QString nom;    // VisuPhotoNom, as the text names it
};

// What the screen needs from the main window.
struct LiensAide {
    QString version;
    std::function<QString()> dossierProgramme;
    std::function<bool()> dfiTrouve;      // Lumeno2.dfi was there at start-up
    std::function<void()> avantOuverture; // leave the screen saver, pause the slideshow, window size
    std::function<std::optional<PhotoAEnregistrer>()> photoAffichee;
    std::function<void()> fermerCatalogue;
    std::function<void()> rouvrirCatalogue;
    std::function<void()> lancerMiseAJour; // a second later: start LumenoMaj and quit
    std::function<void()> ouvrirRecherche;
    std::function<void()> effacerMessages;      // Message and MessageBas
    std::function<void()> finPreparationExport; // the explorer's file list comes back
    // "Informations sur Web": the documentation page, opened as the menu's "Documentation sur web"
    // opens it (the slideshow paused, the window minimised, a missing browser said).
    std::function<void()> informationsWeb;
};

// A mode of the screen that another part of the program brings (the export, the renaming after the
// file dates): it fills the screen when it opens, acts on OK, and may add to the cancel button.
class ModeDelegue {
public:
    virtual ~ModeDelegue() = default;
    virtual void ouvrir(EcranAide& ecran) = 0;
    virtual void valider(EcranAide& ecran) = 0;
    virtual void annuler(EcranAide&) {}
};

// Frame6, the help and installation screen: help, version, "Enregistrer sous", the installation
// and update requests, and the frames of the export and of the renaming after the file dates.
class EcranAide : public QGroupBox {
    Q_OBJECT
public:
    explicit EcranAide(LiensAide liens, QWidget* parent = nullptr);

    int mode() const { return ModeAide_; }
    void setMode(int mode) { ModeAide_ = mode; }
    void deleguer(int mode, ModeDelegue* delegue);

    // The fields a delegated mode shows beside the folder lists.
    enum class Champs { Mot, MotEtCompteur };
    // Shows the screen for a delegated mode: its caption, its text, its fields and "Annuler".
    void montrerMode(const QString& titre, const QString& texte, Champs champs);

    void OuvreAide();
    void AideValider_Click();
    void AideAnnuler_Click();
    // Escape: the cancel button without the documentation page.
    void echapper();
    // Closes the screen without the cancel of a delegated mode (the slideshow taken up again or
    // stepping back, the search screen opening).
    void fermer();
    // Hides the screen and forgets its mode, leaving the explorer's file list as it is (an export
    // that starts keeps it disabled).
    void masquer();

    // The menu entries.
    void OuvreAide2();
    void OuvreVersion2();
    void EnregistrementSous2();
    void Installation2();
    void Installation3();
    void Installation4();
    void Installation5();
    // Start-up found a new version in this folder: the update is requested from it at once.
    void installationDepuis(const QString& dossier);

    // The folder chosen in the folder list.
    QString dossierChoisi() const;
    void choisirDossier(const QString& dossier);

    QPlainTextEdit* Aide;
    ListeLecteurs* Drive5;
    ListeDossiers* Dir5;
    ListeFichiers* File5;
    QPushButton* AideValider;
    QPushButton* AideAnnuler;
    QLineEdit* AideAjoutTexte;
    QLabel* AideLabel2;
    QCheckBox* AideCompteurCheck;
    QCheckBox* AideFormatDVDCheck;
    QLineEdit* AideAjoutCompteurDebut;
    QLabel* LabelAideCompteur;
    QLineEdit* AideAjoutCompteurPas;
    QLabel* LabelAideCompteur2;
    QFrame* Line12;

    // Adds text at the end of Aide ("\r\n" line ends, shown as new lines).
    void ajouterTexte(const QString& texte);
    void setTexte(const QString& texte);

signals:
    // The screen has opened in this mode (the companion comes beside it).
    void ouvert(int mode);

private:
    ModeDelegue* delegue() const;

    void demanderMiseAJour(const QString& source);
    void enregistrerSous();

    LiensAide l_;
    int ModeAide_ = 0;
    QHash<int, ModeDelegue*> delegues_;
};
