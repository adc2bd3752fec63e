/*
 * Tests how the companion drives its agent: AgentEnregistreur logs each request as a text line in
 * appels, and each test compares that log, the agent's position and the companion's state with
 * what is expected. The fixture fixes the random draw at tirage through Hasard::fixer and clears
 * it in TearDown. It gives the companion two character files and a point function returning (1400,
 * 2800). Every test but one starts with ChargeCompagnon(true, false); the calls that follow only
 * reach the agent while a character stays loaded.
 */
#include "Compagnon.h"
#include "Hasard.h"

#include <gtest/gtest.h>

namespace {

// Records what the companion asks of the agent; the animations listed in echecs fail.
class AgentEnregistreur : public AgentCompagnon {
public:
    // Character names offered to the companion; an empty list means there is nothing to load.
    QStringList fichiers;
    // Names of characters or animations whose charger or jouer returns false, though the call is
    // still logged.
    QStringList echecs;
    QStringList appels;
    // Last point given to deplacer, returned by position, so a test can preset where the character
    // stands.
    QPoint ici;
    bool visible = false;

    QStringList personnages() const override { return fichiers; }
    bool charger(const QString& f) override { return note("charger " + f, !echecs.contains(f)); }
    void decharger() override { appels << "decharger"; }
    bool montrer() override {
        visible = true;
        return note("montrer");
    }
    bool masquer() override {
        visible = false;
        return note("masquer");
    }
    bool arreter() override { return note("arreter"); }
    bool deplacer(const QPoint& p) override {
        ici = p;
        return note(QString("deplacer %1,%2").arg(p.x()).arg(p.y()));
    }
    QPoint position() const override { return ici; }
    bool jouer(const QString& a) override { return note("jouer " + a, !echecs.contains(a)); }

    // Keeps only the played animations, in order, by cutting the six characters of "jouer " off
    // each logged call.
    QStringList animations() const {
        QStringList a;
        for (const QString& x : appels)
            if (x.startsWith("jouer "))
                a << x.mid(6);
        return a;
    }

private:
    // Every logged request goes through here, so the log order is the order of calls; the result
    // is what the agent reports back.
    bool note(const QString& appel, bool reussite = true) {
        appels << appel;
        return reussite;
    }
};

struct Fixture : ::testing::Test {
    void SetUp() override {
        // The lambda captures this, so a test that changes tirage changes the next draw too.
        Hasard::fixer([this] { return tirage; });
        agent.fichiers = {"Lumi", "Pixel"};
    }
    void TearDown() override { Hasard::fixer({}); }

    AgentEnregistreur agent;
    double tirage = 0.6;
    // Declared after agent so the agent exists before the companion that holds it is built.
    Compagnon c{agent, [] { return QPoint(1400, 2800); }};
};

TEST_F(Fixture, LoadPicksAtRandomShowsAndGreets) {
    c.ChargeCompagnon(true, false);
    // The draw picks from the two files: int(0.6 × 2) = 1, the second name.
    EXPECT_EQ(c.fichier(), "Pixel"); // int(0.6 × 2)
    EXPECT_EQ(agent.appels, (QStringList{"charger Pixel", "montrer", "deplacer 150,150", "jouer Greet"}));
    // Integer division truncates: 4800 / 14 = 342.86 gives 342.
    EXPECT_EQ(c.place(7000, 2000), QPoint(600, 342)); // (1400 + 7000) / 14, (2800 + 2000) / 14
}

TEST_F(Fixture, NothingLoadedMeansEveryOperationDoesNothing) {
    // Three ways to load nothing: box unchecked, veille set, and no character file at all; in
    // each, no later call may reach the agent.
    for (auto [coche, veille, fichiers] :
         {std::tuple{false, false, QStringList{"Lumi"}}, std::tuple{true, true, QStringList{"Lumi"}},
          std::tuple{true, false, QStringList{}}}) {
        AgentEnregistreur a;
        a.fichiers = fichiers;
        // An empty point function is enough here, since nothing is loaded to place.
        Compagnon k(a, {});
        k.ChargeCompagnon(coche, veille);
        k.CompagnonMagie(8300, 1800);
        k.CompagnonRecherche();
        k.CompagnonConfig();
        k.CompagnonLecture();
        k.CompagnonTraitement(3500, 6000);
        k.CompagnonArret();
        k.CompagnonMasque();
        k.CompagnonPause();
        k.CompagnonAccepte();
        k.CompagnonFinRecherche();
        EXPECT_FALSE(k.charge());
        EXPECT_TRUE(a.appels.isEmpty()) << a.appels.join(", ").toStdString();
    }
}

TEST_F(Fixture, SearchScreenSevenTimesCyclesTheCounterSharedWithTheOthers) {
    c.ChargeCompagnon(true, false);
    agent.appels.clear();
    for (int i = 0; i < 7; ++i)
        c.CompagnonRecherche();
    // Seven calls give six animations and seven shows, so one step of the cycle shows the
    // character without playing, and the count of 0 after seven calls means the cycle wrapped.
    EXPECT_EQ(agent.animations(),
              (QStringList{"Uncertain", "Confused", "Uncertain", "Think", "GetAttention", "Think"}));
    EXPECT_EQ(agent.appels.count("montrer"), 7);
    EXPECT_EQ(c.compteur(), 0);
    agent.appels.clear();
    // The counter left at 0 by the search screen carries on here, so the end of search reacts by
    // the shared count.
    c.CompagnonFinRecherche(); // counter 1
    c.CompagnonFinRecherche(); // counter 2
    EXPECT_EQ(agent.animations(), (QStringList{"Suggest", "Write"}));
    EXPECT_EQ(c.compteur(), 2);
}

TEST_F(Fixture, SearchSlideshowHidesAndTheFirstAcceptedItemReactsOnce) {
    c.ChargeCompagnon(true, false);
    agent.appels.clear();
    agent.ici = {500, 400};
    c.CompagnonPause();
    EXPECT_EQ(agent.appels, (QStringList{"arreter", "masquer"}));
    EXPECT_TRUE(c.enAttente());
    // With the draw at 0.75 the move is 225 − 150 = 75 across and 150 − 100 = 50 down, taking
    // (500, 400) to (575, 450).
    tirage = 0.75; // dx = 225 − 150, dy = 150 − 100
    c.CompagnonAccepte();
    // The second accept finds nothing waiting, so only one "pleased" is played and one move made.
    c.CompagnonAccepte();
    EXPECT_FALSE(c.enAttente());
    EXPECT_EQ(agent.animations(), QStringList{"pleased"}); // counter 0 → 1
    EXPECT_EQ(agent.ici, QPoint(575, 450));
}

TEST_F(Fixture, ScreensAndScanPlayTheirAnimationsAtTheirPlaces) {
    c.ChargeCompagnon(true, false);
    agent.appels.clear();
    c.CompagnonMagie(8300, 1800);
    c.CompagnonConfig();
    c.CompagnonLecture();
    c.CompagnonTraitement(3500, 6000);
    c.CompagnonArret();
    // Each screen shows, moves, then plays; the magic screen plays two animations in turn and the
    // scan end only stops.
    EXPECT_EQ(agent.appels,
              (QStringList{"montrer", "deplacer 692,328", "jouer DoMagic1", "jouer DoMagic2", "montrer",
                           "deplacer 314,307", "jouer Search", "montrer", "deplacer 242,378", "jouer Read",
                           "montrer", "deplacer 350,628", "jouer process", "arreter"}));
}

TEST_F(Fixture, AFailureForgetsTheCharacterUntilTheEnd) {
    // The animation played by the reading screen fails, which must unload the character for good.
    agent.echecs = {"Read"};
    c.ChargeCompagnon(true, false);
    c.CompagnonLecture();
    EXPECT_FALSE(c.charge());
    EXPECT_TRUE(agent.appels.contains("decharger"));
    agent.appels.clear();
    c.CompagnonConfig();
    c.CompagnonFinRecherche();
    EXPECT_TRUE(agent.appels.isEmpty());

    // A character file that does not load leaves none loaded.
    AgentEnregistreur a;
    // Here it is the character file itself that fails to load.
    a.fichiers = {"Abime"};
    a.echecs = {"Abime"};
    Compagnon k(a, {});
    k.ChargeCompagnon(true, false);
    EXPECT_FALSE(k.charge());
    k.CompagnonConfig();
    EXPECT_FALSE(a.appels.contains("montrer"));
}

TEST_F(Fixture, TheOptionsBoxForgetsTheCharacter) {
    c.ChargeCompagnon(true, false);
    // Forgetting both unloads and hides the character, so later screens stay silent.
    c.Oublier();
    EXPECT_FALSE(c.charge());
    EXPECT_FALSE(agent.visible);
    agent.appels.clear();
    c.CompagnonRecherche();
    EXPECT_TRUE(agent.appels.isEmpty());
}

} // namespace
