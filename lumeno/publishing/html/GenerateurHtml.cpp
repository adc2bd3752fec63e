/*
 * Builds an HTML album project from a slideshow run. demarrer checks the name, creates
 * x-Lumeno/Projets/<name>, removes leftovers from a killed run and checks that each run file can
 * be opened. While actif_ is set, photo, media and texte are called in show order: photo writes
 * each photo's pages at once and queues its search entry, thumbnail cell and list lines, and texte
 * leaves a comment for the next photo. arreter writes the queued pages and lists, then the closing
 * pages, then the root's entry pages, and checks every link that ecrirePage recorded.
 */
#include "GenerateurHtml.h"

#include "CheminMedia.h"
#include "CheminMiniature.h"
#include "Chemins.h"
#include "EcriturePage.h"
#include "EcritureSure.h"
#include "LignePhp.h"
#include "ModelesHtml.h"
#include "TexteFichier.h"
#include "VerificationLiens.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// A run killed in the middle left the temporaries of the pages, copies and thumbnails it was
// writing: they go before this run writes, so that an album made again after a crash is clean.
void enleverRestes(const QString& album, const QString& xLumeno, const QString& dossierProjet) {
    EcritureSure::nettoyer(album);
    EcritureSure::nettoyer(xLumeno);
    EcritureSure::nettoyer(xLumeno + QStringLiteral("/LisezMoi_fichiers"));
    EcritureSure::nettoyer(dossierProjet);
    // Subfolders of the project, hidden ones included, are cleaned too.
    QDirIterator it(dossierProjet, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        EcritureSure::nettoyer(it.next());
}

// Run files written into the project folder; the two Irfan lists are also written into x-Lumeno.
const QString kRecherche = QStringLiteral("Lumeno-Recherche.htm");
const QString kMiniatures = QStringLiteral("Lumeno-miniatures.htm");
const QString kIrfan1 = QStringLiteral("Lumeno-Irfan1.txt");
const QString kIrfan2 = QStringLiteral("Lumeno-Irfan2.txt");
const QString kPhp = QStringLiteral("Lumeno-Php-MyBase.txt");
const QString kLiens = QStringLiteral("Lumeno-liens-Html.txt");

// With the default rounding mode, 72.5 gives 72 and 101.5 gives 102.
int arrondi(double v) {
    // Nearest integer, ties to even.
    return static_cast<int>(std::nearbyint(v));
}

// A photo named like one of the album's own files must not replace it with its page copy.
bool nomReserve(const QString& nom) {
    // Reserved: any name starting "Lumeno-", "LineScroller", or P followed by five or more digits,
    // in any case; "p12345" is reserved, "P1234" is not.
    static const QRegularExpression page(QStringLiteral("^P[0-9]{5,}$"),
                                         QRegularExpression::CaseInsensitiveOption);
    return nom.startsWith(QLatin1String("Lumeno-"), Qt::CaseInsensitive) ||
           nom.compare(QLatin1String("LineScroller"), Qt::CaseInsensitive) == 0 || page.match(nom).hasMatch();
}

// The message names the x-Lumeno and project paths that need write rights, and the file that could
// not be opened.
QString messageOuverture(const ProjetHtml& p, const QString& fichier) {
    return QStringLiteral("Je n'arrive pas à créer/modifier un fichier dans le dossier x-Lumeno. Le chemin "
                          "devrait être :  ") +
           p.racine + QStringLiteral("/x-Lumeno  et dans le dossier : ") + p.racine +
           QStringLiteral("/x-Lumeno/Projets/") + p.nom +
           QStringLiteral("/*.htm . Important : Il faut avoir les droits de création et de modification sur "
                          "ses répertoires. Un fichier copié d'un CD est en lecture seule : il faut lui "
                          "rendre le droit d'écriture (dont x-Lumeno/Lumeno-Irfan1 et 2.txt).") +
           QStringLiteral("\r\nIl faut détruire le fichier : ") + fichier;
}

} // namespace

QString GenerateurHtml::refusNomProjet(const QString& nom) {
    // The name is checked trimmed, so " a " is judged as "a"; control characters are those below
    // 0x20 and DEL.
    const QString n = nom.trimmed();
    if (n.isEmpty())
        return QStringLiteral("Il faut un nom de Projet.");
    bool controle = false;
    for (const QChar c : n)
        controle = controle || c.unicode() < 0x20 || c.unicode() == 0x7f;
    if (n == QLatin1String(".") || n == QLatin1String("..") || n.contains(QLatin1Char('/')) ||
        n.contains(QLatin1Char('\\')) || controle)
        return QStringLiteral("Le nom de projet « ") + n +
               QStringLiteral(
                   " » ne peut pas servir de nom de dossier : il ne doit contenir ni « / », ni « \\ », "
                   "ni caractère de contrôle, et ne peut pas être « . » ou « .. ».");
    // Accueil-{project}.htm must still be a file name the disk accepts.
    if (n.toUtf8().size() > 200)
        return QStringLiteral(
            "Le nom de projet est trop long : 200 caractères au plus (moins pour les lettres "
            "accentuées).");
    return {};
}

GenerateurHtml::Resultat GenerateurHtml::demarrer(const ProjetHtml& projet) {
    Resultat r;
    projet_ = projet;
    projet_.nom = projet.nom.trimmed();
    projet_.racine = ::Chemins::sansSeparateurFinal(projet.racine);
    // Both flags are reset first, so a failed start leaves the generator inactive with erreur_
    // set.
    erreur_ = false;
    actif_ = false;
    const QString refus = refusNomProjet(projet_.nom);
    if (!refus.isEmpty() || projet_.racine.isEmpty()) {
        erreur_ = true;
        // The missing-root message is given only when the name itself is acceptable.
        return {false, refus.isEmpty() ? QStringLiteral("Il n'y a pas de dossier Photos choisi dans la "
                                                        "configuration.")
                                       : refus};
    }
    if (!projet_.dossierAlbum.isEmpty())
        projet_.dossierAlbum = ::Chemins::sansSeparateurFinal(projet.dossierAlbum);
    // A new run numbers its pages from 1 and starts with no previous page and no pending comment.
    compteur_ = 0;
    precedenteP1_.clear();
    precedenteP2_.clear();
    commentaireEnAttente_ = false;
    exclusPhp_ = 0;

    const QString xLumeno = xLumenoAlbum();
    dossierProjet_ = xLumeno + QStringLiteral("/Projets/") + projet_.nom;
    if (!QDir().mkpath(dossierProjet_) || !QFileInfo(dossierProjet_).isDir()) {
        erreur_ = true;
        return {false, QStringLiteral("Erreur à la création des fichiers de base de l'html : le dossier ") +
                           dossierProjet_ + QStringLiteral(" ne peut pas être créé.")};
    }
    // Leftovers go after the project folder exists and before any template or page is written.
    enleverRestes(projet_.album(), xLumeno, dossierProjet_);
    if (projet_.nom != QLatin1String("Projet1")) {
        ModelesHtml::copierProjet(projet_.racine, projet_.dossierProgramme, dossierProjet_);
        ModelesHtml::copierRacine(projet_.album(), projet_.dossierProgramme, projet_.option2);
    }
    const QString lisezMoi = xLumeno + QStringLiteral("/LisezMoi_fichiers");
    QDir().mkpath(lisezMoi);
    // An existing documentation page is kept as it is.
    if (!QFileInfo::exists(lisezMoi + QStringLiteral("/LisezMoi.htm")))
        EcriturePage::ecrire(lisezMoi + QStringLiteral("/LisezMoi.htm"),
                             PagesHtml::documentation(QString::fromLatin1(SiteLumeno::kAdresse)), nullptr);

    // Each file arreter will write is checked here. A file that cannot be opened stops the set-up
    // before any photo is written, instead of stopping the album at its end.
    for (const QString& f : {fichier(kRecherche), fichier(kMiniatures), ::Chemins::joindre(xLumeno, kIrfan1),
                             ::Chemins::joindre(xLumeno, kIrfan2), fichier(kIrfan1), fichier(kIrfan2),
                             fichier(kPhp), fichier(kLiens)}) {
        QString raison;
        if (!EcriturePage::ouvrable(f, &raison)) {
            erreur_ = true;
            return {false, messageOuverture(projet_, f)};
        }
    }
    // The queues are cleared and actif_ set only once every check has passed.
    recherche_.clear();
    cellules_.clear();
    registre_.vider();
    irfan1_.clear();
    irfan2_.clear();
    php_.clear();
    liens_.clear();
    actif_ = true;
    return r;
}

QString GenerateurHtml::fichier(const QString& nom) const {
    return ::Chemins::joindre(dossierProjet_, nom);
}

bool GenerateurHtml::ecrirePage(const QString& chemin, const QByteArray& contenu, QString* raison) {
    if (!EcriturePage::ecrire(chemin, contenu, raison))
        return false;
    registre_.page(chemin, contenu);
    return true;
}

QString GenerateurHtml::xLumenoAlbum() const {
    return ::Chemins::joindre(projet_.album(), QStringLiteral("x-Lumeno"));
}

GenerateurHtml::Chemins GenerateurHtml::chemins(const FicheHtml& f) const {
    Chemins c;
    const QString rep = ::Chemins::sansSeparateurFinal(f.rep);
    // With rab set, relatif is rep past its first rab characters and a separator:
    // "D:/Photos/2020/Ete" with rab 9 gives "2020/Ete".
    if (f.rab > 0)
        c.relatif = rep.mid(f.rab + 1);
    else
        c.relatif = CheminMiniature::dossierRelatif(projet_.racine, rep);
    // A folder other than the root with no relative path gets this marker text instead of an empty
    // one.
    if (c.relatif.isEmpty() && rep != projet_.racine && f.rab <= 0)
        c.relatif = QStringLiteral("Choix_Dossier_Non_OK");
    // The links go from the project folder to the photo's real file, wherever its root is: a path
    // made of "../../../" and the folder below the photo's own root only reached the first root.
    // The catalogue keeps a normalised extension: the pages name the file as it is on disk.
    QString reel = CheminMedia::fichierReel(f.rep, f.nom, f.type);
    if (reel.isEmpty())
        reel = ::Chemins::joindre(rep, f.nom + QLatin1Char('.') + f.type);
    // A web copy, when the item has one, is linked instead of the original.
    const QString image = f.copie.isEmpty() ? reel : f.copie;
    const QDir projet(dossierProjet_);
    c.source = projet.relativeFilePath(QFileInfo(image).absoluteFilePath());
    // The viewer path is relative to the x-Lumeno folder, not to the project folder.
    c.visionneuse = QDir(xLumenoAlbum()).relativeFilePath(QFileInfo(image).absoluteFilePath());
    c.miniature = projet.relativeFilePath(
        f.miniature.isEmpty() ? CheminMiniature::chemin(projet_.racine, rep, f.nom, f.type) : f.miniature);
    return c;
}

GenerateurHtml::Resultat GenerateurHtml::echec(const QString& chemin, const QString& raison) {
    // Clearing actif_ makes later photo, media and texte calls do nothing. erreur_ makes the
    // arreter that follows silent.
    actif_ = false;
    erreur_ = true;
    return {false,
            QStringLiteral("Erreur à l'écriture de ") + chemin + QStringLiteral(" : ") + raison +
                QStringLiteral(". Le Générateur de Pages Html est arrêté ; les pages déjà écrites sont "
                               "gardées.")};
}

GenerateurHtml::Resultat GenerateurHtml::photo(const FicheHtml& f, double lt, double ht) {
    if (!actif_)
        return {};
    const Chemins c = chemins(f);
    // The counter also advances under option3, where no page is written.
    const int n = ++compteur_;

    PagesHtml::PagePhoto p;
    p.compteur = n;
    // Keywords are hyphen-separated: "lac-montagne" gives the title "lac montagne" and the
    // keywords "lac,montagne".
    p.titre = QString(f.mots).replace(QLatin1Char('-'), QLatin1Char(' '));
    p.motsCles = QString(f.mots).replace(QLatin1Char('-'), QLatin1Char(','));
    p.source = c.source;
    p.nom = f.nom;
    // Twips to pixels at 20 per pixel: 1450 twips give 72 (72.5, tie to even); the enlarged size,
    // × 1.4, is 101.5, which gives 102.
    p.largeur = arrondi(lt / 20);
    p.hauteur = arrondi(ht / 20);
    p.largeurAgrandie = arrondi(lt * 1.4 / 20);
    p.hauteurAgrandie = arrondi(ht * 1.4 / 20);
    p.avecCommentaire = commentaireEnAttente_;
    p.couleur = PagesHtml::couleurCommentaire(projet_.couleurTexteHtml);
    p.commentaire = commentaire_;
    p.precedenteP1 = precedenteP1_;
    p.precedenteP2 = precedenteP2_;
    p.option1 = projet_.option1;
    p.pageMiniatures = PagesHtml::pageMiniaturesDe(n);
    // A pending comment goes on this photo only.
    commentaireEnAttente_ = false;

    if (!projet_.option3) {
        QString raison;
        const QByteArray page1 = EcriturePage::encoder(PagesHtml::page1(p));
        const QString chemin1 = fichier(PagesHtml::nomPage(1, n));
        if (!ecrirePage(chemin1, page1, &raison))
            return echec(chemin1, raison);
        QString lien = PagesHtml::nomPage(1, n);
        // The copy named after the photo is skipped for reserved names, and the link list then
        // names the numbered page.
        if (!nomReserve(f.nom)) {
            const QString copie = fichier(f.nom + QStringLiteral(".htm"));
            if (!ecrirePage(copie, page1, &raison))
                return echec(copie, raison);
            lien = f.nom + QStringLiteral(".htm");
        }
        liens_ << PagesHtml::ligneLien(projet_.nom, lien, f.nom);
        struct Genre {
            int genre;
            QStringList (*lignes)(const PagesHtml::PagePhoto&);
        };
        for (const Genre& g :
             {Genre{2, PagesHtml::page2}, Genre{3, PagesHtml::page3}, Genre{4, PagesHtml::page4}}) {
            // With option1, only the type 3 page is written; otherwise types 2, 3 and 4 are.
            if (projet_.option1 && g.genre != 3)
                continue;
            const QString chemin = fichier(PagesHtml::nomPage(g.genre, n));
            if (!ecrirePage(chemin, EcriturePage::encoder(g.lignes(p)), &raison))
                return echec(chemin, raison);
        }
        // A missing or negative year is filed under 0.
        recherche_[std::max(f.annee, 0)] << PagesHtml::optionRecherche(n, f.nom);
        const PagesHtml::Taille t = PagesHtml::tailleMiniature(lt, ht);
        cellules_.push_back(PagesHtml::celluleMiniature(n, c.miniature, f.nom, t.largeur, t.hauteur));
        // These are set only after all pages are written, so the next photo links back to this
        // one.
        precedenteP1_ = PagesHtml::nomPage(1, n);
        precedenteP2_ = PagesHtml::nomPage(2, n);
        irfan1_ << c.visionneuse;
        irfan2_ << c.visionneuse;
    }
    // The PHP line is written even under option3.
    lignePhp(f, c.relatif, p.largeurAgrandie, p.hauteurAgrandie);
    return {};
}

void GenerateurHtml::lignePhp(const FicheHtml& f, const QString& dossier, int largeur, int hauteur) {
    LignePhp::Fiche l;
    l.clef = f.clef;
    l.nom = f.nom;
    l.dossier = dossier;
    l.annee = f.annee;
    l.mois = f.mois;
    l.type = f.type;
    l.mots = f.mots;
    l.largeur = largeur;
    l.hauteur = hauteur;
    const QString ligne = LignePhp::ligne(l);
    // A null line means the item was left out of the PHP list; only the count is kept.
    if (ligne.isNull())
        ++exclusPhp_;
    else
        php_ << ligne;
}

void GenerateurHtml::media(const FicheHtml& f) {
    if (!actif_)
        return;
    // A media item drops any pending comment, so the comment is not carried past it to a later
    // photo; it goes only into the second viewer list.
    commentaireEnAttente_ = false;
    irfan2_ << chemins(f).visionneuse;
}

void GenerateurHtml::texte(const FicheHtml& f, double lt, double ht, const QString& commentaire) {
    if (!actif_)
        return;
    // Uses the same enlarged size as a photo's PHP line; a new comment replaces one not yet used.
    lignePhp(f, chemins(f).relatif, arrondi(lt * 1.4 / 20), arrondi(ht * 1.4 / 20));
    commentaireEnAttente_ = true;
    commentaire_ = commentaire;
}

bool GenerateurHtml::ecrireRecherche(QString* chemin, QString* raison) {
    // One page a year; Lumeno-Recherche.htm, which the album's frame opens, is the first year's.
    // The years in order, the undated photos last.
    QList<PagesHtml::AnneeRecherche> annees;
    // QMap keys are ascending, so years 2019, 2021 and 0 give pages 2019, 2021, then the undated
    // page 0, and Lumeno-Recherche.htm is a copy of 2019's.
    for (auto it = recherche_.cbegin(); it != recherche_.cend(); ++it)
        if (it.key() > 0)
            annees.append({it.key(), PagesHtml::nomPageRecherche(it.key())});
    if (recherche_.contains(0))
        annees.append({0, PagesHtml::nomPageRecherche(0)});
    // With no photo, one empty page for year 0 is still written.
    if (annees.isEmpty())
        annees.append({0, PagesHtml::nomPageRecherche(0)});
    for (const PagesHtml::AnneeRecherche& a : annees) {
        const QStringList lignes = PagesHtml::enteteRecherche(QString::fromLatin1(SiteLumeno::kHote)) +
                                   PagesHtml::choixAnnee(annees, a.annee) +
                                   QStringList{PagesHtml::formulaireRecherche()} + recherche_.value(a.annee) +
                                   PagesHtml::finRecherche();
        const QByteArray page = EcriturePage::encoder(lignes);
        QStringList noms{a.page};
        if (a.annee == annees.first().annee)
            noms << kRecherche;
        for (const QString& nom : noms) {
            *chemin = fichier(nom);
            if (!ecrirePage(*chemin, page, raison))
                return false;
        }
    }
    return true;
}

bool GenerateurHtml::ecrireMiniatures(QString* chemin, QString* raison) {
    const int parPage = PagesHtml::kMiniaturesParPage;
    // A ceiling division with at least one page: 2·parPage + 1 cells give three pages.
    const int pages = std::max<int>(1, int((cellules_.size() + parPage - 1) / parPage));
    for (int index = 0; index < pages; ++index) {
        QStringList l = PagesHtml::enteteMiniatures();
        // The links between the pages go above and below the table.
        const QStringList liens = PagesHtml::liensMiniatures(index, pages);
        for (const QString& lien : liens)
            l.insert(l.size() - 2, lien);
        const std::size_t debut = std::size_t(index) * parPage;
        const std::size_t fin = std::min(cellules_.size(), debut + parPage);
        int colonne = 0;
        for (std::size_t i = debut; i < fin; ++i) {
            l << cellules_[i];
            // A row closes after 8 cells, unless that cell is the page's last.
            if (++colonne > 7 && i + 1 < fin) {
                l << PagesHtml::finRangee();
                colonne = 0;
            }
        }
        QStringList pied = PagesHtml::finMiniatures();
        for (const QString& lien : liens)
            pied.insert(2, lien);
        l << pied;
        *chemin = fichier(PagesHtml::nomPageMiniatures(index));
        if (!ecrirePage(*chemin, EcriturePage::encoder(l), raison))
            return false;
    }
    return true;
}

GenerateurHtml::Fin GenerateurHtml::arreter() {
    Fin fin;
    if (!actif_) {
        // After a failed set-up or write, the stop is silent, and erreur_ is cleared for the next
        // run.
        fin.silencieux = erreur_;
        erreur_ = false;
        fin.message = QStringLiteral("Il faut activer la génération de pages html avant de l'arrêter. ");
        return fin;
    }
    actif_ = false;
    fin.exclusPhp = exclusPhp_;
    // compteur_ also counts photos under option3, so a run of such photos is not empty here.
    if (compteur_ == 0 && php_.isEmpty()) {
        // Nothing was shown: finishing would point the root's entry pages at an empty project.
        fin.vide = true;
        fin.message = QStringLiteral("Aucune photo n'a été ajoutée à l'album : l'album précédent est "
                                     "laissé tel qu'il était.");
        return fin;
    }
    // On a write failure, ok stays false, and the entry pages, written last, are left as they
    // were.
    const auto rate = [&](const QString& chemin, const QString& raison) {
        fin.message =
            QStringLiteral("Erreur à l'écriture de ") + chemin + QStringLiteral(" : ") + raison +
            QStringLiteral(". L'album n'est pas terminé ; les pages d'accueil n'ont pas été changées.");
        return fin;
    };
    QString raison;
    QString chemin;
    if (!ecrireRecherche(&chemin, &raison) || !ecrireMiniatures(&chemin, &raison))
        return rate(chemin, raison);
    const QString xLumeno = xLumenoAlbum();
    struct Texte {
        QString chemin;
        const QStringList* lignes;
    };
    // Both viewer lists go into x-Lumeno and into the project folder.
    for (const Texte& t :
         {Texte{::Chemins::joindre(xLumeno, kIrfan1), &irfan1_},
          Texte{::Chemins::joindre(xLumeno, kIrfan2), &irfan2_}, Texte{fichier(kIrfan1), &irfan1_},
          Texte{fichier(kIrfan2), &irfan2_}, Texte{fichier(kPhp), &php_}, Texte{fichier(kLiens), &liens_}})
        if (!TexteFichier::ecrire(t.chemin, *t.lignes, &raison))
            return rate(t.chemin, raison);

    // The closing page takes the number after the last photo and is written for all four page
    // types, whatever option1 says.
    const int m = ++compteur_;
    const QStringList fermeture = PagesHtml::pageFermeture(projet_.nom);
    const QByteArray pageFermeture = EcriturePage::encoder(fermeture);
    for (int genre : {1, 2, 4, 3})
        if (!ecrirePage(fichier(PagesHtml::nomPage(genre, m)), pageFermeture, &raison))
            return rate(fichier(PagesHtml::nomPage(genre, m)), raison);
    // The entry page names the thumbnail page with a capital M.
    const QString majuscule = fichier(QStringLiteral("Lumeno-Miniatures.htm"));
    // The capitalised thumbnail page is copied from the templates only when missing.
    if (!QFileInfo::exists(majuscule))
        ModelesHtml::copier(ModelesHtml::copieInterne(QStringLiteral("Lumeno-Miniatures.htm")), majuscule);

    // The entry pages go last: the root points at the project only once the project is complete.
    struct Entree {
        QString nom;
        QString cible;
    };
    for (const Entree& e : {Entree{QStringLiteral("Accueil"), QStringLiteral("Lumeno-Accueil.htm")},
                            Entree{QStringLiteral("Miniatures"), QStringLiteral("Lumeno-Miniatures.htm")}}) {
        const QByteArray page = EcriturePage::encoder(PagesHtml::pageEntree(projet_.nom, e.cible));
        // Each entry page is written twice at the album's root: a plain name and one suffixed with
        // the project name.
        for (const QString& nom : {e.nom + QStringLiteral(".htm"),
                                   e.nom + QLatin1Char('-') + projet_.nom + QStringLiteral(".htm")}) {
            const QString entree = ::Chemins::joindre(projet_.album(), nom);
            if (!ecrirePage(entree, page, &raison))
                return rate(entree, raison);
        }
    }
    // The album is done only when every picture and link of its pages leads somewhere: the pages
    // written by this run and the template pages it came with.
    for (const QString& modele : ModelesHtml::fichiersProjet())
        if (modele.endsWith(QLatin1String(".htm")))
            registre_.lire(fichier(modele));
    registre_.lire(majuscule);
    const VerificationLiens::Resultat liens = registre_.verifier();
    registre_.vider();
    fin.liensCasses = liens.casses;
    fin.exemplesLiens = liens.exemples;
    fin.ok = true;
    return fin;
}

QString GenerateurHtml::dossierListePhp(const QString& racine, const QString& dernierProjet) {
    // The last project wins only if its PHP list exists. Otherwise the project whose list was
    // modified last wins; on equal times the first found is kept.
    if (!dernierProjet.isEmpty() && QFileInfo::exists(::Chemins::joindre(dernierProjet, kPhp)))
        return dernierProjet;
    QString trouve = racine;
    QDateTime recente;
    const QDir projets(::Chemins::joindre(racine, QStringLiteral("x-Lumeno/Projets")));
    for (const QFileInfo& d : projets.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QFileInfo liste(::Chemins::joindre(d.absoluteFilePath(), kPhp));
        if (liste.isFile() && (!recente.isValid() || liste.lastModified() > recente)) {
            recente = liste.lastModified();
            trouve = d.absoluteFilePath();
        }
    }
    return trouve;
}

QString GenerateurHtml::messageFin(const Fin& fin, const QString& debut) {
    // Without broken links, the start text is returned unchanged; otherwise the count and examples
    // joined by " ; " are appended.
    if (fin.liensCasses == 0)
        return debut;
    return debut +
           QStringLiteral(" Attention : %1 lien(s) des pages ne mènent à aucun fichier (photo "
                          "déplacée, supprimée ou illisible), par exemple : ")
               .arg(fin.liensCasses) +
           fin.exemplesLiens.join(QStringLiteral(" ; ")) + QLatin1Char('.');
}
