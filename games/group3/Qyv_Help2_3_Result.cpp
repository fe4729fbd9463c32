// The score record of a group-3 round and the info panel of the seven games that have
// one.
#include "games/group3/Qyv_Help2_3.h"

#include "games/kit/KitPanel.h"
#include "games/kit/KitTable.h"

#include "foundation/ClubPlayer.h"
#include "foundation/DrawHelpers.h"
#include "foundation/Qyv_FCount.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"

namespace Group3 {

using namespace GameState;
using Scaling::Scaled;

namespace {

// Cards in a (possibly nested) array of card codes.
int CardsIn(const TCardCode& c)
{
    // A single code counts 1 when HoldsCard3 accepts it; the template below recurses through each
    // element a range yields, so nested arrays are summed at every depth.
    return HoldsCard3(c) ? 1 : 0;
}

template <class Range>
int CardsIn(const Range& range)
{
    int n = 0;
    for (const auto& e : range)
        n += CardsIn(e);
    return n;
}

// Counts held cards in piles 1..piles, slots 1..depth; index 0 of either is never looked at.
int CardsInPiles(int piles, int depth)
{
    int n = 0;
    for (int p = 1; p <= piles; ++p)
        for (int s = 1; s <= depth; ++s)
            if (HoldsCard3(PileCards[p][s]))
                ++n;
    return n;
}

int CardsInFirst(const Cards104& cards, int depth)
{
    int n = 0;
    for (int s = 1; s <= depth; ++s)
        if (HoldsCard3(cards[s]))
            ++n;
    return n;
}

// A foundation counts as complete when its count is exactly 14.
int CompleteFoundations(int count)
{
    int n = 0;
    for (int f = 1; f <= count; ++f)
        if (FoundationCounts[f] == 14)
            ++n;
    return n;
}

// Only piles of 2 to 4 cards are looked at; one whose values are not all equal adds all its cards.
// For values 5, 5, 7 that adds 3, while 5, 5, 5 adds nothing, as does a pile of 0, 1 or more than
// 4 cards.
int FigCardsLeft()
{
    int n = 0;
    for (int p = 1; p <= 15; ++p) {
        const int k = PileCounts[p];
        if (k < 2 || k > 4)
            continue;
        bool equal = true;
        for (int s = 2; s <= k; ++s)
            equal = equal && PileValues[p][s] == PileValues[p][1];
        if (!equal)
            n += k;
    }
    return n;
}

// Counts piles of exactly four cards that all share the first card's value.
int FigCompletePiles()
{
    int n = 0;
    for (int p = 1; p <= 15; ++p)
        if (PileCounts[p] == 4 && PileValues[p][2] == PileValues[p][1] && PileValues[p][3] == PileValues[p][1]
            && PileValues[p][4] == PileValues[p][1])
            ++n;
    return n;
}

} // namespace

// Fills the FCount record for the current round: player name (cut to 20 characters), round, score
// before, cards left L and extra E, then the deal score and the new total. Games outside group 3
// return with nothing written. The info panel calls this to get fresh numbers before drawing.
void GameResult3()
{
    using namespace FCount;
    const int game = CurrentGameId;
    if (!IsGroup3Game(game))
        return;
    const bool won = GameWon != 0;
    CountPlayerName = ClubPlayer::CurrentPlayerName.left(20);
    CountRound = PlayerRounds;
    CountScoreBefore = PlayerScore;
    int& L = CountCardsLeft;
    int& E = CountExtra;
    switch (game) {
    case PictureGallery: {
        CountLayout = 0;
        CountPasses = 0;
        // Cards left are the gallery's held cards plus what remains of the stock, counted as 105 -
        // ExtraPileCount while that is under 100: with ExtraPileCount 95 that adds 10.
        L = CardsIn(GalleryCards) + (ExtraPileCount < 100 ? 105 - ExtraPileCount : 0);
        // E starts at all 24 column and row places and loses one for each place whose slot 4 holds
        // a card.
        E = 24;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 3; ++r)
                if (HoldsCard3(PileCards2[c][r][4]))
                    --E;
        // A loss scores 100 less the cards left and 5 per counted place; a win is a flat 200.
        CountDealScore = won ? 200 : 100 - L - 5 * E;
        break;
    }
    case Desire: {
        CountLayout = 0;
        CountPasses = 0;
        L = CardsInPiles(8, 12) + CardsIn(DesireReserveCards);
        // While any reserve still holds cards E is 8; once all are empty it counts the piles that
        // still hold cards.
        if (DesireReservesEmpty()) {
            E = 0;
            for (int c = 1; c <= 8; ++c)
                if (PileCounts[c] != 0)
                    ++E;
        } else {
            E = 8;
        }
        CountDealScore = won ? 200 : 100 - L - 5 * E;
        break;
    }
    case Twenty: {
        CountLayout = 0;
        CountPasses = 0;
        L = CardsInFirst(StockCards, 104);
        for (int a = 1; a <= 7; ++a)
            for (int b = 1; b <= 3; ++b)
                for (int s = 1; s <= 5; ++s)
                    if (HoldsCard3(PileCards2[a][b][s]))
                        ++L;
        E = CompleteFoundations(8);
        // Here E adds a bonus instead: 5 per complete foundation.
        CountDealScore = won ? 200 : 100 - L + 5 * E;
        break;
    }
    case Calculation:
        CountLayout = 0;
        CountPasses = 0;
        L = CardsInPiles(4, 48) + CardsInFirst(WasteCards, 52);
        E = CompleteFoundations(4);
        CountDealScore = won ? 200 : 100 - L + 5 * E;
        break;
    case Sultan: {
        CountLayout = 2;
        CountPasses = PassCount;
        CountGameScore = MoveCounter;
        // Cards left are 104 less the cards in SultanCards.
        L = 104 - CardsIn(SultanCards);
        E = 0;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c) {
                // The top middle place counts as finished at 13 and every other place at 14.
                if (r == 1 && c == 2)
                    E += SultanNext[r][c] == 13 ? 1 : 0;
                else
                    E += SultanNext[r][c] == 14 ? 1 : 0;
            }
        // A win scores 400 plus 100 per unused pass less the moves: one pass and 150 moves gives
        // 400 + 200 - 150 = 450.
        CountDealScore = won ? 400 + 100 * (3 - PassCount) - MoveCounter : 100 - L + 5 * E;
        break;
    }
    case Backbone: {
        CountLayout = 2;
        CountPasses = PassCount;
        CountGameScore = MoveCounter;
        L = CardsIn(BackboneCards) + CardsInFirst(StockCards, 104) + CardsInFirst(WasteCards, 104);
        E = 0;
        for (int f = 1; f <= 8; ++f)
            E += BackboneFoundationNext[f] == 14 ? 1 : 0;
        CountDealScore = won ? 400 + 100 * (2 - PassCount) - MoveCounter : 100 - L + 5 * E;
        break;
    }
    // This branch sets neither CountPasses nor E, so both keep whatever they held before.
    case Carpet:
        CountLayout = 7;
        CountGameScore = MoveCounter;
        L = CardsInFirst(StockCards, 52) + CardsInFirst(WasteCards, 52);
        CountDealScore = won ? 200 - MoveCounter : 50 - L;
        break;
    case Fig:
        CountLayout = 0;
        CountPasses = PassCount;
        CountGameScore = MoveCounter;
        L = FigCardsLeft();
        E = FigCompletePiles();
        CountDealScore = won ? 200 : 100 - L + 5 * E;
        break;
    case FlowerGarden:
        CountLayout = 7;
        CountPasses = PassCount;
        CountGameScore = MoveCounter;
        L = CardsIn(SadReserveCards) + CardsInPiles(6, 20);
        CountDealScore = won ? 200 - MoveCounter : 50 - L;
        break;
    case EightSages:
        CountLayout = 8;
        CountPasses = PassCount;
        CountGameScore = MoveCounter;
        L = CardsInFirst(WasteCards, 104) + CardsInFirst(StockCards, 104);
        CountDealScore = won ? 400 + 100 * (2 - PassCount) - MoveCounter : 100 - L;
        break;
    default:
        break;
    }
    // The total is the player's score before the round plus this deal's score, kept in both
    // places.
    NewTotalScore = PlayerScore + CountDealScore;
    CountTotal = NewTotalScore;
}

namespace {

// One panel line: the label is drawn left-aligned from left and the number right-aligned to right,
// both at baseline y.
struct PanelLine {
    QString label;
    int value;
    int y;
    int left;
    int right;
};

// One colour per line index, the same for the label and its number.
constexpr platform::TColor LineColors[3] = {0x00FF9696, 0x00FF96FF, 0x0000FFFF};

} // namespace

// The canvas font is set before the game check, so it changes even when no panel is drawn.
// CountMoves3 supplies the variant count and GameResult3 refreshes the cards-left and score fields
// that the lines read.
void DrawInfoPanel3()
{
    auto* table = Kit::TableImage();
    if (!table)
        return;
    platform::Canvas& canvas = table->canvas();
    canvas.font.height = Scaling::FontHeightFor(Scaled(26), QStringLiteral("times"));
    canvas.font.name = Settings::FontTimesName;
    canvas.font.italic = true;
    canvas.font.bold = false;
    canvas.brush.style = platform::BrushStyle::Clear;
    const int game = CurrentGameId;
    if (!IsGroup3Game(game) || game == PictureGallery || game == Desire || game == Twenty)
        return;

    int variants = 0;
    CountMoves3(variants);
    GameResult3();
    using Texts::Tx;
    const QString moves = Tx(Texts::TxtMoves);
    const QString bullet = Tx(Texts::TxtBullet);
    const QString cardsLeft = Tx(Texts::TxtLCards);
    const QString variantsLabel = Tx(Texts::TxtVariants) + QLatin1Char(':');
    const int W = CardWidth;
    const int H = CardHeight;

    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    PanelLine lines[3];
    // Three lines one under the other in a box from (x0, y0) to (x1, y1).
    auto stacked = [&](int firstY, int step, int left, int right) {
        for (int i = 0; i < 3; ++i) {
            lines[i].y = firstY + i * step;
            lines[i].left = left;
            lines[i].right = right;
        }
    };
    switch (game) {
    case Calculation: {
        const int y = PosY[1] + H + Scaled(100);
        const int right = PosX[1] - Scaled(20);
        stacked(y, Scaled(45), Scaled(10), right);
        x0 = Scaled(10) - Scaled(5);
        y0 = y - Scaled(5);
        x1 = right + Scaled(5);
        y1 = y0 + Scaled(120);
        break;
    }
    case Sultan:
        // Sultan leaves x0 and y0 at 0, so the box it clears starts at the table's top-left
        // corner.
        stacked(Scaled(30), Scaled(25), Scaled(30), AuxPile2X - Scaled(30));
        x1 = AuxPile2X - Scaled(30) + Scaled(5);
        y1 = GridY[1][1] - 1;
        break;
    case Backbone: {
        const int y = AuxPile2Y + H + Scaled(30);
        // Backbone's three lines share one y and sit side by side over the two foundation pairs
        // and the backbone.
        lines[0] = {{}, 0, y, FoundationPosX[1], FoundationPosX[2] + W};
        lines[1] = {{}, 0, y, BackboneX[1], BackboneX[12] + W};
        lines[2] = {{}, 0, y, FoundationPosX[5], FoundationPosX[6] + W};
        x0 = FoundationPosX[1] - Scaled(10);
        y0 = y - Scaled(10);
        x1 = FoundationPosX[6] + W + Scaled(10);
        y1 = y + Scaled(30) + Scaled(10);
        break;
    }
    case Carpet: {
        const int below = H + Scaled(30);
        // Carpet puts each line under a different grid column, one card height plus a gap below
        // it.
        lines[0] = {{}, 0, GridY[1][4] + below, FoundationPosX[1], GridX[1][4] + W};
        lines[1] = {{}, 0, GridY[2][4] + below, GridX[2][4] + Scaled(35), GridX[4][4] + W - Scaled(35)};
        lines[2] = {{}, 0, GridY[3][4] + below, GridX[5][4], FoundationPosX[4] + W};
        x0 = FoundationPosX[1] - Scaled(50);
        y0 = GridY[1][4] + below;
        x1 = FoundationPosX[4] + W + Scaled(50);
        y1 = GridY[5][4] + below + Scaled(30);
        break;
    }
    case Fig:
    case FlowerGarden:
    case EightSages: {
        if (game == Fig) {
            x0 = PosX[1] - Scaled(10);
            y0 = PosY[15] + H + 3 * Scaled(30) + Scaled(10) - Scaled(5);
            x1 = PosX[4] - Scaled(2) + 2 * Scaled(10);
        } else {
            y0 = ColumnTop + Scaled(280) + Scaled(10) - Scaled(5);
            x0 = (game == FlowerGarden ? ColumnX[2] : FoundationX[1]) - Scaled(10);
            x1 = game == FlowerGarden ? ColumnX[5] + W + 2 * Scaled(10) : FoundationX[3] + W + Scaled(10);
        }
        // The box holds three 30-high lines plus margins; Eight Sages uses one 5-pixel margin at
        // the bottom and the others two.
        y1 = y0 + Scaled(5) + Scaled(90) + (game == EightSages ? 1 : 2) * Scaled(5);
        stacked(y0 + Scaled(5), Scaled(30), x0 + Scaled(10), x1 - Scaled(game == FlowerGarden ? 30 : 10));
        break;
    }
    default:
        return;
    }

    // For these three games the first line shows the pass count under the bullet label instead of
    // the cards left.
    const bool bullets = game == Sultan || game == Backbone || game == EightSages;
    if (game == Calculation) {
        lines[0].label = moves;
        lines[0].value = MoveCounter;
        lines[1].label = Tx(Texts::TxtScore);
        lines[1].value = FCount::CountDealScore;
    } else {
        lines[0].label = bullets ? bullet : cardsLeft;
        lines[0].value = bullets ? PassCount : FCount::CountCardsLeft;
        lines[1].label = moves;
        lines[1].value = MoveCounter;
    }
    lines[2].label = variantsLabel;
    lines[2].value = variants;

    // The box is restored first so the previous numbers vanish before the new text goes over them.
    Kit::RestoreBackground(canvas, x0, y0, x1 - x0, y1 - y0);
    QList<DrawHelpers::TextLine> rows;
    for (const PanelLine& l : lines)
        rows.append({l.y, {l.label, QString::number(l.value)}});
    // TFittedLines moves the rows so they stay within TableHeight; each number is drawn at its
    // fitted y, and the label's y comes from TFittedLabel, given the label, the number and the
    // span between them.
    const Kit::TFittedLines fitLines(canvas, rows, Scaling::TableHeight);
    for (int i = 0; i < 3; ++i) {
        const PanelLine& l = lines[i];
        const QString number = QString::number(l.value);
        const int y = fitLines.Y(l.y);
        {
            const Kit::TFittedLabel fit(canvas, l.label, l.left, number, l.right);
            DrawHelpers::TextOutShadow(l.label, l.left, l.right, fit.Y(y), canvas, LineColors[i], 'l');
        }
        DrawHelpers::TextOutShadow(number, l.left, l.right, y, canvas, LineColors[i], 'r');
    }
}

} // namespace Group3
