/*
 * Shared building blocks for the online windows: orange buttons, fonts, cursor sets, window heads
 * and refresh buttons. Each helper acts on the widget or picture it receives and keeps no state of
 * its own. Font sizes come from Scaling and cursor sets from the YellowCursor setting.
 */
#include "online/WorldWindowParts.h"

#include "foundation/FontsAndCursors.h"
#include "foundation/GameTables.h"
#include "foundation/Qyv_FWindowParts.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "platform/PictureControl.h"

#include <QTimer>

namespace Online {

TQyvCardsButton* OrangeButton(QWidget* parent, int x, int y, int w, int h)
{
    auto* b = new TQyvCardsButton(parent);
    b->SetColorSB(DOrang);
    b->SetColorMouse(platform::clYellow);
    b->SetLightFont(true);
    b->SetGrayDis(true);
    // Heights up to 30 use the D30 style, and anything taller uses D45. The 45-pixel buttons of
    // the profile editor, for example, get D45.
    b->SetHeightSB(h <= 30 ? D30 : D45);
    b->SetKLightSB(0);
    b->SetKontur(true);
    b->SetSmooth(true);
    b->SetOvila(false);
    b->SetFontColor(platform::clWhite);
    b->setGeometry(x, y, w, h);
    return b;
}

void SetWindowFont(QWidget* widget, int size, const QString& role, bool bold)
{
    QFont f = widget->font();
    f.setFamily(platform::resolvedFamily(Settings::FontTimesName));
    // The size is clamped to at least one pixel, so a scaled height of 0 or less still gives a
    // usable font.
    f.setPixelSize(qMax(1, Scaling::FontHeightFor(size, role)));
    f.setBold(bold);
    widget->setFont(f);
}

void SetPictureFont(platform::PictureControl& image, int size, const QString& role)
{
    image.canvas().font.name = Settings::FontTimesName;
    image.canvas().font.height = Scaling::FontHeightFor(size, role);
}

void SetWindowCursors(QWidget& window, std::initializer_list<QWidget*> hands, std::initializer_list<QWidget*> fields)
{
    // Set 1 is used when YellowCursor is on, and 0 otherwise. The window gets the arrow, then
    // hands and fields override it for their own widgets.
    const int set = Settings::YellowCursor ? 1 : 0;
    using FontsAndCursors::CursorKind;
    FontsAndCursors::SetCursorOf(&window, CursorKind::Arrow, set);
    for (QWidget* w : hands)
        FontsAndCursors::SetCursorOf(w, CursorKind::Hand, set);
    for (QWidget* w : fields)
        FontsAndCursors::SetCursorOf(w, CursorKind::IBeam, set);
}

void DrawWindowHead(platform::PictureControl& Icon, const QString& IconName, platform::PictureControl& Caption,
                    const QString& CaptionName, int CaptionX, platform::PictureControl& Divider)
{
    WindowParts::FillFace(Icon);
    WindowParts::DrawPng(Icon, IconName, 0, 0);
    WindowParts::FillFace(Caption);
    WindowParts::DrawPng(Caption, CaptionName, CaptionX, 0);
    WindowParts::DrawDivider(Divider);
}

QString WorldWindowTitle()
{
    QString name;
    GameTables::GameNameOf(name);
    return QStringLiteral("World Top Ten - ") + name;
}

void DrawRefreshButton(platform::PictureControl& Image, const QString& ResourceName, bool Pressed)
{
    WindowParts::FillFace(Image);
    // A pressed button is drawn shifted one pixel right and down; moving or releasing the mouse
    // redraws it in place.
    WindowParts::DrawPng(Image, ResourceName, Pressed ? 1 : 0, Pressed ? 1 : 0);
}

QTimer* WireRefreshButton(platform::PictureControl& Image, std::function<void()> Click, int Interval,
                          std::function<void()> Tick)
{
    const QString green = QStringLiteral("AdvButG");
    Image.setMouseTracking(true);
    // The handlers capture Image by reference, so the picture control must outlive any mouse event
    // that reaches them.
    Image.onMouseDown = [&Image, green](platform::MouseButton, platform::ShiftState, int, int) {
        DrawRefreshButton(Image, green, true);
    };
    Image.onMouseMove = [&Image, green](platform::ShiftState, int, int) { DrawRefreshButton(Image, green, false); };
    Image.onMouseUp = [&Image, green](platform::MouseButton, platform::ShiftState, int, int) {
        DrawRefreshButton(Image, green, false);
    };
    Image.onClick = std::move(Click);
    // The timer is parented to the image's window, so it is deleted with that window. Tick runs
    // with the timer as its context and stops with it. The timer is returned already running.
    auto* timer = new QTimer(Image.window());
    timer->setInterval(Interval);
    QObject::connect(timer, &QTimer::timeout, timer, std::move(Tick));
    timer->start();
    return timer;
}

} // namespace Online
