/*
 * Runs the whole program, assembled as in main, over a small catalogue of three generated JPEG
 * photos and one text comment, and checks its publishing features: the HTML album generator, the
 * photo export prepared on the help screen, the web search against a loopback server, and the
 * documentation and PHP-list launches. Programme writes the settings, catalogue and files in its
 * constructor, then demarrer builds and shows the window; action, controle, aide and
 * jouerJusquauBout all go through fenetre, so demarrer must come first. Slideshow steps are driven
 * by emitting Timer1's timeout signal by name instead of waiting for it. Shown messages and
 * program launches are read back from the records kept in DossierProgramme's boites and lanceur.
 */
#include "ActPhoto.h"
#include "Assemblage.h"
#include "Catalogue.h"
#include "DossierProgramme.h"
#include "EcranAide.h"
#include "EcritureReglages.h"
#include "Environnement.h"
#include "FenetrePrincipale.h"
#include "ListeDossiers.h"
#include "NavigateurWeb.h"
#include "TexteAide.h"

#include <QAction>
#include <QCheckBox>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// One photo to generate: file name without extension, pixel width and height, and the keywords
// stored in its catalogue record.
struct Photo {
    QString nom;
    int largeur;
    int hauteur;
    QString mots;
};

// The program started on a catalogue of real photos under its first root, through the same
// composition as main(); the web site's address may point at a local server.
class Programme {
public:
    // Writes the settings, creates and fills Lumeno1.mdb, saves each image as JPEG under
    // Photos/Vacances and records it, then adds the text comment. With an empty siteWeb the
    // default web settings stay; otherwise the URL and a password are set, and the web tests later
    // find that password in the request as "I_Passe=secret".
    explicit Programme(const QString& siteWeb = {}) {
        p.base();
        racine = p.dossier.dossier("Photos");
        const QString rep = p.dossier.dossier("Photos/Vacances");
        ReglagesLumeno r = ReglagesLumeno::parDefaut();
        r.racines[0] = {racine, true, true};
        r.hScroll1 = 5;
        if (!siteWeb.isEmpty()) {
            r.webAutreURL = siteWeb;
            r.webMotPasse = "secret";
        }
        // Scan results written with the settings: a year range from 2003 to 2024 and today's date
        // as the scan date.
        ResultatsScan s;
        s.AnneeMaxi = 2024;
        s.AnneeMini = 2003;
        s.dateScan = QDate::currentDate();
        EXPECT_TRUE(ecrireReglages(p.chemin(), s, r));
        // The catalogue file must be created before Catalogue can open it.
        Catalogue::creer(p.chemin("Lumeno1.mdb"));
        Catalogue c(p.chemin("Lumeno1.mdb"));
        // The second name mixes an apostrophe, accented letters, an ampersand, quotes and angle
        // brackets, so file names, thumbnails and HTML escaping all meet them; it is also the only
        // portrait picture (48 by 64).
        const QList<Photo> photos = {{"2004-06-Plage", 64, 48, "Plage-"},
                                     {QStringLiteral("l'été & \"nous\" <2>"), 48, 64, "ete-nous-"},
                                     {"2004-06-Dune", 64, 48, "Dune-"}};
        int n = 0;
        for (const Photo& ph : photos) {
            QImage image(ph.largeur, ph.hauteur, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            EXPECT_TRUE(image.save(rep + "/" + ph.nom + ".jpg", "JPG"));
            ActPhoto a;
            // The key is "200406", the running number and the name, so the first photo gets
            // "20040612004-06-Plage" and the records keep the list's order.
            a.Clef = "200406" + QString::number(++n) + ph.nom;
            a.Nom = ph.nom;
            a.Rep = rep;
            a.Annee = 2004;
            a.Mois = 6;
            a.Type = "jpg";
            // The two date-named photos get 1, the third gets 4.
            a.Valide = ph.nom.startsWith("2004-06") ? 1 : 4;
            // Rab holds the length of the root path, written as decimal text.
            a.Rab = QString::number(racine.size());
            a.Mots = ph.mots;
            EXPECT_TRUE(c.BddEcrit(a));
        }
        // The comment of the first photo, sorted just before it, typed in UTF-8 by another editor.
        QFile texte(rep + "/2004-06-Plage.txt");
        EXPECT_TRUE(texte.open(QIODevice::WriteOnly));
        // The CRLF line ends and the &, < and > characters are what the album test later expects
        // as <BR>, &amp;, &lt; and &gt;.
        texte.write(QStringLiteral("Un beau jour à Nice\r\n& le soir <tard>\r\n").toUtf8());
        texte.close();
        ActPhoto t;
        // Number 0 gives "20040602004-06-Plage", which sorts before the photo's
        // "20040612004-06-Plage" because '0' comes before '1'.
        t.Clef = "200406" + QString::number(0) + "2004-06-Plage";
        t.Nom = "2004-06-Plage";
        t.Rep = rep;
        t.Annee = 2004;
        t.Mois = 6;
        t.Type = "txt";
        t.Valide = 1;
        t.Rab = QString::number(racine.size());
        t.Mots = "Plage-";
        EXPECT_TRUE(c.BddEcrit(t));
        // The found year and month are recorded, and numeroter runs only after every record is
        // written.
        c.ajouterAnneeTrouvee("2004");
        c.ajouterMoisTrouve("6");
        c.numeroter();
    }

    // As the screen saver ("/s") when veille is set.
    FenetrePrincipale& demarrer(bool veille = false) {
        // The window is built from the default start state, its end hook counts ends in p.fins,
        // and the screens are assembled before show and demarrer; calling this again replaces the
        // previous window.
        EtatDemarrage etat = p.etatParDefaut();
        etat.modeVeille = veille;
        fenetre = std::make_unique<FenetrePrincipale>(etat);
        // The web test expects exactly one end after launching the PHP list utility.
        fenetre->crochetsFenetre().finProgramme = [this] { ++p.fins; };
        assemblerEcrans(*fenetre);
        fenetre->show();
        fenetre->demarrer();
        fenetre->resize(1024, 700);
        return *fenetre;
    }

    // Destroys the window before the folder and records in p that it may still use.
    ~Programme() { fenetre.reset(); }

    // Looks the action up by object name among the menu's children; callers use the result
    // directly, so the name must exist, and a missing one is reported with its name.
    QAction* action(const char* nom) const {
        auto* a = fenetre->controles().Menu->findChild<QAction*>(QLatin1String(nom));
        EXPECT_NE(a, nullptr) << nom;
        return a;
    }
    // Same lookup for any widget type anywhere under the window.
    template <typename T> T* controle(const char* nom) const {
        auto* c = fenetre->findChild<T*>(QLatin1String(nom));
        EXPECT_NE(c, nullptr) << nom;
        return c;
    }
    // The help screen, where the export is prepared.
    EcranAide* aide() const {
        // "Frame6" is the name under which the window keeps its help screen.
        auto* e = qobject_cast<EcranAide*>(fenetre->ecran("Frame6"));
        EXPECT_NE(e, nullptr);
        return e;
    }
    // Message texts in the order they were shown, so last() is the latest; callers take last()
    // only after some message has been shown.
    QStringList textes() {
        QStringList t;
        for (const Boite::Message& m : p.boites->messages)
            t << m.texte;
        return t;
    }

    // Starts the search of the whole catalogue and plays it to its end.
    void jouerJusquauBout() {
        // Eight timeout signals are emitted synchronously, stepping the slideshow without real
        // waiting; the tests expect this to reach its end for this catalogue.
        controle<QPushButton>("CommenceRechercheDiaporama")->click();
        for (int i = 0; i < 8; ++i)
            QMetaObject::invokeMethod(fenetre->controles().Timer1, "timeout");
    }

    DossierProgramme p;
    QString racine;
    std::unique_ptr<FenetrePrincipale> fenetre;
};

// An unreadable or missing file gives an empty array, so comparisons fail instead of stopping the
// test.
QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(AssemblagePublication, TheGeneratorWritesTheAlbumOfASlideshow) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    ASSERT_TRUE(f.demarrage().termine());
    QWidget* frame3 = f.ecran("Frame3");
    ASSERT_NE(frame3, nullptr);

    // Cancel first: the frame goes away and nothing is written.
    prog.action("GenerateurHtml")->trigger();
    EXPECT_TRUE(frame3->isVisible());
    EXPECT_TRUE(prog.controle<QLabel>("HtmlMessage")->text().startsWith("Il faut un nom de Projet."));
    prog.controle<QPushButton>("HtmlAnnul")->click();
    EXPECT_FALSE(frame3->isVisible());
    EXPECT_FALSE(QFileInfo::exists(prog.racine + "/x-Lumeno/Projets"));

    // A name that cannot be a folder keeps the frame open with the reason.
    prog.action("GenerateurHtml")->trigger();
    // A name with a parent-folder step must be refused as a folder name.
    prog.controle<QLineEdit>("HtmlNomProjet")->setText("../Ailleurs");
    prog.controle<QPushButton>("HtmlSuite")->click();
    EXPECT_TRUE(frame3->isVisible());
    EXPECT_TRUE(
        prog.controle<QLabel>("HtmlMessage")->text().contains("ne peut pas servir de nom de dossier"));

    // A search that finds nothing ends the generator at once: the previous album stays as it was.
    QFile ancien(prog.racine + "/Accueil.htm");
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write("l'album d'avant");
    ancien.close();
    prog.controle<QLineEdit>("HtmlNomProjet")->setText("Rien");
    prog.controle<QPushButton>("HtmlSuite")->click();
    prog.controle<QLineEdit>("ChoixMot")->setText("Introuvable");
    prog.controle<QPushButton>("CommenceRechercheDiaporama")->click();
    // Three timeouts end the empty search.
    for (int i = 0; i < 3; ++i)
        QMetaObject::invokeMethod(f.controles().Timer1, "timeout");
    EXPECT_TRUE(prog.textes().last().startsWith("Aucune photo n'a été ajoutée à l'album"))
        << prog.textes().last().toStdString();
    EXPECT_EQ(lire(prog.racine + "/Accueil.htm"), "l'album d'avant");
    EXPECT_FALSE(QFileInfo::exists(prog.racine + "/x-Lumeno/Projets/Rien/P10001.htm"));
    // Back on the search screen with no word, so the next search finds the whole catalogue.
    f.crochetsFenetre().ouvrirRecherche();
    prog.controle<QLineEdit>("ChoixMot")->clear();

    prog.action("GenerateurHtml")->trigger();
    // Padded on purpose: the project folder expected below is "Vacances", so the name is trimmed.
    prog.controle<QLineEdit>("HtmlNomProjet")->setText("  Vacances  ");
    prog.controle<QCheckBox>("HtmlOption2")->setChecked(false);
    prog.controle<QPushButton>("HtmlSuite")->click();
    EXPECT_FALSE(frame3->isVisible());
    EXPECT_TRUE(prog.textes().last().startsWith("Générateur de Pages Html actif."));
    EXPECT_TRUE(f.ecran("Frame2")->isVisible());

    // A second start is refused while it runs.
    prog.action("GenerateurHtml")->trigger();
    EXPECT_EQ(prog.textes().last(),
              "Le Générateur de Pages Html déjà activé. Le quitter avant de le relancer. !");

    prog.jouerJusquauBout();
    const QString projet = prog.racine + "/x-Lumeno/Projets/Vacances/";
    // Pages expected after playing the search to its end, with the thumbnail page.
    for (const char* page : {"P10001.htm", "P20002.htm", "P30003.htm", "P40003.htm", "Lumeno-miniatures.htm"})
        EXPECT_TRUE(QFileInfo::exists(projet + page)) << page;
    // The end of the slideshow stopped the generator: the entry pages are written.
    EXPECT_TRUE(prog.textes().contains("Fin de Génération de Pages Html !"))
        << prog.textes().join("\n").toStdString();
    EXPECT_TRUE(
        lire(prog.racine + "/Accueil.htm").contains("URL=x-Lumeno/Projets/Vacances/Lumeno-Accueil.htm"));
    // Each photo has its thumbnail for the thumbnail page.
    EXPECT_TRUE(QFileInfo::exists(
        prog.racine + QStringLiteral("/x-Lumeno/Miniatures/Vacances/l'été & \"nous\" <2>_t.jpg")));
    // The list has a row for the photos (jpg) and one for the comment (txt).
    EXPECT_TRUE(lire(projet + "Lumeno-Php-MyBase.txt").contains(",Vacances,2004,06,jpg,r,"));
    EXPECT_TRUE(lire(projet + "Lumeno-Php-MyBase.txt").contains(",Vacances,2004,06,txt,r,"));
    // The comment shown just before the first photo is on its pages, escaped.
    EXPECT_TRUE(lire(projet + "P10001.htm").contains("Un beau jour \xE0 Nice<BR>&amp; le soir &lt;tard&gt;"))
        << lire(projet + "P10001.htm").toStdString();
    // Only the page of the photo following the comment carries it.
    EXPECT_FALSE(lire(projet + "P10002.htm").contains("Un beau jour"));
    // The slideshow interval is at least 4000 ms once the album has run.
    EXPECT_GE(f.controles().Timer1->interval(), 4000);

    // Stopping again says it was not started.
    prog.action("GenerateurHtmlFin")->trigger();
    EXPECT_TRUE(prog.textes().last().startsWith("Il faut activer la génération de pages html"));

    // The PHP list utility is handed the folder where the album wrote its list.
    prog.action("ModifPHPMybase2")->trigger();
    // The settings file for LumenoMaj holds "MajPHP-" and the project folder without its trailing
    // slash, hence chopped(1).
    EXPECT_EQ(lire(prog.p.chemin("LumenoMaj.ini")).trimmed(), ("MajPHP-" + projet.chopped(1)).toUtf8());
}

// The help screen's folder list pointed at a folder as the user does it: its parent folder, then
// the sub-folder's line activated.
void entrerDans(QWidget* aide, const QString& dossier) {
    // ASSERT here only leaves this helper, so a failed step is reported and the calling test goes
    // on.
    auto* dir5 = aide->findChild<ListeDossiers*>("Dir5");
    ASSERT_NE(dir5, nullptr);
    ASSERT_TRUE(dir5->allerA(QFileInfo(dossier).absolutePath()));
    const QList<QListWidgetItem*> lignes =
        dir5->findItems("  " + QFileInfo(dossier).fileName(), Qt::MatchExactly);
    ASSERT_EQ(lignes.size(), 1) << dossier.toStdString();
    emit dir5->itemActivated(lignes[0]);
    // Activating the line must have moved the list into the folder itself.
    ASSERT_EQ(dir5->chemin(), dossier);
}

// Null-safe: a missing widget counts as hidden after its failure is reported.
bool visible(QWidget* ecran, const char* nom) {
    auto* w = ecran->findChild<QWidget*>(nom);
    EXPECT_NE(w, nullptr) << nom;
    return w && w->isVisible();
}

TEST(AssemblagePublication, TheExportIsPreparedOnTheHelpScreenAndCancelResumesTheSlideshow) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    EcranAide* aide = prog.aide();
    ASSERT_NE(aide, nullptr);
    QWidget* file4 = prog.controle<QWidget>("File4");
    // The timer runs first so the pause caused by the export can be seen.
    f.controles().Timer1->start();

    prog.action("ExportPhotos")->trigger();
    ASSERT_TRUE(aide->isVisible());
    EXPECT_EQ(aide->mode(), ModeAide::Export);
    EXPECT_EQ(aide->title(), "Exportation");
    EXPECT_FALSE(f.controles().Timer1->isActive()) << "the slideshow pauses";
    EXPECT_TRUE(aide->Aide->toPlainText().startsWith(
        "Le but de cette partie peut-être de rassembler des photos éparpillées sur un disque"));
    EXPECT_TRUE(aide->Aide->toPlainText().endsWith(
        "permet d'ajouter un Compteur dans le nom de chaque photo copiée.\n\n"));
    // Export mode shows the folder pickers, the word and counter fields and both buttons, but not
    // the DVD format box.
    for (const char* nom : {"Drive5", "Dir5", "File5", "Line12", "AideLabel2", "AideAjoutTexte",
                            "AideCompteurCheck", "AideAjoutCompteurDebut", "LabelAideCompteur",
                            "AideAjoutCompteurPas", "LabelAideCompteur2", "AideValider", "AideAnnuler"})
        EXPECT_TRUE(visible(aide, nom)) << nom;
    EXPECT_FALSE(visible(aide, "AideFormatDVDCheck"));
    EXPECT_EQ(aide->AideLabel2->text(), "Mot");
    EXPECT_EQ(aide->AideCompteurCheck->text(), "Ajout d'un Compteur ");
    EXPECT_TRUE(aide->AideCompteurCheck->isChecked());
    // Defaults 6 and 2 give the counters 0006, 0008 and 0010 expected by the next test.
    EXPECT_EQ(aide->AideAjoutCompteurDebut->text(), "6");
    EXPECT_EQ(aide->AideAjoutCompteurPas->text(), "2");
    EXPECT_EQ(aide->LabelAideCompteur->text(), "Premier nombre du compteur");
    EXPECT_EQ(aide->LabelAideCompteur2->text(),
              "Pas du compteur. 2 permettra d'ajouter une nouvelle photo entre 2 existantes.");
    EXPECT_EQ(aide->AideAnnuler->text(), "Annuler");
    // The screen is laid out before its captions are fitted: none needed a smaller font.
    for (const QWidget* w :
         std::initializer_list<const QWidget*>{aide->AideCompteurCheck, aide->LabelAideCompteur})
        EXPECT_EQ(w->font().pointSizeF(), aide->font().pointSizeF()) << w->objectName().toStdString();
    EXPECT_FALSE(file4->isEnabled());
    EXPECT_EQ(file4->toolTip(),
              "Utilisation de la Base de Données (bouton Config) est obligatoire pour cette utilisation.");

    // "Annuler", or Escape: nothing starts, the explorer's list comes back and the slideshow goes on.
    const std::function<void()> annulations[] = {
        [&] { prog.controle<QPushButton>("AideAnnuler")->click(); },
        [&] { QTest::keyClick(aide->Aide, Qt::Key_Escape); },
    };
    for (const auto& annuler : annulations) {
        if (!aide->isVisible()) {
            prog.action("ExportPhotos")->trigger();
            EXPECT_FALSE(f.controles().Timer1->isActive());
            EXPECT_FALSE(file4->isEnabled());
        }
        annuler();
        EXPECT_FALSE(aide->isVisible());
        EXPECT_EQ(aide->mode(), ModeAide::Aucun);
        EXPECT_TRUE(file4->isEnabled());
        EXPECT_EQ(file4->toolTip(), "Double clic pour visualiser une photo du dossier");
        EXPECT_TRUE(f.controles().Timer1->isActive()) << "the slideshow goes on";
    }
    // Cancelling shows no message.
    EXPECT_TRUE(prog.p.boites->messages.isEmpty());

    // The help itself, opened afterwards, shows none of the export's fields.
    prog.action("OuvreAide2")->trigger();
    EXPECT_EQ(aide->title(), "Aide");
    for (const char* nom :
         {"AideAjoutTexte", "AideCompteurCheck", "AideAjoutCompteurDebut", "LabelAideCompteur2"})
        EXPECT_FALSE(visible(aide, nom)) << nom;
}

TEST(AssemblagePublication, TheExportCopiesEachShownPhotoWithoutReplacing) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    EcranAide* aide = prog.aide();
    ASSERT_NE(aide, nullptr);
    // Ending an export that was never started is refused with a message.
    prog.action("ExportPhotosFin")->trigger();
    EXPECT_EQ(prog.textes().last(), "Pour finir une Exportation de documents, il faudrait avoir commmencé !");

    // A folder removed after it was chosen is refused: the screen stays as it was, for another choice.
    prog.action("ExportPhotos")->trigger();
    ASSERT_TRUE(aide->isVisible());
    // The folder is chosen and then removed before validating.
    const QString parti = prog.p.dossier.dossier("Parti");
    entrerDans(aide, parti);
    QDir(parti).removeRecursively();
    prog.controle<QPushButton>("AideValider")->click();
    EXPECT_TRUE(prog.textes().last().contains("n'existe pas")) << prog.textes().last().toStdString();
    EXPECT_TRUE(aide->isVisible());
    EXPECT_EQ(aide->mode(), ModeAide::Export);
    EXPECT_TRUE(aide->Aide->toPlainText().startsWith("Le but de cette partie"));
    EXPECT_TRUE(aide->AideAnnuler->isVisible());

    const QString dossier = prog.p.dossier.dossier("Export");
    // A file already holding the name the export will want; its content is checked afterwards.
    prog.p.dossier.fichier("Export/2004-06-0006-Plage.jpg", "déjà là");
    entrerDans(aide, dossier);
    EXPECT_TRUE(
        prog.controle<QListWidget>("File5")->findItems("2004-06-0006-Plage.jpg", Qt::MatchExactly).size() ==
        1)
        << "the file list shows the chosen folder";
    prog.controle<QPushButton>("AideValider")->click();
    EXPECT_FALSE(aide->isVisible());
    EXPECT_EQ(aide->mode(), ModeAide::Aucun);
    EXPECT_EQ(prog.textes().last(),
              "L'exportation de documents multimédias vers " + dossier +
                  " est active. Il faut lancer une recherche pour réaliser une copie de "
                  "chaque photos de ce diaporama.");
    EXPECT_TRUE(f.ecran("Frame2")->isVisible()) << "the search screen opens";
    QWidget* file4 = prog.controle<QWidget>("File4");
    EXPECT_FALSE(file4->isEnabled()) << "the explorer stays off while the export is active";

    // A second start while it runs is refused, the help screen stays closed.
    prog.action("ExportPhotos")->trigger();
    EXPECT_EQ(prog.textes().last(), "l'Exportation est déjà activée. La quitter avant de la relancer. !");
    EXPECT_FALSE(aide->isVisible());

    // Each shown document is copied as the slideshow plays.
    prog.jouerJusquauBout();
    const QStringList copies = QDir(dossier).entryList(QDir::Files, QDir::Name);
    // The comment is shown, so exported, too, with the number of its photo; the name already taken
    // gets "-2".
    EXPECT_EQ(copies.join(", ").toStdString(),
              "2004-06-0006-Plage-2.jpg, 2004-06-0006-Plage.jpg, 2004-06-0006-Plage.txt, "
              "2004-06-0010-Dune.jpg, ete-nous-0008.jpg");
    EXPECT_EQ(lire(dossier + "/2004-06-0006-Plage.jpg"), "déjà là");
    EXPECT_TRUE(prog.textes().contains("Fin d'Exportation de documents."));
    EXPECT_TRUE(file4->isEnabled());

    // The word and the counter's first number and step, as typed, name the copies of the next export.
    const QString mariage = prog.p.dossier.dossier("Mariage");
    prog.action("ExportPhotos")->trigger();
    entrerDans(aide, mariage);
    // The expected names put the word after the counter for dated photos and after the keyword and
    // before the counter for the other one.
    aide->findChild<QLineEdit*>("AideAjoutTexte")->setText("Mariage");
    aide->findChild<QLineEdit*>("AideAjoutCompteurDebut")->setText("9950");
    aide->findChild<QLineEdit*>("AideAjoutCompteurPas")->setText("1");
    prog.controle<QPushButton>("AideValider")->click();
    prog.jouerJusquauBout();
    EXPECT_EQ(
        QDir(mariage).entryList(QDir::Files, QDir::Name).join(", ").toStdString(),
        "2004-06-0001-Mariage-Plage.jpg, 2004-06-0001-Mariage-Plage.txt, 2004-06-0003-Mariage-Dune.jpg, "
        "ete-nous-Mariage-0002.jpg");

    // Unticked, no counter: the word alone follows the date.
    const QString sansCompteur = prog.p.dossier.dossier("SansCompteur");
    prog.action("ExportPhotos")->trigger();
    entrerDans(aide, sansCompteur);
    // With its leading dash the word gives "2004-06-Noces-Dune", with no doubled dash.
    aide->findChild<QLineEdit*>("AideAjoutTexte")->setText("-Noces");
    aide->findChild<QCheckBox*>("AideCompteurCheck")->setChecked(false);
    prog.controle<QPushButton>("AideValider")->click();
    prog.jouerJusquauBout();
    EXPECT_EQ(QDir(sansCompteur).entryList(QDir::Files, QDir::Name).join(", ").toStdString(),
              "2004-06-Noces-Dune.jpg, 2004-06-Noces-Plage.jpg, 2004-06-Noces-Plage.txt, ete-nous-Noces.jpg");

    // A destination removed while the export runs: one message, the export ends, the slideshow pauses.
    const QString ailleurs = prog.p.dossier.dossier("Ailleurs");
    prog.action("ExportPhotos")->trigger();
    entrerDans(aide, ailleurs);
    prog.controle<QPushButton>("AideValider")->click();
    QDir(ailleurs).removeRecursively();
    // The earlier messages are skipped, leaving only those of this run.
    const qsizetype avant = prog.textes().size();
    prog.jouerJusquauBout();
    const QStringList apres = prog.textes().mid(avant);
    ASSERT_EQ(apres.size(), 1) << apres.join("\n").toStdString();
    EXPECT_TRUE(
        apres[0].startsWith("Fin Anormale d'Exportation de documents. Il y a un problème pour copier "));
    // After the failure the slideshow is stopped, not resumed.
    EXPECT_FALSE(f.controles().Timer1->isActive());
    prog.action("ExportPhotos")->trigger();
    EXPECT_TRUE(aide->isVisible()) << "the export can start again";
    EXPECT_EQ(aide->mode(), ModeAide::Export);
}

// A web server on the loopback that answers every request with a small page.
class SiteLocal : public QTcpServer {
public:
    SiteLocal() {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray demande = s->readAll();
                    // value(1) gives an empty array when there is no space, so such a request
                    // records an empty path.
                    chemins << QString::fromLatin1(demande.split(' ').value(1));
                    const QByteArray page =
                        "<html><head><title>Photos de 2004</title></head><body>Resultats</body></html>";
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
                             QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
                    s->disconnectFromHost();
                });
            }
        });
    }
    // Uses the port picked by listen.
    QString adresse() const { return QString("http://127.0.0.1:%1/").arg(serverPort()); }
    // Request paths in the order they arrived.
    QStringList chemins;
};

TEST(AssemblagePublication, WebSearchShowsTheSitesAnswerAndThePhpListGoesToLumenoMaj) {
    SiteLocal site;
    Programme prog(site.adresse());
    FenetrePrincipale& f = prog.demarrer();
    // The search screen is shown first, so its web button can be clicked.
    f.crochetsFenetre().ouvrirRecherche();
    auto* navigateur = qobject_cast<NavigateurWeb*>(f.ecran("WebBrowser1"));
    ASSERT_NE(navigateur, nullptr);
    prog.controle<QPushButton>("RechercheWeb")->click();
    EXPECT_FALSE(f.ecran("Frame2")->isVisible());
    EXPECT_TRUE(navigateur->isVisible());
    EXPECT_TRUE(f.controles().NavigateurArriere->isVisible());
    // Polls for up to 5 seconds; qWait runs the event loop, which serves both the server and the
    // browser.
    QElapsedTimer t;
    t.start();
    while (navigateur->titre().isEmpty() && t.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_EQ(navigateur->titre(), "Photos de 2004");
    EXPECT_TRUE(navigateur->toPlainText().contains("Resultats"));
    ASSERT_EQ(site.chemins.size(), 1);
    // The query starts with the site's page under the root folder name and ends with the password
    // from the settings.
    EXPECT_TRUE(site.chemins[0].startsWith("/Photos/Lumeno_Accueil.php?"));
    EXPECT_TRUE(site.chemins[0].endsWith("I_Passe=secret"));
    EXPECT_TRUE(f.controles().Message->text().contains("Photos de 2004"));

    // A single page loaded leaves no history in either direction.
    f.controles().NavigateurArriere->click();
    EXPECT_EQ(prog.textes().last(), "Aucune Page à l'arrière.");
    f.controles().NavigateurAvant->click();
    EXPECT_EQ(prog.textes().last(), "Aucune Page à l'avant.");
    // Opening the search screen takes the browser away.
    f.crochetsFenetre().ouvrirRecherche();
    EXPECT_FALSE(navigateur->isVisible());

    // The launcher records the page it was asked to open.
    prog.action("Documentation2")->trigger();
    ASSERT_FALSE(prog.p.lanceur->ouvertures.isEmpty());
    EXPECT_TRUE(prog.p.lanceur->ouvertures.last().endsWith("/Documentation/Lumeno.htm"));

    // The opener starts, then finds no browser: the window comes back, then the help screen.
    f.showNormal();
    prog.p.lanceur->echecDiffere = "aucun programme n'ouvre ce genre de document.";
    prog.action("Documentation2")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.ecran("Frame6")->isVisible(); }, 5000));
    EXPECT_FALSE(f.isMinimized());
    // Cleared so later launches succeed again.
    prog.p.lanceur->echecDiffere.clear();

    // With no album made, the list folder given to LumenoMaj is the root itself; launching it ends
    // the program once.
    prog.action("ModifPHPMybase2")->trigger();
    EXPECT_EQ(lire(prog.p.chemin("LumenoMaj.ini")).trimmed(), ("MajPHP-" + prog.racine).toUtf8());
    ASSERT_FALSE(prog.p.lanceur->demarrages.isEmpty());
    EXPECT_TRUE(prog.p.lanceur->demarrages.last().programme.endsWith("LumenoMaj"));
    EXPECT_EQ(prog.p.fins, 1);
}

// The screen saver in its web mode sends its web word (line 21 of its settings copy), not its search
// word (line 18).
TEST(AssemblagePublication, TheScreenSaversWebQuerySendsItsWebWord) {
    SiteLocal site;
    Programme prog(site.adresse());
    // The settings copy is read from this folder while xdg sets XDG_CONFIG_HOME.
    DossierTest config;
    Environnement xdg("XDG_CONFIG_HOME", config.chemin().toUtf8());
    QStringList lignes;
    // Fifteen placeholder lines, then the program folder and the values, written with CRLF and as
    // Latin-1 bytes.
    for (int i = 1; i <= 15; ++i)
        lignes << "-";
    lignes << prog.p.chemin() << "Aléatoire"
           << "Mer"
           << "20"
           << "1"
           << "Marbre-Vert"
           << "2004";
    config.fichier("lumeno/Lumeno3.txt", (lignes.join("\r\n") + "\r\n").toLatin1());
    // Started as the screen saver, which sends its query without any click.
    prog.demarrer(true);
    // Waits up to 5 seconds for the saver's first request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !site.chemins.isEmpty(); }, 5000));
    EXPECT_TRUE(site.chemins[0].contains("&I_Veille=Marbre-Vert")) << site.chemins[0].toStdString();
    EXPECT_FALSE(site.chemins[0].contains("I_Veille=Mer"));
}

// "Informations sur Web" of the help screen opens the menu's documentation page the menu's way.
TEST(AssemblagePublication, InformationsSurWebOpensTheMenusPage) {
    // The documentation pages are on the site of the settings: without one nothing is opened.
    Programme prog(QStringLiteral("http://127.0.0.1:9/"));
    // The launcher only records the page it is asked to open; nothing has to answer at this
    // address.
    FenetrePrincipale& f = prog.demarrer();
    prog.action("Documentation2")->trigger();
    ASSERT_FALSE(prog.p.lanceur->ouvertures.isEmpty());
    // Kept to check that the help screen's button opens the same page.
    const QString page = prog.p.lanceur->ouvertures.last();
    f.showNormal();
    f.crochetsFenetre().ouvrirAide();
    EcranAide* aide = prog.aide();
    ASSERT_TRUE(aide->isVisible());
    // In help mode the cancel button carries this caption and opens the web page instead.
    EXPECT_EQ(aide->AideAnnuler->text(), "    Informations   sur Web");
    const qsizetype avant = prog.p.lanceur->ouvertures.size();
    aide->AideAnnuler->click();
    ASSERT_EQ(prog.p.lanceur->ouvertures.size(), avant + 1);
    EXPECT_EQ(prog.p.lanceur->ouvertures.last(), page);
    // The window is minimised and the slideshow stopped while the page is open.
    EXPECT_TRUE(f.isMinimized()) << "the browser comes to the front";
    EXPECT_FALSE(f.controles().Timer1->isActive());

    // No browser opens: the window and the help screen come back.
    f.showNormal();
    f.crochetsFenetre().ouvrirAide();
    // Next launch fails after a delay, so the window and the help screen must come back.
    prog.p.lanceur->echecDiffere = "aucun programme n'ouvre ce genre de document.";
    aide->AideAnnuler->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return aide->isVisible(); }, 5000));
    EXPECT_FALSE(f.isMinimized());
}

} // namespace
