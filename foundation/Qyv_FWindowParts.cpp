/*
 * Gives the small modal windows their common pieces. These are a fixed, centred frame in
 * FaceColor, a help-page number kept as a widget property, face-filled pictures with PNG resources
 * on them and the resampled divider, and caption fonts lowered until the text's ink fits.
 * GifAnimator is a label that owns one QMovie built from a GIF resource held in memory. Its Load
 * clears first, and its controls do nothing while no movie is loaded.
 */
#include "foundation/Qyv_FWindowParts.h"

#include "foundation/DrawHelpers.h"
#include "platform/AnimatedPicture.h"
#include "platform/PictureControl.h"
#include "platform/Resources.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QMovie>
#include <QVariant>

namespace WindowParts {

void SetupDialogFrame(QDialog& dialog, int clientWidth, int clientHeight)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint);
    dialog.setFixedSize(clientWidth, clientHeight);
    dialog.setModal(true);
    QPalette pal = dialog.palette();
    pal.setColor(QPalette::Window, platform::toQColor(FaceColor));
    dialog.setPalette(pal);
    dialog.setAutoFillBackground(true);
    // A dialog without a parent keeps its position. Otherwise it is centred on the parent's frame:
    // a frame centred at (500, 400) puts a 300 by 200 dialog at (350, 300).
    if (QWidget* parent = dialog.parentWidget()) {
        const QRect g = parent->frameGeometry();
        dialog.move(g.center().x() - clientWidth / 2, g.center().y() - clientHeight / 2);
    }
}

void SetHelpContext(QWidget& window, int context)
{
    // The context is kept as a dynamic property, and a window never given one reads back as 0.
    window.setProperty("HelpContext", context);
}

int HelpContextOf(const QWidget& window)
{
    return window.property("HelpContext").toInt();
}

void FillFace(platform::PictureControl& image)
{
    platform::Canvas& c = image.canvas();
    c.brush.color = FaceColor;
    c.brush.style = platform::BrushStyle::Solid;
    c.fillRect(0, 0, c.width(), c.height());
    image.invalidate();
}

bool DrawPng(platform::PictureControl& image, const QString& name, int x, int y)
{
    const QImage png = platform::resources::image(name);
    // A missing resource leaves the picture as it was.
    if (png.isNull())
        return false;
    image.canvas().draw(x, y, png);
    image.invalidate();
    return true;
}

void DrawDivider(platform::PictureControl& image)
{
    QImage png = platform::resources::image(QStringLiteral("GDivider260"));
    // The face is filled even when the divider is missing, so the control is face-coloured either
    // way.
    FillFace(image);
    if (png.isNull())
        return;
    png = png.convertToFormat(QImage::Format_ARGB32);
    DrawHelpers::ResizePngSmooth(png, image.canvas().width(), image.canvas().height());
    image.canvas().draw(0, 0, png);
    image.invalidate();
}

GifAnimator::GifAnimator(QWidget* parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // A closed window animates nothing.
    platform::restMovieWhileHidden(*this);
}

bool GifAnimator::Load(const QString& resource)
{
    // Clearing first means a failed load leaves an empty animator rather than the previous movie.
    Clear();
    const QByteArray bytes = platform::resources::find(resource);
    if (bytes.isEmpty())
        return false;
    auto* buffer = new QBuffer(this);
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    movie_ = new QMovie(buffer, QByteArray("gif"), this);
    // Reparenting the buffer to the movie ties its life to the movie, so Clear's delete removes
    // both.
    buffer->setParent(movie_);
    if (!movie_->isValid()) {
        Clear();
        return false;
    }
    resource_ = resource;
    setMovie(movie_);
    // The movie is shown on frame 0 and is not started.
    movie_->jumpToFrame(0);
    return true;
}

namespace {

// The letters of Text laid out in Box with Flags, as the font's metrics give them.
QRect CaptionInk(const QFont& font, const QRect& box, int flags, const QString& text)
{
    const QFontMetrics fm(font);
    const QRect line = fm.boundingRect(box, flags, text);
    const QRect tight = fm.tightBoundingRect(text);
    // tightBoundingRect is measured from the baseline, so adding the ascent to the laid-out line's
    // top gives the ink's top in the box's coordinates.
    return QRect(line.left() + tight.left(), line.top() + fm.ascent() + tight.top(), tight.width(), tight.height());
}

template <class Fits>
void fitFont(QWidget& w, int startPixels, int minPixels, Fits fits)
{
    QFont f = w.font();
    f.setPixelSize(startPixels);
    // The size steps down one pixel at a time, and minPixels is kept even when the text still does
    // not fit. For example, start 14 and min 8 try 14, 13 and so on down to 8.
    while (f.pixelSize() > minPixels && !fits(f))
        f.setPixelSize(f.pixelSize() - 1);
    w.setFont(f);
}

} // namespace

void FitCaption(QLabel& label, int startPixels, int minPixels)
{
    fitFont(label, startPixels, minPixels, [&](const QFont& f) {
        // A pixel spare where the ink of a glyph may run past its metrics.
        return label.rect().adjusted(0, 1, -1, -1).contains(
            CaptionInk(f, label.contentsRect(), int(label.alignment()), label.text()));
    });
}

void FitCaption(QAbstractButton& checkBox, int startPixels, int minPixels)
{
    fitFont(checkBox, startPixels, minPixels, [&](const QFont& f) {
        QStyleOptionButton option;
        option.initFrom(&checkBox);
        option.fontMetrics = QFontMetrics(f);
        option.text = checkBox.text();
        // The contents rect comes from the style, using the trial font's metrics, since the box's
        // text area depends on them.
        const QRect box = checkBox.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &checkBox);
        return checkBox.rect().adjusted(0, 1, -1, -1).contains(
            CaptionInk(f, box, Qt::AlignLeft | Qt::AlignVCenter, checkBox.text()));
    });
}

void GifAnimator::Clear()
{
    if (movie_) {
        movie_->stop();
        // The movie is detached before deletion so the label holds no freed movie.
        setMovie(nullptr);
        delete movie_;
        movie_ = nullptr;
    }
    resource_.clear();
    QLabel::clear();
}

bool GifAnimator::Running() const
{
    return movie_ && movie_->state() == QMovie::Running;
}

int GifAnimator::Frame() const
{
    // -1 means no movie is loaded.
    return movie_ ? movie_->currentFrameNumber() : -1;
}

void GifAnimator::Start()
{
    if (movie_ && movie_->state() != QMovie::Running)
        movie_->start();
}

void GifAnimator::Stop()
{
    // Pausing keeps the current frame on screen.
    if (movie_)
        movie_->setPaused(true);
}

void GifAnimator::HoldAt(int frame)
{
    if (!movie_)
        return;
    movie_->stop();
    // A GIF can only be read forward: step to the frame one by one.
    movie_->jumpToFrame(0);
    // The loop stops as soon as a jump fails to reach frame i. A frame past the last leaves the
    // final frame reached, and a frame of 0 or less stays on frame 0.
    for (int i = 1; i <= frame && movie_->currentFrameNumber() == i - 1; ++i)
        movie_->jumpToFrame(i);
}

} // namespace WindowParts
