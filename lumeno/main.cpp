#include "Apparence.h"
#include "BoiteFenetre.h"
#include "EtatDemarrage.h"
#include "FenetrePrincipale.h"
#include "InstanceUnique.h"
#include "LanceurBureau.h"
#include "LigneCommande.h"
#include "Programme.h"
#include "SaisieFenetre.h"
#include "frmConfig.h"
#include "frmScreenSaver.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumeno"));
    Apparence::appliquer(app);
    // The boxes on screen, installed before anything can say something. An unattended run replaces
    // them with its own while the window is built, and those must stay in force.
    const auto boite = std::make_shared<BoiteFenetre>();
    Boite::installer(boite);
    const auto saisie = std::make_shared<SaisieFenetre>();
    Saisie::installer(saisie);
    Lanceur::installer(std::make_shared<LanceurBureau>());

    const LigneCommande ligne = LigneCommande::analyser(QApplication::arguments().mid(1));
    switch (ligne.mode) {
    case LigneCommande::Mode::Rien:
        return 0;
    case LigneCommande::Mode::ReglageVeille: {
        frmConfig dialogue;
        dialogue.exec();
        return 0;
    }
    case LigneCommande::Mode::Apercu: {
        frmScreenSaver* apercu = frmScreenSaver::dansFenetreNative(static_cast<quintptr>(ligne.fenetre));
        if (!apercu)
            return 1;
        // The program lives as long as the window it draws in.
        QObject::connect(apercu, &frmScreenSaver::hoteDisparu, &app, &QCoreApplication::quit);
        return app.exec();
    }
    case LigneCommande::Mode::Veille:
    case LigneCommande::Mode::Normal:
        break;
    }

    EtatDemarrage etat =
        Programme::etatDepart(ligne, QDir::currentPath(), QCoreApplication::applicationDirPath());

    // One program per user and program folder: the newest start closes the running one.
    const QString nom = InstanceUnique::nomPour(etat.dossierExecutable);
    if (etat.modeVeille && InstanceUnique::instanceEnCours(nom))
        return 0;
    InstanceUnique instance(nom);
    const InstanceUnique::Prise prise = instance.prendreLaPlace();
    etat.relanceInstance = prise.relance;
    if (prise.erreur)
        etat.messageEntree =
            QStringLiteral("Information Technique : Plantage pendant le traitement de la double instance.");

    const std::unique_ptr<FenetrePrincipale> fenetre = Programme::creerFenetre(etat);
    boite->definirParent(fenetre.get());
    saisie->definirParent(fenetre.get());
    QObject::connect(&instance, &InstanceUnique::fermetureDemandee, fenetre.get(),
                     &FenetrePrincipale::Quitter_Click);
    Programme::demarrer(*fenetre);
    return app.exec();
}
