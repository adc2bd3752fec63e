#include "BoiteEnregistreuse.h"
#include "DiapositiveTexte.h"
#include "DossierTest.h"
#include "FausseVueDiaporama.h"
#include "FauxCurseur.h"
#include "Hasard.h"
#include "ImpressionQString.h"
#include "MoteurDiaporama.h"
#include "TexteCommentaire.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

using C = CommandeDiaporama;

// The slideshow over a fake window and a fake selection. Records point to real files: the
// slideshow finds the real file of a record and reads text slides itself.
struct Banc {
    DossierTest dossier;
    FausseVueDiaporama vue;
    FauxCurseur curseur;
    MoteurDiaporama moteur{vue, curseur};

    Banc() {
        moteur.reglages.AnneeMini = 2000;
        moteur.reglages.AnneeMaxi = 2010;
        moteur.etat.PremiereFin = false;
    }

    void ajouter(const QString& nom, const QString& type, const QByteArray& contenu = "") {
        dossier.fichier("photos/" + nom + "." + type, contenu);
        curseur.ajouter(dossier.chemin("photos"), nom, type);
    }
    void photos(int n) {
        for (int i = 1; i <= n; ++i)
            ajouter(QString("p%1").arg(i), "jpg");
    }
    QString chemin(const QString& fichier) const { return dossier.chemin("photos/" + fichier); }
    // What the search start does: fetch the first item and show it.
    void demarrer() {
        curseur.RechercheSelection();
        moteur.AffichageDiaporama();
    }
    QString affiche() const { return moteur.visu.VisuPhotoNom; }
};

} // namespace

TEST(SlideshowMoteur, PlayPauseAndStep) {
    Banc b;
    b.photos(5);
    b.demarrer();
    EXPECT_EQ(b.affiche(), "p1");
    EXPECT_EQ(b.vue.haut, "p1");
    EXPECT_EQ(b.vue.bas, "p1");

    b.moteur.Marche_Click(); // shows the item fetched ahead at once
    EXPECT_EQ(b.affiche(), "p2");
    EXPECT_TRUE(b.vue.minuterieActive);
    EXPECT_TRUE(b.vue.visible(C::Pause));
    EXPECT_FALSE(b.vue.visible(C::Marche));
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.affiche(), "p3");

    b.moteur.Pause_Click();
    EXPECT_FALSE(b.vue.minuterieActive);
    EXPECT_EQ(b.moteur.etat.EnPause, 1);
    b.moteur.Timer1_Timer(); // ignored while paused
    EXPECT_EQ(b.affiche(), "p3");

    b.moteur.Marche3_Click(); // one step, stays paused
    EXPECT_EQ(b.affiche(), "p4");
    EXPECT_FALSE(b.vue.minuterieActive);
    EXPECT_FALSE(b.moteur.etat.PasAPas);
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.affiche(), "p4");
}

TEST(SlideshowMoteur, PaceSlider) {
    Banc b;
    b.moteur.HScroll1_Change(0);
    EXPECT_EQ(b.vue.intervalleMs, 30);
    b.moteur.HScroll1_Change(32);
    EXPECT_EQ(b.vue.intervalleMs, 32030);
    // Waking from the screen saver: the controls back, the pace slider reset.
    b.curseur.veille = true;
    b.curseur.veilleAleatoire = true;
    b.vue.inactives = {C::Marche, C::Pause};
    b.vue.cachees = {C::Marche, C::Arriere, C::OuvreConfig, C::OuvreRecherche};
    b.moteur.ReveilVeille();
    EXPECT_EQ(b.vue.allureMaxi, 15);
    EXPECT_EQ(b.vue.allureValeur, 4);
    EXPECT_EQ(b.vue.intervalleMs, 4000);
    EXPECT_EQ(b.vue.bas, "Réveil de Lumeno.");
    EXPECT_TRUE(b.vue.inactives.isEmpty());
    EXPECT_EQ(b.vue.cachees, QSet<C>({C::ClavierBlanc}));
    EXPECT_FALSE(b.curseur.veille);
    EXPECT_FALSE(b.curseur.veilleAleatoire);
}

TEST(SlideshowMoteur, BackThroughAnUnwrappedRingThenReplayOnePerTick) {
    Banc b;
    b.photos(8);
    int pagesHtml = 0;
    b.moteur.crochets.html.generateurActif = [] { return true; };
    b.moteur.crochets.html.GenerateurHtmlPhoto = [&](const ElementVisu&) { ++pagesHtml; };
    b.demarrer();
    b.moteur.Marche_Click();
    b.moteur.Timer1_Timer();
    ASSERT_EQ(b.affiche(), "p3"); // p4 fetched ahead
    ASSERT_EQ(pagesHtml, 3);

    b.moteur.Arriere_Click();
    EXPECT_EQ(b.affiche(), "p2");
    EXPECT_FALSE(b.vue.minuterieActive); // the back button paused the slideshow
    b.moteur.Arriere_Click();
    EXPECT_EQ(b.affiche(), "p1");
    EXPECT_EQ(b.vue.legendes[C::Arriere], "    "); // nothing further back
    b.moteur.Arriere_Click();
    EXPECT_EQ(b.affiche(), "p1");
    EXPECT_EQ(b.curseur.selections, 4); // stepping back never moved the selection

    b.moteur.Marche3_Click();
    EXPECT_EQ(b.affiche(), "p2");
    EXPECT_EQ(b.vue.legendes[C::Arriere], "<=");
    b.moteur.Marche_Click();
    EXPECT_EQ(b.affiche(), "p3");
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.affiche(), "p4"); // the item fetched ahead, then the selection resumes
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.affiche(), "p5");
    // Replayed and back-stepped items did not write their pages again.
    EXPECT_EQ(pagesHtml, 5);
}

TEST(SlideshowMoteur, BackThroughAWrappedRingJumpsToSlot20) {
    Banc b;
    b.photos(25);
    b.demarrer();
    b.moteur.Marche_Click();
    while (b.affiche() != "p22")
        b.moteur.Timer1_Timer();
    ASSERT_EQ(b.curseur.HistoEcriture(), 3); // p23 fetched ahead in slot 3
    b.moteur.Arriere_Click();
    EXPECT_EQ(b.affiche(), "p20");
    EXPECT_EQ(b.curseur.HistoLecture(), 20);
    b.moteur.Arriere_Click();
    EXPECT_EQ(b.affiche(), "p19");
    EXPECT_EQ(b.vue.legendes[C::Arriere], "<=");
}

TEST(SlideshowMoteur, EndMessagesThenRestartFromARandomMonth) {
    Banc b;
    b.photos(3);
    Hasard::fixer([] { return 0.5; });
    b.demarrer();
    b.moteur.Marche_Click();
    EXPECT_EQ(b.affiche(), "p2");
    b.moteur.Timer1_Timer(); // the last record passed and is a JPEG: shown, then the first message
    EXPECT_EQ(b.affiche(), "p3");
    EXPECT_EQ(b.vue.haut, " Fin de la recherche.");
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.vue.haut, " Il est possible de demander une nouvelle Recherche.");
    EXPECT_EQ(b.vue.bas, " Fin de la recherche.");
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.vue.haut, " En option, lancement automatique d'un diaporama.");
    EXPECT_EQ(b.curseur.relances, 0);
    b.moteur.Timer1_Timer();
    // year = int(0.5 x (2010 - 2000)) + 2000, month = int(0.5 x 12) + 1
    EXPECT_EQ(b.curseur.relances, 1);
    EXPECT_EQ(b.curseur.anneeRelance, "2005");
    EXPECT_EQ(b.curseur.moisRelance, "7");
    EXPECT_EQ(b.vue.haut, "Nouveau diaporama à partir de juillet 2005");
    EXPECT_EQ(b.vue.bas, "Diaporama à partir de juillet 2005");
    EXPECT_EQ(b.moteur.etat.EtapeFin, 0);
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.affiche(), "p1"); // the new slideshow
    Hasard::fixer({});
}

TEST(SlideshowMoteur, FirstEndKeepsLabelsEmptyAndALastVideoIsNotPlayed) {
    Banc b;
    b.moteur.etat.PremiereFin = true;
    b.photos(2);
    b.ajouter("film", "avi", "RIFF");
    int joues = 0;
    b.moteur.lecteurs.JoueVideoMci = [&](const ElementVisu&, const QString&) { ++joues; };
    Hasard::fixer([] { return 0.0; });
    b.demarrer();
    b.moteur.Marche_Click();
    b.moteur.Timer1_Timer(); // the video is the last record: the end, not the player
    EXPECT_EQ(joues, 0);
    EXPECT_EQ(b.vue.haut, " Fin de la recherche.");
    b.moteur.Timer1_Timer();
    b.moteur.Timer1_Timer();
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.curseur.relances, 1);
    EXPECT_EQ(b.curseur.anneeRelance, "2000");
    EXPECT_EQ(b.curseur.moisRelance, "1");
    EXPECT_TRUE(b.vue.haut.isEmpty());
    EXPECT_TRUE(b.vue.bas.isEmpty());
    EXPECT_FALSE(b.moteur.etat.PremiereFin);
    Hasard::fixer({});
}

TEST(SlideshowMoteur, ShortAndLongTextSlides) {
    Banc b;
    b.ajouter("long", "txt", texteCommentaire(600).toLatin1());
    b.ajouter("court", "txt", texteCommentaire(300).toLatin1());
    b.photos(2);
    b.demarrer();
    // 600 characters: the comment box.
    EXPECT_TRUE(b.vue.texteLongVisible);
    EXPECT_TRUE(b.vue.texte.startsWith("Ligne de commentaire 0."));
    EXPECT_GE(b.vue.texte.size(), 500);
    EXPECT_FALSE(b.vue.texteCourtVisible);
    EXPECT_TRUE(b.vue.photo.isEmpty());
    EXPECT_EQ(b.vue.haut, "long");
    EXPECT_EQ(b.vue.bas, "long");
    EXPECT_TRUE(b.moteur.elementTexte());

    b.moteur.reglages.CouleurTexteHtml = " Vert ";
    b.moteur.Marche3_Click();
    // 300 characters: the large label, in the colour of the settings; the comment frame is put back.
    EXPECT_FALSE(b.moteur.etat.TexteLong);
    EXPECT_FALSE(b.vue.texteLongVisible);
    EXPECT_TRUE(b.vue.texteCourtVisible);
    EXPECT_TRUE(b.vue.texte.startsWith("Ligne de commentaire 0."));
    EXPECT_EQ(b.vue.couleurTexte, CouleurTexte::Vert);

    b.moteur.Marche3_Click();
    EXPECT_EQ(b.affiche(), "p1");
    EXPECT_FALSE(b.vue.texteCourtVisible);
    EXPECT_FALSE(b.vue.texteLongVisible);
    EXPECT_EQ(b.vue.photo, b.chemin("p1.jpg"));
}

TEST(SlideshowMoteur, TextSlideJoinsNonEmptyLinesUntil500Characters) {
    const QStringList court{"Un", "", "Deux"};
    const DiapositiveTexte::Decoupage c = DiapositiveTexte::decouper(court);
    EXPECT_FALSE(c.long_);
    EXPECT_EQ(c.texte, "Un\r\nDeux");

    // 497 + CR LF + "ab" reaches 501: everything goes to the comment box, empty lines after included.
    const QStringList limite{QString(497, 'x'), "ab", "", "fin"};
    const DiapositiveTexte::Decoupage l = DiapositiveTexte::decouper(limite);
    EXPECT_TRUE(l.long_);
    EXPECT_EQ(l.texte, QString(497, 'x') + "\r\nab\r\n\r\nfin");

    const QStringList juste{QString(495, 'x'), "ab"}; // 499: still short
    EXPECT_FALSE(DiapositiveTexte::decouper(juste).long_);

    EXPECT_EQ(DiapositiveTexte::couleur("Rouge"), CouleurTexte::Rouge);
    EXPECT_EQ(DiapositiveTexte::couleur(" Jaune"), CouleurTexte::Jaune);
    EXPECT_EQ(DiapositiveTexte::couleur("rouge"), CouleurTexte::Ordinaire);
}

TEST(SlideshowMoteur, UnreadablePhotoIsToldAndTheSlideshowGoesOn) {
    Banc b;
    b.photos(1);
    b.ajouter("casse", "jpg");
    b.vue.resultats[b.chemin("casse.jpg")] = ResultatPhoto::Illisible;
    b.ajouter("p3", "jpg");
    b.ajouter("disparue", "jpg");
    b.vue.resultats[b.chemin("disparue.jpg")] = ResultatPhoto::Absente;
    b.ajouter("p5", "jpg");
    b.ajouter("p6", "jpg");
    b.demarrer();
    b.moteur.Marche_Click();
    EXPECT_EQ(b.affiche(), "casse");
    EXPECT_EQ(b.vue.haut, "Photo non lisible : " + b.dossier.chemin("photos") + "/casse.jpg");
    EXPECT_EQ(b.vue.effacements, 1); // cleared, never half drawn
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.affiche(), "p3");
    EXPECT_EQ(b.vue.photo, b.chemin("p3.jpg"));

    // A missing file: the loading error messages, and on to the next.
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.vue.haut, "Erreur chargement : " + b.dossier.chemin("photos") + "/disparue.jpg");
    EXPECT_EQ(b.vue.bas, "Erreur sur : " + b.dossier.chemin("photos") + "/disparue.jpg");
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.affiche(), "p5");
}

TEST(SlideshowMoteur, UnreadableLastPhotoEndsTheSelection) {
    Banc b;
    b.photos(1);
    b.ajouter("casse", "jpg");
    b.vue.resultats[b.chemin("casse.jpg")] = ResultatPhoto::Illisible;
    b.demarrer();
    b.moteur.Marche_Click(); // the broken last photo
    EXPECT_EQ(b.affiche(), "casse");
    for (int i = 0; i < 3; ++i)
        b.moteur.Timer1_Timer();
    // The end ran instead of showing the same broken photo for ever.
    EXPECT_EQ(b.curseur.relances, 1);
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.affiche(), "p1");
}

TEST(SlideshowMoteur, MediaGoToTheirPlayersAndTheSelectionWaits) {
    Banc b;
    b.photos(1);
    b.ajouter("clip", "avi", "RIFF");
    b.ajouter("clip2", "m99", "MPEG");
    b.ajouter("chanson", "mp3", "ID3");
    b.ajouter("film", "MOV", "moov");
    b.photos(1);
    QStringList joues;
    const auto lecteur = [&](const char* nom) {
        return [&joues, nom](const ElementVisu& e, const QString& chemin) {
            joues << QString("%1:%2:%3").arg(nom, e.VisuPhotoNom, QFileInfo(chemin).fileName());
        };
    };
    b.moteur.lecteurs.JoueVideoLecteur = lecteur("lecteur");
    b.moteur.lecteurs.JoueVideoMci = lecteur("mci");
    b.moteur.lecteurs.VideoSansLecteur = lecteur("sans");
    b.moteur.lecteurs.JoueMusiqueElement = lecteur("musique");
    b.moteur.lecteurs.JoueQuickTime = lecteur("quicktime");
    b.dossier.fichier("photos/clip2.mpeg", "MPEG");
    QFile::remove(b.dossier.chemin("photos/clip2.m99"));

    b.demarrer();
    b.moteur.Marche_Click();
    const int selections = b.curseur.selections;
    b.moteur.Timer1_Timer(); // the player took over: no advance
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.curseur.selections, selections);
    // Play and two ticks: the same video each time, as no player of this test moved on.
    EXPECT_EQ(joues, QStringList({"mci:clip:clip.avi", "mci:clip:clip.avi", "mci:clip:clip.avi"}));

    // The player advances the selection itself; with WindowsMediaPlayer imposed the next video
    // goes to it, its real file found through m99.
    b.moteur.reglages.ConfigCheck7 = true;
    joues.clear();
    b.curseur.RechercheSelection();
    b.moteur.Timer1_Timer();
    b.curseur.RechercheSelection();
    b.moteur.Timer1_Timer();
    b.curseur.RechercheSelection();
    b.moteur.Timer1_Timer();
    EXPECT_EQ(joues, QStringList({"lecteur:clip2:clip2.mpeg", "musique:chanson:chanson.mp3",
                                  "quicktime:film:film.MOV"}));
}

TEST(SlideshowMoteur, MissingPlayerMovesOn) {
    Banc b;
    b.ajouter("son", "wav", "RIFF");
    b.photos(2);
    b.demarrer();
    EXPECT_EQ(b.vue.bas, "son.wav");
    b.moteur.Timer1_Timer();
    EXPECT_EQ(b.affiche(), "p1");
}

TEST(SlideshowMoteur, ExportFailureStopsTheExportAndPauses) {
    BoiteEnregistreuse::Portee boite;
    Banc b;
    b.photos(3);
    bool exportEnCours = true;
    int fins = 0, copies = 0;
    b.moteur.crochets.exportation.exportActif = [&] { return exportEnCours; };
    b.moteur.crochets.exportation.nomCibleExport = [] { return QString("cible-0001.jpg"); };
    b.moteur.crochets.exportation.ExportPhotosFin = [&] {
        ++fins;
        exportEnCours = false;
    };
    b.moteur.crochets.exportation.copierExport = [&](const ElementVisu& e) {
        ++copies;
        CopieExport c;
        c.reussie = e.VisuPhotoNom != "p2";
        c.source = e.VisuPhotoNom;
        c.cible = "/export/" + e.VisuPhotoNom;
        return c;
    };
    b.demarrer();
    EXPECT_EQ(b.vue.bas, "cible-0001.jpg");
    b.moteur.Marche_Click();
    ASSERT_EQ(boite->messages.size(), 1);
    EXPECT_EQ(boite->messages[0].titre, "Information.");
    EXPECT_EQ(boite->messages[0].icone, Boite::Icone::Information);
    EXPECT_EQ(boite->messages[0].texte, "Fin Anormale d'Exportation de documents. Il y a un problème pour "
                                        "copier p2  vers /export/p2");
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(b.moteur.etat.EnPause, 1);
    EXPECT_FALSE(b.vue.minuterieActive);
    EXPECT_EQ(copies, 2);
}

TEST(SlideshowMoteur, MouseClickModeEndsTheZoom) {
    Banc b;
    b.vue.zoom = true;
    b.moteur.ClickSouris_Click();
    EXPECT_TRUE(b.moteur.etat.ModeClickSouris);
    EXPECT_EQ(b.vue.annulationsZoom, 1);
    EXPECT_FALSE(b.vue.zoom);
}

TEST(SlideshowMoteur, HooksOfAShownPhoto) {
    Banc b;
    b.photos(7);
    b.moteur.reglages.MusiquePossible = true;
    b.moteur.reglages.MusiquePermanente = true;
    b.moteur.reglages.ConfigCheck11 = true;
    b.moteur.reglages.VocaleCheck19 = true;
    b.moteur.reglages.voixDisponible = true;
    int ambiances = 0;
    QStringList miniatures, paroles;
    b.moteur.crochets.musique.AmbianceMP3Recherche = [&] { ++ambiances; };
    b.moteur.crochets.miniatures.creerMiniature = [&](const ElementVisu& e) { miniatures << e.VisuPhotoNom; };
    b.moteur.crochets.voix.Parole = [&](const QString& nom, const QString& type, int valide, int, int) {
        paroles << QString("%1.%2/%3").arg(nom, type).arg(valide);
    };
    b.demarrer();
    for (int i = 0; i < 5; ++i)
        b.moteur.Marche3_Click();
    EXPECT_EQ(ambiances, 1); // the background music is checked every 5 photos
    EXPECT_EQ(paroles.size(), 6);
    EXPECT_EQ(paroles.first(), "p1.jpg/0");
    // The thumbnail of each newly accepted JPEG, once.
    EXPECT_EQ(miniatures, QStringList({"p1", "p2", "p3", "p4", "p5", "p6"}));
    b.moteur.Arriere_Click();
    EXPECT_EQ(miniatures.size(), 6);
}

TEST(SlideshowMoteur, AlbumPageByKindForEachItemShownOrPlayed) {
    Banc b;
    b.ajouter("clip", "avi", "RIFF");
    b.ajouter("film", "MOV", "moov");
    b.ajouter("note", "txt", "Bonjour");
    b.ajouter("perdue", "txt", "x");
    QFile::remove(b.dossier.chemin("photos/perdue.txt"));
    b.photos(2);
    QStringList pages, prepares;
    CrochetsHtml& h = b.moteur.crochets.html;
    h.generateurActif = [] { return true; };
    h.preparerCheminsHtml = [&](const ElementVisu& e) { prepares << e.VisuPhotoNom; };
    h.GenerateurHtmlPhoto = [&](const ElementVisu& e) { pages << "photo:" + e.VisuPhotoNom; };
    h.GenerateurHtmlMedia = [&](const ElementVisu& e) { pages << "media:" + e.VisuPhotoNom; };
    h.GenerateurHtmlTexte = [&](const ElementVisu& e) { pages << "texte:" + e.VisuPhotoNom; };
    // The players move on by themselves, as the real ones do when their item ends.
    const auto suivant = [&b](const ElementVisu&, const QString&) { b.curseur.RechercheSelection(); };
    b.moteur.lecteurs.JoueVideoMci = suivant;
    b.moteur.lecteurs.JoueQuickTime = suivant;
    b.demarrer();
    for (int i = 0; i < 5; ++i)
        b.moteur.Marche3_Click();
    ASSERT_EQ(b.affiche(), "p2");
    // The QuickTime film has no page; the text that could not be read has none either.
    EXPECT_EQ(pages, QStringList({"media:clip", "texte:note", "photo:p1", "photo:p2"}));
    EXPECT_EQ(prepares, QStringList({"clip", "film", "note", "perdue", "p1", "p2"}));
}

TEST(SlideshowMoteur, RedisplayedItemIsNeitherExportedNorWrittenAgain) {
    Banc b;
    b.photos(4);
    int copies = 0, pages = 0;
    b.moteur.crochets.exportation.exportActif = [] { return true; };
    b.moteur.crochets.exportation.copierExport = [&](const ElementVisu&) {
        ++copies;
        return CopieExport{};
    };
    b.moteur.crochets.html.generateurActif = [] { return true; };
    b.moteur.crochets.html.GenerateurHtmlPhoto = [&](const ElementVisu&) { ++pages; };
    b.demarrer();
    b.moteur.Marche3_Click();
    ASSERT_EQ(b.affiche(), "p2");
    // A photo tool changed the file: the item on screen is shown again, the selection stays.
    b.moteur.etat.ReaffichageVisu = true;
    b.moteur.AffichageDiaporama();
    EXPECT_EQ(b.affiche(), "p2");
    EXPECT_FALSE(b.moteur.etat.ReaffichageVisu);
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(pages, 2);
    b.moteur.Arriere_Click();
    EXPECT_EQ(b.affiche(), "p1");
    EXPECT_EQ(copies, 2);
    EXPECT_EQ(pages, 2);
    // The item fetched ahead before the redisplay is not lost.
    b.moteur.Marche3_Click();
    b.moteur.Marche3_Click();
    EXPECT_EQ(b.affiche(), "p3");
}

TEST(SlideshowMoteur, RandomScreenSaverAndSingleFileModes) {
    {
        // The random slideshow draws the next photo instead of walking the selection.
        Banc b;
        b.photos(3);
        b.curseur.modeAleatoire = true;
        b.demarrer();
        EXPECT_EQ(b.curseur.tirages, 1);
        EXPECT_EQ(b.curseur.selections, 1);
    }
    {
        // The random screen saver draws again at each photo; the plain one loops over its selection.
        Banc b;
        b.photos(2);
        b.curseur.veille = true;
        b.curseur.veilleAleatoire = true;
        b.demarrer();
        EXPECT_EQ(b.curseur.tirages, 1);
        b.curseur.veilleAleatoire = false;
        b.curseur.eof = true;
        b.curseur.dernierRetenu = false;
        b.moteur.RechercheFin();
        EXPECT_EQ(b.curseur.position, 1); // opened again and the first item fetched
        EXPECT_EQ(b.moteur.etat.EtapeFin, 0);
    }
    {
        // Started on one music file: play goes straight to a new slideshow, and the first end asks for
        // a search.
        Banc b;
        b.photos(2);
        b.moteur.etat.PremiereFin = true;
        b.moteur.etat.DirectDemarrageMp3 = true;
        Hasard::fixer([] { return 0.25; });
        b.moteur.Marche_Click();
        EXPECT_EQ(b.curseur.relances, 1);
        EXPECT_EQ(b.vue.haut, "Appuyer sur le bouton Recherche.");
        EXPECT_EQ(b.vue.bas, "Appuyer sur le bouton Recherche.");
        EXPECT_TRUE(b.vue.minuterieActive);
        // The next start-up end clears the single-file flags.
        b.moteur.Marche_Click();
        EXPECT_EQ(b.curseur.relances, 2);
        EXPECT_EQ(b.vue.haut, "Nouveau diaporama à partir de avril 2002");
        EXPECT_FALSE(b.moteur.etat.DirectDemarrageMp3);
        Hasard::fixer({});
    }
}
