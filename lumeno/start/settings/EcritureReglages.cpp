/*
 * Builds Lumeno1.txt as a fixed sequence of lines, section tags interleaved with values, and
 * writes it through TexteFichier. The reader finds most values by their line position, so each
 * line appended here has to keep its place: free text goes through uneLigne, which turns CR and LF
 * into spaces so a value can never take two lines, and booleans become "1" or "0". Values that
 * come from a scan are taken from ResultatsScan, and the rest from ReglagesLumeno.
 */
#include "EcritureReglages.h"

#include "DateConfig.h"
#include "FormatDeclare.h"
#include "Horloge.h"
#include "Nombres.h"
#include "TexteFichier.h"
#include "TextesFixes.h"

namespace {

// One value a line: a line break typed into a value would shift every later line.
QString uneLigne(QString valeur) {
    for (QChar& c : valeur) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    }
    return valeur;
}

QString coche(bool c) {
    return c ? QStringLiteral("1") : QStringLiteral("0");
}

QString nombre(int n) {
    return QString::number(n);
}

} // namespace

QStringList lignesReglages(const ResultatsScan& scan, const ReglagesLumeno& r,
                           const QString& dossierProgramme) {
    // When the scan carries no valid date, Horloge gives today's date.
    const QDate date = scan.dateScan.isValid() ? scan.dateScan : Horloge::aujourdhui();
    QStringList l;
    l << QStringLiteral("[Lumeno-Config]");
    for (const RacineCatalogue& racine : r.racines)
        l << uneLigne(racine.chemin) + QLatin1Char('-') + coche(racine.cochee);
    l << QStringLiteral("[MaxiBdd]") << nombre(scan.nombreEnregistrements);
    l << QStringLiteral("[Annees]") << Nombres::texteSigne(scan.AnneeMaxi)
      << Nombres::texteSigne(scan.AnneeMini);
    // The reader takes character 7 of these lines: in "AVI___1" that is the tick.
    l << QStringLiteral("AVI___") + coche(r.ConfigCheck6);
    l << QStringLiteral("WMP___") + coche(r.ConfigCheck7);
    l << QStringLiteral("MP3___") + coche(r.ConfigCheck8);
    l << uneLigne(r.couleurTexteHtml);
    l << QStringLiteral("- - -") << QStringLiteral("[EcranVeille]") << uneLigne(dossierProgramme);
    l << TextesFixes::kVeilleAleatoire << TextesFixes::kVeilleMot << TextesFixes::kVeilleTempo;
    l << QStringLiteral("[Fenetre]") << Nombres::texteSigne(r.etatFenetre)
      << Nombres::texteSigne(r.hautFenetre) << Nombres::texteSigne(r.gaucheFenetre)
      << Nombres::texteSigne(r.hauteurFenetre) << Nombres::texteSigne(qint64(r.largeurFenetre) + 500);
    l << QStringLiteral("[Curseur]") << nombre(r.hScroll1);
    l << QStringLiteral("[Version]") << kVersionLumeno;
    // The tick is worked out from the format text itself, and the reader keeps the format line
    // only when this tick reads 1.
    l << QStringLiteral("[Format]") << coche(analyserFormat(r.formatPhotos1).declare)
      << uneLigne(r.formatPhotos1);
    l << QStringLiteral("[Miniatures]") << coche(r.ConfigCheck11);
    l << QStringLiteral("[Musique_Hors_Diaporama]") << nombre(scan.nombreMusiques);
    l << QStringLiteral("[Musique_Ambiance]") << coche(r.ConfigCheck12);
    l << QStringLiteral("[Nombre_Mots_Definis]") << nombre(scan.nombreMots);
    l << QStringLiteral("[Nombre_Annees_Definies]") << nombre(scan.nombreAnnees);
    l << QStringLiteral("[Nombre_Mois_Definis]") << nombre(scan.nombreMois);
    l << QStringLiteral("[OS_Anterieur_XP]") << coche(r.configCheckTri);
    // The fixed "Lumeno2" line after the address keeps the lines that follow at the positions the
    // reader expects.
    l << QStringLiteral("[URL_site_Web]") << uneLigne(r.webAutreURL) << QStringLiteral("Lumeno2");
    l << QStringLiteral("[Mot_de_Passe_Web]") << uneLigne(r.webMotPasse);
    l << QStringLiteral("[Date_Mise_a_Jour]") << texteDateConfig(date);
    l << QStringLiteral("[Nombre_Jour_Config_Auto]") << uneLigne(r.configAutoJour);
    l << QStringLiteral("[Texte_Txt]") << coche(r.texteCheck16);
    l << QStringLiteral("[QuickTime]") << coche(r.quickTimeCheck17) << uneLigne(r.cheminQuickTime);
    l << QStringLiteral("[Deblocage_Player]")
      << (r.deblocagePlayer ? QStringLiteral("on") : QStringLiteral("off"));
    l << QStringLiteral("[Synthese_Vocale]") << coche(r.VocaleCheck19);
    l << QStringLiteral("[Compagnon]") << coche(r.personnagesCheck20);
    // The reader finds these two later sections by their tag, not by their position.
    l << TextesFixes::kSectionDateAppareil << coche(r.dateAppareil);
    l << TextesFixes::kSectionEcoute << coche(r.ecouteCommandes);
    l << QStringLiteral("[Fin]");
    return l;
}

bool ecrireReglages(const QString& dossierProgramme, const ResultatsScan& scan,
                    const ReglagesLumeno& reglages, QString* erreur) {
    // The path is built by appending "/Lumeno1.txt" to the program folder, with no separator
    // check.
    return TexteFichier::ecrire(dossierProgramme + QStringLiteral("/Lumeno1.txt"),
                                lignesReglages(scan, reglages, dossierProgramme), erreur);
}
