/*
 * Paints the chairman's tab: the game name as heading, the photo of AccountTopTen[1] with names,
 * nick and city stacked beneath it, and twelve profile bands for AccountInfo rows 3 to 14.
 * Hovering over the bands shows a hand cursor, and a release on a band either copies its text to
 * the clipboard or hands it to platform::openUrl.
 */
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
    // Under the photo, each line a step lower where it would meet the one above.
    const QString lines[4] = {AccountInfo.Name1, AccountInfo.Name2, AccountTopTen[1].Nick, AccountTopTen[1].City};
    QString above;
    int aboveY = 0;
    for (int k = 0; k < 4; ++k) {
        const QString line = DrawHelpers::ElideToWidth(lines[k], 250 - 10 - 3, c);
        int y = 331 + 20 * k;
        // Only a line that was drawn non-empty counts as the one above, so an empty name does not
        // push the next line down.
        if (!above.isEmpty())
            y = DrawHelpers::LineBelow(above, aboveY, line, y, c);
        Shadow(c, line, 10, 250, y, Red, 'c');
        if (!line.isEmpty()) {
            above = line;
            aboveY = y;
        }
    }
    for (int i = 1; i <= 12; ++i) {
        const int top = 40 + 31 * (i - 1);
        Band(c, i % 2 == 1 ? BandYellow : BandRed, 260, top, 700, top + 31);
        // Band i shows info row i+2, since Name1 and Name2 are already under the photo; band 1
        // spans y 40 to 71.
        FieldIcon(c, i + 2, 265, 31 * i + 11);
        UseFont(c, 22);
        const QString text = DrawHelpers::ElideToWidth(InfoField(AccountInfo, i + 2), ProfileTextWidth, c);
        ProfileRowFont(c, text, 31 * i + 13, top);
        Shadow(c, text, 300, 0, 31 * i + 13, Red, 'l');
    }
    ImageN->invalidate();
}

void ChairmanTab::ImageN6MouseMove(int X, int Y)
{
    // The box covers exactly the twelve bands: 40 + 31*12 = 412.
    const bool over = X >= 260 && X <= 700 && Y >= 40 && Y <= 412;
    FontsAndCursors::UseCursor(ImageN, over ? FontsAndCursors::CursorKind::Hand : FontsAndCursors::CursorKind::Arrow);
}

void ChairmanTab::ImageN6MouseUp(int X, int Y)
{
    if (X < 260 || X > 700)
        return;
    int k = 0;
    // Strict bounds leave a release on a band border unmatched: Y=75 lies in row 2 (71 < 75 <
    // 102), while Y=71 matches no row and the click is ignored.
    for (int row = 1; row <= 12; ++row)
        if (40 + 31 * (row - 1) < Y && Y < 40 + 31 * row)
            k = row;
    if (k == 0)
        return;
    const QString text = InfoField(AccountInfo, k + 2);
    // Bands 1, 2, 3, 5 and 8 hold About, Telephone, EMailO, Skype and Telegram, which are copied;
    // every other band goes to openUrl.
    if (k == 1 || k == 2 || k == 3 || k == 5 || k == 8) {
        QApplication::clipboard()->setText(text);
        MessageBox::ShowLinkMessage(Texts::Tx(Texts::TxtCopiedToClipboard), QString(), QString());
    } else {
        platform::openUrl(text);   // only web and mail addresses are opened
    }
}

} // namespace FAcc1
