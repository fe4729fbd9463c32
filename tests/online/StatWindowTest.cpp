// The statistics window against the protocol server: which records and table rows it
// shows for a game, "No Connect" when any read fails, and the like.
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Texts.h"
#include "online/Qyv_FStat.h"
#include "support/OnlineServerFixture.h"
#include "support/ScriptedPresenter.h"
#include "support/PictureFolder.h"

#include <QDir>
#include <QInputDialog>
#include <gtest/gtest.h>

namespace {

using VardelinServer::Kind;

class StatWindowTest : public testsupport::OnlineServerFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OnlineServerFixture::SetUp());
        Settings::LoadSettings();   // a fresh installation: no settings file
        // Points the service addresses at the test server; it follows LoadSettings here, and again
        // after the later LoadSettings call.
        PointAddressesAt(*server);
    }
    // The group is derived from the game id with GameGroupOf, so the pair always agrees.
    void setGame(int game)
    {
        GameState::CurrentGameId = game;
        GameState::CurrentGroup = GameTables::GameGroupOf(game);
    }
    // Builds a window, fills it, notes whether the like button is off, and returns the shown
    // values; the window is destroyed on return.
    QStringList show()
    {
        TFStat form;
        form.FormShow();
        liked = !form.Button2->isEnabled();
        return form.Values;
    }
    // The two counts go to positions 1 and 2 and every other position is 0.
    void postTwelve(int gid, int won, int lost)
    {
        platform::Arr<int, 12> v;
        v.fill(0);
        v[1] = won;
        v[2] = lost;
        bool ok = false;
        ASSERT_TRUE(Online::SendGameStat12(Settings::StatServiceAddress, gid, v, ok));
    }
    bool liked = false;
    testsupport::ScriptedPresenter presenter;
};

TEST_F(StatWindowTest, GroupGameTakesItsOwnRecordAndNoTable)
{
    setGame(71);
    postTwelve(71, 4, 2);
    // The log is cleared after the setup post so the counts below cover only the window's own
    // reads.
    server->clearLog();
    const QStringList v = show();
    // Six values; the record's positions 1 and 2 appear as values 4 and 5.
    ASSERT_EQ(v.size(), 6);
    EXPECT_EQ(v[4], QStringLiteral("4"));
    EXPECT_EQ(v[5], QStringLiteral("2"));
    // Game 71 takes five statistics reads and no table read.
    EXPECT_EQ(server->count(Kind::StatRead), 5);
    EXPECT_EQ(server->count(Kind::TableRead), 0);
    EXPECT_FALSE(liked);   // a fresh installation may like
}

TEST_F(StatWindowTest, OtherGameTakesItsSlotOfItsGroupTable)
{
    setGame(422);   // group 5, code 17, slot 5
    // Code 17 gets 3, 8 and 100 at positions 9 to 11; slot 5 shows positions 9 and 10, and
    // position 11 is not shown.
    platform::Arr<int, 40> t;
    t.fill(0);
    t[9] = 3;
    t[10] = 8;
    t[11] = 100;
    bool ok = false;
    // The table address is kept scrambled and is unscrambled with KeyStatTable before sending.
    ASSERT_TRUE(Online::SendGameTable40(Scrambler::UnscrambleText(Online::StatTableAddressCoded, Scrambler::KeyStatTable),
                                        17, ok, t));
    server->clearLog();
    const QStringList v = show();
    ASSERT_EQ(v.size(), 6);
    EXPECT_EQ(v[4], QStringLiteral("3"));
    EXPECT_EQ(v[5], QStringLiteral("8"));
    ASSERT_EQ(server->count(Kind::TableRead), 1);
    // Exactly one table read, whose body names code 17.
    EXPECT_EQ(server->log().last().body, QByteArray("gid=17"));
}

TEST_F(StatWindowTest, AnyFailedReadShowsNoConnect)
{
    setGame(422);
    using VardelinServer::Fault;
    // The second field picks which statistics read is faulted: a 500 on read 1 or 3, or read 2
    // replaced by "$1 x*"; any one of them turns all six values into the single entry "No
    // Connect".
    const Fault faults[] = {{Fault::Error500, 1, 0, {}}, {Fault::Error500, 3, 0, {}}, {Fault::Replace, 2, 0, "$1 x*"}};
    for (const auto& f : faults) {
        server->clearFaults();
        server->addFault(Kind::StatRead, f);
        EXPECT_EQ(show(), QStringList{QStringLiteral("No Connect")}) << f.nth;
    }
    server->clearFaults();
    // A failing table read does the same; once the faults are cleared the six values return.
    server->addFault(Kind::TableRead, {VardelinServer::Fault::Error500, 0, 0, {}});
    EXPECT_EQ(show(), QStringList{QStringLiteral("No Connect")});
    server->clearFaults();
    EXPECT_EQ(show().size(), 6);
}

TEST(StatWindowNote, SuffixByGame)
{
    const QString note = QStringLiteral("This statistic is maintained since version 1.8");
    // Games 19 and 71 get the bare note; every other listed id gets its parenthesised suffix.
    const std::pair<int, const char*> cases[] = {{19, ""},        {71, ""},        {410, " (3.0)"}, {415, " (3.1)"},
                                                 {421, " (3.3)"}, {426, " (3.4)"}, {445, " (3.6)"}};
    for (const auto& [game, suffix] : cases)
        EXPECT_EQ(FStat::VersionNote(game), note + QLatin1String(suffix)) << game;
}

TEST_F(StatWindowTest, LikeAsksForANickOnceAndHoldsForEver)
{
    setGame(71);
    // The first answer is not taken and the question is asked again; the second answer is stored.
    QStringList answers = {QStringLiteral("Bob Smith"), QStringLiteral("Bob")};
    int asked = 0;
    // Each modal dialog runs through this handler; anything but the nick question is rejected.
    presenter.onDialog = [&](QDialog& d) {
        auto* in = qobject_cast<QInputDialog*>(&d);
        if (!in)
            return int(QDialog::Rejected);
        ++asked;
        EXPECT_EQ(in->windowTitle(), QStringLiteral("Nick"));
        EXPECT_EQ(in->labelText(), QStringLiteral("Nick"));
        in->setTextValue(answers.takeFirst());
        return int(QDialog::Accepted);
    };
    {
        TFStat form;
        form.FormShow();
        ASSERT_TRUE(form.Button2->isEnabled());
        form.Button2Click();
        EXPECT_EQ(asked, 2);
        EXPECT_FALSE(form.Button2->isEnabled());
        // After the like, value 2 shows 1 and value 3 shows the accepted nick.
        EXPECT_EQ(form.Values.value(2), QStringLiteral("1"));
        EXPECT_EQ(form.Values.value(3), QStringLiteral("Bob"));
    }
    // One like request, the nick stored as the passport nick, and no message box.
    EXPECT_EQ(server->count(Kind::StatLike), 1);
    EXPECT_EQ(Settings::PassportNick, QStringLiteral("Bob"));
    EXPECT_TRUE(presenter.messages.empty());
    // The next start reads the settings file again: the button stays off.
    Settings::LoadSettings();
    PointAddressesAt(*server);
    // GameLiked was written to the settings file, so LoadSettings brings it back.
    EXPECT_TRUE(Settings::GameLiked);
    show();
    EXPECT_TRUE(liked);
}

// The nick question is the program's own: its buttons speak the player's language.
TEST_F(StatWindowTest, NickQuestionButtonsSpeakThePlayersLanguage)
{
    setGame(71);
    // The language index is saved and restored after the loop.
    const int saved = Texts::LanguageIndex;
    for (int language : {1, 8, 0}) {
        Texts::LanguageIndex = language;
        int asked = 0;
        presenter.onDialog = [&](QDialog& d) {
            auto* in = qobject_cast<QInputDialog*>(&d);
            if (!in)
                return int(QDialog::Rejected);
            ++asked;
            // The OK text is the same in every language, while Cancel and the label come from the
            // language's text tables.
            EXPECT_EQ(in->okButtonText(), QStringLiteral("Ok")) << language;
            EXPECT_EQ(in->cancelButtonText(), Texts::TxtCancel[language]) << language;
            EXPECT_EQ(in->labelText(), Texts::TxtNick[language]) << language;
            return int(QDialog::Rejected);
        };
        TFStat form;
        form.FormShow();
        form.Button2Click();
        EXPECT_EQ(asked, 1) << language;
        // Cancelling still sends the like, which sets GameLiked, so it is cleared for the next
        // language's window.
        Settings::GameLiked = false;
    }
    Texts::LanguageIndex = saved;
}

TEST_F(StatWindowTest, CancelKeepsIncognitoAndAFailedLikeIsSilent)
{
    setGame(71);
    presenter.onDialog = [](QDialog&) { return int(QDialog::Rejected); };
    // Every like request fails with a 500.
    server->addFault(Kind::StatLike, {VardelinServer::Fault::Error500, 0, 0, {}});
    TFStat form;
    form.FormShow();
    // Cancelling the nick question still sends the like under "Incognito"; its failure shows no
    // message and leaves the button on and GameLiked false.
    form.Button2Click();
    EXPECT_TRUE(form.Button2->isEnabled());
    EXPECT_FALSE(Settings::GameLiked);
    EXPECT_TRUE(presenter.messages.empty());
    ASSERT_GE(server->count(Kind::StatLike), 1);
    EXPECT_TRUE(server->log().last().body.endsWith("stat4=Incognito"));
    // Once the fault is gone, the same click succeeds and turns the button off.
    server->clearFaults();
    form.Button2Click();
    EXPECT_FALSE(form.Button2->isEnabled());
    EXPECT_TRUE(Settings::GameLiked);
}

// A picture driver, run by hand:
//   test_online --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_SavePictures*'
// writes the window in English, Russian and Japanese, with data and with the server
// gone, into the temporary folder's "vardelin-stat-shots".
TEST_F(StatWindowTest, DISABLED_SavePicturesInThreeLanguages)
{
    // PictureFolder gives the output folder, and mkpath creates it when missing.
    const QString out = testsupport::PictureFolder(QStringLiteral("vardelin-stat-shots"));
    QDir().mkpath(out);
    setGame(431);
    postTwelve(71, 12, 5);
    platform::Arr<int, 40> t;
    t.fill(0);
    t[13] = 7;
    t[14] = 3;
    bool ok = false;
    Online::SendGameTable40(Scrambler::UnscrambleText(Online::StatTableAddressCoded, Scrambler::KeyStatTable), 71, ok, t);
    const int keep = Texts::LanguageIndex;
    for (const bool online : {true, false}) {
        // Resetting the server for the second pass makes every read fail, so those pictures show
        // the "No Connect" state.
        if (!online)
            server.reset();
        for (const auto& [language, tag] : {std::pair{0, "en"}, std::pair{1, "ru"}, std::pair{8, "ja"}}) {
            Texts::LanguageIndex = language;
            TFStat form;
            form.FormShow();
            // Each file is named by the language tag and by "data" or "off".
            form.grab().save(out + QStringLiteral("/stat-%1-%2.png").arg(QLatin1String(tag), online ? "data" : "off"));
        }
    }
    Texts::LanguageIndex = keep;
}

} // namespace
