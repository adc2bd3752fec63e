/*
 * Runs the mini-album window: a grid of clickable cells, six buttons, a message label and a pop-up
 * menu that mirrors the buttons. remplirPage asks the selection for items one at a time through
 * LiensAlbum, and each item comes back through AffichageMignonnette. There PageAlbum chooses a
 * cell, and poserCase places the cell at once and hands decoding to a thread pool, whose result is
 * posted back to the GUI thread. generation_ drops pictures meant for a page already cleared, and
 * enCours_ counts the decodes still running so that pageDessinee fires when the last one lands.
 * Every way out of the album clears the cells and gives the window state back to the main window
 * before calling the slideshow or search link.
 */
#include "FenetreAlbum.h"

#include "ChargeurPhoto.h"
#include "Hasard.h"
#include "ImageOrientee.h"
#include "LectureSure.h"
#include "PolitiqueGeometrie.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace {

// Button sizes are in twips; placer converts them with the window's DPI.
constexpr int kLargeurBouton = 1500;
constexpr int kHauteurBouton = 600;

} // namespace

CaseAlbum::CaseAlbum(int numero, QWidget* parent, std::function<void(int)> clic)
    : QLabel(parent), numero_(numero), clic_(std::move(clic)) {
    setObjectName(QStringLiteral("Image%1").arg(numero));
    setScaledContents(true);
    setCursor(Qt::PointingHandCursor);
    // Tab walks the cells; Enter opens the one with the focus.
    setFocusPolicy(Qt::StrongFocus);
}

// The yellow frame is inset by the pen's width so the 3-pixel stroke stays inside the label; it
// marks the cell that Enter would open.
void CaseAlbum::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setPen(QPen(Qt::yellow, 3));
    p.drawRect(rect().adjusted(1, 1, -2, -2));
}

void CaseAlbum::dessiner(const QImage& image) {
    image_ = image;
    setPixmap(QPixmap::fromImage(image));
}

void CaseAlbum::effacer() {
    image_ = QImage();
    clear();
}

void CaseAlbum::mouseReleaseEvent(QMouseEvent* e) {
    // The click counts only when the button is released inside the cell, so dragging off the cell
    // cancels it.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && clic_)
        clic_(numero_);
}

// The initial size is 15225×11000 twips. dims_ must be computed before PlaceBoutonsMiniAlbum,
// which reads HautBoutons from it.
FenetreAlbum::FenetreAlbum(LiensAlbum liens, QWidget* parent)
    : QWidget(parent, Qt::Window), liens_(std::move(liens)) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Lumeno"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    creerControles();
    PolitiqueGeometrie::redimensionner(this, Twips::versPixels(15225, dpi()),
                                       Twips::versPixels(11000, dpi()));
    calculerDimensions();
    PlaceBoutonsMiniAlbum();
}

// clear() drops queued decodes that have not started, and waitForDone waits for the running ones,
// so no worker is still decoding once the window is gone.
FenetreAlbum::~FenetreAlbum() {
    decodeurs_.clear();
    decodeurs_.waitForDone();
}

double FenetreAlbum::dpi() const {
    return logicalDpiX();
}

// The rectangle is in twips, and each of its four values is converted on its own.
void FenetreAlbum::placer(QWidget* w, const QRect& t) {
    const double d = dpi();
    w->setGeometry(Twips::versPixels(t.x(), d), Twips::versPixels(t.y(), d), Twips::versPixels(t.width(), d),
                   Twips::versPixels(t.height(), d));
}

void FenetreAlbum::creerControles() {
    // Cells are numbered 1 to kCases; cases_ has kCases+1 slots and slot 0 stays null.
    for (int k = 1; k <= PageAlbum::kCases; ++k) {
        cases_[k] = new CaseAlbum(k, this, [this](int n) { Image_Click(n); });
        cases_[k]->hide();
    }
    auto bouton = [this](const char* nom, const QString& texte, bool grand) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QLatin1String(nom));
        if (grand) {
            QFont f = b->font();
            f.setPointSize(18);
            f.setBold(true);
            b->setFont(f);
        }
        return b;
    };
    annuler_ = bouton("Annuler", QStringLiteral("&Annuler"), false);
    newRecherche_ = bouton("NewRecherche", QStringLiteral("&Recherche"), false);
    // Disabled until finPage finds that a previous page exists.
    precedente_ = bouton("PagePrecedente", QStringLiteral("Page précédente"), false);
    precedente_->setEnabled(false);
    suite_ = bouton("Suite", QStringLiteral("&Suite du Mini-Album"), false);
    photoSuivante_ = bouton("PhotoSuivante", QStringLiteral("=>"), true);
    diaporama4_ = bouton("Diaporama4", QStringLiteral(">"), true);
    connect(annuler_, &QPushButton::clicked, this, &FenetreAlbum::Annuler_Click);
    connect(newRecherche_, &QPushButton::clicked, this, &FenetreAlbum::NewRecherche_Click);
    connect(suite_, &QPushButton::clicked, this, &FenetreAlbum::Suite_Click);
    connect(precedente_, &QPushButton::clicked, this, &FenetreAlbum::PagePrecedente_Click);
    connect(photoSuivante_, &QPushButton::clicked, this, &FenetreAlbum::PhotoSuivante_Click);
    connect(diaporama4_, &QPushButton::clicked, this, &FenetreAlbum::Diaporama4_Click);

    messMigno_ = new QLabel(QStringLiteral("message"), this);
    messMigno_->setObjectName(QStringLiteral("MessMigno"));
    messMigno_->setTextFormat(Qt::PlainText);
    messMigno_->setStyleSheet(QStringLiteral("color: white; background: black; font-weight: bold;"));

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("Menu"));
    const auto entree = [this](const char* nom, const QString& texte, void (FenetreAlbum::*action)()) {
        QAction* a = menu_->addAction(texte, this, action);
        a->setObjectName(QLatin1String(nom));
    };
    entree("Annuler2", QStringLiteral("Annuler"), &FenetreAlbum::Annuler_Click);
    entree("NewRecherche2", QStringLiteral("Recherche"), &FenetreAlbum::NewRecherche_Click);
    entree("PagePrecedente2", QStringLiteral("Page précédente"), &FenetreAlbum::PagePrecedente_Click);
    entree("Suite2", QStringLiteral("Suite du Mini-Album"), &FenetreAlbum::Suite_Click);
    entree("PhotoSuivante2", QStringLiteral("=>"), &FenetreAlbum::PhotoSuivante_Click);
    entree("Diaporama42", QStringLiteral(">"), &FenetreAlbum::Diaporama4_Click);

    // Keys are previewed: Escape acts whichever button has the focus.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

// normal means neither maximized nor full screen; only then may the page's height ask the window
// to grow.
void FenetreAlbum::calculerDimensions() {
    const bool normal = !isMaximized() && !isFullScreen();
    dims_ = GeometrieAlbum::dimensions(Twips::depuisPixels(width(), dpi()),
                                       Twips::depuisPixels(height(), dpi()), normal);
    // A flat window grows to the page's height only as far as its screen lets it; the page then
    // takes the height the window can get.
    if (normal && isWindow()) {
        const int voulue = Twips::versPixels(dims_.hauteur, dpi());
        const int possible =
            PolitiqueGeometrie::bornee(this, QRect(geometry().topLeft(), QSize(width(), voulue))).height();
        // The second call passes false, so the page is sized to the height the window can really
        // get and does not ask to grow again.
        if (possible < voulue)
            dims_ = GeometrieAlbum::dimensions(Twips::depuisPixels(width(), dpi()),
                                               Twips::depuisPixels(possible, dpi()), false);
    }
}

// The album copies the main window's maximized state or its geometry; without a main window
// nothing changes.
void FenetreAlbum::prendrePlacePrincipale() {
    QWidget* p = liens_.principale;
    if (!p)
        return;
    if (p->isMaximized() || p->isFullScreen()) {
        showMaximized();
    } else {
        showNormal();
        PolitiqueGeometrie::placer(this, p->geometry());
    }
}

// Mirrors prendrePlacePrincipale: the main window takes the album's state or geometry.
void FenetreAlbum::rendrePlacePrincipale() {
    QWidget* p = liens_.principale;
    if (!p)
        return;
    if (isMaximized() || isFullScreen()) {
        p->showMaximized();
    } else {
        p->showNormal();
        PolitiqueGeometrie::placer(p, geometry());
    }
}

void FenetreAlbum::AffichageMignonnette(const QString& nom, const QString& rep, const QString& type,
                                        bool bddEof, int, int& evitePhotos, const QString& racine) {
    // recu_ tells the loop in remplirPage that the selection delivered an item this turn.
    recu_ = true;
    // The window takes the main window's place only for the first item of a first page:
    // MiniAlbumPlace is still false and no cell has been filled.
    if (!page_.MiniAlbumPlace && page_.CaseSuivante < 1)
        prendrePlacePrincipale();
    calculerDimensions();
    // A window flatter than the page gets the page's height.
    if (dims_.hauteur != Twips::depuisPixels(height(), dpi()) && !isMaximized() && !isFullScreen())
        PolitiqueGeometrie::redimensionner(this, width(), Twips::versPixels(dims_.hauteur, dpi()));

    // PageAlbum decides where the item goes. Case gives a cell number and a path, Absent marks the
    // page as erroneous, and Passe and Fin place nothing.
    const PageAlbum::Placement p = page_.placer(nom, rep, type, bddEof, evitePhotos, racine);
    switch (p.sort) {
    case PageAlbum::Sort::Case:
        poserCase(p.numero, p.chemin);
        break;
    case PageAlbum::Sort::Absent:
        erreurPage_ = true;
        messMigno_->setText(QStringLiteral("Erreur : Images absente."));
        messMigno_->repaint();
        break;
    case PageAlbum::Sort::Passe:
    case PageAlbum::Sort::Fin:
        break;
    }
    // Suite stays hidden until a button handler shows it again.
    if (page_.finCatalogue)
        suite_->hide();
}

void FenetreAlbum::poserCase(int k, const QString& chemin) {
    // The cell takes the shape of the photo as it is seen: a portrait stands up. A FIFO or a device
    // under a photo's name would block the album: read as no picture.
    const QSize taille = LectureSure::estOrdinaire(chemin) ? ImageOrientee::taille(chemin) : QSize();
    // g refers into cases_geo_, so the geometry kept for later layouts is written in place.
    GeometrieCase& g = cases_geo_[k];
    if (!taille.isValid() || taille.isEmpty()) {
        // Not a picture: the cell stays empty and the page goes on.
        erreurPage_ = true;
        messMigno_->setText(QStringLiteral("Erreur : Image illisible : ") + chemin);
        // Resetting the geometry sets pw to 0, so RecalculeMignonnettes skips this cell.
        g = GeometrieCase{};
        cases_[k]->effacer();
        return;
    }
    g.pw = taille.width();
    g.ph = taille.height();
    g.chemin = chemin;
    // The random portrait offset is kept in g, so later layouts reuse it instead of drawing a new
    // one.
    g.decalage = GeometrieAlbum::decalagePortrait(k, g.pw, g.ph, Hasard::rnd());
    g.origine = GeometrieAlbum::cellule(k, g.pw, g.ph, dims_, g.decalage);
    placer(cases_[k], g.origine);
    // The cell is cleared before it is shown, so a picture from an earlier page does not flash
    // while the new one decodes.
    cases_[k]->effacer();
    cases_[k]->show();
    decoder(k, chemin, cases_[k]->size());
}

// enCours_ goes up here and down in the queued call, both on the GUI thread, so it needs no lock.
// The generation is captured now, so a page cleared in the meantime drops this result.
void FenetreAlbum::decoder(int k, const QString& chemin, QSize taille) {
    ++enCours_;
    const int generation = generation_;
    QPointer<FenetreAlbum> fenetre(this);
    decodeurs_.start([fenetre, k, chemin, taille, generation] {
        // expandedTo keeps the target size at least 1×1 when the cell has no size yet.
        QImage image = ImageOrientee::decoder(chemin, taille.expandedTo(QSize(1, 1)));
        if (!fenetre)
            return;
        QMetaObject::invokeMethod(
            fenetre.data(),
            [fenetre, k, image = std::move(image), generation] {
                if (!fenetre)
                    return;
                FenetreAlbum& f = *fenetre;
                --f.enCours_;
                // A stale or null picture leaves the cell empty but is still counted down.
                if (generation == f.generation_ && !image.isNull())
                    f.cases_[k]->dessiner(image);
                // The signal fires when the last decode lands, even if that result was dropped.
                if (f.enCours_ == 0)
                    emit f.pageDessinee();
            },
            Qt::QueuedConnection);
    });
}

// waitForDone finishes the workers, and sendPostedEvents then delivers their queued results, so
// the cells are drawn when this returns.
void FenetreAlbum::attendreDecodages() {
    decodeurs_.waitForDone();
    QApplication::sendPostedEvents(this);
}

void FenetreAlbum::remplirPage() {
    // A call made while the loop runs returns at once, so the filling loop never nests.
    if (remplissage_)
        return;
    remplissage_ = true;
    erreurPage_ = false;
    // A new page starts with the selection's current marker, or with a default one when no repere
    // link is set.
    if (page_.CaseSuivante < 1)
        page_.commencerPage(liens_.repere ? liens_.repere() : RepereSelection{});
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // One item a turn: the selection hands it over and returns, so no item of any kind deepens the
    // stack.
    while (!page_.complete()) {
        recu_ = false;
        if (liens_.rechercheSelection)
            liens_.rechercheSelection();
        // Without this check, a selection that delivers nothing would keep the loop spinning
        // forever.
        if (!recu_)
            break;
    }
    QApplication::restoreOverrideCursor();
    remplissage_ = false;
    // A page cut short that has some photos keeps them, but finPage is not run, so the buttons
    // stay where they were.
    if (page_.complete())
        finPage();
    else if (page_.photosPlacees == 0)
        // The selection gave nothing at all: say so rather than leave a black window.
        messMigno_->setText(QStringLiteral("Aucune photo dans cette sélection."));
}

void FenetreAlbum::finPage() {
    // Once the page is placed, later items no longer take the main window's place.
    page_.MiniAlbumPlace = true;
    if (page_.photosPlacees == 0)
        messMigno_->setText(QStringLiteral("Aucune photo dans cette sélection."));
    else if (!erreurPage_)
        messMigno_->clear();
    precedente_->setEnabled(page_.precedenteExiste());
    calculerDimensions();
    PlaceBoutonsMiniAlbum();
    photoSuivante_->setFocus();
    // If every decode has already landed, no callback is left to emit the signal, so it is emitted
    // here.
    if (enCours_ == 0)
        emit pageDessinee();
}

// Buttons are laid out left to right from x=120 with gaps of 120 twips. Annuler sits at 120,
// Recherche at 1740, Précédente at 3360 (width 1900), Suite at 5380 (width 2400), => at 7900 and >
// at 9520, so the message starts at 11140 and is at least 1000 wide.
void FenetreAlbum::PlaceBoutonsMiniAlbum() {
    const int haut = dims_.HautBoutons;
    int gauche = 120;
    for (QPushButton* b : {annuler_, newRecherche_, precedente_, suite_, photoSuivante_, diaporama4_}) {
        const int largeur = b == suite_ ? 2400 : b == precedente_ ? 1900 : kLargeurBouton;
        placer(b, QRect(gauche, haut, largeur, kHauteurBouton));
        gauche += largeur + 120;
    }
    placer(messMigno_, QRect(gauche, haut + 120, std::max(1000, dims_.largeur - gauche - 120), 375));
}

void FenetreAlbum::CacheMignonnettes() {
    for (int k = 1; k <= PageAlbum::kCases; ++k)
        cases_[k]->hide();
    page_.effacerChoix();
}

void FenetreAlbum::RestaureMignonnettes() {
    for (int k = 1; k <= PageAlbum::kCases; ++k) {
        // A cell without a geometry stays where it is but is still shown.
        if (cases_geo_[k].origine.isValid())
            placer(cases_[k], cases_geo_[k].origine);
        cases_[k]->show();
    }
}

void FenetreAlbum::EffaceMignonnettes() {
    // Raising the generation drops the results of decodes still running for the cleared page.
    ++generation_;
    for (int k = 1; k <= PageAlbum::kCases; ++k) {
        cases_[k]->effacer();
        cases_geo_[k] = GeometrieCase{};
    }
    page_.effacerChoix();
}

void FenetreAlbum::RecalculeMignonnettes() {
    calculerDimensions();
    for (int k = 1; k <= PageAlbum::kCases; ++k) {
        GeometrieCase& g = cases_geo_[k];
        // Only cells that got a picture size are placed again, with their saved offset.
        if (g.pw <= 0)
            continue;
        g.origine = GeometrieAlbum::cellule(k, g.pw, g.ph, dims_, g.decalage);
        placer(cases_[k], g.origine);
    }
    PlaceBoutonsMiniAlbum();
}

void FenetreAlbum::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    RecalculeMignonnettes();
}

void FenetreAlbum::closeEvent(QCloseEvent* e) {
    // Closing the album ends the program, as its main window would.
    e->accept();
    if (liens_.quitter)
        liens_.quitter();
}

bool FenetreAlbum::eventFilter(QObject* objet, QEvent* e) {
    // The filter sits on every child, so keys reach touche even while a button has the focus;
    // returning true consumes the key.
    if (e->type() == QEvent::KeyPress && touche(static_cast<QKeyEvent*>(e)->key()))
        return true;
    return QWidget::eventFilter(objet, e);
}

void FenetreAlbum::keyPressEvent(QKeyEvent* e) {
    if (!touche(e->key()))
        QWidget::keyPressEvent(e);
}

bool FenetreAlbum::touche(int t) {
    switch (t) {
    case Qt::Key_Escape:
        Escape();
        return true;
    case Qt::Key_Right:
    // Right and PageDown are consumed even when Suite is unavailable, so they never move the
    // focus.
    case Qt::Key_PageDown:
        if (suite_->isVisible() && suite_->isEnabled())
            Suite_Click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        if (precedente_->isEnabled())
            PagePrecedente_Click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        for (int k = 1; k <= PageAlbum::kCases; ++k)
            if (cases_[k]->hasFocus()) {
                Image_Click(k);
                return true;
            }
        // With no cell focused, Enter presses the focused button; otherwise the key goes on
        // unhandled.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) {
            b->click();
            return true;
        }
        return false;
    default:
        return false;
    }
}

void FenetreAlbum::contextMenuEvent(QContextMenuEvent* e) {
    menu_->popup(e->globalPos());
}

void FenetreAlbum::Image_Click(int k) {
    if (k < 1 || k > PageAlbum::kCases)
        return;
    // The cell is marked as chosen, then the album returns to the slideshow as => does.
    page_.MignonnetteChoisie[k] = true;
    PhotoSuivante_Click();
}

void FenetreAlbum::retour(bool marche) {
    quitterPages();
    suite_->show();
    // The offset is read before EffaceMignonnettes, which calls page_.effacerChoix.
    const int decalage = page_.decalageRetour();
    EffaceMignonnettes();
    rendrePlacePrincipale();
    hide();
    page_.decalage = 0;
    page_.CaseSuivante = 0;
    if (liens_.retourDiaporama)
        liens_.retourDiaporama(decalage, marche);
}

void FenetreAlbum::PhotoSuivante_Click() {
    retour(false);
}

void FenetreAlbum::Diaporama4_Click() {
    retour(true);
}

void FenetreAlbum::Suite_Click() {
    // At the end of the catalogue, Suite acts as Annuler.
    if (page_.finCatalogue) {
        Annuler_Click();
        return;
    }
    EffaceMignonnettes();
    page_.CaseSuivante = 0;
    // Each page moves the offset by kCases: 0, then kCases, then 2×kCases.
    page_.decalage += PageAlbum::kCases;
    if (liens_.suite)
        liens_.suite(page_.decalage);
    remplirPage();
}

void FenetreAlbum::PagePrecedente_Click() {
    const std::optional<PageAlbum::DebutPage> p = page_.reculer();
    // With no previous page, nothing changes.
    if (!p)
        return;
    EffaceMignonnettes();
    suite_->show();
    page_.CaseSuivante = 0;
    page_.finCatalogue = false;
    // A negative offset is clamped to 0.
    page_.decalage = std::max(0, p->decalage);
    if (liens_.reprendre)
        liens_.reprendre(p->repere, page_.decalage);
    remplirPage();
}

void FenetreAlbum::quitterPages() {
    page_.oublierPages();
    precedente_->setEnabled(false);
}

void FenetreAlbum::Annuler_Click() {
    quitterPages();
    suite_->show();
    // Cells are hidden, shown again at their place and then cleared, so the page's choices are
    // reset.
    CacheMignonnettes();
    RestaureMignonnettes();
    EffaceMignonnettes();
    // The slideshow gets the current page's offset and does not start playing.
    const int decalage = page_.decalage;
    page_.CaseSuivante = 0;
    page_.MiniAlbumPlace = false;
    page_.finCatalogue = false;
    rendrePlacePrincipale();
    hide();
    page_.decalage = 0;
    if (liens_.retourDiaporama)
        liens_.retourDiaporama(decalage, false);
}

void FenetreAlbum::NewRecherche_Click() {
    quitterPages();
    suite_->show();
    EffaceMignonnettes();
    page_.CaseSuivante = 0;
    page_.finCatalogue = false;
    hide();
    // The main window is shown before the search link runs, so the search screen opens over it.
    if (QWidget* p = liens_.principale)
        p->show();
    if (liens_.recherche)
        liens_.recherche();
}

// Escape hides and shows the cells again, which clears the choices made on this page through
// CacheMignonnettes.
void FenetreAlbum::Escape() {
    CacheMignonnettes();
    RestaureMignonnettes();
}
