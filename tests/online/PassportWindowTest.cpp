// The passport window driven by real key events: what it shows, what typing may enter,
// what each change stores, and that it cannot be left with a refused nick or city.
#include "foundation/Qyv_FWindowParts.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "online/Countries.h"
#include "online/FServerInfo.h"
#include "platform/PictureControl.h"
#include "support/CountryListProbe.h"
#include "support/ProgramFolderFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Converts the UTF-8 literals, including the Cyrillic nick, explicitly to QString so every
// expected text is compared as written.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

class PassportWindowTest : public testsupport::ProgramFolderFixture {
protected:
    // Every test starts from the same stored passport: nick, country code "1-001", city and sex
    // are written before FormShow reads them, and show() then makes the window visible so setFocus
    // and close act on a shown window.
    void SetUp() override
    {
        // Stops SetUp if the program-folder fixture failed, before any passport setting is
        // written.
        ASSERT_NO_FATAL_FAILURE(ProgramFolderFixture::SetUp());
        Settings::PassportNick = T("Incognito");
        Settings::PassportCountry = T("1-001");
        Settings::PassportCity = T("Moscow");
        Settings::PassportSex = T("M");
        // FormShow fills the controls from Settings; the first test checks that doing so stores
        // nothing back.
        form.FormShow();
        form.show();
    }
    void TearDown() override
    {
        form.hide();
        ProgramFolderFixture::TearDown();
    }

    // Sends one KeyPress per character with key code 0 and the character as its text, so the line
    // edit's own input handling accepts or refuses each character as if typed; no KeyRelease is
    // sent.
    static void type(QWidget* w, const QString& text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
        }
    }
    // Sends a single KeyPress with a key code; Backspace and Escape also carry their control
    // character as text.
    static void key(QWidget* w, int k, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QApplication::sendEvent(w, &press);
    }
    // Each press deletes the character left of the cursor, so callers first move the cursor to the
    // end with end(false).
    static void backspaces(QWidget* w, int n)
    {
        for (int i = 0; i < n; ++i)
            key(w, Qt::Key_Backspace, QStringLiteral("\b"));
    }
    // The lamp as the window draws it for a result.
    static QImage lamp(const char* name)
    {
        // Builds the reference image the same way the window does: a 24x24 picture filled with the
        // face, then the named PNG drawn at the corner, so a change in either the fill or the
        // placement makes the comparison fail.
        platform::PictureControl p;
        p.setPictureSize(24, 24);
        WindowParts::FillFace(p);
        WindowParts::DrawPng(p, QLatin1String(name), 0, 0);
        return p.canvas().image();
    }
    // The nick lamp and the city lamp are the canvases of Image3 and Image4; comparing them with
    // lamp() shows which picture the window last drew for each field.
    QImage nickLamp() const { return form.Image3->canvas().image(); }
    QImage cityLamp() const { return form.Image4->canvas().image(); }

    // Constructed with the fixture, before SetUp writes the settings; only FormShow reads them.
    TFormServerInfo form;
};

TEST_F(PassportWindowTest, DefaultsShowTheDefaultPassport)
{
    EXPECT_EQ(form.windowTitle(), T("Passport"));
    EXPECT_EQ(form.Edit1->text(), T("Incognito"));
    EXPECT_EQ(form.Edit2->text(), T("Moscow"));
    EXPECT_EQ(form.ComboBox1->currentText(), T("Europe"));
    // Code "1-001" selects continent index 0 and country index 1; index 0 of the country list is
    // the unknown entry, as the continent test shows with "6-000".
    EXPECT_EQ(form.ComboBox2->currentIndex(), 1);
    EXPECT_EQ(form.ComboBox2->currentText(), T("Russia"));
    // The country list holds exactly the countries of continent 1, and the chosen entry carries a
    // flag icon.
    EXPECT_EQ(form.ComboBox2->count(), Online::CountryCount(1));
    EXPECT_FALSE(form.ComboBox2->itemIcon(1).isNull());
    EXPECT_EQ(form.ComboBox3->currentIndex(), 0);
    EXPECT_EQ(form.ComboBox3->currentText(), T("Male"));
    // Both starting values are accepted, so both lamps match LampG24, the shared PassportValid
    // flag is set and OK is enabled.
    EXPECT_EQ(nickLamp(), lamp("LampG24"));
    EXPECT_EQ(cityLamp(), lamp("LampG24"));
    EXPECT_TRUE(FServerInfo::PassportValid);
    EXPECT_TRUE(form.Button1->isEnabled());
    // Showing stores nothing.
    EXPECT_EQ(Settings::PassportCountry, T("1-001"));
    EXPECT_EQ(Settings::PassportSex, T("M"));
}

TEST_F(PassportWindowTest, OnlyAllowedCharactersCanBeTyped)
{
    form.Edit1->setFocus();
    form.Edit1->end(false);
    // Space and each of " #$~*&" are refused one by one, leaving the nick unchanged.
    type(form.Edit1, T(" #$~*&"));
    EXPECT_EQ(form.Edit1->text(), T("Incognito"));
    // Underscore and digits pass, and each accepted edit is stored in Settings::PassportNick at
    // once.
    type(form.Edit1, T("_1"));
    EXPECT_EQ(form.Edit1->text(), T("Incognito_1"));
    EXPECT_EQ(Settings::PassportNick, T("Incognito_1"));
    backspaces(form.Edit1, 2);
    EXPECT_EQ(form.Edit1->text(), T("Incognito"));
    form.Edit2->end(false);
    // In the city, space and colon are refused while the hyphen and the digit pass, giving
    // "Moscow-3".
    type(form.Edit2, T(" :-3"));
    EXPECT_EQ(form.Edit2->text(), T("Moscow-3"));
    EXPECT_EQ(Settings::PassportCity, T("Moscow-3"));
}

TEST_F(PassportWindowTest, AOneLetterNickBlocksOkEscAndTheCloseButton)
{
    form.Edit1->end(false);
    // Eight backspaces from the end of the nine-letter "Incognito" leave "I"; a one-letter nick is
    // refused.
    backspaces(form.Edit1, 8);
    EXPECT_EQ(form.Edit1->text(), T("I"));
    EXPECT_EQ(nickLamp(), lamp("LampR24"));
    EXPECT_EQ(cityLamp(), lamp("LampG24"));
    EXPECT_FALSE(FServerInfo::PassportValid);
    EXPECT_FALSE(form.Button1->isEnabled());
    // The last allowed nick stays stored.
    EXPECT_EQ(Settings::PassportNick, T("In"));

    form.Edit2->setFocus();
    // Escape in the city field does not close the window while the nick is refused; focus moves to
    // the nick field instead.
    key(form.Edit2, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget(), form.Edit1);

    form.Edit2->setFocus();
    // close() returns false for the same reason and again sends the focus to the nick.
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.focusWidget(), form.Edit1);

    // One more letter makes a two-letter nick, which is accepted: OK is enabled, "Ix" is stored,
    // and Escape now hides the window.
    type(form.Edit1, T("x"));
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_EQ(Settings::PassportNick, T("Ix"));
    key(form.Edit1, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(PassportWindowTest, ABadCityTakesTheFocusWhenTheNickIsGood)
{
    form.Edit2->end(false);
    // Five backspaces leave the city as "M", which is refused; with the nick accepted, a refused
    // close moves the focus to the city field.
    backspaces(form.Edit2, 5);
    EXPECT_EQ(cityLamp(), lamp("LampR24"));
    form.Edit1->setFocus();
    EXPECT_FALSE(form.close());
    EXPECT_EQ(form.focusWidget(), form.Edit2);
}

TEST_F(PassportWindowTest, ACyrillicNickShowsTheYellowLampAndIsStored)
{
    // Typing over a full selection replaces the whole nick; the Cyrillic letters are allowed and
    // stored, but the lamp matches LampY24, not the LampG24 of the Latin nick.
    form.Edit1->selectAll();
    type(form.Edit1, T("Боб"));
    EXPECT_EQ(form.Edit1->text(), T("Боб"));
    EXPECT_EQ(nickLamp(), lamp("LampY24"));
    EXPECT_TRUE(form.Button1->isEnabled());
    EXPECT_EQ(Settings::PassportNick, T("Боб"));
}

TEST_F(PassportWindowTest, ContinentAndCountryChoicesStoreTheCode)
{
    // Index 5 is continent 6, so "6-000" is stored at once and the country list is refilled for
    // that continent with the unknown entry chosen.
    form.ComboBox1->setCurrentIndex(5);
    EXPECT_EQ(Settings::PassportCountry, T("6-000"));
    EXPECT_EQ(form.ComboBox2->count(), Online::CountryCount(6));
    EXPECT_EQ(form.ComboBox2->currentIndex(), 0);
    EXPECT_EQ(form.ComboBox2->currentText(), T("Unknown"));
    // Country index 54 becomes the three-digit part, giving "6-054".
    form.ComboBox2->setCurrentIndex(54);
    EXPECT_EQ(form.ComboBox2->currentText(), T("Zimbabwe"));
    EXPECT_EQ(Settings::PassportCountry, T("6-054"));
    // Refilling for another continent never leaves a code without a number.
    form.ComboBox1->setCurrentIndex(3);
    EXPECT_EQ(Settings::PassportCountry, T("4-000"));
    // An index of -1 (no selection) leaves the stored code unchanged.
    form.ComboBox2->setCurrentIndex(-1);
    EXPECT_EQ(Settings::PassportCountry, T("4-000"));
}

TEST_F(PassportWindowTest, TheCountryListDrawsItsFlagsTwoPixelsIn)
{
    // Rows 1 and 20 are both checked so the offset is proved for a row further down the list, not
    // just near the top.
    for (int row : {1, 20})
        EXPECT_EQ(testsupport::FlagOffsetInItem(*form.ComboBox2, 1, row), QPoint(2, 2)) << row;
}

TEST_F(PassportWindowTest, ACityChangedWhileTheNickFailsStoresNothing)
{
    form.Edit1->end(false);
    // With the nick cut to one refused letter, a city edit changes the text but not
    // Settings::PassportCity, and the city lamp keeps its accepted picture.
    backspaces(form.Edit1, 8);
    form.Edit2->end(false);
    type(form.Edit2, T("x"));
    EXPECT_EQ(form.Edit2->text(), T("Moscowx"));
    EXPECT_EQ(Settings::PassportCity, T("Moscow"));
    EXPECT_EQ(cityLamp(), lamp("LampG24"));
    // The change that makes both allowed stores only its own field.
    type(form.Edit1, T("y"));
    EXPECT_EQ(Settings::PassportNick, T("Iy"));
    EXPECT_EQ(Settings::PassportCity, T("Moscow"));
}

TEST_F(PassportWindowTest, SexChoices)
{
    // Each choice is stored immediately: index 1 as "W", index 0 as "M".
    form.ComboBox3->setCurrentIndex(1);
    EXPECT_EQ(Settings::PassportSex, T("W"));
    form.ComboBox3->setCurrentIndex(0);
    EXPECT_EQ(Settings::PassportSex, T("M"));
}

TEST_F(PassportWindowTest, AStoredPassportOfAnotherCountryAndSex)
{
    // Settings written before a second window is built: FormShow alone, without show(), selects
    // continent 2, its country 20 and the second sex entry, and still stores nothing.
    Settings::PassportCountry = T("2-020");
    Settings::PassportSex = T("W");
    TFormServerInfo other;
    other.FormShow();
    EXPECT_EQ(other.ComboBox1->currentText(), T("Asia"));
    EXPECT_EQ(other.ComboBox2->currentText(), T("Japan"));
    EXPECT_EQ(other.ComboBox3->currentIndex(), 1);
    EXPECT_EQ(Settings::PassportCountry, T("2-020"));
}

} // namespace
