#include "AssemblageMedia.h"

#include "AssemblageDiaporama.h"
#include "Boite.h"
#include "CriteresSelection.h"
#include "CurseurSelection.h"
#include "EcranRecherche.h"
#include "FenetreAlbum.h"
#include "FenetrePrincipale.h"
#include "ModesRecherche.h"
#include "RaccordFenetre.h"
#include "Selection.h"

#include <QAction>
#include <QLabel>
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
    f.etatFenetre().hauteurNormale = f.enTwips(album.height());
    f.etatFenetre().largeurNormale = f.enTwips(album.width());
    d.etatSelection->EvitePhotos = 0;
    d.etatSelection->SautDiaporama = decalage - 1;
    montrer(f.controles().OuvreRecherche, true);
    montrer(f.controles().Arriere, true);
    f.show();
    d.ecran->CommenceRechercheDiaporama_Click();
    if (marche)
        d.raccord->moteur().Marche_Click();
}

// The album passage of the main window: five items before the slideshow's place.
void passageMiniAlbum(FenetrePrincipale& f, const PiecesDiaporama& d) {
    ModesRecherche& modes = *d.modes;
    if (modes.ModeCatalogueDepart)
        modes.ModeCatalogue = true;
    MoteurDiaporama& moteur = d.raccord->moteur();
    if (d.criteres->VeilleActive) {
        moteur.ReveilVeille();
        return;
    }
    ControlesPrincipaux& c = f.controles();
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
    d.etatSelection->SautMiniAlbum = std::max(0, d.etatSelection->SautMiniAlbum - 5);
    d.etatSelection->EvitePhotos = std::max(0, d.etatSelection->EvitePhotos - 5);
    d.ecran->CommenceRechercheMiniAlbum_Click();
}

void miniatureClick(FenetrePrincipale& f, const PiecesDiaporama& d) {
    ControlesPrincipaux& c = f.controles();
    if (c.Miniature && c.Miniature->text() != QLatin1String("Modifier")) {
        d.etatSelection->historique.vider();
        d.raccord->moteur().etat.HistoParcours = false;
        d.raccord->moteur().etat.HistoSansSuite = false;
    }
    passageMiniAlbum(f, d);
}

void assemblerAlbum(FenetrePrincipale& f, const PiecesDiaporama& d) {
    LiensAlbum l;
    l.principale = &f;
    CurseurSelection* curseur = d.curseur;
    l.rechercheSelection = [curseur] { curseur->RechercheSelection(); };
    l.suite = [d](int decalage) {
        d.etatSelection->SautDiaporama = decalage;
        d.etatSelection->EvitePhotos = decalage;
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
    d.ecran->crochets().miniAlbum = [&f, album](const CriteresSelection&) {
        album->show();
        album->raise();
        f.hide();
        album->remplirPage();
    };
    QObject::connect(f.controles().Miniature, &QPushButton::clicked, album,
                     [&f, d] { miniatureClick(f, d); });
    if (QMenu* menu = f.controles().Menu) {
        QAction* a =
            menu->addAction(QStringLiteral("Mini-Album"), album, [&f, d] { passageMiniAlbum(f, d); });
        a->setObjectName(QStringLiteral("Mini_Album_Passage"));
    }
}

} // namespace

void assemblerMedia(FenetrePrincipale& f) {
    const PiecesDiaporama d = piecesDiaporama(f);
    if (!d.selection)
        return;
    assemblerAlbum(f, d);
}
