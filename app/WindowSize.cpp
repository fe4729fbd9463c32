/*
 * Chooses a window size that fits the screen, sets the zoom and table size, resizes the window,
 * redraws the background and menu, and reloads the card pictures. Size 2 fills the available area
 * and scales from 760×500 by the smaller axis ratio. Sizes 3 to 5 have fixed dimensions and zoom,
 * and anything else is 760×500 at zoom 1.0. ApplyWindowSize runs these steps in order, and
 * SetCardSize depends on the Scale that SetZoomFor set.
 */
#include "app/WindowSize.h"

#include "foundation/CardPictures.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/GameState.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/StartScreen.h"
#include "foundation/TableSurface.h"
#include "platform/Memory.h"
#include "platform/PictureControl.h"

#include <QGuiApplication>
#include <QScreen>

namespace WindowSize {

namespace {

struct Size {
    int width, height;
    double zoom;
};

Size fixedSize(int windowSize)
{
    switch (windowSize) {
    case 3: return {990, 650, 1.3};
    case 4: return {1290, 850, 1.7};
    case 5: return {1520, 1000, 2.0};
    default: return {760, 500, 1.0};
    }
}

QRect g_screenForTest;

} // namespace

void SetScreenAreaForTest(const QRect& area)
{
    g_screenForTest = area;
}

void SetZoomFor(int windowSize, int screenWidth, int screenHeight)
{
    using namespace Scaling;
    if (windowSize == 2) {
        TableWidth = screenWidth;
        TableHeight = screenHeight;
        // Example: a client area of 1520×950 gives ScaleX 2.0, ScaleY 1.9 and Scale 1.9.
        ScaleX = TableWidth / 760.0;
        ScaleY = TableHeight / 500.0;
        Scale = std::min(ScaleX, ScaleY);
        return;
    }
    const Size s = fixedSize(windowSize);
    TableWidth = s.width;
    TableHeight = s.height;
    Scale = ScaleX = ScaleY = s.zoom;
}

void SetCardSize()
{
    using namespace Scaling;
    using GameState::CardHeight;
    using GameState::CardWidth;
    const bool wide = CardPictures::WideCardFaces;
    CardWidth = 71;
    CardHeight = 96;
    ClassicCardMode = 1;
    // Below Scale 1.3 cards stay 71×96 in mode 1. From 2.0 they have fixed sizes in mode 2, and
    // the wide faces are 20 pixels wider.
    if (Scale >= 1.3) {
        CardWidth = Scaled(wide ? 71 : 61);
        CardHeight = Scaled(96);
        ClassicCardMode = 0;
    }
    if (Scale >= 2.0) {
        CardWidth = wide ? 146 : 126;
        CardHeight = 198;
        ClassicCardMode = 2;
    }
}

QSize FullScreenClientSize(const QSize& workArea, const QSize& frame)
{
    // A negative frame counts as 0, and each side is at least 1.
    return {std::max(1, workArea.width() - std::max(0, frame.width())),
            std::max(1, workArea.height() - std::max(0, frame.height()))};
}

int FittingWindowSize(int windowSize, int screenWidth, int screenHeight)
{
    if (windowSize == 2 || windowSize == 1)
        return windowSize;
    // The requested size is tried first, then 4, then 3, skipping any larger than requested.
    // Example: size 5 on a 1366×728 area fails 1520×1000 and 1290×850 and gets 3 (990×650).
    for (int candidate : {windowSize, 4, 3}) {
        if (candidate > windowSize)
            continue;
        const Size s = fixedSize(candidate);
        if (s.width <= screenWidth && s.height <= screenHeight)
            return candidate;
    }
    return 1;
}

void ApplyWindowSize(TTableSurface& form)
{
    const QScreen* screen = form.screen() ? form.screen() : QGuiApplication::primaryScreen();
    // A test area takes priority. Without a screen the area is 1920×1080.
    const QRect avail = !g_screenForTest.isEmpty() ? g_screenForTest
                        : screen                     ? screen->availableGeometry()
                                                     : QRect(0, 0, 1920, 1080);
    Settings::WindowSize = FittingWindowSize(Settings::WindowSize, avail.width(), avail.height());
    if (Settings::WindowSize == 2) {
        // The frame and menu bar heights are taken off the area so the client area fits on screen.
        const QSize frame = form.frameGeometry().size() - form.geometry().size();
        const int menu = form.menuWidget() ? form.menuWidget()->sizeHint().height() : 0;
        const QSize client = FullScreenClientSize(avail.size(), frame + QSize(0, menu));
        SetZoomFor(2, client.width(), client.height());
        form.move(avail.topLeft());
    } else {
        SetZoomFor(Settings::WindowSize, avail.width(), avail.height());
    }
    form.SetClientSize(Scaling::TableWidth, Scaling::TableHeight);

    CardPictures::LoadTableBackground();
    platform::Canvas& c = form.FormCanvas();
    c.setSize(Scaling::TableWidth, Scaling::TableHeight);
    if (!CardPictures::TableBackground.isNull())
        c.draw(0, 0, CardPictures::TableBackground);
    form.FormArea()->invalidate();
    FontsAndCursors::ApplyFormFonts();
    StartScreen::ShowMainMenu(0, 0);

    SetCardSize();
    // A face deck that fails to prepare or load falls back to deck 0; a back deck that fails to
    // load falls back to deck 0 too.
    if (CardPictures::CardPicturesPending()) {
        // Nothing has shown a card yet: check the decks, decode them when first shown.
        if (!CardPictures::PrepareCardPictures())
            Settings::FaceDeckNo = 0;
    } else {
        if (!CardPictures::LoadCardFaces())
            Settings::FaceDeckNo = 0;
        if (!CardPictures::LoadCardBacks())
            Settings::BackDeckNo = 0;
    }
    // The padding is 5 only for face decks above 27 and window sizes other than 1.
    CardPictures::NarrowCardPad = (Settings::FaceDeckNo <= 27 || Settings::WindowSize == 1) ? 0 : 5;
    // The pictures of the old size and the libraries read for the new one are let go.
    platform::ReturnFreedMemory();
}

} // namespace WindowSize
