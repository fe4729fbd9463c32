/*
 * Shared pile mechanics for the group-5 games: cards sit in parallel code and value arrays, where
 * each count is the next free slot, so 1 means empty. A press either selects a pile (ClickSelect5)
 * or lifts its top card into a drag (LiftPileTop5). Release5 then hands the drop to DropHeld5 or
 * the game's own drop, which lays the card through LayOnPile5 or LayOnFoundation5 and ends in
 * MoveDone5. The game's rules come in as callbacks, while SelectedPile, DragSourcePile, DragActive
 * and the held TargetCard are the shared state that these steps pass along.
 */
#include "games/group5/Qyv_Help2_5_Play.h"

#include "games/group5/Qyv_Help2_5.h"
#include "foundation/FanSteps.h"
#include "foundation/Settings.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "games/kit/KitDrop.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPress.h"
#include "games/kit/KitTable.h"

#include <algorithm>

namespace Group5 {

using namespace GameState;

bool OnCard5(int X, int Y, int left, int top)
{
    // Both edges count as inside, so the hit area is one pixel wider and taller than the face.
    return X >= left && X <= left + CardWidth && Y >= top && Y <= top + CardHeight;
}

TCard5 TakePileTop5(int p)
{
    const int top = TopSlot5(p);
    if (top == 0)
        return {};
    TCard5 c{PileCards[p][top], PileValues[p][top]};
    PileCards[p][top] = cards::Empty;
    PileValues[p][top] = cards::EmptyValue;
    // The count is one past the top, so removing the top card lowers it by one; an empty pile
    // gives a default card and leaves it unchanged.
    --PileCounts[p];
    return c;
}

void LayOnPile5(int p, const TCard5& c)
{
    // A count outside 1 to 104 makes this do nothing, so no write goes past the pile's slots.
    if (PileCounts[p] < 1 || PileCounts[p] > 104)
        return;
    PileCards[p][PileCounts[p]] = c.code;
    PileValues[p][PileCounts[p]] = c.value;
    ++PileCounts[p];
}

bool LayOnFoundation5(int f, const TCard5& c)
{
    if (FoundationCounts[f] < 1 || FoundationCounts[f] > 49)
        return false;
    FoundationCards[f][FoundationCounts[f]] = c.code;
    FoundationValues[f][FoundationCounts[f]] = c.value;
    ++FoundationCounts[f];
    RedrawFoundation5(f);
    // Completion is reached when the count reaches 14, meaning slots 1 to 13 are full; a count
    // above 49 is refused.
    return FoundationCounts[f] == 14;
}

TCard5 PileTop5(int p)
{
    const int top = TopSlot5(p);
    return top == 0 ? TCard5{} : TCard5{PileCards[p][top], PileValues[p][top]};
}

TCard5 HeldCard5() { return {TargetCard, static_cast<Byte>(TargetValue)}; }

void LiftPileTop5(int p, int x, int y, int X, int Y)
{
    if (TopSlot5(p) == 0 || !Kit::TakeUpDrag())
        return;
    const TCard5 c = PileTop5(p);
    DragSourcePile = p;
    Kit::HoldOneCard(c.code, c.value);
    // The card leaves its pile only inside the callback handed to ShowDragSprite, and the column
    // is redrawn there.
    Kit::ShowDragSprite(Kit::CardFrame(x, y), X, Y, true, [p] {
        TakePileTop5(p);
        RedrawColumn5(p, 0);
    });
}

void PutHeldBack5(int p)
{
    LayOnPile5(p, HeldCard5());
    RedrawColumn5(p, 0);
}

bool PressPile5(platform::MouseButton Button, int X, int Y, int hit, QPoint top, int foundation,
                const std::function<bool(int hit)>& clickPile, const std::function<bool(int f)>& toFoundation)
{
    // Returns false when the press was ignored or started a drag; in click mode it returns true
    // after trying the pile and then the foundation.
    if (Kit::PressWhileDragging())
        return false;
    Kit::StartPressTiming();
    const bool left = Button == platform::mbLeft;
    if (Settings::MoveMode == 2) {
        if (left && hit != 0)
            LiftPileTop5(hit, top.x(), top.y(), X, Y);
        return false;
    }
    // The foundation is tried only when the press on the pile did not take the card.
    if (left && !(hit != 0 && clickPile(hit)) && foundation != 0)
        toFoundation(foundation);
    return true;
}

bool HandOverPiles5(int piles, int hit, int f, const std::function<bool(int f, const TCard5& c)>& foundationTakes,
                    const std::function<bool(int p, const TCard5& c)>& pileTakes)
{
    const bool dragMode = Settings::MoveMode == 2;
    const int s = SelectedPile;
    // A selection counts only in click mode, for an existing pile that still holds a card. Its top
    // is offered to the foundation first.
    const bool selected = !dragMode && s >= 1 && s <= piles && TopSlot5(s) != 0;
    if (f != 0 && selected && foundationTakes(f, PileTop5(s)))
        return true;
    if (hit == 0 || TopSlot5(hit) == 0)
        return false;
    // True here means the hovered pile answers: during a drag, with no selection, or over the
    // selected pile itself.
    if (dragMode || s == 0 || s == hit)
        return true;
    return selected && pileTakes(hit, PileTop5(s));
}

void MoveCursor5(const std::function<bool(const TCard5& held)>& takes, const std::function<bool()>& handOver)
{
    // No move cursor is shown while RoundPhase is 1 or the game is over.
    if (RoundPhase == 1 || GameOver)
        return;
    Kit::ShowMoveCursor([&takes] { return takes(HeldCard5()); }, handOver);
}

TClickSelect ClickSelect5(int hit, int x, int y) { return ClickSelect5(hit, x, y, TopSlot5(hit) != 0); }

// A first click on a pile with cards selects it, setting SelectedPile, DragSourcePile and HitPile
// together. A second click on the same pile deselects it. Anything else returns Other, so the
// caller can try the move.
TClickSelect ClickSelect5(int hit, int x, int y, bool holds)
{
    if (SelectedPile == 0 && holds) {
        Kit::PlaySound("WavDown");
        Kit::ToggleSelectionFrame(x, y);
        SelectedPile = DragSourcePile = HitPile = hit;
        HitPos = 0;
        return TClickSelect::Selected;
    }
    if (SelectedPile != 0 && SelectedPile == hit) {
        Kit::PlaySound("WavCancel");
        Kit::ToggleSelectionFrame(x, y);
        ClearSelection5();
        return TClickSelect::Deselected;
    }
    return TClickSelect::Other;
}

void ClearSelection5()
{
    SelectedPile = 0;
    DragSourcePile = 0;
    HitPile = 0;
    HitPos = 0;
}

Kit::TEnd EndTest5(Kit::TPanelOrder wonPanel, Kit::TPanelOrder lostPanel, const TEnd5& own)
{
    Kit::TEndTest t;
    // The game's own test replaces each default; the stuck test calls CountMoves5 with a scratch
    // count that is thrown away.
    t.Won = own.Won ? own.Won : [] { return IsGameWon5(); };
    t.StuckOnlyWhen = own.StuckOnlyWhen;
    t.StopkaWhenDry = own.StopkaWhenDry;
    t.Stuck = [] {
        int count = 0;
        return CountMoves5(count);
    };
    t.Caption = &Texts::TxtToMenu;
    t.Panel = [] { DrawInfoPanel5(); };
    t.WonPanel = wonPanel;
    t.LostPanel = lostPanel;
    return Kit::RunEndTest(t, true);
}

Kit::TEnd EndTestAfter5(bool pressInClickMode)
{
    // No end test runs during a drag or once the game is over.
    if (DragActive || GameOver)
        return Kit::TEnd::GoesOn;
    return EndTest5(pressInClickMode ? Kit::TPanelOrder::AfterScore : Kit::TPanelOrder::BeforeScore,
                    Kit::TPanelOrder::BeforeScore);
}

bool InBox5(int X, int Y, int left, int top, int right, int bottom)
{
    return X >= left && X <= right && Y >= top && Y <= bottom;
}

void Refit5(int A, int B)
{
    switch (CurrentGameId) {
    case Lucie:
        // Lucie keeps a step per card, taken from LucieFanNext minus 1 and clamped to 0 to 15. The
        // other listed games recompute one step per column, and any other game keeps its step.
        LucieFanSteps[A][B] = LucieFanStep(std::clamp(LucieFanNext[A][B] - 1, 0, 15));
        break;
    case Crescent:
    case OpenCrescent: ColumnStep[A] = CrescentFanStep(A); break;
    case Clover: ColumnStep[A] = KleverFanStep(A); break;
    case FortyThieves: ColumnStep[A] = FortyThievesFanStep(A); break;
    case Alzhir: ColumnStep[A] = AlzhirFanStep(A); break;
    case Miss: ColumnStep[A] = MissFanStep(A); break;
    default: break;
    }
    RedrawColumn5(A, B);
}

bool MoveTop5(int s, int to, int f, QPoint from, QPoint dest, int flyMode)
{
    const TCard5 c = TakePileTop5(s);
    Refit5(s);
    // The card flies only when MoveMode reaches flyMode. A target of 0 means foundation f, and
    // only that path can report completion.
    if (Settings::MoveMode >= flyMode)
        Kit::FlyCard(from.x(), from.y(), dest.x(), dest.y(), c.code);
    if (to == 0)
        return LayOnFoundation5(f, c);
    LayOnPile5(to, c);
    Refit5(to);
    return false;
}

bool MoveSelectedTop5(int to, int f, QPoint from, QPoint dest)
{
    const int s = SelectedPile;
    // The selection frame is toggled off at the source before the card moves, and the selection is
    // cleared before MoveDone5 redraws the panel.
    Kit::ToggleSelectionFrame(from.x(), from.y());
    const bool complete = MoveTop5(s, to, f, from, dest);
    ClearSelection5();
    MoveDone5(complete);
    return complete;
}

void DropHeld5(int X, int Y, const TDrop5& d)
{
    // The source is read first, because DragSourcePile is reset at the end whatever happened.
    const int source = DragSourcePile;
    const TCard5 c = HeldCard5();
    const auto moved = [&d, source](bool complete) {
        if (d.SourceLeft)
            d.SourceLeft(source);
        else if (source >= 1 && source <= d.Piles)
            Refit5(source);
        MoveDone5(complete);
        if (d.AfterMove)
            d.AfterMove();
    };
    if (d.Foundation != 0) {
        moved(LayOnFoundation5(d.Foundation, c));
    } else if (d.Pile != 0) {
        LayOnPile5(d.Pile, c);
        Refit5(d.Pile);
        // Dropping back on the same pile counts no move; it only refreshes the info panel.
        if (d.Pile != source)
            moved(false);
        else
            DrawInfoPanel5();
    } else if (d.PutBack || (source >= 1 && source <= d.Piles)) {
        if (Kit::CancelSounds(d.Cancel, X, Y, d.Home.x(), d.Home.y()))
            Kit::PlaySound("WavCancel");
        Kit::FlyBackIfFar(Kit::TFlyBack::BeyondThirty, X, Y, d.Home.x(), d.Home.y(), c.code);
        if (d.PutBack)
            d.PutBack();
        else
            PutHeldBack5(source);
    }
    // The held card and the drag state are cleared on every path, including a drop that matched
    // nothing.
    Kit::ClearHeld();
    DragSourcePile = 0;
    DragActive = 0;
}

void MoveDone5(bool complete)
{
    // Every completed move adds one to MoveCounter, which PelkPoints subtracts on a win.
    ++MoveCounter;
    Kit::PlaySound(complete ? "WavStopka" : "WavCardUp");
    DrawInfoPanel5();
}

void Release5(int X, int Y, const std::function<void(int X, int Y)>& drop)
{
    Kit::RestoreScreenCursor();
    // UndoFlag is cleared on every release, whether or not a drag was active.
    UndoFlag = 0;
    if (DragActive)
        drop(X, Y);
    DragActive = 0;
}

void DoubleClick5(const std::function<void(int source)>& putBack, const std::function<void()>& send)
{
    // The source is read before EndDragOnDoubleClick, which may run the put-back that resets
    // DragSourcePile. In drag mode the card is then sent on.
    const int source = DragSourcePile;
    Kit::EndDragOnDoubleClick([source, &putBack] {
        putBack(source);
        DragSourcePile = 0;
    });
    if (Settings::MoveMode == 2)
        send();
}

} // namespace Group5
