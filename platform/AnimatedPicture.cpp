#include "platform/AnimatedPicture.h"

#include "platform/RepaintGather.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// The smallest rectangle outside which two pictures of one size and 32-bit format agree.
QRect differingRect(const QImage& a, const QImage& b)
{
    const int w = a.width();
    int top = -1, bottom = -1, left = w, right = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        if (std::memcmp(ra, rb, size_t(w) * sizeof(QRgb)) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int x = 0;
        while (ra[x] == rb[x])
            ++x;
        left = std::min(left, x);
        x = w - 1;
        while (ra[x] == rb[x])
            --x;
        right = std::max(right, x);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A GIF's frames seldom hold more than 256 colours: kept as indexed pictures they take a
// quarter of the memory. Only a lossless conversion is kept.
QImage compact(const QImage& patch)
{
    // A GIF frame has at most 256 colours: kept as indexes into them, the frame takes a
    // quarter of the memory. Qt's own conversion picks an approximate palette, so the
    // colours are gathered here, and the patch stays as it is when the round trip is not exact.
    const QImage argb = patch.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, int> index;
    QList<QRgb> table;
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            auto found = index.constFind(in[x]);
            if (found == index.constEnd()) {
                if (table.size() == 256)
                    return patch;
                found = index.insert(in[x], static_cast<int>(table.size()));
                table.push_back(in[x]);
            }
            out[x] = static_cast<uchar>(*found);
        }
    }
    indexed.setColorTable(table);
    if (indexed.convertToFormat(patch.format()) == patch)
        return indexed;
    return patch;
}

// Copies a frame's patch into the shown picture (32-bit premultiplied). Done by hand:
// a painter hands a patch of a hundred rows and more to worker threads, and waking them
// costs more than the copy.
void putPatch(QImage& picture, const QPoint& at, const QImage& patch, const QList<QRgb>& colours)
{
    const QRect r(at, patch.size());
    if (!picture.rect().contains(r) || picture.format() != QImage::Format_ARGB32_Premultiplied
        || (patch.format() != QImage::Format_Indexed8 && patch.format() != picture.format())) {
        QPainter p(&picture);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(at, patch);
        return;
    }
    uchar* const top = picture.bits() + qsizetype(at.y()) * picture.bytesPerLine() + qsizetype(at.x()) * 4;
    const QRgb* const table = colours.constData();
    for (int y = 0; y < patch.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(top + qsizetype(y) * picture.bytesPerLine());
        if (patch.format() == QImage::Format_Indexed8) {
            const uchar* in = patch.constScanLine(y);
            for (int x = 0; x < patch.width(); ++x)
                out[x] = table[in[x]];
        } else {
            std::memcpy(out, patch.constScanLine(y), size_t(patch.width()) * 4);
        }
    }
}

class MovieRest : public QObject {
public:
    explicit MovieRest(QLabel* label) : QObject(label), label_(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        QMovie* movie = label_->movie();
        if (e->type() == QEvent::Hide) {
            if (movie && movie->state() == QMovie::Running) {
                movie->setPaused(true);
                paused_ = movie;
            }
        } else if (e->type() == QEvent::Show) {
            if (movie && movie == paused_ && movie->state() == QMovie::Paused)
                movie->setPaused(false);
            paused_ = nullptr;
        }
        return false;
    }

private:
    QLabel* label_;
    QPointer<QMovie> paused_;
};

} // namespace

void restMovieWhileHidden(QLabel& label)
{
    if (!label.findChild<MovieRest*>(QString(), Qt::FindDirectChildrenOnly))
        new MovieRest(&label);
}

AnimatedPicture::AnimatedPicture(QWidget* parent) : QWidget(parent)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { advance(); });
}

void AnimatedPicture::clearFrames()
{
    frames_.clear();
    shown_ = QImage();
    current_ = 0;
}

bool AnimatedPicture::load(const QByteArray& gif)
{
    stop();
    clearFrames();
    QBuffer buffer;
    buffer.setData(gif);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    QList<QImage> images;
    QList<int> delays;
    while (reader.canRead()) {
        QImage image = reader.read();
        if (image.isNull())
            break;
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!images.isEmpty() && image.size() != images.first().size())
            break;
        images.push_back(image);
        delays.push_back(reader.nextImageDelay());
    }
    loopCount_ = reader.loopCount();
    if (images.isEmpty()) {
        update();
        return false;
    }
    const int n = static_cast<int>(images.size());
    for (int k = 0; k < n; ++k) {
        Frame f;
        f.rect = differingRect(images[(k + n - 1) % n], images[k]);
        if (!f.rect.isEmpty())
            f.patch = compact(images[k].copy(f.rect));
        if (f.patch.format() == QImage::Format_Indexed8) {
            f.colours = f.patch.colorTable();
            f.colours.resize(256, 0);
            for (QRgb& c : f.colours)
                c = qPremultiply(c);
        }
        f.delay = delays[k];
        frames_.push_back(f);
    }
    shown_ = images.first();
    opaque_ = std::all_of(images.cbegin(), images.cend(), [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(row[x]) != 255)
                    return false;
        }
        return true;
    });
    update();
    return true;
}

void AnimatedPicture::jumpToFrame(int n)
{
    if (frames_.isEmpty() || n < 0 || n >= frameCount())
        return;
    // A jump shows frame n from its start, also when it is already showing.
    ticked_ = 0;
    if (n == current_)
        return;
    // Every patch leads from one frame to the next, so the way round reaches any frame.
    QRect changed;
    while (current_ != n) {
        current_ = (current_ + 1) % frameCount();
        const Frame& f = frames_[current_];
        if (f.rect.isEmpty())
            continue;
        putPatch(shown_, f.rect.topLeft(), f.patch, f.colours);
        changed |= f.rect;
    }
    requestRepaint(*this, changed);
    ticked_ = 0;
    if (timer_.isActive())
        scheduleNext();
}

QRect AnimatedPicture::step()
{
    if (frames_.isEmpty())
        return {};
    current_ = (current_ + 1) % frameCount();
    const Frame& f = frames_[current_];
    if (f.rect.isEmpty())
        return {};
    putPatch(shown_, f.rect.topLeft(), f.patch, f.colours);
    requestRepaint(*this, f.rect);
    return f.rect;
}

void AnimatedPicture::start()
{
    if (frames_.isEmpty() || running_)
        return;
    running_ = true;
    passesLeft_ = loopCount_;
    ticked_ = 0;
    if (seen_ && !ticks_)
        scheduleNext();
}

void AnimatedPicture::stop()
{
    running_ = false;
    timer_.stop();
}

void AnimatedPicture::followTicks(bool on)
{
    ticks_ = on;
    timer_.stop();
    ticked_ = 0;
    if (!ticks_ && running_ && seen_)
        scheduleNext();
}

int AnimatedPicture::delayOf(int frame) const
{
    // A frame without a delay still gives the event loop its turn.
    return std::max(frames_[frame].delay, 10);
}

void AnimatedPicture::scheduleNext()
{
    timer_.start(delayOf(current_));
}

void AnimatedPicture::tick(int intervalMs)
{
    if (!ticks_ || !running_ || !seen_ || frames_.isEmpty())
        return;
    ticked_ += std::max(intervalMs, 0);
    // At most one round of frames per tick, however long the tick was.
    for (int shown = 0; running_ && ticked_ >= delayOf(current_) && shown < frameCount(); ++shown) {
        ticked_ -= delayOf(current_);
        advance();
    }
    if (!running_)
        ticked_ = 0;
    else
        ticked_ = std::min(ticked_, delayOf(current_));
}

void AnimatedPicture::advance()
{
    if (!running_ || frames_.isEmpty())
        return;
    if (current_ == frameCount() - 1) {
        if (passesLeft_ == 0) {
            running_ = false; // the last pass ends on its last frame
            return;
        }
        if (passesLeft_ > 0)
            --passesLeft_;
    }
    step();
    if (!ticks_)
        scheduleNext();
}

void AnimatedPicture::paintEvent(QPaintEvent* e)
{
    if (shown_.isNull())
        return;
    const QRect r = e->rect() & shown_.rect();
    if (r.isEmpty())
        return;
    QPainter p(this);
    if (opaque_) {
        // Seen as the opaque picture it is, it is copied instead of blended (a blend of a
        // hundred rows and more goes to worker threads).
        const QImage rgb(shown_.constBits(), shown_.width(), shown_.height(), shown_.bytesPerLine(),
                         QImage::Format_RGB32);
        p.drawImage(r.topLeft(), rgb, r);
    } else {
        p.drawImage(r.topLeft(), shown_, r);
    }
}

void AnimatedPicture::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    seen_ = true;
    if (running_ && !ticks_ && !timer_.isActive())
        scheduleNext();
}

void AnimatedPicture::hideEvent(QHideEvent* e)
{
    // Also sent when the window is minimised: nothing is seen, so nothing steps.
    QWidget::hideEvent(e);
    seen_ = false;
    timer_.stop();
}

} // namespace platform
