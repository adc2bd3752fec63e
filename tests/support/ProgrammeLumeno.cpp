/*
 * Lays out a test copy of the program in a temporary folder and drives its main window the way a
 * user would. The constructor fixes the clock, the random source and the network proxy, then
 * writes the settings. catalogue() and photos() fill the folder before demarrer() builds and
 * starts the window through the same Programme calls as main(). Each helper that clicks, picks a
 * menu entry, presses a key or fires a timer ends with a short event pump, so the program has
 * reacted before the test checks.
 */
#include "ProgrammeLumeno.h"

#include <QFile>

#include "ActPhoto.h"
#include "Apparence.h"
#include "Catalogue.h"
#include "FenetrePrincipale.h"
#include "Hasard.h"
#include "Horloge.h"
#include "LigneCommande.h"
#include "Programme.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QNetworkProxy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace {

// A top-level widget counts as a program window only when it is shown and is not a menu, popup or
// tooltip, so transient popups never become the top window that receives keys.
bool fenetreDuProgramme(const QWidget* w) {
    if (!w || !w->isWindow() || !w->isVisible())
        return false;
    if (qobject_cast<const QMenu*>(w))
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip;
}

} // namespace

const QList<ProgrammeLumeno::Photo>& ProgrammeLumeno::photosDeBase() {
    static const QList<Photo> photos = {
        {"Plage", 2010, 7, Qt::blue},
        {"Dune", 2010, 8, Qt::yellow},
        {"Neige", 2015, 2, Qt::white},
    };
    return photos;
}

QDateTime ProgrammeLumeno::maintenant() {
    return QDateTime(QDate(2024, 6, 15), QTime(10, 0));
}

ProgrammeLumeno::ProgrammeLumeno() {
    Horloge::fixer([] { return maintenant(); });
    // The same draws in every run.
    auto generateur = std::make_shared<std::mt19937>(20240615u);
    // The lambda copies share one generator, so successive draws advance a single sequence instead
    // of restarting it.
    Hasard::fixer([generateur] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generateur); });
    // Whatever web site the settings name (a first start names the real one), every request of the
    // program goes to a closed port of this machine: no test leaves it.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 9));
    p_.base();
    // A photo deleted by a test goes to a trash of the test's own folder, not the user's.
    qputenv("XDG_DATA_HOME", QFile::encodeName(p_.dossier.dossier("Donnees")));
    p_.dossier.dossier("Photos/Vacances");
    // Scanned today: no automatic scan is offered.
    p_.reglages(racine(), maintenant().date());
}

ProgrammeLumeno::~ProgrammeLumeno() {
    // The window is destroyed first, so no program code runs after the clock, random source and
    // proxy are put back.
    fenetre_.reset();
    Hasard::fixer({});
    Horloge::fixer({});
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

ProgrammeLumeno& ProgrammeLumeno::catalogue(const QList<Photo>& photos) {
    // The file is removed first so that a second call does not build on the previous catalogue.
    const QString base = p_.chemin("Lumeno1.mdb");
    QFile::remove(base);
    Catalogue::creer(base);
    Catalogue c(base);
    const QString rep = chemin("Photos/Vacances");
    this->photos(photos);
    // The sets sort and deduplicate: the base photos give years 2010 and 2015 and months 2, 7 and
    // 8, in that order.
    std::set<int> annees;
    std::set<int> mois;
    for (const Photo& ph : photos) {
        ActPhoto a;
        // The key is the year, the two-digit month and the name: Dune of 2010-08 gives 201008Dune.
        a.Clef = QString::number(ph.annee) + QString::number(ph.mois).rightJustified(2, '0') + ph.nom;
        a.Nom = ph.nom;
        a.Rep = rep;
        a.Annee = ph.annee;
        a.Mois = ph.mois;
        a.Type = "jpg";
        a.Valide = 1;
        EXPECT_TRUE(c.BddEcrit(a));
        annees.insert(ph.annee);
        mois.insert(ph.mois);
    }
    // The found years and months are kept once each, as a scan keeps them.
    for (int a : annees)
        c.ajouterAnneeTrouvee(QString::number(a));
    for (int m : mois)
        c.ajouterMoisTrouve(QString::number(m));
    c.numeroter();
    return *this;
}

QStringList ProgrammeLumeno::photos(const QList<Photo>& photos, const QString& dossier) {
    const QString rep = p_.dossier.dossier("Photos/" + dossier);
    QStringList chemins;
    for (const Photo& ph : photos) {
        // Each file is a 64 x 48 image filled with the photo's colour; a failed save fails the
        // test without stopping it.
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(ph.couleur);
        chemins << rep + "/" + ph.nom + ".jpg";
        EXPECT_TRUE(image.save(chemins.last(), "JPG"));
    }
    return chemins;
}

ProgrammeLumeno& ProgrammeLumeno::sansReglages() {
    QFile::remove(p_.chemin("Lumeno1.txt"));
    return *this;
}

QString ProgrammeLumeno::fichier(const QString& relatif, const QByteArray& contenu) {
    return p_.dossier.fichier(relatif, contenu);
}

QString ProgrammeLumeno::dossierProgramme() const {
    return p_.chemin();
}

QString ProgrammeLumeno::racine() const {
    return chemin("Photos");
}

QString ProgrammeLumeno::chemin(const QString& relatif) const {
    return p_.dossier.chemin(relatif);
}

FenetrePrincipale& ProgrammeLumeno::demarrer(const QStringList& arguments) {
    return demarrerDepuis(dossierProgramme(), arguments);
}

FenetrePrincipale& ProgrammeLumeno::demarrerDepuis(const QString& dossierCourant,
                                                   const QStringList& arguments) {
    const LigneCommande ligne = LigneCommande::analyser(arguments);
    // The start state comes from the parsed arguments, the current folder and the program folder
    // before any window exists.
    const EtatDemarrage etat = Programme::etatDepart(ligne, dossierCourant, dossierProgramme());
    // The look and Qt's French texts, as main() sets them before the window.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        Apparence::appliquer(*application);
    fenetre_ = Programme::creerFenetre(etat);
    // The end of the quit is counted instead of ending the test process.
    fenetre_->crochetsFenetre().finProgramme = [this] { ++p_.fins; };
    Programme::demarrer(*fenetre_);
    // A size every screen fits in, whatever the settings gave the window.
    fenetre_->resize(1024, 700);
    // The event pump lets the work queued by start-up run before the window is handed back.
    laisserTourner();
    return *fenetre_;
}

FenetrePrincipale& ProgrammeLumeno::fenetre() {
    return *fenetre_;
}

QWidget* ProgrammeLumeno::trouver(const QString& nom,
                                  const std::function<bool(const QWidget*)>& genre) const {
    // Holds the first hidden match, which is returned only when no window has a visible one.
    QWidget* cache = nullptr;
    for (QWidget* haut : QApplication::topLevelWidgets()) {
        if (!haut->isWindow())
            continue;
        QList<QWidget*> candidats = haut->findChildren<QWidget*>(nom);
        // The window itself is checked first, since findChildren looks only at its descendants.
        if (haut->objectName() == nom)
            candidats.prepend(haut);
        for (QWidget* w : candidats) {
            if (genre && !genre(w))
                continue;
            if (w->isVisible())
                return w;
            if (!cache)
                cache = w;
        }
    }
    return cache;
}

QAction* ProgrammeLumeno::entreeMenu(const QString& nom) const {
    if (!fenetre_)
        return nullptr;
    return fenetre_->controles().Menu->findChild<QAction*>(nom);
}

bool ProgrammeLumeno::cliquer(const QString& nom) {
    auto* bouton = trouver<QAbstractButton>(nom);
    // A hidden or disabled button counts as absent, since a user could not click it.
    if (!bouton || !bouton->isVisible() || !bouton->isEnabled())
        return false;
    QTest::mouseClick(bouton, Qt::LeftButton);
    laisserTourner();
    return true;
}

bool ProgrammeLumeno::choisirMenu(const QString& nom) {
    QAction* entree = entreeMenu(nom);
    if (!entree || !entree->isVisible() || !entree->isEnabled())
        return false;
    entree->trigger();
    laisserTourner();
    return true;
}

void ProgrammeLumeno::touche(int t, Qt::KeyboardModifiers modificateurs) {
    // Keys go to the focused widget unless it is hidden or lies in a window other than the top
    // one; in that case they go to the top window itself.
    QWidget* cible = QApplication::focusWidget();
    QWidget* dessus = fenetreDessus();
    if (!cible || !cible->isVisible() || (dessus && cible->window() != dessus))
        cible = dessus;
    if (!cible)
        return;
    QTest::keyClick(cible, static_cast<Qt::Key>(t), modificateurs);
    laisserTourner();
}

bool ProgrammeLumeno::scanner() {
    // Fails at once when either the menu entry or the validate button is missing.
    if (!choisirMenu(QStringLiteral("MenuConfiguration")) || !cliquer(QStringLiteral("ValideConfig")))
        return false;
    QWidget* config = trouver(QStringLiteral("Frame1"));
    // The scan has started when the configuration frame is hidden and Timer1, which drives the
    // slideshow, is active again, within 10 s.
    return attendre([&] { return !config->isVisible() && fenetre_->controles().Timer1->isActive(); }, 10000);
}

void ProgrammeLumeno::tick() {
    // The timeout signal is emitted directly, so the slot runs now instead of after the timer's
    // interval, and the timer's own state is left unchanged.
    QMetaObject::invokeMethod(fenetre_->controles().Timer1, "timeout");
    laisserTourner();
}

void ProgrammeLumeno::tickDiffere() {
    QTimer* t = fenetre_->controles().Timer2;
    // Nothing runs when Timer2 is not armed, so a test cannot fire an action the program never
    // scheduled.
    if (!t->isActive())
        return;
    QMetaObject::invokeMethod(t, "timeout");
    laisserTourner();
}

bool ProgrammeLumeno::attendre(const std::function<bool()>& condition, int ms) {
    QElapsedTimer t;
    t.start();
    // Events run in 10 ms steps while the condition is polled; it is tested once more at the end,
    // so a condition met during the last step still counts.
    while (!condition() && t.elapsed() < ms)
        QTest::qWait(10);
    return condition();
}

void ProgrammeLumeno::laisserTourner(int ms) {
    QTest::qWait(ms);
}

QString ProgrammeLumeno::message() const {
    // Empty before the window is started.
    return fenetre_ ? fenetre_->controles().Message->text() : QString();
}

QString ProgrammeLumeno::messageBas() const {
    return fenetre_ ? fenetre_->controles().MessageBas->text() : QString();
}

QList<QWidget*> ProgrammeLumeno::fenetresVisibles() const {
    QList<QWidget*> fenetres;
    // The main window goes first; the other windows follow in topLevelWidgets order.
    if (fenetre_ && fenetre_->isVisible())
        fenetres << fenetre_.get();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != fenetre_.get() && fenetreDuProgramme(w))
            fenetres << w;
    return fenetres;
}

QWidget* ProgrammeLumeno::fenetreDessus() const {
    const QList<QWidget*> fenetres = fenetresVisibles();
    if (fenetres.isEmpty())
        return nullptr;
    // An active secondary window wins; otherwise the last one listed, which is the main window
    // only when nothing else is shown.
    if (QWidget* active = QApplication::activeWindow();
        active && fenetres.contains(active) && active != fenetre_.get())
        return active;
    return fenetres.last();
}
