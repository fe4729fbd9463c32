// Book's rules, hit test, stock turn, turned-cards panel and running score.
#include "games/group4/Qyv_Help2_4.h"

#include "games/kit/KitTable.h"

#include "foundation/CardPictures.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/Sprite.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/Cp1251.h"
#include "platform/PictureControl.h"
#include "platform/Resources.h"

#include <algorithm>

namespace Group4 {

using namespace GameState;
using Scaling::Scaled;

namespace {

// A slot holds a card when its code differs from cards::Empty; every count and scan in this file
// uses this test.
bool HoldsCard(const TCardCode& c) { return !(c == cards::Empty); }

// Ace 0, two 1 .. King 12; -1 for no card.
int RankIndex(const TCardCode& c)
{
    // rankOrder puts the ace at 12 and the two at 0, so the ace maps to 0 and every other rank
    // moves up one. For example, order 0 (two) gives 1 and order 11 (king) gives 12.
    const int order = cards::rankOrder(c.rank());
    if (order < 0)
        return -1;
    return order == 12 ? 0 : order + 1;
}

bool IsAce(const TCardCode& c) { return c.rank() == cards::RankAce; }

// The suit of foundation F: 1, 2 hearts; 3, 4 diamonds; 5, 6 clubs; 7, 8 spades.
char FoundationSuit(int F) { return cards::SuitOrder[(F - 1) / 2]; }

// Does the point lie in row band k (1..4)?
bool InBand(int Y, int k)
{
    // Both ends are inclusive, so a Y exactly on the line between two bands lies in both of them.
    const int top = BookBounds[2];
    const int step = BookBounds[5];
    return top + (k - 1) * step <= Y && Y <= top + k * step;
}

int CountCards(const Cards104& pile)
{
    int n = 0;
    // Slots 1..104 are checked one by one, so cards after a gap still count; slot 0 is never
    // examined.
    for (int s = 1; s <= 104; ++s)
        if (HoldsCard(pile[s]))
            ++n;
    return n;
}

// The cream of the turned-cards panel.
constexpr platform::TColor PanelCream = 0xE2F6FB;

// The main window's panel picture once one of the panel's size is loaded into it; until
// then a drawn cream panel.
QImage PanelPicture()
{
    // The form's picture is used only when it already has the panel's unscaled size of 385 by 85;
    // otherwise the resource, and failing that a drawn frame.
    if (Form1 && Form1->ImageRamka) {
        const platform::Canvas& held = Form1->ImageRamka->canvas();
        if (held.width() == 385 && held.height() == 85)
            return held.image();
    }
    const QImage made = platform::resources::image(QStringLiteral("ImageRamka"));
    if (!made.isNull())
        return made;
    platform::Canvas c(385, 85, PanelCream);
    c.pen.color = 0x40506A;
    c.brush.style = platform::BrushStyle::Clear;
    c.rectangle(0, 0, 385, 85);
    // A second rectangle 3 pixels inside the first gives the drawn panel a double frame.
    c.rectangle(3, 3, 382, 82);
    return c.image();
}

// The small suit sign of the panel: 0 hearts, 1 diamonds, 2 clubs, 3 spades.
QImage SmallSuitSign(int suit)
{
    static QImage signs[4];
    // Each suit's sign is loaded once and kept in a static slot; suit must be 0..3 to index it.
    QImage& sign = signs[suit];
    if (sign.isNull())
        sign = platform::resources::image(QStringLiteral("ImageList3_%1").arg(suit));
    // When neither picture loads, the slot stays null, and the next call tries again.
    if (sign.isNull()) {
        const QImage full = platform::resources::image(CardPictures::SuitSignResourceName(suit + 1, 0, false));
        if (!full.isNull())
            sign = full.scaled(11, 11, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return sign;
}

QString PanelRankText(char rank)
{
    static const char* english = "JQKA";
    static const char* russian = "\xC2\xC4\xCA\xD2";
    // court indexes both letter strings: jack 0, queen 1, king 2, ace 3.
    int court = -1;
    switch (rank) {
    case cards::RankJack: court = 0; break;
    case cards::RankQueen: court = 1; break;
    case cards::RankKing: court = 2; break;
    case cards::RankAce: court = 3; break;
    // Any other rank is shown as its own rank character. Ten is handled by the caller, which
    // writes it as two digits.
    default: return QString(QChar::fromLatin1(rank));
    }
    // Languages other than English and Russian take the English letters.
    if (Texts::LanguageIndex == 1)
        return platform::cp1251::toUnicode(QByteArray(1, russian[court]));
    return QString(QChar::fromLatin1(english[court]));
}

} // namespace

int LastCardIndex4(const Cards104& Row)
{
    // This gives the highest of slots 1..16 that holds a card, ignoring gaps below it, and 0 for
    // an empty row.
    for (int s = 16; s >= 1; --s)
        if (HoldsCard(Row[s]))
            return s;
    return 0;
}

bool BookFitsTableau(const TCardCode& Card, const TCardCode& Target)
{
    // Card and Target must differ in colour. For example, two reds are rejected here before rank
    // is looked at.
    if ((cards::isRed(Card) && cards::isRed(Target)) || (cards::isBlack(Card) && cards::isBlack(Target)))
        return false;
    if (IsAce(Card))
        return false;
    const int rank = RankIndex(Card);
    // Only -1 (no card) is left below 1 once aces are excluded.
    if (rank < 1)
        return false;
    // A king goes only onto an empty place.
    if (rank == 12)
        return Target == cards::Empty;
    // Otherwise the target must be exactly one rank higher. For example, a five (index 4) fits on
    // a six (index 5).
    return RankIndex(Target) == rank + 1;
}

bool BookFitsFoundation(const TCardCode& Card, int F)
{
    if (CurrentGameId != Book || F < 1 || F > 8)
        return false;
    // top ends as the last of slots 1..13 that holds a card, or 0 when the foundation is empty.
    int top = 0;
    for (int s = 1; s <= 13; ++s)
        if (HoldsCard(FoundationCards[F][s]))
            top = s;
    // The card must be the next rank after the top: an empty foundation (top 0) takes an ace
    // (index 0), and one with a card in slot 1 takes a two. Its suit must also be the foundation's
    // suit.
    return RankIndex(Card) == top && Card.suit() == FoundationSuit(F);
}

bool BookHitTest(int X, int Y, int& Slot, int& Row, int& Area)
{
    // The outputs are reset first, so a miss leaves Slot 0, Row 0 and AreaNothing with a false
    // result.
    Slot = 0;
    Row = 0;
    Area = AreaNothing;
    bool result = false;
    if (CurrentGameId != Book)
        return false;
    // The left rows grow leftward from leftEdge and the right rows rightward from rightEdge, each
    // slot s pixels further out; the foundations lie between the two edges.
    const int leftEdge = BookBounds[1];
    const int rightEdge = BookBounds[3];
    const int s = BookBounds[4];
    const int W = CardWidth;

    // The rows, scanned slot by slot outward: a later hit replaces an earlier one.
    auto scanRows = [&](bool leftSide) {
        for (int i = 1; i <= 16; ++i) {
            for (int k = 1; k <= 4; ++k) {
                // Bands 1..4 give rows 1..4 on the left side and rows 5..8 on the right.
                const int r = leftSide ? k : k + 4;
                if (!InBand(Y, k))
                    continue;
                const Cards104& row = PileCards[r];
                const bool here = HoldsCard(row[i]);
                const bool nextEmpty = i == 16 || !HoldsCard(row[i + 1]);
                int cardLeft, cardRight, stripLeft, stripRight;
                if (leftSide) {
                    // On the left, slot i's card ends at leftEdge - (i-1)*s, and only its
                    // rightmost s pixels stay visible under the next card. For example, with s =
                    // 12, slot 3 ends at leftEdge - 24 and its strip starts at leftEdge - 36.
                    cardRight = leftEdge - (i - 1) * s;
                    cardLeft = cardRight - W;
                    stripLeft = leftEdge - i * s;
                    stripRight = cardRight;
                } else {
                    cardLeft = rightEdge + (i - 1) * s;
                    cardRight = cardLeft + W;
                    stripLeft = cardLeft;
                    stripRight = rightEdge + i * s;
                }
                const bool onStrip = stripLeft <= X && X <= stripRight;
                const bool onCard = cardLeft <= X && X <= cardRight;
                // A held card is hit on its visible strip, the last card on its whole face, and an
                // empty row on the whole face of slot 1 so it can take a drop.
                const bool hit = (onStrip && here) || (onCard && here && nextEmpty)
                    || (onCard && i == 1 && !here);
                if (!hit)
                    continue;
                Slot = i;
                Row = r;
                Area = AreaRow;
                // The result is true only when the hit card is the last one in its row, or the row
                // is empty at slot 1.
                result = nextEmpty;
            }
        }
    };
    if (X <= leftEdge)
        scanRows(true);
    if (X >= rightEdge)
        scanRows(false);

    // The foundations: the painted places, so that their whole width takes a drop.
    if (leftEdge < X && X < rightEdge) {
        for (int f = 1; f <= 8; ++f) {
            const TRect4& r = BookFoundationRects[f];
            // Foundations pair off by band: 1 and 2 lie in band 1, 3 and 4 in band 2, up to 7 and
            // 8 in band 4.
            if (r[1] <= X && X <= r[3] && InBand(Y, (f + 1) / 2)) {
                Slot = f;
                Row = 0;
                Area = AreaFoundation;
                // A foundation hit always returns false.
                result = false;
            }
        }
    }

    // The waste is checked last, with no limit on X edges, so it overrides Area and sets a true
    // result. Slot and Row keep whatever an earlier hit left in them.
    const int wasteTop = WasteTopY4();
    if (BookWasteRect[1] <= X && X <= BookWasteRect[3] && wasteTop <= Y && Y <= wasteTop + CardHeight) {
        Area = AreaWaste;
        result = true;
    }
    return result;
}

void DealFromKoloda4()
{
    if (CurrentGameId != Book || StockCount < 1 || StockCount > 104)
        return;
    // StockCount is the stock's top slot; the card is taken from there and that slot is blanked.
    const TCardCode card = StockCards[StockCount];
    const Byte value = StockValues[StockCount];
    StockCards[StockCount] = cards::Empty;
    StockValues[StockCount] = cards::EmptyValue;
    --StockCount;
    // The first redraw shows the stock already without the card while it flies. The second redraw,
    // after the card lands, shows it on the waste.
    RedrawStockWaste4();
    if (Settings::MoveMode != 0 && Kit::TableImage()) {
        Kit::TableImage()->repaintNow();
        Sprite::SpriteFly(BookStockRect[1], BookStockRect[2], BookWasteRect[1], WasteTopY4() - 2, FlySpeed, card, 0);
    }
    // WasteCount is the waste's next free slot (1 when the waste is empty), so the card is written
    // there and the count then moves up.
    if (WasteCount < 1 || WasteCount > 104)
        return;
    WasteCards[WasteCount] = card;
    WasteValues[WasteCount] = value;
    ++WasteCount;
    RedrawStockWaste4();
    if (SelectedPile == 9)
        SelectedPile = 0;
}

void BookCardListPos(int n, int& X, int& Y)
{
    static const int lineY[4] = {21, 32, 43, 54};
    const int line = (n - 1) / 16;
    const int entry = (n - 1) % 16 + 1;
    X = BookListRect[1] + Scaled(33) + Scaled(20) * (entry - 1);
    // Entries past 64 are clamped onto the last line.
    Y = BookListRect[2] + Scaled(lineY[std::clamp(line, 0, 3)]);
}

namespace {

// Entry e of the turned-cards panel blanked in the panel's cream, down to the last row of
// its letters, which reach a line further than the entry's place (their size is not
// scaled) and would outlive the blank.
void BlankListEntry(platform::Canvas& canvas, int e)
{
    int x, y;
    BookCardListPos(e, x, y);
    canvas.pen.color = PanelCream;
    canvas.pen.mode = platform::PenMode::Copy;
    canvas.brush.color = PanelCream;
    canvas.brush.style = platform::BrushStyle::Solid;
    // The height is at least 13 pixels, however far the scale shrinks S(12).
    canvas.rectangle(x - 2, y, x + Scaled(19), y + std::max(Scaled(12), 13));
}

// Entry e written with the waste's card e on its blanked place: written again, it does not
// darken its soft edges.
void WriteListEntry(platform::Canvas& canvas, int e)
{
    BlankListEntry(canvas, e);
    const TCardCode card = WasteCards[e];
    if (!HoldsCard(card))
        return;
    int x, y;
    BookCardListPos(e, x, y);
    canvas.font.name = Settings::FontSerifName;
    canvas.font.height = Scaling::FontHeightFor(16, QStringLiteral("serif"));
    canvas.font.bold = false;
    canvas.font.italic = false;
    canvas.brush.style = platform::BrushStyle::Clear;
    canvas.font.color = cards::isRed(card) ? 0x0000FF : 0x000000;
    // A ten is written as a "1" and a "0" only 3 pixels apart, so it fits the width of one entry.
    if (card.rank() == cards::RankTen) {
        canvas.textOut(x - 2, y - 2, QStringLiteral("1"));
        canvas.textOut(x + 1, y - 2, QStringLiteral("0"));
    } else {
        canvas.textOut(x, y - 2, PanelRankText(card.rank()));
    }
    // The sign is drawn 7 pixels right of the letter; a suit outside the four known ones leaves
    // the letter alone.
    const int suit = cards::suitOrder(card.suit());
    if (suit >= 0) {
        const QImage sign = SmallSuitSign(suit);
        if (!sign.isNull())
            canvas.draw(x + 7, y, sign);
    }
}

} // namespace

void BookCardListPanel(bool Redraw)
{
    auto* table = Kit::TableImage();
    if (CurrentGameId != Book || !table)
        return;
    platform::Canvas& canvas = table->canvas();
    // Only a full redraw repaints the panel background, stretched to the scaled panel size.
    if (Redraw)
        canvas.stretchDraw(QRect(BookListRect[1], BookListRect[2], Scaled(385), Scaled(85)), PanelPicture());
    // n is the number of cards on the waste, since WasteCount is its next free slot; more than 64
    // cannot be listed.
    const int n = WasteCount - 1;
    if (n < 0 || n > 64)
        return;
    // The panel lists the waste. Painted afresh it writes every entry in the order the
    // cards were turned, as play wrote them, each letting the next one cut its lowest rows.
    if (Redraw)
        for (int e = 1; e < n; ++e)
            WriteListEntry(canvas, e);
    // Without Redraw, only the newest entry is written.
    if (n >= 1)
        WriteListEntry(canvas, n);
    // The entry after the newest one is blanked, so a card that has left the waste no longer shows
    // in the list.
    if (n < 64)
        BlankListEntry(canvas, n + 1);
}

void BookCardPos(bool ToFoundation, int Foundation, int Row, int& X, int& Y)
{
    if (ToFoundation) {
        // Out-of-range foundations and rows are clamped rather than rejected.
        const int f = std::clamp(Foundation, 1, 8);
        X = BookFoundationRects[f][1];
        Y = BookFoundationRects[f][2];
        return;
    }
    const int r = std::clamp(Row, 1, 8);
    const bool left = r <= 4;
    X = left ? BookLeftRects[1][1] : BookRightRects[1][1];
    Y = left ? BookLeftRects[r][2] : BookRightRects[r - 4][2];
    // X moves out from slot 1 to the first empty slot, S(12) per slot: leftward for rows 1..4 and
    // rightward for rows 5..8. For example, a row holding 3 cards gives slot 4, an offset of
    // 3*S(12). A full row of 16 keeps slot 1's X.
    for (int i = 1; i <= 16; ++i)
        if (!HoldsCard(PileCards[r][i])) {
            X += (left ? -1 : 1) * (i - 1) * Scaled(12);
            break;
        }
}

int BookUnorderedRows()
{
    int n = 0;
    for (int r = 1; r <= 8; ++r) {
        const int last = LastCardIndex4(PileCards[r]);
        // Each card from slot 2 on must fit onto the card before it, as BookFitsTableau judges. A
        // row is counted once at its first misfit, and a row of 0 or 1 cards counts as ordered.
        for (int s = 2; s <= last; ++s)
            if (!BookFitsTableau(PileCards[r][s], PileCards[r][s - 1])) {
                ++n;
                break;
            }
    }
    return n;
}

// These are the cards not yet on the rows or foundations: the waste plus the stock.
int BookCardsLeft4() { return CountCards(WasteCards) + CountCards(StockCards); }

int ComputeScore4()
{
    if (CurrentGameId != Book)
        return 0;
    if (GameWon)
        return 200;
    // Each card left takes off 1 point and each unordered row 5. For example, 30 cards left and 2
    // unordered rows give 100 - 30 - 10 = 60. At the deal, with 64 cards in the stock and all
    // eight rows unordered, the score is -4.
    const int s = 100 - BookCardsLeft4() - 5 * BookUnorderedRows();
    // Nothing left and every row ordered gives exactly 100, which scores the same 200 as a win.
    return s == 100 ? 200 : s;
}

} // namespace Group4
