/*
 * Mouse handlers for the Vardelin games, working on the shared GameState table through the group-1
 * engine and the kit. In move modes 0 and 1 a click marks the waste's top card (SelectedPile =
 * WasteSelected) and the next release plays it; in mode 2 a press lifts a pile run or the waste
 * top and the release drops it. A release on the stock turns a card or, while the stock is empty,
 * turns the waste back over. Every other release ends in EndBlock, which updates Button8, the
 * panel and the end test.
 */
#include "games/group1/Qyv_01_Vardelin.h"
#include "games/kit/KitTable.h"

#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "games/group1/Group1Kit.h"
#include "games/group1/Qyv_Help2_1.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "games/kit/KitEnd.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPress.h"

#include <QVariant>

namespace Group1 {

using namespace GameState;

namespace {

// Value of SelectedPile while the waste's top card is marked; VardelinMouseDown ignores presses
// while it is set.
constexpr int WasteSelected = 9;

bool HoldsCard(const TCardCode& c)
{
    return !(c == cards::Empty);
}

bool ClickMode()
{
    // Modes 0 and 1 play by click (mode 1 also flies the card); mode 2 plays by drag.
    return Settings::MoveMode == 0 || Settings::MoveMode == 1;
}

void EnableButton8(bool on)
{
    if (Form1 && Form1->Button8)
        Form1->Button8->setEnabled(on);
}

void GiveUpCaption()
{
    if (Form1 && Form1->Button8) {
        Form1->Button8->setEnabled(true);
        Form1->Button8->setText(Texts::Tx(Texts::TxtThatsAll));
    }
}

void SetStockHintText()
{
    if (Form1 && Form1->ImageStol)
        Form1->ImageStol->setProperty(Kit::StockHintProperty, QString::number(StockCount));
}

// The empty stock takes the waste back for the next pass, in the order it was turned.
void TurnWasteOver()
{
    // The waste's top is pushed first, so the first card turned ends on top of the stock. Example:
    // waste A, B, C in slots 1..3 (WasteCount 4) gives stock C, B, A with A dealt next.
    for (int i = WasteCount - 1; i >= 1; --i) {
        ++StockCount;
        StockCards[StockCount] = WasteCards[i];
        StockValues[StockCount] = WasteValues[i];
        WasteCards[i] = cards::Empty;
        WasteValues[i] = cards::EmptyValue;
    }
    WasteCount = 1;
    // StockClick allows a turnover only while PassCount is at most 2.
    ++PassCount;
}

void StockClick()
{
    // A card dealt from the stock is the one move Button8 can undo, hence UndoFlag 1.
    if (StockCount > 0) {
        DealFromKoloda1();
        ++MoveCounter;
        UndoFlag = 1;
        EnableButton8(true);
        // Once the last pass has no cards left, Button8 becomes the give-up button (mode 2).
        if (StockCount == 0 && PassCount == 3) {
            GiveUpCaption();
            Button8Mode = 2;
        }
        Kit::PlaySound("WavCardUp");
        DrawInfoPanel1();
        return;
    }
    if (PassCount <= 2 && WasteCount > 1) {
        // A selected waste card goes back with the rest; a selection left on the empty
        // waste would ignore every later press.
        SelectedPile = 0;
        TurnWasteOver();
        RedrawStockWaste1(0);
        Kit::PlaySound("WavStopka");
        // A turnover cannot be undone, so the undo button goes off.
        UndoFlag = 0;
        EnableButton8(false);
    }
    DrawInfoPanel1();
    SetStockHintText();
}

// The selected waste card released on (X, Y): moved there, or the selection dropped.
void PlaySelectedWaste(int X, int Y)
{
    int p = 0, s = 0, kind = 0;
    const bool top = HitTest1(X, Y, p, s, kind);
    // A release on the waste keeps the selection and its mark as they are.
    if (kind == KindWasteOrFoundation)
        return;
    const TCardCode card = WasteCards[WasteCount - 1];
    // The target must be the top card of a pile (or the first slot of an empty one); a covered
    // card never counts.
    const bool toPile = kind == KindPile && top && p >= 1 && s >= 1 && FitsTableau1(card, PileCards[p][s]);
    const bool toFoundation = kind == KindFoundationOrCell && p >= 1 && FitsFoundation1(card, p);
    if (!toPile && !toFoundation) {
        SelectedPile = 0;
        Kit::PlaySound("WavCancel");
        // Toggling at the waste's top takes off the mark drawn when the card was selected.
        Kit::ToggleSelectionFrame(SpecialX[2], WasteTopY1());
        return;
    }
    SelectedPile = 0;
    TCardCode moved;
    Byte value = 0;
    if (toPile) {
        // The card goes through slot 1 of the lift buffer so PutLiftedOnPile places it just as it
        // places a dragged run.
        Kit::ClearLiftBuffer(SlotCount);
        TakeWasteTop1(moved, value);
        LiftedCards[1] = moved;
        LiftedValues[1] = value;
        RedrawStockWaste1(0);
        // Painted before the flight, so the waste already shows the card below while the moved
        // card flies.
        if (Form1 && Form1->ImageStol)
            Form1->ImageStol->repaintNow();
        if (Settings::MoveMode == 1)
            Kit::FlyCard(SpecialX[2], WasteTopY1(), SpecialX[p], SlotY(p, s), moved);
        PutLiftedOnPile(p);
    } else {
        TakeWasteTop1(moved, value);
        // FoundationNextSlot is the first free slot; the card is put there and the slot moves up
        // by one.
        FoundationCards[p][FoundationNextSlot[p]] = moved;
        FoundationValues[p][FoundationNextSlot[p]] = value;
        ++FoundationNextSlot[p];
        RedrawStockWaste1(0);
        if (Form1 && Form1->ImageStol)
            Form1->ImageStol->repaintNow();
        if (Settings::MoveMode == 1)
            Kit::FlyCard(SpecialX[2], WasteTopY1(), FoundationPlaceX(p), FoundationPlaceY(), moved);
        RedrawFoundation1(p);
    }
    Kit::PlaySound("WavCardUp");
}

// A waste card to a foundation by double click: an Ace to the first empty one, any
// other card to the last whose top card it follows.
int WasteTargetFoundation(const TCardCode& card, Byte value)
{
    // At most eight foundations, the largest layout.
    const int count = std::min(LayoutFoundationCount, 8);
    if (card.rank() == cards::RankAce) {
        for (int f = 1; f <= count; ++f)
            if (FoundationNextSlot[f] == 1)
                return f;
        return 0;
    }
    int target = 0;
    for (int f = 1; f <= count; ++f) {
        const int next = FoundationNextSlot[f];
        // next from 2 to 14 means the foundation holds 1 to 13 cards. Later matches overwrite
        // earlier ones, so with a 5 of hearts and foundations 2 and 5 both topped by a heart worth
        // 4, the result is 5.
        if (next >= 2 && next <= 14 && FoundationCards[f][next - 1].suit() == card.suit()
            && int(FoundationValues[f][next - 1]) + 1 == int(value))
            target = f;
    }
    return target;
}

void EndBlock()
{
    // With stock and waste both empty nothing is left to undo, and Button8 offers giving up.
    if (StockCount == 0 && WasteCount <= 1) {
        UndoFlag = 0;
        GiveUpCaption();
    }
    DrawInfoPanel1();
    int count = 0;
    // The end test runs only once the stock is empty; for Vardelin its result is the won state.
    if (StockCount == 0 && CountMoves1(count))
        Kit::EndGame(true, {&Texts::TxtToMenu, {}, Kit::TPanelOrder::None});
}

} // namespace

void VardelinMouseDown(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    // While the waste is marked in click mode, the press is ignored so the release can play the
    // card.
    if (!Kit::BeginPress(Button) || SelectedPile == WasteSelected)
        return;
    Kit::StartPressTiming();
    int p = 0, s = 0, kind = 0;
    HitTest1(X, Y, p, s, kind);
    const bool fromPile = kind == KindPile && RunLiftable(p, s, AlternatingRun);
    // The waste's top card can be dragged only in move mode 2 and only when the waste holds a
    // card.
    const bool fromWaste = kind == KindWasteOrFoundation && Settings::MoveMode == 2 && WasteCount > 1;
    if (!fromPile && !fromWaste)
        return;
    // The frame is taken before anything is lifted, while the cards are still on the table.
    const Kit::TLiftFrame frame = fromPile ? PileRunFrame(p, s) : WasteTopFrame();
    if (!Kit::TakeUpDrag())
        return;
    if (fromPile) {
        LiftPileRun(p, s);
        Kit::ShowDragSprite(frame, X, Y, true, [p] { RedrawColumn1(p, 0); });
    } else {
        Kit::LiftWasteTop(SlotCount);
        Kit::ShowDragSprite(frame, X, Y, true, [] { RedrawStockWaste1(0); });
    }
}

void VardelinMouseMove(platform::ShiftState /*Shift*/, int X, int Y)
{
    // Updated on every move, not only while idle.
    Kit::SetStockHint(OnStockTop(X, Y));
    const bool idle = !DragActive && !FlightActive;
    const bool onStock = OnStockTop(X, Y) && StockCount > 0 && idle;
    const bool onWaste = OnWasteTop(X, Y) && WasteCount > 1 && idle;
    int p = 0, s = 0, kind = 0;
    const bool top = HitTest1(X, Y, p, s, kind);

    // Hand cursor over anything a press or click could act on: stock, waste, a face-up card, or
    // the waste in drag mode.
    if ((!DragActive && Settings::MoveMode == 2) || (SelectedPile == 0 && ClickMode())) {
        const bool onFaceUp = kind == KindPile && p >= 1 && s >= 1 && PileFaceUp[p][s] == 1;
        const bool onWasteDrag = Settings::MoveMode == 2 && kind == KindWasteOrFoundation;
        Kit::SetTableCursor(onStock || onWaste || onFaceUp || onWasteDrag ? Kit::CursorHand : Kit::CursorArrow);
    } else if (SelectedPile == WasteSelected && ClickMode()) {
        const TCardCode card = WasteCount > 1 ? WasteCards[WasteCount - 1] : cards::Empty;
        bool hand = onStock || onWaste;
        if (HoldsCard(card) && kind == KindPile && top && p >= 1 && s >= 1)
            hand = hand || FitsTableau1(card, PileCards[p][s]);
        if (HoldsCard(card) && kind == KindFoundationOrCell && p >= 1)
            hand = hand || FitsFoundation1(card, p);
        Kit::SetTableCursor(hand ? Kit::CursorHand : Kit::CursorArrow);
    }
    if (DragActive)
        DragCursor(X, Y, true);
}

void VardelinMouseUp(platform::MouseButton /*Button*/, platform::ShiftState /*Shift*/, int X, int Y)
{
    Kit::RestoreScreenCursor();
    const bool idle = !DragActive && !FlightActive;
    // A release on the stock is handled before anything else and skips EndBlock.
    if (OnStockPlace(X, Y) && idle) {
        StockClick();
        return;
    }
    if (ClickMode() && OnWastePlace(X, Y) && idle && WasteCount > 1) {
        // The mark changes while the selection is as it was: the kit tells a mark from
        // its taking off by whether a selection is held.
        Kit::ToggleSelectionFrame(SpecialX[2], WasteTopY1());
        SelectedPile = SelectedPile == WasteSelected ? 0 : WasteSelected;
        DrawInfoPanel1();
        return;
    }
    // Any other release ends the chance to undo a deal.
    UndoFlag = 0;
    EnableButton8(false);
    if (DragActive) {
        TDropOptions o;
        o.Foundations = true;
        o.SoundOnSourcePile = true;
        ReleaseDrag(X, Y, o);
    } else if (SelectedPile == WasteSelected && ClickMode() && WasteCount > 1) {
        PlaySelectedWaste(X, Y);
    }
    // Runs after each drop or click placement, including one that was cancelled.
    EndBlock();
}

void VardelinDblClick()
{
    // A double click first ends a drag begun by its first press, returning the lifted cards.
    Kit::EndDragOnDoubleClick(ReturnLifted);
    int p = 0, s = 0, kind = 0;
    const bool top = HitTest1(LastUpX, LastUpY, p, s, kind);
    if (Settings::MoveMode == 2 && kind == KindWasteOrFoundation && WasteCount > 1) {
        const TCardCode card = WasteCards[WasteCount - 1];
        const Byte value = WasteValues[WasteCount - 1];
        const int f = WasteTargetFoundation(card, value);
        if (f == 0)
            return;
        TCardCode moved;
        Byte v = 0;
        TakeWasteTop1(moved, v);
        FoundationCards[f][FoundationNextSlot[f]] = moved;
        FoundationValues[f][FoundationNextSlot[f]] = v;
        ++FoundationNextSlot[f];
        RedrawStockWaste1(0);
        Kit::FlyCard(SpecialX[2], TopRowY, FoundationPlaceX(f), FoundationPlaceY(), moved);
        RedrawFoundation1(f);
        // FoundationNextSlot 14 means 13 cards, a finished suit, which gets its own sound.
        Kit::PlaySound(FoundationNextSlot[f] == 14 ? "WavStopka" : "WavCardUp");
        return;
    }
    if (kind == KindPile && top && p >= 1 && !DragActive) {
        TSendOptions o;
        // The card flies in modes 1 and 2, and the move is not counted.
        o.Fly = Settings::MoveMode >= 1;
        o.Count = false;
        o.StopkaOnComplete = true;
        SendPileTopToFoundation(p, o);
    }
}

} // namespace Group1
