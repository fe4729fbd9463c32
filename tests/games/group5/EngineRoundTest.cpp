// The result of a group-5 deal and the start of a round on a bare table surface.
#include "Group5TestSupport.h"

#include "support/ScriptedPresenter.h"
#include "foundation/CardPictures.h"
#include "foundation/ClubFile.h"
#include "foundation/ClubPlayer.h"
#include "foundation/GameTables.h"
#include "foundation/Layout.h"
#include "foundation/Qyv_FCount.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Shuffle.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"
#include "platform/ProgramFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace GameState;
using namespace Group5;

namespace {

// Checks the group-5 engine in two parts without painting. GameResult5() turns a finished or
// abandoned table into points and fills the FCount board fields. DealRound5() starts a round: it
// resets the round counters, reads the player's club entry, and sets the action buttons.
// EngineResult only sets state globals and needs no surface. EngineRound builds a bare table
// surface, points Form1 at it, fixes its size, zoom and shuffle seed, and in teardown clears the
// program folder that some tests redirect to a temporary one.
constexpr int Nine[] = {BusyAces, Lucie, Crescent, OpenCrescent, Alzhir, Daemon, Clover, FortyThieves, Miss};

class EngineResult : public ::testing::Test {
protected:
    void TearDown() override { ResetGameState(); }
    // Puts a card in slots 1..n of an area, leaving every higher slot as it was.
    static void FillSlots(Cards104& places, int n)
    {
        for (int s = 1; s <= n; ++s)
            places[s] = g5test::Cd("5ч");
    }
};

TEST_F(EngineResult, WonAndLostPoints)
{
    g5test::EmptyTable(BusyAces);
    PlayerScore = 1000;
    GameWon = 1;
    MoveCounter = 120;
    // A won Busy Aces deal after 120 moves scores 480; added to the 1000 points held before, this
    // gives the 1480 total checked next.
    EXPECT_EQ(GameResult5(), 480);
    EXPECT_EQ(FCount::CountLayout, 2);
    EXPECT_EQ(NewTotalScore, 1480);
    EXPECT_EQ(FCount::CountTotal, 1480);
    EXPECT_EQ(FCount::CountDealScore, 480);

    // Lost: 3 complete foundations, 40 cards in waste and stock.
    GameWon = 0;
    for (int f = 1; f <= 3; ++f)
        g5test::FillFoundation(f, cards::SuitOrder[f - 1]);
    FillSlots(WasteCards, 15);
    FillSlots(StockCards, 25);
    // With GameWon cleared, the loss score of 90 comes from the 3 complete foundations and the 15
    // waste plus 25 stock cards (40 cards left), added to the same 1000 to give 1090.
    EXPECT_EQ(GameResult5(), 90);
    EXPECT_EQ(FCount::CountCardsLeft, 40);
    EXPECT_EQ(FCount::CountExtra, 3);
    EXPECT_EQ(NewTotalScore, 1090);

    g5test::EmptyTable(Daemon);
    GameWon = 1;
    MoveCounter = 100;
    PassCount = 3;
    // The Daemon win after 100 moves on the third pass scores 200, and the board shows layout 8.
    EXPECT_EQ(GameResult5(), 200);
    EXPECT_EQ(FCount::CountLayout, 8);
    GameWon = 0;
    FillSlots(WasteCards, 3);
    FillSlots(StockCards, 10);
    for (int s = 1; s <= 5; ++s)
        DemonReserveCards[s] = g5test::Cd("Кп");
    // The 18 taken off matches the 3 waste, 10 stock and 5 reserve cards placed just above.
    EXPECT_EQ(GameResult5(), 100 - 18);

    g5test::EmptyTable(Clover);
    for (int p = 1; p <= 10; ++p)
        g5test::SetPile(p, {"2ч", "3ч"});
    // Ten Clover piles of two cards each, with nothing on the foundations, give 80 points for a
    // lost deal.
    EXPECT_EQ(GameResult5(), 80);
    GameWon = 1;
    MoveCounter = 50;
    EXPECT_EQ(GameResult5(), 450);

    g5test::EmptyTable(Lucie);
    g5test::FillFoundation(1, cards::SuitHearts);
    g5test::SetFoundation(2, {"Тб", "2б"});
    // One complete foundation plus two cards on a second is 15 cards placed, so the expected loss
    // value works out to 10 + 100 - 37 = 73.
    EXPECT_EQ(GameResult5(), 10 * 1 + 100 - (52 - 15));
    GameWon = 1;
    MoveCounter = 200;
    EXPECT_EQ(GameResult5(), 300);

    for (int game : {Crescent, OpenCrescent, Alzhir, FortyThieves, Miss}) {
        g5test::EmptyTable(game);
        g5test::FillFoundation(1, cards::SuitHearts);
        g5test::FillFoundation(5, cards::SuitHearts, true);
        g5test::SetFoundation(2, {"Тб"});
        // For the five 104-card games, two complete foundations plus one card is 27 cards placed,
        // giving 20 + 100 - 77 = 43; a win after 77 moves gives 423.
        EXPECT_EQ(GameResult5(), 20 + 100 - (104 - 27)) << game;
        GameWon = 1;
        MoveCounter = 77;
        EXPECT_EQ(GameResult5(), 423) << game;
    }
}

TEST_F(EngineResult, TheBoardHeaderComesFromTheRound)
{
    g5test::EmptyTable(FortyThieves);
    ClubPlayer::CurrentPlayerName = QStringLiteral("A rather long player name");
    PlayerRounds = 4;
    PassCount = 1;
    PlayerScore = 250;
    MoveCounter = 33;
    GameResult5();
    // The name on the board is cut to its first 20 characters.
    EXPECT_EQ(FCount::CountPlayerName, QStringLiteral("A rather long player"));
    EXPECT_EQ(FCount::CountRound, 4);
    EXPECT_EQ(FCount::CountPasses, 1);
    EXPECT_EQ(FCount::CountScoreBefore, 250);
    EXPECT_EQ(FCount::CountGameScore, 33);
    ClubPlayer::CurrentPlayerName.clear();
}

class EngineRound : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TTableSurface>();
        Form1 = window.get();
        Form1->SetClientSize(760, 500);
        Form1->ImageStol->setPictureSize(760, 500);
        // The shuffle seed is fixed at 21 so every deal in these tests is the same from run to
        // run.
        ApplyZoomForTest(760, 500, 1.0, true);
        SetShuffleSeedForTest(21);
    }
    void TearDown() override
    {
        Form1 = nullptr;
        window.reset();
        SetShuffleSeedForTest(std::nullopt);
        // An empty folder path undoes the temporary program folder that club-file tests point at.
        platform::setProgramFolderForTest(QString());
        ResetGameState();
    }
    std::unique_ptr<TTableSurface> window;
};

TEST_F(EngineRound, EveryDealStartsLockedWithToBegin)
{
    for (int game : Nine) {
        g5test::EmptyTable(game);
        // Leftover state from an earlier round is set on purpose, to show that DealRound5 resets
        // every one of these fields.
        PlayerSlot = 6;
        MoveCounter = 17;
        GameOver = 1;
        GameWon = 1;
        UndoFlag = 1;
        SelectedPile = 3;
        Form1->Button8->setEnabled(true);
        // Slot 6 reads no club entry here: the round starts at round 1 with a score of 0, on pass
        // 1 and phase 1, with Button7 offering to begin and Button8 disabled.
        ASSERT_TRUE(DealRound5(false)) << game;
        EXPECT_EQ(PassCount, 1) << game;
        EXPECT_EQ(MoveCounter, 0) << game;
        EXPECT_EQ(RoundPhase, 1) << game;
        EXPECT_EQ(RoundActive, 1) << game;
        EXPECT_EQ(GameOver, 0) << game;
        EXPECT_EQ(GameWon, 0) << game;
        EXPECT_EQ(UndoFlag, 0) << game;
        EXPECT_EQ(SelectedPile, 0) << game;
        EXPECT_EQ(PlayerRounds, 1) << game;
        EXPECT_EQ(PlayerScore, 0) << game;
        EXPECT_EQ(Form1->Button7->text(), Texts::Tx(Texts::TxtToBegin)) << game;
        EXPECT_TRUE(Form1->Button7->isEnabled()) << game;
        EXPECT_FALSE(Form1->Button8->isEnabled()) << game;
        EXPECT_EQ(Form1->Button8->text(), Texts::Tx(Texts::TxtExitToMenu)) << game;
        EXPECT_FALSE(Form1->Timer1->isActive()) << game;
        // The buttons stand on the table, clear of its top-left corner.
        const QRect b7 = Form1->Button7->geometry();
        EXPECT_GT(b7.width(), 0) << game;
        // Button7 must have a width and end within the 760-pixel width, and Button8 must end
        // within the 500-pixel height.
        EXPECT_LE(b7.right(), 760) << game;
        EXPECT_LE(Form1->Button8->geometry().bottom(), 500) << game;
    }
}

TEST_F(EngineRound, ActionButtonsStandWhereEachTableLeavesRoom)
{
    // Button7's place at 760 x 500 (71 x 96 cards); Button8 lies right under it.
    const struct {
        int game;
        QRect b7;
    } cases[] = {
        {UnclePelk, {576, 405, 140, 30}},    // centred right of the table, meeting at 435
        {BusyAces, {547, 358, 140, 30}},     // centred on place (2, 6)'s middle
        {Lucie, {608, 407, 125, 30}},
        {Crescent, {386, 419, 140, 30}},
        {OpenCrescent, {386, 419, 140, 30}},
        {Alzhir, {608, 364, 142, 30}},       // right of the last reserve, 10 short of the edge
        {Daemon, {516, 418, 157, 30}},       // under the reserve, as wide as foundations 3 and 4
        {Clover, {527, 434, 144, 30}},
        {FortyThieves, {600, 428, 144, 30}}, // over columns 9 and 10
        {Miss, {600, 428, 144, 30}},
    };
    for (const auto& c : cases) {
        g5test::EmptyTable(c.game);
        CurrentGroup = 5;
        // CurrentGroup is set to 5 before layout, so the table uses the group-5 positions these
        // rectangles were measured against.
        LayoutTable();
        PlaceActionButtons5();
        EXPECT_EQ(Form1->Button7->geometry(), c.b7) << c.game;
        // Button8 always sits directly below Button7 at the same size, moved down by one button
        // height.
        EXPECT_EQ(Form1->Button8->geometry(), c.b7.translated(0, c.b7.height())) << c.game;
    }
}

TEST_F(EngineRound, AClubMemberPlaysTheNextRound)
{
    QTemporaryDir folder;
    platform::setProgramFolderForTest(folder.path());
    // The shipped club file is copied into a temporary program folder, so the insert below never
    // changes the one under resources.
    const QString shipped = QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../../resources/shipped/Vardelin.clb";
    ASSERT_TRUE(QFile::copy(shipped, folder.path() + "/Vardelin.clb"));
    const int slot = GameTables::GameSlotOf(FortyThieves);
    // A member with 4 rounds and 900 points is inserted into the 40 Thieves slot of the club file.
    ASSERT_TRUE(ClubFile::InsertClubEntry(ClubFile::ComposeClubEntry("Boris", 4, 900, ClubFile::EncodeClubField("")),
                                          "Vardelin.clb", slot));
    QFile file(folder.path() + "/Vardelin.clb");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    int entry = 0;
    // Each game slot takes 18 lines of the file, and its five member entries are the first five of
    // those lines; the loop finds which of the five now starts with the inserted name.
    for (int i = 1; i <= 5 && !entry; ++i)
        if (lines.value((slot - 1) * 18 + i - 1).startsWith("Boris"))
            entry = i;
    ASSERT_GT(entry, 0);
    file.close();

    g5test::EmptyTable(FortyThieves);
    PlayerSlot = entry;
    // Dealing for that entry carries the member on to round 5 with the stored 900 points, and 64
    // cards remain in the stock.
    ASSERT_TRUE(DealRound5(false));
    EXPECT_EQ(PlayerRounds, 5);
    EXPECT_EQ(PlayerScore, 900);
    EXPECT_EQ(StockCount, 64);
}

TEST_F(EngineRound, AnUnreadableClubFileLeavesTheTableAlone)
{
    // The scripted presenter answers any message the failed read tries to show, so the test never
    // waits on a dialog.
    testsupport::ScriptedPresenter presenter;
    QTemporaryDir folder; // no club file in it
    platform::setProgramFolderForTest(folder.path());
    g5test::EmptyTable(Miss);
    g5test::SetPile(1, {"Кп"});
    PlayerSlot = 2;
    // With no club file to read for slot 2, DealRound5 fails before dealing: the pile set up above
    // is still there and the round stays inactive.
    EXPECT_FALSE(DealRound5(false));
    EXPECT_EQ(PileCards[1][1], g5test::Cd("Кп"));
    EXPECT_EQ(PileCounts[2], 1);
    EXPECT_EQ(RoundActive, 0);
}

} // namespace
