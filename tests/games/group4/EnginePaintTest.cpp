// Painting of the group-4 tables on the offscreen table image, checked against the same
// cards drawn one by one on a plain copy of the background.
#include "Group4TestSupport.h"

#include "foundation/CardDrawing.h"
#include "foundation/Scaling.h"

#include <QRect>

using namespace GameState;
using namespace Group4;
using g4test::Cd;
using g4test::FillStock;
using g4test::FillWaste;
using g4test::Put;
using g4test::SetPile;

namespace {

// Adds helpers to TableFixture. Each test paints through the engine and draws the expected cards
// on `reference`, a copy of the plain background, then compares the two pictures whole or in part.
class EnginePaint : public g4test::TableFixture {
protected:
    // The bounding box of the pixels that differ between two pictures (empty if none).
    static QRect Changed(const QImage& a, const QImage& b)
    {
        // A default QRect is empty and each differing pixel is united into it, so identical
        // pictures give an empty box. b must be at least as large as a.
        QRect box;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    void ExpectStockArea(int extraWidth, const char* what)
    {
        // extraWidth widens the compared area past one card to take in layers offset to the right.
        const int w = CardWidth + extraWidth;
        EXPECT_EQ(ShownPart(AuxPile2X, AuxPile2Y, w, CardHeight), ReferencePart(AuxPile2X, AuxPile2Y, w, CardHeight))
            << what;
    }
    void ReferenceBacks(int n)
    {
        // Expected stock backs sit 2 pixels apart going right from AuxPile2X, the first at
        // AuxPile2X itself.
        for (int k = 1; k <= n; ++k)
            CardDrawing::DrawCardBack(AuxPile2X + 2 * (k - 1), AuxPile2Y, reference);
    }
};

// Empty places show markers. Row 3 is drawn at BookLeftRects[3] and row 6 at BookRightRects[2], so
// rows 1 to 4 sit on the left and rows 5 to 8 on the right at index r - 4. Each foundation has its
// own marker code.
TEST_F(EnginePaint, EmptyBookPlacesShowTheirMarkers)
{
    Table(Book);
    RedrawColumn4(3, 0);
    RedrawColumn4(6, 0);
    RedrawFoundation4(4);
    RedrawFoundation4(7);
    CardDrawing::DrawCardFace(BookLeftRects[1][1], BookLeftRects[3][2], Cd("-x"), reference);
    CardDrawing::DrawCardFace(BookRightRects[1][1], BookRightRects[2][2], Cd("-x"), reference);
    CardDrawing::DrawCardFace(BookFoundationRects[4][1], BookFoundationRects[4][2], TCardCode("-2"), reference);
    CardDrawing::DrawCardFace(BookFoundationRects[7][1], BookFoundationRects[7][2], TCardCode("-4"), reference);
    EXPECT_EQ(Shown(), reference.image());
}

TEST_F(EnginePaint, BookRowsFanOutwardFromTheFoundations)
{
    Table(Book);
    SetPile(2, {"Кп", "Дч", "Вп"});
    SetPile(7, {"9б", "8к"});
    RedrawColumn4(2, 0);
    RedrawColumn4(7, 0);
    // Rows fan 12 pixels per card: leftward from BookLeftRects[1][1] on the left side, rightward
    // from BookRightRects[1][1] on the right, each over the empty marker.
    const int xl = BookLeftRects[1][1];
    const int xr = BookRightRects[1][1];
    CardDrawing::DrawCardFace(xl, BookLeftRects[2][2], Cd("-x"), reference);
    CardDrawing::DrawCardFace(xl, BookLeftRects[2][2], Cd("Кп"), reference);
    CardDrawing::DrawCardFace(xl - 12, BookLeftRects[2][2], Cd("Дч"), reference);
    CardDrawing::DrawCardFace(xl - 24, BookLeftRects[2][2], Cd("Вп"), reference);
    CardDrawing::DrawCardFace(xr, BookRightRects[3][2], Cd("-x"), reference);
    CardDrawing::DrawCardFace(xr, BookRightRects[3][2], Cd("9б"), reference);
    CardDrawing::DrawCardFace(xr + 12, BookRightRects[3][2], Cd("8к"), reference);
    EXPECT_EQ(Shown(), reference.image());
}

// At 760 x 500 the waste top is 212. Up to 16 cards keep it there; the 17th raises it 2 pixels to
// 210, where the row at top - 2 is painted and the one at top - 3 is still background.
TEST_F(EnginePaint, BookWasteRisesOneStepPerSixteenCards)
{
    Table(Book);
    const int left = BookWasteRect[1];
    const int top = BookWasteRect[2];
    EXPECT_EQ(top, 212);
    EXPECT_EQ(WasteTopY4(), 212);
    RedrawStockWaste4();
    EXPECT_EQ(Shown().pixel(left + 35, top - 1), platform::toQColor(Ground).rgb());
    EXPECT_EQ(AuxPile1Y, 212);

    FillWaste(16);
    RedrawStockWaste4();
    EXPECT_EQ(WasteTopY4(), top);
    EXPECT_EQ(AuxPile1Y, top);
    EXPECT_EQ(Shown().pixel(left + 35, top - 1), platform::toQColor(Ground).rgb());

    FillWaste(17);
    RedrawStockWaste4();
    EXPECT_EQ(WasteTopY4(), top - 2);
    EXPECT_EQ(AuxPile1Y, top - 2);
    EXPECT_NE(Shown().pixel(left + 35, top - 2), platform::toQColor(Ground).rgb());
    EXPECT_EQ(Shown().pixel(left + 35, top - 3), platform::toQColor(Ground).rgb());
}

TEST_F(EnginePaint, BookCountBoxesShowTheirNumbersInBlueInsideTheirBoxes)
{
    // At 760 x 500 the boxes are (685, 58)-(735, 88) for the stock and (685, 316)-(735,
    // 346) for the waste; the numbers are centred on x 710.
    Table(Book);
    FillStock(33);
    FillWaste(17);
    RedrawStockWaste4();
    const QRgb blue = qRgb(0, 0, 255);
    QRect ink[2];
    // The picture is converted to RGB32 so pixel values compare exactly with qRgb blue.
    const QImage shown = Shown().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) == blue)
                ink[y < 200 ? 0 : 1] |= QRect(x, y, 1, 1);
    const QRect boxes[2] = {QRect(QPoint(685, 58), QPoint(735, 88)), QRect(QPoint(685, 316), QPoint(735, 346))};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(ink[i].isEmpty());
        EXPECT_TRUE(boxes[i].contains(ink[i])) << ink[i].x() << "," << ink[i].y() << " " << ink[i].width() << "x"
                                               << ink[i].height();
        EXPECT_NEAR(ink[i].center().x(), 710, 3);
        // The numbers must start at least 6 pixels below the top of their box.
        EXPECT_GE(ink[i].top(), boxes[i].top() + 6);
    }
}

// With 33 cards the stock shows three backs, each 2 pixels above the last, so the top one is at
// BookStockRect[2] - 4; the compared area starts 10 pixels higher to catch any extra layer.
TEST_F(EnginePaint, BookStockShowsBacksOrTheEmptyMarker)
{
    Table(Book);
    FillStock(33);
    RedrawStockWaste4();
    EXPECT_EQ(AuxPile2Y, BookStockRect[2] - 4);
    const int x = BookStockRect[1];
    const int y = BookStockRect[2];
    for (int layer = 1; layer <= 3; ++layer)
        CardDrawing::DrawCardBack(x, y - 2 * (layer - 1), reference);
    EXPECT_EQ(ShownPart(x, y - 10, CardWidth, CardHeight + 10), ReferencePart(x, y - 10, CardWidth, CardHeight + 10));

    FillStock(0);
    RedrawStockWaste4();
    // The reference is reset to plain background before the empty marker is drawn, so no backs
    // from the first half remain.
    reference = platform::Canvas(760, 500, Ground);
    CardDrawing::DrawCardFace(x, y, TCardCode("-n"), reference);
    EXPECT_EQ(ShownPart(x, y - 10, CardWidth, CardHeight + 10), ReferencePart(x, y - 10, CardWidth, CardHeight + 10));
}

TEST_F(EnginePaint, GridStockShowsOneBackPerSixCards)
{
    struct Case {
        int cards, backs;
    };
    // One back per six cards plus one, capped at six: 5 / 6 + 1 = 1, 24 / 6 + 1 = 5, 29 / 6 + 1 =
    // 5, and 52 gives 6.
    const Case cases[] = {{1, 1}, {5, 1}, {6, 2}, {12, 3}, {18, 4}, {24, 5}, {29, 5}, {30, 6}, {52, 6}};
    for (int game : {Pyramid, OpenDiamond}) {
        for (const auto& c : cases) {
            Table(game);
            FillStock(c.cards);
            EXPECT_EQ(StockBacks4(), c.backs) << game << " " << c.cards;
            RedrawStockWaste4();
            ReferenceBacks(c.backs);
            // Six backs 2 pixels apart need 10 extra pixels; 12 covers them.
            ExpectStockArea(12, "grid stock");
        }
    }
}

TEST_F(EnginePaint, MonteCarloStockShowsUpToThreeBacks)
{
    struct Case {
        int cards, backs;
    };
    // Monte Carlo counts ExtraPileCount: one back per ten cards plus one, capped at three (9 gives
    // 1, 10 gives 2, 28 gives 3). Zero cards shows no back but the "-n" marker.
    const Case cases[] = {{0, 0}, {1, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {28, 3}};
    for (const auto& c : cases) {
        Table(MonteCarlo);
        ExtraPileCount = c.cards;
        EXPECT_EQ(StockBacks4(), c.backs) << c.cards;
        RedrawStockWaste4();
        ReferenceBacks(c.backs);
        if (c.cards == 0)
            CardDrawing::DrawCardFace(AuxPile2X, AuxPile2Y, TCardCode("-n"), reference);
        ExpectStockArea(4, "Monte Carlo stock");
    }
}

// 59 / 9 + 1 = 7 backs.
TEST_F(EnginePaint, PairsStockShowsABackPerNineCards)
{
    Table(Pairs);
    FillStock(59);
    EXPECT_EQ(StockBacks4(), 7);
    RedrawStockWaste4();
    ReferenceBacks(7);
    ExpectStockArea(118, "Pairs stock");
}

TEST_F(EnginePaint, EmptyGridStockOffersTheTurnBackWhileOneIsLeft)
{
    struct Case {
        int game;
        int waste;
        int passes;
        const char* marker;
    };
    // In these cases the "-y" marker appears only with cards on the waste and fewer than 20 passes
    // in the infinity and open games. Twenty passes, an empty waste, or Pyramid in either case
    // shows "-n".
    const Case cases[] = {
        {PyramidInfinity, 3, 19, "-y"}, {PyramidInfinity, 3, 20, "-n"}, {PyramidInfinity, 0, 5, "-n"},
        {OpenPyramid, 1, 1, "-y"},      {DiamondInfinity, 2, 19, "-y"}, {OpenDiamond, 2, 20, "-n"},
        {Pyramid, 3, 1, "-n"},          {Pyramid, 0, 1, "-n"},
    };
    for (const auto& c : cases) {
        Table(c.game);
        FillWaste(c.waste);
        PassCount = c.passes;
        RedrawStockWaste4();
        CardDrawing::DrawCardFace(AuxPile2X, AuxPile2Y, TCardCode(c.marker), reference);
        ExpectStockArea(12, c.marker);
        EXPECT_EQ(EmptyStockMarker4(), TCardCode(c.marker)) << c.game << " " << c.passes;
        // The waste shows its top card over its empty marker.
        platform::Canvas waste(760, 500, Ground);
        CardDrawing::DrawCardFace(AuxPile1X, AuxPile1Y, TCardCode("-*"), waste);
        if (c.waste > 0)
            CardDrawing::DrawCardFace(AuxPile1X, AuxPile1Y, Cd("9ч"), waste);
        EXPECT_EQ(ShownPart(AuxPile1X, AuxPile1Y, CardWidth, CardHeight),
                  waste.image().copy(AuxPile1X, AuxPile1Y, CardWidth, CardHeight));
    }
}

TEST_F(EnginePaint, CoveredGridCardsShowBacksExceptInTheOpenGames)
{
    for (int game : {Pyramid, PyramidInfinity, OpenPyramid, DiamondInfinity, OpenDiamond}) {
        Table(game);
        for (const GridPlace& p : GridPlaces4(game))
            Put(p.col, p.row, "7ч", p.row == 7);
        // A free flag on a place without a card draws nothing.
        PileFaceUp[1][1] = 1;
        // Column 0 repaints the whole grid at once.
        RedrawColumn4(0, 0);
        for (int r = 1; r <= 7; ++r)
            for (int c = 1; c <= 13; ++c) {
                if (!IsGridPlace4(game, c, r))
                    continue;
                if (IsOpenGrid(game) || r == 7)
                    CardDrawing::DrawCardFace(GridX[c][r], GridY[c][r], Cd("7ч"), reference);
                else
                    CardDrawing::DrawCardBack(GridX[c][r], GridY[c][r], reference);
            }
        // The compared box spans from grid place (1, 1) to the far corner of place (13, 7).
        const int x = GridX[1][1];
        const int y = GridY[1][1];
        const int w = GridX[13][7] + CardWidth - x;
        const int h = GridY[13][7] + CardHeight - y;
        EXPECT_EQ(ShownPart(x, y, w, h), ReferencePart(x, y, w, h)) << game;
    }
}

TEST_F(EnginePaint, DiscardPileShowsItsTopEntry)
{
    Table(OpenPyramid);
    RedrawFoundation4(0);
    CardDrawing::DrawCardFace(DiscardX, DiscardY, TCardCode("-*"), reference);
    EXPECT_EQ(ShownPart(DiscardX, DiscardY, CardWidth, CardHeight),
              ReferencePart(DiscardX, DiscardY, CardWidth, CardHeight));
    DiscardCards[1] = Cd("Кп");
    DiscardCards[2] = Cd("5б");
    // With entries in slots 1 and 2, ExtraPileCount 3 is one past the top, so 5б is shown.
    ExtraPileCount = 3;
    RedrawFoundation4(0);
    CardDrawing::DrawCardFace(DiscardX, DiscardY, Cd("5б"), reference);
    EXPECT_EQ(ShownPart(DiscardX, DiscardY, CardWidth, CardHeight),
              ReferencePart(DiscardX, DiscardY, CardWidth, CardHeight));
}

TEST_F(EnginePaint, PairsWishAndMonteCarloPiles)
{
    Table(Pairs);
    // A column step of 20 spaces the pile's cards 20 pixels apart downward over its "-*" marker.
    ColumnStep[4] = 20;
    SetPile(4, {"5ч", "6ч", "7п"});
    RedrawColumn4(4, 0);
    CardDrawing::DrawCardFace(PosX[4], PosY[4], TCardCode("-*"), reference);
    for (int k = 1; k <= 3; ++k)
        CardDrawing::DrawCardFace(PosX[4], PosY[4] + 20 * (k - 1), PileCards[4][k], reference);
    EXPECT_EQ(Shown(), reference.image());

    Table(Wish);
    SetPile(9, {"6ч", "Тп"});
    RedrawColumn4(9, 0);
    CardDrawing::DrawCardFace(PosX[9], PosY[9], TCardCode("-*"), reference);
    CardDrawing::DrawCardFace(PosX[9], PosY[9], Cd("6ч"), reference);
    // In Wish each card lies 2 pixels below the one under it.
    CardDrawing::DrawCardFace(PosX[9], PosY[9] + 2, Cd("Тп"), reference);
    EXPECT_EQ(Shown(), reference.image());

    Table(MonteCarloBySuit);
    Put(6, 4, "Дб");
    RedrawColumn4(6, 4);
    RedrawColumn4(1, 1); // an empty cell: no marker
    CardDrawing::DrawCardFace(GridX[6][4], GridY[6][4], Cd("Дб"), reference);
    EXPECT_EQ(Shown(), reference.image());
}

TEST_F(EnginePaint, TurnedCardsPanelListsTheWaste)
{
    Table(Book);
    // A panel picture in a colour no entry uses shows which places were blanked.
    QImage ramka(385, 85, QImage::Format_RGB32);
    ramka.fill(Qt::magenta);
    Form1->ImageRamka->setPicture(ramka);
    const QRgb magenta = QColor(Qt::magenta).rgb();
    const QRgb cream = qRgb(251, 246, 226);
    // At 760 x 500 the panel's top-left is (138, 408): sixteen entries 20 apart from 33 in,
    // four lines from 21 down, 11 apart.
    int x = 0, y = 0;
    // Entry k sits at x = 171 + 20 * ((k - 1) % 16) and y = 429 + 11 * ((k - 1) / 16); for k = 40
    // that is 171 + 140 = 311 and 429 + 22 = 451.
    BookCardListPos(1, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(171, 429));
    BookCardListPos(16, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(471, 429));
    BookCardListPos(17, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(171, 440));
    BookCardListPos(40, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(311, 451));
    BookCardListPos(64, x, y);
    EXPECT_EQ(QPoint(x, y), QPoint(471, 462));

    // An empty waste: the panel with only entry 1 blanked.
    BookCardListPanel(true);
    BookCardListPos(1, x, y);
    EXPECT_EQ(Shown().pixel(x + 8, y + 6), cream);
    EXPECT_EQ(Shown().pixel(140, 410), magenta);
    BookCardListPos(2, x, y);
    EXPECT_EQ(Shown().pixel(x + 8, y + 6), magenta);

    // The 17th card: written at the start of line 2, entry 18 blanked.
    FillWaste(17, "1ч");
    QImage before = Shown();
    // A partial paint writes only the newest entry and blanks the one after it; all change must
    // fall between entry 17 and the end of entry 18.
    BookCardListPanel(false);
    int x17, y17, x18, y18;
    BookCardListPos(17, x17, y17);
    BookCardListPos(18, x18, y18);
    const QRect changed = Changed(before, Shown());
    EXPECT_TRUE(QRect(x17 - 3, y17 - 3, x18 + 20 - x17 + 3, 20).contains(changed)) << changed.x() << "," << changed.y();
    EXPECT_EQ(Shown().pixel(x18 + 8, y18 + 6), cream);

    // The 64th: nothing blanked after it.
    FillWaste(64, "Кп");
    before = Shown();
    BookCardListPanel(false);
    BookCardListPos(64, x, y);
    const QRect last = Changed(before, Shown());
    EXPECT_FALSE(last.isEmpty());
    // After the 64th entry there is nothing left to blank, so the change stays around entry 64
    // alone.
    EXPECT_TRUE(QRect(x - 3, y - 3, 7 + 11 + 4, 20).contains(last));
}

TEST_F(EnginePaint, OutlinedTextRedrawsCleanly)
{
    Table(Pyramid);
    platform::Canvas& canvas = Form1->ImageStol->canvas();
    canvas.font.name = Settings::FontTimesName;
    canvas.font.height = Scaling::FontHeightFor(26, QStringLiteral("times"));
    canvas.font.italic = true;
    // Drawing the same outlined text twice must give the same picture as drawing it once.
    DrawOutlinedText(QStringLiteral("L-Packs:"), 10, 300, 1, true);
    const QImage once = Shown();
    DrawOutlinedText(QStringLiteral("L-Packs:"), 10, 300, 1, true);
    EXPECT_EQ(Shown(), once);

    DrawOutlinedText(QStringLiteral("7"), 400, 300, 2, false);
    const QImage seven = Shown();
    // Drawing "7" over the wider "188" must erase it, leaving the picture "7" alone gives.
    DrawOutlinedText(QStringLiteral("188"), 400, 300, 2, false);
    DrawOutlinedText(QStringLiteral("7"), 400, 300, 2, false);
    EXPECT_EQ(Shown(), seven);
}

TEST_F(EnginePaint, InfoPanelRedrawsCleanly)
{
    // The info panel must differ from the bare background and come out the same when drawn twice,
    // for each game listed.
    for (int game : {Book, Pairs, Wish, MonteCarlo, Pyramid, OpenDiamond}) {
        Table(game);
        PlaceActionButtons4();
        DrawInfoPanel4();
        const QImage first = Shown();
        EXPECT_NE(first, reference.image()) << game;
        DrawInfoPanel4();
        EXPECT_EQ(Shown(), first) << game;
    }
}

} // namespace
