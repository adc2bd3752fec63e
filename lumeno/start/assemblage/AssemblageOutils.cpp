#include "AssemblageOutils.h"

#include "ActionsPhotoAffichee.h"
#include "Boite.h"
#include "EcranAide.h"
#include "EcranCommentaire.h"
#include "EcranConfig.h"
#include "EcranHeure.h"
#include "EcranPhp.h"
#include "EcranRenommerPhoto.h"
#include "FenetrePrincipale.h"
#include "OutilsRenommage.h"
#include "PanneauExplorateur.h"
#include "RaccordFenetre.h"
#include "TexteAide.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace {

// The renaming after the file dates as a mode of the help screen: the folder chosen in its lists,
// the word in its word box.
class ModeRenommageDate : public ModeDelegue {
public:
    explicit ModeRenommageDate(OutilsRenommage& outils) : outils_(outils) {}

    void ouvrir(EcranAide& ecran) override {
        ecran.montrerMode(OutilsRenommage::titreRenommageDate(), OutilsRenommage::aideRenommageDate(),
                          EcranAide::Champs::Mot);
    }
    void valider(EcranAide& ecran) override {
        const QString dossier = ecran.dossierChoisi();
        // The folder may have gone since it was chosen.
        if (!QFileInfo(dossier).isDir()) {
            Boite::information(QStringLiteral("Content ?"),
                               QStringLiteral("Le dossier ") + QDir::toNativeSeparators(dossier) +
                                   QStringLiteral(" n'existe pas : rien n'est renommé."));
            return;
        }
        outils_.RenommeSuivantDate(dossier, ecran.AideAjoutTexte->text());
    }

private:
    OutilsRenommage& outils_;
};

// What the tools share for the life of the window.
class CompositionOutils : public QObject {
public:
    explicit CompositionOutils(FenetrePrincipale& f)
        : QObject(&f), outils(liensRenommage(f)), renommageDate(outils) {
        setObjectName(QStringLiteral("CompositionOutils"));
    }

    OutilsRenommage outils;
    ModeRenommageDate renommageDate;
    EcranCommentaire* commentaire = nullptr;
    EcranHeure* heure = nullptr;
    EcranPhp* php = nullptr;
    EcranRenommerPhoto* renommer = nullptr;
    ActionsPhotoAffichee* actions = nullptr;
    // SignalRenommage and NombreRenommes, handed to the scan a tool starts.
    int signalRenommage = 0;
    int nombreRenommes = 0;

    static LiensOutilsRenommage liensRenommage(FenetrePrincipale& f);
};

RaccordFenetre* raccord(FenetrePrincipale& f) {
    return f.findChild<RaccordFenetre*>();
}

PhotoAffichee photoAffichee(FenetrePrincipale& f) {
    RaccordFenetre* r = raccord(f);
    if (!r)
        return {};
    const ElementVisu& v = r->moteur().visu;
    return {v.VisuPhotoRep, v.VisuPhotoNom, v.VisuPhotoType};
}

QString premiereRacine(FenetrePrincipale& f) {
    QString r = QDir::fromNativeSeparators(f.demarrage().reglages().racines[0].chemin);
    while (r.size() > 1 && r.endsWith(QLatin1Char('/')))
        r.chop(1);
    return r;
}

EcranConfig* ecranConfig(FenetrePrincipale& f) {
    return qobject_cast<EcranConfig*>(f.ecran(QStringLiteral("Frame1")));
}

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

LiensOutilsRenommage CompositionOutils::liensRenommage(FenetrePrincipale& f) {
    LiensOutilsRenommage l;
    l.message = [&f](const QString& t) { f.controles().Message->setText(t); };
    l.messageBas = [&f](const QString& t) { f.controles().MessageBas->setText(t); };
    l.effacerPhoto = [&f] {
        if (RaccordFenetre* r = raccord(f))
            r->affichage().effacer();
    };
    l.attente = [](bool attente) {
        if (attente)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    l.cheminCatalogue = [&f] { return f.etat().dossierProgramme + QStringLiteral("/Lumeno1.mdb"); };
    l.motifDeclare = [&f] { return f.demarrage().reglages().formatPhotos1; };
    l.scanApresRenommage = [&f](int n) { scanApresRenommage(f, n); };
    l.scanEnCours = [&f] {
        const EcranConfig* e = ecranConfig(f);
        return e && e->scanEnCours();
    };
    return l;
}

LiensOutils liensOutils(FenetrePrincipale& f) {
    LiensOutils l;
    l.message = f.controles().Message;
    l.messageBas = f.controles().MessageBas;
    l.messageTexte = f.controles().MessageTexte;
    l.photo = [&f] { return photoAffichee(f); };
    l.pause = [&f] {
        if (f.crochetsFenetre().pauseDiaporama)
            f.crochetsFenetre().pauseDiaporama();
        else
            f.controles().Timer1->stop();
    };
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
    // The explorer panel's folder when there is one; the displayed photo's folder meanwhile.
    l.dossierCourant = [&f] { return photoAffichee(f).rep; };
    l.scanApresRenommage = [&f](int n) { scanApresRenommage(f, n); };
    l.scanCatalogue = [&f] {
        if (EcranConfig* e = ecranConfig(f))
            e->OuvreConfig_Click();
        if (f.crochets().scanCatalogue)
            f.crochets().scanCatalogue();
    };
    l.differer = [&f](int etat, int ms) {
        f.etat().differe = static_cast<ActionDifferee>(etat);
        f.controles().Timer2->start(ms);
    };
    return l;
}

// "Renommer tous les fichiers suivant date de Windows": the help screen in its renaming mode, its
// lists on the folder of the explorer panel, else on the displayed photo's folder.
void renommerSuivantDate(FenetrePrincipale& f, EcranAide* aide) {
    const auto* panneau = f.findChild<PanneauExplorateur*>();
    const QString dossier =
        panneau && !panneau->dossier().isEmpty() ? panneau->dossier() : photoAffichee(f).rep;
    if (!dossier.isEmpty())
        aide->choisirDossier(dossier);
    aide->setMode(ModeAide::RenommerDateCreation);
    aide->OuvreAide();
}

template <typename F> QAction* entree(QMenu* menu, const char* nom, const QString& texte, F action) {
    QAction* a = menu->addAction(texte, action);
    a->setObjectName(QLatin1String(nom));
    return a;
}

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
    // "Modifier" is offered outside the catalogue only when it can start an editor.
    f.etat().editeurPresent = !c->actions->editeur().isEmpty();

    f.crochets().finEditionVisionneuse = [a = c->actions] { a->rotationDifferee(); };
    f.crochetsFenetre().modifierPhoto = [a = c->actions] { a->Irfanview2_Click(); };
    f.crochets().supprimerTemporaireOutils = [e = c->renommer] { e->supprimerOriginal(); };
    if (EcranConfig* e = ecranConfig(f)) {
        e->definirRenommage([c] { return std::pair{c->signalRenommage, c->nombreRenommes}; });
        QObject::connect(e, &EcranConfig::scanTermine, c, [c](const ResultatScan& r) {
            if (r.signalRenommageTraite)
                c->signalRenommage = 0;
            if (r.fin == FinScan::Terminee)
                c->outils.apresScan();
        });
    }
}

void assemblerOutils(FenetrePrincipale& f) {
    auto* c = f.findChild<CompositionOutils*>(QStringLiteral("CompositionOutils"));
    if (!c)
        return;
    if (RaccordFenetre* r = raccord(f)) {
        r->moteur().crochets.miniatures.creerMiniature = [a = c->actions](const ElementVisu& v) {
            a->creerMiniature({v.VisuPhotoRep, v.VisuPhotoNom, v.VisuPhotoType});
        };
        r->affichage().actions.debutAjoutTexte = [e = c->commentaire] { e->DebutAjoutTexte_Click(); };
    }
    preparerMenus(f, *c);
}
