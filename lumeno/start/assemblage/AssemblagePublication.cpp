/*
 * Wires the HTML album generator, the export of photos and the web browser into the main window
 * once the slideshow exists. installerEcransPublication installs the HTML screen and the browser
 * as named screens. assemblerPublication, which needs the window's RaccordFenetre, then builds a
 * PilotageHtml, a PilotageExport and a PilotageWeb, each fed a Liens structure of lambdas on the
 * window. It plugs them into the slideshow's hooks so the slideshow drives page generation and
 * copying item by item. Each part is skipped when its screen is missing, and each controller,
 * parented to the window, is reached from menu entries added under fixed object names.
 */
#include "AssemblagePublication.h"

#include "CheminMedia.h"
#include "Chemins.h"
#include "DiapositiveTexte.h"
#include "EcranAide.h"
#include "EcranHtml.h"
#include "EcranRecherche.h"
#include "FenetrePrincipale.h"
#include "MiniatureHtml.h"
#include "NavigateurWeb.h"
#include "PilotageExport.h"
#include "PilotageHtml.h"
#include "PilotageWeb.h"
#include "RaccordFenetre.h"
#include "TexteAide.h"
#include "TexteFichier.h"
#include "TypesMedia.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTimer>

namespace {

// Same trimming as the first root elsewhere: "D:/Album/" gives "D:/Album", a lone "/" is kept.
QString racine(FenetrePrincipale& f) {
    QString r = QDir::fromNativeSeparators(f.demarrage().reglages().racines[0].chemin);
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

FicheHtml ficheHtml(const ElementVisu& v) {
    FicheHtml f;
    f.nom = v.VisuPhotoNom;
    f.rep = v.VisuPhotoRep;
    f.type = v.VisuPhotoType;
    f.clef = v.VisuPhotoClef;
    f.mots = v.VisuPhotoMots;
    f.annee = v.VisuPhotoAnnee;
    f.mois = v.VisuPhotoMois;
    // A blank or non-numeric value gives 0, since QString::toInt returns 0 when it fails.
    f.rab = v.VisuPhotoRab.trimmed().toInt();
    return f;
}

NomExport::Element elementExport(const ElementVisu& v) {
    NomExport::Element e;
    e.rep = v.VisuPhotoRep;
    e.nom = v.VisuPhotoNom;
    e.type = v.VisuPhotoType;
    e.clef = v.VisuPhotoClef;
    e.mots = v.VisuPhotoMots;
    e.annee = v.VisuPhotoAnnee;
    e.mois = v.VisuPhotoMois;
    e.valide = v.VisuPhotoValide;
    return e;
}

// The real path of the item's file, built from its folder, name and type.
QString fichier(const ElementVisu& v) {
    return CheminMedia::fichierReel(v.VisuPhotoRep, v.VisuPhotoNom, v.VisuPhotoType);
}

// The comment as its text slide shows it. A comment typed in another editor may be UTF-8 without
// its byte-order mark: valid UTF-8 is read as such.
QString commentaire(const ElementVisu& v) {
    // An unreadable file gives an empty comment.
    QFile f(fichier(v));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray octets = f.readAll();
    QStringList lignes = TexteFichier::decoder(octets);
    // Without a byte-order mark, the bytes are decoded as strict UTF-8. If that works and the text
    // is shorter than the bytes, multi-byte characters are present, and the file is decoded again
    // as UTF-8. "été" is 5 bytes and 3 characters, so it is re-read; pure ASCII keeps the first
    // decoding.
    if (!octets.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString texte = utf8.decode(octets);
        if (!utf8.hasError() && texte.size() != octets.size())
            lignes = TexteFichier::decoder("\xEF\xBB\xBF" + octets);
    }
    // Only the text part of the slide's split is returned.
    return DiapositiveTexte::decouper(lignes).texte;
}

// The explorer's file list of the search screen, when the program has one.
void explorateur(FenetrePrincipale& f, bool actif, const QString& bulle) {
    // Acts only when the search screen exists and has a child named File4; otherwise nothing
    // changes.
    if (QWidget* recherche = f.ecran(QStringLiteral("Frame2")))
        if (auto* liste = recherche->findChild<QWidget*>(QStringLiteral("File4"))) {
            liste->setEnabled(actif);
            liste->setToolTip(bulle);
        }
}

// An existing submenu with that object name is reused, so a second call adds no duplicate.
QMenu* sousMenu(QMenu* menu, const char* nom, const QString& texte) {
    if (auto* m = menu->findChild<QMenu*>(QLatin1String(nom)))
        return m;
    QMenu* m = menu->addMenu(texte);
    m->setObjectName(QLatin1String(nom));
    return m;
}

// The items of the current selection as the album made in one go takes them: photos, comments with
// their text, films and sounds (QuickTime films have no page, as in the slideshow).
QList<AlbumUnePasse::Element> elementsAlbum(const CrochetsHtml& html) {
    // Empty when the slideshow gives no selectionEntiere hook.
    QList<AlbumUnePasse::Element> elements;
    if (!html.selectionEntiere)
        return elements;
    for (const ElementVisu& v : html.selectionEntiere()) {
        AlbumUnePasse::Element e;
        e.fiche = ficheHtml(v);
        switch (TypesMedia::genre(v.VisuPhotoType)) {
        case TypesMedia::Genre::Photo:
            e.genre = AlbumUnePasse::Genre::Photo;
            break;
        case TypesMedia::Genre::Texte:
            e.genre = AlbumUnePasse::Genre::Texte;
            e.commentaire = commentaire(v);
            break;
        case TypesMedia::Genre::QuickTime:
            // continue skips the append below, so QuickTime items never reach the album.
            continue;
        case TypesMedia::Genre::VideoAvi:
        case TypesMedia::Genre::VideoMpeg:
        case TypesMedia::Genre::Son:
        case TypesMedia::Genre::Musique:
            e.genre = AlbumUnePasse::Genre::Media;
            break;
        }
        elements << e;
    }
    return elements;
}

// Unlike the tools' in-service list, unticked roots are kept here; only empty paths are dropped,
// and final separators are removed.
QStringList racines(FenetrePrincipale& f) {
    QStringList l;
    for (const RacineCatalogue& r : f.demarrage().reglages().racines)
        if (!r.chemin.isEmpty())
            l << Chemins::sansSeparateurFinal(QDir::fromNativeSeparators(r.chemin));
    return l;
}

// What the generator's and the export's screens both ask of the window.
template <typename Liens> void liensCommuns(Liens& l, FenetrePrincipale& f, RaccordFenetre& r) {
    MoteurDiaporama& m = r.moteur();
    l.effacerPhoto = [&r] { r.affichage().effacer(); };
    l.pauseDiaporama = [&m] { m.Pause_Click(); };
    l.repriseDiaporama = [&m] { m.Marche_Click(); };
    l.ouvrirRecherche = [&f] {
        if (f.crochetsFenetre().ouvrirRecherche)
            f.crochetsFenetre().ouvrirRecherche();
    };
    l.explorateur = [&f](bool actif, const QString& bulle) { explorateur(f, actif, bulle); };
}

template <typename Action> void entree(QMenu* menu, const char* nom, const QString& texte, Action action) {
    QAction* a = menu->addAction(texte, action);
    a->setObjectName(QLatin1String(nom));
}

// Skipped when Frame3 is not an EcranHtml.
void assemblerHtml(FenetrePrincipale& f, RaccordFenetre& r) {
    auto* ecran = qobject_cast<EcranHtml*>(f.ecran(QStringLiteral("Frame3")));
    if (!ecran)
        return;
    MoteurDiaporama& m = r.moteur();
    LiensHtml l;
    l.racine = [&f] { return racine(f); };
    l.dossierProgramme = [&f] { return f.etat().dossierProgramme; };
    l.couleurTexteHtml = [&f] { return f.demarrage().reglages().couleurTexteHtml; };
    l.veilleActive = [&f] { return f.etat().veilleActive; };
    l.quitterVeille = [&m] { m.ReveilVeille(); };
    liensCommuns(l, f, r);
    // Slows a fast slideshow for the generator: an interval of 2000 ms becomes 4000 ms with the
    // scroll bar at 4, while 6000 ms is left alone.
    l.ralentir = [&f] {
        ControlesPrincipaux& c = f.controles();
        if (c.Timer1->interval() < 4000) {
            c.HScroll1->setValue(4);
            c.Timer1->setInterval(4000);
        }
    };
    l.messages = [&f](const QString& haut, const QString& bas) {
        f.controles().Message->setText(haut);
        f.controles().MessageBas->setText(bas);
    };
    l.curseurAttente = [](bool attente) {
        if (attente)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    l.selection = [&m] { return elementsAlbum(m.crochets.html); };
    l.racines = [&f] { return racines(f); };
    // The pages show the photos about as large as the window shows them.
    l.boitePhotos = [&f] { return (f.size() * 0.8).expandedTo(QSize(320, 240)); };
    // The controller is parented to the window; assemblerWeb later finds it by type to learn the
    // last project.
    auto* p = new PilotageHtml(ecran, std::move(l), &f);

    CrochetsDiaporama& k = m.crochets;
    k.html.generateurActif = [p] { return p->actif(); };
    // The thumbnail page shows each photo's thumbnail: one is made when the photo has none yet.
    k.html.preparerCheminsHtml = [p, &f](const ElementVisu& v) {
        // A thumbnail is ensured only for photos, and only when the project's option3 is off.
        if (!p->generateur().projet().option3 &&
            TypesMedia::genre(v.VisuPhotoType) == TypesMedia::Genre::Photo)
            MiniatureHtml::assurer(racine(f), v.VisuPhotoRep, v.VisuPhotoNom, v.VisuPhotoType, fichier(v));
    };
    k.html.GenerateurHtmlPhoto = [p, &r](const ElementVisu& v) {
        // Each page uses the size the photo currently has on screen.
        const Ajustement::Geometrie& g = r.affichage().geometrie();
        p->photo(ficheHtml(v), g.largeur, g.hauteur);
    };
    k.html.GenerateurHtmlMedia = [p](const ElementVisu& v) { p->media(ficheHtml(v)); };
    k.html.GenerateurHtmlTexte = [p, &r](const ElementVisu& v) {
        const Ajustement::Geometrie& g = r.affichage().geometrie();
        p->texte(ficheHtml(v), g.largeur, g.hauteur, commentaire(v));
    };
    k.html.GenerateurHtmlFin = [p] { p->GenerateurHtmlFin_Click(); };

    // Any stop hook already in place is kept and called after the generator has stopped silently,
    // so the stop hooks form a chain.
    const auto arreter = f.crochetsFenetre().arreterHtml;
    f.crochetsFenetre().arreterHtml = [p, arreter] {
        p->arretSilencieux();
        if (arreter)
            arreter();
    };

    QMenu* menu = sousMenu(f.controles().Menu, "MenuGenerateurHtml",
                           QStringLiteral("Générateur de Pages Html (et CD)"));
    entree(menu, "GenerateurHtml", QStringLiteral("Départ du Générateur (Création d'un CD possible)"),
           [p] { p->GenerateurHtml_Click(); });
    entree(menu, "GenerateurHtmlFin", QStringLiteral("Arrêt du Générateur de Pages Html"),
           [p] { p->GenerateurHtmlFin_Click(); });
}

// The export prepared on the help screen in its export mode: the destination in its folder lists,
// the word, and the counter with its first number and step.
class ModeExport : public QObject, public ModeDelegue {
public:
    // Parented to the PilotageExport, so it is deleted with it; the help screen gets only its raw
    // pointer.
    explicit ModeExport(PilotageExport& pilotage) : QObject(&pilotage), pilotage_(pilotage) {}

    void ouvrir(EcranAide& ecran) override {
        ecran.montrerMode(PilotageExport::titre(), PilotageExport::texteAide(),
                          EcranAide::Champs::MotEtCompteur);
    }
    // Copies the help screen's fields into the export settings as text, so the first number and
    // the step are passed unparsed.
    void valider(EcranAide& ecran) override {
        ExportDocuments::Reglages r;
        r.dossier = ecran.dossierChoisi();
        r.mot = ecran.AideAjoutTexte->text();
        r.avecCompteur = ecran.AideCompteurCheck->isChecked();
        r.premier = ecran.AideAjoutCompteurDebut->text();
        r.pas = ecran.AideAjoutCompteurPas->text();
        // A folder refused keeps the screen open, its explanations and "Annuler" back for another choice.
        if (!pilotage_.valider(r))
            ouvrir(ecran);
    }
    // Cancelling the help screen cancels the prepared export.
    void annuler(EcranAide&) override { pilotage_.annuler(); }

private:
    PilotageExport& pilotage_;
};

// Skipped when Frame6 is not an EcranAide, since the export is set up on that screen.
void assemblerExport(FenetrePrincipale& f, RaccordFenetre& r) {
    auto* aide = qobject_cast<EcranAide*>(f.ecran(QStringLiteral("Frame6")));
    if (!aide)
        return;
    MoteurDiaporama& m = r.moteur();
    LiensExport l;
    liensCommuns(l, f, r);
    l.ouvrirEcran = [aide] {
        aide->setMode(ModeAide::Export);
        aide->OuvreAide();
    };
    l.fermerEcran = [aide] { aide->masquer(); };
    auto* p = new PilotageExport(std::move(l), &f);
    aide->deleguer(ModeAide::Export, new ModeExport(*p));

    CrochetsDiaporama& k = m.crochets;
    k.exportation.exportActif = [p] { return p->exportation().actif(); };
    // Copies one item and turns the controller's result into the slideshow's CopieExport: success,
    // source and target.
    k.exportation.copierExport = [p](const ElementVisu& v) {
        const PilotageExport::Copie c = p->copier(elementExport(v), fichier(v));
        return CopieExport{c.reussie, c.source, c.cible};
    };
    k.exportation.nomCibleExport = [p] { return p->exportation().derniereCible(); };
    k.exportation.ExportPhotosFin = [p] { p->ExportPhotosFin_Click(); };

    // Reuses or creates the export submenu by its object name.
    QMenu* menu =
        sousMenu(f.controles().Menu, "MenuExportPhotos2", QStringLiteral("Renommer une Arborescence "));
    entree(menu, "ExportPhotos", QStringLiteral("Départ d'une Exportation"),
           [p] { p->ExportPhotos_Click(); });
    entree(menu, "ExportPhotosFin", QStringLiteral("Arrêt Exportation de Photos"),
           [p] { p->ExportPhotosFin_Click(); });
}

// Opening the search screen takes the browser and its buttons away.
class FinNavigation : public QObject {
public:
    // Installed as an event filter on the search screen: each time it is shown, the browser and
    // its two navigation buttons are hidden.
    FinNavigation(FenetrePrincipale& f, QWidget* navigateur) : QObject(&f), f_(f), navigateur_(navigateur) {}

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show) {
            navigateur_->hide();
            f_.controles().NavigateurArriere->hide();
            f_.controles().NavigateurAvant->hide();
        }
        // The event is passed on, not consumed, so the search screen still shows normally.
        return QObject::eventFilter(objet, evenement);
    }

private:
    FenetrePrincipale& f_;
    QWidget* navigateur_;
};

// Looks for a combo box first, then a line edit, with that name; empty when neither exists or
// there is no screen.
QString texte(QWidget* ecran, const char* nom) {
    if (!ecran)
        return {};
    if (auto* c = ecran->findChild<QComboBox*>(QLatin1String(nom)))
        return c->currentText();
    if (auto* e = ecran->findChild<QLineEdit*>(QLatin1String(nom)))
        return e->text();
    return {};
}

// Skipped when WebBrowser1 is not a NavigateurWeb.
void assemblerWeb(FenetrePrincipale& f, RaccordFenetre& r) {
    auto* navigateur = qobject_cast<NavigateurWeb*>(f.ecran(QStringLiteral("WebBrowser1")));
    if (!navigateur)
        return;
    MoteurDiaporama& m = r.moteur();
    LiensWeb l;
    // Rebuilt at each query from the settings, the search screen's fields and the screen saver
    // state.
    l.choix = [&f] {
        RequeteWeb::Choix c;
        const ReglagesLumeno& g = f.demarrage().reglages();
        c.motDePasse = g.webMotPasse;
        c.autreSite = g.webAutreURL;
        QWidget* recherche = f.ecran(QStringLiteral("Frame2"));
        c.annee = texte(recherche, "ChoixAnnee");
        c.mois = texte(recherche, "ChoixMois");
        c.motDefini = texte(recherche, "ListeMotDefini");
        c.mot = texte(recherche, "ChoixMot");
        const EtatVeille& v = f.demarrage().veille();
        // The screen saver's web choices count only while the screen saver is active and its web
        // flag is on.
        c.veilleWeb = f.etat().veilleActive && v.web;
        c.anneeVeille = v.annee;
        // The web query sends the screen saver's web word, not its search word.
        c.motVeille = v.motWeb;
        return c;
    };
    l.masquerRecherche = [&f] {
        if (QWidget* recherche = f.ecran(QStringLiteral("Frame2")))
            recherche->hide();
    };
    // Height is the window's height in twips minus 4000, at least 1500: 9000 gives 5000, and 5000
    // gives 1500. Width is at least half the window.
    l.montrerNavigateur = [&f, navigateur](bool boutons) {
        ControlesPrincipaux& c = f.controles();
        c.Quitter->show();
        if (boutons) {
            c.NavigateurArriere->show();
            c.NavigateurAvant->show();
            c.OuvreRecherche->show();
        }
        const int hauteur = std::max(f.hauteurTwips() - 4000, 1500);
        navigateur->setGeometry(f.enPixels(10), f.enPixels(10), std::max(navigateur->width(), f.width() / 2),
                                f.enPixels(hauteur));
        navigateur->show();
        navigateur->raise();
    };
    l.etat = [&f](const QString& t) { f.controles().Message->setText(t); };
    l.pauseDiaporama = [&m] { m.Pause_Click(); };
    // Leaves full screen first, then minimises.
    l.reduireFenetre = [&f] {
        if (f.etatFenetre().pleinEcran)
            f.Fenetre();
        f.showMinimized();
    };
    l.navigateurPerdu = [&f] {
        // The desktop browser could not be reached: the window, minimised if the opener started and
        // failed only then, and the help screen a moment later.
        if (f.isMinimized())
            f.showNormal();
        QTimer::singleShot(2000, &f, [&f] {
            if (f.crochetsFenetre().ouvrirAide)
                f.crochetsFenetre().ouvrirAide();
        });
    };
    l.dossierProgramme = [&f] { return f.etat().dossierProgramme; };
    // The PHP list utility edits the list where the album generator wrote it.
    l.racine = [&f] {
        // Without an HTML controller, the last project is empty.
        const auto* html = f.findChild<PilotageHtml*>();
        return GenerateurHtml::dossierListePhp(racine(f), html ? html->dernierProjet() : QString());
    };
    l.quitter = [&f] { f.Quitter_Click(); };
    auto* p = new PilotageWeb(navigateur, std::move(l), &f);

    f.crochets().rechercheWeb = [p] { p->RechercheWeb_Click(); };
    if (QWidget* recherche = f.ecran(QStringLiteral("Frame2"))) {
        // The search screen enables its web button once the search is there to run.
        if (auto* ecranRecherche = dynamic_cast<EcranRecherche*>(recherche)) {
            // The current hooks are copied, only rechercheWeb is replaced, and all are
            // reinstalled, so the other hooks are kept.
            EcranRecherche::Crochets c = ecranRecherche->crochets();
            c.rechercheWeb = [p] { p->RechercheWeb_Click(); };
            ecranRecherche->installerCrochets(std::move(c));
        }
        // The filter is parented to the window and lives as long as it.
        recherche->installEventFilter(new FinNavigation(f, navigateur));
    }
    // Both navigation buttons go straight to the controller and are disconnected when it is
    // destroyed.
    QObject::connect(f.controles().NavigateurArriere, &QPushButton::clicked, p,
                     &PilotageWeb::NavigateurArriere_Click);
    QObject::connect(f.controles().NavigateurAvant, &QPushButton::clicked, p,
                     &PilotageWeb::NavigateurAvant_Click);

    QMenu* menu = f.controles().Menu;
    entree(menu, "Documentation2", QStringLiteral("Documentation sur web"),
           [p] { p->Documentation2_Click(); });
    entree(menu, "Documentation3", QStringLiteral("Tous les compléments du site Web"),
           [p] { p->Documentation3_Click(); });
    entree(menu, "ModifPHPMybase2", QStringLiteral("Modification du fichier Bdd PHP MyBase"),
           [p] { p->ModifPHPMybase2_Click(); });
}

} // namespace

// Cancelling Frame3 clicks its own cancel button. The browser's network manager is owned by the
// window.
void installerEcransPublication(FenetrePrincipale& f) {
    auto* html = new EcranHtml;
    f.installerEcran(QStringLiteral("Frame3"), html, [html] { html->HtmlAnnul->click(); });
    f.installerEcran(QStringLiteral("WebBrowser1"), new NavigateurWeb(new QNetworkAccessManager(&f)));
}

// Does nothing without a RaccordFenetre; otherwise each part is set up, and each is skipped on its
// own when its screen is missing.
void assemblerPublication(FenetrePrincipale& f) {
    auto* raccord = f.findChild<RaccordFenetre*>();
    if (!raccord)
        return;
    assemblerHtml(f, *raccord);
    assemblerExport(f, *raccord);
    assemblerWeb(f, *raccord);
}
