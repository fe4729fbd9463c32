#pragma once
// Where a text's pixels really go: drawn alone, unclipped, in the font it is drawn with,
// so a fit test can compare the ink of texts with each other, with the controls and
// with the shapes they must stay inside.
#include "foundation/DrawHelpers.h"
#include "platform/Canvas.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QAbstractButton>

namespace testsupport {

// The bounding box of the pixels that differ from the first one.
inline QRect InkBox(const QImage& img)
{
    QRect ink;
    const QRgb blank = img.pixel(0, 0);
    for (int j = 0; j < img.height(); ++j) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(j));
        for (int i = 0; i < img.width(); ++i)
            if (line[i] != blank)
                ink |= QRect(i, j, 1, 1);
    }
    return ink;
}

// The pixels that Canvas::textOut(x, y, text) covers with `font`.
inline QRect CanvasTextInk(const platform::Font& font, int x, int y, const QString& text)
{
    platform::Canvas probe;
    probe.font = font;
    return DrawHelpers::TextInk(text, probe).translated(x, y);
}

// The pixels a text drawn by Qt into `box` with `flags` would cover without clipping,
// in the coordinates of `box`.
inline QRect QtTextInk(const QFont& font, const QRect& box, int flags, const QString& text)
{
    const int pad = 2 * QFontMetrics(font).height() + 8;
    QImage img(box.width() + 2 * pad, box.height() + 2 * pad, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRect(pad, pad, box.width(), box.height()), flags | Qt::TextDontClip, text);
    p.end();
    return InkBox(img).translated(box.x() - pad, box.y() - pad);
}

// A label's caption as the label lays it out, in the label's coordinates.
inline QRect LabelTextInk(const QLabel& label)
{
    return QtTextInk(label.font(), label.contentsRect(), int(label.alignment()), label.text());
}

// A check box's or radio button's caption, in the control's coordinates.
inline QRect ButtonTextInk(const QAbstractButton& button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRect box = button.style()->subElementRect(contents, &option, &button);
    return QtTextInk(button.font(), box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, button.text());
}

} // namespace testsupport
