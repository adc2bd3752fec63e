#include "AjustementLegendes.h"
#include "ControleEcran.h"
#include "FenetrePrincipale.h"
#include "ProgrammeLumeno.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// The screens a user reaches, how to reach each from a fresh start, and the controls on it that end
// the program on purpose. A new screen adds its row; a new control on a listed screen is pressed
// without any change here.
struct EcranParcouru {
    QString nom; // objectName of the window or frame
    std::function<bool(ProgrammeLumeno&)> ouvrir;
    QStringList finissent;
    QString mode = {}; // which purpose of a screen that serves several
};

const std::vector<EcranParcouru>& ecrans() {
    static const std::vector<EcranParcouru> liste = {
        // The PHP list is handed to LumenoMaj, which starts Lumeno again when it is done.
        {"Lumeno", [](ProgrammeLumeno&) { return true; }, {"Quitter", "MenuQuitter", "ModifPHPMybase2"}},
        {"Frame2", [](ProgrammeLumeno& p) { return p.cliquer("OuvreRecherche"); }, {}},
        {"Frame1", [](ProgrammeLumeno& p) { return p.choisirMenu("MenuConfiguration"); }, {}},
        {"Form2",
         [](ProgrammeLumeno& p) { return p.cliquer("OuvreRecherche") && p.cliquer("ContexteDetails"); },
         {}},
        {"Frame4",
         [](ProgrammeLumeno& p) {
             p.tick();
             return p.choisirMenu("DebutAjoutTexte");
         },
         {}},
        {"FrameHeure",
         [](ProgrammeLumeno& p) {
             p.tick();
             return p.choisirMenu("HeureRenommerDebut2");
         },
         {}},
        {"Frame5_Php", [](ProgrammeLumeno& p) { return p.choisirMenu("Php_AccentConfig"); }, {}},
        {"Frame7",
         [](ProgrammeLumeno& p) {
             p.tick();
             return p.choisirMenu("RenommerPhoto2");
         },
         {}},
        {"FormGraphe", [](ProgrammeLumeno& p) { return p.choisirMenu("OuvreStatistiques2"); }, {}},
        {"Frame6", [](ProgrammeLumeno& p) { return p.choisirMenu("OuvreAide2"); }, {}, "help"},
        {"Frame6", [](ProgrammeLumeno& p) { return p.choisirMenu("ExportPhotos"); }, {}, "export"},
        {"Frame6",
         [](ProgrammeLumeno& p) {
             p.tick();
             return p.choisirMenu("RenommerDateCreation");
         },
         {},
         "renaming after the file dates"},
        {"Frame3", [](ProgrammeLumeno& p) { return p.choisirMenu("GenerateurHtml"); }, {}},
        {"Form4", [](ProgrammeLumeno& p) { return p.cliquer("Miniature"); }, {}},
        {"PlaylistFrame", [](ProgrammeLumeno& p) { return p.choisirMenu("OuvrePlayListMP32"); }, {}},
    };
    return liste;
}

bool utilisable(const QWidget* w) {
    return w->isVisible() && w->isEnabled();
}

void entreesMenu(const QMenu* menu, QStringList& noms, QStringList& sansNom) {
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible() || !a->isEnabled())
            continue;
        if (a->menu()) {
            entreesMenu(a->menu(), noms, sansNom);
            continue;
        }
        (a->objectName().isEmpty() ? sansNom : noms) << a->objectName() + "|" + a->text();
    }
}

// The controls a user can press on the screen: its shown, enabled buttons (for the main window, those
// of its own row, not those of the frames over it) and, for the main window, its menu entries.
struct Controles {
    QStringList boutons;
    QStringList menu;
    QStringList sansNom; // captions of controls a test cannot reach by name
};

Controles controlesDe(ProgrammeLumeno& p, const QString& nomEcran) {
    Controles c;
    QWidget* ecran = p.trouver(nomEcran);
    if (!ecran)
        return c;
    FenetrePrincipale& f = p.fenetre();
    for (QAbstractButton* b : ecran->findChildren<QAbstractButton*>()) {
        if (!utilisable(b))
            continue;
        if (ecran == &f && b->parentWidget() != &f)
            continue;
        (b->objectName().isEmpty() ? c.sansNom : c.boutons)
            << (b->objectName().isEmpty() ? b->text() : b->objectName());
    }
    if (ecran == &f) {
        QStringList entrees;
        entreesMenu(f.controles().Menu, entrees, c.sansNom);
        for (const QString& e : entrees)
            c.menu << e.section('|', 0, 0);
    }
    return c;
}

// A shown, enabled button inside the window's visible area.
bool boutonVisible(QWidget* fenetre) {
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) {
        if (!utilisable(b) || b->width() <= 0)
            continue;
        const QRect place(b->mapTo(fenetre, QPoint(0, 0)), b->size());
        if (fenetre->rect().intersects(place))
            return true;
    }
    return false;
}

// What is open over the photo: the program's windows and the main window's screens on view.
QList<QWidget*> ouverts(ProgrammeLumeno& p) {
    QList<QWidget*> liste = p.fenetresVisibles();
    for (const QString& nom : ControlesPrincipaux::nomsEcrans())
        if (QWidget* e = p.fenetre().ecran(nom); e && e->isVisible())
            liste << e;
    return liste;
}

// From the window the user faces: a button, or Escape closing what is open and leaving a button.
bool cheminRetour(ProgrammeLumeno& p) {
    QWidget* dessus = p.fenetreDessus();
    if (!dessus)
        return false;
    if (boutonVisible(dessus))
        return true;
    const qsizetype avant = ouverts(p).size();
    p.touche(Qt::Key_Escape);
    QWidget* apres = p.fenetreDessus();
    return ouverts(p).size() < avant && apres && boutonVisible(apres);
}

std::string libelle(const EcranParcouru& e) {
    return (e.mode.isEmpty() ? e.nom : e.nom + " (" + e.mode + ")").toStdString();
}

void verifierApres(ProgrammeLumeno& p, const EcranParcouru& e, const QString& controle) {
    SCOPED_TRACE("after " + libelle(e) + " / " + controle.toStdString());
    if (p.fins() > 0) {
        EXPECT_TRUE(e.finissent.contains(controle)) << "the control ends the program";
        return;
    }
    EXPECT_FALSE(e.finissent.contains(controle)) << "the control should end the program";
    ASSERT_FALSE(p.fenetresVisibles().isEmpty()) << "no window of the program is shown";
    EXPECT_TRUE(cheminRetour(p)) << "no button and no Escape leads back";
    // Whatever the control did, the user can still quit.
    p.fenetre().Quitter_Click();
    EXPECT_GE(p.fins(), 1);
}

TEST(ProgrammeSansImpasse, EveryShownControlLeavesAWayBack) {
    for (const EcranParcouru& e : ecrans()) {
        SCOPED_TRACE(libelle(e));
        Controles controles;
        {
            ProgrammeLumeno p;
            p.catalogue();
            p.demarrer();
            ASSERT_TRUE(e.ouvrir(p)) << "the screen cannot be reached";
            QWidget* ecran = p.trouver(e.nom);
            ASSERT_NE(ecran, nullptr);
            ASSERT_TRUE(ecran->isVisible());
            controles = controlesDe(p, e.nom);
            EXPECT_TRUE(controles.sansNom.isEmpty()) << controles.sansNom.join(", ").toStdString();
            EXPECT_FALSE(controles.boutons.isEmpty());
        }
        for (const QString& bouton : controles.boutons) {
            ProgrammeLumeno p;
            p.catalogue();
            p.demarrer();
            ASSERT_TRUE(e.ouvrir(p));
            ASSERT_TRUE(p.cliquer(bouton)) << bouton.toStdString();
            verifierApres(p, e, bouton);
        }
        for (const QString& entree : controles.menu) {
            ProgrammeLumeno p;
            p.catalogue();
            p.demarrer();
            ASSERT_TRUE(e.ouvrir(p));
            ASSERT_TRUE(p.choisirMenu(entree)) << entree.toStdString();
            verifierApres(p, e, entree);
        }
    }
}

// On every screen a user reaches: each shown caption fits its button or check box, each shown label
// shows its whole text (on two lines, or cut in the middle with the whole text in its tooltip), and no
// shown label lies under another shown control: a button, another label, a scroll bar, an input.
TEST(ProgrammeSansImpasse, EveryCaptionFitsAndNoLabelIsCovered) {
    for (const EcranParcouru& e : ecrans()) {
        SCOPED_TRACE(libelle(e));
        ProgrammeLumeno p;
        p.catalogue();
        p.demarrer();
        ASSERT_TRUE(e.ouvrir(p));
        QWidget* ecran = p.trouver(e.nom);
        ASSERT_NE(ecran, nullptr);
        for (QAbstractButton* b : ecran->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || AjustementLegendes::legende(b).trimmed().isEmpty())
                continue;
            const QSize besoin = AjustementLegendes::besoin(b);
            EXPECT_TRUE(besoin.width() <= b->width() && besoin.height() <= b->height())
                << "caption clipped: " << b->objectName().toStdString() << " \""
                << AjustementLegendes::legende(b).toStdString() << "\" needs " << besoin.width() << "x"
                << besoin.height() << " in " << b->width() << "x" << b->height();
        }
        const QStringList coupes = ControleEcran::textesCoupes(ecran->window());
        EXPECT_TRUE(coupes.isEmpty()) << coupes.join("\n").toStdString();
        const QStringList couvertes = ControleEcran::etiquettesCouvertes(ecran->window());
        EXPECT_TRUE(couvertes.isEmpty()) << couvertes.join("\n").toStdString();
    }
}

} // namespace
