/*
 * Puts the slideshow engine and the photo display into the main window and wires them to its
 * controls. The constructor builds the photo widget, then three objects in a fixed order: the
 * photo display from a VuePhoto, the window view of the slideshow from the controls and that
 * display, and the engine from that view and the cursor. It then fills the window's hook slots
 * with calls into the display and the engine. It watches the window's resize and clicks and the
 * text label's clicks, and adds the "Diaporama" submenu and "Zoom" to the pop-up menu.
 */
#include "RaccordFenetre.h"

#include "FenetrePrincipale.h"
#include "ImagePhoto.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

RaccordFenetre::RaccordFenetre(FenetrePrincipale& fenetre, CurseurDiaporama& curseur)
    : QObject(&fenetre), fenetre_(fenetre) {
    ControlesPrincipaux& c = fenetre.controles();
    // The photo is drawn by its own widget; the window's picture label stays hidden beside it.
    image_ = new ImagePhoto(&fenetre);
    // Kept hidden and below the other controls until the display shows it.
    image_->hide();
    image_->lower();
    if (c.Image1)
        c.Image1->hide();

    // Gives the display the new widget as its Image1, not the window's label, along with the
    // message labels and scroll bars it draws beside the photo.
    VuePhoto vp;
    vp.fenetre = &fenetre;
    vp.Image1 = image_;
    vp.Message = c.Message;
    vp.MessageBas = c.MessageBas;
    vp.VScroll1 = c.VScroll1;
    vp.VScroll2 = c.VScroll2;
    vp.HScroll2 = c.HScroll2;
    vp.pleinEcran = [&fenetre] { return fenetre.etatFenetre().pleinEcran; };
    vp.barreTitre = [&fenetre] { return fenetre.etatFenetre().barreTitre; };
    vp.placerBarre = [&fenetre](int haut) {
        fenetre.etatFenetre().hautBarre = haut;
        fenetre.placerBarre();
    };
    // Built before vue_ and moteur_, since the view gets a reference to it and the engine gets a
    // reference to the view.
    affichage_ = std::make_unique<AffichagePhoto>(vp);
    ActionsPhoto& a = affichage_->actions;
    a.quitter = [&fenetre] { fenetre.Quitter_Click(); };
    a.ecranPlein = [&fenetre] { fenetre.EcranPlein(); };
    a.fenetreNormale = [&fenetre] { fenetre.Fenetre(); };
    // Counts a full-screen window as maximized, so the photo's double click sees both states
    // alike.
    a.fenetreMaximisee = [&fenetre] { return fenetre.isMaximized() || fenetre.etatFenetre().pleinEcran; };
    a.ouvrirMenu = [m = c.Menu](QPoint position) {
        if (m)
            m->popup(position);
    };
    a.zoomActif = [&fenetre](bool actif) { fenetre.etatFenetre().zoom = actif; };

    const ControlesDiaporama controles = controlesDiaporama(fenetre);
    vue_ = std::make_unique<VueDiaporamaFenetre>(controles, *affichage_);
    moteur_ = std::make_unique<MoteurDiaporama>(*vue_, curseur);
    relierDiaporama(controles, *moteur_, *affichage_);
    moteur_->etat.PremiereFin = true;

    CrochetsFenetre& h = fenetre.crochetsFenetre();
    // Each hook captures this, so it calls into the display and engine owned here.
    h.resetZoom = [this] { affichage_->ZoomAnnule(); };
    h.pauseDiaporama = [this] { moteur_->Pause_Click(); };
    // A screen closed by its cancel lets the slideshow go on as ">" does: the timer alone would tick
    // a paused slideshow.
    h.repriseDiaporama = [this] { moteur_->Marche_Click(); };
    h.reveilVeille = [this] { moteur_->ReveilVeille(); };
    h.pasClavier = [this](PasClavier pas) {
        // Every PasClavier value has a case, so adding one without a case here would make the
        // compiler warn about the switch.
        switch (pas) {
        case PasClavier::Suivant:
            // As the "=>" shown while the slideshow plays: it pauses, then steps.
            moteur_->ClavierBlanc_Click();
            break;
        case PasClavier::Precedent:
            moteur_->Arriere_Click();
            break;
        case PasClavier::Debut:
            moteur_->Debut_Click();
            break;
        case PasClavier::Aucun:
            break;
        }
    };
    // Toggles on the engine's own pause flag, so one key press flips between play and pause.
    h.pauseOuLecture = [this] {
        if (moteur_->etat.EnPause)
            moteur_->Marche_Click();
        else
            moteur_->Pause_Click();
    };
    // The slideshow listens to Timer1 itself: the window's tick must not show a second item.
    h.tickDiaporama = {};

    // The window gets this filter before any resize, so the first resize already refits the photo.
    fenetre.installEventFilter(this);
    if (c.MessageTexte)
        c.MessageTexte->installEventFilter(this);
    if (c.VScroll1) {
        // Starts at the bottom of its 10 to 40 range.
        c.VScroll1->setRange(10, 40);
        c.VScroll1->setValue(10);
    }
    for (QScrollBar* b : {c.VScroll2, c.HScroll2})
        if (b)
            b->setRange(1, 100);
    preparerMenu();
}

// Members are destroyed in reverse order: moteur_, then vue_, then affichage_, so nothing outlives
// what it refers to.
RaccordFenetre::~RaccordFenetre() = default;

// Static so that other code can build the same control set without a RaccordFenetre. Screens and
// controls that are not installed stay null here.
ControlesDiaporama RaccordFenetre::controlesDiaporama(FenetrePrincipale& fenetre) {
    ControlesPrincipaux& c = fenetre.controles();
    ControlesDiaporama v;
    v.fenetre = &fenetre;
    v.Message = c.Message;
    v.MessageBas = c.MessageBas;
    v.MessageTexte = c.MessageTexte;
    v.Marche = c.Marche;
    v.Pause = c.Pause;
    v.Marche3 = c.Marche3;
    v.ClavierBlanc = c.ClavierBlanc;
    v.Arriere = c.Arriere;
    v.Miniature = c.Miniature;
    v.OuvreRecherche = c.OuvreRecherche;
    v.OuvreConfig = c.OuvreConfig;
    v.Quitter = c.Quitter;
    v.HScroll1 = c.HScroll1;
    v.Timer1 = c.Timer1;
    v.Frame1 = fenetre.ecran(QStringLiteral("Frame1"));
    v.Frame2 = fenetre.ecran(QStringLiteral("Frame2"));
    v.Frame3 = fenetre.ecran(QStringLiteral("Frame3"));
    v.Frame6 = fenetre.ecran(QStringLiteral("Frame6"));
    v.Frame4 = fenetre.ecran(QStringLiteral("Frame4"));
    // findChild returns null for each Frame4 child that does not exist, for instance when the
    // frame built in AssemblageTexte has only AjoutTexte.
    if (v.Frame4) {
        v.AjoutTexte = v.Frame4->findChild<QWidget*>(QStringLiteral("AjoutTexte"));
        v.AjoutTexteValider = v.Frame4->findChild<QWidget*>(QStringLiteral("AjoutTexteValider"));
        v.AjoutTexteSupprimer = v.Frame4->findChild<QWidget*>(QStringLiteral("AjoutTexteSupprimer"));
        v.AjoutTexteMessage1 = v.Frame4->findChild<QWidget*>(QStringLiteral("AjoutTexteMessage1"));
        v.AjoutTexteMessage2 = v.Frame4->findChild<QWidget*>(QStringLiteral("AjoutTexteMessage2"));
    }
    // Unlike the photo view's pleinEcran, this one also counts a maximized window.
    v.pleinEcran = [&fenetre] { return fenetre.etatFenetre().pleinEcran || fenetre.isMaximized(); };
    v.etiquettesActives = [&fenetre] { return fenetre.etatFenetre().etiquettes; };
    return v;
}

void RaccordFenetre::preparerMenu() {
    QMenu* menu = fenetre_.controles().Menu;
    if (!menu)
        return;
    // Above the closing "Quitter", with the other screens' entries.
    QAction* zoom = fenetre_.ajouterEntreeMenu(QStringLiteral("ZoomMenu2"), QStringLiteral("Zoom"),
                                               [this] { affichage_->ZoomMenu2_Click(); });
    auto* diaporama = new QMenu(QStringLiteral("Diaporama"), menu);
    diaporama->setObjectName(QStringLiteral("MenuDiaporama"));
    // insertMenu places the submenu before the Zoom entry, so "Diaporama" sits just above "Zoom".
    menu->insertMenu(zoom, diaporama);
    const auto entree = [](QMenu* m, const char* nom, const QString& texte, auto action) {
        QAction* a = m->addAction(texte, action);
        a->setObjectName(QLatin1String(nom));
    };
    entree(diaporama, "Marche2", QStringLiteral("Play ( > )"), [this] { moteur_->Marche2_Click(); });
    entree(diaporama, "Pause2", QStringLiteral("Pause"), [this] { moteur_->Pause2_Click(); });
    entree(diaporama, "Arriere2", QStringLiteral("Back  ( <= )"), [this] { moteur_->Arriere2_Click(); });
    entree(diaporama, "ClickSouris", QStringLiteral("Mode click souris"), [this] {
        // The window switches its click mode first, then the engine reacts to the new mode.
        fenetre_.ClickSouris();
        moteur_->ClickSouris_Click();
    });
}

bool RaccordFenetre::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == &fenetre_) {
        switch (evenement->type()) {
        case QEvent::Resize:
            affichage_->reajuster();
            break;
        case QEvent::MouseButtonRelease:
            // Only a left-button release counts as a window click; a double click of any button
            // goes to FenetreDblClick.
            if (static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton)
                affichage_->FenetreClick();
            break;
        case QEvent::MouseButtonDblClick:
            affichage_->FenetreDblClick();
            break;
        default:
            break;
        }
    } else if (objet == fenetre_.controles().MessageTexte &&
               evenement->type() == QEvent::MouseButtonRelease) {
        affichage_->MessageTexteClick();
    }
    // The base filter returns false, so nothing is swallowed: the window and the label still get
    // every event they are sent.
    return QObject::eventFilter(objet, evenement);
}
