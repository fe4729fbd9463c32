#pragma once
// One paint per timer tick: while a gather is open on a window, the repaints that its
// widgets ask for through requestRepaint() join the window's pending region, which is
// painted and flushed in a single pass when the gather closes, before the event loop
// runs again. Without an open gather a request is an ordinary update.
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace platform {

class RepaintGather {
public:
    explicit RepaintGather(QWidget& window);
    ~RepaintGather();
    RepaintGather(const RepaintGather&) = delete;
    RepaintGather& operator=(const RepaintGather&) = delete;

private:
    friend void requestRepaint(QWidget& widget, const QRegion& region);
    QPointer<QWidget> window_;
    bool asked_ = false;
    RepaintGather* outer_;
};

// Asks for a part of a widget to be repainted: with the open gather of its window, or
// at the next paint.
void requestRepaint(QWidget& widget, const QRegion& region);

} // namespace platform
