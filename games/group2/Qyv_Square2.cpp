/*
 * Runs Fun Deuces and Napoleon Square on Kit's shared press, drag and drop engine. MakeRules fills
 * a Kit::TPlayRules with lambdas for hit tests, taking, putting back, putting, hints and end
 * tests, and SquareRules2 builds one such set per game and hands it to the mouse handlers, which
 * forward to Kit::PlayPress, PlayMove, PlayRelease and PlayDoubleClick. Spots number the piles by
 * their own numbers, the waste as 20 and foundation f as 20 + f. Every change goes straight into
 * the GameState arrays, whose counts are kept one past the top slot, and is then redrawn. A press
 * on the stock turns a card onto the waste without counting a move.
 */
#include "games/group2/Qyv_Square2.h"

#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "games/group2/Qyv_Help2_2.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "games/kit/KitEnd.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPress.h"
#include "games/kit/KitTable.h"

#include <QString>
#include <algorithm>

namespace Group2 {

namespace {

using namespace GameState;

// Above every pile number, of which there are at most 12, so foundation f can be spot pile 20 + f
// and IsFoundation needs only a comparison.
constexpr int WastePile = 20;

// Where the two games part ways; the move rules themselves are the engine's
// (FitsPile2, FitsFoundation2), which know the game.
struct TSquareGame {
    int game;
    const Texts::TText* endCaption;   // Button8's caption at a won or stuck end (null: kept)
    bool thatsAllWhenStockOut;        // the last stock card offers the give-up on Button8
    bool giveUpOnEmptyStock;          // a press on the empty stock gives the game up
    bool handOverEmptyStock;          // the hand shows over the stock also when it is empty
};

// SquareRules2 takes these entries by index, so the order must stay Fun Deuces first, then
// Napoleon Square.
const TSquareGame kGames[] = {
    {FunDeuces, &Texts::TxtToMenu, true, false, false},
    {NapoleonSquare, nullptr, false, true, true},
};

const TSquareGame& Game()
{
    for (const TSquareGame& g : kGames)
        if (g.game == CurrentGameId)
            return g;
    // Any other game falls back to the Fun Deuces entry.
    return kGames[0];
}

void Show()
{
    if (auto* t = Kit::TableImage())
        t->update();
}

bool IsFoundation(const Kit::TSpot& s) { return s.Pile > WastePile; }

bool OnStock(int X, int Y)
{
    int kind = 0;
    // HitTestStockWaste2 reports 2 for the stock and 1 for the waste.
    return HitTestStockWaste2(X, Y, kind) && kind == 2;
}

// The hand onto pile p.
void PutOnPile(int p)
{
    // The count is one past the top slot: a top slot of 5 puts the card in slot 6 and sets the
    // count to 7.
    const int slot = PileTopSlot2(p) + 1;
    PileCards[p][slot] = TargetCard;
    PileValues[p][slot] = Byte(TargetValue);
    PileCounts[p] = slot + 1;
    RedrawColumn2(p, 0);
}

void Take(const Kit::TSpot& s)
{
    if (s.Pile == WastePile) {
        const int top = WasteTopSlot2();
        // An empty waste or pile takes nothing and skips the repaint.
        if (top == 0)
            return;
        Kit::HoldOneCard(WasteCards[top], WasteValues[top]);
        WasteCards[top] = cards::Empty;
        WasteValues[top] = cards::EmptyValue;
        // The old top slot becomes the count, one past the new top.
        ExtraPileCount = top;
        RedrawStockWaste2(1);
    } else {
        const int top = PileTopSlot2(s.Pile);
        if (top == 0)
            return;
        Kit::HoldOneCard(PileCards[s.Pile][top], PileValues[s.Pile][top]);
        PileCards[s.Pile][top] = cards::Empty;
        PileValues[s.Pile][top] = cards::EmptyValue;
        PileCounts[s.Pile] = top;
        RedrawColumn2(s.Pile, 0);
    }
    Show();
}

void PutBack(const Kit::TSpot& s)
{
    if (s.Pile == WastePile) {
        const int slot = WasteTopSlot2() + 1;
        WasteCards[slot] = TargetCard;
        WasteValues[slot] = Byte(TargetValue);
        ExtraPileCount = slot + 1;
        RedrawStockWaste2(1);
    } else {
        PutOnPile(s.Pile);
    }
    Show();
}

void Put(const Kit::TSpot& t)
{
    if (!IsFoundation(t)) {
        PutOnPile(t.Pile);
        Show();
        return;
    }
    // Spot pile 23 is foundation 3.
    const int f = t.Pile - WastePile;
    const int slot = FoundationTopSlot2(f) + 1;
    FoundationCards[f][slot] = TargetCard;
    FoundationValues[f][slot] = Byte(TargetValue);
    FoundationCounts[f] = slot + 1;
    RedrawFoundation2(f);
    Show();
}

// The stock's top card onto the waste. Not a move: the counter stays.
void TurnStock()
{
    // OwnPress calls this only when StockEmpty2 is false, so slot n holds a card.
    const int n = StockCount;
    const TCardCode card = StockCards[n];
    const Byte value = StockValues[n];
    StockCards[n] = cards::Empty;
    StockValues[n] = cards::EmptyValue;
    StockCount = n - 1;
    // The stock is redrawn before the flight so the card leaves it visibly, and the landing slot
    // is worked out before the waste changes.
    RedrawStockWaste2(2);
    const int slot = WasteTopSlot2() + 1;
    if (Settings::MoveMode >= 1) {
        int sx = 0, sy = 0, wx = 0, wy = 0;
        SquareStockPos2(sx, sy);
        SquareWastePos2(wx, wy);
        // Both ends are raised by the stack's edge step, so the card flies from the stock's top
        // and lands on the new waste top.
        Kit::FlyCard(sx, sy - StackEdgeStep(StockCount), wx, wy - StackEdgeStep(slot), card, 1, 0);
    }
    WasteCards[slot] = card;
    WasteValues[slot] = value;
    ExtraPileCount = slot + 1;
    RedrawStockWaste2(1);
    Show();
    // The turn clears any selection and hit spot, because it is not a move.
    SourceSelected = 0;
    Kit::PlaySound("WavCardUp");
    HitPile = 0;
    HitPos = 0;
    DrawInfoPanel2();
    // Once the stock is out the give-up stays on offer until the game ends.
    if (StockCount == 0 && Game().thatsAllWhenStockOut && Form1 && Form1->Button8) {
        Form1->Button8->setEnabled(true);
        Form1->Button8->setText(Texts::Tx(Texts::TxtThatsAll));
    }
}

Kit::TPlayRules MakeRules(const TSquareGame& g)
{
    Kit::TPlayRules r;
    r.OwnPress = [](int X, int Y) {
        // The stock only turns when no card is held and it still has cards; returning true tells
        // the engine the press is used up.
        if (SourceSelected || StockEmpty2() || !OnStock(X, Y))
            return false;
        TurnStock();
        return true;
    };
    r.SourceAt = [](int X, int Y, Kit::TSpot& s) {
        int kind = 0;
        if (HitTestStockWaste2(X, Y, kind)) {
            // On the stock or the waste, only a non-empty waste gives a card; a press on the stock
            // is left to OwnPress.
            if (kind != 1 || WasteEmpty2())
                return false;
            s = SquareWasteSpot2();
            return true;
        }
        int p = 0, slot = 0;
        if (!HitTestColumn2(X, Y, p, slot) || PileEmpty2(p))
            return false;
        s = SquarePileSpot2(p, false);
        return true;
    };
    r.Take = Take;
    r.PutBack = PutBack;
    r.TargetAt = [](int X, int Y, Kit::TSpot& t) {
        int f = 0, p = 0, slot = 0;
        // Foundations are tested before piles, so a point over both goes home.
        if (HitTestFoundation2(X, Y, f)) {
            t = SquareFoundationSpot2(f);
            return true;
        }
        if (HitTestColumn2(X, Y, p, slot)) {
            t = SquarePileSpot2(p, true);
            return true;
        }
        return false;
    };
    r.Takes = [](const Kit::TSpot& t, const TCardCode& card, Byte value) {
        return IsFoundation(t) ? FitsFoundation2(card, value, t.Pile - WastePile) : FitsPile2(card, value, t.Pile);
    };
    r.Put = Put;
    // A count of 14 means the foundation holds 13 cards.
    r.Complete = [](const Kit::TSpot& t) { return IsFoundation(t) && FoundationCounts[t.Pile - WastePile] == 14; };
    r.SilentHomeDrop = true;
    r.Panel = [] { DrawInfoPanel2(); };
    r.Hint = [](int X, int Y) {
        int kind = 0;
        if (!HitTestStockWaste2(X, Y, kind))
            return QString();
        // Shows how many cards the stock or waste under the cursor holds.
        return QString::number(kind == 2 ? StockTopSlot2() : WasteTopSlot2());
    };
    r.Foundations = [] {
        std::vector<Kit::TSpot> fs;
        for (int f = 1; f <= 8; ++f)
            fs.push_back(SquareFoundationSpot2(f));
        return fs;
    };
    r.Search = Kit::TFoundationSearch::Last;
    r.DoubleClickEndTest = true;
    r.End.Won = [] { return IsGameWon2(); };
    r.End.Stuck = [] {
        int count = 0;
        // Only the result of CountMoves2 decides; the count it fills is dropped.
        return CountMoves2(count);
    };
    r.End.Caption = g.endCaption;
    return r;
}

} // namespace

Kit::TSpot SquareWasteSpot2()
{
    Kit::TSpot s;
    s.Pile = WastePile;
    SquareWastePos2(s.X, s.Y);
    const int n = WasteTopSlot2();
    // The spot rises with the stack's drawn edge: 25 cards give 2 * (25 / 10) = 4 px.
    s.Y -= StackEdgeStep(n);
    if (n > 0) {
        s.Card = WasteCards[n];
        s.Value = WasteValues[n];
    }
    return s;
}

Kit::TSpot SquarePileSpot2(int Pile, bool landing)
{
    Kit::TSpot s;
    s.Pile = Pile;
    SquarePilePos2(Pile, s.X, s.Y);
    const int n = PileTopSlot2(Pile);
    // A landing spot is the next slot, where a dropped card would lie; otherwise the spot is the
    // top card, or the pile's base when the pile is empty.
    if (landing)
        s.Y = SquareCardY2(Pile, n + 1, n + 1);
    else if (n > 0)
        s.Y = SquareCardY2(Pile, n, n);
    if (n > 0) {
        s.Card = PileCards[Pile][n];
        s.Value = PileValues[Pile][n];
    }
    return s;
}

Kit::TSpot SquareFoundationSpot2(int Foundation)
{
    Kit::TSpot s;
    s.Pile = WastePile + Foundation;
    if (CurrentGameId == NapoleonSquare)
        NapFoundationPos(Foundation, s.X, s.Y);
    else
        FunDeucesFoundationPos(Foundation, s.X, s.Y);
    if (const int n = FoundationTopSlot2(Foundation)) {
        s.Card = FoundationCards[Foundation][n];
        s.Value = FoundationValues[Foundation][n];
    }
    return s;
}

const Kit::TPlayRules& SquareRules2()
{
    // Each rule set is built once, on the first call, and reused afterwards.
    static const Kit::TPlayRules deuces = MakeRules(kGames[0]);
    static const Kit::TPlayRules nap = MakeRules(kGames[1]);
    return CurrentGameId == NapoleonSquare ? nap : deuces;
}

void SquareMouseDown(platform::MouseButton Button, int X, int Y)
{
    const TSquareGame& g = Game();
    // In Napoleon Square, a left press on the empty stock with nothing held ends the game lost
    // instead of going to the engine.
    if (g.giveUpOnEmptyStock && Button == platform::mbLeft && !Kit::PressWhileDragging() && !SourceSelected &&
        StockEmpty2() && OnStock(X, Y)) {
        Kit::StartPressTiming();
        Kit::EndGame(false, {g.endCaption, {}, Kit::TPanelOrder::None});
        return;
    }
    Kit::PlayPress(SquareRules2(), Button, X, Y);
}

void SquareMouseMove(int X, int Y)
{
    Kit::PlayMove(SquareRules2(), X, Y);
    // The cursor shows a hand over the stock only after the engine has handled the move, and only
    // while no card is held or being dragged.
    if (DragActive || SourceSelected || !OnStock(X, Y))
        return;
    if (!StockEmpty2() || Game().handOverEmptyStock)
        Kit::SetTableCursor(Kit::CursorHand);
}

void SquareMouseUp(platform::MouseButton Button, int X, int Y) { Kit::PlayRelease(SquareRules2(), Button, X, Y); }

void SquareDblClick() { Kit::PlayDoubleClick(SquareRules2()); }

} // namespace Group2
