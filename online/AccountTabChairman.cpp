#include "online/AccountTabChairman.h"

#include "foundation/AccountClient.h"
#include "foundation/DrawHelpers.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/MessageBox.h"
#include "foundation/Texts.h"
#include "foundation/TextsOnline.h"
#include "platform/PictureControl.h"
#include "platform/ShellOpen.h"

#include <QApplication>
#include <QClipboard>

using namespace Online;
using namespace FAcc1::Tab;

namespace FAcc1 {

ChairmanTab::ChairmanTab() : AccountTab(6)
{
    ImageN->setMouseTracking(true);
    ImageN->onMouseMove = [this](platform::ShiftState, int x, int y) { ImageN6MouseMove(x, y); };
    ImageN->onMouseUp = [this](platform::MouseButton, platform::ShiftState, int x, int y) { ImageN6MouseUp(x, y); };
}

void ChairmanTab::PaintChairmanTab()
{
    TabBackground(*ImageN);
    platform::Canvas& c = ImageN->canvas();
    UseFont(c, 24);
    Shadow(c, Texts::Tx(Texts::TxtOnlineClubChairman) + QStringLiteral(" \"") + GameName() + QLatin1Char('"'), 0, 700,
           10, Yellow, 'c');
    DrawPhoto(c, LeaderPhotoLoaded, LeaderPhoto, AccountTopTen[1].Sex, 30, 60, 10, 40);
    UseFont(c, 22);
    Shadow(c, AccountInfo.Name1, 10, 250, 331, Red, 'c');
    Shadow(c, AccountInfo.Name2, 10, 250, 351, Red, 'c');
    Shadow(c, AccountTopTen[1].Nick, 10, 250, 371, Red, 'c');
    Shadow(c, AccountTopTen[1].City, 10, 250, 391, Red, 'c');
    for (int i = 1; i <= 12; ++i) {
        Band(c, i % 2 == 1 ? BandYellow : BandRed, 260, 40 + 31 * (i - 1), 700, 40 + 31 * i);
        FieldIcon(c, i + 2, 265, 31 * i + 11);
        UseFont(c, 22);
        Shadow(c, DrawHelpers::ElideToWidth(InfoField(AccountInfo, i + 2), ProfileTextWidth, c), 300, 0, 31 * i + 13,
               Red, 'l');
    }
    ImageN->invalidate();
}

void ChairmanTab::ImageN6MouseMove(int X, int Y)
{
    const bool over = X >= 260 && X <= 700 && Y >= 40 && Y <= 412;
    FontsAndCursors::UseCursor(ImageN, over ? FontsAndCursors::CursorKind::Hand : FontsAndCursors::CursorKind::Arrow);
}

void ChairmanTab::ImageN6MouseUp(int X, int Y)
{
    if (X < 260 || X > 700)
        return;
    int k = 0;
    for (int row = 1; row <= 12; ++row)
        if (40 + 31 * (row - 1) < Y && Y < 40 + 31 * row)
            k = row;
    if (k == 0)
        return;
    const QString text = InfoField(AccountInfo, k + 2);
    if (k == 1 || k == 2 || k == 3 || k == 5 || k == 8) {
        QApplication::clipboard()->setText(text);
        MessageBox::ShowLinkMessage(Texts::Tx(Texts::TxtCopiedToClipboard), QString(), QString());
    } else {
        platform::openUrl(text);   // only web and mail addresses are opened
    }
}

} // namespace FAcc1
