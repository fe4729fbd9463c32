// The group-5 deals: each game's table filled from a fresh pack and painted.
#include "games/group5/Qyv_Help2_5.h"
#include "games/group5/Qyv_43_UQ.h"

#include "games/kit/KitFlight.h"
#include "games/kit/KitTable.h"

#include "foundation/CardPictures.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/FanSteps.h"
#include "foundation/Shuffle.h"
#include "foundation/TableSurface.h"
#include "platform/PictureControl.h"

namespace Group5 {

using namespace GameState;

namespace {

// Lucie deals again while no move is possible; a pack that never gives one (a test's
// pinned seed) must not hang the window.
constexpr int MaxLucieDeals = 1000;


// Pack card i into slot `slot` of pile p.
void ToPile(int p, int slot, int i)
{
    // Copies the code and the value of 1-based pack card i together.
    PileCards[p][slot] = DealCards[i];
    PileValues[p][slot] = DealValues[i];
}

// Pack cards first..last into the stock, `first` at the bottom.
void ToStock(int first, int last)
{
    // StockCount ends as the number of cards moved; `first` lands in slot 1 and `last` becomes the
    // top card. ToStock(13, 104) gives 92 cards.
    StockCount = 0;
    for (int i = first; i <= last; ++i) {
        ++StockCount;
        StockCards[StockCount] = DealCards[i];
        StockValues[StockCount] = DealValues[i];
    }
}

// Columns 1..columns of `each` cards, column p taking the next ones; the stock the rest.
void DealColumnsAndStock(int columns, int each, int packSize)
{
    // i runs through the pack across all columns. For Miss Milligan (10 columns of 1), cards 1-10
    // go to the columns and 11-104, 94 cards, to the stock. For 40 Thieves (10 of 4), 40 cards go
    // to the columns and 64 to the stock.
    int i = 0;
    for (int p = 1; p <= columns; ++p) {
        for (int s = 1; s <= each; ++s)
            ToPile(p, s, ++i);
        PileCounts[p] = each + 1;
    }
    ToStock(i + 1, packSize);
}

void DealBusyAces()
{
    ShuffleDeck104();
    for (int row = 1; row <= 2; ++row)
        for (int place = 1; place <= 6; ++place) {
            // The places are filled row by row: row 2, place 3 takes pack card 9. BAcesNext 2
            // marks one card under the cards + 1 convention.
            const int i = (row - 1) * 6 + place;
            PileCards2[row][place][1] = DealCards[i];
            PileValues2[row][place][1] = DealValues[i];
            BAcesNext[row][place] = 2;
        }
    ToStock(13, 104);
    for (int f = 1; f <= 8; ++f)
        RedrawFoundation5(f);
    for (int row = 1; row <= 2; ++row)
        for (int place = 1; place <= 6; ++place)
            RedrawColumn5(row, place);
    RedrawKoloda5(0);
}

// The fans are cleared first because DealLucie may fill them many times. Places 4 and 5 of row 4
// stay empty, for 15 * 3 + 3 + 2 + 2 = 52 cards. Each LucieFanNext is set to its card count + 1.
void FillLucieFans()
{
    ShuffleDeck52();
    ClearCards(PileCards2, PileValues2);
    platform::fillAll(LucieFanNext, 1);
    // Rows 1-3 five fans of three, row 4 one of three and two of two.
    int i = 0;
    for (int row = 1; row <= 4; ++row)
        for (int place = 1; place <= 5; ++place) {
            const int cardsInFan = row < 4 ? 3 : place == 1 ? 3 : place <= 3 ? 2 : 0;
            for (int s = 1; s <= cardsInFan; ++s) {
                ++i;
                PileCards2[row][place][s] = DealCards[i];
                PileValues2[row][place][s] = DealValues[i];
            }
            LucieFanNext[row][place] = cardsInFan + 1;
        }
}

void DealLucie()
{
    // The fans are refilled until CountMoves5 reports that the deal is not stuck, or until
    // MaxLucieDeals attempts. The test hook runs before every refill after the first.
    for (int attempt = 1;; ++attempt) {
        if (attempt > 1 && BeforeRedealHookForTest)
            BeforeRedealHookForTest();
        FillLucieFans();
        int count = 0;
        if (!CountMoves5(count) || attempt >= MaxLucieDeals)
            break;
    }
    // The table is painted once, after the final fill.
    for (int f = 1; f <= 4; ++f)
        RedrawFoundation5(f);
    for (int row = 1; row <= 4; ++row)
        for (int place = 1; place <= 5; ++place)
            RedrawColumn5(row, place);
}

void DealCrescent()
{
    ShuffleDeck104();
    constexpr char suits[4] = {cards::SuitHearts, cards::SuitDiamonds, cards::SuitClubs, cards::SuitSpades};
    // Foundations 1-4 take a King of each suit, 5-8 an Ace: the first met in the pack.
    for (int f = 1; f <= 8; ++f) {
        // Suits cycle with (f - 1) % 4: foundation 2 takes the King of diamonds and foundation 6
        // the Ace of diamonds.
        const TCardCode base(f <= 4 ? cards::RankKing : cards::RankAce, suits[(f - 1) % 4]);
        for (int i = 1; i <= 104; ++i)
            if (DealCards[i] == base) {
                // Only the first copy met is taken out of the pack, so with two packs the other
                // copy is still dealt.
                DealCards[i] = cards::Empty;
                DealValues[i] = cards::EmptyValue;
                break;
            }
        FoundationCards[f][1] = base;
        // The King's value is 12 and the Ace's 0; count 2 means one card.
        FoundationValues[f][1] = f <= 4 ? 12 : 0;
        FoundationCounts[f] = 2;
    }
    int dealt = 0;
    // The 96 remaining cards go 6 to a pile in pack order, skipping the emptied slots. For
    // example, dealt = 13 lands in pile 3, slot 2.
    for (int i = 1; i <= 104; ++i) {
        if (!HoldsCard5(DealCards[i]))
            continue;
        const int p = dealt / 6 + 1;
        ToPile(p, dealt % 6 + 1, i);
        ++dealt;
    }
    for (int p = 1; p <= 16; ++p) {
        // Count 7 means six cards in every pile.
        PileCounts[p] = 7;
        ColumnStep[p] = CrescentFanStep(p);
    }
    for (int f = 1; f <= 8; ++f)
        RedrawFoundation5(f);
    for (int p = 1; p <= 16; ++p)
        RedrawColumn5(p, 0);
}

void DealAlzhir()
{
    ShuffleDeck104();
    // Pile p takes pack card p in slot 1, and piles 1-4 also take card 8 + p in slot 2, which uses
    // cards 1-12.
    for (int p = 1; p <= 8; ++p) {
        ToPile(p, 1, p);
        if (p <= 4)
            ToPile(p, 2, 8 + p);
        PileCounts[p] = p <= 4 ? 3 : 2;
        ColumnStep[p] = AlzhirFanStep(p);
    }
    // Six rounds of one card to each reserve.
    for (int round = 1; round <= 6; ++round)
        for (int r = 1; r <= 6; ++r) {
            // The reserves take cards 13-48: in each round, reserve r gets one card in slot
            // `round`. Count 7 means six cards each.
            const int i = 12 + (round - 1) * 6 + r;
            AlzhirReserveCards[r][round] = DealCards[i];
            AlzhirReserveValues[r][round] = DealValues[i];
        }
    platform::fillAll(AlzhirReserveCounts, 7);
    // The remaining 56 cards go to the stock.
    ToStock(49, 104);
    for (int f = 1; f <= 8; ++f)
        RedrawFoundation5(f);
    for (int p = 1; p <= 8; ++p)
        RedrawColumn5(p, 0);
    for (int r = 11; r <= 16; ++r)
        RedrawColumn5(r, 0);
    RedrawKoloda5(0);
}

void DealDaemon()
{
    ShuffleDeck52();
    // Four columns get one card each from cards 1-4. ToStock(5, 4) moves nothing; the reserve and
    // the real stock are set below.
    DealColumnsAndStock(4, 1, 4);
    for (int i = 5; i <= 17; ++i) {
        // Cards 5-17 fill reserve slots 1-13, and the stock takes cards 18-52, 35 cards.
        DemonReserveCards[i - 4] = DealCards[i];
        DemonReserveValues[i - 4] = DealValues[i];
    }
    DemonReserveCount = 13;
    ToStock(18, 52);
    for (int f = 1; f <= 4; ++f)
        RedrawFoundation5(f);
    for (int p = 1; p <= 4; ++p)
        RedrawColumn5(p, 0);
    RedrawKoloda5(1);
    RedrawKoloda5(2);
    RedrawReserve5(true);
}

void DealClover()
{
    ShuffleDeck52();
    constexpr char suits[4] = {cards::SuitHearts, cards::SuitDiamonds, cards::SuitClubs, cards::SuitSpades};
    // Each foundation gets an Ace of a fixed suit, and the pack's own Aces are skipped below. The
    // other 48 cards fill 16 fans of 3.
    for (int f = 1; f <= 4; ++f) {
        FoundationCards[f][1] = TCardCode(cards::RankAce, suits[f - 1]);
        FoundationValues[f][1] = 0;
        FoundationCounts[f] = 2;
    }
    int dealt = 0;
    for (int i = 1; i <= 52; ++i) {
        if (DealCards[i].rank() == cards::RankAce)
            continue;
        ToPile(dealt / 3 + 1, dealt % 3 + 1, i);
        ++dealt;
    }
    platform::fillAll(PileCounts, 4);
    for (int f = 1; f <= 4; ++f)
        RedrawFoundation5(f);
    for (int p = 1; p <= 16; ++p)
        RedrawColumn5(p, 0);
}

void DealTenColumns(bool fortyThieves)
{
    ShuffleDeck104();
    // Both games use two packs; 40 Thieves deals 4 cards to a column and Miss Milligan 1.
    DealColumnsAndStock(10, fortyThieves ? 4 : 1, 104);
    for (int f = 1; f <= 8; ++f)
        RedrawFoundation5(f);
    for (int p = 1; p <= 10; ++p)
        RedrawColumn5(p, 0);
    RedrawKoloda5(1);
    // Only 40 Thieves has a waste to paint.
    if (fortyThieves)
        RedrawKoloda5(2);
}

} // namespace

void PaintTable5()
{
    TTableSurface* f = Form1;
    auto* table = Kit::TableImage();
    // Nothing is painted without a window and a table image.
    if (!f || !table)
        return;
    const int game = CurrentGameId;
    // Each picture shows the part of the background under it.
    for (platform::PictureControl* image : {f->ImageStol, f->ImageTuzi, f->ImageKoloda, f->ImageHelp, f->ImageTablo2})
        if (image && !CardPictures::TableBackground.isNull()
            && (image == f->ImageStol || game == UnclePelk))
            image->canvas().draw(-image->x(), -image->y(), CardPictures::TableBackground);
    const int foundations = game == Lucie || game == Daemon || game == Clover ? 4 : 8;
    // Uncle Pelk paints its own way and returns before the selection frames and the info panel
    // below.
    if (game == UnclePelk) {
        for (int n = 1; n <= 8; ++n)
            RedrawPelkFoundation(n);
        for (int p = 1; p <= 8; ++p)
            RedrawPelkColumn(p);
        RedrawPelkDeck();
        DrawPelkSelection();
        DrawTabloY5(true);
        DrawProgress5(true);
        return;
    }
    for (int n = 1; n <= foundations; ++n)
        RedrawFoundation5(n);
    switch (game) {
    case BusyAces:
        for (int row = 1; row <= 2; ++row)
            for (int place = 1; place <= 6; ++place)
                RedrawColumn5(row, place);
        RedrawKoloda5(0);
        break;
    case Lucie:
        for (int row = 1; row <= 4; ++row)
            for (int place = 1; place <= 5; ++place)
                RedrawColumn5(row, place);
        break;
    case Crescent:
    case OpenCrescent:
    case Clover:
        for (int p = 1; p <= 16; ++p)
            RedrawColumn5(p, 0);
        break;
    case Alzhir:
        for (int p = 1; p <= 8; ++p)
            RedrawColumn5(p, 0);
        for (int r = 11; r <= 16; ++r)
            RedrawColumn5(r, 0);
        RedrawKoloda5(0);
        break;
    case Daemon:
        for (int p = 1; p <= 4; ++p)
            RedrawColumn5(p, 0);
        RedrawKoloda5(1);
        RedrawKoloda5(2);
        RedrawReserve5(true);
        break;
    case FortyThieves:
    case Miss:
        for (int p = 1; p <= 10; ++p)
            RedrawColumn5(p, 0);
        RedrawKoloda5(1);
        if (game == FortyThieves)
            RedrawKoloda5(2);
        break;
    default:
        break;
    }
    Kit::RedrawSelectionFrames();
    DrawInfoPanel5();
}

void ClearTable5()
{
    ClearCards(PileCards, PileValues);
    ClearCards(PileCards2, PileValues2);
    ClearCards(FoundationCards, FoundationValues);
    ClearCards(StockCards, StockValues);
    ClearCards(WasteCards, WasteValues);
    ClearCards(AlzhirReserveCards, AlzhirReserveValues);
    ClearCards(DemonReserveCards, DemonReserveValues);
    // Counters that hold cards + 1 are reset to 1, meaning empty; StockCount and DemonReserveCount
    // count cards and go to 0.
    platform::fillAll(PileCounts, 1);
    platform::fillAll(FoundationCounts, 1);
    platform::fillAll(AlzhirReserveCounts, 1);
    platform::fillAll(LucieFanNext, 1);
    platform::fillAll(BAcesNext, 1);
    StockCount = 0;
    WasteCount = 1;
    DemonReserveCount = 0;
}

void DealTable5()
{
    ClearTable5();
    switch (CurrentGameId) {
    case UnclePelk: DealPelk(); break;
    case BusyAces: DealBusyAces(); break;
    case Lucie: DealLucie(); break;
    case Crescent:
    case OpenCrescent: DealCrescent(); break;
    case Alzhir: DealAlzhir(); break;
    case Daemon: DealDaemon(); break;
    case Clover: DealClover(); break;
    case FortyThieves: DealTenColumns(true); break;
    case Miss: DealTenColumns(false); break;
    // An unknown game returns before the selection, the pass count and the panel are touched.
    default: return;
    }
    SelectedPile = 0;
    PassCount = 1;
    DrawInfoPanel5();
    // Button8 stays disabled until something enables it again; in Miss Milligan that happens when
    // the stock runs out.
    if (Form1 && Form1->Button8)
        Form1->Button8->setEnabled(false);
}

} // namespace Group5
