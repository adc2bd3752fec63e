#include "ControlesEnVue.h"
#include "EcritureReglages.h"
#include "FenetreCompagnon.h"
#include "FenetrePrincipale.h"
#include "Form10.h"
#include "FormGraphe.h"
#include "LectureReglages.h"
#include "Micro.h"
#include "ProgrammeLumeno.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

void copierDossier(const QString& source, const QString& cible) {
    QDir().mkpath(cible);
    for (const QFileInfo& i : QDir(source).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (i.isDir())
            copierDossier(i.filePath(), cible + "/" + i.fileName());
        else
            QFile::copy(i.filePath(), cible + "/" + i.fileName());
    }
}

// The program on photos of 2010 and 2015 with dated names, voice ticked, companions ticked or not,
// the listening for spoken commands ticked or not, the program's characters installed beside it;
// started.
class Programme {
public:
    explicit Programme(bool compagnons = true, bool ecoute = false) {
        ReglagesLumeno r = ReglagesLumeno::parDefaut();
        r.racines[0] = {p.racine(), true, true};
        r.hScroll1 = 5;
        r.VocaleCheck19 = true;
        r.personnagesCheck20 = compagnons;
        r.ecouteCommandes = ecoute;
        ResultatsScan s;
        s.AnneeMaxi = 2015;
        s.AnneeMini = 2010;
        s.dateScan = ProgrammeLumeno::maintenant().date();
        EXPECT_TRUE(ecrireReglages(p.dossierProgramme(), s, r));
        p.catalogue(
            {{"2010-07-Plage-Vagues", 2010, 7}, {"2010-08-Dune", 2010, 8}, {"2015-02-Neige", 2015, 2}});
        copierDossier(QStringLiteral(LUMENO_COMPAGNONS_DIR), p.dossierProgramme() + "/Compagnons");
        if (avantDemarrage)
            avantDemarrage(p);
        p.demarrer();
    }
    // Run on the program folder before the start (set by a test before it builds a Programme).
    static inline std::function<void(ProgrammeLumeno&)> avantDemarrage;

    FenetrePrincipale& fenetre() { return p.fenetre(); }
    QAction* entree(const char* nom) {
        QAction* a = p.entreeMenu(nom);
        EXPECT_NE(a, nullptr) << nom;
        return a;
    }

    ProgrammeLumeno p;
};

TEST(ProgrammeExtras, StatisticsWindowFromTheMenuCountsAndGivesTheWindowBack) {
    Programme prog;
    FenetrePrincipale& f = prog.fenetre();
    ASSERT_TRUE(f.demarrage().termine());
    QAction* a = prog.entree("OuvreStatistiques2");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "Statistiques (locales) ");
    a->trigger();
    auto* form = f.findChild<FormGraphe*>("FormGraphe");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(form->comptes().N, 7);
    EXPECT_EQ(form->comptes().compte(2), 2); // 2010
    EXPECT_EQ(form->comptes().compte(7), 1); // 2015
    form->findChild<QPushButton*>("Final")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(f.isVisible());
}

TEST(ProgrammeExtras, WorkbookIsWrittenBesideTheFirstRootAndOpened) {
    Programme prog;
    FenetrePrincipale& f = prog.fenetre();
    QAction* a = prog.entree("OuvreExcel2");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), "Statistiques via Excel");
    a->trigger();
    const QString classeur = prog.p.chemin("Photos/Statistiques_Photos.xlsx");
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return !prog.p.lanceur().ouvertures.isEmpty(); }));
    EXPECT_EQ(prog.p.lanceur().ouvertures, QStringList{classeur});
    EXPECT_TRUE(QFile::exists(classeur));
    EXPECT_EQ(f.controles().MessageBas->text(), "Bouton Recherche pour la suite.");
    EXPECT_EQ(f.controles().Message->text(), "Lumeno : Module Statistiques.");

    // No program to open it: the failure is said.
    prog.p.lanceur().reussite = false;
    prog.p.lanceur().ouvertures.clear();
    f.showNormal();
    a->trigger();
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return !prog.p.lanceur().ouvertures.isEmpty(); }));
    EXPECT_EQ(f.controles().MessageBas->text(), "Plantage sur Excel.");

    // The desktop's opener starts, then finds no program for a workbook: said as well, and the
    // window is given back instead of staying minimised on a success that never came.
    prog.p.lanceur().reussite = true;
    prog.p.lanceur().echecDiffere = "aucun programme n'ouvre ce genre de document.";
    prog.p.lanceur().ouvertures.clear();
    f.controles().MessageBas->clear();
    a->trigger();
    ASSERT_TRUE(
        ProgrammeLumeno::attendre([&] { return f.controles().MessageBas->text() == "Plantage sur Excel."; }));
    EXPECT_EQ(f.controles().Message->text(),
              "Le classeur " + QDir::toNativeSeparators(classeur) +
                  " n'a pas pu être ouvert : aucun programme n'ouvre ce genre de document.");
    EXPECT_FALSE(f.isMinimized());
}

TEST(ProgrammeExtras, CompanionGreetsHidesOnTheSlideshowAndAppearsBesideTheSearchScreen) {
    Programme prog;
    FenetrePrincipale& f = prog.fenetre();
    auto* c = f.findChild<FenetreCompagnon*>("Compagnon");
    ASSERT_NE(c, nullptr);
    // Greeting, then the start-up's own resizes hide it once the greeting has played.
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->animationCourante(), "Greet");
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
    EXPECT_EQ(c->animationCourante(), "Hide");
    // The counter went on from the search screen's 1: "wave", once; the item shown hides it after.
    EXPECT_EQ(c->enAttente().count("wave"), 1);
    for (int i = 0; i < 100 && c->animationCourante() != "wave"; ++i)
        c->avancer();
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->animationCourante(), "wave");

    // The help, the HTML generator and the export: the magic, each at its place beside the screen,
    // as their menu entries open them. The help and the export are two modes of the same screen.
    struct Magie {
        const char* menu;
        const char* ecran;
        int a, b;
    };
    const Magie magies[] = {
        {"OuvreAide2", "Frame6", 8300, 1800},
        {"GenerateurHtml", "Frame3", 6500, 3000},
        {"ExportPhotos", "Frame6", 4300, 4800},
    };
    for (const Magie& m : magies) {
        SCOPED_TRACE(m.menu);
        c->arreter();
        c->hide();
        ASSERT_TRUE(prog.p.choisirMenu(m.menu));
        EXPECT_TRUE(f.ecran(m.ecran)->isVisible());
        EXPECT_TRUE(c->isVisible());
        EXPECT_EQ(c->animationCourante(), "DoMagic1");
        EXPECT_EQ(c->enAttente(), QStringList{"DoMagic2"});
        // At its place when that leaves the screen's controls free, else beside them; on the screen.
        const QPoint demande((f.enTwips(f.x()) + m.a) / 14, (f.enTwips(f.y()) + m.b) / 14);
        const auto couvre = [&](const QRect& r) {
            QStringList couverts;
            for (QWidget* w : f.ecran(m.ecran)->findChildren<QWidget*>())
                if (w->isVisible() &&
                    (qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                     qobject_cast<QAbstractScrollArea*>(w) ||
                     (qobject_cast<QLabel*>(w) && !static_cast<QLabel*>(w)->text().isEmpty())) &&
                    r.intersects(QRect(w->mapToGlobal(QPoint(0, 0)), w->size())))
                    couverts << w->objectName();
            return couverts;
        };
        if (couvre(QRect(demande, c->size())).isEmpty()) {
            EXPECT_EQ(c->pos(), demande);
        }
        EXPECT_TRUE(couvre(QRect(c->pos(), c->size())).isEmpty())
            << couvre(QRect(c->pos(), c->size())).join(", ").toStdString();
        EXPECT_TRUE(f.screen()->availableGeometry().contains(QRect(c->pos(), c->size())));
        f.ecran(m.ecran)->hide();
    }
    // The help screen's other modes open without the companion.
    for (const char* menu : {"OuvreVersion2", "RenommerDateCreation"}) {
        SCOPED_TRACE(menu);
        c->arreter();
        c->hide();
        ASSERT_TRUE(prog.p.choisirMenu(menu));
        EXPECT_TRUE(f.ecran("Frame6")->isVisible());
        EXPECT_FALSE(c->isVisible());
        f.ecran("Frame6")->hide();
    }

    // The option's box forgets the character until the end.
    f.crochetsFenetre().ouvrirConfiguration();
    auto* option = f.ecran("Frame1")->findChild<QCheckBox*>("PersonnagesCheck20");
    ASSERT_NE(option, nullptr);
    option->click();
    EXPECT_FALSE(c->isVisible());
    f.crochetsFenetre().ouvrirRecherche();
    EXPECT_FALSE(c->isVisible());
}

TEST(ProgrammeExtras, VoiceSpeaksTheSlideshowAndSilenceStopsIt) {
    Programme prog(false);
    FenetrePrincipale& f = prog.fenetre();
    EXPECT_EQ(f.findChild<FenetreCompagnon*>("Compagnon")->isVisible(), false);
    prog.p.tick();
    Form10* voix = nullptr;
    ASSERT_TRUE(
        ProgrammeLumeno::attendre([&] { return (voix = f.findChild<Form10*>("Form10")) != nullptr; }));
    EXPECT_FALSE(voix->isVisible()); // never shown
    auto* sortie = voix->findChild<QLabel*>("Label4");
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return sortie->text().startsWith("SORTIE = "); }));
    EXPECT_NE(sortie->text(), "SORTIE = ");
    QString wav;
    QObject::connect(voix, &Form10::wavPret, [&](const QString& chemin) { wav = chemin; });
    voix->dire("bonjour");
    ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return !wav.isEmpty(); }));
    EXPECT_GT(QFileInfo(wav).size(), 1000);

    // A phrase heard is shown with the count of phrases so far.
    voix->DirectSR1_Phrase("Marie");
    voix->DirectSR1_Phrase("search");
    EXPECT_EQ(voix->findChild<QLabel*>("Label5")->text(), "--2--search--");
    EXPECT_FALSE(voix->ecoute()); // no microphone here: no listening, and no message
    EXPECT_TRUE(prog.p.boites().messages.isEmpty());

    QAction* silence = prog.entree("DemandeSilence2");
    ASSERT_NE(silence, nullptr);
    EXPECT_EQ(silence->text(), "Silence (arrêt Synthèse Vocale et autes)");
    silence->trigger();
    EXPECT_FALSE(f.etat().voix);
    auto* trace = voix->findChild<QLabel*>("Label1");
    trace->clear();
    prog.p.tick();
    QTest::qWait(200);
    EXPECT_TRUE(trace->text().isEmpty());
}

} // namespace

namespace {

// Photos straight off a phone, in a folder without a date: the scan dates them by their names, so a
// search for July 2023 shows them and the statistics count them under 2023.
// A microphone of the test: it counts its openings and closings; what the test writes into it is
// what it hears.
class MicroEssai : public Micro {
public:
    QIODevice* ouvrir(int) override {
        ++ouvertures;
        son.close();
        son.open(QIODevice::ReadWrite);
        return &son;
    }
    void fermer() override { son.close(); }
    bool ouvert() const { return son.isOpen(); }

    QBuffer son;
    int ouvertures = 0;
};

// The program with the voice ticked and the listening for spoken commands ticked or not, on the
// microphone of the test. An older settings file has no listening lines at all.
class ProgrammeEcoute {
public:
    enum class Ecoute { Cochee, NonCochee, FichierAncien };

    explicit ProgrammeEcoute(Ecoute ecoute) : ancien_(Micro::installer(micro_)) {
        ReglagesLumeno r = ReglagesLumeno::parDefaut();
        r.racines[0] = {p->racine(), true, true};
        r.VocaleCheck19 = true;
        r.ecouteCommandes = ecoute == Ecoute::Cochee;
        ResultatsScan s;
        s.AnneeMaxi = 2015;
        s.AnneeMini = 2010;
        s.dateScan = ProgrammeLumeno::maintenant().date();
        EXPECT_TRUE(ecrireReglages(p->dossierProgramme(), s, r));
        if (ecoute == Ecoute::FichierAncien) {
            QFile f(p->dossierProgramme() + "/Lumeno1.txt");
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            QList<QByteArray> lignes = f.readAll().split('\n');
            f.close();
            EXPECT_EQ(lignes[68].trimmed(), "[Ecoute_Commandes]");
            lignes.remove(68, 2);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(lignes.join('\n'));
        }
        p->catalogue();
        p->demarrer();
    }
    ~ProgrammeEcoute() {
        p.reset();
        Micro::installer(ancien_);
    }

    FenetrePrincipale& fenetre() { return p->fenetre(); }
    QLabel* signe() { return fenetre().findChild<QLabel*>("SigneEcoute"); }
    Form10* voix() { return fenetre().findChild<Form10*>("Form10"); }
    bool ecoute() { return voix() && voix()->ecoute() && micro().ouvert(); }
    MicroEssai& micro() { return *micro_; }

    // The sign is whole, inside the window, and over none of the window's controls.
    void signeBienPlace() {
        QLabel* s = signe();
        ASSERT_TRUE(s && s->isVisible());
        EXPECT_EQ(s->text(), "Écoute…");
        EXPECT_GE(s->width(), s->sizeHint().width());
        EXPECT_TRUE(fenetre().rect().contains(s->geometry()));
        const QRect ici(s->mapToGlobal(QPoint(0, 0)), s->size());
        for (const QRect& controle : ControlesEnVue::tous(&fenetre(), s))
            EXPECT_FALSE(ici.intersects(controle));
    }

    std::shared_ptr<MicroEssai> micro_ = std::make_shared<MicroEssai>();
    std::shared_ptr<Micro> ancien_;
    std::unique_ptr<ProgrammeLumeno> p = std::make_unique<ProgrammeLumeno>();
};

// Listening is a choice of its own: with the voice on and the listening not ticked, or a settings
// file of an older version that knows nothing of it, the microphone is never opened, even once the
// voice window speaks.
TEST(ProgrammeExtras, WithoutItsOptionTheProgramNeverListensEvenWithTheVoiceOn) {
    for (const auto ecoute : {ProgrammeEcoute::Ecoute::NonCochee, ProgrammeEcoute::Ecoute::FichierAncien}) {
        SCOPED_TRACE(ecoute == ProgrammeEcoute::Ecoute::NonCochee ? "non cochée" : "fichier ancien");
        ProgrammeEcoute prog(ecoute);
        EXPECT_FALSE(prog.fenetre().demarrage().reglages().ecouteCommandes);
        prog.p->tick();
        ASSERT_TRUE(ProgrammeLumeno::attendre([&] { return prog.voix() != nullptr; }));
        EXPECT_EQ(prog.micro().ouvertures, 0);
        EXPECT_FALSE(prog.voix()->ecoute());
        EXPECT_FALSE(prog.signe()->isVisible());
    }
}

// Ticked, the program listens from its start and says so on the window; "Silence" closes the
// microphone and takes the sign away, and the entry beside it gives both back.
TEST(ProgrammeExtras, ListeningShowsItsSignAndSilenceIsUndoneFromTheMenu) {
    ProgrammeEcoute prog(ProgrammeEcoute::Ecoute::Cochee);
    FenetrePrincipale& f = prog.fenetre();
    ASSERT_TRUE(prog.ecoute());
    EXPECT_EQ(prog.micro().ouvertures, 1);
    prog.signeBienPlace();
    // Where a screen opens over the photo, the sign moves aside from its controls.
    f.crochetsFenetre().ouvrirRecherche();
    ProgrammeLumeno::laisserTourner(50);
    prog.signeBienPlace();

    QAction* silence = prog.p->entreeMenu("DemandeSilence2");
    QAction* reprise = prog.p->entreeMenu("RepriseVoix2");
    ASSERT_TRUE(silence && reprise);
    EXPECT_FALSE(reprise->isEnabled());
    silence->trigger();
    EXPECT_FALSE(prog.micro().ouvert());
    EXPECT_FALSE(prog.signe()->isVisible());
    EXPECT_FALSE(f.etat().voix);
    EXPECT_FALSE(silence->isEnabled());
    EXPECT_TRUE(reprise->isEnabled());
    EXPECT_EQ(reprise->text(), "Fin du silence (Synthèse Vocale et écoute)");

    reprise->trigger();
    EXPECT_TRUE(prog.ecoute());
    EXPECT_EQ(prog.micro().ouvertures, 2);
    EXPECT_TRUE(f.etat().voix);
    prog.signeBienPlace();
    EXPECT_TRUE(silence->isEnabled());
    EXPECT_FALSE(reprise->isEnabled());
}

// The option is ticked on the configuration screen beside the voice; the scan writes it into the
// settings file, and the program started again on that file listens.
TEST(ProgrammeExtras, TheListeningOptionIsKeptInTheSettingsAcrossARestart) {
    ProgrammeEcoute prog(ProgrammeEcoute::Ecoute::NonCochee);
    ASSERT_TRUE(prog.p->choisirMenu("MenuConfiguration"));
    auto* option = prog.p->trouver<QCheckBox>("EcouteCheck21");
    ASSERT_TRUE(option && option->isVisible());
    EXPECT_EQ(option->text(), "Écoute des commandes vocales");
    EXPECT_FALSE(option->isChecked());
    option->click();
    ASSERT_TRUE(prog.p->cliquer("ValideConfig"));
    ASSERT_TRUE(
        ProgrammeLumeno::attendre([&] { return prog.fenetre().controles().Timer1->isActive(); }, 10000));
    EXPECT_TRUE(lireReglages(prog.p->dossierProgramme()).reglages.ecouteCommandes);
    EXPECT_TRUE(prog.ecoute());

    prog.p->demarrer();
    ASSERT_TRUE(prog.ecoute());
    prog.signeBienPlace();
}

TEST(ProgrammeExtras, PhoneNamedPhotosAreFoundByYearAndMonthAndCountedUnderTheirYear) {
    ProgrammeLumeno p;
    p.catalogue({{"2010-08-Dune", 2010, 8, Qt::yellow}});
    p.photos({{"IMG_20230714_101112", 0, 0, Qt::blue}, {"PXL_20230716_093000123", 0, 0, Qt::green}},
             "Telephone");
    ReglagesLumeno r = ReglagesLumeno::parDefaut();
    r.racines[0] = {p.racine(), true, true};
    ResultatsScan s;
    s.dateScan = ProgrammeLumeno::maintenant().date();
    ASSERT_TRUE(ecrireReglages(p.dossierProgramme(), s, r));
    FenetrePrincipale& f = p.demarrer();
    ASSERT_TRUE(p.scanner()) << p.message().toStdString();

    ASSERT_TRUE(p.cliquer("OuvreRecherche"));
    auto* annees = p.trouver<QComboBox>("ChoixAnnee");
    auto* mois = p.trouver<QComboBox>("ChoixMois");
    ASSERT_TRUE(annees && mois);
    ASSERT_GE(annees->findText("2023"), 0);
    annees->setCurrentIndex(annees->findText("2023"));
    int juillet = mois->findText("07");
    if (juillet < 0)
        juillet = mois->findText("7");
    ASSERT_GE(juillet, 0);
    mois->setCurrentIndex(juillet);
    ASSERT_TRUE(p.cliquer("CommenceRechercheDiaporama"));
    QStringList vus;
    ASSERT_TRUE(p.attendre([&] {
        p.tick();
        if (!p.messageBas().isEmpty() && !vus.contains(p.messageBas()))
            vus << p.messageBas();
        return vus.filter("IMG_20230714_101112").size() == 1 &&
               vus.filter("PXL_20230716_093000123").size() == 1;
    })) << vus.join(" | ").toStdString();
    EXPECT_TRUE(vus.filter("Dune").isEmpty());

    QAction* statistiques = p.entreeMenu("OuvreStatistiques2");
    ASSERT_NE(statistiques, nullptr);
    statistiques->trigger();
    auto* form = f.findChild<FormGraphe*>("FormGraphe");
    ASSERT_NE(form, nullptr);
    const ComptesAnnees& c = form->comptes();
    ASSERT_EQ(c.bornes.AnneeMini, 2010);
    ASSERT_EQ(c.bornes.AnneeMaxi, 2023);
    EXPECT_EQ(c.compte(1), 0);               // undated
    EXPECT_EQ(c.compte(2023 - 2010 + 2), 2); // 2023
    EXPECT_EQ(c.libelle(2023 - 2010 + 2), " 2023");
    form->findChild<QPushButton*>("Final")->click();
}

} // namespace
