// Every game's info panel and the score window's boards in every language at the smallest
// and the largest window size: a label never runs into its number, no line meets another
// and no text leaves its table or board.
#include "support/ScriptedPresenter.h"
#include "support/TextInk.h"

#include "foundation/CardPictures.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/Layout.h"
#include "foundation/Qyv_FCount.h"
#include "foundation/Settings.h"
#include "foundation/Shuffle.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "games/group1/Qyv_Help2_1.h"
#include "games/group2/Group2.h"
#include "games/group3/Group3.h"
#include "games/group4/Group4.h"
#include "games/group5/Group5.h"
#include "platform/PictureControl.h"
#include "platform/Seams.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <vector>

namespace {

using namespace GameState;

// One text as the panel wrote it: both passes (shadow and face) of one string.
struct Written {
    QString text;
    // Union of the ink boxes of both passes in canvas pixels. The checks compare these boxes and
    // never the drawing positions.
    QRect ink;
};

// Each test gets a fresh TTableSurface, published as the global Form1, with sound off, both deck
// numbers at zero and sleeps that return at once. TearDown puts the globals back.
class InfoPanelFitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Sound, move mode and language are kept here and restored in TearDown, because the tests
        // below step the language through all ten indexes.
        saved = {Settings::SoundOn, Settings::MoveMode, Texts::LanguageIndex};
        Settings::SoundOn = false;
        Settings::FaceDeckNo = 0;
        Settings::BackDeckNo = 0;
        platform::SeamOverrides o;
        // The sleep seam does nothing, so any pause that dealing or drawing asks for costs no
        // time.
        o.sleepMs = [](int) {};
        platform::setSeamOverridesForTest(o);
        window = std::make_unique<TTableSurface>();
        // Size and Panel reach the table picture only through Form1, so it must point at the
        // window before either runs.
        Form1 = window.get();
    }
    void TearDown() override
    {
        // Form1 is cleared before the window is destroyed, so the global never points at a freed
        // window.
        Form1 = nullptr;
        window.reset();
        platform::setSeamOverridesForTest({});
        SetShuffleSeedForTest(std::nullopt);
        // The zoom goes back to 760 x 500 at scale 1, the smaller of the two sizes tested.
        ApplyZoomForTest(760, 500, 1.0, true);
        ResetGameState();
        // The background is dropped so that a later test does not inherit one sized for this
        // test's window.
        CardPictures::TableBackground = QImage();
        Settings::SoundOn = saved.sound;
        Settings::MoveMode = saved.mode;
        Texts::LanguageIndex = saved.language;
    }

    // The zoom is applied first, then the client size. Then comes a plain green background of
    // exactly w x h, then the card faces and backs are reloaded under the new settings. Last, the
    // table picture is given the same pixel size, so the text's "inside" is measured against the
    // real window area.
    void Size(int w, int h, double zoom)
    {
        ApplyZoomForTest(w, h, zoom, true);
        Form1->SetClientSize(w, h);
        CardPictures::TableBackground = QImage(w, h, QImage::Format_RGB32);
        CardPictures::TableBackground.fill(QColor(0x30, 0xA0, 0x50));
        CardPictures::LoadCardFaces();
        CardPictures::LoadCardBacks();
        Form1->ImageStol->setPictureSize(w, h);
    }

    // Picks the group's new-deal routine. Any group other than 1 to 4 falls through to group 5.
    static void Deal(int group)
    {
        switch (group) {
        case 1: Group1::NewDeal1(true); break;
        case 2: Group2::NewDeal2(true); break;
        case 3: Group3::NewDeal3(true); break;
        case 4: Group4::NewDeal4(true); break;
        default: Group5::NewDeal5(true); break;
        }
    }
    // Same choice for the info panel routine: groups 1 to 4 by number, every other value to group
    // 5.
    static void DrawPanel(int group)
    {
        switch (group) {
        case 1: Group1::DrawInfoPanel1(); break;
        case 2: Group2::DrawInfoPanel2(); break;
        case 3: Group3::DrawInfoPanel3(); break;
        case 4: Group4::DrawInfoPanel4(); break;
        default: Group5::DrawInfoPanel5(); break;
        }
    }

    // The panel of the dealt game, text by text in the order written.
    std::vector<Written> Panel(int group)
    {
        std::vector<Written> out;
        platform::Canvas& c = Form1->ImageStol->canvas();
        // Every string the canvas draws reaches this listener with its drawing point. Its ink box
        // is measured with the font the canvas holds at that moment.
        c.setTextListener([&](int x, int y, const QString& text) {
            const QRect ink = testsupport::CanvasTextInk(c.font, x, y, text);
            // A text equal to the previous one whose box overlaps it counts as its second pass, so
            // the two boxes merge. The same string drawn again without overlap stays a separate
            // entry.
            if (!out.empty() && out.back().text == text && out.back().ink.intersects(ink))
                out.back().ink |= ink; // the second pass of the same text
            else
                out.push_back({text, ink});
        });
        DrawPanel(group);
        // The listener captures out by reference, so it must be gone before out leaves scope and
        // before anything else draws.
        c.setTextListener(nullptr);
        return out;
    }

    struct {
        bool sound;
        int mode, language;
    } saved{};
    std::unique_ptr<TTableSurface> window;
    testsupport::ScriptedPresenter presenter;
};

// Label and number pairs (a label followed by its number) with the number of pairs found.
int CheckLabelsClearTheirNumbers(const std::vector<Written>& texts)
{
    // Only a whole text of digits with an optional leading minus counts as a number. "12" and "-5"
    // match; "12 pts" and "" do not.
    static const QRegularExpression number(QStringLiteral("^-?\\d+$"));
    int pairs = 0;
    // Starting at 1 gives each text a predecessor. A pair is a number right after a non-number:
    // "Score", "-20", "3" yields one pair, and the 3 is skipped because "-20" before it is itself
    // a number.
    for (std::size_t i = 1; i < texts.size(); ++i) {
        if (!number.match(texts[i].text).hasMatch() || number.match(texts[i - 1].text).hasMatch())
            continue;
        const Written& label = texts[i - 1];
        const Written& value = texts[i];
        ++pairs;
        // The label's box grows by one pixel on each side, so the label and its number need at
        // least one clear pixel column between them. A label ending at x = 9 fails against a
        // number starting at x = 10, but passes against one starting at x = 11.
        EXPECT_FALSE(label.ink.adjusted(-1, -1, 1, 1).intersects(value.ink))
            << label.text.toStdString() << " " << label.ink.x() << "," << label.ink.y() << " " << label.ink.width()
            << "x" << label.ink.height() << " meets " << value.text.toStdString() << " " << value.ink.x() << ","
            << value.ink.y() << " " << value.ink.width() << "x" << value.ink.height();
    }
    // Callers use the count to demand that pairs were found at all, or an exact number of them.
    return pairs;
}

std::string Where(const Written& t)
{
    return t.text.toStdString() + " at " + std::to_string(t.ink.x()) + "," + std::to_string(t.ink.y()) + " "
        + std::to_string(t.ink.width()) + "x" + std::to_string(t.ink.height());
}

// Every text whole inside Area, and no two texts sharing a pixel (a label and its number
// keep their own wider gap above).
void CheckTextsApartAndInside(const std::vector<Written>& texts, const QRect& area)
{
    // The area must contain each box whole. Each pair of texts is checked once, without the
    // one-pixel margin, so boxes that only touch still pass here.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(area.contains(texts[i].ink)) << Where(texts[i]) << " leaves " << area.width() << "x"
                                                 << area.height();
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].ink.intersects(texts[j].ink)) << Where(texts[i]) << " meets " << Where(texts[j]);
    }
}

TEST_F(InfoPanelFitTest, PanelTextsFitTheTableInAnyGameLanguageOrSize)
{
    // Games that show their counters elsewhere or not at all.
    const std::set<int> noPanel = {12, 405, 406, 17};
    struct SizeCase {
        int w, h;
        double zoom;
    };
    // The smallest window at zoom 1, and the same window doubled at zoom 2.
    for (const SizeCase s : {SizeCase{760, 500, 1.0}, SizeCase{1520, 1000, 2.0}}) {
        Size(s.w, s.h, s.zoom);
        for (const GameTables::GameInfo& g : GameTables::Games) {
            // State is reset per game so the counters of one deal cannot leak into the next panel.
            ResetGameState();
            ApplyZoomForTest(s.w, s.h, s.zoom, true); // the card size again
            CurrentGameId = g.code;
            CurrentGroup = g.group;
            // A fixed seed gives each game the same cards on every run, so a failure can be
            // reproduced.
            SetShuffleSeedForTest(7);
            // Each game is dealt once in language 0. Only the panel is redrawn in each language,
            // so all ten languages show the same counters.
            Texts::LanguageIndex = 0;
            Deal(g.group);
            for (int language = 0; language < 10; ++language) {
                SCOPED_TRACE(QStringLiteral("%1 (%2) in language %3 at %4 x %5")
                                 .arg(QString::fromLatin1(g.name))
                                 .arg(g.code)
                                 .arg(language)
                                 .arg(s.w)
                                 .arg(s.h)
                                 .toStdString());
                Texts::LanguageIndex = language;
                const std::vector<Written> texts = Panel(g.group);
                const int pairs = CheckLabelsClearTheirNumbers(texts);
                // The games in noPanel may write no pair at all; every other game must write at
                // least one label followed by its number.
                if (!noPanel.count(g.code)) {
                    EXPECT_GT(pairs, 0) << "no label and number written";
                }
                // The whole window is the bound, so a panel text may sit anywhere on the table but
                // not past its edge.
                CheckTextsApartAndInside(texts, QRect(0, 0, s.w, s.h));
            }
        }
    }
}

TEST_F(InfoPanelFitTest, ScoreWindowTextsFitTheirBoardsInAnyLanguage)
{
    // Wide values and a long name: the most every row holds in play.
    FCount::CountPlayerName = QStringLiteral("Maximilian Wolkowsky");
    // Each counter gets a value as wide as its row allows, such as a five-digit negative score, so
    // the longest numbers are the ones measured.
    FCount::CountRound = 255;
    FCount::CountPasses = 255;
    FCount::CountScoreBefore = -99999;
    FCount::CountDealScore = -99999;
    FCount::CountTotal = -99999;
    FCount::CountCardsLeft = 104;
    FCount::CountExtra = 8;
    FCount::CountGameScore = 9999;
    PassCount = 255;
    MoveCounter = 9999;
    CurrentGameId = 431;
    // The long name and the -99999 scores must reach the boards exactly as set here.
    CurrentGroup = 0; // no result routine: the fields stay as set
    TFormCount& form = FormCount();
    std::vector<Written> left, right;
    // Unlike Panel, this listener never merges repeated strings. Each drawing call becomes its own
    // entry.
    auto listen = [](platform::Canvas& c, std::vector<Written>& out) {
        c.setTextListener([&c, &out](int x, int y, const QString& text) {
            out.push_back({text, testsupport::CanvasTextInk(c.font, x, y, text)});
        });
    };
    listen(form.Image1->canvas(), left);
    listen(form.Image2->canvas(), right);
    struct Outcome {
        int over, won;
    };
    for (int language = 0; language < 10; ++language) {
        Texts::LanguageIndex = language;
        // Layouts 0 to 8, each with a game still running, a won game and a lost game.
        for (int layout = 0; layout <= 8; ++layout)
            for (const Outcome o : {Outcome{0, 0}, Outcome{1, 1}, Outcome{1, 0}}) {
                SCOPED_TRACE(QStringLiteral("language %1, layout %2, over %3, won %4")
                                 .arg(language)
                                 .arg(layout)
                                 .arg(o.over)
                                 .arg(o.won)
                                 .toStdString());
                FCount::CountLayout = layout;
                GameOver = o.over;
                GameWon = o.won;
                // Both lists are emptied before each showing, so only this showing's texts are
                // checked.
                left.clear();
                right.clear();
                form.FormShow();
                EXPECT_GT(CheckLabelsClearTheirNumbers(left), 0);
                // The right board must write exactly two label and number pairs in every language,
                // layout and outcome.
                EXPECT_EQ(CheckLabelsClearTheirNumbers(right), 2);
                const platform::Canvas& a = form.Image1->canvas();
                const platform::Canvas& b = form.Image2->canvas();
                CheckTextsApartAndInside(left, QRect(0, 0, a.width(), a.height()));
                CheckTextsApartAndInside(right, QRect(0, 0, b.width(), b.height()));
            }
    }
    // The listeners capture left and right by reference, so they are removed before those vectors
    // go out of scope.
    form.Image1->canvas().setTextListener(nullptr);
    form.Image2->canvas().setTextListener(nullptr);
}

} // namespace
