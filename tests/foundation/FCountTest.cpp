/*
 * Checks the score window, whose data comes from static FCount copies and live GameState counters.
 * Each layout picks rows from these values, and the font sizes for the name and row labels are
 * chosen through width callbacks that the tests script. Further tests cover trimming of the stored
 * name, the outcome lines, and result text drawn apart from other text in every language.
 * ShowScoreWindow runs the current group's result routine and shows the dialog through a
 * presenter. The fixture resets the game state and sets distinct counter values before each test,
 * and clears the routines of groups 1 to 5 afterwards.
 */
#include "foundation/DrawHelpers.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/QyvCardsButton.h"
#include "platform/PictureControl.h"
#include "foundation/Qyv_FCount.h"
#include "foundation/Texts.h"
#include "tests/support/ScriptedPresenter.h"

#include <gtest/gtest.h>
#include <map>

namespace {

class ScoreWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GameState::ResetGameState();
        Texts::LanguageIndex = 0;
        // Each counter gets a distinct value, so a row showing 2 or 9 tells whether it came from
        // FCount::CountPasses or GameState::PassCount.
        FCount::CountRound = 3;
        FCount::CountScoreBefore = -40;
        FCount::CountPasses = 2;
        FCount::CountGameScore = 57;
        FCount::CountCardsLeft = 11;
        FCount::CountExtra = 4;
        GameState::PassCount = 9;
        GameState::MoveCounter = 88;
    }
    void TearDown() override
    {
        // Clears the routines of groups 1 to 5 so no later test runs the lambdas set here.
        for (int g = 1; g <= 5; ++g)
            FCount::SetGameResultRoutine(g, nullptr);
    }
};

using Rows = std::vector<std::pair<const char*, int>>;

TEST_F(ScoreWindowTest, LeftBoardRowsOfEveryLayout)
{
    const std::map<int, Rows> expected = {
        {0, {{"Round: ", 3}, {"Score:", -40}, {"L-Cards:", 11}, {"L-Packs:", 4}}},
        {1, {{"Round: ", 3}, {"Score:", -40}, {"Bullet:", 2}, {"Moves:", 57}, {"L-Cards:", 11}}},
        {2, {{"Round: ", 3}, {"Score:", -40}, {"Bullet:", 2}, {"Moves:", 57}, {"L-Cards:", 11}, {"L-Packs:", 4}}},
        {3, {{"Round: ", 3}, {"Score:", -40}, {"Moves:", 57}}},
        {4, {{"Round: ", 3}, {"Score:", -40}, {"L-Cards:", 11}}},
        {5, {{"Round: ", 3}, {"Score:", -40}, {"Moves:", 57}, {"L-Cards:", 11}, {"L-Packs:", 4}}},
        // 6..8 read the live table counters, not the copies.
        {6, {{"Round: ", 3}, {"Score:", -40}, {"Bullet:", 9}, {"L-Cards:", 11}}},
        {7, {{"Round: ", 3}, {"Score:", -40}, {"Moves:", 88}, {"L-Cards:", 11}}},
        {8, {{"Round: ", 3}, {"Score:", -40}, {"Bullet:", 9}, {"Moves:", 88}, {"L-Cards:", 11}}},
        {9, {}},
        {255, {}},
    };
    // Layouts 9 and 255 are expected to give no rows at all.
    for (const auto& [layout, rows] : expected) {
        FCount::CountLayout = layout;
        const auto got = FCount::LeftBoardRows();
        // Stops at a count mismatch, so the loop below never indexes past the returned rows.
        ASSERT_EQ(got.size(), qsizetype(rows.size())) << "layout " << layout;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(got[qsizetype(i)].label, QString::fromUtf8(rows[i].first)) << "layout " << layout << " row " << i;
            EXPECT_EQ(got[qsizetype(i)].value, rows[i].second) << "layout " << layout << " row " << i;
        }
    }
}

TEST_F(ScoreWindowTest, NameHeightStepsDownUntilItFits)
{
    // Sizes 23, 21, 19, 17 and 15 are tried in that order: the first whose width is at most 135 is
    // chosen, and 15 when none fits.
    struct Case {
        std::map<int, int> widths; // size -> width of the name
        int expected;
    };
    const Case cases[] = {
        {{{23, 135}, {21, 120}}, 23},                                  // exactly 135 fits
        {{{23, 136}, {21, 135}}, 21},
        {{{23, 200}, {21, 180}, {19, 150}, {17, 130}}, 17},
        {{{23, 300}, {21, 280}, {19, 260}, {17, 240}, {15, 220}}, 15}, // never fits: the last step
    };
    for (const Case& c : cases) {
        std::vector<int> asked;
        const int size = FCount::NameFontSize([&](int s) {
            asked.push_back(s);
            const auto it = c.widths.find(s);
            // A size missing from the map measures 0, which would fit, so stepping past the sizes
            // a case lists would show up as a wrong result.
            return it == c.widths.end() ? 0 : it->second;
        });
        EXPECT_EQ(size, c.expected);
        // No more than five sizes are measured.
        EXPECT_LE(asked.size(), 5u);
    }
}

TEST_F(ScoreWindowTest, RowLabelShrinksOnlyWhenItWouldRunIntoItsValue)
{
    // Widths of "General:" at 23 and 21 in the board's font, and of the value.
    struct Case {
        // Label and value fit together at 23 while their widths add up to at most 133: 82 + 51 =
        // 133 stays at 23, and 82 + 52 = 134 steps down to 21.
        int label23, label21, value, expected;
    } cases[] = {
        {82, 74, 51, 23}, // "General:" beside 4800: 1 pixel apart, nothing shrinks
        {82, 74, 52, 21}, // touching: one step down
        {82, 74, 57, 21},
        {60, 55, 73, 23},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FCount::RowLabelSize([&](int s) { return s == 23 ? c.label23 : c.label21; }, c.value), c.expected)
            << c.label23 << " + " << c.value;
}

TEST_F(ScoreWindowTest, NameLosesTrailingBlanksOnly)
{
    // Only trailing blanks go: an all-blank name becomes empty and a leading space stays.
    const std::pair<QString, QString> cases[] = {
        {QString(20, QLatin1Char(' ')), QString()},
        {QStringLiteral("Ann                 "), QStringLiteral("Ann")},
        {QStringLiteral(" Ann Lee"), QStringLiteral(" Ann Lee")},
    };
    for (const auto& [stored, shown] : cases) {
        FCount::CountPlayerName = stored;
        EXPECT_EQ(FCount::BoardName(), shown);
    }
}

TEST_F(ScoreWindowTest, OutcomeLinesFollowTheEndOfTheGame)
{
    struct Case {
        int over, won;
        const char* first;
    };
    // While the game is not over the first line is "Solitaire", whether or not it was won; once it
    // is over, winning gives "Victory!!!" and losing gives "Lose!".
    const Case cases[] = {{0, 0, "Solitaire"}, {0, 1, "Solitaire"}, {1, 1, "Victory!!!"}, {1, 0, "Lose!"}};
    for (const Case& c : cases) {
        GameState::GameOver = c.over;
        GameState::GameWon = c.won;
        const QStringList lines = FCount::OutcomeLines();
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], QString::fromUtf8(c.first));
        if (!c.over) {
            EXPECT_EQ(lines[1], QStringLiteral("is unfinished..."));
        }
    }
}

// The two result lines ("Проигрыш!" over "Не сошёлся!", "Solitaire" over "is
// unfinished...") never meet each other or the score row under them, in any language.
TEST_F(ScoreWindowTest, ResultLinesStayApartInEveryLanguage)
{
    // One drawn text together with its ink rectangle at the position where it was drawn.
    struct Written {
        QString text;
        QRect ink;
    };
    const std::pair<int, int> ends[] = {{0, 0}, {1, 1}, {1, 0}};
    for (int language = 0; language < 10; ++language) {
        Texts::LanguageIndex = language;
        for (const auto& [over, won] : ends) {
            GameState::GameOver = over;
            GameState::GameWon = won;
            // A fresh form is built for each language and ending.
            TFormCount form;
            std::vector<Written> texts;
            platform::Canvas& c = form.Image2->canvas();
            // Records every non-empty text drawn on Image2, with its ink shifted to the drawing
            // position.
            c.setTextListener([&](int x, int y, const QString& text) {
                if (!text.isEmpty())
                    texts.push_back({text, DrawHelpers::TextInk(text, c).translated(x, y)});
            });
            form.FormShow();
            // The listener is removed before texts and c, which it captures by reference, go out
            // of scope.
            c.setTextListener(nullptr);
            const QStringList lines = FCount::OutcomeLines();
            // Besides the two outcome lines, at least one score row is drawn.
            ASSERT_GE(texts.size(), 3u);
            const Written& first = texts[0];
            ASSERT_EQ(first.text, lines[0]);
            for (std::size_t i = 1; i < texts.size(); ++i)
                EXPECT_FALSE(first.ink.intersects(texts[i].ink))
                    << "\"" << first.text.toStdString() << "\" meets \"" << texts[i].text.toStdString()
                    << "\" in language " << language;
            // The second line is checked only when it has text.
            if (!lines[1].isEmpty()) {
                ASSERT_EQ(texts[1].text, lines[1]);
                for (std::size_t i = 2; i < texts.size(); ++i)
                    EXPECT_FALSE(texts[1].ink.intersects(texts[i].ink))
                        << "\"" << texts[1].text.toStdString() << "\" meets \"" << texts[i].text.toStdString()
                        << "\" in language " << language;
            }
        }
    }
    // Restores language 0 for the tests that follow.
    Texts::LanguageIndex = 0;
}

// Set by the result routines; the lambdas capture nothing, so they write this global instead.
int calledGroup = 0;

TEST_F(ScoreWindowTest, ShowRunsOnlyTheCurrentGroupsResultRoutine)
{
    FCount::SetGameResultRoutine(1, [] { calledGroup = 1; });
    FCount::SetGameResultRoutine(2, [] { calledGroup = 2; });
    FCount::SetGameResultRoutine(3, [] { calledGroup = 3; });
    FCount::SetGameResultRoutine(4, [] { calledGroup = 4; });
    FCount::SetGameResultRoutine(5, [] { calledGroup = 5; });
    // Groups 0 and 6 lie outside 1 to 5 and are not stored, so their -1 never shows up.
    FCount::SetGameResultRoutine(0, [] { calledGroup = -1; });  // ignored
    FCount::SetGameResultRoutine(6, [] { calledGroup = -1; });  // ignored
    for (const auto& game : GameTables::Games) {
        GameState::CurrentGameId = game.code;
        GameState::CurrentGroup = game.group;
        calledGroup = 0;
        // A fresh presenter for each game, so it records exactly the one dialog shown.
        testsupport::ScriptedPresenter presenter;
        ShowScoreWindow();
        EXPECT_EQ(calledGroup, game.group) << game.name;
        ASSERT_EQ(presenter.dialogs.size(), 1);
        EXPECT_EQ(presenter.dialogs[0], QStringLiteral("FormCount"));
    }
    // A group outside 1..5 runs nothing and still shows the window.
    GameState::CurrentGroup = 0;
    calledGroup = 0;
    testsupport::ScriptedPresenter presenter;
    ShowScoreWindow();
    EXPECT_EQ(calledGroup, 0);
}

TEST_F(ScoreWindowTest, TitleNamesTheGameAndOkCloses)
{
    // The fifth entry of the games table, with its code and group set as current.
    const auto& game = GameTables::Games[4];
    GameState::CurrentGameId = game.code;
    GameState::CurrentGroup = game.group;
    testsupport::ScriptedPresenter presenter;
    int result = -1;
    // The presenter hands the shown dialog to this callback and uses its return value as the
    // dialog's result.
    presenter.onDialog = [&](QDialog& d) {
        auto& form = dynamic_cast<TFormCount&>(d);
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Info - ") + QString::fromUtf8(game.name));
        // The boards take the size of their pictures.
        EXPECT_GT(form.Image1->canvas().width(), 0);
        // Clicking Button1 accepts the dialog, so its result is QDialog::Accepted.
        form.Button1->click();
        result = form.result();
        return result;
    };
    ShowScoreWindow();
    EXPECT_EQ(result, QDialog::Accepted);
}

} // namespace
