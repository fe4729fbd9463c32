// Random play on the group-4 games with their module: a long stream of plausible table
// events in all three move modes, with the pack, the counters and the end of a game
// checked after every event. VARDELIN_SOAK_EVENTS sets the events per game (default
// 20000), VARDELIN_SOAK_SEED replays a seed a failure printed.
#include "Group4Soak.h"
#include "support/SoakTable.h"
#include "support/SoakPaint.h"

#include "foundation/Celebration.h"
#include "foundation/GameState.h"
#include "foundation/Layout.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "games/group4/Qyv_Help2_4.h"
#include "games/kit/KitCursors.h"
#include "platform/PictureControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

namespace {

using namespace GameState;

struct SoakCase {
    int game;
    const char* name;
    soak::TSoakGame (*describe)() = soak::SoakGroup4;
};

// A test's name shows the game's name, not the bytes of its description.
void PrintTo(const SoakCase& c, std::ostream* os)
{
    *os << c.name;
}

// A game joins the soak with its line here once its module is ready.
const SoakCase kGames[] = {
    {Group4::Pyramid, "Pyramid"},
    {Group4::PyramidInfinity, "PyramidInfinity"},
    {Group4::OpenPyramid, "OpenPyramid"},
    {Group4::Pairs, "Pairs", soak::SoakPairs4},
    {Group4::Wish, "Wish", soak::SoakPairs4},
    {Group4::MonteCarlo, "MonteCarlo", soak::SoakMonte4},
    {Group4::MonteCarloBySuit, "MonteCarloBySuit", soak::SoakMonte4},
    {Group4::DiamondInfinity, "DiamondInfinity"},
    {Group4::OpenDiamond, "OpenDiamond"},
};

class Group4Soak : public soak::SoakTable<SoakCase> {};

TEST_P(Group4Soak, RandomPlayKeepsThePackWholeAndTheTableConsistent)
{
    const SoakCase c = GetParam();
    soak::TSoakOptions options = soak::RunOptions(
        c.game, static_cast<std::uint32_t>(c.game) * 7919u + 17u, 20000, 3,
        QStringLiteral("bin/test_games_group4 --gtest_filter='*Soak*/%1'").arg(QLatin1String(c.name)));
    CurrentGameId = c.game;
    CurrentGroup = 4;

    const soak::TSoakResult r = soak::RunSoak(options, c.describe());
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    soak::ExpectRunCoverage(options, r);
}

// The softlock probe puts the table back: a short run goes the same way probed or not.
TEST_P(Group4Soak, ProbingLeavesTheRandomRunAsItWas)
{
    const SoakCase c = GetParam();
    const soak::TSoakOptions options = soak::ShortRunOptions(c.game, static_cast<std::uint32_t>(c.game) * 7919u + 17u);
    CurrentGameId = c.game;
    CurrentGroup = 4;
    EXPECT_EQ(soak::ProbingChangesTheRun(options, c.describe()).toStdString(), "");
}

// The table painted afresh from the state matches the live one at quiet points, in the
// three move modes at window sizes 1 and 5.
TEST_P(Group4Soak, PaintedTableMatchesState)
{
    const SoakCase c = GetParam();
    soak::ExpectPaintedTableMatchesState(4, c.game, c.name, static_cast<std::uint32_t>(c.game) * 7919u + 17u,
                                         "test_games_group4", [&] {
        return c.describe();
    });
}

INSTANTIATE_TEST_SUITE_P(AllGames, Group4Soak, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

} // namespace
