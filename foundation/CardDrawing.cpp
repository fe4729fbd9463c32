/*
 * Draws card faces, backs and selection or target outlines on a canvas in one of two styles: a
 * fixed 71-by-96-pixel classic drawing from bitmaps when Scaling::ClassicCardMode is 1, otherwise
 * pictures scaled to GameState::CardWidth by CardHeight. A code whose second character is '-'
 * names a marker, chosen by its third character through kMarkers and decoded once into
 * function-local caches. The PictureControl overloads draw on its canvas and do nothing for a null
 * control. ChooseCardBack sets CurrentBackIndex, which DrawCardBack reads.
 */
#include "foundation/CardDrawing.h"

#include "foundation/CardPictures.h"
#include "foundation/DrawHelpers.h"
#include "foundation/GameState.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "platform/Canvas.h"
#include "platform/PictureControl.h"
#include "platform/Resources.h"
#include "platform/Seams.h"

#include <QHash>

namespace CardDrawing {

namespace {

using platform::Canvas;

// Each marker character has two resource names: the bitmap for the classic drawing and the picture
// for the scaled drawing.
struct MarkerNames {
    char ch;
    const char* bitmap;
    const char* picture;
};

const MarkerNames kMarkers[] = {
    {'*', "All0", "All0B"}, {'0', "A000", "A000B"}, {'1', "A001", "A001B"}, {'2', "A002", "A002B"},
    {'3', "A003", "A003B"}, {'4', "A004", "A004B"}, {'x', "K000", "K000B"}, {'a', "K001", "K001B"},
    {'b', "K002", "K002B"}, {'c', "K003", "K003B"}, {'d', "K004", "K004B"}, {'n', "N000", "N0000"},
    {'y', "Y000", "Y0000"}};

bool classicDrawing()
{
    return Scaling::ClassicCardMode == 1;
}

void lineExclusive(Canvas& c, int x1, int y1, int x2, int y2)
{
    c.moveTo(x1, y1);
    c.lineTo(x2, y2);
}

// The black frame of a classic card with three pixels left out at each corner.
void classicFrame(Canvas& c, int x, int y)
{
    c.pen.color = platform::clBlack;
    DrawHelpers::DrawLineWithEnd(x + 2, y, x + 68, y, c);
    DrawHelpers::DrawLineWithEnd(x + 2, y + 95, x + 68, y + 95, c);
    DrawHelpers::DrawLineWithEnd(x, y + 2, x, y + 93, c);
    DrawHelpers::DrawLineWithEnd(x + 70, y + 2, x + 70, y + 93, c);
}

void blit(Canvas& dst, int x, int y, const Canvas& src)
{
    dst.bitBlt(x, y, src.width(), src.height(), src, 0, 0, platform::RasterOp::SrcCopy);
}

// Marker pictures come from the program's own resources only. They are decoded once
// and kept: drawing an empty pile must not decode a PNG every time.
const QImage& markerPicture(const char* name)
{
    // A resource that fails to load is cached as a null image too, so it is looked up once only.
    static QHash<QString, QImage> cache;
    const QString key = QString::fromLatin1(name);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QImage img = platform::resources::image(key);
        if (!img.isNull())
            img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        it = cache.insert(key, img);
    }
    return it.value();
}

// The marker picture scaled to the card size, kept per size.
const QImage& markerPictureAt(const char* name, int w, int h)
{
    static QHash<QString, QImage> cache;
    // The key joins name and size, e.g. a 90 by 130 card gives "<name>/90x130", so each card size
    // keeps its own copy and a new size is scaled anew.
    const QString key = QStringLiteral("%1/%2x%3").arg(QLatin1String(name)).arg(w).arg(h);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QImage img = markerPicture(name);
        if (!img.isNull() && img.size() != QSize(w, h))
            img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        it = cache.insert(key, img);
    }
    return it.value();
}

bool isPlainFace(const TCardCode& code)
{
    // empty() is tested before at(1), so the short-circuit keeps an empty code from being indexed;
    // marker codes (second character '-') never count as faces.
    return !(code == cards::NoCard || code == cards::Empty || code == cards::NoPicture || code.empty()
             || code.at(1) == '-');
}

} // namespace

// Linear search; an unknown marker gives an empty string, which callers test with *name before
// drawing.
const char* MarkerBitmapName(char marker)
{
    for (const MarkerNames& m : kMarkers)
        if (m.ch == marker)
            return m.bitmap;
    return "";
}

const char* MarkerPictureName(char marker)
{
    for (const MarkerNames& m : kMarkers)
        if (m.ch == marker)
            return m.picture;
    return "";
}

void DrawCardFace(int x, int y, const TCardCode& code, Canvas& image)
{
    if (classicDrawing()) {
        image.pen.color = platform::clBlack;
        // Empty draws nothing at all, not even the frame, whereas NoCard draws the frame with its
        // four inner corner pixels set.
        if (code == cards::Empty)
            return;
        classicFrame(image, x, y);
        if (code == cards::NoCard) {
            image.setPixel(x + 1, y + 1, platform::clBlack);
            image.setPixel(x + 69, y + 1, platform::clBlack);
            image.setPixel(x + 1, y + 94, platform::clBlack);
            image.setPixel(x + 69, y + 94, platform::clBlack);
        }
        if (isPlainFace(code))
            blit(image, x + 1, y + 1, CardPictures::FaceBitmapOf(code));
        if (code.at(1) == '-') {
            // The marker pictures are see-through washes over the table, as in the
            // scaled drawing.
            const char* name = MarkerBitmapName(code.at(2));
            if (*name)
                image.draw(x + 1, y + 1, markerPicture(name));
        }
        return;
    }
    const int w = GameState::CardWidth;
    const int h = GameState::CardHeight;
    // A third character of '-' means no marker picture in the scaled style.
    if (code.at(1) == '-' && code.at(2) != '-') {
        const char* name = MarkerPictureName(code.at(2));
        if (*name)
            image.draw(x, y, markerPictureAt(name, w, h));
    }
    if (isPlainFace(code))
        CardPictures::DrawImageScaled(x, y, CardPictures::FaceImageOf(code), image, w, h);
}

void DrawCardFace(int x, int y, const TCardCode& code, platform::PictureControl* image)
{
    if (image)
        DrawCardFace(x, y, code, image->canvas());
}

void DrawCardBack(int x, int y, Canvas& image)
{
    // Any index outside 1..10 falls back to 1: 0 or 11 both draw back 1.
    const int index = CurrentBackIndex >= 1 && CurrentBackIndex <= 10 ? CurrentBackIndex : 1;
    if (classicDrawing()) {
        classicFrame(image, x, y);
        blit(image, x + 1, y + 1, CardPictures::BackBitmaps[index]);
        return;
    }
    CardPictures::DrawImageScaled(x, y, CardPictures::BackImages[index], image, GameState::CardWidth,
                                  GameState::CardHeight);
}

void DrawCardBack(int x, int y, platform::PictureControl* image)
{
    if (image)
        DrawCardBack(x, y, image->canvas());
}

// Mode 1 inverts the card to mark a selection, mode 0 draws the target frame in TargetFrameColor,
// any other mode draws nothing.
void DrawCardOutline(int x, int y, int mode, Canvas& image, int /*unused*/)
{
    if (mode == 1) {
        if (classicDrawing()) {
            // In Not mode each line inverts what it crosses: the four edges, then every row
            // x+1..x+70 from y+1 to y+94; the pen goes back to Copy before returning.
            image.pen.mode = platform::PenMode::Not;
            lineExclusive(image, x + 2, y, x + 69, y);
            lineExclusive(image, x + 2, y + 95, x + 69, y + 95);
            lineExclusive(image, x, y + 2, x, y + 94);
            lineExclusive(image, x + 70, y + 2, x + 70, y + 94);
            for (int row = y + 1; row <= y + 94; ++row)
                lineExclusive(image, x + 1, row, x + 70, row);
            image.pen.mode = platform::PenMode::Copy;
            return;
        }
        const int w = GameState::CardWidth;
        const int h = GameState::CardHeight;
        if (w <= 0 || h <= 0)
            return;
        // Only the body inside the card's rounding is inverted, so a second call undoes
        // the first to the pixel and a deselected card leaves no mark; the corners
        // keep the table.
        Canvas work(w, h);
        // The card area is copied into work and inverted there with DstInvert before anything is
        // written back.
        work.bitBlt(0, 0, w, h, image, x, y, platform::RasterOp::SrcCopy);
        work.bitBlt(0, 0, w, h, work, 0, 0, platform::RasterOp::DstInvert);
        const int r = Scaling::ClassicCardMode == 2 ? 16 : Scaling::Scaled(8);
        // The rounded rectangle is built over w+1 by h+1 and clipped to the w by h card; each
        // rectangle of the result is copied back to the same offset.
        const QRegion body = QRegion(0, 0, w, h).intersected(Canvas::roundRectRegion(0, 0, w + 1, h + 1, r, r));
        for (const QRect& part : body)
            image.bitBlt(x + part.x(), y + part.y(), part.width(), part.height(), work, part.x(), part.y(),
                         platform::RasterOp::SrcCopy);
        image.pen.mode = platform::PenMode::Copy;
        return;
    }
    if (mode != 0)
        return;
    // w and h are the last pixel offsets, e.g. a card 90 wide has its right edge at x+89; edges
    // stop two pixels short of each corner and an inner outline sits one pixel inside.
    const int w = GameState::CardWidth - 1;
    const int h = GameState::CardHeight - 1;
    image.pen.color = TargetFrameColor;
    lineExclusive(image, x + 2, y, x + w - 1, y);
    lineExclusive(image, x + 2, y + h, x + w - 1, y + h);
    lineExclusive(image, x, y + 2, x, y + h - 1);
    lineExclusive(image, x + w, y + 2, x + w, y + h - 1);
    DrawHelpers::DrawRectOutline(x + 1, y + 1, x + w - 1, y + h - 1, image);
}

void DrawCardOutline(int x, int y, int mode, platform::PictureControl* image, int unused)
{
    if (image)
        DrawCardOutline(x, y, mode, image->canvas(), unused);
}

void ChooseCardBack()
{
    // Each later step overrides: weekday 1..7, then 7 for an out-of-range day or when BackModeFlag
    // is off, then a random index for BackDeckNo 8 to 11.
    CurrentBackIndex = platform::currentDate().dayOfWeek(); // 1 Monday .. 7 Sunday
    if (CurrentBackIndex < 1 || CurrentBackIndex > 7)
        CurrentBackIndex = 7;
    if (!Settings::BackModeFlag)
        CurrentBackIndex = 7;
    if (Settings::BackDeckNo >= 8 && Settings::BackDeckNo <= 11)
        CurrentBackIndex = platform::randomBelow(10) + 1;
}

} // namespace CardDrawing
