// Crescent and Open Crescent: the table's mouse handling and the rotation on the play
// kit. The deal, the painters, the move count and the won test are the group engine's.
#include "games/group5/Qyv_28_Crescent.h"

#include "foundation/CardDrawing.h"
#include "foundation/Celebration.h"
#include "foundation/FanSteps.h"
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
#include "platform/PictureControl.h"
#include "platform/Seams.h"

#include <QRect>
#include <cstdlib>
#include <vector>

namespace Group5 {

using namespace GameState;
using Scaling::Scaled;

namespace {

// Piles 1 to 5 fan out to the left and 12 to 16 to the right; 6 to 11 fan downward.
bool FansLeft(int p) { return p <= 5; }
bool FansRight(int p) { return p >= 12; }

bool PileTakes(int q, const TCard5& c)
{
    // Building on a pile takes the same suit one rank up or down: a 7 of hearts on top takes the 6
    // or the 8 of hearts. An empty pile takes nothing.
    const TCard5 t = PileTop5(q);
    return HoldsCard5(t.code) && HoldsCard5(c.code) && t.code.suit() == c.code.suit()
        && std::abs(int(c.value) - int(t.value)) == 1;
}

// Foundations 1-4 build down from the King, 5-8 up from the Ace.
bool FoundationTakes(int f, const TCard5& c)
{
    // A top of 0 (no card) or 13 and above refuses any card. Example: a King foundation whose top
    // is worth 12 takes a same-suit 11; an Ace foundation whose top is worth 3 takes a 4.
    const int top = FoundationTop5(f);
    if (top == 0 || top >= 13 || !HoldsCard5(c.code) || c.code.suit() != FoundationCards[f][top].suit())
        return false;
    return int(c.value) + (f <= 4 ? 1 : -1) == FoundationValues[f][top];
}

// Button8 is touched only while the form and button exist and the game is not over.
bool ButtonsOn() { return Form1 && Form1->Button8 && !GameOver; }

void OfferButton()
{
    // The button is offered again while PassCount is at most 4.
    if (ButtonsOn())
        Form1->Button8->setEnabled(PassCount <= 4);
}

// After a completed move: a table without a move while rotations remain sounds it.
void RotationOffer()
{
    // Only sounds; the end test itself runs from the mouse handlers.
    int count = 0;
    CountMoves5(count);
    if (count == 0 && PassCount <= 4)
        Kit::PlaySound("WavStopka");
}

void EndTest()
{
    // No end test while a drag is under way.
    if (!DragActive && !GameOver)
        EndTest5(Kit::TPanelOrder::None, Kit::TPanelOrder::None);
}

void ToggleFrameOf(int p)
{
    if (p >= 1 && p <= 16)
        Kit::ToggleSelectionFrame(CrescentTopX(p), CrescentTopY(p));
}

// The top of pile s to pile `to` or, when `to` is 0, to foundation f.
bool MoveTop(int s, int to, int f, int flyMode)
{
    // A pile target is the slot one past its top, where the moved card will lie; a foundation
    // target is where its cards are drawn.
    const QPoint dest = to != 0 ? CrescentSlotPlace(to, PileCounts[to]) : QPoint(FoundationPosX[f], FoundationPosY[f]);
    return MoveTop5(s, to, f, QPoint(CrescentTopX(s), CrescentTopY(s)), dest, flyMode);
}

bool ClickPile(int hit)
{
    // A click that selects or deselects is handled here; Button8 stays off while a card is
    // selected.
    switch (ClickSelect5(hit, CrescentTopX(hit), CrescentTopY(hit))) {
    case TClickSelect::Selected:
        if (ButtonsOn())
            Form1->Button8->setEnabled(false);
        return true;
    case TClickSelect::Deselected: OfferButton(); return true;
    case TClickSelect::Other: break;
    }
    const int s = SelectedPile;
    // Otherwise the hit pile is a target for the selected pile's top card, under the PileTakes
    // rule.
    if (s < 1 || s > 16 || TopSlot5(s) == 0 || !PileTakes(hit, PileTop5(s)))
        return false;
    MoveSelectedTop5(hit, 0, QPoint(CrescentTopX(s), CrescentTopY(s)), CrescentSlotPlace(hit, PileCounts[hit]));
    RotationOffer();
    OfferButton();
    return true;
}

bool PileToFoundation(int f)
{
    const int s = SelectedPile;
    if (s < 1 || s > 16 || TopSlot5(s) == 0 || !FoundationTakes(f, PileTop5(s)))
        return false;
    MoveSelectedTop5(0, f, QPoint(CrescentTopX(s), CrescentTopY(s)), QPoint(FoundationPosX[f], FoundationPosY[f]));
    RotationOffer();
    OfferButton();
    return true;
}

void PutBack(int source)
{
    if (source >= 1 && source <= 16)
        PutHeldBack5(source);
}

void Drop(int X, int Y)
{
    Kit::RemoveDragSprite();
    const int source = DragSourcePile;
    const TCard5 c = HeldCard5();
    const int near = Scaled(30);
    std::vector<QPoint> places;
    for (int q = 1; q <= 16; ++q)
        places.emplace_back(CrescentTopX(q), CrescentTopY(q));
    // The pile and the foundation under the drop are found separately, each by card corner.
    const int pdrop = Kit::PlaceByCorner(X, Y, places);
    // A foundation is aimed at where its cards are drawn.
    places.clear();
    for (int f = 1; f <= 8; ++f)
        places.emplace_back(FoundationPosX[f], FoundationPosY[f]);
    const int fdrop = Kit::PlaceByCorner(X, Y, places);
    // The foundation block, widened by 30 scaled pixels to the left and above, decides the target
    // kind: inside it only a foundation can take the card, outside it only a pile.
    const bool inZone = X >= FoundationPosX[1] - near && X <= FoundationPosX[4] + CardWidth
                        && Y >= FoundationPosY[1] - near && Y <= FoundationPosY[8] + CardHeight;
    TDrop5 d;
    if (inZone && fdrop != 0 && FoundationTakes(fdrop, c))
        d.Foundation = fdrop;
    else if (!inZone && pdrop != 0 && PileTakes(pdrop, c))
        d.Pile = pdrop;
    // The shared drop code is told of 16 piles, the rotation sound check after a move, cancelling
    // by the press rule, and a home place one slot past the source's top.
    d.Piles = 16;
    d.AfterMove = RotationOffer;
    d.Cancel = Kit::TCancelRule::FromPress;
    if (source >= 1 && source <= 16)
        d.Home = CrescentSlotPlace(source, PileCounts[source]);
    DropHeld5(X, Y, d);
}

// Drag mode's double click: a King foundation first, else an Ace foundation.
void SendToFoundation()
{
    // Acts on the pile under the last release.
    const int n = CrescentHitTest(LastUpX, LastUpY);
    if (n == 0 || TopSlot5(n) == 0)
        return;
    const TCard5 c = PileTop5(n);
    int f = Kit::FittingFoundation(Kit::TFoundationSearch::First, 4, [&](int g) { return FoundationTakes(g, c); });
    // No King foundation fits: the Ace foundations 5 to 8 are searched through indices 1 to 4 and
    // shifted by 4.
    if (f == 0)
        f = Kit::FittingFoundation(Kit::TFoundationSearch::First, 4, [&](int g) { return FoundationTakes(g + 4, c); })
            + 4;
    if (f == 4)
        return;
    MoveDone5(MoveTop(n, 0, f, 0));
    RotationOffer();
}

bool HandOverTable(int X, int Y)
{
    return HandOverPiles5(16, CrescentHitTest(X, Y), CrescentFoundationAt(X, Y), FoundationTakes, PileTakes);
}

// ---- the rotation's animation ----

// The area a travelling card and pile p can cover.
QRect RotationArea(int p)
{
    // Side fans get the fan's length plus two card widths and a 10-pixel gap, room for the card
    // that travels out beside them; downward piles get the same room below.
    const int n = PileCounts[p];
    const int s = ColumnStep[p];
    const int wide = Scaled(10) + n * s + 2 * CardWidth;
    if (FansLeft(p))
        return {PosX[p] - n * s, PosY[p], wide, CardHeight};
    if (FansRight(p))
        return {PosX[p] - CardWidth - Scaled(10), PosY[p], wide, CardHeight};
    return {PosX[p], PosY[p], CardWidth, Scaled(10) + n * s + 2 * CardHeight};
}

void RepaintNeighbours(int p)
{
    // Left fans touch King foundation 1 and Ace foundation 5, and piles 4 and 5 also reach columns
    // 6 and 7; right fans mirror this with foundations 4 and 8 and piles 12 and 13.
    if (FansLeft(p)) {
        RedrawFoundation5(1);
        RedrawFoundation5(5);
        if (p >= 4) {
            RedrawColumn5(6, 0);
            RedrawColumn5(7, 0);
        }
    } else if (FansRight(p)) {
        RedrawFoundation5(4);
        RedrawFoundation5(8);
        if (p <= 13) {
            RedrawColumn5(11, 0);
            RedrawColumn5(10, 0);
        }
    } else {
        DrawInfoPanel5();
        // A long pile travels down past the King foundations onto the Ace ones.
        const QRect area = RotationArea(p);
        for (int f = 1; f <= 8; ++f)
            if (f <= 4 || area.intersects(QRect(FoundationPosX[f], FoundationPosY[f], CardWidth, CardHeight)))
                RedrawFoundation5(f);
        return;
    }
    // The lowest side piles can reach into the info panel under the foundations.
    const QRect panel(FoundationPosX[1] - Scaled(10), Scaled(13) + FoundationPosY[5] + CardHeight,
                      FoundationPosX[2] + CardWidth - FoundationPosX[1] + Scaled(20), Scaled(60));
    // The panel box starts 13 scaled pixels under Ace foundation 5, is 60 high and spans
    // foundations 1 and 2 with 10 pixels either side; the panel is redrawn only when the pile's
    // area meets it.
    if (RotationArea(p).intersects(panel))
        DrawInfoPanel5();
}

bool FrameShown(int v)
{
    // Picks which one-pixel steps are drawn: every one when ClassicCardMode is 0 or less, two of
    // three in mode 1, one of three otherwise. The double modulo keeps r in 0 to 2 for negative v:
    // v = -4 gives r = 2.
    const int r = ((v % 3) + 3) % 3;
    if (Scaling::ClassicCardMode <= 0)
        return true;
    if (Scaling::ClassicCardMode == 1)
        return r != 0;
    return r == 2;
}

// One frame: the travelling card at (x, y) under the pile (phase 1) or over it.
void RotationFrame(int p, int x, int y, const TCardCode& card, bool under)
{
    auto* table = Kit::TableImage();
    if (!table)
        return;
    platform::Canvas& canvas = table->canvas();
    const QRect area = RotationArea(p);
    // Each frame restores the background over the whole area, repaints the neighbours it covers,
    // then stacks the card and the pile in the order the phase needs.
    Kit::RestoreBackground(canvas, area.x(), area.y(), area.width(), area.height());
    RepaintNeighbours(p);
    if (under)
        CardDrawing::DrawCardFace(x, y, card, canvas);
    // Slots 1 to 96 are scanned; the rotated pile's top slot is empty during the flight, so only
    // the travelling card shows there.
    for (int k = 1; k <= 96; ++k)
        if (HoldsCard5(PileCards[p][k])) {
            const QPoint at = CrescentSlotPlace(p, k);
            CardDrawing::DrawCardFace(at.x(), at.y(), PileCards[p][k], canvas);
        }
    if (!under)
        CardDrawing::DrawCardFace(x, y, card, canvas);
    table->repaint(area);
    // A 1 ms pause after each shown frame sets the speed.
    platform::sleepMs(1);
}

// The bottom card of pile p travels out from under the pile and back over it to the top.
void AnimateRotation(int p, const TCardCode& card)
{
    const int n = PileCounts[p];
    const int s = ColumnStep[p];
    const bool upright = !FansLeft(p) && !FansRight(p);
    // Side fans move the card along x, downward piles along y.
    const int start = upright ? PosY[p] : PosX[p];
    // The way out lies 10 scaled pixels clear of the pile: right of a left fan's base, left of a
    // right fan's base, below a downward pile's top card.
    const int out = FansLeft(p) ? PosX[p] + CardWidth + Scaled(10)
                  : FansRight(p) ? PosX[p] - CardWidth - Scaled(10)
                                 : PosY[p] + s * (n - 2) + CardHeight + Scaled(10);
    // The end point is the place of slot n - 1, the pile's top, as CrescentSlotPlace gives it; for
    // n = 5 that is three steps from the base.
    const int top = FansLeft(p) ? PosX[p] - s * (n - 2) : FansRight(p) ? PosX[p] + s * (n - 2) : PosY[p] + s * (n - 2);
    const auto travel = [&](int from, int to, bool under) {
        const int dir = to >= from ? 1 : -1;
        // Steps one pixel at a time and includes both ends; the loop stops only on reaching `to`
        // exactly.
        for (int v = from;; v += dir) {
            if (FrameShown(v))
                RotationFrame(p, upright ? PosX[p] : v, upright ? v : PosY[p], card, under);
            if (v == to)
                break;
        }
    };
    // Under the pile on the way out, over it on the way back.
    travel(start, out, true);
    travel(out, top, false);
}

} // namespace

QPoint CrescentSlotPlace(int p, int slot)
{
    // Slot 1 sits at the pile's base, and each later slot moves one ColumnStep left, right or
    // down. Example: with step 12, slot 4 of a left fan lies 36 pixels left of PosX.
    const int d = ColumnStep[p] * (slot - 1);
    if (FansLeft(p))
        return {PosX[p] - d, PosY[p]};
    if (FansRight(p))
        return {PosX[p] + d, PosY[p]};
    return {PosX[p], PosY[p] + d};
}

// The top card is slot PileCounts - 1, since counts run one above the cards.
int CrescentTopX(int p) { return CrescentSlotPlace(p, PileCounts[p] - 1).x(); }
int CrescentTopY(int p) { return CrescentSlotPlace(p, PileCounts[p] - 1).y(); }

int CrescentHitTest(int X, int Y)
{
    // The last pile in this order that covers the point wins, so where cards overlap, piles 6 to
    // 11, checked last, take precedence.
    static constexpr int order[16] = {1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 6, 7, 8, 9, 10, 11};
    int hit = 0;
    for (int p : order)
        if (OnCard5(X, Y, CrescentTopX(p), CrescentTopY(p)))
            hit = p;
    return hit;
}

int CrescentFoundationAt(int X, int Y)
{
    // The last foundation covering the point wins; 0 means none.
    int hit = 0;
    for (int f = 1; f <= 8; ++f)
        if (OnCard5(X, Y, FoundationPosX[f], FoundationPosY[f]))
            hit = f;
    return hit;
}

void CrescentRotate(int /*Mode*/)
{
    if (CurrentGameId != Crescent && CurrentGameId != OpenCrescent)
        return;
    if (Form1 && Form1->Button8)
        Form1->Button8->setEnabled(false);
    // Every top card changes: a selection would frame the wrong card.
    if (SelectedPile >= 1 && SelectedPile <= 16)
        ToggleFrameOf(SelectedPile);
    ClearSelection5();
    // Each pile with 2 to 96 cards (counts 3 to 97) moves its bottom card to the top. Example:
    // count 5, cards in slots 1 to 4: slot 1 is saved, slots 2 to 4 shift down to 1 to 3, slot 4
    // is emptied for the animation and then receives the saved card.
    for (int p = 1; p <= 16; ++p) {
        const int n = PileCounts[p];
        if (n <= 2 || n > 97)
            continue;
        // The travelling card is held in TargetCard and TargetValue, which are set back to empty
        // once every pile is done.
        TargetCard = PileCards[p][1];
        TargetValue = PileValues[p][1];
        for (int k = 1; k < n - 1; ++k) {
            PileCards[p][k] = PileCards[p][k + 1];
            PileValues[p][k] = PileValues[p][k + 1];
        }
        PileCards[p][n - 1] = cards::Empty;
        PileValues[p][n - 1] = cards::EmptyValue;
        AnimateRotation(p, TargetCard);
        PileCards[p][n - 1] = TargetCard;
        PileValues[p][n - 1] = static_cast<Byte>(TargetValue);
        RedrawColumn5(p, 0);
    }
    TargetCard = cards::Empty;
    TargetValue = cards::EmptyValue;
    // The button is offered again under the same PassCount rule as after a move.
    if (Form1 && Form1->Button8)
        Form1->Button8->setEnabled(PassCount <= 4);
}

void CrescentMouseDown(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    const int hit = CrescentHitTest(X, Y);
    const QPoint top = hit != 0 ? QPoint(CrescentTopX(hit), CrescentTopY(hit)) : QPoint();
    // The end test runs only when the shared press code reports that it acted.
    if (PressPile5(Button, X, Y, hit, top, CrescentFoundationAt(X, Y), ClickPile, PileToFoundation))
        EndTest();
}

void CrescentMouseMove(platform::ShiftState /*Shift*/, int X, int Y)
{
    // The shared cursor code gets two tests: whether a foundation or pile under the pointer takes
    // a given card, and the general hand test over the table.
    MoveCursor5(
        [X, Y](const TCard5& c) {
            const int f = CrescentFoundationAt(X, Y);
            const int hit = CrescentHitTest(X, Y);
            return (f != 0 && FoundationTakes(f, c)) || (hit != 0 && PileTakes(hit, c));
        },
        [X, Y] { return HandOverTable(X, Y); });
}

void CrescentMouseUp(platform::MouseButton /*Button*/, platform::ShiftState /*Shift*/, int X, int Y)
{
    // A drop goes through Drop; the end test follows every release.
    Release5(X, Y, Drop);
    EndTest();
}

void CrescentDblClick()
{
    // A double click either puts a held card back or sends the top card to a foundation.
    DoubleClick5(PutBack, SendToFoundation);
    EndTest();
}

} // namespace Group5
