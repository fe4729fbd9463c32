// The player's first minute: start-up to the intro, the click that opens the menu, the
// start-up statistics post, and closing the window.
#include "app/Qyv_FOptions.h"
#include "app/Qyv__Form1.h"
#include "foundation/CardPictures.h"
#include "foundation/ClubFile.h"
#include "foundation/GameState.h"
#include "foundation/Language.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scrambler.h"
#include "foundation/ServerAddresses.h"
#include "foundation/Settings.h"
#include "foundation/StartScreen.h"
#include "foundation/TextFileLines.h"
#include "foundation/Texts.h"
#include "platform/AnimatedPicture.h"
#include "platform/PictureControl.h"
#include "platform/ProgramFolder.h"
#include "support/LoopbackServer.h"
#include "support/ProgramFolderFixture.h"
#include "support/ScriptedPresenter.h"

#include <QFile>
#include <QImage>
#include <QColor>
#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>
#include <tuple>
#include <utility>

namespace {

// Each test writes a club file, and in some cases a settings file, into the fixture's folder dir,
// then calls start to build and show a TForm1.
class MainWindowStartup : public testsupport::ProgramFolderFixture {
protected:
    void SetUp() override
    {
        // A fatal failure in the base setup stops this SetUp before the window size is set.
        ASSERT_NO_FATAL_FAILURE(ProgramFolderFixture::SetUp());
        Settings::WindowSize = 1;
    }
    void TearDown() override
    {
        // When start was never called, form is null and deleting it does nothing, so every test
        // can share this TearDown.
        delete form;
        ProgramFolderFixture::TearDown();
    }

    // The club file holds no members; only its label changes between tests. With "ozk" no
    // statistics post is sent; with "vrd" one is.
    void writeClubFile(const QByteArray& label)
    {
        ASSERT_TRUE(TextFileLines::WriteFileBytes(dir.filePath(ClubFile::ClubFileName),
                                                  TextFileLines::JoinLines(ClubFile::EmptyClubLines(label))));
    }

    // A settings file whose statistics address is the loopback server and whose
    // "start-up post done" flag is clear.
    void writeSettingsPointingAt(const QString& statUrl)
    {
        // Defaults come first, so every setting apart from the statistics ones below has its
        // default value.
        Settings::SetDefaultSettings();
        // The same address is stored both scrambled with the settings key and in plain form.
        Settings::StatServiceAddressCoded = Scrambler::ScrambleText(statUrl, Scrambler::KeySettings);
        Settings::StatServiceAddress = statUrl;
        // The flag is cleared so the start treats its start-up post as not yet sent.
        Settings::StartStatPosted = false;
        // Saved to the file, so the start reads these values from disk.
        Settings::SaveSettings();
    }

    // The window is shown before FormFirstShow runs. The silent-server tests depend on this order,
    // since they look at the visible window while the start waits.
    void start()
    {
        form = new TForm1;
        form->show();
        form->FormFirstShow();
    }

    // Used by the close tests to tell whether closing wrote the settings.
    bool settingsFileExists() const { return QFile::exists(dir.filePath(QStringLiteral("Vardelin.ini"))); }

    // A server that answers nothing, at every address the start reads, with the pages'
    // time-out set to TimeOutMs for as long as it lives.
    struct SilentServer {
        // Saves the status page address, the config page address and the page time-out, and puts
        // all three back in its destructor, so no other test sees the loopback addresses.
        explicit SilentServer(int TimeOutMs)
            : saved(ServerAddresses::StatusPageAddress, ServerAddresses::ConfigPageAddress,
                    ServerAddresses::PageTimeoutMs)
        {
            // All three pages exist but have empty bodies.
            for (const char* page : {"/status.txt", "/config.txt", "/stat"})
                server.setPage(page, "");
            // A delay of 60000 ms is set under the key ""; the tests rely on nothing arriving
            // within their 400 or 600 ms time-out.
            server.setDelay("", 60000);
            // The addresses are stored scrambled with the settings key, in the same form as the
            // values being replaced.
            ServerAddresses::StatusPageAddress =
                Scrambler::ScrambleText(server.url("/status.txt"), Scrambler::KeySettings);
            ServerAddresses::ConfigPageAddress =
                Scrambler::ScrambleText(server.url("/config.txt"), Scrambler::KeySettings);
            ServerAddresses::PageTimeoutMs = TimeOutMs;
        }
        ~SilentServer()
        {
            std::tie(ServerAddresses::StatusPageAddress, ServerAddresses::ConfigPageAddress,
                     ServerAddresses::PageTimeoutMs) = saved;
        }
        testsupport::LoopbackServer server;
        std::tuple<QString, QString, int> saved;
    };

    testsupport::ScriptedPresenter presenter;
    TForm1* form = nullptr;
};

TEST_F(MainWindowStartup, ReachesTheIntroAndAClickOpensTheMenuWithEmptyMembers)
{
    writeClubFile("ozk");
    start();
    // With an "ozk" file the start finishes without a message and leaves the intro running on its
    // timer.
    EXPECT_TRUE(form->startupDone());
    EXPECT_TRUE(GameState::IntroActive);
    EXPECT_TRUE(form->Image1->isVisible());
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_TRUE(presenter.messages.empty());
    form->Timer1Timer(); // one intro step must not fail

    // The click leaves the intro for the menu and hides the intro picture.
    form->Image1Click();
    EXPECT_FALSE(GameState::IntroActive);
    EXPECT_TRUE(GameState::MenuActive);
    EXPECT_FALSE(form->Image1->isVisible());
    // The opening picture holds no memory once the menu shows; a new one gets its size.
    EXPECT_TRUE(std::as_const(*form->Image1).canvas().isEmpty());
    // A splash drawn after the menu rebuilds the emptied picture at the window's 760 x 500.
    StartScreen::ShowSplash(0, QStringLiteral("V"));
    EXPECT_EQ(form->Image1->canvas().image().size(), QSize(760, 500));
    // The text of an empty member slot: 20 '#', 7 spaces, 3 '#', 7 spaces, 6 '#', 43 characters in
    // all. Each of the five member buttons shows it.
    const QString empty = QString(20, '#') + QString(7, ' ') + "###" + QString(7, ' ') + "######";
    for (TQyvCardsButton* b : {form->Button1, form->Button2, form->Button3, form->Button4, form->Button5}) {
        EXPECT_TRUE(b->isVisible());
        EXPECT_EQ(b->text(), empty);
    }
    EXPECT_EQ(form->Panel4->text(), Texts::Tx(Texts::TxtClubMembersTitle));
    EXPECT_EQ(form->Button6->text(), QStringLiteral("New Player"));
    // In the menu the timer runs every 20 ms and drives the candle flames.
    EXPECT_EQ(form->Timer1->interval(), 20);
    form->Timer1Timer(); // one candle step must not fail
}

TEST_F(MainWindowStartup, TheTimerOffersTheGiveUpOnceVardelinsStockRunsOutInTheThirdPass)
{
    writeClubFile("ozk");
    start();
    form->Image1Click();
    // With the menu flag cleared, the timer acts as it does during a round.
    GameState::MenuActive = 0;
    // Button 8 comes on only with stock 0, pass 3 and a round active, in game 431 or 71. Game 404
    // under the same counts, stock 1, pass 2 and an inactive round each leave it off.
    struct Case {
        int game, stock, pass;
        bool roundActive, enabled;
    } cases[] = {
        {431, 0, 3, true, true},  {71, 0, 3, true, true},   {431, 1, 3, true, false},
        {431, 0, 2, true, false}, {431, 0, 3, false, false}, {404, 0, 3, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.game << " stock " << c.stock << " pass " << c.pass);
        GameState::CurrentGameId = c.game;
        GameState::StockCount = c.stock;
        GameState::PassCount = c.pass;
        GameState::RoundActive = c.roundActive;
        // The button is switched off before each tick, so an enabled button can only come from
        // that tick.
        form->Button8->setEnabled(false);
        form->Timer1Timer();
        EXPECT_EQ(form->Button8->isEnabled(), c.enabled);
    }
    // No round is left active once the test ends.
    GameState::RoundActive = false;
}

TEST_F(MainWindowStartup, TheMenuComesBackWithoutTracesOfFlownCards)
{
    writeClubFile("ozk");
    start();
    form->Image1Click();
    const platform::TColor picture = platform::rgbColor(20, 40, 200);
    const QImage savedBackground = CardPictures::TableBackground;
    const int savedNo = Settings::BackgroundNo;
    // Background 0 must give the plain green rgb(0, 128, 0); background 3 must give the picture
    // fill.
    for (int backgroundNo : {0, 3}) {
        Settings::BackgroundNo = backgroundNo;
        CardPictures::TableBackground = QImage(form->ClientWidth(), form->ClientHeight(), QImage::Format_RGB32);
        CardPictures::TableBackground.fill(platform::toQColor(picture));
        // A card that flew on the window's own canvas in the round before.
        platform::Canvas& c = form->FormCanvas();
        c.brush.color = platform::clRed;
        c.pen.color = platform::clRed;
        // A red block painted straight onto the window canvas, covering the point 330,60 checked
        // below.
        c.fillRect(300, 20, 371, 116);
        // Showing the menu must paint over the whole canvas, both the red block and the corner at
        // 5,5.
        StartScreen::ShowMainMenu(0, 0);
        const platform::TColor expected = backgroundNo == 0 ? platform::rgbColor(0, 128, 0) : picture;
        EXPECT_EQ(c.pixel(330, 60), expected) << backgroundNo;
        EXPECT_EQ(c.pixel(5, 5), expected) << backgroundNo;
    }
    // Background picture and number are restored for the tests that follow.
    CardPictures::TableBackground = savedBackground;
    Settings::BackgroundNo = savedNo;
}

TEST_F(MainWindowStartup, ALanguageSwitchRedrawsTheTitlePicture)
{
    writeClubFile("ozk");
    start();
    form->Image1Click();
    // Copied before the switch, so the comparison sees the English caption.
    const QImage english = form->ImageCaption->canvas().image();
    // The switch must redraw the caption by itself.
    Language::SetLanguage(1);
    const QImage switched = form->ImageCaption->canvas().image();
    // Drawing the caption again yields the same image, so the switch already drew the caption for
    // the new language.
    StartScreen::DrawGameCaption(0, StartScreen::GameCaptionSize);
    EXPECT_NE(switched, english);
    EXPECT_EQ(switched, form->ImageCaption->canvas().image());
    Language::SetLanguage(0);
}

TEST_F(MainWindowStartup, TheOptionsAreMadeFilledAtTheirFirstOpeningWhichLeavesTheAnimations)
{
    writeClubFile("ozk");
    start();
    // Nothing of the dialog is held until it is asked for.
    EXPECT_EQ(FormOptions, nullptr);
    form->Image1Click();
    // Both animated pictures move two steps, so frames above 0 would show a reset if opening the
    // dialog caused one.
    platform::AnimatedPicture* gifs[2] = {form->RxGIFAnL, form->RxGIFAnR};
    int frames[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(gifs[i]->isLoaded());
        gifs[i]->step();
        gifs[i]->step();
        frames[i] = gifs[i]->currentFrame();
        ASSERT_GT(frames[i], 0);
    }
    // The presenter records one dialog, and the dialog now exists with its check box mirroring the
    // animation setting.
    Options::ShowOptionsDialog();
    EXPECT_EQ(presenter.dialogs.size(), 1);
    ASSERT_NE(FormOptions, nullptr);
    EXPECT_EQ(FormOptions->CheckBox3->isChecked(), Settings::GifAnimationOn);
    // Opening the options neither restarts nor advances either animation.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(gifs[i]->currentFrame(), frames[i]);
}

TEST_F(MainWindowStartup, AStartRemovesTheCopiesAKilledWriteLeft)
{
    writeClubFile("ozk");
    // A file named like the club file plus a suffix, holding a full copy of it.
    const QString stray = dir.filePath(QStringLiteral("Vardelin.clb.Qw3rT9"));
    ASSERT_TRUE(QFile::copy(dir.filePath(ClubFile::ClubFileName), stray));
    start();
    // The start deletes the stray copy but keeps the real club file.
    EXPECT_FALSE(QFile::exists(stray));
    EXPECT_TRUE(QFile::exists(dir.filePath(ClubFile::ClubFileName)));
}

TEST_F(MainWindowStartup, LabelOzkSendsNoStatisticsPost)
{
    testsupport::LoopbackServer server;
    server.setPage("/stat", "$ok#");
    writeSettingsPointingAt(server.url("/stat"));
    writeClubFile("ozk");
    start();
    // No request to /stat may reach the server, and the posted flag stays clear.
    for (const auto& r : server.requests())
        EXPECT_NE(r.path, QByteArray("/stat"));
    EXPECT_FALSE(Settings::StartStatPosted);
}

TEST_F(MainWindowStartup, AnotherLabelPostsAStartAndAUniqueStartOnce)
{
    testsupport::LoopbackServer server;
    server.setPage("/stat", "$ok#");
    writeSettingsPointingAt(server.url("/stat"));
    writeClubFile("vrd");
    start();
    // Exactly one post reaches /stat, with this exact body and user agent. The flag is then set,
    // so later starts send no start-up post.
    int posts = 0;
    for (const auto& r : server.requests()) {
        if (r.path != QByteArray("/stat"))
            continue;
        ++posts;
        EXPECT_EQ(r.body, QByteArray("gid=71&R1=0&R2=0&R3=1&R4=1&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0&R11=0&R12=0"));
        EXPECT_EQ(r.header("user-agent"), QByteArray("QyvOpenRelays"));
    }
    EXPECT_EQ(posts, 1);
    EXPECT_TRUE(Settings::StartStatPosted);
}

TEST_F(MainWindowStartup, ASilentServerHoldsTheStartForOneTimeOutWhileTheWindowIsUp)
{
    constexpr int TimeOut = 400;
    SilentServer silent(TimeOut);
    auto& server = silent.server;
    writeSettingsPointingAt(server.url("/stat"));
    writeClubFile("vrd");

    bool upWhileWaiting = false;
    // Fires at 200 ms only if the start runs the event loop while it waits. It then records
    // whether the window is already visible.
    QTimer::singleShot(TimeOut / 2, [&] { upWhileWaiting = form && form->isVisible(); });
    QElapsedTimer clock;
    clock.start();
    start();
    const qint64 elapsed = clock.elapsed();
    EXPECT_TRUE(form->startupDone());
    EXPECT_TRUE(upWhileWaiting) << "the window shows before the start waits for the server";
    // Five requests that each waited on their own would take five time-outs and more.
    EXPECT_LT(elapsed, 3 * TimeOut);
    // Only one request reached the server; the test expects the rest of the start's requests to
    // end without one.
    EXPECT_EQ(server.requests().size(), 1) << "the others failed at once";
    // With no answer from the server, the post does not count as done.
    EXPECT_FALSE(Settings::StartStatPosted);
}

TEST_F(MainWindowStartup, ASilentServerFindsTheIntroAlreadyOnTheScreen)
{
    constexpr int TimeOut = 600;
    SilentServer silent(TimeOut);
    auto& server = silent.server;
    writeSettingsPointingAt(server.url("/stat"));
    writeClubFile("vrd");

    // What the window shows while the start waits for the server.
    // Grabbed as soon as the first request is out, however slowly a loaded machine gets there.
    QImage seen;
    int requestsThen = -1;
    QTimer poll;
    // Polls every 5 ms while the start runs, and grabs the window once, as soon as the first
    // request has arrived.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (form && seen.isNull() && !server.requests().isEmpty()) {
            seen = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
            requestsThen = int(server.requests().size());
        }
    });
    poll.start(5);
    start();
    poll.stop();
    ASSERT_FALSE(seen.isNull()) << "the start never waited on the server with the window up";
    // A count of 1 at the moment of the grab means the picture was taken while the start waited on
    // that request.
    EXPECT_EQ(requestsThen, 1) << "the grab fell while the start waited";
    // Counts pixels of exactly grey 192. Three quarters of the window or more would mean a blank
    // window frame rather than the intro.
    qint64 grey = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x)
            grey += seen.pixel(x, y) == qRgb(192, 192, 192);
    EXPECT_LT(grey, qint64(seen.width()) * seen.height() * 3 / 4) << "not an empty grey box";
    EXPECT_EQ(QColor(seen.pixel(20, 20)), QColor(Qt::black)) << "the intro's black field";
}

TEST_F(MainWindowStartup, MissingClubFileIsReportedAndTheWindowCloses)
{
    // There is no club file, so the start must report it in a single message that names the file.
    start();
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_TRUE(presenter.messages[0].text.contains(Texts::Tx(Texts::TxtCantFindFile)));
    EXPECT_TRUE(presenter.messages[0].text.contains(QStringLiteral("Vardelin.clb")));
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_TRUE(form->startupFailed());
    // A failed start still closes the usual way, which writes the settings file.
    EXPECT_TRUE(settingsFileExists()); // the ordinary close keeps the settings
}

TEST_F(MainWindowStartup, ClosingFromTheMenuAsksNothingAndSavesTheSettings)
{
    writeClubFile("ozk");
    start();
    form->Image1Click();
    // Nothing is written before closing, so a file afterwards comes from the close itself.
    ASSERT_FALSE(settingsFileExists());
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(presenter.messages.empty());
    EXPECT_TRUE(settingsFileExists());
}

TEST_F(MainWindowStartup, ClosingDuringARoundAsksAndNoKeepsTheWindow)
{
    writeClubFile("ozk");
    start();
    form->Image1Click();
    // No menu and an active round make the close ask first.
    GameState::MenuActive = 0; // a round is on the table
    GameState::RoundActive = 1;
    // The queued No refuses the close: one Yes/No message, the window stays up and nothing is
    // saved.
    presenter.answers.push_back(platform::Answer::No);
    EXPECT_FALSE(form->close());
    ASSERT_EQ(presenter.messages.size(), 1u);
    EXPECT_EQ(presenter.messages[0].buttons, platform::Buttons::YesNo);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(settingsFileExists());

    // The second close gets Yes, closes the window and writes the settings.
    presenter.answers.push_back(platform::Answer::Yes);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(settingsFileExists());
}

} // namespace
