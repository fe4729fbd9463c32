/*
 * Tests the sign-in dialog that AskPlayerPassword opens for a club member or, on slot 6, for a new
 * player. The fixture writes a club file holding Anna, for the game in GameTables::Games[6], into
 * a scratch program folder. signIn then runs the dialog through a scripted presenter that types
 * into the edits and presses OK or another given key. The tests read the accepted flag, the
 * visible error line, and the fields that sign-in leaves in ClubPlayer and Settings. Further tests
 * cover dialog preparation, the edits' validators and lengths, and where the numbered markers sit
 * in every language.
 */
#include "SignInClub.h"

#include "app/Qyv_FPassword.h"
#include "foundation/ClubFile.h"
#include "foundation/ClubPlayer.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/TextFileLines.h"
#include "foundation/Texts.h"
#include "platform/Cp1251.h"
#include "platform/ProgramFolder.h"
#include "platform/Resources.h"
#include "tests/support/ProgramFolderFixture.h"
#include "tests/support/ScriptedPresenter.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QValidator>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// What the player does in the open dialog.
struct Input {
    // Typed only on slot 6; a member's name box is disabled and keeps the name from the club file.
    QString name; // new player only
    QString password;
    QString again;
};

class SignInTest : public testsupport::ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ProgramFolderFixture::SetUp());
        Settings::SoundOn = false;
        // The game id is set to this entry's code so that the dialog reads the club entry written
        // for it.
        game = &GameTables::Games[6];
        GameState::CurrentGameId = game->code;
        ASSERT_NO_FATAL_FAILURE(WriteClubWithAnna(dir.path(), *game));
    }

    // Opens the sign-in for a slot, types, presses OK; returns the dialog's verdict
    // and leaves the error line in `error` (empty when hidden).
    bool signIn(int slot, const Input& in, std::function<void(TFormPassword&)> press = {})
    {
        // A fresh presenter for each call records which dialogs were opened. Its callback fills
        // the boxes, then either runs the given action or clicks OK.
        testsupport::ScriptedPresenter presenter;
        presenter.onDialog = [&](QDialog& d) {
            auto& form = dynamic_cast<TFormPassword&>(d);
            if (slot == 6)
                form.Edit1->setText(in.name);
            form.Edit2->setText(in.password);
            form.Edit3->setText(in.again);
            if (press)
                press(form);
            else
                form.Button1->click();
            // isVisibleTo the form tests the label's own shown state, regardless of whether the
            // form is on screen.
            error = form.Label4->isVisibleTo(&form) ? form.Label4->text() : QString();
            return form.result();
        };
        // The name is padded with blanks to 20 characters, the width of the club's name field and
        // of the name box.
        const bool accepted = AskPlayerPassword(slot, QStringLiteral("Anna                "));
        // Exactly one password dialog is opened for each sign-in.
        EXPECT_EQ(presenter.dialogs, QStringList{QStringLiteral("FormPassword")});
        return accepted;
    }

    const GameTables::GameInfo* game = nullptr;
    QString error;
};

TEST_F(SignInTest, MemberPasswordIsComparedExactlyAfterPaddingToFive)
{
    struct Case {
        const char* typed;
        const char* again; // never compared for a member
        bool accepted;
    };
    // The typed text is padded with blanks to five characters and then compared exactly with the
    // stored "ab   ". So "ab" and "ab " pass, while "" (five blanks) and "abc" ("abc  ") fail.
    const Case cases[] = {
        {"ab", "zz", true},     // stored "ab   ": trailing blanks need not be typed
        {"ab ", "", true},
        {"ab   ", "x", true},
        {"AB", "AB", false},    // case counts
        {" ab", " ab", false},  // leading blank counts
        {"", "", false},
        {"abc", "abc", false},
    };
    for (const Case& c : cases) {
        const bool ok = signIn(1, {{}, QString::fromLatin1(c.typed), QString::fromLatin1(c.again)});
        EXPECT_EQ(ok, c.accepted) << c.typed;
        // PasswordAccepted is nonzero exactly when the dialog accepted.
        EXPECT_EQ(GameState::PasswordAccepted != 0, c.accepted) << c.typed;
        EXPECT_EQ(error, c.accepted ? QString() : QStringLiteral("The incorrect password!")) << c.typed;
    }
}

// A member who signs in takes the stored fields as they are: the five-character password, its
// coded form, rounds right-aligned in 3 characters and score right-aligned in 6.
TEST_F(SignInTest, AcceptedMemberGetsTheEntrysFields)
{
    ASSERT_TRUE(signIn(1, {{}, QStringLiteral("ab"), {}}));
    EXPECT_EQ(ClubPlayer::CurrentPlayerName, QStringLiteral("Anna                "));
    EXPECT_EQ(ClubPlayer::ClubPassword, QStringLiteral("ab   "));
    EXPECT_EQ(ClubPlayer::ClubPasswordCoded, ClubFile::EncodeClubField(QStringLiteral("ab")));
    EXPECT_EQ(ClubPlayer::ClubRoundsText, QStringLiteral("  7"));
    EXPECT_EQ(ClubPlayer::ClubScoreText, QStringLiteral("  1234"));
    EXPECT_EQ(Settings::LocalPlayerName, QStringLiteral("Anna                "));
}

TEST_F(SignInTest, MemberIsRefusedWhenTheClubFileCannotBeRead)
{
    // Without the club file the stored password reads as five blanks, which an empty box, also
    // padded to five blanks, would equal.
    QFile::remove(dir.filePath(ClubFile::ClubFileName));
    // The unreadable field reads as five blanks; an empty box must still not pass.
    EXPECT_FALSE(signIn(1, {{}, QString(), QString()}));
    EXPECT_EQ(error, QStringLiteral("The incorrect password!"));
}

TEST_F(SignInTest, NewPlayerInputIsCheckedInOrder)
{
    const QString twenty = QStringLiteral("Abcdefghij Klmnopqrs");
    struct Case {
        Input in;
        QString error; // empty: accepted
        QString name, password;
    };
    // Names are padded to 20 and passwords to 5, with rounds "  0" and score "     0" for a new
    // player. Cyrillic passes while CJK and Greek names are refused. The empty name with
    // mismatched passwords reports the name error, so the name is checked before the passwords.
    const Case cases[] = {
        {{QStringLiteral("Bob"), QStringLiteral("x"), QStringLiteral("x")}, {},
         QStringLiteral("Bob                 "), QStringLiteral("x    ")},
        {{QStringLiteral("Bob"), {}, {}}, {}, QStringLiteral("Bob                 "), QStringLiteral("     ")},
        {{twenty, QStringLiteral("12345"), QStringLiteral("12345")}, {}, twenty, QStringLiteral("12345")},
        {{QStringLiteral("Иван"), QStringLiteral("п"), QStringLiteral("п")}, {},
         QStringLiteral("Иван                "), QStringLiteral("п    ")},
        {{QStringLiteral("Bob"), QStringLiteral("abc"), QStringLiteral("abd")}, QStringLiteral("The passwords do not coincide!"), {}, {}},
        {{QStringLiteral("Bob"), QStringLiteral("abc"), {}}, QStringLiteral("The passwords do not coincide!"), {}, {}},
        {{{}, QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("Incorrect name!"), {}, {}},
        {{QStringLiteral("   "), {}, {}}, QStringLiteral("Incorrect name!"), {}, {}},
        {{QStringLiteral("王"), {}, {}}, Texts::Tx(Texts::TxtNameCharsNotAllowed), {}, {}},
        {{QStringLiteral("Ζήνων"), {}, {}}, Texts::Tx(Texts::TxtNameCharsNotAllowed), {}, {}},
    };
    for (const Case& c : cases) {
        // Cleared so that a refused case can be seen to leave no player name behind.
        ClubPlayer::CurrentPlayerName.clear();
        const bool ok = signIn(6, c.in);
        EXPECT_EQ(ok, c.error.isEmpty()) << c.in.name.toStdString();
        EXPECT_EQ(error, c.error) << c.in.name.toStdString();
        if (ok) {
            EXPECT_EQ(ClubPlayer::CurrentPlayerName, c.name);
            EXPECT_EQ(ClubPlayer::ClubPassword, c.password);
            EXPECT_EQ(ClubPlayer::ClubPasswordCoded, ClubFile::EncodeClubField(c.password));
            EXPECT_EQ(ClubPlayer::ClubRoundsText, QStringLiteral("  0"));
            EXPECT_EQ(ClubPlayer::ClubScoreText, QStringLiteral("     0"));
            // The setting keeps the name as typed, without the padding.
            EXPECT_EQ(Settings::LocalPlayerName, c.in.name);
        } else {
            EXPECT_TRUE(ClubPlayer::CurrentPlayerName.isEmpty());
        }
    }
}

TEST_F(SignInTest, EnterInAnyEditActsAsOkAndCancelOrEscapeRefuse)
{
    // Enter in the name box, the password box or the repeat box each acts as OK.
    for (int which = 1; which <= 3; ++which) {
        const bool ok = signIn(6, {QStringLiteral("Bob"), QStringLiteral("q"), QStringLiteral("q")},
                               [which](TFormPassword& f) {
                                   QLineEdit* edits[] = {f.Edit1, f.Edit2, f.Edit3};
                                   QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                                   QCoreApplication::sendEvent(edits[which - 1], &enter);
                               });
        EXPECT_TRUE(ok) << which;
    }
    // Button2 and Escape both refuse even with input that OK would accept, and PasswordAccepted
    // ends at 0.
    EXPECT_FALSE(signIn(6, {QStringLiteral("Bob"), {}, {}}, [](TFormPassword& f) { f.Button2->click(); }));
    EXPECT_FALSE(signIn(6, {QStringLiteral("Bob"), {}, {}}, [](TFormPassword& f) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &esc);
    }));
    EXPECT_EQ(GameState::PasswordAccepted, 0);
}

// Opening for a member (slot 3) disables the name and repeat boxes and labels and shows the
// trimmed member name. Opening for a new player (slot 6) enables them and shows the saved local
// name trimmed. Both must open with empty password boxes and the error hidden, even after the
// previous opening left typed text and an error.
TEST_F(SignInTest, OpenerPreparesTheDialogForMemberOrNewPlayer)
{
    Settings::LocalPlayerName = QStringLiteral("  Kim  ");
    testsupport::ScriptedPresenter presenter;
    presenter.onDialog = [](QDialog& d) {
        auto& f = dynamic_cast<TFormPassword&>(d);
        const bool member = GameState::PlayerSlot != 6;
        EXPECT_EQ(f.Edit1->isEnabled(), !member);
        EXPECT_EQ(f.Edit3->isEnabled(), !member);
        EXPECT_EQ(f.Label1->isEnabled(), !member);
        EXPECT_EQ(f.Label3->isEnabled(), !member);
        EXPECT_EQ(f.Edit1->text(), member ? QStringLiteral("Anna") : QStringLiteral("Kim"));
        EXPECT_TRUE(f.Edit2->text().isEmpty());
        EXPECT_TRUE(f.Edit3->text().isEmpty());
        EXPECT_FALSE(f.Label4->isVisibleTo(&f));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Welcome!"));
        // Leave something typed and an error shown for the next opening.
        f.Edit2->setText(QStringLiteral("zz"));
        f.Edit3->setText(QStringLiteral("yy"));
        f.Button1->click();
        return f.result();
    };
    GameState::PasswordAccepted = 1;
    EXPECT_FALSE(AskPlayerPassword(3, QStringLiteral("Anna")));
    EXPECT_FALSE(AskPlayerPassword(6));
    // The saved local name is left trimmed even though the new player was refused.
    EXPECT_EQ(Settings::LocalPlayerName, QStringLiteral("Kim"));
    // The rename item: a new player's dialog and no deal.
    GameState::PlayerSlot = 2;
    // The rename item switches to the new-player slot 6.
    N2Click();
    EXPECT_EQ(GameState::PlayerSlot, 6);
}

TEST_F(SignInTest, PasswordBoxesTakeOnlyWhatTheClubFileCanStore)
{
    const QValidator* v = FormPassword().Edit2->validator();
    ASSERT_NE(v, nullptr);
    // Latin and Cyrillic text and symbols are acceptable; a CJK character or a tab makes the text
    // unacceptable.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("ab1#"), true}, {QStringLiteral("пароль"), true},
        {QStringLiteral("a王"), false}, {QStringLiteral("a\tb"), false},
    };
    for (auto [text, ok] : cases) {
        int pos = 0;
        EXPECT_EQ(v->validate(text, pos) == QValidator::Acceptable, ok) << text.toStdString();
    }
    // Passwords take at most 5 characters and names at most 20, the widths of the club fields.
    EXPECT_EQ(FormPassword().Edit2->maxLength(), 5);
    EXPECT_EQ(FormPassword().Edit3->maxLength(), 5);
    EXPECT_EQ(FormPassword().Edit1->maxLength(), 20);
}

} // namespace

// For each language index 0..9, each label's white digit must lie inside its marker, inset by 2
// pixels, with its vertical centre within 2 pixels of the marker's.
TEST_F(SignInTest, EachNumberStandsWholeInTheMiddleOfItsMarkerInEveryLanguage)
{
    const QImage marker = platform::resources::imageOfType(QStringLiteral("GPwR"), QStringLiteral("png"));
    ASSERT_FALSE(marker.isNull());
    const int savedLanguage = Texts::LanguageIndex;
    for (int language = 0; language < 10; ++language) {
        SCOPED_TRACE(language);
        Texts::LanguageIndex = language;
        TFormPassword form;
        form.Prepare(6, QString());
        form.FormShow();
        const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (QLabel* label : {form.Label1, form.Label2, form.Label3}) {
            // The marker image is placed 29 pixels left of and 7 above its label.
            const QRect circle(label->x() - 29, label->y() - 7, marker.width(), marker.height());
            // The white digit, looked for a little beyond its marker (short of the edit box).
            const QRect around = circle.adjusted(-6, -6, 6, 6) & QRect(0, 0, label->x() + 8, shot.height());
            QRect ink;
            for (int y = around.top(); y <= around.bottom(); ++y)
                for (int x = around.left(); x <= around.right(); ++x) {
                    const QRgb p = shot.pixel(x, y);
                    // Only near-white pixels, with every channel at 245 or more, count as the
                    // digit.
                    if (qRed(p) >= 245 && qGreen(p) >= 245 && qBlue(p) >= 245)
                        ink |= QRect(x, y, 1, 1);
                }
            ASSERT_FALSE(ink.isEmpty());
            EXPECT_TRUE(circle.adjusted(2, 2, -2, -2).contains(ink)) << ink.top() << ".." << ink.bottom() << " in "
                                                                     << circle.top() << ".." << circle.bottom();
            EXPECT_LE(std::abs(ink.center().y() - circle.center().y()), 2);
        }
    }
    Texts::LanguageIndex = savedLanguage;
}
