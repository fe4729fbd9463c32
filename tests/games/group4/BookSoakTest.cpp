// Random play on Book: a long stream of plausible table events in all three move modes,
// with the pack, the counters, the second button and the end of a game checked after
// every event. VARDELIN_SOAK_EVENTS sets the events (default 20000), VARDELIN_SOAK_SEED
// replays a seed a failure printed.
#include "support/SoakTable.h"
#include "BookTestSupport.h"
#include "support/SoakDriver.h"

#include "app/RoundEnd.h"
#include "app/RoundStart.h"
#include "foundation/Celebration.h"
#include "foundation/GameState.h"
#include "foundation/Layout.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "games/group4/Qyv_Help2_4.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitDrag.h"
#include "platform/PictureControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace GameState;
using soak::IsCard;
using soak::TPlace;
using namespace booktest;

// What the checks remember from one event to the next.
struct TWatch {
    // Highest Button8Mode seen so far in this game; check() fails if the live value ever drops
    // below it.
    int button8Mode = 0;
    // Together with undo, lets check() require that UndoFlag only turns on when MoveCounter has
    // also gone up since the previous event.
    int moveCounter = 0;
    int undo = 0;
};
// Reset by deal() to the starting values and refreshed by check() only after every test in it
// passes, so each comparison is against the last good event.
TWatch watch;

// True when the cards from slot s to the row's last slot form a liftable run: each card differs in
// colour from the one below it and is one lower in value. For 9п 8ч 7п at s = 1, 8ч is red on
// black with 8 + 1 = 9, and 7п is black on red with 7 + 1 = 8, so the run lifts. An empty row has
// last 0, so the final range test rejects every s.
bool Liftable(int r, int s)
{
    const int last = Group4::LastCardIndex4(PileCards[r]);
    for (int k = s + 1; k <= last; ++k)
        if (cards::isRed(PileCards[r][k]) == cards::isRed(PileCards[r][k - 1])
            || int(PileValues[r][k]) + 1 != int(PileValues[r][k - 1]))
            return false;
    return s >= 1 && s <= last;
}

// Builds the callbacks the soak driver calls: deal a game, list every card, check the table, offer
// press points and legal moves, spot a stuck table, test the end, and paint.
soak::TSoakGame SoakBook()
{
    soak::TSoakGame g;
    // A deal counts only if NewDeal4 leaves phase 1 and the Button7 press then brings the round to
    // phase 2; otherwise false is returned.
    g.deal = [] {
        PlayerSlot = 6;
        Group4::NewDeal4(false);
        if (RoundPhase != 1)
            return false;
        RoundStart::Button7Click(*Form1);
        watch = {Button8Mode, MoveCounter, UndoFlag};
        return RoundPhase == 2;
    };

    // Lists every slot of every place with its card key and value, empty or not, so the driver can
    // see whether the pack is still whole. The lift buffer counts only while a drag holds cards
    // out of the rows.
    g.census = [] {
        std::vector<TPlace> out;
        auto add = [&](const char* area, int index, int slot, const TCardCode& c, int value) {
            out.push_back({area, index, slot, soak::CardKey(c), value});
        };
        // Rows scanned past slot 16, so a card written beyond it still counts.
        for (int r = 1; r <= 8; ++r)
            for (int s = 1; s <= 104; ++s)
                add("row", r, s, PileCards[r][s], PileValues[r][s]);
        // 49 slots are scanned although check() allows at most 13, so a card written past slot 13
        // still shows up.
        for (int f = 1; f <= 8; ++f)
            for (int s = 1; s <= 49; ++s)
                add("foundation", f, s, FoundationCards[f][s], FoundationValues[f][s]);
        for (int s = 1; s <= 104; ++s)
            add("stock", 0, s, StockCards[s], StockValues[s]);
        for (int s = 1; s <= 104; ++s)
            add("waste", 0, s, WasteCards[s], WasteValues[s]);
        if (DragActive)
            for (int s = 1; s <= 104; ++s)
                add("lift buffer", 0, s, LiftedCards[s], LiftedValues[s]);
        return out;
    };

    // Returns an empty string when the table is consistent, otherwise the first failure found.
    g.check = []() -> QString {
        for (int r = 1; r <= 8; ++r) {
            const int last = Group4::LastCardIndex4(PileCards[r]);
            for (int s = 1; s <= 104; ++s) {
                // Row slots above 16 must be empty, and slots 1 to 16 must be filled exactly up to
                // the row's last card, with no holes.
                if (s > 16 && IsCard(PileCards[r][s]))
                    return QStringLiteral("row %1 holds a card in slot %2").arg(r).arg(s);
                if (s <= 16 && IsCard(PileCards[r][s]) != (s <= last))
                    return QStringLiteral("row %1 has a gap at slot %2").arg(r).arg(s);
            }
        }
        for (int f = 1; f <= 8; ++f) {
            // FoundationNextSlot is one past the top card, so n is the number of cards on the
            // foundation, 0 to 13.
            const int n = FoundationNextSlot[f] - 1;
            if (n < 0 || n > 13)
                return QStringLiteral("foundation %1's next slot is %2").arg(f).arg(FoundationNextSlot[f]);
            for (int s = 1; s <= 49; ++s) {
                const TCardCode& c = FoundationCards[f][s];
                if (IsCard(c) != (s <= n))
                    return QStringLiteral("foundation %1 does not hold exactly its %2 cards").arg(f).arg(n);
                // Foundations come in pairs per suit: foundations 1 and 2 take SuitOrder[0], 3 and
                // 4 take SuitOrder[1], and so on. Slot s must hold rank order (s + 11) % 13: slot
                // 1 needs 12, slot 2 needs 0, and slot 13 needs 11.
                if (s <= n && (c.suit() != cards::SuitOrder[(f - 1) / 2] || cards::rankOrder(c.rank()) != (s + 11) % 13))
                    return QStringLiteral("foundation %1 has %2 in slot %3").arg(f).arg(c.toString()).arg(s);
            }
        }
        // True when slots 1 to n hold cards and every later slot is empty; n = 0 means all empty.
        auto contiguous = [](const Cards104& a, int n) {
            for (int s = 1; s <= 104; ++s)
                if (IsCard(a[s]) != (s <= n))
                    return false;
            return true;
        };
        if (StockCount < 0 || StockCount > 104 || !contiguous(StockCards, StockCount))
            return QStringLiteral("the stock does not hold exactly its %1 cards").arg(StockCount);
        // WasteCount is the next free slot, so the waste holds WasteCount - 1 cards and an empty
        // waste has WasteCount 1.
        if (WasteCount < 1 || WasteCount > 105 || !contiguous(WasteCards, WasteCount - 1))
            return QStringLiteral("the waste does not hold exactly its %1 cards").arg(WasteCount - 1);
        if (Button8Mode < watch.button8Mode)
            return QStringLiteral("Button8Mode fell from %1 to %2").arg(watch.button8Mode).arg(Button8Mode);
        // A newly set UndoFlag is only legal if a stock turn raised MoveCounter since the last
        // event.
        if (UndoFlag && !watch.undo && MoveCounter <= watch.moveCounter)
            return QStringLiteral("UndoFlag set without a stock turn");
        // Once the stock is empty and neither a drag nor the end of the game is pending, Button8
        // must be enabled in mode 2 with the "that's all" text.
        if (StockCount == 0 && !GameOver && !DragActive
            && (Button8Mode != 2 || !Form1->Button8->isEnabled() || Form1->Button8->text() != Texts::Tx(Texts::TxtThatsAll)))
            return QStringLiteral("the stock is empty but the give-up is not offered");
        // A won game needs every row in order, stock and waste both empty, and Button8 in mode 3.
        if (GameOver && GameWon
            && (Group4::BookUnorderedRows() != 0 || StockCount != 0 || WasteCount != 1 || Button8Mode != 3))
            return QStringLiteral("the game is won with the table unfinished");
        if (DragActive && Kit::LiftedCount(104) == 0)
            return QStringLiteral("a drag is active with nothing lifted");
        watch = {Button8Mode, MoveCounter, UndoFlag};
        return {};
    };

    // Points the driver may press at random: every slot of each row (slot 1 even for an empty
    // row), each foundation, the stock, the waste, and a spot between the rows 5 pixels short of
    // BookBounds[2].
    g.targets = [] {
        std::vector<QPoint> t;
        for (int r = 1; r <= 8; ++r) {
            const int last = std::max(1, Group4::LastCardIndex4(PileCards[r]));
            for (int s = 1; s <= last; ++s)
                t.push_back(SlotPoint(r, s, last));
        }
        for (int f = 1; f <= 8; ++f)
            t.push_back(FoundationPoint(f));
        t.push_back(StockPoint());
        t.push_back(WastePoint());
        t.push_back({(BookBounds[1] + BookBounds[3]) / 2, BookBounds[2] - 5});
        return t;
    };

    // Legal moves as press and release points, ordered as foundation moves from the rows, then run
    // moves, then waste moves, then a stock turn if cards remain.
    g.moves = [] {
        std::vector<std::pair<QPoint, QPoint>> up, runs, waste;
        const bool click = Settings::MoveMode != 2;
        // The waste's top card sits at WasteCount - 1. With an empty waste it is Empty, so no
        // waste move is offered.
        const TCardCode top = WasteCount > 1 ? WasteCards[WasteCount - 1] : cards::Empty;
        // In the click modes the waste card is selected first, then sent by a click.
        auto wasteTo = [&](QPoint to) {
            // Without a selection in a click mode, the move offered is a click on the waste
            // itself. One is added per fitting target, so duplicates can appear.
            if (click && SelectedPile == 0)
                waste.push_back({WastePoint(), WastePoint()});
            else
                waste.push_back({WastePoint(), to});
        };
        for (int r = 1; r <= 8; ++r) {
            const int last = Group4::LastCardIndex4(PileCards[r]);
            for (int s = 1; s <= last; ++s) {
                if (!Liftable(r, s))
                    continue;
                // Only a row's last card is offered to a foundation, never a run.
                if (s == last)
                    for (int f = 1; f <= 8; ++f)
                        if (Group4::BookFitsFoundation(PileCards[r][s], f))
                            up.push_back({SlotPoint(r, s, last), FoundationPoint(f)});
                for (int q = 1; q <= 8; ++q) {
                    const int qt = Group4::LastCardIndex4(PileCards[q]);
                    // A whole row, from slot 1, is not offered to an empty row, since the move
                    // would only relocate it.
                    if (q == r || (qt == 0 && s == 1))
                        continue;
                    // An empty target row is tested against Empty and aimed at its slot 1.
                    if (Group4::BookFitsTableau(PileCards[r][s], qt == 0 ? cards::Empty : PileCards[q][qt]))
                        runs.push_back({SlotPoint(r, s, last), SlotPoint(q, std::max(qt, 1), std::max(qt, 1))});
                }
            }
        }
        if (IsCard(top)) {
            for (int f = 1; f <= 8; ++f)
                if (Group4::BookFitsFoundation(top, f))
                    wasteTo(FoundationPoint(f));
            for (int q = 1; q <= 8; ++q) {
                const int qt = Group4::LastCardIndex4(PileCards[q]);
                if (Group4::BookFitsTableau(top, qt == 0 ? cards::Empty : PileCards[q][qt]))
                    wasteTo(SlotPoint(q, std::max(qt, 1), std::max(qt, 1)));
            }
        }
        up.insert(up.end(), runs.begin(), runs.end());
        up.insert(up.end(), waste.begin(), waste.end());
        if (StockCount > 0)
            up.push_back({StockPoint(), StockPoint()});
        return up;
    };
    g.dragsInEveryMode = true;

    g.buttons = soak::ActionButtonPresses;
    // Reports a softlock only when no move is offered, the stock is empty and Button8 is disabled.
    // It holds its own copy of moves.
    g.softlock = [moves = g.moves]() -> QString {
        if (!moves().empty() || StockCount > 0 || Form1->Button8->isEnabled())
            return {};
        return QStringLiteral("no move, no stock and no give-up");
    };
    // CountMoves4 runs only once the stock is empty. GameWon is saved and restored around the call
    // so the probe leaves it as it was; the move count it fills is discarded.
    g.endTestHolds = [] {
        const int won = GameWon;
        int count = 0;
        const bool ends = StockCount == 0 && Group4::CountMoves4(count);
        GameWon = won;
        return ends;
    };
    g.paintTable = Group4::PaintTable4;
    return g;
}

class BookSoak : public soak::SoakTableOn<> {};

TEST_F(BookSoak, RandomPlayKeepsThePackWholeAndTheTableConsistent)
{
    // The seed is 18 * 7919 + 17 = 142559. The command line is printed with a failure so the seed
    // can be replayed.
    soak::TSoakOptions options = soak::RunOptions(
        Group4::Book, 18u * 7919u + 17u, 20000, 3,
        QStringLiteral("bin/test_games_group4 --gtest_filter='BookSoak.*'"));
    // The game id and group are set before the run, which deals through the group-4 code.
    CurrentGameId = Group4::Book;
    CurrentGroup = 4;

    const soak::TSoakResult r = soak::RunSoak(options, SoakBook());
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    soak::ExpectRunCoverage(options, r);
}

// The table painted afresh from the state matches the live one at quiet points, in the
// three move modes at window sizes 1 and 5.
TEST_F(BookSoak, PaintedTableMatchesState)
{
    // A shorter run of 3000 events in which the painted table is compared with the state.
    const soak::TSoakOptions options = soak::PaintCheckOptions(
        Group4::Book, 18u * 7919u + 17u, 3000,
        QStringLiteral("bin/test_games_group4 --gtest_filter='BookSoak.PaintedTableMatchesState'"));
    CurrentGameId = Group4::Book;
    CurrentGroup = 4;
    const soak::TSoakResult r = soak::RunSoak(options, SoakBook());
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    soak::ExpectRunCoverage(options, r);
    soak::ExpectPaintCoverage(options, r);
}

// The softlock probe puts the table back: a short run goes the same way probed or not.
TEST_F(BookSoak, ProbingLeavesTheRandomRunAsItWas)
{
    const soak::TSoakOptions options = soak::ShortRunOptions(Group4::Book, 18u * 7919u + 17u);
    CurrentGameId = Group4::Book;
    CurrentGroup = 4;
    // ProbingChangesTheRun reports an empty string when the probed and unprobed runs match.
    EXPECT_EQ(soak::ProbingChangesTheRun(options, SoakBook()).toStdString(), "");
}

} // namespace
