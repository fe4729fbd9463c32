// Pyramid (423), Pyramid-Infinity (426) and Open Pyramid (437): the handlers of the grid
// removal games.
#include "games/group4/Qyv_23_Pyramid.h"

#include "games/group4/Group4Kit.h"

#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPress.h"
#include "games/kit/KitTable.h"
#include "platform/PictureControl.h"

#include <vector>

namespace Group4 {

using namespace GameState;

namespace {

// Value of SelectedPile and DragSourcePile that stands for the waste. It lies outside the grid's
// columns 1..13, so OnGrid never accepts it.
constexpr int WastePile = 20;

bool HoldsCard(const TCardCode& c) { return !(c == cards::Empty); }
bool IsKing(const TCardCode& c) { return c.rank() == cards::RankKing; }
// WasteCount is the number of cards plus one, so the waste holds a card only from 2 up. For
// example, 2 means one card, in WasteCards[1]. The bound 105 keeps WasteCount - 1 within slot 104.
bool WasteHolds() { return WasteCount > 1 && WasteCount <= 105; }
bool InRect(int X, int Y, int x, int y, int w, int h) { return X >= x && X <= x + w && Y >= y && Y <= y + h; }
// The grid is 13 columns by 7 rows, counted from 1.
bool OnGrid(int c, int r) { return c >= 1 && c <= 13 && r >= 1 && r <= 7; }

void Refresh()
{
    if (auto* t = Kit::TableImage())
        t->update();
}

// Clears all three parallel arrays, so the place reads as empty, with no value and not free.
void EmptyPlace(int c, int r)
{
    PileCards[c][r] = cards::Empty;
    PileValues[c][r] = cards::EmptyValue;
    PileFaceUp[c][r] = 0;
}

// The waste's top into the hand, its slot emptied.
void TakeWasteTop()
{
    // The caller must have checked WasteHolds(). The top card sits at WasteCount - 1, because the
    // count runs one ahead.
    Kit::HoldOneCard(WasteCards[WasteCount - 1], WasteValues[WasteCount - 1]);
    WasteCards[WasteCount - 1] = cards::Empty;
    WasteValues[WasteCount - 1] = cards::EmptyValue;
    --WasteCount;
}

void PutOnWaste(const TCardCode& card, int value)
{
    // The card is dropped without notice when the count is out of range. A count of 105 already
    // means 104 cards.
    if (WasteCount < 1 || WasteCount > 104)
        return;
    // Writes one past the top. With WasteCount 1 (empty), the card goes to slot 1 and the count
    // becomes 2.
    WasteCards[WasteCount] = card;
    WasteValues[WasteCount] = static_cast<Byte>(value);
    ++WasteCount;
}

// The waste's top or the card of (c, r) into the hand, its place emptied; (fromX,
// fromY) where it lay.
void TakeIntoHand(bool fromWaste, int c, int r, int& fromX, int& fromY)
{
    if (fromWaste) {
        TakeWasteTop();
        // AuxPile1 is the waste's place, the same rectangle that OnWaste4 tests.
        fromX = AuxPile1X;
        fromY = AuxPile1Y;
        return;
    }
    Kit::HoldOneCard(PileCards[c][r], PileValues[c][r]);
    EmptyPlace(c, r);
    fromX = GridX[c][r];
    fromY = GridY[c][r];
}

// Whatever is selected, unmarked (the repaint that follows takes the frame off).
void ClearSelection()
{
    SelectedPile = 0;
    SelectedSlot = 0;
}

// The removal is complete: the discard entry, the table repainted, the hand emptied.
void FinishRemoval()
{
    AddDiscard4();
    RepaintGrid4();
    Refresh();
    ClearDrag4();
    Kit::PlaySound("WavCardUp");
    DrawInfoPanel4();
}

void EndTest(const TGridGame& g)
{
    // Once the round is over, no further result is taken.
    if (GameOver)
        return;
    int count = 0;
    const bool stuck = CountMoves4(count);
    // Only Pyramid (endsLost) ends when CountMoves4 returns true, with GameWon deciding the
    // result. The turning-back games end only on a win.
    if (g.endsLost) {
        if (stuck)
            EndGame4(GameWon != 0);
    } else if (GameWon) {
        EndGame4(true);
    }
}

// A King removed on the press, from the waste (col 0) or from the grid.
void RemoveKing(const TGridGame& g, int c, int r)
{
    // The mark is dropped first, so a King taken while something is selected leaves no stale
    // selection.
    ClearSelection();
    int fromX = 0, fromY = 0;
    // Column 0 is the waste here, unlike the WastePile code that the other removals use.
    TakeIntoHand(c == 0, c, r, fromX, fromY);
    RepaintGrid4();
    if (Settings::MoveMode >= 1)
        FlyToDiscard4(fromX, fromY);
    // A King from the waste uncovers nothing in the grid.
    if (c != 0)
        FreeAfterRemoval(g, c, r);
    FinishRemoval();
    // Set for every King removal, grid ones included. GridMouseUp then ignores the release of this
    // press unless a card is being dragged.
    WasteKingTaken = 1;
}

// The selected card S (a grid place, or the waste top when sc is WastePile) flies onto
// T and both leave.
void RemovePair(const TGridGame& g, int sc, int sr, int tc, int tr)
{
    int fromX = 0, fromY = 0;
    TakeIntoHand(sc == WastePile, sc, sr, fromX, fromY);
    // The card flies onto T only in move mode 1. In mode 0 both cards simply vanish, and in mode 2
    // this path is not used.
    if (Settings::MoveMode == 1) {
        RepaintGrid4();
        Kit::FlyCard(fromX, fromY, GridX[tc][tr], GridY[tc][tr], TargetCard, 1, 0);
    }
    // T is emptied only after the flight, so the flying card lands on a card that is still drawn.
    EmptyPlace(tc, tr);
    if (Settings::MoveMode == 1) {
        RepaintGrid4();
        FlyToDiscard4(GridX[tc][tr], GridY[tc][tr]);
    }
    // S was already emptied by TakeIntoHand. So a card covered exactly by S and T is freed by
    // whichever of the two calls runs.
    FreeAfterRemoval(g, tc, tr);
    if (sc != WastePile)
        FreeAfterRemoval(g, sc, sr);
    ClearSelection();
    FinishRemoval();
}

// The lifted card dropped on T: both leave.
void RemoveDropped(const TGridGame& g, int tc, int tr)
{
    // The dragged card already left its place when it was lifted, so only T is emptied here.
    EmptyPlace(tc, tr);
    RepaintGrid4();
    FlyToDiscard4(GridX[tc][tr], GridY[tc][tr]);
    FreeAfterRemoval(g, tc, tr);
    // A card lifted from the waste frees nothing in the grid.
    if (DragSourcePile != WastePile && OnGrid(DragSourcePile, DragSourceSlot))
        FreeAfterRemoval(g, DragSourcePile, DragSourceSlot);
    FinishRemoval();
}

void PutBack(int X, int Y)
{
    // The card returns to the waste top, or to its grid place marked free again. It could only
    // have been lifted while free.
    if (DragSourcePile == WastePile) {
        FlyBack4(X, Y, AuxPile1X, AuxPile1Y);
        PutOnWaste(TargetCard, TargetValue);
    } else if (OnGrid(DragSourcePile, DragSourceSlot)) {
        const int c = DragSourcePile;
        const int r = DragSourceSlot;
        FlyBack4(X, Y, GridX[c][r], GridY[c][r]);
        PileCards[c][r] = TargetCard;
        PileValues[c][r] = static_cast<Byte>(TargetValue);
        PileFaceUp[c][r] = 1;
    }
    RepaintGrid4();
    Refresh();
    ClearDrag4();
}

// The grid place under the dragged card's corner, the last in column-major order.
bool DropTarget(const TGridGame& g, int X, int Y, int& col, int& row)
{
    std::vector<QPoint> corners;
    std::vector<GridPlace> at;
    for (int c = 1; c <= 13; ++c)
        for (int r = 1; r <= 7; ++r)
            if (IsGridPlace4(g.game, c, r)) {
                corners.emplace_back(GridX[c][r], GridY[c][r]);
                at.push_back({c, r});
            }
    // The place found may be empty or covered. GridMouseUp checks HoldsCard and PileFaceUp
    // afterwards.
    const int k = DropPlace4(X, Y, corners);
    if (k < 1)
        return false;
    col = at[std::size_t(k - 1)].col;
    row = at[std::size_t(k - 1)].row;
    return true;
}

void TurnStock(const TGridGame& g)
{
    ClearSelection();
    // Unlike the waste, the stock's top card sits at StockCards[StockCount] itself.
    Kit::HoldOneCard(StockCards[StockCount], StockValues[StockCount]);
    StockCards[StockCount] = cards::Empty;
    StockValues[StockCount] = cards::EmptyValue;
    --StockCount;
    RedrawStockWaste4();
    if (Settings::MoveMode >= 1)
        Kit::FlyCard(AuxPile2X + 12, AuxPile2Y, AuxPile1X, AuxPile1Y, TargetCard, 1, 1);
    PutOnWaste(TargetCard, TargetValue);
    Kit::ClearHeld();
    RepaintGrid4();
    Refresh();
    DrawInfoPanel4();
    Kit::PlaySound("WavCardUp", true);
    // In the turning-back games, Button8 is enabled once the stock runs empty.
    if (g.turnsBack && StockCount == 0 && Form1 && Form1->Button8)
        Form1->Button8->setEnabled(true);
}

// The waste back onto the stock, the first card turned becoming the stock's top again.
void TurnBack()
{
    ClearSelection();
    // The waste top is pushed first and lands deepest. Waste slot 1, the first card turned, is
    // pushed last and becomes the stock's top. The loop stops at 104 stock cards.
    while (WasteHolds() && StockCount < 104) {
        ++StockCount;
        StockCards[StockCount] = WasteCards[WasteCount - 1];
        StockValues[StockCount] = WasteValues[WasteCount - 1];
        WasteCards[WasteCount - 1] = cards::Empty;
        WasteValues[WasteCount - 1] = cards::EmptyValue;
        --WasteCount;
    }
    // GridMouseUp and GridMouseMove allow a turn-back only while PassCount < LastPass.
    ++PassCount;
    RepaintGrid4();
    Refresh();
    DrawInfoPanel4();
    Kit::PlaySound("WavStopka");
}

int SelectedValue()
{
    // Returns -100 when the selection holds no card. GridPair would then need a partner value of
    // 111.
    if (SelectedPile == WastePile)
        return WasteHolds() ? WasteValues[WasteCount - 1] : -100;
    if (OnGrid(SelectedPile, SelectedSlot) && HoldsCard(PileCards[SelectedPile][SelectedSlot]))
        return PileValues[SelectedPile][SelectedSlot];
    return -100;
}

} // namespace

TGridGame GridGameOf(int game)
{
    TGridGame g;
    g.game = game;
    // The two flags are always opposite. Pyramid ends lost when stuck, while Pyramid-Infinity and
    // Open Pyramid turn the waste back instead.
    g.turnsBack = game != Pyramid;
    g.endsLost = game == Pyramid;
    return g;
}

// Two cards pair when their values add up to 11, for example 4 and 7.
bool GridPair(int valueA, int valueB) { return valueA + valueB == 11; }

bool GridCovered(int col, int row)
{
    // A place is covered by the two places diagonally below it, (col - 1, row + 1) and (col + 1,
    // row + 1). Row 7 has nothing below it. For example, (7, 6) is covered while (6, 7) or (8, 7)
    // holds a card.
    if (row >= 7)
        return false;
    return (OnGrid(col - 1, row + 1) && HoldsCard(PileCards[col - 1][row + 1]))
        || (OnGrid(col + 1, row + 1) && HoldsCard(PileCards[col + 1][row + 1]));
}

void FreeAfterRemoval(const TGridGame& g, int col, int row)
{
    // Row 1 has no places above it to uncover.
    if (row < 2)
        return;
    // Only the two places diagonally above can be uncovered. Their flag is only ever set here,
    // never cleared.
    for (const int c : {col - 1, col + 1})
        if (OnGrid(c, row - 1) && IsGridPlace4(g.game, c, row - 1) && !GridCovered(c, row - 1))
            PileFaceUp[c][row - 1] = 1;
}

bool FreeCardAt(const TGridGame& g, int X, int Y, int& col, int& row)
{
    col = 0;
    row = 0;
    // The loop does not stop at a hit. Where cards overlap, the last match in column-major order
    // wins. With no hit, col stays 0 and the result is false.
    for (int c = 1; c <= 13; ++c)
        for (int r = 1; r <= 7; ++r)
            if (IsGridPlace4(g.game, c, r) && HoldsCard(PileCards[c][r]) && PileFaceUp[c][r] == 1
                && InRect(X, Y, GridX[c][r], GridY[c][r], CardWidth, CardHeight)) {
                col = c;
                row = r;
            }
    return col != 0;
}

bool OnWaste4(int X, int Y) { return InRect(X, Y, AuxPile1X, AuxPile1Y, CardWidth, CardHeight); }

// The same 12-pixel widening as the flight start in TurnStock.
bool InStockArea4(int X, int Y) { return InRect(X, Y, AuxPile2X, AuxPile2Y, CardWidth + 12, CardHeight); }

void GridMouseDown(const TGridGame& g, int X, int Y)
{
    // A card in the hand stays there whatever button is pressed meanwhile.
    if (Kit::PressWhileDragging())
        return;
    Kit::SaveScreenCursor();
    Kit::StartPressTiming();
    int hc = 0, hr = 0;
    FreeCardAt(g, X, Y, hc, hr);
    bool removed = false;
    // A King on the waste is checked before a King in the grid. A King leaves on the press itself,
    // with no partner.
    if (WasteHolds() && OnWaste4(X, Y) && IsKing(WasteCards[WasteCount - 1])) {
        RemoveKing(g, 0, 0);
        removed = true;
    } else if (hc != 0 && IsKing(PileCards[hc][hr])) {
        RemoveKing(g, hc, hr);
        removed = true;
    }
    // In move mode 2, a press that removed nothing lifts the free card under it, or else the waste
    // top. The callback empties the source place.
    if (!removed && Settings::MoveMode == 2) {
        if (hc != 0) {
            DragSourcePile = hc;
            DragSourceSlot = hr;
            LiftOneCard4(GridX[hc][hr], GridY[hc][hr], PileCards[hc][hr], PileValues[hc][hr], X, Y, [&] {
                EmptyPlace(hc, hr);
                RepaintGrid4();
            });
        } else if (WasteHolds() && OnWaste4(X, Y)) {
            DragSourcePile = WastePile;
            DragSourceSlot = 0;
            LiftOneCard4(AuxPile1X, AuxPile1Y, WasteCards[WasteCount - 1], WasteValues[WasteCount - 1], X, Y,
                         [] {
                             WasteCards[WasteCount - 1] = cards::Empty;
                             WasteValues[WasteCount - 1] = cards::EmptyValue;
                             --WasteCount;
                             RedrawStockWaste4();
                         });
        }
    }
    // While a card is in the hand, the end test waits for the release.
    if (!DragActive)
        EndTest(g);
}

void GridMouseMove(const TGridGame& g, int X, int Y)
{
    // Publishes the stock count as a property of the table image for the stock hint.
    if (auto* t = Kit::TableImage())
        t->setProperty(Kit::StockHintProperty, QString::number(StockCount));
    Kit::SetStockHint(InStockArea4(X, Y));
    int d = 0, dr = 0;
    FreeCardAt(g, X, Y, d, dr);
    const bool drag = DragActive != 0;
    Kit::SetTableCursor(Kit::CursorArrow);
    // During a drag, only the screen cursor is set. It shows a hand over a free card whose value
    // pairs with the held card's TargetValue.
    if (drag) {
        const bool pairs = d != 0 && GridPair(PileValues[d][dr], TargetValue);
        Kit::SetScreenCursor(pairs ? Kit::CursorHand : Kit::CursorArrow);
        return;
    }
    bool hand = false;
    // The stock can be used when it has cards, or when a turn-back is allowed and passes remain.
    if (InStockArea4(X, Y) && (StockCount > 0 || (g.turnsBack && WasteHolds() && PassCount < LastPass)))
        hand = true;
    // The waste can be clicked when nothing is selected, or when the waste itself is selected to
    // be unmarked.
    if (InRect(X, Y, AuxPile1X, AuxPile1Y, CardWidth + 12, CardHeight) && WasteHolds()
        && (SelectedPile == 0 || SelectedPile == WastePile))
        hand = true;
    if (d != 0 && (Settings::MoveMode == 2 || (Settings::MoveMode <= 1 && SelectedPile == 0)))
        hand = true;
    // With a selection in modes 0 and 1, a hand shows over a card that pairs with it, or over the
    // selected card itself (to unmark it).
    if (d != 0 && Settings::MoveMode <= 1 && SelectedPile != 0
        && (GridPair(SelectedValue(), PileValues[d][dr]) || (SelectedPile == d && SelectedSlot == dr)))
        hand = true;
    if (hand)
        Kit::SetTableCursor(Kit::CursorHand);
}

void GridMouseUp(const TGridGame& g, int X, int Y)
{
    // The cursor and drag sprite are cleared before the King check, so even an ignored release
    // leaves no sprite behind.
    Kit::RestoreScreenCursor();
    const bool dragging = DragActive != 0;
    if (dragging)
        Kit::RemoveDragSprite();
    // The release of a press that removed a King: the card it freed stays unselected.
    // A card in the hand still goes where the release puts it.
    if (WasteKingTaken) {
        WasteKingTaken = 0;
        if (!dragging)
            return;
    }
    int hc = 0, hr = 0;
    FreeCardAt(g, X, Y, hc, hr);
    // In modes 0 and 1, a click on the waste marks its top when nothing is selected, or unmarks it
    // when the waste is already the selection.
    if (Settings::MoveMode <= 1 && !dragging && OnWaste4(X, Y)) {
        if (SelectedPile == 0 && WasteHolds()) {
            SelectCard4(AuxPile1X, AuxPile1Y);
            SelectedPile = WastePile;
        } else if (SelectedPile == WastePile) {
            DeselectCard4(AuxPile1X, AuxPile1Y);
            ClearSelection();
        }
        EndTest(g);
        return;
    }
    // A click on a free card selects it, unselects it, or removes it with a pairing selection. A
    // card that does not pair leaves the selection unchanged.
    if (hc != 0 && Settings::MoveMode <= 1 && !dragging) {
        if (SelectedPile == 0) {
            SelectCard4(GridX[hc][hr], GridY[hc][hr]);
            SelectedPile = hc;
            SelectedSlot = hr;
        } else if (SelectedPile == hc && SelectedSlot == hr) {
            DeselectCard4(GridX[hc][hr], GridY[hc][hr]);
            ClearSelection();
        } else if (SelectedPile != WastePile && GridPair(SelectedValue(), PileValues[hc][hr])) {
            RemovePair(g, SelectedPile, SelectedSlot, hc, hr);
        } else if (SelectedPile == WastePile && GridPair(SelectedValue(), PileValues[hc][hr])) {
            RemovePair(g, WastePile, 0, hc, hr);
        }
        EndTest(g);
        return;
    }
    if (dragging) {
        int tc = 0, tr = 0;
        // Only a free, occupied place whose value pairs with the held card takes the drop.
        // Anything else flies back.
        if (Settings::MoveMode == 2 && DropTarget(g, X, Y, tc, tr) && HoldsCard(PileCards[tc][tr]) && PileFaceUp[tc][tr] == 1
            && GridPair(PileValues[tc][tr], TargetValue))
            RemoveDropped(g, tc, tr);
        else
            PutBack(X, Y);
        EndTest(g);
        return;
    }
    DragActive = 0;
    // A plain click on the stock turns one card. Once the stock is empty, a turning-back game
    // moves the waste back while passes remain.
    if (InStockArea4(X, Y) && StockCount > 0 && StockCount <= 104) {
        TurnStock(g);
    } else if (g.turnsBack && InStockArea4(X, Y) && StockCount == 0 && WasteHolds() && PassCount < LastPass) {
        TurnBack();
    }
    EndTest(g);
}

void PyramidMouseDown(platform::MouseButton, platform::ShiftState, int X, int Y)
{
    // Each handler rebuilds TGridGame from CurrentGameId, so the flags always follow the game now
    // on the table.
    GridMouseDown(GridGameOf(CurrentGameId), X, Y);
}

void PyramidMouseMove(platform::ShiftState, int X, int Y) { GridMouseMove(GridGameOf(CurrentGameId), X, Y); }

void PyramidMouseUp(platform::MouseButton, platform::ShiftState, int X, int Y)
{
    GridMouseUp(GridGameOf(CurrentGameId), X, Y);
}

void PyramidDblClick() {}

} // namespace Group4
