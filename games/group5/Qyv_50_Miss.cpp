// Miss Milligan: the table's mouse handling on the play kit. The deal, the painters, the
// move count and the won test are the group engine's.
#include "games/group5/Qyv_50_Miss.h"

#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "games/group5/Qyv_Help2_5.h"
#include "games/group5/Qyv_Help2_5_Play.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "games/kit/KitDrop.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPress.h"
#include "games/kit/KitTable.h"

#include <algorithm>
#include <vector>

namespace Group5 {

using namespace GameState;

namespace {

// A column holds at most this many cards after a drop (the stock may deal past it).
constexpr int MaxColumn = 30;

// The y of slot `slot` in column c, each slot one ColumnStep[c] lower: slot 1 sits at PosY[1] and
// slot 3 at PosY[1] + 2 * step. Because counts hold cards + 1, SlotY(c, PileCounts[c]) is the next
// free slot.
int SlotY(int c, int slot) { return PosY[1] + ColumnStep[c] * (slot - 1); }

// Card k + 1 lies on card k as an ordered run has it: the other colour, one lower.
bool Falls(int c, int k)
{
    // The card in slot k + 1 is passed as the Card and the one in slot k as its Target.
    return DemonFitsTableau(PileCards[c][k + 1], PileValues[c][k + 1], PileCards[c][k], PileValues[c][k]);
}

// True when slots row..top form one ordered run of at most 13 cards. A row of 0 or a row above the
// top slot gives false.
bool RunOrdered(int c, int row)
{
    const int top = TopSlot5(c);
    // The 13-card cap counts slots inclusively: top 20 with row 5 makes 16 cards and is refused,
    // while top 8 with row 3 makes 6.
    if (row < 1 || row > top || top - row + 1 > 13)
        return false;
    for (int k = row; k < top; ++k)
        if (!Falls(c, k))
            return false;
    return true;
}

// The top card of column c, or cards::Empty when the column has none. The static lets the
// reference outlive the call.
const TCardCode& TopCode(int c)
{
    static const TCardCode none = cards::Empty;
    const int top = TopSlot5(c);
    return top == 0 ? none : PileCards[c][top];
}

// StockCount is a card count here, not cards + 1, so 1..104 is exactly the range where
// StockCards[StockCount] is a real slot.
bool StockHolds() { return StockCount >= 1 && StockCount <= 104; }

// Every end shows the panel as a click-mode press does.
void EndTest() { EndTestAfter5(true); }

// One card onto every column in turn while the stock lasts; no move is counted.
void DealStock()
{
    // The loop stops as soon as the stock runs out: with 4 cards left, only columns 1-4 get one.
    for (int c = 1; c <= 10 && StockHolds(); ++c) {
        // The card is copied before its slot is cleared and the count lowered.
        const TCard5 card{StockCards[StockCount], StockValues[StockCount]};
        StockCards[StockCount] = cards::Empty;
        StockValues[StockCount] = cards::EmptyValue;
        --StockCount;
        // The stock is repainted before the flight, so the card visibly leaves the pile.
        RedrawKoloda5(1);
        if (Settings::MoveMode >= 1)
            Kit::FlyCard(AuxPile2X, AuxPile2Y, PosX[c], SlotY(c, PileCounts[c]), card.code);
        LayOnPile5(c, card);
        RedrawColumn5(c, 0);
        Kit::PlaySound("WavCardUp");
    }
    // Every column is refitted once, after all the dealing, rather than after each card.
    for (int c = 1; c <= 10; ++c)
        Refit5(c);
    DrawInfoPanel5();
    // Button8 is disabled by DealTable5 at each deal and is only turned back on here, once the
    // stock is empty.
    if (StockCount == 0 && Form1 && Form1->Button8)
        Form1->Button8->setEnabled(true);
}

// Lift starts a drag of slots row..top only when Kit::TakeUpDrag allows one. The run is copied
// bottom card first, and the frame spans from the row's card down to the bottom edge of the top
// card. The slots are cleared only inside the sprite callback.
void Lift(int c, int row, int X, int Y)
{
    if (!Kit::TakeUpDrag())
        return;
    const int top = TopSlot5(c);
    std::vector<TCardCode> run;
    std::vector<Byte> values;
    for (int k = row; k <= top; ++k) {
        run.push_back(PileCards[c][k]);
        values.push_back(PileValues[c][k]);
    }
    Kit::HoldRun(run, values, ColumnStep[c]);
    DragSourcePile = c;
    Kit::TLiftFrame frame = Kit::CardFrame(PosX[c], SlotY(c, row));
    frame.Bottom = SlotY(c, top) + CardHeight + CardInset;
    // The column keeps its step while the run is away.
    Kit::ShowDragSprite(frame, X, Y, true, [c, row, top] {
        for (int k = row; k <= top; ++k) {
            PileCards[c][k] = cards::Empty;
            PileValues[c][k] = cards::EmptyValue;
        }
        // With the run gone, row becomes the next free slot: lifting from row 4 leaves slots 1-3
        // and a count of 4.
        PileCounts[c] = row;
        RedrawColumn5(c, 0);
    });
}

// The run in the hand onto column c; the hand emptied.
void HandOntoColumn(int c)
{
    // The hand is scanned over its 13 slots and each held card is laid on column c in order, so
    // the bottom card of the run goes on first. Empty hand slots are skipped.
    for (int i = 1; i <= 13; ++i)
        if (HoldsCard5(DragCards[i]))
            LayOnPile5(c, {DragCards[i], DragValues[i]});
    Kit::ClearHeld();
}

// A source outside 1..10, such as 0 when no drag came from a column, leaves the hand as it is
// here.
void PutBack(int src)
{
    if (src < 1 || src > 10)
        return;
    HandOntoColumn(src);
    RedrawColumn5(src, 0);
}

// Drop has three outcomes: the hand goes onto a column, a single card goes onto a foundation, or
// the run returns to its source. Every branch then clears the hand and the drag state.
void Drop(int X, int Y, int pile, int kind)
{
    const int n = Kit::HeldCount();
    const int src = DragSourcePile;
    const QPoint corner = Kit::SpriteCorner(X, Y);
    // Only the bottom card of the hand is tested against the target's top card. The capacity test
    // counts the cards already there as PileCounts - 1: a column of 28 cards (count 29) with 3
    // held gives 31 and is refused.
    if (kind == MissColumn && MissFits(DragCards[1], TopCode(pile)) && PileCounts[pile] - 1 + n <= MaxColumn) {
        // The sprite is removed before the cards are laid and the column repainted.
        MissEndDrag(corner.x(), corner.y());
        HandOntoColumn(pile);
        Refit5(pile);
        if (src != pile && src >= 1 && src <= 10)
            Refit5(src);
        Kit::PlaySound("WavCardUp");
        // Dropping back onto the source column lays the cards again but counts no move.
        if (pile != src)
            ++MoveCounter;
        DrawInfoPanel5();
    } else if (kind == MissFoundation && n == 1 && MissFitsFoundation(DragCards[1], pile)) {
        MissEndDrag(corner.x(), corner.y());
        LayOnFoundation5(pile, {DragCards[1], DragValues[1]});
        Kit::ClearHeld();
        if (src >= 1 && src <= 10)
            Refit5(src);
        Kit::PlaySound("WavCardUp");
        ++MoveCounter;
        DrawInfoPanel5();
    } else {
        MissEndDrag(corner.x(), corner.y());
        // The cancel sound only plays when the release is far from the press, so a click that
        // barely moved puts the run back silently.
        if (Kit::FarFromPress(X, Y))
            Kit::PlaySound("WavCancel");
        PutBack(src);
    }
    Kit::ClearHeld();
    DragSourcePile = 0;
    DragActive = 0;
    // The release point is kept so that SendToFoundation can hit-test the card of a following
    // double click.
    LastUpX = X;
    LastUpY = Y;
}

// The double click's top card to the first foundation that takes it; true when it moved.
bool SendToFoundation()
{
    int c = 0, row = 0, kind = 0;
    // The card is found at the last mouse-up position, not at the double click itself.
    MissHitTest(LastUpX, LastUpY, c, row, kind);
    // Only a column's top card may go; a press on a covered card or a foundation gives false.
    if (kind != MissColumn || row == 0 || row != TopSlot5(c))
        return false;
    const TCard5 card{PileCards[c][row], PileValues[c][row]};
    const bool ace = card.code.rank() == cards::RankAce;
    // The first of the 8 foundations that fits is chosen. The card's value + 1 must equal the
    // foundation's count, so an Ace (value 0) needs count 1, an empty foundation. A 5 (value 4)
    // needs count 5, four cards laid, and the suit of that foundation's first card.
    const int f = Kit::FittingFoundation(Kit::TFoundationSearch::First, 8, [&](int g) {
        return (ace || card.code.suit() == FoundationCards[g][1].suit()) && card.value + 1 == FoundationCounts[g];
    });
    if (f == 0)
        return false;
    // The start of the flight is taken from the row before the card leaves the column.
    const int fromY = SlotY(c, row);
    TakePileTop5(c);
    Refit5(c);
    if (Settings::MoveMode >= 1)
        Kit::FlyCard(PosX[c], fromY, FoundationX[f], FoundationY, card.code);
    LayOnFoundation5(f, card);
    ++MoveCounter;
    DrawInfoPanel5();
    return true;
}

} // namespace

void MissHitTest(int X, int Y, int& Pile, int& Row, int& Kind)
{
    // All three outputs are zeroed first, so a point over nothing returns Kind 0.
    Pile = Row = Kind = 0;
    // The stock area is 12 pixels wider than a card, to cover its backs laid 2 pixels apart.
    if (X >= AuxPile2X && X <= AuxPile2X + CardWidth + 12 && Y >= AuxPile2Y && Y <= AuxPile2Y + CardHeight) {
        Kind = MissStock;
        return;
    }
    for (int f = 1; f <= 8; ++f)
        if (OnCard5(X, Y, FoundationX[f], FoundationY)) {
            Kind = MissFoundation;
            Pile = f;
            return;
        }
    for (int c = 1; c <= 10; ++c)
        if (OnCard5(X, Y, PosX[c], PosY[1] + ColumnStep[c] * (PileCounts[c] - 2))) {
            Kind = MissColumn;
            Pile = c;
            // Row is never below 1, so an empty column still answers as slot 1.
            Row = std::max(1, TopSlot5(c));
            return;
        }
    // A covered card answers on the strip of it that shows, whatever the column's length.
    for (int c = 1; c <= 10; ++c) {
        if (X < PosX[c] || X > PosX[c] + CardWidth)
            continue;
        const int top = TopSlot5(c);
        for (int j = 1; j < top; ++j)
            if (Y > SlotY(c, j) && Y < SlotY(c, j + 1) && HoldsCard5(PileCards[c][j])) {
                Kind = MissColumn;
                Pile = c;
                Row = j;
                return;
            }
    }
}

// The card's rank order is mapped so that order 12 gives 0 and any other order gives order + 1,
// and the result must equal the foundation's top slot. An empty foundation also demands an Ace; a
// filled one demands the suit of its first card.
bool MissFitsFoundation(const TCardCode& Card, int f)
{
    if (!HoldsCard5(Card) || f < 1 || f > 8)
        return false;
    const int order = cards::rankOrder(Card.rank());
    const int index = order == 12 ? 0 : order + 1;
    const int onIt = FoundationTop5(f);
    if (index != onIt)
        return false;
    return onIt == 0 ? Card.rank() == cards::RankAce : Card.suit() == FoundationCards[f][1].suit();
}

// The coordinates are ignored; only the drag sprite is taken away.
void MissEndDrag(int /*X*/, int /*Y*/) { Kit::RemoveDragSprite(); }

// Press timing starts before the hit test. A lift only happens on a held card whose run up to the
// top is ordered.
void MissMouseDown(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    if (!Kit::BeginPress(Button))
        return;
    Kit::StartPressTiming();
    int c = 0, row = 0, kind = 0;
    MissHitTest(X, Y, c, row, kind);
    if (kind == MissColumn && HoldsCard5(PileCards[c][row]) && RunOrdered(c, row))
        Lift(c, row, X, Y);
}

void MissMouseMove(platform::ShiftState /*Shift*/, int X, int Y)
{
    // Nothing is shown while RoundPhase is 1, which DealRound5 sets for a new deal, or once the
    // game is over.
    if (RoundPhase == 1 || GameOver)
        return;
    if (OnCard5(X, Y, AuxPile2X, AuxPile2Y))
        Kit::SetTableHint(QString::number(StockCount));
    else
        Kit::TableHintOff();
    int c = 0, row = 0, kind = 0;
    MissHitTest(X, Y, c, row, kind);
    // During a drag the cursor tells whether the spot under it takes the hand, using Drop's fit
    // tests.
    if (DragActive) {
        const bool takes = (kind == MissColumn && MissFits(DragCards[1], TopCode(c)))
                           || (kind == MissFoundation && Kit::HeldCount() == 1 && MissFitsFoundation(DragCards[1], c));
        Kit::SetScreenCursor(takes ? Kit::CursorHand : Kit::CursorArrow);
        return;
    }
    // Without a drag, the hand shows over a stock that can deal or over a run that can be lifted.
    const bool hand = (kind == MissStock && StockHolds())
                      || (kind == MissColumn && HoldsCard5(PileCards[c][row]) && RunOrdered(c, row));
    Kit::SetTableCursor(hand ? Kit::CursorHand : Kit::CursorArrow);
}

void MissMouseUp(platform::MouseButton /*Button*/, platform::ShiftState /*Shift*/, int X, int Y)
{
    Kit::RestoreScreenCursor();
    int pile = 0, row = 0, kind = 0;
    MissHitTest(X, Y, pile, row, kind);
    // A click on the stock deals and returns at once, skipping the panel and the end test below.
    if (kind == MissStock && !DragActive && StockHolds()) {
        DealStock();
        return;
    }
    if (DragActive)
        Drop(X, Y, pile, kind);
    // The panel is repainted and the end test runs after every other release, whether or not a
    // drop took place.
    DrawInfoPanel5();
    EndTest();
}

void MissDblClick()
{
    // The source is read first, because the callback resets DragSourcePile. A drag still under way
    // gives its run back to that column.
    const int src = DragSourcePile;
    Kit::EndDragOnDoubleClick([src] {
        PutBack(src);
        DragSourcePile = 0;
    });
    // The end test runs only when no card went to a foundation.
    if (!SendToFoundation())
        EndTest();
}

} // namespace Group5
