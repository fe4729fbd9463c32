// Algerian patience: the table's mouse handling on the play kit. The deal, the painters,
// the move count and the won test are the group engine's.
#include "games/group5/Qyv_46_Alzhir.h"

#include "foundation/Celebration.h"
#include "foundation/FanSteps.h"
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
#include <algorithm>
#include <cstdlib>

namespace Group5 {

using namespace GameState;
using Celebration::Distance;
using Scaling::Scaled;

namespace {

// Piles 1..8 are the columns and piles 11..16 the reserves, with reserve r stored under pile r +
// 10.
bool IsReserve(int pile) { return pile >= 11 && pile <= 16; }
bool IsColumn(int pile) { return pile >= 1 && pile <= 8; }

// A reserve count is the next free slot, so the top slot and the card count are one less. A count
// of 1 gives 0, an empty reserve.
int ReserveTop(int r) { return std::clamp(AlzhirReserveCounts[r] - 1, 0, 16); }

// Cards in column or reserve `pile`.
int CardsIn(int pile)
{
    if (IsColumn(pile))
        return TopSlot5(pile);
    // Any pile that is neither a column nor a reserve holds no cards.
    return IsReserve(pile) ? ReserveTop(pile - 10) : 0;
}

// Where a card laid on column p lies.
int NextSlotY(int p) { return ColumnTop + ColumnStep[p] * (PileCounts[p] - 1); }

// Top-left of the top card of a column or reserve.
QPoint TopPlace(int pile)
{
    if (IsColumn(pile))
        return {AlzhirColumnX(pile), AlzhirTopY(pile)};
    return {AlzhirReserveX[pile - 10], AlzhirReserveY};
}

// Foundations are searched from 8 down and the first hit is returned.
int FoundationAt(int X, int Y)
{
    for (int f = 8; f >= 1; --f)
        if (OnCard5(X, Y, FoundationX[f], FoundationY))
            return f;
    return 0;
}

bool InStock(int X, int Y)
{
    // The stock's hit box is 16 pixels wider than a card.
    return X >= AuxPile2X && X <= AuxPile2X + 16 + CardWidth && Y >= AuxPile2Y && Y <= AuxPile2Y + CardHeight;
}

TCard5 TopOf(int pile)
{
    if (IsColumn(pile))
        return {PileCards[pile][TopSlot5(pile)], PileValues[pile][TopSlot5(pile)]};
    const int r = pile - 10;
    return {AlzhirReserveCards[r][ReserveTop(r)], AlzhirReserveValues[r][ReserveTop(r)]};
}

bool ColumnTakes(int q, const TCard5& c)
{
    const int top = TopSlot5(q);
    // An empty column takes any card. Otherwise AlzhirFollows judges the card against the top.
    return top == 0 || AlzhirFollows(c.code, c.value, PileCards[q][top], PileValues[q][top]);
}

// The cursor's test: one rank either way on a column holding cards; the King-Ace pair
// and an empty column take the card without showing it.
bool ShowsFollow(int q, const TCard5& c)
{
    const int top = TopSlot5(q);
    // An empty column never shows the hand, and neither does a card two or more ranks away, even
    // when AlzhirFollows would accept the move.
    return top != 0 && PileCards[q][top].suit() == c.code.suit() && std::abs(PileValues[q][top] - c.value) == 1;
}

// HoldsCard5 guards against an empty card before AlzhirFitsFoundation is asked.
bool FoundationTakes(int f, const TCard5& c) { return HoldsCard5(c.code) && AlzhirFitsFoundation(c.code, c.value, f); }

TCard5 Take(int pile)
{
    if (IsColumn(pile))
        return TakePileTop5(pile);
    // A reserve card is read before its slot is cleared and the count lowered.
    const TCard5 c = TopOf(pile);
    const int r = pile - 10;
    AlzhirReserveCards[r][ReserveTop(r)] = cards::Empty;
    AlzhirReserveValues[r][ReserveTop(r)] = cards::EmptyValue;
    --AlzhirReserveCounts[r];
    return c;
}

// The source of a move repainted after its card left (a column with its new fan step).
void RepaintSource(int pile)
{
    if (IsColumn(pile))
        Refit5(pile);
    else if (IsReserve(pile))
        RedrawColumn5(pile, 0);
}

void LayOnColumn(int p, const TCard5& c)
{
    LayOnPile5(p, c);
    Refit5(p);
}

void PutBack(int pile, const TCard5& c)
{
    if (IsColumn(pile)) {
        LayOnColumn(pile, c);
    } else if (IsReserve(pile)) {
        const int r = pile - 10;
        // The card is written at the reserve's next free slot and the count then advances, the
        // reverse of Take.
        AlzhirReserveCards[r][AlzhirReserveCounts[r]] = c.code;
        AlzhirReserveValues[r][AlzhirReserveCounts[r]] = c.value;
        ++AlzhirReserveCounts[r];
        RedrawColumn5(pile, 0);
    }
}

void GiveUpWhenDry()
{
    // Button8 is enabled only with the stock empty and nothing selected, and it is left untouched
    // once the game is over.
    if (Form1 && Form1->Button8 && !GameOver)
        Form1->Button8->setEnabled(StockCount == 0 && SelectedPile == 0);
}

// After every completed move: "WavStopka" when the table is dry while the stock still
// holds cards.
void AfterMove()
{
    int count = 0;
    // CountMoves5 fills `count`. When it is 0 and the stock still holds cards, the only way on is
    // another deal.
    CountMoves5(count);
    if (count == 0 && StockCount > 0)
        Kit::PlaySound("WavStopka");
}

void MoveTail(bool complete)
{
    MoveDone5(complete);
    AfterMove();
}

void ToggleFrameOf(int pile)
{
    const QPoint p = TopPlace(pile);
    Kit::ToggleSelectionFrame(p.x(), p.y());
}

// ---- the stock ----

void DealOneTo(int pile)
{
    // StockCount is the slot of the stock's top card, which is read, cleared and then dropped.
    const TCard5 c{StockCards[StockCount], StockValues[StockCount]};
    StockCards[StockCount] = cards::Empty;
    StockValues[StockCount] = cards::EmptyValue;
    --StockCount;
    RedrawKoloda5(0);
    if (IsReserve(pile)) {
        if (Settings::MoveMode != 0)
            Kit::FlyCard(AuxPile2X + 16, AuxPile2Y, AlzhirReserveX[pile - 10], AlzhirReserveY, c.code);
        PutBack(pile, c);
    } else {
        // A column's flight ends one step below its top card, where the dealt card will lie.
        if (Settings::MoveMode != 0)
            Kit::FlyCard(AuxPile2X + 16, AuxPile2Y, ColumnX[pile], AlzhirTopY(pile) + ColumnStep[pile], c.code);
        LayOnColumn(pile, c);
    }
    Kit::PlaySound("WavCardUp");
}

void DealStock()
{
    // A drawn selection frame is removed before the deal changes the tops under it.
    if (SelectedPile != 0 && CardsIn(SelectedPile) != 0)
        ToggleFrameOf(SelectedPile);
    SelectedPile = 0;
    // With 9 or more cards, up to 12 go round the six reserves, two each (i%6+11: i 0 gives 11, i
    // 6 gives 11 again). With fewer, one card goes to each column in turn until the stock runs
    // out: 5 cards fill columns 1..5.
    if (StockCount >= 9) {
        for (int i = 0; i < 12 && StockCount > 0; ++i)
            DealOneTo(i % 6 + 11);
    } else {
        for (int p = 1; p <= 8 && StockCount > 0; ++p)
            DealOneTo(p);
    }
    ClearSelection5();
    DrawInfoPanel5();
    GiveUpWhenDry();
}

// ---- click modes ----

// The selected top card to column `to` or foundation `f` (the other 0).
bool ClickMove(int to, int f)
{
    const int s = SelectedPile;
    // A move needs a selected pile that still holds a card.
    if (CardsIn(s) == 0)
        return false;
    const TCard5 c = TopOf(s);
    if (f != 0 ? !FoundationTakes(f, c) : !ColumnTakes(to, c))
        return false;
    ToggleFrameOf(s);
    // Take and RepaintSource run before the flight origin is worked out, so a column's origin
    // comes from its state after the card left.
    Take(s);
    RepaintSource(s);
    const QPoint from = IsColumn(s) ? QPoint(AlzhirColumnX(s), AlzhirTopY(s)) : TopPlace(s);
    bool complete = false;
    if (f != 0) {
        if (Settings::MoveMode == 1)
            Kit::FlyCard(from.x(), from.y(), FoundationX[f], FoundationY, c.code);
        // Only a foundation lay can complete the game. A column move is always reported as
        // incomplete.
        complete = LayOnFoundation5(f, c);
    } else {
        if (Settings::MoveMode == 1)
            Kit::FlyCard(from.x(), from.y(), ColumnX[to], AlzhirTopY(to) + ColumnStep[to], c.code);
        LayOnColumn(to, c);
    }
    ClearSelection5();
    MoveTail(complete);
    GiveUpWhenDry();
    return true;
}

void Click(int hit, int fhit)
{
    if (hit != 0) {
        const QPoint p = TopPlace(hit);
        // When ClickSelect5 only selected or deselected, the button is rechecked, because it
        // depends on the selection.
        if (ClickSelect5(hit, p.x(), p.y(), CardsIn(hit) != 0) != TClickSelect::Other) {
            GiveUpWhenDry();
            return;
        }
    }
    // A click without a selection that selected nothing does nothing more.
    if (SelectedPile == 0)
        return;
    // A clicked column is tried first, and the foundation only when the column refused or none was
    // hit.
    if (IsColumn(hit) && ClickMove(hit, 0))
        return;
    if (fhit != 0)
        ClickMove(0, fhit);
}

// ---- drag mode ----

bool StartDrag(int hit)
{
    // The empty-pile test keeps an empty column or reserve from starting a drag.
    if (hit == 0 || CardsIn(hit) == 0 || !Kit::TakeUpDrag())
        return false;
    const TCard5 c = TopOf(hit);
    const QPoint p = TopPlace(hit);
    DragSourcePile = hit;
    Kit::HoldOneCard(c.code, c.value);
    // The sprite is anchored at the press position kept by AlzhirMouseDown, not at the current
    // point.
    Kit::ShowDragSprite(Kit::CardFrame(p.x(), p.y()), PressX, PressY, true, [hit] {
        // A column keeps its step until the card lands or goes back.
        Take(hit);
        // The source is only redrawn, not refitted, here.
        RedrawColumn5(hit, 0);
    });
    return true;
}

// The place a lifted card came from.
QPoint HomeOf(int source)
{
    if (IsColumn(source))
        return {AlzhirColumnX(source), NextSlotY(source)};
    return TopPlace(source);
}

void Drop(int X, int Y)
{
    Kit::RemoveDragSprite();
    const int source = DragSourcePile;
    const TCard5 c = HeldCard5();
    const QPoint corner = Kit::SpriteCorner(X, Y);
    const int near = Scaled(30);
    int fdrop = 0;
    // Both searches run from 8 down and stop at the first target within Scaled(30) of the sprite's
    // corner.
    for (int f = 8; f >= 1 && fdrop == 0; --f)
        if (Distance(FoundationX[f], FoundationY, corner.x(), corner.y()) <= near)
            fdrop = f;
    int cdrop = 0;
    for (int q = 8; q >= 1 && cdrop == 0; --q)
        if (Distance(AlzhirColumnX(q), AlzhirTopY(q), corner.x(), corner.y()) <= near)
            cdrop = q;
    // The foundation zone spans foundations 1 to 8, widened by `near` to the left and above.
    const bool inFoundations = X >= FoundationX[1] - near && X <= FoundationX[8] + CardWidth
                               && Y >= FoundationY - near && Y <= FoundationY + CardHeight;
    TDrop5 d;
    // The foundation zone never drops on a column.
    if (inFoundations && fdrop != 0 && FoundationTakes(fdrop, c))
        d.Foundation = fdrop;
    else if (!inFoundations && cdrop != 0 && ColumnTakes(cdrop, c))
        d.Pile = cdrop;
    // DropHeld5 gets callbacks to repaint the source, to run the stock check after a move, and to
    // put the card back home.
    d.SourceLeft = RepaintSource;
    d.AfterMove = AfterMove;
    d.Home = HomeOf(source);
    d.PutBack = [c, source] { PutBack(source, c); };
    DropHeld5(X, Y, d);
    GiveUpWhenDry();
}

// Drag mode's double click: the top card to a foundation, the King half first.
void SendToFoundation()
{
    // The double click works from the last release position.
    const int n = AlzhirHitTest(LastUpX, LastUpY);
    if (n == 0 || CardsIn(n) == 0)
        return;
    const TCard5 c = TopOf(n);
    int f = 0;
    // The order of search is: a King to an empty foundation among 5..8, then any filled one of
    // 5..8 that fits, then an Ace to an empty one of 1..4, then a filled one of 1..4.
    if (c.code.rank() == cards::RankKing)
        for (int g = 5; g <= 8 && f == 0; ++g)
            if (FoundationTop5(g) == 0 && FoundationTakes(g, c))
                f = g;
    for (int g = 5; g <= 8 && f == 0; ++g)
        if (FoundationTop5(g) != 0 && FoundationTakes(g, c))
            f = g;
    if (c.code.rank() == cards::RankAce)
        for (int g = 1; g <= 4 && f == 0; ++g)
            if (FoundationTop5(g) == 0 && FoundationTakes(g, c))
                f = g;
    for (int g = 1; g <= 4 && f == 0; ++g)
        if (FoundationTop5(g) != 0 && FoundationTakes(g, c))
            f = g;
    if (f == 0)
        return;
    // The origin is read before Take, while it still points at the card.
    const QPoint from = TopPlace(n);
    Take(n);
    RepaintSource(n);
    Kit::FlyCard(from.x(), from.y(), FoundationX[f], FoundationY, c.code);
    MoveTail(LayOnFoundation5(f, c));
    GiveUpWhenDry();
}

bool HandOverTable(int X, int Y)
{
    const bool clickMode = Settings::MoveMode <= 1;
    const int hit = AlzhirHitTest(X, Y);
    const int s = SelectedPile;
    const bool selected = clickMode && s != 0 && CardsIn(s) != 0;
    if (selected) {
        const TCard5 c = TopOf(s);
        // The selected card is kept in TargetCard and TargetValue, which the move-cursor test in
        // AlzhirMouseMove reads.
        TargetCard = c.code;
        TargetValue = c.value;
        const int f = FoundationAt(X, Y);
        if (f != 0 && FoundationTakes(f, c))
            return true;
        if (IsColumn(hit) && ShowsFollow(hit, c))
            return true;
        // Hovering over the selected pile itself shows the hand, since a click there deselects it.
        if (hit == s)
            return true;
    } else if (hit != 0 && CardsIn(hit) != 0 && (clickMode ? s == 0 : !DragActive)) {
        return true;
    }
    // The stock shows the hand while it holds cards and no drag runs.
    return InStock(X, Y) && !DragActive && StockCount > 0;
}

} // namespace

int AlzhirColumnX(int p) { return ColumnX[p]; }

// With a count of n, the top card lies n-2 steps below ColumnTop. The max keeps an empty column at
// ColumnTop instead of one step above it.
int AlzhirTopY(int p) { return std::max(ColumnTop, ColumnTop + ColumnStep[p] * (PileCounts[p] - 2)); }

int AlzhirHitTest(int X, int Y)
{
    // Columns are tested before reserves, and each group from its highest number down, so the
    // first hit wins.
    for (int p = 8; p >= 1; --p)
        if (OnCard5(X, Y, AlzhirColumnX(p), AlzhirTopY(p)))
            return p;
    for (int r = 6; r >= 1; --r)
        if (OnCard5(X, Y, AlzhirReserveX[r], AlzhirReserveY))
            return r + 10;
    return 0;
}

void AlzhirMouseDown(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    if (!Kit::BeginPress(Button))
        return;
    Kit::StartPressTiming();
    // PressX and PressY are kept for StartDrag's sprite anchor.
    PressX = X;
    PressY = Y;
    const int hit = AlzhirHitTest(X, Y);
    const bool clickMode = Settings::MoveMode <= 1;
    // A press on the stock deals in every mode, as long as it holds a card.
    if (StockCount >= 1 && InStock(X, Y))
        DealStock();
    else if (!clickMode)
        StartDrag(hit);
    else
        Click(hit, FoundationAt(X, Y));
    // The end test with the panel runs on the press only in the click modes. Mouse up runs the
    // other variant in all modes.
    if (clickMode)
        EndTestAfter5(true);
}

void AlzhirMouseMove(platform::ShiftState /*Shift*/, int X, int Y)
{
    if (RoundPhase == 1 || GameOver)
        return;
    // Over the stock, the hint shows how many cards it holds.
    if (InStock(X, Y))
        Kit::SetTableHint(QString::number(StockCount));
    else
        Kit::TableHintOff();
    Kit::ShowMoveCursor(
        [X, Y] {
            // This test uses the card that HandOverTable stored in TargetCard and TargetValue.
            const TCard5 c{TargetCard, static_cast<Byte>(TargetValue)};
            const int f = FoundationAt(X, Y);
            const int hit = AlzhirHitTest(X, Y);
            return (f != 0 && FoundationTakes(f, c)) || (IsColumn(hit) && ShowsFollow(hit, c));
        },
        [X, Y] { return HandOverTable(X, Y); });
}

void AlzhirMouseUp(platform::MouseButton /*Button*/, platform::ShiftState /*Shift*/, int X, int Y)
{
    // Release5 calls Drop for a drag that ends here.
    Release5(X, Y, Drop);
    EndTestAfter5(false);
}

void AlzhirDblClick()
{
    // A held card goes back to its source through PutBack. Otherwise SendToFoundation acts on the
    // last release position.
    DoubleClick5([](int source) { PutBack(source, HeldCard5()); }, SendToFoundation);
    EndTestAfter5(false);
}

} // namespace Group5
