// Clover played through real mouse events on the offscreen table: moves by suit, the
// redeal offer and the redeal, a first deal without a move, the ends.
#include "Group5Play.h"

#include "games/group5/Qyv_48_Klever.h"
#include "games/group5/Qyv_Help2_5_Play.h"

using namespace GameState;
using namespace Group5;
using Scaling::Scaled;

namespace {

class CloverPlay : public g5test::Group5Play {
protected:
    // Deals Clover in the given move mode; `Play` later reads the mode back from
    // `Settings::MoveMode`, so every test deals before it plays.
    void Deal(int mode) { Group5Play::Deal(Clover, mode); }
    // The four Aces on their foundations, every fan empty.
    static void Bare()
    {
        // Clears the table, then puts one Ace on each of foundations 1-4. Tests then lay only the
        // higher cards they need.
        Empty();
        g5test::SetFoundation(1, {"Тч"});
        g5test::SetFoundation(2, {"Тб"});
        g5test::SetFoundation(3, {"Тк"});
        g5test::SetFoundation(4, {"Тп"});
    }
    // Each fan gets its step from `KleverFanStep` before it is redrawn. The cards were placed
    // straight into the arrays, so without this the drawn spread would not match the counts.
    static void Paint()
    {
        for (int n = 1; n <= 16; ++n) {
            ColumnStep[n] = KleverFanStep(n);
            RedrawColumn5(n, 0);
        }
        for (int f = 1; f <= 4; ++f)
            RedrawFoundation5(f);
    }
    // The centre of fan n's top card, where every click, drag and double click on that fan starts.
    static QPoint TopOf(int n) { return Mid(KleverPileX(n), KleverTopY(n)); }
    static QPoint Foundation(int f) { return Mid(FoundationX[f], FoundationY); }
    // A move by two clicks (modes 0 and 1) or by drag (mode 2).
    void Play(QPoint from, QPoint to)
    {
        // Mode 2 plays by drag. Modes 0 and 1 play by two clicks, select then target.
        if (Settings::MoveMode == 2) {
            Drag(from, to);
        } else {
            Click(from);
            Click(to);
        }
    }
    // A `PileCounts` entry is one more than the cards it holds: an empty fan is 1 and a fan of
    // three is 4. Each fan therefore adds its count minus one.
    static int CardsInFans()
    {
        int n = 0;
        for (int p = 1; p <= 16; ++p)
            n += PileCounts[p] - 1;
        return n;
    }
};

// A fan of the upper row repainted after the one under it leaves that fan's top edge.
TEST_F(CloverPlay, AnUpperFanRepaintedLeavesTheFanBelowAsAFreshPaint)
{
    // Fans 1 and 8 are each redrawn alone and the shown table is copied. The whole table is then
    // repainted, and "none" means no pixel differs between the two images.
    Deal(0);
    for (int n : {1, 8}) {
        SCOPED_TRACE(n);
        RedrawColumn5(n, 0);
        const QImage live = Shown().copy();
        PaintTable5();
        EXPECT_EQ(Text(Difference(live, Shown())), "none");
    }
}

// Round-robin by `i % 16 + 1`: fans 1-4 get two cards each and fans 5-16 one each. After
// `KleverRedeal` the expected counts are three cards in fans 1-6 (18) and two in fan 7, making 20
// in all. Fan 7's two-card fan is expected to have step `Scaled(17)`.
TEST_F(CloverPlay, ARedealOfTwentyCardsFillsSixFansAndTwoCardsOfTheSeventh)
{
    Deal(2);
    Bare();
    const char* cards[20] = {"2ч", "3ч", "4ч", "5ч", "6ч", "7ч", "8ч", "9ч", "1ч", "Вч",
                             "2п", "3п", "4п", "5п", "6п", "7п", "8п", "9п", "1п", "Вп"};
    for (int i = 0; i < 20; ++i) {
        const int n = i % 16 + 1;
        LayOnPile5(n, {g5test::Cd(cards[i]), g5test::ValueOf(g5test::Cd(cards[i]))});
    }
    KleverRedeal();
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(PileCounts[n], n <= 6 ? 4 : n == 7 ? 3 : 1) << n;
    EXPECT_EQ(CardsInFans(), 20);
    EXPECT_EQ(ColumnStep[7], Scaled(17));
    EXPECT_FALSE(Form1->Button8->isEnabled());
}

TEST_F(CloverPlay, OnlyTheSameSuitOneHigherTakesACardAndAFullFoundationSoundsStopka)
{
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Deal(mode);
        Bare();
        // Fan 2 ends on "6б" and fan 3 on "6ч". Only the move from fan 1's "5ч" to fan 3 is meant
        // to succeed.
        g5test::SetPile(1, {"9б", "5ч"});
        g5test::SetPile(2, {"6б"});
        g5test::SetPile(3, {"9к", "6ч"});
        g5test::SetPile(4, {"Кп"});
        g5test::SetPile(5, {"8к", "9п"});
        // Foundation 4 is filled up to "Дп", so "Кп" from fan 4 makes it 14, the Ace plus twelve
        // plus the count offset.
        for (const char* c : {"2п", "3п", "4п", "5п", "6п", "7п", "8п", "9п", "1п", "Вп", "Дп"})
            LayOnFoundation5(4, {g5test::Cd(c), g5test::ValueOf(g5test::Cd(c))});
        Paint();
        Play(TopOf(1), TopOf(2)); // a red five on a red six of another suit
        EXPECT_EQ(PileCounts[2], 2);
        // In the click modes the refused move leaves fan 1 selected, and this click drops the
        // selection.
        if (mode != 2)
            Click(TopOf(1)); // the selection taken back
        Play(TopOf(1), TopOf(3));
        EXPECT_EQ(PileCards[3][3], g5test::Cd("5ч"));
        EXPECT_EQ(MoveCounter, 1);
        // Clears the sound log so the check below sees only the sounds of the foundation move.
        Sounds();
        Play(TopOf(4), Foundation(4));
        EXPECT_EQ(FoundationCounts[4], 14);
        EXPECT_TRUE(Sounds().contains("WavStopka"));
        EXPECT_EQ(MoveCounter, 2);
    }
}

TEST_F(CloverPlay, AMoveThatLeavesNoMoveOffersTheRedealInTheFirstTwoDeals)
{
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Celebration::StopWinBalloons();
        Deal(mode);
        Bare();
        g5test::SetPile(1, {"Кч", "2ч"});
        g5test::SetPile(2, {"Кб", "7к"});
        g5test::SetPile(3, {"3п", "4к"});
        Paint();
        // After "2ч" goes home no move is left. Exactly one "WavStopka" is expected, and Button8
        // turns into the reshuffle offer.
        Play(TopOf(1), Foundation(1));
        EXPECT_EQ(Sounds().split(' ').filter(QStringLiteral("WavStopka")).size(), 1);
        EXPECT_TRUE(Form1->Button8->isEnabled());
        EXPECT_EQ(Form1->Button8->text(), Texts::Tx(Texts::TxtToReshuffle));
        EXPECT_FALSE(GameOver);
        // The second deal too: still an offer, no end.
        PassCount = 2;
        g5test::SetPile(4, {"Кк", "3ч"});
        Paint();
        Play(TopOf(4), Foundation(1));
        EXPECT_TRUE(Sounds().contains("WavStopka"));
        EXPECT_TRUE(Form1->Button8->isEnabled());
        EXPECT_FALSE(GameOver);
    }
}

TEST_F(CloverPlay, ADeadTableAfterTheSecondRedealIsLostInEveryMode)
{
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Deal(mode);
        Bare();
        g5test::SetPile(1, {"Кч", "2ч"});
        g5test::SetPile(2, {"Кб", "7к"});
        Paint();
        // Sets the table as if its redeals were used up, so the same dead-table move must end the
        // round lost.
        PassCount = 3;
        Play(TopOf(1), Foundation(1));
        ExpectRoundEnded(false);
    }
}

TEST_F(CloverPlay, AFirstDealWithoutAMoveOffersTheRedealAtOnce)
{
    Deal(0);
    Bare();
    g5test::SetPile(1, {"Кч", "7п"});
    g5test::SetPile(2, {"Кб", "7к"});
    Paint();
    // Button8 is disabled and `RoundPhase` is set first, so an enabled button afterwards can only
    // come from `Button7Click`'s own dead-table check.
    Form1->Button8->setEnabled(false);
    RoundPhase = 1;
    Sounds();
    RoundStart::Button7Click(*Form1);
    EXPECT_TRUE(Sounds().contains("WavStopka"));
    EXPECT_TRUE(Form1->Button8->isEnabled());
    RoundEnd::Button8Click(*Form1);
    // The redeal taken from the offer advances `PassCount` to 2 and keeps all four fan cards.
    EXPECT_EQ(PassCount, 2);
    EXPECT_EQ(CardsInFans(), 4);
}

TEST_F(CloverPlay, ADropNearItsPlaceReturnsSilentlyAndAFarOneFliesWithCancel)
{
    Deal(2);
    Bare();
    g5test::SetPile(1, {"Кч", "7п"});
    g5test::SetPile(2, {"9б", "7к"});
    Paint();
    // A near drop must add no flight steps and sound only "WavDown". A far drop flies home and
    // sounds "WavCancel". Fan 1 holds two cards throughout.
    const int flights = flightSteps;
    Drag(TopOf(1), TopOf(1) + QPoint(Scaled(20), Scaled(20)));
    EXPECT_EQ(PileCounts[1], 3);
    EXPECT_EQ(flightSteps, flights);
    EXPECT_EQ(Sounds(), "WavDown");
    Drag(TopOf(1), TopOf(1) + QPoint(Scaled(200), Scaled(200)));
    EXPECT_EQ(PileCounts[1], 3);
    EXPECT_GT(flightSteps, flights);
    EXPECT_TRUE(Sounds().contains("WavCancel"));
    EXPECT_EQ(MoveCounter, 0);
}

TEST_F(CloverPlay, ADoubleClickMovesOnlyInDragModeAndWinsWhenEveryFanIsInOrder)
{
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Celebration::StopWinBalloons();
        Deal(mode);
        Bare();
        g5test::SetPile(1, {"9ч", "8ч", "2б"});
        g5test::SetPile(2, {"Кп", "Дп"});
        Paint();
        DoubleClick(TopOf(1));
        // In drag mode the double click sends "2б" home (count 3), and the fans left in order win.
        if (mode == 2) {
            EXPECT_EQ(FoundationCounts[2], 3);
            ExpectRoundEnded(true);
        } else {
            EXPECT_EQ(FoundationCounts[2], 2);
            EXPECT_FALSE(GameOver);
            // The two of diamonds by clicks: then every fan is in order.
            if (SelectedPile == 0)
                Click(TopOf(1));
            Click(Foundation(2));
            ExpectRoundEnded(true);
        }
    }
}

} // namespace
