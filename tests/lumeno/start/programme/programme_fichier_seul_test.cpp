#include "Environnement.h"
#include "FenetreAlbum.h"
#include "FenetreLecteur.h"
#include "FenetrePrincipale.h"
#include "FichiersMedia.h"
#include "ImpressionQString.h"
#include "ProgrammeLumeno.h"

#include <QDir>
#include <QLabel>
#include <QMediaPlayer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

// The program started on one file, as a file manager or a terminal starts it.

namespace {

// Where the program was started: in its own folder, or in the folder of the file.
struct Depart {
    const char* nom;
    bool dossierProgramme;
};
const Depart departs[] = {{"from the program folder", true}, {"from the file's folder", false}};

FenetrePrincipale& demarrerSur(ProgrammeLumeno& p, const Depart& d, const QString& fichier) {
    return d.dossierProgramme ? p.demarrer({fichier})
                              : p.demarrerDepuis(QFileInfo(fichier).absolutePath(), {fichier});
}

// The program with its catalogue, started on a real clip (its number of frames) or music (its
// seconds) made in a folder of the temporary tree.
struct DepartSurMedia : ProgrammeLumeno {
    DepartSurMedia(const Depart& d, const QString& relatif, int longueur) : fichier(chemin(relatif)) {
        catalogue();
        QDir().mkpath(QFileInfo(fichier).absolutePath());
        EXPECT_TRUE(fichier.endsWith(".avi") ? FichiersMedia::video(fichier, longueur)
                                             : FichiersMedia::son(fichier, longueur));
        demarrerSur(*this, d, fichier);
    }
    QString fichier;
};

} // namespace

// The clip plays in the player window over the minimised main window, whichever folder the program
// was started from; its end brings the main window back and the slideshow of the catalogue starts.
// Started in the program folder, the clip used to be left aside for the ordinary slideshow.
TEST(ProgrammeFichierSeul, AnAviOnTheCommandLinePlaysThenTheSlideshowStarts) {
    for (const Depart& d : departs) {
        SCOPED_TRACE(d.nom);
        DepartSurMedia p(d, "Films/clip.avi", 30);
        FenetrePrincipale& f = p.fenetre();
        const QString& clip = p.fichier;
        EXPECT_EQ(f.etat().dossierProgramme, p.dossierProgramme());

        // Start-up waits for the clip: no slideshow under it.
        EXPECT_FALSE(f.controles().Timer1->isActive());
        EXPECT_EQ(p.message(), "Appuyer sur le bouton Recherche");
        EXPECT_EQ(p.messageBas(), "Appuyer sur le bouton Recherche");
        EXPECT_TRUE(f.controles().Timer2->isActive());

        p.tickDiffere();
        auto* lecteur = p.trouver<FenetreLecteur>("Form3");
        ASSERT_NE(lecteur, nullptr);
        ASSERT_TRUE(lecteur->isVisible());
        EXPECT_TRUE(lecteur->enLecture());
        EXPECT_FALSE(lecteur->ModeSono());
        EXPECT_EQ(lecteur->windowTitle(), "Lumeno Vidéo");
        EXPECT_EQ(lecteur->lecteur()->source().toLocalFile(), clip);
        EXPECT_EQ(lecteur->findChild<QLabel*>("MessageVideo")->text(), "clip");
        EXPECT_TRUE(f.isMinimized());
        EXPECT_FALSE(f.controles().Timer1->isActive());

        // "Suite": the main window comes back, and the follow-up starts the slideshow.
        ASSERT_TRUE(p.cliquer("SuiteAVI"));
        EXPECT_FALSE(lecteur->isVisible());
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(f.isMinimized());
        ASSERT_TRUE(lecteur->timer3()->isActive());
        lecteur->Timer3_Timer();
        EXPECT_TRUE(f.controles().Timer1->isActive());
        EXPECT_EQ(p.fins(), 0);
    }
}

// A music plays at once in the sound bar over the minimised main window; no slideshow starts.
TEST(ProgrammeFichierSeul, AMusicOnTheCommandLinePlaysInTheSoundBar) {
    for (const Depart& d : departs) {
        SCOPED_TRACE(d.nom);
        DepartSurMedia p(d, "Musiques/air.mp3", 5);
        FenetrePrincipale& f = p.fenetre();
        const QString& air = p.fichier;
        p.tickDiffere(); // the settings, read once the music started
        auto* lecteur = p.trouver<FenetreLecteur>("Form3");
        ASSERT_NE(lecteur, nullptr);
        EXPECT_TRUE(lecteur->ModeSono());
        EXPECT_EQ(lecteur->windowTitle(), "Lumeno Sono");
        EXPECT_TRUE(f.etat().musiqueLigneCommande);
        // The sound output of a headless machine shared with other tests may refuse the music at
        // once, which ends it like its end would; while it plays, it is this one.
        if (lecteur->enLecture()) {
            EXPECT_EQ(lecteur->lecteur()->source().toLocalFile(), air);
            EXPECT_TRUE(f.isMinimized());
        }
        EXPECT_EQ(p.messageBas(), "Appuyer sur le bouton Recherche");
        EXPECT_FALSE(f.controles().Timer1->isActive());
    }
}

// A scan after a start on a clip restarts the chain: the slideshow runs, the clip is not played again.
TEST(ProgrammeFichierSeul, AScanAfterAClipStartRunsTheSlideshow) {
    for (const Depart& d : departs) {
        SCOPED_TRACE(d.nom);
        DepartSurMedia p(d, "Films/clip.avi", 8);
        FenetrePrincipale& f = p.fenetre();
        p.tickDiffere();
        auto* lecteur = p.trouver<FenetreLecteur>("Form3");
        ASSERT_EQ(lecteur->lecteur()->source().toLocalFile(), p.fichier);
        ASSERT_TRUE(p.cliquer("SuiteAVI"));
        ASSERT_TRUE(lecteur->timer3()->isActive());
        lecteur->Timer3_Timer();
        ASSERT_TRUE(p.scanner());
        // The slideshow's own buttons, not those of a start on one file.
        EXPECT_TRUE(f.controles().Timer1->isActive());
        EXPECT_TRUE(f.controles().Pause->isVisible());
        EXPECT_TRUE(f.controles().HScroll1->isVisible());
        EXPECT_NE(p.message(), "Appuyer sur le bouton Recherche");
        EXPECT_FALSE(f.controles().Timer2->isActive());
        EXPECT_FALSE(lecteur->isVisible());
    }
}

// A photo given on the command line is shown alone; "Modifier" opens it in the image editor instead
// of an album.
TEST(ProgrammeFichierSeul, ModifierOpensTheShownPhotoInTheImageEditor) {
    const Environnement editeur("LUMENO_EDITEUR", "editeur-photos-essai");
    for (const Depart& d : departs) {
        SCOPED_TRACE(d.nom);
        ProgrammeLumeno p;
        p.catalogue();
        const QString photo = p.photos({{"Phare", 2012, 5, Qt::blue}}, "Bretagne").value(0);
        ASSERT_FALSE(photo.isEmpty());
        FenetrePrincipale& f = demarrerSur(p, d, photo);
        EXPECT_EQ(p.messageBas(), "Phare.jpg");
        EXPECT_FALSE(f.controles().Timer1->isActive());
        ASSERT_EQ(f.controles().Miniature->text(), "Modifier");

        ASSERT_TRUE(p.cliquer("Miniature"));
        ASSERT_EQ(p.lanceur().demarrages.size(), 1);
        const LanceurEnregistreur::Demarrage& lance = p.lanceur().demarrages.first();
        EXPECT_EQ(lance.programme, "editeur-photos-essai");
        EXPECT_EQ(lance.arguments, QStringList{photo});
        EXPECT_EQ(lance.dossierTravail, QFileInfo(photo).absolutePath());
        EXPECT_TRUE(p.message().startsWith("Modification de la photo dans editeur-photos-essai"))
            << p.message().toStdString();
        // No album, no "no thumbnails here" box.
        EXPECT_TRUE(p.boites().messages.isEmpty());
        auto* album = f.findChild<FenetreAlbum*>("Form4");
        EXPECT_TRUE(!album || !album->isVisible());
        EXPECT_TRUE(f.isVisible());
    }
}

// Without any image editor there is nothing to open the photo in: "Modifier" is not offered, the
// configuration is, and the pop-up menu's edit entry says what is missing.
TEST(ProgrammeFichierSeul, WithoutAnEditorModifierIsNotOffered) {
    const Environnement editeur("LUMENO_EDITEUR", "");
    const Environnement chemin("PATH", "/nonexistent");
    ProgrammeLumeno p;
    p.catalogue();
    const QString photo = p.photos({{"Phare", 2012, 5, Qt::blue}}, "Bretagne").value(0);
    FenetrePrincipale& f = p.demarrer({photo});
    EXPECT_FALSE(f.controles().Miniature->isVisible());
    EXPECT_TRUE(f.controles().OuvreConfig->isVisible());
    ASSERT_TRUE(p.choisirMenu("Irfanview2"));
    EXPECT_TRUE(p.lanceur().demarrages.isEmpty());
    ASSERT_EQ(p.boites().messages.size(), 1);
    EXPECT_TRUE(p.boites().messages.first().texte.startsWith("Aucun éditeur d'images n'a été trouvé"));
}
