/*
 * Runs a one-card game's mouse events through the callbacks of a TPlayRules. In drag mode a press
 * lifts the card into the drag sprite. Otherwise a press selects the card, or SecondClick
 * completes a click-mode move. A release places a dragged card through Placed or sends it home
 * through PutBack, and a double click places a card on a foundation. PlaySource and the GameState
 * fields (SourceSelected, HitPile, HitPos, DragSourcePile, DragActive) carry the card from one
 * event to the next.
 */
#include "games/kit/KitPlay.h"

#include "foundation/Settings.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPress.h"
#include "games/kit/KitTable.h"

namespace Kit {

using namespace GameState;

namespace {

bool DragMode()
{
    return Settings::MoveMode == 2;
}

// The place a drop at (X, Y) would land on, by the game's way of finding it.
bool DropPlace(const TPlayRules& r, int X, int Y, TSpot& t)
{
    // Without TargetsByCorner, the place under the pointer decides. Otherwise PlaceByCorner
    // returns a 1-based index, 0 for none, so 2 picks places[1].
    if (!r.TargetsByCorner)
        return r.TargetAt && r.TargetAt(X, Y, t);
    if (!r.Places)
        return false;
    const std::vector<TSpot> places = r.Places();
    std::vector<QPoint> corners;
    corners.reserve(places.size());
    for (const TSpot& p : places)
        corners.push_back({p.X, p.Y});
    const int i = PlaceByCorner(X, Y, corners);
    if (i == 0)
        return false;
    t = places[std::size_t(i - 1)];
    return true;
}

// With no Takes callback, every target refuses the card.
bool Legal(const TPlayRules& r, const TSpot& t, const TCardCode& card, Byte value)
{
    return r.Takes && r.Takes(t, card, value);
}

// The card in the hand has reached `t` from PlaySource; true when it counts as a move.
bool Placed(const TPlayRules& r, const TSpot& t)
{
    // Put runs before the home check, so a card dropped back home is still restored, just without
    // sound, count, panel or AfterMove.
    r.Put(t);
    ClearHeld();
    if (r.SilentHomeDrop && t.SamePlace(PlaySource))
        return false;
    PlaySound(r.Complete && r.Complete(t) ? "WavStopka" : "WavCardUp");
    if (r.CountMoves)
        ++MoveCounter;
    if (r.Panel)
        r.Panel();
    if (r.AfterMove)
        r.AfterMove(t);
    return true;
}

// Leaves PlaySource and any drawn frame alone, so callers take the frame off first or let a
// repaint remove it.
void Deselect()
{
    SourceSelected = 0;
    HitPile = 0;
    HitPos = 0;
    DragSourcePile = 0;
}

// A click-mode press with a card selected: deselect, move, or nothing. True on a move.
bool SecondClick(const TPlayRules& r, int X, int Y)
{
    TSpot s;
    // The frame is toggled while SourceSelected is still set, so ToggleSelectionFrame finds it
    // listed and removes it.
    if (r.SourceAt && r.SourceAt(X, Y, s) && s.SamePlace(PlaySource)) {
        PlaySound("WavCancel");
        ToggleSelectionFrame(PlaySource.X, PlaySource.Y);
        Deselect();
        return false;
    }
    TSpot t;
    // A press that hits no legal target keeps the selection and does nothing.
    if (!r.TargetAt || !r.TargetAt(X, Y, t) || t.SamePlace(PlaySource)
        || !Legal(r, t, PlaySource.Card, PlaySource.Value))
        return false;
    r.Take(PlaySource); // the repaint takes the mark off
    if (Settings::MoveMode == 1)
        FlyCard(PlaySource.X, PlaySource.Y, t.X, t.Y, PlaySource.Card, 1, 0);
    SourceSelected = 0;
    HitPile = 0;
    HitPos = 0;
    return Placed(r, t);
}

} // namespace

void PlayPress(const TPlayRules& r, platform::MouseButton Button, int X, int Y)
{
    // A press during a drag changes nothing, not even the saved cursor.
    if (PressWhileDragging())
        return;
    if (r.SaveCursor)
        SaveScreenCursor();
    // Without AnyButton, other buttons never select. With TimeEveryButton they are timed and,
    // outside drag mode, run the end test as a non-move.
    if (!r.AnyButton && Button != platform::mbLeft) {
        if (!r.TimeEveryButton)
            return;
        StartPressTiming();
        if (!DragMode())
            RunEndTest(r.End, false);
        return;
    }
    StartPressTiming();
    bool moved = false;
    // Lets DryAfterAnyAction tell whether this press selected or deselected a card.
    const int selectedBefore = SourceSelected;
    TSpot s;
    if (r.OwnPress && r.OwnPress(X, Y)) {
        moved = true;
    } else if (DragMode()) {
        // The drag press returns without an end test, because its release runs one.
        if (!r.SourceAt || !r.SourceAt(X, Y, s) || !TakeUpDrag())
            return;
        PlaySource = s;
        DragSourcePile = s.Pile;
        HitPile = s.Pile;
        HitPos = s.Pos;
        ShowDragSprite(CardFrame(s.X, s.Y), X, Y, r.RecordPressPoint, [&] { r.Take(s); });
        return;
    } else if (SourceSelected) {
        moved = SecondClick(r, X, Y);
    } else if (r.SourceAt && r.SourceAt(X, Y, s)) {
        // The frame is drawn before SourceSelected is set, so it is always marked.
        PlaySound("WavDown");
        ToggleSelectionFrame(s.X, s.Y);
        PlaySource = s;
        SourceSelected = 1;
        HitPile = s.Pile;
        HitPos = s.Pos;
        DragSourcePile = s.Pile;
    }
    if (r.DryAfterAnyAction && SourceSelected != selectedBefore)
        moved = true;
    if (!DragMode())
        RunEndTest(r.End, moved);
}

void PlayMove(const TPlayRules& r, int X, int Y)
{
    if (r.HintOff)
        TableHintOff();
    if (r.Hint)
        if (const QString h = r.Hint(X, Y); !h.isEmpty())
            SetTableHint(h);
    TSpot t;
    if (DragActive) {
        // Previews the drop for the card in the hand (TargetCard, TargetValue).
        const bool found = r.DragCursorAtPointer ? r.TargetAt && r.TargetAt(X, Y, t) : DropPlace(r, X, Y, t);
        const bool legal = found && Legal(r, t, TargetCard, Byte(TargetValue));
        SetScreenCursor(legal ? CursorHand : CursorArrow);
        return;
    }
    bool hand = false;
    TSpot s;
    // Shows the hand where a press would act, in the order of the checks below.
    if (r.HandOver && r.HandOver(X, Y))
        hand = true;
    else if (DragMode())
        hand = r.SourceAt && r.SourceAt(X, Y, s);
    else if (!SourceSelected)
        hand = r.SourceAt && r.SourceAt(X, Y, s) && (!r.ClickHandOn || r.ClickHandOn(s));
    else if (r.SourceAt && r.SourceAt(X, Y, s) && s.SamePlace(PlaySource))
        hand = !r.ClickHandOn || r.ClickHandOn(s);
    else
        hand = r.TargetAt && r.TargetAt(X, Y, t) && Legal(r, t, PlaySource.Card, PlaySource.Value);
    if (!hand && r.OwnHand)
        hand = r.OwnHand(X, Y);
    SetTableCursor(hand ? CursorHand : CursorArrow);
}

void PlayRelease(const TPlayRules& r, platform::MouseButton /*Button*/, int X, int Y)
{
    // The cursor saved at the press comes back on every release, whether or not a card was
    // dragged.
    RestoreScreenCursor();
    bool moved = false;
    if (DragActive) {
        RemoveDragSprite();
        TSpot t;
        if ((!r.DropArea || r.DropArea(X, Y)) && DropPlace(r, X, Y, t) && Legal(r, t, TargetCard, Byte(TargetValue))) {
            moved = Placed(r, t);
        } else {
            const QPoint home(PlaySource.X, PlaySource.Y);
            // Distances for the cancel sound and the fly-back start at `from`, but the card still
            // flies to home.
            const QPoint from = r.ReturnFrom ? r.ReturnFrom(PlaySource) : home;
            if (CancelSounds(r.Cancel, X, Y, from.x(), from.y()))
                PlaySound("WavCancel");
            FlyBackIfFar(r.FlyBack, X, Y, from, home, TargetCard);
            r.PutBack(PlaySource);
            ClearHeld();
        }
        DragActive = 0;
        if (r.DryAfterAnyAction)
            moved = true;
    }
    // Runs on every release, using EndOnRelease when it is given.
    RunEndTest(r.EndOnRelease ? *r.EndOnRelease : r.End, moved);
}

void PlayDoubleClick(const TPlayRules& r)
{
    // Ends any pending drag first, and PutBack returns its card.
    EndDragOnDoubleClick([&] { r.PutBack(PlaySource); });
    if (!r.DoubleClick || (!r.DoubleClickAllModes && !DragMode()) || !r.Foundations || !r.SourceAt)
        return;
    TSpot s;
    // Looks up the source at the last button-up point.
    if (!r.SourceAt(LastUpX, LastUpY, s))
        return;
    const std::vector<TSpot> fs = r.Foundations();
    // Foundations are numbered from 1, and 0 means none takes the card.
    const int f = FittingFoundation(r.Search, static_cast<int>(fs.size()),
                                    [&](int i) { return Legal(r, fs[std::size_t(i - 1)], s.Card, s.Value); });
    if (f == 0)
        return;
    if (SourceSelected && s.SamePlace(PlaySource))
        Deselect();
    const TSpot& t = fs[std::size_t(f - 1)];
    PlaySource = s;
    r.Take(s);
    // Only move mode 0 places the card without a flight.
    if (Settings::MoveMode >= 1)
        FlyCard(s.X, s.Y, t.X, t.Y, s.Card, 1, 0);
    const bool moved = Placed(r, t);
    if (r.DoubleClickEndTest)
        RunEndTest(r.End, moved);
}

void ClearSelection()
{
    Deselect();
}

} // namespace Kit
