// Vardelin rounds played through mouse events on the table: stock turns and passes,
// runs lifted, dropped and refused, the waste selected or dragged, undo, double clicks
// to the foundations and the end of a won game, in the three move modes.
#include "PlayTestSupport.h"

#include "app/RoundEnd.h"
#include "app/RoundStart.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Texts.h"
#include "games/group1/Qyv_01_Vardelin.h"
#include "games/kit/KitCursors.h"

#include <QVariant>

#include <tuple>

using namespace GameState;
using namespace Group1;
using play_test::Cd;
using play_test::SetFoundation;
using play_test::SetPile;
using engine_test::SetStock;

namespace {

// Fixture for Vardelin play tests. Its helpers read the engine's arrays straight from GameState,
// and those arrays are indexed from 1, so slot 0 is never read.
class VardelinPlay : public play_test::PlayTable {
protected:
    // Fills the waste from the codes given, first code at the bottom. WasteCount ends one past the
    // last card, so {"9п", "8ч"} leaves WasteCount at 3, and an empty list leaves it at 1, which
    // the tests read as an empty waste.
    void SetWaste(std::initializer_list<const char*> list)
    {
        WasteCount = 1;
        for (const char* c : list) {
            WasteCards[WasteCount] = Cd(c);
            WasteValues[WasteCount] = engine_test::ValueOf(Cd(c));
            ++WasteCount;
        }
    }
    // Top card of pile p as text, or an empty string when LastCardIndex1 finds no card.
    QString Top(int p) const
    {
        const int t = LastCardIndex1(PileCards[p]);
        return t ? PileCards[p][t].toString() : QString();
    }
    // Pile p from bottom to top, each face-down card marked with a trailing "*"; SmallTable's
    // first pile reads {"2к*", "9ч", "8п"}.
    QStringList PileText(int p) const
    {
        QStringList out;
        for (int s = 1; s <= LastCardIndex1(PileCards[p]); ++s)
            out << PileCards[p][s].toString() + (PileFaceUp[p][s] ? "" : "*");
        return out;
    }
    // WasteCount is the next free slot, so the top card sits one below it, and a count of 1 means
    // nothing to show.
    QString WasteTop() const { return WasteCount > 1 ? WasteCards[WasteCount - 1].toString() : QString(); }
    // FoundationNextSlot is also one past the top card: a foundation holding only its ace has 2
    // there and shows the ace.
    QString FoundationTop(int f) const
    {
        return FoundationNextSlot[f] > 1 ? FoundationCards[f][FoundationNextSlot[f] - 1].toString() : QString();
    }
    // Button8 carries the undo, give-up and back-to-menu captions in turn, so the tests compare
    // its text with Texts entries rather than literals.
    QString Button8Text() const { return Form1->Button8->text(); }

    // Vardelin-Solo in move mode `mode` with a small, busy table: pile 1 a covered run,
    // pile 2 a ten of spades, pile 3 an ace over a face-down card, foundations empty.
    void SmallTable(int mode, int game = VardelinSolo)
    {
        // Table resets the state for the game and mode; the piles set below then overwrite it.
        Table(game, mode);
        // The trailing 1 leaves the first card of the pile face down, as PileText's "*" shows.
        SetPile(1, {"2к", "9ч", "8п"}, 1);
        SetPile(2, {"1п"});
        SetPile(3, {"9к", "Тч"}, 1);
        SetPile(4, {"Кп"});
        // Paint draws the state just set, so clicks land on the cards where they appear and image
        // comparisons start from this picture.
        Paint();
    }
};

// The three move modes. The tests below use 2 as the drag mode and 0 and 1 as the modes that
// select a card and then a target.
const int kModes[] = {0, 1, 2};

// ---- stock ----

TEST_F(VardelinPlay, StockTurnsOneCardAndTurnsTheWasteBackTwice)
{
    for (int mode : kModes) {
        SCOPED_TRACE(mode);
        // SetStock puts the last code on top, so the first turn shows "7п".
        Table(VardelinSolo, mode);
        SetStock({"3ч", "7п"});
        Paint();
        // Reset so that the flight check counts only this turn's animation.
        flightSteps = 0;

        Click(Stock());
        EXPECT_EQ(WasteTop(), "7п");
        EXPECT_EQ(StockCount, 1);
        EXPECT_EQ(MoveCounter, 1);
        EXPECT_TRUE(UndoFlag);
        EXPECT_TRUE(Form1->Button8->isEnabled());
        EXPECT_EQ(flightSteps > 0, mode != 0) << "the stock card flies in modes 1 and 2";
        // The hint reads "1" here, with one card left in the stock.
        EXPECT_EQ(Form1->ImageStol->property(Kit::StockHintProperty).toString(), "1");
        Click(Stock());
        // Sounds() appears to drain what was played, since the next check sees only the sound of
        // the turn-back.
        EXPECT_EQ(Sounds(), "WavCardUp WavCardUp");

        // Empty stock: the waste goes back in the order it was turned, uncounted.
        Click(Stock());
        // The turn-back is the start of pass 2 but adds no move: MoveCounter stays at the two
        // turns.
        EXPECT_EQ(PassCount, 2);
        EXPECT_EQ(WasteCount, 1);
        ASSERT_EQ(StockCount, 2);
        EXPECT_EQ(StockCards[2].toString(), "7п");
        EXPECT_EQ(StockCards[1].toString(), "3ч");
        EXPECT_EQ(MoveCounter, 2);
        // Turning the waste back cannot be undone, so Button8 goes disabled.
        EXPECT_FALSE(UndoFlag);
        EXPECT_FALSE(Form1->Button8->isEnabled());
        EXPECT_EQ(Sounds(), "WavStopka");

        // Second pass, third pass; the stock runs out in the third with the give-up caption.
        Click(Stock());
        Click(Stock());
        Click(Stock());
        EXPECT_EQ(PassCount, 3);
        // These two turns empty the stock in the last allowed pass, which brings the give-up
        // caption and Button8Mode 2.
        Click(Stock());
        Click(Stock());
        EXPECT_EQ(StockCount, 0);
        EXPECT_EQ(Button8Text(), Texts::Tx(Texts::TxtThatsAll));
        EXPECT_EQ(Button8Mode, 2);
        EXPECT_TRUE(Form1->Button8->isEnabled());
        // Drain the sounds so that the next check covers only the refused click.
        Sounds();

        // No fourth pass.
        Click(Stock());
        EXPECT_EQ(StockCount, 0);
        EXPECT_EQ(WasteCount, 3);
        EXPECT_EQ(PassCount, 3);
        EXPECT_TRUE(Sounds().isEmpty());
        // Six counted moves: two turns in each of the three passes, with no turn-backs counted.
        EXPECT_EQ(MoveCounter, 6);
    }
}

TEST_F(VardelinPlay, RightButtonPressLiftsNothingButAnyReleaseOnTheStockTurns)
{
    SmallTable(2);
    SetStock({"4п"});
    Paint();
    // In drag mode the right button lifts nothing, and a right release over the tableau leaves the
    // pile as it was.
    Press(TopCard(1), Qt::RightButton);
    EXPECT_FALSE(DragActive);
    Release(TopCard(1), Qt::RightButton);
    EXPECT_EQ(PileText(1), (QStringList{"2к*", "9ч", "8п"}));
    Press(Stock(), Qt::RightButton);
    // A right-button release on the stock still turns a card.
    Release(Stock(), Qt::RightButton);
    EXPECT_EQ(WasteTop(), "4п");
    EXPECT_EQ(Sounds(), "WavCardUp");
}

TEST_F(VardelinPlay, EmptyStockAndWasteOnlyRefreshTheHint)
{
    SmallTable(0);
    // A stale value is planted first, so the "0" read later proves the click rewrote the hint.
    Form1->ImageStol->setProperty(Kit::StockHintProperty, QString("stale"));
    Click(Stock());
    // SmallTable sets no stock, so the click finds stock and waste both empty: no new pass, no
    // move, no sound.
    EXPECT_EQ(PassCount, 1);
    EXPECT_EQ(MoveCounter, 0);
    EXPECT_TRUE(Sounds().isEmpty());
    EXPECT_EQ(Form1->ImageStol->property(Kit::StockHintProperty).toString(), "0");
}

TEST_F(VardelinPlay, UndoTakesBackOneStockTurnAndAnyOtherReleaseEndsTheChance)
{
    SmallTable(1);
    SetStock({"4п", "6ч"});
    Paint();
    Click(Stock());
    ASSERT_TRUE(UndoFlag);
    // Undo takes back the single turn: "6ч" returns to the top of the stock, the waste empties,
    // and Button8 goes off because only one step can be taken back.
    RoundEnd::Button8Click(*window);
    EXPECT_EQ(StockCount, 2);
    EXPECT_EQ(StockCards[2].toString(), "6ч");
    EXPECT_EQ(WasteCount, 1);
    EXPECT_EQ(MoveCounter, 2) << "the undo counts as a move";
    EXPECT_FALSE(Form1->Button8->isEnabled());

    // A waste card selected and then taken back leaves no selection behind.
    Click(Stock());
    Click(Waste());
    // SelectedPile 9 stands for the selected waste card in these tests.
    ASSERT_EQ(SelectedPile, 9);
    RoundEnd::Button8Click(*window);
    // Taking the card back also clears the selection, so no later click acts on a card that is no
    // longer there.
    EXPECT_EQ(SelectedPile, 0);
    EXPECT_EQ(WasteCount, 1);

    Click(Stock());
    // A release on any other card ends the chance to undo the turn just made.
    Click(TopCard(4)); // a release elsewhere
    EXPECT_FALSE(UndoFlag);
    EXPECT_FALSE(Form1->Button8->isEnabled());
}

TEST_F(VardelinPlay, DealtTableWaitsForTheFirstActionButtonWhichTurnsTheFirstCard)
{
    Table(VardelinDuo, 2);
    // A real Duo deal. RoundPhase 1 holds the table locked until Button7 is pressed, so neither
    // the stock click nor the drag may change anything.
    DealTable1();
    Paint();
    RoundPhase = 1;
    const int stock = StockCount;
    const QPoint top = TopCard(10);
    Click(Stock());
    Drag(top, TopCard(1));
    EXPECT_EQ(StockCount, stock) << "locked";
    // Pile 10 of the Duo deal holds ten cards, and the drag left them where they were.
    EXPECT_EQ(PileCardCount[10], 10);
    EXPECT_TRUE(Sounds().isEmpty());

    // Button7 moves the round to phase 2 and turns the first card as a counted move, but that
    // first turn cannot be undone.
    RoundStart::Button7Click(*window);
    EXPECT_EQ(RoundPhase, 2);
    EXPECT_EQ(StockCount, stock - 1);
    EXPECT_EQ(WasteCount, 2);
    EXPECT_EQ(MoveCounter, 1);
    EXPECT_EQ(Button8Text(), Texts::Tx(Texts::TxtUndo));
    EXPECT_FALSE(Form1->Button8->isEnabled());
    Click(Stock());
    // A turn made by the player does enable the undo.
    EXPECT_TRUE(Form1->Button8->isEnabled()) << "a stock turn may be taken back";
    EXPECT_EQ(MoveCounter, 2);
}

// ---- lifting and dropping runs ----

TEST_F(VardelinPlay, RunMovesOntoAFittingPileAndUncoversTheCardBelow)
{
    for (int mode : kModes) {
        SCOPED_TRACE(mode);
        SmallTable(mode);
        Sounds();
        // Slot(1, 2) grabs the run 9ч, 8п, and pile 2's top card takes it.
        Drag(Slot(1, 2), TopCard(2));
        EXPECT_EQ(PileText(2), (QStringList{"1п", "9ч", "8п"}));
        EXPECT_EQ(PileText(1), QStringList{"2к"}) << "the face-down card is turned up";
        EXPECT_EQ(PileCardCount[1], 1);
        EXPECT_EQ(PileCardCount[2], 3);
        // Moves within the tableau leave MoveCounter alone.
        EXPECT_EQ(MoveCounter, 0) << "only stock turns count";
        // The press plays WavDown and the completed move plays WavCardUp.
        EXPECT_EQ(Sounds(), "WavDown WavCardUp");
        EXPECT_FALSE(DragActive);
        EXPECT_FALSE(Sprite::CurrentSprite);
        EXPECT_EQ(Kit::ScreenCursor(), Kit::CursorDefault);
    }
}

TEST_F(VardelinPlay, OnlyAlternatingRunsFallingByOneCanBeLifted)
{
    SmallTable(2);
    SetPile(5, {"9ч", "8ч", "7п"});
    Paint();
    // A press on slot 1 would lift all three cards, but 8ч on 9ч does not alternate, so nothing is
    // lifted.
    Press(Slot(5, 1)); // 8ч does not go on 9ч
    EXPECT_FALSE(DragActive);
    Release(Slot(5, 1));
    Press(Slot(5, 2)); // 8ч, 7п is a run
    EXPECT_TRUE(DragActive);
    // LiftedCards holds the run from index 1 while pile 5 keeps only the card below, until the
    // drop.
    EXPECT_EQ(LiftedCards[1].toString(), "8ч");
    EXPECT_EQ(LiftedCards[2].toString(), "7п");
    EXPECT_EQ(DragRun.K, 2);
    EXPECT_EQ(DragRun.G, 3);
    EXPECT_EQ(PileCardCount[5], 1);
    // A release where the press began puts the run back unchanged.
    Release(Slot(5, 2));
    EXPECT_EQ(PileText(5), (QStringList{"9ч", "8ч", "7п"}));
    Press(Slot(1, 1)); // a face-down card
    EXPECT_FALSE(DragActive);
}

TEST_F(VardelinPlay, RefusedDropsGoBackWithCancelOnlyBeyondThirtyPixels)
{
    struct Case {
        const char* what;
        QPoint to;
        const char* sounds;
    };
    // The table is built first so that the press point is taken from the same layout every case
    // then rebuilds.
    const QPoint from = [this] {
        SmallTable(2);
        return TopCard(2);
    }();
    // A release within 29 pixels of the press counts as a plain click and goes back quietly; at 31
    // pixels, or on a wrong target, WavCancel is added to the press sound.
    const std::vector<Case> cases = {
        {"plain click: the ten fits nowhere there", from, "WavDown"},
        {"29 pixels away", from + QPoint(29, 0), "WavDown"},
        {"31 pixels away", from + QPoint(31, 0), "WavDown WavCancel"},
        {"onto a pile where it does not fit", TopCard(4), "WavDown WavCancel"},
        {"onto the covered strip of a card", Slot(1, 2), "WavDown WavCancel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh table and an empty sound queue.
        SmallTable(2);
        Sounds();
        Drag(from, c.to);
        EXPECT_EQ(PileText(2), QStringList{"1п"});
        EXPECT_EQ(PileCardCount[2], 1);
        EXPECT_EQ(Sounds(), c.sounds);
        EXPECT_FALSE(DragActive);
    }
}

TEST_F(VardelinPlay, ADragThatComesBackLeavesTheTableAsItWas)
{
    for (int mode : kModes) {
        SCOPED_TRACE(mode);
        SmallTable(mode);
        // The card image before the press, compared with the image after the run has wandered and
        // been let go.
        const QImage before = Cards();
        Press(Slot(1, 2));
        for (QPoint p : {QPoint(300, 300), QPoint(500, 120), QPoint(650, 420), QPoint(40, 40)})
            Move(p);
        EXPECT_FALSE(Difference(Cards(), before).isEmpty()) << "the sprite is drawn on the table";
        // The release point lies on no pile, so the run goes back to pile 1.
        Release(QPoint(40, 470));
        EXPECT_EQ(Text(Difference(Cards(), before)), "none") << "no trail of the sprite is left";
    }
}

TEST_F(VardelinPlay, SelectionFrameIsDrawnAndRemovedOnTheWaste)
{
    SmallTable(0);
    SetWaste({"9п", "8ч"});
    Paint();
    const QImage before = Cards();
    Click(Waste());
    // The frame changes pixels only inside the waste card's own rectangle at the waste position.
    const QRect waste(SpecialX[2], WasteTopY1(), CardWidth, CardHeight);
    // A second click removes the frame and restores every pixel.
    EXPECT_EQ(Text(Difference(Cards(), before)), Text(waste)) << "only the waste card is framed";
    Click(Waste());
    EXPECT_EQ(Text(Difference(Cards(), before)), "none");
}

TEST_F(VardelinPlay, ClickOnARunThatFitsTheCardBelowDropsItBackWithASound)
{
    SmallTable(2);
    SetPile(5, {"5п", "4ч"}, 1); // the four fits even the face-down five
    Paint();
    Sounds();
    Click(TopCard(5));
    // The pile is unchanged, yet unlike a quiet drop-back it plays the move sound WavCardUp after
    // WavDown.
    EXPECT_EQ(PileText(5), (QStringList{"5п*", "4ч"}));
    EXPECT_EQ(Sounds(), "WavDown WavCardUp");
}

TEST_F(VardelinPlay, RunsGoToFoundationsOnlyAsSingleCards)
{
    SmallTable(2);
    SetPile(5, {"3п", "2ч"});
    SetFoundation(1, {"Тч"});
    Paint();
    // Slot(5, 1) lifts the two-card run, which the foundation refuses; foundation 1 still holds
    // only its ace.
    Drag(Slot(5, 1), Foundation(1));
    EXPECT_EQ(PileCardCount[5], 2);
    EXPECT_EQ(FoundationNextSlot[1], 2);
    // The single 2ч goes onto the ace of its suit.
    Drag(TopCard(5), Foundation(1));
    EXPECT_EQ(FoundationTop(1), "2ч");
    EXPECT_EQ(PileText(5), QStringList{"3п"});
    // An ace opens an empty foundation, and the face-down card below it turns up.
    Drag(TopCard(3), Foundation(2));
    EXPECT_EQ(FoundationTop(2), "Тч");
    EXPECT_EQ(PileText(3), QStringList{"9к"});
    EXPECT_EQ(MoveCounter, 0);
}

TEST_F(VardelinPlay, APressWithinOneSecondOfTheLastIsSilent)
{
    SmallTable(2);
    Sounds();
    // Presses 1500 and 1001 after the one before play WavDown; the one at 900 is silent, giving
    // two sounds in all.
    Press(TopCard(2), Qt::LeftButton, 1500);
    Release(TopCard(2));
    Press(TopCard(2), Qt::LeftButton, 900);
    Release(TopCard(2));
    Press(TopCard(2), Qt::LeftButton, 1001);
    Release(TopCard(2));
    EXPECT_EQ(Sounds(), "WavDown WavDown");
}

// ---- the waste ----

TEST_F(VardelinPlay, ClickModesSelectTheWasteAndNameTheTarget)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        SmallTable(mode);
        SetWaste({"5к", "9п", "8ч"});
        SetPile(6, {"9к"});
        Paint();
        Sounds();

        // In the click modes a press on the waste lifts nothing; its release selects the card, and
        // a second click deselects it.
        Press(Waste());
        EXPECT_FALSE(DragActive) << "a press on the waste lifts nothing";
        Release(Waste());
        EXPECT_EQ(SelectedPile, 9);
        Click(Waste());
        EXPECT_EQ(SelectedPile, 0);
        Click(Waste());
        ASSERT_EQ(SelectedPile, 9);

        // While selected a press lifts nothing; the release names a refused target.
        Press(TopCard(4));
        EXPECT_FALSE(DragActive);
        Release(TopCard(4));
        EXPECT_EQ(SelectedPile, 0);
        EXPECT_EQ(WasteTop(), "8ч");
        EXPECT_EQ(Sounds(), "WavCancel");

        Click(Waste());
        flightSteps = 0;
        // The selected 8ч goes onto 9к, and 9п becomes the waste top; only mode 1 animates this
        // move.
        Click(TopCard(6));
        EXPECT_EQ(PileText(6), (QStringList{"9к", "8ч"}));
        EXPECT_EQ(WasteTop(), "9п");
        EXPECT_EQ(flightSteps > 0, mode == 1);
        EXPECT_EQ(Sounds(), "WavCardUp");
        EXPECT_EQ(MoveCounter, 0);
    }
}

TEST_F(VardelinPlay, TurningTheWasteOverDropsItsSelection)
{
    SmallTable(0);
    SetWaste({"5к", "9п"});
    Paint();
    // With the stock empty, this stock click turns the waste back over, two cards into the stock.
    Click(Waste());
    ASSERT_EQ(SelectedPile, 9);
    Click(Stock());
    EXPECT_EQ(StockCount, 2);
    EXPECT_EQ(SelectedPile, 0);
    // Once the selection is gone a press lifts a tableau run again, even in mode 0.
    Press(Slot(1, 2));
    EXPECT_TRUE(DragActive) << "presses lift again";
    Release(Slot(1, 2));
}

TEST_F(VardelinPlay, SelectedWasteCardGoesToAFoundationAndTheWasteItselfKeepsTheSelection)
{
    SmallTable(1);
    SetWaste({"Тп"});
    Paint();
    Click(Waste());
    // A click five pixels lower still lands on the waste and deselects it.
    Click(Waste() + QPoint(0, 5)); // the waste again: deselects
    EXPECT_EQ(SelectedPile, 0);
    Click(Waste());
    // With the waste selected, a click on an empty foundation takes the ace there and clears the
    // selection.
    Click(Foundation(3));
    EXPECT_EQ(FoundationTop(3), "Тп");
    EXPECT_EQ(WasteCount, 1);
    EXPECT_EQ(SelectedPile, 0);
}

TEST_F(VardelinPlay, DragModeLiftsTheWasteCard)
{
    SmallTable(2);
    SetWaste({"5к", "9ч"});
    SetPile(6, {"1п"});
    Paint();
    // In drag mode a press lifts the waste card at once; LiftedFromPile 20 marks the waste as the
    // source, unlike the 9 used for a selection.
    Press(Waste());
    EXPECT_TRUE(DragActive);
    EXPECT_EQ(LiftedFromPile, 20);
    EXPECT_EQ(DragRun.G, 1);
    EXPECT_EQ(WasteTop(), "5к");
    Release(Waste());
    // A release on the waste itself puts the card back.
    EXPECT_EQ(WasteTop(), "9ч") << "released on its own place it comes back";
    Drag(Waste(), TopCard(6));
    EXPECT_EQ(PileText(6), (QStringList{"1п", "9ч"}));
    EXPECT_EQ(WasteTop(), "5к");
}

// ---- double click ----

TEST_F(VardelinPlay, DoubleClickSendsATableauCardToItsFoundation)
{
    for (int mode : kModes) {
        SCOPED_TRACE(mode);
        SmallTable(mode);
        // 2ч lies over a face-down 9к, and foundation 2 holds the ace of hearts.
        SetPile(5, {"9к", "2ч"}, 1);
        SetFoundation(2, {"Тч"});
        Paint();
        Sounds();
        flightSteps = 0;
        DoubleClick(TopCard(5));
        EXPECT_EQ(FoundationTop(2), "2ч");
        EXPECT_EQ(PileText(5), QStringList{"9к"}) << "the card below is turned up";
        EXPECT_EQ(MoveCounter, 0);
        EXPECT_EQ(flightSteps > 0, mode != 0);
        // First press "WavDown", the move "WavCardUp"; the second press is too soon.
        EXPECT_EQ(Sounds(), "WavDown WavCardUp");
        EXPECT_FALSE(DragActive);
    }
}

TEST_F(VardelinPlay, DoubleClickCompletingAFoundationSoundsStopka)
{
    SmallTable(2);
    // Twelve cards leave FoundationNextSlot at 13, so the king fills the foundation to 14 and
    // WavStopka replaces WavCardUp.
    SetFoundation(1, {"Тб", "2б", "3б", "4б", "5б", "6б", "7б", "8б", "9б", "1б", "Вб", "Дб"});
    SetPile(5, {"5п", "Кб"}, 1);
    Paint();
    Sounds();
    DoubleClick(TopCard(5));
    EXPECT_EQ(FoundationNextSlot[1], 14);
    EXPECT_EQ(Sounds(), "WavDown WavStopka");
}

TEST_F(VardelinPlay, WasteDoubleClickOnlyInDragModeAndTheTwinFoundationsDiffer)
{
    for (int mode : kModes) {
        SCOPED_TRACE(mode);
        // Duo has two foundations holding the ace of spades, 2 and 5, so the double clicks show
        // which one a card picks.
        SmallTable(mode, VardelinDuo);
        SetFoundation(2, {"Тп"});
        SetFoundation(5, {"Тп"});
        SetWaste({"2п"});
        SetPile(7, {"2п"});
        Paint();
        DoubleClick(Waste());
        if (mode == 2) {
            EXPECT_EQ(FoundationTop(5), "2п") << "the waste card takes the later foundation";
            EXPECT_EQ(WasteCount, 1);
        } else {
            // Outside drag mode nothing moves: both foundations still hold just their aces, 2 + 2
            // = 4.
            EXPECT_EQ(FoundationNextSlot[2] + FoundationNextSlot[5], 4);
            EXPECT_EQ(WasteTop(), "2п");
        }
        // In the click modes the double click may leave the waste selected, which would steer the
        // next click.
        SelectedPile = 0;
        DoubleClick(TopCard(7));
        EXPECT_EQ(FoundationTop(2), "2п") << "the tableau card takes the earlier one";
    }
}

TEST_F(VardelinPlay, DoubleClickDuringALostDragReturnsTheCards)
{
    SmallTable(2);
    // The press lifts the run; no release follows, as though the release had been lost.
    Press(Slot(1, 2));
    ASSERT_TRUE(DragActive);
    // The last release point is set by hand over pile 2, where the handler could drop the run.
    LastUpX = TopCard(2).x();
    LastUpY = TopCard(2).y();
    // The double click handler ends the hanging drag by putting the run back on pile 1.
    TableDispatch::ImageStolDblClick();
    EXPECT_FALSE(DragActive);
    EXPECT_FALSE(Sprite::CurrentSprite);
    EXPECT_EQ(PileText(1), (QStringList{"2к*", "9ч", "8п"}));
    EXPECT_EQ(PileCardCount[1], 3);
}

// ---- the end ----

TEST_F(VardelinPlay, GiveUpIsOfferedWheneverStockAndWasteAreEmpty)
{
    SmallTable(2);
    SetWaste({"Тп"});
    Paint();
    // The ace leaves the waste, and with the stock already empty the give-up offer appears.
    DoubleClick(Waste());
    ASSERT_EQ(WasteCount, 1);
    EXPECT_EQ(PassCount, 1);
    EXPECT_TRUE(Form1->Button8->isEnabled());
    EXPECT_EQ(Button8Text(), Texts::Tx(Texts::TxtThatsAll));
    Sounds();
    RoundEnd::Button8Click(*window);
    EXPECT_TRUE(GameOver);
    EXPECT_FALSE(GameWon);
    // Giving up ends the game lost and plays WavKoBads.
    EXPECT_EQ(Sounds(), "WavKoBads");
}

TEST_F(VardelinPlay, AGamePlayedToItsWonEnd)
{
    for (int mode : kModes) {
        SCOPED_TRACE(mode);
        Table(VardelinSolo, mode);
        SetPile(1, {"8ч", "Кп"}, 1);
        SetPile(2, {"Дч"});
        SetPile(3, {"5п", "Вк"}, 1);
        SetPile(4, {});
        SetStock({"1ч"});
        Paint();
        // Cleared so that the single score window counted later is this game's.
        presenter.dialogs.clear();

        Click(Stock()); // 1ч onto the waste
        // The king goes onto the emptied pile 4, and 8ч below it turns up.
        Drag(TopCard(1), TopCard(4)); // king to the empty pile, 8ч turned up
        Drag(TopCard(2), TopCard(4)); // queen on the king
        if (mode == 2) {
            Drag(Waste(), TopCard(3)); // the ten on the jack
        } else {
            Click(Waste());
            Click(TopCard(3));
        }
        EXPECT_EQ(PileText(3), (QStringList{"5п*", "Вк", "1ч"}));
        // The five stays face down, so the game is not over yet.
        EXPECT_FALSE(GameOver) << "the five is still face down";
        Sounds();
        // The drop point is on no pile, so the run goes back and the five stays covered.
        Drag(Slot(3, 2), QPoint(5, 480)); // nowhere: back, 5п stays covered
        // Uncovering the last face-down card ends the game won, with stock and waste empty, though
        // cards remain on the piles.
        Drag(Slot(3, 2), TopCard(4)); // jack and ten onto the queen uncover the five
        EXPECT_TRUE(GameOver);
        EXPECT_TRUE(GameWon);
        EXPECT_TRUE(Celebration::WinBalloonsPending);
        EXPECT_TRUE(Form1->Timer2->isActive());
        EXPECT_EQ(ScoreWindows(), 1);
        EXPECT_EQ(Button8Text(), Texts::Tx(Texts::TxtToMenu));
        EXPECT_TRUE(Form1->Button8->isEnabled());
        const QStringList s = Sounds().split(' ');
        ASSERT_FALSE(s.isEmpty());
        // The win sound comes last and plays only once.
        EXPECT_EQ(s.back(), "WavKoGood");
        EXPECT_EQ(s.count("WavKoGood"), 1);
        // The timer's first tick lets the balloons rise.
        Celebration::PlayWinBalloons();
        EXPECT_TRUE(Celebration::BalloonsActive);
        // The table is locked now.
        Click(TopCard(1));
        EXPECT_FALSE(DragActive);
        // Stopped so that the balloons from this mode do not reach the next one.
        Celebration::StopWinBalloons();
    }
}

// ---- pointer ----

TEST_F(VardelinPlay, PointerShowsWhereCardsCanGo)
{
    SmallTable(2);
    SetStock({"4п"});
    SetPile(6, {"9к"});
    Paint();
    // Hovering with no button down: a hand over a card that can be taken, an arrow over empty
    // cloth.
    Move(TopCard(4), Qt::NoButton);
    EXPECT_EQ(Form1->ImageStol->cursor().shape(), Qt::PointingHandCursor);
    Move(QPoint(5, 480), Qt::NoButton);
    EXPECT_EQ(Form1->ImageStol->cursor().shape(), Qt::ArrowCursor);
    Move(Stock(), Qt::NoButton);
    // Over the stock the tooltip shows "1" for its single card, and it clears once the pointer
    // leaves.
    EXPECT_EQ(Form1->ImageStol->toolTip(), "1");
    Move(QPoint(5, 480), Qt::NoButton);
    EXPECT_TRUE(Form1->ImageStol->toolTip().isEmpty());

    Press(Slot(1, 2));
    Move(TopCard(2));
    // During a drag the cursor shows whether the lifted 9ч, 8п fits: a hand over pile 2, an arrow
    // over pile 6's 9к.
    EXPECT_EQ(Kit::ScreenCursor(), Kit::CursorHand);
    Move(TopCard(6));
    EXPECT_EQ(Kit::ScreenCursor(), Kit::CursorArrow);
    Release(TopCard(6));
    // Dropping the run restores the default cursor.
    EXPECT_EQ(Kit::ScreenCursor(), Kit::CursorDefault);
}

} // namespace

namespace {

// ---- what the table shows after a move is what a fresh paint of the state shows ----

class VardelinPainted : public VardelinPlay {
protected:
    // The live table against the group's own full painter on the same state.
    std::string UnlikeAFreshPaint()
    {
        // The live canvas is copied, repainted in place from the state by the group's full
        // painter, and then restored, so the check leaves the shown table as it found it.
        QImage& shown = Form1->ImageStol->canvas().image();
        const QImage live = shown.copy();
        Group1::PaintTable1();
        const QImage fresh = shown.copy();
        shown = live;
        // Text of the pixel difference; "none" when the two images match.
        return Text(Difference(live, fresh));
    }
};

TEST_F(VardelinPainted, AStockTurnOntoTheEmptyWasteLeavesNoStripOfTheFlight)
{
    // The flight lands two pixels below where the first waste card is drawn.
    for (const auto& [width, height, zoom] : {std::tuple{760, 500, 1.0}, std::tuple{1520, 1000, 2.0}}) {
        SCOPED_TRACE(zoom);
        // Both a plain and a doubled window, at zoom 1 and 2.
        Table(VardelinSolo, 1, width, height, zoom);
        Form1->show(); // frames reach the table image only on a shown window
        SetStock({"3ч", "7п"});
        // A full paint first, so the only change made afterwards is the turn's flight and landing.
        Group1::PaintTable1();
        Click(Stock());
        ASSERT_EQ(WasteTop(), "7п");
        EXPECT_EQ(UnlikeAFreshPaint(), "none");
        Form1->hide();
    }
}

TEST_F(VardelinPainted, TheNextWasteCardSelectedIsMarkedOnAFreshPaint)
{
    // The first selection's mark went with its card's move; the second lies at its spot.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        SmallTable(mode);
        Form1->show();
        SetWaste({"5к", "9п", "8ч"});
        SetPile(6, {"9к"});
        Group1::PaintTable1();
        Click(Waste());
        Click(TopCard(6));
        ASSERT_EQ(WasteTop(), "9п");
        // Selecting the new waste top, 9п, must draw a mark that a fresh paint of the state also
        // draws.
        Click(Waste());
        ASSERT_EQ(SelectedPile, 9);
        EXPECT_EQ(UnlikeAFreshPaint(), "none");
        Form1->hide();
    }
}

} // namespace
