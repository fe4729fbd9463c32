// Busy Aces: the table's mouse handling on the play kit. The deal, the painters, the
// stock turn and the info panel are the group engine's.
#include "games/group5/Qyv_44_BAces.h"

#include "foundation/CardDrawing.h"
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

// The waste in SelectedPile and DragSourcePile; piles are 1..12.
constexpr int WasteCode = 13;

// The pile whose bottom card a right press shows until the next release (0: none).
int PeekPile = 0;

// Piles 1..6 are row 1 and piles 7..12 are row 2, each at places 1..6; for example, pile 9 maps to
// row 2, place 3.
int RowOf(int pile) { return pile <= 6 ? 1 : 2; }
int PlaceOf(int pile) { return pile <= 6 ? pile : pile - 6; }
// A reference to the pile's next free slot; slot 1 holds the bottom card, so the top card sits at
// NextOf - 1.
int& NextOf(int pile) { return BAcesNext[RowOf(pile)][PlaceOf(pile)]; }
// A result of 0 means an empty pile: NextOf 1 gives 0, and NextOf 6 gives top slot 5.
int PileTop(int pile) { return std::clamp(NextOf(pile) - 1, 0, 13); }
int PileX(int pile) { return GridX[RowOf(pile)][PlaceOf(pile)]; }
int PileY(int pile) { return GridY[RowOf(pile)][PlaceOf(pile)]; }
TCardCode& PileSlot(int pile, int slot) { return PileCards2[RowOf(pile)][PlaceOf(pile)][slot]; }
Byte& PileValue(int pile, int slot) { return PileValues2[RowOf(pile)][PlaceOf(pile)][slot]; }

// The box runs from 24 pixels above pile 1 to the right edge of pile 6, and down to the bottom of
// row 2; widen only pushes out the left and top edges.
bool InPileBlock(int X, int Y, int widen = 0)
{
    return InBox5(X, Y, GridX[1][1] - widen, GridY[1][1] - 24 - widen, GridX[1][6] + CardWidth,
                  GridY[2][1] + CardHeight);
}

// The box covers foundations 1..8 as one row, from 24 pixels above them to their bottom edge;
// widen only extends the left and top edges.
bool InFoundationBlock(int X, int Y, int widen = 0)
{
    return InBox5(X, Y, FoundationPosX[1] - widen, FoundationPosY[1] - 24 - widen, FoundationPosX[8] + CardWidth,
                  FoundationPosY[1] + CardHeight);
}

// The scan runs from 8 down to 1, so where two boxes overlap the higher-numbered foundation is
// returned.
int FoundationAt(int X, int Y)
{
    for (int f = 8; f >= 1; --f)
        if (InBox5(X, Y, FoundationPosX[f], FoundationPosY[f] - 24, FoundationPosX[f] + CardWidth, FoundationPosY[f] + CardHeight))
            return f;
    return 0;
}

// The waste and stock click areas include a 10-pixel band above the card.
bool InWaste(int X, int Y) { return InBox5(X, Y, AuxPile1X, AuxPile1Y - 10, AuxPile1X + CardWidth, AuxPile1Y + CardHeight); }
bool InStock(int X, int Y) { return InBox5(X, Y, AuxPile2X, AuxPile2Y - 10, AuxPile2X + CardWidth, AuxPile2Y + CardHeight); }

// The cursor's boxes leave their bounds out.
bool StrictlyIn(int X, int Y, int left, int top, int bottom)
{
    // The comparisons are strict, and bottom is an absolute coordinate while the width comes from
    // CardWidth.
    return X > left && X < left + CardWidth && Y > top && Y < bottom;
}

// ---- the rules ----

bool PileTakes(int pile, const TCard5& c)
{
    // An empty pile takes any card; otherwise the card must match the top's suit and be one lower,
    // so a 7 of hearts takes only the 6 of hearts.
    const int top = PileTop(pile);
    if (top == 0)
        return true;
    return PileSlot(pile, top).suit() == c.code.suit() && PileValue(pile, top) == c.value + 1;
}

// An empty foundation takes only an Ace; after that it takes the same suit one higher, and a top
// of 13 makes it take nothing.
bool FoundationTakes(int f, const TCard5& c)
{
    const int top = FoundationTop5(f);
    if (top == 0)
        return c.code.rank() == cards::RankAce;
    return top < 13 && FoundationCards[f][top].suit() == c.code.suit() && FoundationValues[f][top] + 1 == c.value;
}

// ---- taking and laying ----

TCard5 TopOfPile(int pile) { return {PileSlot(pile, PileTop(pile)), PileValue(pile, PileTop(pile))}; }
// Every caller in this file checks WasteCount >= 2 first; a count of 1 is treated as an empty
// waste, as the win test also shows.
TCard5 TopOfWaste() { return {WasteCards[WasteCount - 1], WasteValues[WasteCount - 1]}; }

// Callers check that the pile is not empty; the slot is blanked and NextOf drops by one, and
// repainting is left to the caller.
TCard5 TakeFromPile(int pile)
{
    const int top = PileTop(pile);
    const TCard5 c{PileSlot(pile, top), PileValue(pile, top)};
    PileSlot(pile, top) = cards::Empty;
    PileValue(pile, top) = cards::EmptyValue;
    --NextOf(pile);
    return c;
}

// TakeWasteTop5 fills the card's code and value through its out-parameters.
TCard5 TakeFromWaste()
{
    TCard5 c;
    TakeWasteTop5(c.code, c.value);
    return c;
}

// Writes at the free slot and then advances NextOf, the reverse of TakeFromPile, and repaints the
// column.
void LayOnPile(int pile, const TCard5& c)
{
    PileSlot(pile, NextOf(pile)) = c.code;
    PileValue(pile, NextOf(pile)) = c.value;
    ++NextOf(pile);
    RedrawColumn5(RowOf(pile), PlaceOf(pile));
}

void LayOnWaste(const TCard5& c) { LayOnWaste5(c.code, c.value, 0); }

void RepaintPile(int pile) { RedrawColumn5(RowOf(pile), PlaceOf(pile)); }

// Each card past the second lifts the top by 2 pixels; five cards give FoundationPosY - 6.
int FoundationTopY(int f) { return FoundationPosY[f] - 2 * std::max(0, FoundationCounts[f] - 2); }

// Each call toggles the frame, so calling it twice leaves no mark; codes outside 1..13 are
// ignored.
void ToggleFrameOf(int selected)
{
    if (selected == WasteCode)
        Kit::ToggleSelectionFrame(AuxPile1X, BAcesWasteTopY());
    else if (selected >= 1 && selected <= 12)
        Kit::ToggleSelectionFrame(BAcesTopX(selected), BAcesTopY(selected));
}

// Any move but a deal takes the take-back of the last deal away while the stock still
// holds cards.
void UndoGone()
{
    // Button8 is the deal's take-back; once stock is empty it is left alone.
    if (StockCount > 0 && Form1 && Form1->Button8)
        Form1->Button8->setEnabled(false);
}

// Records the move, passing whether a foundation was completed, and then drops the deal take-back.
void MoveTail(bool complete)
{
    MoveDone5(complete);
    UndoGone();
}

// ---- the release's steps; each returns whether it handled the release ----

bool DealStock()
{
    // Returns false on an empty stock so the release falls through; after a deal Button8 is
    // re-enabled, reading "That's all" when this deal emptied the stock and "Undo" otherwise.
    if (StockCount < 1)
        return false;
    DealFromKoloda5();
    MoveDone5(false);
    if (Form1 && Form1->Button8) {
        Form1->Button8->setEnabled(true);
        Form1->Button8->setText(Texts::Tx(StockCount == 0 ? Texts::TxtThatsAll : Texts::TxtUndo));
    }
    return true;
}

// The frame is toggled on both branches: a first click selects the waste, and a second click on
// the selected waste cancels it.
void ClickWaste()
{
    ToggleFrameOf(WasteCode);
    if (SelectedPile == 0) {
        Kit::PlaySound("WavDown");
        SelectedPile = WasteCode;
    } else {
        Kit::PlaySound("WavCancel");
        SelectedPile = 0;
    }
}

// The selected card (pile or waste top) to pile `to` or foundation `f` (the other 0).
bool ClickMove(int to, int f)
{
    // The source must be a waste holding a card or a non-empty pile 1..12, and the rule is checked
    // before anything changes, so a refused move keeps its selection and frame.
    const int s = SelectedPile;
    const bool fromWaste = s == WasteCode;
    if (fromWaste ? WasteCount < 2 : (s < 1 || s > 12 || PileTop(s) == 0))
        return false;
    const TCard5 c = fromWaste ? TopOfWaste() : TopOfPile(s);
    if (f != 0 ? !FoundationTakes(f, c) : !PileTakes(to, c))
        return false;
    // The frame and the start point are taken before the card leaves, because BAcesTopY depends on
    // NextOf, which the take lowers.
    ToggleFrameOf(s);
    const int fromX = fromWaste ? AuxPile1X : BAcesTopX(s);
    const int fromY = fromWaste ? BAcesWasteTopY() : BAcesTopY(s);
    if (fromWaste) {
        TakeFromWaste();
        RedrawKoloda5(0);
    } else {
        TakeFromPile(s);
        RepaintPile(s);
    }
    bool complete = false;
    if (f != 0) {
        // The card flies only in move mode 1; otherwise it just appears at its target.
        if (Settings::MoveMode == 1)
            Kit::FlyCard(fromX, fromY, FoundationPosX[f], FoundationTopY(f) - 2, c.code);
        // LayOnFoundation5 reports whether a foundation was completed, and that result goes to
        // MoveDone5.
        complete = LayOnFoundation5(f, c);
    } else {
        if (Settings::MoveMode == 1)
            Kit::FlyCard(fromX, fromY, PileX(to), BAcesTopY(to) - 2, c.code);
        LayOnPile(to, c);
    }
    ClearSelection5();
    MoveTail(complete);
    return true;
}

// ClickSelect5 handles selecting and cancelling; only when it answers Other is the click tried as
// a move onto the hit pile.
void ClickInPileBlock(int hit)
{
    if (hit != 0 && ClickSelect5(hit, BAcesTopX(hit), BAcesTopY(hit), PileTop(hit) != 0) == TClickSelect::Other)
        ClickMove(hit, 0);
}

// The drop of a dragged card; false when no place took it.
bool Drop(int X, int Y, const TCard5& c, int source)
{
    // Foundations are tried before piles. Within each loop the last place within Scaled(30) of the
    // sprite corner wins, measured to a point 12 pixels above the place.
    const QPoint corner = Kit::SpriteCorner(X, Y);
    const int near = Scaled(30);
    if (InFoundationBlock(X, Y, near)) {
        int f = 0;
        for (int g = 1; g <= 8; ++g)
            if (Distance(FoundationPosX[g], FoundationPosY[g] - 12, corner.x(), corner.y()) <= near)
                f = g;
        if (f != 0 && FoundationTakes(f, c)) {
            const bool complete = LayOnFoundation5(f, c);
            MoveTail(complete);
            return true;
        }
    }
    if (InPileBlock(X, Y, near)) {
        int pile = 0;
        for (int p = 1; p <= 12; ++p)
            if (Distance(PileX(p), PileY(p) - 12, corner.x(), corner.y()) <= near)
                pile = p;
        if (pile != 0 && PileTakes(pile, c)) {
            LayOnPile(pile, c);
            // A card laid back on its own pile records no move; only the panel is redrawn.
            if (pile != source) {
                MoveTail(false);
            } else {
                // Laid back where it came from: no move.
                DrawInfoPanel5();
                UndoGone();
            }
            return true;
        }
    }
    return false;
}

// The cancel sound depends on where the press began; a waste card flies back only when far enough,
// while a pile card always flies to its top.
void FlyHome(int X, int Y, const TCard5& c, int source)
{
    if (Kit::CancelSounds(Kit::TCancelRule::FromPress, X, Y, 0, 0))
        Kit::PlaySound("WavCancel");
    if (source == WasteCode) {
        Kit::FlyBackIfFar(Kit::TFlyBack::BeyondThirty, X, Y, QPoint(AuxPile1X, AuxPile1Y - 6),
                          QPoint(AuxPile1X, AuxPile1Y), c.code);
        LayOnWaste(c);
    } else if (source >= 1 && source <= 12) {
        const QPoint corner = Kit::SpriteCorner(X, Y);
        Kit::FlyCard(corner.x(), corner.y(), PileX(source), BAcesTopY(source) - 2, c.code, 1, 0);
        LayOnPile(source, c);
    }
}

// A right press's bottom card taken off the stack it covers.
void EndPeek()
{
    // PeekPile is cleared before repainting, so a later press can peek again; a selected pile gets
    // the toggle that matches the one made at the press.
    const int pile = PeekPile;
    PeekPile = 0;
    if (pile == 0)
        return;
    RepaintPile(pile);
    if (SelectedPile == pile) {
        ToggleFrameOf(pile);
        Kit::PlaySound("WavCancel");
    }
}

// Won once stock and waste are empty; a player who runs dry gives up with "That`s all".
void EndTest()
{
    // The win test is stock empty with WasteCount at 1, that is, an empty waste.
    if (GameOver)
        return;
    TEnd5 own;
    own.Won = [] { return StockCount == 0 && WasteCount == 1; };
    EndTest5(Kit::TPanelOrder::BeforeScore, Kit::TPanelOrder::None, own);
}

// The waste is tried first, and its box here has no band above it; TakeUpDrag may refuse, and the
// card is then left in place.
bool StartDrag(int X, int Y)
{
    int source = 0;
    int x = 0;
    int y = 0;
    if (InBox5(X, Y, AuxPile1X, AuxPile1Y, AuxPile1X + CardWidth, AuxPile1Y + CardHeight) && WasteCount >= 2) {
        source = WasteCode;
        x = AuxPile1X;
        y = BAcesWasteTopY();
    } else if (const int pile = BAcesPileAt(X, Y); pile != 0 && PileTop(pile) != 0) {
        source = pile;
        x = BAcesTopX(pile);
        y = BAcesTopY(pile);
    } else {
        return false;
    }
    if (!Kit::TakeUpDrag())
        return false;
    // Removing the card from its source is handed to ShowDragSprite as a callback, not done here.
    const TCard5 c = source == WasteCode ? TopOfWaste() : TopOfPile(source);
    DragSourcePile = source;
    Kit::HoldOneCard(c.code, c.value);
    Kit::ShowDragSprite(Kit::CardFrame(x, y), X, Y, true, [source] {
        if (source == WasteCode) {
            TakeFromWaste();
            RedrawKoloda5(0);
        } else {
            TakeFromPile(source);
            RepaintPile(source);
        }
    });
    return true;
}

// The card under a double click to the first foundation that takes it.
void SendToFoundation(int X, int Y)
{
    // Waste first, then a non-empty pile inside the pile block; the first foundation from 1..8
    // that takes the card is used, and this path always flies the card, whatever the move mode.
    const bool fromWaste = InWaste(X, Y);
    int pile = 0;
    if (fromWaste) {
        if (WasteCount < 2)
            return;
    } else {
        pile = InPileBlock(X, Y) ? BAcesPileAt(X, Y) : 0;
        if (pile == 0 || PileTop(pile) == 0)
            return;
    }
    const TCard5 c = fromWaste ? TopOfWaste() : TopOfPile(pile);
    const int f = Kit::FittingFoundation(Kit::TFoundationSearch::First, 8, [&c](int g) { return FoundationTakes(g, c); });
    if (f == 0)
        return;
    const int fromX = fromWaste ? AuxPile1X : BAcesTopX(pile);
    const int fromY = fromWaste ? AuxPile1Y - 10 : BAcesTopY(pile);
    if (fromWaste) {
        TakeFromWaste();
        RedrawKoloda5(0);
    } else {
        TakeFromPile(pile);
        RepaintPile(pile);
    }
    Kit::FlyCard(fromX, fromY, FoundationPosX[f], FoundationTopY(f) - 2, c.code);
    MoveTail(LayOnFoundation5(f, c));
}

bool HandOver(int X, int Y)
{
    // Click mode is move mode 0 or 1; the hand shows over a waste holding a card, over the stock,
    // over a foundation taking the selected card, or over pile tops.
    const bool clickMode = Settings::MoveMode <= 1;
    if (StrictlyIn(X, Y, AuxPile1X, AuxPile1Y - 10, AuxPile1Y + CardHeight) && WasteCount >= 2)
        return true;
    if (StrictlyIn(X, Y, AuxPile2X, AuxPile2Y - 10, AuxPile2Y + CardHeight))
        return true;
    TCard5 sel;
    bool selected = false;
    if (clickMode && SelectedPile == WasteCode && WasteCount >= 2) {
        sel = TopOfWaste();
        selected = true;
    } else if (clickMode && SelectedPile >= 1 && SelectedPile <= 12 && PileTop(SelectedPile) != 0) {
        sel = TopOfPile(SelectedPile);
        selected = true;
    }
    if (selected) {
        const int f = FoundationAt(X, Y);
        if (f != 0 && FoundationTakes(f, sel))
            return true;
    }
    for (int p = 1; p <= 12; ++p) {
        // The area runs from the top card's y to the bottom of the pile's base card; in drag mode,
        // or with nothing selected, any non-empty pile shows the hand.
        if (PileTop(p) == 0 || !InBox5(X, Y, PileX(p), BAcesTopY(p), PileX(p) + CardWidth, PileY(p) + CardHeight))
            continue;
        if (!clickMode || SelectedPile == 0)
            return true;
        if (selected && PileSlot(p, PileTop(p)).suit() == sel.code.suit() && PileValue(p, PileTop(p)) == sel.value + 1)
            return true;
    }
    return false;
}

} // namespace

// The scan runs from 12 down to 1, so row 2 wins where boxes overlap; each box reaches 24 pixels
// above the pile's base.
int BAcesPileAt(int X, int Y)
{
    for (int p = 12; p >= 1; --p)
        if (InBox5(X, Y, PileX(p), PileY(p) - 24, PileX(p) + CardWidth, PileY(p) + CardHeight))
            return p;
    return 0;
}

int BAcesTopX(int pile) { return PileX(pile); }

// Each card past the first lifts the top by 2 pixels; four cards (NextOf 5) give PileY - 6.
int BAcesTopY(int pile) { return PileY(pile) - 2 * std::max(0, NextOf(pile) - 2); }

// Slots 1, 17, 33, ... 81 are checked, and layers becomes the highest i whose slot holds a card;
// layers 3 gives AuxPile1Y - 4.
int BAcesWasteTopY()
{
    int layers = 0;
    for (int i = 1; i <= 6; ++i)
        if (HoldsCard5(WasteCards[(i - 1) * 16 + 1]))
            layers = i;
    return AuxPile1Y - 2 * std::max(0, layers - 1);
}

// A right press on a non-empty pile paints its bottom card (slot 1) over the pile until release,
// with only one peek at a time; in move mode 2 a left press starts a drag.
void BAcesMouseDown(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    if (Kit::PressWhileDragging())
        return;
    Kit::StartPressTiming();
    if (Button == platform::mbRight) {
        const int pile = BAcesPileAt(X, Y);
        if (pile == 0 || PileTop(pile) == 0 || PeekPile != 0)
            return;
        Kit::PlaySound("WavDown");
        if (SelectedPile == pile)
            ToggleFrameOf(pile);
        auto* table = Kit::TableImage();
        if (!table)
            return;
        CardDrawing::DrawCardFace(PileX(pile), PileY(pile), PileSlot(pile, 1), table->canvas());
        CardDrawing::DrawCardOutline(PileX(pile), PileY(pile), 1, table->canvas());
        table->update();
        PeekPile = pile;
        return;
    }
    if (Settings::MoveMode == 2 && Button == platform::mbLeft)
        StartDrag(X, Y);
}

// The cursor stays as it is during round phase 1 and after game over.
void BAcesMouseMove(platform::ShiftState /*Shift*/, int X, int Y)
{
    Kit::SetTableMenu(!InPileBlock(X, Y));
    if (RoundPhase == 1 || GameOver)
        return;
    Kit::SetTableCursor(HandOver(X, Y) ? Kit::CursorHand : Kit::CursorArrow);
}

// The peek ends before anything else, and DragActive is cleared and the end test run on every
// release, whichever branch handled it.
void BAcesMouseUp(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    UndoFlag = 0;
    const bool dragging = DragActive != 0;
    const bool peeked = PeekPile != 0;
    EndPeek();
    if (dragging) {
        Kit::RemoveDragSprite();
        const TCard5 c = HeldCard5();
        const int source = DragSourcePile;
        if (!Drop(X, Y, c, source))
            FlyHome(X, Y, c, source);
        Kit::ClearHeld();
        DragSourcePile = 0;
    } else if (Button == platform::mbRight && (peeked || BAcesPileAt(X, Y) != 0)) {
        // The right button only peeks.
    } else if (InStock(X, Y) && StockCount > 0) {
        DealStock();
    } else if (Settings::MoveMode <= 1) {
        if (InWaste(X, Y) && WasteCount >= 2 && (SelectedPile == 0 || SelectedPile == WasteCode))
            ClickWaste();
        else if (InPileBlock(X, Y))
            ClickInPileBlock(BAcesPileAt(X, Y));
        else if (InFoundationBlock(X, Y) && SelectedPile != 0)
            if (const int f = FoundationAt(X, Y); f != 0)
                ClickMove(0, f);
    }
    DragActive = 0;
    EndTest();
}

// The first callback puts the held card back on its source pile or the waste; the second sends the
// card under the last release to a foundation.
void BAcesDblClick()
{
    DoubleClick5(
        [](int source) {
            if (source == WasteCode)
                LayOnWaste(HeldCard5());
            else if (source >= 1 && source <= 12)
                LayOnPile(source, HeldCard5());
        },
        [] { SendToFoundation(LastUpX, LastUpY); });
    EndTest();
}

} // namespace Group5
