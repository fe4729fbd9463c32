/*
 * Keeps a list of rows, each pairing a QObject, held through a QPointer, with a callback that
 * writes the current language's text into it. Register appends rows, and Title, Hint, Property and
 * the header's Caption templates build the callbacks; ApplyLanguage runs them in the order they
 * were registered. Rows whose owner has been destroyed are pruned on every Register, RowCount and
 * ApplyLanguage. SetLanguage stores the new index, re-resolves the form fonts and then runs
 * ApplyLanguage. Static initialisers install the font script source and the question-box button
 * captions.
 */
#include "foundation/Language.h"

#include "foundation/FontsAndCursors.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/Canvas.h"
#include "platform/Presenter.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <iterator>
#include <vector>

namespace Language {

namespace {

// Indexes without a case of their own (0, 2, 3, 4, 6, 7) fall to Latin; for example index 5 gives
// SimplifiedChinese.
QFontDatabase::WritingSystem scriptOfLanguage()
{
    switch (Texts::LanguageIndex) {
    case 1: return QFontDatabase::Cyrillic;
    case 5: return QFontDatabase::SimplifiedChinese;
    case 8: return QFontDatabase::Japanese;
    case 9: return QFontDatabase::Korean;
    default: return QFontDatabase::Latin;
    }
}

// Fonts follow the interface language's script (see platform::setWritingSystemSource).
[[maybe_unused]] const bool scriptSourceInstalled = (platform::setWritingSystemSource(scriptOfLanguage), true);

// Any answer other than the four listed gets an empty caption.
QString answerText(platform::Answer answer)
{
    switch (answer) {
    case platform::Answer::Yes: return Texts::Tx(Texts::TxtYes);
    case platform::Answer::No: return Texts::Tx(Texts::TxtNo);
    case platform::Answer::Cancel: return Texts::Tx(Texts::TxtCancel);
    case platform::Answer::Ok: return QStringLiteral("Ok"); // the program's own caption in every language
    default: return {};
    }
}

// The question boxes answer in the interface language too.
[[maybe_unused]] const bool buttonTextsInstalled = (platform::setButtonTextSource(answerText), true);

// The QPointer turns null when its QObject is destroyed, so dropDead can discard the row without
// any disconnect call.
struct Row {
    QPointer<QObject> owner;
    std::function<void()> apply;
};

// A function-local static is built on first use, so rows registered from other static initialisers
// find the vector already constructed.
std::vector<Row>& rows()
{
    static std::vector<Row> r;
    return r;
}

void dropDead()
{
    auto& r = rows();
    std::erase_if(r, [](const Row& row) { return row.owner.isNull(); });
}

} // namespace

void Register(QObject* owner, std::function<void()> apply)
{
    // A null owner or an empty callback registers nothing.
    if (!owner || !apply)
        return;
    // Pruning before the append keeps windows that open and close repeatedly from growing the
    // vector with dead rows.
    dropDead();
    rows().push_back({QPointer<QObject>(owner), std::move(apply)});
}

void Title(QWidget* window, TextSource text)
{
    Register(window, [window, text = std::move(text)] { window->setWindowTitle(text()); });
}

void Hint(QWidget* control, TextSource text)
{
    Register(control, [control, text = std::move(text)] { control->setToolTip(text()); });
}

void Property(QObject* control, const char* property, TextSource text)
{
    Register(control, [control, property, text = std::move(text)] {
        control->setProperty(property, QVariant(text()));
    });
}

// The table is captured by reference and not copied, so it must outlive every row built from this
// source.
TextSource From(const Texts::TText& table)
{
    return [&table] { return Texts::Shown(Texts::Tx(table)); };
}

int RowCount()
{
    dropDead();
    return static_cast<int>(rows().size());
}

void ApplyLanguage()
{
    dropDead();
    // A row may register further rows (a window filling a list); walk by index so
    // the vector may grow underneath.
    auto& r = rows();
    for (std::size_t i = 0; i < r.size(); ++i) {
        // An earlier callback may have destroyed this owner during the same walk.
        if (r[i].owner.isNull())
            continue;
        // The copy is needed because a push_back from inside apply may reallocate r, which would
        // leave r[i].apply dangling while it runs.
        auto apply = r[i].apply;
        apply();
    }
}

// With the C system locale and LanguageIndex 2, this gives de_DE; an index outside 0..9 falls back
// to en_GB.
QLocale PlayerLocale()
{
    const QLocale system;
    if (system.language() != QLocale::C)
        return system;
    static const char* const names[] = {"en_GB", "ru_RU", "de_DE", "fr_FR", "es_ES",
                                        "zh_CN", "it_IT", "cs_CZ", "ja_JP", "ko_KR"};
    const int i = Texts::LanguageIndex;
    return QLocale(QLatin1String(i >= 0 && i < int(std::size(names)) ? names[i] : names[0]));
}

void SetLanguage(int index)
{
    // An out-of-range index leaves the language, the fonts and every caption unchanged.
    if (index < 0 || index >= Texts::LanguageCount)
        return;
    Texts::LanguageIndex = index;
    // Faces are resolved for the language's script: a switch picks them as a fresh start would.
    FontsAndCursors::ApplyFormFonts();
    ApplyLanguage();
}

void RegisterSurface(TTableSurface& s)
{
    // The title rebuilds the game name each time it runs, so it shows whatever game is current at
    // that ApplyLanguage.
    Title(&s, [] {
        QString game;
        GameTables::GameNameOf(game);
        return Texts::Tx(Texts::ProductNames) + QStringLiteral(" - ") + game;
    });
    // Controls that are null are skipped, so a surface without these buttons still registers its
    // title.
    if (s.Button6)
        Caption(s.Button6, Texts::TxtNewPlayer);
    if (s.Button9)
        Caption(s.Button9, Texts::TxtTopTen);
    if (s.Button10)
        Caption(s.Button10, Texts::TxtOptions);
    if (s.Button11)
        Caption(s.Button11, Texts::TxtExit);
    if (s.Panel4)
        Caption(s.Panel4, Texts::TxtClubMembersTitle);
}

} // namespace Language

namespace GameTables {

void GameNameOf(QString& name)
{
    // Slot 0 stands for an id with no table entry, and it yields an empty name.
    const int slot = GameSlotOf(GameState::CurrentGameId);
    name = slot == 0 ? QString() : Texts::Tx(Texts::GameNames[slot]);
}

} // namespace GameTables
