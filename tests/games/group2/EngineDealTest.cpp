// The group-2 deals with a pinned shuffle seed, the round state a deal leaves, the
// buttons' places, the player's round data and the results of a deal.
#include "Group2TestSupport.h"

#include "support/ScriptedPresenter.h"
#include "foundation/AccountClient.h"
#include "foundation/ClubFile.h"
#include "foundation/ClubPlayer.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Qyv_FCount.h"
#include "foundation/Scaling.h"
#include "foundation/Shuffle.h"
#include "foundation/TextFileLines.h"
#include "foundation/Texts.h"
#include "games/group2/Group2.h"
#include "platform/ProgramFolder.h"

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace GameState;
using namespace Group2;
using namespace group2_test;

namespace {

// A slot holds a card when it differs from cards::Empty. The tests use this one check for grid
// places, piles, stock and waste alike.
bool Holds(const TCardCode& c) { return !(c == cards::Empty); }

// Deals of the current game without a window: the layout, then the dealing part.
void DealWithoutWindow(int game, std::uint32_t seed)
{
    EmptyTable(game);
    // The pinned seed makes DealCards come out in the same order on every run, so the expected
    // places and counts below stay fixed.
    SetShuffleSeedForTest(seed);
    LayoutTable();
    DealTable2();
    // Unpinning at once keeps the seed from reaching later shuffles in the same test. TearDown
    // unpins again for a test that stops midway.
    SetShuffleSeedForTest(std::nullopt);
}

// There is no window in this fixture. TearDown unpins the seed and resets the game state, so each
// test starts from the same globals whatever the one before left.
class EngineDeal : public ::testing::Test {
protected:
    void TearDown() override
    {
        SetShuffleSeedForTest(std::nullopt);
        ResetGameState();
    }
};

TEST_F(EngineDeal, GolfGridsHoldTheirCardsWithOnlyTheFrontRowFaceUp)
{
    // grid is the number of occupied places, faceUp how many of them are face up, and stock the
    // number of cards left in the stock after the deal.
    struct GolfCase {
        int game;
        int grid;
        int faceUp;
        int stock;
    };
    // Grid plus stock gives the pack each time: Peak and Three Peaks 28 + 24 = 52, Rug 35 + 17 =
    // 52, Diamond 37 + 15 = 52, Block 80 + 24 = 104, which is two packs.
    const GolfCase cases[] = {{GolfPeak, 28, 7, 24},
                              {GolfThreePeaks, 28, 10, 24},
                              {GolfRug, 35, 7, 17},
                              {GolfDiamond, 37, 4, 15},
                              {GolfBlock, 80, 6, 24}};
    for (const GolfCase& c : cases) {
        SCOPED_TRACE(c.game);
        DealWithoutWindow(c.game, 5);
        int grid = 0, up = 0;
        // Counts copies per card text across the grid and the stock, so a lost or doubled card
        // shows up as a wrong count.
        QMap<QString, int> copies;
        // Places are addressed (column p, row k, layer l), all 1-based, as GolfCard2 takes them.
        for (int l = 1; l <= GolfLayers2(); ++l)
            for (int k = 1; k <= GolfRows2(); ++k)
                for (int p = 1; p <= GolfColumns2(); ++p) {
                    if (!Holds(GolfCard2(p, k, l)))
                        continue;
                    ++grid;
                    copies[GolfCard2(p, k, l).toString()]++;
                    if (GolfFaceUp2(p, k, l) == 1)
                        ++up;
                }
        EXPECT_EQ(grid, c.grid);
        EXPECT_EQ(GolfCardsLeft2(), c.grid);
        EXPECT_EQ(up, c.faceUp);
        EXPECT_EQ(StockCount, c.stock);
        // A waste count of 1 with slot 1 empty is an empty waste: the waste and pile counters hold
        // the next free slot, one past the top card.
        EXPECT_EQ(WasteCount, 1);
        EXPECT_EQ(ExtraPileCount, 1);
        EXPECT_FALSE(Holds(WasteCards[1]));
        // The pack is whole: grid and stock together hold every card of it.
        for (int s = 1; s <= StockCount; ++s)
            copies[StockCards[s].toString()]++;
        // Block deals two packs, so each of the 52 distinct cards must appear exactly twice; the
        // other games deal each card once.
        const int packs = c.game == GolfBlock ? 2 : 1;
        EXPECT_EQ(copies.size(), 52);
        for (int n : copies)
            EXPECT_EQ(n, packs);
    }
    // Peak's first card lies at the apex, its 28th at the front right.
    DealWithoutWindow(GolfPeak, 9);
    // Peak's apex is column 7 of row 1, its front right card is column 13 of row 7, and the stock
    // starts right after the 28 grid cards, at DealCards[29].
    EXPECT_EQ(PileCards[7][1], DealCards[1]);
    EXPECT_EQ(PileCards[13][7], DealCards[28]);
    EXPECT_EQ(StockCards[1], DealCards[29]);
    // Block lays layer 1 column by column, each from the top down.
    DealWithoutWindow(GolfBlock, 9);
    // Column 1 of layer 1 takes rows 1, 3, 5 and 7, so cards 1 to 4 fill it. DealCards[5] then
    // opens column 3 at row 1.
    EXPECT_EQ(PileCards2[1][1][1], DealCards[1]);
    EXPECT_EQ(PileCards2[1][3][1], DealCards[2]);
    EXPECT_EQ(PileCards2[3][1][1], DealCards[5]);
    EXPECT_EQ(PileCards2[14][4][4], DealCards[80]);
}

TEST_F(EngineDeal, ADealLeavesNoCardOfTheRoundBefore)
{
    // A Block round that ended with its whole pack on the waste, then a new deal.
    EmptyTable(GolfBlock);
    // Every waste and stock slot of a full two-pack round is filled with one stray card, and stray
    // cards are set in both pile arrays. A deal that clears only up to its own counts would leave
    // some of them behind.
    for (int s = 1; s <= 104; ++s) {
        WasteCards[s] = Cd("7ч");
        WasteValues[s] = 6;
        StockCards[s] = Cd("7ч");
    }
    PileCards[3][40] = Cd("7ч");
    PileCards2[2][1][9] = Cd("7ч");
    for (int game : {GolfBlock, GolfPeak, FunDeuces, Tulip}) {
        SCOPED_TRACE(game);
        const int id = game;
        SetShuffleSeedForTest(3);
        // The game is switched through CurrentGameId alone, without EmptyTable, so only
        // LayoutTable and DealTable2 can clear what the round before left.
        CurrentGameId = id;
        LayoutTable();
        DealTable2();
        for (int s = 1; s <= 104; ++s) {
            EXPECT_FALSE(Holds(WasteCards[s]));
            // Stock slots up to StockCount must hold cards and every slot past it must be empty.
            EXPECT_EQ(Holds(StockCards[s]), s <= StockCount);
        }
        EXPECT_FALSE(Holds(PileCards[3][40]));
        EXPECT_FALSE(Holds(PileCards2[2][1][9]));
        // After the Block iteration fills layer 1 of PileCards2, the later games must clear it
        // across all 17 columns and 7 rows.
        if (id != GolfBlock) {
            for (int p = 1; p <= 17; ++p)
                for (int k = 1; k <= 7; ++k)
                    EXPECT_FALSE(Holds(PileCards2[p][k][1]));
        }
    }
}

TEST_F(EngineDeal, TulipRowsLeaveTheirEmptyPlace)
{
    for (int game : {Tulip, BlueTulip, Paganini}) {
        SCOPED_TRACE(game);
        DealWithoutWindow(game, 21);
        // Paganini deals 4 rows of 9, which is 36 cards; Tulip and Blue Tulip deal 4 rows of 13,
        // which is 52.
        const int perRow = game == Paganini ? 9 : 13;
        // Blue Tulip fills columns 1 to 13. Tulip and Paganini start at column 2, so their column
        // 1 stays empty.
        const int first = game == BlueTulip ? 1 : 2;
        for (int r = 1; r <= 4; ++r)
            for (int p = 1; p <= 14; ++p) {
                const bool dealt = p >= first && p < first + perRow;
                // ASSERT stops at the first wrong place, and the row and column are streamed into
                // the failure message.
                ASSERT_EQ(Holds(PileCards[p][r]), dealt) << r << "," << p;
                if (dealt) {
                    // The deal is row by row. For Paganini, row 3, column 10 takes DealCards[2 * 9
                    // + 10 - 2 + 1] = DealCards[27].
                    EXPECT_EQ(PileCards[p][r], DealCards[(r - 1) * perRow + p - first + 1]);
                }
            }
    }
}

TEST_F(EngineDeal, FunDeucesSkipsThePacksDeucesAndStocksEightySix)
{
    // Counts the seeds whose pack starts with a deuce. The check at the end makes sure the
    // deuce-skipping path ran for at least one of the 150 seeds.
    int packsStartingWithDeuces = 0;
    for (std::uint32_t seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE(seed);
        DealWithoutWindow(FunDeuces, seed);
        const char suits[4] = {cards::SuitHearts, cards::SuitDiamonds, cards::SuitClubs, cards::SuitSpades};
        for (int f = 1; f <= 8; ++f) {
            // Foundations 1 to 8 take the four suits in this order twice. Each gets its deuce with
            // value 1, and its count of 2 is one past that single card.
            EXPECT_EQ(FoundationCards[f][1], TCardCode('2', suits[(f - 1) % 4]));
            EXPECT_EQ(FoundationValues[f][1], 1);
            EXPECT_EQ(FoundationCounts[f], 2);
            EXPECT_FALSE(Holds(FoundationCards[f][2]));
        }
        // The piles take the first ten cards of the pack that are no deuces.
        int next = 1;
        if (DealCards[1].rank() == '2')
            ++packsStartingWithDeuces;
        for (int p = 1; p <= 10; ++p) {
            while (DealCards[next].rank() == '2')
                ++next;
            EXPECT_EQ(PileCards[p][1], DealCards[next++]);
            EXPECT_FALSE(Holds(PileCards[p][2]));
            EXPECT_EQ(PileCounts[p], 2);
        }
        // 104 cards minus 8 deuces minus 10 pile cards leaves 86 for the stock.
        EXPECT_EQ(StockCount, 86);
        for (int s = 1; s <= 86; ++s)
            EXPECT_NE(StockCards[s].rank(), '2');
        EXPECT_FALSE(Holds(StockCards[87]));
        EXPECT_EQ(ExtraPileCount, 1);
    }
    EXPECT_GT(packsStartingWithDeuces, 0);
}

TEST_F(EngineDeal, NapoleonSquareDealsRoundsOfTwelveAndStocksTheRest)
{
    DealWithoutWindow(NapoleonSquare, 8);
    for (int p = 1; p <= 12; ++p) {
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(PileCards[p][k], DealCards[(k - 1) * 12 + p]);
        EXPECT_FALSE(Holds(PileCards[p][5]));
        EXPECT_EQ(PileCounts[p], 5);
    }
    // 4 rounds of 12 take 48 cards, so the stock holds DealCards[49] to DealCards[104], which is
    // 56 cards.
    EXPECT_EQ(StockCount, 56);
    EXPECT_EQ(StockCards[56], DealCards[104]);
    EXPECT_EQ(StockCards[1], DealCards[49]);
    for (int f = 1; f <= 8; ++f)
        EXPECT_EQ(FoundationCounts[f], 1);
    EXPECT_EQ(ExtraPileCount, 1);
}

// The table is fixed at 760 x 500 with zoom 1.0 so the button geometry below holds. Seed 11 is
// pinned for every deal made through DealRound2.
class EngineRound : public TableFixture {
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        Form1->ImageStol->setPictureSize(760, 500);
        ApplyZoomForTest(760, 500, 1.0, true);
        SetShuffleSeedForTest(11);
    }
    void TearDown() override
    {
        SetShuffleSeedForTest(std::nullopt);
        // The program folder, the player name and the seed are shared globals that the tests below
        // change, so each is reset here.
        platform::setProgramFolderForTest(QString());
        ClubPlayer::CurrentPlayerName.clear();
        TableFixture::TearDown();
    }
};

TEST_F(EngineRound, EveryGameStartsLockedWithItsButtonsAndTheTimerRunning)
{
    for (int game : {Tulip, BlueTulip, Paganini, FunDeuces, NapoleonSquare, GolfPeak, GolfThreePeaks, GolfRug,
                     GolfDiamond, GolfBlock}) {
        SCOPED_TRACE(game);
        EmptyTable(game);
        // Each of these values is set away from what a fresh round needs, so every expectation
        // after the deal proves that DealRound2 reset it.
        PlayerSlot = 6;
        MoveCounter = 9;
        GameOver = 1;
        GameWon = 1;
        UndoFlag = 1;
        SourceSelected = 1;
        PassCount = 4;
        Form1->Timer1->stop();
        // DealRound2 returns false when the round cannot start; later tests rely on that.
        ASSERT_TRUE(DealRound2(false));
        EXPECT_EQ(RoundPhase, 1);
        EXPECT_EQ(RoundActive, 1);
        EXPECT_EQ(GameOver, 0);
        EXPECT_EQ(GameWon, 0);
        EXPECT_EQ(UndoFlag, 0);
        EXPECT_EQ(SourceSelected, 0);
        EXPECT_EQ(SelectionFlag, 1);
        EXPECT_EQ(MoveCounter, 0);
        EXPECT_EQ(PassCount, 1);
        EXPECT_EQ(TulipPhase, 1);
        EXPECT_EQ(PlayerRounds, 1);
        EXPECT_EQ(PlayerScore, 0);
        EXPECT_EQ(Form1->Button7->text(), Texts::Tx(Texts::TxtToBegin));
        EXPECT_TRUE(Form1->Button7->isEnabled());
        EXPECT_FALSE(Form1->Button8->isEnabled());
        // Button8 starts disabled, and its caption depends on the family: collecting cards for the
        // Tulip games, going back to the menu for the others.
        EXPECT_EQ(Form1->Button8->text(),
                  Texts::Tx(IsTulipFamily(game) ? Texts::TxtCollectCards : Texts::TxtExitToMenu));
        EXPECT_TRUE(Form1->Timer1->isActive());
        EXPECT_EQ(Form1->Timer1->interval(), 200);
    }
}

TEST_F(EngineRound, ButtonsStandWhereTheLayoutPutsThem)
{
    // Button7's place at 760 x 500 (71 x 96 cards); Button8 lies right under it.
    const struct {
        int game;
        QRect b7;
    } cases[] = {
        {Tulip, {600, 418, 130, 30}},          // rows end at 396: the middle of 396..500 is 448
        {BlueTulip, {600, 418, 130, 30}},
        {Paganini, {600, 418, 130, 30}},
        {FunDeuces, {536, 388, 167, 30}},      // under the stock: 262 + 96 + 30
        {NapoleonSquare, {618, 422, 132, 30}}, // right of pile 12, to 10 short of the edge
        {GolfPeak, {582, 184, 142, 30}},
        {GolfThreePeaks, {565, 330, 178, 30}}, // 2.5 x 71 = 177.5, to the even 178
        {GolfRug, {500, 358, 149, 30}},
        {GolfDiamond, {577, 348, 154, 30}},
        {GolfBlock, {580, 393, 151, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        EmptyTable(c.game);
        PlayerSlot = 6;
        ASSERT_TRUE(DealRound2(false));
        EXPECT_EQ(Form1->Button7->geometry(), c.b7);
        // Button8 sits exactly one button height, 30 pixels, below Button7. For Tulip the pair
        // spans 418 to 478, which is centred on 448.
        EXPECT_EQ(Form1->Button8->geometry(), c.b7.translated(0, c.b7.height()));
    }
}

TEST_F(EngineRound, AClubMemberStartsTheNextRoundAndLeavesTheClubFile)
{
    QTemporaryDir folder;
    platform::setProgramFolderForTest(folder.path());
    ClubFile::ClubLines lines = ClubFile::EmptyClubLines("vrd");
    // The entry holds 7 rounds, a score of 950 and a 15-character field of ones.
    const QString entry = ClubFile::ComposeClubEntry(QStringLiteral("Marta"), 7, 950, QString(15, QLatin1Char('1')));
    ClubFile::InsertClubEntryInLines(lines, entry.toLatin1(), 12, false); // Three Peaks is game 12
    {
        QFile f(folder.filePath(ClubFile::ClubFileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(TextFileLines::JoinLines(lines));
    }
    EmptyTable(GolfThreePeaks);
    PlayerSlot = 1;
    ASSERT_TRUE(DealRound2(false));
    // The stored 7 rounds become round 8, and the score carries over unchanged.
    EXPECT_EQ(PlayerRounds, 8);
    EXPECT_EQ(PlayerScore, 950);
    EXPECT_TRUE(ClubPlayer::CurrentPlayerName.startsWith(QStringLiteral("Marta")));
    ClubFile::ClubLines after;
    ASSERT_TRUE(ClubFile::ReadClubLines(ClubFile::ClubFileName, after));
    EXPECT_TRUE(ClubFile::IsEmptyClubEntry(after[(12 - 1) * 18]));
}

TEST_F(EngineRound, AnUnreadableClubFileBringsTheMenuBackAndTouchesNothing)
{
    testsupport::ScriptedPresenter presenter;
    QTemporaryDir folder; // no club file in it
    platform::setProgramFolderForTest(folder.path());
    EmptyTable(GolfPeak);
    PileCards[7][1] = Cd("Кп");
    PlayerSlot = 2;
    // No club file exists, so DealRound2 fails. The table card set above must survive, the round
    // stays inactive, one message is shown and no file is created.
    EXPECT_FALSE(DealRound2(false));
    EXPECT_EQ(PileCards[7][1], Cd("Кп"));
    EXPECT_EQ(RoundActive, 0);
    EXPECT_EQ(presenter.messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(folder.filePath(ClubFile::ClubFileName)));
}

TEST_F(EngineRound, AnOnlinePlayerGoesOnWithTheSeries)
{
    EmptyTable(GolfRug);
    PlayerSlot = 7;
    Online::AccountGame.KonL = 3;
    Online::AccountGame.Score = 250;
    Online::AccountUser.Nick = QStringLiteral("AVeryLongNickOfTwentyFive");
    ASSERT_TRUE(DealRound2(false));
    // The account's round count of 3 becomes round 4, the score of 250 is kept, and the
    // 25-character nick is used in full as the player name.
    EXPECT_EQ(PlayerRounds, 4);
    EXPECT_EQ(PlayerScore, 250);
    EXPECT_EQ(ClubPlayer::CurrentPlayerName, QStringLiteral("AVeryLongNickOfTwentyFive"));
    // The account globals are cleared here so later tests do not see this player.
    Online::AccountGame = {};
    Online::AccountUser = {};
}

TEST_F(EngineRound, ARedealKeepsThePlayersRoundData)
{
    EmptyTable(FunDeuces);
    PlayerSlot = 6;
    PlayerRounds = 5;
    PlayerScore = -40;
    WorldPlace = 3;
    NewTotalScore = 77;
    // With true, DealRound2 redeals and keeps the round number, the score and WorldPlace. Only the
    // cards and the scores derived from them change.
    ASSERT_TRUE(DealRound2(true));
    EXPECT_EQ(PlayerRounds, 5);
    EXPECT_EQ(PlayerScore, -40);
    EXPECT_EQ(WorldPlace, 3);
    EXPECT_EQ(StockCount, 86);
    // The panel refreshed the score record: 100 - 96 cards left.
    EXPECT_EQ(FCount::CountDealScore, 4);
    // The new total is the kept score plus the deal score: -40 + 4 = -36.
    EXPECT_EQ(NewTotalScore, -36);
}

TEST_F(EngineRound, TheMenuDealsEveryGameOfTheGroup)
{
    for (int game : {GolfPeak, GolfThreePeaks, GolfRug, GolfDiamond, GolfBlock, FunDeuces, NapoleonSquare}) {
        SCOPED_TRACE(game);
        EmptyTable(game);
        PlayerSlot = 6;
        NewDeal2(false);
        EXPECT_EQ(RoundPhase, 1);
        // A Golf deal is checked by the cards left in its grid, the other games by pile 1 having a
        // top slot.
        EXPECT_GT(IsGolf(game) ? GolfCardsLeft2() : PileTopSlot2(1), 0);
        EXPECT_GT(StockCount, 0);
        EXPECT_FALSE(Form1->Button8->isEnabled());
    }
    for (int game : {Tulip, BlueTulip, Paganini}) {
        SCOPED_TRACE(game);
        EmptyTable(game);
        PlayerSlot = 6;
        NewDeal2(false);
        EXPECT_EQ(RoundPhase, 1);
        // The rest and run counts of the four rows must together hold the whole deal: 36 cards for
        // Paganini, 52 for the other two.
        EXPECT_EQ(TulipRowRest(1) + TulipRowRest(2) + TulipRowRest(3) + TulipRowRest(4) + TulipRowRun(1) +
                      TulipRowRun(2) + TulipRowRun(3) + TulipRowRun(4),
                  game == Paganini ? 36 : 52);
        EXPECT_FALSE(Form1->Button8->isEnabled());
    }
}

TEST(EngineResult, WorkedResults)
{
    struct ResultCase {
        const char* what;
        int game;
        bool won;
        int passes, moves, stock, gridCards;
        int expected;
    };
    // The cases fit these rules: a won Golf scores 200 plus the stock, a lost Golf 100 minus the
    // grid cards, a won Tulip or Blue Tulip 500 minus the moves, and a won Paganini 300 minus the
    // moves.
    const ResultCase cases[] = {
        {"Golf won, 10 in the stock", GolfPeak, true, 1, 0, 10, 0, 210},
        {"Golf lost, 5 grid cards", GolfDiamond, false, 1, 0, 0, 5, 95},
        {"Block lost with all 80", GolfBlock, false, 1, 0, 0, 80, 20},
        {"Tulip won at pass 1 after 37", Tulip, true, 1, 37, 0, 0, 463},
        {"Blue Tulip won at pass 3 after 120", BlueTulip, true, 3, 120, 0, 0, 380},
        {"Paganini won after 40", Paganini, true, 1, 40, 0, 0, 260},
    };
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyTable(c.game);
        PlayerScore = 1000;
        PlayerRounds = 4;
        GameWon = c.won;
        PassCount = c.passes;
        MoveCounter = c.moves;
        SetStockCount(c.stock);
        int placed = 0;
        // Face-down cards fill the grid layer by layer, row by row and column by column until
        // gridCards are placed. placed is counted up in the innermost loop step.
        for (int l = 1; l <= GolfLayers2() && placed < c.gridCards; ++l)
            for (int k = 1; k <= GolfRows2() && placed < c.gridCards; ++k)
                for (int p = 1; p <= GolfColumns2() && placed < c.gridCards; ++p, ++placed)
                    SetGolf(p, k, "4п", false, l);
        GameResult2();
        EXPECT_EQ(FCount::CountDealScore, c.expected);
        EXPECT_EQ(NewTotalScore, 1000 + c.expected);
        EXPECT_EQ(FCount::CountTotal, NewTotalScore);
        EXPECT_EQ(FCount::CountRound, 4);
        EXPECT_EQ(FCount::CountScoreBefore, 1000);
        EXPECT_EQ(FCount::CountLayout, IsGolf(c.game) ? 4 : 2);
        if (IsGolf(c.game)) {
            EXPECT_EQ(FCount::CountCardsLeft, c.gridCards);
        }
    }

    // Tulip lost with every card outside the runs: the deal score and the total go negative.
    EmptyTable(Tulip);
    PlayerScore = 1;
    // All 52 Tulip places are filled with one card outside any run. That scores -2, and with
    // PlayerScore 1 the total becomes -1.
    for (int r = 1; r <= 4; ++r)
        for (int p = 2; p <= 14; ++p) {
            PileCards[p][r] = Cd("9к");
            PileValues[p][r] = 8;
        }
    GameResult2();
    EXPECT_EQ(FCount::CountCardsLeft, 52);
    EXPECT_EQ(FCount::CountDealScore, -2);
    EXPECT_EQ(NewTotalScore, -1);

    // Fun Deuces and Napoleon Square right after their deals: 100 - 96 and 100 - 104.
    for (auto [game, score] : {std::pair{FunDeuces, 4}, std::pair{NapoleonSquare, -4}}) {
        DealWithoutWindow(game, 2);
        PlayerScore = 10;
        DrawInfoPanel2();
        // Both games report panel layout 5. A deal score of 100 minus the 96 or 104 cards on the
        // table gives 4 and -4.
        EXPECT_EQ(FCount::CountLayout, 5);
        EXPECT_EQ(FCount::CountDealScore, score);
        EXPECT_EQ(NewTotalScore, 10 + score);
    }
    // This is a plain TEST with no fixture, so it unpins the seed and resets the state itself.
    SetShuffleSeedForTest(std::nullopt);
    ResetGameState();
}

} // namespace
