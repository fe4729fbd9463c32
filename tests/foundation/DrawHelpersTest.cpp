/*
 * Checks the drawing helpers by painting on a small platform Canvas and probing single pixels,
 * where untouched pixels keep the canvas's starting colour (white unless one is given). The
 * covered areas are outlines, lines, 3D frames and aligned or shadowed text, then shadow colours,
 * smooth resizing of PNG pictures in place, sound requests passed to a recording sink, resource
 * loading and the program folder. The last group covers font sizing and line placement, which
 * depend on each other through textWidth and TextInk measured on the same canvas font. The program
 * folder test sets shared state and clears it again at its end.
 */
#include "foundation/DrawHelpers.h"
#include "platform/Canvas.h"

#include "support/RecordingSoundSink.h"
#include "platform/ProgramFolder.h"
#include "platform/Resources.h"

#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform;
using namespace DrawHelpers;

// The outline is inclusive of both corners: rows 1 and 3 are black from x 1 to 4, the inner pixel
// (2,2) stays white, and x 5 stays white, so nothing is drawn past x 4.
TEST(DrawHelpers, RectOutlineCoversBothCorners)
{
    Canvas cv(6, 6);
    DrawRectOutline(1, 1, 4, 3, cv);
    for (int x = 1; x <= 4; ++x) {
        EXPECT_EQ(cv.pixel(x, 1), clBlack);
        EXPECT_EQ(cv.pixel(x, 3), clBlack);
    }
    EXPECT_EQ(cv.pixel(1, 2), clBlack);
    EXPECT_EQ(cv.pixel(4, 2), clBlack);
    EXPECT_EQ(cv.pixel(2, 2), clWhite);
    EXPECT_EQ(cv.pixel(5, 3), clWhite);
}

// The line from (1,2) to (4,2) includes x 4; (5,2) staying white shows nothing is painted past the
// given end.
TEST(DrawHelpers, LineWithEndPaintsItsEndPixelOnly)
{
    Canvas cv(6, 6);
    DrawLineWithEnd(1, 2, 4, 2, cv);
    for (int x = 1; x <= 4; ++x)
        EXPECT_EQ(cv.pixel(x, 2), clBlack);
    EXPECT_EQ(cv.pixel(5, 1), clWhite); // the extra step leaves out its own end
    EXPECT_EQ(cv.pixel(5, 2), clWhite);
}

TEST(DrawHelpers, Frame3DIsRaisedOutsideAndSunkenInside)
{
    // A green background tells pixels the frame never touched apart from its white default and
    // silver panel.
    Canvas cv(50, 40, clGreen);
    // The frame spans 0..40 by 0..30 inclusive: a raised two-pixel outer ring (white top and left,
    // black bottom and right), a sunken ring near 5..35 by 5..25, and a silver panel between and
    // inside.
    DrawFrame3D(0, 0, 40, 30, cv);
    // One probe is a pixel position and the colour expected there.
    struct Probe {
        int x, y;
        TColor expected;
    };
    const Probe probes[] = {
        {0, 0, clWhite},   {1, 1, clWhite},   {0, 30, clWhite},  {1, 29, clWhite},  // white top-left
        {40, 0, clBlack},  {39, 1, clBlack},  {40, 30, clBlack}, {2, 29, clBlack},  // black bottom-right
        {1, 30, clBlack},  {38, 1, clWhite},                                        // where they meet
        {5, 5, clBlack},   {6, 6, clBlack},   {5, 25, clBlack},  {35, 5, clBlack},  // inner black top-left
        {35, 25, clWhite}, {34, 24, clWhite}, {6, 25, clWhite},  {35, 6, clWhite},  // inner white bottom-right
        {3, 3, clSilver},  {20, 15, clSilver}, {7, 7, clSilver},                    // panel
        {41, 15, clGreen}, {20, 31, clGreen},                                       // outside
    };
    // The coordinates are streamed so a failing probe names its pixel.
    for (const Probe& p : probes)
        EXPECT_EQ(cv.pixel(p.x, p.y), p.expected) << p.x << "," << p.y;
    // Drawing leaves the pen white and the brush silver, so anything drawn afterwards inherits
    // these colours.
    EXPECT_EQ(cv.pen.color, clWhite);
    EXPECT_EQ(cv.brush.color, clSilver);
}

namespace {

// The left edge of the text cell that textOut filled with the brush on row y.
int cellLeft(const Canvas& cv, int y, TColor brush)
{
    // Scans row y from the left and returns the first pixel in the brush colour, or -1 if the row
    // has none.
    for (int x = 0; x < cv.width(); ++x)
        if (cv.pixel(x, y) == brush)
            return x;
    return -1;
}

} // namespace

TEST(DrawHelpers, TextPlacementCentredAndRight)
{
    const QString text = QStringLiteral("Patience");
    // The width is measured on a separate canvas with the same font height, so the spans below can
    // be built from it.
    Canvas probe(10, 10);
    probe.font.height = 16;
    const int w = probe.textWidth(text);
    // A width above 20 keeps offsets of up to 4 pixels well inside the text.
    ASSERT_GT(w, 20);

    struct Case {
        int spare; // span width minus text width
        int expectedOffset;
    };
    // The half of the spare width is truncated toward zero, so a text 7 px too wide
    // starts 3 px (not 4) left of the span.
    const Case cases[] = {{-7, -3}, {7, 3}, {0, 0}, {-8, -4}};
    for (const Case& c : cases) {
        Canvas cv(200, 30);
        cv.font.height = 16;
        cv.brush.color = clYellow;
        const int X1 = 50;
        // The span runs from X1 to X1 + w + spare, so spare is exactly the span width minus the
        // text width.
        TextOutCentered(text, X1, X1 + w + c.spare, 5, cv);
        // Row 6 lies inside the text cell drawn at y 5, so its first yellow pixel is the cell's
        // left edge.
        EXPECT_EQ(cellLeft(cv, 6, clYellow), X1 + c.expectedOffset) << "spare " << c.spare;
    }

    Canvas cv(200, 30);
    cv.font.height = 16;
    cv.brush.color = clYellow;
    // Right alignment at 150 puts the cell at 150 - w through 149: the given x is one past the
    // last painted pixel, as 106 and 107 check.
    TextOutRight(text, 150, 5, cv);
    EXPECT_EQ(cellLeft(cv, 6, clYellow), 150 - w);
    EXPECT_EQ(cv.pixel(149, 6), clYellow);
    EXPECT_EQ(cv.pixel(150, 6), clWhite);
}

TEST(DrawHelpers, ShadowColourHalvesEachByteHalfToEven)
{
    struct Case {
        TColor color, shadow;
    };
    const Case cases[] = {
        {0xFFFFFF, 0x808080}, // 127.5 -> 128
        {0x0000FF, 0x000080},
        {0x000005, 0x000002}, // 2.5 -> 2
        {0x030201, 0x020100}, // 0.5 -> 0, 1 -> 1, 1.5 -> 2
        {0xFF123456, 0x091A2B}, // the high byte is dropped
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShadowColorOf(c.color), c.shadow) << std::hex << c.color;
}

TEST(DrawHelpers, TextOutShadowModes)
{
    // Counts the pixels that exactly match one colour.
    auto countColour = [](const Canvas& cv, TColor c) {
        int n = 0;
        for (int y = 0; y < cv.height(); ++y)
            for (int x = 0; x < cv.width(); ++x)
                n += cv.pixel(x, y) == c;
        return n;
    };
    for (char mode : {'l', 'c', 'r'}) {
        Canvas cv(200, 60, clBlack);
        // A clear brush leaves the black background outside the glyphs, so only shadow and text
        // colours are added.
        cv.brush.style = BrushStyle::Clear;
        cv.font.height = 30;
        cv.font.bold = true;
        TextOutShadow(QStringLiteral("HM"), 20, 180, 10, cv, clWhite, mode);
        // 0x808080 is ShadowColorOf(clWhite), so each valid mode paints both the shadow and the
        // white text and leaves the font colour white.
        EXPECT_GT(countColour(cv, 0x808080), 0) << mode;
        EXPECT_GT(countColour(cv, clWhite), 0) << mode;
        EXPECT_EQ(cv.font.color, clWhite) << mode;
    }
    // The modes are lower-case letters: anything else draws nothing.
    for (char mode : {'L', 'C', 'x', '\0'}) {
        Canvas cv(200, 60, clBlack);
        cv.font.color = clRed;
        TextOutShadow(QStringLiteral("HM"), 20, 180, 10, cv, clWhite, mode);
        // Every pixel still black and the red font colour untouched show that an unknown mode
        // neither draws nor changes the canvas.
        EXPECT_EQ(countColour(cv, clBlack), 200 * 60) << mode;
        EXPECT_EQ(cv.font.color, clRed) << mode;
    }
}

TEST(DrawHelpers, ResizePngSmoothTwoByTwoToFourByFour)
{
    // Red runs 0 -> 255 and green 0 -> 1 across, blue 0 -> 255 and alpha 255 -> 254
    // down. SX = SY = 4 / (2 - 1), so target column or row k samples at k / 4.
    QImage png(2, 2, QImage::Format_ARGB32);
    png.setPixel(0, 0, qRgba(0, 0, 0, 255));
    png.setPixel(1, 0, qRgba(255, 1, 0, 255));
    png.setPixel(0, 1, qRgba(0, 0, 255, 254));
    png.setPixel(1, 1, qRgba(255, 1, 255, 254));
    // The picture is replaced in place; its format stays ARGB32 when the source has alpha.
    ResizePngSmooth(png, 4, 4);
    ASSERT_EQ(png.size(), QSize(4, 4));
    ASSERT_EQ(png.format(), QImage::Format_ARGB32);
    // 255 x 0.25 = 63.75 -> 64, x 0.5 = 127.5 -> 128 (even), x 0.75 = 191.25 -> 191.
    const int across255[] = {0, 64, 128, 191};
    // 1 x 0.5 = 0.5 -> 0 (even), 1 x 0.75 -> 1.
    const int across1[] = {0, 0, 0, 1};
    // 255 - 0.25 -> 255, 254.5 -> 254 (even), 254.25 -> 254.
    const int alphaDown[] = {255, 255, 254, 254};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // Red and green vary only with x and blue and alpha only with y, so each channel is
            // checked against its own axis.
            const QRgb p = png.pixel(x, y);
            EXPECT_EQ(qRed(p), across255[x]) << x << "," << y;
            EXPECT_EQ(qGreen(p), across1[x]) << x << "," << y;
            EXPECT_EQ(qBlue(p), across255[y]) << x << "," << y;
            EXPECT_EQ(qAlpha(p), alphaDown[y]) << x << "," << y;
        }
}

TEST(DrawHelpers, ResizePngSmoothWithoutAlphaIsOpaque)
{
    QImage png(2, 2, QImage::Format_RGB32);
    png.fill(qRgb(10, 20, 30));
    png.setPixel(1, 1, qRgb(210, 220, 230));
    ResizePngSmooth(png, 3, 5);
    ASSERT_EQ(png.size(), QSize(3, 5));
    // An RGB32 source gives an RGB32 result with no alpha channel.
    EXPECT_FALSE(png.hasAlphaChannel());
    // The first sample falls exactly on source pixel (0,0), so its colour is unchanged.
    EXPECT_EQ(png.pixel(0, 0), qRgb(10, 20, 30));
    // Last sample at (2/3, 4/5): weight of the far pixel 8/15 -> 10 + 200 x 0.5333 = 116.67 -> 117.
    EXPECT_EQ(qRed(png.pixel(2, 4)), 117);
}

TEST(DrawHelpers, ResizePngSmoothReadsOtherColourLayouts)
{
    struct Case {
        QImage::Format format;
        QImage::Format result;
    };
    // Each case pairs a source layout with the result format: RGB888 becomes RGB32, and the
    // premultiplied and 64-bit layouts become ARGB32.
    const Case cases[] = {
        {QImage::Format_RGB888, QImage::Format_RGB32},
        {QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32},
        {QImage::Format_RGBA64, QImage::Format_ARGB32},
    };
    for (const Case& c : cases) {
        // The left column is black and the right column white, so target column 2, sampled at 0.5,
        // mixes them evenly.
        QImage png(2, 2, QImage::Format_ARGB32);
        png.fill(qRgba(0, 0, 0, 255));
        png.setPixel(1, 0, qRgba(255, 255, 255, 255));
        png.setPixel(1, 1, qRgba(255, 255, 255, 255));
        png = png.convertToFormat(c.format);
        ResizePngSmooth(png, 4, 4);
        EXPECT_EQ(png.format(), c.result) << c.format;
        EXPECT_EQ(qRed(png.pixel(2, 1)), 128) << c.format; // 127.5 -> 128
        // Alpha stays 255 in every case, including the RGB32 result, for which QImage::pixel
        // reports an opaque value.
        EXPECT_EQ(qAlpha(png.pixel(2, 1)), 255) << c.format;
    }
}

TEST(DrawHelpers, ResizePngSmoothLeavesTinySizesAndRefusesOtherFormats)
{
    QImage png(3, 3, QImage::Format_ARGB32);
    png.fill(qRgba(1, 2, 3, 4));
    const QImage before = png;
    // A target width or height below 2, zero or negative leaves the picture equal to its earlier
    // copy.
    for (auto [w, h] : {std::pair{1, 10}, {10, 1}, {0, 0}, {-5, 5}}) {
        ResizePngSmooth(png, w, h);
        EXPECT_EQ(png, before) << w << "x" << h;
    }
    QImage line(1, 5, QImage::Format_ARGB32);
    line.fill(Qt::red);
    // A source only one pixel wide is also left at its size, even with a valid target.
    ResizePngSmooth(line, 10, 10);
    EXPECT_EQ(line.size(), QSize(1, 5));

    // Indexed, grayscale and mono pictures throw std::runtime_error with the message below.
    for (QImage::Format f : {QImage::Format_Indexed8, QImage::Format_Grayscale8, QImage::Format_Grayscale16,
                             QImage::Format_Mono}) {
        QImage other(4, 4, f);
        try {
            ResizePngSmooth(other, 8, 8);
            // Reaching this line means no exception was thrown.
            ADD_FAILURE() << "format " << f << " accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
        }
    }
    // The size check comes first: an indexed picture to width 1 is no error.
    QImage indexed(4, 4, QImage::Format_Indexed8);
    EXPECT_NO_THROW(ResizePngSmooth(indexed, 1, 8));
}

namespace {

// Some built-in resource, whatever its kind: the sound routine does not look inside.
QString anyBuiltInResource()
{
    // Walks the Qt resource tree under :/res, subfolders included, and returns the name of the
    // first file without its last suffix, or an empty string when there is none.
    QDirIterator it(QStringLiteral(":/res"), QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? QFileInfo(it.next()).completeBaseName() : QString();
}

} // namespace

TEST(DrawHelpers, PlayWavResourceForwardsToTheSink)
{
    // The sink records each request that PlayWavResource passes on, with its stop, wav and wait
    // values.
    RecordingSoundSink sink;
    // With the third argument false, neither a known nor an unknown name reaches the sink.
    PlayWavResource(QStringLiteral("WavCardUp"), true, false);
    PlayWavResource(QStringLiteral("NoSuchSound"), false, false);
    EXPECT_TRUE(sink.calls.empty()) << "disabled sound touched the sink";

    // With sound on, an unknown name still sends exactly one request, and that request is a stop.
    PlayWavResource(QStringLiteral("NoSuchSound"), false, true);
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_TRUE(sink.calls[0].stop);

    const QString name = anyBuiltInResource();
    // The test is skipped rather than failed when the build holds no resources.
    if (name.isEmpty())
        GTEST_SKIP() << "no built-in resource to play";
    for (bool wait : {true, false}) {
        sink.calls.clear();
        // The upper-cased name still finds the same resource, so the lookup ignores letter case,
        // and the wait flag is passed through unchanged.
        PlayWavResource(name.toUpper(), wait, true);
        ASSERT_EQ(sink.calls.size(), 1u);
        EXPECT_FALSE(sink.calls[0].stop);
        EXPECT_EQ(sink.calls[0].wav, resources::find(name));
        EXPECT_EQ(sink.calls[0].wait, wait);
    }
}

TEST(DrawHelpers, LoadJpegResourceMissingLeavesNullImage)
{
    QImage jpeg(5, 5, QImage::Format_RGB32);
    // A failed load returns false and leaves the image null, even though it started as 5 by 5.
    EXPECT_FALSE(LoadJpegResource(nullptr, QStringLiteral("NoSuchPicture"), jpeg));
    EXPECT_TRUE(jpeg.isNull());
}

TEST(DrawHelpers, ExeDirEndsWithOneSlash)
{
    struct Case {
        const char* folder;
        const char* expected;
    };
    // A slash is appended only when it is missing, so "/" stays a single slash.
    const Case cases[] = {{"/tmp/vardelin-exe", "/tmp/vardelin-exe/"}, {"/tmp/vardelin-exe/", "/tmp/vardelin-exe/"}, {"/", "/"}};
    for (const Case& c : cases) {
        setProgramFolderForTest(QString::fromLatin1(c.folder));
        QString dir;
        ExeDir(dir);
        EXPECT_EQ(dir, QString::fromLatin1(c.expected));
    }
    // Clears the folder set for the test so later tests are not affected.
    setProgramFolderForTest(QString());
}

TEST(DrawHelpers, ShrinkFontToFitStopsWhereTheTextFitsOrAtTheFloor)
{
    platform::Canvas c(400, 60);
    // ShrinkFontToFit takes the text, the width to fit, the lowest allowed height and the canvas,
    // and lowers font.height in place.
    c.font.name = QStringLiteral("DejaVu Sans");
    const QString text = QString::fromUtf8("この統計はバージョン1.8から記録しています (3.6)");
    c.font.height = 20;
    const int wide = c.textWidth(text);
    // At height 20 the text is wider than 300, so shrinking has to happen.
    ASSERT_GT(wide, 300);

    DrawHelpers::ShrinkFontToFit(text, 300, 8, c);
    EXPECT_LE(c.textWidth(text), 300);
    EXPECT_LT(c.font.height, 20);
    const int fitted = c.font.height;
    ++c.font.height; // one pixel more would not fit: it went down no further than needed
    EXPECT_GT(c.textWidth(text), 300);

    c.font.height = 20;
    DrawHelpers::ShrinkFontToFit(text, 5, 8, c); // never below the floor
    EXPECT_EQ(c.font.height, 8);
    c.font.height = 20;
    DrawHelpers::ShrinkFontToFit(text, wide, 8, c); // a text that fits keeps its height
    EXPECT_EQ(c.font.height, 20);
    // The fitted height is above the floor, so the first call stopped because the text fit, not
    // because it reached 8.
    EXPECT_GT(fitted, 8);
}

TEST(DrawHelpers, ElideToWidthKeepsWholeLettersAndEndsWithAnEllipsis)
{
    platform::Canvas c(400, 60);
    c.font.name = QStringLiteral("Comic Sans MS");
    c.font.bold = true;
    c.font.height = 22;
    const QString ellipsis(QChar(0x2026));
    const QString texts[] = {
        QStringLiteral("https://www.example.org/a/very/long/address/of/my/own/page/with/more"),
        QString::fromUtf8("私はカードゲームが大好きで、毎日ソリティアを遊んでいます。よろしくお願いします"),
        // e + combining acute: the accent stays with its letter.
        QString::fromUtf8("Ce\u0301le\u0301ste\u0301 Ce\u0301le\u0301ste\u0301 Ce\u0301le\u0301ste\u0301 "
                          "Ce\u0301le\u0301ste\u0301 Ce\u0301le\u0301ste\u0301 Ce\u0301le\u0301ste\u0301 "
                          "Ce\u0301le\u0301ste\u0301"),
    };
    for (const QString& text : texts) {
        for (int width : {60, 150, 397}) {
            SCOPED_TRACE(text.toStdString() + " in " + std::to_string(width));
            // Every case is wider than its width, so each one must be cut.
            ASSERT_GT(c.textWidth(text), width);
            const QString cut = DrawHelpers::ElideToWidth(text, width, c);
            ASSERT_TRUE(cut.endsWith(ellipsis));
            EXPECT_LE(c.textWidth(cut), width);
            const QString kept = cut.chopped(1);
            // The kept part must be a prefix of the text and must not end on an e whose combining
            // accent follows it.
            EXPECT_TRUE(text.startsWith(kept));
            EXPECT_FALSE(kept.endsWith(QChar(0x0065)) && text.mid(kept.size(), 1) == QChar(0x0301))
                << "an accent left behind";
            // It took as much as fits: one more letter would not.
            const QString next = text.left(kept.size() + 1).trimmed() + ellipsis;
            // The check is skipped when the next character is a space, which trimmed() would
            // remove again, or a mark, which alone would split a letter from its accent.
            if (!text.at(kept.size()).isSpace() && !text.at(kept.size()).isMark())
                EXPECT_GT(c.textWidth(next), width);
        }
    }
    // A text that already fits comes back unchanged, with no ellipsis.
    EXPECT_EQ(DrawHelpers::ElideToWidth(QStringLiteral("short"), 397, c), QStringLiteral("short"));
    EXPECT_EQ(DrawHelpers::ElideToWidth(texts[0], 1, c), ellipsis); // nothing fits but the mark
}

// The line steps that keep texts apart, on a tall script and a Latin one.
TEST(DrawHelpers, LineStepsKeepInkApartAndInsideItsRow)
{
    platform::Canvas c(400, 120);
    c.font.name = QStringLiteral("DejaVu Serif");
    c.font.height = 23;
    const QString upper = QString::fromUtf8("Проигрыш!"), lower = QString::fromUtf8("Не сошёлся!");
    // TextInk gives the rectangle of painted pixels relative to the text's drawing origin; an
    // empty text has empty ink.
    const QRect a = DrawHelpers::TextInk(upper, c);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_TRUE(DrawHelpers::TextInk(QString(), c).isEmpty());
    // 17 pixels lower the second line meets the first one's descenders; the step clears them.
    ASSERT_TRUE(a.translated(0, 40).intersects(DrawHelpers::TextInk(lower, c).translated(0, 57)));
    // LineBelow takes the upper text and its y and the lower text and its wished y, and returns a
    // y at least that low at which the two inks do not meet.
    const int y = DrawHelpers::LineBelow(upper, 40, lower, 57, c);
    EXPECT_GT(y, 57);
    // The lower ink starts two rows below the upper ink's last row, which leaves exactly one blank
    // row between them.
    EXPECT_EQ(a.bottom() + 40 + 2, DrawHelpers::TextInk(lower, c).top() + y) << "one pixel clear, no more";
    EXPECT_EQ(DrawHelpers::LineBelow(upper, 40, lower, 90, c), 90) << "a line already clear stays";

    const QString latin = QStringLiteral("Played games: 120");
    const QString tall = QString::fromUtf8("プレイしたゲーム: 120");
    for (const QString& text : {latin, tall}) {
        c.font.name = QStringLiteral("Comic Sans MS");
        c.font.height = 30;
        // ShrinkFontToBand lowers the height until the ink of text drawn at y 5 fits rows 3
        // through 29, with 8 as the floor.
        DrawHelpers::ShrinkFontToBand(text, 5, 3, 30, 8, c);
        const QRect ink = DrawHelpers::TextInk(text, c).translated(0, 5);
        EXPECT_GE(ink.top(), 3) << text.toStdString();
        EXPECT_LT(ink.bottom(), 30) << text.toStdString();
        ++c.font.height; // no lower than needed
        EXPECT_GE(DrawHelpers::TextInk(text, c).translated(0, 5).bottom(), 30) << text.toStdString();
        // The height goes back to 30 so the ink-height shrink starts from the same size as the
        // band shrink.
        c.font.height = 30;
        // ShrinkFontToInkHeight caps the ink height at 19 pixels, with 8 as the floor.
        DrawHelpers::ShrinkFontToInkHeight(text, 19, 8, c);
        EXPECT_LE(DrawHelpers::TextInk(text, c).height(), 19);
    }
}
