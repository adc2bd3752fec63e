/*
 * Installs the mini-album, the audio and video players, the music controller, the playlist and the
 * file explorer on top of the slideshow pieces. Nothing is installed when the pieces have no
 * selection. The slideshow engine reaches the players only through LecteursMedia function hooks
 * that call into LecteursPrincipaux, and the players call back into the engine, the search screen
 * and the window through their Liens structures. The order is fixed: the album sets the search
 * screen's miniAlbum hook, which the players then wrap. The players must exist before
 * ControleurMusique is built on m.lecteur.
 */
#include "AssemblageMedia.h"

#include "AssemblageDiaporama.h"
#include "Boite.h"
#include "ControleurMusique.h"
#include "CriteresSelection.h"
#include "CurseurSelection.h"
#include "EcranRecherche.h"
#include "FenetreAlbum.h"
#include "FenetreAvi.h"
#include "FenetreLecteur.h"
#include "FenetrePrincipale.h"
#include "LecteursPrincipaux.h"
#include "ModesRecherche.h"
#include "PageAlbum.h"
#include "PanneauPlaylist.h"
#include "RaccordFenetre.h"
#include "Selection.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMediaPlayer>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace {

void montrer(QWidget* w, bool visible) {
    if (w)
        w->setVisible(visible);
}

// The slideshow again from the album, at the item the page offset names.
void retourDuMiniAlbum(FenetrePrincipale& f, const PiecesDiaporama& d, FenetreAlbum& album, int decalage,
                       bool marche) {
    // The album's current size becomes the main window's normal size in twips, so the main window
    // comes back at the size the album had.
    f.etatFenetre().hauteurNormale = f.enTwips(album.height());
    f.etatFenetre().largeurNormale = f.enTwips(album.width());
    d.etatSelection->EvitePhotos = 0;
    // The slideshow skips decalage - 1 items from the start of the selection. For example, an
    // offset of 3 skips 2 items.
    d.etatSelection->SautDiaporama = decalage - 1;
    // The way back is a catalogue slideshow at the chosen photo, whatever was chosen on the search
    // screen before the album (a music of the list would start again instead).
    d.modes->ModeListeMusique = false;
    d.modes->ModeExplorateur = false;
    montrer(f.controles().OuvreRecherche, true);
    montrer(f.controles().Arriere, true);
    f.show();
    d.ecran->CommenceRechercheDiaporama_Click();
    // ">" plays from the chosen photo: it stays on screen and the next one comes at the next tick
    // (the play button would show the next one at once).
    if (marche)
        d.raccord->moteur().affichageEnMarche();
}

// The album passage of the main window: five items before the slideshow's place.
void passageMiniAlbum(FenetrePrincipale& f, const PiecesDiaporama& d) {
    ModesRecherche& modes = *d.modes;
    // Catalogue mode is restored when the session began in it, since the explorer may have turned
    // it off.
    if (modes.ModeCatalogueDepart)
        modes.ModeCatalogue = true;
    MoteurDiaporama& moteur = d.raccord->moteur();
    // During sleep the album is not opened: the passage only wakes the slideshow.
    if (d.criteres->VeilleActive) {
        moteur.ReveilVeille();
        return;
    }
    ControlesPrincipaux& c = f.controles();
    // The Modifier caption is set when a folder slideshow starts, so there is no catalogue album
    // to show.
    if (c.Miniature && c.Miniature->text() == QLatin1String("Modifier")) {
        Boite::information(QStringLiteral("Information"),
                           QStringLiteral("Pas encore de miniatures visible ici !"));
        return;
    }
    d.etatSelection->ModeMiniAlbum = true;
    moteur.Pause_Click();
    d.raccord->affichage().effacer();
    c.Message->clear();
    c.MessageBas->clear();
    d.ecran->hide();
    // The selection has counted the item fetched ahead of the one on screen, when there is one.
    const bool enAvance = d.courant->Clef != moteur.visu.VisuPhotoClef;
    // PageAlbum::depart turns the slideshow's count of items passed into the album's skip and the
    // new item count.
    const PageAlbum::Depart depart = PageAlbum::depart(d.etatSelection->EvitePhotos, enAvance);
    d.etatSelection->SautMiniAlbum = depart.SautMiniAlbum;
    d.etatSelection->EvitePhotos = depart.EvitePhotos;
    d.ecran->CommenceRechercheMiniAlbum_Click();
}

// Handler for the Miniature button. Before the album opens, the browsing history is emptied and
// both history flags are reset.
void miniatureClick(FenetrePrincipale& f, const PiecesDiaporama& d) {
    ControlesPrincipaux& c = f.controles();
    // Outside the catalogue the button edits the shown photo: there is no album of a folder.
    if (c.Miniature && c.Miniature->text() == QLatin1String("Modifier")) {
        if (f.crochetsFenetre().modifierPhoto)
            f.crochetsFenetre().modifierPhoto();
        return;
    }
    d.etatSelection->historique.vider();
    d.raccord->moteur().etat.HistoParcours = false;
    d.raccord->moteur().etat.HistoSansSuite = false;
    passageMiniAlbum(f, d);
}

void assemblerAlbum(FenetrePrincipale& f, const PiecesDiaporama& d) {
    LiensAlbum l;
    l.principale = &f;
    CurseurSelection* curseur = d.curseur;
    l.rechercheSelection = [curseur] { curseur->RechercheSelection(); };
    // Continuing from the album makes the slideshow's skip and its count of items passed both
    // equal the page offset.
    l.suite = [d](int decalage) {
        d.etatSelection->SautDiaporama = decalage;
        d.etatSelection->EvitePhotos = decalage;
    };
    l.repere = [d] { return d.selection->repere(); };
    // Going back to a saved place marks the album mode, sets the count to the offset and
    // repositions the selection at the place.
    l.reprendre = [d](const RepereSelection& r, int decalage) {
        d.etatSelection->ModeMiniAlbum = true;
        d.etatSelection->EvitePhotos = decalage;
        d.selection->reprendreA(r);
    };
    l.recherche = [d] { d.ecran->OuvreRecherche_Click(); };
    l.quitter = [&f] { f.Quitter_Click(); };
    auto* album = new FenetreAlbum(std::move(l), &f);
    album->hide();
    f.enregistrerFenetreAnnexe(album);
    album->installerRetour(
        [&f, d, album](int decalage, bool marche) { retourDuMiniAlbum(f, d, *album, decalage, marche); });
    d.selection->installerMiniAlbum(album);

    // The album start of the search screen: the album shows itself over the hidden main window.
    EcranRecherche::Crochets k = d.ecran->crochets();
    k.miniAlbum = [&f, album](const CriteresSelection&) {
        album->show();
        album->raise();
        f.hide();
        // The page is filled after the album is shown and the main window hidden.
        album->remplirPage();
    };
    d.ecran->installerCrochets(std::move(k));
    // The album is the connection's context, so the handler is disconnected if the album is
    // destroyed.
    QObject::connect(f.controles().Miniature, &QPushButton::clicked, album,
                     [&f, d] { miniatureClick(f, d); });
    f.controles().Miniature->setEnabled(true);
    f.ajouterEntreeMenu(QStringLiteral("Mini_Album_Passage"), QStringLiteral("Mini-Album"),
                        [&f, d] { passageMiniAlbum(f, d); });
}

// The players and the music, for the life of the window. The flags the players read are shared
// with the slideshow's own start-from-the-command-line flags.
class CompositionMedia : public QObject {
public:
    CompositionMedia(FenetrePrincipale& f, MoteurDiaporama& moteur)
        : QObject(&f), drapeaux(moteur.etat.DirectDemarrageMp3, moteur.etat.DirectDemarrageAvi) {}
    // The shared playback flags. The pointers below start as null: assemblerLecteurs fills the
    // first three and assemblerMusique the last two.
    DrapeauxLecture drapeaux;
    FenetreLecteur* lecteur = nullptr;
    FenetreAvi* avi = nullptr;
    LecteursPrincipaux* principaux = nullptr;
    ControleurMusique* musique = nullptr;
    PanneauPlaylist* playlist = nullptr;
};

// P over the main window: the slideshow and the music beside it pause and play together.
void pauseOuLectureCommune(FenetrePrincipale& f, MoteurDiaporama& moteur, FenetreLecteur& lecteur) {
    // The slideshow's previous pause-or-play hook is kept and handed to the player, together with
    // whether the slideshow is running at the moment of the key press.
    const auto diaporama = f.crochetsFenetre().pauseOuLecture;
    f.crochetsFenetre().pauseOuLecture = [diaporama, &moteur, &lecteur] {
        lecteur.pauseOuLectureAvecDiaporama(!moteur.etat.EnPause, diaporama);
    };
}

void assemblerLecteurs(FenetrePrincipale& f, const PiecesDiaporama& d, CompositionMedia& m) {
    MoteurDiaporama& moteur = d.raccord->moteur();
    LiensLecteur l;
    l.principale = &f;
    l.AmbianceMP3Recherche = [&m] { m.musique->AmbianceMP3Recherche(); };
    l.AmbianceMP3Liberation = [&m] { m.musique->AmbianceMP3Liberation(); };
    l.PlaylistSuite = [&m] { m.playlist->PlaylistSuite(); };
    // The follow-up of a playback resumes the slideshow, unless the user opened the search screen
    // meanwhile: it stays, and the slideshow waits behind it.
    l.reprise = [&moteur, ecran = d.ecran] {
        if (!ecran->isVisible())
            moteur.Marche_Click();
    };
    l.ouvrirRecherche = [d] { d.ecran->OuvreRecherche_Click(); };
    l.PlaylistAffichage = [&m] { m.playlist->PlaylistAffichage_Click(); };
    l.quitter = [&f] { f.Quitter_Click(); };
    m.lecteur = new FenetreLecteur(m.drapeaux, l, &f);
    m.avi = new FenetreAvi(l, &f);
    pauseOuLectureCommune(f, moteur, *m.lecteur);
    f.enregistrerFenetreAnnexe(m.lecteur);
    f.enregistrerFenetreAnnexe(m.avi);
    // The album window takes the main window's place: the player, always on top, would lie over
    // the page.
    auto& miniAlbum = d.ecran->crochets().miniAlbum;
    // avant copies the old hook before the assignment replaces it. A reference capture would make
    // the new hook call itself.
    miniAlbum = [avant = miniAlbum, lecteur = m.lecteur](const CriteresSelection& criteres) {
        lecteur->CacheLecteur();
        if (avant)
            avant(criteres);
    };

    LiensPrincipaux p;
    p.principale = &f;
    p.Message = f.controles().Message;
    p.MessageBas = f.controles().MessageBas;
    p.pause = [&moteur] { moteur.Pause_Click(); };
    p.reprise = [&moteur] { moteur.Marche_Click(); };
    p.rechercheSelection = [d] { d.curseur->RechercheSelection(); };
    p.effacerPhoto = [d] { d.raccord->affichage().effacer(); };
    p.delaiAmbiance = [&moteur](int n) { moteur.etat.DelaiAmbiance = n; };
    // LecteursPrincipaux is a child of the composition, so it lives as long as the window.
    m.principaux = new LecteursPrincipaux(m.drapeaux, *m.lecteur, *m.avi, p, &m);

    LecteursPrincipaux* j = m.principaux;
    // Only the name, type and year of the displayed item reach the players.
    const auto element = [](const ElementVisu& e) {
        return ElementLecture{e.VisuPhotoNom, e.VisuPhotoType, e.VisuPhotoAnnee};
    };
    LecteursMedia& lecteurs = moteur.lecteurs;
    lecteurs.JoueVideoLecteur = [j, element](const ElementVisu& e, const QString& c) {
        j->JoueVideoLecteur(element(e), c);
    };
    lecteurs.JoueVideoMci = [j, element](const ElementVisu& e, const QString& c) {
        j->JoueVideoMci(element(e), c);
    };
    // The video without a player and the WAV sound do not need the item: the second one plays the
    // path alone.
    lecteurs.VideoSansLecteur = [j](const ElementVisu&, const QString&) { j->VideoSansLecteur(); };
    lecteurs.JoueSonWav = [j](const ElementVisu&, const QString& c) { j->JoueSonWav(c); };
    lecteurs.JoueMusiqueElement = [j, element](const ElementVisu& e, const QString& c) {
        j->JoueMusiqueElement(element(e), c);
    };
    lecteurs.JoueQuickTime = [j, element](const ElementVisu& e, const QString& c) {
        j->JoueQuickTime(element(e), c);
    };

    // The music or the video named on the command line.
    ModesRecherche* modes = d.modes;
    // DirectDemarrage is set before playback starts, so the rest of the start-up sees a direct
    // start.
    f.crochets().demarrerMusique = [j, modes](const QString& fichier) {
        modes->DirectDemarrage = true;
        j->JoueMusiqueDirecte(fichier);
    };
    f.crochets().demarrerVideo = [j, modes](const QString& fichier) {
        modes->DirectDemarrage = true;
        j->JoueVideoDirecte(fichier);
    };
}

void assemblerMusique(FenetrePrincipale& f, const PiecesDiaporama& d, CompositionMedia& m) {
    MoteurDiaporama& moteur = d.raccord->moteur();
    EcranRecherche* ecran = d.ecran;
    ControlesPrincipaux& c = f.controles();
    LiensMusique l;
    l.MessageBas = c.MessageBas;
    l.LabelImage2 = ecran->findChild<QLabel*>(QStringLiteral("LabelImage2"));
    l.Image2 = ecran->findChild<QLabel*>(QStringLiteral("Image2"));
    l.ecranRecherche = ecran;
    l.dossierProgramme = [&f] { return f.etat().dossierProgramme; };
    // Stops the sound by stopping the player returned by MMControl1.
    l.arreterSon = [&m] { m.principaux->MMControl1()->stop(); };
    l.quitterVeille = [d, &moteur] {
        if (d.criteres->VeilleActive)
            moteur.ReveilVeille();
    };
    // The way back from the music list: the slideshow buttons come back, the keyboard focus
    // returns to ClavierBlanc, and the search screen and the playlist close.
    l.retourDiaporama = [&f, ecran, &m] {
        ControlesPrincipaux& c = f.controles();
        for (QWidget* w : {static_cast<QWidget*>(c.Quitter), static_cast<QWidget*>(c.ClavierBlanc),
                           static_cast<QWidget*>(c.OuvreRecherche), static_cast<QWidget*>(c.Arriere),
                           static_cast<QWidget*>(c.Marche)})
            montrer(w, true);
        if (c.ClavierBlanc)
            c.ClavierBlanc->setFocus();
        ecran->hide();
        m.playlist->PlaylistClose_Click();
        c.Message->clear();
        c.MessageBas->clear();
    };
    l.reprise = [&moteur] { moteur.Marche_Click(); };
    l.choisie = [d] {
        d.modes->ModeExplorateur = false;
        d.modes->ModeListeMusique = true;
    };
    // ControleurMusique is built on m.lecteur, so assemblerLecteurs must have run before this
    // point.
    m.musique = new ControleurMusique(m.drapeaux, *m.lecteur, ecran->musiques(), l, &m);
    // The engine's ambiance check is answered by the controller's verifierAmbiance.
    moteur.crochets.musique.AmbianceMP3Recherche = [&m] { m.musique->verifierAmbiance(); };
    ecran->crochets().jouerListeMusique = [&m] { m.musique->MusiquesListeMP3_DblClick(); };
    if (auto* label = ecran->findChild<QLabel*>(QStringLiteral("LabelMusiquesListeRecherche")))
        label->setText(QStringLiteral("   Liste de Musiques :"));

    LiensPlaylist p;
    p.explorateur = ecran->explorateur();
    p.boutonPlaylist = ecran->findChild<QPushButton*>(QStringLiteral("PlaylistAffichage"));
    p.musiques = ecran->musiques();
    p.MessageBas = c.MessageBas;
    p.dossierProgramme = l.dossierProgramme;
    ControleurMusique* musique = m.musique;
    // The playlist reads rows from the controller's music list and plays through the same
    // controller.
    p.ligneMusique = [musique](int i) { return musique->liste().ligne(i); };
    p.jouer = [musique](const QString& chemin) { musique->JoueMusique(chemin); };
    m.playlist = new PanneauPlaylist(m.drapeaux, ecran->playlistFrame(), p, &m);
    if (auto* bouton = ecran->findChild<QPushButton*>(QStringLiteral("PlaylistAffichage")))
        QObject::connect(bouton, &QPushButton::clicked, m.playlist,
                         &PanneauPlaylist::PlaylistAffichage_Click);

    // The settings read at each start: the music flags and the music list.
    const auto lus = f.crochets().reglagesLus;
    // The previous settings hook runs first; the music settings are then applied on every read of
    // the settings.
    f.crochets().reglagesLus = [lus, &f, &m, &moteur](const ReglagesLumeno& r) {
        if (lus)
            lus(r);
        DrapeauxLecture& dr = m.drapeaux;
        // For example, with ConfigCheck12 on and ConfigCheck8 off, ambiance is requested but
        // cannot be activated. Sleep mode always turns the request off.
        dr.MP3AmbianceDemande = r.ConfigCheck12 && !f.etat().modeVeille;
        dr.MusiqueLibre = r.ConfigCheck8;
        dr.MP3AmbianceActivable = dr.MP3AmbianceDemande && dr.MusiqueLibre;
        dr.DeblocagePlayer = r.deblocagePlayer;
        // The first ambiance check comes after 7 photos.
        moteur.etat.DelaiAmbiance = 7;
        // The music list is loaded only when the settings count at least one music.
        if (r.nombreMusiques > 0)
            m.musique->ChargeListeMusiques(r.nombreMusiques);
    };

    if (QMenu* menu = c.Menu) {
        // Above the closing "Quitter", as every entry.
        auto* sous = new QMenu(QStringLiteral("Lecteur musique (et sons)"), menu);
        // When no MenuQuitter action is found, the before action is null and Qt appends the
        // submenu at the end.
        menu->insertMenu(menu->findChild<QAction*>(QStringLiteral("MenuQuitter")), sous);
        sous->setObjectName(QStringLiteral("MenuAmbianceMP32"));
        // Each action is created with the composition as its context and named so that it can be
        // found.
        const auto entree = [sous, &m](const char* nom, const QString& texte, std::function<void()> action) {
            QAction* a = sous->addAction(texte, &m, std::move(action));
            a->setObjectName(QLatin1String(nom));
        };
        entree("AmbianceMP32", QStringLiteral("Départ musiques aléatoires"),
               [&m] { m.musique->AmbianceMP32_Click(); });
        // A running playlist moves on to its next music; otherwise a new random music starts.
        entree("AmbianceMP33", QStringLiteral("Change de Musique"), [&m] {
            if (m.drapeaux.PlaylistDepart)
                m.playlist->PlaylistSuite();
            else
                m.musique->AmbianceMP32_Click();
        });
        entree("ArretMP32", QStringLiteral("Fin  musique  d'ambiance"),
               [&m] { m.musique->ArretMP32_Click(); });
        // The search screen is opened first, because the playlist is shown inside it.
        entree("OuvrePlayListMP32", QStringLiteral("Affichage Playlist MP3 "), [&m, ecran] {
            ecran->OuvreRecherche_Click();
            m.playlist->PlaylistAffichage_Click();
        });
    }
}

} // namespace

void assemblerMedia(FenetrePrincipale& f) {
    const PiecesDiaporama d = piecesDiaporama(f);
    // Without a selection the slideshow pieces are incomplete, and no media part is installed.
    if (!d.selection)
        return;
    assemblerAlbum(f, d);
    // CompositionMedia is a child of the window and holds the players and the music for the
    // window's whole life.
    auto* m = new CompositionMedia(f, d.raccord->moteur());
    assemblerLecteurs(f, d, *m);
    assemblerMusique(f, d, *m);
    assemblerExplorateur(f, d);
}
