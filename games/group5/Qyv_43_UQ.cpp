// Uncle Pelk: the clicks on the table and on the deck image. The deal, the painters, the
// deal from the stock, the sequences to the foundations, the boards and the stuck test
// are the group engine's; the take-back of the last deal is the main window's.
#include "games/group5/Qyv_43_UQ.h"

#include "foundation/CardDrawing.h"
#include "foundation/Celebration.h"
#include "foundation/GameState.h"
#include "foundation/Qyv_FQuest.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/Sprite.h"
#include "foundation/TableSurface.h"
#include "games/group5/Qyv_Help2_5.h"
#include "games/group5/Qyv_Help2_5_Play.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPress.h"
#include "games/kit/KitTable.h"
#include "platform/PictureControl.h"
#include "platform/Seams.h"

#include <QPoint>
#include <algorithm>

namespace Group5 {

using namespace GameState;
using Scaling::Scaled;

namespace {

// Selection codes beyond the eight columns: the waste's top card and the stock's.
constexpr int WasteSelected = 9;
constexpr int StockSelected = 10;

// The column whose bottom card a right press shows until the next release (0: none).
int PeekColumn = 0;

// Both images may be missing; the callers below check for null.
platform::PictureControl* Table() { return Form1 ? Form1->ImageStol : nullptr; }
platform::PictureControl* Deck() { return Form1 ? Form1->ImageKoloda : nullptr; }

// Cards fly only when MoveMode is not 0.
bool Flies() { return Settings::MoveMode != 0; }

// Window points of the two images, for flights.
QPoint OnTable(int x, int y) { return {x + MainAreaRect[1], y + MainAreaRect[2]}; }
// Index 1 of each area rectangle is added to x and index 2 to y.
QPoint OnDeck(int x, int y) { return {x + SideAreaRect[1], y + SideAreaRect[2]}; }

void Fly(QPoint from, QPoint to, const TCardCode& card, int count, platform::PictureControl* refresh)
{
    if (!Flies())
        return;
    // The source image is repainted first, so the card already taken from it does not show during
    // the flight.
    if (refresh)
        refresh->repaintNow();
    Kit::FlyAcrossWindow(from.x(), from.y(), to.x(), to.y(), FlySpeed, card, count);
}

void ToggleColumnFrame(int c)
{
    if (auto* t = Table()) {
        // Frames the column's top card and asks the table for a repaint.
        CardDrawing::DrawCardOutline(PileTopX[c], PileTopY[c], 1, t);
        t->update();
    }
}

void ToggleDeckFrame(int x, int y)
{
    if (auto* d = Deck()) {
        CardDrawing::DrawCardOutline(x, y, 1, d);
        d->update();
    }
}

// A column without an Ace base builds down; an Ace base (PelkAceBase 1) makes it build up.
bool Downward(int c) { return PelkAceBase[c] == 0; }
bool Waits(int c) { return PelkColumnWaiting[c] != 0; }

void RecountWaiting()
{
    // The pending flag is recomputed as whether any of columns 1 to 8 still waits for a refill.
    PelkRefillPending = 0;
    for (int c = 1; c <= 8; ++c)
        PelkRefillPending = PelkRefillPending || PelkColumnWaiting[c];
}

void StartWaiting(int c)
{
    // An emptied column waits for a refill from the deck, and so does the pending flag.
    PelkColumnWaiting[c] = 1;
    PelkRefillPending = 1;
}

// ---- the waste's or the stock's top card as a source ----

bool FromWaste() { return SelectedPile == WasteSelected; }
// The waste counts one above its cards (top at WasteCount - 1), while the stock's top is at
// StockCount.
int SourceCount() { return FromWaste() ? WasteCount - 1 : StockCount; }
TCard5 SourceTop()
{
    if (FromWaste())
        return {WasteCards[WasteCount - 1], WasteValues[WasteCount - 1]};
    return {StockCards[StockCount], StockValues[StockCount]};
}
QPoint SourcePlace() { return FromWaste() ? OnDeck(AuxPile1X, AuxPile1Y) : OnDeck(AuxPile2X, AuxPile2Y); }
void TakeSourceTop()
{
    if (FromWaste()) {
        WasteCards[WasteCount - 1] = cards::Empty;
        WasteValues[WasteCount - 1] = cards::EmptyValue;
        --WasteCount;
    } else {
        StockCards[StockCount] = cards::Empty;
        StockValues[StockCount] = cards::EmptyValue;
        --StockCount;
    }
}

void MoveDone(const char* sound)
{
    // Every finished move counts, then the board is redrawn through DrawTabloY5.
    ++MoveCounter;
    if (sound)
        Kit::PlaySound(sound);
    DrawTabloY5(false);
}

// A 13-card column goes out; else the card's sound.
const char* SequenceOut(int c)
{
    // A column holding 13 cards, with slot 13 filled, goes to the foundation as a whole.
    if (PelkTopSlot(c) == 13 && HoldsCard5(PileCards[c][13])) {
        SequenceToFoundation5(c);
        return "WavStopka";
    }
    return "WavCardUp";
}

// The source's Ace slid under downward column h: the column's cards go onto the source
// in their order, its top card last, and the Ace becomes the column's base.
void SlideAceUnder(int h)
{
    // Example: a downward hearts column K, Q, J and the Ace of hearts on the waste: the waste
    // receives K, Q, J with the J on top, and the column keeps only the Ace, now building up.
    const TCard5 ace = SourceTop();
    const QPoint from = SourcePlace();
    TakeSourceTop();
    RedrawKoloda5(0);
    Fly(from, OnTable(PileBaseX[h], PileBaseY[h]), ace.code, 1, Deck());
    const int n = PelkTopSlot(h);
    // The waste writes at WasteCount and then counts up, the stock counts up and then writes,
    // matching where each keeps its top.
    for (int k = 1; k <= n; ++k) {
        if (FromWaste()) {
            WasteCards[WasteCount] = PileCards[h][k];
            WasteValues[WasteCount] = PileValues[h][k];
            ++WasteCount;
        } else {
            ++StockCount;
            StockCards[StockCount] = PileCards[h][k];
            StockValues[StockCount] = PileValues[h][k];
        }
        PileCards[h][k] = cards::Empty;
        PileValues[h][k] = cards::EmptyValue;
    }
    const QPoint top = OnTable(PileTopX[h], PileTopY[h]);
    // The source's new top is the column's former top card, which flies from the column to the
    // deck.
    const TCard5 newTop = SourceTop();
    PileCards[h][1] = ace.code;
    PileValues[h][1] = ace.value;
    PelkAceBase[h] = 1;
    RedrawColumn5(h, 0);
    RedrawKoloda5(0);
    Fly(top, FromWaste() ? OnDeck(AuxPile1X, AuxPile1Y) : OnDeck(AuxPile2X, AuxPile2Y), newTop.code, 1, Table());
    ClearSelection5();
    MoveDone("WavCardUp");
}

void Refill(int h)
{
    const TCard5 c = SourceTop();
    const QPoint from = SourcePlace();
    TakeSourceTop();
    RedrawKoloda5(0);
    ClearSelection5();
    PileCards[h][1] = c.code;
    PileValues[h][1] = c.value;
    // An Ace as the new base makes the column build up, any other card down.
    PelkAceBase[h] = c.code.rank() == cards::RankAce ? 1 : 0;
    PelkColumnWaiting[h] = 0;
    RecountWaiting();
    Fly(from, OnTable(PileBaseX[h], PileBaseY[h]), c.code, 1, Deck());
    RedrawColumn5(h, 0);
    MoveDone("WavCardUp");
}

// A downward column that receives its Ace turns over and builds up.
void TurnOver(int h)
{
    const int n = PelkTopSlot(h);
    // Reverses slots 1 to n in place. Example: 5, 4, 3, 2 with the Ace just added in slot 5
    // becomes A, 2, 3, 4, 5.
    for (int a = 1, b = n; a < b; ++a, --b) {
        std::swap(PileCards[h][a], PileCards[h][b]);
        std::swap(PileValues[h][a], PileValues[h][b]);
    }
    PelkAceBase[h] = 1;
    RedrawColumn5(h, 0);
}

void Build(int h)
{
    const TCard5 c = SourceTop();
    const QPoint from = SourcePlace();
    const int n = PelkTopSlot(h);
    TakeSourceTop();
    RedrawKoloda5(0);
    // The card goes into slot n + 1, just above the top.
    PileCards[h][n + 1] = c.code;
    PileValues[h][n + 1] = c.value;
    Fly(from, OnTable(PileTopX[h], PileTopY[h] - 2), c.code, 1, Deck());
    RedrawColumn5(h, 0);
    ClearSelection5();
    // An Ace placed on a column turns it over so it builds up from the Ace.
    if (c.code.rank() == cards::RankAce)
        TurnOver(h);
    MoveDone(SequenceOut(h));
}

bool BuildsOn(int h, const TCard5& c)
{
    const int n = PelkTopSlot(h);
    // Empty columns and other suits never take the card. Example: a downward top 9 takes the 8 of
    // its suit, an upward top 9 the 10.
    if (n == 0 || PileCards[h][n].suit() != c.code.suit())
        return false;
    return Downward(h) ? c.value + 1 == PileValues[h][n] : c.value == PileValues[h][n] + 1;
}

bool AceSlidesUnder(int h, const TCard5& c)
{
    const int n = PelkTopSlot(h);
    // The column's top must not be an Ace already.
    return c.code.rank() == cards::RankAce && n > 0 && Downward(h) && PileCards[h][n].suit() == c.code.suit()
           && PileValues[h][n] != 1;
}

// The waste's or the stock's top card clicked onto column h; false when nothing applies.
bool DeckCardTo(int h)
{
    // Checked in this order: the Ace sliding under, a refill of a waiting column, then an ordinary
    // build.
    if (SourceCount() < 1)
        return false;
    const TCard5 c = SourceTop();
    if (AceSlidesUnder(h, c)) {
        SlideAceUnder(h);
        return true;
    }
    if (PelkRefillPending && Waits(h)) {
        Refill(h);
        return true;
    }
    if (BuildsOn(h, c)) {
        Build(h);
        return true;
    }
    return false;
}

// ---- column to column ----

void MoveOneCard(int s, int h, int slot)
{
    // Slot n + 1 of h receives the card; the source slot is emptied and both columns are redrawn
    // around the flight.
    const int n = PelkTopSlot(h);
    const TCard5 c{PileCards[s][slot], PileValues[s][slot]};
    const QPoint from = OnTable(PileTopX[s], PileTopY[s] - 2);
    PileCards[h][n + 1] = c.code;
    PileValues[h][n + 1] = c.value;
    PileCards[s][slot] = cards::Empty;
    PileValues[s][slot] = cards::EmptyValue;
    RedrawColumn5(s, 0);
    Fly(from, OnTable(PileTopX[h], PileTopY[h] - 2), c.code, 1, Table());
    RedrawColumn5(h, 0);
}

// Returns false when the question was cancelled (the selection stays).
bool OntoUpward(int s, int h)
{
    // A single card moves without a question. With more, the answer is the value of the deepest
    // card to move: 13 moves the whole column from slot 1, otherwise the first slot holding that
    // value starts the run, and no such slot cancels.
    const int m = PelkTopSlot(s);
    int start = m;
    if (m > 1) {
        const int answer = AskMoveQuestion();
        // The four images are updated once the question has been answered.
        if (Form1)
            for (auto* image : {Form1->ImageKon, Form1->ImageTuzi, Form1->ImageStol, Form1->ImageKoloda})
                if (image)
                    image->update();
        if (answer < 1 || answer > 13)
            return false;
        start = 0;
        if (answer == 13)
            start = 1;
        for (int k = 1; k <= m && start == 0; ++k)
            if (PileValues[s][k] == answer)
                start = k;
        if (start == 0)
            return false;
    }
    // Cards go from the top down, so the run lands reversed: a downward 9, 8, 7 (top 7) onto an
    // upward 6 gives 6, 7, 8, 9. Without flights each card is shown with a 10 ms pause.
    for (int i = m; i >= start; --i) {
        MoveOneCard(s, h, i);
        if (!Flies() && m > 1) {
            if (auto* t = Table())
                t->repaintNow();
            platform::sleepMs(10);
        }
    }
    // Taking slot 1 empties the column, which then waits for a refill.
    if (start == 1)
        StartWaiting(s);
    ClearSelection5();
    MoveDone(SequenceOut(h));
    return true;
}

void OntoDownward(int s, int h)
{
    const int m = PelkTopSlot(s);
    if (m == 1) {
        MoveOneCard(s, h, 1);
    } else {
        // The whole source column moves in its order; its bottom card is one below h's top.
        // Example: h ending in 9 and s holding 8, 7, 6 give h 9, 8, 7, 6.
        const int n = PelkTopSlot(h);
        const QPoint from = OnTable(PileTopX[s], PileTopY[s]);
        const TCardCode top = PileCards[s][m];
        for (int k = 1; k <= m; ++k) {
            PileCards[h][n + k] = PileCards[s][k];
            PileValues[h][n + k] = PileValues[s][k];
            PileCards[s][k] = cards::Empty;
            PileValues[s][k] = cards::EmptyValue;
        }
        RedrawColumn5(s, 0);
        // The run flies as m cards, shown by the source's former top card.
        Fly(from, OnTable(PileTopX[h], PileTopY[h] - 2 * m), top, m, Table());
        RedrawColumn5(h, 0);
    }
    // The source always ends empty and waits for a refill.
    StartWaiting(s);
    ClearSelection5();
    MoveDone("WavCardUp");
}

// Returns false when the release ends without the end test.
bool ColumnSelected(int s, int h)
{
    // Clicking the selected column again drops the selection; the end test still follows.
    if (ClickSelect5(h, PileTopX[h], PileTopY[h], true) == TClickSelect::Deselected)
        return true;
    const int m = PelkTopSlot(s);
    const int n = PelkTopSlot(h);
    if (m > 0 && n > 0 && PileCards[s][m].suit() == PileCards[h][n].suit()) {
        // Onto an upward column the source's top card must be one above h's top; a cancelled
        // question restores the frame and skips the end test.
        if (!Downward(h) && PileValues[s][m] == PileValues[h][n] + 1) {
            ToggleColumnFrame(s);
            if (OntoUpward(s, h))
                return true;
            ToggleColumnFrame(s);
            return false;
        }
        // Onto a downward column the source's bottom card must be one below h's top.
        if (Downward(h) && PileValues[s][1] + 1 == PileValues[h][n]) {
            ToggleColumnFrame(s);
            OntoDownward(s, h);
            return true;
        }
    }
    // No move applies: the selection is dropped, and a non-empty downward target becomes the new
    // selection.
    ToggleColumnFrame(s);
    ClearSelection5();
    if (n > 0 && Downward(h)) {
        ToggleColumnFrame(h);
        SelectedPile = h;
    }
    return true;
}

// ---- the end ----

// Only the end after a deal from the deck holds the window until its sound has played.
void EndTest(bool afterDeal = false)
{
    DrawProgress5(false);
    int count = 0;
    // CountMoves5 returns true when the player is stuck; otherwise nothing ends.
    if (!CountMoves5(count))
        return;
    if (Form1 && Form1->Button8)
        Form1->Button8->setEnabled(true);
    DrawTabloG5();
    // Every image is repainted at once, so the final table shows before the end sound.
    if (Form1)
        for (auto* image : {Form1->ImageKon, Form1->ImageTuzi, Form1->ImageStol, Form1->ImageKoloda, Form1->ImageTablo2})
            if (image)
                image->repaintNow();
    Kit::PlaySound(GameWon ? "WavKoGood" : "WavKoBads", afterDeal);
    if (GameWon)
        Celebration::StartWinBalloons();
    // GameOver is set last, after the sound and any balloons have started.
    GameOver = 1;
}

void EndPeek()
{
    const int c = PeekColumn;
    // The peek is cleared before the redraw, so a later release finds nothing to end.
    PeekColumn = 0;
    if (c == 0)
        return;
    // Redrawing the column covers the bottom card again; a selected column gets its frame back.
    RedrawColumn5(c, 0);
    if (SelectedPile == c) {
        ToggleColumnFrame(c);
        Kit::PlaySound("WavCancel");
    }
}

void TakeBackUndo()
{
    // Any release withdraws the take-back of the last deal.
    UndoFlag = 0;
    if (Form1 && Form1->Button7)
        Form1->Button7->setEnabled(false);
}

// ---- the deck image ----

void TurnWasteOver()
{
    // A waste selection would point at cards that are about to move.
    if (SelectedPile == WasteSelected)
        ClearSelection5();
    const int n = WasteCount - 1;
    // The waste goes back to the stock reversed. Example: waste A, B, C with C on top (WasteCount
    // 4): C is written first, then B, then A, so A ends on the stock's top.
    for (int i = 1; i <= n; ++i) {
        ++StockCount;
        StockCards[StockCount] = WasteCards[WasteCount - i];
        StockValues[StockCount] = WasteValues[WasteCount - i];
    }
    // All 104 waste slots are cleared and the count reset to 1, its empty value.
    for (int s = 1; s <= 104; ++s) {
        WasteCards[s] = cards::Empty;
        WasteValues[s] = cards::EmptyValue;
    }
    WasteCount = 1;
    ++PassCount;
    DrawProgress5(false);
    DrawTabloY5(false);
    RedrawKoloda5(0);
    Kit::PlaySound("WavStopka");
}

void ClickStock()
{
    // With no column waiting, the stock deals to the waste; an empty stock turns the waste over
    // while PassCount is at most 2.
    if (!PelkRefillPending) {
        if (StockCount > 0) {
            DealFromKoloda5();
            ++MoveCounter;
            DrawTabloY5(false);
            UndoFlag = 1;
            if (Form1 && Form1->Button7)
                Form1->Button7->setEnabled(true);
            int count = 0;
            // A deal that leaves the player stuck ends the game at once, with no take-back and the
            // window held for the end sound.
            if (CountMoves5(count)) {
                TakeBackUndo();
                EndTest(true);
            } else {
                Kit::PlaySound("WavCardUp");
            }
        } else if (PassCount <= 2) {
            TurnWasteOver();
        }
        return;
    }
    // While a column waits, the stock's top card can fill it: a first click shows it face up and
    // selects it, a second click cancels.
    if (StockCount == 0)
        return;
    auto* d = Deck();
    if (SelectedPile == 0) {
        Kit::PlaySound("WavDown");
        if (d) {
            CardDrawing::DrawCardFace(AuxPile2X, AuxPile2Y, StockCards[StockCount], d->canvas());
            ToggleDeckFrame(AuxPile2X, AuxPile2Y);
        }
        SelectedPile = StockSelected;
    } else if (SelectedPile == StockSelected) {
        Kit::PlaySound("WavCancel");
        ClearSelection5();
        // The deck afresh: a back drawn over the shown face keeps its soft corners.
        RedrawKoloda5(0);
    }
}

void ClickWaste()
{
    const int s = SelectedPile;
    // The waste's top card can be selected when the waste holds one, also taking over from a
    // selected column.
    if (s == 0 && WasteCount >= 2) {
        Kit::PlaySound("WavDown");
        SelectedPile = WasteSelected;
        ToggleDeckFrame(AuxPile1X, AuxPile1Y);
    } else if (s == WasteSelected) {
        Kit::PlaySound("WavCancel");
        ClearSelection5();
        ToggleDeckFrame(AuxPile1X, AuxPile1Y);
    } else if (s >= 1 && s <= 8 && WasteCount >= 2) {
        Kit::PlaySound("WavDown");
        ToggleColumnFrame(s);
        ToggleDeckFrame(AuxPile1X, AuxPile1Y);
        SelectedPile = WasteSelected;
    }
}

bool HandOverColumn(int h)
{
    const int n = PelkTopSlot(h);
    const int s = SelectedPile;
    // The hand shows where a release would find a deck move, a selectable column or a legal column
    // move; the selected column itself counts, so it can be clicked to deselect.
    if (s == WasteSelected || s == StockSelected) {
        if (SourceCount() < 1)
            return false;
        const TCard5 c = SourceTop();
        return AceSlidesUnder(h, c) || (PelkRefillPending && Waits(h)) || BuildsOn(h, c);
    }
    if (s == 0)
        return n > 0 && Downward(h);
    if (s < 1 || s > 8)
        return false;
    if (h == s)
        return true;
    const int m = PelkTopSlot(s);
    if (m == 0 || n == 0 || PileCards[s][m].suit() != PileCards[h][n].suit())
        return false;
    return Downward(h) ? PileValues[s][1] + 1 == PileValues[h][n] : PileValues[s][m] == PileValues[h][n] + 1;
}

} // namespace

int UnclePelkColumnAt(int X, int Y)
{
    // Two rows of four columns: row 1 from the top to 26 scaled pixels below a card's height, row
    // 2 from 25 pixels below that to Scaled(300); the gap and anything lower are no column. Column
    // j spans W*(j-1)+3 (0 for the first) to W*j+2. Example: W = 100 and X = 150 give column 2 in
    // row 1 and 6 in row 2.
    const int W = PelkPitch();
    int row = 0;
    if (Y >= 0 && Y <= Scaled(26) + CardHeight)
        row = 1;
    else if (Y >= Scaled(26) + CardHeight + 25 && Y <= Scaled(300))
        row = 2;
    if (row == 0)
        return 0;
    for (int j = 1; j <= 4; ++j) {
        const int left = j == 1 ? 0 : W * (j - 1) + 3;
        if (X >= left && X <= W * j + 2)
            return row == 1 ? j : j + 4;
    }
    return 0;
}

// The deck image is split at one card width plus a scaled pixel, below 40 scaled pixels: the stock
// to the right, the waste to the left; the split line itself belongs to neither.
bool UnclePelkInStock(int X, int Y) { return X > CardWidth + Scaled(1) && Y > Scaled(40); }
bool UnclePelkInWaste(int X, int Y) { return X < CardWidth + Scaled(1) && Y > Scaled(40); }

void UnclePelkKolodaMouseMove(platform::ShiftState /*Shift*/, int X, int Y)
{
    bool hand = false;
    // The hand shows only where a release would act, by the same tests as ClickStock and
    // ClickWaste.
    if (UnclePelkInStock(X, Y)) {
        if (!PelkRefillPending)
            hand = StockCount > 0 || PassCount <= 2;
        else
            hand = StockCount > 0 && (SelectedPile == 0 || SelectedPile == StockSelected);
    } else if (UnclePelkInWaste(X, Y)) {
        hand = (SelectedPile == 0 && WasteCount >= 2) || SelectedPile == WasteSelected
               || (SelectedPile >= 1 && SelectedPile <= 8);
    }
    if (hand)
        if (auto* d = Deck())
            d->setCursor(Kit::CursorOf(Kit::CursorHand));
}

void UnclePelkKolodaMouseUp(platform::MouseButton /*Button*/, platform::ShiftState /*Shift*/, int X, int Y)
{
    // Any release here withdraws the take-back and ends a peek; points on or beyond the image's
    // edges are ignored.
    TakeBackUndo();
    EndPeek();
    auto* d = Deck();
    if (!d || X <= 0 || Y <= 0 || X >= d->width() || Y >= d->height())
        return;
    if (UnclePelkInStock(X, Y))
        ClickStock();
    else if (UnclePelkInWaste(X, Y))
        ClickWaste();
}

void UnclePelkMouseDown(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    // Only a right press, outside a drag and with no peek already shown, starts a peek.
    if (Button != platform::mbRight || Kit::PressWhileDragging() || PeekColumn != 0)
        return;
    const int c = UnclePelkColumnAt(X, Y);
    // Only downward columns with at least two cards have a bottom card lying under others.
    if (c == 0 || PelkTopSlot(c) < 2 || !Downward(c))
        return;
    auto* t = Table();
    if (!t)
        return;
    // The bottom card is drawn face up with a frame over the column's base until the release.
    CardDrawing::DrawCardFace(PileBaseX[c], PileBaseY[c], PileCards[c][1], t->canvas());
    CardDrawing::DrawCardOutline(PileBaseX[c], PileBaseY[c], 1, t);
    t->update();
    PeekColumn = c;
}

void UnclePelkMouseMove(platform::ShiftState /*Shift*/, int X, int Y)
{
    Kit::SetTableMenu(false);
    // No cursor change in RoundPhase 1 or once the game is over.
    if (RoundPhase == 1 || GameOver)
        return;
    const int h = UnclePelkColumnAt(X, Y);
    Kit::SetTableCursor(h != 0 && HandOverColumn(h) ? Kit::CursorHand : Kit::CursorArrow);
}

void UnclePelkMouseUp(platform::MouseButton Button, platform::ShiftState /*Shift*/, int X, int Y)
{
    TakeBackUndo();
    EndPeek();
    const int h = UnclePelkColumnAt(X, Y);
    if (h == 0)
        return;
    if (Button == platform::mbRight) {
        // The right button only peeks; a peek was taken back above.
        EndTest();
        return;
    }
    const int s = SelectedPile;
    if (s == WasteSelected || s == StockSelected) {
        // A deck card that finds no use: from the stock the selection stays; from the waste it is
        // dropped, and a non-empty downward target becomes the selection.
        if (!DeckCardTo(h)) {
            if (s == StockSelected)
                return EndTest();
            ToggleDeckFrame(AuxPile1X, AuxPile1Y);
            ClearSelection5();
            if (PelkTopSlot(h) > 0 && Downward(h)) {
                ToggleColumnFrame(h);
                SelectedPile = h;
            }
        }
    } else if (s == 0) {
        // With nothing selected, only a non-empty downward column that is not waiting can be
        // selected.
        if (!Downward(h) || Waits(h) || PelkTopSlot(h) == 0)
            return;
        ClickSelect5(h, PileTopX[h], PileTopY[h], true);
    } else if (s >= 1 && s <= 8) {
        // A cancelled move question ends the release without the end test.
        if (!ColumnSelected(s, h))
            return;
    }
    EndTest();
}

void DrawPelkSelection()
{
    // Draws the frame for the current selection again; for the stock, its top card's face is drawn
    // first, as a stock selection shows it face up.
    const int s = SelectedPile;
    if (s >= 1 && s <= 8) {
        ToggleColumnFrame(s);
    } else if (s == WasteSelected && WasteCount >= 2) {
        ToggleDeckFrame(AuxPile1X, AuxPile1Y);
    } else if (s == StockSelected && StockCount > 0) {
        if (auto* d = Deck())
            CardDrawing::DrawCardFace(AuxPile2X, AuxPile2Y, StockCards[StockCount], d->canvas());
        ToggleDeckFrame(AuxPile2X, AuxPile2Y);
    }
}

} // namespace Group5
