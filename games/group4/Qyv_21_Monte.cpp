// Monte Carlo and Monte Carlo by Suit: the table handlers and the closing of the gaps.
#include "games/group4/Qyv_21_Monte.h"

#include "games/group4/Group4Kit.h"

#include "foundation/CardDrawing.h"
#include "foundation/Settings.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPress.h"
#include "games/kit/KitTable.h"
#include "platform/PictureControl.h"

#include <array>
#include <cstdlib>

namespace Group4 {

using namespace GameState;

namespace {

// The grid has 6 columns of 4 rows, 24 places in all.
constexpr int Columns = 6;
constexpr int Rows = 4;

bool HoldsCard(const TCardCode& c) { return !(c == cards::Empty); }
// Out-of-range indices, such as the 0 used for no selection, count as holding no card.
bool Holds(int p, int s) { return p >= 1 && p <= Columns && s >= 1 && s <= Rows && HoldsCard(PileCards[p][s]); }
bool InRect(int X, int Y, int x, int y, int w, int h) { return X >= x && X <= x + w && Y >= y && Y <= y + h; }

// Reading order: place k (1..24) is row (k - 1) / 6 + 1, column (k - 1) % 6 + 1.
int ColumnOf(int k) { return (k - 1) % Columns + 1; }
int RowOf(int k) { return (k - 1) / Columns + 1; }
bool HoldsAt(int k) { return Holds(ColumnOf(k), RowOf(k)); }

// The stock holds cards while ExtraPileCount is between 1 and 104.
bool StockHolds() { return ExtraPileCount >= 1 && ExtraPileCount <= 104; }

void EmptyPlace(int p, int s)
{
    PileCards[p][s] = cards::Empty;
    PileValues[p][s] = cards::EmptyValue;
}

void Place(int p, int s, const TCardCode& card, int value)
{
    PileCards[p][s] = card;
    PileValues[p][s] = static_cast<Byte>(value);
}

// Both places must hold a card before MonteMatch compares them.
bool Matches(int p, int s, const TCardCode& card, int value)
{
    return Holds(p, s) && HoldsCard(card) && MonteMatch(PileCards[p][s], PileValues[p][s], card, value);
}

// The discard pile keeps only the card it shows, so a table painted afresh shows it too.
void DrawDiscardTop()
{
    DiscardCards[1] = TargetCard;
    DiscardValues[1] = static_cast<Byte>(TargetValue);
    RedrawFoundation4(0);
}

// The held card, written over T, leaves T for the discard pile; then the grid closes.
void RemoveOnto(int tp, int ts)
{
    // The two refreshes first show the held card landing on T, then the place emptied; the pile is
    // closed only after the discard shows the card, and the panel is updated last.
    Place(tp, ts, TargetCard, TargetValue);
    RedrawColumn4(tp, ts);
    RefreshTable4();
    EmptyPlace(tp, ts);
    RedrawColumn4(tp, ts);
    RefreshTable4();
    if (Settings::MoveMode >= 1)
        Kit::FlyCard(GridX[tp][ts], GridY[tp][ts], AuxPile1X, AuxPile1Y, TargetCard, 1, 0);
    DrawDiscardTop();
    ClearDrag4();
    Kit::PlaySound("WavCardUp");
    MonteConsolidate();
    DrawInfoPanel4();
}

void ClickRemoval(int sp, int ss, int tp, int ts)
{
    // The source card goes into the hand, so TargetCard below is that card; it flies to the target
    // only in move mode 1, then RemoveOnto finishes and the selection is cleared.
    Kit::HoldOneCard(PileCards[sp][ss], PileValues[sp][ss]);
    EmptyPlace(sp, ss);
    RedrawColumn4(sp, ss);
    RefreshTable4();
    if (Settings::MoveMode == 1)
        Kit::FlyCard(GridX[sp][ss], GridY[sp][ss], GridX[tp][ts], GridY[tp][ts], TargetCard, 1, 0);
    RemoveOnto(tp, ts);
    SelectedPile = 0;
    SelectedSlot = 0;
}

// A card is put back only when the drag source is a real grid place; the drag state is cleared
// either way.
void PutBack(int X, int Y)
{
    const int p = DragSourcePile;
    const int s = DragSourceSlot;
    if (p >= 1 && p <= Columns && s >= 1 && s <= Rows) {
        FlyBack4(X, Y, GridX[p][s], GridY[p][s], Kit::TFlyBack::BeyondTwenty);
        Place(p, s, TargetCard, TargetValue);
        RedrawColumn4(p, s);
        RefreshTable4();
    }
    ClearDrag4();
}

// The place under the dragged card's corner, the last in column-major order.
bool DropPlace(int X, int Y, int& p, int& s)
{
    std::array<QPoint, Columns * Rows> corners;
    for (int i = 1; i <= Columns; ++i)
        for (int j = 1; j <= Rows; ++j)
            corners[std::size_t((i - 1) * Rows + j - 1)] = QPoint(GridX[i][j], GridY[i][j]);
    const int k = DropPlace4(X, Y, corners);
    if (k < 1)
        return false;
    p = (k - 1) / Rows + 1;
    s = (k - 1) % Rows + 1;
    return true;
}

// The area runs from place (1, 1) to column 6's right edge and row 4's bottom, so clicks in gaps
// between cards count as in the grid.
bool InGridArea(int X, int Y)
{
    return InRect(X, Y, GridX[1][1], GridY[1][1], GridX[6][1] + CardWidth - GridX[1][1],
                  GridY[1][4] + CardHeight - GridY[1][1]);
}

void EndTest()
{
    // The stuck test is given a check that is true while the last place, column 6 row 4, is empty.
    EndWhenStuck4(false, [] { return !Holds(Columns, Rows); });
}

} // namespace

// Monte Carlo by Suit pairs cards of one suit; the other game pairs equal values.
bool MonteMatch(const TCardCode& a, int valueA, const TCardCode& b, int valueB)
{
    if (CurrentGameId == MonteCarloBySuit)
        return a.suit() == b.suit();
    return valueA == valueB;
}

// True for the eight surrounding places, diagonals included, never the place itself: (2, 2) and
// (3, 3) are neighbours, (2, 2) and (4, 2) are not.
bool MonteNeighbours(int p1, int s1, int p2, int s2)
{
    return !(p1 == p2 && s1 == s2) && std::abs(p1 - p2) <= 1 && std::abs(s1 - s2) <= 1;
}

// Each matching place overwrites the last, so where card rectangles overlap the highest column and
// row win; cardsOnly skips empty places. Returns whether any place was hit.
bool MontePlaceAt(int X, int Y, bool cardsOnly, int& p, int& s)
{
    p = 0;
    s = 0;
    for (int i = 1; i <= Columns; ++i)
        for (int j = 1; j <= Rows; ++j)
            if ((!cardsOnly || Holds(i, j)) && InRect(X, Y, GridX[i][j], GridY[i][j], CardWidth, CardHeight)) {
                p = i;
                s = j;
            }
    return p != 0;
}

// Scanned in reading order: closing is possible while any place is empty and the stock holds
// cards, or, with the stock empty, while some empty place comes after a card.
bool MonteCanConsolidate()
{
    bool anyEmpty = false;
    bool gapAfterCard = false;
    bool cardSeen = false;
    for (int k = 1; k <= Columns * Rows; ++k) {
        if (HoldsAt(k)) {
            cardSeen = true;
        } else {
            anyEmpty = true;
            gapAfterCard = gapAfterCard || cardSeen;
        }
    }
    return (anyEmpty && StockHolds()) || (gapAfterCard && ExtraPileCount <= 0);
}

// Each pass finds the last empty place and fills it from the nearest card before it, or from the
// top of the stock when no card precedes it. With place 10 the only gap and the stock empty, card
// 9 moves to 10, then 8 to 9, and so on until place 1 is empty and nothing is left to close.
void MonteConsolidate()
{
    const int speedAdd = 1;
    while (MonteCanConsolidate()) {
        int gap = Columns * Rows;
        while (gap >= 1 && HoldsAt(gap))
            --gap;
        if (gap < 1)
            break;
        int card = gap - 1;
        while (card >= 1 && !HoldsAt(card))
            --card;
        const int gp = ColumnOf(gap);
        const int gs = RowOf(gap);
        if (card >= 1) {
            const int cp = ColumnOf(card);
            const int cs = RowOf(card);
            const TCardCode code = PileCards[cp][cs];
            Place(gp, gs, code, PileValues[cp][cs]);
            EmptyPlace(cp, cs);
            RedrawColumn4(cp, cs);
            RefreshTable4();
            if (Settings::MoveMode >= 1)
                Kit::FlyCard(GridX[cp][cs], GridY[cp][cs], GridX[gp][gs], GridY[gp][gs], code, 1, 0, speedAdd);
        } else if (StockHolds()) {
            // The dealt slot keeps its stale copy; only slots 1..ExtraPileCount count.
            const TCardCode code = StockCards[ExtraPileCount];
            Place(gp, gs, code, StockValues[ExtraPileCount]);
            // The stock shrinks by one; its top is always slot ExtraPileCount.
            --ExtraPileCount;
            RedrawStockWaste4();
            RefreshTable4();
            if (Settings::MoveMode >= 1)
                Kit::FlyCard(AuxPile2X, AuxPile2Y, GridX[gp][gs], GridY[gp][gs], code, 1, 0, speedAdd);
        } else {
            break;
        }
        RedrawColumn4(gp, gs);
        RefreshTable4();
    }
}

void MonteMouseDown(platform::MouseButton, platform::ShiftState, int X, int Y)
{
    // A card in the hand stays there whatever button is pressed meanwhile.
    if (Kit::PressWhileDragging())
        return;
    Kit::StartPressTiming();
    int p = 0, s = 0;
    // Only move mode 2 picks a card up on press, and only from a place that holds one.
    if (Settings::MoveMode != 2 || !MontePlaceAt(X, Y, true, p, s))
        return;
    DragSourcePile = p;
    DragSourceSlot = s;
    // The source place is emptied and redrawn through the callback given to LiftOneCard4.
    LiftOneCard4(GridX[p][s], GridY[p][s], PileCards[p][s], PileValues[p][s], X, Y, [p, s] {
        EmptyPlace(p, s);
        RedrawColumn4(p, s);
    }, 1);
}

void MonteMouseMove(platform::ShiftState, int X, int Y)
{
    const bool drag = DragActive != 0;
    const int mode = Settings::MoveMode;
    int d = 0, c = 0;
    MontePlaceAt(X, Y, true, d, c);
    bool hand = false;
    // Over a card the hand shows when a drag could start, or in click mode when nothing is
    // selected yet.
    if (d != 0 && ((!drag && mode == 2) || (mode <= 1 && SelectedPile == 0)))
        hand = true;
    // The hand shows a match, neighbour or not.
    if (d != 0 && mode <= 1 && Holds(SelectedPile, SelectedSlot)
        && Matches(d, c, PileCards[SelectedPile][SelectedSlot], PileValues[SelectedPile][SelectedSlot]))
        hand = true;
    // During a drag the hand shows over any card that matches the held card.
    if (d != 0 && drag && Matches(d, c, TargetCard, TargetValue))
        hand = true;
    Kit::SetTableCursor(hand ? Kit::CursorHand : Kit::CursorArrow);
}

void MonteMouseUp(platform::MouseButton, platform::ShiftState, int X, int Y)
{
    const bool dragging = DragActive != 0;
    if (dragging)
        Kit::RemoveDragSprite();
    int hp = 0, hs = 0;
    MontePlaceAt(X, Y, false, hp, hs);
    // In click modes within the grid, a first click selects a card, a second on it deselects, and
    // a click on a matching neighbour removes the pair.
    if (Settings::MoveMode <= 1 && !dragging && InGridArea(X, Y)) {
        const bool selected = Holds(SelectedPile, SelectedSlot);
        // A click that hits no card leaves the selection as it is.
        if (hp != 0 && !selected && Holds(hp, hs)) {
            SelectCard4(GridX[hp][hs], GridY[hp][hs]);
            SelectedPile = hp;
            SelectedSlot = hs;
        } else if (hp != 0 && selected && hp == SelectedPile && hs == SelectedSlot) {
            DeselectCard4(GridX[hp][hs], GridY[hp][hs]);
            SelectedPile = 0;
            SelectedSlot = 0;
        } else if (hp != 0 && selected && MonteNeighbours(SelectedPile, SelectedSlot, hp, hs)
                   && Matches(hp, hs, PileCards[SelectedPile][SelectedSlot], PileValues[SelectedPile][SelectedSlot])) {
            ClickRemoval(SelectedPile, SelectedSlot, hp, hs);
        }
        EndTest();
        return;
    }
    if (dragging) {
        int tp = 0, ts = 0;
        // A drop counts only in mode 2, on a neighbour of the source that matches; anything else
        // flies the card back.
        if (Settings::MoveMode == 2 && DropPlace(X, Y, tp, ts)
            && MonteNeighbours(DragSourcePile, DragSourceSlot, tp, ts) && Matches(tp, ts, TargetCard, TargetValue))
            RemoveOnto(tp, ts);
        else
            PutBack(X, Y);
        EndTest();
        return;
    }
    // Releases outside both cases only clear the drag flag, and every path ends with the stuck
    // test.
    DragActive = 0;
    EndTest();
}

void MonteDblClick() {}

} // namespace Group4
