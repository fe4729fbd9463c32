#pragma once
// Where a country list paints the flag of one of its items, found by painting the item
// through the list's own delegate.
#include "online/Countries.h"

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QStyleOptionViewItem>

namespace testsupport {

// The offset of the flag's picture in item Row, 18 pixels high; (-1, -1) when it is
// not there. Pure red flag pixels take the item's background and are not compared.
inline QPoint FlagOffsetInItem(QComboBox& list, int continent, int row)
{
    const QImage flag = Online::CountryFlag(continent, row).convertToFormat(QImage::Format_RGB32);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 18);
    option.palette = list.palette();
    option.state = QStyle::State_Enabled;
    QImage item(200, 18, QImage::Format_RGB32);
    item.fill(Qt::black);
    QPainter p(&item);
    list.itemDelegate()->paint(&p, option, list.model()->index(row, 0));
    p.end();
    for (int y0 = 0; y0 + flag.height() <= item.height(); ++y0)
        for (int x0 = 0; x0 + flag.width() <= 40; ++x0) {
            bool same = true;
            for (int y = 0; y < flag.height() && same; ++y)
                for (int x = 0; x < flag.width() && same; ++x) {
                    const QRgb f = flag.pixel(x, y);
                    same = (f & 0xFFFFFF) == 0xFF0000 || (item.pixel(x0 + x, y0 + y) & 0xFFFFFF) == (f & 0xFFFFFF);
                }
            if (same)
                return {x0, y0};
        }
    return {-1, -1};
}

} // namespace testsupport
