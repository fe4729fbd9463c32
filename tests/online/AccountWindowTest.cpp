// The account window and the profile editor against the protocol server: what opening
// reads, the field checks and key filters, sign-up, sign-in, the user file, the tabs'
// values, the currency transfer and the photo upload.
#include "foundation/AccountClient.h"
#include "foundation/GameState.h"
#include "foundation/MessageBox.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "online/Qyv_FAcc1.h"
#include "online/Qyv_FAcc2.h"
#include "platform/Cp1251.h"
#include "platform/Http.h"
#include "platform/PictureControl.h"
#include "platform/Resources.h"
#include "platform/ShellOpen.h"
#include "support/CountryListProbe.h"
#include "support/OnlineServerFixture.h"
#include "support/SampleMember.h"
#include "support/ScriptedPresenter.h"
#include "support/PictureFolder.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QSpinBox>
#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using VardelinServer::Fault;
using VardelinServer::Kind;
using FAcc1::CheckAccountField;

// Reads the byte string as UTF-8, so the Cyrillic literals in these tests reach the code under
// test as the letters they show rather than as Latin-1 bytes.
QString T(const char* s) { return QString::fromUtf8(s); }

// Fixes the verdict CheckAccountField returns for each text and field kind. For kind 1, "ab" and a
// twelve-letter text give 3, while "a", the empty text and a thirteen-letter text give 1. The
// edges between one verdict and another are therefore pinned at both ends.
TEST(AccountFieldCheck, CaseTable)
{
    // One row per check: the input text, the field kind passed as the second argument, and the
    // verdict expected back.
    struct Case {
        const char* text;
        int kind;
        int verdict;
    } cases[] = {
        {"ab", 1, 3},         {"a", 1, 1},          {"", 1, 1},          {"abcdefghijkl", 1, 3},
        {"abcdefghijklm", 1, 1}, {"Вася", 1, 1},     {"Омск", 2, 2},      {"Омск1", 2, 2},
        {"abc", 3, 1},        {"ab12", 3, 3},       {"ab cd", 2, 1},     {"Ом ск", 2, 1},
        {"@ab", 4, 1},        {"ab@", 4, 1},        {"a@b", 4, 3},       {"a@b@", 4, 3},
        {"ab", 4, 1},         {"x", 0, 3},          {"Ж", 0, 2},         {" ", 0, 1},
        {"#", 0, 1},          {"$", 0, 1},          {"~", 0, 1},         {"_", 0, 3},
        {"abcdefghijklmnop", 2, 1}, {"a!(),-.?@_9", 3, 3}, {"a&b", 2, 1}, {"ab!(),-.?_9", 3, 3},
    };
    // Streams the text and kind with each failure, so a single broken row can be found in the long
    // table.
    for (const Case& c : cases)
        EXPECT_EQ(CheckAccountField(T(c.text), c.kind), c.verdict) << c.text << " kind " << c.kind;
}

// FormatRatingText writes a comma as the decimal mark and always three decimals. It rounds x·1000
// to the nearest whole number, with halves going to even: 0.0625 gives 62.5 and then "0,062",
// 0.1875 gives 187.5 and then "0,188", 0.0005 gives 0.5 and then "0,000", and 0.0015 gives 1.5 and
// then "0,002". A result that rounds to zero carries no minus sign, as -0.0004 shows.
TEST(AccountFormats, RatingText)
{
    const struct {
        double x;
        const char* text;
    } cases[] = {{0, "0,000"}, {12, "12,000"}, {12.5, "12,500"}, {45.1234, "45,123"}, {0.0625, "0,062"},
                 {0.1875, "0,188"}, {0.5, "0,500"}, {99.99, "99,990"},
                 // Plain digits however large or small: never an exponent.
                 {100000, "100000,000"}, {1234567.25, "1234567,250"}, {0.0001, "0,000"}, {0.0005, "0,000"},
                 {0.0015, "0,002"}, {-25.5, "-25,500"}, {-0.0004, "0,000"}, {2147483647, "2147483647,000"}};
    for (const auto& c : cases) {
        QString s;
        FAcc1::FormatRatingText(s, c.x);
        EXPECT_EQ(s, QLatin1String(c.text)) << c.x;
    }
}

// Each row holds a balance, then the expected height, then the expected second value. The table
// falls by 4 in height and rises by 2 in the second value for each extra decimal digit. One digit
// (0 or 9) gives 48 and 0, two digits (10) give 44 and 2, and seven digits (1000000) give 24 and
// 12.
TEST(AccountFormats, BalanceFontHeights)
{
    const int cases[][3] = {{0, 48, 0}, {9, 48, 0}, {10, 44, 2}, {999, 40, 4}, {9999, 36, 6},
                            {99999, 32, 8}, {999999, 28, 10}, {1000000, 24, 12}};
    for (const auto& c : cases) {
        int h = 0, s = 0;
        FAcc1::BalanceFont(c[0], h, s);
        EXPECT_EQ(h, c[1]) << c[0];
        EXPECT_EQ(s, c[2]) << c[0];
    }
}

// The gradient steps (255 − 100) / 30 per row in blue. Row 9 comes to 100 + 46.5 and row 21 to 100
// + 108.5, so an even result (146 and 208) shows that halves go to even. Red is read as 255 on
// every row, so the colour constants are laid out with blue in the high byte.
TEST(AccountFormats, GradientRoundsHalvesToEven)
{
    // A profile band, $64FFFF to white over 31 rows: the blue of rows 9 and 21 falls on
    // a half (146.5 and 208.5).
    platform::Canvas c(10, 31, platform::clBlack);
    // Draws the band into a 10 × 31 canvas filled black. The check then reads one column (x = 3)
    // at the first row, the last row and the two half rows.
    FAcc1::DrawGradient(0x64FFFF, 0xFFFFFF, 0, c, 31, 10, 0);
    const std::pair<int, int> rows[] = {{0, 100}, {9, 146}, {21, 208}, {30, 255}};
    for (const auto& [row, blue] : rows) {
        EXPECT_EQ(qBlue(c.image().pixel(3, row)), blue) << row;
        EXPECT_EQ(qRed(c.image().pixel(3, row)), 255) << row;
    }
}

TEST(AccountFormats, RegistrationDateHasNoBlank)
{
    // QLocale::setDefault is process-wide, so the default is saved here and put back after the
    // loop. Without this, the later tests would run under the last locale set here.
    const QLocale saved;
    for (const char* name : {"en_US", "de_DE", "cs_CZ", "ru_RU", "fr_FR", "ko_KR"}) {
        QLocale::setDefault(QLocale(QLatin1String(name)));
        // A blank in the date would break a value that the sign-up sends to the server as a single
        // field, so every listed locale must produce a date without one.
        EXPECT_FALSE(FAcc1::RegistrationDate().contains(QLatin1Char(' '))) << name;
    }
    QLocale::setDefault(saved);
}

// A system that names no locale (C) gets the short date of the player's language, never
// the C locale's "12_Dec_2026"; a system locale wins over the language.
TEST(AccountFormats, RegistrationDateIsThePlayersShortDate)
{
    // Saves both the process-wide locale and the global language index, because the loop changes
    // both and the end of the test must restore them.
    const QLocale saved;
    const int language = Texts::LanguageIndex;
    const QDate today = QDate::currentDate();
    const struct {
        const char* system;
        int language;
        QString expected;
    } cases[] = {
        {"C", 1, today.toString(QStringLiteral("dd.MM.yyyy"))},
        {"C", 8, today.toString(QStringLiteral("yyyy/MM/dd"))},
        {"C", 0, today.toString(QStringLiteral("dd/MM/yyyy"))},
        {"de_DE", 8, QLocale(QStringLiteral("de_DE")).toString(today, QLocale::ShortFormat)},
    };
    // The three C-locale rows tie the date pattern to the language: index 1 gives day.month.year,
    // index 8 gives year/month/day, and index 0 gives day/month/year. The de_DE row shows that a
    // named system locale's short format wins over language 8.
    for (const auto& c : cases) {
        QLocale::setDefault(QLocale(QLatin1String(c.system)));
        Texts::LanguageIndex = c.language;
        EXPECT_EQ(FAcc1::RegistrationDate(), c.expected) << c.system << " " << c.language;
    }
    // With the C locale set, every language index from 0 through 9 must give a date without a
    // blank and without Latin letters, so no month name can slip in.
    QLocale::setDefault(QLocale::c());
    for (int l = 0; l < 10; ++l) {
        Texts::LanguageIndex = l;
        const QString d = FAcc1::RegistrationDate();
        EXPECT_FALSE(d.contains(QLatin1Char(' ')) || d.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))) << l << " "
                                                                                                       << d.toStdString();
    }
    Texts::LanguageIndex = language;
    QLocale::setDefault(saved);
}

// Each test gets its own protocol server from the fixture. The account, game and online-state
// globals are process-wide, so SetUp and TearDown reset them; otherwise one test's sign-in would
// carry into the next.
class AccountWindowTest : public testsupport::OnlineServerFixture {
protected:
    void SetUp() override
    {
        // The base SetUp starts the server. Pointing the addresses at it only makes sense once it
        // exists, so the fixture stops here on a fatal failure.
        ASSERT_NO_FATAL_FAILURE(OnlineServerFixture::SetUp());
        Settings::LoadSettings();
        // Directs the client's requests at this test's server instead of any configured address.
        PointAddressesAt(*server);
        // Game code "sol431" is the code that the top-ten tests save their game records under.
        Settings::ServerGameCode = QStringLiteral("sol431");
        GameState::CurrentGameId = 431;
        // State 1 is what the sign-in helper and sign-out leave before and after state 2, and
        // these tests start from it.
        Online::OnlineState = 1;
        Online::AccountUser = Online::TQyvUser{};
        Online::AccountGame = Online::TQyvGame{};
        Online::AccountGameLoaded = false;
        Online::OnlineStartSaved = Online::OnlineGameRunning = false;
        Online::AccountPlayAllowed = false;
        Online::UserFilePresent = false;
        FAcc1::TransferAmount = 0;
        FAcc1::TransferNick.clear();
        // Every dialog the windows open goes through the presenter. Installing the recorder means
        // no test blocks on a modal dialog.
        presenter.onDialog = recorder();
    }
    // Records the link messages the windows show.
    std::function<int(QDialog&)> recorder()
    {
        // Every dialog is answered Rejected, so it closes at once. Only the link-message form is
        // also recorded, by the text it shows, which lets the tests compare against the expected
        // Texts entry.
        return [this](QDialog& d) {
            if (d.objectName() == QLatin1String("FormLink"))
                shown << MessageBox::LinkLine1;
            return int(QDialog::Rejected);
        };
    }
    void TearDown() override
    {
        // Puts the globals back before the server goes away, so a user file flag or signed-in user
        // cannot leak into a later test.
        Online::OnlineState = 1;
        Online::AccountUser = Online::TQyvUser{};
        Online::UserFilePresent = false;
        OnlineServerFixture::TearDown();
    }
    // The store refuses a member it cannot add, and ASSERT stops the test there. Country code
    // "1-001" is the default that the signed-out window shows as Russia.
    void addMember(const QString& nick, const QString& pw, qint64 balance = 0, const QString& country2 = T("1-001"))
    {
        ASSERT_TRUE(server->store().addMember(testsupport::SampleMember(nick, pw, balance, country2)));
    }
    void signIn(const QString& nick, const QString& pw)
    {
        // ServerLogin reports success through ok and fills the global user. The helper then sets
        // state 2 by hand, as a successful sign-in from the window does.
        bool ok = false;
        Online::ServerLogin(account(), nick, pw, ok, Online::AccountUser);
        ASSERT_TRUE(ok);
        Online::OnlineState = 2;
    }
    // Gives the kinds of every request the server has logged since the last clearLog, in arrival
    // order, so the tests can compare whole request sequences.
    QList<Kind> kinds() const
    {
        QList<Kind> k;
        for (const auto& e : server->log())
            k << e.kind;
        return k;
    }
    // Sends each character as a key press with key code 0 and only the text set. This drives the
    // same key filter that typing would, unlike setText.
    static void type(QWidget* w, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    // Used for control keys: the text carries the control character that goes with the key, such
    // as 8 for Backspace, 22 for Ctrl+V and 9 for Tab.
    static void key(QWidget* w, int k, Qt::KeyboardModifiers mods, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, mods, text);
        QApplication::sendEvent(w, &press);
    }
    // Fills the nick, password, city and e-mail fields with valid values, so only the nick and
    // password vary between the sign-up cases.
    void fillSignUp(TFAcc1& f, const QString& nick, const QString& pw)
    {
        type(f.MyAccount->Edit1, nick);
        type(f.MyAccount->Edit2, pw);
        type(f.MyAccount->Edit4, T("Oslo"));
        type(f.MyAccount->Edit5, T("me@here.no"));
    }
    // Dereferences the stored member directly, so the nick must have been added with addMember
    // first.
    qint64 balance(const QString& nick) { return server->store().member(nick)->r04; }

    testsupport::ScriptedPresenter presenter;
    QStringList shown;
};

TEST_F(AccountWindowTest, OpeningSignedOutReadsTopTenCountAndChairman)
{
    addMember(T("boss"), T("pass1"));
    server->clearLog();
    TFAcc1 f;
    f.FormShow();
    // Signed out, opening the window makes four requests in this order: the top ten, the member
    // count, one profile read and one avatar.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::TopTen, Kind::MemberCount, Kind::ProfileRead, Kind::Avatar}));
    EXPECT_EQ(Online::AccountUser.Country2, T("1-001"));
    EXPECT_EQ(Online::AccountUser.Country1, T("Russia"));
    EXPECT_EQ(Online::AccountUser.Sex, QLatin1Char('M'));
    // The default user carries the date "00.00.0000" until a registration date is set.
    EXPECT_EQ(f.MyAccount->Edit6->text(), T("00.00.0000"));
    EXPECT_TRUE(FAcc1::AccountWindowFresh);
    // An opening that succeeds shows neither link messages nor presenter messages.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(presenter.messages.empty());
}

TEST_F(AccountWindowTest, OpeningSignedInReadsTheEightInOrder)
{
    addMember(T("ann"), T("pass1"));
    signIn(T("ann"), T("pass1"));
    server->clearLog();
    TFAcc1 f;
    f.FormShow();
    // Signed in, opening makes eight requests in this order, with two profile reads and two
    // avatars, and the exact order is part of what is checked.
    EXPECT_EQ(kinds(), (QList<Kind>{Kind::TopTen, Kind::GameRead, Kind::Place, Kind::MemberCount, Kind::Avatar,
                                    Kind::ProfileRead, Kind::ProfileRead, Kind::Avatar}));
    EXPECT_TRUE(FAcc1::AccountPlayerCountRead);
    EXPECT_EQ(Online::AccountPlayerCount, 1);
    EXPECT_EQ(f.MyAccount->Button2->text(), Texts::Tx(Texts::TxtSignOut));
    // Once signed in, the nick cannot be edited and the second button reads as sign-out.
    EXPECT_FALSE(f.MyAccount->Edit1->isEnabled());
}

TEST_F(AccountWindowTest, NoServerOpensQuietlyAndEveryTabMarksTheMissingData)
{
    // Closing the server first makes every request in the window fail, including the requests of
    // each of the six tabs visited next.
    server->close();
    TFAcc1 f;
    f.FormShow();
    // Switching through all six tabs paints each of them with no data. Not one failure may raise a
    // dialog.
    for (int t = 0; t < 6; ++t)
        f.PageControl1->setCurrentIndex(t);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(presenter.messages.empty());
    EXPECT_FALSE(FAcc1::AccountTopTenRead);
    EXPECT_FALSE(FAcc1::AccountPlayerCountRead);
    EXPECT_FALSE(Online::LeaderPhotoLoaded);
    // "No Connect" is red text over the band: the value cells are not plain gradient.
    const QImage results = f.Results->ImageN->canvas().image();
    bool red = false;
    // Scans a strip of the results tab for a clearly red pixel (red above 200, green below 60),
    // which the band's gradient alone would not produce.
    for (int x = 400; x < 650 && !red; ++x)
        for (int y = 100; y < 125 && !red; ++y)
            red = qRed(results.pixel(x, y)) > 200 && qGreen(results.pixel(x, y)) < 60;
    EXPECT_TRUE(red);
}

TEST_F(AccountWindowTest, KeyFiltersPerField)
{
    TFAcc1 f;
    f.FormShow();
    // The nick filter drops the blank and keeps the Cyrillic letter that follows. The field check
    // still rates the result 1, the same verdict the table gives "Вася" for kind 1.
    type(f.MyAccount->Edit1, T("a b"));
    EXPECT_EQ(f.MyAccount->Edit1->text(), T("ab")) << "blank refused in the nick";
    type(f.MyAccount->Edit1, T("Ж"));
    EXPECT_EQ(f.MyAccount->Edit1->text(), T("abЖ")) << "a Russian letter passes the nick's filter";
    EXPECT_EQ(CheckAccountField(f.MyAccount->Edit1->text(), 1), 1);
    // The password filter drops both the blank and the Cyrillic letter. The city filter drops only
    // the blank, and the e-mail filter drops the blank, "#" and the Cyrillic letter while keeping
    // "@".
    type(f.MyAccount->Edit2, T("pw Ж1"));
    EXPECT_EQ(f.MyAccount->Edit2->text(), T("pw1"));
    type(f.MyAccount->Edit4, T("Ом ск"));
    EXPECT_EQ(f.MyAccount->Edit4->text(), T("Омск"));
    type(f.MyAccount->Edit5, T("a b#@Жc"));
    EXPECT_EQ(f.MyAccount->Edit5->text(), T("ab@c"));
    // Backspace removes the last character ("Ж"), which brings the nick back to "ab".
    key(f.MyAccount->Edit1, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    EXPECT_EQ(f.MyAccount->Edit1->text(), T("ab"));
    QApplication::clipboard()->setText(T("xyz"));
    // Ctrl+V with "xyz" on the clipboard leaves the nick unchanged. Tab, sent next, also adds
    // nothing.
    key(f.MyAccount->Edit1, Qt::Key_V, Qt::ControlModifier, QString(QChar(22)));
    EXPECT_EQ(f.MyAccount->Edit1->text(), T("ab")) << "no paste";
    key(f.MyAccount->Edit1, Qt::Key_Tab, Qt::NoModifier, QString(QChar(9)));
    EXPECT_EQ(f.MyAccount->Edit1->text(), T("ab"));
}

TEST_F(AccountWindowTest, LampsAtTheirPlacesAndButtonStates)
{
    TFAcc1 f;
    f.FormShow();
    const QImage green = platform::resources::image(T("LampG24"));
    const QImage red = platform::resources::image(T("LampR24"));
    const QImage yellow = platform::resources::image(T("LampY24"));
    ASSERT_FALSE(green.isNull());
    // Compares only the centre pixel of the lamp image with the canvas pixel at the same offset
    // from (x, y). This is enough to tell the red, yellow and green lamp images apart.
    auto lampAt = [&](int x, int y, const QImage& lamp) {
        const QImage img = f.MyAccount->ImageN->canvas().image();
        const int cx = lamp.width() / 2, cy = lamp.height() / 2;
        return img.pixel(x + cx, y + cy) == lamp.pixel(cx, cy);
    };
    // With the nick empty, its lamp at (180, 91) is red and both the sign-up button and the
    // sign-in button are disabled.
    EXPECT_TRUE(lampAt(180, 91, red));
    EXPECT_FALSE(f.MyAccount->Button1->isEnabled());
    EXPECT_FALSE(f.MyAccount->Button2->isEnabled());
    type(f.MyAccount->Edit1, T("ann"));
    EXPECT_TRUE(lampAt(180, 91, green));
    // A valid nick and password are enough to enable sign-in (Button2). Sign-up (Button1) stays
    // off until the city and e-mail pass their checks too.
    type(f.MyAccount->Edit2, T("pass1"));
    EXPECT_TRUE(lampAt(180, 165, green));
    EXPECT_FALSE(f.MyAccount->Button1->isEnabled());
    EXPECT_TRUE(f.MyAccount->Button2->isEnabled());
    type(f.MyAccount->Edit4, T("Омск"));
    EXPECT_TRUE(lampAt(410, 91, yellow));
    // "a@" turns the e-mail lamp red. Adding "b" gives "a@b", which the table rates 3, and the
    // lamp turns green.
    type(f.MyAccount->Edit5, T("a@"));
    EXPECT_TRUE(lampAt(410, 165, red));
    EXPECT_FALSE(f.MyAccount->Button1->isEnabled());
    type(f.MyAccount->Edit5, T("b"));
    EXPECT_TRUE(lampAt(410, 165, green));
    EXPECT_TRUE(f.MyAccount->Button1->isEnabled()) << "a Russian city still registers";
    // Adding "Ж" makes the nick fail its check again, which disables sign-up and sign-in together.
    type(f.MyAccount->Edit1, T("Ж"));
    EXPECT_FALSE(f.MyAccount->Button1->isEnabled());
    EXPECT_FALSE(f.MyAccount->Button2->isEnabled());
    EXPECT_FALSE(f.MyAccount->Button3->isEnabled()) << "the window is fresh until the mouse moves over the tab";
}

TEST_F(AccountWindowTest, RegistrationOutcomes)
{
    // Signing up with this nick must hit the taken-nick reply.
    addMember(T("taken"), T("pass1"));
    {
        TFAcc1 f;
        f.FormShow();
        fillSignUp(f, T("taken"), T("pass2"));
        f.MyAccount->Button1->click();
        // Exactly one link message appears, the state stays signed out, and the user's
        // registration date is left at its default.
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], Texts::Tx(Texts::TxtNickTaken));
        EXPECT_EQ(Online::OnlineState, 1);
        EXPECT_EQ(Online::AccountUser.DateR, T("00.00.0000"));
    }
    shown.clear();
    // Clears whatever the failed attempt left in the global user, so the next window starts from
    // the default country.
    Online::AccountUser = Online::TQyvUser{};
    {
        // The sign-up runs under de_DE, so the registration date it sends is formed in that
        // locale. The C locale is restored right after the click.
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        TFAcc1 f;
        f.FormShow();
        // The country code is built as the continent index plus one, a dash, and the country index
        // as three digits: index 5 and index 12 give "6-012". The Change handlers are called
        // directly because setCurrentIndex alone is not taken as the player's choice here.
        f.MyAccount->ComboBox1->setCurrentIndex(5);
        f.MyAccount->ComboBox1Change();
        f.MyAccount->ComboBox2->setCurrentIndex(12);
        f.MyAccount->ComboBox2Change();
        EXPECT_EQ(Online::AccountUser.Country2, T("6-012"));
        fillSignUp(f, T("newbie"), T("pass2"));
        server->clearLog();
        f.MyAccount->Button1->click();
        QLocale::setDefault(QLocale::c());
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], Texts::Tx(Texts::TxtAccountCreated));
        EXPECT_EQ(Online::OnlineState, 2);
        // A successful sign-up runs six requests in order: register, member count, login, game
        // read, place and profile read. It then leaves the client signed in (state 2).
        EXPECT_EQ(kinds(), (QList<Kind>{Kind::Register, Kind::MemberCount, Kind::Login, Kind::GameRead, Kind::Place,
                                        Kind::ProfileRead}));
        EXPECT_EQ(Online::AccountUser.Country2, T("6-012"));
        EXPECT_FALSE(Online::AccountUser.Country1.contains(QLatin1Char(' ')));
    }
    // The member logs in again later.
    bool ok = false;
    Online::TQyvUser again;
    // A fresh login under the new nick reads back the country code stored at sign-up, which shows
    // it reached the server.
    Online::ServerLogin(account(), T("newbie"), T("pass2"), ok, again);
    EXPECT_TRUE(ok);
    EXPECT_EQ(again.Country2, T("6-012"));

    shown.clear();
    Online::OnlineState = 1;
    Online::AccountUser = Online::TQyvUser{};
    {
        TFAcc1 f;
        f.FormShow();
        fillSignUp(f, T("third"), T("pass3"));
        // A dropped register reply makes the window show the could-not-create message and stay
        // signed out.
        server->addFault(Kind::Register, {Fault::Drop, 0, 0, {}});
        f.MyAccount->Button1->click();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], Texts::Tx(Texts::TxtCouldNotCreateAccount));
        EXPECT_EQ(Online::OnlineState, 1);
    }
}

TEST_F(AccountWindowTest, AsiaAndItsFifthCountry)
{
    TFAcc1 f;
    f.FormShow();
    // Asia is continent index 1: choosing it gives "2-000" before any country is picked. Country
    // index 4 then gives "2-004", which names Bahrain.
    f.MyAccount->ComboBox1->setCurrentIndex(1);
    f.MyAccount->ComboBox1Change();
    EXPECT_EQ(Online::AccountUser.Country2, T("2-000"));
    f.MyAccount->ComboBox2->setCurrentIndex(4);
    f.MyAccount->ComboBox2Change();
    EXPECT_EQ(Online::AccountUser.Country2, T("2-004"));
    EXPECT_EQ(Online::AccountUser.Country1, T("Bahrain"));
}

TEST_F(AccountWindowTest, TheCountryListDrawsItsFlagsOnePixelBelowThePassports)
{
    TFAcc1 f;
    f.FormShow();
    // Checks rows 1 and 20 of the drop-down's items: the flag sits at offset (2, 3) inside each
    // item.
    for (int row : {1, 20})
        EXPECT_EQ(testsupport::FlagOffsetInItem(*f.MyAccount->ComboBox2, 1, row), QPoint(2, 3)) << row;
}

TEST_F(AccountWindowTest, CountryCodePastTheTableShowsUnknownAndKeepsTheCode)
{
    // "1-099" is a stored code that the country table has no entry for. The window shows list
    // index 0 but leaves the user's code untouched.
    addMember(T("far"), T("pass1"), 0, T("1-099"));
    signIn(T("far"), T("pass1"));
    TFAcc1 f;
    f.FormShow();
    EXPECT_EQ(f.MyAccount->ComboBox2->currentIndex(), 0);
    EXPECT_EQ(Online::AccountUser.Country2, T("1-099"));
}

TEST_F(AccountWindowTest, LoginFailureSignInAndSignOut)
{
    addMember(T("ann"), T("pass1"), 7);
    TFAcc1 f;
    f.FormShow();
    type(f.MyAccount->Edit1, T("ann"));
    type(f.MyAccount->Edit2, T("wrong"));
    // A wrong password gives the login-failed message and the client stays signed out.
    f.MyAccount->Button2->click();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], Texts::Tx(Texts::TxtLoginFailed));
    EXPECT_EQ(Online::OnlineState, 1);
    // The field is emptied directly rather than by keys, so EditChange is called by hand to bring
    // the window up to date as typing would.
    f.MyAccount->Edit2->clear();
    f.MyAccount->EditChange(1);
    type(f.MyAccount->Edit2, T("pass1"));
    f.MyAccount->Button2->click();
    EXPECT_EQ(Online::OnlineState, 2);
    // R04 holds the balance given to addMember (7). Signing out clears it to 0 but keeps the nick
    // in the field.
    EXPECT_EQ(Online::AccountUser.R04, 7);
    EXPECT_FALSE(f.MyAccount->CheckBox2->isEnabled()) << "rated play only from the play button";
    f.MyAccount->Button2->click();
    EXPECT_EQ(Online::OnlineState, 1);
    EXPECT_EQ(Online::AccountUser.R04, 0);
    EXPECT_EQ(f.MyAccount->Edit1->text(), T("ann"));
}

TEST_F(AccountWindowTest, RatedPlayOnlyFromThePlayButtonAndNeverDuringARatedGame)
{
    addMember(T("ann"), T("pass1"));
    signIn(T("ann"), T("pass1"));
    // Only with play allowed does the rated-play box become enabled.
    Online::AccountPlayAllowed = true;
    {
        TFAcc1 f;
        f.FormShow();
        ASSERT_TRUE(f.MyAccount->CheckBox2->isEnabled());
        // Each click toggles the state between 3 and 2.
        f.MyAccount->CheckBox2->click();
        EXPECT_EQ(Online::OnlineState, 3);
        f.MyAccount->CheckBox2->click();
        EXPECT_EQ(Online::OnlineState, 2);
    }
    // With a rated game running, the window disables the rated-play box, sign-out and the
    // user-file delete button, so none of these can change the session mid-game.
    Online::OnlineGameRunning = true;
    TFAcc1 f;
    f.FormShow();
    EXPECT_FALSE(f.MyAccount->CheckBox2->isEnabled());
    EXPECT_FALSE(f.MyAccount->Button2->isEnabled());
    EXPECT_FALSE(f.MyAccount->Button4->isEnabled());
}

TEST_F(AccountWindowTest, UserFileWrittenWholeAndDeleted)
{
    TFAcc1 f;
    f.FormShow();
    // A mouse move over the image ends the window's fresh state, and the user-file save button
    // depends on that.
    f.MyAccount->ImageN->onMouseMove({}, 5, 5);
    type(f.MyAccount->Edit1, T("ann"));
    type(f.MyAccount->Edit2, T("pass1"));
    ASSERT_TRUE(f.MyAccount->Button3->isEnabled());
    f.MyAccount->Button3->click();
    QFile file(Online::UserFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file holds three CRLF-terminated lines: a fixed header, the nick, and the password
    // scrambled with the account key and encoded as code page 1251.
    EXPECT_EQ(file.readAll(), "Qyv User File\r\nann\r\n" +
                                  platform::cp1251::fromUnicode(Scrambler::ScrambleText(T("pass1"), Scrambler::KeyAccount)) +
                                  "\r\n");
    file.close();
    EXPECT_TRUE(Online::UserFilePresent);
    EXPECT_FALSE(f.MyAccount->Button3->isEnabled());
    EXPECT_TRUE(f.MyAccount->Button4->isEnabled());
    // Reading the file back through ReadUserFile must recover the same nick.
    Online::TQyvUser read;
    QString pwc;
    EXPECT_TRUE(Online::ReadUserFile(read, pwc));
    EXPECT_EQ(read.Nick, T("ann"));
    // Deleting removes the file from disk and puts the two buttons back: save on, delete off.
    f.MyAccount->Button4->click();
    EXPECT_FALSE(QFile::exists(Online::UserFilePath()));
    EXPECT_TRUE(f.MyAccount->Button3->isEnabled());
    EXPECT_FALSE(f.MyAccount->Button4->isEnabled());
}

TEST_F(AccountWindowTest, TopTenOfFourAndChairmanClicks)
{
    // Saves a game for each member with rating 10 plus the letter's offset, giving aa 10 up to dd
    // 13. The top ten therefore lists dd first and aa fourth.
    for (const char* n : {"aa", "bb", "cc", "dd"}) {
        addMember(T(n), T("pass1"));
        VardelinServer::GameRecord g;
        g.rating = 10 + n[0] - 'a';
        ASSERT_TRUE(server->store().saveGame(T(n), T("sol431"), g));
    }
    auto boss = *server->store().member(T("dd"));
    // In the chairman's info, index 3 is the telephone row and index 5 is a row the click handler
    // opens as an address.
    boss.info[3] = T("+47-123");
    boss.info[5] = T("file:///etc/passwd");
    ASSERT_TRUE(server->store().saveMember(boss));
    TFAcc1 f;
    f.FormShow();
    ASSERT_TRUE(FAcc1::AccountTopTenRead);
    EXPECT_EQ(Online::AccountTopTen[1].Nick, T("dd"));
    EXPECT_EQ(Online::AccountTopTen[4].Nick, T("aa"));
    // Places are indexed from 1. With four members, place 5 is empty.
    EXPECT_TRUE(Online::AccountTopTen[5].Nick.isEmpty());
    // Opening tab 5 reads the profile of the top-ten leader into AccountInfo.
    f.PageControl1->setCurrentIndex(5);
    EXPECT_EQ(Online::AccountInfo.Telephone, T("+47-123"));
    QApplication::clipboard()->clear();
    // A click at y = 71 does nothing and a click at y = 72 copies the telephone and shows one
    // message, so the boundary of the telephone row lies between the two.
    f.Chairman->ImageN6MouseUp(300, 71);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(presenter.messages.empty());
    f.Chairman->ImageN6MouseUp(300, 72);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(QApplication::clipboard()->text(), T("+47-123"));
    QStringList opened;
    // Replaces the opener for the test so that no address leaves the process. Passing an empty
    // function afterwards restores the default.
    platform::setUrlOpenerForTest([&](const QUrl& u) {
        opened << u.toString();
        return true;
    });
    // 40 + 31 × 3 + 5 = 138 lands in the web-site row. Its file address must not reach the opener.
    f.Chairman->ImageN6MouseUp(300, 40 + 31 * 3 + 5);   // the web-site row holds a file address
    platform::setUrlOpenerForTest({});
    EXPECT_TRUE(opened.isEmpty());
}

// A chairman's profile that cannot be read leaves the tab as an empty profile paints it:
// never the previous chairman's texts under another nick.
TEST_F(AccountWindowTest, AFailedChairmanReadClearsTheTab)
{
    addMember(T("boss"), T("pass1"));
    VardelinServer::GameRecord g;
    g.rating = 50;
    ASSERT_TRUE(server->store().saveGame(T("boss"), T("sol431"), g));
    auto boss = *server->store().member(T("boss"));
    // Fills all fourteen info slots with distinct texts, so any leftover text in a later paint
    // would show.
    for (int i = 0; i < 14; ++i)
        boss.info[i] = QStringLiteral("boss%1").arg(i);
    ASSERT_TRUE(server->store().saveMember(boss));
    addMember(T("ann"), T("pass1"));
    signIn(T("ann"), T("pass1"));
    // Repaints the chairman tab from the current AccountInfo and returns the canvas image.
    auto chairmanTab = [](TFAcc1& f) {
        f.Chairman->PaintChairmanTab();
        return f.Chairman->ImageN->canvas().image();
    };
    // Paints the tab with an empty AccountInfo as the reference image, then restores the real info
    // so the comparison does not change it.
    auto emptyProfileTab = [&](TFAcc1& f) {
        const Online::TInfo14 keep = Online::AccountInfo;
        Online::AccountInfo = {};
        const QImage painted = chairmanTab(f);
        Online::AccountInfo = keep;
        return painted;
    };
    {
        TFAcc1 f;
        f.FormShow();
        // Name1 comes from info slot 0 ("boss0"), so this confirms that the chairman was read
        // before the fault.
        ASSERT_EQ(Online::AccountInfo.Name1, T("boss0"));
        server->addFault(Kind::ProfileRead, {Fault::Drop, 0, 0, {}});
        // The dropped profile read now happens on the re-read that follows the editor.
        f.AboutMe->ButtonAva1Click();   // the profile editor closes and the chairman is read again
        EXPECT_TRUE(Online::AccountInfo.Telephone.isEmpty());
        EXPECT_TRUE(chairmanTab(f) == emptyProfileTab(f)) << "after the profile editor";
        server->clearFaults();
    }
    TFAcc1 first;
    first.FormShow();
    ASSERT_EQ(Online::AccountInfo.About, T("boss2"));
    // No game is saved under "sol432", so this window reads an empty top ten and must clear the
    // chairman's info.
    Settings::ServerGameCode = T("sol432");   // a game without a top ten
    TFAcc1 f;
    f.FormShow();
    EXPECT_TRUE(Online::AccountTopTen[1].Nick.isEmpty());
    EXPECT_TRUE(Online::AccountInfo.Name1.isEmpty());
    EXPECT_TRUE(chairmanTab(f) == emptyProfileTab(f)) << "a game without a top ten";
}

TEST_F(AccountWindowTest, TransferMovesBalancesInOneStep)
{
    addMember(T("ann"), T("pass1"), 20);
    addMember(T("bob"), T("pass1"), 3);
    signIn(T("ann"), T("pass1"));
    TFAcc1 f;
    f.FormShow();
    f.PageControl1->setCurrentIndex(3);
    // The spin box's upper limit follows the balance (20).
    EXPECT_EQ(f.Qyvs->SpinQyvsAddUs->maximum(), 20);
    f.Qyvs->EditQyvsAddUs->setText(T("ann"));
    f.Qyvs->SpinQyvsAddUs->setValue(5);
    // The nick comparison against one's own is case-sensitive: "ann" disables the button, while
    // "ANN" enables it.
    EXPECT_FALSE(f.Qyvs->ButtonQyvsAddUs->isEnabled()) << "own nick";
    f.Qyvs->EditQyvsAddUs->setText(T("ANN"));
    EXPECT_TRUE(f.Qyvs->ButtonQyvsAddUs->isEnabled()) << "other letter case";
    f.Qyvs->EditQyvsAddUs->setText(T("bob"));
    // The presenter answers Yes to the confirm question that the transfer asks before sending.
    presenter.answers = {platform::Answer::Yes};
    server->clearFaults();
    f.Qyvs->ButtonQyvsAddUs->click();
    // Five moves from ann (20 → 15) to bob (3 → 8) in a single Transfer request. The balance shown
    // comes from the BalanceRead that follows it.
    EXPECT_EQ(balance(T("ann")), 15);
    EXPECT_EQ(balance(T("bob")), 8);
    EXPECT_EQ(Online::AccountUser.R04, 15);
    EXPECT_EQ(shown.back(), Texts::Tx(Texts::TxtTransferDone));
    EXPECT_EQ(kinds().mid(kinds().size() - 2), (QList<Kind>{Kind::Transfer, Kind::BalanceRead}))
        << "one request, then the balance as stored";

    // A nick the server does not know gives the no-such-member message and leaves the balance
    // alone.
    f.Qyvs->EditQyvsAddUs->setText(T("nobody"));
    presenter.answers = {platform::Answer::Yes};
    f.Qyvs->ButtonQyvsAddUs->click();
    EXPECT_EQ(shown.back(), Texts::Tx(Texts::TxtNoSuchMember));
    EXPECT_EQ(balance(T("ann")), 15);

    // The service fails the transfer: nothing moved and nothing is undone.
    f.Qyvs->EditQyvsAddUs->setText(T("bob"));
    server->clearFaults();
    // A 500 reply to the transfer shows "No Connect!" and makes no BalanceChange request, so the
    // window never tries a second write or an undo.
    server->addFault(Kind::Transfer, {Fault::Error500, 1, 0, {}});
    presenter.answers = {platform::Answer::Yes};
    f.Qyvs->ButtonQyvsAddUs->click();
    EXPECT_EQ(shown.back(), T("No Connect!"));
    EXPECT_EQ(balance(T("ann")), 15);
    EXPECT_EQ(balance(T("bob")), 8);
    EXPECT_EQ(Online::AccountUser.R04, 15);
    EXPECT_FALSE(kinds().contains(Kind::BalanceChange)) << "no second write, no undo";
}

// A reply later than the time-out at each step of a transfer: no currency is made or
// lost, and the tab shows what the service holds (or, with the read late too, what the
// service's answer implied).
TEST_F(AccountWindowTest, TransferWithALateReplyAtAnyStepKeepsTheSumAndShowsWhatIsStored)
{
    // The read time-out for the cases below, in milliseconds.
    constexpr int TimeOut = 300;
    const struct {
        const char* what;
        Kind late;
        const char* message;
    } cases[] = {
        {"the transfer's reply", Kind::Transfer, "No Connect!"},
        {"the balance read after it", Kind::BalanceRead, nullptr},
    };
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The store keeps members across rounds, so each round signs in with its own pair of
        // nicks.
        const QString ann = T("ann") + QString::number(round), bob = T("bob") + QString::number(round);
        ++round;
        addMember(ann, T("pass1"), 20);
        addMember(bob, T("pass1"), 3);
        signIn(ann, T("pass1"));
        TFAcc1 f;
        f.FormShow();
        f.PageControl1->setCurrentIndex(3);
        f.Qyvs->SpinQyvsAddUs->setValue(5);
        f.Qyvs->EditQyvsAddUs->setText(bob);
        server->clearFaults();
        // Holds the reply of the chosen kind for 3 × 300 = 900 ms, well past the time-out set
        // next.
        server->addFault(c.late, {Fault::Delay, 1, 3 * TimeOut, {}});
        ServerRequest::ReadTimeoutMs = TimeOut;
        presenter.answers = {platform::Answer::Yes};
        f.Qyvs->ButtonQyvsAddUs->click();
        // The default time-out is put back at once, so the later steps and tests do not run with
        // 300 ms.
        ServerRequest::ReadTimeoutMs = platform::HttpDefaultTimeoutMs;
        // The late reply's connection ends before the next case.
        QElapsedTimer wait;
        wait.start();
        // Waits 4 × 300 = 1200 ms while pumping events, which outlasts the 900 ms delay.
        while (wait.elapsed() < 4 * TimeOut)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

        // The sum 20 + 3 = 23 must hold, and the server has moved 5 even though a reply came late.
        EXPECT_EQ(balance(ann) + balance(bob), 23) << "no currency made or lost";
        EXPECT_EQ(balance(ann), 15) << "the service did the transfer before its reply was late";
        EXPECT_EQ(Online::AccountUser.R04, balance(ann)) << "the tab shows what is stored";
        EXPECT_EQ(f.Qyvs->SpinQyvsAddUs->maximum(), balance(ann));
        // A late Transfer reply shows "No Connect!". A late balance read still shows the done
        // message, because the Transfer reply already arrived.
        EXPECT_EQ(shown.back(), c.message ? T(c.message) : Texts::Tx(Texts::TxtTransferDone));
    }
}

TEST_F(AccountWindowTest, TransferStopsWhenTheReadBalanceIsTooLow)
{
    addMember(T("ann"), T("pass1"), 20);
    addMember(T("bob"), T("pass1"), 0);
    signIn(T("ann"), T("pass1"));
    TFAcc1 f;
    f.FormShow();
    f.PageControl1->setCurrentIndex(3);
    f.Qyvs->SpinQyvsAddUs->setValue(10);
    f.Qyvs->EditQyvsAddUs->setText(T("bob"));
    // Lowers ann's stored balance to 4 behind the window, which still allows 10 in the spin box.
    auto m = *server->store().member(T("ann"));
    m.r04 = 4;
    ASSERT_TRUE(server->store().saveMember(m));
    presenter.answers = {platform::Answer::Yes};
    // The window reads the balance before sending. Finding 4 below 10, it shows the not-enough
    // message and sends nothing, so neither balance changes.
    f.Qyvs->ButtonQyvsAddUs->click();
    EXPECT_EQ(shown.back(), Texts::Tx(Texts::TxtNotEnoughQyvs));
    EXPECT_EQ(balance(T("bob")), 0);
    EXPECT_EQ(balance(T("ann")), 4);
}

TEST_F(AccountWindowTest, AddQyvsReachesTheTopUpPage)
{
    addMember(T("ann"), T("pass1"));
    signIn(T("ann"), T("pass1"));
    TFAcc1 f;
    f.FormShow();
    f.PageControl1->setCurrentIndex(3);
    QStringList opened;
    platform::setUrlOpenerForTest([&](const QUrl& u) {
        opened << u.toString();
        return true;
    });
    f.Qyvs->ButtonQyvsAddMe->click();
    platform::setUrlOpenerForTest({});
    // The clipboard gets the nick, "#", and the refill text.
    EXPECT_EQ(QApplication::clipboard()->text(), T("ann#") + Texts::Tx(Texts::TxtRefill));
    ASSERT_EQ(opened.size(), 1);
    // Fetches the captured address from the test server, which must answer 200 with a page saying
    // there are no payments.
    const platform::HttpResult page = platform::httpGet(opened[0]);
    EXPECT_EQ(page.status, 200) << opened[0].toStdString();
    EXPECT_TRUE(page.body.contains("no payments"));
}

TEST_F(AccountWindowTest, BalanceHeightsOnTheTab)
{
    addMember(T("ann"), T("pass1"));
    signIn(T("ann"), T("pass1"));
    TFAcc1 f;
    f.FormShow();
    // Each pair gives a balance and the height the tab should use for it. These are the same
    // heights BalanceFont gives for these balances in its own table.
    for (const auto& c : {std::pair{9, 48}, std::pair{10, 44}, std::pair{999999, 28}, std::pair{1000000, 24}}) {
        Online::AccountUser.R04 = c.first;
        f.Qyvs->PaintQyvsTab();
        EXPECT_EQ(f.Qyvs->BalanceFontHeight, c.second) << c.first;
    }
}

class ProfileEditorTest : public AccountWindowTest {
protected:
    // Writes a blue w × h image in the given format into the fixture folder, named after its size
    // and format, and returns the path.
    QString writeJpeg(int w, int h, const char* format = "JPG")
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::blue);
        const QString path = dir.filePath(QStringLiteral("photo%1x%2.%3").arg(w).arg(h).arg(QLatin1String(format)));
        img.save(path, format);
        return path;
    }
    void choose(TFAcc2& e, const QString& path)
    {
        const auto record = recorder();
        // Only the file dialog is answered, with the given path and Accepted. Other dialogs still
        // go to the recorder, which is put back once the click returns.
        presenter.onDialog = [path, record](QDialog& d) {
            auto* fd = qobject_cast<QFileDialog*>(&d);
            if (!fd)
                return record(d);
            fd->selectFile(path);
            return int(QDialog::Accepted);
        };
        e.Image1Click();
        presenter.onDialog = record;
    }
};

TEST_F(ProfileEditorTest, FramingCharactersReachTheServerAsBlanks)
{
    addMember(T("ann"), T("pass1"));
    signIn(T("ann"), T("pass1"));
    TFAcc2 e;
    // Before any edit, the save button is disabled.
    e.FormPaintFirst();
    EXPECT_FALSE(e.ButtonOkI->isEnabled());
    // setText does not emit textEdited in Qt, so the signal is sent by hand to let the editor see
    // the change.
    e.Edits[2]->setText(T("a$b~c"));
    emit e.Edits[2]->textEdited(e.Edits[2]->text());
    EXPECT_TRUE(e.ButtonOkI->isEnabled());
    e.ButtonOkI->click();
    // The stored info slot 2 and the user's About field both hold "a b c", with each "$" and "~"
    // turned into a blank.
    EXPECT_EQ(server->store().member(T("ann"))->info.value(2), T("a b c"));
    EXPECT_EQ(Online::AccountUser.Info.About, T("a b c"));
}

TEST_F(ProfileEditorTest, FailingReadAfterSaveKeepsTheFields)
{
    addMember(T("ann"), T("pass1"));
    signIn(T("ann"), T("pass1"));
    TFAcc2 e;
    e.FormPaintFirst();
    e.Edits[0]->setText(T("Ann"));
    emit e.Edits[0]->textEdited(e.Edits[0]->text());
    // The save goes through, but the profile read after it is dropped. The field must keep the
    // typed "Ann" rather than be cleared.
    server->addFault(Kind::ProfileRead, {Fault::Drop, 0, 0, {}});
    e.ButtonOkI->click();
    EXPECT_EQ(Online::AccountUser.Info.Name1, T("Ann"));
}

TEST_F(ProfileEditorTest, PhotoOfExactSizeUploadsAndComesBack)
{
    addMember(T("ann"), T("pass1"));
    signIn(T("ann"), T("pass1"));
    TFAcc2 e;
    e.FormPaintFirst();
    // 200 × 251 is refused with the photo-format message. A PNG of the right size then shows a
    // second message, and neither choice enables upload.
    choose(e, writeJpeg(200, 251));
    EXPECT_EQ(shown.back(), Texts::Tx(Texts::TxtPhotoFormat));
    EXPECT_FALSE(e.ButtonOKF->isEnabled());
    choose(e, writeJpeg(200, 250, "PNG"));
    EXPECT_EQ(shown.size(), 2);
    EXPECT_FALSE(e.ButtonOKF->isEnabled());
    choose(e, writeJpeg(200, 250));
    ASSERT_TRUE(e.ButtonOKF->isEnabled());
    server->clearLog();
    // The upload is the first logged request. Its multipart body names the field "file", the file
    // "ann.jpg" and the type image/jpeg.
    e.ButtonOKF->click();
    ASSERT_FALSE(server->log().isEmpty());
    const auto& up = server->log().first();
    EXPECT_EQ(up.kind, Kind::Upload);
    EXPECT_TRUE(up.body.contains("name=\"file\""));
    EXPECT_TRUE(up.body.contains("filename=\"ann.jpg\""));
    EXPECT_TRUE(up.body.contains("image/jpeg"));
    // After the upload the photo is read back at 200 × 250, the button is disabled, and the file
    // is kept under Ava with the nick as its name.
    EXPECT_TRUE(Online::AccountPhotoLoaded);
    EXPECT_EQ(Online::AccountPhoto.size(), QSize(200, 250));
    EXPECT_FALSE(e.ButtonOKF->isEnabled());
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Ava/ann.jpg"))));
}

TEST_F(ProfileEditorTest, RefusedOrDroppedUploadShowsTheFailure)
{
    addMember(T("ann"), T("pass1"));
    signIn(T("ann"), T("pass1"));
    TFAcc2 e;
    e.FormPaintFirst();
    choose(e, writeJpeg(200, 250));
    // Both a dropped reply and a reply replaced by "refused" count as a failure. The button stays
    // enabled so the upload can be tried again.
    for (Fault::Action a : {Fault::Drop, Fault::Replace}) {
        Fault fault{a, 0, 0, {}};
        fault.body = "refused";
        server->clearFaults();
        server->addFault(Kind::Upload, fault);
        shown.clear();
        e.ButtonOKF->click();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0], Texts::Tx(Texts::TxtPhotoUploadFailed));
        EXPECT_TRUE(e.ButtonOKF->isEnabled());
    }
}

// A picture driver, run by hand:
//   test_online --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_SavePictures*'
// writes the six tabs signed in and the profile editor in English, Russian and Japanese
// into the temporary folder's "vardelin-account-shots".
TEST_F(AccountWindowTest, DISABLED_SavePicturesOfTheTabsAndTheEditor)
{
    // Creates the output folder, so the saved images do not fail on a missing path.
    const QString out = testsupport::PictureFolder(QStringLiteral("vardelin-account-shots"));
    QDir().mkpath(out);
    addMember(T("boss"), T("pass1"), 1200);
    addMember(T("ann"), T("pass1"), 75);
    signIn(T("ann"), T("pass1"));
    const int keep = Texts::LanguageIndex;
    // Captures English (0), Russian (1) and Japanese (8). The language index is restored after the
    // loop, since it is global.
    for (const auto& [language, tag] : {std::pair{0, "en"}, std::pair{1, "ru"}, std::pair{8, "ja"}}) {
        Texts::LanguageIndex = language;
        TFAcc1 f;
        f.FormShow();
        f.show();
        // Shows each tab of the window in turn and saves it as a PNG named after the language and
        // the tab index.
        for (int tab = 0; tab < f.PageControl1->count(); ++tab) {
            f.PageControl1->setCurrentIndex(tab);
            f.grab().save(out + QStringLiteral("/account-%1-tab%2.png").arg(QLatin1String(tag)).arg(tab));
        }
        TFAcc2 e;
        e.FormPaintFirst();
        e.show();
        e.grab().save(out + QStringLiteral("/editor-%1.png").arg(QLatin1String(tag)));
    }
    Texts::LanguageIndex = keep;
}

} // namespace

