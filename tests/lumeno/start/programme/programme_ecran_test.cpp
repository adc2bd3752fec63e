#include "ActPhoto.h"
#include "Catalogue.h"
#include "ControleEcran.h"
#include "FenetreLecteur.h"
#include "FenetrePrincipale.h"
#include "FichiersMedia.h"
#include "ProgrammeLumeno.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The font changes of every widget while it lives.
struct ChangementsDePolice : QObject {
    ChangementsDePolice() { qApp->installEventFilter(this); }
    ~ChangementsDePolice() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::FontChange) {
            ++nombre;
            dernier = objet->objectName();
        }
        return false;
    }
    int nombre = 0;
    QString dernier;
};

// The program on the virtual screen of this test (1280 × 800, windows framed), walked as a new user
// walks it: after each step at most one screen is shown over the photo, every window of the program
// lies whole on the screen, and no shown label is cut or lies under another control.
class Parcours {
public:
    explicit Parcours(bool avecClip = false) {
        // A photo named as cameras and people name them: long enough to reach past the window's edge
        // in the bottom message.
        QList<ProgrammeLumeno::Photo> photos = ProgrammeLumeno::photosDeBase();
        photos[0].nom = "2010-07-00001-Plage-de-la-Garoupe-Antibes";
        p.catalogue(photos);
        if (!avecClip)
            return;
        // A short clip after the second photo.
        const QString clip = p.chemin("Photos/Vacances/clip.avi");
        EXPECT_TRUE(FichiersMedia::video(clip, 6));
        Catalogue c(p.dossierProgramme() + "/Lumeno1.mdb");
        ActPhoto a;
        a.Clef = "201008zclip";
        a.Nom = "clip";
        a.Rep = p.chemin("Photos/Vacances");
        a.Annee = 2010;
        a.Mois = 8;
        a.Type = "avi";
        a.Valide = 1;
        EXPECT_TRUE(c.BddEcrit(a));
        c.numeroter();
    }

    FenetrePrincipale& f() { return p.fenetre(); }

    QStringList ecransVisibles() {
        QStringList v;
        for (const QString& nom : ControlesPrincipaux::nomsEcrans())
            if (QWidget* e = f().ecran(nom); e && e->isVisible())
                v << nom;
        return v;
    }

    void verifier(const std::string& etape) {
        SCOPED_TRACE(etape);
        ProgrammeLumeno::laisserTourner(30);
        // Once shown, a window rests: nothing keeps changing the fonts of its captions (an
        // adjustment that called for another would spin for as long as the window is open).
        {
            ChangementsDePolice changements;
            ProgrammeLumeno::laisserTourner(40);
            EXPECT_EQ(changements.nombre, 0) << changements.dernier.toStdString();
        }
        EXPECT_LE(ecransVisibles().size(), 1) << ecransVisibles().join(", ").toStdString();
        QStringList fautes;
        for (QWidget* w : p.fenetresVisibles()) {
            // A minimised window shows nothing to read.
            if (w->isMinimized())
                continue;
            fautes << ControleEcran::horsEcran(w);
            fautes << ControleEcran::textesCoupes(w);
            fautes << ControleEcran::legendesCoupees(w);
            fautes << ControleEcran::etiquettesCouvertes(w);
            fautes << ControleEcran::policesHorsSchema(w);
        }
        EXPECT_TRUE(fautes.isEmpty()) << fautes.join("\n").toStdString();
    }

    ProgrammeLumeno p;
};

bool attendre(const std::function<bool()>& condition, int ms = 8000) {
    return ProgrammeLumeno::attendre(condition, ms);
}

TEST(ProgrammeEcran, TheVirtualScreenIsTheDesktopsSize) {
    const QRect ecran = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(ecran.size(), QSize(1280, 800));
}

TEST(ProgrammeEcran, EveryScreenOfTheWalkAloneWholeAndOnTheScreen) {
    Parcours w;
    ProgrammeLumeno& p = w.p;
    FenetrePrincipale& f = p.demarrer();
    w.verifier("start");
    p.tick();
    w.verifier("first photo");

    // Full screen, then back in a window: at the size and place it had, inside the screen.
    const QRect avant = f.geometry();
    ASSERT_TRUE(p.choisirMenu("EcranPlein"));
    w.verifier("full screen");
    ASSERT_TRUE(p.choisirMenu("Fenetre"));
    EXPECT_TRUE(attendre([&] { return f.geometry() == avant; }, 500))
        << f.geometry().width() << "x" << f.geometry().height();
    w.verifier("window again");
    p.tick();
    w.verifier("the next photo after full screen");

    // The comment editor over the photo: its long second message whole, in the screen's font.
    ASSERT_TRUE(p.choisirMenu("DebutAjoutTexte"));
    EXPECT_EQ(w.ecransVisibles(), QStringList{"Frame4"});
    w.verifier("comment editor");
    auto* message = p.trouver<QLabel>("AjoutTexteMessage2");
    ASSERT_NE(message, nullptr);
    EXPECT_GT(message->text().size(), 100);
    EXPECT_EQ(QFontInfo(message->font()).pointSizeF(),
              QFontInfo(message->parentWidget()->font()).pointSizeF());
    EXPECT_GE(message->height(), message->heightForWidth(message->width()));
    ASSERT_TRUE(p.cliquer("AjoutTexteAnnuler"));
    w.verifier("comment editor closed");

    // The tools' small screens over the photo, each closed by its own cancel button.
    const struct {
        const char *entree, *ecran, *annuler;
    } outils[] = {{"RenommerPhoto2", "Frame7", "RenommerAnnuler"},
                  {"HeureRenommerDebut2", "FrameHeure", "ModifHeureAnnuler"},
                  {"Php_AccentConfig", "Frame5_Php", "Php_Annuler"}};
    for (const auto& o : outils) {
        ASSERT_TRUE(p.choisirMenu(o.entree)) << o.entree;
        EXPECT_EQ(w.ecransVisibles(), QStringList{o.ecran}) << o.entree;
        w.verifier(o.ecran);
        ASSERT_TRUE(p.cliquer(o.annuler)) << o.annuler;
        w.verifier(std::string(o.ecran) + " closed");
    }

    // The search screen, the help over it (F1), and back to the search (Escape).
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    w.verifier("search");
    p.touche(Qt::Key_F1);
    EXPECT_EQ(w.ecransVisibles(), QStringList{"Frame6"});
    w.verifier("help over search");
    p.touche(Qt::Key_Escape);
    EXPECT_EQ(w.ecransVisibles(), QStringList{"Frame2"});
    w.verifier("search after help");

    // The contexts editor, and the help from it.
    ASSERT_TRUE(p.cliquer("ContexteDetails"));
    w.verifier("contexts editor");
    p.touche(Qt::Key_F1);
    EXPECT_EQ(w.ecransVisibles(), QStringList{"Frame6"});
    w.verifier("help from the contexts editor");
    ASSERT_TRUE(p.cliquer("ContexteQuitter"));
    w.verifier("contexts editor closed");
    if (w.ecransVisibles() == QStringList{"Frame6"})
        p.touche(Qt::Key_Escape);
    if (w.ecransVisibles() == QStringList{"Frame2"}) {
        ASSERT_TRUE(p.cliquer("AnnulRecherche"));
    }
    w.verifier("search cancelled");

    // The configuration with its companion.
    ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
    w.verifier("configuration");
    ASSERT_TRUE(p.cliquer("AnnulConfig"));
    w.verifier("configuration cancelled");

    // The album, and back.
    ASSERT_TRUE(p.choisirMenu("Mini_Album_Passage"));
    ASSERT_TRUE(attendre([&] { return p.trouver("Form4") && p.trouver("Form4")->isVisible(); }));
    w.verifier("album");
    p.touche(Qt::Key_Escape);
    attendre([&] { return f.isVisible(); }, 2000);
    w.verifier("album closed");

    // The statistics: the slideshow waits, and the window comes back as it was.
    const bool enMarche = f.controles().Timer1->isActive();
    ASSERT_TRUE(p.choisirMenu("OuvreStatistiques2"));
    EXPECT_FALSE(f.controles().Timer1->isActive());
    w.verifier("statistics");
    ASSERT_TRUE(p.cliquer("Final"));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.isMinimized());
    EXPECT_EQ(f.controles().Timer1->isActive(), enMarche);
    w.verifier("statistics ended");
}

// The main window after a video: its own width back, its button row and the HTML frame's buttons
// within reach.
TEST(ProgrammeEcran, AfterAVideoTheWindowKeepsItsWidth) {
    Parcours w(true);
    ProgrammeLumeno& p = w.p;
    FenetrePrincipale& f = p.demarrer();
    auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
    ASSERT_NE(lecteur, nullptr);
    const int largeur = f.width();
    for (int i = 0; i < 6 && !lecteur->isVisible(); ++i)
        p.tick();
    ASSERT_TRUE(lecteur->isVisible());
    w.verifier("the player");
    ASSERT_TRUE(attendre([&] { return f.isVisible() && !lecteur->isVisible(); }));
    EXPECT_EQ(f.width(), largeur);
    w.verifier("after the video");

    ASSERT_TRUE(p.choisirMenu("GenerateurHtml"));
    w.verifier("HTML frame after a video");
    // A caption that fits on one line is not broken over two.
    auto* album = p.trouver<QPushButton>("HtmlAlbumSelection");
    ASSERT_NE(album, nullptr);
    EXPECT_EQ(album->text(), "Album HTML de la sélection");
    for (const char* nom : {"HtmlSuite", "HtmlAnnul"}) {
        QWidget* b = p.trouver(nom);
        ASSERT_NE(b, nullptr) << nom;
        EXPECT_TRUE(b->isVisible()) << nom;
        EXPECT_TRUE(f.rect().contains(ControleEcran::dansFenetre(b))) << nom;
    }
}

// A music started from a file manager plays in the sound bar: its captions whole too.
TEST(ProgrammeEcran, TheSoundBarIsWholeWhileAMusicPlays) {
    Parcours w;
    ProgrammeLumeno& p = w.p;
    const QString air = p.chemin("Musiques/air.mp3");
    QDir().mkpath(QFileInfo(air).absolutePath());
    ASSERT_TRUE(FichiersMedia::son(air, 5));
    p.demarrer({air});
    p.tickDiffere();
    auto* lecteur = p.trouver<FenetreLecteur>("Form3");
    ASSERT_NE(lecteur, nullptr);
    ASSERT_TRUE(lecteur->ModeSono());
    ASSERT_TRUE(lecteur->isVisible());
    w.verifier("the sound bar");
}

// Qt's own texts are French: the standard buttons of every question box and button box.
TEST(ProgrammeEcran, StandardButtonsReadInFrench) {
    ProgrammeLumeno p;
    p.catalogue();
    p.demarrer();
    QMessageBox boite;
    boite.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    const QList<QPair<QMessageBox::StandardButton, QString>> attendus = {{QMessageBox::Ok, "OK"},
                                                                         {QMessageBox::Cancel, "Annuler"},
                                                                         {QMessageBox::Yes, "Oui"},
                                                                         {QMessageBox::No, "Non"}};
    for (const auto& [bouton, texte] : attendus)
        EXPECT_EQ(boite.button(bouton)->text().remove('&'), texte);
    QDialogButtonBox barre(QDialogButtonBox::Close | QDialogButtonBox::Save | QDialogButtonBox::Open);
    EXPECT_EQ(barre.button(QDialogButtonBox::Close)->text().remove('&'), "Fermer");
    EXPECT_EQ(barre.button(QDialogButtonBox::Save)->text().remove('&'), "Enregistrer");
    EXPECT_EQ(barre.button(QDialogButtonBox::Open)->text().remove('&'), "Ouvrir");
}

} // namespace
