// The soak driver on the kit-only game: cards leave the table through a judged removal
// (the foundation keeps only its top card), and a broken judge or census is caught and
// reported with its replay line.
#include "KitGame.h"

#include "support/PlayTable.h"
#include "support/SoakDriver.h"

#include "foundation/Layout.h"

#include <memory>

using namespace GameState;

namespace {

soak::TSoakGame KitSoakGame()
{
    soak::TSoakGame g;
    g.deal = [deals = std::make_shared<int>(0)] {
        KitGame::Deal((*deals)++);
        return true;
    };
    g.census = [] {
        std::vector<soak::TPlace> out;
        for (int s = 1; s <= 13; ++s)
            out.push_back({"pile", 1, s, soak::CardKey(PileCards[1][s]), PileValues[1][s]});
        out.push_back({"foundation", 1, 1, soak::CardKey(FoundationCards[1][1]), FoundationValues[1][1]});
        if (DragActive)
            out.push_back({"hand", 0, 0, soak::CardKey(TargetCard), TargetValue});
        return out;
    };
    // Only the foundation's old top may leave, covered by the card one above it.
    g.judgeLeaving = [](const std::vector<soak::TPlace>& left) -> QString {
        for (const soak::TPlace& p : left)
            if (QString::fromLatin1(p.area) != QLatin1String("foundation") || p.value + 1 != FoundationValues[1][1])
                return QStringLiteral("%1 left with value %2").arg(p.where()).arg(p.value);
        return {};
    };
    g.targets = [] {
        std::vector<QPoint> t;
        for (int s = 1; s <= 13; ++s)
            t.push_back({KitGame::SlotX(s) + CardWidth / 2, KitGame::PileY() + CardHeight / 2});
        t.push_back({KitGame::FoundationX() + CardWidth / 2, KitGame::FoundationY() + CardHeight / 2});
        return t;
    };
    g.moves = [] {
        std::vector<std::pair<QPoint, QPoint>> m;
        const int n = KitGame::PileCount();
        if (n > 0 && PileValues[1][n] == FoundationCounts[1])
            m.push_back({{KitGame::SlotX(n) + CardWidth / 2, KitGame::PileY() + CardHeight / 2},
                         {KitGame::FoundationX() + CardWidth / 2, KitGame::FoundationY() + CardHeight / 2}});
        return m;
    };
    g.softlock = [moves = g.moves]() -> QString {
        return moves().empty() ? QStringLiteral("no move left and the game goes on") : QString();
    };
    g.endTestHolds = [] { return KitGame::Rules().End.Won() || KitGame::Rules().End.Stuck(); };
    return g;
}

class KitSoak : public testsupport::PlayTable {
protected:
    void TearDown() override
    {
        KitGame::Uninstall();
        PlayTable::TearDown();
    }
    soak::TSoakResult Run(const soak::TSoakGame& g, int events, int probeEvery = 1000)
    {
        BareTable(2);
        KitGame::Install();
        soak::TSoakOptions o;
        o.game = KitGame::Code;
        o.seed = soak::SeedFromEnvironment(4711);
        o.events = events;
        o.eventsPerDeal = 400;
        o.probeEvery = probeEvery;
        o.probeAfterQuiet = probeEvery == 0 ? 0 : o.probeAfterQuiet;
        o.replay = QStringLiteral("bin/test_games_kit --gtest_filter='KitSoak.*'");
        return soak::RunSoak(o, g);
    }
};

TEST_F(KitSoak, RandomPlayKeepsThePackAndJudgesEveryRemoval)
{
    const soak::TSoakResult r = Run(KitSoakGame(), soak::EventsFromEnvironment(20000));
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    EXPECT_GT(r.wonGames, 0);
    EXPECT_GT(r.finishedGames, r.wonGames) << "the odd deals end stuck";
}

TEST_F(KitSoak, BrokenJudgeOrCensusIsCaughtWithItsReplayLine)
{
    soak::TSoakGame noJudge = KitSoakGame();
    noJudge.judgeLeaving = nullptr;
    soak::TSoakGame strictJudge = KitSoakGame();
    strictJudge.judgeLeaving = [](const std::vector<soak::TPlace>& left) {
        return QStringLiteral("%1 may not leave").arg(left.front().where());
    };
    soak::TSoakGame blindCensus = KitSoakGame();
    blindCensus.census = [full = blindCensus.census] {
        auto places = full();
        if (DragActive)
            places.pop_back(); // forgets the card in the hand
        return places;
    };
    struct Case {
        const char* what;
        soak::TSoakGame game;
        const char* expected;
    } cases[] = {{"no judge", noJudge, "the pack is not whole"},
                 {"a judge that refuses", strictJudge, "left the table illegally"},
                 {"a census that forgets the hand", blindCensus, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const soak::TSoakResult r = Run(c.game, 3000);
        ASSERT_FALSE(r.ok);
        EXPECT_TRUE(r.failure.contains(QLatin1String(c.expected))) << r.failure.toStdString();
        EXPECT_TRUE(r.failure.contains(QStringLiteral("replay: VARDELIN_SOAK_SEED=%1 VARDELIN_SOAK_EVENTS=3000 "
                                                      "bin/test_games_kit")
                                           .arg(soak::SeedFromEnvironment(4711))))
            << r.failure.toStdString();
    }
}

// A stuck test that always finds a move left: the odd deals stop at the swapped Five with
// nothing more to play, and only the probe, which trusts no move count, can tell.
TEST_F(KitSoak, ProbeFindsADeadTableTheGameCallsLive)
{
    Kit::TPlayRules blind = KitGame::MakeRules();
    blind.End.Stuck = [] { return false; };
    KitGame::UseRules(&blind);
    soak::TSoakGame g = KitSoakGame();
    g.softlock = nullptr;
    g.endTestHolds = nullptr;
    const soak::TSoakResult r = Run(g, 3000);
    KitGame::UseRules(nullptr);
    ASSERT_FALSE(r.ok);
    const std::string failure = r.failure.toStdString();
    EXPECT_TRUE(r.failure.contains(QStringLiteral("game 999, seed %1").arg(soak::SeedFromEnvironment(4711)))) << failure;
    EXPECT_TRUE(r.failure.contains(QLatin1String("softlock: the game goes on"))) << failure;
    // The census shows the pile up to the Six that lies on the Five.
    QString pile = QStringLiteral("pile 1:");
    for (int s = 1; s <= KitGame::PileCount(); ++s)
        pile += QLatin1Char(' ') + PileCards[1][s].toString();
    EXPECT_EQ(KitGame::PileCount(), 9);
    EXPECT_TRUE(r.failure.contains(pile)) << failure;
}

// The probe puts everything back: the random run goes through the same tables whether it
// is probed every few events or never.
TEST_F(KitSoak, ProbingLeavesTheRandomRunAsItWas)
{
    const soak::TSoakResult plain = Run(KitSoakGame(), 3000, 0);
    const soak::TSoakResult probed = Run(KitSoakGame(), 3000, 7);
    ASSERT_TRUE(plain.ok) << plain.failure.toStdString();
    ASSERT_TRUE(probed.ok) << probed.failure.toStdString();
    EXPECT_EQ(plain.probes, 0);
    EXPECT_GT(probed.probes, 200);
    EXPECT_EQ(probed.digest, plain.digest);
    EXPECT_EQ(probed.deals, plain.deals);
    EXPECT_EQ(probed.finishedGames, plain.finishedGames);
    EXPECT_EQ(probed.wonGames, plain.wonGames);
}

} // namespace
