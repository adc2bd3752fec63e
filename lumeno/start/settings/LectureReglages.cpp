#include "LectureReglages.h"

#include "DateConfig.h"
#include "Horloge.h"
#include "Nombres.h"
#include "TexteFichier.h"
#include "TextesFixes.h"

#include <QFileInfo>

namespace {

// The reading of the fixed lines stops after line 66. Line 67 is "[Fin]" in older files, or the
// camera-date section whose value is line 68.
constexpr int kDerniereLigneLue = 66;
constexpr int kLigneDateAppareil = 68;

int valeur(const QString& ligne) {
    return Nombres::valeurEntier(ligne);
}

bool coche(const QString& texte) {
    return valeur(texte) == 1;
}

// numero is the 1-based line of the file; settings for unlisted lines keep their current values.
void lireLigne(int numero, const QString& ligne, ReglagesLumeno& r) {
    switch (numero) {
    case 2:
    case 3:
    case 4: {
        const RacineCatalogue lue = lireLigneRacine(ligne);
        RacineCatalogue& racine = r.racines[numero - 2];
        // An empty path keeps the default path, but the tick is still taken.
        if (!lue.chemin.isEmpty())
            racine.chemin = lue.chemin;
        racine.cochee = lue.cochee;
        break;
    }
    case 8: {
        // No photo comes from after next year.
        const int n = Horloge::anneeMaxiPhotos();
        const int v = valeur(ligne);
        // A year beyond anneeMaxiPhotos() is pulled below it: with a limit of 100, a stored 150
        // becomes 99.
        r.AnneeMaxi = v > n ? n - 1 : v;
        break;
    }
    case 9:
        r.AnneeMini = valeur(ligne);
        break;
    case 10:
        r.ConfigCheck6 = coche(Nombres::milieu(ligne, 7, 1));
        break;
    case 11:
        r.ConfigCheck7 = coche(Nombres::milieu(ligne, 7, 1));
        break;
    case 12:
        r.ConfigCheck8 = coche(Nombres::milieu(ligne, 7, 1));
        break;
    case 13:
        r.couleurTexteHtml = ligne;
        break;
    case 21:
        r.etatFenetre = valeur(ligne);
        break;
    case 22:
    case 23:
    case 24:
    case 25: {
        // In full screen the remembered size is not used.
        if (r.etatFenetre == 2)
            break;
        const int v = valeur(ligne);
        if (numero == 22)
            r.hautFenetre = v;
        else if (numero == 23)
            r.gaucheFenetre = v;
        else if (numero == 24)
            r.hauteurFenetre = v;
        else
            r.largeurFenetre = v > 5000 ? v - 500 : v; // written with 500 added
        break;
    }
    case 27: {
        const int v = valeur(ligne);
        // Anything outside 1 to 15 becomes 4: both 0 and 20 give 4.
        r.hScroll1 = v >= 1 && v <= 15 ? v : 4;
        break;
    }
    case 31:
        r.formatDeclare = valeur(ligne) == 1;
        break;
    case 32:
        r.formatPhotos1 = r.formatDeclare ? ligne : QString();
        break;
    case 34:
        r.ConfigCheck11 = coche(ligne);
        break;
    case 36:
        r.nombreMusiques = valeur(ligne);
        break;
    case 38:
        r.ConfigCheck12 = coche(ligne);
        break;
    case 40:
        r.nombreMots = valeur(ligne);
        break;
    case 42:
        r.nombreAnnees = valeur(ligne);
        break;
    case 44:
        r.nombreMois = valeur(ligne);
        break;
    case 46:
        r.configCheckTri = coche(ligne);
        break;
    case 48: {
        const QString adresse = ligne.trimmed();
        // An empty or obsolete address is cleared; any other is kept untrimmed.
        r.webAutreURL = adresse.isEmpty() || adresse == kAdresseWebObsolete ? QString() : ligne;
        break;
    }
    case 51:
        r.webMotPasse = ligne;
        break;
    case 53:
        r.dateMiseAJour = lireDateConfig(ligne);
        break;
    case 55:
        r.configAutoJour = ligne;
        break;
    case 57:
        r.texteCheck16 = coche(ligne);
        break;
    case 59:
        r.quickTimeCheck17 = coche(ligne);
        break;
    case 62:
        // Any line not starting with "of", including an empty one, counts as on.
        r.deblocagePlayer = !ligne.startsWith(QLatin1String("of"));
        break;
    case 64:
        r.VocaleCheck19 = coche(ligne);
        break;
    case 66:
        r.personnagesCheck20 = coche(ligne);
        break;
    default:
        // Section tags, fixed texts, the scan's record count (6), the program folder (16) and the
        // QuickTime path (60) are passed over.
        break;
    }
}

} // namespace

// A trimmed "/photos-1" gives the path "/photos" and the tick true; a line of 2 characters or
// fewer gives an empty path.
RacineCatalogue lireLigneRacine(const QString& ligne) {
    RacineCatalogue r;
    const QString t = ligne.trimmed();
    const int n = static_cast<int>(t.size());
    r.chemin = n > 2 ? t.left(n - 2) : QString();
    r.cochee = coche(Nombres::milieu(t, n, 1));
    return r;
}

LectureReglages lireLignesReglages(const QStringList& lignes) {
    LectureReglages r;
    r.reglages = ReglagesLumeno::parDefaut();
    r.issue = IssueLectureReglages::Complet;
    for (int numero = 1; numero <= kDerniereLigneLue; ++numero) {
        // At the first missing line the reading stops as Incomplet, and lignesLues keeps how many
        // lines were read.
        if (numero > lignes.size()) {
            r.issue = IssueLectureReglages::Incomplet;
            r.message = kMessageInitPasAJour;
            break;
        }
        lireLigne(numero, lignes[numero - 1], r.reglages);
        r.lignesLues = numero;
    }
    // Added later: a file without it keeps the option on, and is not out of date for that.
    if (lignes.size() >= kLigneDateAppareil &&
        lignes[kLigneDateAppareil - 2].trimmed() == TextesFixes::kSectionDateAppareil)
        r.reglages.dateAppareil = coche(lignes[kLigneDateAppareil - 1]);
    // The sections added after line 66 are found by their tag.
    for (int i = kDerniereLigneLue; i + 1 < lignes.size(); ++i)
        if (lignes[i].trimmed() == TextesFixes::kSectionEcoute)
            r.reglages.ecouteCommandes = coche(lignes[i + 1]);
    // A root whose folder is missing (an unplugged disk) affects that root only: its path is kept
    // for the next time the disk is there.
    for (int i = 0; i < 3 && i + 2 <= r.lignesLues; ++i) {
        RacineCatalogue& racine = r.reglages.racines[i];
        racine.disponible = QFileInfo(racine.chemin).isDir();
        if (!racine.disponible)
            r.racinesIndisponibles.append(i);
    }
    return r;
}

LectureReglages lireReglages(const QString& dossierProgramme) {
    const QString chemin = dossierProgramme + QStringLiteral("/Lumeno1.txt");
    // With no file, the issue stays as LectureReglages sets it by default and no message is given.
    if (!QFileInfo::exists(chemin)) {
        LectureReglages r;
        r.reglages = ReglagesLumeno::parDefaut();
        return r;
    }
    const TexteFichier::Lecture lecture = TexteFichier::lire(chemin);
    if (!lecture.ok) {
        LectureReglages r;
        r.reglages = ReglagesLumeno::parDefaut();
        r.issue = IssueLectureReglages::Incomplet;
        r.message = kMessageInitPasAJour;
        return r;
    }
    return lireLignesReglages(lecture.lignes);
}

GeometrieFenetre geometrieApplicable(const ReglagesLumeno& r) {
    GeometrieFenetre g;
    // In full screen none of the remembered geometry applies.
    if (r.etatFenetre == 2)
        return g;
    // Each value is applied only above its threshold; a height of 8, for instance, leaves the
    // GeometrieFenetre default in place.
    if (r.hautFenetre >= 2)
        g.haut = r.hautFenetre;
    if (r.gaucheFenetre > 1)
        g.gauche = r.gaucheFenetre;
    if (r.hauteurFenetre > 10)
        g.hauteur = r.hauteurFenetre;
    if (r.largeurFenetre > 10)
        g.largeur = r.largeurFenetre;
    return g;
}
