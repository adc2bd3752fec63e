/*
 * Runs the slideshow engine through real Qt widgets instead of the fake view, to check that
 * clicks, timer ticks, slider moves and text or broken items end up on actual controls. Fenetre
 * builds a parentless QWidget with child controls, then passes them to AffichagePhoto (photo
 * drawing) and VueDiaporamaFenetre (controls). These feed MoteurDiaporama, and relierDiaporama
 * connects the widgets' signals back to the engine. Records point at files written into a
 * DossierTest folder, so photos are truly decoded. Each test builds a fresh Fenetre, adds records,
 * calls demarrer and then drives the window.
 */
#include "AffichagePhoto.h"
#include "DossierTest.h"
#include "FauxCurseur.h"
#include "ImagePhoto.h"
#include "MoteurDiaporama.h"
#include "TexteCommentaire.h"
#include "VueDiaporamaFenetre.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// The slideshow through the real widgets of its view: what the engine's tests check on a fake
// window must hold on the controls the main window gives.
namespace {

// Members are destroyed in reverse order, so moteur goes before vue and affichage, and those
// before curseur and fenetre; the engine never outlives the view and selection it holds references
// to.
struct Fenetre {
    DossierTest dossier;
    QWidget fenetre;
    ImagePhoto* image = new ImagePhoto(&fenetre);
    QLabel* message = new QLabel(&fenetre);
    QLabel* messageBas = new QLabel(&fenetre);
    QLabel* messageTexte = new QLabel(&fenetre);
    QPushButton* marche = new QPushButton(">", &fenetre);
    QPushButton* pause = new QPushButton("&Pause", &fenetre);
    QPushButton* marche3 = new QPushButton("=>", &fenetre);
    QPushButton* clavierBlanc = new QPushButton("=>", &fenetre);
    QPushButton* arriere = new QPushButton("<=", &fenetre);
    QPushButton* miniature = new QPushButton("&MiniAlbum", &fenetre);
    QPushButton* ouvreConfig = new QPushButton("&Config", &fenetre);
    QScrollBar* hscroll1 = new QScrollBar(Qt::Horizontal, &fenetre);
    QScrollBar* zoom = new QScrollBar(Qt::Vertical, &fenetre);
    QTimer timer;
    QWidget* frame2 = new QWidget(&fenetre);
    QWidget* frame4 = new QWidget(&fenetre);
    QPlainTextEdit* ajoutTexte = new QPlainTextEdit(frame4);
    QPushButton* valider = new QPushButton("Valider", frame4);
    QLabel* message1 = new QLabel(frame4);
    FauxCurseur curseur;
    std::unique_ptr<AffichagePhoto> affichage;
    std::unique_ptr<VueDiaporamaFenetre> vue;
    std::unique_ptr<MoteurDiaporama> moteur;

    Fenetre() {
        fenetre.resize(800, 600); // 12000 x 9000 twips: captions in both labels
        // Range 0..32 at 12 and the 8000 ms timer match the fake view's starting values, so the
        // engine tests' expectations hold here too.
        hscroll1->setRange(0, 32);
        hscroll1->setValue(12);
        zoom->setRange(10, 40);
        timer.setInterval(8000);
        // Hidden as in a window with no text slide on screen; the text tests depend on this
        // starting state.
        frame2->hide();
        frame4->hide();
        messageTexte->hide();
        VuePhoto vp;
        vp.fenetre = &fenetre;
        vp.Image1 = image;
        vp.Message = message;
        vp.MessageBas = messageBas;
        vp.VScroll1 = zoom;
        affichage = std::make_unique<AffichagePhoto>(vp);
        ControlesDiaporama c;
        c.fenetre = &fenetre;
        c.Message = message;
        c.MessageBas = messageBas;
        c.MessageTexte = messageTexte;
        c.Marche = marche;
        c.Pause = pause;
        c.Marche3 = marche3;
        c.ClavierBlanc = clavierBlanc;
        c.Arriere = arriere;
        c.Miniature = miniature;
        c.OuvreConfig = ouvreConfig;
        c.HScroll1 = hscroll1;
        c.Timer1 = &timer;
        c.Frame2 = frame2;
        c.Frame4 = frame4;
        c.AjoutTexte = ajoutTexte;
        c.AjoutTexteValider = valider;
        c.AjoutTexteMessage1 = message1;
        vue = std::make_unique<VueDiaporamaFenetre>(c, *affichage);
        moteur = std::make_unique<MoteurDiaporama>(*vue, curseur);
        relierDiaporama(c, *moteur, *affichage);
        // Same as the engine tests' bench, so the tests here do not depend on the first-end
        // behaviour.
        moteur->etat.PremiereFin = false;
        // QWidget::isVisible is false for children of a hidden top-level widget, so the visibility
        // checks need the window shown.
        fenetre.show();
    }

    // Adds a record over a real file: a small JPEG for photos, the given bytes otherwise.
    void ajouter(const QString& nom, const QString& type, const QByteArray& contenu = {}) {
        const QString chemin = dossier.chemin("photos/" + nom + "." + type);
        // A default argument is a null QByteArray, so only a jpg with no given bytes gets a real
        // 120 x 80 JPEG that ImagePhoto can decode.
        if (contenu.isNull() && type == "jpg") {
            dossier.dossier("photos");
            QImage photo(120, 80, QImage::Format_RGB32);
            // The red channel follows the number of records already added, e.g. 40 for the third,
            // so that successive photos differ.
            photo.fill(QColor(20 * curseur.enregistrements.size() % 255, 90, 160));
            EXPECT_TRUE(photo.save(chemin, "JPG"));
        } else {
            // Other types, and JPEGs given explicit bytes such as a truncated header, are written
            // as-is.
            dossier.fichier("photos/" + nom + "." + type, contenu);
        }
        // Registered only once the file exists, because the slideshow reads the file of each
        // record.
        curseur.ajouter(dossier.chemin("photos"), nom, type);
    }
    void photos(int n) {
        for (int i = 1; i <= n; ++i)
            ajouter(QString("p%1").arg(i), "jpg");
    }
    // Fetches the first item into the selection, then shows it, as the search start does.
    void demarrer() {
        curseur.RechercheSelection();
        moteur->AffichageDiaporama();
    }
    QString affiche() const { return moteur->visu.VisuPhotoNom; }
};

} // namespace

TEST(SlideshowVueFenetre, ButtonsTimerAndSliderDriveTheSlideshow) {
    Fenetre f;
    f.photos(6);
    f.demarrer();
    EXPECT_EQ(f.message->text(), "p1");
    EXPECT_EQ(f.messageBas->text(), "p1");
    EXPECT_FALSE(f.image->image().isNull());

    f.marche->click();
    EXPECT_EQ(f.affiche(), "p2");
    EXPECT_TRUE(f.timer.isActive());
    EXPECT_TRUE(f.pause->isVisible());
    EXPECT_FALSE(f.marche->isVisible());
    EXPECT_TRUE(f.hscroll1->isVisible());
    // Emits the timer's signal at once instead of waiting out the 8000 ms interval.
    ASSERT_TRUE(QMetaObject::invokeMethod(&f.timer, "timeout"));
    EXPECT_EQ(f.affiche(), "p3");

    f.pause->click();
    EXPECT_FALSE(f.timer.isActive());
    EXPECT_FALSE(f.hscroll1->isVisible());
    EXPECT_TRUE(f.marche3->isVisible());
    f.marche3->click();
    EXPECT_EQ(f.affiche(), "p4");
    f.arriere->click();
    EXPECT_EQ(f.affiche(), "p3");

    // Position 0 gives the shortest pace, 30 ms.
    f.hscroll1->setValue(0);
    EXPECT_EQ(f.timer.interval(), 30);
    // Waking resets the slider to maximum 15 and value 4, which sets a 4000 ms interval.
    f.moteur->ReveilVeille();
    EXPECT_EQ(f.hscroll1->maximum(), 15);
    EXPECT_EQ(f.hscroll1->value(), 4);
    EXPECT_EQ(f.timer.interval(), 4000);
    EXPECT_EQ(f.messageBas->text(), "Réveil de Lumeno.");
    EXPECT_FALSE(f.clavierBlanc->isVisible());
    // File names are shown as they are, never read as markup.
    EXPECT_EQ(f.message->textFormat(), Qt::PlainText);
}

TEST(SlideshowVueFenetre, TextSlidesInTheLabelAndTheCommentFrame) {
    Fenetre f;
    f.ajouter("long", "txt", texteCommentaire(600).toLatin1());
    f.ajouter("court", "txt", texteCommentaire(300).toLatin1());
    f.photos(2);
    f.moteur->reglages.CouleurTexteHtml = "Rouge";
    f.demarrer();
    // 600 characters: the comment box, without its buttons.
    EXPECT_TRUE(f.frame4->isVisible());
    // The comment box's validation controls stay hidden during a slideshow.
    EXPECT_FALSE(f.valider->isVisible());
    EXPECT_FALSE(f.message1->isVisible());
    EXPECT_TRUE(f.ajoutTexte->toPlainText().contains("Ligne de commentaire 0."));
    EXPECT_GE(f.ajoutTexte->toPlainText().size(), 500);
    EXPECT_EQ(f.ajoutTexte->font().pointSize(), 11);
    EXPECT_FALSE(f.messageTexte->isVisible());

    f.marche3->click();
    EXPECT_FALSE(f.frame4->isVisible());
    // Frame4 is hidden, so isVisible would be false anyway; isHidden checks that the button's own
    // flag was cleared when the long text closed.
    EXPECT_FALSE(f.valider->isHidden());
    EXPECT_TRUE(f.messageTexte->isVisible());
    EXPECT_TRUE(f.messageTexte->text().startsWith("Ligne de commentaire 0."));
    EXPECT_EQ(f.messageTexte->geometry(), QRect(53, 53, 667, 267)); // 800, 800, W - 2000, 4000 twips
    // "Rouge" in the settings is drawn as pure red.
    EXPECT_EQ(f.messageTexte->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    f.marche3->click();
    EXPECT_EQ(f.affiche(), "p1");
    EXPECT_FALSE(f.messageTexte->isVisible());
    EXPECT_FALSE(f.frame4->isVisible());
}

TEST(SlideshowVueFenetre, BrokenAndMissingPhotosAreToldNeverHalfDrawn) {
    Fenetre f;
    f.photos(1);
    // Eleven real bytes, a JPEG start followed by junk, so the decoder itself fails rather than a
    // faked result.
    f.ajouter("casse", "jpg", QByteArray("\xFF\xD8\xFF\xE0 tronque", 11));
    f.ajouter("p3", "jpg");
    // Created and then deleted, so the record points to a file that no longer exists.
    f.ajouter("disparue", "jpg");
    QFile::remove(f.dossier.chemin("photos/disparue.jpg"));
    f.ajouter("p5", "jpg");
    f.ajouter("p6", "jpg");
    f.demarrer();
    // Shows the item fetched ahead: the broken photo.
    f.moteur->Marche_Click();
    EXPECT_EQ(f.message->text(), "Photo non lisible : " + f.dossier.chemin("photos") + "/casse.jpg");
    EXPECT_TRUE(f.image->image().isNull());
    f.moteur->Timer1_Timer();
    EXPECT_EQ(f.affiche(), "p3");
    EXPECT_FALSE(f.image->image().isNull());
    f.moteur->Timer1_Timer();
    EXPECT_EQ(f.message->text(), "Erreur chargement : " + f.dossier.chemin("photos") + "/disparue.jpg");
    EXPECT_EQ(f.messageBas->text(), "Erreur sur : " + f.dossier.chemin("photos") + "/disparue.jpg");
    f.moteur->Timer1_Timer();
    EXPECT_EQ(f.affiche(), "p5");
}

TEST(SlideshowVueFenetre, PhotoClicksReachTheSlideshow) {
    Fenetre f;
    f.photos(6);
    f.demarrer();
    f.moteur->Marche_Click();
    ASSERT_EQ(f.affiche(), "p2");
    // In normal mode a left click on the photo pauses the slideshow.
    QTest::mouseClick(f.image, Qt::LeftButton, {}, QPoint(5, 5)); // a click on the photo pauses
    EXPECT_EQ(f.moteur->etat.EnPause, 1);
    // Switches to mouse-click mode, where left and right buttons step forward and back.
    f.moteur->ClickSouris_Click();
    // Away from the first click, so that it is not a double-click.
    QTest::mousePress(f.image, Qt::LeftButton, {}, QPoint(200, 150));
    QTest::mouseRelease(f.image, Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_EQ(f.affiche(), "p3");
    // The right button steps back to the previous item.
    QTest::mousePress(f.image, Qt::RightButton, {}, QPoint(100, 60));
    EXPECT_EQ(f.affiche(), "p2");
}
