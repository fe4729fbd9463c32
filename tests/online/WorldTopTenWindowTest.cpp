// The world-top-ten window and the result sender against the protocol server, with
// rows submitted through the world-rating client: the lines of the three lists, the
// requests each drawing makes, the refresh button, the lists kept between openings,
// and the result sent from a finished series.
#include "foundation/AccountClient.h"
#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/RoundPlayer.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "online/FServerInfo.h"
#include "online/FServerRead.h"
#include "online/FServerWrite.h"
#include "online/Qyv_UWorldC.h"
#include "platform/PictureControl.h"
#include "support/OnlineServerFixture.h"
#include "support/ScriptedPresenter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using VardelinServer::Fault;
using VardelinServer::Kind;

// Reads the literal as UTF-8, so non-Latin text becomes the intended QString.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// Sets every global the windows read to a known start before each test: game 431, list 1, an empty
// account user, score 0 and place -1.
class WorldWindowTest : public testsupport::OnlineServerFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OnlineServerFixture::SetUp());
        // The default passport: Incognito of Moscow, Russia, male.
        Settings::SetDefaultSettings();
        // The submit helper and the window's reads then reach the same server, whose log the
        // checks inspect.
        PointAddressesAt(*server);
        GameState::CurrentGameId = 431;
        Settings::SoundOn = false;
        Online::WorldListKind = 1;
        Online::AccountUser = Online::TQyvUser{};
        GameState::WorldSubmitScore = 0;
        GameState::WorldSubmitPlace = -1;
    }
    void TearDown() override
    {
        // The window changes these globals, and the next test would otherwise start on the list
        // this one chose.
        Online::WorldListKind = 1;
        Online::AccountUser = Online::TQyvUser{};
        OnlineServerFixture::TearDown();
    }
    // Posts a row through the world-rating client, as a finished series would, so the window later
    // reads it back from the server.
    void submit(int gid, const char* nick, const char* city, int score, const char* country = "1-001")
    {
        bool ok = false;
        Online::SubmitWorldResult(Settings::RatingServiceAddress, T(nick), T(city), T(country), T("M"), score, gid,
                                  T("#"), T("#"), ok);
        ASSERT_TRUE(ok);
    }
    // The texts the last drawing wrote on line y.
    static QStringList line(const TFormServerRead& f, int y)
    {
        QStringList out;
        // Texts are kept in drawing order, so a top-ten line reads place, nick, city, score.
        for (const auto& w : f.BoardTexts)
            if (w.y == y)
                out << w.text;
        return out;
    }
    QList<QByteArray> bodies(Kind kind) const
    {
        QList<QByteArray> out;
        // Keeps the bodies of one request kind, in the order they reached the server.
        for (const auto& e : server->log())
            if (e.kind == kind)
                out << e.body;
        return out;
    }
    QList<Kind> kinds() const
    {
        QList<Kind> k;
        for (const auto& e : server->log())
            k << e.kind;
        return k;
    }
    static void pressOn(TFormServerRead& f, int x, int y)
    {
        // A left press on the board picture; the icon box under it chooses the list.
        f.Image2->onMouseDown(platform::mbLeft, platform::ssLeft, x, y);
    }

    // Records each dialog's object name and each message. onDialog lets a test choose each
    // dialog's result.
    testsupport::ScriptedPresenter presenter;
};

// Every drawing makes these three requests, in this order: the ten best, the number of games, then
// the rows matching the passport's nick and city.
const QList<Kind> OneDrawing = {Kind::WorldTopTen, Kind::WorldCount, Kind::WorldOwn};

TEST_F(WorldWindowTest, ThreeRowsInScoreOrderWithCountAndNoOwnRows)
{
    submit(431, "Ann", "Oslo", 100);
    submit(431, "Bob", "Kyiv", 300, "1-046");
    submit(431, "Cid", "Rome", 200);
    // A row of another game must neither show nor be counted.
    submit(432, "Dan", "Bern", 999);
    // Clearing the log leaves only the requests the window itself makes.
    server->clearLog();
    TFormServerRead f;
    f.FormShow();
    EXPECT_EQ(f.windowTitle().left(16), T("World Top Ten - "));
    EXPECT_EQ(kinds(), OneDrawing);
    EXPECT_EQ(bodies(Kind::WorldTopTen), QList<QByteArray>{"gid=431"});
    EXPECT_EQ(bodies(Kind::WorldCount), QList<QByteArray>{"rgid=431"});
    EXPECT_EQ(bodies(Kind::WorldOwn), QList<QByteArray>{"gid=431&nick=Incognito&city=Moscow"});
    // Row k is drawn at y = 45 + 20k, so rows 1 to 3 sit at 65, 85 and 105. The rows come back
    // ordered by score, not by submission, and list 1 shows the city alone.
    EXPECT_EQ(line(f, 65), (QStringList{T("1."), T("Bob"), T("Kyiv"), T("300")}));
    EXPECT_EQ(line(f, 85), (QStringList{T("2."), T("Cid"), T("Rome"), T("200")}));
    EXPECT_EQ(line(f, 105), (QStringList{T("3."), T("Ann"), T("Oslo"), T("100")}));
    for (int k = 4; k <= 10; ++k)
        EXPECT_TRUE(line(f, 45 + 20 * k).isEmpty()) << k;
    // Only the three rows of game 431 are counted.
    EXPECT_EQ(line(f, 275), QStringList{T("Number of games: 3")});
    // Own rows sit at y = 290 + 20k, that is 310 to 390, and none matches Incognito of Moscow
    // here. y 200, where a failed top-ten read writes "No Connect", stays blank.
    for (int k = 1; k <= 5; ++k)
        EXPECT_TRUE(line(f, 290 + 20 * k).isEmpty()) << k;
    EXPECT_TRUE(line(f, 200).isEmpty());
}

TEST_F(WorldWindowTest, SevenOwnRowsShowFiveOwnLines)
{
    // Seven own rows scoring 10 to 70, and one more under the same nick in another city.
    for (int i = 1; i <= 7; ++i)
        submit(431, "Incognito", "Moscow", 10 * i);
    submit(431, "Incognito", "Paris", 500);
    TFormServerRead f;
    f.FormShow();
    for (int k = 1; k <= 5; ++k) {
        const QStringList own = line(f, 290 + 20 * k);
        ASSERT_EQ(own.size(), 3) << k;
        EXPECT_EQ(own[1], T("Incognito"));
    }
    // An own line holds place, nick and score, without the city. Only five of the seven own rows
    // are drawn, the best first. Its world place is 2 because the Paris row's 500 outranks 70, and
    // that row, with another city, is not listed as own.
    EXPECT_EQ(line(f, 310), (QStringList{T("2."), T("Incognito"), T("70")}));
    EXPECT_TRUE(line(f, 400).isEmpty());
    // All eight rows of the game are counted, the Paris one included.
    EXPECT_EQ(line(f, 275), QStringList{T("Number of games: 8")});
}

TEST_F(WorldWindowTest, TheOtherListsAskTheirIdsAndShowCityAndCountry)
{
    // For game 422 the second list asks for game 522 and the third for 722.
    GameState::CurrentGameId = 422;
    Online::AccountUser.Nick = T("ann");
    Online::AccountUser.City = T("Oslo");
    // The second list joins city and country as "Lima, Peru".
    submit(522, "Pho", "Lima", 40, "Peru");
    TFormServerRead f;
    f.FormShow();
    server->clearLog();

    pressOn(f, 291, 415);
    EXPECT_EQ(Online::WorldListKind, 2);
    EXPECT_EQ(kinds(), OneDrawing);
    EXPECT_EQ(bodies(Kind::WorldTopTen), QList<QByteArray>{"gid=522"});
    EXPECT_EQ(bodies(Kind::WorldCount), QList<QByteArray>{"rgid=522"});
    // The second list still asks for own rows by the passport's nick and city. The third asks by
    // the account user's, ann of Oslo.
    EXPECT_EQ(bodies(Kind::WorldOwn), QList<QByteArray>{"gid=522&nick=Incognito&city=Moscow"});
    EXPECT_EQ(line(f, 65), (QStringList{T("1."), T("Pho"), T("Lima, Peru"), T("40")}));

    // The list already shown asks nothing.
    server->clearLog();
    // (339, 463) lies inside the second list's box, the list already shown.
    pressOn(f, 339, 463);
    EXPECT_TRUE(server->log().isEmpty());

    pressOn(f, 417, 463);
    EXPECT_EQ(Online::WorldListKind, 3);
    EXPECT_EQ(bodies(Kind::WorldTopTen), QList<QByteArray>{"gid=722"});
    EXPECT_EQ(bodies(Kind::WorldCount), QList<QByteArray>{"rgid=722"});
    EXPECT_EQ(bodies(Kind::WorldOwn), QList<QByteArray>{"gid=722&nick=ann&city=Oslo"});
}

TEST_F(WorldWindowTest, IconBoxesIncludeTheirBounds)
{
    const struct {
        int x, y, list;
    } cases[] = {{213, 415, 1}, {261, 463, 1}, {212, 430, 0}, {262, 430, 0}, {230, 414, 0}, {230, 464, 0},
                 {291, 440, 2}, {339, 440, 2}, {340, 440, 0}, {369, 415, 3}, {417, 463, 3}, {418, 463, 0}};
    // Boxes include both edges. List 1 spans x 213 to 261 and y 415 to 463, list 2 spans x 291 to
    // 339 and list 3 spans x 369 to 417. One pixel past an edge gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(FServerRead::ListAt(c.x, c.y), c.list) << c.x << "," << c.y;
}

TEST_F(WorldWindowTest, EachRequestFailsOnItsOwn)
{
    // One own row scored 50 gives all three parts something to draw.
    submit(431, "Incognito", "Moscow", 50);
    const struct {
        Kind kind;
        int blankY;        // a line that loses its texts
        const char* shown; // what stands at y 200 / 275 / 380 then
        int shownY;
    } cases[] = {{Kind::WorldTopTen, 65, "No Connect", 200},
                 {Kind::WorldCount, 0, "", 275},
                 {Kind::WorldOwn, 310, "No Connect", 380}};
    for (const auto& c : cases) {
        server->clearFaults();
        // Only one kind of request is dropped each time, showing that the other two are drawn
        // regardless.
        server->addFault(c.kind, Fault{Fault::Drop, 0, 0, {}});
        TFormServerRead f;
        f.FormShow();
        // A failed top-ten read writes "No Connect" at y 200 and a failed own read writes it at
        // 380. A failed count leaves a single empty text at 275.
        EXPECT_EQ(line(f, c.shownY), QStringList{T(c.shown)}) << VardelinServer::KindName(c.kind);
        if (c.blankY) {
            EXPECT_EQ(line(f, c.blankY).size(), 0);
        }
        // The other two are drawn.
        EXPECT_EQ(line(f, 65).size(), c.kind == Kind::WorldTopTen ? 0 : 4);
        EXPECT_EQ(line(f, 275).value(0).isEmpty(), c.kind == Kind::WorldCount);
        EXPECT_EQ(line(f, 310).size(), c.kind == Kind::WorldOwn ? 0 : 3);
    }
}

TEST_F(WorldWindowTest, RefreshHidesUntilTheTimerAndRedraws)
{
    TFormServerRead f;
    f.FormShow();
    // After the first drawing the refresh button is visible and a 10-second timer runs.
    EXPECT_FALSE(f.Image3->isHidden());
    EXPECT_EQ(f.Timer1->interval(), 10000);
    EXPECT_TRUE(f.Timer1->isActive());
    submit(431, "Eve", "Riga", 77);
    server->clearLog();
    // A click hides the button and redraws at once, which brings in the row submitted after the
    // first drawing.
    f.Image3->onClick();
    EXPECT_TRUE(f.Image3->isHidden());
    EXPECT_EQ(kinds(), OneDrawing);
    EXPECT_EQ(line(f, 65), (QStringList{T("1."), T("Eve"), T("Riga"), T("77")}));
    server->clearLog();
    // Only the timer shows the button again, and it sends no request, so refresh stays out of
    // reach until the timer fires.
    f.Timer1Timer();
    EXPECT_FALSE(f.Image3->isHidden());
    EXPECT_TRUE(server->log().isEmpty()) << "the timer reads nothing";
}

TEST_F(WorldWindowTest, ReopeningShowsTheListLastShownAndPassportRedraws)
{
    {
        // The inner scope destroys the first window before the second opens.
        TFormServerRead f;
        f.FormShow();
        pressOn(f, 300, 430);
        // (300, 430) lies in the second list's box.
        EXPECT_EQ(Online::WorldListKind, 2);
    }
    server->clearLog();
    TFormServerRead again;
    again.FormShow();
    // The list kind is global, so a new window opens on list 2 and asks for 531 for game 431.
    EXPECT_EQ(bodies(Kind::WorldTopTen), QList<QByteArray>{"gid=531"});

    server->clearLog();
    // Acts as a user editing the passport: the nick changes, the passport is accepted and any
    // other dialog is rejected.
    presenter.onDialog = [](QDialog& d) {
        Settings::PassportNick = T("Newnick");
        return int(d.objectName() == QLatin1String("FormServerInfo") ? QDialog::Accepted : QDialog::Rejected);
    };
    again.Button2->click();
    EXPECT_EQ(presenter.dialogs, QStringList{T("FormServerInfo")});
    // Accepting the passport redraws, and the own-rows request carries the new nick.
    EXPECT_EQ(bodies(Kind::WorldOwn), QList<QByteArray>{"gid=531&nick=Newnick&city=Moscow"});
}

// ---- the result sender ----

class ResultSenderTest : public WorldWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WorldWindowTest::SetUp());
        // The sender posts WorldSubmitScore, which is why 350 appears in the posted score.
        GameState::WorldSubmitScore = 350;
        GameState::WorldSubmitPlace = -1;
    }
    // Shows the sender as its modal run does, so what waits for the showing runs.
    static void showSender(TFormServerWrite& f)
    {
        f.FormShow();
        f.show();
        // Delivering events after show lets what the sender queued for its showing, such as
        // opening the passport, run before the checks.
        QCoreApplication::processEvents();
    }
};

TEST_F(ResultSenderTest, ThePassportOpensOverTheSenderOnceItIsShown)
{
    bool senderShown = false;
    QDialog* sender = nullptr;
    presenter.onDialog = [&](QDialog& d) {
        if (d.objectName() == QLatin1String("FormServerInfo")) {
            // Notes whether the sender was already visible when the passport came up.
            senderShown = sender && sender->isVisible();
            return int(QDialog::Accepted);
        }
        sender = &d;
        // Shows the sender and delivers queued events while it is the running dialog, as a modal
        // run would, so the passport opens inside that run.
        d.show();
        QCoreApplication::processEvents();
        return int(QDialog::Rejected);
    };
    ShowFormServerWrite(nullptr);
    // The sender is opened first and the passport over it.
    EXPECT_EQ(presenter.dialogs, (QStringList{T("FormServerWrite"), T("FormServerInfo")}));
    EXPECT_TRUE(senderShown);
}

TEST_F(ResultSenderTest, SendsTheSeriesAndShowsThePlace)
{
    submit(431, "Top", "Oslo", 900);
    server->clearLog();
    TFormServerWrite f;
    showSender(f);
    // The default Incognito passport makes the sender open the passport by itself.
    EXPECT_EQ(presenter.dialogs, QStringList{T("FormServerInfo")}) << "Incognito opens the passport";
    EXPECT_TRUE(f.Button1->isEnabled());
    f.Button1->click();
    EXPECT_EQ(bodies(Kind::WorldSubmit),
              QList<QByteArray>{"gid=431&nick=Incognito&city=Moscow&country=1-001&score=350&R7=M&R8=4.0&R9=#&R10=#*"});
    // Place 2, since the earlier row's 900 outranks 350.
    EXPECT_EQ(GameState::WorldSubmitPlace, 2);
    EXPECT_TRUE(f.ResultSent);
    // After a successful send the button stays disabled, so one series goes out once.
    EXPECT_FALSE(f.Button1->isEnabled());
    EXPECT_TRUE(presenter.messages.empty());
    // Still disabled after a visit to the passport.
    f.Button2->click();
    EXPECT_EQ(presenter.dialogs.size(), 2);
    EXPECT_FALSE(f.Button1->isEnabled());
}

TEST_F(ResultSenderTest, ADroppedSendKeepsSendEnabled)
{
    server->addFault(Kind::WorldSubmit, Fault{Fault::Drop, 0, 0, {}});
    TFormServerWrite f;
    f.FormShow();
    f.Button1->click();
    // A dropped send shows one message and keeps the place at -1 and send enabled, so the user can
    // try again.
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].text, T("Unable to write the result of the game!"));
    EXPECT_TRUE(f.Button1->isEnabled());
    EXPECT_FALSE(f.ResultSent);
    EXPECT_EQ(GameState::WorldSubmitPlace, -1);
    server->clearFaults();
    f.Button1->click();
    // With the fault cleared a second click sends, and the place is 1 because no other row exists.
    EXPECT_EQ(GameState::WorldSubmitPlace, 1);
}

TEST_F(ResultSenderTest, ThePassportOpensByItselfOnlyOnTheFirstShowingOfIncognito)
{
    {
        TFormServerWrite f;
        showSender(f);
        // Hiding and showing the same sender again opens nothing more.
        f.hide();
        showSender(f);
        EXPECT_EQ(presenter.dialogs, QStringList{T("FormServerInfo")});
    }
    TFormServerWrite next;
    showSender(next);
    EXPECT_EQ(presenter.dialogs.size(), 2) << "a later series opens it again";
    Settings::PassportNick = T("Named");
    TFormServerWrite named;
    showSender(named);
    // A named passport is not opened by itself.
    EXPECT_EQ(presenter.dialogs.size(), 2);
}

TEST_F(ResultSenderTest, ACyrillicNickPassesOnShowingButNotAfterThePassport)
{
    Settings::PassportNick = T("Боб");
    TFormServerWrite f;
    f.FormShow();
    EXPECT_TRUE(f.Button1->isEnabled());
    f.Button2->click();
    // Send was enabled on showing but is disabled once the passport has been visited with the
    // Cyrillic nick.
    EXPECT_FALSE(f.Button1->isEnabled());
}

TEST_F(ResultSenderTest, EscDoesNothing)
{
    Settings::PassportNick = T("Named");
    TFormServerWrite f;
    f.FormShow();
    f.show();
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    // Esc leaves the window open; only Button3 closes it.
    QApplication::sendEvent(&f, &esc);
    EXPECT_TRUE(f.isVisible());
    f.Button3->click();
    EXPECT_FALSE(f.isVisible());
}

} // namespace
