// Random play on each of the ten group-1 games: a long stream of plausible table events
// in all three move modes, with the pack, the counters and the end of a game checked
// after every event. VARDELIN_SOAK_EVENTS sets the events per game (default 20000),
// VARDELIN_SOAK_SEED replays a seed a failure printed.
#include "Group1Soak.h"
#include "support/SoakTable.h"
#include "support/SoakPaint.h"

#include "app/TableDispatch.h"
#include "foundation/Celebration.h"
#include "foundation/GameState.h"
#include "foundation/Layout.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "games/group1/Group1Kit.h"
#include "games/group1/Qyv_Help2_1.h"
#include "platform/PictureControl.h"
#include "games/kit/KitCursors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>

namespace {

using namespace GameState;

struct SoakCase {
    int game;
    const char* name;
};

// A test's name shows the game's name, not the bytes of its description.
void PrintTo(const SoakCase& c, std::ostream* os)
{
    *os << c.name;
}

const SoakCase kGames[] = {
    {Group1::VardelinSolo, "VardelinSolo"}, {Group1::VardelinDuo, "VardelinDuo"},
    {Group1::YukonSolo, "YukonSolo"},       {Group1::YukonDuo, "YukonDuo"},
    {Group1::ScorpionSolo, "ScorpionSolo"}, {Group1::ScorpionDuo, "ScorpionDuo"},
    {Group1::SpiderSolo, "SpiderSolo"},     {Group1::SpiderDuo, "SpiderDuo"},
    {Group1::SpiderQuartet, "SpiderQuartet"}, {Group1::FreeCell, "FreeCell"},
};

// The module the table hands this game's events to has its handlers.
bool ModulePresent(int game)
{
    for (const TableDispatch::TDispatchEntry& e : TableDispatch::DispatchTable())
        if (e.Code == game)
            return static_cast<bool>(e.Module.MouseDown) && static_cast<bool>(e.Module.MouseUp);
    return false;
}

class Group1Soak : public soak::SoakTable<SoakCase> {};

TEST_P(Group1Soak, RandomPlayKeepsThePackWholeAndTheTableConsistent)
{
    const SoakCase c = GetParam();
    if (!ModulePresent(c.game))
        GTEST_SKIP() << c.name << ": its game module is not in the dispatch table yet";

    soak::TSoakOptions options = soak::RunOptions(
        c.game, static_cast<std::uint32_t>(c.game) * 7919u + 17u, 20000, 3,
        QStringLiteral("bin/test_games_group1 --gtest_filter='*Soak*/%1'").arg(QLatin1String(c.name)));
    CurrentGameId = c.game;
    CurrentGroup = 1;

    const soak::TSoakResult r = soak::RunSoak(options, soak::SoakGroup1());
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    soak::ExpectRunCoverage(options, r);
}

// The softlock probe puts the table back: a short run goes the same way probed or not.
TEST_P(Group1Soak, ProbingLeavesTheRandomRunAsItWas)
{
    const SoakCase c = GetParam();
    if (!ModulePresent(c.game))
        GTEST_SKIP() << c.name << ": its game module is not in the dispatch table yet";
    const soak::TSoakOptions options = soak::ShortRunOptions(c.game, static_cast<std::uint32_t>(c.game) * 7919u + 17u);
    CurrentGameId = c.game;
    CurrentGroup = 1;
    EXPECT_EQ(soak::ProbingChangesTheRun(options, soak::SoakGroup1()).toStdString(), "");
}

// The table painted afresh from the state matches the live one at quiet points, in the
// three move modes at window sizes 1 and 5.
TEST_P(Group1Soak, PaintedTableMatchesState)
{
    const SoakCase c = GetParam();
    if (!ModulePresent(c.game))
        GTEST_SKIP() << c.name << ": its game module is not in the dispatch table yet";
    soak::ExpectPaintedTableMatchesState(1, c.game, c.name, static_cast<std::uint32_t>(c.game) * 7919u + 17u,
                                         "test_games_group1", [&] {
        return soak::SoakGroup1();
    });
}

INSTANTIATE_TEST_SUITE_P(AllGames, Group1Soak, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<SoakCase>& info) { return std::string(info.param.name); });

} // namespace
