#include "ActPhoto.h"
#include "Catalogue.h"
#include "EcritureReglages.h"
#include "FenetrePrincipale.h"
#include "ListeDossiers.h"
#include "ProgrammeLumeno.h"
#include "RequeteWeb.h"
#include "Sqlite.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A photo named like a switch, given relative to the current folder as a file manager or a terminal
// gives it: a file, made absolute, whose folder "Start" offers as the first root.
TEST(ProgrammeConstats, AFileNamedLikeASwitchIsAFileOfTheCurrentFolder) {
    for (const QString& nom : {QString("s vacances.jpg"), QString("a plage.jpg")}) {
        SCOPED_TRACE(nom.toStdString());
        ProgrammeLumeno p;
        p.catalogue();
        p.fichier("prog/" + nom, QByteArray("x"));
        FenetrePrincipale& f = p.demarrer({nom});
        EXPECT_EQ(f.etat().fichierLigneCommande, p.dossierProgramme() + "/" + nom);
        EXPECT_EQ(f.etat().dossierLigneCommande, p.dossierProgramme());
        ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
        ASSERT_TRUE(p.cliquer("ChoixStartConfig"));
        EXPECT_EQ(p.trouver<ListeDossiers>("Dir1")->chemin(), p.dossierProgramme());
    }
}

// A program folder whose catalogue and template are gone: the search screen's starts say the
// catalogue is missing instead of reading a closed database, and Recherche is not offered.
TEST(ProgrammeConstats, NoCatalogueTakesTheMissingCatalogueBox) {
    ProgrammeLumeno p;
    QFile::remove(p.dossierProgramme() + "/Lumeno2.mdb");
    FenetrePrincipale& f = p.demarrer();
    EXPECT_EQ(p.fins(), 0);
    EXPECT_TRUE(p.message().contains("il n'y a pas de Base de Données")) << p.message().toStdString();
    EXPECT_FALSE(f.controles().OuvreRecherche->isVisible()) << "Recherche shown with no catalogue";
    // The search screen reached all the same (its menu entry) reports the missing catalogue.
    ASSERT_TRUE(p.choisirMenu("MenuRecherche"));
    ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));
    EXPECT_EQ(p.fins(), 0);
    ASSERT_FALSE(p.boites().messages.isEmpty());
    EXPECT_EQ(p.boites().messages.last().texte,
              "La base de données est absente. La solution : Quitter puis Relancer et appuyer sur la touche "
              "Config.");
    EXPECT_FALSE(p.fenetresVisibles().isEmpty());
}

// The search screen needs room: a small window grows to 8000 × 14060 twips while it shows and
// gets its size back when it closes, by cancel or by a start.
TEST(ProgrammeConstats, TheSearchScreenEnlargesTheWindowAndGivesItsSizeBack) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    for (const char* sortie : {"AnnulRecherche", "CommenceRechercheDiaporama"}) {
        SCOPED_TRACE(sortie);
        f.resize(f.enPixels(6000), f.enPixels(6000));
        const QSize avant = f.size();
        ASSERT_TRUE(p.cliquer("OuvreRecherche"));
        EXPECT_GE(f.largeurTwips(), 14060 - 15);
        EXPECT_GE(f.hauteurTwips(), 8000 - 15);
        ASSERT_TRUE(p.cliquer(sortie));
        EXPECT_EQ(f.size(), avant);
    }
}

// Play chosen from the menu while the configuration is open closes the configuration first.
TEST(ProgrammeConstats, ThePlayEntryClosesTheConfigurationBeforeRunning) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
    ASSERT_TRUE(p.choisirMenu("Marche2"));
    EXPECT_FALSE(p.trouver("Frame1")->isVisible());
    EXPECT_TRUE(f.controles().Timer1->isActive());
}

// After a scan the bottom line is back beside the buttons, never under Pause or "=>".
TEST(ProgrammeConstats, TheBottomLineIsReadableAfterAScan) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.scanner());
    p.tick();
    QLabel* bas = f.controles().MessageBas;
    ASSERT_TRUE(p.attendre([&] { return !bas->text().trimmed().isEmpty(); }));
    ASSERT_TRUE(bas->isVisible());
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->parentWidget() == &f) {
            EXPECT_FALSE(b->geometry().intersects(bas->geometry())) << b->objectName().toStdString();
        }
    }
}

// The days before an automatic scan are kept between 2 and 90: the configuration shows the bounded
// value and the next scan saves it.
TEST(ProgrammeConstats, TheAutomaticScanBoundReachesTheScreenAndTheSettings) {
    const struct { QString lu, borne; } cas[] = {{"200", "90"}, {"0", "2"}, {"abc", "2"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lu.toStdString());
        ProgrammeLumeno p;
        p.catalogue();
        p.dossier().reglages(p.racine(), ProgrammeLumeno::maintenant().date(), c.lu);
        FenetrePrincipale& f = p.demarrer();
        ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
        auto* jours = p.trouver<QLineEdit>("ConfigAutoJour");
        ASSERT_NE(jours, nullptr);
        EXPECT_EQ(jours->text(), c.borne);
        ASSERT_TRUE(p.cliquer("ValideConfig"));
        QWidget* config = p.trouver("Frame1");
        ASSERT_TRUE(
            p.attendre([&] { return !config->isVisible() && f.controles().Timer1->isActive(); }, 10000));
        QFile reglages(p.dossierProgramme() + "/Lumeno1.txt");
        ASSERT_TRUE(reglages.open(QIODevice::ReadOnly));
        const QList<QByteArray> lignes = reglages.readAll().split('\n');
        ASSERT_GE(lignes.size(), 55);
        EXPECT_EQ(lignes[54].trimmed(), c.borne.toLatin1());
    }
}

// Started with "/s" but without its screen-saver settings the program runs as itself: the
// automatic scan comes when the program's own delay is over, not five days early.
TEST(ProgrammeConstats, AScreenSaverStartThatWokeUpKeepsTheProgramsScanDelay) {
    ProgrammeLumeno p;
    p.catalogue();
    p.dossier().reglages(p.racine(), ProgrammeLumeno::maintenant().date().addDays(-27), "30");
    p.demarrer({"/s"});
    EXPECT_FALSE(p.fenetre().etat().veilleActive);
    EXPECT_FALSE(p.trouver("Frame1")->isVisible()) << "an automatic scan started";
    EXPECT_NE(p.messageBas(), "Mise à jour Automatique de la BdD");
}

} // namespace

namespace {

// The step button holds the focus during a slideshow: Space and Enter both step one item and stop.
TEST(ProgrammeConstats, SpaceAndEnterOnTheSlideshowStepOnce) {
    for (const Qt::Key touche : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(touche);
        ProgrammeLumeno p;
        p.catalogue();
        FenetrePrincipale& f = p.demarrer();
        p.tick();
        ASSERT_TRUE(p.attendre([&] { return !p.messageBas().trimmed().isEmpty(); }));
        const QString avant = p.messageBas();
        f.controles().ClavierBlanc->setFocus();
        QTest::keyClick(f.controles().ClavierBlanc, touche);
        EXPECT_FALSE(f.controles().Timer1->isActive());
        EXPECT_TRUE(p.attendre([&] {
            return p.messageBas() != avant && !p.messageBas().trimmed().isEmpty();
        })) << p.messageBas().toStdString();
        EXPECT_EQ(p.fins(), 0);
    }
}

// An entry of the catalogue list chosen with the keyboard is the start of the next search, as a click
// makes it.
TEST(ProgrammeConstats, TheKeyboardInTheCatalogueListActsAsAClick) {
    ProgrammeLumeno p;
    p.catalogue();
    p.demarrer();
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    auto* liste = p.trouver<QListWidget>("Liste");
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 3);
    liste->setFocus();
    QTest::keyClick(liste, Qt::Key_End);
    ASSERT_EQ(liste->currentItem()->text(), "Neige");
    ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));
    EXPECT_TRUE(p.attendre([&] { return p.messageBas().startsWith("Neige"); }))
        << p.messageBas().toStdString();
}

// The pace slider: its left end is the slowest pace.
TEST(ProgrammeConstats, ThePaceSliderIsSlowestAtItsLeftEnd) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    QScrollBar* pas = f.controles().HScroll1;
    ASSERT_TRUE(pas->isVisible());
    const int avant = f.controles().Timer1->interval();
    // A click on the arrow at the left end.
    QTest::mouseClick(pas, Qt::LeftButton, {}, QPoint(3, pas->height() / 2));
    EXPECT_GT(f.controles().Timer1->interval(), avant);
    pas->setValue(pas->maximum());
    EXPECT_EQ(f.controles().Timer1->interval(), 32 * 1000 + 30);
    QStyleOptionSlider option;
    option.initFrom(pas);
    option.orientation = Qt::Horizontal;
    option.minimum = pas->minimum();
    option.maximum = pas->maximum();
    option.sliderPosition = option.sliderValue = pas->value();
    option.direction = pas->layoutDirection();
    option.upsideDown = pas->invertedAppearance();
    const QRect curseur =
        pas->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, pas);
    EXPECT_LT(curseur.center().x(), pas->width() / 2) << "the slowest pace is drawn on the right";
}

} // namespace

namespace {

// Back in the random slideshow, which keeps no history: nothing to go back to, and the next play
// still shows a photo.
TEST(ProgrammeConstats, BackWithNothingToGoBackToKeepsTheNextPhoto) {
    ProgrammeLumeno p;
    p.catalogue({{"Plage", 2010, 7, Qt::blue},
                 {"Dune", 2010, 8, Qt::yellow},
                 {"Neige", 2015, 2, Qt::white},
                 {"Foret", 2016, 5, Qt::green},
                 {"Lac", 2017, 6, Qt::cyan}});
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    ASSERT_TRUE(p.cliquer("RechercheAleatoire"));
    p.tick();
    const QStringList noms = {"Plage", "Dune", "Neige", "Foret", "Lac"};
    ASSERT_TRUE(p.attendre([&] { return noms.contains(p.messageBas().section('.', 0, 0).trimmed()); }))
        << p.messageBas().toStdString();
    ASSERT_TRUE(p.cliquer("Arriere"));
    ASSERT_TRUE(f.controles().Marche->isVisible());
    ASSERT_TRUE(p.cliquer("Marche"));
    p.tick();
    p.laisserTourner(100);
    EXPECT_FALSE(p.message().startsWith("Erreur")) << p.message().toStdString();
    EXPECT_FALSE(p.messageBas().startsWith("Erreur")) << p.messageBas().toStdString();
    EXPECT_TRUE(noms.contains(p.messageBas().section('.', 0, 0).trimmed())) << p.messageBas().toStdString();
}

} // namespace

namespace {

// A text slide of 500 characters or more is shown in the comment frame's text box, whole.
TEST(ProgrammeConstats, ALongTextSlideIsShownInTheCommentFrame) {
    ProgrammeLumeno p;
    p.catalogue();
    QString recit;
    while (recit.size() < 600)
        recit += "Une longue journee a la plage, puis la dune au soleil couchant. ";
    const QString rep = p.chemin("Photos/Vacances");
    p.fichier("Photos/Vacances/Recit.txt", recit.toLatin1());
    {
        Catalogue c(p.dossierProgramme() + "/Lumeno1.mdb");
        ActPhoto a;
        a.Clef = "200901Recit";
        a.Nom = "Recit";
        a.Rep = rep;
        a.Annee = 2009;
        a.Mois = 1;
        a.Type = "txt";
        a.Valide = 1;
        ASSERT_TRUE(c.BddEcrit(a));
        c.numeroter();
    }
    FenetrePrincipale& f = p.demarrer();
    QWidget* cadre = p.trouver("Frame4");
    ASSERT_NE(cadre, nullptr);
    auto* texte = p.trouver<QPlainTextEdit>("AjoutTexte");
    ASSERT_NE(texte, nullptr) << "no text box for long text slides";
    p.tick();
    ASSERT_TRUE(p.attendre([&] { return cadre->isVisible(); })) << p.messageBas().toStdString();
    EXPECT_EQ(texte->toPlainText().trimmed(), recit.trimmed());
    // The next item puts the frame away again.
    p.tick();
    EXPECT_TRUE(p.attendre([&] { return !cadre->isVisible(); }));
    EXPECT_TRUE(f.controles().Timer1->isActive());
}

} // namespace

namespace {

// Hidden entries (names beginning with ".") are left out by the scan, as the file lists of the
// system the program was designed on leave hidden files out.
TEST(ProgrammeConstats, TheScanSkipsHiddenFilesAndFolders) {
    ProgrammeLumeno p;
    p.catalogue();
    const QStringList vues = p.photos({{"2011-05-00001-Ile", 2011, 5, Qt::red}}, "Iles");
    // The same picture under hidden names.
    QFile::copy(vues.first(), p.chemin("Photos/Iles/._Ile.jpg"));
    p.dossier().dossier.dossier("Photos/Iles/.thumbnails");
    QFile::copy(vues.first(), p.chemin("Photos/Iles/.thumbnails/2011-05-00002-Cache.jpg"));
    p.dossier().dossier.dossier("Photos/.Trash-1000");
    QFile::copy(vues.first(), p.chemin("Photos/.Trash-1000/2011-05-00003-Jetee.jpg"));
    p.demarrer();
    ASSERT_TRUE(p.scanner());
    SqliteDatabase base(p.dossierProgramme() + "/Lumeno1.mdb", SqliteDatabase::Mode::ReadOnly);
    SqliteStatement noms(base, "SELECT Nom, Rep FROM Table1");
    QStringList trouves;
    while (noms.step())
        trouves << noms.text(1) + "/" + noms.text(0);
    EXPECT_TRUE(trouves.filter("Ile").size() == 1) << trouves.join(", ").toStdString();
    EXPECT_TRUE(trouves.filter("/.").isEmpty()) << trouves.join(", ").toStdString();
}

} // namespace

namespace {

// A second root that is not there (an unplugged disk): unticked, it changes nothing; ticked, the
// start ends on the configuration with the slideshow waiting, never running under it.
TEST(ProgrammeConstats, AMissingRootAffectsThatRootOnly) {
    for (const bool cochee : {false, true}) {
        SCOPED_TRACE(cochee ? "ticked" : "unticked");
        ProgrammeLumeno p;
        p.catalogue();
        ReglagesLumeno r = ReglagesLumeno::parDefaut();
        r.racines[0] = {p.racine(), true, true};
        r.racines[1] = {p.chemin("Disque absent/Photos"), cochee, true};
        r.configAutoJour = "30";
        r.hScroll1 = 5;
        ResultatsScan s;
        s.AnneeMaxi = 2024;
        s.AnneeMini = 2003;
        s.dateScan = ProgrammeLumeno::maintenant().date();
        ASSERT_TRUE(ecrireReglages(p.dossierProgramme(), s, r));
        FenetrePrincipale& f = p.demarrer();
        QWidget* config = p.trouver("Frame1");
        EXPECT_EQ(p.fins(), 0);
        if (!cochee) {
            EXPECT_TRUE(p.boites().messages.isEmpty());
            EXPECT_FALSE(config->isVisible());
            EXPECT_TRUE(f.controles().Timer1->isActive());
            continue;
        }
        ASSERT_EQ(p.boites().messages.size(), 1);
        EXPECT_EQ(p.boites().messages[0].texte,
                  "Le lecteur est absent. Il faut choisir un répertoire de photos.");
        EXPECT_TRUE(config->isVisible());
        EXPECT_FALSE(f.controles().Timer1->isActive()) << "the slideshow runs under the configuration";
        // The missing root keeps its path for the day the disk is back.
        EXPECT_EQ(p.trouver<ListeDossiers>("Dir2")->chemin(), p.chemin("Disque absent/Photos"));
        ASSERT_TRUE(p.cliquer("AnnulConfig"));
        EXPECT_FALSE(config->isVisible());
        EXPECT_TRUE(f.controles().Timer1->isActive());
    }
}

} // namespace

namespace {

// Each entry of the pop-up menu and its submenus is there once, in its own menu: two parts of the
// program once both added "Propriétés de la Photo affichée" and the metadata filler.
TEST(ProgrammeConstats, EveryMenuEntryIsThereOnceInItsOwnMenu) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrer();
    QHash<QString, QString> menuDe; // entry -> the menu holding it
    QStringList doubles;
    std::function<void(QMenu*)> parcourir = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                parcourir(a->menu());
            if (a->objectName().isEmpty() || a->isSeparator())
                continue;
            if (menuDe.contains(a->objectName()))
                doubles << a->objectName();
            menuDe.insert(a->objectName(), menu->objectName());
        }
    };
    parcourir(f.controles().Menu);
    EXPECT_TRUE(doubles.isEmpty()) << doubles.join(", ").toStdString();
    EXPECT_EQ(menuDe.value("Proprietes2"), f.controles().Menu->objectName());
    EXPECT_EQ(menuDe.value("DebutIptc2"), f.controles().Menu->objectName());
    EXPECT_EQ(menuDe.value("DebutIptc22"), "MenuExportPhotos");
}

// The metadata jobs of LumenoMaj are reached from the menu: the slideshow pauses, the command file
// names the photo on display, and LumenoMaj starts in the program folder. With nothing on display,
// nothing is handed over.
TEST(ProgrammeConstats, TheMetadataEntriesHandThePhotoOnDisplayToLumenoMaj) {
    const struct {
        const char* entree;
        const char* mode;
        const char* suffixe;
    } cas[] = {{"Proprietes2", "LecturePhoto", ".jpg"}, {"DebutIptc22", "EcrireDossier", ""}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.entree);
        ProgrammeLumeno p;
        p.catalogue({{"Plage", 2010, 7, Qt::blue}, {"Dune", 2010, 8, Qt::yellow}});
        FenetrePrincipale& f = p.demarrer();
        ASSERT_TRUE(p.choisirMenu(c.entree));
        EXPECT_TRUE(p.lanceur().demarrages.isEmpty()) << "handed over with no photo on display";
        ASSERT_TRUE(p.cliquer("Marche"));
        p.tick();
        const QStringList noms = {"Plage", "Dune"};
        ASSERT_TRUE(p.attendre([&] { return noms.contains(p.messageBas().section('.', 0, 0)); }))
            << p.messageBas().toStdString();
        const QString affiche = p.messageBas().section('.', 0, 0);
        ASSERT_TRUE(p.choisirMenu(c.entree));
        EXPECT_FALSE(f.controles().Timer1->isActive()) << "the slideshow goes on";
        ASSERT_EQ(p.lanceur().demarrages.size(), 1);
        EXPECT_EQ(p.lanceur().demarrages[0].dossierTravail, p.dossierProgramme());
        QFile commande(p.dossierProgramme() + "/LumenoMaj.ini");
        ASSERT_TRUE(commande.open(QIODevice::ReadOnly));
        const QStringList lignes = QString::fromLatin1(commande.readAll()).split("\r\n");
        ASSERT_GE(lignes.size(), 4);
        EXPECT_EQ(lignes[0], "Exif");
        EXPECT_EQ(lignes[1], c.mode);
        EXPECT_EQ(lignes[2], p.chemin("Photos/Vacances") + "/");
        EXPECT_EQ(lignes[3], affiche + c.suffixe);
        EXPECT_TRUE(p.boites().messages.isEmpty());
    }
}

} // namespace

namespace {

// A catalogue held by another program cannot be used: the program says so and ends.
TEST(ProgrammeConstats, ACatalogueInUseEndsTheStart) {
    ProgrammeLumeno p;
    p.catalogue();
    SqliteDatabase autre(p.dossierProgramme() + "/Lumeno1.mdb");
    autre.execute("BEGIN EXCLUSIVE;");
    p.demarrer();
    EXPECT_EQ(p.fins(), 1);
    ASSERT_EQ(p.boites().messages.size(), 1);
    EXPECT_TRUE(p.boites().messages[0].texte.contains("utilisée par un autre programme"));
    autre.execute("ROLLBACK;");
}

} // namespace

namespace {

// A catalogue whose records cannot be read in full (a column the program reads has another name):
// the slideshow stops on the record, the top line names it, the bottom line sends the user to the
// configuration, and the configuration's music box is ticked.
TEST(ProgrammeConstats, AnUnreadableRecordStopsTheSlideshowAndSendsToTheConfiguration) {
    ProgrammeLumeno p;
    p.catalogue();
    {
        SqliteDatabase base(p.dossierProgramme() + "/Lumeno1.mdb");
        base.execute("ALTER TABLE Table1 RENAME COLUMN Information TO Autre;");
    }
    FenetrePrincipale& f = p.demarrer();
    auto* musique = p.trouver<QCheckBox>("ConfigCheck8");
    ASSERT_NE(musique, nullptr);
    ASSERT_FALSE(f.demarrage().reglages().ConfigCheck8) << "music allowed by the settings";
    if (!f.controles().Timer1->isActive()) {
        ASSERT_TRUE(p.cliquer("Marche"));
    }
    p.tick();
    EXPECT_EQ(p.message(), "Erreur 1-ActPhotoRep-Dune-jpg-");
    EXPECT_EQ(p.messageBas(), "Erreur de lecture de La Base de Données. Il faut aller dans Config.");
    EXPECT_FALSE(f.controles().Timer1->isActive()) << "the slideshow goes on over the error";
    EXPECT_TRUE(musique->isChecked());
    EXPECT_EQ(p.fins(), 0);
    // The way on: play, or the configuration the bottom line names.
    EXPECT_TRUE(f.controles().Marche->isVisible());
    EXPECT_TRUE(p.choisirMenu("MenuConfiguration"));
}

// Opening the configuration forgets the search words: a word search resumed after a cancel finds
// nothing more, where the same search left alone goes on to its next match.
TEST(ProgrammeConstats, OpeningTheConfigurationForgetsTheSearchWords) {
    for (const bool configuration : {false, true}) {
        SCOPED_TRACE(configuration ? "configuration opened and cancelled" : "configuration left alone");
        ProgrammeLumeno p;
        p.catalogue({{"Plage", 2010, 7, Qt::blue},
                     {"Dune", 2010, 8, Qt::yellow},
                     {"PlageNord", 2011, 3, Qt::white},
                     {"PlageSud", 2012, 5, Qt::green}});
        FenetrePrincipale& f = p.demarrer();
        ASSERT_TRUE(p.cliquer("OuvreRecherche"));
        auto* mot = p.trouver<QLineEdit>("ChoixMot");
        ASSERT_NE(mot, nullptr);
        mot->setText("Plage");
        ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));
        auto nom = [&] { return p.messageBas().section('.', 0, 0).trimmed(); };
        ASSERT_TRUE(p.attendre([&] { return nom() == "Plage"; })) << p.messageBas().toStdString();
        if (configuration) {
            ASSERT_TRUE(p.choisirMenu("MenuConfiguration"));
            ASSERT_TRUE(p.cliquer("AnnulConfig"));
        }
        QStringList vus;
        if (!f.controles().Timer1->isActive()) {
            ASSERT_TRUE(p.cliquer("Marche"));
        }
        vus << nom();
        for (int i = 0; i < 3; ++i) {
            p.tick();
            vus << nom();
        }
        EXPECT_TRUE(vus.contains("PlageNord")) << vus.join(", ").toStdString();
        EXPECT_EQ(vus.contains("PlageSud"), !configuration) << vus.join(", ").toStdString();
    }
}

// The web search of a test never leaves the machine: with the settings the fixture writes, it goes to
// a closed local port named as the site, and the user reads the reason in French; with the settings
// a new user has (no site), nothing is asked of the network and the user is told what to set.
TEST(ProgrammeConstats, TheWebSearchOfATestNeverLeavesTheMachine) {
    for (const bool sansSite : {false, true}) {
        SCOPED_TRACE(sansSite ? "no site in the settings" : "the fixture's site");
        ProgrammeLumeno p;
        p.catalogue();
        if (sansSite) {
            ReglagesLumeno r = ReglagesLumeno::parDefaut();
            r.racines[0] = {p.racine(), true, true};
            ResultatsScan s;
            s.AnneeMaxi = 2024;
            s.AnneeMini = 2003;
            s.dateScan = ProgrammeLumeno::maintenant().date();
            ASSERT_TRUE(ecrireReglages(p.dossierProgramme(), s, r));
        }
        p.demarrer();
        ASSERT_TRUE(p.cliquer("OuvreRecherche"));
        ASSERT_TRUE(p.cliquer("RechercheWeb"));
        if (sansSite) {
            ASSERT_TRUE(p.attendre([&] {
                for (const Boite::Message& m : p.boites().messages)
                    if (m.texte == RequeteWeb::kSansSite)
                        return true;
                return false;
            }));
            continue;
        }
        auto* page = p.trouver<QTextBrowser>("WebBrowser1");
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(p.attendre([&] { return page->toPlainText().contains("ne peut pas être ouverte"); }))
            << page->toPlainText().toStdString();
        EXPECT_TRUE(page->toPlainText().contains(DossierProgramme::siteWebLocal()))
            << page->toPlainText().toStdString();
    }
}

} // namespace

namespace {

// A photo opened from its folder (a file manager's "open with") shows alone: its bottom line stays
// hidden while the slideshow goes on, and the captions come back with the search screen.
TEST(ProgrammeConstats, APhotoOpenedAloneKeepsItsCaptionsOffUntilTheSearch) {
    ProgrammeLumeno p;
    p.catalogue();
    FenetrePrincipale& f = p.demarrerDepuis(p.chemin("Photos/Vacances"), {"Dune.jpg"});
    QLabel* bas = f.controles().MessageBas;
    EXPECT_FALSE(bas->isVisible());
    if (!f.controles().Timer1->isActive()) {
        ASSERT_TRUE(p.cliquer("Marche"));
    }
    p.tick();
    p.tick();
    EXPECT_FALSE(bas->isVisible()) << bas->text().toStdString();
    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));
    p.tick();
    EXPECT_TRUE(p.attendre([&] { return bas->isVisible() && !bas->text().trimmed().isEmpty(); }));
}

} // namespace
