// Painting of the group-1 tables, the stock turn, the action buttons and the info panel.
#include "games/group1/Qyv_Help2_1.h"

#include "games/kit/KitFlight.h"
#include "games/kit/KitTable.h"

#include "foundation/CardDrawing.h"
#include "foundation/CardPictures.h"
#include "foundation/DrawHelpers.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/Sprite.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"
#include "games/kit/KitCursors.h"

#include <algorithm>
#include <QFont>
#include <QVariant>

namespace Group1 {

using namespace GameState;
using Scaling::Scaled;

namespace {


// A slot holds a card unless it equals cards::Empty; the loops below use this to skip empty slots,
// so an empty slot in the middle of a pile keeps its position but draws nothing.
bool HoldsCard(const TCardCode& c) { return !(c == cards::Empty); }


// Maps foundation number f to its index in SpecialX on the top row. These are the same offsets
// HitTest1 uses. Vardelin Solo and Yukon Solo put foundation 1 over SpecialX[4], Yukon Duo puts it
// over SpecialX[2], and every other game puts it over SpecialX[3].
int FoundationPile(int game, int f)
{
    if (game == VardelinSolo || game == YukonSolo)
        return f + 3;
    if (game == YukonDuo)
        return f + 1;
    return f + 2;
}

// Counts the held slots from 1 to last. Gaps are skipped, not closed, so the result is a count and
// not the index of the top card.
int CardsInSlots(const Cards104& places, int last)
{
    int n = 0;
    for (int s = 1; s <= last; ++s)
        if (HoldsCard(places[s]))
            ++n;
    return n;
}

// Gives one drawn layer for each started block of ten cards: 0 cards gives 0 layers, 1 to 10 cards
// give 1, 11 gives 2, and 50 gives 5.
int Layers(int n) { return n == 0 ? 0 : (n - 1) / 10 + 1; }

// Draws the marker face first so the backs cover it; an empty stock shows only the marker. The
// cleared area starts 10 pixels above TopRowY because each layer is drawn 2 pixels higher than the
// one below, so 5 layers rise 8 pixels.
void DrawStock(platform::Canvas& canvas, const TCardCode& marker)
{
    const int x = SpecialX[1];
    Kit::RestoreBackground(canvas, x, TopRowY - 10, CardWidth, CardHeight + 10);
    CardDrawing::DrawCardFace(x, TopRowY, marker, canvas);
    const int layers = Layers(CardsInSlots(StockCards, 50));
    for (int l = 1; l <= layers; ++l)
        CardDrawing::DrawCardBack(x, TopRowY - 2 * (l - 1), canvas);
}

} // namespace

// Clears the whole column height, draws a placeholder, then draws each held slot s at top + (s -
// 1) * PileFanStep[Pile]. For example, with a step of 20, slot 3 lands 40 pixels down. FreeCell
// always shows faces; the other games show a back where PileFaceUp is 0. Flag is ignored.
void RedrawColumn1(int Pile, int /*Flag*/)
{
    auto* table = Kit::TableImage();
    if (!table)
        return;
    platform::Canvas& canvas = table->canvas();
    const int game = CurrentGameId;
    const bool freeCell = game == FreeCell;
    const int x = freeCell ? ColumnX[Pile] : SpecialX[Pile];
    const int top = freeCell ? ColumnTop : ColumnsTopY;
    Kit::RestoreBackground(canvas, x, top, CardWidth, ColumnsHeight);
    const bool anyCard = freeCell || IsSpider(game);
    CardDrawing::DrawCardFace(x, top, TCardCode(anyCard ? "-*" : "-x"), canvas);
    for (int s = 1; s <= SlotCount; ++s) {
        const TCardCode& c = PileCards[Pile][s];
        if (!HoldsCard(c))
            continue;
        const int y = top + (s - 1) * PileFanStep[Pile];
        if (!freeCell && PileFaceUp[Pile][s] == 0)
            CardDrawing::DrawCardBack(x, y, canvas);
        else
            CardDrawing::DrawCardFace(x, y, c, canvas);
    }
}

// Scorpion games return at once and draw nothing here.
void RedrawFoundation1(int Foundation)
{
    auto* table = Kit::TableImage();
    const int game = CurrentGameId;
    if (!table || IsScorpion(game))
        return;
    platform::Canvas& canvas = table->canvas();
    const int x = game == FreeCell ? FoundationX[Foundation] : SpecialX[FoundationPile(game, Foundation)];
    const int y = game == FreeCell ? FoundationY : TopRowY;
    // Drawn over the old pile, a card's soft corners would darken with every repaint.
    Kit::RestoreBackground(canvas, x, y, CardWidth, CardHeight);
    CardDrawing::DrawCardFace(x, y, TCardCode("-0"), canvas);
    // Every held card is drawn at the same spot in slot order, so the highest held slot ends up
    // visible on top of the "-0" base.
    for (int s = 1; s <= 13; ++s)
        if (HoldsCard(FoundationCards[Foundation][s]))
            CardDrawing::DrawCardFace(x, y, FoundationCards[Foundation][s], canvas);
}

// Only FreeCell has free cells; an empty cell shows the "-*" placeholder instead of a card.
void RedrawFreeCell1(int Cell)
{
    auto* table = Kit::TableImage();
    if (!table || CurrentGameId != FreeCell)
        return;
    platform::Canvas& canvas = table->canvas();
    Kit::RestoreBackground(canvas, FreeCellX[Cell], FreeCellY, CardWidth, CardHeight);
    if (HoldsCard(FreeCellCards[Cell])) {
        CardDrawing::DrawCardFace(FreeCellX[Cell], FreeCellY, FreeCellCards[Cell], canvas);
    } else {
        CardDrawing::DrawCardFace(FreeCellX[Cell], FreeCellY, TCardCode("-*"), canvas);
    }
}

// Spider draws only its stock, always with the "-n" marker. Vardelin draws the stock with "-y"
// while PassCount is at most 2, then the waste. Every other game draws nothing here. Flag is
// ignored.
void RedrawStockWaste1(int /*Flag*/)
{
    auto* table = Kit::TableImage();
    const int game = CurrentGameId;
    if (!table)
        return;
    platform::Canvas& canvas = table->canvas();
    if (IsSpider(game)) {
        DrawStock(canvas, TCardCode("-n"));
        return;
    }
    if (!IsVardelin(game))
        return;
    DrawStock(canvas, TCardCode(PassCount <= 2 ? "-y" : "-n"));

    const int x = SpecialX[2];
    Kit::RestoreBackground(canvas, x, TopRowY - 10, CardWidth, CardHeight + 10);
    const int layers = Layers(CardsInSlots(WasteCards, 50));
    // The top `layers` cards of the waste, the lowest at TopRowY.
    for (int l = 1; l <= layers; ++l) {
        // WasteCount is one past the top card. For example, WasteCount 13 means 12 cards, which
        // gives 2 layers: l = 1 draws slot 11 at TopRowY, and l = 2 draws slot 12 two pixels
        // higher, so the top card is drawn last.
        const int slot = WasteCount - 1 - (layers - l);
        if (slot >= 1 && HoldsCard(WasteCards[slot]))
            CardDrawing::DrawCardFace(x, TopRowY - 2 * (l - 1), WasteCards[slot], canvas);
    }
}

// The stock is redrawn right after the card is taken, so the flight starts from the lowered stock
// top. The flight ends at the waste top measured before the card is stored. The second redraw then
// shows the card on the waste. The table property gets the remaining stock count as text.
void DealFromKoloda1()
{
    if (CurrentGameId == ScorpionSolo || StockCount < 1)
        return;
    TCardCode card;
    Byte value = 0;
    TakeStockTop1(card, value);
    RedrawStockWaste1(0);
    if (Settings::MoveMode != 0 && Kit::TableImage())
        Kit::FlyCard(SpecialX[1], StockTopY1(), SpecialX[2], WasteTopY1(), card);
    WasteCards[WasteCount] = card;
    WasteValues[WasteCount] = value;
    ++WasteCount;
    RedrawStockWaste1(0);
    // A selection numbered 9 is cleared after each deal.
    if (SelectedPile == 9)
        SelectedPile = 0;
    if (auto* table = Kit::TableImage())
        table->setProperty(Kit::StockHintProperty, QString::number(StockCount));
}

// In FreeCell, the two buttons span from the left edge of column 7 to the right edge of column 8
// and sit Scaled(20) above the table bottom. Elsewhere they meet at the midpoint of the space
// under the columns. For example, with a bottom of 500, a TableHeight of 700 and a height of 30,
// the midpoint is 600, so Button7 covers 570 to 600 and Button8 covers 600 to 630.
void PlaceActionButtons1()
{
    if (!Form1 || !Form1->Button7 || !Form1->Button8)
        return;
    TQyvCardsButton* b7 = Form1->Button7;
    TQyvCardsButton* b8 = Form1->Button8;
    const int height = Scaled(ActionButtonHeight);
    int left, width, top7;
    if (CurrentGameId == FreeCell) {
        left = ColumnX[7];
        width = ColumnX[8] + CardWidth - ColumnX[7];
        top7 = Scaling::TableHeight - 2 * height - Scaled(20);
    } else {
        left = Scaling::ScaledLeft(ActionButtonLeft, ActionButtonWidth);
        width = Scaled(ActionButtonWidth);
        const int bottom = ColumnsTopY + ColumnsHeight;
        const int mid = bottom + Scaling::RoundHalfEven((Scaling::TableHeight - bottom) / 2.0);
        top7 = mid - height;
    }
    const int fontHeight = Scaling::FontHeightFor(Scaled(20), QStringLiteral("times"));
    for (TQyvCardsButton* b : {b7, b8}) {
        QFont f = b->font();
        f.setFamily(platform::resolvedFamily(Settings::FontTimesName));
        // Qt ignores a pixel size below 1, so the size is clamped to keep the font change
        // effective.
        f.setPixelSize(std::max(1, fontHeight));
        b->setFont(f);
    }
    b7->setGeometry(left, top7, width, height);
    b8->setGeometry(left, top7 + height, width, height);
}

// WasteCount points one past the top, so a value of 1 means an empty waste. In that case the
// method returns false and leaves card and value untouched.
bool TakeWasteTop1(TCardCode& card, Byte& value)
{
    if (WasteCount < 2)
        return false;
    const int top = WasteCount - 1;
    card = WasteCards[top];
    value = WasteValues[top];
    WasteCards[top] = cards::Empty;
    WasteValues[top] = cards::EmptyValue;
    --WasteCount;
    return true;
}

// Unlike WasteCount, StockCount is the index of the top card itself, so 0 means empty. The slot is
// reset to the empty code and value after the card is copied out.
bool TakeStockTop1(TCardCode& card, Byte& value)
{
    if (StockCount < 1)
        return false;
    card = StockCards[StockCount];
    value = StockValues[StockCount];
    StockCards[StockCount] = cards::Empty;
    StockValues[StockCount] = cards::EmptyValue;
    --StockCount;
    return true;
}

// Draws into a box of Scaled(54) by Scaled(27). Pair 2 picks one colour pair, and any other value
// picks the other.
void DrawShadowText(const QString& Text, int X, int Y, int Pair, bool LeftAligned)
{
    auto* table = Kit::TableImage();
    if (!table)
        return;
    DrawHelpers::DrawShadowText(Text, X, Y, Scaled(54), Scaled(27), Pair == 2 ? 0x800080 : 0x800000,
                                Pair == 2 ? 0xFF96FF : 0xFF9696, LeftAligned, table->canvas());
}

// Counts (card, target pile) pairs. The card must be face up and marked, and must start a run: it
// sits in slot 1 or lies on a card that is unmarked or face down. It counts once for each other
// pile whose top it fits, so a card that fits three piles counts three. An empty pile passes
// cards::Empty as its target, and FitsTableau1 decides.
int SpiderVariants1()
{
    int count = 0;
    for (int i = 1; i <= 10; ++i)
        for (int j = 1; j <= 52; ++j) {
            if (!HoldsCard(PileCards[i][j]) || PileFaceUp[i][j] != 1 || PileMarks[i][j] == 0)
                continue;
            for (int k = 1; k <= 10; ++k) {
                if (k == i)
                    continue;
                bool startsRun = j == 1 || PileMarks[i][j - 1] == 0 || PileFaceUp[i][j - 1] == 0;
                // The move is not counted when the card beneath the candidate equals the target
                // top, since the run would land on a card equal to the one it leaves.
                if (j >= 2 && PileCardCount[k] > 0 && PileCards[i][j - 1] == PileCards[k][PileCardCount[k]])
                    startsRun = false;
                if (!startsRun)
                    continue;
                const TCardCode target = PileCardCount[k] > 0 ? PileCards[k][PileCardCount[k]] : cards::Empty;
                if (FitsTableau1(PileCards[i][j], target))
                    ++count;
            }
        }
    return count;
}

// Yukon Solo counts down from 52 by the cards on its four foundations; for example, 10 there
// leaves 42. Yukon Duo adds up the held slots of its nine piles. Any other game gets 0.
int CardsLeftOnTable1()
{
    const int game = CurrentGameId;
    if (game == YukonSolo) {
        int onFoundations = 0;
        for (int f = 1; f <= 4; ++f)
            for (int s = 1; s <= 13; ++s)
                if (HoldsCard(FoundationCards[f][s]))
                    ++onFoundations;
        return 52 - onFoundations;
    }
    if (game == YukonDuo) {
        int n = 0;
        for (int p = 1; p <= 9; ++p)
            n += CardsInSlots(PileCards[p], 52);
        return n;
    }
    return 0;
}

// The canvas font is set first so that textWidth below measures the same font the labels are drawn
// in. In FreeCell, row1 uses the same formula as Button7's top in PlaceActionButtons1. Elsewhere,
// the rows sit 22 above and 8 below the midpoint under the columns.
void DrawInfoPanel1()
{
    auto* table = Kit::TableImage();
    if (!table)
        return;
    platform::Canvas& canvas = table->canvas();
    const int game = CurrentGameId;
    canvas.font.height = Scaling::FontHeightFor(Scaled(26), QStringLiteral("times"));
    canvas.font.name = Settings::FontTimesName;
    canvas.font.italic = true;
    canvas.font.bold = false;

    int row1, row2, labelX, valueX;
    if (game == FreeCell) {
        row1 = Scaling::TableHeight - 2 * Scaled(ActionButtonHeight) - Scaled(20);
        row2 = row1 + Scaled(30);
        labelX = ColumnX[1];
        valueX = ColumnX[3];
    } else {
        const int bottom = ColumnsTopY + ColumnsHeight;
        const int base = bottom + Scaling::RoundHalfEven((Scaling::TableHeight - bottom) / 2.0);
        row1 = base - Scaled(22);
        row2 = base + Scaled(8);
        labelX = Scaled(12);
        valueX = Scaled(IsVardelin(game) ? 128 : 168);
    }

    QString label1, label2;
    int value1 = 0, value2 = 0;
    const QString variants = Texts::Tx(Texts::TxtVariants) + QLatin1Char(':');
    int count = 0;
    // Vardelin and Spider go through branches that do not use CountMoves1's count, because their
    // CountMoves1 paths never write Count. CountMoves1 also updates GameWon, so painting the panel
    // refreshes that flag.
    if (IsVardelin(game)) {
        label1 = Texts::Tx(Texts::TxtBullet);
        value1 = PassCount;
        label2 = Texts::Tx(Texts::TxtScore) + QLatin1Char(':');
        value2 = ComputeScore1();
    } else if (IsYukon(game)) {
        label1 = Texts::Tx(Texts::TxtLCards);
        value1 = CardsLeftOnTable1();
        label2 = variants;
        CountMoves1(count);
        value2 = count;
    } else if (IsSpider(game)) {
        label1 = Texts::Tx(Texts::TxtMoves);
        value1 = MoveCounter;
        label2 = variants;
        value2 = SpiderVariants1();
    } else {
        label1 = Texts::Tx(Texts::TxtMoves);
        value1 = MoveCounter;
        label2 = variants;
        CountMoves1(count);
        value2 = count;
    }
    // A value's box must not cover the end of a long label (German, Russian): it moves
    // right until it starts after the longer label.
    const int labelEnd = labelX + std::max(canvas.textWidth(label1), canvas.textWidth(label2)) + 1;
    // For example, with labelX 12 and a longest label of 150, labelEnd is 163, so valueX becomes
    // at least 163 + 54 + 1 = 218, overriding a default of 168.
    valueX = std::max(valueX, labelEnd + Scaled(54) + 1);
    DrawShadowText(label1, labelX, row1, 1, true);
    DrawShadowText(QString::number(value1), valueX, row1, 1, false);
    DrawShadowText(label2, labelX, row2, 2, true);
    DrawShadowText(QString::number(value2), valueX, row2, 2, false);
}

} // namespace Group1
