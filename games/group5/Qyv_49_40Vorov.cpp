// 40 Thieves: the table's mouse handling on the play kit. The deal, the painters, the
// move count and the won test are the group engine's.
#include "games/group5/Qyv_49_40Vorov.h"

#include "foundation/Celebration.h"
#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "games/group5/Qyv_Help2_5.h"
#include "games/group5/Qyv_Help2_5_Play.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "games/kit/KitDrop.h"
#include "games/kit/KitEnd.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPress.h"
#include "games/kit/KitTable.h"

#include <QPoint>
#include <array>

namespace Group5 {

using namespace GameState;
using Celebration::Distance;
using Scaling::Scaled;

namespace {

// The waste in SelectedPile (click modes) and in DragSourcePile (drag mode).
constexpr int WasteSelected = 11;
// Both waste markers lie outside the column numbers 1 to 10, so a selection or drag source can
// never be taken for a column.
constexpr int WasteSource = 20;

// An empty column takes any card; otherwise the card must fit down on the column's top.
bool ColumnTakes(int p, const TCardCode& card, int value)
{
    const int top = TopSlot5(p);
    return top == 0 || FortyThievesFitsDown(card, value, PileCards[p][top], PileValues[p][top]);
}

bool FoundationTakes(int f, const TCardCode& card, int value)
{
    // An empty foundation takes only a held card of value 0; a foundation at 13 cards takes
    // nothing.
    const int top = FoundationTop5(f);
    if (top == 0)
        return value == 0 && HoldsCard5(card);
    return top < 13 && FortyThievesFitsUp(card, value, FoundationCards[f][top], FoundationValues[f][top]);
}

// Where the next card of column p lies.
int NextSlotY(int p) { return PosY[1] + ColumnStep[p] * (PileCounts[p] - 1); }

int FoundationAt(int X, int Y)
{
    // Scanning from 8 down means a higher foundation wins where two card areas overlap.
    for (int f = 8; f >= 1; --f)
        if (OnCard5(X, Y, FoundationX[f], FoundationY))
            return f;
    return 0;
}

// The stock lies at AuxPile2 and the waste at AuxPile1.
bool InStock(int X, int Y) { return OnCard5(X, Y, AuxPile2X, AuxPile2Y); }
bool InWaste(int X, int Y) { return OnCard5(X, Y, AuxPile1X, AuxPile1Y); }

// ---- the waste's own steps; the columns' are the group's ----

TCard5 TakeFromWaste()
{
    TCard5 c;
    TakeWasteTop5(c.code, c.value);
    return c;
}

void LayOnColumn(int p, const TCard5& c)
{
    LayOnPile5(p, c);
    Refit5(p);
}

void LayOnWaste(const TCard5& c) { LayOnWaste5(c.code, c.value, 2); }

// ---- the give-up, the move tail and the end ----

// Once the stock is used up the player may give up, except while a card is selected.
void UpdateGiveUp()
{
    // After the game ends the button is left as it is.
    if (!Form1 || !Form1->Button8 || GameOver)
        return;
    if (StockCount == 0)
        Form1->Button8->setText(Texts::Tx(Texts::TxtThatsAll));
    // The button is enabled only when the stock is used up and nothing is selected; once shown,
    // the text stays.
    Form1->Button8->setEnabled(StockCount == 0 && SelectedPile == 0);
}

void AfterMove()
{
    int count = 0;
    CountMoves5(count);
    UpdateGiveUp();
}

void MoveTail(bool complete)
{
    MoveDone5(complete);
    AfterMove();
}

void ToggleFrameOf(int selected)
{
    if (selected == WasteSelected)
        Kit::ToggleSelectionFrame(AuxPile1X, AuxPile1Y);
    else if (selected >= 1 && selected <= 10)
        Kit::ToggleSelectionFrame(FortyThievesColumnX(selected), FortyThievesTopY(selected));
}

// ---- the press's steps; each returns whether it acted ----

bool TurnStock()
{
    // A WasteCount of 1 marks an empty waste (its top is at WasteCount minus 1), so turning needs
    // counts from 1 to 104 for both piles.
    if (StockCount < 1 || StockCount > 104 || WasteCount < 1 || WasteCount > 104)
        return false;
    // A waste selection is dropped before a new card covers the selected one.
    if (SelectedPile == WasteSelected) {
        ToggleFrameOf(WasteSelected);
        SelectedPile = 0;
    }
    // The stock's top sits at index StockCount; the emptied slot is cleared before the count
    // drops.
    const TCard5 c{StockCards[StockCount], StockValues[StockCount]};
    StockCards[StockCount] = cards::Empty;
    StockValues[StockCount] = cards::EmptyValue;
    --StockCount;
    RedrawKoloda5(1);
    // The card flies in every move mode except 0.
    if (Settings::MoveMode != 0)
        Kit::FlyCard(AuxPile2X, AuxPile2Y, AuxPile1X, AuxPile1Y, c.code);
    LayOnWaste(c);
    MoveDone5(false);
    UpdateGiveUp();
    return true;
}

bool ClickWaste()
{
    // An empty waste (count below 2) leaves the click to the press's next step.
    if (WasteCount < 2)
        return false;
    if (SelectedPile == 0) {
        Kit::PlaySound("WavDown");
        ToggleFrameOf(WasteSelected);
        SelectedPile = WasteSelected;
    } else if (SelectedPile == WasteSelected) {
        Kit::PlaySound("WavCancel");
        ToggleFrameOf(WasteSelected);
        SelectedPile = 0;
    } else {
        // With a column selected, the waste click is not handled, so the chain moves on.
        return false;
    }
    UpdateGiveUp();
    return true;
}

// The selected waste card clicked onto foundation f or column p (the other 0): a click
// move counts and sounds "WavCardUp" even when it completes a foundation.
bool WasteClickMove(int f, int p)
{
    // The waste's top card sits at WasteCount minus 1.
    const int top = WasteCount - 1;
    if (SelectedPile != WasteSelected || top < 1)
        return false;
    const TCardCode& card = WasteCards[top];
    const int value = WasteValues[top];
    if (f != 0 ? !FoundationTakes(f, card, value) : !ColumnTakes(p, card, value))
        return false;
    ToggleFrameOf(WasteSelected);
    const TCard5 c = TakeFromWaste();
    RedrawKoloda5(2);
    // Only move mode 1 flies the card, to the foundation corner or to the column's next slot.
    if (Settings::MoveMode == 1)
        Kit::FlyCard(AuxPile1X, AuxPile1Y, f != 0 ? FoundationX[f] : PosX[p], f != 0 ? FoundationY : NextSlotY(p),
                     c.code);
    if (f != 0)
        LayOnFoundation5(f, c);
    else
        LayOnColumn(p, c);
    SelectedPile = 0;
    MoveDone5(false);
    UpdateGiveUp();
    return true;
}

bool ClickColumn(int hit)
{
    // The give-up button is refreshed after a select or deselect, since it is disabled while any
    // card is selected.
    if (ClickSelect5(hit, FortyThievesColumnX(hit), FortyThievesTopY(hit)) != TClickSelect::Other) {
        UpdateGiveUp();
        return true;
    }
    const int s = SelectedPile;
    if (s < 1 || s > 10)
        return false;
    const int top = TopSlot5(s);
    if (top == 0 || !ColumnTakes(hit, PileCards[s][top], PileValues[s][top]))
        return false;
    MoveSelectedTop5(hit, 0, QPoint(FortyThievesColumnX(s), FortyThievesTopY(s)), QPoint(PosX[hit], NextSlotY(hit)));
    AfterMove();
    return true;
}

bool ColumnToFoundation(int f)
{
    const int s = SelectedPile;
    if (s < 1 || s > 10)
        return false;
    const int top = TopSlot5(s);
    if (top == 0 || !FoundationTakes(f, PileCards[s][top], PileValues[s][top]))
        return false;
    MoveSelectedTop5(0, f, QPoint(FortyThievesColumnX(s), FortyThievesTopY(s)), QPoint(FoundationX[f], FoundationY));
    AfterMove();
    return true;
}

bool StartDrag(int hit, int X, int Y)
{
    int source = 0;
    int x = 0;
    int y = 0;
    // A card on a column under the pointer is preferred over the waste; Kit::TakeUpDrag can still
    // refuse the drag.
    if (hit != 0 && TopSlot5(hit) != 0) {
        source = hit;
        x = FortyThievesColumnX(hit);
        y = FortyThievesTopY(hit);
    } else if (InWaste(X, Y) && WasteCount >= 2) {
        source = WasteSource;
        x = AuxPile1X;
        y = AuxPile1Y;
    } else {
        return false;
    }
    if (!Kit::TakeUpDrag())
        return false;
    const TCard5 c = source == WasteSource ? TCard5{WasteCards[WasteCount - 1], WasteValues[WasteCount - 1]}
                                           : PileTop5(hit);
    DragSourcePile = source;
    Kit::HoldOneCard(c.code, c.value);
    // The card is taken from its source only inside the callback handed to ShowDragSprite, not at
    // the press.
    Kit::ShowDragSprite(Kit::CardFrame(x, y), X, Y, true, [source] {
        // The column keeps its step until the card lands or goes back.
        if (source == WasteSource) {
            TakeFromWaste();
            RedrawKoloda5(2);
        } else {
            TakePileTop5(source);
            RedrawColumn5(source, 0);
        }
    });
    return true;
}

// The place (top-left) a dragged card came from.
QPoint SourcePlace(int source)
{
    // A column's home is its next slot, where the card lay before it was taken up.
    if (source == WasteSource)
        return {AuxPile1X, AuxPile1Y};
    return {FortyThievesColumnX(source), NextSlotY(source)};
}

void PutBack(const TCard5& c, int source)
{
    if (source == WasteSource)
        LayOnWaste(c);
    else if (source >= 1 && source <= 10)
        LayOnColumn(source, c);
}

// The release of a dragged card.
void Drop(int X, int Y)
{
    Kit::RemoveDragSprite();
    const int source = DragSourcePile;
    const TCard5 c = HeldCard5();
    const QPoint p = Kit::SpriteCorner(X, Y);
    const int near = Scaled(30);
    int cdrop = 0;
    // The first column from 10 down whose top lies within near of the sprite corner is the target;
    // foundations are scanned the same way from 8 down.
    for (int q = 10; q >= 1 && cdrop == 0; --q)
        if (Distance(FortyThievesColumnX(q), FortyThievesTopY(q), p.x(), p.y()) <= near)
            cdrop = q;
    int fdrop = 0;
    for (int f = 8; f >= 1 && fdrop == 0; --f)
        if (Distance(FoundationX[f], FoundationY, p.x(), p.y()) <= near)
            fdrop = f;
    const bool inFoundations = X >= FoundationX[1] - near && X <= FoundationX[8] + CardWidth
                               && Y >= FoundationY - near && Y <= FoundationY + CardHeight;
    // The columns' band runs from the first row down to the card bottom plus Scaled(230), to cover
    // the longer columns.
    const bool inColumns = X >= PosX[1] - near && X <= PosX[10] + CardWidth && Y >= PosY[1] - near
                           && Y <= PosY[1] + CardHeight + Scaled(230);
    TDrop5 d;
    if (inFoundations && fdrop != 0 && FoundationTakes(fdrop, c.code, c.value))
        d.Foundation = fdrop;
    else if (inColumns && cdrop != 0 && ColumnTakes(cdrop, c.code, c.value))
        d.Pile = cdrop;
    d.Piles = 10;
    d.AfterMove = AfterMove;
    d.Home = SourcePlace(source);
    // The put-back captures the held card and source now, so it does not depend on the drag state
    // at the time it runs.
    d.PutBack = [c, source] { PutBack(c, source); };
    DropHeld5(X, Y, d);
    // The give-up button is refreshed after every release, whether the card landed or went back.
    UpdateGiveUp();
}

// Drag mode's double click: a column's top to the last foundation that takes it, else
// the waste's top to the first.
void SendToFoundation()
{
    const int n = FortyThievesHitTest(LastUpX, LastUpY);
    // A pointer on a column, even an empty one, ends the search there, and the waste is not tried.
    if (n != 0) {
        const int top = TopSlot5(n);
        if (top == 0)
            return;
        const TCard5 c{PileCards[n][top], PileValues[n][top]};
        const int f = Kit::FittingFoundation(Kit::TFoundationSearch::Last, 8,
                                             [&](int g) { return FoundationTakes(g, c.code, c.value); });
        if (f == 0)
            return;
        MoveTail(MoveTop5(n, 0, f, QPoint(FortyThievesColumnX(n), FortyThievesTopY(n)),
                          QPoint(FoundationX[f], FoundationY), 0));
        return;
    }
    if (WasteCount < 2)
        return;
    const TCard5 c{WasteCards[WasteCount - 1], WasteValues[WasteCount - 1]};
    const int f = Kit::FittingFoundation(Kit::TFoundationSearch::First, 8,
                                         [&](int g) { return FoundationTakes(g, c.code, c.value); });
    if (f == 0)
        return;
    // The waste path always flies the card, whatever the move mode, and the foundation lay's
    // result is passed to the move tail.
    TakeFromWaste();
    RedrawKoloda5(2);
    Kit::FlyCard(AuxPile1X, AuxPile1Y, FoundationX[f], FoundationY, c.code);
    MoveTail(LayOnFoundation5(f, c));
}

bool TopFollows(int p, const TCardCode& card, int value)
{
    // Unlike ColumnTakes, an empty column gives false here, so the cursor tests never accept an
    // empty column.
    const int top = TopSlot5(p);
    return top != 0 && FortyThievesFitsDown(card, value, PileCards[p][top], PileValues[p][top]);
}

// The card a click selection holds, false when none.
bool SelectedCard(TCard5& c)
{
    // The waste's selection counts only while the waste still holds a card, and a column's only
    // while that column has a top.
    if (SelectedPile == WasteSelected && WasteCount >= 2) {
        c = {WasteCards[WasteCount - 1], WasteValues[WasteCount - 1]};
        return true;
    }
    if (SelectedPile >= 1 && SelectedPile <= 10 && TopSlot5(SelectedPile) != 0) {
        c = PileTop5(SelectedPile);
        return true;
    }
    return false;
}

bool HandOverTable(int X, int Y)
{
    const bool dragMode = Settings::MoveMode == 2;
    const int hit = FortyThievesHitTest(X, Y);
    const int f = FoundationAt(X, Y);
    TCard5 sel;
    // In drag mode no selection is read; a selection only matters in the click modes.
    const bool selected = !dragMode && SelectedCard(sel);
    if (f != 0 && selected) {
        // The selected card is stored for the move cursor even when this foundation refuses it.
        TargetCard = sel.code;
        TargetValue = sel.value;
        if (FoundationTakes(f, sel.code, sel.value))
            return true;
    }
    if (hit != 0 && TopSlot5(hit) != 0) {
        // Over a column with a card, the hand shows in drag mode, with nothing selected, or over
        // the selected column itself; otherwise the selected card must follow on that column's
        // top.
        if (dragMode || SelectedPile == 0 || SelectedPile == hit)
            return true;
        if (selected && TopFollows(hit, sel.code, sel.value))
            return true;
    }
    if (InStock(X, Y) && SelectedPile == 0)
        return true;
    return InWaste(X, Y) && WasteCount >= 2 && (dragMode || SelectedPile == 0);
}

} // namespace

int FortyThievesColumnX(int p) { return PosX[p]; }

int FortyThievesTopY(int p)
{
    const int y = PosY[1] + ColumnStep[p] * (PileCounts[p] - 2);
    // The column's top lies PileCounts minus 2 steps below the first row, clamped to the row when
    // the column is empty: three cards give a count of 4 and a top two steps down.
    return y < PosY[1] ? PosY[1] : y;
}

int FortyThievesHitTest(int X, int Y)
{
    // Scanning from 10 down means a higher column wins where two columns' cards overlap.
    for (int p = 10; p >= 1; --p)
        if (OnCard5(X, Y, FortyThievesColumnX(p), FortyThievesTopY(p)))
            return p;
    return 0;
}

bool FortyThievesFitsDown(const TCardCode& Card, int CardValue, const TCardCode& Target, int TargetValue)
{
    // Columns build down by the same rule Clover's fans use.
    return KleverFits(Card, CardValue, Target, TargetValue);
}

bool FortyThievesFitsUp(const TCardCode& Card, int CardValue, const TCardCode& Target, int TargetValue)
{
    // Building up needs two cards of the same suit, the card one value above the target: a 5 on a
    // 4.
    return HoldsCard5(Card) && HoldsCard5(Target) && Card.suit() == Target.suit() && CardValue - 1 == TargetValue;
}

void FortyThievesMouseDown(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    // A press while a card is being dragged is ignored.
    if (Kit::PressWhileDragging())
        return;
    Kit::StartPressTiming();
    const bool left = Button == platform::mbLeft;
    const bool clickMode = Settings::MoveMode <= 1;
    const int hit = FortyThievesHitTest(X, Y);
    const int f = FoundationAt(X, Y);

    // A stock press turns a card in every move mode, drag mode included.
    if (InStock(X, Y) && StockCount > 0) {
        TurnStock();
    } else if (clickMode) {
        // The steps in order; the first that acts ends the chain.
        if (!(InWaste(X, Y) && ClickWaste()) && !(f != 0 && WasteClickMove(f, 0))
            && !(hit != 0 && WasteClickMove(0, hit)) && !(left && hit != 0 && ClickColumn(hit)) && left && f != 0)
            ColumnToFoundation(f);
    } else if (left) {
        // In drag mode a left press only starts a drag; a right press does nothing.
        StartDrag(hit, X, Y);
    }
    if (clickMode)
        EndTestAfter5(true);
}

void FortyThievesMouseMove(platform::ShiftState /*Shift*/, int X, int Y)
{
    // While RoundPhase is 1 or after the game ends, neither the hint nor the cursor changes.
    if (RoundPhase == 1 || GameOver)
        return;
    // The stock's hint area reaches 16 pixels beyond the card width to the right.
    if (X >= AuxPile2X && X <= AuxPile2X + 16 + CardWidth && Y >= AuxPile2Y && Y <= AuxPile2Y + CardHeight)
        Kit::SetTableHint(QString::number(StockCount));
    else
        Kit::TableHintOff();
    // The first test reads TargetCard and TargetValue, not the held card; HandOverTable stores the
    // selected card there when the pointer is over a foundation.
    Kit::ShowMoveCursor(
        [X, Y] {
            const int f = FoundationAt(X, Y);
            const int hit = FortyThievesHitTest(X, Y);
            return (f != 0 && FoundationTakes(f, TargetCard, TargetValue))
                || (hit != 0 && TopFollows(hit, TargetCard, TargetValue));
        },
        [X, Y] { return HandOverTable(X, Y); });
}

void FortyThievesMouseUp(platform::MouseButton /*Button*/, platform::ShiftState /*Shift*/, int X, int Y)
{
    Release5(X, Y, Drop);
    EndTestAfter5(false);
}

void FortyThievesDblClick()
{
    // A double click that puts a card back uses the held card and the source's own put-back.
    DoubleClick5([](int source) { PutBack(HeldCard5(), source); }, SendToFoundation);
    EndTestAfter5(false);
}

} // namespace Group5
