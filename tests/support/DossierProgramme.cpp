/*
 * Builds a program folder under a temporary directory, one chainable step at a time, for tests of
 * the main window. The program file, template catalogue, contexts file, working catalogue and
 * settings file each come from their own step. demarrer then opens the main window on that folder
 * with its quit hook counting quits. The destructor closes the window and then calls
 * Horloge::fixer with an empty value.
 */
#include "DossierProgramme.h"

#include "Catalogue.h"
#include "EcritureReglages.h"
#include "FichierContextes.h"
#include "Horloge.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

DossierProgramme::DossierProgramme() {
    // Every path from chemin lies under this "prog" folder, so it exists before any step writes
    // there.
    dossier.dossier("prog");
}

DossierProgramme::~DossierProgramme() {
    // The window goes first, while the message and launcher recorders are still installed.
    fenetre_.reset();
    Horloge::fixer({});
}

QString DossierProgramme::chemin(const QString& nom) const {
    return nom.isEmpty() ? dossier.chemin("prog") : dossier.chemin("prog/" + nom);
}

DossierProgramme& DossierProgramme::programme() {
    dossier.fichier("prog/Lumeno", "programme");
    return *this;
}

DossierProgramme& DossierProgramme::modele() {
    // Removed first so that creer starts from no file.
    QFile::remove(chemin("Lumeno2.mdb"));
    Catalogue::creer(chemin("Lumeno2.mdb"));
    return *this;
}

DossierProgramme& DossierProgramme::contextes() {
    EXPECT_TRUE(FichierContextes::ContexteCreation(chemin()));
    return *this;
}

DossierProgramme& DossierProgramme::base() {
    // Order matters: contexts are created in a folder that already holds the program and the
    // template.
    return programme().modele().contextes();
}

DossierProgramme& DossierProgramme::catalogue(const QList<QPair<QString, int>>& photos) {
    QFile::remove(chemin("Lumeno1.mdb"));
    Catalogue::creer(chemin("Lumeno1.mdb"));
    Catalogue c(chemin("Lumeno1.mdb"));
    for (const auto& [nom, annee] : photos) {
        ActPhoto a;
        // The key joins year and name: 2019 with "a.jpg" gives "2019a.jpg".
        a.Clef = QString::number(annee) + nom;
        a.Nom = nom;
        a.Rep = "/photos";
        a.Annee = annee;
        a.Type = "jpg";
        a.Valide = 1;
        c.BddEcrit(a);
        c.ajouterAnneeTrouvee(QString::number(annee));
    }
    c.ajouterMotTrouve("Plage");
    c.ajouterMoisTrouve("6");
    c.numeroter();
    return *this;
}

DossierProgramme& DossierProgramme::reglages(const QString& racine, const QDate& dateScan,
                                             const QString& joursAuto) {
    ReglagesLumeno r = ReglagesLumeno::parDefaut();
    r.racines[0] = {racine, true, true};
    r.configAutoJour = joursAuto;
    r.hScroll1 = 5;
    r.webAutreURL = siteWebLocal();
    ResultatsScan s;
    s.AnneeMaxi = 2024;
    s.AnneeMini = 2003;
    s.dateScan = dateScan;
    EXPECT_TRUE(ecrireReglages(chemin(), s, r));
    return *this;
}

QString DossierProgramme::siteWebLocal() {
    // Port 9 of the machine itself: nothing listens there, so a request is refused at once and a
    // test never waits on, or reaches, the real site.
    return QStringLiteral("http://127.0.0.1:9/");
}

EtatDemarrage DossierProgramme::etatParDefaut() const {
    EtatDemarrage e;
    e.dossierProgramme = chemin();
    e.dossierExecutable = chemin();
    return e;
}

FenetrePrincipale& DossierProgramme::demarrer(EtatDemarrage etat) {
    // An empty program folder stands for "not given", so the default state is used.
    if (etat.dossierProgramme.isEmpty())
        etat = etatParDefaut();
    fenetre_ = std::make_unique<FenetrePrincipale>(etat);
    // The hook replaces the real quit, so a test can check fins instead of losing its process.
    fenetre_->crochetsFenetre().finProgramme = [this] { ++fins; };
    fenetre_->show();
    fenetre_->demarrer();
    return *fenetre_;
}
