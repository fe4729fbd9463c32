// The soak driver's description of the group-4 grid games: census, removal judge,
// invariants, targets, legal moves, buttons and the no-softlock test.
#include "Group4Soak.h"

#include "app/RoundEnd.h"
#include "app/RoundStart.h"
#include "foundation/CardCode.h"
#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/TableSurface.h"
#include "games/group4/Qyv_23_Pyramid.h"
#include "games/group4/Qyv_Help2_4.h"

namespace soak {

namespace {

using namespace GameState;
using namespace Group4;

// Every card is gripped at the same point, so a drag from one to another lays corner on
// corner, as a player's aim does; the grid's grip is low, clear of the row above.
QPoint CardPoint(int c, int r) { return {GridX[c][r] + CardWidth / 2, GridY[c][r] + CardHeight - 8}; }
// The waste is gripped at the same low point as a grid card, on its top card at AuxPile1.
QPoint WastePoint() { return {AuxPile1X + CardWidth / 2, AuxPile1Y + CardHeight - 8}; }
// The stock is only clicked, so its centre is used.
QPoint StockPoint() { return {AuxPile2X + CardWidth / 2, AuxPile2Y + CardHeight / 2}; }

// A lifted card is gone from PileCards during a drag but still covers the cards below it, so
// GridCheck asks for it by its source place.
bool Lifted(int c, int r) { return DragActive && DragSourcePile == c && DragSourceSlot == r; }

// A card counts as free only when its free flag is exactly 1.
bool FreeCard(int c, int r) { return IsCard(PileCards[c][r]) && PileFaceUp[c][r] == 1; }

bool CanTurnBack()
{
    // WasteCount is one more than the cards on the waste, so more than 1 means the waste holds a
    // card to turn back.
    return CurrentGameId != Pyramid && StockCount == 0 && WasteCount > 1 && PassCount < LastPass;
}

bool IsKing(const TCardCode& c) { return c.rank() == cards::RankKing; }

// Each move is a press point and a release point. A King is removed by clicking it, so its two
// points are the same. Any free card and the waste top are offered together when GridPair accepts
// their values. The inner loop runs over every free card, a itself included, so a pair of grid
// cards is offered in both directions.
std::vector<std::pair<QPoint, QPoint>> GridMoves()
{
    std::vector<std::pair<QPoint, QPoint>> out;
    std::vector<GridPlace> free;
    for (const GridPlace& p : GridPlaces4(CurrentGameId))
        if (FreeCard(p.col, p.row))
            free.push_back(p);
    // The waste top sits at WasteCards[WasteCount - 1].
    const bool waste = WasteCount > 1;
    if (waste && IsKing(WasteCards[WasteCount - 1]))
        out.push_back({WastePoint(), WastePoint()});
    for (const GridPlace& a : free) {
        const QPoint pa = CardPoint(a.col, a.row);
        if (IsKing(PileCards[a.col][a.row]))
            out.push_back({pa, pa});
        if (waste && GridPair(WasteValues[WasteCount - 1], PileValues[a.col][a.row]))
            out.push_back({WastePoint(), pa});
        for (const GridPlace& b : free)
            if (GridPair(PileValues[a.col][a.row], PileValues[b.col][b.row]))
                out.push_back({pa, CardPoint(b.col, b.row)});
    }
    return out;
}

// Returns the first broken invariant as readable text, or an empty string when all of them hold.
QString GridCheck()
{
    const int game = CurrentGameId;
    // Checks an array indexed from 1: slots 1 to n hold cards and slots n+1 to size hold none. A
    // stock of 3 needs cards in slots 1 to 3 and none in slots 4 to 104.
    auto contiguous = [](auto& a, int n, int size) {
        for (int s = 1; s <= size; ++s)
            if (IsCard(a[s]) != (s <= n))
                return false;
        return true;
    };
    if (StockCount < 0 || StockCount > 52 || !contiguous(StockCards, StockCount, 104))
        return QStringLiteral("the stock does not hold exactly its %1 cards").arg(StockCount);
    // Waste and discard counts are one more than their cards, so they range from 1 to 53.
    if (WasteCount < 1 || WasteCount > 53 || !contiguous(WasteCards, WasteCount - 1, 104))
        return QStringLiteral("the waste does not hold exactly its %1 cards").arg(WasteCount - 1);
    if (ExtraPileCount < 1 || ExtraPileCount > 53 || !contiguous(DiscardCards, ExtraPileCount - 1, 52))
        return QStringLiteral("the discard pile does not hold exactly its %1 cards").arg(ExtraPileCount - 1);
    // The grid is 13 columns by 7 rows. An empty place must also carry EmptyValue, and a card may
    // stand only on a place of the current game.
    for (int c = 1; c <= 13; ++c)
        for (int r = 1; r <= 7; ++r) {
            if (!IsCard(PileCards[c][r])) {
                if (PileValues[c][r] != cards::EmptyValue)
                    return QStringLiteral("empty place (%1, %2) has value %3").arg(c).arg(r).arg(PileValues[c][r]);
                continue;
            }
            if (!IsGridPlace4(game, c, r))
                return QStringLiteral("(%1, %2) is no place of the game but holds a card").arg(c).arg(r);
            auto covers = [](int x, int y) {
                return x >= 1 && x <= 13 && y <= 7 && (IsCard(PileCards[x][y]) || Lifted(x, y));
            };
            // A card in row r is covered by a card or a lifted card at column c-1 or c+1 in row
            // r+1, so (7,1) is covered by (6,2) or (8,2), and row 7 is never covered.
            const bool covered = r < 7 && (covers(c - 1, r + 1) || covers(c + 1, r + 1));
            // The free flag must be 1 exactly when the card is not covered.
            if ((PileFaceUp[c][r] == 1) == covered)
                return QStringLiteral("(%1, %2) is %3 but its free flag says %4")
                    .arg(c)
                    .arg(r)
                    .arg(covered ? "covered" : "free")
                    .arg(PileFaceUp[c][r]);
        }
    if (PassCount < 1 || PassCount > LastPass)
        return QStringLiteral("pass %1").arg(PassCount);
    if (MoveCounter != 0)
        return QStringLiteral("the move counter is %1").arg(MoveCounter);
    // SelectedPile 20 marks the waste and needs a card there. Values 1 to 13 mark a grid column
    // whose SelectedSlot must hold a card. Any other value but 0 is refused.
    if (SelectedPile == 20 && WasteCount <= 1)
        return QStringLiteral("the empty waste is selected");
    if (SelectedPile >= 1 && SelectedPile <= 13
        && (SelectedSlot < 1 || SelectedSlot > 7 || !IsCard(PileCards[SelectedPile][SelectedSlot])))
        return QStringLiteral("the selection (%1, %2) holds no card").arg(SelectedPile).arg(SelectedSlot);
    if (SelectedPile != 0 && SelectedPile != 20 && (SelectedPile < 1 || SelectedPile > 13))
        return QStringLiteral("selection %1").arg(SelectedPile);
    if (DragActive && !IsCard(TargetCard))
        return QStringLiteral("a drag is active with nothing held");
    // CountMoves4 rewrites GameWon, so the stored value is kept and restored after the check. The
    // check requires the table's own verdict to agree with how the game ended.
    if (GameOver) {
        int count = 0;
        const int won = GameWon;
        CountMoves4(count);
        const int tableWon = GameWon;
        GameWon = won;
        if (won != tableWon)
            return QStringLiteral("the game ended with GameWon %1 but the table says %2").arg(won).arg(tableWon);
    }
    return {};
}

} // namespace

TSoakGame SoakGroup4()
{
    TSoakGame g;

    g.deal = [] {
        // NewDeal4 must leave the round active. Button7 then starts play, and the deal counts only
        // if RoundPhase reaches 2, the playing phase LayRound also sets.
        PlayerSlot = 6;
        NewDeal4(false);
        if (RoundActive != 1)
            return false;
        RoundStart::Button7Click(*Form1);
        return RoundPhase == 2;
    };

    // Lists every grid place, empty or not, and each stack card up to its array's size. A card
    // held in a drag is listed as "hand", so a lifted card is not taken as lost.
    g.census = [] {
        std::vector<TPlace> out;
        auto add = [&](const char* area, int index, int slot, const TCardCode& c, int value) {
            out.push_back({area, index, slot, CardKey(c), value});
        };
        for (int c = 1; c <= 13; ++c)
            for (int r = 1; r <= 7; ++r)
                add("grid", c, r, PileCards[c][r], PileValues[c][r]);
        for (int s = 1; s <= std::min(StockCount, 104); ++s)
            add("stock", 0, s, StockCards[s], StockValues[s]);
        for (int s = 1; s <= std::min(WasteCount - 1, 104); ++s)
            add("waste", 0, s, WasteCards[s], WasteValues[s]);
        for (int s = 1; s <= std::min(ExtraPileCount - 1, 52); ++s)
            add("discard", 0, s, DiscardCards[s], DiscardValues[s]);
        if (DragActive)
            add("hand", 0, 0, TargetCard, TargetValue);
        return out;
    };

    // A pair leaves one card on the discard pile; its partner leaves the table, and it
    // came from the grid (the waste's card, the selected and the lifted card are the
    // ones that go to the discard pile).
    g.judgeLeaving = [](const std::vector<TPlace>& left) -> QString {
        // Exactly one card may vanish in a step, and it must have come from the grid.
        if (left.size() != 1)
            return QStringLiteral("%1 cards left at once").arg(left.size());
        const TPlace& p = left.front();
        if (QString::fromLatin1(p.area) != QLatin1String("grid"))
            return QStringLiteral("a card left from %1").arg(p.where());
        // The discard count is one more than its cards, so its top is at ExtraPileCount - 1, and
        // the leaving card must make a GridPair with it.
        if (ExtraPileCount < 2 || ExtraPileCount > 53)
            return QStringLiteral("a card left but the discard pile is empty");
        if (!GridPair(DiscardValues[ExtraPileCount - 1], p.value))
            return QStringLiteral("%1 left with %2 on the discard pile: ranks do not add to 13")
                .arg(p.where())
                .arg(DiscardCards[ExtraPileCount - 1].toString());
        return {};
    };

    g.check = [] { return GridCheck(); };

    // Each grid place gives two click points: the low grip and a point 3 pixels inside its
    // top-left corner. The waste, the stock, a point just right of the stock and the discard's
    // centre are added, whether or not a card lies there.
    g.targets = [] {
        std::vector<QPoint> t;
        for (const GridPlace& p : GridPlaces4(CurrentGameId)) {
            t.push_back(CardPoint(p.col, p.row));
            t.push_back({GridX[p.col][p.row] + 3, GridY[p.col][p.row] + 3});
        }
        t.push_back(WastePoint());
        t.push_back(StockPoint());
        t.push_back({AuxPile2X + CardWidth + 6, AuxPile2Y + 4});
        t.push_back({DiscardX + CardWidth / 2, DiscardY + CardHeight / 2});
        return t;
    };

    g.moves = [] {
        std::vector<std::pair<QPoint, QPoint>> m = GridMoves();
        // A stock click is offered while the stock holds cards or the waste may be turned back.
        if (StockCount > 0 || CanTurnBack())
            m.push_back({StockPoint(), StockPoint()});
        return m;
    };

    g.buttons = soak::ActionButtonPresses;

    g.softlock = []() -> QString {
        // The table is stuck only when no grid move, stock turn or turn-back is left and the
        // give-up button is disabled.
        if (!GridMoves().empty() || StockCount > 0 || CanTurnBack() || Form1->Button8->isEnabled())
            return {};
        return QStringLiteral("no move, no stock turn or turn-back and no give-up");
    };

    g.endTestHolds = [] {
        const int won = GameWon;
        int count = 0;
        // In Pyramid the end test holds when CountMoves4 reports the game stuck; in the other
        // games it holds when CountMoves4 sets GameWon. The stored GameWon is restored either way.
        const bool stuck = CountMoves4(count);
        const bool ends = CurrentGameId == Pyramid ? stuck : GameWon != 0;
        GameWon = won;
        return ends;
    };
    g.paintTable = Group4::PaintTable4;
    return g;
}

} // namespace soak
