// The soak driver's description of the group-5 games: census, checks, targets, legal
// moves, buttons and the no-softlock test.
#include "Group5Soak.h"

#include "app/RoundEnd.h"
#include "app/RoundStart.h"
#include "foundation/CardCode.h"
#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/TableSurface.h"
#include "foundation/FanSteps.h"
#include "foundation/Qyv_FQuest.h"
#include "games/group5/Qyv_44_BAces.h"
#include "games/group5/Qyv_45_Lucie.h"
#include "games/group5/Qyv_46_Alzhir.h"
#include "foundation/FanSteps.h"
#include "games/group5/Qyv_28_Crescent.h"
#include "games/group5/Qyv_47_Demon.h"
#include "games/group5/Qyv_48_Klever.h"
#include "games/group5/Qyv_49_40Vorov.h"
#include "games/group5/Qyv_50_Miss.h"
#include "games/group5/Qyv_Help2_5.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include <algorithm>
#include <memory>
#include <random>

namespace soak {

namespace {

using namespace GameState;

// Describes the nine group-5 games to the soak driver, and one adapter turns each description into
// a TSoakGame. For each game, a targets function lists screen points worth clicking, and a moves
// function lists press/release pairs for the legal plays found by reading the state globals
// directly; foundation plays and a stock click always come before pile-to-pile plays. SoakGroup5
// adds the shared parts: a deal that starts the round, a census of every card slot, a check that
// each area holds exactly its counted cards in order, a softlock test, and a snapshot of the
// engine's own module variables. Uncle Pelk also gets PelkAdapt, which handles its second image,
// its rank question and its foundation sequences.
QPoint Centre(int x, int y) { return {x + CardWidth / 2, y + CardHeight / 2}; }

// ---- 40 Thieves ----

std::vector<QPoint> FortyThievesTargets()
{
    // Each column gets three points: the middle of its top card, a point near that card's top-left
    // corner, and a point just below the column's first slot.
    std::vector<QPoint> t;
    for (int p = 1; p <= 10; ++p) {
        const int x = Group5::FortyThievesColumnX(p);
        const int y = Group5::FortyThievesTopY(p);
        t.push_back(Centre(x, y));
        t.push_back({x + 3, y + 3});
        t.push_back({x + CardWidth / 2, PosY[1] + 5});
    }
    for (int f = 1; f <= 8; ++f)
        t.push_back(Centre(FoundationX[f], FoundationY));
    // The stock is aimed at often so deals get through it.
    for (int i = 0; i < 6; ++i)
        t.push_back(Centre(AuxPile2X, AuxPile2Y));
    t.push_back(Centre(AuxPile1X, AuxPile1Y));
    // A point beside the waste, on open table, gives clicks that hit no pile.
    t.push_back({AuxPile1X + CardWidth + 4, PosY[1] + 360});
    return t;
}

std::vector<std::pair<QPoint, QPoint>> FortyThievesMoves()
{
    std::vector<std::pair<QPoint, QPoint>> toFoundation;
    std::vector<std::pair<QPoint, QPoint>> toColumn;
    // Collects the plays of one card: onto any of the eight foundations, and onto any other
    // column, empty or able to take it. `source` is 0 for the waste, so no column is skipped.
    auto from = [&](const QPoint& press, const TCardCode& card, int value, int source) {
        for (int f = 1; f <= 8; ++f) {
            const int top = Group5::FoundationTop5(f);
            // An empty foundation takes only a card of value 0; a foundation with 13 cards takes
            // nothing more.
            const bool takes = top == 0 ? value == 0
                                        : top < 13 && Group5::FortyThievesFitsUp(card, value, FoundationCards[f][top],
                                                                                 FoundationValues[f][top]);
            if (takes)
                toFoundation.push_back({press, Centre(FoundationX[f], FoundationY)});
        }
        for (int q = 1; q <= 10; ++q) {
            if (q == source)
                continue;
            const int top = Group5::TopSlot5(q);
            if (top == 0 || Group5::FortyThievesFitsDown(card, value, PileCards[q][top], PileValues[q][top]))
                toColumn.push_back({press, Centre(Group5::FortyThievesColumnX(q), Group5::FortyThievesTopY(q))});
        }
    };
    for (int p = 1; p <= 10; ++p) {
        const int top = Group5::TopSlot5(p);
        if (top != 0)
            from(Centre(Group5::FortyThievesColumnX(p), Group5::FortyThievesTopY(p)), PileCards[p][top],
                 PileValues[p][top], p);
    }
    // WasteCount counts cards plus one, so 2 or more means a card to play, and slot WasteCount - 1
    // is its top.
    if (WasteCount >= 2)
        from(Centre(AuxPile1X, AuxPile1Y), WasteCards[WasteCount - 1], WasteValues[WasteCount - 1], 0);
    // Foundation moves first, then a stock turn, then the columns.
    if (StockCount > 0) {
        const QPoint stock = Centre(AuxPile2X, AuxPile2Y);
        // A press and release on the same stock point stands for one click that turns the stock.
        toFoundation.push_back({stock, stock});
    }
    toFoundation.insert(toFoundation.end(), toColumn.begin(), toColumn.end());
    return toFoundation;
}

// ---- Busy Aces ----

int BusyAcesPileCount(int pile) { return BAcesNext[pile <= 6 ? 1 : 2][pile <= 6 ? pile : pile - 6] - 1; }
const TCardCode& BusyAcesPileTop(int pile)
{
    return PileCards2[pile <= 6 ? 1 : 2][pile <= 6 ? pile : pile - 6][BusyAcesPileCount(pile)];
}
int BusyAcesPileTopValue(int pile)
{
    return PileValues2[pile <= 6 ? 1 : 2][pile <= 6 ? pile : pile - 6][BusyAcesPileCount(pile)];
}
QPoint BusyAcesPile(int pile) { return Centre(Group5::BAcesTopX(pile), Group5::BAcesTopY(pile)); }
QPoint BusyAcesFoundation(int f)
{
    // The foundation point moves up 2 pixels for each card beyond the first, following the cards
    // as the foundation grows.
    return Centre(FoundationPosX[f], FoundationPosY[f] - 2 * std::max(0, FoundationCounts[f] - 2));
}

std::vector<QPoint> BusyAcesTargets()
{
    std::vector<QPoint> t;
    for (int p = 1; p <= 12; ++p) {
        t.push_back(BusyAcesPile(p));
        t.push_back({Group5::BAcesTopX(p) + 3, Group5::BAcesTopY(p) + 3});
    }
    for (int f = 1; f <= 8; ++f)
        t.push_back(BusyAcesFoundation(f));
    for (int i = 0; i < 6; ++i)
        t.push_back(Centre(AuxPile2X, AuxPile2Y));
    t.push_back(Centre(AuxPile1X, Group5::BAcesWasteTopY()));
    // A point right of and below the waste gives clicks on open table.
    t.push_back({AuxPile1X + CardWidth + 4, AuxPile1Y + CardHeight + 60});
    return t;
}

int BusyAcesFits(int f, const TCardCode& card, int value)
{
    const int top = Group5::FoundationTop5(f);
    if (top == 0)
        return value == 0;
    // Returns a bool held as an int: an empty foundation takes value 0, and a started one takes
    // the next value of its suit until it has 13 cards.
    return top < 13 && FoundationCards[f][top].suit() == card.suit() && FoundationValues[f][top] + 1 == value;
}

std::vector<std::pair<QPoint, QPoint>> BusyAcesMoves()
{
    std::vector<std::pair<QPoint, QPoint>> toFoundation;
    std::vector<std::pair<QPoint, QPoint>> toPile;
    auto from = [&](const QPoint& press, const TCardCode& card, int value, int source) {
        for (int f = 1; f <= 8; ++f)
            if (BusyAcesFits(f, card, value))
                toFoundation.push_back({press, BusyAcesFoundation(f)});
        for (int q = 1; q <= 12; ++q) {
            if (q == source)
                continue;
            const int n = BusyAcesPileCount(q);
            // Busy Aces piles build down in suit: a card goes on a pile whose top is the same suit
            // and one value higher, or on an empty pile.
            if (n == 0 || (BusyAcesPileTop(q).suit() == card.suit() && BusyAcesPileTopValue(q) == value + 1))
                toPile.push_back({press, BusyAcesPile(q)});
        }
    };
    for (int p = 1; p <= 12; ++p)
        if (BusyAcesPileCount(p) > 0)
            from(BusyAcesPile(p), BusyAcesPileTop(p), BusyAcesPileTopValue(p), p);
    if (WasteCount >= 2)
        from(Centre(AuxPile1X, Group5::BAcesWasteTopY()), WasteCards[WasteCount - 1], WasteValues[WasteCount - 1], 0);
    if (StockCount > 0) {
        const QPoint stock = Centre(AuxPile2X, AuxPile2Y);
        toFoundation.push_back({stock, stock});
    }
    // Moves onto the piles go round in circles; the foundations and the stock come first.
    toFoundation.insert(toFoundation.end(), toPile.begin(), toPile.end());
    return toFoundation;
}

// Only rows 1-2 and places 1-6 exist in Busy Aces; any other fan is expected to be empty.
int BusyAcesFanCards(int row, int place) { return row <= 2 && place <= 6 ? BAcesNext[row][place] - 1 : 0; }

// The deal ends when both the stock and the waste are empty (WasteCount 1 means no cards).
bool BusyAcesEnds() { return StockCount == 0 && WasteCount == 1; }

// ---- Lucie ----

QPoint LucieFan(int code) { return Centre(Group5::LucieTopX(code), Group5::LucieFanY(code)); }
QPoint LucieFoundation(int f)
{
    // Lucie's foundation point moves right 2 pixels for each card beyond the first.
    return Centre(FoundationPosX[f] + 2 * std::max(0, FoundationCounts[f] - 2), FoundationPosY[f]);
}
int LucieCards(int code) { return LucieFanNext[(code - 1) / 5 + 1][(code - 1) % 5 + 1] - 1; }
const TCardCode& LucieTop(int code) { return PileCards2[(code - 1) / 5 + 1][(code - 1) % 5 + 1][LucieCards(code)]; }
int LucieTopValue(int code) { return PileValues2[(code - 1) / 5 + 1][(code - 1) % 5 + 1][LucieCards(code)]; }

std::vector<QPoint> LucieTargets()
{
    std::vector<QPoint> t;
    for (int code = 1; code <= 18; ++code) {
        t.push_back(LucieFan(code));
        t.push_back({GridX[(code - 1) / 5 + 1][(code - 1) % 5 + 1] + 3, Group5::LucieFanY(code) + 3});
    }
    for (int f = 1; f <= 4; ++f)
        t.push_back(LucieFoundation(f));
    t.push_back({GridX[4][5] + CardWidth, GridY[4][5] + 10});
    return t;
}

std::vector<std::pair<QPoint, QPoint>> LucieMoves()
{
    std::vector<std::pair<QPoint, QPoint>> toFoundation;
    std::vector<std::pair<QPoint, QPoint>> toFan;
    for (int code = 1; code <= 20; ++code) {
        if (LucieCards(code) <= 0)
            continue;
        const TCardCode& card = LucieTop(code);
        const int value = LucieTopValue(code);
        for (int f = 1; f <= 4; ++f) {
            const int top = Group5::FoundationTop5(f);
            // The foundation rule is the same as in Busy Aces: value 0 on an empty foundation,
            // otherwise the same suit and one value higher, up to 13 cards.
            if (top == 0 ? value == 0
                         : top < 13 && FoundationCards[f][top].suit() == card.suit() && FoundationValues[f][top] + 1 == value)
                toFoundation.push_back({LucieFan(code), LucieFoundation(f)});
        }
        for (int q = 1; q <= 20; ++q)
            if (q != code && LucieCards(q) > 0 && LucieTop(q).suit() == card.suit() && LucieTopValue(q) == value + 1)
                toFan.push_back({LucieFan(code), LucieFan(q)});
    }
    toFoundation.insert(toFoundation.end(), toFan.begin(), toFan.end());
    return toFoundation;
}

// Places past 5 do not exist in Lucie and count as empty.
int LucieFanCards(int row, int place) { return place <= 5 ? LucieFanNext[row][place] - 1 : 0; }

// Stuck in the first two passes locks the table for the reshuffle; only the third ends.
bool LucieEnds()
{
    int count = 0;
    // When CountMoves5 reports false, the end test does not hold.
    if (!Group5::CountMoves5(count))
        return false;
    for (int f = 1; f <= 4; ++f)
        if (FoundationCounts[f] != 14)
            return PassCount >= 3;
    return true;
}

// ---- Algerian patience ----

int AlzhirCards(int pile)
{
    // Columns are piles 1-8 and the six reserves are piles 11-16, reserve r being pile 10 + r;
    // both counts are cards plus one.
    return pile <= 8 ? PileCounts[pile] - 1 : AlzhirReserveCounts[pile - 10] - 1;
}
QPoint AlzhirTop(int pile)
{
    return pile <= 8 ? Centre(Group5::AlzhirColumnX(pile), Group5::AlzhirTopY(pile))
                     : Centre(AlzhirReserveX[pile - 10], AlzhirReserveY);
}

std::vector<QPoint> AlzhirTargets()
{
    std::vector<QPoint> t;
    for (int p = 1; p <= 8; ++p) {
        t.push_back(AlzhirTop(p));
        t.push_back({Group5::AlzhirColumnX(p) + 3, Group5::AlzhirTopY(p) + 3});
    }
    for (int r = 11; r <= 16; ++r)
        t.push_back(AlzhirTop(r));
    for (int f = 1; f <= 8; ++f)
        t.push_back(Centre(FoundationX[f], FoundationY));
    for (int i = 0; i < 3; ++i)
        t.push_back(Centre(AuxPile2X + 8, AuxPile2Y));
    // A point just right of the last foundation gives clicks that hit no pile.
    t.push_back({FoundationX[8] + CardWidth + 8, FoundationY + 5});
    return t;
}

std::vector<std::pair<QPoint, QPoint>> AlzhirMoves()
{
    std::vector<std::pair<QPoint, QPoint>> toFoundation;
    std::vector<std::pair<QPoint, QPoint>> toColumn;
    // Piles 9 and 10 are skipped because the reserve numbering starts at 11.
    for (int pile : {1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 15, 16}) {
        const int n = AlzhirCards(pile);
        if (n <= 0)
            continue;
        const TCardCode& card = pile <= 8 ? PileCards[pile][n] : AlzhirReserveCards[pile - 10][n];
        const int value = pile <= 8 ? PileValues[pile][n] : AlzhirReserveValues[pile - 10][n];
        for (int f = 1; f <= 8; ++f)
            if (Group5::AlzhirFitsFoundation(card, value, f))
                toFoundation.push_back({AlzhirTop(pile), Centre(FoundationX[f], FoundationY)});
        for (int q = 1; q <= 8; ++q) {
            if (q == pile)
                continue;
            const int top = PileCounts[q] - 1;
            // A lone card to an empty column goes round in circles: left to chance.
            if ((top == 0 && n > 1) || (top > 0 && Group5::AlzhirFollows(card, value, PileCards[q][top], PileValues[q][top])))
                toColumn.push_back({AlzhirTop(pile), AlzhirTop(q)});
        }
    }
    if (StockCount > 0) {
        const QPoint stock = Centre(AuxPile2X + 8, AuxPile2Y);
        toFoundation.push_back({stock, stock});
    }
    toFoundation.insert(toFoundation.end(), toColumn.begin(), toColumn.end());
    return toFoundation;
}



// ---- Uncle Pelk ----

// Points on the deck image are given this far right of the table's.
constexpr int DeckImageX = 10000;

QPoint PelkColumn(int p) { return Centre(PileBaseX[p], PileBaseY[p]); }
QPoint PelkStock() { return Centre(AuxPile2X + DeckImageX, AuxPile2Y); }
QPoint PelkWaste() { return Centre(AuxPile1X + DeckImageX, AuxPile1Y); }

std::vector<QPoint> PelkTargets()
{
    std::vector<QPoint> t;
    for (int p = 1; p <= 8; ++p) {
        t.push_back(PelkColumn(p));
        // Each column also gets a point 20 pixels above its base.
        t.push_back({PileBaseX[p] + 2, PileBaseY[p] - 20});
    }
    for (int i = 0; i < 4; ++i)
        t.push_back(PelkStock());
    t.push_back(PelkWaste());
    // These two points give the deck image and the table clicks that hit no pile.
    t.push_back({DeckImageX + 5, 5});
    t.push_back({PileBaseX[1], PileBaseY[1] + CardHeight + 12});
    return t;
}

bool PelkBuilds(int h, const TCardCode& card, int value)
{
    const int n = Group5::PelkTopSlot(h);
    if (n == 0 || PileCards[h][n].suit() != card.suit())
        return false;
    // Only a column whose top shares the card's suit can take the card: an ace-based column wants
    // the next value up, any other column the next value down.
    return Group5::PelkAceBase[h] ? value == PileValues[h][n] + 1 : value + 1 == PileValues[h][n];
}

bool PelkAceUnder(int h, const TCardCode& card)
{
    const int n = Group5::PelkTopSlot(h);
    // An ace may be played under a column of its suit that is not ace-based and whose top value is
    // not 1.
    return card.rank() == cards::RankAce && n > 0 && !Group5::PelkAceBase[h] && PileCards[h][n].suit() == card.suit()
           && PileValues[h][n] != 1;
}

std::vector<std::pair<QPoint, QPoint>> PelkMoves()
{
    std::vector<std::pair<QPoint, QPoint>> out;
    auto fromDeck = [&](const QPoint& press, const TCardCode& card, int value) {
        for (int h = 1; h <= 8; ++h)
            if (PelkAceUnder(h, card) || (Group5::PelkRefillPending && Group5::PelkColumnWaiting[h])
                || PelkBuilds(h, card, value))
                out.push_back({press, PelkColumn(h)});
    };
    if (WasteCount >= 2)
        fromDeck(PelkWaste(), WasteCards[WasteCount - 1], WasteValues[WasteCount - 1]);
    // The stock top can only be played directly while a refill is pending.
    if (Group5::PelkRefillPending && StockCount > 0)
        fromDeck(PelkStock(), StockCards[StockCount], StockValues[StockCount]);
    for (int s = 1; s <= 8; ++s) {
        const int m = Group5::PelkTopSlot(s);
        // Columns that are empty or ace-based are never taken as sources.
        if (m == 0 || Group5::PelkAceBase[s])
            continue;
        for (int h = 1; h <= 8; ++h) {
            const int n = Group5::PelkTopSlot(h);
            if (h == s || n == 0 || PileCards[s][m].suit() != PileCards[h][n].suit())
                continue;
            if (Group5::PelkAceBase[h] ? PileValues[s][m] == PileValues[h][n] + 1
                                       : PileValues[s][1] + 1 == PileValues[h][n])
                out.push_back({PelkColumn(s), PelkColumn(h)});
        }
    }
    // The stock click is offered only with no refill pending, and only while cards remain or the
    // pass count is 2 or less.
    if (!Group5::PelkRefillPending && (StockCount > 0 || PassCount <= 2))
        out.push_back({PelkStock(), PelkStock()});
    return out;
}

void PelkAdapt(TSoakGame& g)
{
    g.otherImageX = DeckImageX;
    // The deck image is a second widget; the driver sends the points carrying DeckImageX to it.
    g.otherImage = [] { return static_cast<QWidget*>(Form1->ImageKoloda); };
    // The game shows its result on its own board.
    g.endWindow.clear();
    // The rank question: a rank of the selected column, all of it, or cancel.
    g.onDialog = [rng = std::make_shared<std::mt19937>(17u)](QDialog&) {
        std::vector<int> answers{0, 13};
        // Besides 0 and 13, the answers include the value of every card of value 1 or more in the
        // selected column, when that column is one of the eight.
        if (SelectedPile >= 1 && SelectedPile <= 8)
            for (int s = 1; s <= 13; ++s)
                if (IsCard(PileCards[SelectedPile][s]) && PileValues[SelectedPile][s] >= 1)
                    answers.push_back(PileValues[SelectedPile][s]);
        FQuest::QuestAnswer = answers[std::uniform_int_distribution<std::size_t>(0, answers.size() - 1)(*rng)];
        // Returning 1 makes the handler answer the dialog.
        return 1;
    };
    // A sequence on a foundation is its thirteen cards.
    g.census = [census = g.census] {
        std::vector<TPlace> out = census();
        for (int f = 1; f <= 8; ++f) {
            const char suit = Group5::PelkFoundationSuits[f];
            if (suit == '#')
                continue;
            for (int v = 0; v <= 12; ++v)
                out.push_back({"sequence", f, v + 1,
                               CardKey(TCardCode(cards::RankOrder[v == 0 ? 12 : v - 1], suit)), v});
        }
        return out;
    };
}

// In Uncle Pelk, the top slot number is the column's card count.
int PelkColumnCards(int p) { return Group5::PelkTopSlot(p); }

// ---- Daemon ----

int DemonSlotY(int row) { return ColumnTop + (row - 1) * DemonReserveStep; }

bool DemonOrdered(int c, int row)
{
    // A run from `row` to the top can be lifted only if each card fits onto the one below it under
    // the tableau rule.
    for (int k = row + 1; k <= Group5::TopSlot5(c); ++k)
        if (!Group5::DemonFitsTableau(PileCards[c][k], PileValues[c][k], PileCards[c][k - 1], PileValues[c][k - 1]))
            return false;
    return true;
}

bool DemonFoundationTakes(int f, const TCardCode& card, int value)
{
    const int top = Group5::FoundationTop5(f);
    // An empty foundation takes only a real card of value 0; a started one takes cards under the
    // foundation rule until it has 13.
    if (top == 0)
        return value == 0 && IsCard(card);
    return top < 13 && Group5::DemonFitsFoundation(card, value, FoundationCards[f][top], FoundationValues[f][top]);
}

bool DemonColumnTakes(int c, const TCardCode& card, int value)
{
    const int top = Group5::TopSlot5(c);
    return top == 0 || Group5::DemonFitsTableau(card, value, PileCards[c][top], PileValues[c][top]);
}

QPoint DemonColumnPoint(int c)
{
    const int top = Group5::TopSlot5(c);
    // An empty column is aimed at its first row.
    return Centre(ColumnX[c], DemonSlotY(std::max(1, top)));
}

std::vector<QPoint> DemonTargets()
{
    std::vector<QPoint> t;
    for (int c = 1; c <= 4; ++c) {
        t.push_back(DemonColumnPoint(c));
        // Every covered row gets a point in the middle of its visible strip, so the driver can
        // also press lower in a run.
        for (int row = 1; row < Group5::TopSlot5(c); ++row)
            t.push_back({ColumnX[c] + CardWidth / 2, DemonSlotY(row) + DemonReserveStep / 2});
        t.push_back(Centre(FoundationX[c], FoundationY));
    }
    for (int i = 0; i < 5; ++i)
        t.push_back(Centre(AuxPile2X, AuxPile2Y));
    t.push_back(Centre(AuxPile1X, AuxPile1Y));
    if (DemonReserveCount >= 1 && DemonReserveCount <= 13)
        t.push_back(Centre(DemonReserveX, DemonReserveY[DemonReserveCount]));
    return t;
}

std::vector<std::pair<QPoint, QPoint>> DemonMoves()
{
    std::vector<std::pair<QPoint, QPoint>> toFoundation;
    std::vector<std::pair<QPoint, QPoint>> toColumn;
    for (int c = 1; c <= 4; ++c) {
        const int top = Group5::TopSlot5(c);
        for (int row = 1; row <= top; ++row) {
            if (!DemonOrdered(c, row))
                continue;
            // The top card is pressed at its centre; a deeper row is pressed in its visible strip,
            // lifting the run from that row up.
            const QPoint press = row == top ? DemonColumnPoint(c)
                                            : QPoint(ColumnX[c] + CardWidth / 2, DemonSlotY(row) + DemonReserveStep / 2);
            // Only the top card can go to a foundation; any ordered run can go to another column.
            if (row == top)
                for (int f = 1; f <= 4; ++f)
                    if (DemonFoundationTakes(f, PileCards[c][row], PileValues[c][row]))
                        toFoundation.push_back({press, Centre(FoundationX[f], FoundationY)});
            // A whole column onto an empty one changes nothing worth playing.
            for (int q = 1; q <= 4; ++q)
                if (q != c && !(row == 1 && Group5::TopSlot5(q) == 0)
                    && DemonColumnTakes(q, PileCards[c][row], PileValues[c][row]))
                    toColumn.push_back({press, DemonColumnPoint(q)});
        }
    }
    if (WasteCount >= 2) {
        const TCardCode& card = WasteCards[WasteCount - 1];
        const int value = WasteValues[WasteCount - 1];
        const QPoint press = Centre(AuxPile1X, AuxPile1Y);
        for (int f = 1; f <= 4; ++f)
            if (DemonFoundationTakes(f, card, value))
                toFoundation.push_back({press, Centre(FoundationX[f], FoundationY)});
        for (int q = 1; q <= 4; ++q)
            if (DemonColumnTakes(q, card, value))
                toColumn.push_back({press, DemonColumnPoint(q)});
    }
    // The reserve top can go to a column but is never offered to a foundation.
    if (DemonReserveCount >= 1 && DemonReserveCount <= 13) {
        const QPoint press = Centre(DemonReserveX, DemonReserveY[DemonReserveCount]);
        for (int q = 1; q <= 4; ++q)
            if (DemonColumnTakes(q, DemonReserveCards[DemonReserveCount], DemonReserveValues[DemonReserveCount]))
                toColumn.push_back({press, DemonColumnPoint(q)});
    }
    // The stock click stays on offer while the stock has cards or the pass count is 2 or less.
    if (StockCount > 0 || PassCount <= 2) {
        const QPoint stock = Centre(AuxPile2X, AuxPile2Y);
        toFoundation.push_back({stock, stock});
    }
    toFoundation.insert(toFoundation.end(), toColumn.begin(), toColumn.end());
    return toFoundation;
}

// Column runs are carried by drag in every mode; waste and reserve go by two clicks.
bool DemonDragsFrom(const QPoint& press)
{
    int pile = 0, row = 0, kind = 0;
    // DemonHitTest fills in pile, row and kind for the point; only the kind is used here.
    Group5::DemonHitTest(press.x(), press.y(), pile, row, kind);
    return kind == Group5::DemonColumn;
}

// ---- Clover ----

bool CloverFoundationTakes(int f, const TCardCode& card, int value)
{
    const int top = Group5::FoundationTop5(f);
    // No Clover foundation takes a card when empty; a started one takes the next value of its suit
    // until it has 13.
    return top > 0 && top < 13 && card.suit() == FoundationCards[f][top].suit() && value - 1 == FoundationValues[f][top];
}

std::vector<QPoint> CloverTargets()
{
    std::vector<QPoint> t;
    for (int n = 1; n <= 16; ++n) {
        t.push_back(Centre(Group5::KleverPileX(n), Group5::KleverTopY(n)));
        // The second point is near the top-left of each pile's first slot; piles 1-8 use the first
        // row, PosY[1], and piles 9-16 the second, PosY[2].
        t.push_back({Group5::KleverPileX(n) + 4, (n <= 8 ? PosY[1] : PosY[2]) + 4});
    }
    for (int f = 1; f <= 4; ++f)
        t.push_back(Centre(FoundationX[f], FoundationY));
    return t;
}

std::vector<std::pair<QPoint, QPoint>> CloverMoves()
{
    std::vector<std::pair<QPoint, QPoint>> toFoundation;
    std::vector<std::pair<QPoint, QPoint>> toFan;
    for (int n = 1; n <= 16; ++n) {
        const int top = Group5::TopSlot5(n);
        if (top == 0)
            continue;
        const QPoint press = Centre(Group5::KleverPileX(n), Group5::KleverTopY(n));
        for (int f = 1; f <= 4; ++f)
            if (CloverFoundationTakes(f, PileCards[n][top], PileValues[n][top]))
                toFoundation.push_back({press, Centre(FoundationX[f], FoundationY)});
        for (int q = 1; q <= 16; ++q) {
            const int qt = Group5::TopSlot5(q);
            // Clover piles take cards only when not empty, under KleverFits.
            if (q != n && qt > 0
                && Group5::KleverFits(PileCards[n][top], PileValues[n][top], PileCards[q][qt], PileValues[q][qt]))
                toFan.push_back({press, Centre(Group5::KleverPileX(q), Group5::KleverTopY(q))});
        }
    }
    toFoundation.insert(toFoundation.end(), toFan.begin(), toFan.end());
    return toFoundation;
}

// ---- Miss Milligan ----

int MissSlotY(int c, int slot) { return PosY[1] + ColumnStep[c] * (slot - 1); }

// The top card is at slot PileCounts - 1, which is PileCounts - 2 steps below PosY[1].
QPoint MissTopPoint(int c) { return Centre(PosX[c], PosY[1] + ColumnStep[c] * (PileCounts[c] - 2)); }

bool MissOrdered(int c, int row)
{
    const int top = Group5::TopSlot5(c);
    // A run longer than 13 cards is never offered.
    if (top - row + 1 > 13)
        return false;
    // Each card from `row` up must fit on the one below it; the Daemon tableau rule is used here
    // as well.
    for (int k = row; k < top; ++k)
        if (!Group5::DemonFitsTableau(PileCards[c][k + 1], PileValues[c][k + 1], PileCards[c][k], PileValues[c][k]))
            return false;
    return true;
}

std::vector<QPoint> MissTargets()
{
    std::vector<QPoint> t;
    for (int c = 1; c <= 10; ++c) {
        t.push_back(MissTopPoint(c));
        for (int row = 1; row < Group5::TopSlot5(c); ++row)
            t.push_back({PosX[c] + CardWidth / 2, MissSlotY(c, row) + ColumnStep[c] / 2});
    }
    for (int f = 1; f <= 8; ++f)
        t.push_back(Centre(FoundationX[f], FoundationY));
    for (int i = 0; i < 3; ++i)
        t.push_back(Centre(AuxPile2X, AuxPile2Y));
    return t;
}

std::vector<std::pair<QPoint, QPoint>> MissMoves()
{
    std::vector<std::pair<QPoint, QPoint>> toFoundation;
    std::vector<std::pair<QPoint, QPoint>> toColumn;
    for (int c = 1; c <= 10; ++c) {
        const int top = Group5::TopSlot5(c);
        for (int row = 1; row <= top; ++row) {
            if (!MissOrdered(c, row))
                continue;
            const QPoint press = row == top ? MissTopPoint(c)
                                            : QPoint(PosX[c] + CardWidth / 2, MissSlotY(c, row) + ColumnStep[c] / 2);
            if (row == top)
                for (int f = 1; f <= 8; ++f)
                    if (Group5::MissFitsFoundation(PileCards[c][row], f))
                        toFoundation.push_back({press, Centre(FoundationX[f], FoundationY)});
            for (int d = 1; d <= 10; ++d) {
                const int dt = Group5::TopSlot5(d);
                const int n = top - row + 1;
                // A whole column is not moved to an empty one, and no move may leave the target
                // column with more than 30 cards.
                if (d == c || (row == 1 && dt == 0) || dt + n > 30)
                    continue;
                // An empty target is passed to MissFits as cards::Empty, so that rule decides what
                // an empty column takes.
                if (Group5::MissFits(PileCards[c][row], dt == 0 ? cards::Empty : PileCards[d][dt]))
                    toColumn.push_back({press, MissTopPoint(d)});
            }
        }
    }
    if (StockCount > 0) {
        const QPoint stock = Centre(AuxPile2X, AuxPile2Y);
        toFoundation.push_back({stock, stock});
    }
    toFoundation.insert(toFoundation.end(), toColumn.begin(), toColumn.end());
    return toFoundation;
}

// ---- Crescent and Open Crescent ----

bool CrescentFoundationTakes(int f, const TCardCode& card, int value)
{
    const int top = Group5::FoundationTop5(f);
    return top > 0 && top < 13 && card.suit() == FoundationCards[f][top].suit()
        && value + (f <= 4 ? 1 : -1) == FoundationValues[f][top];
}

QPoint CrescentTop(int p) { return Centre(Group5::CrescentTopX(p), Group5::CrescentTopY(p)); }

std::vector<QPoint> CrescentTargets()
{
    std::vector<QPoint> t;
    for (int p = 1; p <= 16; ++p) {
        t.push_back(CrescentTop(p));
        t.push_back({Group5::CrescentTopX(p) + 3, Group5::CrescentTopY(p) + 3});
    }
    for (int f = 1; f <= 8; ++f)
        t.push_back(Centre(FoundationPosX[f], FoundationPosY[f]));
    return t;
}

std::vector<std::pair<QPoint, QPoint>> CrescentMoves()
{
    std::vector<std::pair<QPoint, QPoint>> toFoundation;
    std::vector<std::pair<QPoint, QPoint>> toPile;
    for (int p = 1; p <= 16; ++p) {
        const int top = Group5::TopSlot5(p);
        if (top == 0)
            continue;
        const TCardCode& card = PileCards[p][top];
        const int value = PileValues[p][top];
        for (int f = 1; f <= 8; ++f)
            if (CrescentFoundationTakes(f, card, value))
                toFoundation.push_back({CrescentTop(p), Centre(FoundationPosX[f], FoundationPosY[f])});
        for (int q = 1; q <= 16; ++q) {
            const int qt = Group5::TopSlot5(q);
            // Crescent piles take a card of the same suit whose value differs from their top by
            // one, up or down.
            if (q != p && qt > 0 && card.suit() == PileCards[q][qt].suit() && std::abs(value - PileValues[q][qt]) == 1)
                toPile.push_back({CrescentTop(p), CrescentTop(q)});
        }
    }
    toFoundation.insert(toFoundation.end(), toPile.begin(), toPile.end());
    return toFoundation;
}

// Slots 1..filled hold cards and every other slot of the area none.
template <typename Cards>
bool Exactly(const Cards& a, int size, int filled)
{
    // Slot s must hold a card exactly when s is filled or lower, so a gap below `filled` or a card
    // above it both fail; a `filled` of 0 needs the whole area empty.
    for (int s = 1; s <= size; ++s)
        if (IsCard(a[s]) != (s <= filled))
            return false;
    return true;
}

} // namespace

const std::vector<TGroup5Soak>& Group5SoakGames()
{
    // Built once on first call; each entry names the engine's game, a label, the column count and
    // fan-step function, the foundation count, the flags and callbacks for its parts, and the
    // targets and moves above.
    static const std::vector<TGroup5Soak> games = {
        {Group5::FortyThieves, "FortyThieves", 10, Group5::FortyThievesFanStep, 8, false, true, true,
         FortyThievesTargets, FortyThievesMoves},
        [] {
            // Daemon carries its 13-slot reserve and drags only when the press lands on a column.
            TGroup5Soak e{Group5::Daemon, "Daemon", 4, nullptr, 4, false, true, true, DemonTargets, DemonMoves};
            e.demonReserve = true;
            e.dragsFrom = DemonDragsFrom;
            return e;
        }(),
        [] {
            TGroup5Soak e{Group5::Clover, "Clover", 16, Group5::KleverFanStep, 4, false, false, false,
                          CloverTargets, CloverMoves};
            // Clover, like both Crescents, expects an action button when no move is left.
            e.buttonWhenNoMove = true;
            return e;
        }(),
        [] {
            TGroup5Soak e{Group5::Miss, "MissMilligan", 10, Group5::MissFanStep, 8, false, true, false,
                          MissTargets, MissMoves};
            // Miss Milligan drags in every move mode, and its end test is skipped right after the
            // stock deals.
            e.stockDealSkipsEndTest = true;
            e.dragsInEveryMode = true;
            return e;
        }(),
        [] {
            TGroup5Soak e{Group5::Crescent, "Crescent", 16, GameState::CrescentFanStep, 8, false, false, false,
                          CrescentTargets, CrescentMoves};
            e.downFoundations = 4;
            e.buttonWhenNoMove = true;
            return e;
        }(),
        [] {
            TGroup5Soak e{Group5::OpenCrescent, "OpenCrescent", 16, GameState::CrescentFanStep, 8, false, false, false,
                          CrescentTargets, CrescentMoves};
            e.downFoundations = 4;
            e.buttonWhenNoMove = true;
            return e;
        }(),
        {Group5::BusyAces, "BusyAces", 0, nullptr, 8, false, true, true, BusyAcesTargets, BusyAcesMoves,
         BusyAcesFanCards, 0, 0, BusyAcesEnds},
        {Group5::Lucie, "Lucie", 0, nullptr, 4, false, false, false, LucieTargets, LucieMoves, LucieFanCards, 0, 0,
         LucieEnds},
        {Group5::UnclePelk, "UnclePelk", 8, nullptr, 0, false, true, true, PelkTargets, PelkMoves, nullptr, 0, 0,
         nullptr, PelkColumnCards, PelkAdapt},
        {Group5::Alzhir, "Alzhir", 8, GameState::AlzhirFanStep, 8, false, true, false, AlzhirTargets, AlzhirMoves, nullptr, 6, 5,
         nullptr},
    };
    return games;
}

TSoakGame SoakGroup5(const TGroup5Soak& e)
{
    TSoakGame g;
    // The stock before the last event, and whether that event dealt from it.
    auto stockSeen = std::make_shared<std::pair<int, bool>>(0, false);

    g.deal = [stockSeen] {
        // Player slot 6 is used for every deal, the same slot the round tests use for a deal
        // without a club entry.
        PlayerSlot = 6;
        Group5::NewDeal5(false);
        // A deal that does not leave phase 1 fails; Button7 then begins the round, and the deal
        // counts only if this reaches phase 2.
        if (RoundPhase != 1)
            return false;
        RoundStart::Button7Click(*Form1);
        *stockSeen = {StockCount, false};
        return RoundPhase == 2;
    };

    g.census = [] {
        std::vector<TPlace> out;
        // Room for every slot the loops below add, plus a 13-card run or a single card in hand.
        out.reserve(16 * 104 + 4 * 6 * 15 + 8 * 49 + 2 * 104 + 6 * 16 + 13 + 14);
        auto add = [&](const char* area, int index, int slot, const TCardCode& c, int value) {
            out.push_back({area, index, slot, CardKey(c), value});
        };
        for (int p = 1; p <= 16; ++p)
            for (int s = 1; s <= 104; ++s)
                add("pile", p, s, PileCards[p][s], PileValues[p][s]);
        for (int r = 1; r <= 4; ++r)
            for (int p = 1; p <= 6; ++p)
                for (int s = 1; s <= 15; ++s)
                    add("fan", r * 10 + p, s, PileCards2[r][p][s], PileValues2[r][p][s]);
        for (int f = 1; f <= 8; ++f)
            for (int s = 1; s <= 49; ++s)
                add("foundation", f, s, FoundationCards[f][s], FoundationValues[f][s]);
        for (int s = 1; s <= 104; ++s)
            add("stock", 0, s, StockCards[s], StockValues[s]);
        for (int s = 1; s <= 104; ++s)
            add("waste", 0, s, WasteCards[s], WasteValues[s]);
        for (int r = 1; r <= 6; ++r)
            for (int s = 1; s <= 16; ++s)
                add("reserve", r, s, AlzhirReserveCards[r][s], AlzhirReserveValues[r][s]);
        for (int s = 1; s <= 13; ++s)
            add("daemon reserve", 0, s, DemonReserveCards[s], DemonReserveValues[s]);
        // The hand: a lifted run in the run buffer, a single dragged card in TargetCard.
        if (DragActive) {
            bool run = false;
            for (int s = 1; s <= 13; ++s)
                run = run || IsCard(DragCards[s]);
            if (run)
                for (int s = 1; s <= 13; ++s)
                    add("run", 0, s, DragCards[s], DragValues[s]);
            else
                add("hand", 0, 0, TargetCard, TargetValue);
        }
        return out;
    };

    g.check = [e, stockSeen]() -> QString {
        // Runs first on each check: it records whether the stock shrank since the last check, then
        // stores the new size for the next one.
        stockSeen->second = StockCount < stockSeen->first;
        stockSeen->first = StockCount;
        for (int p = 1; p <= 16; ++p) {
            // Columns beyond the game's count must be empty; the rest hold the count given by the
            // game's own callback, or PileCounts minus one.
            const int n = p > e.columns ? 0 : e.columnCards ? e.columnCards(p) : PileCounts[p] - 1;
            if (n < 0 || n > 104 || !Exactly(PileCards[p], 104, n))
                return p <= e.columns ? QStringLiteral("column %1 does not hold exactly its %2 cards (count %3)")
                                            .arg(p)
                                            .arg(n)
                                            .arg(PileCounts[p])
                                      : QStringLiteral("column %1, which the game does not have, holds a card").arg(p);
            // Outside a drag, each column's step must equal what the game's fan-step function
            // gives now.
            if (e.fanStep && p <= e.columns && !DragActive && ColumnStep[p] != e.fanStep(p))
                return QStringLiteral("column %1 has step %2, its fan step is %3").arg(p).arg(ColumnStep[p]).arg(e.fanStep(p));
        }
        for (int r = 1; r <= 4; ++r)
            for (int p = 1; p <= 6; ++p) {
                // Only games with a fan callback may hold cards in the 4 x 6 fan grid.
                const int n = e.fanCards ? e.fanCards(r, p) : 0;
                if (n < 0 || n > 15 || !Exactly(PileCards2[r][p], 15, n))
                    return e.fanCards ? QStringLiteral("fan %1/%2 does not hold exactly its %3 cards").arg(r).arg(p).arg(n)
                                      : QStringLiteral("fan %1/%2, which the game does not have, holds a card").arg(r).arg(p);
            }
        for (int f = 1; f <= 8; ++f) {
            const int n = f <= e.foundations ? FoundationCounts[f] - 1 : 0;
            if (n < 0 || n > 13 || !Exactly(FoundationCards[f], 49, n))
                return f <= e.foundations ? QStringLiteral("foundation %1 does not hold exactly its %2 cards").arg(f).arg(n)
                                          : QStringLiteral("foundation %1, which the game does not have, holds a card").arg(f);
            // A foundation builds down when all of them do, when its index is within
            // downFoundations, or when it is at or past firstFoundationDown; a down foundation
            // must start at value 12, an up one at 0.
            const bool down = e.foundationsDown || f <= e.downFoundations
                || (e.firstFoundationDown != 0 && f >= e.firstFoundationDown);
            const int first = down ? 12 : 0;
            if (n >= 1 && FoundationValues[f][1] != first)
                return QStringLiteral("foundation %1 starts with value %2").arg(f).arg(FoundationValues[f][1]);
            // Each later slot must keep the first card's suit and move one value in the
            // foundation's direction.
            for (int s = 2; s <= n; ++s)
                if (FoundationCards[f][s].suit() != FoundationCards[f][1].suit()
                    || int(FoundationValues[f][s]) - int(FoundationValues[f][s - 1]) != (down ? -1 : 1))
                    return QStringLiteral("foundation %1 is out of suit order at slot %2").arg(f).arg(s);
        }
        // The stock counts its cards, the waste cards + 1.
        const int stock = e.stock ? StockCount : 0;
        if (stock < 0 || stock > 104 || !Exactly(StockCards, 104, stock))
            return QStringLiteral("the stock does not hold exactly its %1 cards").arg(StockCount);
        const int waste = e.waste ? WasteCount - 1 : 0;
        if (waste < 0 || waste > 104 || !Exactly(WasteCards, 104, waste))
            return QStringLiteral("the waste does not hold exactly its %1 cards").arg(WasteCount - 1);
        for (int r = 1; r <= 6; ++r) {
            const int n = r <= e.reserves ? AlzhirReserveCounts[r] - 1 : 0;
            if (n < 0 || n > 16 || !Exactly(AlzhirReserveCards[r], 16, n))
                return r <= e.reserves ? QStringLiteral("reserve %1 does not hold exactly its %2 cards").arg(r).arg(n)
                                       : QStringLiteral("reserve %1, which the game does not have, holds a card").arg(r);
        }
        const int reserve = e.demonReserve ? DemonReserveCount : 0;
        if (reserve < 0 || reserve > 13 || !Exactly(DemonReserveCards, 13, reserve))
            return e.demonReserve ? QStringLiteral("the Daemon reserve does not hold exactly its %1 cards").arg(reserve)
                                  : QStringLiteral("the Daemon reserve holds a card in a game without it");
        // An active drag must always have a real card in TargetCard.
        if (DragActive && !IsCard(TargetCard))
            return QStringLiteral("a drag is active with no card in the hand");
        // An empty string means every check passed.
        return {};
    };

    g.targets = e.targets;
    g.moves = e.moves;
    g.buttons = soak::ActionButtonPresses;
    g.softlock = [moves = e.moves]() -> QString {
        // A click selection is taken back by clicking it again, which frees the give-up.
        if (!moves().empty() || StockCount > 0 || Form1->Button8->isEnabled() || SelectedPile != 0)
            return {};
        return QStringLiteral("no move, no stock and no action button");
    };
    g.dragsInEveryMode = e.dragsInEveryMode;
    if (e.dragsFrom)
        g.dragsFrom = e.dragsFrom;
    g.buttonWhenNoMove = e.buttonWhenNoMove;
    g.endTestHolds = [endTest = e.endTest, skipAfterDeal = e.stockDealSkipsEndTest, stockSeen] {
        // For games that skip the end test after a stock deal, the test does not hold right after
        // the stock shrank.
        if (skipAfterDeal && stockSeen->second)
            return false;
        if (endTest)
            return endTest();
        int count = 0;
        // With no game-specific test, the end test holds when the game is won or CountMoves5
        // returns true.
        return Group5::IsGameWon5() || Group5::CountMoves5(count);
    };
    // The engine's module variables beside the table-state globals.
    g.keepState = [] {
        // Copies the current values of these variables and returns a closure that writes them all
        // back; the driver can take a snapshot before a step and restore it afterwards.
        return [aceBase = Group5::PelkAceBase, waiting = Group5::PelkColumnWaiting,
                refill = Group5::PelkRefillPending, suits = Group5::PelkFoundationSuits,
                dragKind = Group5::DemonDragKind, dragColumn = Group5::DemonDragColumn] {
            Group5::PelkAceBase = aceBase;
            Group5::PelkColumnWaiting = waiting;
            Group5::PelkRefillPending = refill;
            Group5::PelkFoundationSuits = suits;
            Group5::DemonDragKind = dragKind;
            Group5::DemonDragColumn = dragColumn;
        };
    };
    if (e.adapt)
        e.adapt(g);
    g.paintTable = Group5::PaintTable5;
    return g;
}

} // namespace soak
