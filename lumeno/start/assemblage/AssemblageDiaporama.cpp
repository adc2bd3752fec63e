#include "AssemblageDiaporama.h"

#include "ActPhoto.h"
#include "AjustementLegendes.h"
#include "AssemblageContextes.h"
#include "Boite.h"
#include "CriteresSelection.h"
#include "CurseurCatalogue.h"
#include "CurseurSelection.h"
#include "EcranConfig.h"
#include "EcranRecherche.h"
#include "FenetrePrincipale.h"
#include "ImagePhoto.h"
#include "ListesRecherche.h"
#include "ModesRecherche.h"
#include "NomsFichiers.h"
#include "PolitiqueGeometrie.h"
#include "RaccordFenetre.h"
#include "Selection.h"
#include "Sqlite.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// Everything the selection and the slideshow share for the life of the window. The search screen
// and the slideshow hold references into it, so they go first when the window closes.
class CompositionDiaporama : public QObject {
public:
    explicit CompositionDiaporama(FenetrePrincipale& f)
        : QObject(&f), selection(base, courant, criteres, etatSelection),
          curseur(selection, courant, criteres, etatSelection, modes) {
        setObjectName(QStringLiteral("CompositionDiaporama"));
    }
    ~CompositionDiaporama() override {
        delete raccord.data();
        delete ecran.data();
    }

    // The selection reads the catalogue through a connection of its own, opened again at each
    // start-up pass (a scan replaces the file).
    SqliteDatabase base;
    ActPhoto courant;
    CriteresSelection criteres;
    EtatSelection etatSelection;
    ModesRecherche modes;
    Selection selection;
    CurseurSelection curseur;
    int nombreEnregistrements = 0;
    // The window as it was when the search screen opened, put back when the screen closes.
    Qt::WindowStates etatAvantRecherche;
    QSize tailleAvantRecherche;
    QPointer<EcranRecherche> ecran;
    QPointer<RaccordFenetre> raccord;

protected:
    // The search screen lays its controls out for the window's width.
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Resize && ecran)
            if (auto* f = qobject_cast<FenetrePrincipale*>(objet)) {
                ecran->disposer(f->largeurTwips());
                AjustementLegendes::ajuster(ecran);
            }
        return QObject::eventFilter(objet, evenement);
    }
};

void ouvrirBase(CompositionDiaporama& d, const QString& chemin) {
    if (!QFileInfo::exists(chemin)) {
        d.base.close();
        return;
    }
    try {
        // The new connection is opened before the old one closes: the selection's copy of the rows
        // is keyed by the connection, and two live connections never share an address.
        SqliteDatabase nouvelle(chemin, SqliteDatabase::Mode::ReadOnly);
        d.base = std::move(nouvelle);
    } catch (const SqliteError&) {
        d.base.close();
    }
}

QStringList sansPremiere(const QStringList& liste) {
    // The start-up lists begin with their blank entry; the search screen adds its own.
    if (!liste.isEmpty() && liste.first().trimmed().isEmpty())
        return liste.mid(1);
    return liste;
}

QStringList racinesCochees(const ReglagesLumeno& r) {
    QStringList racines;
    for (const RacineCatalogue& racine : r.racines) {
        if (!racine.cochee || racine.chemin.isEmpty())
            continue;
        QString chemin = QDir::fromNativeSeparators(racine.chemin);
        while (chemin.size() > 1 && chemin.endsWith(QLatin1Char('/')))
            chemin.chop(1);
        racines << chemin;
    }
    return racines;
}

void reglagesMoteur(MoteurDiaporama& m, const ReglagesLumeno& r, const EtatDemarrage& etat) {
    ReglagesDiaporama& g = m.reglages;
    if (r.AnneeMini <= r.AnneeMaxi) {
        g.AnneeMini = r.AnneeMini;
        g.AnneeMaxi = r.AnneeMaxi;
    }
    g.ConfigCheck7 = r.ConfigCheck7;
    g.ConfigCheck11 = r.ConfigCheck11;
    g.VocaleCheck19 = r.VocaleCheck19;
    g.MusiquePossible = r.ConfigCheck8;
    g.MusiquePermanente = r.ConfigCheck12;
    g.CouleurTexteHtml = r.couleurTexteHtml;
    g.LumenoPresent = etat.programmeVuAuDepart;
    g.visionneusePresente = etat.visionneusePresente;
}

void montrer(QWidget* w, bool visible) {
    if (w)
        w->setVisible(visible);
}

// The lists start-up read go into the search screen and the criteria.
void listesPretes(CompositionDiaporama& d, FenetrePrincipale& f, const ListesRecherche& l) {
    ouvrirBase(d, f.etat().dossierProgramme + QLatin1Char('/') + NomsFichiers::catalogue);
    EcranRecherche& e = *d.ecran;
    e.remplirListe(l.liste, l.positionsTri);
    e.remplirRepertoires(l.choixRepert);
    e.remplirContextes(l.contexteListe);
    e.remplirMots(sansPremiere(l.listeMotDefini));
    e.remplirAnnees(sansPremiere(l.choixAnnee));
    e.remplirMois(sansPremiere(l.choixMois));
    e.contexteExiste(f.demarrage().contexteExiste());
    d.nombreEnregistrements = l.nombreEnregistrements;

    const ReglagesLumeno& r = f.demarrage().reglages();
    std::vector<bool> coches(l.choixRepert.size(), true);
    for (qsizetype i = 0; i < l.repertRetenu.size() && i < qsizetype(coches.size()); ++i)
        coches[i] = l.repertRetenu[i];
    d.criteres.RepertChoix = l.choixRepert;
    d.criteres.retenir(coches);
    d.criteres.Racines = racinesCochees(r);
    d.criteres.VideoAutorisee = r.ConfigCheck6;
    d.modes.ModeCatalogueDepart = f.etat().programmeVuAuDepart;
    d.modes.ModeCatalogue = f.etat().presence.programme;
    reglagesMoteur(d.raccord->moteur(), r, f.etat());
}

// The first slideshow after start-up: the start-up criteria, the whole catalogue from its start.
void premiereSelection(CompositionDiaporama& d, FenetrePrincipale& f) {
    const CriteresDepart& c = f.demarrage().criteres();
    CriteresSelection& s = d.criteres;
    s.AnneeRecherche = c.anneeRecherche;
    s.MoisRecherche = c.moisRecherche;
    s.MotRecherche = c.motRecherche;
    s.MotListe.clear();
    s.preparerMots();
    s.TriDepart = 0;
    s.VeilleActive = f.etat().veilleActive;
    d.etatSelection.ModeMiniAlbum = false;
    d.etatSelection.SautDiaporama = c.sautDiaporama;
    if (!c.contexteDemarrage.isEmpty())
        s.ContexteDemarrage = c.contexteDemarrage;
    d.selection.ouvrir();
    s.choisirContexte(f.demarrage().grilleContextes(),
                      c.contexteChoisi.isEmpty() ? QString(kAucunContexte) : c.contexteChoisi);
    d.curseur.RechercheSelection();
    // A pause left by the configuration screen (the scan of a first start) must not hold the new
    // slideshow that start-up runs next.
    d.raccord->moteur().etat.EnPause = 0;
}

// The search screen needs at least 8000 × 14060 twips; a minimised window comes back first.
void agrandirPourRecherche(CompositionDiaporama& d, FenetrePrincipale& f) {
    d.etatAvantRecherche = f.windowState();
    if (f.isMinimized())
        f.setWindowState(f.windowState() & ~Qt::WindowMinimized);
    d.tailleAvantRecherche = f.size();
    if (f.windowState() == Qt::WindowNoState)
        PolitiqueGeometrie::redimensionner(&f, std::max(f.width(), f.enPixels(14060)),
                                           std::max(f.height(), f.enPixels(8000)));
}

void restaurerApresRecherche(CompositionDiaporama& d, FenetrePrincipale& f) {
    if (!d.tailleAvantRecherche.isValid())
        return;
    f.setWindowState(d.etatAvantRecherche);
    if (d.etatAvantRecherche == Qt::WindowNoState)
        PolitiqueGeometrie::redimensionner(&f, d.tailleAvantRecherche.width(),
                                           d.tailleAvantRecherche.height());
    d.tailleAvantRecherche = {};
}

// A search start: the slideshow stands on its first item until play is pressed.
void demarrerDiaporama(CompositionDiaporama& d, FenetrePrincipale& f) {
    restaurerApresRecherche(d, f);
    ControlesPrincipaux& c = f.controles();
    MoteurDiaporama& m = d.raccord->moteur();
    montrer(c.Quitter, true);
    montrer(c.ClavierBlanc, true);
    c.Message->setText(QStringLiteral(" Recherche "));
    c.MessageBas->clear();
    montrer(c.HScroll1, false);
    montrer(c.Marche3, true);
    c.Timer1->stop();
    montrer(c.OuvreRecherche, true);
    montrer(c.Miniature, true);
    montrer(c.Arriere, true);
    montrer(c.OuvreConfig, false);
    m.etat.EnPause = 0;
    montrer(c.Marche, true);
    montrer(c.Pause, false);
    if (c.ClavierBlanc)
        c.ClavierBlanc->setFocus();
    d.curseur.RechercheSelection();
    m.AffichageDiaporama();
}

void diaporamaAleatoire(CompositionDiaporama& d, FenetrePrincipale& f) {
    restaurerApresRecherche(d, f);
    ControlesPrincipaux& c = f.controles();
    c.Message->setText(QStringLiteral("Diaporama Aléatoire "));
    c.MessageBas->setText(QStringLiteral("Lancement d'un diaporama aléatoire sur l'ensemble des photos."));
    d.modes.ModeAleatoire = true;
    c.Timer1->start();
    for (QWidget* w :
         {static_cast<QWidget*>(c.OuvreRecherche), static_cast<QWidget*>(c.Miniature),
          static_cast<QWidget*>(c.Arriere), static_cast<QWidget*>(c.Pause), static_cast<QWidget*>(c.HScroll1),
          static_cast<QWidget*>(c.Quitter), static_cast<QWidget*>(c.ClavierBlanc)})
        montrer(w, true);
    for (QWidget* w : {static_cast<QWidget*>(c.OuvreConfig), static_cast<QWidget*>(c.Marche),
                       static_cast<QWidget*>(c.Marche3)})
        montrer(w, false);
    d.raccord->moteur().etat.EnPause = 0;
    d.curseur.TirageAleatoire();
}

// Opening the search screen: the slideshow pauses and the window gives the screen its room.
void ouvertureFenetre(CompositionDiaporama& d, FenetrePrincipale& f) {
    agrandirPourRecherche(d, f);
    f.etatFenetre().etiquettes = true;
    ControlesPrincipaux& c = f.controles();
    for (const char* nom : {"Frame1", "Frame3"})
        if (QWidget* e = f.ecran(QLatin1String(nom)))
            e->hide();
    d.raccord->moteur().Pause_Click();
    if (c.Marche3)
        c.Marche3->setText(QStringLiteral("=>"));
    if (c.Miniature)
        c.Miniature->setText(QStringLiteral("&MiniAlbum"));
    for (QWidget* w : {static_cast<QWidget*>(c.HScroll1), static_cast<QWidget*>(c.Marche3),
                       static_cast<QWidget*>(c.Marche), static_cast<QWidget*>(c.Arriere),
                       static_cast<QWidget*>(c.OuvreConfig), static_cast<QWidget*>(c.OuvreRecherche),
                       static_cast<QWidget*>(c.Miniature), static_cast<QWidget*>(c.ClavierBlanc),
                       static_cast<QWidget*>(c.Quitter), static_cast<QWidget*>(c.Pause)})
        montrer(w, false);
    c.Message->clear();
    c.MessageBas->clear();
    d.raccord->affichage().effacer();
}

void annulation(CompositionDiaporama& d, FenetrePrincipale& f) {
    restaurerApresRecherche(d, f);
    ControlesPrincipaux& c = f.controles();
    for (QWidget* w : {static_cast<QWidget*>(c.Quitter), static_cast<QWidget*>(c.ClavierBlanc),
                       static_cast<QWidget*>(c.OuvreRecherche), static_cast<QWidget*>(c.Marche),
                       static_cast<QWidget*>(c.Arriere)})
        montrer(w, true);
    if (c.ClavierBlanc)
        c.ClavierBlanc->setFocus();
    // Play: the slideshow resumes where it stood.
    d.raccord->moteur().Marche_Click();
}

// A record that cannot be read says so on top; anything worse than a missing row also says, below,
// where to go, stops the slideshow there and ticks the music box of the configuration.
void erreurLecture(CompositionDiaporama& d, FenetrePrincipale& f, int erreur, const ActPhoto& fiche) {
    ControlesPrincipaux& c = f.controles();
    c.Message->setText(MessagesLectureBdd::message(erreur, fiche));
    if (erreur == LectureBdd::PasDeLigneCourante)
        return;
    c.MessageBas->setText(MessagesLectureBdd::messageBas());
    d.raccord->moteur().Pause_Click();
    if (QWidget* config = f.ecran(QStringLiteral("Frame1")))
        if (auto* musique = config->findChild<QCheckBox*>(QStringLiteral("ConfigCheck8")))
            musique->setChecked(true);
}

bool lireFiche(CompositionDiaporama& d, FenetrePrincipale& f, int tri, ActPhoto& fiche) {
    if (!d.base.isOpen())
        return false;
    try {
        CurseurCatalogue lecteur(d.base);
        lecteur.ouvrirPosition(tri);
        const LectureBdd lecture = lecteur.BddLit(fiche);
        if (!lecture.ok())
            erreurLecture(d, f, lecture.erreur, fiche);
        return lecture.ok();
    } catch (const SqliteError&) {
        return false;
    }
}

// After an automatic restart the search screen shows the new start date.
void ecranRelance(EcranRecherche& e, const QString& annee, const QString& mois) {
    if (auto* a = e.findChild<QComboBox*>(QStringLiteral("ChoixAnnee")))
        a->setEditText(annee);
    if (auto* m = e.findChild<QComboBox*>(QStringLiteral("ChoixMois")))
        m->setEditText(mois);
    if (auto* mot = e.findChild<QLineEdit*>(QStringLiteral("ChoixMot")))
        mot->clear();
    e.selectionnerEntreeListe(0);
}

void crochetsEcran(CompositionDiaporama& d, FenetrePrincipale& f) {
    EcranRecherche::Crochets k;
    k.ouvertureFenetre = [&d, &f] { ouvertureFenetre(d, f); };
    k.annulation = [&d, &f] { annulation(d, f); };
    k.diaporama = [&d, &f](const CriteresSelection&) { demarrerDiaporama(d, f); };
    k.aleatoire = [&d, &f] { diaporamaAleatoire(d, f); };
    k.ouvrirConfiguration = [&f] {
        if (f.crochetsFenetre().ouvrirConfiguration)
            f.crochetsFenetre().ouvrirConfiguration();
    };
    // The mouse-up that ends a double-click on the list lands on the photo: it must not end a zoom
    // rectangle there.
    k.ignorerRelachementPhoto = [&d] { d.raccord->affichage().etat().IgnoreRelache = true; };
    // The reset puts the photo back at its fitted size, a zoom in progress or not.
    k.finZoom = [&d] { d.raccord->affichage().ZoomAnnule(); };
    // The slideshow's replay state starts afresh with the screen; the help screen gives way.
    k.ouvertureDiaporama = [&d] {
        EtatDiaporama& e = d.raccord->moteur().etat;
        e.HistoParcours = false;
        e.HistoSansSuite = false;
        if (d.raccord->moteur().crochets.ecrans.annulerAide)
            d.raccord->moteur().crochets.ecrans.annulerAide();
    };
    k.lireFiche = [&d, &f](int tri, ActPhoto& fiche) { return lireFiche(d, f, tri, fiche); };
    k.reactionCompagnon = [&f] {
        if (f.crochetsFenetre().pauseCompagnon)
            f.crochetsFenetre().pauseCompagnon();
    };
    d.selection.installerReaction([&f] {
        if (f.crochetsFenetre().accepteCompagnon)
            f.crochetsFenetre().accepteCompagnon();
    });
    k.ouvrirEditeurContextes = assemblerEditeurContextes(f, [&d](const QStringList& noms) {
        d.ecran->remplirContextes(noms.value(0) == kAucunContexte ? noms.mid(1) : noms);
    });
    d.ecran->installerCrochets(std::move(k));
}

// A selection that could not read the catalogue says so, with the item still on screen below; the
// screen saver cannot go on and ends; a missing catalogue file gets its own box.
void echecSelection(CompositionDiaporama& d, FenetrePrincipale& f, int erreur) {
    const EtatDemarrage& etat = f.etat();
    if (etat.musiqueLigneCommande || etat.videoLigneCommande || d.modes.ModeExplorateur)
        return;
    ControlesPrincipaux& c = f.controles();
    const ElementVisu& v = d.raccord->moteur().visu;
    c.Message->setText(MessagesSelection::message());
    c.MessageBas->setText(v.VisuPhotoNom + QLatin1Char('.') + v.VisuPhotoType);
    c.Message->repaint();
    c.MessageBas->repaint();
    if (etat.veilleActive) {
        f.Fenetre();
        Boite::information(MessagesSelection::titreVeille(), MessagesSelection::veille());
        f.Quitter_Click();
        return;
    }
    if (erreur == Selection::kErreurBaseAbsente)
        Boite::information(MessagesSelection::titreBaseAbsente(), MessagesSelection::baseAbsente());
}

// Every item the current selection would show, walked by a cursor of its own over a copy of the
// criteria: the slideshow's own place in the selection does not move.
std::vector<ElementVisu> selectionEntiere(CompositionDiaporama& d) {
    std::vector<ElementVisu> elements;
    if (d.modes.ModeExplorateur || !d.base.isOpen())
        return elements;
    ActPhoto courant;
    CriteresSelection criteres = d.criteres;
    criteres.ContexteDemarrage.reset();
    EtatSelection etat;
    ModesRecherche modes = d.modes;
    Selection selection(d.base, courant, criteres, etat);
    const CurseurSelection curseur(selection, courant, criteres, etat, modes);
    if (!selection.ouvrir())
        return elements;
    while (selection.RechercheSelection() == Selection::Resultat::Trouve) {
        elements.push_back(curseur.enregistrementCourant());
        if (etat.BddEOF)
            break;
    }
    return elements;
}

void crochetsCurseur(CompositionDiaporama& d, FenetrePrincipale& f) {
    d.curseur.nombreEnregistrements = [&d] { return d.nombreEnregistrements; };
    d.curseur.ecranRelance = [&d](const QString& annee, const QString& mois) {
        ecranRelance(*d.ecran, annee, mois);
    };
    d.curseur.motVeille = [&f] { return f.demarrage().veille().mot; };
    d.curseur.erreurSelection = [&d, &f](int erreur) { echecSelection(d, f, erreur); };
    d.selection.installerErreurLecture(
        [&d, &f](int erreur, const ActPhoto& fiche) { erreurLecture(d, f, erreur, fiche); });
}

void crochetsDemarrage(CompositionDiaporama& d, FenetrePrincipale& f) {
    CrochetsDemarrage& h = f.crochets();
    h.rechercheSelection = [&d, &f] { premiereSelection(d, f); };
    h.appliquerContexte = [&d](const QString& contexte) {
        d.criteres.ContexteDemarrage = contexte;
        d.criteres.ContexteChoisi = contexte;
    };
    h.marche3 = [&d] { d.raccord->moteur().Marche3_Click(); };
    h.afficherDeNouveau = [&d] {
        const ElementVisu& v = d.raccord->moteur().visu;
        if (!v.VisuPhotoNom.isEmpty())
            d.raccord->affichage().afficher(v.VisuPhotoRep + QLatin1Char('/') + v.VisuPhotoNom +
                                            QLatin1Char('.') + v.VisuPhotoType);
    };
    h.afficherPhoto = [&d, &f](const QString& fichier) {
        // The displayed item, for the actions on it (the editor of "Modifier", the pop-up menu).
        const QFileInfo info(fichier);
        ElementVisu& v = d.raccord->moteur().visu;
        v = ElementVisu{};
        v.VisuPhotoNom = info.completeBaseName();
        v.VisuPhotoRep = info.absolutePath();
        v.VisuPhotoType = info.suffix();
        d.raccord->affichage().afficher(fichier);
        f.controles().MessageBas->setText(QFileInfo(fichier).fileName());
    };
}

} // namespace

void assemblerDiaporama(FenetrePrincipale& f) {
    auto* d = new CompositionDiaporama(f);
    d->ecran = new EcranRecherche(d->criteres, d->etatSelection, d->modes, d->selection,
                                  f.demarrage().grilleContextes());
    EcranRecherche* ecran = d->ecran;
    f.installerEcran(QStringLiteral("Frame2"), ecran, [ecran] { ecran->AnnulRecherche_Click(); });
    crochetsEcran(*d, f);
    crochetsCurseur(*d, f);

    d->raccord = new RaccordFenetre(f, d->curseur);
    d->raccord->moteur().crochets.html.selectionEntiere = [d] { return selectionEntiere(*d); };
    // Play while a screen is open closes it through the screen's own cancel.
    CrochetsEcrans& annuler = d->raccord->moteur().crochets.ecrans;
    annuler.annulerRecherche = [ecran] { ecran->AnnulRecherche_Click(); };
    annuler.annulerConfig = [&f] {
        if (auto* config = qobject_cast<EcranConfig*>(f.ecran(QStringLiteral("Frame1"))))
            config->AnnulConfig_Click();
    };

    CrochetsFenetre& w = f.crochetsFenetre();
    w.listesPretes = [d, &f](const ListesRecherche& l) { listesPretes(*d, f, l); };
    w.ouvrirRecherche = [ecran] { ecran->OuvreRecherche_Click(); };
    w.oublierMotsRecherche = [d] {
        for (QString& mot : d->criteres.MotsRecherche)
            mot.clear();
        d->criteres.VeilleActive = false;
    };
    w.rechercheEtDiaporama = [ecran] { ecran->CommenceRechercheDiaporama_Click(); };
    QObject::connect(f.controles().OuvreRecherche, &QPushButton::clicked, ecran,
                     &EcranRecherche::OuvreRecherche_Click);
    f.ajouterEntreeMenu(
        QStringLiteral("MenuRecherche"), QStringLiteral("Recherche"),
        [ecran] { ecran->OuvreRecherche_Click(); }, true);
    crochetsDemarrage(*d, f);
    // The album window is not part of the program yet: its button stays greyed until the album's
    // assembly connects and enables it.
    f.controles().Miniature->setEnabled(false);
    f.installEventFilter(d);
    ecran->disposer(f.largeurTwips());
    AjustementLegendes::ajuster(ecran);
}

PiecesDiaporama piecesDiaporama(FenetrePrincipale& f) {
    auto* d = static_cast<CompositionDiaporama*>(
        f.findChild<QObject*>(QStringLiteral("CompositionDiaporama"), Qt::FindDirectChildrenOnly));
    if (!d)
        return {};
    return {&d->selection, &d->courant, &d->etatSelection, &d->criteres,
            &d->modes,     &d->curseur, d->ecran,          d->raccord};
}
