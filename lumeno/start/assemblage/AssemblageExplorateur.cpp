#include "ActPhoto.h"
#include "AssemblageDiaporama.h"
#include "AssemblageMedia.h"
#include "CriteresSelection.h"
#include "EcranRecherche.h"
#include "FenetrePrincipale.h"
#include "FichiersExplorateur.h"
#include "ModesRecherche.h"
#include "PanneauExplorateur.h"
#include "PolitiqueGeometrie.h"
#include "RaccordFenetre.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

void montrer(QWidget* w, bool visible) {
    if (w)
        w->setVisible(visible);
}

void legende(QPushButton* b, const QString& texte) {
    if (b)
        b->setText(texte);
}

// One step of the folder slideshow: the file at PositionFichier is shown by the slideshow's display
// routine as if the catalogue had delivered it, then the position moves on.
void explorateurSuivant(FenetrePrincipale& f, const PiecesDiaporama& d, PanneauExplorateur& panneau) {
    ControlesPrincipaux& c = f.controles();
    MoteurDiaporama& moteur = d.raccord->moteur();
    EtatDiaporama& e = moteur.etat;
    QListWidget* fichiers = panneau.File4();
    if (e.PositionFichier > 0) {
        legende(c.Arriere, QStringLiteral("<="));
    } else {
        e.PositionFichier = 0;
        legende(c.Arriere, QStringLiteral("   "));
        if (c.ClavierBlanc)
            c.ClavierBlanc->setFocus();
    }
    if (fichiers->count() < e.PositionFichier + 1) {
        // Asked past the folder's last file: the user is told the folder is done.
        legende(c.Marche3, QStringLiteral("   "));
        if (c.Message)
            c.Message->setText(QStringLiteral("Fin du diaporama."));
        if (c.MessageBas)
            c.MessageBas->setText(QStringLiteral("Limite maxi de ce dossier."));
        return;
    }
    const QString nom = fichiers->item(e.PositionFichier)->text();
    const QString extension = FichiersExplorateur::normaliser(FichiersExplorateur::extension(nom));
    // A name without extension is passed over like any file the slideshow does not show.
    if (!extension.isEmpty() && FichiersExplorateur::affichable(extension)) {
        ActPhoto& courant = *d.courant;
        courant = ActPhoto{};
        courant.Rep = panneau.dossier();
        courant.Nom = FichiersExplorateur::nomSansExtension(nom);
        courant.Type = extension;
        moteur.AffichageDiaporama();
    }
    ++e.PositionFichier;
    const bool epuise = fichiers->count() < e.PositionFichier + 1;
    legende(c.Marche3, epuise ? QStringLiteral("   ") : QStringLiteral("=>"));
    if (epuise) {
        if (e.ExplorateurEnMarche)
            moteur.Pause_Click();
        return;
    }
    if (e.ExplorateurEnMarche)
        return;
    if (e.PasAPas) {
        e.PasAPas = false;
        return;
    }
    e.ExplorateurEnMarche = true;
    moteur.affichageEnMarche();
}

// A double-click on a file: the slideshow of its folder, standing on that file.
void diaporamaDepuis(FenetrePrincipale& f, const PiecesDiaporama& d, int position) {
    ControlesPrincipaux& c = f.controles();
    MoteurDiaporama& moteur = d.raccord->moteur();
    const EtatFenetre& ef = f.etatFenetre();
    if (!f.isMaximized() && !f.isFullScreen() && ef.hauteurNormale > 10 && ef.largeurNormale > 10)
        PolitiqueGeometrie::redimensionner(&f, f.enPixels(ef.largeurNormale), f.enPixels(ef.hauteurNormale));
    d.modes->ModeExplorateur = true;
    d.modes->ModeCatalogue = false;
    moteur.etat.DirectDemarrageAvi = false;
    d.ecran->hide();
    montrer(c.Quitter, true);
    moteur.Pause_Click();
    montrer(c.Marche, true);
    montrer(c.ClavierBlanc, true);
    if (c.ClavierBlanc)
        c.ClavierBlanc->setFocus();
    montrer(c.Marche3, true);
    montrer(c.Pause, false);
    montrer(c.HScroll1, false);
    // Photos are edited in the external editor from here, when there is one.
    legende(c.Miniature, QStringLiteral("Modifier"));
    montrer(c.Miniature, f.etat().editeurPresent);
    montrer(c.OuvreConfig, !f.etat().editeurPresent);
    montrer(c.Arriere, true);
    montrer(c.OuvreRecherche, true);
    moteur.etat.PositionFichier = position;
    moteur.etat.PasAPas = true;
    moteur.Marche_Click();
}

} // namespace

void assemblerExplorateur(FenetrePrincipale& f, const PiecesDiaporama& d) {
    EcranRecherche* ecran = d.ecran;
    LiensExplorateur l;
    l.Image2 = ecran->findChild<QLabel*>(QStringLiteral("Image2"));
    l.LabelImage2 = ecran->findChild<QLabel*>(QStringLiteral("LabelImage2"));
    l.racine = [d] { return d.criteres->Racines.value(0); };
    l.ecranVisible = [ecran] { return ecran->isVisible(); };
    l.fichierChoisi = [d] {
        d.modes->ModeExplorateur = true;
        d.modes->ModeListeMusique = false;
    };
    l.diaporama = [&f, d](int position) { diaporamaDepuis(f, d, position); };
    auto* panneau = new PanneauExplorateur(ecran->explorateur(), l, ecran);

    d.raccord->moteur().crochets.explorateur.explorateurSuivant = [&f, d, panneau] {
        explorateurSuivant(f, d, *panneau);
    };
    // "Recherche et Diaporama" (or the album start) after a file was chosen: its folder's slideshow.
    ecran->crochets().diaporamaExplorateur = [&f, d, panneau] {
        diaporamaDepuis(f, d, std::max(0, panneau->File4()->currentRow()));
    };
    f.crochets().pointerExplorateur = [panneau](const QString& dossier) { panneau->pointer(dossier); };
}
