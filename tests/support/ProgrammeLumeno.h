#pragma once

#include "BoiteEnregistreuse.h"
#include "DossierProgramme.h"
#include "LanceurEnregistreur.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

class FenetrePrincipale;
class QAction;
class QWidget;

// The whole program as a user meets it, for tests: a temporary program folder (program file,
// template catalogue, contexts file, settings whose first root is a "Photos" folder), the main
// window built by the same code as main(), the message and launcher recorders, a fixed clock and a
// fixed random source. Tests drive it by objectName. The quit never ends the test process: it is
// counted.
class ProgrammeLumeno {
public:
    struct Photo {
        QString nom;
        int annee = 0;
        int mois = 0;
        QColor couleur = Qt::gray;
    };
    // Three photos of two years: Plage (2010-07), Dune (2010-08), Neige (2015-02).
    static const QList<Photo>& photosDeBase();
    // The fixed "now" of every program test.
    static QDateTime maintenant();

    ProgrammeLumeno();
    ~ProgrammeLumeno();
    ProgrammeLumeno(const ProgrammeLumeno&) = delete;
    ProgrammeLumeno& operator=(const ProgrammeLumeno&) = delete;

    // The catalogue Lumeno1.mdb listing these photos, each a real JPEG in Photos/Vacances.
    ProgrammeLumeno& catalogue(const QList<Photo>& photos = photosDeBase());
    // Only the JPEG files, in a folder under the first root; returns their paths.
    QStringList photos(const QList<Photo>& photos = photosDeBase(), const QString& dossier = "Vacances");
    // A first start: no settings file (and no catalogue unless one is made).
    ProgrammeLumeno& sansReglages();
    // A file anywhere in the temporary folder (relative path); returns its full path.
    QString fichier(const QString& relatif, const QByteArray& contenu = {});
    QString dossierProgramme() const;
    QString racine() const; // the first catalogue root, Photos
    QString chemin(const QString& relatif) const;
    // The folder itself, for the settings, contexts and other files a test lays down.
    DossierProgramme& dossier() { return p_; }

    // Builds the window as main() does, with these command-line arguments (the current folder being
    // the program folder), shows it and runs start-up.
    FenetrePrincipale& demarrer(const QStringList& arguments = {});
    // The same, started from another current folder (a file manager opening a photo of its folder).
    FenetrePrincipale& demarrerDepuis(const QString& dossierCourant, const QStringList& arguments);
    FenetrePrincipale& fenetre();
    bool demarre() const { return fenetre_ != nullptr; }

    BoiteEnregistreuse& boites() { return *p_.boites; }
    LanceurEnregistreur& lanceur() { return *p_.lanceur; }
    // How many times the program ended (its quit sequence reached the end).
    int fins() const { return p_.fins; }

    // A widget of any window of the program by objectName; a visible one is preferred. Windows may
    // share a name (the album's Image1 and the main window's): the typed form takes its kind only.
    QWidget* trouver(const QString& nom, const std::function<bool(const QWidget*)>& genre = {}) const;
    template <class T> T* trouver(const QString& nom) const {
        return qobject_cast<T*>(
            trouver(nom, [](const QWidget* w) { return qobject_cast<const T*>(w) != nullptr; }));
    }
    // An entry of the main window's pop-up menu (or one of its sub-menus) by objectName.
    QAction* entreeMenu(const QString& nom) const;

    // A click on a visible, enabled button; false when there is none by that name.
    bool cliquer(const QString& nom);
    // Chooses a visible, enabled entry of the pop-up menu; false when there is none by that name.
    bool choisirMenu(const QString& nom);
    // A key pressed where the user would press it: the focused control of the program, or the top
    // window.
    void touche(int touche, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);
    // A catalogue scan as the user starts it: the configuration from the menu, "Valider la
    // Configuration", then the wait until the configuration is gone and the slideshow runs again.
    bool scanner();
    // One tick of the slideshow timer.
    void tick();
    // The deferred action of Timer2 run now, when one is armed.
    void tickDiffere();
    // Lets events run until the condition holds (at most ms milliseconds).
    static bool attendre(const std::function<bool()>& condition, int ms = 3000);
    // Lets pending events and zero timers run.
    static void laisserTourner(int ms = 20);

    QString message() const;
    QString messageBas() const;
    // The program's windows on screen, the main window first (menus and tooltips left out).
    QList<QWidget*> fenetresVisibles() const;
    // The window the user faces: the last shown window other than the main one, else the main window;
    // nullptr when none is shown.
    QWidget* fenetreDessus() const;

private:
    DossierProgramme p_;
    std::unique_ptr<FenetrePrincipale> fenetre_;
};
