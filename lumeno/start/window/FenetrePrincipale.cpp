/*
 * Runs the main window. It builds the controls, places them at their designed twips, and on every
 * resize or new photo recomputes the layout with Disposition::calculer, applies it and refits the
 * screen stack. Every key press in the window passes through an application-wide event filter and
 * becomes an ActionClavier. That action is carried out by the window itself or by the hooks in
 * crochetsFenetre_, which fall back to the window's own part when empty.
 */
#include "FenetrePrincipale.h"

#include "AjustementLegendes.h"
#include "AppliquerDisposition.h"
#include "DispositionFenetre.h"
#include "ModesFenetre.h"
#include "PileEcrans.h"
#include "PolitiqueGeometrie.h"
#include "QuitterProgramme.h"
#include "RoutageClavier.h"
#include "TexteEntier.h"
#include "Twips.h"
#include "VueFenetre.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// The designed place of each control of the button row: left and width in twips.
struct PlaceDessin {
    int gauche, largeur;
};
constexpr int hauteurBouton = 375;
// Entry i is the place of c_.rangee()[i]. placerDessin indexes this array by the row's positions,
// so both lists must keep the same length and order.
constexpr PlaceDessin placesRangee[] = {
    {120, 1000},  {1200, 1000}, {2280, 1200}, {3560, 1200},  {4840, 600},   {5520, 600},   {6200, 600},
    {6880, 1000}, {7960, 600},  {8640, 2000}, {10720, 1000}, {11800, 1000}, {12900, 5000}, // MessageBas
};

} // namespace

// c_ is filled in the initialiser list, so the screen frames already exist as direct children when
// the body registers them with pile_ by name. placerDessin runs after pile_ exists.
FenetrePrincipale::FenetrePrincipale(const EtatDemarrage& etat, QWidget* parent)
    : QWidget(parent), c_(ControlesPrincipaux::creer(this)), etat_(etat) {
    setObjectName(QStringLiteral("Lumeno"));
    setWindowTitle(QStringLiteral("Lumeno"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    // Not "flat" (a height below 0.7 of the width), so that the first photo does not grow it.
    PolitiqueGeometrie::redimensionner(this, enPixels(15360), enPixels(10800));
    PolitiqueGeometrie::garder(this);
    garderTextes(this);
    pile_ = new PileEcrans(this);
    for (const QString& nom : ControlesPrincipaux::nomsEcrans())
        pile_->enregistrer(ecran(nom));

    vue_ = std::make_unique<VueFenetre>(*this);
    chaine_ = std::make_unique<ChaineDemarrage>(etat_, *vue_, catalogue_, crochets_);
    modes_ = std::make_unique<ModesFenetre>(*this);

    connect(c_.Timer1, &QTimer::timeout, this, &FenetrePrincipale::Timer1_Timer);
    connect(c_.Timer2, &QTimer::timeout, this, &FenetrePrincipale::Timer2_Timer);
    connect(c_.Quitter, &QPushButton::clicked, this, &FenetrePrincipale::Quitter_Click);
    preparerMenu();
    placerDessin();
    // Key preview: the window sees the keys of its controls first.
    qApp->installEventFilter(this);
}

// The filter is removed first, so no key reaches a window that is being destroyed.
FenetrePrincipale::~FenetrePrincipale() {
    qApp->removeEventFilter(this);
    c_.Timer1->stop();
    c_.Timer2->stop();
}

void FenetrePrincipale::preparerMenu() {
    const auto entree = [this](const char* nom, const QString& texte, void (FenetrePrincipale::*action)()) {
        c_.Menu->addAction(texte, this, action)->setObjectName(QLatin1String(nom));
    };
    entree("EcranPlein", QStringLiteral("Affichage plein écran"), &FenetrePrincipale::EcranPlein);
    entree("Fenetre", QStringLiteral("Affichage en Fenêtre (fin plein écran)"), &FenetrePrincipale::Fenetre);
    entree("EffaceBarre", QStringLiteral("Efface la barre du haut"), &FenetrePrincipale::EffaceBarre);
    entree("PremierPlan", QStringLiteral("Affiche toujours Lumeno au premier plan"),
           &FenetrePrincipale::PremierPlan);
    // "Mode click souris" is the slideshow's entry: it does the window's part too.
    separateurMenu_ = c_.Menu->addSeparator();
    entree("MenuQuitter", QStringLiteral("Quitter"), &FenetrePrincipale::Quitter_Click);
}

QAction* FenetrePrincipale::ajouterEntreeMenu(const QString& nom, const QString& texte,
                                              std::function<void()> action, bool reveil) {
    auto* entree = new QAction(texte, c_.Menu);
    entree->setObjectName(nom);
    // With reveil set, an entry chosen while the screen saver runs first calls reveilVeille and
    // then its action. An empty action only wakes.
    connect(entree, &QAction::triggered, this, [this, action = std::move(action), reveil] {
        if (reveil && etat_.veilleActive && crochetsFenetre_.reveilVeille)
            crochetsFenetre_.reveilVeille();
        if (action)
            action();
    });
    c_.Menu->insertAction(separateurMenu_, entree);
    return entree;
}

double FenetrePrincipale::dpi() const {
    const int d = logicalDpiX();
    return d > 0 ? d : 96.0;
}

int FenetrePrincipale::enTwips(int pixels) const {
    return Twips::depuisPixels(pixels, dpi());
}

int FenetrePrincipale::enPixels(int twips) const {
    return Twips::versPixels(twips, dpi());
}

QRect FenetrePrincipale::enPixels(const QRect& t) const {
    return QRect(enPixels(t.x()), enPixels(t.y()), enPixels(t.width()), enPixels(t.height()));
}

// The row goes in at y 0 and placerBarre later moves it to hautBarre, keeping each x. Every screen
// gets the same 13200 × 7200 rectangle, and disposer then fits whatever depends on the window's
// size.
void FenetrePrincipale::placerDessin() {
    const QList<QWidget*> rangee = c_.rangee();
    for (int i = 0; i < rangee.size(); ++i)
        rangee[i]->setGeometry(
            enPixels(QRect(placesRangee[i].gauche, 0, placesRangee[i].largeur, hauteurBouton)));
    c_.Message->setGeometry(enPixels(QRect(120, 120, 12000, 400)));
    c_.MessageTexte->setGeometry(enPixels(QRect(800, 800, 12000, 4000)));
    for (const QString& nom : ControlesPrincipaux::nomsEcrans())
        if (QWidget* e = ecran(nom))
            e->setGeometry(enPixels(QRect(120, 600, 13200, 7200)));
    disposer();
}

// The new screen takes the old one's geometry; the old one leaves the stack and is deleted. The
// new one starts hidden and registered, with its labels passed to TexteEntier and its captions
// adjusted. Installing the same widget again keeps its geometry.
QWidget* FenetrePrincipale::installerEcran(const QString& nom, QWidget* ecranNouveau,
                                           std::function<void()> annulation) {
    QWidget* ancien = ecran(nom);
    const QRect place = ancien ? ancien->geometry() : QRect();
    ecranNouveau->setParent(this);
    ecranNouveau->setObjectName(nom);
    if (ancien && ancien != ecranNouveau) {
        ecranNouveau->setGeometry(place);
        pile_->oublier(ancien);
        delete ancien;
    }
    ecranNouveau->hide();
    pile_->enregistrer(ecranNouveau);
    garderTextes(ecranNouveau);
    AjustementLegendes::ajuster(ecranNouveau);
    // A null annulation drops any earlier one, so Escape then falls back to hiding the screen.
    if (annulation)
        annulations_[nom] = std::move(annulation);
    else
        annulations_.remove(nom);
    disposer();
    return ecranNouveau;
}

QWidget* FenetrePrincipale::ecran(const QString& nom) const {
    // Only direct children are searched, so a widget of that name deeper inside a screen is never
    // taken for the screen.
    return findChild<QWidget*>(nom, Qt::FindDirectChildrenOnly);
}

// With QPointer, an annex window deleted elsewhere reads as null in the list instead of dangling.
void FenetrePrincipale::enregistrerFenetreAnnexe(QWidget* fenetre) {
    annexes_ << QPointer<QWidget>(fenetre);
    PolitiqueGeometrie::garder(fenetre);
    garderTextes(fenetre);
}

void FenetrePrincipale::garderTextes(QWidget* racine) {
    if (auto* l = qobject_cast<QLabel*>(racine))
        TexteEntier::garder(l);
    for (QLabel* l : racine->findChildren<QLabel*>())
        TexteEntier::garder(l);
}

void FenetrePrincipale::demarrer() {
    chaine_->demarrer();
}

// The flag is set and the catalogue closed before the chain's step B is called.
void FenetrePrincipale::redemarrerApresScan() {
    etat_.relanceApresScan = true;
    catalogue_.fermer();
    chaine_->etapeB();
}

void FenetrePrincipale::afficherPhoto(const QPixmap& photo) {
    photo_ = photo;
    c_.Image1->setPixmap(photo);
    // A null pixmap hides Image1. disposer fits the photo only when photo_ is not null.
    c_.Image1->setVisible(!photo.isNull());
    disposer();
}

void FenetrePrincipale::Timer1_Timer() {
    if (crochetsFenetre_.tickDiaporama)
        crochetsFenetre_.tickDiaporama();
}

void FenetrePrincipale::Timer2_Timer() {
    chaine_->tickTimer2();
}

// The quit runs once. closeEvent, the button, the menu entry and the quit key all come here, and
// termine is set before the sequence, so any later call returns at once.
void FenetrePrincipale::Quitter_Click() {
    if (ef_.termine)
        return;
    ef_.termine = true;
    QuitterProgramme::executer(*this, annexes_);
}

void FenetrePrincipale::EcranPlein() {
    modes_->pleinEcran();
}
void FenetrePrincipale::Fenetre() {
    modes_->fenetre();
}
void FenetrePrincipale::EffaceBarre() {
    modes_->effaceBarre();
}
void FenetrePrincipale::PremierPlan() {
    modes_->premierPlan();
}
void FenetrePrincipale::ClickSouris() {
    ef_.avalerProchaineTouche = true;
}

void FenetrePrincipale::placerBarre() {
    // Only y changes: the row moves as one to hautBarre, which is 9000 twips, out of sight, in a
    // small window.
    const int haut = enPixels(ef_.hautBarre);
    for (QWidget* w : c_.rangee())
        w->move(w->x(), haut);
}

// Gathers the size in twips, the window modes, the messages' current left edges, MessageBas's
// designed width and the photo's own size. Then it applies the computed layout, refits the stack
// and calls masquerCompagnon on every pass.
void FenetrePrincipale::disposer() {
    EntreeDisposition e;
    e.largeur = largeurTwips();
    e.hauteur = hauteurTwips();
    e.barreTitre = ef_.barreTitre;
    e.pleinEcran = ef_.pleinEcran;
    e.gaucheMessage = enTwips(c_.Message->x());
    e.gaucheMessageBas = enTwips(c_.MessageBas->x());
    e.largeurMessageBas = placesRangee[std::size(placesRangee) - 1].largeur; // MessageBas ends the row
    if (!photo_.isNull())
        e.image = photo_.size();
    const Disposition d = Disposition::calculer(e);
    appliquerDisposition(*this, d);
    if (pile_)
        pile_->ajuster();
    if (crochetsFenetre_.masquerCompagnon)
        crochetsFenetre_.masquerCompagnon();
}

void FenetrePrincipale::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    disposer();
}

void FenetrePrincipale::closeEvent(QCloseEvent* event) {
    // The window's unload runs the quit sequence.
    Quitter_Click();
    // The event is accepted even when the quit already ran, so the window always closes.
    event->accept();
}

void FenetrePrincipale::contextMenuEvent(QContextMenuEvent* event) {
    c_.Menu->popup(event->globalPos());
}

bool FenetrePrincipale::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() != QEvent::KeyPress)
        return false;
    // A key that no control takes travels up to the window and comes here again; the keys left to
    // the controls have no effect here that a second look would repeat.
    auto* w = qobject_cast<QWidget*>(objet);
    // The application-wide filter also sees key presses in annex windows and dialogs; they pass on
    // untouched.
    if (!w || w->window() != this)
        return false;
    // Enter on the step button steps like Space does (a push button outside a dialog only takes
    // Space).
    const int touche = static_cast<QKeyEvent*>(evenement)->key();
    // This is skipped while a key is to be swallowed or the screen saver runs, so those keys go
    // through toucheAvantControles instead.
    if (w == c_.ClavierBlanc && (touche == Qt::Key_Return || touche == Qt::Key_Enter) &&
        !ef_.avalerProchaineTouche && !etat_.veilleActive) {
        c_.ClavierBlanc->click();
        return true;
    }
    return toucheAvantControles(static_cast<QKeyEvent*>(evenement)->key());
}

// Builds the key state from the visible screens (in nomsEcrans order), the help text, and full
// screen by mode or by window, then lets ActionClavier::pour decide. The return value tells
// whether the key is kept from the focused control.
bool FenetrePrincipale::toucheAvantControles(int touche) {
    EtatClavier e;
    e.avalerProchaine = ef_.avalerProchaineTouche;
    e.veille = etat_.veilleActive;
    e.zoom = ef_.zoom;
    for (const QString& nom : ControlesPrincipaux::nomsEcrans())
        if (QWidget* ec = ecran(nom); ec && ec->isVisible())
            e.ecransVisibles << nom;
    const QWidget* aide = findChild<QWidget*>(QStringLiteral("Aide"));
    e.texteAideVisible = aide && aide->isVisible();
    e.pleinEcran = ef_.pleinEcran || isFullScreen();
    const ActionClavier a = ActionClavier::pour(touche, e);
    if (a.avalee)
        ef_.avalerProchaineTouche = false;
    // Quitting returns at once: no later step runs after the quit sequence.
    if (a.quitter) {
        Quitter_Click();
        return true;
    }
    if (a.finZoom) {
        ef_.zoom = false;
        for (QScrollBar* b : {c_.VScroll1, c_.VScroll2, c_.HScroll2})
            b->hide();
    }
    if (a.quittePleinEcran)
        Fenetre();
    // The toggle uses the full-screen state taken before the key's other steps.
    if (a.basculePleinEcran) {
        if (e.pleinEcran)
            Fenetre();
        else
            EcranPlein();
    }
    if (a.pas != PasClavier::Aucun && crochetsFenetre_.pasClavier)
        crochetsFenetre_.pasClavier(a.pas);
    if (a.pauseOuLecture && crochetsFenetre_.pauseOuLecture)
        crochetsFenetre_.pauseOuLecture();
    // Escape on a screen runs the cancel action stored by installerEcran, or else simply hides
    // that screen.
    if (!a.ecranAnnule.isEmpty()) {
        if (const auto annulation = annulations_.value(a.ecranAnnule))
            annulation();
        else if (QWidget* ec = ecran(a.ecranAnnule))
            ec->hide();
    }
    if (a.resetZoomEtPause) {
        if (crochetsFenetre_.resetZoom)
            crochetsFenetre_.resetZoom();
        if (crochetsFenetre_.pauseDiaporama)
            crochetsFenetre_.pauseDiaporama();
        else
            c_.Timer1->stop();
    }
    if (a.aide) {
        if (crochetsFenetre_.ouvrirAide)
            crochetsFenetre_.ouvrirAide();
        else if (QWidget* ec = ecran(QStringLiteral("Frame6")))
            ec->show();
    }
    if (a.rechercheEtDiaporama && crochetsFenetre_.rechercheEtDiaporama)
        crochetsFenetre_.rechercheEtDiaporama();
    return a.consommee;
}
