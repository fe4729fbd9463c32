// The soak driver's description of the ten group-1 games: their census, checks, targets,
// legal moves, buttons and the no-softlock test.
#include "Group1Soak.h"

#include "app/RoundStart.h"
#include "foundation/CardCode.h"
#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/TableSurface.h"
#include "games/group1/Group1Kit.h"
#include "games/group1/Qyv_Help2_1.h"

#include <algorithm>

namespace soak {

namespace {

using namespace GameState;

// Free Cell lays its piles out on its own columns.
int PileX(int p)
{
    // Free Cell's piles stand on ColumnX; every other group-1 game uses SpecialX.
    return CurrentGameId == Group1::FreeCell ? ColumnX[p] : SpecialX[p];
}

// Gives the top edge of slot s, with slot 1 at the pile's top row; for example, slot 3 with a fan
// step of 20 lies 40 pixels below the pile's top.
int PileSlotY(int p, int s)
{
    return (CurrentGameId == Group1::FreeCell ? ColumnTop : ColumnsTopY) + (s - 1) * PileFanStep[p];
}

} // namespace

TSoakGame SoakGroup1()
{
    TSoakGame g;

    g.deal = [] {
        // The deal counts as done only when NewDeal1 succeeds and pressing Button7 takes the round
        // to phase 2.
        PlayerSlot = 6;
        if (!Group1::NewDeal1(false))
            return false;
        RoundStart::Button7Click(*Form1);
        return RoundPhase == 2;
    };

    g.census = [] {
        std::vector<TPlace> out;
        // Sized for 19 piles of 104 slots, the stock and the waste, 8 foundations of 49 slots, 4
        // free cells and the 104-slot lift buffer.
        out.reserve(19 * 104 + 2 * 104 + 8 * 49 + 4 + 104);
        auto add = [&](const char* area, int index, int slot, const TCardCode& c, int value) {
            out.push_back({area, index, slot, CardKey(c), value});
        };
        for (int p = 1; p <= 19; ++p)
            for (int s = 1; s <= 104; ++s)
                add("pile", p, s, PileCards[p][s], PileValues[p][s]);
        for (int s = 1; s <= 104; ++s)
            add("stock", 0, s, StockCards[s], StockValues[s]);
        for (int s = 1; s <= 104; ++s)
            add("waste", 0, s, WasteCards[s], WasteValues[s]);
        for (int f = 1; f <= 8; ++f)
            for (int s = 1; s <= 49; ++s)
                add("foundation", f, s, FoundationCards[f][s], FoundationValues[f][s]);
        // Free cells are single places, so they are recorded with slot 0.
        for (int c = 1; c <= 4; ++c)
            add("free cell", c, 0, FreeCellCards[c], FreeCellValues[c]);
        // The lift buffer holds cards only while they are lifted; afterwards whatever
        // stayed in it is no card of the table.
        if (DragActive)
            for (int s = 1; s <= 104; ++s)
                add("lift buffer", 0, s, LiftedCards[s], LiftedValues[s]);
        return out;
    };

    // Returns an empty string when the table is consistent, otherwise a message for the first
    // broken rule it finds.
    g.check = []() -> QString {
        const int game = CurrentGameId;
        // Only the first ten piles are checked as the game's own piles; piles past the layout
        // count must be empty.
        const int piles = std::min(LayoutPileCount, 10);
        for (int p = 1; p <= piles; ++p) {
            int count = 0;
            int last = 0;
            bool faceUpSeen = false;
            for (int s = 1; s <= 104; ++s) {
                const TCardCode& c = PileCards[p][s];
                if (!IsCard(c)) {
                    // Empty slots up to SlotCount must also carry EmptyValue; slots past SlotCount
                    // are not checked for a value.
                    if (s <= SlotCount && PileValues[p][s] != cards::EmptyValue)
                        return QStringLiteral("pile %1 slot %2 is empty but has value %3").arg(p).arg(s).arg(PileValues[p][s]);
                    continue;
                }
                ++count;
                last = s;
                if (game != Group1::FreeCell) {
                    // Face-down cards must all lie beneath face-up ones, so a face-down card after
                    // any face-up card is an error; this face-up order is not checked in Free
                    // Cell.
                    if (PileFaceUp[p][s] == 1)
                        faceUpSeen = true;
                    else if (faceUpSeen)
                        return QStringLiteral("pile %1 has a face-down card in slot %2 above a face-up one").arg(p).arg(s);
                }
            }
            if (count != PileCardCount[p])
                return QStringLiteral("pile %1 holds %2 cards, its count says %3").arg(p).arg(count).arg(PileCardCount[p]);
            // The count equals the last filled slot only if slots 1 to count are all filled; for
            // example, cards in slots 1, 2 and 4 give a count of 3 and a last slot of 4.
            if (last != count)
                return QStringLiteral("pile %1 has a gap below slot %2").arg(p).arg(last);
            // This rule is checked only when no drag is active.
            if (game != Group1::FreeCell && !DragActive && count > 0 && PileFaceUp[p][last] != 1)
                return QStringLiteral("pile %1's top card %2 is face down after the move").arg(p).arg(PileCards[p][last].toString());
        }
        for (int p = piles + 1; p <= 19; ++p)
            for (int s = 1; s <= 104; ++s)
                if (IsCard(PileCards[p][s]))
                    return QStringLiteral("pile %1, which the game does not have, holds a card").arg(p);

        // True when exactly slots 1 to n hold cards; with n of 0, every slot must be empty.
        auto contiguous = [](const GameState::Cards104& a, int n) {
            for (int s = 1; s <= 104; ++s)
                if (IsCard(a[s]) != (s <= n))
                    return false;
            return true;
        };
        if (Group1::IsVardelin(game) || Group1::IsSpider(game)) {
            if (StockCount < 0 || StockCount > 104 || !contiguous(StockCards, StockCount))
                return QStringLiteral("the stock does not hold exactly its %1 cards").arg(StockCount);
            // WasteCount runs one above the number of waste cards, so 1 means an empty waste and
            // 105 a full one.
            if (WasteCount < 1 || WasteCount > 105 || !contiguous(WasteCards, WasteCount - 1))
                return QStringLiteral("the waste does not hold exactly its %1 cards").arg(WasteCount - 1);
        } else if (!contiguous(StockCards, 0) || !contiguous(WasteCards, 0)) {
            return QStringLiteral("a game without stock has cards in the stock or the waste");
        }

        for (int f = 1; f <= 8; ++f) {
            const bool used = f <= LayoutFoundationCount;
            // A next slot of 0 is a foundation no card has reached since start-up.
            const int n = used ? std::max(FoundationNextSlot[f], 1) - 1 : 0;
            if (n < 0 || n > 13)
                return QStringLiteral("foundation %1's next slot is %2").arg(f).arg(FoundationNextSlot[f]);
            for (int s = 1; s <= 49; ++s)
                if (IsCard(FoundationCards[f][s]) != (s <= n))
                    return used ? QStringLiteral("foundation %1 does not hold exactly its %2 cards").arg(f).arg(n)
                                : QStringLiteral("foundation %1, which the game does not have, holds a card").arg(f);
            // Each card must share the first card's suit and differ from the card below it by
            // exactly one, so both rising and falling foundations pass.
            for (int s = 2; s <= n; ++s) {
                const int step = int(FoundationValues[f][s]) - int(FoundationValues[f][s - 1]);
                if (FoundationCards[f][s].suit() != FoundationCards[f][1].suit() || (step != 1 && step != -1))
                    return QStringLiteral("foundation %1 is out of order at slot %2").arg(f).arg(s);
            }
        }
        if (DragActive) {
            int lifted = 0;
            for (int s = 1; s <= 104; ++s)
                lifted += IsCard(LiftedCards[s]) ? 1 : 0;
            if (lifted == 0)
                return QStringLiteral("a drag is active with nothing lifted (the run shows %1 cards from pile %2)")
                    .arg(DragRun.K)
                    .arg(LiftedFromPile);
            // When the lifted count does not match DragRun.K, this is reported only for counts up
            // to 53.
            if (lifted != DragRun.K && lifted <= 53)
                return QStringLiteral("%1 cards are lifted but the drag run shows %2").arg(lifted).arg(DragRun.K);
        }
        return {};
    };

    // Collects points to press or drop on: around each place and top card, and in the visible
    // strip of every covered card.
    g.targets = [] {
        std::vector<QPoint> t;
        auto around = [&](int x, int y, int w, int h) {
            // The points are the centre, just inside the top-left corner, just inside the
            // bottom-right corner, and 2 pixels left of the card, a third of the way down.
            t.push_back({x + w / 2, y + h / 2});
            t.push_back({x + 3, y + 3});
            t.push_back({x + w - 2, y + h - 2});
            t.push_back({x - 2, y + h / 3});
        };
        const int piles = std::min(LayoutPileCount, 10);
        for (int p = 1; p <= piles; ++p) {
            // Games other than Free Cell also get the top-row place above each pile.
            if (CurrentGameId != Group1::FreeCell)
                around(SpecialX[p], TopRowY, CardWidth, CardHeight);
            // An empty pile still yields one point, at slot 1.
            const int top = std::max(1, Group1::LastCardIndex1(PileCards[p]));
            for (int s = 1; s <= top; ++s) {
                const int y = PileSlotY(p, s);
                // Covered cards show only a strip as tall as the fan step, at least 1 pixel; the
                // top card shows its full height.
                const int h = s == top ? CardHeight : std::max(1, PileFanStep[p]);
                t.push_back({PileX(p) + CardWidth / 2, y + h / 2});
                if (s == top)
                    around(PileX(p), y, CardWidth, CardHeight);
            }
        }
        if (CurrentGameId == Group1::FreeCell) {
            for (int c = 1; c <= 4; ++c)
                around(FreeCellX[c], FreeCellY, CardWidth, CardHeight);
            for (int f = 1; f <= 4; ++f)
                around(FoundationX[f], FoundationY, CardWidth, CardHeight);
        }
        return t;
    };

    // Lists each legal drag as a from-point and to-point pair, with all foundation moves ahead of
    // pile-to-pile moves.
    g.moves = [] {
        std::vector<std::pair<QPoint, QPoint>> toFoundation;
        std::vector<std::pair<QPoint, QPoint>> toPile;
        const int piles = std::min(LayoutPileCount, 10);
        auto slotPoint = [](int p, int s, int top) {
            const int y = PileSlotY(p, s);
            // Capping the height at CardHeight keeps the point on the card even when the fan step
            // is larger.
            const int h = s == top ? CardHeight : std::max(1, std::min(PileFanStep[p], CardHeight));
            return QPoint(PileX(p) + CardWidth / 2, y + h / 2);
        };
        for (int p = 1; p <= piles; ++p) {
            const int top = Group1::LastCardIndex1(PileCards[p]);
            for (int s = 1; s <= top; ++s) {
                // Face-down cards cannot start a move, except in Free Cell, where face flags play
                // no part.
                if (PileFaceUp[p][s] != 1 && CurrentGameId != Group1::FreeCell)
                    continue;
                const TCardCode& card = PileCards[p][s];
                // Only a pile's top card is tried on the foundations.
                if (s == top)
                    for (int f = 1; f <= std::min(LayoutFoundationCount, 8); ++f)
                        if (Group1::FitsFoundation1(card, f))
                            toFoundation.push_back({slotPoint(p, s, top),
                                                    {Group1::FoundationPlaceX(f) + CardWidth / 2,
                                                     Group1::FoundationPlaceY() + CardHeight / 2}});
                for (int q = 1; q <= piles; ++q) {
                    if (q == p)
                        continue;
                    const int qt = Group1::LastCardIndex1(PileCards[q]);
                    if (qt == 0 && s == 1)
                        continue; // a whole pile onto an empty one gets nowhere
                    if (Group1::FitsTableau1(card, qt == 0 ? cards::Empty : PileCards[q][qt]))
                        toPile.push_back({slotPoint(p, s, top), slotPoint(q, std::max(qt, 1), std::max(qt, 1))});
                }
            }
        }
        toFoundation.insert(toFoundation.end(), toPile.begin(), toPile.end());
        return toFoundation;
    };

    g.buttons = soak::ActionButtonPresses;
    g.dragsInEveryMode = true;
    // The table is not stuck while there is any legal move, cards remain in the stock, Button8 is
    // enabled, or a Vardelin game still has waste cards.
    g.softlock = [moves = g.moves]() -> QString {
        if (!moves().empty() || StockCount > 0 || (Form1->Button8->isEnabled()))
            return {};
        if (Group1::IsVardelin(CurrentGameId) && WasteCount > 1)
            return {};
        return QStringLiteral("no move, no stock and no give-up");
    };
    g.endTestHolds = [] {
        // The end test writes GameWon and GiveUpAllowed; looking must not change them.
        const int won = GameWon;
        const int giveUp = GiveUpAllowed;
        int count = 0;
        // CountMoves1's result is taken as the end test; Vardelin games also need an empty stock
        // to end.
        bool ends = Group1::CountMoves1(count);
        GameWon = won;
        GiveUpAllowed = giveUp;
        if (Group1::IsVardelin(CurrentGameId))
            ends = ends && StockCount == 0;
        return ends;
    };
    g.paintTable = Group1::PaintTable1;
    return g;
}

} // namespace soak
