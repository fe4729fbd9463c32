// Painting of the group-2 piles, stacks, grids, flowers and panels on the offscreen table,
// checked against the same pictures drawn one by one on a copy of the background.
#include "Group2TestSupport.h"

#include "foundation/CardDrawing.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Shuffle.h"
#include "platform/Resources.h"
#include "support/PictureFolder.h"

#include <QDir>
#include <QPainter>
#include <gtest/gtest.h>

using namespace GameState;
using namespace Group2;
using namespace group2_test;
using CardDrawing::DrawCardBack;
using CardDrawing::DrawCardFace;

namespace {

// The fixture supplies the offscreen table, a reference canvas painted by hand and Shown(), the
// table's current image. Each test repaints through the module and compares whole images.
class EnginePaint : public TableFixture {};

TEST_F(EnginePaint, FunDeucesPileGrowsUpwardTwoPixelsACard)
{
    Table(FunDeuces);
    // Pile 4 stands at (PosX[2], PosY[1]).
    const int x = PosX[2], y = PosY[1];
    SetPile(4, {"9ч", "8ч", "7ч", "6ч", "5ч"});
    RedrawColumn2(4, 0);
    // The reference is built in the same order as the module paints: the pile's base marker first,
    // then each card 2 pixels higher than the one before.
    DrawFaceAt(x, y, "-*");
    const char* pile[] = {"9ч", "8ч", "7ч", "6ч", "5ч"};
    for (int i = 0; i < 5; ++i)
        DrawFaceAt(x, y - 2 * i, pile[i]);
    EXPECT_EQ(Shown(), reference.image());
    // The top card, 8 pixels above the base, shows its top row there.
    EXPECT_NE(reference.pixel(x + 35, y - 8), Ground);
    EXPECT_EQ(reference.pixel(x + 35, y - 9), Ground);

    // Emptied, the pile shows its marker alone.
    SetPile(4, {});
    RedrawColumn2(4, 0);
    // The reference is cleared back to the background because the emptied pile must wipe the five
    // cards painted before.
    reference.draw(0, 0, CardPictures::TableBackground);
    DrawFaceAt(x, y, "-*");
    EXPECT_EQ(Shown(), reference.image());
}

TEST_F(EnginePaint, FunDeucesWasteThickensEveryTenCardsAndTheStockShowsABackPerTen)
{
    Table(FunDeuces);
    const int wx = PosX[7], wy = PosY[1];
    const char* ten[] = {"Тп", "3ч", "4б", "5к", "6п", "7ч", "8б", "9к", "1п", "Вч"};
    SetWaste({"Тп", "3ч", "4б", "5к", "6п", "7ч", "8б", "9к", "1п", "Вч"});
    RedrawStockWaste2(1);
    DrawFaceAt(wx, wy, "-*");
    for (int i = 1; i <= 10; ++i)
        DrawFaceAt(wx, wy - 2 * (i / 10), ten[i - 1]);
    EXPECT_EQ(Shown(), reference.image());

    const int sx = PosX[7], sy = PosY[3];
    // Backs shown per stock count: 9 gives 1, 10 gives 2 and 25 gives 3, one more than the whole
    // tens. An empty stock shows only its marker.
    for (auto [count, backs] : {std::pair{9, 1}, std::pair{10, 2}, std::pair{0, 0}, std::pair{25, 3}}) {
        SCOPED_TRACE(count);
        SetStockCount(count);
        RedrawStockWaste2(2);
        reference.draw(0, 0, CardPictures::TableBackground);
        DrawFaceAt(wx, wy, "-*");
        for (int i = 1; i <= 10; ++i)
            DrawFaceAt(wx, wy - 2 * (i / 10), ten[i - 1]);
        // The stock marker is painted every time, and the backs are stacked 2 pixels upward over
        // it.
        DrawFaceAt(sx, sy, "-n");
        for (int b = 0; b < backs; ++b)
            DrawCardBack(sx, sy - 2 * b, reference);
        EXPECT_EQ(Shown(), reference.image());
    }
    // Any other kind paints nothing.
    SetStockCount(40);
    RedrawStockWaste2(3);
    // The table must equal the last reference untouched, even though the stock count changed to
    // 40.
    EXPECT_EQ(Shown(), reference.image());
}

// A pile repainted clears what its own fan can cover and no more: the card of the pile
// above keeps its lower edge, whichever of the two was painted last.
TEST_F(EnginePaint, SquarePilesRepaintInAnyOrderAlike)
{
    // Each game runs at both window sizes with one card a pile and with the tallest pile, so the
    // fans overlap the piles below them.
    for (auto [width, height, zoom] : {std::tuple{760, 500, 1.0}, std::tuple{1520, 1000, 2.0}}) {
        for (auto [game, piles, tallest] : {std::tuple{FunDeuces, 10, 13}, std::tuple{NapoleonSquare, 12, 16}}) {
            for (int cards : {1, tallest}) {
                SCOPED_TRACE(testing::Message() << game << " at " << width << " with " << cards << " cards a pile");
                Table(game, width, height, zoom);
                for (int p = 1; p <= piles; ++p) {
                    SetPile(p, {});
                    for (int s = 1; s <= cards; ++s) {
                        PileCards[p][s] = Cd(s % 2 ? "5к" : "Дп");
                        PileValues[p][s] = ValueOf(PileCards[p][s]);
                    }
                    // The count is one past the top card, like the other pile counters.
                    PileCounts[p] = cards + 1;
                }
                SetStockCount(40);
                SetWaste({"Тп", "3ч", "4б", "5к", "6п", "7ч", "8б", "9к", "1п", "Вч", "Дч"});
                PaintTable2();
                // The full paint is the reference. Redrawing every pile, the stock, the waste and
                // the foundations in reverse order must reproduce it pixel for pixel.
                const QImage forward = Shown().copy();
                for (int p = piles; p >= 1; --p)
                    RedrawColumn2(p, 0);
                RedrawStockWaste2(2);
                RedrawStockWaste2(1);
                for (int f = 8; f >= 1; --f)
                    RedrawFoundation2(f);
                EXPECT_EQ(Shown(), forward);
            }
        }
    }
}

TEST_F(EnginePaint, NapoleonSquareFoundationShowsItsBaseThenItsTopCard)
{
    Table(NapoleonSquare);
    // Foundation 6 stands at (PosX[3], PosY[3]).
    RedrawFoundation2(6);
    // An empty foundation shows its base marker. Once filled, it shows only the top card, the two,
    // and not the ace under it.
    DrawFaceAt(PosX[3], PosY[3], "-0");
    EXPECT_EQ(Shown(), reference.image());
    SetFoundation(6, {"Тк", "2к"});
    RedrawFoundation2(6);
    DrawFaceAt(PosX[3], PosY[3], "2к");
    EXPECT_EQ(Shown(), reference.image());
}

TEST_F(EnginePaint, GolfStockShowsABackPerSixCardsBegunAndTheWasteItsTop)
{
    Table(GolfPeak);
    // One back per six cards begun: 5 gives 1, 6 gives 2, 30 gives 6. The count is capped at 6, so
    // 52 also gives 6. An empty stock shows its marker instead.
    for (auto [count, backs] : {std::pair{5, 1}, std::pair{6, 2}, std::pair{30, 6}, std::pair{52, 6},
                                std::pair{0, 0}}) {
        SCOPED_TRACE(count);
        SetStockCount(count);
        RedrawStockWaste2(0);
        reference.draw(0, 0, CardPictures::TableBackground);
        if (backs == 0)
            DrawFaceAt(AuxPile2X, AuxPile2Y, "-n");
        for (int b = 0; b < backs; ++b)
            DrawCardBack(AuxPile2X + 2 * b, AuxPile2Y, reference);
        DrawFaceAt(AuxPile1X, AuxPile1Y, "-*");
        EXPECT_EQ(Shown(), reference.image());
    }
    SetWaste({"7ч", "8ч"});
    RedrawStockWaste2(0);
    // The waste shows only its top card.
    DrawFaceAt(AuxPile1X, AuxPile1Y, "8ч");
    EXPECT_EQ(Shown(), reference.image());
}

TEST_F(EnginePaint, GolfGridDrawsRowsFrontLastAndForgetsPlayedCards)
{
    Table(GolfPeak);
    SetGolf(7, 1, "Кп", false);
    SetGolf(6, 2, "Дч", true);
    SetGolf(8, 2, "5б", true);
    RedrawColumn2(0, 0);
    // Face-down places are painted as backs at their GridX and GridY.
    DrawCardBack(GridX[7][1], GridY[7][1], reference);
    DrawFaceAt(GridX[6][2], GridY[6][2], "Дч");
    DrawFaceAt(GridX[8][2], GridY[8][2], "5б");
    EXPECT_EQ(Shown(), reference.image());

    GolfCard2(8, 2) = cards::Empty;
    RedrawColumn2(0, 0);
    // The played place must disappear on a whole-grid repaint, so the reference is rebuilt without
    // it.
    reference.draw(0, 0, CardPictures::TableBackground);
    DrawCardBack(GridX[7][1], GridY[7][1], reference);
    DrawFaceAt(GridX[6][2], GridY[6][2], "Дч");
    EXPECT_EQ(Shown(), reference.image());

    // Block draws a higher layer over a lower one at the same place.
    Table(GolfBlock);
    SetGolf(4, 4, "2п", false, 3);
    SetGolf(4, 4, "3п", true, 4);
    RedrawColumn2(0, 0);
    // The layer-4 card fully covers the layer-3 card, so only the upper card is visible.
    DrawFaceAt(GridX[4][4], GridY[4][4], "3п");
    EXPECT_EQ(Shown(), reference.image());
}

TEST_F(EnginePaint, GolfDealShowsTheEmptyWasteMarkerAlone)
{
    Table(GolfDiamond);
    SetShuffleSeedForTest(6);
    DealTable2();
    SetShuffleSeedForTest(std::nullopt);
    // The reference is taken from the dealt table. The strip CardWidth + 12 wide must show the
    // empty waste marker on plain ground and nothing more.
    reference.draw(0, 0, Shown());
    platform::Canvas waste(CardWidth + 12, CardHeight, Ground);
    DrawCardFace(0, 0, Cd("-*"), waste);
    EXPECT_EQ(reference.image().copy(AuxPile1X, AuxPile1Y, CardWidth + 12, CardHeight), waste.image());
}

TEST_F(EnginePaint, EveryPanelDrawnFourTimesEqualsItDrawnOnce)
{
    for (auto [width, height, zoom] : {std::tuple{760, 500, 1.0}, std::tuple{1520, 1000, 2.0}}) {
        for (int game : {Tulip, BlueTulip, Paganini, FunDeuces, NapoleonSquare, GolfPeak, GolfThreePeaks, GolfRug,
                         GolfDiamond, GolfBlock}) {
            SCOPED_TRACE(game);
            Table(game, width, height, zoom);
            SetShuffleSeedForTest(12);
            DealTable2();
            SetShuffleSeedForTest(std::nullopt);
            MoveCounter = 123;
            const QImage before = Shown().copy();
            DrawInfoPanel2();
            const QImage once = Shown().copy();
            EXPECT_NE(once, before);
            // A shorter number leaves no trace of a longer one.
            MoveCounter = 7;
            DrawInfoPanel2();
            DrawInfoPanel2();
            MoveCounter = 123;
            DrawInfoPanel2();
            DrawInfoPanel2();
            EXPECT_EQ(Shown(), once);
        }
    }
}

TEST_F(EnginePaint, GolfPanelsClearTheirBoxes)
{
    // The boxes at 760 x 500 with 71 x 96 cards, (x1, y1)-(x2, y2).
    const struct {
        int game;
        QRect box;
    } cases[] = {
        {GolfPeak, QRect(QPoint(69, 464), QPoint(675, 499))},       // to 676, 504: past the foot
        {GolfThreePeaks, QRect(QPoint(222, 335), QPoint(534, 374))},
        {GolfRug, QRect(QPoint(100, 363), QPoint(268, 432))},
        {GolfDiamond, QRect(QPoint(16, 30), QPoint(189, 99))},
        {GolfBlock, QRect(QPoint(250, 393), QPoint(500, 460))},
    };
    // The canvas is filled with magenta before the panel is drawn. Any magenta left inside the box
    // means the panel did not paint that pixel.
    const QRgb magenta = QColor(Qt::magenta).rgb();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        Table(c.game);
        SetShuffleSeedForTest(12);
        DealTable2();
        SetShuffleSeedForTest(std::nullopt);
        Form1->ImageStol->canvas().image().fill(magenta);
        DrawInfoPanel2();
        const QImage shown = Shown().convertToFormat(QImage::Format_RGB32);
        int left = 0;
        // QRect built from two points includes both corners, so top to bottom and left to right
        // cover the whole box.
        for (int y = c.box.top(); y <= c.box.bottom(); ++y)
            for (int x = c.box.left(); x <= c.box.right(); ++x)
                left += shown.pixel(x, y) == magenta ? 1 : 0;
        EXPECT_EQ(left, 0);
        // Well beside the box the table is left alone.
        EXPECT_EQ(shown.pixel(c.box.left() - 12, c.box.center().y()), magenta);
        EXPECT_EQ(shown.pixel(c.box.right() + 12, c.box.center().y()), magenta);
    }
}

TEST_F(EnginePaint, AFlowerThatShrinksShowsOnlyItsNewStage)
{
    for (auto [width, height, zoom] : {std::tuple{760, 500, 1.0}, std::tuple{1520, 1000, 2.0}}) {
        SCOPED_TRACE(zoom);
        Table(Tulip, width, height, zoom);
        DrawTulipFlower(2, 0, true); // as the deal draws it: with its icon
        DrawTulipFlower(2, 5, false);
        DrawTulipFlower(2, 1, false);
        // The flower went from stage 0 to 5 and back to 1. It must match a flower drawn straight
        // at stage 1 with its icon, so no trace of stage 5 stays.
        const QImage shrunk = Shown();

        Table(Tulip, width, height, zoom);
        DrawTulipFlower(2, 1, true);
        EXPECT_EQ(shrunk, Shown());
        // The stage picture is really there.
        const int x = Scaling::RoundHalfEven(width / 2.0) - 80 - 3 * Scaling::Scaled(35) + 2 * Scaling::Scaled(35) + 40;
        const QImage stage = platform::resources::imageOfType(QStringLiteral("TulipR02"), QStringLiteral("png"));
        ASSERT_FALSE(stage.isNull());
        // The stage picture must actually change that 65-pixel column compared with the bare
        // background.
        EXPECT_NE(Shown().copy(x, 0, 65, height), CardPictures::TableBackground.copy(x, 0, 65, height));
    }
}

TEST_F(EnginePaint, FlowersStandUnderTheRowsAtSizeOne)
{
    Table(Paganini);
    for (int s = 1; s <= 4; ++s)
        DrawTulipFlower(s, s == 4 ? 9 : 0, true);
    // Rows end at 396; the middle of 396..500 is 448, the flowers' top 30 above it.
    const int xs[4] = {195, 305, 415, 525};
    for (int s = 1; s <= 4; ++s) {
        const QImage& icon = CardPictures::ExtraBitmaps[s];
        reference.draw(xs[s - 1] + 20, 448 - 50, icon);
        reference.draw(xs[s - 1], 418,
                       platform::resources::imageOfType(s == 4 ? "TulipV01" : "TulipR01", QStringLiteral("png")));
    }
    EXPECT_EQ(Shown(), reference.image());
}

// Writes the dealt tables of all ten games at window sizes 1 and 5 as PNG files into
// the temporary folder, for looking at them. Run with --gtest_also_run_disabled_tests.
TEST_F(EnginePaint, DISABLED_WriteDealtTables)
{
    const QString dir = testsupport::PictureFolder(QStringLiteral("group2_tables"));
    QDir().mkpath(dir);
    for (auto [width, height, zoom, size] : {std::tuple{760, 500, 1.0, 1}, std::tuple{1520, 1000, 2.0, 5}}) {
        for (int game : {Tulip, BlueTulip, Paganini, FunDeuces, NapoleonSquare, GolfPeak, GolfThreePeaks, GolfRug,
                         GolfDiamond, GolfBlock}) {
            Table(game, width, height, zoom);
            // The window size is changed and the background reloaded so the shot uses that size's
            // background. It is set back to 1 after the loops.
            Settings::WindowSize = size;
            CardPictures::LoadTableBackground();
            Form1->ImageStol->canvas().draw(0, 0, CardPictures::TableBackground);
            PlayerSlot = 6;
            SetShuffleSeedForTest(31);
            ASSERT_TRUE(DealRound2(false));
            SetShuffleSeedForTest(std::nullopt);
            QImage shot = Shown().copy();
            // The two buttons as outlines, to see that they stand clear of the cards.
            QPainter painter(&shot);
            painter.setPen(Qt::red);
            for (auto* b : {Form1->Button7, Form1->Button8})
                painter.drawRect(b->geometry().adjusted(0, 0, -1, -1));
            painter.end();
            shot.save(QStringLiteral("%1/%2_size%3.png").arg(dir).arg(game).arg(size));
        }
    }
    // Restores the window size that the rest of the suite expects.
    Settings::WindowSize = 1;
}

} // namespace
