// "Labelel Lucie": the table's mouse handling on the play kit. The deal, the painters,
// the move count and the info panel are the group engine's; the reshuffle is the main
// window's second action button.
#include "games/group5/Qyv_45_Lucie.h"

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
#include <algorithm>

namespace Group5 {

using namespace GameState;
using Celebration::Distance;
using Scaling::Scaled;

namespace {

// Pile codes 1..20 run row by row, five to a row: code 7 gives row (6)/5+1 = 2 and place 6%5+1 =
// 2.
int RowOf(int code) { return (code - 1) / 5 + 1; }
int PlaceOf(int code) { return (code - 1) % 5 + 1; }
// NextOf and StepOf hand back references into the shared fan tables, so writes through them change
// the game state directly.
int& NextOf(int code) { return LucieFanNext[RowOf(code)][PlaceOf(code)]; }
int& StepOf(int code) { return LucieFanSteps[RowOf(code)][PlaceOf(code)]; }
// NextOf holds the next free slot, so the card count is one less, clamped to 0..15: NextOf 4 means
// three cards with the top in slot 3.
int Cards(int code) { return std::clamp(NextOf(code) - 1, 0, 15); }
TCardCode& Slot(int code, int s) { return PileCards2[RowOf(code)][PlaceOf(code)][s]; }
Byte& SlotValue(int code, int s) { return PileValues2[RowOf(code)][PlaceOf(code)][s]; }

// The box starts at row 1's first place, moved `widen` left and up, and reaches `right` past the
// fifth place's card and down to the bottom of row 4.
bool InFanBlock(int X, int Y, int widen, int right)
{
    return InBox5(X, Y, GridX[1][1] - widen, GridY[1][1] - widen, GridX[1][5] + CardWidth + right,
                  GridY[4][1] + CardHeight);
}

// The top card is the one in slot Cards(code).
TCard5 TopOf(int code) { return {Slot(code, Cards(code)), SlotValue(code, Cards(code))}; }

// x of the foundation card `slotsFromTop` below its next free slot (2: the top card).
int FoundationSlotX(int f, int slotsFromTop) { return FoundationPosX[f] + 2 * std::max(0, FoundationCounts[f] - slotsFromTop); }

// The foundation whose top card contains (X, Y), the last of 1..4; 0 for none.
int FoundationAt(int X, int Y)
{
    // Every foundation is tested, so when two boxes overlap the higher number wins.
    int hit = 0;
    for (int f = 1; f <= 4; ++f)
        if (InBox5(X, Y, FoundationSlotX(f, 2), FoundationPosY[f], FoundationSlotX(f, 2) + CardWidth, FoundationPosY[f] + CardHeight))
            hit = f;
    return hit;
}

// A fan builds down in suit: a top 9 of hearts takes only the 8 of hearts. An empty fan takes
// nothing.
bool FanTakes(int code, const TCard5& c)
{
    const int top = Cards(code);
    return top > 0 && Slot(code, top).suit() == c.code.suit() && SlotValue(code, top) == c.value + 1;
}

// FoundationTop5 gives the slot of the top card, and 0 means empty, which takes only an Ace.
// Otherwise the foundation builds up in suit until slot 13 is filled.
bool FoundationTakes(int f, const TCard5& c)
{
    const int top = FoundationTop5(f);
    if (top == 0)
        return c.code.rank() == cards::RankAce;
    return top < 13 && FoundationCards[f][top].suit() == c.code.suit() && FoundationValues[f][top] + 1 == c.value;
}

// The card is read before its slot is cleared. NextOf drops last because Slot and SlotValue locate
// the top through Cards(code), which is derived from NextOf.
TCard5 TakeFromFan(int code)
{
    const TCard5 c = TopOf(code);
    Slot(code, Cards(code)) = cards::Empty;
    SlotValue(code, Cards(code)) = cards::EmptyValue;
    --NextOf(code);
    return c;
}

// The card goes into the free slot and then the marker advances, so the card becomes the new top.
void PutOnFan(int code, const TCard5& c)
{
    Slot(code, NextOf(code)) = c.code;
    SlotValue(code, NextOf(code)) = c.value;
    ++NextOf(code);
}

// Repaint redraws the fan with its spacing unchanged. Refit goes through Refit5, which the
// fan-to-fan moves use on both fans.
void Repaint(int code) { RedrawColumn5(RowOf(code), PlaceOf(code)); }

void Refit(int code) { Refit5(RowOf(code), PlaceOf(code)); }

void ToggleFrameOf(int code) { Kit::ToggleSelectionFrame(LucieTopX(code), LucieFanY(code)); }

// ---- click modes ----

void ClickInFanBlock(int X, int Y)
{
    // `s` is the selection from an earlier click. ClickSelect5 handles selecting and deselecting,
    // and only when it reports Other does this click become a move from `s` onto `hit`.
    const int hit = LucieFanAt(X, Y);
    const int s = SelectedPile;
    if (hit == 0 || ClickSelect5(hit, LucieTopX(hit), LucieFanY(hit), Cards(hit) != 0) != TClickSelect::Other)
        return;
    // The selected fan must still hold a card, and that card must build down in suit on the
    // clicked fan's top.
    if (Cards(s) == 0 || !FanTakes(hit, TopOf(s)))
        return;
    // The frame comes off first because its position comes from LucieTopX(s), and that position
    // moves once the card is taken.
    ToggleFrameOf(s);
    const TCard5 c = TakeFromFan(s);
    Refit(s);
    PutOnFan(hit, c);
    // After the take, LucieNextX(s) is the slot the card just left, so the flight starts there and
    // ends on the new top of `hit`.
    if (Settings::MoveMode == 1)
        Kit::FlyCard(LucieNextX(s), LucieFanY(s), LucieTopX(hit), LucieFanY(hit), c.code, 1, 0);
    Refit(hit);
    ClearSelection5();
    // A fan-to-fan move can never finish a foundation, so it is reported as not complete.
    MoveDone5(false);
}

void ClickInFoundationBlock(int X, int Y)
{
    const int s = SelectedPile;
    // A selection is needed, and FoundationAt returns 0 when the click is outside every
    // foundation's top card.
    const int f = FoundationAt(X, Y);
    if (s == 0 || f == 0 || Cards(s) == 0 || !FoundationTakes(f, TopOf(s)))
        return;
    ToggleFrameOf(s);
    // The start of the flight is captured before the take, while LucieTopX still points at the
    // card.
    const int fromX = LucieTopX(s);
    const TCard5 c = TakeFromFan(s);
    // A move to a foundation leaves the fan's spacing as it was.
    Repaint(s);
    if (Settings::MoveMode == 1)
        Kit::FlyCard(fromX, LucieFanY(s), FoundationSlotX(f, 1), FoundationPosY[f], c.code, 1, 0);
    // LayOnFoundation5 reports whether this card completed the round, and MoveDone5 receives that
    // result.
    const bool complete = LayOnFoundation5(f, c);
    ClearSelection5();
    MoveDone5(complete);
}

// ---- drag mode ----

bool StartDrag(int X, int Y)
{
    // LucieFanAt only reports fans holding cards. Kit::TakeUpDrag must grant the drag, or nothing
    // is lifted.
    const int code = LucieFanAt(X, Y);
    if (code == 0 || !Kit::TakeUpDrag())
        return false;
    const TCard5 c = TopOf(code);
    DragSourcePile = code;
    Kit::HoldOneCard(c.code, c.value);
    // The card leaves the fan only inside the callback given with the sprite. It is repainted
    // without a refit, so the fan keeps its spacing during the drag.
    Kit::ShowDragSprite(Kit::CardFrame(LucieTopX(code), LucieFanY(code)), X, Y, true, [code] {
        TakeFromFan(code);
        Repaint(code);
    });
    return true;
}

bool Drop(int X, int Y, const TCard5& c, int source)
{
    const QPoint corner = Kit::SpriteCorner(X, Y);
    // A target counts when the sprite's corner lies within Scaled(30) of it. Foundations are tried
    // before fans.
    const int near = Scaled(30);
    if (InBox5(X, Y, FoundationPosX[1] - near, FoundationPosY[1] - near, FoundationPosX[4] + CardWidth, FoundationPosY[1] + CardHeight)) {
        int f = 0;
        // As in FoundationAt, the last foundation within reach wins.
        for (int g = 1; g <= 4; ++g)
            if (Distance(FoundationSlotX(g, 1), FoundationPosY[g], corner.x(), corner.y()) <= near)
                f = g;
        if (f != 0 && FoundationTakes(f, c)) {
            MoveDone5(LayOnFoundation5(f, c));
            return true;
        }
    }
    // The fan zone reaches 15 * Scaled(20) right of row 1's fifth place, so the spread of a long
    // fan is still covered.
    if (InFanBlock(X, Y, near, 15 * Scaled(20))) {
        int d = 0;
        // The distance is measured to each fan's next free slot, because that is where a dropped
        // card would land.
        for (int code = 1; code <= 20; ++code)
            if (Distance(LucieNextX(code), LucieFanY(code), corner.x(), corner.y()) <= near)
                d = code;
        if (d != 0 && FanTakes(d, c)) {
            PutOnFan(d, c);
            Refit(d);
            // Dropping onto the fan it came from only repaints the info panel and counts no move.
            // Any other fan refits the source as well.
            if (d != source) {
                Refit(source);
                MoveDone5(false);
            } else {
                DrawInfoPanel5();
            }
            return true;
        }
    }
    return false;
}

void FlyHome(int X, int Y, const TCard5& c, int source)
{
    // The cancel sound depends on Kit::CancelSounds with the FromPress rule.
    if (Kit::CancelSounds(Kit::TCancelRule::FromPress, X, Y, 0, 0))
        Kit::PlaySound("WavCancel");
    const QPoint corner = Kit::SpriteCorner(X, Y);
    // The card was taken off at lift, so the source's next free slot is the place it came from.
    const QPoint home(LucieNextX(source), LucieFanY(source));
    // When the sprite is released within Scaled(30) of home, the card is simply laid back without
    // a flight.
    if (Distance(home.x(), home.y(), corner.x(), corner.y()) >= Scaled(30))
        Kit::FlyCard(corner.x(), corner.y(), home.x(), home.y(), c.code, 1, 0);
    PutOnFan(source, c);
    Repaint(source);
}

void SendToFoundation(int X, int Y)
{
    // The block check comes first, reaching 14 * Scaled(20) right of row 1's last place.
    if (!InFanBlock(X, Y, 0, 14 * Scaled(20)))
        return;
    const int code = LucieFanAt(X, Y);
    if (code == 0)
        return;
    const TCard5 c = TopOf(code);
    // Kit::FittingFoundation scans the four foundations with the First rule and returns 0 when
    // none takes the card.
    const int f = Kit::FittingFoundation(Kit::TFoundationSearch::First, 4, [&c](int g) { return FoundationTakes(g, c); });
    if (f == 0)
        return;
    // The card is taken before the flight so that LucieNextX(code) names the slot it left.
    TakeFromFan(code);
    Refit(code);
    Kit::FlyCard(LucieNextX(code), LucieFanY(code), FoundationSlotX(f, 1), FoundationPosY[f], c.code, 1, 0);
    MoveDone5(LayOnFoundation5(f, c));
}

// ---- the end ----

void EndTest()
{
    if (GameOver)
        return;
    TEnd5 own;
    // The game is won when every one of the four foundation counts equals 14.
    own.Won = [] {
        bool won = true;
        for (int f = 1; f <= 4; ++f)
            won = won && FoundationCounts[f] == 14;
        return won;
    };
    // The table only counts as stuck once PassCount reaches 3.
    own.StuckOnlyWhen = [] { return PassCount >= 3; };
    own.StopkaWhenDry = true;
    // Only the RanDry outcome continues below. Wins and other ends are left to EndTest5.
    if (EndTest5(Kit::TPanelOrder::BeforeScore, Kit::TPanelOrder::BeforeScore, own) != Kit::TEnd::RanDry)
        return;
    // Stuck with a reshuffle left: the table waits for it.
    if (SelectedPile != 0)
        ToggleFrameOf(SelectedPile);
    ClearSelection5();
    // The reshuffle button is enabled, and RoundPhase 1 makes LucieMouseMove ignore the mouse
    // until the round resumes.
    if (Form1 && Form1->Button8)
        Form1->Button8->setEnabled(true);
    RoundPhase = 1;
}

bool HandOver(int X, int Y)
{
    // Move modes 0 and 1 are the click modes, and mode 2 drags.
    const bool clickMode = Settings::MoveMode <= 1;
    const int fan = LucieFanAt(X, Y);
    const int s = SelectedPile;
    if (clickMode && s != 0 && Cards(s) != 0) {
        const TCard5 sel = TopOf(s);
        for (int f = 1; f <= 4; ++f) {
            const int top = FoundationTop5(f);
            // An empty foundation shows the hand only for a selected Ace over that foundation's
            // own top slot. A filled one needs FoundationAt to find it and the card to fit.
            if (top == 0 ? sel.code.rank() == cards::RankAce
                               && InBox5(X, Y, FoundationSlotX(f, 2), FoundationPosY[f], FoundationSlotX(f, 2) + CardWidth, FoundationPosY[f] + CardHeight)
                         : FoundationAt(X, Y) == f && FoundationTakes(f, sel))
                return true;
        }
        // Hovering over the selected fan also shows the hand, since a click there deselects it.
        if (fan != 0 && (fan == s || FanTakes(fan, sel)))
            return true;
        return false;
    }
    // With no usable selection, any fan with cards shows the hand: in click mode while nothing is
    // selected, in drag mode while no drag runs.
    return fan != 0 && (clickMode ? s == 0 : !DragActive);
}

bool DropPossible(int X, int Y)
{
    const TCard5 c = HeldCard5();
    for (int f = 1; f <= 4; ++f) {
        if (FoundationTop5(f) == 0) {
            // The target box of an empty foundation reaches 24 pixels above the slot.
            if (c.code.rank() == cards::RankAce
                && InBox5(X, Y, FoundationPosX[f], FoundationPosY[f] - 24, FoundationPosX[f] + CardWidth, FoundationPosY[f] + CardHeight))
                return true;
        } else if (FoundationAt(X, Y) == f && FoundationTakes(f, c)) {
            return true;
        }
    }
    const int fan = LucieFanAt(X, Y);
    return fan != 0 && FanTakes(fan, c);
}

} // namespace

// Slot s lies (s-1) steps right of the fan's grid point. With NextOf 4 and a step of 20, the top
// card in slot 3 sits at +40 and the next free slot at +60.
int LucieTopX(int code) { return GridX[RowOf(code)][PlaceOf(code)] + StepOf(code) * (NextOf(code) - 2); }

int LucieNextX(int code) { return GridX[RowOf(code)][PlaceOf(code)] + StepOf(code) * (NextOf(code) - 1); }

int LucieFanY(int code) { return GridY[RowOf(code)][PlaceOf(code)]; }

int LucieFanAt(int X, int Y)
{
    // All 20 fans are tested and a later match wins, so on overlapping fans the higher code takes
    // the hit.
    int hit = 0;
    for (int code = 1; code <= 20; ++code)
        if (Cards(code) > 0
            && InBox5(X, Y, LucieTopX(code), LucieFanY(code), LucieTopX(code) + CardWidth, LucieFanY(code) + CardHeight))
            hit = code;
    return hit;
}

void LucieMouseDown(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    // Kit::BeginPress decides whether this button starts a press at all.
    if (!Kit::BeginPress(Button))
        return;
    Kit::StartPressTiming();
    // Only drag mode acts on the press. The click modes act on mouse up.
    if (Settings::MoveMode == 2)
        StartDrag(X, Y);
}

void LucieMouseMove(platform::ShiftState /*Shift*/, int X, int Y)
{
    // The right button does nothing on the fans: no table menu over them.
    Kit::SetTableMenu(!InBox5(X, Y, GridX[1][1], GridY[1][1], GridX[1][5] + CardWidth + Scaled(50),
                              GridY[2][1] + CardHeight));
    // While a reshuffle is awaited (RoundPhase 1) or the game is over, the cursor is left alone.
    if (RoundPhase == 1 || GameOver)
        return;
    if (DragActive) {
        Kit::SetScreenCursor(DropPossible(X, Y) ? Kit::CursorHand : Kit::CursorArrow);
        return;
    }
    Kit::SetTableCursor(HandOver(X, Y) ? Kit::CursorHand : Kit::CursorArrow);
}

void LucieMouseUp(platform::MouseButton /*Button*/, platform::ShiftState /*Shift*/, int X, int Y)
{
    // This is read before Release5 runs, so a release that ends a drag is not also handled as a
    // click below.
    const bool dragged = DragActive != 0;
    Release5(X, Y, [](int X, int Y) {
        Kit::RemoveDragSprite();
        const TCard5 c = HeldCard5();
        const int source = DragSourcePile;
        // A card the fans refuse goes home, but only when the recorded source is a real fan code.
        if (!Drop(X, Y, c, source) && source >= 1 && source <= 20)
            FlyHome(X, Y, c, source);
        Kit::ClearHeld();
        DragSourcePile = 0;
    });
    if (!dragged && Settings::MoveMode <= 1) {
        // Fan clicks take the fan block widened Scaled(50) to the right. Foundation clicks take
        // the row of four foundations, widened 24 to the right.
        if (InFanBlock(X, Y, 0, Scaled(50)))
            ClickInFanBlock(X, Y);
        else if (InBox5(X, Y, FoundationPosX[1], FoundationPosY[1], FoundationPosX[4] + CardWidth + 24, FoundationPosY[1] + CardHeight))
            ClickInFoundationBlock(X, Y);
    }
    // The end test runs after every release, whether or not a move was made.
    EndTest();
}

void LucieDblClick()
{
    DoubleClick5(
        [](int source) {
            // The first handler lays the held card back on its source fan, which it does only for
            // a fan code.
            if (source >= 1 && source <= 20) {
                PutOnFan(source, HeldCard5());
                Repaint(source);
            }
        },
        [] { SendToFoundation(LastUpX, LastUpY); });
    EndTest();
}

} // namespace Group5
