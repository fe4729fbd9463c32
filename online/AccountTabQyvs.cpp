/*
 * Builds and drives the currency tab. The constructor places the animation, two orange buttons,
 * the amount spin box and the nick edit, and wires each one to a handler. Every handler ends in
 * PaintQyvsTab. It repaints the sheet from AccountUser.R04 and OnlineState and pushes the shared
 * TransferAmount and TransferNick back into the inputs. The inputs' change signals write those two
 * globals and repaint, with painting_ stopping the repaint's own setValue and setText from looping
 * back. Refresh and transfer ask the account service for the balance, and a failed read leaves the
 * last balance in place.
 */
#include "online/AccountTabQyvs.h"

#include "foundation/AccountClient.h"
#include "foundation/MessageBox.h"
#include "foundation/Qyv_FWindowParts.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scrambler.h"
#include "foundation/Texts.h"
#include "foundation/TextsOnline.h"
#include "online/Qyv_UAccC.h"
#include "platform/PictureControl.h"
#include "platform/Presenter.h"
#include "platform/ShellOpen.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSpinBox>

using namespace Online;
using namespace FAcc1::Tab;

namespace FAcc1 {

// Steps the balance's font down 4 pixels and its y down 2 for each limit it exceeds, so a longer
// number still fits 287..415. For 5 no limit is passed: height 48, shift 0. For 12345 it passes 9,
// 99, 999 and 9999, so k is 4: height 32, shift 8. Above 999999 all six pass: height 24, shift 12.
// Zero and negative balances stay at 48.
void BalanceFont(int Balance, int& Height, int& Shift)
{
    const int limits[6] = {9, 99, 999, 9999, 99999, 999999};
    int k = 0;
    while (k < 6 && Balance > limits[k])
        ++k;
    Height = 48 - 4 * k;
    Shift = 2 * k;
}

QyvsTab::QyvsTab(const QFont& base) : AccountTab(4)
{
    RxGIFAnD = new WindowParts::GifAnimator(this);
    RxGIFAnD->setGeometry(70, 140, 100, 80);
    ButtonRef4 = TabButton(this, 200, 40, 54, 45, true);
    ButtonQyvsAddMe = TabButton(this, 230, 135, 240, 45, false);
    SpinQyvsAddUs = new QSpinBox(this);
    SpinQyvsAddUs->setGeometry(500, 95, 180, 35);
    SpinQyvsAddUs->setMinimum(0);
    SpinQyvsAddUs->setStyleSheet(QStringLiteral("background-color: #FAAFBE;"));
    EditQyvsAddUs = new QLineEdit(this);
    EditQyvsAddUs->setGeometry(500, 140, 180, 33);
    EditQyvsAddUs->setStyleSheet(QStringLiteral("background-color: #FAF8CC;"));
    ButtonQyvsAddUs = TabButton(this, 500, 187, 180, 30, false);
    ButtonRef4->setObjectName(QStringLiteral("ButtonRef4"));
    ButtonQyvsAddMe->setObjectName(QStringLiteral("ButtonQyvsAddMe"));
    ButtonQyvsAddUs->setObjectName(QStringLiteral("ButtonQyvsAddUs"));
    SpinQyvsAddUs->setObjectName(QStringLiteral("SpinQyvsAddUs"));
    EditQyvsAddUs->setObjectName(QStringLiteral("EditQyvsAddUs"));
    connect(ButtonRef4, &QPushButton::clicked, this, [this] { ButtonRef4Click(); });
    connect(ButtonQyvsAddMe, &QPushButton::clicked, this, [this] { ButtonQyvsAddMeClick(); });
    connect(ButtonQyvsAddUs, &QPushButton::clicked, this, [this] { ButtonQyvsAddUsClick(); });
    // A change the user makes is kept in TransferAmount and repainted, so the send button's state
    // follows it; during PaintQyvsTab the flag drops the change that the repaint itself causes.
    connect(SpinQyvsAddUs, QOverload<int>::of(&QSpinBox::valueChanged), this, [this](int v) {
        if (painting_)
            return;
        TransferAmount = v;
        PaintQyvsTab();
    });
    connect(EditQyvsAddUs, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (painting_)
            return;
        TransferNick = t;
        PaintQyvsTab();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{ButtonQyvsAddMe, ButtonQyvsAddUs, SpinQyvsAddUs, EditQyvsAddUs})
        w->setFont(InputFont(base, 18));
}

void QyvsTab::Shown()
{
    RxGIFAnD->Load(QStringLiteral("GQyvsGIF"));
    RxGIFAnD->Start();
    PaintQyvsTab();
}

void QyvsTab::PaintQyvsTab()
{
    // Set for the whole repaint, because setMaximum, setValue and setText below emit the change
    // signals the constructor wired.
    painting_ = true;
    TabBackground(*ImageN);
    platform::Canvas& c = ImageN->canvas();
    ButtonQyvsAddMe->setText(Texts::Tx(Texts::TxtAddQyvs));
    ButtonQyvsAddUs->setText(Texts::Tx(Texts::TxtTransferQyvs));
    const int balance = AccountUser.R04;
    // Sending needs an online state of 2 or more and at least one unit. The send button also needs
    // an amount of 1 or more and a nick other than the member's own.
    const bool canSend = OnlineState >= 2 && balance >= 1;
    ButtonQyvsAddMe->setEnabled(OnlineState > 1);
    EditQyvsAddUs->setEnabled(canSend);
    SpinQyvsAddUs->setEnabled(canSend);
    ButtonQyvsAddUs->setEnabled(canSend && TransferAmount >= 1 && !TransferNick.isEmpty() &&
                                TransferNick != AccountUser.Nick);
    ButtonRef4->setEnabled(OnlineState > 1);
    // The maximum is set before the value, so the spin box clamps a kept amount to the balance.
    // While painting_ is set the clamp is not written back to TransferAmount, so the click handler
    // rereads the spin box instead.
    SpinQyvsAddUs->setMaximum(std::max(0, balance));
    SpinQyvsAddUs->setValue(TransferAmount);
    // Only a differing text is set, so the edit keeps its cursor while the user types.
    if (EditQyvsAddUs->text() != TransferNick)
        EditQyvsAddUs->setText(TransferNick);
    SpinQyvsAddUs->setToolTip(Texts::Tx(Texts::TxtTransferAmount));
    EditQyvsAddUs->setToolTip(Texts::Tx(Texts::TxtTransferToNick));
    DrawPng(c, QStringLiteral("GQyvs128"), 20, 20);
    DrawPng(c, QStringLiteral("GQyvsT128"), 287, 5);
    int height = 48, shift = 0;
    BalanceFont(balance, height, shift);
    BalanceFontHeight = height;
    UseFont(c, height);
    Shadow(c, QString::number(balance), 287, 415, 35 + shift, Yellow, 'c');
    // Four bands 45 high from y 45 to 225, coloured yellow, red, yellow, red; the heading goes at
    // y 52 in the first.
    for (int a = 1; a <= 4; ++a)
        Band(c, a % 2 == 1 ? BandYellow : BandRed, 485, 45 * a, 695, 45 * a + 45);
    UseFont(c, 30);
    Shadow(c, Texts::Tx(Texts::TxtTransferHeading), 485, 695, 52, Red, 'c');
    ImageN->invalidate();
    painting_ = false;
}

void QyvsTab::ButtonRef4Click()
{
    // Offline (state 1 or less) the button does nothing, not even a sound.
    if (OnlineState <= 1)
        return;
    bool ok = false;
    const int b = ServerReadBalance(ServiceAddress(), AccountUser.Nick, ok);
    // A failed read keeps the last balance and plays the cancel sound; the tab is repainted either
    // way.
    if (ok)
        AccountUser.R04 = b;
    PlaySound(ok ? "WavDown" : "WavCancel");
    PaintQyvsTab();
}

void QyvsTab::ButtonQyvsAddMeClick()
{
    if (OnlineState <= 1)
        return;
    ClickSound();
    // The nick, '#' and the refill text go to the clipboard before the payment message is shown.
    // The top-up page then opens at its unscrambled address with "100" appended.
    QApplication::clipboard()->setText(AccountUser.Nick + QLatin1Char('#') + Texts::Tx(Texts::TxtRefill));
    MessageBox::ShowLinkMessage(Texts::Tx(Texts::TxtPaymentComment), Texts::Tx(Texts::TxtPaymentCredit), QString());
    platform::openUrl(Scrambler::UnscrambleText(TopUpPageAddressCoded, Scrambler::KeySettings) +
                      QStringLiteral("100"));
}

void QyvsTab::ButtonQyvsAddUsClick()
{
    // The inputs are read again, so the values checked and sent are those on screen, after any
    // clamp to the balance.
    TransferAmount = SpinQyvsAddUs->value();
    TransferNick = EditQyvsAddUs->text();
    auto say = [](const QString& text) { MessageBox::ShowLinkMessage(text, QString(), QString()); };
    const QString noConnect = QStringLiteral("No Connect!");
    // An amount above the balance or below 1 is refused before any request is made; an amount of 0
    // shows the empty-transfer text.
    if (AccountUser.R04 < TransferAmount || TransferAmount < 1) {
        if (AccountUser.R04 < TransferAmount)
            say(Texts::Tx(Texts::TxtNotEnoughQyvs));
        if (TransferAmount == 0)
            say(Texts::Tx(Texts::TxtEmptyTransfer));
        PaintQyvsTab();
        return;
    }
    const QString question = Texts::Tx(Texts::TxtTransferQuestion) + QStringLiteral(" \"") + TransferNick +
                             QStringLiteral("\" ") + QString::number(TransferAmount) + QLatin1Char(' ') +
                             Texts::Tx(Texts::TxtQyvs) + QLatin1Char('?');
    // Any answer but Yes leaves the balance untouched and just repaints.
    if (platform::presenter().message(platform::MessageKind::Confirmation, QString(), question,
                                      platform::Buttons::YesNo) != platform::Answer::Yes) {
        PaintQyvsTab();
        return;
    }
    // One request: the service moves the whole amount or nothing, so a late or lost
    // reply can neither make nor lose currency, and there is nothing to undo.
    bool done = false;
    const TransferOutcome outcome =
        ServerTransfer(ServiceAddress(), AccountUser.Nick, AccountUser.Pw, TransferNick, TransferAmount, done);
    // This local deduction only stands if the balance reread below fails; a successful read
    // replaces it.
    if (outcome == TransferOutcome::Done)
        AccountUser.R04 -= TransferAmount;
    // Whatever came back, the tab shows what the service holds.
    bool read = false;
    const int now = ServerReadBalance(ServiceAddress(), AccountUser.Nick, read);
    if (read)
        AccountUser.R04 = now;
    // The reply's text is shown after the balance is reread, so the repaint at the end shows the
    // new figure.
    switch (outcome) {
    case TransferOutcome::Done: say(Texts::Tx(Texts::TxtTransferDone)); break;
    case TransferOutcome::NoSuchMember: say(Texts::Tx(Texts::TxtNoSuchMember)); break;
    case TransferOutcome::TooFew: say(Texts::Tx(Texts::TxtNotEnoughQyvs)); break;
    case TransferOutcome::Failed: say(noConnect); break;
    }
    PaintQyvsTab();
}

} // namespace FAcc1
