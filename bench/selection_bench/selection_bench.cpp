// Times one selection call whose criteria match only the last record of a full 64000-record
// catalogue: the cursor reads and tests every record on the way. The baseline is a bare walk of the
// same cursor reading every record, measured in the same run. The same again on a catalogue of
// 100 000 records, with the peak resident memory of each catalogue's selection calls.

#include "Catalogue.h"
#include "CurseurCatalogue.h"
#include "MemoireBanc.h"
#include "Selection.h"
#include "Sqlite.h"
#include "TempsBanc.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kCatalogueCible = 64000; // the size the 50 ms target is about
constexpr int kGrandCatalogue = 100000;

void remplir(Catalogue& catalogue, const int enregistrements) {
    SqliteTransaction transaction(catalogue.base());
    for (int i = 1; i <= enregistrements; ++i) {
        ActPhoto act;
        const int annee = 1990 + (i * 30) / enregistrements;
        const int mois = 1 + i % 12;
        act.Clef = QString("%1%2 Vacances Bretagne %3")
                       .arg(annee)
                       .arg(mois, 2, 10, QLatin1Char('0'))
                       .arg(i, 6, 10, QLatin1Char('0'));
        act.Nom = i == enregistrements ? QString("%1-%2-00001-Cathedrale-Chartres").arg(annee).arg(mois)
                                       : QString("%1-%2-%3-Plage-Nice-Promenade").arg(annee).arg(mois).arg(i);
        act.Rep =
            QString("/home/utilisateur/Images/Photos/%1 Vacances Bretagne/Jour %2").arg(annee).arg(i % 31);
        act.Annee = annee;
        act.Mois = mois;
        act.Type = "jpg";
        act.Valide = 1;
        act.Rab = " 30";
        act.Mots = "Plage-Nice-Promenade-Vacances-Bretagne-";
        catalogue.BddEcrit(act, i);
    }
    transaction.commit();
}

using TempsBanc::meilleurTemps;

// One catalogue of enregistrements records: the bare walk, then each case; true when every case
// finds the last record (and, with the target, in time).
bool banc(const int enregistrements, bool avecCible) {
    std::printf("--- catalogue of %d records\n", enregistrements);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("Lumeno1.mdb");
    Catalogue::creer(chemin);
    Catalogue catalogue(chemin);
    remplir(catalogue, enregistrements);
    const bool phase = MemoireBanc::nouveauPic();
    CurseurCatalogue curseur(catalogue.base());

    // Baseline: read every record in key order, no test.
    const double parcours = meilleurTemps(5, [&] {
        ActPhoto act;
        int n = 0;
        for (curseur.ouvrirOrdreClef(); !curseur.eof(); curseur.suivant())
            n += curseur.BddLit(act).ok();
        if (n != enregistrements)
            std::fprintf(stderr, "walk read %d records\n", n);
    });

    // The copy of the tested fields is read once after each change of the catalogue (start-up, scan).
    const double lecture = meilleurTemps(3, [&] {
        ActPhoto courant;
        CriteresSelection criteres;
        EtatSelection etat;
        Selection selection(catalogue.base(), courant, criteres, etat);
        selection.ouvrir();
    });
    std::printf("%-45s %7.2f ms  (once after each catalogue change)\n", "first opening: in-memory copy read",
                lecture);

    struct Cas {
        const char* nom;
        void (*regler)(CriteresSelection&);
        bool cible; // the case the 50 ms target is about
    };
    const Cas cas[] = {
        {"free word in the last name only", [](CriteresSelection& c) { c.MotRecherche = "Chartres"; }, true},
        {"accented free word, folded form in last name",
         [](CriteresSelection& c) { c.MotRecherche = "Cathédrale"; }, true},
        {"context of 20 lines, word in the last name",
         [](CriteresSelection& c) {
             c.ContexteChoisi = "Essai";
             c.ContexteExiste = true;
             for (int j = 0; j < 20; ++j)
                 c.LignesContexte_[j] = {
                     "*", "Bretagne", "1990", "1", "2020", "12", j == 19 ? "Chartres" : "Zzz"};
         },
         false},
    };

    bool ok = true;
    for (const Cas& c : cas) {
        CriteresSelection criteres;
        criteres.Racines = {"/home/utilisateur/Images/Photos"};
        criteres.RepertChoix = {"/home/utilisateur/Images/Photos/1990 Vacances Bretagne",
                                "/home/utilisateur/Images/Photos/2019 Vacances Bretagne",
                                "/home/utilisateur/Images/Photos/2020 Vacances Bretagne"};
        criteres.toutRetenir();
        c.regler(criteres);
        criteres.preparerMots();
        ActPhoto courant;
        EtatSelection etat;
        Selection selection(catalogue.base(), courant, criteres, etat);
        Selection::Resultat r = Selection::Resultat::Erreur;
        const double temps = meilleurTemps(5, [&] {
            selection.ouvrir();
            r = selection.RechercheSelection();
        });
        const bool trouve = r == Selection::Resultat::Trouve && courant.Tri == enregistrements;
        ok = ok && trouve && (!avecCible || !c.cible || temps < 50.0);
        std::printf("%-45s %7.2f ms  (bare walk %6.2f ms, ratio %.2f)  %s\n", c.nom, temps, parcours,
                    temps / parcours, trouve ? "last record found" : "WRONG RESULT");
    }
    std::printf("peak resident memory of the walk and the selection calls: %.1f MiB%s\n", MemoireBanc::pic(),
                phase ? "" : " (whole run: no phase reset here)");
    if (avecCible)
        std::printf("target: one call matching only the last of %d records under 50 ms: %s\n",
                    enregistrements, ok ? "met" : "NOT MET");
    return ok;
}

} // namespace

int main() {
    const bool cible = banc(kCatalogueCible, true);
    const bool grand = banc(kGrandCatalogue, false);
    return cible && grand ? 0 : 1;
}
