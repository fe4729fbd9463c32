// Card faces, backs and outlines drawn pixel by pixel, and the choice of the back.
#include "foundation/CardDrawing.h"
#include "foundation/CardPictures.h"
#include "foundation/GameState.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "platform/Canvas.h"
#include "platform/Resources.h"
#include "platform/Seams.h"
#include "support/PictureFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSet>
#include <functional>

using platform::Canvas;
using platform::TColor;

namespace {

// Every face bitmap is filled with FacePaint and every back bitmap with BackPaint, both different
// from the table's Ground colour, so changed pixels show exactly where a bitmap or frame landed.
constexpr TColor Ground = 0x20A040;
constexpr TColor FacePaint = 0x3366CC;
constexpr TColor BackPaint = 0x884422;
constexpr int X = 10;
constexpr int Y = 10;

// A pixel position used in sets of expected and changed pixels.
struct Px {
    int x, y;
    friend bool operator==(const Px&, const Px&) = default;
};
// The key x * 4096 + y is unique while y stays below 4096; a collision would only slow the set,
// because equality still compares both fields.
inline size_t qHash(const Px& p, size_t seed = 0) { return ::qHash(p.x * 4096 + p.y, seed); }

// Walks every pixel of the after canvas and collects those that differ from the same position in
// before, so before must be at least as large as after.
QSet<Px> changedPixels(const Canvas& before, const Canvas& after)
{
    QSet<Px> out;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                out.insert({x, y});
    return out;
}

// The twelve corner pixels a classic card leaves untouched, for a card at (X, Y).
QSet<Px> classicCorners()
{
    // A classic card is 71 by 96 pixels, so its mirrored offsets are 70 - x and 95 - y. The three
    // pixels of one corner, mirrored into all four corners, make 12. For example, (1, 0) mirrored
    // in both directions lands at (X + 69, Y + 95).
    QSet<Px> s;
    for (const Px& c : {Px{0, 0}, Px{1, 0}, Px{0, 1}})
        for (const bool mx : {false, true})
            for (const bool my : {false, true})
                s.insert({X + (mx ? 70 - c.x : c.x), Y + (my ? 95 - c.y : c.y)});
    return s;
}

QSet<Px> rectPixels(int x1, int y1, int x2, int y2) // inclusive
{
    // Both ends are included, so rectPixels(0, 0, 1, 1) holds four pixels.
    QSet<Px> s;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            s.insert({x, y});
    return s;
}

// The four one-pixel edges of a 71 by 96 card, each stopping two pixels short of both ends: the
// top row runs from X + 2 to X + 68 and the left column from Y + 2 to Y + 93. The rounded corners
// stay out.
QSet<Px> classicFrame()
{
    QSet<Px> s = rectPixels(X + 2, Y, X + 68, Y) + rectPixels(X + 2, Y + 95, X + 68, Y + 95)
        + rectPixels(X, Y + 2, X, Y + 93) + rectPixels(X + 70, Y + 2, X + 70, Y + 93);
    return s;
}

class CardDrawingTest : public ::testing::Test {
protected:
    // Classic mode at scale 1 with a 71 by 96 card. The 69 by 94 bitmaps are the card less a
    // one-pixel frame on every side.
    void SetUp() override
    {
        Scaling::ClassicCardMode = 1;
        Scaling::Scale = 1.0;
        GameState::CardWidth = 71;
        GameState::CardHeight = 96;
        for (auto& f : CardPictures::FaceBitmaps)
            f = Canvas(69, 94, FacePaint);
        for (auto& b : CardPictures::BackBitmaps)
            b = Canvas(69, 94, BackPaint);
        CardDrawing::CurrentBackIndex = 1;
    }
    // Restores the globals other tests read. Clearing the seam overrides returns the real clock
    // and random source to later tests.
    void TearDown() override
    {
        Scaling::ClassicCardMode = 1;
        GameState::CardWidth = 71;
        GameState::CardHeight = 96;
        Settings::BackModeFlag = true;
        Settings::BackDeckNo = 0;
        platform::setSeamOverridesForTest({});
    }
    // A card at (10, 10) reaches (80, 105), so the 100 by 120 table leaves a margin on every side
    // in which stray drawing would show.
    Canvas table{100, 120, Ground};
};

TEST_F(CardDrawingTest, ClassicCodesPaintExactlyTheirPixels)
{
    // The full 71 by 96 rectangle less the 12 corner pixels, that is 6816 - 12 = 6804 pixels for a
    // card with a picture.
    const QSet<Px> card = rectPixels(X, Y, X + 70, Y + 95) - classicCorners();
    // The pixel one step in from each corner, inside the frame.
    const QSet<Px> dots = {{X + 1, Y + 1}, {X + 69, Y + 1}, {X + 1, Y + 94}, {X + 69, Y + 94}};
    struct Case {
        const char* code;
        QSet<Px> painted;
    } cases[] = {
        {"\xD2\xEF", card},        // ace of spades
        {"2\xF7", card},           // two of hearts
        {"##", {}},
        {"No", classicFrame() + dots},
        {"--", classicFrame()},
        {"-?", classicFrame()},    // unknown marker: the frame, no picture
    };
    for (const Case& c : cases) {
        // Each case draws on its own copy, so every comparison is against the plain table.
        Canvas t = table;
        CardDrawing::DrawCardFace(X, Y, TCardCode(c.code), t);
        EXPECT_EQ(changedPixels(table, t), c.painted) << TCardCode(c.code).toString().toStdString();
        // Whatever the code, drawing leaves the canvas pen black.
        EXPECT_EQ(t.pen.color, platform::clBlack);
    }
}

TEST_F(CardDrawingTest, ClassicFaceShowsItsOwnBitmapInsideABlackFrame)
{
    // The code drawn below takes its face from slot 52. A colour unlike FacePaint there proves the
    // face comes from that slot and fills (X + 1, Y + 1) to (X + 69, Y + 94).
    CardPictures::FaceBitmaps[52] = Canvas(69, 94, 0x010203);
    CardDrawing::DrawCardFace(X, Y, TCardCode("\xD2\xEF"), table);
    EXPECT_EQ(table.pixel(X + 1, Y + 1), 0x010203u);
    EXPECT_EQ(table.pixel(X + 69, Y + 94), 0x010203u);
    EXPECT_EQ(table.pixel(X + 35, Y), platform::clBlack);
    EXPECT_EQ(table.pixel(X + 70, Y + 50), platform::clBlack);
    EXPECT_EQ(table.pixel(X, Y), Ground);
}

TEST_F(CardDrawingTest, ClassicMarkerIsWashedOverTheTableInTheFrame)
{
    // The marker pictures are a resource that may not exist in every build tree, so the test skips
    // rather than fails without them.
    if (!platform::resources::exists(QStringLiteral("N000")))
        GTEST_SKIP() << "marker pictures not rendered yet";
    CardDrawing::DrawCardFace(X, Y, TCardCode("-n"), table);
    const QImage marker = platform::resources::image(QStringLiteral("N000"));
    ASSERT_EQ(marker.size(), QSize(69, 94));
    // The expected pixels are the marker drawn over a patch of table colour, so any transparent
    // part of the marker must show the table through it.
    Canvas over(69, 94, Ground);
    over.draw(0, 0, marker);
    for (const Px& p : {Px{34, 47}, Px{10, 60}, Px{60, 10}, Px{0, 0}})
        EXPECT_EQ(table.pixel(X + 1 + p.x, Y + 1 + p.y), over.pixel(p.x, p.y));
    EXPECT_EQ(table.pixel(X + 35, Y), platform::clBlack);
}

TEST_F(CardDrawingTest, ClassicBackIsTheChosenBitmapInTheFrame)
{
    // Only slot 3 gets a distinct colour, so seeing it proves that CurrentBackIndex picks the
    // slot. A back covers the same 6804 pixels as a face.
    CardPictures::BackBitmaps[3] = Canvas(69, 94, 0x445566);
    CardDrawing::CurrentBackIndex = 3;
    Canvas t = table;
    CardDrawing::DrawCardBack(X, Y, t);
    EXPECT_EQ(changedPixels(table, t), rectPixels(X, Y, X + 70, Y + 95) - classicCorners());
    EXPECT_EQ(t.pixel(X + 30, Y + 30), 0x445566u);
}

TEST_F(CardDrawingTest, ClassicInversionTouchesTheCardOnlyAndUndoesItself)
{
    CardDrawing::DrawCardFace(X, Y, TCardCode("\xC4\xE1"), table); // queen of diamonds
    const Canvas drawn = table;
    // Inverting turns every covered pixel into its complement within 24 bits, so FacePaint
    // 0x3366CC becomes 0xCC9933 while the corner pixels keep the table colour.
    CardDrawing::DrawCardOutline(X, Y, 1, table, 2);
    EXPECT_EQ(changedPixels(drawn, table), rectPixels(X, Y, X + 70, Y + 95) - classicCorners());
    EXPECT_EQ(table.pixel(X + 30, Y + 30), ~FacePaint & 0xFFFFFFu);
    // The pen goes back to Copy mode, so later drawing is not inverted.
    EXPECT_EQ(table.pen.mode, platform::PenMode::Copy);
    CardDrawing::DrawCardOutline(X, Y, 1, table, 1);
    // A second inversion of the same pixels restores them, so the table returns to its drawn state
    // pixel for pixel.
    EXPECT_EQ(table.image(), drawn.image());
}

TEST_F(CardDrawingTest, ScaledInversionMarksTheBodyOnlyAndASecondLeavesNoMark)
{
    // Sizes 3, 4 and 5, and a full screen in either scaled drawing.
    struct Case {
        int mode;
        double scale;
        int w, h;
    } cases[] = {{0, 1.3, 92, 125}, {0, 1.7, 121, 163}, {2, 2.0, 146, 198}, {0, 1.54, 109, 148}, {2, 2.16, 126, 198}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        Scaling::ClassicCardMode = c.mode;
        Scaling::Scale = Scaling::ScaleX = Scaling::ScaleY = c.scale;
        GameState::CardWidth = c.w;
        GameState::CardHeight = c.h;
        // The canvas is the card plus an X by Y margin on every side, so pixels beyond the card
        // exist to be checked.
        Canvas t(c.w + 2 * X, c.h + 2 * Y, Ground);
        // A card whose corners hold the table: a picture of its own in the body.
        t.brush.color = FacePaint;
        // The face colour fills only an inner rectangle 20 pixels in from each edge. The card's
        // edge therefore holds table colour, and the centre holds FacePaint.
        t.fillRect(X + 20, Y + 20, X + c.w - 20, Y + c.h - 20);
        const Canvas before = t;
        CardDrawing::DrawCardOutline(X, Y, 1, t);
        EXPECT_EQ(t.pixel(X, Y), Ground);                          // outside the rounding
        EXPECT_EQ(t.pixel(X + c.w - 1, Y + c.h - 1), Ground);
        // At the middle of the top edge only table colour lay under the card, so it inverts to the
        // complement of Ground.
        EXPECT_EQ(t.pixel(X + c.w / 2, Y), ~Ground & 0xFFFFFFu);    // the body's edge
        EXPECT_EQ(t.pixel(X + c.w / 2, Y + c.h / 2), ~FacePaint & 0xFFFFFFu);
        // Column X + w is one past the card's last column and must stay untouched.
        EXPECT_EQ(t.pixel(X + c.w, Y + c.h / 2), Ground);          // beyond the card
        CardDrawing::DrawCardOutline(X, Y, 1, t);
        // The second inversion must undo the first exactly, including any rounded-corner pixels,
        // so the pair leaves no changed pixel.
        EXPECT_EQ(changedPixels(before, t).size(), 0) << "pixels left changed by the pair";
        EXPECT_EQ(t.pen.mode, platform::PenMode::Copy);
    }
    // TearDown does not reset the scale factors, so this test puts them back itself.
    Scaling::Scale = Scaling::ScaleX = Scaling::ScaleY = 1.0;
}

TEST_F(CardDrawingTest, TargetFrameIsTwoOrangePixelsWideWithCutCorners)
{
    for (const int mode : {1, 0}) {
        Scaling::ClassicCardMode = mode;
        for (const QSize size : {QSize(71, 96), QSize(92, 125)}) {
            GameState::CardWidth = size.width();
            GameState::CardHeight = size.height();
            // w and h are the last column and row offsets, for example 70 and 95 for a 71 by 96
            // card.
            const int w = size.width() - 1;
            const int h = size.height() - 1;
            Canvas t(120, 150, Ground);
            const Canvas before = t;
            CardDrawing::DrawCardOutline(X, Y, 0, t);
            // The outer ring is the card's edge, stopping two pixels short of each end. The inner
            // ring, one pixel in, is complete, including its corners at offset 1. Each corner
            // therefore loses the three pixels at (0, 0), (1, 0) and (0, 1) in its own
            // orientation.
            const QSet<Px> outer = rectPixels(X + 2, Y, X + w - 2, Y) + rectPixels(X + 2, Y + h, X + w - 2, Y + h)
                + rectPixels(X, Y + 2, X, Y + h - 2) + rectPixels(X + w, Y + 2, X + w, Y + h - 2);
            const QSet<Px> inner = rectPixels(X + 1, Y + 1, X + w - 1, Y + h - 1)
                - rectPixels(X + 2, Y + 2, X + w - 2, Y + h - 2);
            // The frame comes from CardWidth and CardHeight alone and is the same in classic and
            // scaled modes.
            EXPECT_EQ(changedPixels(before, t), outer + inner) << mode << " " << w;
            EXPECT_EQ(t.pixel(X + 1, Y + 1), CardDrawing::TargetFrameColor);
            EXPECT_EQ(t.pen.color, CardDrawing::TargetFrameColor);
        }
    }
}

TEST_F(CardDrawingTest, ScaledCodesWithoutPictureDrawNothing)
{
    // In scaled mode these codes draw nothing at all, unlike the frames they get in classic mode.
    Scaling::ClassicCardMode = 0;
    GameState::CardWidth = 92;
    GameState::CardHeight = 125;
    Canvas t(120, 150, Ground);
    for (const char* code : {"##", "No", "--", "-?"}) {
        Canvas c = t;
        CardDrawing::DrawCardFace(X, Y, TCardCode(code), c);
        EXPECT_TRUE(changedPixels(t, c).isEmpty()) << code;
    }
}

TEST_F(CardDrawingTest, ScaledFaceOfTheCardSizeIsCopiedAsItIs)
{
    Scaling::ClassicCardMode = 2;
    GameState::CardWidth = 146;
    GameState::CardHeight = 198;
    // The face image is exactly the card's size, so it must be copied without scaling.
    QImage face(146, 198, QImage::Format_ARGB32_Premultiplied);
    face.fill(QColor(10, 20, 30));
    face.setPixelColor(5, 7, QColor(200, 100, 50));
    CardPictures::FaceImages[1] = face;
    Canvas t(200, 220, Ground);
    CardDrawing::DrawCardFace(3, 4, TCardCode("2\xF7"), t);
    // The pixel at (5, 7) in the image lands at (8, 11) on the table, and the last one at (145,
    // 197) lands at (148, 201). The column after it stays table colour.
    EXPECT_EQ(t.pixel(3 + 5, 4 + 7), platform::rgbColor(200, 100, 50));
    EXPECT_EQ(t.pixel(3 + 145, 4 + 197), platform::rgbColor(10, 20, 30));
    EXPECT_EQ(t.pixel(3 + 146, 4 + 197), Ground);
}

// By day, the expected back is the weekday's number as Qt counts it, Monday 1 to Sunday 7. Sets 8
// to 11 take random + 1 whatever the mode, so random 9 gives back 10.
TEST_F(CardDrawingTest, ChooseCardBackByWeekdayModeAndSet)
{
    struct Case {
        QDate date;
        bool byDay;
        int set;
        int random; // what the random source returns
        int expected;
    } cases[] = {
        {QDate(2026, 12, 13), true, 0, 0, 7},   // Sunday
        {QDate(2026, 12, 7), true, 0, 0, 1},    // Monday
        {QDate(2026, 12, 9), true, 3, 0, 3},    // Wednesday
        {QDate(2026, 12, 12), true, 12, 0, 6},  // Saturday, a seven-back set
        {QDate(2026, 12, 7), false, 0, 0, 7},   // one back always
        {QDate(2026, 12, 7), true, 9, 9, 10},   // ten backs: random, whatever the day
        {QDate(2026, 12, 13), false, 8, 0, 1},
        {QDate(2026, 12, 10), true, 11, 4, 5},
    };
    for (const Case& c : cases) {
        // Stays -1 unless randomBelow is called, and otherwise records the bound it was asked for.
        int asked = -1;
        platform::SeamOverrides o;
        o.currentDateTime = [&] { return QDateTime(c.date, QTime(12, 0)); };
        o.randomBelow = [&](int n) { asked = n; return c.random; };
        platform::setSeamOverridesForTest(o);
        Settings::BackModeFlag = c.byDay;
        Settings::BackDeckNo = c.set;
        CardDrawing::ChooseCardBack();
        EXPECT_EQ(CardDrawing::CurrentBackIndex, c.expected) << c.date.toString().toStdString() << " set " << c.set;
        // Only sets 8 to 11 ask the random source, always for a number below 10.
        EXPECT_EQ(asked, (c.set >= 8 && c.set <= 11) ? 10 : -1);
    }
}

} // namespace

namespace {

// Draws the whole deck, the backs and the markers as a player sees them at zoom 1 and
// zoom 2 and writes the pictures to the temporary folder, for looking at by eye:
//   test_foundation --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_WriteDeckPictures*'
TEST(CardDrawingLook, DISABLED_WriteDeckPictures)
{
    // One pass per zoom: scale, card mode, card size, window size and the output file name.
    struct Size {
        double scale;
        int mode, w, h, windowSize;
        const char* file;
    } sizes[] = {{1.0, 1, 71, 96, 1, "vardelin-deck-zoom1.png"}, {2.0, 2, 146, 198, 5, "vardelin-deck-zoom2.png"}};
    for (const Size& s : sizes) {
        Scaling::Scale = Scaling::ScaleX = Scaling::ScaleY = s.scale;
        Scaling::ClassicCardMode = s.mode;
        // The table picture is 760 by 500 at scale 1, rounded half to even at other scales.
        Scaling::TableWidth = Scaling::RoundHalfEven(760 * s.scale);
        Scaling::TableHeight = Scaling::RoundHalfEven(500 * s.scale);
        Settings::WindowSize = s.windowSize;
        Settings::FaceDeckNo = 0;
        Settings::BackDeckNo = 0;
        GameState::CardHeight = s.h;
        CardPictures::LoadCardFaces();
        CardPictures::LoadTableBackground();
        // One card plus a scaled gap between neighbours.
        const int stepX = s.w + Scaling::Scaled(4);
        const int stepY = s.h + Scaling::Scaled(6);
        // Thirteen columns by seven rows: four suit rows, then the backs, the markers, and a last
        // row for the special codes and the two outline kinds.
        Canvas table(13 * stepX + 20, 7 * stepY + 20, 0x008000);
        if (!CardPictures::TableBackground.isNull())
            table.draw(0, 0, CardPictures::TableBackground);
        for (int r = 0; r < 13; ++r)
            for (int su = 0; su < 4; ++su)
                CardDrawing::DrawCardFace(10 + r * stepX, 10 + su * stepY,
                                          TCardCode(cards::RankOrder[r], cards::SuitOrder[su]), table);
        for (int b = 1; b <= 7; ++b) {
            CardDrawing::CurrentBackIndex = b;
            CardDrawing::DrawCardBack(10 + (b - 1) * stepX, 10 + 4 * stepY, table);
        }
        // Each of these 13 characters is drawn as the code '-' followed by it.
        const char* markers = "*01234xabcdny";
        for (int m = 0; m < 13; ++m) {
            // The third byte ends the string for TCardCode.
            const char code[3] = {'-', markers[m], 0};
            CardDrawing::DrawCardFace(10 + m * stepX, 10 + 5 * stepY, TCardCode(code), table);
        }
        const char* specials[] = {"No", "--", "##"};
        for (int i = 0; i < 3; ++i)
            CardDrawing::DrawCardFace(10 + i * stepX, 10 + 6 * stepY, TCardCode(specials[i]), table);
        // A selected card and a target frame.
        CardDrawing::DrawCardFace(10 + 4 * stepX, 10 + 6 * stepY, TCardCode("\xC4\xF7"), table);
        CardDrawing::DrawCardOutline(10 + 4 * stepX, 10 + 6 * stepY, 1, table);
        CardDrawing::DrawCardFace(10 + 5 * stepX, 10 + 6 * stepY, TCardCode("\xCA\xEF"), table);
        // The target frame takes its size from CardWidth, which this test sets here for the
        // current zoom.
        GameState::CardWidth = s.w;
        CardDrawing::DrawCardOutline(10 + 5 * stepX, 10 + 6 * stepY, 0, table);
        // The picture is saved into the test picture folder; a failed save fails the test.
        ASSERT_TRUE(table.image().save(QDir(testsupport::PictureFolder(QStringLiteral("cards"))).filePath(QString::fromLatin1(s.file))));
    }
    // Puts back every global this test changed, since it runs without the fixture's TearDown.
    Scaling::Scale = Scaling::ScaleX = Scaling::ScaleY = 1.0;
    Scaling::ClassicCardMode = 1;
    Scaling::TableWidth = 760;
    Scaling::TableHeight = 500;
    Settings::WindowSize = 1;
    GameState::CardWidth = 71;
    GameState::CardHeight = 96;
}

} // namespace
