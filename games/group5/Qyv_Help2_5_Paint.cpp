// Painting of the group-5 piles, foundations, reserves, stock and waste, and Busy Aces'
// stock turn. Each painter puts the background back over its own rectangle only.
#include "games/group5/Qyv_Help2_5.h"
#include "games/group5/Qyv_Help2_5_Play.h"

#include "games/kit/KitTable.h"

#include "foundation/CardDrawing.h"
#include "foundation/DrawHelpers.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/Sprite.h"
#include "platform/PictureControl.h"
#include "platform/Resources.h"

#include <algorithm>

namespace Group5 {

using namespace GameState;
using CardDrawing::DrawCardBack;
using CardDrawing::DrawCardFace;
using platform::Canvas;
using Scaling::Scaled;

namespace {

// The table's canvas, or null without a window or on the stand-in's empty table.
Canvas* TableCanvas()
{
    auto* table = Kit::TableImage();
    if (!table)
        return nullptr;
    return &table->canvas();
}

void Clear(Canvas& c, int x, int y, int w, int h) { Kit::RestoreBackground(c, x, y, w, h); }

// Column p from slot 1 up, `step` apart downwards, every filled slot of 1..last.
void DrawColumnCards(Canvas& c, int p, int x, int y, int step, int last)
{
    // Empty slots are skipped but keep their spacing, so a hole leaves a gap in the column.
    for (int k = 1; k <= last; ++k)
        if (HoldsCard5(PileCards[p][k]))
            DrawCardFace(x, y + step * (k - 1), PileCards[p][k], c);
}

// Daemon's and 40 Thieves' stock: backs 2 pixels apart to the right, more for more cards.
int StockLayers(int cards)
{
    // The number of thresholds the count reaches: 1 card gives 1 layer, 12 cards give 3 (1, 5,
    // 10), and 25 or more give 6.
    static constexpr int from[] = {1, 5, 10, 15, 20, 25};
    int layers = 0;
    for (int f : from)
        if (cards >= f)
            ++layers;
    return layers;
}

void DrawLayeredStock(Canvas& c, int clearWidth, const char* emptyMarker)
{
    const int x = AuxPile2X;
    const int y = AuxPile2Y;
    Clear(c, x, y, clearWidth, CardHeight);
    // With 6 layers the backs span 10 pixels, inside the 12 extra pixels that the Miss Milligan
    // and Daemon calls clear. An empty stock draws no backs, only its marker.
    const int layers = StockLayers(StockCount);
    for (int i = 1; i <= layers; ++i)
        DrawCardBack(x + 2 * (i - 1), y, c);
    if (StockCount == 0)
        DrawCardFace(x, y, TCardCode(emptyMarker), c);
}

void DrawHeapedWaste(Canvas& c, int clearWidth)
{
    const int x = AuxPile1X;
    const int y = AuxPile1Y;
    Clear(c, x, y, clearWidth, CardHeight);
    DrawCardFace(x, y, TCardCode("-*"), c);
    // Every held waste card is drawn at the same spot, so the one in the highest held slot ends up
    // visible. The loop is capped at 104 slots.
    for (int s = 1; s <= std::min(WasteCount - 1, 104); ++s)
        if (HoldsCard5(WasteCards[s]))
            DrawCardFace(x, y, WasteCards[s], c);
}

// A stack of up to six layers, one for every 16 cards, each 2 pixels higher; the offset
// of the last layer drawn.
int DrawLayers(Canvas& c, int x, int y, const Cards104& stack, bool faces)
{
    // Samples slots 1, 17, 33, 49, 65 and 81, which assumes the stack is filled from slot 1
    // upward. With 40 cards, slots 1, 17 and 33 are held, three layers are drawn, and the offset
    // returned is 4; an empty stack returns 0.
    int offset = 0;
    for (int i = 1; i <= 6; ++i) {
        const TCardCode& card = stack[(i - 1) * 16 + 1];
        if (!HoldsCard5(card))
            continue;
        offset = 2 * (i - 1);
        if (faces)
            DrawCardFace(x, y - offset, card, c);
        else
            DrawCardBack(x, y - offset, c);
    }
    return offset;
}

// The number of cards in a counter box above a pile.
void DrawCounter(Canvas& c, int x, int y, int number)
{
    const int w = Scaled(50);
    const int h = Scaled(30);
    Clear(c, x, y, w, h);
    // The box picture is optional; without it only the number is written on the cleared
    // background.
    const QImage box = platform::resources::image(QStringLiteral("ImageSm"));
    if (!box.isNull())
        c.stretchDraw(QRect(x, y, w, h), box);
    c.brush.style = platform::BrushStyle::Clear;
    c.font.name = Settings::FontTimesName;
    c.font.height = Scaling::FontHeightFor(Scaled(16), QStringLiteral("times"));
    c.font.italic = false;
    c.font.bold = false;
    c.font.color = 0xFF0000;
    DrawHelpers::TextOutCentered(QString::number(number), x, x + w, y + Scaled(8), c);
}

void DrawBusyAcesDeck(Canvas& c)
{
    const int wx = AuxPile1X;
    const int wy = AuxPile1Y;
    // The clearing reaches 10 pixels above the card, the highest offset that six layers can reach.
    Clear(c, wx, wy - 10, CardWidth, CardHeight + 10);
    DrawCardFace(wx, wy, TCardCode("-*"), c);
    const int offset = DrawLayers(c, wx, wy, WasteCards, true);
    // The top waste card sits in slot WasteCount - 1 and is drawn over the highest layer.
    if (WasteCount > 1 && WasteCount <= 105)
        DrawCardFace(wx, wy - offset, WasteCards[WasteCount - 1], c);

    const int sx = AuxPile2X;
    const int sy = AuxPile2Y;
    Clear(c, sx, sy - 10, CardWidth, CardHeight + 10);
    DrawLayers(c, sx, sy, StockCards, false);
    if (StockCount == 0)
        DrawCardFace(sx, sy, TCardCode("-n"), c);

    int waste = 0;
    int stock = 0;
    // The counters count the held slots of all 104 places rather than reading WasteCount and
    // StockCount.
    for (int s = 1; s <= 104; ++s) {
        waste += HoldsCard5(WasteCards[s]) ? 1 : 0;
        stock += HoldsCard5(StockCards[s]) ? 1 : 0;
    }
    DrawCounter(c, wx + Scaled(12), wy - Scaled(45), waste);
    DrawCounter(c, sx + Scaled(12), sy - Scaled(45), stock);
}

} // namespace

void RedrawFoundation5(int Foundation)
{
    Canvas* cp = TableCanvas();
    // The range is checked before the Uncle Pelk branch, so Pelk also ignores foundations outside
    // 1..8.
    if (!cp || Foundation < 1 || Foundation > 8)
        return;
    Canvas& c = *cp;
    const int f = Foundation;
    const auto& places = FoundationCards[f];
    const int game = CurrentGameId;
    switch (game) {
    case UnclePelk: RedrawPelkFoundation(f); return;
    case BusyAces:
    case Lucie: {
        const int x = FoundationPosX[f];
        const int y = FoundationPosY[f];
        // Drawn over the old pile, a card's soft corners would darken with every repaint.
        int held = 0;
        // held counts the unbroken cards from slot 1 up to 49, and the clearing grows by 2 pixels
        // for each card after the first: 5 cards clear 8 extra pixels.
        while (held < 49 && HoldsCard5(places[held + 1]))
            ++held;
        const int spread = 2 * std::max(0, held - 1);
        if (game == Lucie)
            Clear(c, x, y, CardWidth + spread, CardHeight);
        else
            Clear(c, x, y - spread, CardWidth, CardHeight + spread);
        if (!HoldsCard5(places[1])) {
            DrawCardFace(x, y, TCardCode("-0"), c);
            return;
        }
        // Busy Aces stacks each card 2 pixels higher, Lucie 2 pixels further right.
        for (int i = 1; i <= 49; ++i)
            if (HoldsCard5(places[i]))
                DrawCardFace(game == Lucie ? x + 2 * (i - 1) : x, game == Lucie ? y : y - 2 * (i - 1), places[i], c);
        return;
    }
    case Crescent:
    case OpenCrescent:
        // All of a Crescent foundation's cards are drawn on one spot, so the last held slot shows.
        Clear(c, FoundationPosX[f], FoundationPosY[f], CardWidth, CardHeight);
        for (int i = 1; i <= 49; ++i)
            if (HoldsCard5(places[i]))
                DrawCardFace(FoundationPosX[f], FoundationPosY[f], places[i], c);
        return;
    case Alzhir:
    case Daemon:
    case Clover:
    case FortyThieves:
    case Miss:
        Clear(c, FoundationX[f], FoundationY, CardWidth, CardHeight);
        // Algerian patience marks foundations 1-4 and 5-8 differently, Clover draws no marker, and
        // the other games draw "-0".
        if (game == Alzhir)
            DrawCardFace(FoundationX[f], FoundationY, TCardCode(f <= 4 ? "-0" : "-x"), c);
        else if (game != Clover)
            DrawCardFace(FoundationX[f], FoundationY, TCardCode("-0"), c);
        for (int i = 1; i <= 49; ++i)
            if (HoldsCard5(places[i]))
                DrawCardFace(FoundationX[f], FoundationY, places[i], c);
        return;
    default: return;
    }
}

void RedrawColumn5(int A, int B)
{
    // Uncle Pelk is sent to its own painter before the canvas is checked.
    if (CurrentGameId == UnclePelk) {
        RedrawPelkColumn(A);
        return;
    }
    Canvas* cp = TableCanvas();
    if (!cp)
        return;
    Canvas& c = *cp;
    const int W = CardWidth;
    const int H = CardHeight;
    switch (CurrentGameId) {
    case BusyAces: {
        if (A < 1 || A > 2 || B < 1 || B > 6)
            return;
        const int x = GridX[A][B];
        const int y = GridY[A][B];
        // Cards rise 2 pixels each, so 13 cards reach 24 pixels above the place, which is the
        // height cleared.
        Clear(c, x, y - 24, W + 1, H + 24);
        DrawCardFace(x, y, TCardCode("-*"), c);
        for (int k = 1; k <= 13; ++k)
            if (HoldsCard5(PileCards2[A][B][k]))
                DrawCardFace(x, y - 2 * (k - 1), PileCards2[A][B][k], c);
        return;
    }
    case Lucie: {
        if (A < 1 || A > 4 || B < 1 || B > 5)
            return;
        const int x = GridX[A][B];
        const int y = GridY[A][B];
        // The width cleared is the distance between two neighbouring places less 2 scaled pixels,
        // so the next fan is left untouched.
        Clear(c, x, y, GridX[1][2] - GridX[1][1] - Scaled(2), H);
        for (int k = 1; k <= 15; ++k)
            if (HoldsCard5(PileCards2[A][B][k]))
                DrawCardFace(x + LucieFanSteps[A][B] * (k - 1), y, PileCards2[A][B][k], c);
        return;
    }
    case Crescent:
    case OpenCrescent: {
        if (A < 1 || A > 16)
            return;
        const int p = A;
        const int x = PosX[p];
        const int y = PosY[p];
        const int n = PileCounts[p];
        const int s = ColumnStep[p];
        // Piles 1-5 fan leftward from x, piles 12-16 rightward, and piles 6-11 downward. The
        // leftward clearing starts n * s + 40 pixels left of x.
        if (p <= 5)
            Clear(c, x - n * s - 40, y, n * s + W + 40, H);
        else if (p >= 12)
            Clear(c, x, y, n * s + W, H);
        else // a long pile's room ends where the King foundations start
            Clear(c, x, y, W, std::min(n * s + H, FoundationPosY[1] - y));
        // Up to 96 slots are scanned, all the cards the Crescent deal places on the piles.
        for (int k = 1; k <= 96; ++k) {
            if (!HoldsCard5(PileCards[p][k]))
                continue;
            if (p <= 5)
                DrawCardFace(x - s * (k - 1), y, PileCards[p][k], c);
            else if (p >= 12)
                DrawCardFace(x + s * (k - 1), y, PileCards[p][k], c);
            else
                DrawCardFace(x, y + s * (k - 1), PileCards[p][k], c);
        }
        return;
    }
    case Alzhir: {
        if (A >= 1 && A <= 8) {
            const int x = ColumnX[A];
            // A column is cleared from ColumnTop down to 5 scaled pixels above the reserve row.
            Clear(c, x, ColumnTop, W + 1, AlzhirReserveY - ColumnTop - Scaled(5));
            DrawCardFace(x, ColumnTop, TCardCode("-*"), c);
            DrawColumnCards(c, A, x, ColumnTop, ColumnStep[A], 104);
        } else if (A >= 11 && A <= 16) {
            // Reserves are addressed as 11..16; each shows only its last held card.
            const int r = A - 10;
            const int x = AlzhirReserveX[r];
            const int y = AlzhirReserveY;
            Clear(c, x, y, W + 1, H + 1);
            DrawCardFace(x, y, TCardCode("-*"), c);
            for (int k = 1; k <= 16; ++k)
                if (HoldsCard5(AlzhirReserveCards[r][k]))
                    DrawCardFace(x, y, AlzhirReserveCards[r][k], c);
        }
        return;
    }
    case Daemon: {
        if (A < 1 || A > 4)
            return;
        const int x = ColumnX[A];
        // The height H + 12 * step holds the 13 slots drawn below.
        Clear(c, x, ColumnTop, W + 1, H + 12 * DemonReserveStep);
        DrawCardFace(x, ColumnTop, TCardCode("-*"), c);
        DrawColumnCards(c, A, x, ColumnTop, DemonReserveStep, 13);
        return;
    }
    case Clover: {
        if (A < 1 || A > 16)
            return;
        const int x = PosX[A];
        // Fans 1-8 are in the upper row and 9-16 in the lower.
        const int y = A <= 8 ? PosY[1] : PosY[2];
        // An upper fan's patch stops short of the fan under it, whose top edge it reached.
        Clear(c, x, y, W + 1, A <= 8 ? PosY[2] - y : Scaled(70) + H + 1);
        DrawCardFace(x, y, TCardCode("-*"), c);
        DrawColumnCards(c, A, x, y, ColumnStep[A], 14);
        return;
    }
    case FortyThieves:
    case Miss: {
        if (A < 1 || A > 10)
            return;
        const int x = PosX[A];
        const int y = PosY[1];
        // The clearing has a fixed height of Scaled(230) + H, whatever the column's length.
        Clear(c, x, y, W + 1, Scaled(230) + H + 1);
        DrawCardFace(x, y, TCardCode("-*"), c);
        // Every slot a column can reach: 40 Thieves past 14, Miss Milligan past 30.
        DrawColumnCards(c, A, x, y, ColumnStep[A], 104);
        return;
    }
    default: return;
    }
}

void RedrawReserve5(bool ShowTop)
{
    Canvas* cp = TableCanvas();
    // Only Daemon has this reserve; for other games nothing is drawn.
    if (!cp || CurrentGameId != Daemon)
        return;
    Canvas& c = *cp;
    const int x = DemonReserveX;
    const int y = DemonReserveY[1];
    const int s = DemonReserveStep;
    Clear(c, x, y, CardWidth + 1, CardHeight + 12 * s + 1);
    for (int i = 1; i <= 13; ++i) {
        const TCardCode& card = DemonReserveCards[i];
        if (!HoldsCard5(card))
            continue;
        // Slot 13 is always face up when it holds a card; i == 13 is tested first, so slot 14 is
        // never read. With ShowTop, the card whose next slot is empty is also shown face up.
        const bool top = i == 13 || (ShowTop && !HoldsCard5(DemonReserveCards[i + 1]));
        if (top)
            DrawCardFace(x, y + (i - 1) * s, card, c);
        else
            DrawCardBack(x, y + (i - 1) * s, c);
    }
}

void RedrawKoloda5(int Part)
{
    if (CurrentGameId == UnclePelk) {
        RedrawPelkDeck();
        return;
    }
    Canvas* cp = TableCanvas();
    if (!cp)
        return;
    Canvas& c = *cp;
    switch (CurrentGameId) {
    case BusyAces: DrawBusyAcesDeck(c); return;
    case Alzhir: {
        const int x = AuxPile2X;
        const int y = AuxPile2Y;
        Clear(c, x, y, CardWidth + 16, CardHeight);
        DrawCardFace(x, y, TCardCode("-*"), c);
        // Slots 1, 11, ..., 71 are sampled: each one that holds a card adds a back 2 pixels
        // further right, up to 8 backs.
        for (int i = 1; i <= 8; ++i)
            if (HoldsCard5(StockCards[(i - 1) * 10 + 1]))
                DrawCardBack(x + 2 * (i - 1), y, c);
        return;
    }
    case Daemon:
        if (Part == 1)
            DrawLayeredStock(c, CardWidth + 12, PassCount <= 2 ? "-y" : "-n");
        else if (Part == 2)
            DrawHeapedWaste(c, CardWidth + 12);
        return;
    case FortyThieves:
        // The stock stands close left of the waste: its clearing stops where the waste begins.
        if (Part == 1)
            DrawLayeredStock(c, std::min(CardWidth + 12, std::max(0, AuxPile1X - AuxPile2X)), "-n");
        else if (Part == 2)
            DrawHeapedWaste(c, CardWidth + 1);
        return;
    // Miss Milligan has only a stock, so Part is not used.
    case Miss: DrawLayeredStock(c, CardWidth + 12, "-n"); return;
    default: return;
    }
}

void DealFromKoloda5()
{
    if (CurrentGameId == UnclePelk) {
        DealFromKolodaPelk();
        return;
    }
    // Only Busy Aces deals here. The bounds keep both StockCards[StockCount] and
    // WasteCards[WasteCount] inside their slots.
    if (CurrentGameId != BusyAces || StockCount < 1 || StockCount > 104 || WasteCount < 1
        || WasteCount > 104)
        return;
    const TCardCode card = StockCards[StockCount];
    const Byte value = StockValues[StockCount];
    StockCards[StockCount] = cards::Empty;
    StockValues[StockCount] = cards::EmptyValue;
    --StockCount;
    // The stock is repainted and the table updated before the flight, so the card is seen leaving
    // the stock.
    RedrawKoloda5(0);
    auto* table = Kit::TableImage();
    if (Settings::MoveMode != 0 && table) {
        table->update();
        Sprite::SpriteFly(AuxPile2X, AuxPile2Y, AuxPile1X, AuxPile1Y, FlySpeed, card, 1);
    }
    WasteCards[WasteCount] = card;
    WasteValues[WasteCount] = value;
    // The card goes into slot WasteCount and the count then moves up, keeping the cards + 1
    // convention.
    ++WasteCount;
    RedrawKoloda5(0);
    // A click selection would frame a card that has just changed.
    DropSelection5();
    DrawInfoPanel5();
}

void DropSelection5()
{
    // In Busy Aces, 1-6 are places of row 1, 7-12 places of row 2, and 13 the deck. In Uncle Pelk,
    // 1-8 are the columns and 9 or 10 the deck. The pile is repainted before the selection is
    // cleared.
    const int s = SelectedPile;
    if (CurrentGameId == BusyAces && s >= 1 && s <= 12)
        RedrawColumn5(s <= 6 ? 1 : 2, s <= 6 ? s : s - 6);
    else if (CurrentGameId == BusyAces && s == 13)
        RedrawKoloda5(0);
    else if (CurrentGameId == UnclePelk && s >= 1 && s <= 8)
        RedrawColumn5(s, 0);
    else if (CurrentGameId == UnclePelk && (s == 9 || s == 10))
        RedrawKoloda5(0);
    ClearSelection5();
}

} // namespace Group5
