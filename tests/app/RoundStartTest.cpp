// The first action button of every game, the member buttons and the Picture Gallery
// redeal buttons.
#include "app/RoundStart.h"
#include "foundation/MessageBox.h"
#include "foundation/AccountClient.h"
#include "foundation/GameState.h"
#include "foundation/OnlineResult.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "support/ScriptedPresenter.h"

#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace GameState;

class RoundStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGameState();
        Texts::LanguageIndex = 0;
        Settings::SoundOn = false;
        Form1 = &surface;
    }
    void TearDown() override
    {
        Form1 = nullptr;
        ResetGameState();
    }

    // The table as every deal leaves it: locked, Button7 "To Begin".
    void dealt(int code)
    {
        CurrentGameId = code;
        RoundPhase = 1;
        MoveCounter = 0;
        surface.Button7->setText(Texts::Tx(Texts::TxtToBegin));
        // Code 12 (Picture Gallery) leaves Button7 off because its play starts from the redeal
        // buttons; every other code leaves it on.
        surface.Button7->setEnabled(code != 12);
        surface.Button8->setText(QStringLiteral("as dealt"));
        surface.Button8->setEnabled(true);
        surface.Timer1->stop();
    }

    // The fixture owns the table, and Form1 points at it between SetUp and TearDown. TearDown
    // clears Form1 before this member is destroyed, so no global pointer outlives the surface.
    TTableSurface surface;
    // Collects the names of the dialogs and the messages that the handlers show, so tests can read
    // back what a press put on screen.
    testsupport::ScriptedPresenter presenter;
};

// The caption that dealt() puts on Button8; a case that expects it means the press left Button8's
// caption alone.
const QString kAsDealt = QStringLiteral("as dealt");

TEST_F(RoundStartTest, FirstPressOfButton7SetsButton8ForEveryGame)
{
    using Texts::Tx;
    // One row per game whose first press changes more than the common start: the expected Button8
    // and Button7 state afterwards and the moves made.
    struct Case {
        int code;
        QString button8Caption;
        std::optional<bool> button8Enabled; // nullopt: as the deal left it
        QString button7Caption;
        bool button7Enabled;
        int moves;                          // moves the press makes
    };
    const QString info = Tx(Texts::TxtInfo), undo = Tx(Texts::TxtUndo), all = Tx(Texts::TxtThatsAll),
                  exit = Tx(Texts::TxtExitToMenu), reshuffle = Tx(Texts::TxtToReshuffle);
    std::vector<Case> cases = {
        {71, undo, false, info, true, 1},      {431, undo, false, info, true, 1},
        {403, exit, false, info, true, 0},     {433, all, true, info, true, 0},
        {404, all, true, info, true, 0},       {432, all, true, info, true, 0},
        {413, all, false, info, true, 0},      {414, all, false, info, true, 0},
        {421, all, false, info, true, 0},      {430, all, false, info, true, 0},
        {402, all, std::nullopt, info, true, 0}, {443, all, true, info, true, 0},
        {444, all, true, info, true, 0},       {18, undo, false, info, true, 1},
        {426, all, std::nullopt, info, true, 0}, {437, all, std::nullopt, info, true, 0},
        {438, all, std::nullopt, info, true, 0}, {439, all, std::nullopt, info, true, 0},
        {17, kAsDealt, std::nullopt, undo, false, 1}, {409, undo, false, info, true, 1},
        {410, reshuffle, false, info, true, 0}, {415, reshuffle, true, info, true, 0},
        {416, reshuffle, true, info, true, 0}, {422, all, false, info, true, 0},
        {429, kAsDealt, false, info, true, 0}, {440, reshuffle, true, info, true, 0},
        {441, kAsDealt, false, info, true, 0}, {442, all, false, info, true, 0},
    };
    // 440's table here is empty, so it has no move: the redeal is on offer at once.
    // Games whose first press is the common start alone.
    for (int code : {19, 401, 419, 420, 424, 427, 434, 435, 436, 405, 406, 417, 418, 425, 428, 445, 407, 408, 411,
                     412, 423})
        cases.push_back({code, kAsDealt, std::nullopt, info, true, 0});
    // The 28 listed games plus the 21 common-start codes make 49, so a code that is added or
    // dropped without updating the count fails here.
    ASSERT_EQ(cases.size(), 49u); // all but Picture Gallery

    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case begins from its own deal, so one game's button state does not carry into the
        // next. MoveCounter is also zeroed, which lets the moves column be compared directly.
        dealt(c.code);
        // Lucie's deal leaves its reshuffle off: an enabled one means a locked game.
        if (c.code == 410)
            surface.Button8->setEnabled(false);
        RoundStart::Button7Click(surface);
        EXPECT_EQ(RoundPhase, 2);
        EXPECT_EQ(surface.Button8->text(), c.button8Caption);
        // A nullopt row expects Button8 as dealt() left it, which is enabled for every code here
        // because code 12 is not in this table.
        EXPECT_EQ(surface.Button8->isEnabled(), c.button8Enabled.value_or(true));
        EXPECT_EQ(surface.Button7->text(), c.button7Caption);
        EXPECT_EQ(surface.Button7->isEnabled(), c.button7Enabled);
        EXPECT_EQ(MoveCounter, c.moves);
        EXPECT_TRUE(surface.Timer1->isActive());
        EXPECT_TRUE(presenter.dialogs.isEmpty()) << "the first press shows no score window";
    }
}

// Button7 is off after this deal, but the handler is called directly, so the handler itself must
// leave the phase at 1 and Button8 untouched.
TEST_F(RoundStartTest, PictureGalleryIgnoresButton7UntilARedealButtonStartsPlay)
{
    dealt(12);
    RoundStart::Button7Click(surface);
    EXPECT_EQ(RoundPhase, 1);
    EXPECT_EQ(surface.Button8->text(), kAsDealt);
}

TEST_F(RoundStartTest, LaterPressesShowTheScoreWindowExceptInUnclePelk)
{
    // The same fixture runs every code with nothing reset between them, so each code's
    // expectations must hold whatever the previous press left.
    for (int code : {431, 404, 424, 18, 12, 442}) {
        SCOPED_TRACE(code);
        presenter.dialogs.clear();
        CurrentGameId = code;
        RoundPhase = 2;
        // The count is taken before each press because earlier loop passes may have moved it; a
        // later press must add no move.
        const int moves = MoveCounter;
        RoundStart::Button7Click(surface);
        EXPECT_EQ(presenter.dialogs, QStringList{QStringLiteral("FormCount")});
        EXPECT_EQ(MoveCounter, moves) << "no second stock card";
    }
    presenter.dialogs.clear();
    CurrentGameId = 17;
    RoundPhase = 2;
    // With UndoFlag 0 there is no stock deal to take back, and game 17 shows no score window
    // either.
    UndoFlag = 0;
    RoundStart::Button7Click(surface);
    EXPECT_TRUE(presenter.dialogs.isEmpty());
}

// The stock holds 2 cards and the waste holds 3 (WasteCount 3), with the card at waste index 2 on
// top. One press moves that card and its value to stock index 3, so StockCount goes from 2 to 3
// and WasteCount from 3 to 2. The press empties the waste slot, counts one move, clears UndoFlag
// and turns Button7 off.
TEST_F(RoundStartTest, UnclePelkTakesBackOneStockDeal)
{
    CurrentGameId = 17;
    RoundPhase = 2;
    Settings::MoveMode = 0;
    ClearCards(StockCards, StockValues);
    ClearCards(WasteCards, WasteValues);
    StockCount = 2;
    WasteCards[1] = TCardCode("5\xF7");
    WasteValues[1] = 4;
    WasteCards[2] = TCardCode("7\xEF");
    WasteValues[2] = 6;
    WasteCount = 3;
    // UndoFlag 1 marks a stock deal that can still be taken back; the press uses it up.
    UndoFlag = 1;
    surface.Button7->setEnabled(true);
    RoundStart::Button7Click(surface);
    EXPECT_EQ(StockCount, 3);
    EXPECT_EQ(StockCards[3], TCardCode("7\xEF"));
    EXPECT_EQ(StockValues[3], 6);
    EXPECT_EQ(WasteCount, 2);
    EXPECT_EQ(WasteCards[2], cards::Empty);
    EXPECT_EQ(MoveCounter, 1);
    EXPECT_EQ(UndoFlag, 0);
    EXPECT_FALSE(surface.Button7->isEnabled());
    // A second press without a new deal does nothing.
    RoundStart::Button7Click(surface);
    EXPECT_EQ(StockCount, 3);
    EXPECT_EQ(MoveCounter, 1);
}

TEST_F(RoundStartTest, GalleryRedealsAndKeep)
{
    struct Case {
        const char* what;
        // BitBtn1 is the redeal button and BitBtn2 the keep button. Their caption shows the count
        // out of 2, starting at "1/2".
        int redeals;      // BitBtn1 presses
        bool keep;        // BitBtn2 press at the end
        int count;        // GalleryRedealCount after
        int phase;
        int moves;
        QString caption;  // BitBtn1
        bool buttonsEnabled;
    };
    const Case cases[] = {
        {"keep the first deal", 0, true, 1, 2, 1, "1/2", false},
        {"one redeal", 1, false, 2, 1, 0, "2/2", true},
        {"one redeal, then keep", 1, true, 2, 2, 1, "2/2", false},
        {"second redeal starts play", 2, false, 3, 2, 1, "2/2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dealt(12);
        GalleryRedealCount = 1;
        surface.BitBtn1->setText(QStringLiteral("1/2"));
        surface.BitBtn1->setEnabled(true);
        surface.BitBtn2->setEnabled(true);
        for (int i = 0; i < c.redeals; ++i)
            RoundStart::BitBtn1Click(surface);
        if (c.keep)
            RoundStart::BitBtn2Click(surface);
        EXPECT_EQ(GalleryRedealCount, c.count);
        EXPECT_EQ(RoundPhase, c.phase);
        EXPECT_EQ(MoveCounter, c.moves);
        EXPECT_EQ(surface.BitBtn1->text(), c.caption);
        EXPECT_EQ(surface.BitBtn1->isEnabled(), c.buttonsEnabled);
        EXPECT_EQ(surface.BitBtn2->isEnabled(), c.buttonsEnabled);
        // Button7 comes on exactly when the redeal buttons go off, that is, once play has started.
        EXPECT_EQ(surface.Button7->isEnabled(), !c.buttonsEnabled);
    }
}

TEST_F(RoundStartTest, EmptyMemberSlotDoesNothing)
{
    // Slot 3 holds a line of 33 '#' characters and slot 5 an empty string; both must count as
    // empty slots even while online.
    PlayerLines[3] = QString(32, QLatin1Char('#')) + QStringLiteral("#");
    PlayerLines[5] = QString();
    Online::OnlineState = 1;
    RoundStart::Button3Click(surface);
    RoundStart::Button5Click(surface);
    EXPECT_TRUE(presenter.dialogs.isEmpty());
    EXPECT_EQ(RoundActive, 0);
}

TEST_F(RoundStartTest, RatedStartThatCannotBeStoredSignsThePlayerOut)
{
    struct Case {
        const char* what;
        bool readOk, saveOk;
        int stateAfter;
        bool dealt;
    };
    for (const Case& c : {Case{"record unreadable", false, true, 1, false}, Case{"save refused", true, false, 1, false},
                          Case{"stored", true, true, 3, true}}) {
        SCOPED_TRACE(c.what);
        // Button5Click deals a round in the stored case, so every case resets the shared state
        // first.
        ResetGameState();
        CurrentGameId = 424;
        CurrentGroup = 2;
        presenter.messages.clear();
        presenter.dialogs.clear();
        std::vector<Online::TQyvGame> saves;
        Online::AccountRequests service;
        // The fake read always fills the record with a series of 4 games, rating 2.0, 3 rounds and
        // 77 points, and reports success or failure per case.
        service.readGame = [&](const QString&, const QString&, const QString&, const QString&, bool& ok,
                               Online::TQyvGame& game) {
            game.Kon = 4;
            game.Rating = 2.0;
            game.KonL = 3;
            game.Score = 77;
            ok = c.readOk;
        };
        // Every game handed to the save is kept, so the test can check what the start tried to
        // store and how many times.
        service.saveGame = [&](const QString&, const QString&, const QString&, const QString&,
                               const Online::TQyvGame& game) {
            saves.push_back(game);
            return c.saveOk;
        };
        Online::SetAccountRequestsForTest(&service);
        Online::OnlineState = 2;
        // The hook sets OnlineState to 3, so a 3 afterwards shows that the stored start reached
        // the account window and that nothing reset the state later.
        RoundStart::ShowAccountWindow = [] { Online::OnlineState = 3; };
        RoundStart::Button5Click(surface);
        // Both hooks are removed before any assertion, because the ASSERT_EQ below returns from
        // the test and would otherwise leave them installed for later tests.
        RoundStart::ShowAccountWindow = nullptr;
        Online::SetAccountRequestsForTest(nullptr);

        // Both failure cases end with OnlineState 1, which signs the player out.
        EXPECT_EQ(Online::OnlineState, c.stateAfter);
        // The program's own "Attention" box, not a plain warning dialog.
        EXPECT_TRUE(presenter.messages.empty());
        // Each failure shows only the "FormLink" dialog, with the could-not-connect text as its
        // first line.
        EXPECT_EQ(presenter.dialogs, c.dealt ? QStringList{} : QStringList{QStringLiteral("FormLink")});
        if (!c.dealt) {
            EXPECT_EQ(MessageBox::LinkLine1, Texts::Tx(Texts::TxtCouldNotConnect));
        }
        EXPECT_EQ(RoundActive != 0, c.dealt);
        EXPECT_EQ(Online::OnlineGameRunning, c.dealt);
        // A failed read stops the start before any save, so saves is only checked when the read
        // succeeds.
        if (c.readOk) {
            ASSERT_EQ(saves.size(), 1u);
            // The new game counts, with no points and no rounds yet.
            EXPECT_EQ(saves[0].Kon, 5);
            EXPECT_EQ(saves[0].KonL, 0);
            EXPECT_EQ(saves[0].Score, 0);
            // The stored rating is what RatingOnGameStart gives for the new count of 5, starting
            // from the old rating 2.0.
            EXPECT_DOUBLE_EQ(saves[0].Rating, Online::RatingOnGameStart(5, 1, 0, 10, 2.0));
            // The series in memory stays as it was; a refused save keeps the old count.
            EXPECT_EQ(Online::AccountGame.KonL, 3);
            EXPECT_EQ(Online::AccountGame.Score, 77);
            // The count in memory becomes 5 only when the save was accepted.
            EXPECT_EQ(Online::AccountGame.Kon, c.saveOk ? 5 : 4);
        }
        if (c.dealt) {
            EXPECT_EQ(PlayerSlot, 7);
        }
    }
    // OnlineState is left at 1, the signed-out value, for the tests that follow.
    Online::OnlineState = 1;
}

} // namespace
