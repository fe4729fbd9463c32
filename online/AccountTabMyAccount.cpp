/*
 * Builds and runs the account tab that signs a member up, logs in or out, switches rated play and
 * keeps the login in a user file. Keys typed into the nick, password, city and e-mail fields pass
 * through eventFilter. EditChange then copies the text into AccountUser, and lampsAndButtons
 * redraws that field's lamp and enables or disables the create and login buttons. OnlineState is
 * the shared state: 1 is signed out with editable fields, 2 is signed in, and 3 is signed in with
 * rated play. Every change of state goes to the showState_ callback, and PaintAccountTab reloads
 * all widgets through RefreshAccountTab.
 */
#include "online/AccountTabMyAccount.h"

#include "foundation/AccountClient.h"
#include "foundation/Language.h"
#include "foundation/MessageBox.h"
#include "foundation/Qyv_FWindowParts.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scrambler.h"
#include "foundation/Texts.h"
#include "foundation/TextsOnline.h"
#include "online/Countries.h"
#include "online/Qyv_UAccC.h"
#include "platform/AtomicFile.h"
#include "platform/Cp1251.h"
#include "platform/PictureControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>

using namespace Online;
using namespace FAcc1::Tab;

namespace FAcc1 {

QString RegistrationDate()
{
    QString d = Language::PlayerLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    // A blank of any kind would split the field in the service's blank-separated reply.
    for (QChar& c : d)
        if (c.isSpace())
            c = QLatin1Char('_');
    return d;
}

MyAccountTab::MyAccountTab(const QFont& base, std::function<void(int State)> ShowState)
    : AccountTab(1), showState_(std::move(ShowState))
{
    // Each edit filters its keys through this tab's eventFilter and has no context menu.
    auto edit = [this](const char* name, int x, int y, int max) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(x, y, 170, 28);
        if (max > 0)
            e->setMaxLength(max);
        e->installEventFilter(this);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        return e;
    };
    // The lengths match CheckAccountField's maxima: nick 12, password 12, city 15, e-mail 30;
    // Edit3 and Edit6 are unlimited because RefreshAccountTab disables them.
    Edit1 = edit("Edit1", 10, 89, 12);
    Edit2 = edit("Edit2", 10, 163, 12);
    Edit3 = edit("Edit3", 10, 313, 0);
    Edit4 = edit("Edit4", 240, 89, 15);
    Edit5 = edit("Edit5", 240, 163, 30);
    Edit6 = edit("Edit6", 240, 313, 0);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setGeometry(10, 198, 220, 24);
    CheckBox2 = new QCheckBox(this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    CheckBox2->setGeometry(255, 378, 440, 24);
    auto combo = [this](const char* name, int x, int y) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(x, y, 170, 28);
        return c;
    };
    ComboBox1 = combo("ComboBox1", 10, 250);
    ComboBox2 = combo("ComboBox2", 10, 283);
    ComboBox2->setGeometry(10, 283, 215, 28);
    ComboBox3 = combo("ComboBox3", 240, 250);
    RxGIFAn1 = new WindowParts::GifAnimator(this);
    RxGIFAn1->setGeometry(194, 365, 48, 48);
    Button1 = TabButton(this, 455, 80, 240, 45, false);
    Button2 = TabButton(this, 455, 155, 240, 45, false);
    Button3 = TabButton(this, 455, 240, 240, 45, false);
    Button4 = TabButton(this, 455, 305, 240, 45, false);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button3->setObjectName(QStringLiteral("Button3"));
    Button4->setObjectName(QStringLiteral("Button4"));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    // The array order is what lines f up with EditChange's field numbers.
    QLineEdit* fields[4] = {Edit1, Edit2, Edit4, Edit5};
    for (int f = 0; f < 4; ++f)
        connect(fields[f], &QLineEdit::textEdited, this, [this, f] { EditChange(f); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { CheckBox2Click(); });
    connect(ComboBox1, QOverload<int>::of(&QComboBox::activated), this, [this] { ComboBox1Change(); });
    connect(ComboBox2, QOverload<int>::of(&QComboBox::activated), this, [this] { ComboBox2Change(); });
    connect(ComboBox3, QOverload<int>::of(&QComboBox::activated), this, [this] { ComboBox3Change(); });
    // Any mouse movement over the picture clears AccountWindowFresh, which EditChange checks
    // before it enables the save button.
    ImageN->onMouseMove = [](platform::ShiftState, int, int) { AccountWindowFresh = false; };
    ImageN->setMouseTracking(true);

    // setChecked does not emit clicked, so the handler is called directly to put the password
    // field into hidden mode.
    CheckBox1->setChecked(true);
    CheckBox1Click();
    // Saving needs a signed-in state and no user file yet; deleting needs the file.
    Button3->setEnabled(!UserFilePresent && OnlineState >= 2);
    Button4->setEnabled(UserFilePresent);
    for (auto& f : FlagBitmaps)
        f = QImage(14, 12, QImage::Format_RGB32);
    // While signed out, the registration fields start from fixed defaults, including the
    // placeholder registration date that RefreshAccountTab also shows.
    if (OnlineState == 1) {
        AccountUser.City.clear();
        AccountUser.EMail.clear();
        AccountUser.Country2 = QStringLiteral("1-001");
        AccountUser.Country1 = QStringLiteral("Russia");
        AccountUser.Sex = QLatin1Char('M');
        AccountUser.DateR = QStringLiteral("00.00.0000");
    }

    const QFont f = InputFont(base, 20);
    const QString inputStyle = QStringLiteral("background-color: #FFFFC8; color: #FF0000;");
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, ComboBox1,
                                                      ComboBox2, ComboBox3, CheckBox1, CheckBox2}) {
        w->setFont(f);
        if (w != CheckBox1 && w != CheckBox2)
            w->setStyleSheet(inputStyle);
    }
    CheckBox1->setStyleSheet(QStringLiteral("color: #FFFF00;"));
    CheckBox2->setStyleSheet(QStringLiteral("color: #FFFF00;"));
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, Button2, Button3, Button4})
        w->setFont(InputFont(base, 18));
}

bool MyAccountTab::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses in the nick, password, city and e-mail edits are filtered; returning true
    // swallows the key.
    if (event->type() != QEvent::KeyPress)
        return AccountTab::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool nickOrCity = watched == Edit1 || watched == Edit4;
    const bool strict = watched == Edit2 || watched == Edit5;
    if (!nickOrCity && !strict)
        return AccountTab::eventFilter(watched, event);
    // Backspace passes, so a typed character can be removed even when it would now be refused.
    if (key->key() == Qt::Key_Backspace)
        return false;
    // Clipboard shortcuts are swallowed, so text enters these fields one typed character at a time
    // and cannot be copied out.
    if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))
        return true;
    const QString text = key->text();
    if (text.isEmpty())
        return false;   // moving the cursor, no character
    // Multi-character input and control characters, including DEL, are refused.
    if (text.size() != 1 || text[0].unicode() < 0x20 || text[0].unicode() == 0x7F)
        return true;
    // Kind 0 applies no length rules, so only the character's class matters: verdict 1 is refused
    // in all four fields, and verdict 2 (Cyrillic) only in the password and e-mail fields.
    const int verdict = CheckAccountField(text, 0);
    return verdict == 1 || (strict && verdict == 2);
}

void MyAccountTab::setStar()
{
    const char* stars[4] = {"StarR0", "StarR0", "StarY0", "StarG0"};
    // The state, clamped into 1..3, picks the animation: 1 or less loads StarR0, 2 loads StarY0, 3
    // or more loads StarG0; entry 0 of the table is never reached.
    RxGIFAn1->Load(QLatin1String(stars[std::clamp(OnlineState, 1, 3)]));
    RxGIFAn1->Start();
}

void MyAccountTab::DrawFieldLamp(int X, int Y, int Verdict)
{
    platform::Canvas& c = ImageN->canvas();
    // Verdict 3 draws LampG24, 2 draws LampY24, and anything else, including 1, draws LampR24.
    DrawPng(c, Verdict == 3 ? QStringLiteral("LampG24") : Verdict == 2 ? QStringLiteral("LampY24") : QStringLiteral("LampR24"),
            X, Y);
    ImageN->invalidate();
}

// Lamps of the changed field (0 nick, 1 password, 2 city, 3 e-mail) or of all (-1), and
// the two buttons.
void MyAccountTab::lampsAndButtons(int changed)
{
    // All four verdicts are computed even when one field changed, because the create button
    // depends on all four.
    const int n = CheckAccountField(AccountUser.Nick, 1);
    const int c = CheckAccountField(AccountUser.City, 2);
    const int p = CheckAccountField(AccountUser.Pw, 3);
    const int e = CheckAccountField(AccountUser.EMail, 4);
    const struct {
        int x, y, v;
    } lamps[4] = {{180, 91, n}, {180, 165, p}, {410, 91, c}, {410, 165, e}};
    for (int i = 0; i < 4; ++i)
        if (changed < 0 || changed == i)
            DrawFieldLamp(lamps[i].x, lamps[i].y, lamps[i].v);
    // Creating needs the signed-out state, nick and city at verdict 2 or 3, and password and
    // e-mail at 3; an empty city gives 1 and keeps the button off.
    Button1->setEnabled(OnlineState == 1 && n >= 2 && c >= 2 && p == 3 && e == 3);
    // lampsAndButtons enables the login/sign-out button in every signed-in state, so signing out
    // does not depend on the fields.
    Button2->setEnabled(OnlineState > 1 || (OnlineState == 1 && n >= 2 && p == 3));
}

void MyAccountTab::EditChange(int field)
{
    switch (field) {
    case 0: AccountUser.Nick = Edit1->text(); break;
    case 1:
        AccountUser.Pw = Edit2->text();
        // The scrambled copy is what Button3Click writes to the user file.
        AccountUser.PwC = Scrambler::ScrambleText(AccountUser.Pw, Scrambler::KeyAccount);
        break;
    case 2: AccountUser.City = Edit4->text(); break;
    default: AccountUser.EMail = Edit5->text(); break;
    }
    lampsAndButtons(field);
    // Only nick or password edits re-enable saving, and only after the mouse has moved over the
    // tab.
    if ((field == 0 || field == 1) && !AccountWindowFresh)
        Button3->setEnabled(true);
}

void MyAccountTab::RefreshAccountTab()
{
    // The blockers keep the rebuild of the continent and sex lists from calling any connected
    // handler.
    const QSignalBlocker b1(ComboBox1), b3(ComboBox3);
    ComboBox1->clear();
    for (const Texts::TText* t : {&Texts::TxtEurope, &Texts::TxtAsia, &Texts::TxtNorthAmerica, &Texts::TxtSouthAmerica,
                                  &Texts::TxtOceania, &Texts::TxtAfrica})
        ComboBox1->addItem(Texts::Tx(*t));
    ComboBox3->clear();
    ComboBox3->addItem(Texts::Tx(Texts::TxtMale));
    ComboBox3->addItem(Texts::Tx(Texts::TxtFemale));
    Edit3->setEnabled(false);
    Edit6->setEnabled(false);
    Edit1->setText(AccountUser.Nick);
    Edit2->setText(AccountUser.Pw);
    Edit4->setText(AccountUser.City);
    Edit5->setText(AccountUser.EMail);
    // The fields and lists can be edited only while signed out; once signed in, the profile is
    // shown read-only.
    const bool out = OnlineState == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit4, Edit5, ComboBox1, ComboBox2, ComboBox3})
        w->setEnabled(out);
    Edit6->setText(out ? QStringLiteral("00.00.0000") : AccountUser.DateR);
    CheckBox2->setEnabled(!out && AccountPlayAllowed);
    Button1->setEnabled(out);
    Button2->setEnabled(true);
    Button2->setText(Texts::Tx(out ? Texts::TxtLoginToAccount : Texts::TxtSignOut));
    Button1->setText(Texts::Tx(Texts::TxtCreateAccount));
    Button3->setText(Texts::Tx(Texts::TxtSave));
    Button4->setText(Texts::Tx(Texts::TxtDelete));
    ComboBox3->setCurrentIndex(AccountUser.Sex == QLatin1Char('M') ? 0 : 1);
    FillCountryList();
    CheckBox2->setChecked(OnlineState == 3);
    // Signed in, the country text comes from AccountUser.Country1; signed out, it keeps whatever
    // the combo handlers last set.
    if (!out)
        Edit3->setText(AccountUser.Country1);
    lampsAndButtons(-1);
    // This runs after lampsAndButtons, so it overrides the buttons that call just enabled: while
    // an online game is saved or running, nothing on this tab can be changed.
    if (OnlineStartSaved || OnlineGameRunning)
        for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit2, Edit4, Edit5, ComboBox1, ComboBox2, ComboBox3,
                                                          CheckBox2, Button1, Button2, Button3, Button4})
            w->setEnabled(false);
}

void MyAccountTab::PaintAccountTab()
{
    TabBackground(*ImageN);
    platform::Canvas& c = ImageN->canvas();
    // Refreshing after the background lets the lamps drawn by lampsAndButtons land on the fresh
    // canvas.
    RefreshAccountTab();
    UseFont(c, 36);
    Shadow(c, Texts::Tx(Texts::TxtAccountInformation), 10, 692, 10, Yellow, 'c');
    UseFont(c, 24);
    const struct {
        const Texts::TText* text;
        int x, y;
    } labels[6] = {{&Texts::TxtNick, 10, 60},   {&Texts::TxtPassword, 10, 135}, {&Texts::TxtCountry, 10, 222},
                   {&Texts::TxtCity, 240, 60},  {&Texts::TxtSex, 240, 222},     {&Texts::TxtRegistration, 240, 285}};
    for (const auto& l : labels)
        Shadow(c, Texts::Tx(*l.text) + QLatin1Char(':'), l.x, 0, l.y, Yellow, 'l');
    Shadow(c, QStringLiteral("E-Mail:"), 240, 0, 135, Yellow, 'l');
    CheckBox1->setText(Texts::Tx(Texts::TxtHidePassword));
    CheckBox2->setText(Texts::Tx(Texts::TxtPlayGlobalRating));
    for (QCheckBox* box : {CheckBox1, CheckBox2})
        WindowParts::FitCaption(*box, 20);
    // The member count appears only after ReadPlayerCount succeeded.
    if (AccountPlayerCountRead)
        Shadow(c, Texts::Tx(Texts::TxtClubMembers) + QString::number(AccountPlayerCount), 10, 692, 420, Red, 'c');
    DrawPng(c, QStringLiteral("RamkaAc"), 180, 360);
    setStar();
    PlatformPictures(c);
    lampsAndButtons(-1);
    // lampsAndButtons above re-enabled the create and login buttons, so the refresh runs again to
    // lock everything during an online game.
    if (OnlineStartSaved || OnlineGameRunning)
        RefreshAccountTab();
    ImageN->invalidate();
}

void MyAccountTab::FillCountryList()
{
    int continent = 1;
    int number = 0;
    if (!ParseCountryCode(AccountUser.Country2, continent, number)) {
        // When the code does not parse, its first character alone picks the continent, clamped to
        // 1..6, and entry 0 is shown; e.g. a leading 9 gives continent 6, and a non-digit reads as
        // 0 and gives continent 1.
        continent = std::clamp(AccountUser.Country2.left(1).toInt(), 1, 6);
        number = 0;
    }
    // A number past the continent's table shows its "Unknown" entry; Country2 stays.
    if (number < 0 || number >= CountryCount(continent))
        number = 0;
    // All 55 flag slots are refilled for the chosen continent; a missing flag leaves a null image
    // in its slot.
    for (int i = 0; i < 55; ++i) {
        const QImage flag = CountryFlag(continent, i);
        FlagBitmaps[i] = flag.isNull() ? QImage() : flag;
    }
    const QSignalBlocker b1(ComboBox1), b2(ComboBox2);
    ComboBox1->setCurrentIndex(continent - 1);
    // Each flag sits one pixel down in its bitmap, which the item draws two pixels in.
    Online::FillCountryList(*ComboBox2, continent, 2, 2 + 1);
    ComboBox2->setCurrentIndex(number);
}

void MyAccountTab::ComboBox1Change()
{
    // Picking a continent resets the country to its entry 0: item 2 stores "3-000", which
    // FillCountryList then parses to show continent 3.
    const int item = std::clamp(ComboBox1->currentIndex(), 0, 5);
    AccountUser.Country2 = QString::number(item + 1) + QStringLiteral("-000");
    FillCountryList();
    QString name, shortName;
    CountryName(item + 1, 0, name, shortName);
    Edit3->setText(shortName);
    AccountUser.Country1 = Edit3->text();
}

void MyAccountTab::ComboBox2Change()
{
    int continent = std::clamp(ComboBox1->currentIndex() + 1, 1, 6);
    const int index = std::max(0, ComboBox2->currentIndex());
    // A code the list cannot show keeps what the service sent.
    int parsedC = 0, parsedN = 0;
    // FillCountryList leaves this state for a code past the continent's table: entry 0 is shown
    // and the code is kept. Choosing entry 0 again therefore does not overwrite the code.
    if (ParseCountryCode(AccountUser.Country2, parsedC, parsedN) && parsedC == continent &&
        parsedN >= CountryCount(continent) && index == 0)
        return;
    // The code is the continent and the entry padded to three digits, e.g. continent 1, entry 7
    // gives "1-007".
    AccountUser.Country2 = QStringLiteral("%1-%2").arg(continent).arg(index, 3, 10, QLatin1Char('0'));
    QString name, shortName;
    CountryName(continent, index, name, shortName);
    Edit3->setText(shortName);
    AccountUser.Country1 = shortName;
}

void MyAccountTab::ComboBox3Change()
{
    AccountUser.Sex = ComboBox3->currentIndex() == 0 ? QLatin1Char('M') : QLatin1Char('W');
}

void MyAccountTab::CheckBox1Click()
{
    if (CheckBox1->isChecked()) {
        Edit2->setEchoMode(QLineEdit::Password);
        // The style sheet also sets lineedit-password-character; unchecking only restores normal
        // echo and keeps that sheet.
        Edit2->setStyleSheet(QStringLiteral("background-color: #FFFFC8; color: #FF0000; "
                                            "lineedit-password-character: 35;"));
    } else {
        Edit2->setEchoMode(QLineEdit::Normal);
    }
}

void MyAccountTab::CheckBox2Click()
{
    // When rated play cannot change, the box is set back to match the state, since the click has
    // already toggled it.
    if (!AccountPlayAllowed || OnlineStartSaved || OnlineGameRunning || OnlineState < 2) {
        CheckBox2->setChecked(OnlineState == 3);
        return;
    }
    // Only states 2 and 3 swap here; state 1 has already returned above.
    if (CheckBox2->isChecked() && OnlineState == 2)
        OnlineState = 3;
    else if (!CheckBox2->isChecked() && OnlineState == 3)
        OnlineState = 2;
    showState_(OnlineState);
    setStar();
}

void MyAccountTab::Button1Click()
{
    ClickSound();
    AccountUser.DateR = RegistrationDate();
    AccountUser.R01 = AccountUser.R02 = AccountUser.R03 = QStringLiteral("xxx");
    AccountUser.R04 = AccountUser.R05 = AccountUser.R06 = 0;
    const int r = ServerRegister(ServiceAddress(), AccountUser);
    const Texts::TText* messages[3] = {&Texts::TxtAccountCreated, &Texts::TxtNickTaken, &Texts::TxtCouldNotCreateAccount};
    // The result is clamped to 0..2 to pick the message: 0 created, 1 nick taken, 2 or more could
    // not create.
    MessageBox::ShowLinkMessage(Texts::Tx(*messages[std::clamp(r, 0, 2)]), QString(), QString());
    if (r == 0) {
        // On success the new account is signed in at once, and it is rated if the rated-play box
        // is checked.
        OnlineState = CheckBox2->isChecked() ? 3 : 2;
        ReadPlayerCount();
        TQyvUser fresh;
        bool ok = false;
        // The password is copied before AccountUser is replaced by the login reply, and the reply
        // gets its PwC scrambled from that copy.
        const QString pw = AccountUser.Pw;
        ServerLogin(ServiceAddress(), AccountUser.Nick, pw, ok, fresh);
        fresh.PwC = Scrambler::ScrambleText(pw, Scrambler::KeyAccount);
        AccountUser = fresh;
        ReadGameAndPlace(true);
        AccountPhotoLoaded = false;
        ServerReadInfo(ServiceAddress(), AccountUser.Nick, ok, AccountUser.Info);
    } else {
        // A failed registration returns to the signed-out state with the placeholder date.
        OnlineState = 1;
        AccountUser.DateR = QStringLiteral("00.00.0000");
    }
    showState_(OnlineState);
    // PaintAccountTab reloads every widget from the new AccountUser.
    PaintAccountTab();
}

void MyAccountTab::Button2Click()
{
    ClickSound();
    // In any signed-in state this button signs out: no server call is made, only the state is
    // reset and the rating fields R04 to R06 are zeroed.
    if (OnlineState != 1) {
        OnlineState = 1;
        RefreshAccountTab();
        showState_(1);
        setStar();
        AccountPhotoLoaded = false;
        AccountUser.R04 = AccountUser.R05 = AccountUser.R06 = 0;
        return;
    }
    TQyvUser fresh;
    bool ok = false;
    ServerLogin(ServiceAddress(), AccountUser.Nick, AccountUser.Pw, ok, fresh);
    fresh.PwC = Scrambler::ScrambleText(AccountUser.Pw, Scrambler::KeyAccount);
    // On failure the state stays 1 and AccountUser is not replaced; only the game and member-count
    // flags are cleared.
    if (!ok) {
        MessageBox::ShowLinkMessage(Texts::Tx(Texts::TxtLoginFailed), QString(), QString());
        AccountGameLoaded = false;
        AccountPlayerCountRead = false;
        return;
    }
    // A login here starts in state 2; rated play is switched on afterwards through CheckBox2.
    OnlineState = 2;
    AccountUser = fresh;
    RefreshAccountTab();
    showState_(2);
    ReadGameAndPlace(false);
    ReadPlayerCount();
    setStar();
    // The photo flag takes DownloadAvatar's result, and ReadChairman at the end refreshes the
    // top-ten leader's profile and photo.
    AccountPhotoLoaded = DownloadAvatar(AccountUser.Nick, 1);
    ServerReadInfo(ServiceAddress(), AccountUser.Nick, ok, AccountUser.Info);
    ReadChairman();
}

void MyAccountTab::Button3Click()
{
    ClickSound();
    // The user file holds a header line, the nick and the scrambled password, each ending in CR LF
    // and encoded in code page 1251.
    QByteArray bytes = "Qyv User File\r\n";
    bytes += platform::cp1251::fromUnicode(AccountUser.Nick) + "\r\n";
    bytes += platform::cp1251::fromUnicode(AccountUser.PwC) + "\r\n";
    // Only a successful write marks the file present and disables saving; Button4 follows
    // UserFilePresent either way.
    if (platform::writeFileAtomically(UserFilePath(), bytes)) {
        UserFilePresent = true;
        Button3->setEnabled(false);
    }
    Button4->setEnabled(UserFilePresent);
}

void MyAccountTab::Button4Click()
{
    ClickSound();
    // The flag is cleared and the buttons are reset even if removing the file fails.
    if (QFile::exists(UserFilePath()))
        QFile::remove(UserFilePath());
    UserFilePresent = false;
    Button3->setEnabled(true);
    Button4->setEnabled(false);
}

} // namespace FAcc1
