#include "AssemblageContextes.h"

#include "AjustementLegendes.h"
#include "EditeurContextes.h"
#include "FenetrePrincipale.h"

std::function<void()> assemblerEditeurContextes(FenetrePrincipale& f,
                                                std::function<void(const QStringList&)> recharges) {
    // A window of the program (closed by its quit), not a control inside the main window.
    auto* editeur = new EditeurContextes(f.demarrage().grilleContextes(), &f);
    editeur->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    editeur->hide();
    f.enregistrerFenetreAnnexe(editeur);

    EditeurContextes::Crochets k;
    k.montrerFenetrePrincipale = [&f] { f.show(); };
    k.contextesRecharges = [&f, recharges = std::move(recharges)](const QStringList& noms) {
        f.show();
        if (recharges)
            recharges(noms);
    };
    k.quitterProgramme = [&f] { f.Quitter_Click(); };
    // The help opens in the main window, which the editor hid: it comes back to show it.
    k.aide = [&f] {
        f.show();
        f.raise();
        if (f.crochetsFenetre().ouvrirAide)
            f.crochetsFenetre().ouvrirAide();
    };
    editeur->installerCrochets(std::move(k));

    return [&f, editeur] {
        const ReglagesLumeno& r = f.demarrage().reglages();
        editeur->parametrer(f.etat().dossierProgramme, r.AnneeMaxi, r.AnneeMini);
        editeur->ouvrir();
        editeur->show();
        AjustementLegendes::ajuster(editeur);
        editeur->raise();
        editeur->activateWindow();
        f.hide();
    };
}
