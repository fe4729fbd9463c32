// Random play on each group-3 game with a soak line: a long stream of plausible table
// events in all three move modes, with the pack, the counters and the end of a game
// checked after every event. VARDELIN_SOAK_EVENTS sets the events per game (default
// 20000), VARDELIN_SOAK_SEED replays a seed a failure printed.
#include "Group3Soak.h"

#include "support/PlayTable.h"
#include "support/SoakPaint.h"

#include "foundation/Shuffle.h"

#include <algorithm>

namespace {

using namespace GameState;

class Group3Soak : public testsupport::PlayTable, public ::testing::WithParamInterface<soak::TGroup3Game> {};

TEST_P(Group3Soak, RandomPlayKeepsThePackWholeAndTheTableConsistent)
{
    const soak::TGroup3Game g = GetParam();
    BareTable(2);
    CurrentGameId = g.code;
    CurrentGroup = 3;
    const soak::TSoakOptions options = soak::RunOptions(
        g.code, static_cast<std::uint32_t>(g.code) * 7919u + 3u, 20000, 3,
        QStringLiteral("bin/test_games_group3 --gtest_filter='*Soak*/%1'").arg(QLatin1String(g.name)), g.eventsPerDeal);
    const soak::TSoakResult r = soak::RunSoak(options, soak::SoakGroup3());
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    soak::ExpectRunCoverage(options, r, true);
}

// The softlock probe puts the table back: a short run goes the same way probed or not.
TEST_P(Group3Soak, ProbingLeavesTheRandomRunAsItWas)
{
    const soak::TGroup3Game g = GetParam();
    BareTable(2);
    CurrentGameId = g.code;
    CurrentGroup = 3;
    const soak::TSoakOptions options = soak::ShortRunOptions(g.code, static_cast<std::uint32_t>(g.code) * 7919u + 3u);
    EXPECT_EQ(soak::ProbingChangesTheRun(options, soak::SoakGroup3()).toStdString(), "");
}

// The table painted afresh from the state matches the live one at quiet points, in the
// three move modes at window sizes 1 and 5.
TEST_P(Group3Soak, PaintedTableMatchesState)
{
    const soak::TGroup3Game g = GetParam();
    BareTable(2);
    soak::ExpectPaintedTableMatchesState(3, g.code, g.name, static_cast<std::uint32_t>(g.code) * 7919u + 3u,
                                         "test_games_group3", [&] {
        return soak::SoakGroup3();
    });
}

INSTANTIATE_TEST_SUITE_P(Games, Group3Soak, ::testing::ValuesIn(soak::Group3SoakGames()),
                         [](const ::testing::TestParamInfo<soak::TGroup3Game>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
