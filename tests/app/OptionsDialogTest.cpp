// The options dialog driven as the player drives it: every change takes effect at once.
#include "OptionsDialogFixture.h"

#include "app/Qyv_FOptions.h"
#include "app/WindowSize.h"
#include "foundation/CardPictures.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/Language.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"
#include "platform/ProgramFolder.h"
#include "support/RecordingSoundSink.h"
#include "support/ResourceBundle.h"
#include "support/ScriptedPresenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class OptionsDialog : public OptionsDialogFixture {
protected:
    void SetUp() override
    {
        // A fatal failure here skips the test body, so the program folder is never pointed into a
        // temporary directory that could not be made.
        ASSERT_TRUE(dir.isValid());
        // The program folder is set first and created on the next line. Everything the dialog
        // reads is in place before OpenDialog, so its controls start from these values.
        platform::setProgramFolderForTest(dir.path() + QStringLiteral("/prog"));
        // Only an empty "prog" folder is made, so the card and background libraries count as
        // missing. Only the bundle test further down places files there.
        QDir(dir.path()).mkdir(QStringLiteral("prog"));
        GameState::ResetGameState();
        Settings::SetDefaultSettings();
        Texts::LanguageIndex = 0;
        GameState::CurrentGameId = 431;
        GameState::MenuActive = 1;
        // The full-screen case below derives its scales from this area: 1920 / 760 across and 1040
        // / 500 = 2.08 down.
        WindowSize::SetScreenAreaForTest(QRect(0, 0, 1920, 1040));
        OpenDialog();
    }
    void TearDown() override
    {
        // The dialog is closed before the screen area and program folder overrides are reset to
        // empty values, so later suites see neither.
        CloseDialog();
        WindowSize::SetScreenAreaForTest({});
        Texts::LanguageIndex = 0;
        platform::setProgramFolderForTest({});
    }
    // Shorthand for the open dialog. It is valid only between OpenDialog in SetUp and CloseDialog
    // in TearDown.
    TFormOptions& f() { return *FormOptions; }
};

// Returns a combo box's item texts in order, so a whole list is compared in one expectation. An
// empty box gives an empty list.
QStringList entries(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

} // namespace

// Every case fills the list for a w x h screen. Average window 1 gives a 990 x 650 table in a
// later test, and the 989 x 1200 case, one pixel narrower, is expected to lose that entry.
TEST_F(OptionsDialog, WindowSizeListKeepsOnlyTheSizesThatFitTheScreen)
{
    // The English captions of the five entries, in list order.
    const QString s = QStringLiteral("Small window"), fs = QStringLiteral("Full screen"),
                  a1 = QStringLiteral("Average window 1"), a2 = QStringLiteral("Average window 2"),
                  l = QStringLiteral("Large window");
    const struct {
        int w, h;
        QStringList expected;
    } cases[] = {
        {1280, 1024, {s, fs, a1}},
        {1366, 768, {s, fs, a1}},
        {1024, 768, {s, fs, a1}},
        {800, 600, {s, fs}},
        {989, 1200, {s, fs}},
        {1920, 1080, {s, fs, a1, a2, l}},
        {1520, 1019, {s, fs, a1, a2}},
    };
    for (const auto& c : cases) {
        // FillOptionControls rebuilds the entries. ApplyLanguage then names them, so the
        // comparison has to come after both calls.
        Options::FillOptionControls(c.w, c.h);
        Language::ApplyLanguage();
        EXPECT_EQ(entries(f().ComboBoxWSize), c.expected) << c.w << "x" << c.h;
    }
    // A German switch renames only the entries that exist.
    Options::FillOptionControls(1024, 768);
    // Index 2 of the language list is German. Selecting it through the control runs the change
    // handler, as a player's choice would.
    f().ComboBoxLan->setCurrentIndex(2);
    ASSERT_EQ(f().ComboBoxWSize->count(), 3);
    // WindowSizeNames is indexed [entry][language], so [2][2] is the third entry's German name.
    EXPECT_EQ(f().ComboBoxWSize->itemText(2), Texts::WindowSizeNames[2][2]);
}

TEST_F(OptionsDialog, LanguageSwitchRenamesEveryCaptionButKeepsTheStoredEntries)
{
    // The language is chosen through the combo box, not by writing LanguageIndex, so the handler
    // is exercised. The assertion confirms that the handler stored the index.
    f().ComboBoxLan->setCurrentIndex(2);
    ASSERT_EQ(Texts::LanguageIndex, 2);
    // Column 2 of every [item][language] text table holds the German strings checked below.
    const int de = 2;
    EXPECT_EQ(f().windowTitle(), Texts::TxtOptions[de]);
    EXPECT_EQ(f().PageControl1->tabText(0), Texts::TxtTabGeneral[de]);
    EXPECT_EQ(f().PageControl1->tabText(4), Texts::TxtTabBG[de]);
    EXPECT_EQ(f().GroupBox1->title(), Texts::TxtMultimedia[de]);
    EXPECT_EQ(f().RadioGroup2->title(), Texts::TxtControl[de]);
    EXPECT_EQ(f().RadioGroup2->Item(2)->text(), Texts::MoveModeNames[2][de]);
    EXPECT_EQ(f().RadioGroup3->Item(1)->text(), Texts::BackModeNames[1][de]);
    EXPECT_EQ(f().CheckBoxCur->text(), Texts::TxtYellowCursor[de]);
    // The game list is shifted by one against GameNames: list entry 49 shows GameNames[50].
    EXPECT_EQ(f().ComboBoxSol->itemText(49), Texts::GameNames[50][de]);
    EXPECT_EQ(f().ComboBox1->itemText(47), Texts::FaceDeckNames[47][de]);
    EXPECT_EQ(f().ComboBox2->itemText(12), Texts::BackDeckNames[12][de]);
    EXPECT_EQ(f().ComboBoxBG1->itemText(9), Texts::BackgroundNames[9][de]);
    EXPECT_EQ(f().ComboBoxBG2->itemText(6), Texts::BackgroundColorNames[6][de]);
    EXPECT_EQ(f().Label2->text(), Texts::TxtScalePercent[de]);
    // Label1 gets its text through Texts::Shown rather than the raw table string.
    EXPECT_EQ(f().Label1->text(), Texts::Shown(Texts::TxtFontsAttention[de]));
    // The download tooltip is the translated word, a space, and the library file name, which stays
    // fixed.
    EXPECT_EQ(f().ButtonDLLCardsB_2->toolTip(), Texts::TxtDownload[de] + QStringLiteral(" QyvCards07B.dll"));
    // Stored entries and captions that stay as they are in every language.
    EXPECT_EQ(f().ComboBoxLan->itemText(1), QStringLiteral("Русский"));
    EXPECT_EQ(f().ComboBoxFont->itemText(3), QStringLiteral("Особый шрифт 2"));
    EXPECT_EQ(f().ButtonDLLCardsA_1->text(), QStringLiteral("QyvCards06A"));
    // The selections survive the renaming, and no list handler ran.
    EXPECT_EQ(f().ComboBoxSol->currentIndex(), 0);
    EXPECT_EQ(f().ComboBox1->currentIndex(), Settings::FaceDeckNo);
    EXPECT_TRUE(presenter.messages.empty());

    // Switching back to English checks that the renaming also works in reverse.
    f().ComboBoxLan->setCurrentIndex(0);
    EXPECT_EQ(f().PageControl1->tabText(0), QStringLiteral("General"));
}

TEST_F(OptionsDialog, GameListSetsGameServerCodeAndGroup)
{
    // Each case gives a list entry, the game code it selects, the expected group and the server
    // code. A group of 0 skips the fixed-group check, and only agreement with GameGroupOf is
    // tested.
    const struct {
        int entry, code, group;
        const char* server;
    } cases[] = {
        {42, 17, 5, "soluq"}, {1, 71, 1, "solvd"}, {15, 19, 2, "soltu"},
        {31, 18, 4, "solbo"}, {32, 12, 3, "solpg"}, {49, 442, 0, "sol442"},
    };
    for (const auto& c : cases) {
        // Each selection goes through the control, so the game-list handler sets all three values.
        f().ComboBoxSol->setCurrentIndex(c.entry);
        EXPECT_EQ(GameState::CurrentGameId, c.code) << c.entry;
        // Entry 49 selects game 442, whose server code is "sol" followed by that number.
        EXPECT_EQ(Settings::ServerGameCode, QString::fromLatin1(c.server)) << c.entry;
        EXPECT_EQ(GameState::CurrentGroup, GameTables::GameGroupOf(c.code)) << c.entry;
        if (c.group) {
            EXPECT_EQ(GameState::CurrentGroup, c.group) << c.entry;
        }
    }
    // GameNameOf fills name for the current game, which after the loop is 442 from the last case.
    QString name;
    GameTables::GameNameOf(name);
    // The table window's title follows the game: the product name, " - ", and then the game's
    // name.
    EXPECT_EQ(surface->windowTitle(), Texts::Tx(Texts::ProductNames) + QStringLiteral(" - ") + name);
}

TEST_F(OptionsDialog, WindowSizeResizesTheTableAndTheCards)
{
    // Each case gives a list entry, the table and card sizes it yields, the classic card mode and
    // the size hint shown as the tooltip.
    const struct {
        int entry;
        int width, height, cardW, cardH, mode;
        const char* hint;
    } cases[] = {
        {2, 990, 650, 92, 125, 0, "990 x 650"},
        {3, 1290, 850, 121, 163, 0, "1290 x 850"},
        {4, 1520, 1000, 146, 198, 2, "1520 x 1000"},
        {0, 760, 500, 71, 96, 1, "760 x 500"},
    };
    for (const auto& c : cases) {
        f().ComboBoxWSize->setCurrentIndex(c.entry);
        // Settings::WindowSize is the list entry plus one. For example, entry 2 stores 3 and gives
        // a 990 x 650 table with 92 x 125 cards.
        EXPECT_EQ(Settings::WindowSize, c.entry + 1);
        EXPECT_EQ(Scaling::TableWidth, c.width) << c.entry;
        EXPECT_EQ(Scaling::TableHeight, c.height) << c.entry;
        EXPECT_EQ(surface->ClientWidth(), c.width) << c.entry;
        EXPECT_EQ(GameState::CardWidth, c.cardW) << c.entry;
        EXPECT_EQ(GameState::CardHeight, c.cardH) << c.entry;
        EXPECT_EQ(Scaling::ClassicCardMode, c.mode) << c.entry;
        EXPECT_EQ(f().toolTip(), QString::fromLatin1(c.hint)) << c.entry;
        // The game list carries the same size hint as the dialog.
        EXPECT_EQ(f().ComboBoxSol->toolTip(), f().toolTip());
    }
    // The menu is laid out again at the new size.
    f().ComboBoxWSize->setCurrentIndex(0);
    // The menu button's geometry at the smallest size is compared with the one at the largest, to
    // show that the menu was laid out again.
    const QRect small = surface->Button10->geometry();
    f().ComboBoxWSize->setCurrentIndex(4);
    EXPECT_NE(surface->Button10->geometry(), small);

    // Full screen on a 1920 x 1040 area.
    f().ComboBoxWSize->setCurrentIndex(1);
    EXPECT_EQ(Settings::WindowSize, 2);
    // ScaleX is 1920 / 760, about 2.526. ScaleY is 1040 / 500 = 2.08. Scale equals the smaller
    // value, 2.08.
    EXPECT_NEAR(Scaling::ScaleX, 1920.0 / 760.0, 1e-9);
    EXPECT_DOUBLE_EQ(Scaling::ScaleY, 2.08);
    EXPECT_DOUBLE_EQ(Scaling::Scale, 2.08);
    // At full screen the cards come out the same as at Large window, entry 4: 146 x 198 in mode 2.
    EXPECT_EQ(GameState::CardWidth, 146);
    EXPECT_EQ(GameState::CardHeight, 198);
    EXPECT_EQ(Scaling::ClassicCardMode, 2);
    // Full screen has no size hint, so the tooltip is empty.
    EXPECT_TRUE(f().toolTip().isEmpty());
}

TEST_F(OptionsDialog, StoredSizeThatNoLongerFitsFallsBackToTheLargestThatDoes)
{
    // The area is 30 pixels shorter than the 1366 x 768 screen the list is filled for. By the
    // first test, that list holds Small, Full screen and Average window 1.
    WindowSize::SetScreenAreaForTest(QRect(0, 0, 1366, 738));
    Options::FillOptionControls(1366, 768);
    // Size 5 is Large window, which is not in the list, so applying the language leaves the list
    // with no current entry.
    Settings::WindowSize = 5;
    Language::ApplyLanguage();
    EXPECT_EQ(f().ComboBoxWSize->currentIndex(), -1);
    // The change handler is called directly, as if the list had changed. It picks size 3, the
    // largest listed one, whose table is 990 wide.
    f().ComboBoxWSizeChange();
    EXPECT_EQ(Settings::WindowSize, 3);
    EXPECT_EQ(Scaling::TableWidth, 990);
    EXPECT_EQ(f().ComboBoxWSize->currentIndex(), 2);
}

TEST_F(OptionsDialog, FaceDeckFromAMissingLibraryFallsBackWithTheMessage)
{
    // Each case names a face deck and the library file that the expected message reports as
    // missing.
    const struct {
        int deck;
        const char* library;
    } cases[] = {{5, "QyvCards07A.dll"}, {33, "QyvCards07B.dll"}, {44, "QyvCards07C.dll"}};
    for (const auto& c : cases) {
        // Messages are cleared per case, so each selection must produce exactly one message of its
        // own.
        presenter.messages.clear();
        f().ComboBox1->setCurrentIndex(c.deck);
        ASSERT_EQ(presenter.messages.size(), 1u) << c.deck;
        EXPECT_EQ(presenter.messages[0].text,
                  Texts::Tx(Texts::TxtCantFindFile) + QLatin1Char(' ') + QString::fromLatin1(c.library));
        EXPECT_EQ(Settings::FaceDeckNo, 0);
        // Both the stored deck and the list's selection fall back to deck 0, the built-in faces.
        EXPECT_EQ(f().ComboBox1->currentIndex(), 0);
    }
    // The preview shows the built-in faces: not the plain button face.
    const platform::Canvas& preview = f().Image1->canvas();
    EXPECT_NE(preview.pixel(30, 48), preview.pixel(259, 95));
}

TEST_F(OptionsDialog, BackSetsSteerTheBackChoice)
{
    // Library B is absent: every set but 0 falls back to 0 while the choice group
    // follows what was picked.
    Settings::BackModeFlag = false;
    // With the flag false, the filled group starts on item 1 and disables item 2.
    Options::FillOptionControls(1920, 1080);
    EXPECT_EQ(f().RadioGroup3->ItemIndex(), 1);
    EXPECT_FALSE(f().RadioGroup3->Item(2)->isEnabled());

    // Set 9 moves the choice to item 2, "Random", and disables the other two items. The stored set
    // still falls back to 0 because library B is missing.
    f().ComboBox2->setCurrentIndex(9);
    EXPECT_EQ(f().RadioGroup3->ItemIndex(), 2);
    EXPECT_FALSE(f().RadioGroup3->Item(0)->isEnabled());
    EXPECT_FALSE(f().RadioGroup3->Item(1)->isEnabled());
    EXPECT_TRUE(f().RadioGroup3->Item(2)->isEnabled());
    EXPECT_EQ(Settings::BackDeckNo, 0);
    EXPECT_EQ(f().ComboBox2->currentIndex(), 0);
    EXPECT_FALSE(Settings::BackModeFlag);

    // Set 3 selects item 0 and enables it, while item 2 is disabled again.
    f().ComboBox2->setCurrentIndex(3);
    EXPECT_EQ(f().RadioGroup3->ItemIndex(), 0);
    EXPECT_TRUE(f().RadioGroup3->Item(0)->isEnabled());
    EXPECT_FALSE(f().RadioGroup3->Item(2)->isEnabled());
    EXPECT_FALSE(Settings::BackModeFlag); // code selections leave the flag alone

    // Clicks, unlike selections made in code, write the flag: item 1 clears it and item 0 sets it.
    f().RadioGroup3->Item(1)->click();
    EXPECT_FALSE(Settings::BackModeFlag);
    f().RadioGroup3->Item(0)->click();
    EXPECT_TRUE(Settings::BackModeFlag);

    // Stored sets of ten backs start on "Random" with the other two disabled.
    Settings::BackDeckNo = 10;
    Options::FillOptionControls(1920, 1080);
    EXPECT_EQ(f().RadioGroup3->ItemIndex(), 2);
    EXPECT_FALSE(f().RadioGroup3->Item(1)->isEnabled());
}

TEST_F(OptionsDialog, FontRoleChangesItsHeightAndDefaultRestoresIt)
{
    // Role 1 ("serif") dresses the check boxes.
    FontsAndCursors::ApplyFormFonts();
    const int before = f().CheckBox1->font().pixelSize();
    // Entry 1 of the font list is the serif role. The spin box then edits that role's percent
    // alone, and the Times percent stays 100.
    f().ComboBoxFont->setCurrentIndex(1);
    f().SpinEdit1->setValue(150);
    EXPECT_EQ(Settings::FontSerifPercent, 150);
    EXPECT_GT(f().CheckBox1->font().pixelSize(), before);
    EXPECT_EQ(Settings::FontTimesPercent, 100);

    // Showing role 3 loads its own percent, 100, into the spin box.
    f().ComboBoxFont->setCurrentIndex(3);
    EXPECT_EQ(f().SpinEdit1->value(), 100);
    f().SpinEdit1->setValue(120);
    EXPECT_EQ(Settings::FontConewPercent, 120);
    // The name is changed directly, so the Default button is seen to restore names as well as
    // percents.
    Settings::FontConewName = QStringLiteral("Something Else");

    // Button2 resets every percent to 100 and every name to its default, and applies the fonts
    // again, so the check box height returns to `before`.
    f().Button2->click();
    EXPECT_EQ(Settings::FontConewPercent, 100);
    EXPECT_EQ(Settings::FontSerifPercent, 100);
    EXPECT_EQ(Settings::FontConewName, QStringLiteral("Courier New"));
    EXPECT_EQ(Settings::FontCouriName, QStringLiteral("Fixedsys"));
    EXPECT_EQ(f().SpinEdit1->value(), 100);
    EXPECT_EQ(f().CheckBox1->font().pixelSize(), before);

    // Showing a role does not change its stored name, even when this system lacks it.
    f().ComboBoxFont->setCurrentIndex(0);
    EXPECT_EQ(Settings::FontTimesName, QStringLiteral("Comic Sans MS"));
}

TEST_F(OptionsDialog, BackgroundsAndColoursFallBackWithoutTheirLibrary)
{
    // A background picture chosen from the stored plain colour enables the colour list.
    Settings::BackgroundNo = 0;
    Options::FillOptionControls(1920, 1080);
    EXPECT_EQ(f().ComboBoxBG1->currentIndex(), -1);
    EXPECT_FALSE(f().ComboBoxBG2->isEnabled());
    // List entry 1 stores BackgroundNo 2. The picture loads without a library, so TableBackground
    // is not null.
    f().ComboBoxBG1->setCurrentIndex(1);
    EXPECT_TRUE(f().ComboBoxBG2->isEnabled());
    EXPECT_EQ(Settings::BackgroundNo, 2);
    EXPECT_FALSE(CardPictures::TableBackground.isNull());

    // Every other picture and colour lives in the background library, absent here.
    const struct {
        QComboBox* box;
        int entry;
    } cases[] = {{f().ComboBoxBG2, 4}, {f().ComboBoxBG1, 6}, {f().ComboBoxBG1, 0}};
    for (const auto& c : cases) {
        c.box->setCurrentIndex(c.entry);
        EXPECT_EQ(Settings::BackgroundNo, 2) << c.entry;
        EXPECT_EQ(Settings::BackgroundColorIndex, 0) << c.entry;
        EXPECT_EQ(f().ComboBoxBG1->currentIndex(), 1) << c.entry;
        EXPECT_EQ(f().ComboBoxBG2->currentIndex(), 0) << c.entry;
    }
    // The table colour ends as colour 0's.
    EXPECT_EQ(CardPictures::TableColor, CardPictures::TableColorOf(0));
}

TEST_F(OptionsDialog, SwitchesAndMoveModeTakeEffectAtOnce)
{
    // Sound starts on, so one click turns it off.
    f().CheckBox1->click();
    EXPECT_FALSE(Settings::SoundOn);
    // The yellow cursor is a bitmap cursor set on the table's buttons and on the dialog's controls
    // alike. A second click gives the table back its pointing hand.
    f().CheckBoxCur->click();
    EXPECT_TRUE(Settings::YellowCursor);
    EXPECT_EQ(surface->Button10->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f().ComboBox1->cursor().shape(), Qt::BitmapCursor);
    f().CheckBoxCur->click();
    EXPECT_EQ(surface->Button10->cursor().shape(), Qt::PointingHandCursor);
    // Cursor shapes after the yellow cursor is switched off: pointing hand on clickable controls,
    // I-beam on the spin box, and arrow on the tab sheet and the window-size list.
    const struct {
        QWidget* control;
        Qt::CursorShape shape;
    } cursors[] = {
        {f().ComboBox1, Qt::PointingHandCursor}, {f().RadioGroup3->Item(2), Qt::PointingHandCursor},
        {f().ButtonDLLBackG_1, Qt::PointingHandCursor}, {f().SpinEdit1, Qt::IBeamCursor},
        {f().TabSheet4, Qt::ArrowCursor}, {f().ComboBoxWSize, Qt::ArrowCursor},
    };
    for (const auto& c : cursors)
        EXPECT_EQ(c.control->cursor().shape(), c.shape) << c.control->metaObject()->className();

    // Each item of RadioGroup2 stores its own index as MoveMode.
    f().RadioGroup2->Item(2)->click();
    EXPECT_EQ(Settings::MoveMode, 2);
    f().RadioGroup2->Item(0)->click();
    EXPECT_EQ(Settings::MoveMode, 0);

    // Outside the menu the animation switch does nothing; in it, it takes.
    GameState::MenuActive = 0;
    // The value is saved so the test can show that a click outside the menu leaves it unchanged.
    const bool gif = Settings::GifAnimationOn;
    f().CheckBox3->click();
    EXPECT_EQ(Settings::GifAnimationOn, gif);
    GameState::MenuActive = 1;
    f().CheckBox3->click();
    // Inside the menu the setting follows the box, whichever way the click turned it.
    EXPECT_EQ(Settings::GifAnimationOn, f().CheckBox3->isChecked());
}

TEST_F(OptionsDialog, TheSettingsFileWrittenAtExitHoldsTheChoices)
{
    // Every choice is made through a control, so the handlers write the settings that SaveSettings
    // stores.
    f().ComboBoxLan->setCurrentIndex(7);
    f().ComboBoxSol->setCurrentIndex(42);
    f().ComboBoxWSize->setCurrentIndex(3);
    f().CheckBox1->click();
    f().RadioGroup2->Item(1)->click();
    // Font role 2 with 80 percent ends up in FontCouriPercent, checked after loading.
    f().ComboBoxFont->setCurrentIndex(2);
    f().SpinEdit1->setValue(80);
    f().CheckBoxCur->click();
    f().RadioGroup3->Item(1)->click();
    Settings::SaveSettings();

    // The values are reset before loading, so anything that matches afterwards comes from the
    // file. For example, list entry 42 comes back as game 17 and window entry 3 as size 4.
    Settings::SetDefaultSettings();
    Texts::LanguageIndex = 0;
    GameState::CurrentGameId = 0;
    Settings::LoadSettings();
    EXPECT_EQ(Texts::LanguageIndex, 7);
    EXPECT_EQ(GameState::CurrentGameId, 17);
    EXPECT_EQ(Settings::WindowSize, 4);
    EXPECT_FALSE(Settings::SoundOn);
    EXPECT_EQ(Settings::MoveMode, 1);
    EXPECT_EQ(Settings::FontCouriPercent, 80);
    EXPECT_TRUE(Settings::YellowCursor);
    EXPECT_FALSE(Settings::BackModeFlag);
}

TEST_F(OptionsDialog, OkAndEscapeCloseTheDialog)
{
    // The scripted presenter shows the dialog and clicks OK, returning its result as the modal
    // outcome.
    presenter.onDialog = [](QDialog& d) {
        d.show();
        static_cast<TFormOptions&>(d).Button1->click();
        return d.result();
    };
    Options::ShowOptionsDialog();
    // The presenter records the dialog by its object name.
    EXPECT_EQ(presenter.dialogs, QStringList{QStringLiteral("FormOptions")});
    EXPECT_FALSE(FormOptions->isVisible());
    // OK plays one sound, and the count is kept for the Escape case below.
    ASSERT_EQ(sound.calls.size(), 1u);

    // Escape closes it too, without a sound.
    presenter.onDialog = [](QDialog& d) {
        d.show();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&d, &esc);
        return d.result();
    };
    Options::ShowOptionsDialog();
    EXPECT_FALSE(FormOptions->isVisible());
    // The count is still 1, so Escape closed the dialog without a second sound.
    EXPECT_EQ(sound.calls.size(), 1u);
}

TEST_F(OptionsDialog, WithTheCardLibrariesTheDeckWidthAndPadFollowSizeAndDeck)
{
    // The dummy bundles below need the resource compiler, so without it the test is skipped rather
    // than failed.
    if (!testsupport::RccInstalled())
        GTEST_SKIP() << "no resource compiler";
    // A bundle for each card library is placed in the program folder, so decks load instead of
    // falling back.
    for (const QString& lib : {CardPictures::LibraryA, CardPictures::LibraryB, CardPictures::LibraryC})
        ASSERT_TRUE(testsupport::MakeDummyBundle(platform::programFolder() + lib));

    // A narrow deck at "Average window 2": 104 x 163.
    f().ComboBox1->setCurrentIndex(33);
    f().ComboBoxWSize->setCurrentIndex(3);
    // The narrow deck's cards are 104 wide, against the 121 x 163 that the built-in deck gets at
    // this size in an earlier test.
    EXPECT_EQ(GameState::CardWidth, 104);
    EXPECT_EQ(GameState::CardHeight, 163);
    EXPECT_EQ(CardPictures::NarrowCardPad, 5);

    // Wide deck 40: pad 5 after a size change at "Average window 1", 0 once it is chosen again.
    f().ComboBox1->setCurrentIndex(40);
    f().ComboBoxWSize->setCurrentIndex(2);
    EXPECT_EQ(Settings::FaceDeckNo, 40);
    EXPECT_EQ(CardPictures::NarrowCardPad, 5);
    // Choosing deck 0 and then 40 again makes the deck handler work out the pad afresh, which
    // gives 0.
    f().ComboBox1->setCurrentIndex(0);
    f().ComboBox1->setCurrentIndex(40);
    EXPECT_EQ(CardPictures::NarrowCardPad, 0);
    // At the small size the pad is 0 whatever the deck.
    f().ComboBoxWSize->setCurrentIndex(0);
    EXPECT_EQ(CardPictures::NarrowCardPad, 0);

    // Back set 9 now loads: "Random" with the other two disabled, the set kept.
    f().ComboBox2->setCurrentIndex(9);
    EXPECT_EQ(Settings::BackDeckNo, 9);
    EXPECT_EQ(f().RadioGroup3->ItemIndex(), 2);
    // With the libraries present, no missing-file message appears.
    EXPECT_TRUE(presenter.messages.empty());
}

// The window-size list shows its chosen entry whole: its widest entry, in every
// language, fits the list's text field in the list's own font.
TEST_F(OptionsDialog, WindowSizeListShowsEveryEntryWholeInEveryLanguage)
{
    QComboBox* box = f().ComboBoxWSize;
    // All five sizes must be listed when the dialog opens for every entry to be measured.
    ASSERT_EQ(box->count(), 5);
    // Languages 0 to 9 are each chosen through the list, so the entries are renamed by the
    // handler.
    for (int language = 0; language < 10; ++language) {
        f().ComboBoxLan->setCurrentIndex(language);
        ASSERT_EQ(Texts::LanguageIndex, language);
        // The style gives the rectangle the combo box draws its text into. Each entry is measured
        // in the box's own font against that width, less 2 pixels.
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field =
            box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const QFontMetrics metrics(box->font());
        for (int i = 0; i < box->count(); ++i)
            EXPECT_LE(metrics.horizontalAdvance(box->itemText(i)), field.width() - 2)
                << "\"" << box->itemText(i).toStdString() << "\" in language " << language;
    }
    // The three lists of the tab stay apart and inside it.
    EXPECT_LE(f().ComboBoxLan->geometry().right(), f().ComboBoxSol->x() - 4);
    EXPECT_LE(f().ComboBoxSol->geometry().right(), box->x() - 4);
    EXPECT_LE(box->geometry().right(), box->parentWidget()->width() - 2);
    // English is restored so the fixture's later steps see the default captions.
    f().ComboBoxLan->setCurrentIndex(0);
}
