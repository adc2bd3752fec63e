#include "EcritureReglages.h"
#include "Environnement.h"
#include "FenetreAlbum.h"
#include "FenetreLecteur.h"
#include "FenetrePrincipale.h"
#include "FichiersMedia.h"
#include "ImagePhoto.h"
#include "ImpressionQString.h"
#include "ProgrammeLumeno.h"
#include "RaccordFenetre.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QMediaPlayer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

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

// What the player did with each file it was given, by file name. A headless machine has no sound
// output, yet the media framework opens and decodes the file and runs its clock.
struct SuiviLecteur {
    struct Lecture {
        bool chargee = false; // the file was opened and understood
        bool image = false;
        bool son = false;
        qint64 duree = 0;
        qint64 position = 0; // the furthest position reached, ms
        bool finie = false;  // played to its end
        QMediaPlayer::Error erreur = QMediaPlayer::NoError;
    };

    explicit SuiviLecteur(QMediaPlayer* m) {
        // The player forgets its file as soon as a playback ends: the last file given is the one
        // its end belongs to.
        QObject::connect(m, &QMediaPlayer::sourceChanged, [this](const QUrl& u) {
            if (!u.isEmpty())
                dernier = QFileInfo(u.toLocalFile()).fileName();
        });
        QObject::connect(m, &QMediaPlayer::mediaStatusChanged, [this, m](QMediaPlayer::MediaStatus s) {
            Lecture& l = lectures[dernier];
            if (s == QMediaPlayer::LoadedMedia || s == QMediaPlayer::BufferedMedia) {
                l.chargee = true;
                l.image = l.image || m->hasVideo();
                l.son = l.son || m->hasAudio();
                l.duree = std::max(l.duree, m->duration());
            }
            if (s == QMediaPlayer::EndOfMedia)
                l.finie = true;
        });
        QObject::connect(m, &QMediaPlayer::durationChanged, [this](qint64 d) {
            lectures[dernier].duree = std::max(lectures[dernier].duree, d);
        });
        QObject::connect(m, &QMediaPlayer::positionChanged, [this](qint64 p) {
            lectures[dernier].position = std::max(lectures[dernier].position, p);
        });
        QObject::connect(m, &QMediaPlayer::errorOccurred, [this](QMediaPlayer::Error e) {
            if (e != QMediaPlayer::NoError)
                lectures[dernier].erreur = e;
        });
    }

    QString dernier;
    QMap<QString, Lecture> lectures;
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

// A collection straight off a phone, scanned: its HEIC photo is shown, its MP4 clip plays in the
// player to its end and its M4A music in the sound bar, in the order of their dates.
TEST(ProgrammeFichierSeul, APhonesHeicMp4AndM4aFromAScannedCollection) {
    ProgrammeLumeno p;
    p.catalogue({{"2010-08-Dune", 2010, 8, Qt::yellow}});
    const QString dossier = p.chemin("Photos/Telephone");
    QDir().mkpath(dossier);
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(p.chemin("rouge.png")));
    ASSERT_TRUE(FichiersMedia::photoHeic(dossier + "/IMG_20230714_101112.heic", p.chemin("rouge.png")));
    ASSERT_TRUE(FichiersMedia::videoMp4(dossier + "/VID_20230714_111213.mp4", 8));
    ASSERT_TRUE(FichiersMedia::musiqueM4a(dossier + "/Zoe_20230714.m4a", 1));
    // A later photo: the last item of a search is shown only when it is a photo.
    ASSERT_TRUE(image.save(dossier + "/IMG_20231201_101112.jpg"));
    ReglagesLumeno r = ReglagesLumeno::parDefaut();
    r.racines[0] = {p.racine(), true, true};
    r.ConfigCheck6 = true;
    r.ConfigCheck8 = true;
    ResultatsScan s;
    s.dateScan = ProgrammeLumeno::maintenant().date();
    ASSERT_TRUE(ecrireReglages(p.dossierProgramme(), s, r));
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.scanner());
    auto* lecteur = p.trouver<FenetreLecteur>("Form3");
    ASSERT_NE(lecteur, nullptr);
    SuiviLecteur suivi(lecteur->lecteur());

    // From the start of July 2023.
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    auto* annees = p.trouver<QComboBox>("ChoixAnnee");
    ASSERT_GE(annees->findText("2023"), 0);
    annees->setCurrentIndex(annees->findText("2023"));
    ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));

    auto* photo = p.trouver<ImagePhoto>("Image1");
    ASSERT_TRUE(p.attendre([&] {
        // The search shows the first item and waits: each tick is the next one.
        if (!p.messageBas().startsWith("IMG_20230714_101112"))
            p.tick();
        return p.messageBas().startsWith("IMG_20230714_101112") && !photo->image().isNull();
    })) << p.messageBas().toStdString();
    // Red, as drawn: the HEIC was decoded, not a blank.
    const QColor centre = photo->image().pixelColor(photo->image().rect().center());
    EXPECT_GT(centre.red(), 180);
    EXPECT_LT(centre.green(), 80);

    // The clip, in the video window, played to its end.
    const QString clip = "VID_20230714_111213.mp4";
    ASSERT_TRUE(p.attendre([&] {
        if (suivi.dernier != clip)
            p.tick();
        return suivi.dernier == clip;
    })) << p.messageBas().toStdString()
        << " / " << p.message().toStdString() << " timer1 " << f.controles().Timer1->isActive();
    EXPECT_FALSE(lecteur->ModeSono());
    EXPECT_EQ(lecteur->windowTitle(), "Lumeno Vidéo");
    ASSERT_TRUE(p.attendre([&] { return suivi.lectures[clip].finie; }, 10000));
    const SuiviLecteur::Lecture video = suivi.lectures[clip];
    EXPECT_TRUE(video.chargee && video.image);
    EXPECT_GT(video.duree, 400);
    EXPECT_GT(video.position, 0);
    EXPECT_EQ(video.erreur, QMediaPlayer::NoError);

    // Its end gives the slideshow back, which hands the music to the sound bar.
    ASSERT_TRUE(p.attendre([&] { return lecteur->timer3()->isActive(); }));
    lecteur->Timer3_Timer();
    const QString musique = "Zoe_20230714.m4a";
    ASSERT_TRUE(p.attendre([&] {
        if (suivi.dernier != musique)
            p.tick();
        return suivi.dernier == musique;
    })) << p.messageBas().toStdString();
    MoteurDiaporama& moteur = p.fenetre().findChild<RaccordFenetre*>()->moteur();
    EXPECT_EQ(moteur.visu.VisuPhotoNom, "Zoe_20230714");
    EXPECT_EQ(moteur.visu.VisuPhotoValide, 6);
    EXPECT_TRUE(lecteur->ModeSono());
    EXPECT_EQ(lecteur->windowTitle(), "Lumeno Sono");
    // Decoded and run to its end; a machine without a sound output may only refuse the output.
    ASSERT_TRUE(p.attendre([&] { return suivi.lectures[musique].finie || !lecteur->enLecture(); }, 10000));
    const SuiviLecteur::Lecture son = suivi.lectures[musique];
    EXPECT_TRUE(son.chargee && son.son && !son.image);
    EXPECT_GT(son.duree, 800);
    EXPECT_TRUE(son.erreur == QMediaPlayer::NoError || son.erreur == QMediaPlayer::ResourceError)
        << int(son.erreur);
    if (son.erreur == QMediaPlayer::NoError) {
        EXPECT_TRUE(son.finie);
        EXPECT_GT(son.position, 800);
    }
}
