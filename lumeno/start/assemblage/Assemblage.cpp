/*
 * Builds the main window's screens and hook functions in a fixed order. Each assembler fills
 * callback slots on the window (crochets, crochetsFenetre) or on a screen's link struct, so the
 * window, the screens and the start-up code reach each other through those slots. The screen-saver
 * part decides at start-up whether the program runs as a screen saver and how it wakes. The
 * configuration part wires EcranConfig to the window's state, timers and saved settings.
 */
#include "Assemblage.h"

#include "AssemblageAide.h"
#include "AssemblageAutomatique.h"
#include "AssemblageDiaporama.h"
#include "AssemblageExtras.h"
#include "AssemblageMedia.h"
#include "AssemblageOutils.h"
#include "AssemblagePublication.h"
#include "DemarrageVeille.h"
#include "EcranConfig.h"
#include "FenetrePrincipale.h"
#include "SortieVeille.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

void assemblerVeille(FenetrePrincipale& f) {
    // Its finDemandee signal runs Quitter_Click, so the watcher can end the program.
    auto* sortie = new SortieVeille(&f);
    QObject::connect(sortie, &SortieVeille::finDemandee, &f, &FenetrePrincipale::Quitter_Click);
    // Returns false only when the screen-saver start reports Suite::Arret, which stops the
    // start-up. Otherwise the settings read are copied into the start and screen-saver state, and
    // exit watching begins.
    f.crochets().demarrageVeille = [&f, sortie](EtatDemarrage& etat, EtatVeille& veille) {
        f.controles().MessageBas->setText(DemarrageVeille::prefixeMessageBas());
        etat.voix = false;
        const DemarrageVeille d = DemarrageVeille::demarrer();
        if (d.reveil) {
            // No copy of the settings: the program wakes up and starts as usual.
            etat.veilleActive = false;
            f.controles().MessageBas->setText(DemarrageVeille::texteReveil());
            return true;
        }
        const ParametresVeille& p = d.lecture.parametres;
        etat.veilleActive = d.veilleActive;
        if (p.dossierLu && !p.dossierProgramme.isEmpty())
            etat.dossierProgramme = p.dossierProgramme;
        etat.veilleAleatoire = p.veilleAleatoire;
        veille.mot = p.mot;
        veille.annee = p.annee;
        veille.saut = p.sautDiaporama;
        veille.intervalleSecondes = p.intervalle;
        veille.web = p.modeWeb;
        veille.motWeb = p.motWeb;
        if (d.retourFenetre)
            f.Fenetre();
        if (d.suite == DemarrageVeille::Suite::Arret)
            return false;
        sortie->surveiller(&f);
        return true;
    };
    // Waking stops the exit watch, clears both screen-saver flags and sets Timer1 to the wake
    // interval.
    f.crochetsFenetre().reveilVeille = [&f, sortie] {
        sortie->arreter();
        f.etat().veilleActive = false;
        f.etat().veilleAleatoire = false;
        f.controles().Timer1->setInterval(DemarrageVeille::intervalleReveilMs);
        f.controles().MessageBas->setText(DemarrageVeille::texteReveil());
    };
}

void assemblerConfiguration(FenetrePrincipale& f) {
    LiensConfig l;
    l.fenetre = &f;
    l.message = f.controles().Message;
    l.messageBas = f.controles().MessageBas;
    l.dossierProgramme = [&f] { return f.etat().dossierProgramme; };
    l.ouverturePermise = [&f] {
        // Seen before the command-line file moved the program folder: the flag comes back.
        if (f.etat().programmeVuAuDepart)
            f.etat().presence.programme = true;
        return f.etat().presence.programme;
    };
    l.dossierLigneCommande = [&f] { return f.etat().dossierLigneCommande; };
    // Uses the slideshow's pause hook when one is installed and otherwise stops Timer1 directly;
    // repriseDiaporama below mirrors this choice.
    l.avantOuverture = [&f] {
        if (f.crochetsFenetre().pauseDiaporama)
            f.crochetsFenetre().pauseDiaporama();
        else
            f.controles().Timer1->stop();
        f.etat().veilleActive = false;
        if (f.crochetsFenetre().oublierMotsRecherche)
            f.crochetsFenetre().oublierMotsRecherche();
    };
    l.repriseDiaporama = [&f] {
        if (f.crochetsFenetre().repriseDiaporama)
            f.crochetsFenetre().repriseDiaporama();
        else
            f.controles().Timer1->start();
    };
    l.tailleRetenue = [&f](int hauteur, int largeur) {
        f.etatFenetre().hauteurNormale = hauteur;
        f.etatFenetre().largeurNormale = largeur;
    };
    l.completerReglages = [&f](ReglagesLumeno& r) {
        // Stores 2 for full screen or maximised, 1 for minimised and 0 for a normal window.
        r.etatFenetre = f.isFullScreen() || f.isMaximized() ? 2 : f.isMinimized() ? 1 : 0;
        r.hautFenetre = f.enTwips(f.y());
        r.gaucheFenetre = f.enTwips(f.x());
        const EtatFenetre& e = f.etatFenetre();
        // A stored size of 10 or less counts as not recorded, and the current twips size is saved
        // instead; for example, a hauteurNormale of 0 saves hauteurTwips().
        r.hauteurFenetre = e.hauteurNormale > 10 ? e.hauteurNormale : f.hauteurTwips();
        r.largeurFenetre = e.largeurNormale > 10 ? e.largeurNormale : f.largeurTwips();
        r.hScroll1 = f.controles().HScroll1->value();
    };
    l.finScan = [&f](const ResultatScan& r) {
        // Only a completed scan, or one that ended with ModeleAbsent, restarts the program; any
        // other ending leaves it as it is.
        if (r.fin == FinScan::Terminee || r.fin == FinScan::ModeleAbsent)
            f.redemarrerApresScan();
    };
    auto* ecran = new EcranConfig(l);
    f.installerEcran(QStringLiteral("Frame1"), ecran, [ecran] { ecran->AnnulConfig_Click(); });
    f.crochets().reglagesLus = [ecran](const ReglagesLumeno& r) { ecran->chargerReglages(r); };
    f.crochets().scanCatalogue = [ecran] { ecran->ValideConfig_Click(); };
    f.crochetsFenetre().ouvrirConfiguration = [ecran] { ecran->OuvreConfig_Click(); };
    QObject::connect(f.controles().OuvreConfig, &QPushButton::clicked, ecran,
                     &EcranConfig::OuvreConfig_Click);
    f.ajouterEntreeMenu(
        QStringLiteral("MenuConfiguration"), QStringLiteral("Configuration (Config et Scan disque)"),
        [ecran] { ecran->OuvreConfig_Click(); }, true);
    // A scan still running when the user quits is cancelled.
    const auto arreterHtml = f.crochetsFenetre().arreterHtml;
    // The previously installed hook is captured by value and still runs after the scan is
    // cancelled, so this wraps it rather than replacing it.
    f.crochetsFenetre().arreterHtml = [ecran, arreterHtml] {
        if (ecran->scanEnCours())
            ecran->annulerScan();
        if (arreterHtml)
            arreterHtml();
    };
}

} // namespace

// Order matters wherever a later assembler reads a hook or child that an earlier one made. The
// configuration wraps the arreterHtml already present, and the help screen hooks RaccordFenetre
// only if findChild finds it at that point.
void assemblerEcrans(FenetrePrincipale& fenetre) {
    assemblerVeille(fenetre);
    assemblerConfiguration(fenetre);
    installerEcransOutils(fenetre);
    assemblerDiaporama(fenetre);
    assemblerAide(fenetre);
    assemblerAutomatique(fenetre);
    assemblerOutils(fenetre);
    assemblerExtras(fenetre);
    installerEcransPublication(fenetre);
    assemblerPublication(fenetre);
    assemblerMedia(fenetre);
}
