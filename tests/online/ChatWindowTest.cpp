// The chat against the protocol server: the ten lines of the board, sending with its
// filter, numbering and stamp, the limits of the message line, and failed sends.
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "online/FChat.h"
#include "online/Qyv_UWorldC.h"
#include "platform/PictureControl.h"
#include "platform/Resources.h"
#include "platform/Seams.h"
#include "support/OnlineServerFixture.h"
#include "support/RecordingSoundSink.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>
#include <limits>

namespace {

using VardelinServer::Fault;
using VardelinServer::Kind;

QString T(const char* s)
{
    return QString::fromUtf8(s);
}

class ChatWindowTest : public testsupport::OnlineServerFixture {
protected:
    // Runs the base fixture's setup first and stops the test if it failed. The service addresses
    // then point at the local server, and sound is switched on so that `sounds` records what the
    // chat plays for played() to check.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OnlineServerFixture::SetUp());
        // The default passport: Incognito of Moscow, Russia, male.
        Settings::SetDefaultSettings();
        PointAddressesAt(*server);
        Settings::SoundOn = true;
    }
    // Undoes what the tests change: sound goes off again, and the default locale goes back to
    // `saved_`, which was taken when the fixture was built and is changed by the stamp test.
    void TearDown() override
    {
        Settings::SoundOn = false;
        QLocale::setDefault(saved_);
        OnlineServerFixture::TearDown();
    }
    // A line as the list holds it; straight into the store, since the service numbers the
    // lines it is sent itself.
    void post(const char* nick, qint64 number, const char* text, const char* stamp = "10:00_01.01.2026_Vardelin")
    {
        // Fills a row as the chat list holds it: the list id as gid, the message number as score,
        // the stamp in r09 and the text in r10. The assertion takes a positive return of
        // addWorldRow as the sign that the row was stored.
        VardelinServer::WorldRow row;
        row.gid = Online::ChatListId;
        row.score = number;
        row.nick = T(nick);
        row.city = T("Oslo");
        row.country = T("1-035");
        row.r07 = T("W");
        row.r08 = T("4.0");
        row.r09 = T(stamp);
        row.r10 = T(text);
        ASSERT_GT(server->store().addWorldRow(row), 0);
    }
    static void type(QWidget* w, const QString& text)
    {
        // Sends one KeyPress per character with no key code and the character as its text, so the
        // line edit inserts it as typed and its length limit applies as it would for a user.
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    static void enter(QWidget* w)
    {
        // Return, with "\r" as its text, is the key the form takes as a send.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(w, &press);
    }
    QList<QByteArray> submits() const
    {
        // Keeps only the bodies of submit requests, in log order, so reads made before or after a
        // send are left out.
        QList<QByteArray> out;
        for (const auto& e : server->log())
            if (e.kind == Kind::WorldSubmit)
                out << e.body;
        return out;
    }
    // A field of a submit body.
    static QByteArray field(const QByteArray& body, const char* name)
    {
        // Matches "name=" and not just the name, so asking for "R1" cannot pick up "R10=...". The
        // value is returned as its bytes stand in the body, and the result is empty when the field
        // is absent.
        for (const QByteArray& pair : body.split('&'))
            if (pair.startsWith(QByteArray(name) + '='))
                return pair.mid(qsizetype(qstrlen(name)) + 1);
        return {};
    }

    // Records the messages and dialogs the windows show; the tests read `messages` and `dialogs`
    // and can script a dialog's result through `onDialog`.
    testsupport::ScriptedPresenter presenter;
    // The sounds played, by name.
    QStringList played() const
    {
        QStringList names;
        // Names a played sound only when it is not a stop and its file is the resource found for
        // one of the three names, so any other sound is ignored.
        for (const auto& c : sounds.calls)
            for (const char* n : {"WavDown", "WavCancel", "WavClick"})
                if (!c.stop && c.wav == platform::resources::findOfType(QLatin1String(n), QStringLiteral("wav")))
                    names << QLatin1String(n);
        return names;
    }

    // Collects every sound call while the fixture lives; played() reads it.
    RecordingSoundSink sounds;
    QLocale saved_;
};

TEST_F(ChatWindowTest, AnEmptyChatShowsTenYellowLinesAndTheFirstMessageIsNumberOne)
{
    TFormChat f;
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), T("Qyv Games Chat"));
    ASSERT_EQ(f.BoardLines.size(), 10);
    for (const auto& l : f.BoardLines) {
        EXPECT_EQ(l.background, T("GChatY"));
        EXPECT_TRUE(l.header.isEmpty());
    }
    EXPECT_TRUE(f.BoardMessage.isEmpty());
    EXPECT_TRUE(f.Edit1->isEnabled());
    type(f.Edit1, T("Hello, world!"));
    // The log is cleared after typing, so it holds only what Enter caused; its first entry must be
    // a top-ten read, which comes before the submit.
    server->clearLog();
    enter(f.Edit1);
    const QList<QByteArray> sent = submits();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(server->log().first().kind, Kind::WorldTopTen) << "one read before the submit";
    EXPECT_EQ(field(sent[0], "gid"), "100");
    // With no lines on the board, the first message gets number 1.
    EXPECT_EQ(field(sent[0], "score"), "1");
    EXPECT_EQ(field(sent[0], "nick"), "Incognito");
    EXPECT_EQ(field(sent[0], "country"), "1-001");
    EXPECT_EQ(field(sent[0], "R7"), "M");
    EXPECT_EQ(field(sent[0], "R8"), "4.0");
    // The text is the last field: its space is sent as "_" and the body ends in "*".
    EXPECT_TRUE(sent[0].endsWith("&R10=Hello,_world!*"));
    // Shown at the bottom with its blank back.
    const auto& bottom = f.BoardLines[9];
    EXPECT_EQ(bottom.number, T("1"));
    EXPECT_EQ(bottom.text, T("Hello, world!"));
    EXPECT_TRUE(bottom.header.startsWith(T("Moscow : ")));
    EXPECT_TRUE(bottom.header.endsWith(T(" 4.0 : Incognito")));
    // After a send the line is emptied and disabled and Image3 is hidden. Calling the timer slot
    // directly stands in for the tick that enables the line again and shows the picture.
    EXPECT_TRUE(f.Edit1->text().isEmpty());
    EXPECT_FALSE(f.Edit1->isEnabled());
    EXPECT_TRUE(f.Image3->isHidden());
    EXPECT_EQ(played(), QStringList{T("WavDown")});
    f.Timer1Timer();
    EXPECT_TRUE(f.Edit1->isEnabled());
    EXPECT_FALSE(f.Image3->isHidden());
}

TEST_F(ChatWindowTest, TheFilterSendsEveryOtherCharacterAsUnderscore)
{
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {{"a#b:c", "a_b_c"},
                 {"Привет, мир!", "Привет,_мир!"},
                 {"x(1)-2.3?@_", "x(1)-2.3?@_"},
                 {"caf\xc3\xa9 $5*", "caf___5_"}};
    // Spaces and '#', ':', '$', '*' become '_', while Cyrillic letters, digits and ",!()-.?@_"
    // pass. In the last case each of the five characters after "caf" except the digit becomes '_'.
    for (const auto& c : cases)
        EXPECT_EQ(FChat::ChatFiltered(T(c.typed)), T(c.sent)) << c.typed;
}

TEST_F(ChatWindowTest, NumbersFollowTheNewestAndShowModuloTenThousand)
{
    // The stored numbers 10002 and 10003 appear as "2" and "3" because the board shows them modulo
    // 10000, while the next send uses the full number, 10004.
    post("Ann", 10002, "older");
    post("Bob", 10003, "newest");
    TFormChat f;
    f.FormShow();
    EXPECT_EQ(f.BoardLines[9].number, T("3"));
    EXPECT_EQ(f.BoardLines[9].text, T("newest"));
    EXPECT_EQ(f.BoardLines[8].number, T("2"));
    // Only two rows exist, so the third line from the bottom stays empty.
    EXPECT_TRUE(f.BoardLines[7].header.isEmpty());
    // The header reads city, stamp, r08 and nick, with the underscores of the stamp shown as
    // spaces.
    EXPECT_EQ(f.BoardLines[9].header, T("Oslo : 10:00 01.01.2026 Vardelin 4.0 : Bob"));
    type(f.Edit1, T("next"));
    server->clearLog();
    // Button3 sends just as Return in the line does.
    f.Button3->click();
    ASSERT_EQ(submits().size(), 1);
    EXPECT_EQ(field(submits()[0], "score"), "10004");
}

TEST_F(ChatWindowTest, ADamagedLineCostsOnlyItself)
{
    post("Ann", 1, "first");
    post("Bob", 2, "second");
    // A number no client reads, as an older service's announcement could leave it.
    post("Moderator", 2147483648LL, "past_the_end");
    TFormChat f;
    f.FormShow();
    EXPECT_TRUE(f.BoardMessage.isEmpty()) << "the board is not \"No Connect\"";
    EXPECT_TRUE(f.BoardLines[9].header.isEmpty()) << "the damaged line stays empty";
    EXPECT_TRUE(f.BoardLines[9].text.isEmpty());
    EXPECT_EQ(f.BoardLines[8].text, T("second"));
    EXPECT_EQ(f.BoardLines[7].text, T("first"));
}

TEST_F(ChatWindowTest, TheAdministratorsRowStandsOut)
{
    post("Ann", 1, "hi");
    // Only the operator writes under the administrator nick.
    EXPECT_EQ(QLatin1String(VardelinServer::OperatorNick), FChat::AdministratorNick);
    // The operator's line gets number 2, after Ann's 1. Being the newest, it sits on the bottom
    // line with the other background, and the remaining lines keep the usual one.
    EXPECT_EQ(VardelinServer::PostOperatorLine(server->store(), T("welcome")), 2);
    TFormChat f;
    f.FormShow();
    EXPECT_EQ(f.BoardLines[9].background, T("GChatR"));
    EXPECT_EQ(f.BoardLines[8].background, T("GChatY"));
    EXPECT_EQ(f.BoardLines[0].background, T("GChatY"));
}

TEST_F(ChatWindowTest, TheLineTakesEightyCharactersAndEnterOnEmptySendsNothing)
{
    TFormChat f;
    f.FormShow();
    server->clearLog();
    // Enter on an empty line causes no request at all, not even the read.
    enter(f.Edit1);
    EXPECT_TRUE(server->log().isEmpty());
    // Of 81 typed characters only 80 are kept.
    type(f.Edit1, QString(81, QLatin1Char('x')));
    EXPECT_EQ(f.Edit1->text(), QString(80, QLatin1Char('x')));
}

TEST_F(ChatWindowTest, AFailedSendKeepsTheText)
{
    TFormChat f;
    f.FormShow();
    // The submit request is dropped, so the send fails. The test expects the message and the
    // cancel sound, and the text and an enabled line stay so the user can send again.
    server->addFault(Kind::WorldSubmit, Fault{Fault::Drop, 0, 0, {}});
    type(f.Edit1, T("lost?"));
    enter(f.Edit1);
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].text, T("Unable to send a message!"));
    EXPECT_EQ(played(), QStringList{T("WavCancel")});
    EXPECT_EQ(f.Edit1->text(), T("lost?"));
    EXPECT_TRUE(f.Edit1->isEnabled());
}

TEST_F(ChatWindowTest, TheLastNumberThatCannotGrowSendsNothing)
{
    // The largest int as the newest number leaves no next number. Nothing is submitted, the same
    // failure message appears, and the text is kept.
    post("Ann", std::numeric_limits<int>::max(), "full");
    TFormChat f;
    f.FormShow();
    type(f.Edit1, T("more"));
    server->clearLog();
    enter(f.Edit1);
    EXPECT_TRUE(submits().isEmpty());
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].text, T("Unable to send a message!"));
    EXPECT_EQ(f.Edit1->text(), T("more"));
}

TEST_F(ChatWindowTest, AStampUnderABlankTimeFormatCarriesNoBlank)
{
    // Under each of the four locales the stamp must hold no whitespace and must end in
    // "_Vardelin".
    for (const char* name : {"en_US", "ko_KR", "ru_RU", "ja_JP"}) {
        QLocale::setDefault(QLocale(QLatin1String(name)));
        const QString stamp = FChat::ChatTimeStamp();
        for (const QChar c : stamp)
            EXPECT_FALSE(c.isSpace()) << name << " " << stamp.toStdString();
        EXPECT_TRUE(stamp.endsWith(T("_Vardelin"))) << name;
    }
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    TFormChat f;
    f.FormShow();
    type(f.Edit1, T("stamped"));
    enter(f.Edit1);
    ASSERT_EQ(submits().size(), 1);
    const QByteArray stamp = field(submits()[0], "R9");
    // In a form body a '+' would be read as a space, so the sent stamp must hold neither.
    EXPECT_FALSE(stamp.contains(' '));
    EXPECT_FALSE(stamp.contains('+'));
    EXPECT_TRUE(stamp.endsWith("_Vardelin"));
    // "1:05 PM" style: the day-half marker comes through joined by "_".
    EXPECT_TRUE(stamp.contains("AM") || stamp.contains("PM"));
}

// The stamp names the product as it calls itself, whatever the interface speaks.
TEST_F(ChatWindowTest, TheStampCarriesTheProductsOwnNameInEveryLanguage)
{
    // The language is saved and put back before the assertions, because an ASSERT that fails
    // returns at once and would otherwise leave the language changed for later tests.
    const int keep = Texts::LanguageIndex;
    for (int language = 0; language < Texts::LanguageCount; ++language) {
        Texts::LanguageIndex = language;
        EXPECT_TRUE(FChat::ChatTimeStamp().endsWith(T("_Vardelin"))) << "language " << language;
    }
    Texts::LanguageIndex = 8;
    TFormChat f;
    f.FormShow();
    type(f.Edit1, T("konnichiwa"));
    enter(f.Edit1);
    Texts::LanguageIndex = keep;
    ASSERT_EQ(submits().size(), 1);
    EXPECT_TRUE(field(submits()[0], "R9").endsWith("_Vardelin"));
}

TEST_F(ChatWindowTest, APassportThatFailsKeepsTheLineDisabled)
{
    // The nick "x" is a passport that fails here: the line stays disabled even after a timer tick.
    Settings::PassportNick = T("x");
    TFormChat f;
    f.FormShow();
    EXPECT_FALSE(f.Edit1->isEnabled());
    f.Timer1Timer();
    EXPECT_FALSE(f.Edit1->isEnabled());
    // Button2 opens FormServerInfo. The scripted dialog sets a valid nick and accepts, and after
    // that the line is enabled.
    presenter.onDialog = [](QDialog&) {
        Settings::PassportNick = T("Fixed");
        return int(QDialog::Accepted);
    };
    f.Button2->click();
    EXPECT_EQ(presenter.dialogs, QStringList{T("FormServerInfo")});
    EXPECT_TRUE(f.Edit1->isEnabled());
}

TEST_F(ChatWindowTest, NoServerShowsNoConnectOverTheLines)
{
    // With the server closed the board shows "No Connect", but it still builds ten lines with the
    // usual background.
    server->close();
    TFormChat f;
    f.FormShow();
    EXPECT_EQ(f.BoardMessage, T("No Connect"));
    EXPECT_EQ(f.BoardLines.size(), 10);
    EXPECT_EQ(f.BoardLines[0].background, T("GChatY"));
}

} // namespace
