// The end-of-game window: what it says, plays and animates for each way a series ends.
#include "ImagePixels.h"

#include "app/Qyv_FEndGame.h"
#include "foundation/Qyv_FWindowParts.h"
#include "foundation/AccountClient.h"
#include "foundation/ClubFile.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/GameState.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"
#include "platform/Resources.h"
#include "support/RecordingSoundSink.h"
#include "support/ScriptedPresenter.h"

#include <QMovie>
#include <gtest/gtest.h>

namespace {

// One expected plan per way a series ends: the inputs passed to PlanEndGame (place, score, online
// state, reward), then the animation, whether it loops, the frame it rests on, the sound, the
// first three rows' texts, the second row's height, the colour shared by the first and fourth
// rows, the first row's y and the reward line's text.
struct PlanCase {
    const char* what;
    int place, score, online, reward;
    const char* animation;
    bool loops;
    int stillFrame;
    const char* sound;
    const char* row1;
    const char* row2;
    const char* row3;
    int row2Height;
    platform::TColor color;
    int firstRowY;
    const char* rewardLine; // nullptr: none
};

// An online state of 3 is the rated one, the only state that shows the account. A reward line
// appears only when a rated series pays a positive reward, so -1 and a reward while not rated give
// none. Place 0 drops the "; Place" part from the result row. Places 1 and 2 to 10 are the good
// endings, while place 0 and the rated twelfth place are bad ones.
const PlanCase kPlans[] = {
    {"local best", 1, 1234, 1, 0, "GFiBest", false, 15, "WavFiGood", "CONGRATULATIONS!!!",
     "Your result - the best!", "Result: 1234 ; Place: 1", 24, platform::clPurple, 90, nullptr},
    {"local second", 2, 900, 2, 0, "GFiGood", false, 15, "WavFiGood", "CONGRATULATIONS!!!", "Good result!",
     "Result: 900 ; Place: 2", 24, platform::clMaroon, 90, nullptr},
    {"local tenth", 10, 15, 1, 0, "GFiGood", false, 15, "WavFiGood", "CONGRATULATIONS!!!", "Good result!",
     "Result: 15 ; Place: 10", 24, platform::clMaroon, 90, nullptr},
    {"local not placed", 0, 300, 1, 0, "GFiBads", true, 5, "WavFiBads", "Our regrets...",
     "Your result keeps to wish best", "Result: 300", 16, platform::clNavy, 90, nullptr},
    {"local negative score", 0, -120, 1, 0, "GFiBads", true, 5, "WavFiBads", "Our regrets...",
     "Your result keeps to wish best", "Result: -120", 16, platform::clNavy, 90, nullptr},
    {"rated twelfth", 12, 500, 3, 0, "GFiBads", true, 15, "WavFiBads", "Our regrets...",
     "Your result keeps to wish best", "Result: 500 ; Place: 12", 16, platform::clNavy, 90, nullptr},
    {"rated best paid", 1, 2000, 3, 25, "GFiBest", false, 15, "WavFiGood", "CONGRATULATIONS!!!",
     "Your result - the best!", "Result: 2000 ; Place: 1", 24, platform::clPurple, 50, "You get 25 Qyvs!!!"},
    {"rated tenth paid", 10, 700, 3, 10, "GFiGood", false, 15, "WavFiGood", "CONGRATULATIONS!!!", "Good result!",
     "Result: 700 ; Place: 10", 24, platform::clMaroon, 50, "You get 10 Qyvs!!!"},
    {"rated payment failed", 3, 800, 3, -1, "GFiGood", false, 15, "WavFiGood", "CONGRATULATIONS!!!",
     "Good result!", "Result: 800 ; Place: 3", 24, platform::clMaroon, 90, nullptr},
    {"rated without a place", 0, 100, 3, 0, "GFiBads", true, 5, "WavFiBads", "Our regrets...",
     "Your result keeps to wish best", "Result: 100", 16, platform::clNavy, 90, nullptr},
    {"reward ignored when not rated", 2, 900, 2, 10, "GFiGood", false, 15, "WavFiGood", "CONGRATULATIONS!!!",
     "Good result!", "Result: 900 ; Place: 2", 24, platform::clMaroon, 90, nullptr},
};

TEST(EndGameWindow, PlanForEachEndOfSeries)
{
    // The expected texts are the ones of language 0.
    Texts::LanguageIndex = 0;
    for (const PlanCase& c : kPlans) {
        SCOPED_TRACE(c.what);
        const EndGame::EndGameView v = EndGame::PlanEndGame(c.place, c.score, c.online, c.reward);
        EXPECT_EQ(v.Animation, QString::fromLatin1(c.animation));
        EXPECT_EQ(v.Loops, c.loops);
        EXPECT_EQ(v.StillFrame, c.stillFrame);
        EXPECT_EQ(v.Sound, QString::fromLatin1(c.sound));
        // Five rows when a reward line is expected, four otherwise; the assertion keeps the later
        // indexing, up to Rows[4], in range.
        ASSERT_EQ(v.Rows.size(), c.rewardLine ? 5u : 4u);
        EXPECT_EQ(v.Rows[0].Text, QString::fromUtf8(c.row1));
        EXPECT_EQ(v.Rows[1].Text, QString::fromUtf8(c.row2));
        EXPECT_EQ(v.Rows[2].Text, QString::fromUtf8(c.row3));
        EXPECT_EQ(v.Rows[1].Height, c.row2Height);
        EXPECT_EQ(v.Rows[0].Color, c.color);
        EXPECT_EQ(v.Rows[3].Color, c.color);
        EXPECT_EQ(v.Rows[2].Color, platform::clGreen);
        EXPECT_EQ(v.Rows[2].X1, 20);
        EXPECT_EQ(v.Rows[0].X1, 22);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(v.Rows[i].Y, c.firstRowY + i * (c.firstRowY == 90 ? 60 : 30));
        EXPECT_EQ(v.ShowReward, c.rewardLine != nullptr);
        // The account is shown exactly when the online state is 3, whatever the place or reward.
        EXPECT_EQ(v.ShowAccount, c.online == 3);
        if (c.rewardLine) {
            EXPECT_EQ(v.Rows[4].Text, QString::fromLatin1(c.rewardLine));
            EXPECT_EQ(v.Rows[4].Y, 165);
            // The medallion number is the reward as plain digits, such as "25".
            EXPECT_EQ(v.RewardNumber, QString::number(c.reward));
        }
    }
}

// Each test starts from a reset game state with game 71, language 0, sound on, online state 1 and
// no reward. TearDown restores the saved animation and sound switches and zeroes the end place and
// score the window reads, so the cases do not leak into each other.
class EndGameWindowShown : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameState::ResetGameState();
        GameState::CurrentGameId = 71;
        Texts::LanguageIndex = 0;
        savedGif = Settings::GifAnimationOn;
        savedSound = Settings::SoundOn;
        Settings::SoundOn = true;
        Online::OnlineState = 1;
        EndGame::EndGameReward = 0;
    }
    void TearDown() override
    {
        Settings::GifAnimationOn = savedGif;
        Settings::SoundOn = savedSound;
        Online::OnlineState = 1;
        EndGame::EndGameReward = 0;
        ClubFile::EndGamePlace = 0;
        ClubFile::EndGameScore = 0;
    }
    bool savedGif = true, savedSound = true;
};

TEST_F(EndGameWindowShown, SecondPlacePlaysGoodSoundOnceAndRestsOnFrame15)
{
    Settings::GifAnimationOn = true;
    ClubFile::EndGamePlace = 2;
    ClubFile::EndGameScore = 900;
    RecordingSoundSink sink;
    testsupport::ScriptedPresenter presenter;
    bool checked = false;
    // Runs while the dialog is open under the scripted presenter; the window's state is checked
    // there, and the dialog's own result is handed back as the value of ShowFormEndGame.
    presenter.onDialog = [&](QDialog& d) {
        auto& f = static_cast<TFormEndGame&>(d);
        EXPECT_TRUE(f.windowTitle().startsWith(QStringLiteral("The completion of game - ")));
        EXPECT_EQ(f.RxGIFAn1->Resource(), QStringLiteral("GFiGood"));
        EXPECT_TRUE(f.RxGIFAn1->Running());
        // The row of the score is green; the reward line is not drawn.
        EXPECT_GT(PixelsOf(f, platform::clGreen, 210, 240), 0);
        // The band 160..190 holds the reward row at y 165 when it is drawn; with no reward, no
        // green may appear there.
        EXPECT_EQ(PixelsOf(f, platform::clGreen, 160, 190), 0);
        // A good ending does not loop. It keeps running through frame 14 and stops when frame 15,
        // its still frame, comes.
        f.RxGIFAn1FrameChanged(14);
        EXPECT_TRUE(f.RxGIFAn1->Running());
        f.RxGIFAn1FrameChanged(15);
        EXPECT_FALSE(f.RxGIFAn1->Running());
        // Closing the window releases the animation's movie.
        f.Button1Click();
        EXPECT_EQ(f.RxGIFAn1->Movie(), nullptr);
        checked = true;
        return f.result();
    };
    EXPECT_EQ(ShowFormEndGame(nullptr), QDialog::Accepted);
    EXPECT_TRUE(checked);
    ASSERT_EQ(presenter.dialogs, QStringList{QStringLiteral("FormEndGame")});
    const QByteArray good = platform::resources::find(QStringLiteral("WavFiGood"));
    ASSERT_FALSE(good.isEmpty());
    // Counts the play calls, not the stops, whose sound bytes are the good-ending resource. The
    // sound must play exactly once even though the animation ran to its still frame.
    int goodCount = 0;
    for (const auto& call : sink.calls)
        goodCount += !call.stop && call.wav == good;
    EXPECT_EQ(goodCount, 1);
}

TEST_F(EndGameWindowShown, NotPlacedLoopsBadsAndNeverStops)
{
    Settings::GifAnimationOn = true;
    ClubFile::EndGamePlace = 0;
    ClubFile::EndGameScore = 300;
    RecordingSoundSink sink;
    TFormEndGame f;
    f.FormActivate();
    EXPECT_EQ(f.RxGIFAn1->Resource(), QStringLiteral("GFiBads"));
    // A looping bad ending passes frame 15 and keeps running.
    f.RxGIFAn1FrameChanged(15);
    EXPECT_TRUE(f.RxGIFAn1->Running());
    const QByteArray bads = platform::resources::find(QStringLiteral("WavFiBads"));
    ASSERT_FALSE(sink.calls.empty());
    // The last sound played is the bad-ending one.
    EXPECT_EQ(sink.calls.back().wav, bads);
}

// A rated twelfth place is a bad ending. It loops like an unplaced one, though its still frame is
// 15 rather than 5.
TEST_F(EndGameWindowShown, RatedTwelfthLoopsBadsPastFrame15)
{
    Settings::GifAnimationOn = true;
    Online::OnlineState = 3;
    ClubFile::EndGamePlace = 12;
    TFormEndGame f;
    f.FormActivate();
    EXPECT_EQ(f.RxGIFAn1->Resource(), QStringLiteral("GFiBads"));
    f.RxGIFAn1FrameChanged(15);
    EXPECT_TRUE(f.RxGIFAn1->Running());
}

// With animations off, each ending stands on its still frame from the plan: 15 for the good
// endings and for the rated twelfth place, 5 for the unplaced one.
TEST_F(EndGameWindowShown, AnimationsOffStandStill)
{
    Settings::GifAnimationOn = false;
    struct {
        int place, online, frame;
        const char* gif;
    } cases[] = {{1, 1, 15, "GFiBest"}, {4, 1, 15, "GFiGood"}, {0, 1, 5, "GFiBads"}, {12, 3, 15, "GFiBads"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        Online::OnlineState = c.online;
        ClubFile::EndGamePlace = c.place;
        TFormEndGame f;
        f.FormActivate();
        EXPECT_EQ(f.RxGIFAn1->Resource(), QString::fromLatin1(c.gif));
        EXPECT_FALSE(f.RxGIFAn1->Running());
        EXPECT_EQ(f.RxGIFAn1->Frame(), c.frame);
    }
}

// A paid rated series draws the green reward line near y 165 and the yellow medallion number in
// the band 225..275. A failed payment (-1) must leave that band without yellow.
TEST_F(EndGameWindowShown, RatedRewardDrawsTheMedallionNumberInYellow)
{
    Settings::GifAnimationOn = false;
    Online::OnlineState = 3;
    ClubFile::EndGamePlace = 1;
    ClubFile::EndGameScore = 2000;
    EndGame::EndGameReward = 25;
    TFormEndGame f;
    f.FormActivate();
    EXPECT_GT(PixelsOf(f, platform::clGreen, 160, 190), 0);   // "You get 25 Qyvs!!!"
    EXPECT_GT(PixelsOf(f, platform::clYellow, 225, 275), 0);  // the big number
    EndGame::EndGameReward = -1;
    TFormEndGame g;
    g.FormActivate();
    EXPECT_EQ(PixelsOf(g, platform::clYellow, 225, 275), 0);
}

} // namespace

namespace {

// FittingHeight gives the row's own height when its text fits the 258 pixels between x 22 and 280.
// Otherwise it gives the largest smaller height that fits, which the h + 1 check pins down.
TEST(EndGameWindow, LongRowsShrinkToStayOnTheScroll)
{
    platform::Canvas c(300, 375);
    c.font.name = QStringLiteral("Noto Sans");
    const struct {
        const char* text;
        int height;
        bool shrinks;
    } cases[] = {{"Good result!", 24, false}, {"Ваш результат — лучший из всех возможных!", 24, true},
                 {"CONGRATULATIONS!!! CONGRATULATIONS!!!", 28, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        // The row spans x 22 to 280 at y 90, with the case's height and colour.
        EndGame::TextRow row{QString::fromUtf8(k.text), 22, 280, 90, k.height, platform::clNavy};
        const int h = EndGame::FittingHeight(row, c);
        EXPECT_EQ(h < k.height, k.shrinks);
        c.font.height = h;
        EXPECT_LE(c.textWidth(row.Text), 258);
        if (h < k.height) {
            c.font.height = h + 1;
            // One pixel taller than the returned height must overflow, so the shrink is no deeper
            // than needed.
            EXPECT_GT(c.textWidth(row.Text), 258);
        }
    }
}

} // namespace

namespace {

// For every language index 0..9 and three rated endings, every row drawn alone must keep at least
// one pixel clear of the account icon's rectangle.
TEST(EndGameWindow, NoRowOfARatedSeriesRunsUnderTheAccountIconInAnyLanguage)
{
    const int savedLanguage = Texts::LanguageIndex;
    const struct {
        int place, reward;
    } ends[] = {{1, 25}, {3, 10}, {12, 0}};
    for (int language = 0; language < 10; ++language) {
        Texts::LanguageIndex = language;
        for (const auto& e : ends) {
            // A five-digit score gives the result row its widest form among the cases.
            const EndGame::EndGameView v = EndGame::PlanEndGame(e.place, 98765, 3, e.reward);
            ASSERT_TRUE(v.ShowAccount);
            for (const EndGame::TextRow& row : v.Rows) {
                SCOPED_TRACE(row.Text.toStdString() + " in language " + std::to_string(language));
                // The row alone, in the scroll's font, on a white scroll.
                platform::Canvas c(300, 375, platform::clWhite);
                // A clear brush draws only the text's ink, so any pixel that is not white belongs
                // to the row.
                c.brush.style = platform::BrushStyle::Clear;
                c.font.name = FontsAndCursors::FontNameOf(QStringLiteral("times"));
                EndGame::DrawRow(row, c);
                // The bounding box of every non-white pixel the row drew.
                QRect ink;
                for (int y = 0; y < c.height(); ++y)
                    for (int x = 0; x < c.width(); ++x)
                        if (c.pixel(x, y) != platform::clWhite)
                            ink |= QRect(x, y, 1, 1);
                ASSERT_FALSE(ink.isEmpty());
                // The box is grown by one pixel on each side, so ink that merely touches the icon
                // also fails.
                EXPECT_FALSE(ink.adjusted(-1, -1, 1, 1).intersects(EndGame::AccountIconRect))
                    << ink.left() << ".." << ink.right() << ", " << ink.top() << ".." << ink.bottom();
            }
        }
    }
    Texts::LanguageIndex = savedLanguage;
}

} // namespace
