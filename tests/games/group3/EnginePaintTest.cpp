// Painting of group-3 piles and info panels on the table image of a bare table surface,
// checked against cards drawn one by one on a copy of the background; and the dealt
// tables of all ten games saved as pictures for a look.
#include "Group3TestSupport.h"

#include "foundation/CardDrawing.h"
#include "games/group3/Qyv_41_Sad.h"
#include "foundation/CardPictures.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/Shuffle.h"
#include "foundation/TableSurface.h"
#include "platform/Canvas.h"
#include "platform/PictureControl.h"
#include "support/PictureFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QRect>
#include <memory>

using namespace GameState;
using namespace Group3;
using g3test::Cd;
using g3test::SetPile;
using platform::Canvas;

namespace {

constexpr platform::TColor Ground = 0x30A050;

class Group3Paint : public ::testing::Test {
protected:
    void SetUp() override
    {
        Settings::FaceDeckNo = 0;
        Settings::BackDeckNo = 0;
        window = std::make_unique<TTableSurface>();
        Form1 = window.get();
    }
    void TearDown() override
    {
        Form1 = nullptr;
        window.reset();
        CardPictures::TableBackground = QImage();
        DealAllGamesForTest = false;
        SetShuffleSeedForTest(std::nullopt);
        ApplyZoomForTest(760, 500, 1.0, true);
        ResetGameState();
    }

    // The game's emptied table at 760 x 500, the table image holding the background.
    void Table(int game)
    {
        g3test::EmptyTable(game);
        CardPictures::TableBackground = QImage(760, 500, QImage::Format_RGB32);
        CardPictures::TableBackground.fill(platform::toQColor(Ground));
        CardPictures::LoadCardFaces();
        CardPictures::LoadCardBacks();
        Form1->ImageStol->setPictureSize(760, 500);
        Form1->ImageStol->canvas().draw(0, 0, CardPictures::TableBackground);
        reference = Canvas(760, 500, Ground);
    }
    const QImage& Shown() { return Form1->ImageStol->canvas().image(); }
    void ExpectShown(const char* what) { EXPECT_TRUE(Shown() == reference.image()) << what; }

    // The rectangle of pixels that differ from the background.
    QRect Changed() const
    {
        const QImage& img = Form1->ImageStol->canvas().image();
        const QRgb ground = platform::toQColor(Ground).rgb();
        QRect box;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != ground)
                    box |= QRect(x, y, 1, 1);
        return box;
    }
    bool InkIn(const QRect& r) const
    {
        const QImage& img = Form1->ImageStol->canvas().image();
        const QRgb ground = platform::toQColor(Ground).rgb();
        for (int y = std::max(0, r.top()); y <= std::min(img.height() - 1, r.bottom()); ++y)
            for (int x = std::max(0, r.left()); x <= std::min(img.width() - 1, r.right()); ++x)
                if (img.pixel(x, y) != ground)
                    return true;
        return false;
    }

    std::unique_ptr<TTableSurface> window;
    Canvas reference;
};

TEST_F(Group3Paint, CalculationStockShowsItsTopCardOverItsBacks)
{
    Table(Calculation);
    const int x = AuxPile1X;
    const int y = AuxPile1Y;
    struct Case {
        int cards;
        int backs;
        int lift;
    };
    for (const Case c : {Case{0, 0, 0}, Case{3, 1, 0}, Case{5, 1, 0}, Case{48, 10, 18}}) {
        ClearCards(WasteCards, WasteValues);
        for (int i = 1; i <= c.cards; ++i)
            WasteCards[i] = Cd(i % 2 ? "5п" : "Дч");
        ExtraPileCount = c.cards;
        RedrawReserve3(1);
        reference.draw(0, 0, CardPictures::TableBackground);
        CardDrawing::DrawCardFace(x, y, Cd("-*"), reference);
        for (int i = 1; i <= c.backs; ++i)
            CardDrawing::DrawCardBack(x, y - 2 * (i - 1), reference);
        if (c.cards > 0)
            CardDrawing::DrawCardFace(x, y - c.lift, WasteCards[c.cards], reference);
        EXPECT_TRUE(Shown() == reference.image()) << c.cards;
    }
}

TEST_F(Group3Paint, StockMarkersFollowGameAndPass)
{
    struct Case {
        int game;
        int pass;
        const char* marker;
    };
    const Case cases[] = {{Sultan, 2, "-y"},     {Sultan, 3, "-n"},     {Backbone, 1, "-y"}, {Backbone, 2, "-n"},
                          {EightSages, 1, "-y"}, {EightSages, 2, "-n"}, {Carpet, 1, "-n"}};
    for (const auto& c : cases) {
        Table(c.game);
        StockCount = 0;
        PassCount = c.pass;
        RedrawReserve3(1);
        CardDrawing::DrawCardFace(AuxPile2X, AuxPile2Y, Cd(c.marker), reference);
        EXPECT_TRUE(Shown() == reference.image()) << c.game << " pass " << c.pass;
    }
    // The marker lies under the backs.
    Table(Sultan);
    StockCount = 10;
    PassCount = 1;
    RedrawReserve3(1);
    CardDrawing::DrawCardFace(AuxPile2X, AuxPile2Y, Cd("-y"), reference);
    CardDrawing::DrawCardBack(AuxPile2X, AuxPile2Y, reference);
    CardDrawing::DrawCardBack(AuxPile2X, AuxPile2Y - 2, reference);
    ExpectShown("Sultan, ten cards");
}

TEST_F(Group3Paint, CarpetStockGrowsToTheRightUpToSixBacks)
{
    Table(Carpet);
    StockCount = 27;
    RedrawReserve3(1);
    for (int i = 1; i <= 6; ++i)
        CardDrawing::DrawCardBack(AuxPile2X + 2 * (i - 1), AuxPile2Y, reference);
    ExpectShown("27 cards");
    // The waste shows its top card over the empty-place marker.
    WasteCards[1] = Cd("9ч");
    WasteCards[2] = Cd("Вк");
    WasteCount = 3;
    RedrawReserve3(2);
    CardDrawing::DrawCardFace(AuxPile1X, AuxPile1Y, Cd("-*"), reference);
    CardDrawing::DrawCardFace(AuxPile1X, AuxPile1Y, Cd("9ч"), reference);
    CardDrawing::DrawCardFace(AuxPile1X, AuxPile1Y, Cd("Вк"), reference);
    ExpectShown("waste");
}

TEST_F(Group3Paint, PaintersDrawOnlyWhatTheirGameOwns)
{
    Table(Twenty);
    for (int s = 1; s <= 5; ++s)
        PileCards2[7][3][s] = Cd("Кп");
    RedrawColumn3(7, 3); // the stock painter's place
    RedrawBackbone();
    SadRedrawReserve();
    ExpectShown("Twenty");

    Table(PictureGallery);
    PileCards[1][1] = FoundationCards[1][1] = Cd("Кп");
    RedrawFoundation3(1);
    RedrawColumn3(1, 1);
    RedrawReserve3(1);
    RedrawBackbone();
    SadRedrawReserve();
    ExpectShown("Picture Gallery");

    // A Twenty place shows at most five cards, two pixels apart.
    Table(Twenty);
    for (int s = 1; s <= 6; ++s) {
        PileCards2[2][2][s] = Cd("3б");
    }
    RedrawColumn3(2, 2);
    CardDrawing::DrawCardFace(GridX[2][2], GridY[2][2], Cd("-*"), reference);
    for (int s = 1; s <= 5; ++s)
        CardDrawing::DrawCardFace(GridX[2][2], GridY[2][2] + 2 * (s - 1), Cd("3б"), reference);
    ExpectShown("Twenty place");
}

TEST_F(Group3Paint, ShrinkingFlowerGardenColumnLeavesNoBand)
{
    Table(FlowerGarden);
    const char* run[20] = {"Кп", "Дч", "Вк", "1б", "9п", "8ч", "7к", "6б", "5п", "4ч",
                           "3к", "2б", "Кк", "Дб", "Вп", "1ч", "9к", "8б", "7п", "6ч"};
    for (int s = 1; s <= 20; ++s) {
        PileCards[3][s] = Cd(run[s - 1]);
        PileValues[3][s] = g3test::ValueOf(PileCards[3][s]);
    }
    PileCounts[3] = 21;
    ColumnStep[3] = SadFanStep(3);
    RedrawColumn3(3, 0);
    // The bottom of the last card reaches into the lowest pixels of the band.
    EXPECT_TRUE(InkIn(QRect(ColumnX[3], ColumnTop + 281, CardWidth, 8)));
    for (int s = 9; s <= 20; ++s)
        PileCards[3][s] = cards::Empty;
    PileCounts[3] = 9;
    ColumnStep[3] = SadFanStep(3);
    RedrawColumn3(3, 0);
    CardDrawing::DrawCardFace(ColumnX[3], ColumnTop, Cd("-*"), reference);
    for (int s = 1; s <= 8; ++s)
        CardDrawing::DrawCardFace(ColumnX[3], ColumnTop + 25 * (s - 1), PileCards[3][s], reference);
    ExpectShown("eight cards after twenty");
}

TEST_F(Group3Paint, BackboneTailLiesOnTopOfBothRows)
{
    Table(Backbone);
    for (int r = 1; r <= 2; ++r)
        for (int i = 1; i <= 10; ++i)
            BackboneCards[r][i] = Cd(r == 1 ? "4ч" : "Вп");
    BackboneCards[1][11] = Cd("Тб");
    RedrawBackbone();
    for (int r = 1; r <= 2; ++r)
        for (int i = 1; i <= 10; ++i)
            CardDrawing::DrawCardFace(BackboneX[(r - 1) * 11 + i], BackboneY[(r - 1) * 11 + i], BackboneCards[r][i],
                                      reference);
    CardDrawing::DrawCardFace(BackboneX[11], BackboneY[11], Cd("Тб"), reference);
    ExpectShown("backbone");
}

// Each panel: three lines, labels from the left edge and values to the right edge of
// their places, inside the cleared rectangle.
TEST_F(Group3Paint, ActionButtonsStandWhereEachTableLeavesRoom)
{
    // 760 x 500, 71 x 96 cards; Button8 lies right under Button7 but in Picture Gallery,
    // whose buttons meet in the middle of the strip right of the gallery.
    const struct {
        int game;
        QRect b7, b8;
    } cases[] = {
        {PictureGallery, {672, 321, 84, 30}, {672, 351, 84, 30}},  // centred right of the gallery, meeting at 351
        {Desire, {600, 281, 144, 30}, {600, 311, 144, 30}},          // over reserves 9 and 10
        {Twenty, {646, 377, 105, 30}, {646, 407, 105, 30}},          // beside the stock's place [7, 3]
        {Calculation, {550, 416, 180, 30}, {550, 446, 180, 30}},
        {Sultan, {568, 50, 142, 30}, {568, 80, 142, 30}},            // 380 + 177.5 + 10, to the even 568
        {Backbone, {560, 348, 147, 30}, {560, 378, 147, 30}},
        {Carpet, {593, 333, 142, 30}, {593, 363, 142, 30}},
        {Fig, {527, 402, 144, 30}, {527, 432, 144, 30}},
        {FlowerGarden, {527, 406, 144, 30}, {527, 436, 144, 30}},
        {EightSages, {587, 406, 144, 30}, {587, 436, 144, 30}},
    };
    for (const auto& c : cases) {
        Table(c.game);
        PlaceActionButtons3();
        EXPECT_EQ(Form1->Button7->geometry(), c.b7) << c.game;
        EXPECT_EQ(Form1->Button8->geometry(), c.b8) << c.game;
    }
}

TEST_F(Group3Paint, InfoPanelsShowThreeLinesAtTheirPlaces)
{
    // At 760 x 500 with 71 x 96 cards.
    struct Expect {
        int game;
        QRect box;          // the cleared rectangle
        int y[3];           // line tops
        int left[3];        // label starts
        int right[3];       // value ends
    };
    auto S = [](int n) { return Scaling::Scaled(n); };
    const Expect cases[] = {
        // Left of the four wastes, 100 under the foundations: lines 45 apart.
        {Calculation, {5, 357, 204, 120}, {362, 407, 452}, {10, 10, 10}, {204, 204, 204}},
        // The top-left corner, 30 in; 25 apart.
        {Sultan, {0, 0, 239, 135}, {30, 55, 80}, {30, 30, 30}, {234, 234, 234}},
        // One row under the stock: foundations 1-2, the backbone, foundations 5-6.
        {Backbone, {44, 444, 673, 50}, {454, 454, 454}, {54, 306, 560}, {201, 453, 707}},
        // One row under the carpet.
        {Carpet, {66, 439, 627, 30}, {439, 439, 439}, {116, 303, 496}, {263, 456, 643}},
        {Fig, {79, 397, 247, 105}, {402, 432, 462}, {89, 89, 89}, {316, 316, 316}},
        {FlowerGarden, {225, 401, 320, 105}, {406, 436, 466}, {235, 235, 235}, {515, 515, 515}},
        {EightSages, {139, 401, 237, 100}, {406, 436, 466}, {149, 149, 149}, {366, 366, 366}},
    };
    for (const Expect& e : cases) {
        const int game = e.game;
        Table(game);
        SetShuffleSeedForTest(3);
        DealTable3();
        // Only the panel is drawn on the empty table.
        Form1->ImageStol->canvas().draw(0, 0, CardPictures::TableBackground);
        DrawInfoPanel3();
        const QRect ink = Changed();
        EXPECT_TRUE(e.box.contains(ink)) << game << " ink outside the panel";
        const int textHeight = S(26);
        const bool oneRow = game == Backbone || game == Carpet;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(InkIn(QRect(e.left[i], e.y[i], S(8), textHeight))) << game << " label " << i;
            EXPECT_TRUE(InkIn(QRect(e.right[i] - S(8), e.y[i], S(8), textHeight))) << game << " value " << i;
            if (oneRow)
                continue;
            EXPECT_FALSE(InkIn(QRect(e.left[i] - S(10), e.y[i], S(5), textHeight))) << game << " label " << i;
            // Italics and the shadow overhang by a few pixels.
            EXPECT_FALSE(InkIn(QRect(e.right[i] + 4, e.y[i], S(5), textHeight))) << game << " value " << i;
        }
    }
    // No panel in the three games without one.
    for (int game : {PictureGallery, Desire, Twenty}) {
        Table(game);
        DrawInfoPanel3();
        EXPECT_TRUE(Changed().isEmpty()) << game;
    }
}

// The ten dealt tables at window sizes 1 and 4, saved for a look.
TEST_F(Group3Paint, DealtTablesAreSavedAsPictures)
{
    const QString folder = testsupport::PictureFolder(QStringLiteral("vardelin-group3-tables"));
    QDir().mkpath(folder);
    DealAllGamesForTest = true;
    const int savedSize = Settings::WindowSize;
    for (auto [w, h, zoom] : {std::tuple{760, 500, 1.0}, std::tuple{1520, 1000, 2.0}}) {
        for (int game : {PictureGallery, Desire, Twenty, Calculation, Sultan, Backbone, Carpet, Fig, FlowerGarden,
                         EightSages}) {
            ResetGameState();
            CurrentGameId = game;
            CurrentGroup = 3;
            PlayerSlot = 6;
            ApplyZoomForTest(w, h, zoom, true);
            Settings::WindowSize = w == 760 ? 1 : 4;
            CardPictures::LoadTableBackground();
            CardPictures::LoadCardFaces();
            CardPictures::LoadCardBacks();
            Form1->ImageStol->setPictureSize(w, h);
            SetShuffleSeedForTest(40 + game);
            ASSERT_TRUE(NewDeal3(false)) << game;
            QImage shot = Form1->ImageStol->canvas().image().copy();
            // The action buttons, as outlines where they stand.
            {
                Canvas c(shot.width(), shot.height(), 0);
                c.draw(0, 0, shot);
                for (QWidget* b : {static_cast<QWidget*>(Form1->Button7), static_cast<QWidget*>(Form1->Button8),
                                   static_cast<QWidget*>(Form1->BitBtn1), static_cast<QWidget*>(Form1->BitBtn2)}) {
                    if (!b->isVisible() && b != Form1->Button7 && b != Form1->Button8)
                        continue;
                    if (game != PictureGallery && (b == Form1->BitBtn1 || b == Form1->BitBtn2))
                        continue;
                    c.pen.color = 0x00FFFFFF;
                    c.brush.style = platform::BrushStyle::Clear;
                    c.rectangle(b->x(), b->y(), b->x() + b->width(), b->y() + b->height());
                }
                shot = c.image();
            }
            EXPECT_TRUE(shot.save(QStringLiteral("%1/table-%2-%3.png").arg(folder).arg(game).arg(w)));
        }
    }
    Settings::WindowSize = savedSize;
}

} // namespace
