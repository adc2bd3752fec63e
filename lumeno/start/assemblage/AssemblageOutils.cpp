/*
 * Builds the renaming and photo tools into the main window and ties them to its controls, its
 * state and its hooks. installerEcransOutils creates one CompositionOutils, parented to the
 * window, and builds the tool screens and ActionsPhotoAffichee from one LiensOutils: lambdas that
 * read the window at call time. It also installs a plan service and keeps the one it replaced.
 * assemblerOutils finds that object again by its object name, so it must run afterwards. It gives
 * the slideshow its thumbnail and text-click hooks, fills the menus and queues the resumption of
 * an interrupted renaming walk. A scan after renaming passes signalRenommage and nombreRenommes to
 * the configuration screen, and the scan's result clears the signal.
 */
#include "AssemblageOutils.h"

#include "ActionsPhotoAffichee.h"
#include "Boite.h"
#include "EcranAide.h"
#include "EcranCommentaire.h"
#include "EcranConfig.h"
#include "EcranHeure.h"
#include "EcranPhp.h"
#include "EcranPlanRenommage.h"
#include "EcranRenommerPhoto.h"
#include "FenetrePrincipale.h"
#include "JournalRenommage.h"
#include "MarcheRenommage.h"
#include "OutilsRenommage.h"
#include "PanneauExplorateur.h"
#include "RaccordFenetre.h"
#include "TexteAide.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

namespace {

// The renaming after the file dates as a mode of the help screen: the folder chosen in its lists,
// the word in its word box.
class ModeRenommageDate : public ModeDelegue {
public:
    // outils_ is a reference, so the OutilsRenommage must outlive this mode. In CompositionOutils
    // it is the member declared just before, so it is built first and destroyed last.
    explicit ModeRenommageDate(OutilsRenommage& outils) : outils_(outils) {}

    void ouvrir(EcranAide& ecran) override {
        // Shows the date-renaming title and help with only the word field; the folder comes from
        // the screen's lists.
        ecran.montrerMode(OutilsRenommage::titreRenommageDate(), OutilsRenommage::aideRenommageDate(),
                          EcranAide::Champs::Mot);
    }
    // Checks the chosen folder, asks for a second confirmation when it lies outside the roots,
    // then renames with the word box's text as it stands, which may be empty.
    void valider(EcranAide& ecran) override {
        const QString dossier = ecran.dossierChoisi();
        // The folder may have gone since it was chosen.
        if (!QFileInfo(dossier).isDir()) {
            Boite::information(QStringLiteral("Content ?"),
                               QStringLiteral("Le dossier ") + QDir::toNativeSeparators(dossier) +
                                   QStringLiteral(" n'existe pas : rien n'est renommé."));
            return;
        }
        // A folder outside the catalogue's roots: said by name, and confirmed a second time.
        if (racines_ && !dansLesRacines(dossier, racines_()) &&
            Boite::exclamation(
                QStringLiteral("Demande de Confirmation"),
                QStringLiteral("Le dossier ") + QDir::toNativeSeparators(dossier) +
                    QStringLiteral(" n'est dans aucun des dossiers racines de la configuration. "
                                   "Renommer quand même tous ses fichiers suivant leur date ?"),
                Boite::Boutons::OkAnnuler) != Boite::Reponse::Ok)
            return;
        outils_.RenommeSuivantDate(dossier, ecran.AideAjoutTexte->text());
    }
    // Until this is called, racines_ is empty and the outside-the-roots confirmation is skipped
    // altogether.
    void definirRacines(std::function<QStringList()> racines) { racines_ = std::move(racines); }

private:
    // Compares canonical paths, so links and "..". are resolved, and a root that does not exist
    // has an empty canonical path and is skipped. Root "/photos" accepts "/photos" and
    // "/photos/2020" but not "/photos2", because a '/' is added before the prefix test. A root "/"
    // already ends in '/', so it does not become "//".
    static bool dansLesRacines(const QString& dossier, const QStringList& racines) {
        const QString d = QDir(dossier).canonicalPath();
        for (const QString& r : racines) {
            const QString c = QDir(r).canonicalPath();
            if (!c.isEmpty() &&
                (d == c || d.startsWith(c.endsWith(QLatin1Char('/')) ? c : c + QLatin1Char('/'))))
                return true;
        }
        return false;
    }

    OutilsRenommage& outils_;
    std::function<QStringList()> racines_;
};

// What the tools share for the life of the window.
class CompositionOutils : public QObject {
public:
    // Parented to the window so it lives and dies with it; its object name is how
    // scanApresRenommage and assemblerOutils find it again.
    explicit CompositionOutils(FenetrePrincipale& f)
        : QObject(&f), outils(liensRenommage(f)), renommageDate(outils) {
        setObjectName(QStringLiteral("CompositionOutils"));
    }
    // Puts back the previous plan service only if the one installed here is still current; a
    // service installed later by other code is left in place.
    ~CompositionOutils() override {
        if (&ServicePlan::courant() == servicePlan.get())
            ServicePlan::installer(std::move(servicePlanAvant));
    }

    OutilsRenommage outils;
    ModeRenommageDate renommageDate;
    // Each screen pointer below is null until installerEcransOutils sets it; the menus and hooks
    // capture these raw pointers.
    EcranCommentaire* commentaire = nullptr;
    EcranHeure* heure = nullptr;
    EcranPhp* php = nullptr;
    EcranRenommerPhoto* renommer = nullptr;
    ActionsPhotoAffichee* actions = nullptr;
    EcranPlanRenommage* plan = nullptr;
    // servicePlan is the service this object installed; servicePlanAvant is the one
    // ServicePlan::installer returned, handed back by the destructor.
    std::shared_ptr<ServicePlan> servicePlan;
    std::shared_ptr<ServicePlan> servicePlanAvant;
    // SignalRenommage and NombreRenommes, handed to the scan a tool starts.
    int signalRenommage = 0;
    int nombreRenommes = 0;

    static LiensOutilsRenommage liensRenommage(FenetrePrincipale& f);
};

// Null when the window has no RaccordFenetre child; every caller checks.
RaccordFenetre* raccord(FenetrePrincipale& f) {
    return f.findChild<RaccordFenetre*>();
}

// An empty PhotoAffichee when there is no RaccordFenetre; otherwise the folder, name and type of
// the item the slideshow shows.
PhotoAffichee photoAffichee(FenetrePrincipale& f) {
    RaccordFenetre* r = raccord(f);
    if (!r)
        return {};
    const ElementVisu& v = r->moteur().visu;
    return {v.VisuPhotoRep, v.VisuPhotoNom, v.VisuPhotoType};
}

// Trailing slashes are cut but a lone "/" is kept: "C:/Photos//" gives "C:/Photos", while "/"
// stays "/".
QString premiereRacine(FenetrePrincipale& f) {
    QString r = QDir::fromNativeSeparators(f.demarrage().reglages().racines[0].chemin);
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

// The folder of the explorer panel when it is on screen; empty otherwise.
QString dossierExplorateurOuvert(FenetrePrincipale& f) {
    // Empty when the panel is absent, has no File4 list, or that list is hidden.
    const auto* panneau = f.findChild<PanneauExplorateur*>();
    return panneau && panneau->File4() && panneau->File4()->isVisible() ? panneau->dossier() : QString();
}

// The catalogue roots in use (ticked, with a folder).
QStringList racinesEnService(FenetrePrincipale& f) {
    // Unticked roots and roots with an empty path are left out; paths are returned with '/'
    // separators.
    QStringList l;
    for (const RacineCatalogue& r : f.demarrage().reglages().racines)
        if (r.cochee && !r.chemin.isEmpty())
            l << QDir::fromNativeSeparators(r.chemin);
    return l;
}

// The renaming journal sits in the program folder. The plan service, the undo of the last renaming
// and the resumption all use this same path.
QString cheminJournal(FenetrePrincipale& f) {
    return JournalRenommage::chemin(f.etat().dossierProgramme);
}

// Null when Frame1 is not an EcranConfig.
EcranConfig* ecranConfig(FenetrePrincipale& f) {
    return qobject_cast<EcranConfig*>(f.ecran(QStringLiteral("Frame1")));
}

// The signal and the count are stored before the configuration screen opens and the scan starts,
// because that screen reads them through the getter given in definirRenommage. Without
// CompositionOutils the scan still runs, but without the signal.
void scanApresRenommage(FenetrePrincipale& f, int nombre) {
    auto* c = f.findChild<CompositionOutils*>(QStringLiteral("CompositionOutils"));
    if (c) {
        c->signalRenommage = 1;
        c->nombreRenommes = nombre;
    }
    if (EcranConfig* e = ecranConfig(f))
        e->OuvreConfig_Click();
    if (f.crochets().scanCatalogue)
        f.crochets().scanCatalogue();
}

// Every lambda captures the window by reference and reads it when called, so settings changed
// later are seen.
LiensOutilsRenommage CompositionOutils::liensRenommage(FenetrePrincipale& f) {
    LiensOutilsRenommage l;
    l.message = [&f](const QString& t) { f.controles().Message->setText(t); };
    l.messageBas = [&f](const QString& t) { f.controles().MessageBas->setText(t); };
    l.effacerPhoto = [&f] {
        if (RaccordFenetre* r = raccord(f))
            r->affichage().effacer();
    };
    // Qt's override cursors stack, so each call with true must be matched by one with false or the
    // wait cursor stays.
    l.attente = [](bool attente) {
        if (attente)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    // The catalogue is a fixed file name in the program folder.
    l.cheminCatalogue = [&f] { return f.etat().dossierProgramme + QStringLiteral("/Lumeno1.mdb"); };
    l.motifDeclare = [&f] { return f.demarrage().reglages().formatPhotos1; };
    l.scanApresRenommage = [&f](int n) { scanApresRenommage(f, n); };
    // Reports no scan in progress when there is no configuration screen.
    l.scanEnCours = [&f] {
        const EcranConfig* e = ecranConfig(f);
        return e && e->scanEnCours();
    };
    l.racines = [&f] { return racinesEnService(f); };
    return l;
}

// One set of links is shared by the four tool screens and the photo actions. The message labels
// are passed as pointers; everything else is a lambda evaluated at call time.
LiensOutils liensOutils(FenetrePrincipale& f) {
    LiensOutils l;
    l.message = f.controles().Message;
    l.messageBas = f.controles().MessageBas;
    l.messageTexte = f.controles().MessageTexte;
    l.photo = [&f] { return photoAffichee(f); };
    // Uses the slideshow's own pause when that hook is set; otherwise it only stops Timer1.
    l.pause = [&f] {
        if (f.crochetsFenetre().pauseDiaporama)
            f.crochetsFenetre().pauseDiaporama();
        else
            f.controles().Timer1->stop();
    };
    // Wakes the screen saver only while it is active and a wake hook exists.
    l.reveilVeille = [&f] {
        if (f.etat().veilleActive && f.crochetsFenetre().reveilVeille)
            f.crochetsFenetre().reveilVeille();
    };
    l.effacerPhoto = [&f] {
        if (RaccordFenetre* r = raccord(f))
            r->affichage().effacer();
    };
    l.reafficher = [&f] {
        if (f.crochets().afficherDeNouveau)
            f.crochets().afficherDeNouveau();
    };
    l.texteCheck16 = [&f] { return f.demarrage().reglages().texteCheck16; };
    l.premiereRacine = [&f] { return premiereRacine(f); };
    l.dossierProgramme = [&f] { return f.etat().dossierProgramme; };
    l.motifDeclare = [&f] { return f.demarrage().reglages().formatPhotos1; };
    // The explorer panel's folder when it is open; the displayed photo's folder otherwise.
    l.dossierCourant = [&f] {
        const QString d = dossierExplorateurOuvert(f);
        return d.isEmpty() ? photoAffichee(f).rep : d;
    };
    l.scanApresRenommage = [&f](int n) { scanApresRenommage(f, n); };
    // Like scanApresRenommage but without setting the renaming signal or count.
    l.scanCatalogue = [&f] {
        if (EcranConfig* e = ecranConfig(f))
            e->OuvreConfig_Click();
        if (f.crochets().scanCatalogue)
            f.crochets().scanCatalogue();
    };
    l.differer = [&f](int etat, int ms) {
        // Timer2 holds one action: the removal of a renamed photo's original, still pending, is done
        // now rather than lost (a rotation right after a rename would otherwise leave both files).
        if (f.etat().differe == ActionDifferee::SupprimerTemporaireOutils &&
            f.controles().Timer2->isActive() && etat != int(ActionDifferee::SupprimerTemporaireOutils) &&
            f.crochets().supprimerTemporaireOutils)
            f.crochets().supprimerTemporaireOutils();
        // Timer2 holds a single pending action: the new kind replaces the old one, and the timer
        // restarts with the new delay.
        f.etat().differe = static_cast<ActionDifferee>(etat);
        f.controles().Timer2->start(ms);
    };
    // A renamed photo stays the displayed one, under its new name.
    l.photoRenommee = [&f](const QString& nouveauNom) {
        if (RaccordFenetre* r = raccord(f))
            r->moteur().visu.VisuPhotoNom = nouveauNom;
    };
    return l;
}

// "Renommer tous les fichiers suivant date de Windows": the help screen in its renaming mode, its
// lists on the folder of the explorer panel when it is open, else on the first root; never on the
// folder the program was started from nor the home folder, where one OK would rename documents.
void renommerSuivantDate(FenetrePrincipale& f, EcranAide* aide) {
    // Tries the explorer's folder first, then the first root, then the first in-service root that
    // is allowed, and finally "/".
    QString dossier = dossierExplorateurOuvert(f);
    if (dossier.isEmpty())
        dossier = premiereRacine(f);
    // A folder is refused when it is empty, or when its canonical path is the home folder or the
    // program folder.
    const auto interdit = [&f](const QString& d) {
        const QString c = QDir(d).canonicalPath();
        return d.isEmpty() || c == QDir(QDir::homePath()).canonicalPath() ||
               c == QDir(f.etat().dossierProgramme).canonicalPath();
    };
    if (interdit(dossier)) {
        dossier.clear();
        for (const QString& r : racinesEnService(f))
            if (!interdit(r)) {
                dossier = r;
                break;
            }
    }
    // "/" is offered when no allowed folder was found, so the user has to pick one in the lists.
    aide->choisirDossier(dossier.isEmpty() ? QStringLiteral("/") : dossier);
    // The mode is set before OuvreAide so the screen opens in the date-renaming mode.
    // preparerMenus delegated that mode to renommageDate.
    aide->setMode(ModeAide::RenommerDateCreation);
    aide->OuvreAide();
}

// A renaming walk the last run left unfinished: the user chooses to finish it or to undo it; either
// way no file keeps a temporary name, and the catalogue is scanned again.
void reprendreRenommageInterrompu(FenetrePrincipale& f) {
    // Returns at once when the journal shows no interrupted walk.
    const QString journal = cheminJournal(f);
    const auto i = MarcheRenommage::interrompu(journal);
    if (!i)
        return;
    const QString titre = QStringLiteral("Renommage interrompu");
    // Undo is the default. A walk that was itself an undo (annulation) is carried on as an undo
    // without asking, and any answer other than Oui also undoes.
    MarcheRenommage::Reprise choix = MarcheRenommage::Reprise::Defaire;
    if (!i->annulation) {
        const Boite::Reponse r = Boite::question(
            titre, QStringLiteral("Le renommage « ") + i->outil +
                       QStringLiteral(" » a été interrompu (Lumeno a été arrêté pendant le travail) : ") +
                       QString::number(i->faits) + QStringLiteral(" fichier(s) renommé(s), ") +
                       QString::number(i->restants) +
                       QStringLiteral(" restant(s).\r\n\r\nOui : terminer ce renommage.\r\nNon : le défaire, "
                                      "chaque fichier reprend son ancien nom."));
        if (r == Boite::Reponse::Oui)
            choix = MarcheRenommage::Reprise::Terminer;
    }
    const MarcheRenommage::BilanReprise b = MarcheRenommage::reprendre(journal, choix);
    QString t = choix == MarcheRenommage::Reprise::Terminer
                    ? QStringLiteral("Le renommage est terminé : ") + QString::number(b.renommes) +
                          QStringLiteral(" fichier(s) portent leur nouveau nom.")
                    : QStringLiteral("Le renommage est défait : ") + QString::number(b.renommes) +
                          QStringLiteral(" fichier(s) ont repris leur ancien nom.");
    // When the journal cannot be resumed, the error replaces the summary. Pairs that could not be
    // restored are listed after either text.
    if (!b.fait)
        t = QStringLiteral("Le journal du renommage interrompu ne peut pas être repris : ") + b.erreur;
    for (const Renommage& r : b.nonRepris)
        t += QStringLiteral("\r\n") + QDir::toNativeSeparators(r.ancien) + QStringLiteral(" -> ") +
             QDir::toNativeSeparators(r.nouveau);
    Boite::information(titre, t + QStringLiteral("\r\n\r\nLa base de données va être mise à jour."));
    // The catalogue is scanned even after a failure, with the count of files actually renamed.
    scanApresRenommage(f, int(b.renommes));
}

// The object name lets an action be found by name; menu items are built this way throughout the
// file.
template <typename F> QAction* entree(QMenu* menu, const char* nom, const QString& texte, F action) {
    QAction* a = menu->addAction(texte, action);
    a->setObjectName(QLatin1String(nom));
    return a;
}

// Does nothing without a main menu. It reads the screens from c, so it must run after
// installerEcransOutils has filled them.
void preparerMenus(FenetrePrincipale& f, CompositionOutils& c) {
    QMenu* menu = f.controles().Menu;
    if (!menu)
        return;
    OutilsRenommage* o = &c.outils;
    ActionsPhotoAffichee* a = c.actions;
    QMenu* renommage = menu->addMenu(QStringLiteral("Renommer (Exporter) des photos"));
    renommage->setObjectName(QStringLiteral("MenuExportPhotos"));
    entree(renommage, "RenommerPhoto2", QStringLiteral("Renommer la Photo affichée"),
           [e = c.renommer] { e->RenommerPhoto2_Click(); });
    entree(renommage, "NomsPhotosNumeriques",
           QStringLiteral("Renommer des Photos Numériques en AAAA-MM (EXIF)"),
           [a] { a->NomsPhotosNumeriques_Click(); });
    entree(renommage, "Php_AccentConfig", QStringLiteral("Renommer noms au format Html (format PHP et Unix)"),
           [e = c.php] { e->Php_AccentConfig_Click(); });
    entree(renommage, "RenommerNomLumenoVersSpecial",
           QStringLiteral("Renommer de AAAA-MM vers format déclaré"),
           [o] { o->RenommerNomLumenoVersSpecial_Click(); });
    entree(renommage, "RenommerNomSpecialVersLumeno",
           QStringLiteral("Renommer de format déclaré vers AAAA-MM "),
           [o] { o->RenommerNomSpecialVersLumeno_Click(); });
    entree(renommage, "RenommerEnleverMot", QStringLiteral("Renommer en enlevant/changer une partie du Nom "),
           [o] { o->RenommerEnleverMot_Click(); });
    entree(renommage, "RenommerEnleverCara",
           QStringLiteral("Renommer en gardant N caractères au début du Nom"),
           [o] { o->RenommerEnleverCara_Click(); });
    entree(renommage, "RenommerModifierCompteurNumerique",
           QStringLiteral("Renommer en re-créant le Compteur Numérique"),
           [o] { o->RenommerModifierCompteurNumerique_Click(); });
    // The date-renaming entry exists only when Frame6 is an EcranAide. Its delegate is the
    // renommageDate member, which lives as long as c.
    if (auto* aide = qobject_cast<EcranAide*>(f.ecran(QStringLiteral("Frame6")))) {
        aide->deleguer(ModeAide::RenommerDateCreation, &c.renommageDate);
        entree(renommage, "RenommerDateCreation",
               QStringLiteral("Renommer tous les fichiers suivant date de Windows"),
               [&f, aide] { renommerSuivantDate(f, aide); });
    }
    entree(renommage, "EnleverDateLumeno",
           QStringLiteral("Enlever la date Lumeno (pour pouvoir recommencer)"),
           [o] { o->EnleverDateLumeno_Click(); });
    entree(renommage, "HeureRenommerDebut2", QStringLiteral("Modifier Heures Minutes Secondes"),
           [e = c.heure] { e->HeureRenommerDebut2_Click(); });
    // The undo reads the same journal that the plan service writes to.
    entree(renommage, "AnnulerDernierRenommage", QStringLiteral("Annuler le dernier renommage"),
           [o, &f] { o->AnnulerDernierRenommage_Click(cheminJournal(f)); });
    entree(renommage, "DebutIptc22", QStringLiteral("Remplissage de Exif IPTC et Microsoft"),
           [a] { a->DebutIptc22_Click(); });

    entree(menu, "DebutAjoutTexte", QStringLiteral("Ajouter un Commentaire (txt)"),
           [e = c.commentaire] { e->DebutAjoutTexte_Click(); });
    entree(menu, "Supprimer2", QStringLiteral("Supprimer la Photo"), [a] { a->Supprimer2_Click(); });
    entree(menu, "IrfanviewRotationR", QStringLiteral("Rotation à Droite (de la Photo)"),
           [a] { a->IrfanviewRotationR_Click(); });
    entree(menu, "IrfanviewRotationL", QStringLiteral("Rotation à Gauche (de la Photo) "),
           [a] { a->IrfanviewRotationL_Click(); });
    entree(menu, "Irfanview2", QStringLiteral("Modifier la photo avec Irfanview"),
           [a] { a->Irfanview2_Click(); });
    entree(menu, "ImpressionWord2", QStringLiteral("Impression (avec Word)"),
           [a] { a->ImpressionWord2_Click(); });
    entree(menu, "ImpressionPPT2", QStringLiteral("Impression (avec Power Point)"),
           [a] { a->ImpressionPPT2_Click(); });
    entree(menu, "VolumeSon2", QStringLiteral("Réglage du Son"), [a] { a->VolumeSon2_Click(); });
    entree(menu, "Proprietes2", QStringLiteral("Propriétés de la Photo affichée"),
           [a] { a->Proprietes2_Click(); });
    entree(menu, "DebutIptc2", QStringLiteral("Remplissage de Exif IPTC et Microsoft"),
           [a] { a->DebutIptc2_Click(); });
}

} // namespace

// Each screen is registered under its frame name with the cancel action the window calls to close
// it.
void installerEcransOutils(FenetrePrincipale& f) {
    auto* c = new CompositionOutils(f);
    const LiensOutils liens = liensOutils(f);
    c->commentaire = new EcranCommentaire(liens);
    f.installerEcran(QStringLiteral("Frame4"), c->commentaire,
                     [e = c->commentaire] { e->AjoutTexteAnnuler_Click(); });
    c->heure = new EcranHeure(liens);
    f.installerEcran(QStringLiteral("FrameHeure"), c->heure,
                     [e = c->heure] { e->ModifHeureAnnuler_Click(); });
    c->php = new EcranPhp(liens);
    f.installerEcran(QStringLiteral("Frame5_Php"), c->php, [e = c->php] { e->Php_Annuler_Click(); });
    c->renommer = new EcranRenommerPhoto(liens);
    f.installerEcran(QStringLiteral("Frame7"), c->renommer,
                     [e = c->renommer] { e->RenommerAnnuler_Click(); });
    c->actions = new ActionsPhotoAffichee(liens, &f);
    c->plan = new EcranPlanRenommage(&f);
    f.enregistrerFenetreAnnexe(c->plan);
    // The service is built on the plan window and the journal path. installer returns the previous
    // service, which is kept so the destructor can restore it.
    c->servicePlan = std::make_shared<ServicePlanFenetre>(c->plan, cheminJournal(f));
    c->servicePlanAvant = ServicePlan::installer(c->servicePlan);
    // The roots are read when the user validates, not now, so changes to the settings in the
    // meantime count.
    c->renommageDate.definirRacines([&f] { return racinesEnService(f); });
    // "Modifier" is offered outside the catalogue only when it can start an editor.
    f.etat().editeurPresent = !c->actions->editeur().isEmpty();

    // The viewer's end of editing triggers the deferred rotation. Deferred removal of a renamed
    // photo's original goes to the renaming screen.
    f.crochets().finEditionVisionneuse = [a = c->actions] { a->rotationDifferee(); };
    f.crochetsFenetre().modifierPhoto = [a = c->actions] { a->Irfanview2_Click(); };
    f.crochets().supprimerTemporaireOutils = [e = c->renommer] { e->supprimerOriginal(); };
    if (EcranConfig* e = ecranConfig(f)) {
        // The configuration screen pulls the signal and the count through this getter when it
        // scans.
        e->definirRenommage([c] { return std::pair{c->signalRenommage, c->nombreRenommes}; });
        // After the scan: a handled signal is reset to 0, and only a scan that ran to its end
        // (FinScan::Terminee) lets the tools finish with apresScan.
        QObject::connect(e, &EcranConfig::scanTermine, c, [c](const ResultatScan& r) {
            if (r.signalRenommageTraite)
                c->signalRenommage = 0;
            if (r.fin == FinScan::Terminee)
                c->outils.apresScan();
        });
    }
}

// Returns without doing anything when installerEcransOutils has not run, since there is no
// CompositionOutils to find.
void assemblerOutils(FenetrePrincipale& f) {
    auto* c = f.findChild<CompositionOutils*>(QStringLiteral("CompositionOutils"));
    if (!c)
        return;
    if (RaccordFenetre* r = raccord(f)) {
        // The slideshow asks the photo actions for a thumbnail of each item it needs one for.
        r->moteur().crochets.miniatures.creerMiniature = [a = c->actions](const ElementVisu& v) {
            a->creerMiniature({v.VisuPhotoRep, v.VisuPhotoNom, v.VisuPhotoType});
        };
        r->affichage().actions.debutAjoutTexte = [e = c->commentaire] { e->DebutAjoutTexte_Click(); };
    }
    preparerMenus(f, *c);
    // A walk cut by a crash or a kill is finished or undone before anything else, once start-up ran.
    QTimer::singleShot(0, c, [&f] { reprendreRenommageInterrompu(f); });
}
