/*
 * Carries out play for the five Golf games: a release either moves a fitting face-up grid card
 * onto the waste or turns the top stock card onto it, and then hands a won test and a stuck test
 * to the kit's end test. A rules table keyed by CurrentGameId picks the covering pattern and the
 * repaint choices, and Rules() is looked up on every call. All state lives in GameState: the grid
 * reached through GolfCard2/GolfValue2/GolfFaceUp2, the stock counted by StockCount, and the
 * waste, whose WasteCount is the next free slot. A play empties its place before uncovering, so
 * the emptied place no longer counts as a coverer.
 */
#include "games/group2/Qyv_Golf2.h"

#include "foundation/GameState.h"
#include "foundation/Settings.h"
#include "games/group2/Qyv_Help2_2.h"
#include "games/kit/KitCursors.h"
#include "games/kit/KitEnd.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitTable.h"

#include <QString>
#include <algorithm>

namespace Group2 {

namespace {

using namespace GameState;

// How a place is covered. GolfCoverers2 turns each kind into neighbouring places, and rows with a
// larger k lie in front.
enum class TCover {
    Diagonals, // the two places diagonally in front, in the same layer
    Front,     // the place in front in the same column
    LayerAbove // the four diagonal places in the layer above
};

struct TGolfRules {
    int game;
    TCover cover;
    bool columnRepaint;      // a play repaints only the played card's column
    bool stockRepaintsGrid;  // a stock turn repaints the grid as well
    bool panelBeforeFlight;  // the info panel drawn once more before the flight
};

constexpr TGolfRules kRules[] = {
    {GolfPeak, TCover::Diagonals, false, true, false},
    {GolfThreePeaks, TCover::Diagonals, false, true, false},
    {GolfRug, TCover::Front, true, false, false},
    {GolfDiamond, TCover::Diagonals, false, true, true},
    {GolfBlock, TCover::LayerAbove, false, false, false},
};

// This is a linear search of the table on each call. A game code with no entry gets the first
// entry, the Peak rules.
const TGolfRules& Rules()
{
    for (const TGolfRules& r : kRules)
        if (r.game == CurrentGameId)
            return r;
    return kRules[0];
}

bool InGrid(int p, int k, int l)
{
    // All three coordinates are 1-based. The grid sizes are 0 outside the Golf games, so every
    // place then falls outside.
    return p >= 1 && p <= GolfColumns2() && k >= 1 && k <= GolfRows2() && l >= 1 && l <= GolfLayers2();
}

bool InRect(int x, int y, int left, int top, int width, int height)
{
    // The edges are inclusive, so the hit area is width + 1 by height + 1 pixels: with left 100
    // and width 71, x from 100 to 171 hits.
    return x >= left && x <= left + width && y >= top && y <= top + height;
}

void Refresh()
{
    if (auto* t = Kit::TableImage())
        t->repaintNow();
}

// Only what the play changed: the played card's column in Rug, else the places around
// it (the same pixels as the whole grid's repaint, at a fraction of its cost).
void RepaintGrid(const TGolfPlace& at)
{
    if (Rules().columnRepaint)
        RedrawColumn2(at.p, 0);
    else
        RedrawGolfPlaces2(at.p, at.k);
}

void AddToWaste(const TCardCode& card, Byte value)
{
    // WasteCount is the next free slot (1 for an empty waste), so the card is stored there and the
    // counter moves one on.
    WasteCards[WasteCount] = card;
    WasteValues[WasteCount] = value;
    ++WasteCount;
}

void PlayCard(const TGolfPlace& at)
{
    const TGolfRules& rules = Rules();
    // The card is kept in TargetCard/TargetValue because the flight and the waste still need it
    // after its grid place is emptied.
    TargetCard = GolfCard2(at.p, at.k, at.l);
    TargetValue = GolfValue2(at.p, at.k, at.l);
    GolfCard2(at.p, at.k, at.l) = cards::Empty;
    GolfValue2(at.p, at.k, at.l) = cards::EmptyValue;
    // The first repaint shows the emptied place during the flight. The card joins the waste only
    // after the flight, so the waste is still drawn without it.
    RepaintGrid(at);
    RedrawStockWaste2(0);
    RedrawFoundation2(0);
    if (rules.panelBeforeFlight)
        DrawInfoPanel2();
    // Move modes 1 and 2 fly the card from its grid place to the waste. Any other mode just shows
    // the emptied place at once.
    if (Settings::MoveMode == 1 || Settings::MoveMode == 2)
        Kit::FlyCard(GridX[at.p][at.k], GridY[at.p][at.k], AuxPile1X, AuxPile1Y, TargetCard, 1, 0);
    else
        Refresh();
    AddToWaste(TargetCard, TargetValue);
    // Uncovering must follow the emptying, or GolfCovered2 would still count the played card as a
    // coverer. The second repaint then shows the cards that turned face up.
    GolfUncover2(at);
    RepaintGrid(at);
    RedrawStockWaste2(0);
    Refresh();
    Kit::PlaySound("WavCardUp");
    DrawInfoPanel2();
}

void TurnStock()
{
    // StockCount counts the cards, so the top card sits at slot StockCount. GolfMouseUp calls this
    // only while StockCount is above 0.
    TargetCard = StockCards[StockCount];
    TargetValue = StockValues[StockCount];
    StockCards[StockCount] = cards::Empty;
    StockValues[StockCount] = cards::EmptyValue;
    --StockCount;
    RedrawStockWaste2(0);
    if (Settings::MoveMode == 1 || Settings::MoveMode == 2)
        Kit::FlyCard(AuxPile2X + 12, AuxPile2Y, AuxPile1X, AuxPile1Y, TargetCard, 1, 1);
    AddToWaste(TargetCard, TargetValue);
    // Pile 0 takes the whole-grid branch of RedrawColumn2. Peak, Three Peaks and Diamond repaint
    // the grid here; Rug and Block do not.
    if (Rules().stockRepaintsGrid)
        RedrawColumn2(0, 0);
    RedrawStockWaste2(0);
    DrawInfoPanel2();
    Kit::PlaySound("WavCardUp");
}

} // namespace

bool GolfHolds2(int p, int k, int l)
{
    // Bounds are checked first, so neighbours off the grid, such as a row past the front or a
    // layer above the top, count as empty without touching the arrays.
    return InGrid(p, k, l) && !(GolfCard2(p, k, l) == cards::Empty);
}

int GolfCoverers2(int p, int k, int l, TGolfPlace out[4])
{
    int n = 0;
    // Only places inside the grid are written, so n runs from 0 to 4. Under Diagonals, for
    // example, (5, 3, 1) is covered by (4, 4, 1) and (6, 4, 1), and a front-row place has no
    // coverers.
    auto add = [&](int q, int m, int n2) {
        if (InGrid(q, m, n2))
            out[n++] = {q, m, n2};
    };
    switch (Rules().cover) {
    case TCover::Diagonals:
        add(p - 1, k + 1, l);
        add(p + 1, k + 1, l);
        break;
    case TCover::Front: add(p, k + 1, l); break;
    // In Block, (3, 3, 1) is covered by (2, 2, 2), (4, 2, 2), (2, 4, 2) and (4, 4, 2).
    case TCover::LayerAbove:
        for (int dk : {-1, 1})
            for (int dp : {-1, 1})
                add(p + dp, k + dk, l + 1);
        break;
    }
    return n;
}

bool GolfCovered2(int p, int k, int l)
{
    TGolfPlace by[4];
    const int n = GolfCoverers2(p, k, l, by);
    for (int i = 0; i < n; ++i)
        if (GolfHolds2(by[i].p, by[i].k, by[i].l))
            return true;
    return false;
}

void GolfUncover2(const TGolfPlace& removed)
{
    // The places the removed card covered lie next to it, one row or one layer behind.
    for (int l = std::max(1, removed.l - 1); l <= removed.l; ++l)
        for (int k = std::max(1, removed.k - 1); k <= std::min(GolfRows2(), removed.k + 1); ++k)
            for (int p = std::max(1, removed.p - 1); p <= std::min(GolfColumns2(), removed.p + 1); ++p) {
                TGolfPlace by[4];
                const int n = GolfCoverers2(p, k, l, by);
                bool coveredByRemoved = false;
                for (int i = 0; i < n; ++i)
                    if (by[i].p == removed.p && by[i].k == removed.k && by[i].l == removed.l)
                        coveredByRemoved = true;
                // A neighbour turns face up only when the removed place was one of its coverers
                // and no other coverer still holds a card. The removed place is already empty, so
                // it no longer counts.
                if (coveredByRemoved && !GolfCovered2(p, k, l))
                    GolfFaceUp2(p, k, l) = 1;
            }
}

bool GolfHitTest2(int x, int y, TGolfPlace& at)
{
    // The stock and the waste are painted after the grid: where they overlap its front
    // row (Block on the largest table), a click there is theirs.
    if (InGolfStock2(x, y) || InRect(x, y, AuxPile1X, AuxPile1Y, CardWidth + 12, CardHeight))
        return false;
    // The scan goes on after a hit, by layer, then column, then row. The last match therefore
    // wins: the card in the higher layer, or nearer the front within a column.
    bool found = false;
    for (int l = 1; l <= GolfLayers2(); ++l)
        for (int p = 1; p <= GolfColumns2(); ++p)
            for (int k = 1; k <= GolfRows2(); ++k)
                if (GolfHolds2(p, k, l) && GolfFaceUp2(p, k, l) != 0 &&
                    InRect(x, y, GridX[p][k], GridY[p][k], CardWidth, CardHeight)) {
                    at = {p, k, l};
                    found = true;
                }
    return found;
}

bool GolfPlayable2(const TGolfPlace& at)
{
    return GolfHolds2(at.p, at.k, at.l) && GolfFaceUp2(at.p, at.k, at.l) != 0 &&
           GolfFits2(GolfValue2(at.p, at.k, at.l));
}

bool InGolfStock2(int x, int y)
{
    return InRect(x, y, AuxPile2X, AuxPile2Y, CardWidth + 12, CardHeight);
}

void GolfMouseMove(int X, int Y)
{
    const bool onStock = InGolfStock2(X, Y);
    if (onStock)
        Kit::SetTableHint(QString::number(StockCount));
    else
        Kit::TableHintOff();
    TGolfPlace at;
    // The hand cursor appears exactly where a release would act: on a stock that still has cards,
    // or on a playable grid card.
    const bool hand = (onStock && StockCount >= 1) || (GolfHitTest2(X, Y, at) && GolfPlayable2(at));
    Kit::SetTableCursor(hand ? Kit::CursorHand : Kit::CursorArrow);
}

void GolfMouseUp(int X, int Y)
{
    Kit::RestoreScreenCursor();
    TGolfPlace at;
    bool moved = false;
    if (GolfHitTest2(X, Y, at) && GolfPlayable2(at)) {
        PlayCard(at);
        moved = true;
    } else if (InGolfStock2(X, Y) && StockCount > 0) {
        TurnStock();
        moved = true;
    }
    // The end test runs after every release, whether or not anything moved, and it gets the moved
    // flag. Stuck is CountMoves2's answer, which is true when no move is open and the stock is
    // empty; the count it fills is not used here.
    Kit::TEndTest t;
    t.Won = [] { return IsGameWon2(); };
    t.Stuck = [] {
        int count = 0;
        return CountMoves2(count);
    };
    Kit::RunEndTest(t, moved);
}

} // namespace Group2
