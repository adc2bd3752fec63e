#include "ActPhoto.h"
#include "Catalogue.h"
#include "CommandesLecture.h"
#include "DossierProgramme.h"
#include "EcritureReglages.h"
#include "Environnement.h"
#include "FenetreAlbum.h"
#include "FenetreLecteur.h"
#include "FenetrePrincipale.h"
#include "FichiersMedia.h"
#include "Hasard.h"
#include "ProgrammeLumeno.h"
#include "TexteEntier.h"
#include "TexteFichier.h"

#include <QAction>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaPlayer>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

struct Element {
    QString nom;
    QString type;
    int annee = 2010;
    double secondes = 0; // a clip or a music this long, else a short one
};

struct Options {
    bool musique = false;         // music allowed
    bool musiqueAmbiance = false; // permanent ambiance music
    QStringList lignesMusiques;   // Lumeno4.ini
};

// Music allowed, ambiance wanted, and one music in the list, free to play.
Options ambiance(const QString& musique) {
    Options o;
    o.musique = true;
    o.musiqueAmbiance = true;
    o.lignesMusiques = {"1" + musique};
    return o;
}

// The program as a user meets it, whose catalogue lists these items, in this order, with real files
// under the first root, and whose settings carry the music options.
class Programme {
public:
    Programme(const QList<Element>& elements, const Options& o = {}) {
        racine = pl.racine();
        rep = pl.dossier().dossier.dossier("Photos/Ete");
        ReglagesLumeno r = ReglagesLumeno::parDefaut();
        r.racines[0] = {racine, true, true};
        r.hScroll1 = 5;
        r.ConfigCheck8 = o.musique;
        r.ConfigCheck12 = o.musiqueAmbiance;
        ResultatsScan s;
        s.AnneeMaxi = 2024;
        s.AnneeMini = 2003;
        s.dateScan = ProgrammeLumeno::maintenant().date();
        s.nombreMusiques = int(o.lignesMusiques.size());
        s.nombreAnnees = 2;
        EXPECT_TRUE(ecrireReglages(pl.dossierProgramme(), s, r));
        if (!o.lignesMusiques.isEmpty()) {
            EXPECT_TRUE(TexteFichier::ecrire(pl.dossierProgramme() + "/Lumeno4.ini", o.lignesMusiques));
        }

        const QString base = pl.dossierProgramme() + "/Lumeno1.mdb";
        Catalogue::creer(base);
        Catalogue c(base);
        int n = 0;
        for (const Element& e : elements) {
            const QString fichier = rep + "/" + e.nom + "." + e.type;
            if (e.nom.startsWith("casse")) {
                // Not a media file at all, whatever its name says.
                pl.fichier("Photos/Ete/" + e.nom + "." + e.type, QByteArray(3000, '\x11'));
            } else if (e.type == "jpg") {
                QImage image(e.nom.endsWith('P') ? 48 : 64, e.nom.endsWith('P') ? 64 : 48,
                             QImage::Format_RGB32);
                image.fill(QColor::fromHsv((n * 40) % 360, 200, 200));
                EXPECT_TRUE(image.save(fichier, "JPG"));
            } else if (e.type.compare("txr", Qt::CaseInsensitive) == 0) {
                pl.fichier("Photos/Ete/" + e.nom + "." + e.type, "Un commentaire\r\n");
            } else if (e.type == "avi") {
                EXPECT_TRUE(FichiersMedia::video(fichier, e.secondes > 0 ? int(e.secondes * 15) : 8));
            } else {
                EXPECT_TRUE(FichiersMedia::son(fichier, e.secondes > 0 ? e.secondes : 0.3));
            }
            ActPhoto a;
            a.Clef = QString::number(e.annee) + QString::number(1000 + n++) + e.nom;
            a.Nom = e.nom;
            a.Rep = rep;
            a.Annee = e.annee;
            a.Mois = 1;
            a.Type = e.type;
            a.Valide = 1;
            EXPECT_TRUE(c.BddEcrit(a));
        }
        c.ajouterAnneeTrouvee("2010");
        c.ajouterMoisTrouve("1");
        c.numeroter();
    }

    FenetrePrincipale& demarrer() { return pl.demarrer(); }
    int fins() { return pl.fins(); }

    ProgrammeLumeno pl;
    QString racine;
    QString rep;
};

bool attendre(const std::function<bool()>& condition, int ms = 8000) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < ms)
        QTest::qWait(20);
    return condition();
}

void tick(FenetrePrincipale& f) {
    QMetaObject::invokeMethod(f.controles().Timer1, "timeout");
}

QString affiche(FenetrePrincipale& f) {
    return f.controles().MessageBas->text();
}

FenetreAlbum* album(FenetrePrincipale& f) {
    return f.findChild<FenetreAlbum*>("Form4");
}

void cliquer(QWidget* parent, const char* nom) {
    auto* b = parent->findChild<QPushButton*>(nom);
    ASSERT_NE(b, nullptr) << nom;
    QTest::mouseClick(b, Qt::LeftButton);
}

int dessinees(FenetreAlbum* a) {
    a->attendreDecodages();
    int n = 0;
    for (int k = 1; k <= 15; ++k)
        n += a->cellule(k)->image().isNull() ? 0 : 1;
    return n;
}

QList<Element> photos(int n) {
    QList<Element> l;
    for (int i = 1; i <= n; ++i)
        l.append({"p" + QString::number(i), "jpg"});
    return l;
}

} // namespace

TEST(AssemblageMedia, MiniatureButtonShowsAPageAndTheClickedPhotoOpensTheSlideshow) {
    Programme prog(photos(7));
    FenetrePrincipale& f = prog.demarrer();
    ASSERT_EQ(prog.fins(), 0);
    cliquer(&f, "Miniature");
    FenetreAlbum* a = album(f);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(dessinees(a), 7);
    EXPECT_FALSE(a->findChild<QPushButton*>("Suite")->isVisible());

    // "=>" through a click on the third photo: the slideshow stands paused on it.
    QTest::mouseClick(a->cellule(3), Qt::LeftButton);
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(f.isVisible());
    ASSERT_TRUE(attendre([&] { return affiche(f) == "p3"; })) << affiche(f).toStdString();
    EXPECT_FALSE(f.controles().Timer1->isActive());

    // ">" on the fifth: the slideshow plays from it.
    QAction* passage = f.controles().Menu->findChild<QAction*>("Mini_Album_Passage");
    ASSERT_NE(passage, nullptr);
    passage->trigger();
    ASSERT_TRUE(a->isVisible());
    a->page().MignonnetteChoisie[5] = true;
    cliquer(a, "Diaporama4");
    EXPECT_TRUE(f.controles().Timer1->isActive());
    EXPECT_EQ(affiche(f), "p5");
    tick(f);
    EXPECT_TRUE(attendre([&] { return affiche(f) == "p6"; })) << affiche(f).toStdString();
    EXPECT_TRUE(prog.pl.boites().messages.isEmpty());
}

TEST(AssemblageMedia, AlbumPagesSkipVideosAndGoOnWithSuite) {
    QList<Element> l;
    for (int i = 1; i <= 18; ++i) {
        l.append({"p" + QString::number(i), "jpg"});
        if (i == 2)
            l.append(Element{"clip", "avi"});
    }
    Programme prog(l);
    FenetrePrincipale& f = prog.demarrer();
    cliquer(&f, "Miniature");
    FenetreAlbum* a = album(f);
    EXPECT_EQ(dessinees(a), 15);
    EXPECT_EQ(a->page().decalage, 1);
    ASSERT_TRUE(a->findChild<QPushButton*>("Suite")->isVisible());
    cliquer(a, "Suite");
    EXPECT_EQ(dessinees(a), 3);
    EXPECT_FALSE(a->findChild<QPushButton*>("Suite")->isVisible());
    // The second photo of the second page is the 17th photo, the 18th item.
    QTest::mouseClick(a->cellule(2), Qt::LeftButton);
    ASSERT_TRUE(attendre([&] { return affiche(f) == "p17"; })) << affiche(f).toStdString();
}

TEST(AssemblageMedia, SearchScreenAlbumStartAndTheAlbumsSearchButton) {
    Programme prog(photos(4));
    FenetrePrincipale& f = prog.demarrer();
    cliquer(&f, "OuvreRecherche");
    QWidget* ecran = f.ecran("Frame2");
    ASSERT_TRUE(ecran->isVisible());
    cliquer(ecran, "CommenceRechercheMiniAlbum");
    FenetreAlbum* a = album(f);
    ASSERT_TRUE(a->isVisible());
    EXPECT_EQ(dessinees(a), 4);
    cliquer(a, "NewRecherche");
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(ecran->isVisible());
}

TEST(AssemblageMedia, VideoItemHidesAndRestoresTheMainWindowBrokenOneToo) {
    Programme prog({{"p1", "jpg"}, {"clip", "avi"}, {"casse", "avi"}, {"p2", "jpg"}});
    FenetrePrincipale& f = prog.demarrer();
    auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
    ASSERT_NE(lecteur, nullptr);
    tick(f);
    ASSERT_TRUE(attendre([&] { return affiche(f) == "p1"; }));
    tick(f);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(lecteur->isVisible());
    ASSERT_TRUE(attendre([&] { return f.isVisible(); }));
    EXPECT_FALSE(lecteur->isVisible());
    // The follow-up plays the slideshow again: its next item is the broken clip, and the window
    // comes back anyway.
    lecteur->Timer3_Timer();
    ASSERT_TRUE(attendre([&] { return f.isVisible() && !lecteur->enLecture(); }));
    lecteur->Timer3_Timer();
    ASSERT_TRUE(attendre([&] { return affiche(f) == "p2"; })) << affiche(f).toStdString();
    EXPECT_TRUE(f.controles().Timer1->isActive());
}

TEST(AssemblageMedia, SoundAndDatedMusicItemsKeepTheSlideshowGoing) {
    Programme prog({{"p1", "jpg"}, {"cri", "wav"}, {"air", "mp3", 2010}, {"p2", "jpg"}});
    FenetrePrincipale& f = prog.demarrer();
    auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
    tick(f);
    ASSERT_TRUE(attendre([&] { return affiche(f) == "p1"; }));
    tick(f);
    EXPECT_TRUE(f.controles().Timer1->isActive());
    EXPECT_TRUE(f.isVisible());
    tick(f);
    EXPECT_TRUE(lecteur->ModeSono());
    EXPECT_TRUE(lecteur->enLecture());
    EXPECT_TRUE(f.controles().Timer1->isActive());
    tick(f);
    EXPECT_TRUE(attendre([&] { return affiche(f) == "p2"; })) << affiche(f).toStdString();
}

TEST(AssemblageMedia, AmbianceStartsAtTheFirstCheckNeverFromLinesMarkedZero) {
    DossierTest musiques;
    QStringList lignes;
    for (int i = 1; i <= 10; ++i) {
        const QString chemin = musiques.chemin(QString("m%1.mp3").arg(i));
        ASSERT_TRUE(FichiersMedia::son(chemin, 0.3));
        lignes << (i <= 3 ? "0" : "1") + chemin;
    }
    Options o;
    o.musique = true;
    o.musiqueAmbiance = true;
    o.lignesMusiques = lignes;
    Programme prog(photos(8), o);
    Hasard::fixer([] { return 0.0; });
    FenetrePrincipale& f = prog.demarrer();
    auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
    auto* liste = f.findChild<QListWidget*>("MusiquesListeMP3");
    ASSERT_EQ(liste->count(), 10);
    EXPECT_EQ(liste->item(0)->text(), "m1");
    // The first check comes after 7 photos at start-up, the next ones every 5.
    for (int i = 0; i < 6; ++i)
        tick(f);
    EXPECT_FALSE(lecteur->enLecture());
    tick(f);
    ASSERT_TRUE(lecteur->enLecture());
    EXPECT_TRUE(lecteur->ModeSono());
    // A draw of 0 falls on line 3, marked "0": the next line marked "1" plays.
    EXPECT_EQ(lecteur->lecteur()->source().toLocalFile(), musiques.chemin("m4.mp3"));
    Hasard::fixer({});
}

TEST(AssemblageMedia, PlaylistRoundTripThroughTheSearchScreen) {
    DossierTest musiques;
    QStringList lignes;
    for (int i = 1; i <= 4; ++i)
        lignes << "1" + musiques.fichier(QString("Chanson %1.mp3").arg(i), "x");
    Options o;
    o.lignesMusiques = lignes;
    Programme prog(photos(2), o);
    FenetrePrincipale& f = prog.demarrer();
    f.controles().Menu->findChild<QAction*>("OuvrePlayListMP32")->trigger();
    QWidget* ecran = f.ecran("Frame2");
    auto* cadre = ecran->findChild<QWidget*>("PlaylistFrame");
    ASSERT_TRUE(cadre->isVisible());
    auto* liste = ecran->findChild<QListWidget*>("MusiquesListeMP3");
    liste->setCurrentRow(1);
    for (int i = 0; i < 3; ++i)
        cliquer(cadre, "PlaylistAdd");
    auto* select = cadre->findChild<QListWidget*>("PlaylistSelect");
    ASSERT_EQ(select->count(), 3);
    EXPECT_EQ(select->item(2)->text(), "Chanson 4");
    // The last music stays selected once added.
    cliquer(cadre, "PlaylistAdd");
    EXPECT_EQ(liste->currentRow(), 3);
    select->setCurrentRow(3);
    cliquer(cadre, "PlaylistSup");
    cliquer(cadre, "PlaylistSave");
    cadre->findChild<QLineEdit*>("PlaylistSaveTexte")->setText("Ete");
    cliquer(cadre, "PlaylistSave");
    const TexteFichier::Lecture lu = TexteFichier::lire(prog.pl.dossierProgramme() + "/Ete.m3u");
    ASSERT_TRUE(lu.ok);
    ASSERT_EQ(lu.lignes.size(), 4);
    EXPECT_EQ(lu.lignes[0], "");
    EXPECT_EQ(lu.lignes[1], musiques.chemin("Chanson 2.mp3"));

    cliquer(cadre, "PlaylistNew");
    EXPECT_EQ(select->count(), 0);
    cliquer(cadre, "PlaylistOpen");
    ASSERT_EQ(select->count(), 1);
    EXPECT_EQ(select->item(0)->text(), "Ete.m3u");
    cliquer(cadre, "PlaylistOpen");
    ASSERT_EQ(select->count(), 3);
    EXPECT_EQ(select->item(0)->text(), "Chanson 2");
    cliquer(cadre, "PlaylistClose");
    EXPECT_FALSE(cadre->isVisible());
    EXPECT_TRUE(ecran->findChild<QWidget*>("Dir4Frame")->isVisible());
}

TEST(AssemblageMedia, MenuEntriesOfTheAlbumAndTheMusic) {
    Programme prog(photos(2));
    FenetrePrincipale& f = prog.demarrer();
    QMenu* menu = f.controles().Menu;
    for (const char* nom :
         {"Mini_Album_Passage", "AmbianceMP32", "AmbianceMP33", "ArretMP32", "OuvrePlayListMP32"})
        EXPECT_NE(menu->findChild<QAction*>(nom), nullptr) << nom;
    EXPECT_NE(menu->findChild<QMenu*>("MenuAmbianceMP32"), nullptr);
    // No music in the catalogue: asking for ambiance says so and plays nothing.
    menu->findChild<QAction*>("AmbianceMP32")->trigger();
    EXPECT_EQ(affiche(f), "Plantage en recherche MP3.");
    EXPECT_FALSE(f.findChild<FenetreLecteur*>("Form3")->enLecture());
}

TEST(AssemblageMedia, ExplorerPlaysAFolderFromTheDoubleClickedFile) {
    const Environnement editeur("LUMENO_EDITEUR", "editeur-photos-essai");
    Programme prog(photos(2));
    const QString dossier = prog.pl.dossier().dossier.dossier("Vrac");
    for (const char* nom : {"1.jpg", "2.jpg", "3.JpG", "4sansext", "5.jpg"}) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::green);
        image.save(dossier + "/" + nom, "JPG");
    }
    prog.pl.fichier("Vrac/.cache", "x");
    FenetrePrincipale& f = prog.demarrer();
    f.crochets().pointerExplorateur(dossier);
    cliquer(&f, "OuvreRecherche");
    QWidget* ecran = f.ecran("Frame2");
    auto* fichiers = ecran->findChild<QListWidget*>("File4");
    ASSERT_NE(fichiers, nullptr);
    ASSERT_EQ(fichiers->count(), 5); // hidden files are left out
    EXPECT_TRUE(ecran->findChild<QWidget*>("Dir4Frame")->isVisible());

    // A click previews; a double-click on the third file shows it, paused.
    QTest::mouseClick(fichiers->viewport(), Qt::LeftButton, {},
                      fichiers->visualItemRect(fichiers->item(2)).center());
    EXPECT_EQ(ecran->findChild<QLabel*>("LabelImage2")->text(), "Format type : JpG");
    QTest::mouseDClick(fichiers->viewport(), Qt::LeftButton, {},
                       fichiers->visualItemRect(fichiers->item(2)).center());
    EXPECT_FALSE(ecran->isVisible());
    ASSERT_TRUE(attendre([&] { return affiche(f) == "3"; })) << affiche(f).toStdString();
    EXPECT_EQ(f.controles().Miniature->text(), "Modifier");
    EXPECT_FALSE(f.controles().Timer1->isActive());

    // Play: the name without extension is passed over, the last file shown, then the pause.
    cliquer(&f, "Marche");
    EXPECT_TRUE(f.controles().Timer1->isActive());
    EXPECT_EQ(affiche(f), "3");
    tick(f);
    ASSERT_TRUE(attendre([&] { return affiche(f) == "5"; })) << affiche(f).toStdString();
    EXPECT_FALSE(f.controles().Timer1->isActive());
    EXPECT_TRUE(f.controles().Marche->isVisible());
    EXPECT_EQ(f.controles().Marche3->text(), "   ");

    // Back by two: the file before the last has no extension and is passed over again; once more
    // gives the third file.
    cliquer(&f, "Arriere");
    EXPECT_EQ(affiche(f), "5");
    EXPECT_EQ(f.controles().Marche3->text(), "=>");
    cliquer(&f, "Arriere");
    ASSERT_TRUE(attendre([&] { return affiche(f) == "3"; })) << affiche(f).toStdString();
}

// A WAV sound holds the ambiance back for 30 photos, wherever it comes in the slideshow: without
// it the first check would start a music after 7 photos.
TEST(AssemblageMedia, WavSoundHoldsAmbianceBackForThirtyPhotos) {
    DossierTest musiques;
    const QString musique = musiques.chemin("m1.mp3");
    ASSERT_TRUE(FichiersMedia::son(musique, 0.3));
    const Options o = ambiance(musique);
    for (const int avant : {0, 3}) {
        SCOPED_TRACE(testing::Message() << avant << " photos before the WAV");
        QList<Element> l = photos(avant);
        l.append(Element{"cri", "wav"});
        for (int i = avant + 1; i <= avant + 31; ++i)
            l.append({"p" + QString::number(i), "jpg"});
        Programme prog(l, o);
        FenetrePrincipale& f = prog.demarrer();
        auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
        auto* son = f.findChild<QMediaPlayer*>("MMControl1");
        ASSERT_NE(son, nullptr);
        const auto montrer = [&](int i) {
            tick(f);
            return attendre([&] { return affiche(f) == "p" + QString::number(i); });
        };
        for (int i = 1; i <= avant; ++i)
            ASSERT_TRUE(montrer(i)) << i << " " << affiche(f).toStdString();
        tick(f);
        EXPECT_EQ(son->source().toLocalFile(), prog.rep + "/cri.wav");
        EXPECT_TRUE(f.controles().Timer1->isActive());
        EXPECT_TRUE(f.isVisible());
        // 29 photos after the sound: still no music, the slideshow goes on.
        for (int i = avant + 1; i <= avant + 29; ++i) {
            ASSERT_TRUE(montrer(i)) << i << " " << affiche(f).toStdString();
            ASSERT_FALSE(lecteur->enLecture()) << "music after " << i - avant << " photos";
        }
        EXPECT_TRUE(f.controles().Timer1->isActive());
        // The 30th photo brings the check, and the music starts (its start clears the message).
        tick(f);
        ASSERT_TRUE(lecteur->enLecture());
        EXPECT_TRUE(lecteur->ModeSono());
        EXPECT_EQ(lecteur->lecteur()->source().toLocalFile(), musique);
        EXPECT_TRUE(f.controles().Timer1->isActive());
    }
}

// The album window opens where the main window was, and the player window stays on top of every
// window: it gets out of the album's way. A music bar in its normal state is hidden while its music
// plays on; a maximised or minimised one comes back as the small bar.
TEST(AssemblageMedia, TheAlbumPutsTheMusicBarOutOfItsWay) {
    DossierTest musiques;
    const QString chemin = musiques.chemin("longue.mp3");
    ASSERT_TRUE(FichiersMedia::son(chemin, 30));
    Programme prog(photos(8), ambiance(chemin));
    FenetrePrincipale& f = prog.demarrer();
    auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
    for (int i = 0; i < 7; ++i)
        tick(f);
    ASSERT_TRUE(lecteur->enLecture());
    ASSERT_TRUE(lecteur->ModeSono());

    struct Cas {
        const char* nom;
        void (QWidget::*etat)();
        bool montree;
    };
    const Cas cas[] = {{"normal", &QWidget::showNormal, false},
                       {"minimised", &QWidget::showMinimized, true},
                       {"maximised", &QWidget::showMaximized, true}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        (lecteur->*k.etat)();
        cliquer(&f, "Miniature");
        FenetreAlbum* a = album(f);
        ASSERT_TRUE(a->isVisible());
        EXPECT_EQ(lecteur->isVisible(), k.montree);
        EXPECT_FALSE(lecteur->isMinimized());
        EXPECT_FALSE(lecteur->isMaximized());
        EXPECT_LT(lecteur->height(), a->height());
        // The music plays on.
        EXPECT_TRUE(lecteur->enLecture());
        EXPECT_EQ(lecteur->lecteur()->source().toLocalFile(), chemin);
        cliquer(a, "Annuler");
        ASSERT_TRUE(f.isVisible());
    }
}

namespace {

// The search screen's music list: a double-click on its row plays that music under the slideshow.
void jouerDepuisLaListe(FenetrePrincipale& f, int ligne) {
    cliquer(&f, "OuvreRecherche");
    auto* liste = f.ecran("Frame2")->findChild<QListWidget*>("MusiquesListeMP3");
    ASSERT_NE(liste, nullptr);
    ASSERT_GT(liste->count(), ligne);
    const QPoint centre = liste->visualItemRect(liste->item(ligne)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, centre);
}

QAction* entreeMenu(FenetrePrincipale& f, const char* nom) {
    return f.controles().Menu->findChild<QAction*>(nom);
}

QString legendeBarre(FenetreLecteur* lecteur) {
    return lecteur->findChild<QLabel*>("MessageVideo")->text();
}

} // namespace

// A music chosen in the search screen's list must not come back through the album: every way back
// from the album is the slideshow at the chosen photo, without the music starting again.
TEST(AssemblageMedia, EveryWayBackFromTheAlbumAfterAMusicOfTheListIsTheSlideshow) {
    DossierTest musiques;
    const QString musique = musiques.chemin("air.mp3");
    ASSERT_TRUE(FichiersMedia::son(musique, 20));
    Options o;
    o.musique = true;
    o.lignesMusiques = {"1" + musique};
    struct Cas {
        const char* nom;
        int cellule;         // the thumbnail clicked or flagged (0: none)
        const char* bouton;  // then this button (none: the thumbnail's click itself)
        const char* attendu; // the photo shown
        bool enMarche;
    };
    const Cas cas[] = {{"thumbnail", 3, nullptr, "p3", false},
                       {"=>", 0, "PhotoSuivante", "p1", false},
                       {">", 4, "Diaporama4", "p4", true},
                       {"Annuler", 0, "Annuler", "p1", false}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Programme prog(photos(7), o);
        FenetrePrincipale& f = prog.demarrer();
        auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
        jouerDepuisLaListe(f, 0);
        ASSERT_TRUE(lecteur->enLecture());
        ASSERT_EQ(lecteur->lecteur()->source().toLocalFile(), musique);
        // The music stopped by the menu: a way back that plays it again would be seen.
        entreeMenu(f, "ArretMP32")->trigger();
        ASSERT_FALSE(lecteur->enLecture());

        cliquer(&f, "Miniature");
        FenetreAlbum* a = album(f);
        ASSERT_TRUE(a->isVisible());
        ASSERT_EQ(dessinees(a), 7);
        if (k.bouton) {
            if (k.cellule)
                a->page().MignonnetteChoisie[k.cellule] = true;
            cliquer(a, k.bouton);
        } else {
            QTest::mouseClick(a->cellule(k.cellule), Qt::LeftButton);
        }
        EXPECT_FALSE(a->isVisible());
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(lecteur->enLecture());
        EXPECT_EQ(affiche(f), k.attendu);
        EXPECT_EQ(f.controles().Timer1->isActive(), k.enMarche);
        // The slideshow goes on from there, not into the album.
        tick(f);
        EXPECT_FALSE(a->isVisible());
        EXPECT_EQ(affiche(f), QString("p%1").arg(QString(k.attendu).mid(1).toInt() + 1));
    }
}

// The album opens with the photo on screen in its sixth cell, whether the slideshow runs or is
// paused (it has always fetched the next item ahead), and at the catalogue's end; each thumbnail
// gives back exactly its own photo.
TEST(AssemblageMedia, TheAlbumOpensFiveItemsBeforeThePhotoOnScreenAndEachThumbnailIsItsPhoto) {
    struct Cas {
        const char* nom;
        int photos;
        int vues; // photos shown before the album opens
        bool pause;
        int premiere; // the photo of the first cell
    };
    const Cas cas[] = {{"running", 20, 12, false, 7},
                       {"paused", 20, 12, true, 7},
                       {"near the start", 20, 4, false, 1},
                       {"at the catalogue's end", 9, 9, false, 4}};
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Programme prog(photos(k.photos));
        FenetrePrincipale& f = prog.demarrer();
        for (int i = 1; i <= k.vues; ++i) {
            tick(f);
            ASSERT_TRUE(attendre([&] { return affiche(f) == QString("p%1").arg(i); }))
                << i << " " << affiche(f).toStdString();
        }
        if (k.pause)
            cliquer(&f, "Pause");
        // The button is hidden once the catalogue ended; the menu entry stays.
        entreeMenu(f, "Mini_Album_Passage")->trigger();
        FenetreAlbum* a = album(f);
        ASSERT_TRUE(a->isVisible());
        EXPECT_EQ(dessinees(a), std::min(15, k.photos - k.premiere + 1));
        // Each photo has a colour of its own (its hue: 40 degrees a photo).
        const QImage premiere = a->cellule(1)->image();
        const int teinte = QColor(premiere.pixel(premiere.rect().center())).hsvHue();
        const int ecart = std::abs(teinte - ((k.premiere - 1) * 40) % 360);
        EXPECT_LE(std::min(ecart, 360 - ecart), 8) << "hue " << teinte;
        QTest::mouseClick(a->cellule(5), Qt::LeftButton);
        EXPECT_EQ(affiche(f), QString("p%1").arg(k.premiere + 4));
    }
}

// A comment catalogued as "txr" takes no cell, as "TXR" does not, and counts in the page offset.
TEST(AssemblageMedia, LowercaseTxrCommentTakesNoAlbumCell) {
    Programme prog({{"p1", "jpg"}, {"p1", "txr"}, {"p2", "jpg"}, {"note", "Txr"}, {"p3", "jpg"}});
    FenetrePrincipale& f = prog.demarrer();
    cliquer(&f, "Miniature");
    FenetreAlbum* a = album(f);
    ASSERT_TRUE(a->isVisible());
    EXPECT_EQ(dessinees(a), 3);
    EXPECT_FALSE(a->findChild<QLabel*>("MessMigno")->text().contains("illisible"));
    QTest::mouseClick(a->cellule(3), Qt::LeftButton);
    EXPECT_EQ(affiche(f), "p3");
}

// "Fin  musique  d'ambiance" and closing the music bar both stop a playlist: no next music follows.
TEST(AssemblageMedia, APlaylistStopsByTheMenuAndByClosingTheBar) {
    DossierTest musiques;
    QStringList lignes;
    for (int i = 1; i <= 3; ++i) {
        const QString chemin = musiques.chemin(QString("Chanson %1.mp3").arg(i));
        ASSERT_TRUE(FichiersMedia::son(chemin, 20));
        lignes << "1" + chemin;
    }
    Options o;
    o.musique = true;
    o.lignesMusiques = lignes;
    for (const bool parLeMenu : {true, false}) {
        SCOPED_TRACE(parLeMenu ? "menu" : "closing the bar");
        Programme prog(photos(3), o);
        FenetrePrincipale& f = prog.demarrer();
        auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
        entreeMenu(f, "OuvrePlayListMP32")->trigger();
        QWidget* cadre = f.ecran("Frame2")->findChild<QWidget*>("PlaylistFrame");
        for (int i = 0; i < 3; ++i)
            cliquer(cadre, "PlaylistAdd");
        cliquer(cadre, "PlaylistStart");
        ASSERT_TRUE(lecteur->enLecture());
        ASSERT_TRUE(lecteur->ModeSono());
        cliquer(f.ecran("Frame2"), "AnnulRecherche");
        if (parLeMenu)
            entreeMenu(f, "ArretMP32")->trigger();
        else
            lecteur->close();
        EXPECT_FALSE(lecteur->enLecture());
        EXPECT_NE(lecteur->EtatLecteur(), int(SuiteLecture::Playlist));
        lecteur->Timer3_Timer();
        EXPECT_FALSE(lecteur->enLecture());
        EXPECT_FALSE(lecteur->timer3()->isActive() && lecteur->EtatLecteur() == int(SuiteLecture::Playlist));
    }
}

// The ambiance music's bar comes minimised, and a bar the user minimised stays so at the next
// ambiance music.
TEST(AssemblageMedia, TheAmbianceBarComesMinimisedAndStaysAsTheUserLeftIt) {
    DossierTest musiques;
    const QString chemin = musiques.chemin("courte.mp3");
    ASSERT_TRUE(FichiersMedia::son(chemin, 0.4));
    Programme prog(photos(8), ambiance(chemin));
    FenetrePrincipale& f = prog.demarrer();
    auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
    for (int i = 0; i < 7; ++i)
        tick(f);
    ASSERT_TRUE(lecteur->enLecture());
    EXPECT_TRUE(lecteur->isMinimized());

    // Shown by the user, then minimised again by hand: the chain's next music leaves it so.
    lecteur->showNormal();
    ASSERT_TRUE(attendre([&] { return !lecteur->enLecture(); }));
    ASSERT_EQ(lecteur->EtatLecteur(), int(SuiteLecture::Ambiance));
    lecteur->showMinimized();
    lecteur->Timer3_Timer();
    ASSERT_TRUE(lecteur->enLecture());
    EXPECT_TRUE(lecteur->isMinimized());
    // A bar the user left normal stays normal.
    lecteur->showNormal();
    ASSERT_TRUE(attendre([&] { return !lecteur->enLecture(); }));
    lecteur->Timer3_Timer();
    ASSERT_TRUE(lecteur->enLecture());
    EXPECT_FALSE(lecteur->isMinimized());
    EXPECT_TRUE(lecteur->isVisible());
}

// A music whose file is gone: the bar says so, where the slideshow's captions cannot overwrite it,
// instead of waiting on "Chargement ..." for ever.
TEST(AssemblageMedia, AMissingMusicIsSaidInTheBar) {
    DossierTest musiques;
    const QString presente = musiques.chemin("presente.mp3");
    ASSERT_TRUE(FichiersMedia::son(presente, 20));
    const QString absente = musiques.chemin("absente.mp3");
    Options o;
    o.musique = true;
    o.lignesMusiques = {"0" + presente, "1" + absente};
    Programme prog(photos(5), o);
    FenetrePrincipale& f = prog.demarrer();
    auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
    jouerDepuisLaListe(f, 0);
    ASSERT_TRUE(lecteur->enLecture());
    ASSERT_TRUE(lecteur->isVisible());
    ASSERT_FALSE(lecteur->isMinimized());
    entreeMenu(f, "AmbianceMP32")->trigger();
    // The music list's music goes on; "Suite" asks for the next ambiance music: the missing one.
    cliquer(lecteur, "SuiteAVI");
    EXPECT_EQ(legendeBarre(lecteur), "Chargement ...");
    lecteur->Timer3_Timer();
    EXPECT_FALSE(lecteur->enLecture());
    EXPECT_EQ(affiche(f), absente + " < = inexistant");
    EXPECT_EQ(legendeBarre(lecteur), "absente.mp3 < = inexistant");
    EXPECT_TRUE(lecteur->isVisible());
    // The slideshow writes its captions; the bar keeps the message.
    tick(f);
    ASSERT_TRUE(attendre([&] { return affiche(f) == "p2"; })) << affiche(f).toStdString();
    EXPECT_EQ(legendeBarre(lecteur), "absente.mp3 < = inexistant");
}

// The search screen opened while a video's follow-up was pending: the slideshow stays paused behind
// it, and the search screen stays.
TEST(AssemblageMedia, AVideoFollowUpDoesNotResumeBehindTheSearchScreen) {
    Programme prog({{"p1", "jpg"}, {"clip", "avi"}, {"p2", "jpg"}, {"clip2", "avi"}, {"p3", "jpg"}});
    FenetrePrincipale& f = prog.demarrer();
    auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
    tick(f);
    ASSERT_TRUE(attendre([&] { return affiche(f) == "p1"; }));
    tick(f);
    ASSERT_FALSE(f.isVisible());
    ASSERT_TRUE(attendre([&] { return f.isVisible(); }));
    ASSERT_EQ(lecteur->EtatLecteur(), int(SuiteLecture::RepriseEtLiberation));
    cliquer(&f, "OuvreRecherche");
    QWidget* ecran = f.ecran("Frame2");
    ASSERT_TRUE(ecran->isVisible());
    lecteur->Timer3_Timer();
    EXPECT_TRUE(ecran->isVisible());
    EXPECT_FALSE(f.controles().Timer1->isActive());
    tick(f);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(ecran->isVisible());
    EXPECT_FALSE(lecteur->enLecture());
}

// Played past its last file, a folder's slideshow says it is done.
TEST(AssemblageMedia, ExplorerSaysWhenTheFolderIsDone) {
    Programme prog(photos(2));
    const QString dossier = prog.pl.dossier().dossier.dossier("Vrac");
    for (const char* nom : {"1.jpg", "2.jpg"}) {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::green);
        image.save(dossier + "/" + nom, "JPG");
    }
    FenetrePrincipale& f = prog.demarrer();
    f.crochets().pointerExplorateur(dossier);
    cliquer(&f, "OuvreRecherche");
    auto* fichiers = f.ecran("Frame2")->findChild<QListWidget*>("File4");
    ASSERT_EQ(fichiers->count(), 2);
    const QPoint dernier = fichiers->visualItemRect(fichiers->item(1)).center();
    QTest::mouseClick(fichiers->viewport(), Qt::LeftButton, {}, dernier);
    QTest::mouseDClick(fichiers->viewport(), Qt::LeftButton, {}, dernier);
    ASSERT_TRUE(attendre([&] { return affiche(f) == "2"; })) << affiche(f).toStdString();
    EXPECT_EQ(f.controles().Marche3->text(), "   ");
    cliquer(&f, "Marche");
    EXPECT_EQ(f.controles().Message->text(), "Fin du diaporama.");
    EXPECT_EQ(affiche(f), "Limite maxi de ce dossier.");
    EXPECT_FALSE(f.controles().Timer1->isActive());
}

namespace {

template <typename T> T* commande(FenetreLecteur* lecteur, const char* nom) {
    auto* w = lecteur->findChild<T*>(nom);
    EXPECT_NE(w, nullptr) << nom;
    return w;
}

// The controls of a playback under way, as a user steers it: pause and play, a move of the position
// slider, the time, the volume. The file lasts 10 s.
void steerer(FenetreLecteur* lecteur) {
    QMediaPlayer* mp = lecteur->lecteur();
    ASSERT_TRUE(
        attendre([&] { return mp->playbackState() == QMediaPlayer::PlayingState && mp->duration() > 0; }));
    auto* bouton = commande<QPushButton>(lecteur, "LecturePause");
    auto* position = commande<QSlider>(lecteur, "PositionLecture");
    auto* temps = commande<QLabel>(lecteur, "TempsLecture");
    auto* volume = commande<QSlider>(lecteur, "VolumeLecture");
    ASSERT_TRUE(bouton && position && temps && volume);
    for (QWidget* w : {static_cast<QWidget*>(bouton), static_cast<QWidget*>(position),
                       static_cast<QWidget*>(temps), static_cast<QWidget*>(volume)})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_EQ(bouton->text(), "Pause");

    QTest::mouseClick(bouton, Qt::LeftButton);
    ASSERT_TRUE(attendre([&] { return mp->playbackState() == QMediaPlayer::PausedState; }));
    EXPECT_TRUE(lecteur->enPause());
    EXPECT_EQ(bouton->text(), "Lecture");

    // The slider let go at 6 s: the player goes there, and the time reads it against the whole.
    ASSERT_TRUE(position->isEnabled());
    EXPECT_EQ(position->maximum(), int(mp->duration()));
    position->setValue(6000);
    ASSERT_TRUE(attendre([&] { return std::abs(mp->position() - 6000) < 300; })) << mp->position();
    EXPECT_TRUE(attendre([&] { return temps->text() == "0:06 / 0:10"; })) << temps->text().toStdString();
    EXPECT_FALSE(TexteEntier::affichees(temps).coupe);

    // Paused, the watchdog does not take it for a stuck player.
    if (lecteur->EtatLecteur() == SuiteLecture::Veille)
        lecteur->Timer3_Timer();
    EXPECT_TRUE(lecteur->enLecture());

    for (int v : {0, 50, 100}) {
        volume->setValue(v);
        EXPECT_FLOAT_EQ(lecteur->findChild<QAudioOutput*>()->volume(), CommandesLecture::volumeSortie(v))
            << v;
    }
    EXPECT_EQ(CommandesLecture::volumeSortie(0), 0.f);
    EXPECT_GT(CommandesLecture::volumeSortie(50), 0.f);
    EXPECT_LT(CommandesLecture::volumeSortie(50), 0.5f);
    EXPECT_EQ(CommandesLecture::volumeSortie(100), 1.f);

    QTest::mouseClick(bouton, Qt::LeftButton);
    ASSERT_TRUE(attendre([&] { return mp->playbackState() == QMediaPlayer::PlayingState; }));
    EXPECT_EQ(bouton->text(), "Pause");
    EXPECT_GE(mp->position(), 5700);
}

// The controls lie inside the window, clear of its buttons and of the name.
void horsDesBoutons(FenetreLecteur* lecteur) {
    auto* commandes = lecteur->findChild<QWidget*>("CommandesLecture");
    ASSERT_NE(commandes, nullptr);
    EXPECT_TRUE(lecteur->rect().contains(commandes->geometry())) << lecteur->windowTitle().toStdString();
    for (const char* nom : {"SuiteAVI", "Recherche3", "MessageVideo"})
        EXPECT_FALSE(commandes->geometry().intersects(lecteur->findChild<QWidget*>(nom)->geometry())) << nom;
    for (auto* b : commandes->findChildren<QPushButton*>())
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
}

} // namespace

TEST(AssemblageMedia, TheVideoWindowIsSteeredAndItsEndStillResumesTheSlideshow) {
    Programme prog({{"p1", "jpg"}, {"clip", "avi", 2010, 10}, {"p2", "jpg"}});
    FenetrePrincipale& f = prog.demarrer();
    auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
    tick(f);
    ASSERT_TRUE(attendre([&] { return affiche(f) == "p1"; }));
    tick(f);
    ASSERT_TRUE(lecteur->isVisible());
    ASSERT_FALSE(f.isVisible());
    horsDesBoutons(lecteur);
    steerer(lecteur);

    // P in the video window, where the keys go while the main window is hidden.
    QMediaPlayer* mp = lecteur->lecteur();
    QTest::keyClick(lecteur, Qt::Key_P);
    EXPECT_TRUE(attendre([&] { return mp->playbackState() == QMediaPlayer::PausedState; }));
    QTest::keyClick(lecteur->findChild<QPushButton*>("LecturePause"), Qt::Key_P);
    EXPECT_TRUE(attendre([&] { return mp->playbackState() == QMediaPlayer::PlayingState; }));

    // Taken to its end by the slider: the end follows up as before.
    auto* position = lecteur->findChild<QSlider*>("PositionLecture");
    position->setValue(position->maximum() - 200);
    ASSERT_TRUE(attendre([&] { return f.isVisible() && !lecteur->enLecture(); }));
    EXPECT_EQ(lecteur->EtatLecteur(), SuiteLecture::RepriseEtLiberation);
    lecteur->Timer3_Timer();
    EXPECT_TRUE(attendre([&] { return affiche(f) == "p2"; })) << affiche(f).toStdString();
    EXPECT_TRUE(f.controles().Timer1->isActive());
}

TEST(AssemblageMedia, TheMusicBarIsSteeredAndPPausesItWithTheSlideshow) {
    // Photos enough after the music for the slideshow to go on however slow the machine is.
    QList<Element> elements = photos(12);
    elements.insert(1, Element{"air", "mp3", 2010, 10});
    Programme prog(elements);
    FenetrePrincipale& f = prog.demarrer();
    auto* lecteur = f.findChild<FenetreLecteur*>("Form3");
    tick(f);
    ASSERT_TRUE(attendre([&] { return affiche(f) == "p1"; }));
    tick(f);
    ASSERT_TRUE(lecteur->ModeSono());
    ASSERT_TRUE(lecteur->enLecture());
    horsDesBoutons(lecteur);
    steerer(lecteur);
    ASSERT_TRUE(f.controles().Timer1->isActive());

    // A dated music plays beside the running slideshow: P pauses both, and plays both again.
    QMediaPlayer* mp = lecteur->lecteur();
    f.controles().ClavierBlanc->setFocus();
    QTest::keyClick(f.controles().ClavierBlanc, Qt::Key_P);
    EXPECT_FALSE(f.controles().Timer1->isActive());
    EXPECT_TRUE(attendre([&] { return mp->playbackState() == QMediaPlayer::PausedState; }));
    QTest::keyClick(f.controles().ClavierBlanc, Qt::Key_P);
    EXPECT_TRUE(f.controles().Timer1->isActive());
    EXPECT_TRUE(attendre([&] { return mp->playbackState() == QMediaPlayer::PlayingState; }));
    EXPECT_TRUE(lecteur->enLecture());
}
