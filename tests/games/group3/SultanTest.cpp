// Sultan played through real mouse events: the grid's foundation rule and its inert
// centre, the double click to the later foundation, the stock's turns and turn-overs,
// the reserves, the two kinds of complete foundation, and the ends in every move mode.
#include "Group3Play.h"

#include "foundation/Scaling.h"
#include "games/group3/Qyv_Help2_3_Play.h"

#include <initializer_list>
#include <string>

using namespace GameState;
using namespace Group3;
using g3test::Cd;

namespace {

// Fixture for Sultan: the static helpers write pile arrays directly and then redraw the changed
// pile, so a test can build a table without playing up to it. In the tests, modes 0 and 1 are
// click modes and 2 is the drag mode.
class SultanPlay : public g3test::Group3Play {
protected:
    void Start(int mode) { Group3Play::Start(Sultan, mode); }
    // Clears all 13 slots of grid pile [r, c] and fills it from `list`, bottom first. SultanNext
    // is one past the top card, so an eleven-card list gives 12.
    static void Grid(int r, int c, std::initializer_list<const char*> list)
    {
        for (int s = 1; s <= 13; ++s) {
            SultanCards[r][c][s] = cards::Empty;
            SultanValues[r][c][s] = cards::EmptyValue;
        }
        // The count that Fill returns plus one gives the first free slot, the form the game's own
        // code expects.
        SultanNext[r][c] = g3test::Fill(SultanCards[r][c], SultanValues[r][c], list) + 1;
        RedrawColumn3(r, c);
    }
    // The last name in `list` is the waste's top card. ExtraPileCount is one past the top, so two
    // cards give 3.
    static void Waste(std::initializer_list<const char*> list)
    {
        ClearCards(WasteCards, WasteValues);
        ExtraPileCount = g3test::Fill(WasteCards, WasteValues, list) + 1;
        RedrawReserve3(2);
    }
    // A null `card` empties reserve `d`, both its code and its value.
    static void Reserve(int d, const char* card)
    {
        SultanReserveCards[d] = card ? Cd(card) : cards::Empty;
        SultanReserveValues[d] = card ? g3test::ValueOf(SultanReserveCards[d]) : cards::EmptyValue;
        RedrawFoundation3(d);
    }
    static QPoint GridAt(int r, int c) { return At(GridX[r][c], GridY[r][c]); }
    static QPoint ReserveAt(int d) { return At(SultanReserveX[d], SultanReserveY[d]); }
    static QPoint WasteAt() { return At(WasteTop3().x(), WasteTop3().y()); }
    static QPoint StockAt() { return At(StockTop3().x(), StockTop3().y()); }
    // Every foundation complete but [1, 1], which waits for its Queen.
    static void AllButOneComplete()
    {
        const char* ranks[] = {"Т", "2", "3", "4", "5", "6", "7", "8", "9", "1", "В", "Д"};
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) {
                // The centre [2, 2] takes no cards, so it is left as dealt.
                if (r == 2 && c == 2)
                    continue;
                const bool ace = r == 1 && c == 2;
                const TCardCode base = SultanCards[r][c][1];
                const char suit = base.suit();
                for (int s = 1; s <= 13; ++s) {
                    SultanCards[r][c][s] = cards::Empty;
                    SultanValues[r][c][s] = cards::EmptyValue;
                }
                int n = 0;
                SultanCards[r][c][++n] = base;
                SultanValues[r][c][n] = ace ? 0 : 12;
                // For the Ace foundation the loop starts at index 1, because its base already
                // holds the Ace.
                for (int i = ace ? 1 : 0; i < 12; ++i) {
                    // Takes only the rank from a spade code built from the rank's name, and pairs
                    // it with the base card's suit.
                    SultanCards[r][c][++n] = TCardCode(Cd((std::string(ranks[i]) + "п").c_str()).rank(), suit);
                    SultanValues[r][c][n] = Byte(i);
                }
                SultanNext[r][c] = n + 1;
                if (r == 1 && c == 1) {
                    SultanCards[r][c][n] = cards::Empty;
                    SultanValues[r][c][n] = cards::EmptyValue;
                    SultanNext[r][c] = n;
                }
                RedrawColumn3(r, c);
            }
    }
};

// The Ace of hearts is on top of the waste. A release on the centre moves nothing: the waste keeps
// 3, SultanNext[2][2] stays 2 and no move is counted. The two drags that follow each count one
// move and empty the waste down to 1.
TEST_F(SultanPlay, AKingFoundationTakesTheAceOfItsSuitAndTheCentreNothing)
{
    Start(2);
    Waste({"Тк", "Тч"});
    // The Ace of hearts: the hand over the King of hearts below the centre, not over the
    // centre, and dropped on the centre it comes home.
    Press(WasteAt());
    Move(GridAt(3, 2));
    EXPECT_EQ(Kit::ScreenCursor(), Kit::CursorHand);
    Move(GridAt(2, 2));
    EXPECT_EQ(Kit::ScreenCursor(), Kit::CursorArrow);
    Release(GridAt(2, 2));
    EXPECT_EQ(SultanNext[2][2], 2);
    EXPECT_EQ(ExtraPileCount, 3);
    EXPECT_EQ(MoveCounter, 0);
    Drag(WasteAt(), GridAt(3, 2));
    EXPECT_EQ(SultanNext[3][2], 3);
    // With the Ace of hearts gone, the Ace of diamonds is on top and lands on [1, 3]'s slot 2.
    Drag(WasteAt(), GridAt(1, 3));
    EXPECT_EQ(SultanCards[1][3][2], Cd("Тк"));
    EXPECT_EQ(MoveCounter, 2);
    EXPECT_EQ(ExtraPileCount, 1);
}

// Double-clicked in drag mode, the waste's Ace goes to [1, 3] and not [1, 1]. Reserve 2's Ace goes
// to [3, 3].
TEST_F(SultanPlay, TheDoubleClickGivesTheCardToTheLaterOfTwoFoundations)
{
    Start(2);
    Waste({"Тк"});
    Reserve(2, "Тп");
    DoubleClick(WasteAt());
    EXPECT_EQ(SultanNext[1][1], 2);
    EXPECT_EQ(SultanNext[1][3], 3);
    DoubleClick(ReserveAt(2));
    EXPECT_EQ(SultanNext[3][3], 3);
    EXPECT_EQ(SultanReserveCards[2], cards::Empty);
    EXPECT_EQ(MoveCounter, 2);
    // In a click mode the double click does nothing.
    Settings::MoveMode = 0;
    Waste({"Тб"});
    DoubleClick(WasteAt());
    EXPECT_EQ(SultanNext[2][3], 2);
}

// `first` is the stock's top card. After every turn-over, the first card turned is that same card
// again, so the order has been restored.
TEST_F(SultanPlay, TurnOversRestoreTheOrderAndTheStockEndsAfterTheThirdPass)
{
    Start(1);
    const TCardCode first = StockCards[StockCount];
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(PassCount, pass);
        Click(StockAt());
        EXPECT_EQ(WasteCards[ExtraPileCount - 1], first);
        while (StockCount > 0)
            Click(StockAt());
        // Reads the recorded sounds once to clear them, so the next check sees only the click on
        // the empty stock.
        Sounds();
        Click(StockAt());
        // Passes 1 and 2 turn over with WavStopka. After the third pass a click on the empty stock
        // makes no sound.
        EXPECT_EQ(Sounds(), pass < 3 ? "WavStopka" : "");
    }
    EXPECT_EQ(MoveCounter, 0);
    EXPECT_EQ(StockCount, 0);
    // Turning the stock moves no cards to a foundation, so the move counter stays 0. All 89 turned
    // cards end on the waste, which puts ExtraPileCount at 90.
    EXPECT_EQ(ExtraPileCount, 89 + 1);
    Move(StockAt());
    EXPECT_EQ(Hint(), "0");
    EXPECT_FALSE(HandOnTable());
}

// Redraws the empty stock's spot for passes 1 to 3 and compares the pictures. Passes 1 and 2 draw
// the same marker; pass 3, with no turn-over left, draws a different one.
TEST_F(SultanPlay, TheEmptyStocksMarkerTellsWhetherATurnOverRemains)
{
    Start(2);
    ClearCards(StockCards, StockValues);
    StockCount = 0;
    const QRect stock(AuxPile2X, AuxPile2Y, CardWidth, CardHeight);
    QImage marker[4];
    for (int pass = 1; pass <= 3; ++pass) {
        PassCount = pass;
        RedrawReserve3(1);
        marker[pass] = Shown().copy(stock);
    }
    EXPECT_EQ(Text(Difference(marker[1], marker[2])), "none");
    EXPECT_NE(Text(Difference(marker[2], marker[3])), "none");
}

// A drag between reserves counts a move. A drag that ends on its own reserve moves nothing and
// plays only WavDown.
TEST_F(SultanPlay, ReserveCardsMoveBetweenReservesOnlyByADrag)
{
    Start(2);
    Reserve(1, "5б");
    Reserve(4, nullptr);
    Drag(ReserveAt(1), ReserveAt(4));
    EXPECT_EQ(SultanReserveCards[4], Cd("5б"));
    EXPECT_EQ(MoveCounter, 1);
    EXPECT_EQ(Sounds(), "WavDown WavCardUp");
    Drag(ReserveAt(4), ReserveAt(4) + QPoint(3, 2));
    EXPECT_EQ(SultanReserveCards[4], Cd("5б"));
    EXPECT_EQ(MoveCounter, 1);
    EXPECT_EQ(Sounds(), "WavDown");
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Settings::MoveMode = mode;
        // In both click modes, selecting reserve 4 and clicking the empty reserve 1 moves nothing
        // and keeps the selection. A second click on reserve 4 clears it.
        Click(ReserveAt(4));
        Click(ReserveAt(1));
        EXPECT_EQ(SultanReserveCards[4], Cd("5б"));
        EXPECT_TRUE(SourceSelected);
        Click(ReserveAt(4));
        EXPECT_FALSE(SourceSelected);
    }
    // The waste's card goes to an empty reserve in a click mode.
    Waste({"7п"});
    // The loop left MoveMode at 1, so this is a click-mode move, and it counts as the second move.
    Click(WasteAt());
    Click(ReserveAt(1));
    EXPECT_EQ(SultanReserveCards[1], Cd("7п"));
    EXPECT_EQ(MoveCounter, 2);
}

// [1, 2] starts with an Ace, so its Queen completes it at SultanNext 13 with an ordinary
// WavCardUp. [2, 1] starts with a King, so its Queen completes it at 14 with WavStopka.
TEST_F(SultanPlay, OnlyAKingFoundationSoundsWhenItsQueenArrives)
{
    Start(2);
    Grid(1, 2, {"Тч", "2ч", "3ч", "4ч", "5ч", "6ч", "7ч", "8ч", "9ч", "1ч", "Вч"});
    Grid(2, 1, {"Кб", "Тб", "2б", "3б", "4б", "5б", "6б", "7б", "8б", "9б", "1б", "Вб"});
    Waste({"Дб", "Дч"});
    Drag(WasteAt(), GridAt(1, 2));
    EXPECT_EQ(SultanNext[1][2], 13);
    EXPECT_EQ(Sounds(), "WavDown WavCardUp");
    Drag(WasteAt(), GridAt(2, 1));
    EXPECT_EQ(SultanNext[2][1], 14);
    EXPECT_EQ(Sounds(), "WavDown WavStopka");
}

TEST_F(SultanPlay, TheWastesMarkLiesOnItsRaisedTopCard)
{
    // Ten cards on the waste: the tenth lies one stack edge higher than the ninth.
    for (int cardsOn : {9, 10}) {
        SCOPED_TRACE(cardsOn);
        Start(0);
        for (int i = 0; i < cardsOn; ++i)
            Click(StockAt());
        const QImage plain = Shown().copy();
        Click(WasteAt());
        ASSERT_TRUE(SourceSelected);
        // `top` is the top card's rectangle, raised by the stack edge step for `cardsOn` cards.
        // Every pixel the selection changed must lie inside it.
        const QRect top(AuxPile1X, AuxPile1Y - StackEdgeStep3(cardsOn), CardWidth + 1, CardHeight + 1);
        const QRect marked = Difference(plain, Shown());
        EXPECT_FALSE(marked.isEmpty());
        EXPECT_EQ(Text(marked), Text(marked & top));
    }
}

// Clicking the stock while a reserve card is selected clears the selection, and it restores the
// reserve's pixels exactly.
TEST_F(SultanPlay, AStockTurnTakesASelectedReservesMarkOff)
{
    Start(0);
    Reserve(3, "9к");
    const QImage plain = Shown().copy();
    Click(ReserveAt(3));
    ASSERT_TRUE(SourceSelected);
    Click(StockAt());
    EXPECT_FALSE(SourceSelected);
    const QRect reserve(SultanReserveX[3], SultanReserveY[3], CardWidth + 1, CardHeight + 1);
    EXPECT_EQ(Text(Difference(plain.copy(reserve), Shown().copy(reserve))), "none");
}

TEST_F(SultanPlay, TheHandOverTheStockTellsThatAPressTurnsItEvenWithACardSelected)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Start(mode);
        Click(StockAt());
        Click(WasteAt());
        ASSERT_TRUE(SourceSelected);
        EXPECT_TRUE(HandAt(StockAt()));
        // A click on the stock turns exactly one card and drops the waste's selection, in both
        // click modes.
        const int stock = StockCount;
        Click(StockAt());
        EXPECT_EQ(StockCount, stock - 1);
        EXPECT_FALSE(SourceSelected);
    }
}

TEST_F(SultanPlay, InTheClickModesAReserveCardShowsTheArrow)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Start(mode);
        Reserve(1, "5к");
        Reserve(4, nullptr);
        Waste({"Тк", "8б"});
        const bool drag = mode == 2;
        // Nothing selected: the hand over the waste, over a reserve card only in drag mode.
        EXPECT_EQ(HandAt(ReserveAt(1)), drag);
        EXPECT_TRUE(HandAt(WasteAt()));
        EXPECT_FALSE(HandAt(ReserveAt(4)));
        if (drag)
            continue;
        // A reserve card selected: still the arrow over it; the waste keeps its hand.
        Click(ReserveAt(1));
        ASSERT_TRUE(SourceSelected);
        EXPECT_FALSE(HandAt(ReserveAt(1)));
        EXPECT_TRUE(HandAt(WasteAt()));
        Click(ReserveAt(1));
        ASSERT_FALSE(SourceSelected);
        // The waste selected: the hand over an empty reserve, the arrow over a full one.
        Click(WasteAt());
        ASSERT_TRUE(SourceSelected);
        EXPECT_TRUE(HandAt(ReserveAt(4)));
        EXPECT_FALSE(HandAt(ReserveAt(1)));
    }
}

// Each mode is first won by the last Queen and then lost. For the loss the stock is empty,
// PassCount is 3, so no turn-over remains, and all six reserves are full. The round ends lost
// after the waste's card is played at [2, 1].
TEST_F(SultanPlay, TheGameIsWonByTheLastQueenAndLostWhenTheStockIsDone)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Start(mode);
        AllButOneComplete();
        Waste({"Дк"});
        Play(WasteAt(), GridAt(1, 1));
        ExpectRoundEnded(true);
    }
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Start(mode);
        StockCount = 0;
        ClearCards(StockCards, StockValues);
        PassCount = 3;
        for (int d = 1; d <= 6; ++d)
            Reserve(d, "5п");
        Waste({"9п"});
        Play(WasteAt(), GridAt(2, 1));
        ExpectRoundEnded(false);
    }
}

} // namespace
