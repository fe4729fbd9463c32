// Random play on each playable group-2 game: a long stream of plausible table events in all three
// move modes, with the pack, the counters, the face flags and the end of a game checked
// after every event. VARDELIN_SOAK_EVENTS sets the events per game (default 20000),
// VARDELIN_SOAK_SEED replays a seed a failure printed.
#include "support/SoakTable.h"
#include "support/SoakPaint.h"
#include "Group2Soak.h"

#include "foundation/Celebration.h"
#include "foundation/GameState.h"
#include "foundation/Layout.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "games/group2/Qyv_Help2_2.h"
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
    int eventsPerDeal = 0; // 0: the driver's own
};

// A test's name shows the game's name, not the bytes of its description.
void PrintTo(const SoakCase& c, std::ostream* os)
{
    *os << c.name;
}

const SoakCase kGames[] = {
    {Group2::GolfPeak, "GolfPeak"},       {Group2::GolfThreePeaks, "GolfThreePeaks"}, {Group2::GolfRug, "GolfRug"},
    {Group2::GolfDiamond, "GolfDiamond"}, {Group2::GolfBlock, "GolfBlock"},
    {Group2::Tulip, "Tulip"}, {Group2::BlueTulip, "BlueTulip"}, {Group2::Paganini, "Paganini"},
};

// Fun Deuces ends by itself only once its 86-card stock is spent: its deals run longer.
const SoakCase kSquareGames[] = {{Group2::FunDeuces, "FunDeuces", 5000}, {Group2::NapoleonSquare, "NapoleonSquare"}};

class Group2Soak : public soak::SoakTable<SoakCase> {};

TEST_P(Group2Soak, RandomPlayKeepsThePackWholeAndTheTableConsistent)
{
    const SoakCase c = GetParam();
    soak::TSoakOptions options = soak::RunOptions(
        c.game, static_cast<std::uint32_t>(c.game) * 7919u + 17u, 20000, 3,
        QStringLiteral("bin/test_games_group2 --gtest_filter='*Soak*/%1'").arg(QLatin1String(c.name)), c.eventsPerDeal);
    // A Tulip round runs through up to five passes, each waiting for two button presses.
    if (Group2::IsTulipFamily(c.game))
        options.eventsPerDeal = std::max(50, options.events / 3);
    CurrentGameId = c.game;
    CurrentGroup = 2;

    const soak::TSoakResult r =
        soak::RunSoak(options, Group2::IsTulipFamily(c.game) ? soak::SoakTulip2() : soak::SoakGroup2());
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    soak::ExpectRunCoverage(options, r, true);
}

// The softlock probe puts the table back: a short run goes the same way probed or not.
TEST_P(Group2Soak, ProbingLeavesTheRandomRunAsItWas)
{
    const SoakCase c = GetParam();
    const soak::TSoakOptions options = soak::ShortRunOptions(c.game, static_cast<std::uint32_t>(c.game) * 7919u + 17u);
    CurrentGameId = c.game;
    CurrentGroup = 2;
    EXPECT_EQ(soak::ProbingChangesTheRun(options, Group2::IsTulipFamily(c.game) ? soak::SoakTulip2() : soak::SoakGroup2())
                  .toStdString(),
              "");
}

// The table painted afresh from the state matches the live one at quiet points, in the
// three move modes at window sizes 1 and 5.
TEST_P(Group2Soak, PaintedTableMatchesState)
{
    const SoakCase c = GetParam();
    soak::ExpectPaintedTableMatchesState(2, c.game, c.name, static_cast<std::uint32_t>(c.game) * 7919u + 17u,
                                         "test_games_group2", [&] {
        return Group2::IsTulipFamily(c.game) ? soak::SoakTulip2() : soak::SoakGroup2();
    });
}

INSTANTIATE_TEST_SUITE_P(Group2, Group2Soak, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Square, Group2Soak, ::testing::ValuesIn(kSquareGames),
                         [](const ::testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

} // namespace
