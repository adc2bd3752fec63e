#include "Programme.h"

#include "Assemblage.h"
#include "DecodagePhoto.h"
#include "FenetrePrincipale.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QTimer>

namespace Programme {

EtatDemarrage etatDepart(const LigneCommande& ligne, const QString& dossierCourant,
                         const QString& dossierExecutable) {
    EtatDemarrage etat;
    etat.dossierProgramme = dossierCourant;
    etat.dossierExecutable = dossierExecutable;
    // The folder of the file decides where the explorer points and what "Start" offers as a root:
    // "plage.jpg" given from a terminal is the file of the current folder.
    if (!ligne.fichier.isEmpty())
        etat.fichierLigneCommande = QDir::cleanPath(QDir(dossierCourant).absoluteFilePath(ligne.fichier));
    etat.modeVeille = ligne.mode == LigneCommande::Mode::Veille;
    return etat;
}

std::unique_ptr<FenetrePrincipale> creerFenetre(const EtatDemarrage& etat) {
    // Phones' HEIC photos are read wherever a photo is read: display, thumbnails, album, HTML pages.
    DecodagePhoto::installer();
    // The program ends by its own quit sequence only (it saves and closes what must be), never
    // because Qt saw the last window without an owner close: the main window hides behind the
    // statistics, the album and the contexts editor, and a window closed there must not end it.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    auto fenetre = std::make_unique<FenetrePrincipale>(etat);
    // Queued, so that a quit during the load (before the event loop runs) still ends the program.
    fenetre->crochetsFenetre().finProgramme = [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); };
    assemblerEcrans(*fenetre);
    return fenetre;
}

void demarrer(FenetrePrincipale& fenetre) {
    fenetre.show();
    fenetre.demarrer();
}

} // namespace Programme
