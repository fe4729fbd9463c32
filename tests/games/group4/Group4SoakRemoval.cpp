// The soak driver's description of Pairs, Wish and the Monte Carlo games: the deal and
// the buttons of the grid games, with their own census, removal judge, invariants,
// targets, legal moves and end.
#include "Group4Soak.h"

#include "foundation/CardCode.h"
#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/TableSurface.h"
#include "games/group4/Qyv_19_Pairs.h"
#include "games/group4/Qyv_21_Monte.h"
#include "games/group4/Qyv_Help2_4.h"

namespace soak {

namespace {

using namespace GameState;
using namespace Group4;

// Returns CountMoves4's own verdict and throws away the count it fills in, so the end test below
// uses only the boolean.
bool Stuck()
{
    int count = 0;
    return CountMoves4(count);
}

// ---- Pairs and Wish ----

int TopY(int i) { return PairsSlotY(i, PileCounts[i] - 1); }
// Centre of the top card of pile i. TopY takes slot PileCounts[i] - 1, because the count runs one
// above the cards held: a count of 4 means three cards, with the top card in slot 3.
QPoint TopPoint(int i) { return {PosX[i] + CardWidth / 2, TopY(i) + CardHeight / 2}; }
// Centre of the stock at AuxPile2. It is a click target, and it serves as both ends of the stock
// move below.
QPoint StockPoint() { return {AuxPile2X + CardWidth / 2, AuxPile2Y + CardHeight / 2}; }

// Lists every ordered pair of piles 1..9 that PairsMatch accepts, as a click on a's top card
// followed by a click on b's. Whether a pile is paired with itself is left to PairsMatch.
std::vector<std::pair<QPoint, QPoint>> PairsMoves()
{
    std::vector<std::pair<QPoint, QPoint>> out;
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            if (PairsMatch(a, b))
                out.push_back({TopPoint(a), TopPoint(b)});
    return out;
}

// Returns the message of the first broken rule, or an empty string when the table is consistent.
QString PairsCheck()
{
    const bool pairs = CurrentGameId == Pairs;
    // A Pairs pile may hold up to 12 cards; in any other game run through this driver, up to 4.
    const int most = pairs ? 12 : 4;
    for (int i = 1; i <= 9; ++i) {
        const int n = PileCounts[i] - 1;
        if (n < 0 || n > most)
            return QStringLiteral("pile %1 counts %2 cards").arg(i).arg(n);
        // Slots 1..n must hold cards and slots n+1..104 must be empty. This catches both a stray
        // card above the top and a hole below it.
        for (int k = 1; k <= 104; ++k)
            if (IsCard(PileCards[i][k]) != (k <= n))
                return QStringLiteral("pile %1 counts %2 cards but slot %3 %4")
                    .arg(i)
                    .arg(n)
                    .arg(k)
                    .arg(k <= n ? "is empty" : "holds one");
    }
    // Only Pairs has a stock, of at most 59 cards; in the other game the stock count must stay at
    // zero.
    if (StockCount < 0 || StockCount > (pairs ? 59 : 0))
        return QStringLiteral("the stock counts %1").arg(StockCount);
    for (int k = 1; k <= 104; ++k)
        if (IsCard(StockCards[k]) != (k <= StockCount))
            return QStringLiteral("the stock does not hold exactly its %1 cards").arg(StockCount);
    // The selection is a pile number, and that pile must still hold a card.
    if (SelectedPile != 0 && !PairsPileHolds(SelectedPile))
        return QStringLiteral("the selection %1 holds no card").arg(SelectedPile);
    // These games never advance the move counter, so any nonzero value is a fault.
    if (MoveCounter != 0)
        return QStringLiteral("the move counter is %1").arg(MoveCounter);
    if (DragActive && !IsCard(TargetCard))
        return QStringLiteral("a drag is active with nothing held");
    // At the end of a game, a win must go with empty piles and a loss with cards left. For
    // example, GameWon 1 with two cards left fails here.
    if (GameOver && (GameWon != 0) != (PileCardsLeft4() == 0))
        return QStringLiteral("the game ended with GameWon %1 and %2 cards on the piles")
            .arg(GameWon)
            .arg(PileCardsLeft4());
    return {};
}

// ---- Monte Carlo ----

QPoint PlacePoint(int p, int s) { return {GridX[p][s] + CardWidth / 2, GridY[p][s] + CardHeight / 2}; }
// True when grid place (p, s) holds a card.
bool Holds(int p, int s) { return IsCard(PileCards[p][s]); }

// Tries all 24 × 24 ordered pairs of grid places and keeps those that both hold cards, are
// neighbours and match. Each legal pair therefore appears in both orders, as a click on the first
// place and then the second.
std::vector<std::pair<QPoint, QPoint>> MonteMoves()
{
    std::vector<std::pair<QPoint, QPoint>> out;
    for (int p = 1; p <= 6; ++p)
        for (int s = 1; s <= 4; ++s)
            for (int q = 1; q <= 6; ++q)
                for (int t = 1; t <= 4; ++t)
                    if (Holds(p, s) && Holds(q, t) && MonteNeighbours(p, s, q, t)
                        && MonteMatch(PileCards[p][s], PileValues[p][s], PileCards[q][t], PileValues[q][t]))
                        out.push_back({PlacePoint(p, s), PlacePoint(q, t)});
    return out;
}

QString MonteCheck()
{
    // The stock may hold up to 28 cards in Monte Carlo and up to 24 in the by-suit variant.
    const int most = CurrentGameId == MonteCarlo ? 28 : 24;
    if (ExtraPileCount < 0 || ExtraPileCount > most)
        return QStringLiteral("the stock counts %1").arg(ExtraPileCount);
    // PileCards spans 13 columns by 7 rows, but only the 6 × 4 corner is the grid, so any card
    // outside it is an error.
    for (int c = 1; c <= 13; ++c)
        for (int r = 1; r <= 7; ++r)
            if ((c > 6 || r > 4) && IsCard(PileCards[c][r]))
                return QStringLiteral("(%1, %2) lies outside the grid but holds a card").arg(c).arg(r);
    // Skipped during a drag, because the held card's place is empty for the time being.
    if (!DragActive) {
        bool cardSeen = false;
        // Walks the places in reading order: place k is (k-1)%6+1, (k-1)/6+1, so k = 8 is (2, 2)
        // and k = 15 is (3, 3). While the stock holds cards no place may be empty. Once it is
        // spent, every gap must come before every card.
        for (int k = 1; k <= 24; ++k) {
            const int p = (k - 1) % 6 + 1;
            const int s = (k - 1) / 6 + 1;
            if (Holds(p, s)) {
                cardSeen = true;
                continue;
            }
            if (ExtraPileCount > 0)
                return QStringLiteral("(%1, %2) is empty while the stock holds %3").arg(p).arg(s).arg(ExtraPileCount);
            if (cardSeen)
                return QStringLiteral("(%1, %2) is empty after a card").arg(p).arg(s);
        }
    }
    // A selection must name a place inside the grid that still holds a card. A pile above 6, or a
    // slot outside 1..4, fails.
    if (SelectedPile != 0
        && (SelectedPile > 6 || SelectedSlot < 1 || SelectedSlot > 4 || !Holds(SelectedPile, SelectedSlot)))
        return QStringLiteral("the selection (%1, %2) holds no card").arg(SelectedPile).arg(SelectedSlot);
    if (MoveCounter != 0)
        return QStringLiteral("the move counter is %1").arg(MoveCounter);
    if (DragActive && !IsCard(TargetCard))
        return QStringLiteral("a drag is active with nothing held");
    // The game is won exactly when the last place (6, 4) is empty. Because the cards close up
    // towards the end of the reading order, an empty last place means an empty grid.
    if (GameOver && (GameWon != 0) != !Holds(6, 4))
        return QStringLiteral("the game ended with GameWon %1 and place (6, 4) %2")
            .arg(GameWon)
            .arg(Holds(6, 4) ? "holding a card" : "empty");
    return {};
}

// Each removal must take exactly two cards, and only from the piles, the grid or the hand; a card
// leaving the stock is refused. The size check also lets the judges below read left[0] and
// left[1].
QString TwoLeft(const std::vector<TPlace>& left)
{
    if (left.size() != 2)
        return QStringLiteral("%1 cards left at once").arg(left.size());
    for (const TPlace& p : left) {
        const QString area = QString::fromLatin1(p.area);
        if (area != QLatin1String("pile") && area != QLatin1String("grid") && area != QLatin1String("hand"))
            return QStringLiteral("a card left from %1").arg(p.where());
    }
    return {};
}

} // namespace

// Starts from the group defaults and replaces each hook with the Pairs and Wish version.
TSoakGame SoakPairs4()
{
    TSoakGame g = SoakGroup4();
    // Lists every pile slot, empty ones included, so that a card appearing or vanishing anywhere
    // is noticed.
    g.census = [] {
        std::vector<TPlace> out;
        for (int i = 1; i <= 9; ++i)
            for (int k = 1; k <= 104; ++k)
                out.push_back({"pile", i, k, CardKey(PileCards[i][k]), PileValues[i][k]});
        // The hand before the stock: a card that leaves is looked for in this order.
        if (DragActive)
            out.push_back({"hand", 0, 0, CardKey(TargetCard), TargetValue});
        // Capping at 104 keeps the index inside StockCards even when the count is out of range;
        // PairsCheck reports that case separately.
        for (int s = 1; s <= std::min(StockCount, 104); ++s)
            out.push_back({"stock", 0, s, CardKey(StockCards[s]), StockValues[s]});
        return out;
    };
    // Two packs hold each card twice, so the census may name the other copy's pile:
    // the judge asks for two cards of one rank off the piles or out of the hand.
    g.judgeLeaving = [](const std::vector<TPlace>& left) -> QString {
        if (QString bad = TwoLeft(left); !bad.isEmpty())
            return bad;
        // Only the ranks are compared, since each card has a copy and the census may name the
        // other one.
        if (left[0].value != left[1].value)
            return QStringLiteral("%1 and %2 left: ranks differ").arg(left[0].where(), left[1].where());
        return {};
    };
    g.check = [] { return PairsCheck(); };
    // For each pile: its top card, a point just inside the pile's top edge, and a point just right
    // of it. Then the stock and a point well to the right of it, so that misses are clicked too.
    g.targets = [] {
        std::vector<QPoint> t;
        for (int i = 1; i <= 9; ++i) {
            t.push_back(TopPoint(i));
            t.push_back({PosX[i] + CardWidth / 2, PosY[i] + 1});
            t.push_back({PosX[i] + CardWidth + 2, PosY[i] + CardHeight / 2});
        }
        t.push_back(StockPoint());
        t.push_back({AuxPile2X + CardWidth + 100, AuxPile2Y + 4});
        return t;
    };
    g.moves = [] {
        std::vector<std::pair<QPoint, QPoint>> m = PairsMoves();
        // A stock move is legal only in Pairs, and only while the stock holds cards.
        if (CurrentGameId == Pairs && StockCount > 0)
            m.push_back({StockPoint(), StockPoint()});
        return m;
    };
    g.softlock = []() -> QString {
        // The table counts as live while a pair can be made, the Pairs stock can be turned, or
        // Button8 is enabled.
        if (!PairsMoves().empty() || (CurrentGameId == Pairs && StockCount > 0) || Form1->Button8->isEnabled())
            return {};
        return QStringLiteral("no pair, no stock and no way out");
    };
    // Holds once no move is counted and, in Pairs, the stock is also spent.
    g.endTestHolds = [] { return Stuck() && (CurrentGameId != Pairs || StockCount == 0); };
    g.paintTable = Group4::PaintTable4;
    return g;
}

TSoakGame SoakMonte4()
{
    TSoakGame g = SoakGroup4();
    // Covers the whole 13 × 7 array, so a stray card outside the grid still shows up in the
    // census.
    g.census = [] {
        std::vector<TPlace> out;
        for (int p = 1; p <= 13; ++p)
            for (int s = 1; s <= 7; ++s)
                out.push_back({"grid", p, s, CardKey(PileCards[p][s]), PileValues[p][s]});
        // Slots above the count keep stale copies of dealt cards.
        for (int k = 1; k <= std::min(ExtraPileCount, 104); ++k)
            out.push_back({"stock", 0, k, CardKey(StockCards[k]), StockValues[k]});
        if (DragActive)
            out.push_back({"hand", 0, 0, CardKey(TargetCard), TargetValue});
        return out;
    };
    g.judgeLeaving = [](const std::vector<TPlace>& left) -> QString {
        if (QString bad = TwoLeft(left); !bad.isEmpty())
            return bad;
        const TPlace& a = left[0];
        const TPlace& b = left[1];
        // The by-suit variant pairs equal suits; the other variant pairs equal values.
        const bool bySuit = CurrentGameId == MonteCarloBySuit;
        // The key's second byte is the suit.
        const bool match = bySuit ? (a.card & 0xFF) == (b.card & 0xFF) : a.value == b.value;
        if (!match)
            return QStringLiteral("%1 and %2 left without equal %3")
                .arg(a.where(), b.where(), bySuit ? QStringLiteral("suits") : QStringLiteral("ranks"));
        // Neighbours are checked only when both cards came from the grid, because a hand entry
        // carries index 0 and slot 0.
        const bool bothOnGrid = QString::fromLatin1(a.area) == QLatin1String("grid")
            && QString::fromLatin1(b.area) == QLatin1String("grid");
        if (bothOnGrid && !MonteNeighbours(a.index, a.slot, b.index, b.slot))
            return QStringLiteral("%1 and %2 left but are no neighbours").arg(a.where(), b.where());
        return {};
    };
    g.check = [] { return MonteCheck(); };
    // Each grid place's centre, a point just past its bottom-right corner, the stock, and the
    // AuxPile1 pile.
    g.targets = [] {
        std::vector<QPoint> t;
        for (int p = 1; p <= 6; ++p)
            for (int s = 1; s <= 4; ++s) {
                t.push_back(PlacePoint(p, s));
                t.push_back({GridX[p][s] + CardWidth + 2, GridY[p][s] + CardHeight + 1});
            }
        t.push_back(StockPoint());
        t.push_back({AuxPile1X + CardWidth / 2, AuxPile1Y + CardHeight / 2});
        return t;
    };
    g.moves = [] { return MonteMoves(); };
    g.softlock = []() -> QString {
        // Live while a neighbouring pair exists or Button8 is enabled.
        if (!MonteMoves().empty() || Form1->Button8->isEnabled())
            return {};
        return QStringLiteral("no neighbouring pair and no way out");
    };
    // Unlike Pairs, a stock with cards left does not delay the end.
    g.endTestHolds = [] { return Stuck(); };
    g.paintTable = Group4::PaintTable4;
    return g;
}

} // namespace soak
