#include "AssemblageExtras.h"

#include "ExportClasseur.h"
#include "FenetrePrincipale.h"
#include "FormGraphe.h"
#include "Lanceur.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace {

QAction* entreeMenu(FenetrePrincipale& f, const char* nom, const QString& texte) {
    QAction* a = f.controles().Menu->addAction(texte);
    a->setObjectName(QLatin1String(nom));
    return a;
}

void pauseDiaporama(FenetrePrincipale& f) {
    if (f.crochetsFenetre().pauseDiaporama)
        f.crochetsFenetre().pauseDiaporama();
    else
        f.controles().Timer1->stop();
}

// The statistics window: the main window hides while it is shown.
void assemblerStatistiques(FenetrePrincipale& f, const std::function<void()>& pauseCompagnon) {
    auto* form = new FormGraphe(&f);
    f.enregistrerFenetreAnnexe(form);
    form->fin = [&f] { f.show(); };
    QObject::connect(entreeMenu(f, "OuvreStatistiques2", QStringLiteral("Statistiques (locales) ")),
                     &QAction::triggered, form, [&f, form, pauseCompagnon] {
                         pauseCompagnon();
                         f.hide();
                         form->show();
                         form->raise();
                         form->DepartStatistiques(f.etat().dossierProgramme);
                     });
}

QString dossierClasseur(FenetrePrincipale& f) {
    const QString racine = f.demarrage().reglages().racines[0].chemin;
    return racine.isEmpty() ? QString() : QDir::fromNativeSeparators(racine);
}

void finClasseur(FenetrePrincipale& f, const ClasseurStatistiques::Resultat& r, const QString& chemin) {
    ControlesPrincipaux& c = f.controles();
    if (r.reussi && Lanceur::courant().ouvrir(chemin)) {
        c.Message->clear();
        c.MessageBas->setText(QStringLiteral("Bouton Recherche pour la suite."));
        c.Message->setText(QStringLiteral("Lumeno : Module Statistiques."));
        if (!f.isFullScreen() && !f.isMaximized())
            f.showMinimized();
        return;
    }
    c.Message->setText(
        r.reussi
            ? QStringLiteral("Le classeur %1 n'a pas pu être ouvert.").arg(QDir::toNativeSeparators(chemin))
            : r.erreur);
    c.MessageBas->setText(QStringLiteral("Plantage sur Excel."));
    f.showNormal();
}

// The workbook of the whole catalogue, written beside the first catalogue root and opened with the
// desktop's spreadsheet program.
void assemblerClasseur(FenetrePrincipale& f, const std::function<void()>& pauseCompagnon) {
    auto* export_ = new ExportClasseur(&f);
    QObject::connect(export_, &ExportClasseur::progression, &f, [&f](qint64 k) {
        f.controles().Message->setText(QStringLiteral("Exportation de l'enregistrement   %1  <==").arg(k));
    });
    QObject::connect(
        export_, &ExportClasseur::fini, &f,
        [&f](const ClasseurStatistiques::Resultat& r, const QString& chemin) { finClasseur(f, r, chemin); });
    QObject::connect(entreeMenu(f, "OuvreExcel2", QStringLiteral("Statistiques via Excel")),
                     &QAction::triggered, export_, [&f, export_, pauseCompagnon] {
                         if (export_->enCours())
                             return;
                         pauseCompagnon();
                         pauseDiaporama(f);
                         if (f.etatFenetre().pleinEcran)
                             f.Fenetre();
                         ControlesPrincipaux& c = f.controles();
                         const QString dossier = dossierClasseur(f);
                         if (dossier.isEmpty()) {
                             c.Message->setText(QStringLiteral("Il faut choisir un répertoire de photos."));
                             c.MessageBas->setText(QStringLiteral("Plantage sur Excel."));
                             return;
                         }
                         c.Message->setText(QStringLiteral("Exportation du catalogue ..."));
                         c.MessageBas->clear();
                         export_->lancer(f.etat().dossierProgramme + QStringLiteral("/Lumeno1.mdb"),
                                         dossier + QLatin1Char('/') + ClasseurStatistiques::kNomClasseur);
                     });
}

} // namespace

void assemblerExtras(FenetrePrincipale& f) {
    const std::function<void()> pauseCompagnon = [] {};
    assemblerStatistiques(f, pauseCompagnon);
    assemblerClasseur(f, pauseCompagnon);
}
