#include "platform/RepaintGather.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform {

namespace {

RepaintGather* g_open = nullptr;

} // namespace

RepaintGather::RepaintGather(QWidget& window) : window_(window.window()), outer_(g_open)
{
    g_open = this;
}

RepaintGather::~RepaintGather()
{
    g_open = outer_;
    // The window's one update request, taken now: its widgets' regions paint together.
    // (A repaint of the window's region would skip the opaque widgets in it.)
    if (window_ && asked_)
        QCoreApplication::sendPostedEvents(window_, QEvent::UpdateRequest);
}

void requestRepaint(QWidget& widget, const QRegion& region)
{
    widget.update(region);
    for (RepaintGather* g = g_open; g; g = g->outer_)
        if (g->window_ && g->window_ == widget.window())
            g->asked_ = true;
}

} // namespace platform
