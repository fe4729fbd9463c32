// Clover: the table's mouse handling and the fans' redeal on the play kit. The deal, the
// painters, the move count and the won test are the group engine's.
#include "games/group5/Qyv_48_Klever.h"

#include "foundation/Celebration.h"
#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/Shuffle.h"
#include "foundation/TableSurface.h"
#include "games/group5/Qyv_Help2_5.h"
#include "games/group5/Qyv_Help2_5_Play.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "games/kit/KitDrop.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPress.h"
#include "games/kit/KitTable.h"

#include <vector>

namespace Group5 {

using namespace GameState;
using Scaling::Scaled;

namespace {

// Fans 1 to 8 lie on the first row at PosY[1]; every higher fan number lies on the second row at
// PosY[2].
int RowY(int n) { return n <= 8 ? PosY[1] : PosY[2]; }

// Where the next card of fan n lies.
int NextSlotY(int n) { return RowY(n) + ColumnStep[n] * (PileCounts[n] - 1); }

// A fan takes c only when its top slot holds a card and KleverFits accepts c on that top, so in
// every test in this file an emptied fan takes no card.
bool FanTakes(int n, const TCard5& c)
{
    const TCard5 t = PileTop5(n);
    return HoldsCard5(t.code) && KleverFits(c.code, c.value, t.code, t.value);
}

// Only a started foundation (top above 0) that is not yet full (top below 13) takes a card, and
// only the next value of its top's suit: with a top of value 4 the card needs value 5. A
// foundation with no card takes nothing here.
bool FoundationTakes(int f, const TCard5& c)
{
    const int top = FoundationTop5(f);
    return top > 0 && top < 13 && HoldsCard5(c.code) && c.code.suit() == FoundationCards[f][top].suit()
        && c.value - 1 == FoundationValues[f][top];
}

// Returns the first foundation from 1 to 4 whose card area holds the point, or 0 when the point is
// on none.
int FoundationAt(int X, int Y)
{
    for (int f = 1; f <= 4; ++f)
        if (OnCard5(X, Y, FoundationX[f], FoundationY))
            return f;
    return 0;
}

// After a completed move: a table without a move offers the redeal.
void RedealOffer()
{
    // The redeal button is enabled only while CountMoves5 reports zero moves, and disabled again
    // once a move exists.
    int count = 0;
    CountMoves5(count);
    if (count == 0)
        Kit::PlaySound("WavStopka");
    if (Form1 && Form1->Button8)
        Form1->Button8->setEnabled(count == 0);
}

// Fan numbers outside 1 to 16 are ignored, so an empty or waste selection never toggles a frame.
void ToggleFrameOf(int n)
{
    if (n >= 1 && n <= 16)
        Kit::ToggleSelectionFrame(KleverPileX(n), KleverTopY(n));
}

// The selected fan's top to fan `to` (or to foundation f when `to` is 0).
void MoveSelected(int to, int f)
{
    const int s = SelectedPile;
    // The source is the selected fan's current top card; a fan destination is NextSlotY, one step
    // below that fan's present top.
    const QPoint dest = to != 0 ? QPoint(KleverPileX(to), NextSlotY(to)) : QPoint(FoundationX[f], FoundationY);
    MoveSelectedTop5(to, f, QPoint(KleverPileX(s), KleverTopY(s)), dest);
    RedealOffer();
}

bool ClickFan(int hit)
{
    // Any result other than Other means ClickSelect5 handled the click as a select or deselect;
    // only then is a move onto the clicked fan tried.
    if (ClickSelect5(hit, KleverPileX(hit), KleverTopY(hit)) != TClickSelect::Other)
        return true;
    const int s = SelectedPile;
    // With no fan selected, an empty selected fan, or a top the clicked fan refuses, the click is
    // left to the press's next step.
    if (s < 1 || s > 16 || TopSlot5(s) == 0 || !FanTakes(hit, PileTop5(s)))
        return false;
    MoveSelected(hit, 0);
    return true;
}

bool FanToFoundation(int f)
{
    const int s = SelectedPile;
    if (s < 1 || s > 16 || TopSlot5(s) == 0 || !FoundationTakes(f, PileTop5(s)))
        return false;
    MoveSelected(0, f);
    return true;
}

void PutBack(int source)
{
    // Only a fan source is put back; any other source number leaves the held card where it is.
    if (source >= 1 && source <= 16)
        PutHeldBack5(source);
}

void Drop(int X, int Y)
{
    Kit::RemoveDragSprite();
    const TCard5 c = HeldCard5();
    // Each target counts only when the release point lies within a band around its row, widened by
    // near on the top and left; a foundation wins over a fan when both would take the card.
    const int near = Scaled(30);
    std::vector<QPoint> places;
    for (int f = 1; f <= 4; ++f)
        places.emplace_back(FoundationX[f], FoundationY);
    const int fdrop = Kit::PlaceByCorner(X, Y, places);
    places.clear();
    for (int n = 1; n <= 16; ++n)
        places.emplace_back(KleverPileX(n), KleverTopY(n));
    const int pdrop = Kit::PlaceByCorner(X, Y, places);
    const bool inFoundations = X >= FoundationX[1] - near && X <= FoundationX[4] + CardWidth
                               && Y >= FoundationY - near && Y <= FoundationY + CardHeight;
    const bool inFans = X >= PosX[1] - near && X <= PosX[8] + CardWidth && Y >= PosY[1] - near
                        && Y <= PosY[2] + CardHeight + Scaled(70);
    TDrop5 d;
    if (inFoundations && fdrop != 0 && FoundationTakes(fdrop, c))
        d.Foundation = fdrop;
    else if (inFans && pdrop != 0 && FanTakes(pdrop, c))
        d.Pile = pdrop;
    d.Piles = 16;
    d.AfterMove = RedealOffer;
    const int source = DragSourcePile;
    // With no fan source, Home keeps the TDrop5 default.
    if (source >= 1 && source <= 16)
        d.Home = QPoint(KleverPileX(source), NextSlotY(source));
    DropHeld5(X, Y, d);
}

// Drag mode's double click: the fan's top to the last foundation that takes it.
void SendToFoundation()
{
    // The fan is found at the last mouse-up point, not the current one.
    const int n = KleverHitTest(LastUpX, LastUpY);
    if (n == 0 || TopSlot5(n) == 0)
        return;
    const TCard5 c = PileTop5(n);
    const int f = Kit::FittingFoundation(Kit::TFoundationSearch::Last, 4, [&](int g) { return FoundationTakes(g, c); });
    if (f == 0)
        return;
    const bool complete = MoveTop5(n, 0, f, QPoint(KleverPileX(n), KleverTopY(n)), QPoint(FoundationX[f], FoundationY), 0);
    MoveDone5(complete);
    RedealOffer();
}

bool HandOverTable(int X, int Y)
{
    // TargetCard and TargetValue are stored before the test, so they hold the card even when the
    // foundation refuses it.
    const auto foundationTakes = [](int f, const TCard5& c) {
        TargetCard = c.code;
        TargetValue = c.value;
        return FoundationTakes(f, c);
    };
    return HandOverPiles5(16, KleverHitTest(X, Y), FoundationAt(X, Y), foundationTakes, FanTakes);
}

} // namespace

int KleverPileX(int n) { return PosX[n]; }

int KleverTopY(int n)
{
    // PileCounts is one more than the fan's card count (1 means empty), so the top lies count
    // minus 2 steps down: three cards give a count of 4, and with a step of 17 the top sits at
    // RowY plus 34. An empty fan is clamped to the row.
    const int y = RowY(n) + ColumnStep[n] * (PileCounts[n] - 2);
    return y < RowY(n) ? RowY(n) : y;
}

int KleverHitTest(int X, int Y)
{
    // Scanning from 16 down means a higher fan wins where two fans' cards overlap.
    for (int n = 16; n >= 1; --n)
        if (OnCard5(X, Y, KleverPileX(n), KleverTopY(n)))
            return n;
    return 0;
}

void KleverRedeal()
{
    if (CurrentGameId != Clover)
        return;
    if (Form1 && Form1->Button8)
        Form1->Button8->setEnabled(false);
    // A selected card is about to be gathered: its frame goes first.
    if (SelectedPile >= 1 && SelectedPile <= 16)
        ToggleFrameOf(SelectedPile);
    ClearSelection5();
    std::vector<TCard5> gathered;
    // All 14 slots of every fan are emptied and each count is reset to 1, the empty mark.
    for (int n = 1; n <= 16; ++n) {
        for (int k = 1; k <= 14; ++k) {
            if (HoldsCard5(PileCards[n][k]))
                gathered.push_back({PileCards[n][k], PileValues[n][k]});
            PileCards[n][k] = cards::Empty;
            PileValues[n][k] = cards::EmptyValue;
        }
        PileCounts[n] = 1;
    }
    // The gathered cards go out in the order a fresh pack puts them, three to a fan.
    ShuffleDeck52();
    int dealt = 0;
    // Each pack code in DealCards order is looked for among the gathered cards; the match goes to
    // fan dealt/3+1, slot dealt%3+1, so the seventh card (dealt 6) lands in fan 3, slot 1. The
    // break right after erase keeps the invalidated iterator from being used.
    for (int i = 1; i <= 52; ++i)
        for (auto it = gathered.begin(); it != gathered.end(); ++it)
            if (it->code == DealCards[i]) {
                const int n = dealt / 3 + 1;
                const int slot = dealt % 3 + 1;
                PileCards[n][slot] = it->code;
                PileValues[n][slot] = it->value;
                PileCounts[n] = slot + 1;
                ++dealt;
                gathered.erase(it);
                break;
            }
    for (int n = 1; n <= 16; ++n) {
        // Every fan's step is reset to Scaled(17) before it is redrawn.
        ColumnStep[n] = Scaled(17);
        RedrawColumn5(n, 0);
    }
    DrawInfoPanel5();
}

void KleverMouseDown(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    const int hit = KleverHitTest(X, Y);
    const QPoint top = hit != 0 ? QPoint(KleverPileX(hit), KleverTopY(hit)) : QPoint();
    // The end test runs only when the press reports that it acted.
    if (PressPile5(Button, X, Y, hit, top, FoundationAt(X, Y), ClickFan, FanToFoundation))
        EndTestAfter5(true);
}

void KleverMouseMove(platform::ShiftState /*Shift*/, int X, int Y)
{
    // The first test tells whether the held card would be taken under the pointer; the second
    // decides the hand cursor over the table.
    MoveCursor5(
        [X, Y](const TCard5& c) {
            const int f = FoundationAt(X, Y);
            const int hit = KleverHitTest(X, Y);
            return (f != 0 && FoundationTakes(f, c)) || (hit != 0 && FanTakes(hit, c));
        },
        [X, Y] { return HandOverTable(X, Y); });
}

void KleverMouseUp(platform::MouseButton /*Button*/, platform::ShiftState /*Shift*/, int X, int Y)
{
    // The end test follows every release, acting or not.
    Release5(X, Y, Drop);
    EndTestAfter5(false);
}

void KleverDblClick()
{
    DoubleClick5(PutBack, SendToFoundation);
    EndTestAfter5(false);
}

} // namespace Group5
