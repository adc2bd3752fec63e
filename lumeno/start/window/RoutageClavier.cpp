/*
 * Turns a key code and a snapshot of the window's state into an ActionClavier of flags for the
 * caller to act on, without touching any widget. pour tests its cases in a fixed priority: a key
 * to swallow, Space, the screen saver, F11, Escape, F1, Enter on Frame2, and then the slideshow
 * keys, which apply only when no screen is visible. ordreEchap gives the order in which Escape
 * closes screens. raccourcis holds the help text for the same keys.
 */
#include "RoutageClavier.h"

#include <Qt>

const QStringList& ActionClavier::ordreEchap() {
    static const QStringList ordre{QStringLiteral("Frame1"),     QStringLiteral("Frame2"),
                                   QStringLiteral("Frame3"),     QStringLiteral("Frame4"),
                                   QStringLiteral("Frame5_Php"), QStringLiteral("Frame6"),
                                   QStringLiteral("Frame7")};
    return ordre;
}

ActionClavier ActionClavier::pour(int touche, const EtatClavier& etat) {
    ActionClavier a;
    // Checked first: while the next key is to be swallowed, any key, Space included, is consumed
    // and does nothing else.
    if (etat.avalerProchaine) {
        a.consommee = a.avalee = true;
        return a;
    }
    // Space comes back not consumed, so the focused control gets it. This test runs before the
    // screen-saver test, so Space never ends the saver.
    if (touche == Qt::Key_Space)
        return a;
    if (etat.veille) {
        a.consommee = a.quitter = true;
        return a;
    }
    // Every key from here on carries finZoom when zoom is on, even a key that falls through
    // unconsumed.
    a.finZoom = etat.zoom;
    if (touche == Qt::Key_F11) {
        a.consommee = a.basculePleinEcran = true;
        return a;
    }
    if (touche == Qt::Key_Escape) {
        a.consommee = true;
        if (etat.pleinEcran) {
            a.quittePleinEcran = true;
            return a;
        }
        // The first visible screen in ordreEchap order is the one closed. With Frame2 and Frame6
        // both visible, Escape closes Frame2.
        for (const QString& ecran : ordreEchap())
            if (etat.ecransVisibles.contains(ecran)) {
                a.ecranAnnule = ecran;
                return a;
            }
        a.resetZoomEtPause = true;
        return a;
    }
    if (touche == Qt::Key_F1) {
        a.consommee = true;
        // aide is set to the opposite of texteAideVisible, so F1 toggles the help.
        a.aide = !etat.texteAideVisible;
        return a;
    }
    if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) &&
        etat.ecransVisibles.contains(QStringLiteral("Frame2"))) {
        a.consommee = a.rechercheEtDiaporama = true;
        return a;
    }
    // Over a screen these keys belong to its fields and lists.
    if (!etat.ecransVisibles.isEmpty())
        return a;
    switch (touche) {
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        a.pas = PasClavier::Suivant;
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
    case Qt::Key_Backspace:
        a.pas = PasClavier::Precedent;
        break;
    case Qt::Key_Home:
        a.pas = PasClavier::Debut;
        break;
    case Qt::Key_P:
        a.pauseOuLecture = true;
        break;
    default:
        return a;
    }
    a.consommee = true;
    return a;
}

const QStringList& ActionClavier::raccourcis() {
    static const QStringList liste{
        QStringLiteral("Flèche droite, Page suivante : photo suivante (comme « => »)"),
        QStringLiteral("Flèche gauche, Page précédente, Retour arrière : photo précédente (comme « <= »)"),
        QStringLiteral("Début : retour au début de la sélection"),
        QStringLiteral("P : pause ou reprise du diaporama, de la vidéo ou de la musique"),
        QStringLiteral("F11 : plein écran ou fenêtre"),
        QStringLiteral("Echap : quitte le plein écran, sinon ferme l'écran ouvert ou annule le zoom"),
        QStringLiteral("F1 : écran d'aide"),
        QStringLiteral("Entrée (écran Recherche) : recherche et diaporama"),
        QStringLiteral("Mini-album : flèches et pages pour changer de page, Entrée ouvre la photo choisie"),
    };
    return liste;
}
