/*
 * Builds the optional parts of the main window: the companion, the statistics window, the export
 * of the statistics workbook and the voice. assemblerExtras looks up the RaccordFenetre child to
 * reach the slideshow engine, which may be absent, and creates an ExtrasCompagnon owned by the
 * window before the menu entries, because each of those entries first pauses the companion through
 * it. The companion is loaded only when the preparerCompagnons hook runs. An application-wide
 * event filter places it beside screens as they show, and hides it while dialog boxes are open.
 */
#include "AssemblageExtras.h"

#include "AssemblageVoix.h"
#include "Compagnon.h"
#include "ControlesEnVue.h"
#include "EcranAide.h"
#include "ExportClasseur.h"
#include "FenetreCompagnon.h"
#include "FenetrePrincipale.h"
#include "FormGraphe.h"
#include "LancementScan.h"
#include "Lanceur.h"
#include "PileEcrans.h"
#include "PlaceLibre.h"
#include "PolitiqueGeometrie.h"
#include "RaccordFenetre.h"
#include "TexteAide.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QTimer>

namespace {

// Appends the entry to the main menu. The object name lets other code find the action by name.
QAction* entreeMenu(FenetrePrincipale& f, const char* nom, const QString& texte) {
    QAction* a = f.controles().Menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    return a;
}

// Uses the slideshow's pause hook when one is installed; otherwise stops Timer1 directly, so the
// slideshow halts either way.
void pauseDiaporama(FenetrePrincipale& f) {
    if (f.crochetsFenetre().pauseDiaporama)
        f.crochetsFenetre().pauseDiaporama();
    else
        f.controles().Timer1->stop();
}

// The statistics window: the main window hides while it is shown. The slideshow waits meanwhile (its
// players and music bar would open over the chart), and "Fin Statistiques" gives the main window back
// as it was, never minimised, with the slideshow going on if it ran.
void assemblerStatistiques(FenetrePrincipale& f, const std::function<void()>& pauseCompagnon) {
    // The state to restore when the chart closes. It is shared through a shared_ptr between the
    // menu action, which fills it, and form->fin, which reads it.
    struct Avant {
        Qt::WindowStates etat;
        bool diaporama = false;
    };
    auto avant = std::make_shared<Avant>();
    auto* form = new FormGraphe(&f);
    f.enregistrerFenetreAnnexe(form);
    form->fin = [&f, avant] {
        // The minimised bit is cleared and the other bits are kept, so a window that was
        // Maximized|Minimized comes back maximised.
        f.setWindowState(avant->etat & ~Qt::WindowMinimized);
        f.show();
        f.raise();
        f.activateWindow();
        // std::exchange clears the flag as it reads it, so a second call to fin does not resume
        // the slideshow a second time.
        if (std::exchange(avant->diaporama, false) && f.crochetsFenetre().repriseDiaporama)
            f.crochetsFenetre().repriseDiaporama();
    };
    QObject::connect(entreeMenu(f, "OuvreStatistiques2", QStringLiteral("Statistiques (locales) ")),
                     &QAction::triggered, form, [&f, form, pauseCompagnon, avant] {
                         pauseCompagnon();
                         // The state is recorded only when the chart is not already open. A second
                         // click while it is open would find Timer1 already stopped and the window
                         // hidden, and the resume on return would be lost.
                         if (!form->isVisible()) {
                             avant->etat = f.windowState();
                             // A running Timer1 is taken to mean the slideshow was running.
                             avant->diaporama = f.controles().Timer1->isActive();
                         }
                         // The pause must come after the capture above; otherwise Timer1 would
                         // always read as stopped.
                         pauseDiaporama(f);
                         f.hide();
                         form->show();
                         form->raise();
                         form->DepartStatistiques(f.etat().dossierProgramme);
                     });
}

// The first catalogue root, with '/' separators. An empty path gives an empty string, which the
// caller treats as no photo folder chosen.
QString dossierClasseur(FenetrePrincipale& f) {
    const QString racine = f.demarrage().reglages().racines[0].chemin;
    return racine.isEmpty() ? QString() : QDir::fromNativeSeparators(racine);
}

// The workbook could not be written, or no program opened it: said, and the window shown again.
void echecClasseur(FenetrePrincipale& f, const QString& raison) {
    ControlesPrincipaux& c = f.controles();
    c.Message->setText(raison);
    c.MessageBas->setText(QStringLiteral("Plantage sur Excel."));
    // showNormal brings the window back from minimised, maximised or full screen so the message
    // can be seen.
    f.showNormal();
}

// Called when the export finishes. On failure the export's own error is shown; on success the
// workbook is handed to the desktop opener.
void finClasseur(FenetrePrincipale& f, const ClasseurStatistiques::Resultat& r, const QString& chemin) {
    ControlesPrincipaux& c = f.controles();
    if (!r.reussi) {
        echecClasseur(f, r.erreur);
        return;
    }
    const QString nonOuvert =
        QStringLiteral("Le classeur %1 n'a pas pu être ouvert").arg(QDir::toNativeSeparators(chemin));
    // The desktop's opener may only find out later that no program opens a workbook.
    QPointer<FenetrePrincipale> fenetre(&f);
    // The QPointer stops a late failure report from touching a main window that has since been
    // destroyed.
    const bool lance = Lanceur::courant().ouvrirSuivi(chemin, [fenetre, nonOuvert](const QString& raison) {
        if (fenetre)
            echecClasseur(*fenetre, nonOuvert + QStringLiteral(" : ") + raison);
    });
    // The opener refused at once: the same message, ended with a full stop.
    if (!lance) {
        echecClasseur(f, nonOuvert + QLatin1Char('.'));
        return;
    }
    c.Message->clear();
    c.MessageBas->setText(QStringLiteral("Bouton Recherche pour la suite."));
    c.Message->setText(QStringLiteral("Lumeno : Module Statistiques."));
    // The window is minimised only from a normal state, so that the spreadsheet program comes to
    // the front; maximised and full-screen windows stay as they are.
    if (!f.isFullScreen() && !f.isMaximized())
        f.showMinimized();
}

// The workbook of the whole catalogue, written beside the first catalogue root and opened with the
// desktop's spreadsheet program.
void assemblerClasseur(FenetrePrincipale& f, const std::function<void()>& pauseCompagnon) {
    // A single exporter for the window's whole life. It reports each record number through
    // progression and its outcome through fini.
    auto* export_ = new ExportClasseur(&f);
    QObject::connect(export_, &ExportClasseur::progression, &f, [&f](qint64 k) {
        f.controles().Message->setText(QStringLiteral("Exportation de l'enregistrement   %1  <==").arg(k));
    });
    QObject::connect(
        export_, &ExportClasseur::fini, &f,
        [&f](const ClasseurStatistiques::Resultat& r, const QString& chemin) { finClasseur(f, r, chemin); });
    QObject::connect(entreeMenu(f, "OuvreExcel2", QStringLiteral("Statistiques via Excel")),
                     &QAction::triggered, export_, [&f, export_, pauseCompagnon] {
                         // A click during a running export is ignored, so only one export runs at
                         // a time.
                         if (export_->enCours())
                             return;
                         pauseCompagnon();
                         pauseDiaporama(f);
                         if (f.etatFenetre().pleinEcran)
                             f.Fenetre();
                         ControlesPrincipaux& c = f.controles();
                         const QString dossier = dossierClasseur(f);
                         // Without a catalogue root there is nowhere to write the workbook, so
                         // nothing is exported.
                         if (dossier.isEmpty()) {
                             c.Message->setText(QStringLiteral("Il faut choisir un répertoire de photos."));
                             c.MessageBas->setText(QStringLiteral("Plantage sur Excel."));
                             return;
                         }
                         c.Message->setText(QStringLiteral("Exportation du catalogue ..."));
                         c.MessageBas->clear();
                         // The catalogue database Lumeno1.mdb is read from the program folder, and
                         // the workbook is written as kNomClasseur in the first root. For example,
                         // a root of C:\Photos becomes C:/Photos/ followed by kNomClasseur.
                         export_->lancer(f.etat().dossierProgramme + QStringLiteral("/Lumeno1.mdb"),
                                         dossier + QLatin1Char('/') + ClasseurStatistiques::kNomClasseur);
                     });
}

// The companion's moves: wherever an operation asks it to go, it goes beside the controls of the open
// screen and of the button row, never over one, and stays on the screen.
class AgentBienPlace : public AgentCompagnon {
public:
    // Passes each call straight to the companion window, except deplacer, which first moves the
    // requested place clear of the visible controls.
    AgentBienPlace(FenetrePrincipale& f, FenetreCompagnon& fenetre) : f_(f), a_(fenetre) {}

    QStringList personnages() const override { return a_.personnages(); }
    bool charger(const QString& fichier) override { return a_.charger(fichier); }
    void decharger() override { a_.decharger(); }
    bool montrer() override { return a_.montrer(); }
    bool masquer() override { return a_.masquer(); }
    bool arreter() override { return a_.arreter(); }
    QPoint position() const override { return a_.position(); }
    bool jouer(const QString& animation) override { return a_.jouer(animation); }
    bool deplacer(const QPoint& position) override {
        // Before the window has a size, a 128 by 128 box is assumed so that a free place can still
        // be computed.
        const QSize taille = a_.size().isEmpty() ? QSize(128, 128) : a_.size();
        return a_.deplacer(PlaceLibre::trouver(QRect(position, taille), obstacles(),
                                               PolitiqueGeometrie::zoneDisponible(&f_)));
    }

private:
    // Computed again at each move, so the obstacles are the controls on view at that moment.
    QList<QRect> obstacles() const { return ControlesEnVue::ecranEtRangee(f_); }

    FenetrePrincipale& f_;
    FenetreCompagnon& a_;
};

// The companion of the program and the screens it appears beside. It is loaded once, at the end of
// the first start-up; the option's box or a failure forgets it until the program ends.
class ExtrasCompagnon : public QObject {
public:
    // The member order matters: fenetre_ must exist before agent_ wraps it, and agent_ before
    // compagnon_ uses it. The position handed to Compagnon is the main window's corner in twips.
    explicit ExtrasCompagnon(FenetrePrincipale& f)
        : QObject(&f), f_(f), fenetre_(new FenetreCompagnon(QString(), &f)), agent_(f, *fenetre_),
          compagnon_(agent_, [&f] { return QPoint(f.enTwips(f.x()), f.enTwips(f.y())); }) {
        // Message boxes go above it: it steps aside while one is open.
        qApp->installEventFilter(this);
        f.enregistrerFenetreAnnexe(fenetre_);
    }

    Compagnon& compagnon() { return compagnon_; }
    FenetreCompagnon* fenetre() const { return fenetre_; }

    // Runs only once: prepare_ turns later calls into no-ops. The characters are looked for in the
    // Compagnons folder of the program folder, and loading is told whether either sleep mode is
    // on.
    void preparer() {
        if (prepare_)
            return;
        prepare_ = true;
        fenetre_->changerDossier(f_.etat().dossierProgramme + QStringLiteral("/Compagnons"));
        compagnon_.ChargeCompagnon(f_.demarrage().reglages().personnagesCheck20,
                                   f_.etat().modeVeille || f_.etat().veilleActive);
    }

    // The screens the companion comes beside when they open. A screen installed later in place of
    // its frame keeps the name, so the screens are known by name when they show.
    void suivreEcran(const char* nom, std::function<void()> reaction) {
        // A second call with the same name replaces the earlier reaction.
        reactions_.insert(QLatin1String(nom), std::move(reaction));
    }
    ~ExtrasCompagnon() override { qApp->removeEventFilter(this); }

protected:
    // Sees every Show and Hide event in the application and never consumes one. A reaction runs
    // only for a widget whose direct parent is the main window and whose object name was
    // registered. A top-level dialog is recorded only if the companion is visible when the dialog
    // opens; the companion comes back when the last recorded dialog hides.
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(objet);
            if (w && w->parentWidget() == &f_)
                if (const auto it = reactions_.find(w->objectName()); it != reactions_.end())
                    it.value()();
            if (auto* boite = qobject_cast<QDialog*>(objet);
                boite && boite->isWindow() && fenetre_->isVisible()) {
                boites_ << boite;
                fenetre_->setVisible(false);
                ecarte_ = true;
            }
        } else if (evenement->type() == QEvent::Hide && ecarte_ &&
                   boites_.contains(QPointer<QObject>(objet))) {
            // Dialogs destroyed without a Hide event are dropped here as well, so they cannot keep
            // the companion hidden.
            boites_.removeIf([objet](const QPointer<QObject>& b) { return b.isNull() || b == objet; });
            if (boites_.isEmpty()) {
                ecarte_ = false;
                fenetre_->setVisible(true);
            }
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    FenetrePrincipale& f_;
    FenetreCompagnon* fenetre_;
    AgentBienPlace agent_;
    Compagnon compagnon_;
    QList<QPointer<QObject>> boites_;
    bool ecarte_ = false;
    bool prepare_ = false;
    QHash<QString, std::function<void()>> reactions_;
};

// Connects the companion to the window's hooks, the slideshow's voice hook and the screens of the
// configuration and search.
void assemblerCompagnon(FenetrePrincipale& f, ExtrasCompagnon& x, MoteurDiaporama* moteur) {
    Compagnon& c = x.compagnon();
    f.crochets().preparerCompagnons = [&x] { x.preparer(); };
    const auto masquer = f.crochetsFenetre().masquerCompagnon;
    // The existing masquerCompagnon hook is kept and still runs first; the companion hides after
    // it.
    f.crochetsFenetre().masquerCompagnon = [&c, masquer] {
        if (masquer)
            masquer();
        c.CompagnonMasque();
    };
    f.crochetsFenetre().pauseCompagnon = [&c] { c.CompagnonPause(); };
    f.crochetsFenetre().accepteCompagnon = [&c] { c.CompagnonAccepte(); };
    f.crochetsFenetre().magieCompagnon = [&c](int a, int b) { c.CompagnonMagie(a, b); };
    // Without a slideshow engine there is no voice hook to fill, and the companion does not answer
    // it.
    if (moteur)
        moteur->crochets.voix.compagnon = [&c](ReactionCompagnon r) {
            if (r == ReactionCompagnon::Photo)
                c.CompagnonMasque();
            else
                c.CompagnonFinRecherche();
        };
    // Frame1, Frame2 and Frame3 are found by name when they show, through the event filter. Each
    // one moves the companion in its own way.
    x.suivreEcran("Frame1", [&c] { c.CompagnonConfig(); });
    x.suivreEcran("Frame2", [&c] { c.CompagnonRecherche(); });
    x.suivreEcran("Frame3", [&c] { c.CompagnonMagie(6500, 3000); });
    // The help screen serves several purposes: the companion comes beside the help itself and beside
    // the start of an export, each at its own place.
    if (auto* aide = qobject_cast<EcranAide*>(f.ecran(QStringLiteral("Frame6"))))
        QObject::connect(aide, &EcranAide::ouvert, &x, [&c](int mode) {
            if (mode == ModeAide::Aide)
                c.CompagnonMagie(8300, 1800);
            else if (mode == ModeAide::Export)
                c.CompagnonMagie(4300, 4800);
        });
    if (QWidget* config = f.ecran(QStringLiteral("Frame1"))) {
        if (auto* scan = config->findChild<LancementScan*>())
            QObject::connect(scan, &LancementScan::compagnon, &x, [&c](RetourScan::Animation a) {
                switch (a) {
                case RetourScan::Animation::Lecture:
                    c.CompagnonLecture();
                    break;
                case RetourScan::Animation::Traitement:
                    c.CompagnonTraitement(3500, 6000);
                    break;
                case RetourScan::Animation::Anime:
                    c.CompagnonTraitement(5000, 3500);
                    break;
                case RetourScan::Animation::Arret:
                    c.CompagnonArret();
                    break;
                }
            });
        // Clicking the option's box makes the companion forget its character, as the class comment
        // describes.
        if (auto* option = config->findChild<QCheckBox*>(QStringLiteral("PersonnagesCheck20")))
            QObject::connect(option, &QCheckBox::clicked, &x, [&c] { c.Oublier(); });
    }
}

} // namespace

void assemblerExtras(FenetrePrincipale& f) {
    auto* raccord = f.findChild<RaccordFenetre*>();
    MoteurDiaporama* moteur = raccord ? &raccord->moteur() : nullptr;
    auto* compagnon = new ExtrasCompagnon(f);
    // The companion must exist before pauseCompagnon is built, because that function captures it.
    // Both the statistics and the workbook entries call it first.
    assemblerCompagnon(f, *compagnon, moteur);
    const std::function<void()> pauseCompagnon = [compagnon] { compagnon->compagnon().CompagnonPause(); };
    assemblerStatistiques(f, pauseCompagnon);
    assemblerClasseur(f, pauseCompagnon);
    assemblerVoix(f, moteur);
}
