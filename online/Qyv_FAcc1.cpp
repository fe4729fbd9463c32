/*
 * The account club window: a dialog with six tab pages over a shared background image. The
 * constructor makes its server reads in a fixed order before building any widgets, and the avatar,
 * info, game and place reads happen only when OnlineState is 2 or more. The pages are kept in
 * tabs_ under indexes 1 to 6, and a page change calls ShowTab with the zero-based tab index plus
 * one, which calls that page's Shown. ShowFAcc1 clears the shared flag bitmaps and background once
 * the dialog closes.
 */
#include "online/Qyv_FAcc1.h"

#include "foundation/AccountClient.h"
#include "foundation/DrawHelpers.h"
#include "foundation/Qyv_FWindowParts.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "foundation/TextsOnline.h"
#include "online/Qyv_UAccC.h"
#include "platform/PictureControl.h"
#include "platform/Presenter.h"

#include <QPainter>
#include <QTabWidget>

using namespace Online;
using namespace FAcc1;
using namespace FAcc1::Tab;

TFAcc1::TFAcc1(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FAcc1"));
    WindowParts::SetupDialogFrame(*this, 720, 605);
    WindowParts::SetHelpContext(*this, 1);

    // The creation requests, in their order.
    AccountWindowFresh = true;
    bool ok = false;
    ServerTopTen(ServiceAddress(), Settings::ServerGameCode, ok, AccountTopTen);
    // Records whether the top ten read succeeded.
    AccountTopTenRead = ok;
    if (OnlineState >= 2)
        ReadGameAndPlace(false);
    ReadPlayerCount();
    if (OnlineState >= 2) {
        AccountPhotoLoaded = DownloadAvatar(AccountUser.Nick, 1);
        ServerReadInfo(ServiceAddress(), AccountUser.Nick, ok, AccountUser.Info);
    }
    ReadChairman();

    // Loads the background shared by paintEvent, the icon and the caption. The icon and caption
    // draw it at -5,-5 and -60,-5, offsets that match their positions at 5,5 and 60,5, so the
    // picture lines up behind them.
    DrawHelpers::LoadJpegResource(nullptr, QStringLiteral("BGAccount"), AccountBackground);

    ImageIco = platform::newPictureAt(this, 5, 5, 48, 48);
    ImageCap = platform::newPictureAt(this, 60, 5, 655, 48);
    ImageDiv = platform::newPictureAt(this, 5, 60, 710, 6);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(5, 70, 710, 480);
    // MyAccount gets a callback that redraws the window icon's lamp whenever it reports a new
    // state.
    MyAccount = new MyAccountTab(font(), [this](int state) { DrawAccountWindowIcon(state); });
    Results = new ResultsTab;
    TopTen = new TopTenTab;
    Qyvs = new QyvsTab(font());
    AboutMe = new AboutMeTab(font());
    Chairman = new ChairmanTab;
    AccountTab* const sheets[6] = {MyAccount, Results, TopTen, Qyvs, AboutMe, Chairman};
    // The loop is one-based so that tabs_ indexes match ShowTab's numbering.
    for (int t = 1; t <= 6; ++t) {
        tabs_[t] = sheets[t - 1];
        PageControl1->addTab(tabs_[t], QString());
    }
    ButtonOk = TabButton(this, 5, 555, 710, 45, false);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setText(QStringLiteral("Ok"));
    ButtonOk->setFont(InputFont(font(), 18));
    connect(ButtonOk, &QPushButton::clicked, this, [this] {
        ClickSound();
        accept();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { ShowTab(i + 1); });
}

void TFAcc1::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    if (!AccountBackground.isNull()) {
        QPainter p(this);
        // The background is drawn at the dialog's origin after the base paint.
        p.drawImage(0, 0, AccountBackground);
    }
}

void TFAcc1::DrawAccountWindowIcon(int State)
{
    platform::Canvas& c = ImageIco->canvas();
    c.setSize(48, 48);
    if (!AccountBackground.isNull())
        c.draw(-5, -5, AccountBackground);
    DrawPng(c, QStringLiteral("Account48"), 0, 0);
    // State 3 picks LampG24 and state 2 picks LampY24, and any other state, including 0, picks
    // LampR24. The lamp is drawn at x 24.
    DrawPng(c, State == 3 ? QStringLiteral("LampG24") : State == 2 ? QStringLiteral("LampY24") : QStringLiteral("LampR24"),
            24, 0);
    ImageIco->invalidate();
}

void TFAcc1::FormShow()
{
    DrawAccountWindowIcon(OnlineState);
    platform::Canvas& cap = ImageCap->canvas();
    cap.setSize(655, 48);
    if (!AccountBackground.isNull())
        cap.draw(-60, -5, AccountBackground);
    DrawPng(cap, QStringLiteral("GClubOfCap"), 68, 0);
    ImageCap->invalidate();
    WindowParts::DrawDivider(*ImageDiv);
    MyAccount->FillCountryList();
    // The country list is filled before ComboBox2Change runs.
    MyAccount->ComboBox2Change();
    setWindowTitle(Texts::Tx(Texts::TxtOnlineClubHeading) + QStringLiteral(" - ") + GameName());
    const QString captions[6] = {Texts::Tx(Texts::TxtMyAccount), Texts::Tx(Texts::TxtMyResults),
                                 QStringLiteral("Top 10"), QStringLiteral("Qyvs"),
                                 Texts::Tx(Texts::TxtAboutMe), Texts::Tx(Texts::TxtTheChairman)};
    for (int t = 0; t < 6; ++t)
        PageControl1->setTabText(t, captions[t]);
    PageControl1->setCurrentIndex(0);
    // Called directly because setCurrentIndex emits currentChanged only when the index changes,
    // and it is already 0 after the tabs are added.
    ShowTab(1);
}

void TFAcc1::ShowTab(int index)
{
    if (index >= 1 && index <= 6)
        tabs_[index]->Shown();
}

int ShowFAcc1(QWidget* owner)
{
    TFAcc1 form(owner);
    form.FormShow();
    const int result = platform::presenter().exec(form);
    // Both shared images are cleared after the dialog closes. The next construction loads the
    // background again.
    FAcc1::FlagBitmaps = {};
    FAcc1::AccountBackground = QImage();
    return result;
}
