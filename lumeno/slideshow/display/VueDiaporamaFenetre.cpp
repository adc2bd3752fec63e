/*
 * Carries the slideshow engine's requests to the main window's widgets: each command maps to one
 * control, screens to frames, messages to two labels and photos to AffichagePhoto. A null control
 * makes a request do nothing, or read as hidden. relierDiaporama connects the timer, the pace
 * slider and the buttons to the engine's slots and fills the display's callbacks with closures
 * that hold the engine by reference, so the engine has to stay alive while they can be called.
 */
#include "VueDiaporamaFenetre.h"

#include "AffichagePhoto.h"
#include "MoteurDiaporama.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace {

void montrerWidget(QWidget* w, bool visible) {
    if (w)
        w->setVisible(visible);
}

// The four named colours are pure RGB; Ordinaire takes the application palette's highlighted-text
// colour.
QColor couleurDe(CouleurTexte couleur) {
    switch (couleur) {
    case CouleurTexte::Rouge:
        return QColor(255, 0, 0);
    case CouleurTexte::Bleu:
        return QColor(0, 0, 255);
    case CouleurTexte::Vert:
        return QColor(0, 255, 0);
    case CouleurTexte::Jaune:
        return QColor(255, 255, 0);
    case CouleurTexte::Ordinaire:
        break;
    }
    return QApplication::palette().color(QPalette::HighlightedText);
}

} // namespace

VueDiaporamaFenetre::VueDiaporamaFenetre(const ControlesDiaporama& controles, AffichagePhoto& affichage)
    : c_(controles), affichage_(affichage) {
    // Names and texts of files are shown as they are, never read as markup.
    for (QLabel* l : {c_.Message, c_.MessageBas, c_.MessageTexte})
        if (l)
            l->setTextFormat(Qt::PlainText);
}

// Allure gives the pace slider, the one control that is not a button: legende's cast then yields
// null and sets no text.
QWidget* VueDiaporamaFenetre::controle(CommandeDiaporama commande) const {
    switch (commande) {
    case CommandeDiaporama::Marche:
        return c_.Marche;
    case CommandeDiaporama::Pause:
        return c_.Pause;
    case CommandeDiaporama::Marche3:
        return c_.Marche3;
    case CommandeDiaporama::ClavierBlanc:
        return c_.ClavierBlanc;
    case CommandeDiaporama::Arriere:
        return c_.Arriere;
    case CommandeDiaporama::Miniature:
        return c_.Miniature;
    case CommandeDiaporama::OuvreRecherche:
        return c_.OuvreRecherche;
    case CommandeDiaporama::OuvreConfig:
        return c_.OuvreConfig;
    case CommandeDiaporama::Quitter:
        return c_.Quitter;
    case CommandeDiaporama::Allure:
        return c_.HScroll1;
    }
    return nullptr;
}

// Whenever the window is known, the result of the lookup by name is returned, even when it is
// null; the frame stored in the controls is used only without a window.
QWidget* VueDiaporamaFenetre::ecran(EcranDiaporama e) const {
    QWidget* donne = nullptr;
    const char* nom = nullptr;
    switch (e) {
    case EcranDiaporama::Configuration:
        donne = c_.Frame1;
        nom = "Frame1";
        break;
    case EcranDiaporama::Recherche:
        donne = c_.Frame2;
        nom = "Frame2";
        break;
    case EcranDiaporama::Html:
        donne = c_.Frame3;
        nom = "Frame3";
        break;
    case EcranDiaporama::Aide:
        donne = c_.Frame6;
        nom = "Frame6";
        break;
    }
    // A screen put in after the slideshow was built replaced (and deleted) the frame given here: the
    // window's own child of that name is the one on show.
    if (c_.fenetre && nom)
        return c_.fenetre->findChild<QWidget*>(QLatin1String(nom), Qt::FindDirectChildrenOnly);
    return donne;
}

double VueDiaporamaFenetre::dpi() const {
    return c_.fenetre ? c_.fenetre->logicalDpiX() : 96.0;
}

bool VueDiaporamaFenetre::minimisee() const {
    return c_.fenetre && c_.fenetre->isMinimized();
}

// The main window's own flag wins when it is set; otherwise a maximised or full-screen window
// counts.
bool VueDiaporamaFenetre::pleinEcran() const {
    if (c_.pleinEcran)
        return c_.pleinEcran();
    return c_.fenetre && (c_.fenetre->isMaximized() || c_.fenetre->isFullScreen());
}

double VueDiaporamaFenetre::largeurTwips() const {
    return c_.fenetre ? Twips::depuisPixels(c_.fenetre->width(), dpi()) : 0;
}

// Captions count as switched on unless the main window supplies a function that says otherwise.
bool VueDiaporamaFenetre::etiquettesActives() const {
    return !c_.etiquettesActives || c_.etiquettesActives();
}

void VueDiaporamaFenetre::montrer(CommandeDiaporama commande, bool visible) {
    montrerWidget(controle(commande), visible);
}

bool VueDiaporamaFenetre::visible(CommandeDiaporama commande) const {
    const QWidget* w = controle(commande);
    return w && w->isVisible();
}

void VueDiaporamaFenetre::activer(CommandeDiaporama commande) {
    if (QWidget* w = controle(commande))
        w->setEnabled(true);
}

void VueDiaporamaFenetre::legende(CommandeDiaporama commande, const QString& texte) {
    if (auto* b = qobject_cast<QAbstractButton*>(controle(commande)))
        b->setText(texte);
}

void VueDiaporamaFenetre::focusClavier() {
    if (c_.ClavierBlanc)
        c_.ClavierBlanc->setFocus();
}

void VueDiaporamaFenetre::allure(int maximum, int valeur) {
    if (!c_.HScroll1)
        return;
    // The range is set before the value so that the value is not clamped to the old range; a
    // changed value reaches the engine's HScroll1_Change through valueChanged.
    c_.HScroll1->setRange(0, maximum);
    c_.HScroll1->setValue(valeur);
}

void VueDiaporamaFenetre::minuterie(bool enMarche) {
    if (!c_.Timer1)
        return;
    if (enMarche)
        c_.Timer1->start();
    else
        c_.Timer1->stop();
}

void VueDiaporamaFenetre::intervalle(int millisecondes) {
    if (c_.Timer1)
        c_.Timer1->setInterval(millisecondes);
}

bool VueDiaporamaFenetre::ecranOuvert(EcranDiaporama e) const {
    const QWidget* w = ecran(e);
    return w && w->isVisible();
}

void VueDiaporamaFenetre::fermerEcran(EcranDiaporama e) {
    montrerWidget(ecran(e), false);
}

void VueDiaporamaFenetre::message(LigneMessage ligne, const QString& texte) {
    if (QLabel* l = ligne == LigneMessage::Haut ? c_.Message : c_.MessageBas)
        l->setText(texte);
}

// repaint paints the label at once instead of waiting for the event loop, so the text appears even
// while the main thread is busy.
void VueDiaporamaFenetre::messageImmediat(LigneMessage ligne, const QString& texte) {
    if (QLabel* l = ligne == LigneMessage::Haut ? c_.Message : c_.MessageBas) {
        l->setText(texte);
        l->repaint();
    }
}

void VueDiaporamaFenetre::montrerMessage(LigneMessage ligne, bool visible) {
    montrerWidget(ligne == LigneMessage::Haut ? c_.Message : c_.MessageBas, visible);
}

// Turns the loader's state into the engine's result; only Affichable counts as shown.
ResultatPhoto VueDiaporamaFenetre::afficherPhoto(const QString& chemin) {
    switch (affichage_.afficher(chemin)) {
    case ChargeurPhoto::Etat::Affichable:
        break;
    case ChargeurPhoto::Etat::Illisible:
        return ResultatPhoto::Illisible;
    case ChargeurPhoto::Etat::Absent:
        return ResultatPhoto::Absente;
    }
    return ResultatPhoto::Affichee;
}

void VueDiaporamaFenetre::prechargerPhoto(const QString& chemin) {
    affichage_.precharger(chemin);
}

void VueDiaporamaFenetre::effacerPhoto() {
    affichage_.effacer();
}

bool VueDiaporamaFenetre::zoomActif() const {
    return affichage_.etat().ZoomActif;
}

void VueDiaporamaFenetre::finZoom() {
    affichage_.ZoomFin();
}

void VueDiaporamaFenetre::annulerZoom() {
    affichage_.ZoomAnnule();
}

// Short texts go in the MessageTexte label, long ones in the comment frame. With a window 12000
// twips wide the label is 10000 wide; a window 2000 twips wide or less gives the label the full
// width.
void VueDiaporamaFenetre::montrerTexte(const QString& texte, bool long_, CouleurTexte couleur) {
    const double d = dpi();
    const double largeurFenetre = largeurTwips();
    if (QLabel* label = c_.MessageTexte) {
        // 800 twips from the top left corner, 2000 twips narrower than the window, 4000 high.
        const double largeur = largeurFenetre > 2000 ? largeurFenetre - 2000 : largeurFenetre;
        label->setGeometry(Twips::versPixels(800, d), Twips::versPixels(800, d),
                           Twips::versPixels(largeur, d), Twips::versPixels(4000, d));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, couleurDe(couleur));
        label->setPalette(p);
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    if (!long_) {
        if (c_.MessageTexte) {
            c_.MessageTexte->setText(texte);
            c_.MessageTexte->show();
            c_.MessageTexte->raise();
        }
        return;
    }
    if (c_.Frame4) {
        // The comment frame is 1000 twips narrower than the window, and its text box another 1000
        // narrower.
        const int largeurCadre = Twips::versPixels(largeurFenetre - 1000, d);
        c_.Frame4->resize(largeurCadre, c_.Frame4->height());
        if (c_.AjoutTexte)
            c_.AjoutTexte->resize(largeurCadre - Twips::versPixels(1000, d), c_.AjoutTexte->height());
    }
    if (c_.AjoutTexte) {
        QFont police = c_.AjoutTexte->font();
        police.setPointSize(11);
        c_.AjoutTexte->setFont(police);
        c_.AjoutTexte->setProperty("plainText", texte);
    }
    // The editing controls are hidden while the frame only shows a slide's text; masquerTexte
    // shows them again.
    for (QWidget* w :
         {c_.AjoutTexteValider, c_.AjoutTexteSupprimer, c_.AjoutTexteMessage1, c_.AjoutTexteMessage2})
        montrerWidget(w, false);
    montrerWidget(c_.Frame4, true);
    if (c_.Frame4)
        c_.Frame4->raise();
}

void VueDiaporamaFenetre::masquerTexte(bool long_) {
    if (!long_) {
        montrerWidget(c_.MessageTexte, false);
        return;
    }
    montrerWidget(c_.Frame4, false);
    for (QWidget* w :
         {c_.AjoutTexteValider, c_.AjoutTexteSupprimer, c_.AjoutTexteMessage1, c_.AjoutTexteMessage2})
        montrerWidget(w, true);
}

// Only controls that exist are connected; the timer and the pace slider drive the engine directly.
void relierDiaporama(const ControlesDiaporama& c, MoteurDiaporama& moteur, AffichagePhoto& affichage) {
    if (c.Timer1)
        QObject::connect(c.Timer1, &QTimer::timeout, &moteur, &MoteurDiaporama::Timer1_Timer);
    if (c.HScroll1)
        QObject::connect(c.HScroll1, &QAbstractSlider::valueChanged, &moteur,
                         &MoteurDiaporama::HScroll1_Change);
    const auto relier = [&moteur](QAbstractButton* b, void (MoteurDiaporama::*action)()) {
        if (b)
            QObject::connect(b, &QAbstractButton::clicked, &moteur, action);
    };
    relier(c.Marche, &MoteurDiaporama::Marche_Click);
    relier(c.Pause, &MoteurDiaporama::Pause_Click);
    relier(c.Marche3, &MoteurDiaporama::Marche3_Click);
    relier(c.ClavierBlanc, &MoteurDiaporama::ClavierBlanc_Click);
    relier(c.Arriere, &MoteurDiaporama::Arriere_Click);

    ActionsPhoto& a = affichage.actions;
    // The display's mouse actions go to the same engine slots as the buttons, so a click on the
    // photo behaves like Pause, Marche3 or Arriere.
    a.pause = [&moteur] { moteur.Pause_Click(); };
    a.pasEnAvant = [&moteur] { moteur.Marche3_Click(); };
    a.pasEnArriere = [&moteur] { moteur.Arriere_Click(); };
    // These predicates read the engine's state at each call rather than copying it now.
    a.modeClickSouris = [&moteur] { return moteur.etat.ModeClickSouris; };
    a.veilleActive = [&moteur] { return moteur.veilleActive(); };
    a.elementTexte = [&moteur] { return moteur.elementTexte(); };
}
