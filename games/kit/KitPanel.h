#pragma once
// The info panels' labels: a translated label longer than the room before its number is
// written smaller, so label and number never run into each other.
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
