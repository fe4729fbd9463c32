// Random play on each group-5 game whose module has landed: a long stream of plausible
// table events in all three move modes, with the pack, the counters and the end of a
// game checked after every event. VARDELIN_SOAK_EVENTS sets the events per game
// (default 20000), VARDELIN_SOAK_SEED replays a seed a failure printed.
#include "support/SoakTable.h"
#include "support/SoakPaint.h"
#include "Group5Soak.h"
#include "Group5Play.h"
#include "support/SoakProbe.h"

#include "foundation/Celebration.h"
#include "foundation/GameState.h"
#include "foundation/Layout.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "games/group5/Qyv_Help2_5.h"
#include "games/kit/KitCursors.h"
#include "platform/PictureControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace GameState;

class Group5Soak : public soak::SoakTable<soak::TGroup5Soak> {};

TEST_P(Group5Soak, RandomPlayKeepsThePackWholeAndTheTableConsistent)
{
    const soak::TGroup5Soak& e = GetParam();
    soak::TSoakOptions options = soak::RunOptions(
        e.game, static_cast<std::uint32_t>(e.game) * 7919u + 17u, 20000, 3,
        QStringLiteral("bin/test_games_group5 --gtest_filter='*Soak*/%1'").arg(QLatin1String(e.name)));
    CurrentGameId = e.game;
    CurrentGroup = 5;

    const soak::TSoakResult r = soak::RunSoak(options, soak::SoakGroup5(e));
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    soak::ExpectRunCoverage(options, r);
}

// The softlock probe puts the table back: a short run goes the same way probed or not.
TEST_P(Group5Soak, ProbingLeavesTheRandomRunAsItWas)
{
    const soak::TGroup5Soak& e = GetParam();
    const soak::TSoakOptions options = soak::ShortRunOptions(e.game, static_cast<std::uint32_t>(e.game) * 7919u + 17u);
    CurrentGameId = e.game;
    CurrentGroup = 5;
    EXPECT_EQ(soak::ProbingChangesTheRun(options, soak::SoakGroup5(e)).toStdString(), "");
}

// The table painted afresh from the state matches the live one at quiet points, in the
// three move modes at window sizes 1 and 5.
TEST_P(Group5Soak, PaintedTableMatchesState)
{
    const soak::TGroup5Soak& e = GetParam();
    soak::ExpectPaintedTableMatchesState(5, e.game, e.name, static_cast<std::uint32_t>(e.game) * 7919u + 17u,
                                         "test_games_group5", [&] {
        return soak::SoakGroup5(e);
    });
}

INSTANTIATE_TEST_SUITE_P(Landed, Group5Soak, ::testing::ValuesIn(soak::Group5SoakGames()),
                         [](const ::testing::TestParamInfo<soak::TGroup5Soak>& info) {
                             return std::string(info.param.name);
                         });

// In the last pass with stock and waste spent, an empty column waits for its base card,
// which nothing can bring, and no other column can go on: whatever the game's move count
// says, no gesture changes the table. The game must end there, so the probe finds no
// softlock.
class PelkProbe : public g5test::Group5Play {};

TEST_F(PelkProbe, AWaitingColumnThatNothingCanFillIsNoSoftlock)
{
    DealGame(Group5::UnclePelk, 0);
    Empty();
    for (int p = 1; p <= 8; ++p) {
        Group5::PelkAceBase[p] = 0;
        Group5::PelkColumnWaiting[p] = 0;
        Group5::PelkFoundationSuits[p] = '#';
    }
    Group5::PelkRefillPending = 0;
    PassCount = 3;
    const char* kings[] = {"Кп", "Кч", "Кб", "Кк", "Кп", "Кч", "Кб"};
    for (int p = 2; p <= 8; ++p) {
        PileCards[p][1] = g5test::Cd(kings[p - 2]);
        PileValues[p][1] = g5test::ValueOf(PileCards[p][1]);
    }
    for (int p = 1; p <= 8; ++p)
        Group5::RedrawColumn5(p, 0);
    Group5::RedrawKoloda5(0);
    ASSERT_EQ(Group5::PelkTopSlot(1), 0);

    const auto& games = soak::Group5SoakGames();
    const auto pelk = std::find_if(games.begin(), games.end(), [](const soak::TGroup5Soak& e) {
        return e.game == Group5::UnclePelk;
    });
    ASSERT_NE(pelk, games.end());
    const soak::TSoakGame g = soak::SoakGroup5(*pelk);
    std::int64_t clock = 0;
    const soak::TProbeVerdict v = soak::ProbeTable(g, [&](int ms) { clock += ms; }, [] { return QString(); });
    EXPECT_TRUE(v.trouble.isEmpty()) << v.trouble.toStdString();
    EXPECT_FALSE(v.stuck && !GameOver) << "softlock after " << v.gestures << " gestures:\n"
                                       << soak::CensusText(g.census()).toStdString();
}

} // namespace
