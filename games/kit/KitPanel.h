#pragma once
// The info panels' lines and labels: lines that would meet one another or the table's edge
// are written smaller, and a translated label longer than the room before its number is
// written smaller still, so no text runs into another.
#include "foundation/DrawHelpers.h"
#include "platform/Canvas.h"

#include <QString>
#include <limits>

namespace Kit {

// While it lives, the canvas font is the height at which Label, starting at LabelX, ends
// its ink a gap before the ink of the number that ends at NumberRight (Number, or two
// digits when they reach further left, so the label keeps one size while the number
// changes below 100), and before NumberBoxLeft, where a panel that clears the number's
// box starts it. Never below half the panel's height. Y() puts the smaller label on the
// number's baseline.
// While it lives, the canvas font is the height at which no line of a panel meets the next
// one and the last ends above Bottom (the table's, or the panel's, edge); never below
// half the panel's height. Y() puts a line written smaller on its full-height baseline.
// Labels fitted inside it start from that height.
class TFittedLines {
public:
    TFittedLines(platform::Canvas& Canvas, const QList<DrawHelpers::TextLine>& Lines, int Bottom);
    ~TFittedLines();
    TFittedLines(const TFittedLines&) = delete;
    TFittedLines& operator=(const TFittedLines&) = delete;

    int Y(int LineY) const { return LineY + drop_; }

private:
    platform::Canvas& canvas_;
    int height_;
    int drop_ = 0;
};

class TFittedLabel {
public:
    TFittedLabel(platform::Canvas& Canvas, const QString& Label, int LabelX, const QString& Number, int NumberRight,
                 int NumberBoxLeft = std::numeric_limits<int>::max());
    // A label centred over its number on the line below: it fits Width.
    TFittedLabel(platform::Canvas& Canvas, const QString& Label, int Width);
    ~TFittedLabel();
    TFittedLabel(const TFittedLabel&) = delete;
    TFittedLabel& operator=(const TFittedLabel&) = delete;

    int Y(int NumberY) const { return NumberY + drop_; }

private:
    void keepBaseline();

    platform::Canvas& canvas_;
    int height_;
    int drop_ = 0;
};

} // namespace Kit
