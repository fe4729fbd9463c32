/*
 * Checks that the panel's label fitting shrinks the canvas font only while a fitter object lives,
 * restores height 26 when it goes out of scope, and moves a shrunk line down so it keeps its
 * original baseline. TFittedLabel fits one label before a number or box, or into a centred width;
 * TFittedLines fits several lines above a bottom edge. The helpers measure ascent and ink as the
 * canvas font actually draws it.
 */
#include "games/kit/KitPanel.h"

#include "foundation/DrawHelpers.h"
#include "foundation/Scaling.h"

#include <QFontMetrics>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Height 26 is the full size every test compares against; its half, 13, is the smallest size a fit
// may reach.
platform::Canvas PanelCanvas()
{
    platform::Canvas c(400, 60);
    c.font.name = QStringLiteral("times");
    c.font.height = 26;
    c.font.italic = true;
    return c;
}

// Baseline checks use this: a label shrunk to height h must have Y(y) == y + AscentAt(26) -
// AscentAt(h).
int AscentAt(platform::Font f, int height)
{
    f.height = height;
    return QFontMetrics(platform::qFontFor(f)).ascent();
}

// Right end of the label's ink and left end of the number's, as the canvas font draws them.
int LabelInkRight(const platform::Canvas& c, const QString& label, int x)
{
    // tightBoundingRect is relative to the drawing origin, so adding x gives the ink's right
    // column on the canvas.
    return x + QFontMetrics(platform::qFontFor(c.font)).tightBoundingRect(label).right();
}

TEST(KitPanel, ALabelWithRoomKeepsThePanelsHeightAndLine)
{
    platform::Canvas c = PanelCanvas();
    {
        const Kit::TFittedLabel fit(c, QStringLiteral("Moves:"), 10, QStringLiteral("7"), 390);
        EXPECT_EQ(c.font.height, 26);
        EXPECT_EQ(fit.Y(30), 30);
    }
    EXPECT_EQ(c.font.height, 26);
}

TEST(KitPanel, ALongLabelShrinksUntilItEndsAGapBeforeTheNumberOrItsBox)
{
    const QString label = QStringLiteral("Possibilités:");
    struct Case {
        int numberRight, boxLeft;
    };
    // In the first case the number limits the label, since its box at 1000 is far away; in the
    // second the box at 120 lies left of the number's end at 190 and limits it.
    for (const Case k : {Case{150, 1000}, Case{190, 120}}) {
        platform::Canvas c = PanelCanvas();
        const QFontMetrics full(platform::qFontFor(c.font));
        // Left column of the ink of "88" when its advance ends at numberRight; the widest
        // two-digit number sets the gap.
        const int numberLeft = k.numberRight - full.horizontalAdvance(QStringLiteral("88"))
                               + full.tightBoundingRect(QStringLiteral("88")).left();
        {
            const Kit::TFittedLabel fit(c, label, 10, QStringLiteral("5"), k.numberRight, k.boxLeft);
            const int h = c.font.height;
            ASSERT_LT(h, 26);
            EXPECT_GE(h, 13);
            // Its ink, with the shadow and a pixel of smoothing, ends before the number's
            // (less a gap) and before the number's box; a pixel larger it would not.
            const int end = std::min(numberLeft - 2 - Scaling::Scaled(4), k.boxLeft - 1);
            EXPECT_LE(LabelInkRight(c, label, 10) + 2, end);
            // One pixel taller must no longer fit, so the fit is the largest height that does.
            c.font.height = h + 1;
            EXPECT_GT(LabelInkRight(c, label, 10) + 2, end);
            c.font.height = h;
            // The smaller label stands on the number's baseline.
            EXPECT_EQ(fit.Y(30), 30 + AscentAt(c.font, 26) - AscentAt(c.font, h));
        }
        EXPECT_EQ(c.font.height, 26);
    }
}

TEST(KitPanel, NoRoomStopsAtHalfTheHeight)
{
    platform::Canvas c = PanelCanvas();
    const Kit::TFittedLabel fit(c, QStringLiteral("Rest-Karten:"), 10, QStringLiteral("5"), 30);
    // Right end 30 leaves the label no room at any size, so shrinking stops at the 13 floor.
    EXPECT_EQ(c.font.height, 13);
}

TEST(KitPanel, ACentredLabelFitsItsWidth)
{
    platform::Canvas c = PanelCanvas();
    const QString label = QStringLiteral("Варианты:");
    // With only a width, the label is fitted to 80 pixels by its advance width, not its ink.
    const Kit::TFittedLabel fit(c, label, 80);
    EXPECT_LT(c.font.height, 26);
    EXPECT_LE(c.textWidth(label), 80);
}

// Rows [top, bottom] that a panel line inks, written with its shadow at (10, y).
std::pair<int, int> LineInk(const platform::Canvas& panel, const QString& text, int y)
{
    // Drawn in black on white with a clear brush, so every non-white pixel is ink or shadow.
    platform::Canvas c(panel.width(), panel.height(), platform::clWhite);
    c.font = panel.font;
    c.brush.style = platform::BrushStyle::Clear;
    DrawHelpers::TextOutShadow(text, 10, 0, y, c, platform::clBlack, 'l');
    int top = -1, bottom = -1;
    // Each row stops at its first inked pixel; top stays at the first such row, bottom moves to
    // the last one.
    for (int j = 0; j < c.height(); ++j)
        for (int i = 0; i < c.width(); ++i)
            if (c.pixel(i, j) != platform::clWhite) {
                if (top < 0)
                    top = j;
                bottom = j;
                break;
            }
    // {-1, -1} means nothing was inked.
    return {top, bottom};
}

TEST(KitPanel, LinesThatWouldMeetAreWrittenSmallerOnTheirBaselines)
{
    // A descender over the next line's ascenders: 22 pixels apart at height 26.
    const QString first = QStringLiteral("Coups :");
    const QString second = QStringLiteral("Possibilités:");
    platform::Canvas c(400, 200);
    c.font = PanelCanvas().font;
    // Precondition: at full height the first line's lowest ink reaches the second line's highest.
    ASSERT_GE(LineInk(c, first, 30).second, LineInk(c, second, 52).first) << "the case no longer meets";
    {
        // Lines are passed out of top-to-bottom order; the last argument is the bottom edge they
        // must stay within.
        const Kit::TFittedLines fit(c, {{52, {second, QStringLiteral("12")}}, {30, {first, QStringLiteral("3")}}},
                                    c.height());
        const int h = c.font.height;
        EXPECT_LT(h, 26);
        EXPECT_GE(h, 13);
        EXPECT_LT(LineInk(c, first, fit.Y(30)).second, LineInk(c, second, fit.Y(52)).first);
        EXPECT_EQ(fit.Y(30), 30 + AscentAt(c.font, 26) - AscentAt(c.font, h));
    }
    EXPECT_EQ(c.font.height, 26);
}

TEST(KitPanel, LinesWithRoomKeepTheirHeightAndTheLastEndsAboveTheEdge)
{
    const QString label = QStringLiteral("Varianty:");
    platform::Canvas c(400, 200);
    c.font = PanelCanvas().font;
    {
        const Kit::TFittedLines fit(c, {{30, {QStringLiteral("Moves:")}}, {70, {label}}}, c.height());
        EXPECT_EQ(c.font.height, 26);
        EXPECT_EQ(fit.Y(70), 70);
    }
    // The descender of the last line would cross the edge.
    const int bottom = LineInk(c, label, 70).second;
    {
        const Kit::TFittedLines fit(c, {{70, {label, QStringLiteral("4")}}}, bottom);
        EXPECT_LT(c.font.height, 26);
        EXPECT_LT(LineInk(c, label, fit.Y(70)).second, bottom);
    }
    EXPECT_EQ(c.font.height, 26);
}

} // namespace
