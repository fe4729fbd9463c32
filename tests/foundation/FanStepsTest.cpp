/*
 * Checks the fan-step functions, and the column steps LayoutTable stores, against fixed pile
 * counts, table sizes and zooms. Each case sets the zoom with ApplyZoomForTest, fills PileCounts,
 * sets CurrentGameId and runs LayoutTable, because the step functions read the PosX, PosY and
 * PileCounts that layout leaves behind. The fixture resets the shared GameState globals before and
 * after every test and restores the 760 x 500 zoom-1 table. FittedFanOffset is checked on its own,
 * as a function of its four arguments.
 */
#include "foundation/FanSteps.h"
#include "foundation/GameState.h"
#include "foundation/Layout.h"

#include <gtest/gtest.h>

using namespace GameState;

namespace {

class FanStepsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGameState(); }
    void TearDown() override
    {
        ResetGameState();
        // The zoom is global state that outlives the fixture, so the design-size table is put back
        // for whichever test runs next.
        ApplyZoomForTest(760, 500, 1.0, true);
    }
    // Lays out `game` at the given size with every pile holding `count` (cards + 1).
    static void layOut(int game, int width, int height, double zoom, int count = 0)
    {
        // The zoom comes first so that the card size and scale are set before LayoutTable reads
        // them.
        ApplyZoomForTest(width, height, zoom, true);
        for (int p = 1; p <= 16; ++p)
            PileCounts[p] = count;
        CurrentGameId = game;
        // Runs after PileCounts is filled, because the layout also stores ColumnStep from the
        // counts, as the stored-steps test below checks.
        LayoutTable();
    }
};

} // namespace

TEST_F(FanStepsTest, CrescentFansStayClosedWhateverTheirSize)
{
    layOut(415, 760, 500, 1.0);
    // The counts run from empty to far more than any fan holds, and the step stays 2 for every one
    // of them.
    for (int count : {0, 1, 7, 20, 97}) {
        for (int pile : {1, 5, 6, 11, 12, 16}) {
            PileCounts[pile] = count;
            EXPECT_EQ(CrescentFanStep(pile), 2) << pile << " count " << count;
        }
    }
}

TEST_F(FanStepsTest, OpenCrescentFansShrinkToTheRoomBesideAndAboveThePiles)
{
    // Zoom 1: the side fans have the 89 pixels left of the first pile, the top fans
    // the room above the third-lowest left pile (y 195).
    const struct {
        int pile;
        int count;
        int step;
    } cases[] = {
        {1, 0, 20},  {1, 1, 20},  {16, 2, 20}, {3, 5, 20},  // fits: 10 + (n - 2) x 20 <= 89
        {3, 6, 18},  {12, 6, 18}, {1, 7, 15},  {16, 13, 7}, // Round(89 / (n - 1))
        {6, 4, 20},  {11, 4, 20},                           // fits: 10 + (n - 2) x 20 + 96 <= 155
        {6, 5, 24},  {8, 7, 16},  {11, 12, 9},              // Round(94 / (n - 1)), 23.5 -> 24
    };
    layOut(416, 760, 500, 1.0);
    // Guards the room figures that the expected steps are built on. If the layout moves these
    // piles, the table above no longer follows.
    ASSERT_EQ(PosX[1], 89);
    ASSERT_EQ(PosY[3], 195);
    for (const auto& c : cases) {
        PileCounts[c.pile] = c.count;
        EXPECT_EQ(CrescentFanStep(c.pile), c.step) << "pile " << c.pile << " count " << c.count;
    }
}

TEST_F(FanStepsTest, AlgerianColumnsShrinkButNeverBelowOnePixel)
{
    const struct {
        double zoom;
        int count;
        int step;
    } cases[] = {
        {1.0, 0, 16}, {1.0, 8, 16}, {1.0, 9, 15}, {1.0, 20, 4}, {1.0, 23, 1},
        {1.0, 24, 1}, {1.0, 53, 1}, {2.0, 8, 32}, {2.0, 9, 30}, {2.0, 23, 2},
        {2.0, 24, 1}, {1.3, 10, 18},
    };
    for (const auto& c : cases) {
        // The layout is redone for each case because the zoom changes. At zoom 2 each step doubles
        // (16 becomes 32, 15 becomes 30), yet 24 cards still fall to the 1-pixel floor.
        layOut(422, 1520, 1000, c.zoom);
        PileCounts[4] = c.count;
        EXPECT_EQ(AlzhirFanStep(4), c.step) << c.zoom << " count " << c.count;
    }
}

TEST_F(FanStepsTest, LayoutStoresTheStepsForThePileCountsStillOnTheTable)
{
    // With every pile holding 7, piles 1-5 and 12-16 store 15 and piles 6-11 store 16, matching
    // the open-fan cases (1, 7, 15) and (8, 7, 16).
    layOut(416, 760, 500, 1.0, 7);
    for (int p = 1; p <= 16; ++p)
        EXPECT_EQ(ColumnStep[p], (p <= 5 || p >= 12) ? 15 : 16) << p;
    layOut(415, 760, 500, 1.0, 7);
    for (int p = 1; p <= 16; ++p)
        EXPECT_EQ(ColumnStep[p], 2) << p;
    layOut(422, 760, 500, 1.0, 12);
    for (int p = 1; p <= 8; ++p)
        EXPECT_EQ(ColumnStep[p], 12) << p;
}

TEST(FittedFanOffset, TheStepShrinksOnlyWhereTheFanWouldRunPastItsRoom)
{
    const struct {
        int step, room, gaps, index, offset;
    } cases[] = {
        {2, 18, 9, 9, 18},   // just fits: the plain step
        {2, 18, 9, 4, 8},
        {2, 18, 15, 15, 18}, // shrunk: the last card ends on the edge
        {2, 18, 15, 1, 1},
        {2, 18, 15, 7, 8},
        {2, 5, 7, 7, 5},
        {2, 5, 7, 3, 2},
        {2, 5, 7, 0, 0},
        {2, 0, 7, 7, 0},     // no room: no fan
        {2, -4, 7, 7, 0},
        {2, 18, 0, 0, 0},    // one card
    };
    // When step x gaps exceeds the room, the offsets spread so that the last index lands on the
    // room. With room 18 and 15 gaps, index 7 gets 8, from 18 x 7 / 15 = 8.4. A room of zero or
    // less gives 0, and so do zero gaps.
    for (const auto& c : cases)
        EXPECT_EQ(FittedFanOffset(c.step, c.room, c.gaps, c.index), c.offset)
            << c.step << " " << c.room << " " << c.gaps << " " << c.index;
}
