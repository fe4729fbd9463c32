/*
 * Draws the signed-in member's own profile tab: the photo or a placeholder on the left, and
 * fourteen alternating bands, each with its field icon and, once signed in, that field's elided
 * text. The refresh button opens the profile editor, then rereads the chairman's profile and
 * repaints this tab.
 */
#include "online/AccountTabAboutMe.h"

#include "foundation/AccountClient.h"
#include "foundation/DrawHelpers.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Texts.h"
#include "foundation/TextsOnline.h"
#include "online/Qyv_FAcc2.h"
#include "platform/PictureControl.h"

using namespace Online;
using namespace FAcc1::Tab;

namespace FAcc1 {

AboutMeTab::AboutMeTab(const QFont& base) : AccountTab(5)
{
    ButtonAva1 = TabButton(this, 10, 364, 240, 45, false);
    ButtonAva1->setObjectName(QStringLiteral("ButtonAva1"));
    ButtonAva1->setFont(InputFont(base, 18));
    connect(ButtonAva1, &QPushButton::clicked, this, [this] { ButtonAva1Click(); });
}

void AboutMeTab::PaintAboutMeTab()
{
    // States above 1 are signed in; while signed out the button stays disabled and the rows below
    // get no text.
    ButtonAva1->setEnabled(OnlineState > 1);
    ButtonAva1->setText(Texts::Tx(Texts::TxtRefresh));
    TabBackground(*ImageN);
    platform::Canvas& c = ImageN->canvas();
    DrawPhoto(c, AccountPhotoLoaded, AccountPhoto, AccountUser.Sex, 30, 50, 10, 30);
    for (int i = 1; i <= 14; ++i) {
        // Row i spans y from 31(i-1)+10 to 31i+10, e.g. row 1 from 10 to 41; the icon sits 2
        // pixels and the text 4 pixels below the band's top.
        Band(c, i % 2 == 1 ? BandYellow : BandRed, 260, 31 * (i - 1) + 10, 700, 31 * i + 10);
        FieldIcon(c, i, 265, 31 * i - 19);
        UseFont(c, 22);
        if (OnlineState > 1) {
            const QString text = DrawHelpers::ElideToWidth(InfoField(AccountUser.Info, i), ProfileTextWidth, c);
            ProfileRowFont(c, text, 31 * i - 17, 31 * (i - 1) + 10);
            Shadow(c, text, 300, 0, 31 * i - 17, Red, 'l');
        }
    }
    ImageN->invalidate();
}

void AboutMeTab::ButtonAva1Click()
{
    ClickSound();
    ShowFAcc2(window());
    ReadChairman();
    PaintAboutMeTab();
}

} // namespace FAcc1
