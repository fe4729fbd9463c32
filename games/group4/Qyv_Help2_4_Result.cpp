// The moves left, the info panel and the score-window fields of the group-4 games.
#include "games/group4/Qyv_Help2_4.h"

#include "games/kit/KitPanel.h"
#include "games/kit/KitTable.h"

#include "foundation/ClubPlayer.h"
#include "foundation/DrawHelpers.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Qyv_FCount.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"

#include <algorithm>

namespace Group4 {

using namespace GameState;
using Scaling::Scaled;

namespace {

// A slot holds a card unless it equals cards::Empty; every count and test below goes through this.
bool HoldsCard(const TCardCode& c) { return !(c == cards::Empty); }

// Values that make a removable pair: ranks adding to 13.
bool PairValues(int a, int b) { return a + b == 11; }

bool IsKing(const TCardCode& c) { return c.rank() == cards::RankKing; }

// Grid cell (column c, row r) is playable only when it holds a card and its face-up flag is
// exactly 1.
bool FreeCard(int c, int r) { return HoldsCard(PileCards[c][r]) && PileFaceUp[c][r] == 1; }

// Kings, pairs with the waste top and pairs among the free grid cards.
int GridMoves()
{
    int count = 0;
    // The waste counts one above its cards, so a value above 1 means at least one card, with the
    // top at WasteCount - 1; the upper bound keeps that index at most 104.
    const bool waste = WasteCount > 1 && WasteCount <= 105;
    const TCardCode wasteTop = waste ? WasteCards[WasteCount - 1] : cards::Empty;
    const int wasteValue = waste ? WasteValues[WasteCount - 1] : cards::EmptyValue;
    // A King on top of the waste is a move by itself.
    if (waste && IsKing(wasteTop))
        ++count;
    // Free cards by value; two values adding to 11 are never equal, so every ordered pair
    // of a value with its complement is two different cards.
    int byValue[13] = {};
    // Scans the 13 by 7 grid: each free King counts once, and each free card whose value pairs
    // with the waste top adds one more.
    for (int c = 1; c <= 13; ++c)
        for (int r = 1; r <= 7; ++r) {
            if (!FreeCard(c, r))
                continue;
            if (IsKing(PileCards[c][r]))
                ++count;
            const int v = PileValues[c][r];
            if (waste && PairValues(v, wasteValue))
                ++count;
            // Values above 12 are not tallied, and the pair count below reads only indices 0 to
            // 11.
            if (v <= 12)
                ++byValue[v];
        }
    int pairs = 0;
    // Each unordered pair is met twice, once from each value, hence the halving. Example: free
    // values 3, 8 and 8 give 1*2 at v = 3 and 2*1 at v = 8, so pairs = 4 and two moves are added.
    for (int v = 0; v <= 11; ++v)
        pairs += byValue[v] * byValue[11 - v];
    return count + pairs / 2;
}

bool PileTop(int i, TCardCode& card, int& value)
{
    // Piles count one above their cards, so the top is at PileCounts[i] - 1; a top outside slots 1
    // to 104 (an empty pile gives 0) reports no card and leaves card and value untouched.
    const int top = PileCounts[i] - 1;
    if (top < 1 || top > 104)
        return false;
    card = PileCards[i][top];
    value = PileValues[i][top];
    return HoldsCard(card);
}

int NonEmptyPiles()
{
    int n = 0;
    // A pile holds a card when its count is above 1, by the same one-above rule.
    for (int i = 1; i <= 9; ++i)
        if (PileCounts[i] > 1)
            ++n;
    return n;
}

bool BookOrdered()
{
    // Book is ordered when no row is out of order and both the waste and the stock are empty.
    return BookUnorderedRows() == 0 && WasteCount <= 1 && StockCount == 0;
}

} // namespace

int GridCards4()
{
    int n = 0;
    // Counts every occupied cell of the 13 by 7 grid, face up or not.
    for (int c = 1; c <= 13; ++c)
        for (int r = 1; r <= 7; ++r)
            if (HoldsCard(PileCards[c][r]))
                ++n;
    return n;
}

int PileCardsLeft4()
{
    int n = 0;
    for (int i = 1; i <= 9; ++i)
        n += std::max(0, PileCounts[i] - 1);
    return n;
}

int MonteCardsLeft4()
{
    // The extra pile's count, never below 0, plus the occupied cells of the 6 by 4 grid.
    int n = std::max(0, ExtraPileCount);
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 4; ++j)
            if (HoldsCard(PileCards[i][j]))
                ++n;
    return n;
}

bool CountMoves4(int& Count)
{
    // Returns true when the deal has ended: won for Book, stuck for the pairing games, won or
    // stuck for Pyramid; Diamond and any other game never report an end here.
    const int game = CurrentGameId;
    if (game == Book) {
        // Book leaves Count as it was and reports only the won state.
        GameWon = BookOrdered() ? 1 : 0;
        return GameWon != 0;
    }
    if (game == Pairs || game == Wish) {
        // Nothing left to pair: the count shows 0, not what it held before.
        if (NonEmptyPiles() == 0) {
            Count = 0;
            return true;
        }
        // Counts ordered pairs of distinct piles whose tops share a value, then halves them.
        // Example: three tops all worth 5 give 6 ordered pairs, so Count = 3.
        int seen = 0;
        for (int i = 1; i <= 9; ++i)
            for (int j = 1; j <= 9; ++j) {
                TCardCode a, b;
                int va = 0, vb = 0;
                if (i != j && PileTop(i, a, va) && PileTop(j, b, vb) && va == vb)
                    ++seen;
            }
        Count = seen / 2;
        return Count == 0;
    }
    if (IsMonteCarlo(game)) {
        const bool bySuit = game == MonteCarloBySuit;
        int seen = 0;
        // Every card is compared with up to eight neighbours in the 6 by 4 grid, diagonals
        // included; the clamped ranges keep k and l on the grid.
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 4; ++j) {
                if (!HoldsCard(PileCards[i][j]))
                    continue;
                for (int k = std::max(1, i - 1); k <= std::min(6, i + 1); ++k)
                    for (int l = std::max(1, j - 1); l <= std::min(4, j + 1); ++l) {
                        if ((k == i && l == j) || !HoldsCard(PileCards[k][l]))
                            continue;
                        // MonteCarloBySuit matches neighbours on suit, the other Monte Carlo games
                        // on value.
                        const bool same = bySuit ? PileCards[i][j].suit() == PileCards[k][l].suit()
                                                 : PileValues[i][j] == PileValues[k][l];
                        if (same)
                            ++seen;
                    }
            }
        // Each neighbouring match was seen once from each of its two cards.
        Count = seen / 2;
        return Count == 0;
    }
    if (IsPyramid(game)) {
        Count = GridMoves();
        // Pyramid variants are won once cell (7, 1) is empty.
        GameWon = HoldsCard(PileCards[7][1]) ? 0 : 1;
        // A cleared apex ends Pyramid at once, whatever the stock still holds.
        if (game == Pyramid)
            return GameWon != 0 || (Count == 0 && StockCount == 0);
        // The other Pyramid variants only refresh Count and the won flag and never report an end
        // here.
        return false;
    }
    if (IsDiamond(game)) {
        Count = GridMoves();
        // Diamond is won when cells 4, 6, 8 and 10 of row 1 are all empty.
        GameWon = (HoldsCard(PileCards[4][1]) || HoldsCard(PileCards[6][1]) || HoldsCard(PileCards[8][1])
                   || HoldsCard(PileCards[10][1]))
            ? 0
            : 1;
        return false;
    }
    Count = 0;
    return false;
}

void DrawInfoPanel4()
{
    auto* table = Kit::TableImage();
    if (!table)
        return;
    platform::Canvas& canvas = table->canvas();
    const int game = CurrentGameId;
    const int W = CardWidth;
    canvas.font.name = Settings::FontTimesName;
    // Book uses a smaller font, 23 against 26 before scaling.
    canvas.font.height = Scaling::FontHeightFor(Scaled(game == Book ? 23 : 26), QStringLiteral("times"));
    canvas.font.italic = true;
    canvas.font.bold = false;
    using namespace Texts;
    const QString score = Tx(TxtScore) + QLatin1Char(':');
    const QString variants = Tx(TxtVariants) + QLatin1Char(':');
    // The panel's lines as they will be written, fitted together first.
    struct Line {
        QString label;
        int kind, x, y, valueRight, value;
    };
    QList<Line> panel;
    // Lines are only gathered here, so their places can be fitted together before any is drawn.
    auto line = [&panel](const QString& label, int kind, int x, int y, int valueRight, int value) {
        panel.append({label, kind, x, y, valueRight, value});
    };
    // Draws one line: the number right-aligned at valueRight inside a shadow box, and the label
    // fitted so it ends before that box's left edge.
    auto write = [&canvas](const QString& label, int kind, int x, int y, int valueRight, int value) {
        const QString number = QString::number(value);
        {
            const QRect box = DrawHelpers::ShadowTextBox(number, valueRight, y, OutlinedBoxWidth(false, canvas),
                                                         Scaled(27), false, canvas);
            const Kit::TFittedLabel fit(canvas, label, x, number, valueRight, box.left());
            DrawOutlinedText(label, x, fit.Y(y), kind, true);
        }
        DrawOutlinedText(number, valueRight, y, kind, false);
    };
    int count = 0;
    // Wish and the Monte Carlo games place their lines under Button7; without the form or the
    // button they start from 0.
    const int button7Top = Form1 && Form1->Button7 ? Form1->Button7->y() : 0;
    if (game == Book) {
        const int right = BookListRect[1] - Scaled(10);
        // Book shows the unordered rows and the score, right-aligned 10 scaled pixels before the
        // list rectangle's first coordinate.
        line(Tx(TxtLPacks), 1, Scaled(10), Scaling::RoundHalfEven(Scaling::ScaleY * 420), right, BookUnorderedRows());
        line(score, 2, Scaled(10), Scaling::RoundHalfEven(Scaling::ScaleY * 460), right, ComputeScore4());
    } else if (game == Pairs) {
        CountMoves4(count);
        line(Tx(TxtPack), 1, PosX[4], AuxPile2Y + Scaled(5), PosX[7], StockCount);
        // Pairs counts the cards left in the piles together with the stock.
        line(Tx(TxtLCards), 2, PosX[4], AuxPile2Y + Scaled(30), PosX[7], PileCardsLeft4() + StockCount);
        line(variants, 3, PosX[4], AuxPile2Y + Scaled(55), PosX[7], count);
    } else if (game == Wish) {
        CountMoves4(count);
        line(Tx(TxtLCards), 1, PosX[1], button7Top + Scaled(3), PosX[4], PileCardsLeft4());
        line(variants, 2, PosX[1], button7Top + Scaled(33), PosX[4], count);
    } else if (IsMonteCarlo(game)) {
        CountMoves4(count);
        const int right = GridX[5][4] + W;
        line(Tx(TxtLCards), 1, GridX[2][4], button7Top + Scaled(10), right, MonteCardsLeft4());
        line(variants, 2, GridX[2][4], button7Top + Scaled(40), right, count);
    } else if (IsGridGame(game)) {
        // The won flag belongs to the end test; the panel only reads the count.
        const int won = GameWon;
        CountMoves4(count);
        GameWon = won;
        const int y = GridY[11][7] + CardHeight + Scaled(5);
        line(Tx(TxtLCards), 1, GridX[1][7], y, GridX[3][7] + W, GridCards4());
        if (game != Pyramid)
            line(Tx(TxtBullet), 3, GridX[6][7], y, GridX[8][7] + W, PassCount);
        line(variants, 2, GridX[11][7], y, GridX[13][7] + W, count);
    }
    // Every line becomes a label-and-number row at its planned y, and each line is then drawn at
    // the y that TFittedLines gives for it within the table height.
    QList<DrawHelpers::TextLine> rows;
    for (const Line& l : panel)
        rows.append({l.y, {l.label, QString::number(l.value)}});
    const Kit::TFittedLines fitLines(canvas, rows, Scaling::TableHeight);
    for (const Line& l : panel)
        write(l.label, l.kind, l.x, fitLines.Y(l.y), l.valueRight, l.value);
}

void GameResult4()
{
    using namespace FCount;
    const int game = CurrentGameId;
    const bool won = GameWon != 0;
    // The player's name is cut to its first 20 characters.
    CountPlayerName = ClubPlayer::CurrentPlayerName.left(20);
    CountRound = PlayerRounds;
    CountPasses = 0;
    CountScoreBefore = PlayerScore;
    int left = 0;
    int extra = 0;
    if (game == Book) {
        CountLayout = 0;
        left = BookCardsLeft4();
        extra = BookUnorderedRows();
        // Example: an unwon Book with 10 cards left and 2 unordered rows scores 100 - 10 - 10 =
        // 80; a win is a flat 200.
        CountDealScore = won ? 200 : 100 - left - 5 * extra;
    } else if (game == Pairs || game == Wish) {
        CountLayout = 0;
        left = PileCardsLeft4();
        if (game == Pairs) {
            // Pairs also counts the cards still in the stock, and its penalty for non-empty piles
            // applies only once the stock is used up.
            for (int s = 1; s <= 104; ++s)
                if (HoldsCard(StockCards[s]))
                    ++left;
            extra = StockCount == 0 ? NonEmptyPiles() : 0;
        } else {
            extra = NonEmptyPiles();
        }
        CountDealScore = won ? 200 : 100 - left - 5 * extra;
    } else if (IsMonteCarlo(game) || game == Pyramid) {
        CountLayout = 4;
        left = IsMonteCarlo(game) ? MonteCardsLeft4() : GridCards4();
        CountDealScore = won ? 200 : 100 - left;
    } else if (IsGridGame(game)) {
        CountLayout = 6;
        left = GridCards4();
        // A grid win loses 5 points for each pass after the first: PassCount 3 gives 200 - 10 =
        // 190.
        CountDealScore = won ? 200 - 5 * (PassCount - 1) : 100 - left;
    }
    CountCardsLeft = left;
    CountExtra = extra;
    // The new total adds this deal's points to the score held before it.
    NewTotalScore = PlayerScore + CountDealScore;
    CountTotal = NewTotalScore;
}

} // namespace Group4
