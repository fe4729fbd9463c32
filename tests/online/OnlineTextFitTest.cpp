// Every text of the online windows in every language: no text leaves its picture or the
// part of it the window shows, no text meets another text or a control, and a text drawn
// on a row, a badge or a bar stays inside it.
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/Qyv_FWindowParts.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "online/FChat.h"
#include "online/FServerInfo.h"
#include "online/FServerRead.h"
#include "online/Qyv_FAcc1.h"
#include "online/Qyv_FStat.h"
#include "online/Qyv_UWorldC.h"
#include "platform/PictureControl.h"
#include "support/OnlineServerFixture.h"
#include "support/SampleMember.h"
#include "support/ScriptedPresenter.h"
#include "support/TextInk.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// One text as a picture got it: both passes (shadow and face) of one string.
struct Written {
    // The string as passed to the canvas.
    QString text;
    // The position passed to the canvas; CheckPicture picks a text's band by this point.
    QPoint at;
    // The ink of both passes joined, in picture coordinates.
    QRect ink;
};

// A shape on a picture: a text written with its position inside `box` must keep its ink
// inside too (clear of the top and bottom border lines).
struct Band {
    // A row in picture coordinates. A text whose anchor lies in it must keep its ink one pixel
    // inside the top and bottom edges.
    QRect box;
};

struct PictureRules {
    std::vector<Band> bands;
    // Rectangles in picture coordinates that no ink may meet.
    std::vector<QRect> keepOut; // pictures no text may cover (flags)
};

// Records the texts written on every picture of a window.
class TextRecorder {
public:
    explicit TextRecorder(QWidget& window)
    {
        // Puts one listener on each picture. The listener holds references to the canvas and to
        // its vector in `texts_`; std::map keeps references valid as entries are added, so later
        // pictures do not move earlier vectors.
        for (platform::PictureControl* p : window.findChildren<platform::PictureControl*>()) {
            platform::Canvas& c = p->canvas();
            std::vector<Written>& out = texts_[p];
            c.setTextListener([&c, &out](int x, int y, const QString& text) {
                // Blank texts have no ink to check.
                if (text.trimmed().isEmpty())
                    return;
                const QRect ink = testsupport::CanvasTextInk(c.font, x, y, text);
                // The same text right after itself, with overlapping ink, is the second pass
                // (shadow then face), so it joins the entry before it.
                if (!out.empty() && out.back().text == text && out.back().ink.intersects(ink)) {
                    out.back().ink |= ink; // the second pass of the same text
                    return;
                }
                for (const Written& w : out)
                    if (w.text == text && w.ink == ink)
                        return; // the same text painted again
                out.push_back({text, QPoint(x, y), ink});
            });
        }
    }
    // The listeners hold references into this recorder, so they are removed before it goes.
    ~TextRecorder()
    {
        for (auto& [p, texts] : texts_)
            p->canvas().setTextListener(nullptr);
    }
    // Clearing before a tab is drawn leaves only that tab's fresh texts. Both functions use
    // operator[], so a picture never seen gives an empty list.
    void clear(platform::PictureControl* p) { texts_[p].clear(); }
    const std::vector<Written>& of(platform::PictureControl* p) { return texts_[p]; }

private:
    std::map<platform::PictureControl*, std::vector<Written>> texts_;
};

QRect InWindow(const QWidget* w, const QWidget* window)
{
    // The widget's rectangle in the window's coordinates.
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The controls a text must keep clear of, in window coordinates.
std::vector<std::pair<QString, QRect>> Controls(const QWidget& window)
{
    std::vector<std::pair<QString, QRect>> out;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Edits, combo boxes, buttons, spin boxes and GifAnimator count as controls.
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                             dynamic_cast<WindowParts::GifAnimator*>(w);
        // Hidden controls are skipped, and so are the inner parts of line edits, spin boxes and
        // combo boxes, so a compound control counts once, as its outer widget.
        if (!control || !w->isVisibleTo(&window) || qobject_cast<QLineEdit*>(w->parentWidget()) ||
            qobject_cast<QAbstractSpinBox*>(w->parentWidget()) || qobject_cast<QComboBox*>(w->parentWidget()))
            continue;
        // A control with no object name is named by its class.
        out.push_back({w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName(),
                       InWindow(w, &window)});
    }
    return out;
}

std::string Describe(const QString& text, const QRect& r)
{
    return "\"" + text.toStdString() + "\" at " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
           std::to_string(r.width()) + "x" + std::to_string(r.height());
}

// The checks on the texts of one picture.
void CheckPicture(const QWidget& window, platform::PictureControl* picture, const std::vector<Written>& texts,
                  const PictureRules& rules = {})
{
    SCOPED_TRACE(picture->objectName().toStdString());
    // The picture's top-left in window coordinates; it turns ink into window coordinates and back.
    const QPoint origin = picture->mapTo(&window, QPoint(0, 0));
    // The part of the picture the window shows.
    QRect shown = InWindow(picture, &window);
    // Cut by every ancestor up to the window, then by the window and by the canvas size, so a
    // picture clipped by a scroll area or by its parent is judged by what can be seen.
    for (const QWidget* a = picture->parentWidget(); a && a != &window; a = a->parentWidget())
        shown &= InWindow(a, &window);
    shown &= window.rect();
    shown &= QRect(origin, QSize(picture->canvas().width(), picture->canvas().height()));
    // Moved back to picture coordinates, where the ink is.
    const QRect area = shown.translated(-origin);
    const auto controls = Controls(window);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Written& t = texts[i];
        EXPECT_TRUE(area.contains(t.ink)) << Describe(t.text, t.ink) << " leaves the shown part "
                                          << Describe(QString(), area);
        // Each pair of texts is compared once, since j starts after i.
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(t.ink.intersects(texts[j].ink))
                << Describe(t.text, t.ink) << " meets " << Describe(texts[j].text, texts[j].ink);
        for (const auto& [name, box] : controls)
            EXPECT_FALSE(t.ink.translated(origin).intersects(box))
                << Describe(t.text, t.ink) << " meets the control " << name.toStdString();
        // Only the first band holding the anchor applies. For example, the band (10, 60, 682, 35)
        // spans rows 60 to 94, so the ink must lie within rows 61 to 93.
        for (const Band& b : rules.bands)
            if (b.box.contains(t.at)) {
                EXPECT_TRUE(b.box.adjusted(0, 1, 0, -1).contains(t.ink))
                    << Describe(t.text, t.ink) << " leaves its row " << Describe(QString(), b.box);
                break;
            }
        for (const QRect& k : rules.keepOut)
            EXPECT_FALSE(t.ink.intersects(k)) << Describe(t.text, t.ink) << " covers " << Describe(QString(), k);
    }
}

// The captions of labels and check boxes: inside their control, clear of the others.
void CheckCaptions(const QWidget& window)
{
    // Label captions must stay inside their label and clear of other captions and controls. Check
    // box captions are only checked to stay inside their box and are not compared with the rest.
    const auto controls = Controls(window);
    std::vector<std::pair<QString, QRect>> captions;
    for (QLabel* l : window.findChildren<QLabel*>()) {
        if (!l->isVisibleTo(&window) || l->text().trimmed().isEmpty())
            continue;
        const QRect ink = testsupport::LabelTextInk(*l);
        EXPECT_TRUE(l->rect().contains(ink)) << Describe(l->text(), ink) << " leaves its label";
        // Stored in window coordinates for the comparisons below.
        captions.push_back({l->text(), ink.translated(l->mapTo(&window, QPoint(0, 0)))});
    }
    for (QCheckBox* b : window.findChildren<QCheckBox*>()) {
        if (!b->isVisibleTo(&window) || b->text().isEmpty())
            continue;
        const QRect ink = testsupport::ButtonTextInk(*b, QStyle::SE_CheckBoxContents);
        EXPECT_TRUE(b->rect().contains(ink)) << Describe(b->text(), ink) << " leaves its check box";
    }
    for (std::size_t i = 0; i < captions.size(); ++i) {
        for (std::size_t j = i + 1; j < captions.size(); ++j)
            EXPECT_FALSE(captions[i].second.intersects(captions[j].second))
                << Describe(captions[i].first, captions[i].second) << " meets "
                << Describe(captions[j].first, captions[j].second);
        for (const auto& [name, box] : controls)
            EXPECT_FALSE(captions[i].second.intersects(box))
                << Describe(captions[i].first, captions[i].second) << " meets the control " << name.toStdString();
    }
}

// Count bands stacked downward. For example, Rows(10, 60, 682, 35, 9) starts them at y 60, 95,
// ..., 340.
std::vector<Band> Rows(int x, int top, int width, int height, int count)
{
    std::vector<Band> out;
    for (int i = 0; i < count; ++i)
        out.push_back({QRect(x, top + height * i, width, height)});
    return out;
}

class OnlineTextFitTest : public testsupport::OnlineServerFixture {
protected:
    void SetUp() override
    {
        // Builds one state for every language: game 431 with its group and server code, a chairman
        // whose 14 profile lines are cut from three sample lines to the editor's lengths, a saved
        // game, a login as AccountUser, and four world results plus four chat lines.
        ASSERT_NO_FATAL_FAILURE(OnlineServerFixture::SetUp());
        Settings::SetDefaultSettings();
        PointAddressesAt(*server);
        saved = Texts::LanguageIndex;
        GameState::CurrentGameId = 431;
        GameState::CurrentGroup = GameTables::GameGroupOf(431);
        Settings::ServerGameCode = T("sol431");
        // The chairman, with a profile whose lines are longer than their rows.
        auto boss = testsupport::SampleMember(T("Chairman12"), T("pass1"));
        boss.city = T("Novosibirsk");
        const QString lines[3] = {
            T("I play every evening after work and like the long games best of all, really"),
            T("Играю каждый вечер после работы и больше всего люблю долгие пасьянсы"),
            T("https://www.example.org/a/very/long/address/of/a/page/about/patience/games"),
        };
        // Each as long as the profile editor lets it be.
        const int longest[14] = {20, 20, 50, 20, 50, 50, 50, 50, 50, 50, 60, 50, 50, 50};
        for (int i = 0; i < 14; ++i)
            boss.info[i] = lines[i % 3].left(longest[i]);
        ASSERT_TRUE(server->store().addMember(boss));
        VardelinServer::GameRecord g;
        g.rating = 88.5;
        g.kon = 120;
        ASSERT_TRUE(server->store().saveGame(T("Chairman12"), T("sol431"), g));
        bool ok = false;
        Online::ServerLogin(account(), T("Chairman12"), T("pass1"), ok, Online::AccountUser);
        ASSERT_TRUE(ok);
        Online::OnlineState = 2;
        // The world list and the chat, with rows.
        for (int i = 0; i < 4; ++i) {
            Online::SubmitWorldResult(Settings::RatingServiceAddress, T("Player%1").arg(i), T("Oslo"), T("1-035"),
                                      T("W"), 100 + 10 * i, 431, T("10:00_01.01.2026_Vardelin"), T("-"), ok);
            ASSERT_TRUE(ok);
            // Chat lines straight into the store: the service numbers what it is sent itself.
            VardelinServer::WorldRow line;
            line.gid = Online::ChatListId;
            line.score = 10000 + i;
            line.nick = T("Player%1").arg(i);
            line.city = T("Oslo");
            line.country = T("1-035");
            line.r07 = T("W");
            line.r08 = T("4.0");
            line.r09 = T("10:00_01.01.2026_Vardelin");
            line.r10 = T("Good_game,_everyone!_Again?");
            ASSERT_GT(server->store().addWorldRow(line), 0);
        }
    }
    // Puts back the language and the online state that SetUp changed.
    void TearDown() override
    {
        Texts::LanguageIndex = saved;
        Online::OnlineState = 1;
        OnlineServerFixture::TearDown();
    }

    int saved = 0;
    testsupport::ScriptedPresenter presenter;
};

TEST_F(OnlineTextFitTest, AccountWindowTabsInEveryLanguage)
{
    for (int language = 0; language < 10; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        Texts::LanguageIndex = language;
        TFAcc1 f;
        // The window lays out and paints without appearing on screen. The recorder is attached
        // before FormShow, so the first drawing is caught.
        f.setAttribute(Qt::WA_DontShowOnScreen);
        TextRecorder texts(f);
        f.FormShow();
        f.show(); // lays the tabs out
        // Slot 0 is empty so a tab number indexes its tab directly, while the page index is tab -
        // 1.
        FAcc1::AccountTab* tabs[7] = {nullptr, f.MyAccount, f.Results, f.TopTen, f.Qyvs, f.AboutMe, f.Chairman};
        for (int tab = 1; tab <= 6; ++tab) {
            SCOPED_TRACE("tab " + std::to_string(tab));
            f.PageControl1->setCurrentIndex(tab - 1);
            texts.clear(tabs[tab]->ImageN);
            f.ShowTab(tab);
            PictureRules rules;
            // Tabs 2, 3, 5 and 6 get row bands, and tab 6 also gets its heading band over the top
            // 40 pixels. Tabs 1 and 4 are checked without bands.
            switch (tab) {
            case 2: rules.bands = Rows(10, 60, 682, 35, 9); break;
            case 3: rules.bands = Rows(10, 60, 682, 30, 11); break;
            case 5: rules.bands = Rows(260, 10, 440, 31, 14); break;
            case 6:
                rules.bands = Rows(260, 40, 440, 31, 12);
                rules.bands.push_back({QRect(0, 0, 702, 40)}); // the heading stays above the first row
                break;
            default: break;
            }
            const std::vector<Written>& written = texts.of(tabs[tab]->ImageN);
            EXPECT_FALSE(written.empty());
            CheckPicture(f, tabs[tab]->ImageN, written, rules);
            // Captions are checked once per language, on the first tab.
            if (tab == 1)
                CheckCaptions(f);
            // A profile line too long for its row keeps whole letters and ends in an ellipsis.
            if (tab >= 5) {
                // Tab 5 checks the logged-in user's profile and tab 6 checks AccountInfo.
                const Online::TInfo14& info = tab == 5 ? Online::AccountUser.Info : Online::AccountInfo;
                int cut = 0;
                for (const Written& w : written) {
                    // Profile lines are the texts drawn at x 300 or 301.
                    if (w.at.x() != 300 && w.at.x() != 301)
                        continue;
                    // A cut line ends in U+2026. Without it, the line must begin one of the 14
                    // fields, which means it was cut only at whole letters.
                    if (w.text.endsWith(QChar(0x2026))) {
                        ++cut;
                        bool prefix = false;
                        for (int row = 1; row <= 14; ++row)
                            prefix = prefix || FAcc1::Tab::InfoField(info, row).startsWith(w.text.chopped(1));
                        EXPECT_TRUE(prefix) << w.text.toStdString();
                    }
                }
                EXPECT_GT(cut, 0) << "no long profile line was cut";
            }
        }
    }
}

TEST_F(OnlineTextFitTest, StatisticsChatPassportAndWorldTopTenInEveryLanguage)
{
    for (int language = 0; language < 10; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        Texts::LanguageIndex = language;
        {
            SCOPED_TRACE("statistics");
            TFStat f;
            f.setAttribute(Qt::WA_DontShowOnScreen);
            TextRecorder texts(f);
            f.FormShow();
            PictureRules rules;
            for (int i = 0; i < 6; ++i) {
                // Each badge is listed before its bar, and CheckPicture applies only the first
                // band that holds a text's anchor, so a number drawn on the badge is held to the
                // badge.
                rules.bands.push_back({QRect(3, 37 * i + 4, 26, 26)}); // the number's badge
                rules.bands.push_back({QRect(10, 37 * i + 4, 408, 26)}); // the bar
            }
            EXPECT_FALSE(texts.of(f.ImageSG).empty());
            CheckPicture(f, f.ImageSG, texts.of(f.ImageSG), rules);
            // The second picture is checked without bands.
            CheckPicture(f, f.ImageV, texts.of(f.ImageV));
        }
        {
            SCOPED_TRACE("chat");
            TFormChat f;
            f.setAttribute(Qt::WA_DontShowOnScreen);
            TextRecorder texts(f);
            f.FormShow();
            PictureRules rules;
            for (int k = 1; k <= 10; ++k) {
                // Line k starts at y0 = 50 * (10 - k), so k = 10 starts at 0 and k = 1 at 450.
                // Each band is inset 2 pixels from the top of its 50, and each flag rectangle sits
                // 25 pixels below y0.
                const int y0 = 50 * (10 - k);
                rules.bands.push_back({QRect(0, y0 + 2, 700, 46)});
                rules.keepOut.push_back(QRect(23, y0 + 25, 14, 12)); // the flag
            }
            EXPECT_GE(texts.of(f.Image2).size(), 12u);
            CheckPicture(f, f.Image2, texts.of(f.Image2), rules);
        }
        {
            SCOPED_TRACE("passport");
            TFormServerInfo f;
            f.setAttribute(Qt::WA_DontShowOnScreen);
            // Only the captions of the passport window are checked, so no recorder is attached.
            f.FormShow();
            f.show();
            CheckCaptions(f);
        }
        {
            SCOPED_TRACE("world top ten");
            TFormServerRead f;
            f.setAttribute(Qt::WA_DontShowOnScreen);
            TextRecorder texts(f);
            f.FormShow();
            EXPECT_FALSE(texts.of(f.Image2).empty());
            CheckPicture(f, f.Image2, texts.of(f.Image2));
        }
    }
}

} // namespace
