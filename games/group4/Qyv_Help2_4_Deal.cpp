// The games of group 4, the shapes of the Pyramid and the Diamond, and the deal of
// every group-4 table.
#include "games/group4/Qyv_Help2_4.h"

#include "games/kit/KitFlight.h"
#include "games/kit/KitTable.h"
#include "foundation/CardPictures.h"
#include "platform/PictureControl.h"

#include "foundation/Scaling.h"
#include "foundation/Shuffle.h"

#include <array>
#include <vector>

namespace Group4 {

using namespace GameState;

bool IsMonteCarlo(int game) { return game == MonteCarlo || game == MonteCarloBySuit; }
bool IsPyramid(int game) { return game == Pyramid || game == PyramidInfinity || game == OpenPyramid; }
bool IsDiamond(int game) { return game == DiamondInfinity || game == OpenDiamond; }
bool IsGridGame(int game) { return IsPyramid(game) || IsDiamond(game); }
bool IsOpenGrid(int game) { return game == OpenPyramid || game == OpenDiamond; }

namespace {

// Row r of the pyramid: r cards in the columns 8 - r, 10 - r .. 6 + r.
std::vector<GridPlace> MakePyramid()
{
    std::vector<GridPlace> places;
    // The column steps by 2, so row r holds r cards and the seven rows hold 28. For example, row 1
    // has only column 7, and row 7 has the odd columns 1..13.
    for (int r = 1; r <= 7; ++r)
        for (int c = 8 - r; c <= 6 + r; c += 2)
            places.push_back({c, r});
    return places;
}

// The diamond widens from four cards to seven (columns 1..13 odd in row 4) and narrows
// back: 37 cards.
std::vector<GridPlace> MakeDiamond()
{
    static const int first[7] = {4, 3, 2, 1, 2, 3, 4};
    std::vector<GridPlace> places;
    // first[r] gives row r's first column; the row ends at the mirrored column 14 - first[r]. For
    // example, row 1 has columns 4, 6, 8 and 10.
    for (int r = 1; r <= 7; ++r)
        for (int c = first[r - 1]; c <= 14 - first[r - 1]; c += 2)
            places.push_back({c, r});
    return places;
}

void ClearTable()
{
    ClearCards(PileCards, PileValues);
    platform::fillAll(PileFaceUp, Byte(0));
    ClearCards(FoundationCards, FoundationValues);
    ClearCards(StockCards, StockValues);
    ClearCards(WasteCards, WasteValues);
    ClearCards(DiscardCards, DiscardValues);
    ClearCards(LiftedCards, LiftedValues);
    // Counts and foundation slots are the next free slot index, so 1 means empty; WasteCount
    // follows the same rule.
    for (int i = 1; i <= 16; ++i)
        PileCounts[i] = 1;
    for (int f = 1; f <= 8; ++f)
        FoundationNextSlot[f] = 1;
    StockCount = 0;
    WasteCount = 1;
    ExtraPileCount = 0;
    SelectedPile = 0;
    SelectedSlot = 0;
    WasteKingTaken = 0;
    TargetCard = cards::Empty;
    TargetValue = cards::EmptyValue;
}

// Piles 1..piles of `each` cards from the pack, in order.
void DealPiles(int piles, int each)
{
    for (int i = 1; i <= piles; ++i) {
        for (int k = 1; k <= each; ++k) {
            // Pile i takes pack cards each*(i-1)+1 through each*i. For example, with 5 each, pile
            // 2 gets cards 6..10.
            PileCards[i][k] = DealCards[each * (i - 1) + k];
            PileValues[i][k] = DealValues[each * (i - 1) + k];
        }
        // The count is set to the next free slot, each + 1.
        PileCounts[i] = each + 1;
    }
}

// Pack cards first..last onto the stock, the last on top.
void StockFrom(int first, int last)
{
    for (int k = first; k <= last; ++k) {
        ++StockCount;
        StockCards[StockCount] = DealCards[k];
        StockValues[StockCount] = DealValues[k];
    }
}

void DealBook()
{
    ShuffleDeck104();
    DealPiles(8, 5);
    // Eight piles of 5 use cards 1..40, so the other 64 go to the stock.
    StockFrom(41, 104);
    Button8Mode = 1;
}

void DealPairs()
{
    ShuffleDeck104();
    DealPiles(9, 5);
    for (int i = 1; i <= 9; ++i)
        ColumnStep[i] = Scaling::Scaled(20);
    // Nine piles of 5 use cards 1..45, leaving 59 for the stock.
    StockFrom(46, 104);
}

void DealWish()
{
    ShuffleDeck36();
    // The 36-card pack fills nine piles of 4 exactly, with no stock.
    DealPiles(9, 4);
}

void DealMonteCarlo(bool bySuit)
{
    ShuffleDeck52();
    int n = 52;
    if (bySuit) {
        n = 0;
        // When playing by suit, every card whose rank is '2' is dropped and the rest are shifted
        // down, so n ends as the number of cards kept.
        for (int k = 1; k <= 52; ++k)
            if (DealCards[k].rank() != '2') {
                ++n;
                DealCards[n] = DealCards[k];
                DealValues[n] = DealValues[k];
            }
        for (int k = n + 1; k <= 52; ++k) {
            DealCards[k] = cards::Empty;
            DealValues[k] = cards::EmptyValue;
        }
    }
    // The first 24 cards fill six piles of four slots.
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 4; ++j) {
            PileCards[i][j] = DealCards[4 * (i - 1) + j];
            PileValues[i][j] = DealValues[4 * (i - 1) + j];
        }
    // The stock holds the pack reversed; its first ExtraPileCount slots are the cards
    // still to deal, the next one on top.
    for (int k = 1; k <= n; ++k) {
        // Stock slot 1 gets the pack's last card, and so on, so slot n - 24 holds pack card 25,
        // the next one to deal.
        StockCards[k] = DealCards[n + 1 - k];
        StockValues[k] = DealValues[n + 1 - k];
    }
    ExtraPileCount = n - 24;
    // Monte Carlo counts its stock with ExtraPileCount, so StockCount stays 0.
    StockCount = 0;
}

void DealGrid(int game)
{
    ShuffleDeck52();
    const auto places = GridPlaces4(game);
    int k = 0;
    for (const GridPlace& p : places) {
        ++k;
        // A grid place's column is the pile index and its row is the slot.
        PileCards[p.col][p.row] = DealCards[k];
        PileValues[p.col][p.row] = DealValues[k];
        // Only row 7 is dealt face up.
        PileFaceUp[p.col][p.row] = p.row == 7 ? 1 : 0;
    }
    // The cards after the grid go to the stock: 24 after the pyramid's 28, and 15 after the
    // diamond's 37.
    StockFrom(k + 1, 52);
    WasteCount = 1;
    // ExtraPileCount is the grid games' next free discard slot; at 1 the discard is drawn as
    // empty.
    ExtraPileCount = 1;
}

void DealOnce(int game)
{
    ClearTable();
    // A game id matching none of these leaves the table cleared and undealt.
    if (game == Book)
        DealBook();
    else if (game == Pairs)
        DealPairs();
    else if (game == Wish)
        DealWish();
    else if (IsMonteCarlo(game))
        DealMonteCarlo(game == MonteCarloBySuit);
    else if (IsGridGame(game))
        DealGrid(game);
}

void PaintDeal(int game)
{
    if (game == Book) {
        for (int f = 1; f <= 8; ++f)
            RedrawFoundation4(f);
        for (int r = 1; r <= 8; ++r)
            RedrawColumn4(r, 0);
        RedrawStockWaste4();
        BookCardListPanel(true);
    } else if (game == Pairs || game == Wish) {
        for (int i = 1; i <= 9; ++i)
            RedrawColumn4(i, 0);
        RedrawStockWaste4();
    } else if (IsMonteCarlo(game)) {
        for (int i = 1; i <= 6; ++i)
            for (int j = 1; j <= 4; ++j)
                RedrawColumn4(i, j);
        RedrawStockWaste4();
        // For Monte Carlo this paints the discard pile.
        RedrawFoundation4(0);
    } else if (IsGridGame(game)) {
        RepaintGrid4();
    }
    DrawInfoPanel4();
}

} // namespace

void PaintTable4()
{
    // Nothing is painted when the table image could not be cleared.
    if (!Kit::ClearedTableImage())
        return;
    PaintDeal(CurrentGameId);
    Kit::RedrawSelectionFrames();
}

std::span<const GridPlace> GridPlaces4(int game)
{
    // The shapes are built once as function-local statics, so the spans returned keep pointing at
    // live data.
    static const std::vector<GridPlace> pyramid = MakePyramid();
    static const std::vector<GridPlace> diamond = MakeDiamond();
    if (IsPyramid(game))
        return pyramid;
    if (IsDiamond(game))
        return diamond;
    // Games that are not grid games get an empty span.
    return {};
}

bool IsGridPlace4(int game, int col, int row)
{
    for (const GridPlace& p : GridPlaces4(game))
        if (p.col == col && p.row == row)
            return true;
    return false;
}

void DealTable4()
{
    const int game = CurrentGameId;
    const bool untilAMove = game == Wish || IsMonteCarlo(game);
    // previous starts as a default pack, and afterwards holds the last deal's pack order, so a
    // shuffle that repeats itself is caught.
    Cards104 previous;
    // A second bound besides the repeated pack, for a shuffle that cycles.
    for (int tries = 1;; ++tries) {
        DealOnce(game);
        if (!untilAMove)
            break;
        int count = 0;
        // The deal is repeated as long as CountMoves4 returns true.
        if (!CountMoves4(count))
            break;
        // A shuffle pinned to one seed would give this deal forever.
        if (DealCards == previous || tries >= 1000)
            break;
        previous = DealCards;
        if (BeforeRedealHookForTest)
            BeforeRedealHookForTest();
    }
    // Painting happens once, after the last deal kept.
    PaintDeal(game);
}

} // namespace Group4
