/*
 * Handlers for the photo renaming tools. Each tool asks for its settings through Saisie or Boite,
 * then builds a rule that maps a catalogue entry's validity code, name and folder to a new name or
 * to nothing, and passes it to marcher. marcher reads the catalogue, plans the renames and lets
 * ConduiteRenommage propose the plan. Its end callback keeps the result in bilan_ and asks the
 * host for a rescan. The undo and the date-based folder renaming build their plans elsewhere and
 * call ConduiteRenommage directly. Every host hook in liens_ is optional and is checked before
 * use. The counter tool leaves a flag that apresScan turns into a warning once the rescan is done.
 */
#include "OutilsRenommage.h"

#include "Boite.h"
#include "FormatDeclare.h"
#include "MarcheCatalogue.h"
#include "MarcheRenommage.h"
#include "Nombres.h"
#include "ReglesRenommage.h"
#include "RenommageDossiers.h"
#include "Saisie.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Warning added to the prompts of the tools that rename every photo under the configured roots. It
// begins with a space so it can follow a sentence directly.
const QString kAttention = QStringLiteral(
    " Attention cette action va renommer toutes les photos de l'arborescence de la configuration.");

// Message shown by both declared-format tools when analyserFormat finds no declared format in the
// configuration.
QString pasDeFormat() {
    return QStringLiteral(
        "Le but de ce module est de renommer des photos au Format AAAA-MM vers un autre format. "
        "Ce format doit être déclaré dans la case appropriée dans Config.");
}

} // namespace

// Forwards to the host's message hook and does nothing when the host set none. messageBas and
// effacerPhoto follow the same pattern.
void OutilsRenommage::message(const QString& t) const {
    if (liens_.message)
        liens_.message(t);
}

void OutilsRenommage::messageBas(const QString& t) const {
    if (liens_.messageBas)
        liens_.messageBas(t);
}

void OutilsRenommage::effacerPhoto() const {
    if (liens_.effacerPhoto)
        liens_.effacerPhoto();
}

// Describes, for the plan window, where the walk acts. Exactly one root names that folder. Any
// other count, zero included, gives the list. Two roots a and b give "dans les 2 dossiers racines
// (a, b)" with native separators, and no roots give "dans les 0 dossiers racines ()".
QString OutilsRenommage::porteeCatalogue() const {
    // Without a racines hook the list is empty, so the multi-root wording with 0 is used.
    const QStringList r = liens_.racines ? liens_.racines() : QStringList();
    if (r.size() == 1)
        return QStringLiteral("dans le dossier racine ") + QDir::toNativeSeparators(r.first());
    return QStringLiteral("dans les ") + QString::number(r.size()) + QStringLiteral(" dossiers racines (") +
           [&] {
               QStringList n;
               for (const QString& x : r)
                   n << QDir::toNativeSeparators(x);
               return n.join(QStringLiteral(", "));
           }() +
           QLatin1Char(')');
}

// Common path of the catalogue-wide tools. regle receives the entry's validity code, name and
// folder, and returns the new name or nothing. apres runs inside the end callback before the
// rescan is asked, which lets the counter tool set its warning flag before the scan starts.
void OutilsRenommage::marcher(const QString& titre, const Regle& regle, bool secoursEnleverDate,
                              std::function<void(const BilanRenommage&)> apres) {
    // While the database is being updated, renaming is refused outright, and nothing is read or
    // planned.
    if (liens_.scanEnCours && liens_.scanEnCours()) {
        Boite::information(
            QStringLiteral("Information"),
            QStringLiteral("La base de données est en cours de mise à jour : renommer les photos "
                           "quand elle sera terminée."));
        return;
    }
    std::vector<FicheCatalogue> fiches;
    QString erreur;
    // Without a cheminCatalogue hook, an empty path is handed to lireFiches, and any read failure
    // stops here with its error text.
    const QString catalogue = liens_.cheminCatalogue ? liens_.cheminCatalogue() : QString();
    if (!MarcheCatalogue::lireFiches(catalogue, fiches, &erreur)) {
        Boite::information(QStringLiteral("Information"),
                           QStringLiteral("La base de données ne peut pas être lue : ") + erreur);
        return;
    }
    // The wait indicator covers only the planning and is turned off before the plan window opens.
    if (liens_.attente)
        liens_.attente(true);
    MarcheCatalogue::Secours secours;
    // Only the date-removal tool passes a fallback. It lets the planner ask enleverDateSecours for
    // a name, given the file's name and a count.
    if (secoursEnleverDate)
        secours = [](const FicheCatalogue&, const QString& nom, int compte) {
            return std::optional(ReglesRenommage::enleverDateSecours(nom, compte));
        };
    // The rule is handed only to planifier, which is called before marcher returns. This is why
    // the handlers can pass rules that capture their locals by reference.
    const MarcheCatalogue::Planification p = MarcheCatalogue::planifier(
        fiches, [&](const FicheCatalogue& f, const QString& nom) { return regle(f.valide, nom, f.rep); },
        secours);
    if (liens_.attente)
        liens_.attente(false);
    ConduiteRenommage::Options o;
    o.titre = titre;
    o.portee = porteeCatalogue();
    // The callback owns apres, so apres stays valid however late proposer calls it.
    ConduiteRenommage::proposer(p.plan, o, [this, apres = std::move(apres)](const BilanRenommage& b) {
        bilan_ = b;
        if (apres)
            apres(b);
        // A rescan is asked, with the count, only when at least one file moved. The "nothing to
        // rename" notice shows only when nothing moved and nothing was refused.
        const int n = b.nombreFaits();
        if (n > 0) {
            if (liens_.scanApresRenommage)
                liens_.scanApresRenommage(n);
        } else if (b.refuses.isEmpty()) {
            Boite::information(
                QStringLiteral("Information"),
                QStringLiteral("Aucune photo n'est à renommer : la base de données reste à jour."));
        }
    });
}

// Undoes the last closed walk recorded in the journal at cheminJournal. An unfinished walk blocks
// this, and the user is sent to restart the program to finish or undo it instead.
void OutilsRenommage::AnnulerDernierRenommage_Click(const QString& cheminJournal) {
    const QString titre = QStringLiteral("Annuler le dernier renommage");
    if (const auto i = MarcheRenommage::interrompu(cheminJournal)) {
        Boite::information(titre, QStringLiteral("Le dernier renommage n'est pas terminé : relancez Lumeno "
                                                 "pour le terminer ou le défaire."));
        return;
    }
    // When there is no closed walk, or it changed nothing, the undo ends here with a notice.
    const auto a = MarcheRenommage::annulationDerniere(cheminJournal);
    if (!a || a->renommages.isEmpty()) {
        Boite::information(titre, QStringLiteral("Aucun renommage à annuler."));
        return;
    }
    // Every file must still be where the walk left it, and every old name free (or freed by the undo).
    PlanRenommage plan;
    QList<RenommageRefuse> bloques;
    // Each undo rename goes from the file's present path (ancien) back to its old name (nouveau).
    // A present path that no longer exists is refused here, and verifier adds the plan's own
    // refusals.
    for (const Renommage& r : a->renommages) {
        plan.ajouter(r.ancien, r.nouveau);
        if (!QFileInfo::exists(r.ancien))
            bloques.append({r, RenommageSur::Issue::SourceAbsente,
                            QStringLiteral("le fichier a été déplacé ou supprimé depuis")});
    }
    bloques += plan.verifier();
    // A single blocked file cancels the whole undo before anything is proposed. The message gives
    // the count and the details from resumeRefus.
    if (!bloques.isEmpty()) {
        Boite::exclamation(titre, QStringLiteral("Le dernier renommage (") + a->outil +
                                      QStringLiteral(") ne peut pas être annulé : ") +
                                      QString::number(bloques.size()) +
                                      QStringLiteral(" fichier(s) ont changé depuis. Aucun fichier n'a été "
                                                     "renommé.") +
                                      resumeRefus(bloques));
        return;
    }
    ConduiteRenommage::Options o;
    o.titre = titre + QStringLiteral(" (") + a->outil + QLatin1Char(')');
    o.portee = QStringLiteral("les fichiers renommés par ce renommage");
    // Unlike the catalogue tools, which keep the default options, the undo asks for the Annuler
    // failure mode.
    o.siEchec = PlanRenommage::SiEchec::Annuler;
    ConduiteRenommage::proposer(plan, o, [this](const BilanRenommage& b) {
        bilan_ = b;
        // The undo's end only stores the result and asks for a rescan. It shows no notice when
        // nothing moved.
        if (b.nombreFaits() > 0 && liens_.scanApresRenommage)
            liens_.scanApresRenommage(b.nombreFaits());
    });
}

void OutilsRenommage::RenommerEnleverMot_Click() {
    effacerPhoto();
    messageBas(QStringLiteral("Renommer les photos en enlevant un Nom."));
    message(QStringLiteral(
        "Enlever le Mot choisi en le cherchant dans chaque nom de photos. NB : Une fenêtre permet "
        "de définir le mot à mettre à la place si utile. Attention cette action va renommer toutes "
        "les photos de l'arborescence de la configuration. "));
    // Cancelling, or leaving the word empty, stops before the catalogue is read.
    const auto mot = Saisie::texte(
        QStringLiteral("Choix du Mot à Enlever"),
        QStringLiteral(
            "Saisissez le mot ou la séquence de caractères à enlever. Note : si le mot apparaît plusieurs "
            "fois dans un nom, seul le premier mot sera enlevé. Note : Majuscules et Minuscules sont "
            "différenciées."));
    if (!mot || mot->isEmpty())
        return;
    const auto remplacement =
        Saisie::texte(QStringLiteral("Choix du Mot à Ajouter"),
                      QStringLiteral("Saisissez le mot à mettre à la place si utile. Valider "
                                     "sans rien écrire pour enlever le mot uniquement."));
    // A cancelled replacement prompt counts as an empty replacement, so the word is simply
    // removed.
    const QString x = remplacement.value_or(QString());
    marcher(
        QStringLiteral("Renommer en enlevant/changer une partie du Nom"),
        [&](int, const QString& nom, const QString&) { return ReglesRenommage::enleverMot(nom, *mot, x); });
}

void OutilsRenommage::RenommerEnleverCara_Click() {
    effacerPhoto();
    const QString t =
        QStringLiteral("Renommer les photos en gardant N caractères au début du Nom (et enlever le "
                       "reste).") +
        kAttention;
    messageBas(t);
    message(t);
    const auto n = Saisie::texte(
        QStringLiteral("Nombre de Caractères à garder"),
        QStringLiteral(
            "Saisissez le Nombre de caractères à garder au début du Nom de chacune des photos. La suite "
            "sera tronquée.") +
            kAttention + QStringLiteral(" Choisir 18 pour garder le format AAAA-MM-JJ-HHMMSS- "));
    if (!n || n->isEmpty())
        return;
    const auto suffixe =
        Saisie::texte(QStringLiteral("Ajouter ces mots à la fin :"),
                      QStringLiteral("Vous pouvez ajouter un plusieurs nouveaux mots à la fin de ce "
                                     "qui est tronqué."));
    // The count is read only after both prompts. Any count under 4, including text that Nombres
    // reads below 4, stops silently. A cancelled suffix with a valid count still runs, with no
    // suffix.
    const qint64 garder = Nombres::valeur(*n);
    if (garder < 4)
        return;
    const QString s = suffixe.value_or(QString());
    marcher(QStringLiteral("Renommer en gardant N caractères au début du Nom"),
            [&](int, const QString& nom, const QString&) {
                // The count is capped at 100000 before narrowing to int, so a huge typed value
                // cannot overflow. Typing 18 keeps 4+1+2+1+2+1+6+1 characters, the
                // AAAA-MM-JJ-HHMMSS- prefix.
                return ReglesRenommage::garderDebut(nom, int(qMin<qint64>(garder, 100000)), s);
            });
}

void OutilsRenommage::RenommerModifierCompteurNumerique_Click() {
    effacerPhoto();
    messageBas(QString());
    message(
        QStringLiteral("Renommer toutes les photos en modifiant uniquement le compteur utile pour l'indexage "
                       "dans un mois."));
    // The defaults are 2 for the start, 2 for the step and 4 for the width. Cancelling or emptying
    // any prompt stops the tool.
    const auto depart = Saisie::texte(
        QStringLiteral("Choix du premier chiffre du compteur"),
        QStringLiteral(
            "Le but de ce module est de Renommer toutes les photos en réalisant un nouveau compteur (après "
            "Année-Mois-). 2004-05-154-Coucou pourra donner 2004-05-00001-Coucou si cette photo est la "
            "première à renommer. Ceci est très utile lorsque le nombre de photos est supérieur à ce qu'on "
            "avait initialement prévu. Saisissez le premier numéro pour le comptage : 1 est une bonne "
            "valeur.") +
            kAttention,
        QStringLiteral("2"));
    if (!depart || depart->isEmpty())
        return;
    const auto pas =
        Saisie::texte(QStringLiteral("Choix du pas"),
                      QStringLiteral("Saisissez le pas entre 2 valeurs du comptage : 1 à 10 sont des "
                                     "bonnes valeurs."),
                      QStringLiteral("2"));
    if (!pas || pas->isEmpty())
        return;
    const auto largeur =
        Saisie::texte(QStringLiteral("Choix du nombre de caractères du compteur."),
                      QStringLiteral("Saisissez le nombre de caractères du compteur : 3 à 6 sont des "
                                     "bonnes valeurs."),
                      QStringLiteral("4"));
    if (!largeur || largeur->isEmpty())
        return;
    // Shared with the end of the walk, which may come after the plan window's answer.
    const auto compteur = std::make_shared<ReglesRenommage::CompteurNumerique>(
        Nombres::valeur(*depart), Nombres::valeur(*pas),
        int(qBound(qint64(0), Nombres::valeur(*largeur), qint64(100))));
    // The flag is cleared before the walk so that a warning left by an earlier run cannot show
    // after this run's scan.
    avertissementCompteur_ = false;
    marcher(
        QStringLiteral("Renommer en re-créant le Compteur Numérique"),
        [compteur](int valide, const QString& nom, const QString&) {
            // Only entries with validity code 1 go through the counter; the rule returns nothing
            // for the others.
            return valide == 1 ? compteur->renommer(nom) : std::nullopt;
        },
        false,
        // The width grew while the plan was made: the warning follows the scan, when files were renamed.
        [this, compteur](const BilanRenommage& b) {
            avertissementCompteur_ = compteur->avertissement() && b.nombreFaits() > 0;
        });
}

// Called after a rescan, it shows the counter warning at most once. It clears the flag before
// showing the box, so later scans stay quiet.
void OutilsRenommage::apresScan() {
    if (!avertissementCompteur_)
        return;
    avertissementCompteur_ = false;
    Boite::information(
        QStringLiteral("Message d'erreur"),
        QStringLiteral("Le paramétrage initial n'était pas bon. La 3eme valeur saisie était trop "
                       "faible. Il serait souhaitable de recommencer cette opération."));
}

void OutilsRenommage::RenommerNomLumenoVersSpecial_Click() {
    effacerPhoto();
    // Without a motifDeclare hook the pattern is empty. The trimmed pattern is what is parsed and
    // shown.
    const QString motif = liens_.motifDeclare ? liens_.motifDeclare().trimmed() : QString();
    message(QStringLiteral(
        "Renommer les Photos au format AAAA-MMxxxx dans le format déclaré dans la configuration."));
    messageBas(QStringLiteral("Renommer AAAA-MM en ") + motif);
    message(QStringLiteral("Renommer AAAA-MM en ") + motif);
    // The pattern is parsed once. The rule captures f by reference, which holds because the rule
    // only runs inside marcher.
    const FormatDeclare f = analyserFormat(motif);
    if (!f.declare) {
        Boite::information(QStringLiteral("Information"), pasDeFormat());
        return;
    }
    if (Boite::information(QStringLiteral("Information"),
                           QStringLiteral("Ce module va renommer des photos au Format AAAA-MM dans le format "
                                          "déclaré : ") +
                               motif + QStringLiteral("  On continue ?"),
                           Boite::Boutons::OkAnnuler) != Boite::Reponse::Ok)
        return;
    marcher(QStringLiteral("Renommer de AAAA-MM vers format déclaré"),
            [&](int valide, const QString& nom, const QString& rep) {
                // Only entries with validity code 1 are converted, and the file's folder is passed
                // to the conversion. The reverse tool takes code 2 instead.
                return valide == 1 ? ReglesRenommage::versFormatDeclare(nom, f, rep) : std::nullopt;
            });
}

void OutilsRenommage::RenommerNomSpecialVersLumeno_Click() {
    effacerPhoto();
    const QString motif = liens_.motifDeclare ? liens_.motifDeclare().trimmed() : QString();
    message(
        QStringLiteral("Renommer les Photos du format spécial déclaré dans la configuration vers le format "
                       "AAAA-MMxxxx ."));
    messageBas(QStringLiteral("Renommer du format de ") + motif + QStringLiteral(" en AAAA-MM"));
    message(QStringLiteral("Renommer du format de ") + motif + QStringLiteral(" en AAAA-MM"));
    const FormatDeclare f = analyserFormat(motif);
    if (!f.declare) {
        Boite::information(QStringLiteral("Information"), pasDeFormat());
        return;
    }
    if (Boite::information(QStringLiteral("Information"),
                           QStringLiteral("Ce module va renommer des photos du Format spécial déclaré ") +
                               motif + QStringLiteral(" vers AAAA-MM. On continue ?"),
                           Boite::Boutons::OkAnnuler) != Boite::Reponse::Ok)
        return;
    marcher(QStringLiteral("Renommer de format déclaré vers AAAA-MM"),
            [&](int valide, const QString& nom, const QString&) {
                // Only entries with validity code 2 are converted back, and the folder is not
                // used.
                return valide == 2 ? ReglesRenommage::depuisFormatDeclare(nom, f) : std::nullopt;
            });
}

void OutilsRenommage::EnleverDateLumeno_Click() {
    effacerPhoto();
    message(QStringLiteral(
                "Le but est d'enlever totalement la partie standard Lumeno de la date (AAAA-MM-JJ-HHMMSS-) "
                "sans enlever les mots qui sont après.") +
            kAttention);
    messageBas(QStringLiteral(" A T T E N T I O N    ceci est très spécial !!!!"));
    // Nothing runs without an explicit OK. The messages are cleared only after the confirmation.
    if (Boite::information(
            QStringLiteral("Demande de Confirmation de suppression."),
            QStringLiteral("Ceci étant une opération très particulière, merci de Confirmer la tentative "
                           "de suppression des dates et premier nombre ou heure: "),
            Boite::Boutons::OkAnnuler) != Boite::Reponse::Ok)
        return;
    message(QString());
    messageBas(QString());
    marcher(
        QStringLiteral("Enlever la date Lumeno (pour pouvoir recommencer)"),
        [](int valide, const QString& nom, const QString&) {
            // For code 1 the rule always proposes a name, wrapping enleverDate's plain result to
            // fit the optional return. The true that follows turns on the enleverDateSecours
            // fallback in marcher.
            return valide == 1 ? std::optional(ReglesRenommage::enleverDate(nom)) : std::nullopt;
        },
        true);
}

// Renames one folder by date, with a plan built by RenommageDossiers from the folder and the
// trimmed word rather than from the catalogue. It uses the Continuer failure mode. Unlike marcher,
// it makes no scan-in-progress check and asks for no rescan.
void OutilsRenommage::RenommeSuivantDate(const QString& dossier, const QString& mot) {
    message(QString());
    messageBas(QString());
    const RenommageDossiers::PlanDate p = RenommageDossiers::planDate(dossier, mot.trimmed());
    ConduiteRenommage::Options o;
    o.titre = QStringLiteral("Renommer tous les fichiers suivant date de Windows");
    o.portee = QStringLiteral("dans le dossier ") + QDir::toNativeSeparators(dossier) +
               QStringLiteral(" (ce dossier seul, sans ses sous-dossiers)");
    o.siEchec = PlanRenommage::SiEchec::Continuer;
    o.titreMessages = QStringLiteral("et paf le chien");
    // The file count is copied out so the callback does not depend on the local plan p once this
    // method has returned.
    const int fichiers = p.fichiers;
    ConduiteRenommage::proposer(p.plan, o, [this, fichiers](const BilanRenommage& b) {
        bilan_ = b;
        // The summary compares the count from planDate with the renames done. For example, 40
        // files with 38 moved reads "Traitement de 40 photos et vidéos (38 renommé(e)s)".
        Boite::information(
            QStringLiteral("Content ?"),
            QStringLiteral("Traitement de ") + QString::number(fichiers) +
                QStringLiteral(" photos et vidéos (") + QString::number(b.nombreFaits()) +
                QStringLiteral(" renommé(e)s). NB : A la fin ce traitement il sera sûrement utile de "
                               "relancer une configuration de Lumeno pour valider la base de données."));
    });
}

QString OutilsRenommage::titreRenommageDate() {
    return QStringLiteral("Renommer tous les fichiers d'un dossier suivant la Date du fichier");
}

// Joins the help paragraphs, putting a CRLF blank line after each one, so the text also ends with
// a blank line.
QString OutilsRenommage::aideRenommageDate() {
    const QStringList paragraphes{
        QStringLiteral(
            "Le but de cette partie est de renommer tous les fichiers d'un SEUL dossier suivant la date "
            "de création de chaque fichier. C'est la date qui est visible dans la colonne Date de "
            "l'Explorateur de Windows."),
        QStringLiteral(
            "Ceci est utile pour les appareils photos numériques qui font des photos et des vidéos."),
        QStringLiteral(
            "Bien sur il faut avoir bien réglé la date pour que cela marche. Un nom comme IMG_1140.jpg "
            "ou deviendra 2004-06-IMG_1140.jpg Il n'y a aucun contrôle sur le nom initial. Cette "
            "fonction est utile pour des photos et vidéos qui ne sont pas encore renommées avec une "
            "date type AAAA-MM"),
        QStringLiteral("Pour cette fonction : Dans la fenêtre de droite, choisir le dossier où les photos et "
                       "vidéos sont disponibles  "),
        QStringLiteral("Pour des raisons de sécurité (pour ne pas renommer toute une arborescence), cette "
                       "fonctionalité est limitée à un seul dossier à la fois."),
        QStringLiteral(
            "La zone de texte (à droite) permet d'ajouter un Mot dans le nom de chaque photo. Ceci "
            "peut-être utile pour placer un mot identique pour tout le sujet du dossier."),
    };
    QString texte;
    for (const QString& p : paragraphes)
        texte += p + QStringLiteral("\r\n\r\n");
    return texte;
}
