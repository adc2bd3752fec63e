/*
 * Creates the help and installation screen and gives it the window services it needs through a
 * LiensAide of callbacks. It installs the screen as Frame6 and adds an "Aide et Installation"
 * submenu whose actions call the screen's slots. The callbacks work on the window's shared state
 * when the screen calls them: they pause the slideshow, resize the window, close and reopen the
 * catalogue, or arm a deferred update. Start-up and window hooks are then pointed at the same
 * screen object.
 */
#include "AssemblageAide.h"

#include "CheminMedia.h"
#include "EcranAide.h"
#include "ElementVisu.h"
#include "FenetrePrincipale.h"
#include "MoteurDiaporama.h"
#include "NomsFichiers.h"
#include "PolitiqueGeometrie.h"
#include "RaccordFenetre.h"
#include "ReglagesLumeno.h"
#include "TexteAide.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace {

// The window is made at least this large in twips when the screen opens in a normal window.
constexpr int kLargeurMini = 12000;
constexpr int kHauteurMini = 8000;

LiensAide liens(FenetrePrincipale& f) {
    LiensAide l;
    l.version = kVersionLumeno;
    l.dossierProgramme = [&f] { return f.etat().dossierProgramme; };
    l.dfiTrouve = [&f] { return f.etat().presence.aideDfi; };
    // Before opening, a running screen saver is woken and the slideshow paused. A normal window
    // that is too small is grown only in the short direction: 10000 by 9000 twips becomes 12000 by
    // 9000.
    l.avantOuverture = [&f] {
        if (f.etat().veilleActive && f.crochetsFenetre().reveilVeille)
            f.crochetsFenetre().reveilVeille();
        if (f.crochetsFenetre().pauseDiaporama)
            f.crochetsFenetre().pauseDiaporama();
        else
            f.controles().Timer1->stop();
        if (!f.isMaximized() && !f.isFullScreen() && !f.isMinimized() &&
            (f.largeurTwips() < kLargeurMini || f.hauteurTwips() < kHauteurMini))
            PolitiqueGeometrie::redimensionner(&f, f.enPixels(std::max(f.largeurTwips(), kLargeurMini)),
                                               f.enPixels(std::max(f.hauteurTwips(), kHauteurMini)));
    };
    // Returns no photo when the slideshow connector is not a child of the window or when nothing
    // is displayed (empty VisuPhotoNom).
    l.photoAffichee = [&f]() -> std::optional<PhotoAEnregistrer> {
        auto* raccord = f.findChild<RaccordFenetre*>();
        if (!raccord)
            return std::nullopt;
        const ElementVisu& v = raccord->moteur().visu;
        if (v.VisuPhotoNom.isEmpty())
            return std::nullopt;
        return PhotoAEnregistrer{CheminMedia::fichierReel(v.VisuPhotoRep, v.VisuPhotoNom, v.VisuPhotoType),
                                 CheminMedia::nomReel(v.VisuPhotoNom)};
    };
    l.fermerCatalogue = [&f] { f.catalogue().fermer(); };
    // Reopens by path under the program folder as it stands at call time.
    l.rouvrirCatalogue = [&f] {
        f.catalogue().ouvrir(QDir(f.etat().dossierProgramme).filePath(NomsFichiers::catalogue));
    };
    // Deferred action 5: a second later LumenoMaj is started and the program quits.
    l.lancerMiseAJour = [&f] {
        f.etat().differe = ActionDifferee::LancerUtilitaire;
        f.controles().Timer2->start(1000);
    };
    l.ouvrirRecherche = [&f] {
        if (f.crochetsFenetre().ouvrirRecherche)
            f.crochetsFenetre().ouvrirRecherche();
        else if (QWidget* e = f.ecran(QStringLiteral("Frame2")))
            e->show();
    };
    l.effacerMessages = [&f] {
        f.controles().Message->clear();
        f.controles().MessageBas->clear();
    };
    l.finPreparationExport = [&f] {
        QWidget* liste = f.findChild<QWidget*>(QStringLiteral("File4"));
        // The list is enabled and given its tooltip only when it is still disabled; an enabled
        // list is left as it is.
        if (liste && !liste->isEnabled()) {
            liste->setEnabled(true);
            liste->setToolTip(QStringLiteral("Double clic pour visualiser une photo du dossier"));
        }
    };
    // The same page and the same way as the menu's "Documentation sur web".
    l.informationsWeb = [&f] {
        if (auto* a = f.controles().Menu->findChild<QAction*>(QStringLiteral("Documentation2")))
            a->trigger();
    };
    return l;
}

// The object name lets the action be found later by name with findChild.
QAction* entree(QMenu* menu, const char* nom, const QString& texte, EcranAide* ecran,
                void (EcranAide::*action)()) {
    QAction* a = menu->addAction(texte, ecran, action);
    a->setObjectName(QLatin1String(nom));
    return a;
}

void preparerMenu(FenetrePrincipale& f, EcranAide* ecran) {
    QMenu* menu = f.controles().Menu;
    // The entries go before the closing separator and "Quitter".
    QAction* avant = nullptr;
    const QList<QAction*> actions = menu->actions();
    // The loop keeps the last separator. With none, avant stays null and insertMenu appends the
    // submenu at the end.
    for (QAction* a : actions)
        if (a->isSeparator())
            avant = a;
    auto* aide = new QMenu(QStringLiteral("Aide et Installation"), menu);
    aide->setObjectName(QStringLiteral("MenuAide"));
    entree(aide, "OuvreAide2", QStringLiteral("Aide"), ecran, &EcranAide::OuvreAide2);
    entree(aide, "OuvreVersion2", QStringLiteral("Version du logiciel"), ecran, &EcranAide::OuvreVersion2);
    entree(aide, "EnregistrementSous2", QStringLiteral("Enregistrer sous ..."), ecran,
           &EcranAide::EnregistrementSous2);
    auto* installation = aide->addMenu(QStringLiteral("Installation et Mise à jour"));
    installation->setObjectName(QStringLiteral("MenuInstallation"));
    entree(installation, "Installation2", QStringLiteral("à partir d'un fichier (disque, CD ou mail)"), ecran,
           &EcranAide::Installation2);
    entree(installation, "Installation3", QStringLiteral("à partir du serveur WEB (avec Interner Explorer)"),
           ecran, &EcranAide::Installation3);
    entree(installation, "Installation4", QStringLiteral("Installation de la Veille d'écran"), ecran,
           &EcranAide::Installation4);
    entree(installation, "Installation5", QStringLiteral("Réparation de la Base de Données"), ecran,
           &EcranAide::Installation5);
    menu->insertMenu(avant, aide);
}

} // namespace

void assemblerAide(FenetrePrincipale& f) {
    // liens(f) captures the window by reference, so the window must outlive the screen's
    // callbacks.
    auto* ecran = new EcranAide(liens(f));
    // The screen's captions are fitted when it is installed: its controls are laid out at the size
    // of the frame it replaces first, not at the size of a widget never shown.
    if (const QWidget* place = f.ecran(QStringLiteral("Frame6"))) {
        ecran->resize(place->size());
        ecran->layout()->activate();
    }
    f.installerEcran(QStringLiteral("Frame6"), ecran, [ecran] { ecran->echapper(); });
    preparerMenu(f, ecran);
    CrochetsDemarrage& c = f.crochets();
    c.installationDepuis = [ecran](const QString& dossier) { ecran->installationDepuis(dossier); };
    c.miseAJourWeb = [ecran] { ecran->Installation3(); };
    c.installationVeille = [ecran] { ecran->Installation4(); };
    c.miseAJourDepuisFichier = [ecran] { ecran->Installation2(); };
    c.ecranVersion = [ecran] { ecran->OuvreVersion2(); };
    c.ouvrirAide = [ecran] { ecran->OuvreAide(); };
    // ouvrirAide is set on both hook sets, so start-up and the window open help through the same
    // screen.
    f.crochetsFenetre().ouvrirAide = [ecran] { ecran->OuvreAide(); };
    // The slideshow's resume and back-step close the screen as its cancel button does.
    if (auto* raccord = f.findChild<RaccordFenetre*>())
        raccord->moteur().crochets.ecrans.annulerAide = [ecran] { ecran->fermer(); };
}
