/*
 * Handles the end of a selection for the slideshow. The HTML and photo-export hooks run first,
 * then the path forks. A minimised window resets the count and an open search screen waits. The
 * screen saver restarts or draws at random. Otherwise three calls in a row show end messages, and
 * the next one starts a new slideshow from a random month. EtapeFin carries the count between
 * calls, and PremiereFin and the direct-start flags decide which messages the restart shows.
 */
#include "MoteurDiaporama.h"

#include "Hasard.h"

namespace {

// Month names indexed by month minus one, used in the restart captions.
const char* const kMois[12] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                               "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};

} // namespace

void MoteurDiaporama::RechercheFin() {
    // A minimised window stops here with the count back at 0, so the next call begins the end
    // messages from the first one.
    if (vue_.minimisee()) {
        etat.EtapeFin = 0;
        return;
    }
    if (crochets.html.actif() && crochets.html.GenerateurHtmlFin)
        crochets.html.GenerateurHtmlFin();
    if (crochets.exportation.actif() && crochets.exportation.ExportPhotosFin)
        crochets.exportation.ExportPhotosFin();
    if (vue_.ecranOuvert(EcranDiaporama::Recherche))
        return;

    // A slideshow started on a single music or video file skips the three messages: EtapeFin 4
    // becomes 5 below and falls straight to the restart. The flags are cleared here except on the
    // first end, where they are kept for the message shown at the restart.
    const bool fichierSeul = etat.DirectDemarrageMp3 || etat.DirectDemarrageAvi;
    if (fichierSeul) {
        etat.EtapeFin = 4;
        if (!etat.PremiereFin) {
            etat.DirectDemarrageMp3 = false;
            etat.DirectDemarrageAvi = false;
        }
    }

    curseur_.finModesParticuliers();
    etat.ExplorateurEnMarche = false;
    if (reglages.LumenoPresent)
        curseur_.fixerModeCatalogue(true);

    // When the screen saver's search found nothing, it switches to random draws.
    if (curseur_.VeilleActive()) {
        if (!curseur_.VeilleTrouve())
            curseur_.fixerVeilleAleatoire(true);
        if (curseur_.VeilleAleatoire()) {
            curseur_.TirageAleatoire();
            return;
        }
        // The screen saver loops over its selection for ever.
        curseur_.relancerVeille();
        curseur_.RechercheSelection();
        return;
    }

    vue_.focusClavier();
    vue_.montrer(CommandeDiaporama::Miniature, false);
    vue_.montrer(CommandeDiaporama::OuvreConfig, true);
    if (etat.EtapeFin == 0 && crochets.voix.compagnon)
        crochets.voix.compagnon(ReactionCompagnon::FinRecherche);
    // Cases 1 to 3 each show one step and return; for example a count of 2 before this line shows
    // the third message. The companion reacts above only before the first step.
    etat.EtapeFin += 1;
    switch (etat.EtapeFin) {
    case 1:
        vue_.message(LigneMessage::Haut, QStringLiteral(" Fin de la recherche."));
        return;
    case 2:
        vue_.message(LigneMessage::Haut,
                     QStringLiteral(" Il est possible de demander une nouvelle Recherche."));
        vue_.message(LigneMessage::Bas, QStringLiteral(" Fin de la recherche."));
        return;
    case 3:
        vue_.message(LigneMessage::Haut, QStringLiteral(" En option, lancement automatique d'un diaporama."));
        vue_.message(LigneMessage::Bas, QStringLiteral(" Fin de la recherche."));
        return;
    default:
        break;
    }

    // A new slideshow from a random month and year.
    Hasard::initialiser();
    vue_.message(LigneMessage::Haut, QString());
    vue_.message(LigneMessage::Bas, QString());
    etat.EtapeFin = 0;
    // For example AnneeMini 2000, AnneeMaxi 2010 and a draw of 0.55 give 2000 + 5 = 2005; a month
    // draw of 0.55 gives 6 + 1 = 7, read from kMois[6].
    const int annee =
        static_cast<int>(Hasard::rnd() * (reglages.AnneeMaxi - reglages.AnneeMini)) + reglages.AnneeMini;
    const int mois = static_cast<int>(Hasard::rnd() * 12) + 1;
    const QString nomMois = QString::fromUtf8(kMois[mois - 1]);
    const QString depuis = nomMois + QLatin1Char(' ') + QString::number(annee);
    if (etat.PremiereFin) {
        etat.PremiereFin = false;
        if (fichierSeul && (etat.DirectDemarrageMp3 || etat.DirectDemarrageAvi)) {
            vue_.message(LigneMessage::Haut, QStringLiteral("Appuyer sur le bouton Recherche."));
            vue_.message(LigneMessage::Bas, QStringLiteral("Appuyer sur le bouton Recherche."));
        }
    } else {
        vue_.messageImmediat(LigneMessage::Haut, QStringLiteral("Nouveau diaporama à partir de ") + depuis);
        vue_.message(LigneMessage::Bas, QStringLiteral("Diaporama à partir de ") + depuis);
        etat.DirectDemarrageMp3 = false;
        etat.DirectDemarrageAvi = false;
    }
    curseur_.relancerDepuis(QString::number(annee), QString::number(mois));
    curseur_.RechercheSelection();
    prechargerSuivant();
}
