// The move search of Yukon and Scorpion counts what the plain search over every target,
// source and slot counts: compared after every event of random play on all four games,
// with the cards as played and with every card turned face up.
#include "Group1Soak.h"
#include "support/SoakTable.h"

#include "foundation/GameState.h"
#include "games/group1/Qyv_Help2_1.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace GameState;

bool holds(const TCardCode& c)
{
    return !(c == cards::Empty);
}

// The search as it was first written: each target pile, each other pile, each slot.
int plainTableauMoves(int piles)
{
    int count = 0;
    for (int t = 1; t <= piles; ++t) {
        for (int s = 1; s <= piles; ++s) {
            if (s == t)
                continue;
            for (int j = 1; j <= SlotCount; ++j) {
                const TCardCode& c = PileCards[s][j];
                if (!holds(c) || PileFaceUp[s][j] != 1)
                    continue;
                if (PileCardCount[t] > 0 && Group1::FitsTableau1(c, PileCards[t][PileCardCount[t]]))
                    ++count;
                else if (c.rank() == cards::RankKing && j > 1 && PileCardCount[t] == 0)
                    ++count;
            }
        }
    }
    return count;
}

int plainCount()
{
    const int game = CurrentGameId;
    const int piles = game == Group1::YukonDuo ? 9 : game == Group1::ScorpionDuo ? 10 : 7;
    int count = plainTableauMoves(piles);
    if (Group1::IsYukon(game)) {
        const int foundations = game == Group1::YukonDuo ? 8 : 4;
        for (int p = 1; p <= piles; ++p) {
            if (PileCardCount[p] == 0)
                continue;
            const TCardCode& top = PileCards[p][PileCardCount[p]];
            for (int f = 1; f <= foundations; ++f)
                if (Group1::FitsFoundation1(top, f)) {
                    ++count;
                    break;
                }
        }
    }
    return count;
}

// The engine's count, leaving what its end test writes as it was.
int engineCount()
{
    const int won = GameWon;
    const int giveUp = GiveUpAllowed;
    int count = -1;
    Group1::CountMoves1(count);
    GameWon = won;
    GiveUpAllowed = giveUp;
    return count;
}

QString compareCounts()
{
    const int plain = plainCount();
    const int engine = engineCount();
    if (plain != engine)
        return QStringLiteral("the move search counts %1 moves, the plain search %2").arg(engine).arg(plain);
    // Every card face up: the most the search ever looks at.
    const auto faceUp = PileFaceUp;
    for (int p = 1; p <= 10; ++p)
        for (int s = 1; s <= PileCardCount[p]; ++s)
            PileFaceUp[p][s] = 1;
    const int plainUp = plainCount();
    const int engineUp = engineCount();
    PileFaceUp = faceUp;
    if (plainUp != engineUp)
        return QStringLiteral("face up, the move search counts %1 moves, the plain search %2").arg(engineUp).arg(plainUp);
    return {};
}

struct SearchCase {
    int game;
    const char* name;
};

const SearchCase kGames[] = {
    {Group1::YukonSolo, "YukonSolo"},
    {Group1::YukonDuo, "YukonDuo"},
    {Group1::ScorpionSolo, "ScorpionSolo"},
    {Group1::ScorpionDuo, "ScorpionDuo"},
};

class MoveSearch : public soak::SoakTable<SearchCase> {};

TEST_P(MoveSearch, CountsWhatThePlainSearchCountsThroughoutPlay)
{
    const SearchCase c = GetParam();
    soak::TSoakGame game = soak::SoakGroup1();
    int compared = 0;
    game.check = [check = game.check, &compared]() -> QString {
        if (QString broken = check(); !broken.isEmpty())
            return broken;
        ++compared;
        return compareCounts();
    };
    soak::TSoakOptions options = soak::RunOptions(
        c.game, static_cast<std::uint32_t>(c.game) * 104729u + 5u, 3000, 4,
        QStringLiteral("bin/test_games_group1 --gtest_filter='*MoveSearch*/%1'").arg(QLatin1String(c.name)));
    CurrentGameId = c.game;
    CurrentGroup = 1;

    const soak::TSoakResult r = soak::RunSoak(options, game);
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    EXPECT_GE(r.deals, 3);
    EXPECT_GE(compared, options.events);
}

INSTANTIATE_TEST_SUITE_P(YukonAndScorpion, MoveSearch, ::testing::ValuesIn(kGames),
                         [](const ::testing::TestParamInfo<SearchCase>& info) { return std::string(info.param.name); });

} // namespace
