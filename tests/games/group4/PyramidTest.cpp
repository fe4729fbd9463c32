// Scripted Pyramid rounds through real mouse events on the table, in the three move modes.
#include "Group4PlayTable.h"

#include "foundation/Celebration.h"
#include "foundation/Scaling.h"
#include "games/group4/Qyv_23_Pyramid.h"
#include "app/RoundEnd.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "games/kit/KitFlight.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

using namespace GameState;
using g4test::Cd;
using g4test::Put;

// Fixture for scripted Pyramid rounds. Each test lays a table, puts cards into places, repaints,
// and then drives the table with the base class's mouse helpers.
class PyramidPlay : public g4test::Group4Play {
protected:
    // An empty Pyramid table of `game` in move mode `mode`, round running.
    void Lay(int game, int mode)
    {
        // Lays the round for the given game and move mode, then adds an apex card so that the
        // table is not already won.
        LayRound(game, mode);
        Put(7, 1, "Дч"); // the apex: the round goes on
    }
    void Paint()
    {
        // Calling Sounds() drains the sounds recorded so far, so each later expectation sees only
        // the sounds of the next mouse action.
        Group4::RepaintGrid4();
        Sounds();
    }
    // A point on the lower part of place (c, r), clear of the row above.
    static QPoint At(int c, int r) { return {GridX[c][r] + CardWidth / 2, GridY[c][r] + CardHeight - 8}; }
    // Centre of the waste pile at AuxPile1.
    static QPoint WastePoint() { return {AuxPile1X + CardWidth / 2, AuxPile1Y + CardHeight / 2}; }
    // Centre of the stock at AuxPile2.
    static QPoint StockPoint() { return {AuxPile2X + CardWidth / 2, AuxPile2Y + CardHeight / 2}; }
    static bool Empty(int c, int r) { return PileCards[c][r] == cards::Empty; }
    // ExtraPileCount runs one above the number of discarded cards: after one removal it is 2 and
    // DiscardCards[1] holds the card.
    static int Discards() { return ExtraPileCount - 1; }
    // Appends cards starting at slot WasteCount, which also runs one above the cards held. From a
    // count of 1, two cards land in slots 1 and 2 and leave the count at 3, so the last card
    // listed is the top.
    void Waste(std::initializer_list<const char*> list)
    {
        for (const char* c : list) {
            WasteCards[WasteCount] = Cd(c);
            WasteValues[WasteCount] = g4test::ValueOf(WasteCards[WasteCount]);
            ++WasteCount;
        }
    }
};

// The card at (5, 7) and its neighbour at (7, 7) both cover (6, 6).
TEST_F(PyramidPlay, FreeKingLeavesOnThePressInEveryModeAndItsReleaseSelectsNothing)
{
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Lay(Group4::Pyramid, mode);
        Put(6, 6, "5ч");
        Put(5, 7, "Кп", true);
        Put(7, 7, "2б", true);
        Stock({"3ч"});
        Paint();
        // The press alone removes the card, before any release.
        Press(At(5, 7));
        EXPECT_TRUE(Empty(5, 7));
        EXPECT_EQ(Discards(), 1);
        EXPECT_EQ(DiscardCards[1], Cd("Кп"));
        EXPECT_EQ(DragActive, 0);
        EXPECT_EQ(Sounds(), "WavCardUp");
        // The release that follows finds no card and must neither select anything nor make a
        // sound.
        Release(At(5, 7));
        EXPECT_EQ(SelectedPile, 0);
        EXPECT_EQ(Sounds(), "");
        // Its neighbour still covers (6, 6).
        EXPECT_EQ(PileFaceUp[6][6], 0);
    }
}

TEST_F(PyramidPlay, WasteKingLeavesOnThePressAndTheNewWasteTopStaysUnselected)
{
    Lay(Group4::PyramidInfinity, 0);
    Put(7, 7, "2б", true);
    Waste({"9ч", "Кб"});
    Stock({"3ч"});
    Paint();
    Click(WastePoint());
    EXPECT_EQ(WasteCount, 2);
    EXPECT_EQ(DiscardCards[1], Cd("Кб"));
    EXPECT_EQ(SelectedPile, 0);
    // Taking the waste King must leave no WasteKingTaken flag behind.
    EXPECT_EQ(WasteKingTaken, 0);
    EXPECT_EQ(Sounds(), "WavCardUp");
}

// (6, 6) lies under (5, 7) and (7, 7). The click lands 5 pixels into its top, the part of the card
// that still shows.
TEST_F(PyramidPlay, CoveredKingStays)
{
    Lay(Group4::Pyramid, 0);
    Put(6, 6, "Кп");
    Put(5, 7, "2ч", true);
    Put(7, 7, "4б", true);
    Stock({"3ч"});
    Paint();
    Click({GridX[6][6] + CardWidth / 2, GridY[6][6] + 5});
    EXPECT_EQ(PileCards[6][6], Cd("Кп"));
    EXPECT_EQ(Discards(), 0);
}

TEST_F(PyramidPlay, PairByTwoClicksInTheClickModesAndFlightsInModeOne)
{
    for (int mode = 0; mode <= 1; ++mode) {
        SCOPED_TRACE(mode);
        Lay(Group4::Pyramid, mode);
        // Two free cards of one column.
        Put(7, 3, "6ч", true);
        Put(7, 7, "7п", true);
        Stock({"3ч"});
        Paint();
        Click(At(7, 3));
        EXPECT_EQ(SelectedPile, 7);
        EXPECT_EQ(SelectedSlot, 3);
        EXPECT_EQ(Sounds(), "WavDown");
        // Reset so that only the removal's own flight is counted.
        flightSteps = 0;
        Click(At(7, 7));
        EXPECT_TRUE(Empty(7, 3));
        EXPECT_TRUE(Empty(7, 7));
        EXPECT_EQ(Discards(), 1);
        EXPECT_EQ(DiscardCards[1], Cd("6ч"));
        EXPECT_EQ(SelectedPile, 0);
        EXPECT_EQ(Sounds(), "WavCardUp");
        // Only mode 1 animates the pair, and the flight ends on the discard pile.
        if (mode == 1) {
            EXPECT_GT(flightSteps, 0);
            EXPECT_EQ(flightEnd, QPoint(DiscardX, DiscardY));
        } else {
            EXPECT_EQ(flightSteps, 0);
        }
    }
}

// The image comparison shows that the second click also erased the selection mark.
TEST_F(PyramidPlay, ClickingTheSelectedCardAgainUnselectsIt)
{
    Lay(Group4::Pyramid, 0);
    Put(7, 7, "7п", true);
    Stock({"3ч"});
    Paint();
    const QImage before = Shown().copy();
    Click(At(7, 7));
    Click(At(7, 7));
    EXPECT_EQ(SelectedPile, 0);
    EXPECT_EQ(Sounds(), "WavDown WavCancel");
    EXPECT_EQ(Text(Difference(before, Shown())), "none");
}

// A selection the King's press cleared is gone from the table and from the marks a fresh
// paint draws: selecting the same card again marks it in both.
TEST_F(PyramidPlay, ACardSelectedAgainAfterAKingsPressLooksAsAFreshPaint)
{
    // Runs the same steps in all three Pyramid shapes that share this layout.
    for (int game : {Group4::Pyramid, Group4::PyramidInfinity, Group4::OpenPyramid}) {
        SCOPED_TRACE(game);
        Lay(game, 0);
        Put(5, 7, "9п", true);
        Put(7, 7, "Кб", true);
        Put(9, 7, "5б", true);
        Stock({"3ч"});
        Paint();
        Click(At(5, 7));
        ASSERT_EQ(SelectedPile, 5);
        Click(At(7, 7)); // the King leaves on the press and takes the selection with it
        ASSERT_EQ(SelectedPile, 0);
        Click(At(5, 7));
        ASSERT_EQ(SelectedPile, 5);
        const QImage live = Shown().copy();
        Group4::PaintTable4();
        EXPECT_EQ(Text(Difference(live, Shown())), "none");
    }
}

// Removing one cover must not turn (6, 6) face up while (5, 7) still lies on it.
TEST_F(PyramidPlay, RemovingBothCoversFreesTheCardAboveAndOneFreesNothing)
{
    Lay(Group4::Pyramid, 0);
    Put(6, 6, "5ч");
    Put(5, 7, "9п", true);
    Put(7, 7, "Кб", true);
    Put(9, 7, "2б", true);
    Stock({"3ч"});
    Paint();
    Click(At(7, 7)); // the King alone
    EXPECT_EQ(PileFaceUp[6][6], 0);
    Click(At(5, 7));
    Click(At(9, 7)); // ranks 9 and 2: no pair
    EXPECT_FALSE(Empty(5, 7));
    Click(At(5, 7)); // unselect
    // The card is replaced and the table repainted, so the next pair is drawn as well as stored.
    Put(9, 7, "4б", true);
    Paint();
    Click(At(5, 7));
    Click(At(9, 7));
    EXPECT_TRUE(Empty(5, 7));
    // With both covers gone, (6, 6) is turned face up.
    EXPECT_EQ(PileFaceUp[6][6], 1);
}

// A table selection followed by a waste click keeps the table selection and leaves the waste
// alone. A waste selection, which shows as SelectedPile 20, followed by a table click makes the
// pair.
TEST_F(PyramidPlay, WasteFirstThenThePyramidPairsButNotTheOtherWayRound)
{
    Lay(Group4::PyramidInfinity, 0);
    Put(7, 7, "7п", true);
    Put(9, 7, "2п", true);
    Waste({"6ч"});
    Stock({"3ч"});
    Paint();
    Click(At(7, 7));
    Click(WastePoint());
    EXPECT_EQ(SelectedPile, 7);
    EXPECT_EQ(WasteCount, 2);
    Click(At(7, 7)); // unselect
    Click(WastePoint());
    EXPECT_EQ(SelectedPile, 20);
    Click(At(7, 7));
    EXPECT_TRUE(Empty(7, 7));
    EXPECT_EQ(WasteCount, 1);
    EXPECT_EQ(DiscardCards[1], Cd("6ч"));
    EXPECT_EQ(SelectedPile, 0);
    // An empty waste is never selected.
    Click(WastePoint());
    EXPECT_EQ(SelectedPile, 0);
}

// In drag mode, every refused drop ends with WavCancel, whether the card snaps back or flies home.
TEST_F(PyramidPlay, DragPairsAndARefusedDropReturnsWithCancelAlways)
{
    Lay(Group4::OpenPyramid, 2);
    Put(5, 7, "6ч", true);
    Put(7, 7, "7п", true);
    Put(9, 7, "9п", true);
    Stock({"3ч"});
    Paint();
    // Refused, close to its place: back without a flight.
    flightSteps = 0;
    // A drop Scaled(10) away stays close enough to snap back without a flight.
    Drag(At(5, 7), At(5, 7) + QPoint(Scaling::Scaled(10), 0));
    EXPECT_EQ(PileCards[5][7], Cd("6ч"));
    EXPECT_EQ(PileFaceUp[5][7], 1);
    EXPECT_EQ(flightSteps, 0);
    EXPECT_EQ(Sounds(), "WavDown WavCancel");
    // Refused, far away (on the 9): flies back.
    Drag(At(5, 7), At(9, 7));
    EXPECT_EQ(PileCards[5][7], Cd("6ч"));
    EXPECT_GT(flightSteps, 0);
    EXPECT_EQ(Sounds(), "WavDown WavCancel");
    // On the 7: both leave through the discard pile.
    Drag(At(5, 7), At(7, 7));
    EXPECT_TRUE(Empty(5, 7));
    EXPECT_TRUE(Empty(7, 7));
    EXPECT_EQ(DiscardCards[1], Cd("6ч"));
    EXPECT_EQ(flightEnd, QPoint(DiscardX, DiscardY));
    // Both covers are gone, so (6, 6) turns face up.
    EXPECT_EQ(PileFaceUp[6][6], 1);
    EXPECT_EQ(DragActive, 0);
    EXPECT_EQ(Sounds(), "WavDown WavCardUp");
}

// Takes the last two places of each shape from GridPlaces4, so the test follows whichever shape is
// laid.
TEST_F(PyramidPlay, ADropALittleBesideItsTargetPairsOnEitherSideInBothShapes)
{
    for (int game : {Group4::OpenPyramid, Group4::OpenDiamond}) {
        // The last two places of the front row; the grid places between and beside
        // them are no part of the shape and take no drop.
        const auto places = Group4::GridPlaces4(game);
        const Group4::GridPlace a = places[places.size() - 2], b = places.back();
        ASSERT_EQ(a.row, b.row);
        // Drops a few pixels to the right of the partner, and once 12 pixels to its left.
        for (int dx : {10, 12, 15, -12}) {
            SCOPED_TRACE(testing::Message() << game << " " << dx);
            LayRound(game, 2);
            // The apex sits in column 7 of the pyramid and column 10 of the diamond.
            Put(game == Group4::OpenPyramid ? 7 : 10, 1, "Дч"); // the round goes on
            Put(a.col, a.row, "6ч", true);
            Put(b.col, b.row, "7п", true);
            Stock({"3ч"});
            Paint();
            Drag(At(a.col, a.row), At(b.col, b.row) + QPoint(dx, 0));
            EXPECT_TRUE(Empty(a.col, a.row));
            EXPECT_TRUE(Empty(b.col, b.row));
            EXPECT_EQ(Sounds(), "WavDown WavCardUp");
        }
    }
}

// A right press while a card is held must leave both the held card and the card under the press
// alone.
TEST_F(PyramidPlay, RightPressDuringADragLosesNoCard)
{
    Lay(Group4::PyramidInfinity, 2);
    Put(5, 7, "6ч", true);
    Put(7, 7, "Кп", true);
    Stock({"3ч"});
    Paint();
    Press(At(5, 7));
    ASSERT_EQ(DragActive, 1);
    Press(At(7, 7), Qt::RightButton);
    EXPECT_EQ(PileCards[7][7], Cd("Кп")); // no King taken meanwhile
    EXPECT_EQ(TargetCard, Cd("6ч"));
    // Released a few pixels off its own place, the card goes back there.
    Release(At(5, 7) + QPoint(3, 3));
    EXPECT_EQ(PileCards[5][7], Cd("6ч"));
    EXPECT_EQ(DragActive, 0);
}

TEST_F(PyramidPlay, ASecondButtonPressedWhileTheFirstIsDownChangesNothing)
{
    // The first press takes a King; a press of the other button on a free card while the
    // first is held must not lift it, whichever button comes up first.
    const auto send = [this](QEvent::Type type, QPoint p, Qt::MouseButton b, Qt::MouseButtons held) {
        QWidget* w = Form1->ImageStol;
        QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), b, held, Qt::NoModifier);
        clockMs += 1500;
        QApplication::sendEvent(w, &e);
    };
    // Two first buttons × two release orders × three modes gives twelve rounds, each laid afresh.
    for (const Qt::MouseButton first : {Qt::LeftButton, Qt::RightButton}) {
        const Qt::MouseButton second = first == Qt::LeftButton ? Qt::RightButton : Qt::LeftButton;
        for (const bool secondUpFirst : {true, false}) {
            for (int mode = 0; mode <= 2; ++mode) {
                SCOPED_TRACE(testing::Message() << "first " << int(first) << " second up first " << secondUpFirst
                                                << " mode " << mode);
                Lay(Group4::PyramidInfinity, mode);
                Put(5, 7, "Кп", true);
                Put(7, 7, "6ч", true);
                Put(9, 7, "5б", true);
                Stock({"3ч"});
                Paint();
                // The first button's press takes the King at once.
                send(QEvent::MouseButtonPress, At(5, 7), first, first);
                ASSERT_TRUE(Empty(5, 7));
                const QImage afterKing = Shown().copy();
                // The second button is pressed on a free card while both buttons are held.
                send(QEvent::MouseButtonPress, At(7, 7), second, first | second);
                EXPECT_EQ(PileCards[7][7], Cd("6ч"));
                EXPECT_EQ(DragActive, 0);
                EXPECT_EQ(SelectedPile, 0);
                EXPECT_EQ(Text(Difference(afterKing, Shown())), "none");
                // After each release every card lies on a place or shows in the sprite.
                const auto noCardLost = [] {
                    // Between the two releases, the card is either still in its place or held in a
                    // live sprite.
                    return PileCards[7][7] == Cd("6ч") || (DragActive && Sprite::CurrentSprite);
                };
                if (secondUpFirst) {
                    send(QEvent::MouseButtonRelease, At(7, 7), second, first);
                    EXPECT_TRUE(noCardLost());
                    send(QEvent::MouseButtonRelease, At(7, 7), first, Qt::NoButton);
                } else {
                    send(QEvent::MouseButtonRelease, At(7, 7), first, second);
                    EXPECT_TRUE(noCardLost());
                    send(QEvent::MouseButtonRelease, At(7, 7), second, Qt::NoButton);
                }
                // Every card on its place and drawn there, nothing in the hand.
                EXPECT_EQ(PileCards[7][7], Cd("6ч"));
                EXPECT_EQ(PileCards[9][7], Cd("5б"));
                EXPECT_EQ(TargetCard, cards::Empty);
                EXPECT_EQ(DragActive, 0);
                EXPECT_FALSE(Sprite::CurrentSprite);
                const QImage live = Shown().copy();
                // Repainting from state must match the live image, so nothing was left drawn out
                // of place.
                Paint();
                EXPECT_EQ(Text(Difference(live, Shown())), "none");
                // The next click plays as usual.
                if (mode <= 1) {
                    Click(At(7, 7));
                    EXPECT_EQ(SelectedPile, 7);
                }
            }
        }
    }
}

TEST_F(PyramidPlay, StockTurnsAndNineteenTurnBacksRestoreTheOrderInEveryMode)
{
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Lay(Group4::PyramidInfinity, mode);
        Put(7, 1, "2б");
        Put(6, 2, "2б");
        Put(8, 2, "3б", true);
        Stock({"3ч", "4ч", "5ч"});
        Paint();
        // The last card listed is the stock's top, and the first turn puts it in waste slot 1.
        Click(StockPoint());
        EXPECT_EQ(WasteCards[1], Cd("5ч"));
        EXPECT_EQ(Sounds(), "WavCardUp");
        // Button8 stays disabled while the stock holds cards and is enabled once it is spent.
        EXPECT_FALSE(Form1->Button8->isEnabled());
        Click(StockPoint());
        Click(StockPoint());
        EXPECT_EQ(StockCount, 0);
        EXPECT_TRUE(Form1->Button8->isEnabled());
        Sounds();
        // From pass 2 to LastPass, each click on the empty stock turns the waste back, restoring
        // the original order with WavStopka. Three more clicks then deal it out again.
        for (int pass = 2; pass <= Group4::LastPass; ++pass) {
            Click(StockPoint());
            ASSERT_EQ(PassCount, pass);
            ASSERT_EQ(StockCount, 3);
            ASSERT_EQ(StockCards[3], Cd("5ч"));
            ASSERT_EQ(StockCards[1], Cd("3ч"));
            ASSERT_EQ(Sounds(), "WavStopka");
            for (int k = 0; k < 3; ++k)
                Click(StockPoint());
            Sounds();
        }
        // Past the last pass, a click on the empty stock does nothing and makes no sound; the
        // waste keeps its three cards, shown as a count of 4.
        Click(StockPoint());
        EXPECT_EQ(PassCount, Group4::LastPass);
        EXPECT_EQ(StockCount, 0);
        EXPECT_EQ(WasteCount, 4);
        EXPECT_EQ(Sounds(), "");
        EXPECT_EQ(Group4::EmptyStockMarker4(), TCardCode("-n"));
        EXPECT_FALSE(GameOver);
    }
}

TEST_F(PyramidPlay, GivingUpOnceTheStockRanOutEndsTheRoundLost)
{
    Lay(Group4::OpenPyramid, 1);
    Put(8, 2, "3б", true);
    Stock({"3ч"});
    Paint();
    Click(StockPoint());
    ASSERT_TRUE(Form1->Button8->isEnabled());
    Sounds();
    // Calls the give-up handler directly rather than clicking the button.
    RoundEnd::Button8Click(*Form1);
    ExpectRoundEnded(false, &Texts::TxtExitToMenu);
}

TEST_F(PyramidPlay, TheHandShowsWhereAClickDoesSomething)
{
    const Qt::CursorShape hand = Kit::CursorOf(Kit::CursorHand).shape();
    const Qt::CursorShape arrow = Kit::CursorOf(Kit::CursorArrow).shape();
    auto shape = [] { return Form1->ImageStol->cursor().shape(); };
    Lay(Group4::PyramidInfinity, 0);
    Put(6, 6, "5ч");
    Put(5, 7, "6ч", true);
    Put(7, 7, "Дп", true);
    Waste({"9ч"});
    Paint();
    Move(At(5, 7), Qt::NoButton);
    EXPECT_EQ(shape(), hand);
    Move({GridX[6][6] + CardWidth / 2, GridY[6][6] + 5}, Qt::NoButton); // covered
    EXPECT_EQ(shape(), arrow);
    // The stock is empty, but a turn-back is still left, so the stock still shows the hand.
    Move(StockPoint(), Qt::NoButton); // a turn-back is left
    EXPECT_EQ(shape(), hand);
    Click(At(5, 7));
    Move(At(7, 7), Qt::NoButton); // 6 + Queen: no pair
    EXPECT_EQ(shape(), arrow);
    Move(At(5, 7), Qt::NoButton); // the selected card itself
    EXPECT_EQ(shape(), hand);
    // With the passes used up, the stock offers nothing and the cursor turns back to the arrow.
    PassCount = Group4::LastPass;
    Move(StockPoint(), Qt::NoButton);
    EXPECT_EQ(shape(), arrow);
}

TEST_F(PyramidPlay, PyramidStuckWithAnEmptyStockEndsLost)
{
    Lay(Group4::Pyramid, 0);
    Put(7, 1, "2б");
    Put(6, 2, "2б");
    Put(8, 2, "3б", true);
    Stock({"3ч"});
    Paint();
    // Pyramid has no turn-back, so the one stock turn leaves nothing to play and the round ends.
    Click(StockPoint());
    ExpectRoundEnded(false);
}

TEST_F(PyramidPlay, ClearingTheApexWinsEvenWithCardsInTheStock)
{
    for (int game : {Group4::Pyramid, Group4::PyramidInfinity, Group4::OpenPyramid}) {
        SCOPED_TRACE(game);
        Lay(game, 0);
        Put(7, 1, "Кч", true);
        Stock({"3ч", "5б"});
        Paint();
        // Clears the dialogs recorded so far, so that only the win's dialog is left to check.
        presenter.dialogs.clear();
        Click(At(7, 1));
        ExpectRoundEnded(true);
        Celebration::StopWinBalloons();
    }
}

// The waste's top dropped corner on corner onto a free partner: both leave, and the
// pairs of a Pyramid whose stock is spent are still there to make.
TEST_F(PyramidPlay, TheWasteTopDraggedOntoItsPartnerPairs)
{
    Lay(Group4::Pyramid, 2);
    Put(3, 7, "8п", true);
    Put(7, 7, "1б", true);
    Waste({"3б", "5ч"});
    Paint();
    // The same offset from both top-left corners drops the card corner on corner onto its partner.
    const QPoint grip(CardWidth / 2, CardHeight / 2);
    Drag(QPoint(AuxPile1X, AuxPile1Y) + grip, QPoint(GridX[3][7], GridY[3][7]) + grip);
    EXPECT_TRUE(Empty(3, 7));
    // Only the dragged top card leaves; the card under it stays in the waste.
    EXPECT_EQ(WasteCount, 2);
    EXPECT_EQ(DiscardCards[1], Cd("5ч"));
    // The three under it pairs with the ten: the round goes on.
    EXPECT_EQ(GameOver, 0);
}
} // namespace
