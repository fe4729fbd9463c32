/*
 * Searches for any player gesture that changes the table, to tell a softlock from a table with
 * play left. TTableKeeper snapshots the GameState globals through the VARDELIN_GAMESTATE_VARS
 * list, plus every control and timer of the window, the kit's selection state, the celebration
 * flags and the game's own module state; restore() writes these back. ProbeTable keeps one keeper
 * of the entry table and compares a TLook before and after each gesture. After each gesture it
 * restores the table, and it stops at the first change, at the first trouble or at the gesture
 * budget. CensusText formats the places and counters for failure reports.
 */
#include "support/SoakProbe.h"

#include "support/SoakEvents.h"

#include "foundation/Celebration.h"
#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/Sprite.h"
#include "foundation/TableSurface.h"
#include "games/kit/KitFlight.h"
#include "games/kit/KitPlay.h"
#include "games/kit/KitPress.h"
#include "platform/PictureControl.h"

#include <QAbstractButton>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <exception>
#include <set>
#include <utility>

namespace soak {

namespace {

using namespace GameState;

// A copy of every table-state global, member by member.
struct TGameStateCopy {
// Each entry of the list expands to a value-initialised member of the same type and name, so a
// global added to the list is copied, saved and restored alike.
#define VARDELIN_SOAK_MEMBER(type, name) type name{};
    VARDELIN_GAMESTATE_VARS(VARDELIN_SOAK_MEMBER)
#undef VARDELIN_SOAK_MEMBER

    void save()
    {
#define VARDELIN_SOAK_SAVE(type, name) name = GameState::name;
        VARDELIN_GAMESTATE_VARS(VARDELIN_SOAK_SAVE)
#undef VARDELIN_SOAK_SAVE
    }
    void restore() const
    {
#define VARDELIN_SOAK_RESTORE(type, name) GameState::name = name;
        VARDELIN_GAMESTATE_VARS(VARDELIN_SOAK_RESTORE)
#undef VARDELIN_SOAK_RESTORE
    }
};

// A widget deleted after the save reads null through QPointer and is skipped on restore. Disabled
// is the widget's own WA_Disabled attribute, not isEnabled, so a widget disabled only through its
// parent is not recorded as disabled itself.
struct TControlCopy {
    QPointer<QWidget> widget;
    bool disabled = false;
    bool hidden = false;
    QRect geometry;
    QString text;            // buttons
    QImage picture;          // picture controls
};

// A timer deleted after the save reads null here and is skipped on restore.
struct TTimerCopy {
    QPointer<QTimer> timer;
    bool active = false;
    int interval = 0;
};

// What the probe looks at to tell whether a gesture did anything.
struct TLook {
    std::vector<TPlace> places;
    int gameOver = 0;
    int roundPhase = 0;
    int roundActive = 0;
    int passCount = 0;
    // The action buttons as the player sees them: a step of a redeal (collect, then
    // reshuffle) shows in the button before it shows on the table.
    QStringList buttons;
};

TLook Look(const TSoakGame& game)
{
    QStringList buttons;
    // Each button reads as its caption plus " on" only when it is both enabled and not hidden. A
    // button that turns hidden or disabled under the same caption therefore counts as a change.
    for (const QAbstractButton* b : {static_cast<QAbstractButton*>(Form1->Button7), static_cast<QAbstractButton*>(Form1->Button8)})
        if (b)
            buttons << b->text() + (b->isEnabled() && !b->isHidden() ? QStringLiteral(" on") : QStringLiteral(" off"));
    return {game.census(), GameOver, RoundPhase, RoundActive, PassCount, buttons};
}

// Places are compared in order, field by field, with area names compared by content. A census that
// lists the same places in another order counts as different.
bool SamePlaces(const std::vector<TPlace>& a, const std::vector<TPlace>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::strcmp(a[i].area, b[i].area) != 0 || a[i].index != b[i].index || a[i].slot != b[i].slot
            || a[i].card != b[i].card || a[i].value != b[i].value)
            return false;
    return true;
}

// A gesture counts as a change when any counter, button text or place differs from before.
bool Same(const TLook& a, const TLook& b)
{
    return a.gameOver == b.gameOver && a.roundPhase == b.roundPhase && a.roundActive == b.roundActive
        && a.passCount == b.passCount && a.buttons == b.buttons && SamePlaces(a.places, b.places);
}

// One event of a gesture and the while before it.
struct TStep {
    Event event;
    // Milliseconds passed to pause before the event is sent.
    int waitMs = 60;
};
using TGesture = std::vector<TStep>;

// A player's pointer comes to a point before it presses there.
TGesture Click(const QPoint& a)
{
    return {{{Kind::Move, Qt::NoButton, a, 0}}, {{Kind::Press, Qt::LeftButton, a, 0}}, {{Kind::Release, Qt::LeftButton, a, 0}}};
}

TGesture DoubleClick(const QPoint& a)
{
    // The sequence follows what Qt itself delivers for a double click: press, release,
    // double-click event, release.
    return {{{Kind::Move, Qt::NoButton, a, 0}},
            {{Kind::Press, Qt::LeftButton, a, 0}},
            {{Kind::Release, Qt::LeftButton, a, 0}},
            {{Kind::DoubleClick, Qt::LeftButton, a, 0}},
            {{Kind::Release, Qt::LeftButton, a, 0}}};
}

// Two clicks far enough apart in time not to make a double click.
TGesture ClickThenClick(const QPoint& a, const QPoint& b)
{
    TGesture g = Click(a);
    // The 600 ms waits come before both the move to b and the press at b.
    g.push_back({{Kind::Move, Qt::NoButton, b, 0}, 600});
    g.push_back({{Kind::Press, Qt::LeftButton, b, 0}, 600});
    g.push_back({{Kind::Release, Qt::LeftButton, b, 0}});
    return g;
}

TGesture Drag(const QPoint& a, const QPoint& b)
{
    // The pointer passes the midpoint: from (0,0) to (100,40) it moves through (50,20).
    return {{{Kind::Move, Qt::NoButton, a, 0}},
            {{Kind::Press, Qt::LeftButton, a, 0}},
            {{Kind::Move, Qt::NoButton, (a + b) / 2, 0}},
            {{Kind::Move, Qt::NoButton, b, 0}},
            {{Kind::Release, Qt::LeftButton, b, 0}}};
}

TGesture Button(int index)
{
    // A button step carries only an index into the game's button list; ProbeTable calls that
    // function instead of sending a mouse event.
    return {{{Kind::Button, Qt::NoButton, {}, index}}};
}

QString Describe(const TGesture& g)
{
    QStringList parts;
    for (const TStep& s : g)
        parts << Describe(s.event);
    return parts.join(QStringLiteral(", "));
}

} // namespace

// The state sits behind a unique_ptr so the header needs none of these types; the destructor is
// defaulted here, where TState is complete.
struct TTableKeeper::TState {
    TGameStateCopy table;
    std::vector<TControlCopy> controls;
    std::vector<TTimerCopy> timers;
    Kit::TSpot playSource;
    decltype(Kit::SelectionFrames) selectionFrames;
    bool pickSoundOn = false;
    bool balloonsPending = false;
    bool balloonsActive = false;
    std::function<void()> module;
};

TTableKeeper::TTableKeeper(const TSoakGame& game) : state_(std::make_unique<TState>())
{
    state_->table.save();
    // findChildren searches all descendants of Form1, not only its direct children.
    for (QWidget* w : Form1->findChildren<QWidget*>()) {
        TControlCopy c{w, w->testAttribute(Qt::WA_Disabled), w->isHidden(), w->geometry(), {}, {}};
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            c.text = b->text();
        if (auto* p = qobject_cast<platform::PictureControl*>(w))
            c.picture = p->canvas().image();
        state_->controls.push_back(std::move(c));
    }
    for (QTimer* t : Form1->findChildren<QTimer*>())
        state_->timers.push_back({t, t->isActive(), t->interval()});
    state_->playSource = Kit::PlaySource;
    state_->selectionFrames = Kit::SelectionFrames;
    state_->pickSoundOn = Kit::PickSoundOn;
    state_->balloonsPending = Celebration::WinBalloonsPending;
    state_->balloonsActive = Celebration::BalloonsActive;
    // keepState returns a closure that puts the game's own state back; restore() calls it last.
    if (game.keepState)
        state_->module = game.keepState();
}

TTableKeeper::~TTableKeeper() = default;

void TTableKeeper::restore() const
{
    // A sprite left by the gesture is freed. Balloons are stopped only when none were running at
    // the save.
    if (Sprite::CurrentSprite)
        Sprite::FreeSprite();
    if (!state_->balloonsActive && (Celebration::BalloonsActive || Celebration::WinBalloonsPending))
        Celebration::StopWinBalloons();
    state_->table.restore();
    for (const TControlCopy& c : state_->controls) {
        QWidget* w = c.widget;
        if (!w)
            continue;
        // Each property is set only when it differs from the copy. The picture image is always
        // assigned.
        if (w->testAttribute(Qt::WA_Disabled) != c.disabled)
            w->setDisabled(c.disabled);
        if (w->isHidden() != c.hidden)
            w->setHidden(c.hidden);
        if (w->geometry() != c.geometry)
            w->setGeometry(c.geometry);
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->text() != c.text)
            b->setText(c.text);
        if (auto* p = qobject_cast<platform::PictureControl*>(w))
            p->canvas().image() = c.picture;
    }
    for (const TTimerCopy& t : state_->timers) {
        if (!t.timer)
            continue;
        // A timer running both at the save and now is left running and is not restarted; only a
        // change of state calls start or stop.
        t.timer->setInterval(t.interval);
        if (t.timer->isActive() != t.active) {
            if (t.active)
                t.timer->start();
            else
                t.timer->stop();
        }
    }
    Kit::PlaySource = state_->playSource;
    Kit::SelectionFrames = state_->selectionFrames;
    Kit::PickSoundOn = state_->pickSoundOn;
    Celebration::WinBalloonsPending = state_->balloonsPending;
    Celebration::BalloonsActive = state_->balloonsActive;
    if (state_->module)
        state_->module();
}

TProbeVerdict ProbeTable(const TSoakGame& game, const std::function<void(int ms)>& pause,
                         const std::function<QString()>& trouble)
{
    TProbeVerdict verdict;
    // Every attempt restores to `from`, which is this entry table except during the search from a
    // cleared selection.
    const TTableKeeper saved(game);
    const TLook before = Look(game);
    const TTableKeeper* from = &saved;
    std::vector<std::function<void()>> buttons;

    // Plays the gesture from the table `from` holds and puts that table back; true when
    // the gesture changed the table or ended the round.
    auto attempt = [&](const TGesture& gesture) {
        // Past the budget every gesture counts as a change: the search stops undecided.
        if (verdict.gestures >= ProbeGestureBudget) {
            // Past 2500 gestures, attempt returns true without playing anything, so every search
            // loop ends at once. Undecided is set, and stuck ends false.
            verdict.undecided = true;
            return true;
        }
        ++verdict.gestures;
        QString wrong;
        try {
            for (const TStep& s : gesture) {
                pause(s.waitMs);
                // The index points into the list that search fetched at its start.
                if (s.event.kind == Kind::Button)
                    buttons[static_cast<std::size_t>(s.event.buttonIndex)]();
                else
                    SendMouse(s.event, game);
            }
            // Trouble is read after the whole gesture and before the restore.
            wrong = trouble();
        } catch (const std::exception& ex) {
            wrong = QStringLiteral("exception escaped: ") + QString::fromLocal8Bit(ex.what());
        }
        // A drag still in progress never counts as a change.
        const bool changed = !DragActive && !Same(Look(game), before);
        // The table is put back before the 1500 ms pause, so time passes on the restored table
        // before the next gesture.
        from->restore();
        pause(1500);
        // Only the first trouble is kept. A troubled gesture also returns true, which ends the
        // search.
        if (!wrong.isEmpty() && verdict.trouble.isEmpty())
            verdict.trouble = QStringLiteral("while probing with %1: %2").arg(Describe(gesture), wrong);
        return changed || !wrong.isEmpty();
    };

    // Duplicate targets are dropped in order of first appearance: (3,4) listed twice is tried
    // once.
    std::vector<QPoint> points;
    std::set<std::pair<int, int>> seen;
    for (const QPoint& p : game.targets())
        if (seen.insert({p.x(), p.y()}).second)
            points.push_back(p);

    // Every gesture from the table `from` holds; true once one changes the table.
    auto search = [&] {
        // The buttons are fetched again for each search, since `from` may hold another table.
        buttons = game.buttons ? game.buttons() : std::vector<std::function<void()>>{};
        // The description's legal moves first, the way the random run sends them.
        if (game.moves)
            for (const auto& [a, b] : game.moves()) {
                // The drag is tried first in move mode 2, or when the game drags here; otherwise
                // click-then-click is tried first. The other form is tried only when the first
                // changed nothing.
                const bool drag =
                    Settings::MoveMode == 2 || game.dragsInEveryMode || (game.dragsFrom && game.dragsFrom(a));
                if (attempt(drag ? Drag(a, b) : ClickThenClick(a, b)) || attempt(drag ? ClickThenClick(a, b) : Drag(a, b)))
                    return true;
            }
        for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
            if (attempt(Button(i)))
                return true;
        for (const QPoint& a : points)
            if (attempt(Click(a)) || attempt(DoubleClick(a)))
                return true;
        // With n points there are n*(n-1) ordered pairs and up to two gestures each. For example,
        // 50 points give 4900 pairs and up to 9800 gestures, which passes the budget.
        for (const QPoint& a : points)
            for (const QPoint& b : points)
                if (a != b && (attempt(ClickThenClick(a, b)) || attempt(Drag(a, b))))
                    return true;
        return false;
    };

    // Any nonzero selection field means a selection is pending.
    auto selecting = [] { return SelectedPile != 0 || SelectedSlot != 0 || SourceSelected != 0; };
    bool found = false;
    // A pending selection takes the next click as its target: the player first clicks it
    // away, which changes nothing on the table, and plays from there.
    if (selecting()) {
        // Each point is clicked in turn until one click clears the selection while leaving the
        // look unchanged and raising no trouble.
        for (const QPoint& a : points) {
            for (const TStep& s : Click(a)) {
                pause(s.waitMs);
                SendMouse(s.event, game);
            }
            const bool cleared = !DragActive && !selecting() && Same(Look(game), before) && trouble().isEmpty();
            if (cleared) {
                // The cleared table becomes the one each attempt restores to. `from` returns to
                // `saved` before `unselected` is destroyed at the end of the block.
                const TTableKeeper unselected(game);
                from = &unselected;
                found = search();
                from = &saved;
            }
            // The entry table is restored whether or not the click cleared the selection.
            saved.restore();
            pause(1500);
            if (cleared)
                break;
        }
    }
    // When no point cleared the selection, or the search from a cleared table found nothing, the
    // entry table is searched too, provided there was no trouble.
    if (!found && verdict.trouble.isEmpty())
        found = search();
    // Stuck only when nothing changed the table and nothing went wrong. Being undecided implies
    // found, so an undecided probe is never stuck.
    verdict.stuck = !found && verdict.trouble.isEmpty();
    return verdict;
}

QString CensusText(const std::vector<TPlace>& places)
{
    // One line a place, its cards in slot order; "--" marks an empty slot below a card.
    QStringList lines;
    // A place is a consecutive run of entries with the same area and index, so the census must
    // list a place's slots together.
    for (std::size_t i = 0; i < places.size();) {
        std::size_t j = i;
        QStringList cards;
        int shown = 0;
        for (; j < places.size() && std::strcmp(places[j].area, places[i].area) == 0 && places[j].index == places[i].index;
             ++j) {
            const int key = places[j].card;
            // A key's high and low bytes form the card code; key 0 is an empty slot.
            cards << (key == 0 ? QStringLiteral("--")
                               : TCardCode(static_cast<char>(key >> 8), static_cast<char>(key & 0xff)).toString());
            // Trailing empty slots are cut: cards a, --, b, --, -- print as "a -- b". A place with
            // no card at all prints nothing.
            if (key != 0)
                shown = static_cast<int>(cards.size());
        }
        if (shown > 0) {
            // The slot is zeroed before where() names the place.
            TPlace where = places[i];
            where.slot = 0;
            lines << QStringLiteral("  %1: %2").arg(where.where(), cards.mid(0, shown).join(QLatin1Char(' ')));
        }
        i = j;
    }
    // Each chained arg fills the lowest remaining placeholder, so TulipPhase, given last, fills %9
    // and appears after the phase.
    lines << QStringLiteral("  stock %1, waste %2, pass %3, moves %4, phase %5/%9, selected pile %6 slot %7 source %8")
                 .arg(StockCount)
                 .arg(WasteCount)
                 .arg(PassCount)
                 .arg(MoveCounter)
                 .arg(RoundPhase)
                 .arg(SelectedPile)
                 .arg(SelectedSlot)
                 .arg(SourceSelected)
                 .arg(TulipPhase);
    // Without a form the button lines are left out.
    if (Form1)
        for (const QAbstractButton* b : {static_cast<QAbstractButton*>(Form1->Button7), static_cast<QAbstractButton*>(Form1->Button8)})
            if (b)
                lines << QStringLiteral("  button \"%1\" %2, %3")
                             .arg(b->text(), b->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown"),
                                  b->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    return lines.join(QLatin1Char('\n'));
}

} // namespace soak
