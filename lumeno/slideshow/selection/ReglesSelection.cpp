/*
 * Decides whether one catalogue record belongs to the selection a CriteresSelection describes,
 * held by reference in c_. The constructor parses the year, month, free word and marked context
 * lines once, so that passe, called per record, compares prepared numbers and strings. passe runs
 * its tests in a fixed order and stops at the first that fails. A context accepts a record when
 * any of its prepared lines does, each context word being looked up at most once per record.
 */
#include "ReglesSelection.h"

#include "FormesMot.h"
#include "Nombres.h"

#include <algorithm>

namespace {

bool estJpeg(const QString& type) {
    return type == QLatin1String("JPG") || type == QLatin1String("Jpg") || type == QLatin1String("jpg") ||
           type == QLatin1String("JPEG") || type == QLatin1String("Jpeg") || type == QLatin1String("jpeg");
}

bool estVideoDivX(const QString& type) {
    // Matching is exact and case-sensitive: "AVI", "Avi" and "avi" are listed separately, so "MPE"
    // matches nothing.
    static const char* const kTypes[] = {"AVI", "Avi", "avi", "mpe", "wmv", "m99", "asx"};
    return std::any_of(std::begin(kTypes), std::end(kTypes),
                       [&](const char* t) { return type == QLatin1String(t); });
}

} // namespace

ReglesSelection::ReglesSelection(const CriteresSelection& criteres) : c_(criteres) {
    annee_ = Nombres::valeurEntier(c_.AnneeRecherche);
    mois_ = Nombres::valeurEntier(c_.MoisRecherche);
    longueurMot_ = static_cast<int>(c_.MotRecherche.size());
    // Eight forms are read from index 1 of MotsRecherche; only those with the free word's length
    // are kept, each once.
    formesMot_ = formesUtiles(&c_.MotsRecherche[1], 8, longueurMot_);
    // Without an active context lignes_ stays empty and passeContexte lets every record through.
    contexteActif_ = c_.ContexteChoisi != kAucunContexte && c_.ContexteExiste;
    if (!contexteActif_)
        return;
    for (const LigneContexte& l : c_.LignesContexte_) {
        if (l.marqueur != QLatin1String("*"))
            continue; // an unmarked line accepts nothing
        LignePreparee p;
        p.anneeDebut = Nombres::valeurEntier(l.anneeDebut);
        p.moisDebut = Nombres::valeurEntier(l.moisDebut);
        p.anneeFin = Nombres::valeurEntier(l.anneeFin);
        p.moisFin = Nombres::valeurEntier(l.moisFin);
        p.dossier = l.dossier;
        // Context words count only while the free word has at most two characters.
        const QString mot = l.mot.trimmed();
        // Example: free word "ab" keeps the context word "mer"; free word "plage" switches every
        // context word off.
        p.motActif = longueurMot_ <= 2 && mot.size() >= 2;
        if (p.motActif) {
            const auto huit = FormesMot::huitFormes(mot);
            MotContexte m;
            m.longueur = static_cast<int>(mot.size());
            m.formes = formesUtiles(huit.data(), 8, m.longueur);
            // Lines whose words give the same forms share one index into motsContexte_, so the
            // word is searched once per record however many lines carry it.
            const auto meme = std::find_if(motsContexte_.begin(), motsContexte_.end(),
                                           [&](const MotContexte& x) { return x.formes == m.formes; });
            p.mot = static_cast<int>(meme - motsContexte_.begin());
            if (meme == motsContexte_.end())
                motsContexte_.push_back(std::move(m));
        }
        lignes_.push_back(p);
    }
}

bool ReglesSelection::passeGenreVeille(const ActPhoto& act) {
    return estJpeg(act.Type) || act.Type == QLatin1String("bmp") || act.Type == QLatin1String("BMP") ||
           act.Type == QLatin1String("Bmp");
}

void ReglesSelection::normaliserGenreVeille(ActPhoto& act) {
    if (act.Type == QLatin1String("BMP") || act.Type == QLatin1String("Bmp"))
        act.Type = QStringLiteral("bmp");
}

bool ReglesSelection::passeDepart(const ActPhoto& act) const {
    // Example: TriDepart 50 rejects Tri 49 and passes Tri 50; a TriDepart of 0 or below passes
    // all.
    return !(c_.TriDepart > 0 && act.Tri < c_.TriDepart);
}

bool ReglesSelection::passeDate(const ActPhoto& act) const {
    const int y = annee_;
    const int m = mois_;
    // Years below 1699 filter by month only: year 0 and month 5 pass only May records, another
    // small year with month 5 passes months 5 to 12, and a month outside 1 to 12 passes
    // everything.
    if (y < 1699) {
        if (m >= 1 && m <= 12) {
            if (y == 0 && act.Mois != m)
                return false;
            if (y != 0 && act.Mois < m)
                return false;
        }
        return true;
    }
    // Example: 2010 and 6 reject 2010-05 and earlier years, pass 2010-06 and 2011-01; month 0
    // passes all of 2010. A year of 1699 or above 2079 filters nothing.
    if (y >= 1700 && y <= 2079) {
        // A start date: everything from that year and month on.
        if (act.Annee < y)
            return false;
        if (act.Annee == y && act.Mois < m)
            return false;
    }
    return true;
}

// An entry covers a folder when it is a prefix ending at a "/": "/a/b" covers "/a/b" and "/a/b/c"
// but not "/a/bc", and "/a/b/" covers "/a/b/c". An empty entry covers nothing.
bool ReglesSelection::couvre(const QString& entree, const QString& rep) {
    if (entree.isEmpty() || !rep.startsWith(entree))
        return false;
    if (rep.size() == entree.size())
        return true;
    return entree.endsWith(QLatin1Char('/')) || rep[entree.size()] == QLatin1Char('/');
}

bool ReglesSelection::directementDansRacine(const QString& rep) const {
    // The first root followed by "/" counts, as does any non-empty root matched exactly.
    if (!c_.Racines.isEmpty() && !c_.Racines[0].isEmpty() && rep == c_.Racines[0] + QLatin1Char('/'))
        return true;
    for (const QString& racine : c_.Racines)
        if (!racine.isEmpty() && rep == racine)
            return true;
    return false;
}

bool ReglesSelection::passeRepertoires(const ActPhoto& act) const {
    // No folder list, or an empty first entry, lets every record through.
    if (c_.RepertChoix.isEmpty() || c_.RepertChoix[0].isEmpty())
        return true;
    if (directementDansRacine(act.Rep))
        return c_.TousRepertRetenus;
    // An unticked entry does not stop the scan: a ticked entry further down may cover the folder.
    for (qsizetype i = 0; i < c_.RepertChoix.size(); ++i) {
        // A flag missing from RepertRetenu counts as unticked.
        const bool retenu = i < static_cast<qsizetype>(c_.RepertRetenu.size()) && c_.RepertRetenu[i];
        if (retenu && couvre(c_.RepertChoix[i], act.Rep))
            return true;
    }
    return false;
}

std::vector<QString> ReglesSelection::formesUtiles(const QString* formes, int nombre, int longueur) {
    std::vector<QString> utiles;
    for (int k = 0; k < nombre; ++k)
        if (formes[k].size() == longueur &&
            std::find(utiles.begin(), utiles.end(), formes[k]) == utiles.end())
            utiles.push_back(formes[k]);
    return utiles;
}

bool ReglesSelection::motTrouve(const std::vector<QString>& formes, int longueur, const ActPhoto& act) {
    if (act.Nom.size() >= longueur) {
        for (const QString& f : formes)
            if (act.Nom.contains(f))
                return true;
    }
    // The folder path from the end of its root part, so that the root's own name mostly does not
    // count.
    const int depart = std::max(3, Nombres::valeurEntier(act.Rab)) - 1;
    if (act.Rep.size() - depart >= longueur) {
        for (const QString& f : formes)
            if (act.Rep.indexOf(f, depart) >= 0)
                return true;
    }
    return false;
}

bool ReglesSelection::motDansMots(const QString& mots, const QString& m) {
    // The words are each closed by "-"; a "/" ends the list.
    const QString texte = mots + QStringLiteral("-/");
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == QLatin1Char('/'))
            break;
        if (c == QLatin1Char('-')) {
            if (QStringView(texte).sliced(debut, i - debut) == m)
                return true;
            debut = i + 1;
        }
    }
    return false;
}

bool ReglesSelection::passeMots(const ActPhoto& act) const {
    // A free word of two characters or more that is found passes at once, whatever the list word;
    // otherwise a list word decides alone, and with neither only a free word shorter than two
    // characters passes.
    if (longueurMot_ >= 2 && motTrouve(formesMot_, longueurMot_, act))
        return true;
    if (!c_.MotListe.isEmpty())
        return motDansMots(act.Mots, c_.MotListe);
    return longueurMot_ < 2;
}

bool ReglesSelection::passeVideo(const ActPhoto& act) const {
    if (c_.VideoAutorisee || !estVideoDivX(act.Type))
        return true;
    // Only names over six characters containing "DivX", case-sensitive, are rejected.
    return !(act.Nom.size() > 6 && act.Nom.contains(QLatin1String("DivX")));
}

bool ReglesSelection::acceptee(const LignePreparee& l, const ActPhoto& act,
                               std::array<signed char, kLignesParContexte>& motsTrouves) const {
    // The month bounds hold for the bound's own year whatever it is: with no year-from, an undated
    // record (year 0) before the month-from is rejected too.
    if (l.anneeDebut > 0 && l.anneeDebut < 2050 && act.Annee < l.anneeDebut)
        return false;
    if (act.Annee == l.anneeDebut && l.moisDebut > 0 && l.moisDebut < 13 && act.Mois < l.moisDebut)
        return false;
    if (l.anneeFin > 0 && l.anneeFin < 2050 && act.Annee > l.anneeFin)
        return false;
    if (act.Annee == l.anneeFin && l.moisFin > 0 && l.moisFin < 13 && act.Mois > l.moisFin)
        return false;
    if (l.dossier != QLatin1String("") && l.dossier != QLatin1String(" ") &&
        l.dossier != QLatin1String("  ")) {
        // The folder text must appear in the path from index 1 on.
        if (act.Rep.indexOf(l.dossier, 1) < 0)
            return false;
        // The folder ticks apply too: the first entry covering the folder decides.
        for (qsizetype i = 0; i < c_.RepertChoix.size(); ++i) {
            if (couvre(c_.RepertChoix[i], act.Rep)) {
                const bool retenu = i < static_cast<qsizetype>(c_.RepertRetenu.size()) && c_.RepertRetenu[i];
                if (!retenu)
                    return false;
                // A folder that no entry covers passes this test.
                break;
            }
        }
    }
    if (l.motActif) {
        // -1 means not searched yet for this record, 0 not found, 1 found; lines sharing a word
        // share the slot.
        signed char& trouve = motsTrouves[l.mot];
        if (trouve < 0) {
            const MotContexte& m = motsContexte_[l.mot];
            trouve = motTrouve(m.formes, m.longueur, act) ? 1 : 0;
        }
        if (!trouve)
            return false;
    }
    return true;
}

bool ReglesSelection::passeContexte(const ActPhoto& act) const {
    if (!contexteActif_)
        return true;
    // A fresh cache per record, so one record's word results never carry over to the next.
    std::array<signed char, kLignesParContexte> motsTrouves;
    motsTrouves.fill(-1);
    return std::any_of(lignes_.begin(), lignes_.end(),
                       [&](const LignePreparee& l) { return acceptee(l, act, motsTrouves); });
}

bool ReglesSelection::passe(const ActPhoto& act) const {
    // In screensaver mode only JPEG and BMP kinds get through, before any other test.
    if (c_.VeilleActive && !passeGenreVeille(act))
        return false;
    return passeDepart(act) && passeDate(act) && passeRepertoires(act) && passeMots(act) && passeVideo(act) &&
           passeContexte(act);
}
