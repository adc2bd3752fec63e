/*
 * Drives the extra modules of the fully assembled main window: the statistics graph, the workbook
 * handed to the launcher, the companion character and the voice. Programme writes settings with
 * voice and companions ticked, a catalogue of three photos under the first root, and copies the
 * companion files, with Hasard pinned for the fixture's whole life. demarrer must run before
 * entree, which reads the window's menu.
 */
#include "Assemblage.h"
#include "Catalogue.h"
#include "DossierProgramme.h"
#include "EcritureReglages.h"
#include "FenetreCompagnon.h"
#include "FenetrePrincipale.h"
#include "Form10.h"
#include "FormGraphe.h"
#include "Hasard.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Polls every 20 ms while Qt runs its events, for up to ms. The final evaluation lets a condition
// that turned true right at the deadline still pass.
bool attendre(const std::function<bool()>& condition, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!condition() && t.elapsed() < ms)
        QTest::qWait(20);
    return condition();
}

// Copies files and subfolders recursively; QFile::copy does not replace a file already at the
// target.
void copierDossier(const QString& source, const QString& cible) {
    QDir().mkpath(cible);
    for (const QFileInfo& i : QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (i.isDir())
            copierDossier(i.filePath(), cible + "/" + i.fileName());
        else
            QFile::copy(i.filePath(), cible + "/" + i.fileName());
    }
}

// A program folder with photos of 2010 and 2015, voice and companions ticked, the program's
// characters installed, and the window built as the program builds it.
class Programme {
public:
    // compagnons becomes personnagesCheck20; the voice test passes false so that no character is
    // shown.
    explicit Programme(bool compagnons = true) {
        Hasard::fixer([] { return 0.0; }); // the first character: Lumi
        p.base();
        const QString racine = p.dossier.dossier("Photos");
        const QString rep = p.dossier.dossier("Photos/Vacances");
        ReglagesLumeno r = ReglagesLumeno::parDefaut();
        r.racines[0] = {racine, true, true};
        r.hScroll1 = 5;
        r.vocaleCheck19 = true;
        r.personnagesCheck20 = compagnons;
        // The years 2010 to 2015 span six values. The statistics test reads 2010 at compte(2) and
        // 2015 at compte(7), five indexes apart just as the years are.
        ResultatsScan s;
        s.anneeMaxi = 2015;
        s.anneeMini = 2010;
        s.dateScan = QDate::currentDate();
        EXPECT_TRUE(ecrireReglages(p.chemin(), s, r));
        Catalogue::creer(p.chemin("Lumeno1.mdb"));
        Catalogue c(p.chemin("Lumeno1.mdb"));
        const QList<std::tuple<QString, int, int>> photos = {
            {"2010-07-Plage-Vagues", 2010, 7}, {"2010-08-Dune", 2010, 8}, {"2015-02-Neige", 2015, 2}};
        for (const auto& [nom, annee, mois] : photos) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            EXPECT_TRUE(image.save(rep + "/" + nom + ".jpg", "JPG"));
            ActPhoto a;
            a.Clef = nom;
            a.Nom = nom;
            a.Rep = rep;
            a.Annee = annee;
            a.Mois = mois;
            a.Type = "jpg";
            a.Valide = 1;
            // Keywords are the name past its year-month prefix plus a dash:
            // "2010-07-Plage-Vagues".mid(8) gives "Plage-Vagues", stored as "Plage-Vagues-".
            a.Mots = nom.mid(8) + "-";
            EXPECT_TRUE(c.BddEcrit(a));
            c.ajouterAnneeTrouvee(QString::number(annee));
            c.ajouterMoisTrouve(QString::number(mois));
        }
        // Numbered once every photo and found year and month has been written.
        c.numeroter();
        // LUMENO_COMPAGNONS_DIR comes from the build; the character files land in the program
        // folder's Compagnons.
        copierDossier(QStringLiteral(LUMENO_COMPAGNONS_DIR), p.chemin("Compagnons"));
    }
    ~Programme() {
        fenetre.reset();
        // Clears the draw pinned in the constructor, only after the window is gone, so later tests
        // do not inherit it.
        Hasard::fixer({});
    }

    FenetrePrincipale& demarrer() {
        fenetre = std::make_unique<FenetrePrincipale>(p.etatParDefaut());
        // Quitting only counts in p.fins. Screens are assembled before show and demarrer so that
        // start-up finds them.
        fenetre->crochetsFenetre().finProgramme = [this] { ++p.fins; };
        assemblerEcrans(*fenetre);
        fenetre->show();
        fenetre->demarrer();
        return *fenetre;
    }

    QAction* entree(const char* nom) {
        auto* a = fenetre->controles().Menu->findChild<QAction*>(nom);
        // Uses EXPECT rather than ASSERT because gtest's fatal assertions need a void function;
        // callers then assert on the result themselves.
        EXPECT_NE(a, nullptr) << nom;
        return a;
    }

    DossierProgramme p;
    std::unique_ptr<FenetrePrincipale> fenetre;
};

void tick(FenetrePrincipale& f) {
    // Invokes the timeout signal directly, so a slideshow step needs no wait for the interval.
    QMetaObject::invokeMethod(f.controles().Timer1, "timeout");
}

TEST(AssemblageExtras, StatisticsWindowFromTheMenuCountsAndGivesTheWindowBack) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    ASSERT_TRUE(f.demarrage().termine());
    QAction* a = prog.entree("OuvreStatistiques2");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "Statistiques (locales) ");
    a->trigger();
    auto* form = f.findChild<FormGraphe*>("FormGraphe");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // The statistics form takes the place of the main window, and Final gives the window back.
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(form->comptes().N, 7);
    EXPECT_EQ(form->comptes().compte(2), 2); // 2010
    EXPECT_EQ(form->comptes().compte(7), 1); // 2015
    form->findChild<QPushButton*>("Final")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(f.isVisible());
}

TEST(AssemblageExtras, WorkbookIsWrittenBesideTheFirstRootAndOpened) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    QAction* a = prog.entree("OuvreExcel2");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "Statistiques via Excel");
    a->trigger();
    const QString classeur = prog.p.dossier.chemin("Photos/Statistiques_Photos.xlsx");
    // The opening is recorded some time after the trigger, so the test waits for the fake launcher
    // to log it.
    ASSERT_TRUE(attendre([&] { return !prog.p.lanceur->ouvertures.isEmpty(); }));
    EXPECT_EQ(prog.p.lanceur->ouvertures, QStringList{classeur});
    EXPECT_TRUE(QFile::exists(classeur));
    EXPECT_EQ(f.controles().MessageBas->text(), "Bouton Recherche pour la suite.");
    EXPECT_EQ(f.controles().Message->text(), "Lumeno : Module Statistiques.");

    // No program to open it: the failure is said.
    prog.p.lanceur->reussite = false;
    prog.p.lanceur->ouvertures.clear();
    f.showNormal();
    a->trigger();
    ASSERT_TRUE(attendre([&] { return !prog.p.lanceur->ouvertures.isEmpty(); }));
    EXPECT_EQ(f.controles().MessageBas->text(), "Plantage sur Excel.");
}

TEST(AssemblageExtras, CompanionGreetsHidesOnTheSlideshowAndAppearsBesideTheSearchScreen) {
    Programme prog;
    FenetrePrincipale& f = prog.demarrer();
    auto* c = f.findChild<FenetreCompagnon*>("Compagnon");
    ASSERT_NE(c, nullptr);
    // Greeting, then the start-up's own resizes hide it once the greeting has played.
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->animationCourante(), "Greet");
    // Steps frames by hand, at most 100, so a companion that never hides still ends the loop.
    for (int i = 0; i < 100 && c->isVisible(); ++i)
        c->avancer();
    EXPECT_FALSE(c->isVisible());

    f.crochetsFenetre().ouvrirRecherche();
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->animationCourante(), "Uncertain");

    // A search slideshow: hidden, then the first accepted item makes it react.
    QWidget* recherche = f.ecran("Frame2");
    auto* commence = recherche->findChild<QPushButton*>("CommenceRechercheDiaporama");
    ASSERT_NE(commence, nullptr);
    commence->click();
    // The click starts a search slideshow, which puts the companion on its hide animation while
    // wave waits queued.
    EXPECT_EQ(c->animationCourante(), "Hide");
    // The counter went on from the search screen's 1: "wave", once; the item shown hides it after.
    EXPECT_EQ(c->enAttente().count("wave"), 1);
    for (int i = 0; i < 100 && c->animationCourante() != "wave"; ++i)
        c->avancer();
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->animationCourante(), "wave");

    // The option's box forgets the character until the end.
    f.crochetsFenetre().ouvrirConfiguration();
    auto* option = f.ecran("Frame1")->findChild<QCheckBox*>("PersonnagesCheck20");
    ASSERT_NE(option, nullptr);
    // The option was ticked by the fixture, so this click unticks it.
    option->click();
    EXPECT_FALSE(c->isVisible());
    f.crochetsFenetre().ouvrirRecherche();
    EXPECT_FALSE(c->isVisible());
}

TEST(AssemblageExtras, VoiceSpeaksTheSlideshowAndSilenceStopsIt) {
    Programme prog(false);
    FenetrePrincipale& f = prog.demarrer();
    EXPECT_EQ(f.findChild<FenetreCompagnon*>("Compagnon")->isVisible(), false);
    tick(f);
    Form10* voix = nullptr;
    // The voice form exists only after the first tick, so it is looked up repeatedly.
    ASSERT_TRUE(attendre([&] { return (voix = f.findChild<Form10*>("Form10")) != nullptr; }));
    EXPECT_FALSE(voix->isVisible()); // never shown
    auto* sortie = voix->findChild<QLabel*>("Label4");
    ASSERT_TRUE(attendre([&] { return sortie->text().startsWith("SORTIE = "); }));
    // Label4 must carry something after the prefix.
    EXPECT_NE(sortie->text(), "SORTIE = ");
    QString wav;
    QObject::connect(voix, &Form10::wavPret, [&](const QString& chemin) { wav = chemin; });
    voix->dire("bonjour");
    ASSERT_TRUE(attendre([&] { return !wav.isEmpty(); }));
    // A size over 1000 bytes shows that more than an empty file was written.
    EXPECT_GT(QFileInfo(wav).size(), 1000);

    QAction* silence = prog.entree("DemandeSilence2");
    ASSERT_NE(silence, nullptr);
    EXPECT_EQ(silence->text(), "Silence (arrêt Synthèse Vocale et autes)");
    silence->trigger();
    EXPECT_FALSE(f.etat().voix);
    auto* trace = voix->findChild<QLabel*>("Label1");
    // Cleared so that any text after the tick would show the voice still acted; the 200 ms wait
    // gives it time to.
    trace->clear();
    tick(f);
    QTest::qWait(200);
    EXPECT_TRUE(trace->text().isEmpty());
}

} // namespace
