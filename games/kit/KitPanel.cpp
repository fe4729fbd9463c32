/*
 * Shrinks the canvas font for as long as a scope object lives, and puts the original height back
 * in its destructor. TFittedLines gets its height from DrawHelpers for a group of lines.
 * TFittedLabel lowers the height one step at a time until the label's ink clears its number. Both
 * store a baseline drop that Y() adds. A label fitted inside a TFittedLines saves the lines'
 * height and restores it first, and then the lines restore the original height.
 */
#include "games/kit/KitPanel.h"

#include "foundation/DrawHelpers.h"
#include "foundation/Scaling.h"

#include <QFontMetrics>
#include <algorithm>

namespace Kit {

namespace {

// Lowest height a fit may reach: half the starting height, but never below 8. For example, 30
// gives 15 and 12 gives 8.
int floorOf(int height) { return std::max(8, height / 2); }

// Ink of Text drawn from X, its shadow one pixel right and a pixel of smoothing on
// either side.
int inkRight(const QFontMetrics& fm, const QString& text, int x)
{
    return x + fm.tightBoundingRect(text).right() + 2;
}

// Left edge of the ink of text whose advance ends at xRight, with the same two-pixel margin that
// inkRight adds.
int inkLeft(const QFontMetrics& fm, const QString& text, int xRight)
{
    return xRight - fm.horizontalAdvance(text) + fm.tightBoundingRect(text).left() - 2;
}

} // namespace

TFittedLines::TFittedLines(platform::Canvas& Canvas, const QList<DrawHelpers::TextLine>& Lines, int Bottom)
    : canvas_(Canvas), height_(Canvas.font.height)
{
    Canvas.font.height = DrawHelpers::FitLinesHeight(Lines, Bottom, floorOf(height_), Canvas);
    drop_ = DrawHelpers::LineDrop(Canvas.font, height_, Canvas.font.height);
}

TFittedLines::~TFittedLines()
{
    canvas_.font.height = height_;
}

TFittedLabel::TFittedLabel(platform::Canvas& Canvas, const QString& Label, int LabelX, const QString& Number,
                           int NumberRight, int NumberBoxLeft)
    : canvas_(Canvas), height_(Canvas.font.height)
{
    const QFontMetrics numberMetrics(platform::qFontFor(Canvas.font));
    // Both are measured with the starting font, and the smaller left edge wins, so a one-digit
    // number still reserves the ink room of "88".
    const int numberLeft = std::min(inkLeft(numberMetrics, Number, NumberRight),
                                    inkLeft(numberMetrics, QStringLiteral("88"), NumberRight));
    // The label must end 4 scaled pixels before the number's ink and also before NumberBoxLeft.
    // With the default of int max, only the number limits it.
    const int end = std::min(numberLeft - Scaling::Scaled(4), NumberBoxLeft - 1);
    const int floor = floorOf(height_);
    // Measures again at each height and stops at the floor even if the label still overlaps.
    while (Canvas.font.height > floor
           && inkRight(QFontMetrics(platform::qFontFor(Canvas.font)), Label, LabelX) > end)
        --Canvas.font.height;
    keepBaseline();
}

TFittedLabel::TFittedLabel(platform::Canvas& Canvas, const QString& Label, int Width)
    : canvas_(Canvas), height_(Canvas.font.height)
{
    DrawHelpers::ShrinkFontToFit(Label, Width, floorOf(height_), Canvas);
    keepBaseline();
}

void TFittedLabel::keepBaseline()
{
    // An unchanged height leaves drop_ at 0, so Y() returns the number's own y.
    if (canvas_.font.height == height_)
        return;
    drop_ = DrawHelpers::LineDrop(canvas_.font, height_, canvas_.font.height);
}

TFittedLabel::~TFittedLabel()
{
    canvas_.font.height = height_;
}

} // namespace Kit
