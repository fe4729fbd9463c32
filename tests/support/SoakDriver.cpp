/*
 * Drives a long random soak run on the shared table surface and checks the game after every single
 * event. `Gestures` draws whole gestures from a seeded generator, and `RunSoak` sends them one
 * event at a time. After each event it compares the game's census with the pack recorded at the
 * deal, so every card is still there and keeps its value. It also applies the end-of-game, paint
 * and softlock checks and starts a new deal in the next move mode when a deal is done. Time,
 * sleeps, the presenter, sounds and shuffle seeds are all taken over for the run and handed back
 * at its end. The option builders and the coverage checks around it read counts from the
 * environment and judge what a run reached.
 */
#include "support/SoakDriver.h"

#include "support/RecordingSoundSink.h"
#include "support/SoakEvents.h"
#include "support/SoakPaint.h"
#include "support/SoakProbe.h"
#include "support/ScriptedPresenter.h"

#include "app/RoundEnd.h"
#include "app/RoundStart.h"
#include "app/TableDispatch.h"
#include "foundation/CardCode.h"
#include "foundation/CardPictures.h"
#include "foundation/GameState.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/Shuffle.h"
#include "foundation/Sprite.h"
#include "foundation/TableSurface.h"
#include "platform/PictureControl.h"
#include "platform/Seams.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>
#include <stdexcept>

namespace soak {

// Area name, then index and slot only when they are positive; area "pile" with index 3 and slot 0
// gives "pile 3".
QString TPlace::where() const
{
    QString w = QString::fromLatin1(area);
    if (index > 0)
        w += QStringLiteral(" %1").arg(index);
    if (slot > 0)
        w += QStringLiteral(" slot %1").arg(slot);
    return w;
}

using namespace GameState;

// A code counts as a card only when it has a nonzero picture index.
bool IsCard(const TCardCode& c)
{
    return cards::pictureIndex(c) != 0;
}

// Rank byte in the high byte, suit byte in the low one, so rank byte r and suit byte s give
// r*256+s. A non-card gives 0, which the census loops below skip as an empty place.
int CardKey(const TCardCode& c)
{
    return IsCard(c) ? (static_cast<unsigned char>(c.rank()) << 8) | static_cast<unsigned char>(c.suit()) : 0;
}

namespace {

// Undoes CardKey for failure texts.
QString KeyText(int key)
{
    return TCardCode(static_cast<char>(key >> 8), static_cast<char>(key & 0xff)).toString();
}

// Random gestures made of single events, aimed at the game's targets most of the time.
class Gestures {
public:
    // Holds references to the run's generator and game, so both must outlive the object, as they
    // do inside RunSoak.
    Gestures(std::mt19937& rng, const TSoakGame& game) : rng_(rng), game_(game) {}

    // Appends the events of one gesture to `out`.
    void next(std::deque<Event>& out, int buttonCount)
    {
        // The roll picks the gesture: 0–19 a legal move, 20–29 a drag, 30–51 a click, 52–66 a
        // double click, 67–76 a wander, 77–81 another button, 82–85 a stray release, 86–89 a lone
        // press, 90–92 a double click mid-drag, 93 a button, and the rest a straight drag. A roll
        // below 20 that finds no move and no button falls into the drag branch.
        const int pick = below(100);
        if (pick < 20 && game_.moves) { // a move the rules allow, mostly the first found
            const auto moves = game_.moves();
            if (!moves.empty()) {
                // Half the time the first move found, otherwise one chosen uniformly.
                const std::size_t i = below(2) ? 0 : static_cast<std::size_t>(below(static_cast<int>(moves.size())));
                const auto [a, b] = moves[i];
                const bool drag = game_.dragsInEveryMode || (game_.dragsFrom && game_.dragsFrom(a));
                // Outside mode 2 (drag and drop), and unless the game drags from this source, the
                // move is made as two clicks with a pointer move to the target between them.
                if (Settings::MoveMode != 2 && !drag) { // click the source, then the target
                    out.push_back({Kind::Press, Qt::LeftButton, a, 0});
                    out.push_back({Kind::Release, Qt::LeftButton, a, 0});
                    out.push_back({Kind::Move, Qt::NoButton, b, 0});
                    out.push_back({Kind::Press, Qt::LeftButton, b, 0});
                    out.push_back({Kind::Release, Qt::LeftButton, b, 0});
                    return;
                }
                out.push_back({Kind::Press, Qt::LeftButton, a, 0});
                out.push_back({Kind::Move, Qt::NoButton, (a + b) / 2, 0});
                out.push_back({Kind::Move, Qt::NoButton, b, 0});
                out.push_back({Kind::Release, Qt::LeftButton, b, 0});
                return;
            }
            // A button event with index 0 when the rules offer no move.
            if (game_.buttonWhenNoMove && buttonCount > 0) {
                out.push_back({Kind::Button, Qt::NoButton, {}, 0});
                return;
            }
        }
        if (pick < 30) { // a drag from a target to another
            const QPoint a = aim();
            const QPoint b = aim();
            out.push_back({Kind::Press, Qt::LeftButton, a, 0});
            // From 0 to 4 evenly spaced moves before the final one; steps 3 gives points at 1/4,
            // 2/4 and 3/4 of the way, then b itself.
            const int steps = below(5);
            for (int i = 1; i <= steps; ++i)
                out.push_back({Kind::Move, Qt::NoButton, a + (b - a) * i / (steps + 1), 0});
            out.push_back({Kind::Move, Qt::NoButton, b, 0});
            out.push_back({Kind::Release, Qt::LeftButton, b, 0});
        } else if (pick < 52) { // a click, the release a pixel or two away
            const QPoint a = aim();
            out.push_back({Kind::Press, Qt::LeftButton, a, 0});
            // The release lands from -2 to +2 pixels off the press on each axis.
            out.push_back({Kind::Release, Qt::LeftButton, a + QPoint(below(5) - 2, below(5) - 2), 0});
        } else if (pick < 67) { // a double click as the window delivers it
            const QPoint a = aim();
            out.push_back({Kind::Press, Qt::LeftButton, a, 0});
            out.push_back({Kind::Release, Qt::LeftButton, a, 0});
            out.push_back({Kind::DoubleClick, Qt::LeftButton, a, 0});
            out.push_back({Kind::Release, Qt::LeftButton, a, 0});
        } else if (pick < 77) { // the pointer wanders
            out.push_back({Kind::Move, Qt::NoButton, below(3) == 0 ? anywhere() : aim(), 0});
        } else if (pick < 82) { // another button
            const QPoint a = aim();
            const Qt::MouseButton b = below(2) ? Qt::RightButton : Qt::MiddleButton;
            out.push_back({Kind::Press, b, a, 0});
            out.push_back({Kind::Release, b, a, 0});
        } else if (pick < 86) { // a release whose press went elsewhere
            out.push_back({Kind::Release, below(4) ? Qt::LeftButton : Qt::RightButton, aim(), 0});
        } else if (pick < 90) { // a press whose release never comes
            out.push_back({Kind::Press, Qt::LeftButton, aim(), 0});
        } else if (pick < 93) { // a double click in the middle of a drag
            const QPoint a = aim();
            out.push_back({Kind::Press, Qt::LeftButton, a, 0});
            out.push_back({Kind::Move, Qt::NoButton, aim(), 0});
            out.push_back({Kind::DoubleClick, Qt::LeftButton, a, 0});
            out.push_back({Kind::Release, Qt::LeftButton, aim(), 0});
        } else if (pick == 93 && buttonCount > 0) { // rare: a give-up ends the deal
            out.push_back({Kind::Button, Qt::NoButton, {}, below(buttonCount)});
        } else { // a drag straight from one pile top onto another
            const QPoint a = aim();
            const QPoint b = aim();
            out.push_back({Kind::Press, Qt::LeftButton, a, 0});
            out.push_back({Kind::Move, Qt::NoButton, b, 0});
            out.push_back({Kind::Release, Qt::LeftButton, b, 0});
        }
    }

private:
    // Uniform from 0 to n-1; n must be at least 1.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    QPoint anywhere()
    {
        const platform::Canvas& c = Form1->ImageStol->canvas();
        // The max(1, ...) keeps below() valid on a canvas of zero size.
        return {below(std::max(1, c.width())), below(std::max(1, c.height()))};
    }

    // One aim in ten goes anywhere on the canvas; otherwise a random game target is used, or
    // anywhere when the game offers none.
    QPoint aim()
    {
        if (below(10) == 0)
            return anywhere();
        const std::vector<QPoint> t = game_.targets();
        if (t.empty())
            return anywhere();
        return t[static_cast<std::size_t>(below(static_cast<int>(t.size())))];
    }

    std::mt19937& rng_;
    const TSoakGame& game_;
};

QString MoveModeName(int mode)
{
    // Mode 0 is click, mode 1 is click and fly, and any other value is drag and drop.
    return mode == 0 ? QStringLiteral("click") : mode == 1 ? QStringLiteral("click and fly")
                                                           : QStringLiteral("drag and drop");
}

// Accepts only 1 to 100000000; an unset, unparsable, zero, negative or larger value gives the
// fallback.
int EnvInt(const char* name, int fallback)
{
    const QByteArray v = qgetenv(name);
    bool ok = false;
    const long long n = v.toLongLong(&ok);
    return ok && n > 0 && n <= 100000000 ? static_cast<int>(n) : fallback;
}

} // namespace

// One finished game per whole 50000 events, so 120000 events expect 2 and fewer than 50000 expect
// none.
int FinishedGamesExpected(int events)
{
    return events / 50000;
}

int EventsFromEnvironment(int fallback)
{
    return EnvInt("VARDELIN_SOAK_EVENTS", fallback);
}

// Unlike the event count, any unsigned number is taken, zero included, and is cut to 32 bits.
std::uint32_t SeedFromEnvironment(std::uint32_t fallback)
{
    const QByteArray v = qgetenv("VARDELIN_SOAK_SEED");
    bool ok = false;
    const qulonglong n = v.toULongLong(&ok);
    return ok ? static_cast<std::uint32_t>(n) : fallback;
}

// Offers no button during a drag. Button8 is offered while it is enabled and the game is not over;
// Button7 while it is enabled and the round is in phase 2.
std::vector<std::function<void()>> ActionButtonPresses()
{
    std::vector<std::function<void()>> b;
    if (DragActive)
        return b;
    if (Form1->Button8->isEnabled() && !GameOver)
        b.push_back([] { RoundEnd::Button8Click(*Form1); });
    if (Form1->Button7->isEnabled() && RoundPhase == 2)
        b.push_back([] { RoundStart::Button7Click(*Form1); });
    return b;
}

// Needs Form1 with its ImageStol; without them the run fails at once and sends no event.
TSoakResult RunSoak(const TSoakOptions& options, const TSoakGame& game)
{
    TSoakResult result;
    if (!Form1 || !Form1->ImageStol) {
        result.ok = false;
        result.failure = QStringLiteral("no table surface");
        return result;
    }

    // Time moves on by itself: every event takes a random while, so presses fall both
    // within and beyond a second of the previous one. Flights do not wait.
    std::int64_t nowMs = 0;
    const QDateTime dayStart(QDate(2026, 3, 14), QTime(9, 0));
    platform::SeamOverrides seams;
    // The seams read nowMs by reference, so every advance in the loop is what the handlers see.
    // The captures die with this call, which is why the overrides are cleared before returning.
    seams.monotonicNanos = [&] { return static_cast<std::uint64_t>(nowMs) * 1000000u + 1000000000u; };
    seams.currentDateTime = [&] { return dayStart.addMSecs(nowMs); };
    seams.sleepMs = [](int) {};
    platform::setSeamOverridesForTest(seams);

    testsupport::ScriptedPresenter presenter;
    presenter.onDialog = game.onDialog;
    RecordingSoundSink sounds;
    QStringList escaped;
    // Exceptions the event dispatch reports land in escaped and are turned into a failure after
    // the event that raised them.
    platform::setEventErrorReporter([&](const QString& m) { escaped << m; });
    TableDispatch::BindTableHandlers(*Form1);

    std::mt19937 rng(options.seed);
    Gestures gestures(rng, game);
    std::deque<Event> pending;
    std::deque<QString> recent;

    // Each deal and each redeal through the hook takes the next seed after this one, so every
    // shuffle follows from options.seed alone.
    std::uint32_t dealSeed = options.seed * 2654435761u;
    GameState::BeforeRedealHookForTest = [&] { SetShuffleSeedForTest(++dealSeed); };

    const int savedMode = Settings::MoveMode;
    const int savedSize = Settings::WindowSize;
    const QImage savedBackground = CardPictures::TableBackground;
    // The paint check looks at the table as a player sees it: a shown window (a sprite
    // takes the window's picture only from a shown one).
    const bool wasShown = Form1->isVisible();
    if (options.paintCheckEvery > 0)
        Form1->show();
    int deal = 0;
    int eventInDeal = 0;
    int afterEnd = -1; // events sent since the game ended; -1 while it runs
    // frozen holds the census taken when the game ended; later censuses must match it in area,
    // index, slot and card.
    std::vector<TPlace> frozen;
    // packCount holds how many of each card key the deal began with, less the removals the game
    // judged legal; packValue holds the value each card had at the deal.
    std::map<int, int> packCount;
    std::map<int, int> packValue;
    int lastMoves = 0;
    const int gameCode = options.game;

    // QString::arg fills the lowest marker still open, so the window-size text lands at %8 just
    // after the mode name. The window size appears only when sizes vary in this run.
    auto fail = [&](int event, const QString& what) {
        result.ok = false;
        QStringList lines;
        lines << QStringLiteral("game %1, seed %2 (VARDELIN_SOAK_SEED=%2), deal %3 (move mode %4: %5%8), event %6: %7")
                     .arg(gameCode)
                     .arg(options.seed)
                     .arg(deal)
                     .arg(Settings::MoveMode)
                     .arg(MoveModeName(Settings::MoveMode))
                     .arg(event)
                     .arg(what)
                     .arg(options.windowSizes.empty() ? QString()
                                                      : QStringLiteral(", window size %1").arg(Settings::WindowSize));
        lines << QStringLiteral("last events, oldest first:");
        for (const QString& r : recent)
            lines << QStringLiteral("  ") + r;
        lines << QStringLiteral("replay: VARDELIN_SOAK_SEED=%1 VARDELIN_SOAK_EVENTS=%2 %3")
                     .arg(options.seed)
                     .arg(options.events)
                     .arg(options.replay);
        result.failure = lines.join(QLatin1Char('\n'));
    };

    // The census and the group's checks; an empty text when all holds.
    std::vector<TPlace> lastPlaces;
    bool tableChanged = false;
    // Also updates tableChanged, the digest and lastPlaces. It must run after every event, because
    // the cards that left are found by comparing with the previous census.
    auto invariants = [&]() -> QString {
        const std::vector<TPlace> places = game.census();
        std::map<int, int> seen;
        for (const TPlace& p : places)
            if (p.card != 0)
                ++seen[p.card];
        // Cards that left since the last event: a judged removal, or lost.
        std::vector<TPlace> left;
        // For each card whose count dropped, as many places from the previous census that held it
        // are taken as the cards that left.
        for (const auto& [card, n] : packCount) {
            int missing = n - seen[card];
            for (const TPlace& p : lastPlaces)
                if (missing > 0 && p.card == card) {
                    left.push_back(p);
                    --missing;
                }
        }
        // Without judgeLeaving the leavers stay in packCount, so any drop is later reported as a
        // pack that is not whole.
        if (!left.empty() && game.judgeLeaving) {
            if (const QString bad = game.judgeLeaving(left); !bad.isEmpty())
                return QStringLiteral("a card left the table illegally: ") + bad;
            for (const TPlace& p : left)
                if (--packCount[p.card] == 0)
                    packCount.erase(p.card);
        }
        bool same = places.size() == lastPlaces.size();
        for (std::size_t i = 0; same && i < places.size(); ++i)
            same = places[i].card == lastPlaces[i].card && places[i].value == lastPlaces[i].value;
        tableChanged = !same;
        // Every place of every census is folded into the digest, so two runs share a digest only
        // if their censuses agree event by event; ProbingChangesTheRun relies on this.
        for (const TPlace& p : places)
            result.digest = (result.digest ^ static_cast<std::uint64_t>(p.card * 256 + p.value)) * 1099511628211ull;
        lastPlaces = places;
        seen.clear();
        // Second pass: each card on the table must be in the pack and still carry the value it was
        // dealt with.
        for (const TPlace& p : places) {
            if (p.card == 0)
                continue;
            ++seen[p.card];
            const auto v = packValue.find(p.card);
            if (v == packValue.end())
                return QStringLiteral("%1 holds %2, which is not in the pack").arg(p.where(), KeyText(p.card));
            if (v->second != p.value)
                return QStringLiteral("%1 holds %2 with value %3 instead of %4")
                    .arg(p.where(), KeyText(p.card))
                    .arg(p.value)
                    .arg(v->second);
        }
        // The difference is listed both ways, including cards that are missing and cards the pack
        // never had.
        if (seen != packCount) {
            QStringList diff;
            for (const auto& [card, n] : packCount)
                if (seen[card] != n)
                    diff << QStringLiteral("%1 seen %2 times of %3").arg(KeyText(card)).arg(seen[card]).arg(n);
            for (const auto& [card, n] : seen)
                if (!packCount.count(card))
                    diff << QStringLiteral("%1 seen %2 times of 0").arg(KeyText(card)).arg(n);
            return QStringLiteral("the pack is not whole: ") + diff.join(QStringLiteral("; "));
        }
        if (game.check) {
            const QString broken = game.check();
            if (!broken.isEmpty())
                return broken;
        }
        // Only between gestures: a double click's move is judged by the release after it.
        if (game.softlock && pending.empty() && !GameOver && !DragActive && RoundPhase == 2) {
            const QString stuck = game.softlock();
            if (!stuck.isEmpty())
                return QStringLiteral("softlock: ") + stuck;
        }
        // Within a deal the move counter may only rise; startDeal resets lastMoves to the new
        // deal's counter.
        if (MoveCounter < lastMoves)
            return QStringLiteral("the move counter went down from %1 to %2").arg(lastMoves).arg(MoveCounter);
        lastMoves = MoveCounter;
        return {};
    };

    // Every gesture a player could make, tried from a saved copy of the table: none
    // that changes it in a game that goes on is a softlock. The random run goes on from
    // the table as it was, with the clock, the deal seed and the records as they were.
    int quiet = 0;      // events since the table last changed
    int quietPoints = 0; // between gestures with the table at rest
    int sinceProbe = 0;
    // Saves the clock, deal seed and dialog count, runs ProbeTable with a clock that advances and
    // a trouble check, then puts all of them back and drops the messages, sounds and errors the
    // probe caused. Trouble is reported before a softlock.
    auto probe = [&]() -> QString {
        quiet = 0;
        sinceProbe = 0;
        ++result.probes;
        const std::int64_t clock = nowMs;
        const std::uint32_t seedBefore = dealSeed;
        const qsizetype dialogs = presenter.dialogs.size();
        const TProbeVerdict v = ProbeTable(
            game, [&](int ms) { nowMs += ms; },
            [&]() -> QString {
                if (!escaped.isEmpty())
                    return QStringLiteral("a handler threw: ") + escaped.join(QStringLiteral(" | "));
                for (const auto& m : presenter.messages)
                    if (m.kind == platform::MessageKind::Error)
                        return QStringLiteral("error message shown: ") + m.text;
                return {};
            });
        result.probeGestures += v.gestures;
        nowMs = clock;
        dealSeed = seedBefore;
        SetShuffleSeedForTest(dealSeed);
        presenter.dialogs.resize(dialogs);
        presenter.messages.clear();
        sounds.calls.clear();
        escaped.clear();
        if (!v.trouble.isEmpty())
            return v.trouble;
        if (!v.stuck)
            return {};
        return QStringLiteral("softlock: the game goes on, but none of %1 gestures (each action button; a click, a "
                              "double click, a click then a click and a drag from every aimed point to every other) "
                              "changes the table; the table:\n%2")
            .arg(v.gestures)
            .arg(CensusText(game.census()));
    };

    // The move mode cycles 0, 1, 2 with each deal, and the window size changes every three deals.
    // With sizes {1, 5}, deals 1–3 use size 1, deals 4–6 size 5, and deal 7 size 1 again. The pack
    // is taken from the first census after the deal.
    auto startDeal = [&]() -> bool {
        ++deal;
        ++result.deals;
        Settings::MoveMode = (deal - 1) % 3;
        if (!options.windowSizes.empty())
            SetTableSize(options.windowSizes[static_cast<std::size_t>((deal - 1) / 3) % options.windowSizes.size()]);
        SetShuffleSeedForTest(++dealSeed);
        presenter.dialogs.clear();
        if (!game.deal())
            return false;
        const std::vector<TPlace> places = game.census();
        packCount.clear();
        packValue.clear();
        for (const TPlace& p : places)
            if (p.card != 0) {
                ++packCount[p.card];
                packValue[p.card] = p.value;
            }
        lastPlaces = places;
        eventInDeal = 0;
        afterEnd = -1;
        lastMoves = MoveCounter;
        pending.clear();
        quiet = 0;
        return true;
    };

    if (!startDeal()) {
        fail(0, QStringLiteral("the first deal failed"));
    }

    // One event per pass; a fresh gesture is drawn only when the previous one's events are used
    // up.
    for (int n = 1; result.ok && n <= options.events; ++n) {
        if (pending.empty()) {
            const int buttonCount = game.buttons ? static_cast<int>(game.buttons().size()) : 0;
            gestures.next(pending, buttonCount);
        }
        const Event e = pending.front();
        pending.pop_front();
        // Seven events in ten take 20–400 ms and the rest 900–3000 ms, so presses fall both within
        // and beyond a second of the one before.
        nowMs += std::uniform_int_distribution<int>(0, 9)(rng) < 7 ? std::uniform_int_distribution<int>(20, 400)(rng)
                                                                   : std::uniform_int_distribution<int>(900, 3000)(rng);
        recent.push_back(QStringLiteral("#%1 %2").arg(n).arg(Describe(e)));
        // Only the last 12 events are kept for the failure text.
        if (recent.size() > 12)
            recent.pop_front();

        // Both snapshots are taken before the event, so the checks below can tell a game that just
        // ended from one already over and find the dialogs this event opened.
        const bool wasOver = GameOver != 0;
        const qsizetype dialogsBefore = presenter.dialogs.size();
        try {
            if (e.kind == Kind::Button) {
                const auto buttons = game.buttons ? game.buttons() : std::vector<std::function<void()>>{};
                // The button list may have shrunk since the gesture was drawn; an index beyond it
                // drops the event without a press.
                if (e.buttonIndex < static_cast<int>(buttons.size()))
                    buttons[static_cast<std::size_t>(e.buttonIndex)]();
            } else {
                SendMouse(e, game);
            }
        } catch (const std::exception& ex) {
            fail(n, QStringLiteral("exception escaped: ") + QString::fromLocal8Bit(ex.what()));
            break;
        }
        ++result.eventsSent;
        // Sounds are not checked by the soak run, only kept from piling up.
        sounds.calls.clear();

        if (!escaped.isEmpty()) {
            fail(n, QStringLiteral("a handler threw: ") + escaped.join(QStringLiteral(" | ")));
            break;
        }
        // The break here leaves only this loop; the result.ok test below ends the run.
        for (const auto& m : presenter.messages)
            if (m.kind == platform::MessageKind::Error) {
                fail(n, QStringLiteral("error message shown: ") + m.text);
                break;
            }
        presenter.messages.clear();
        if (!result.ok)
            break;
        if (Sprite::CurrentSprite && !DragActive) {
            fail(n, QStringLiteral("a drag sprite outlived its drag"));
            break;
        }
        if (GameOver && DragActive) {
            fail(n, QStringLiteral("the game ended with cards still lifted"));
            break;
        }
        if (FlightActive) {
            fail(n, QStringLiteral("a flight is still marked active"));
            break;
        }
        if (const QString broken = invariants(); !broken.isEmpty()) {
            fail(n, broken);
            break;
        }
        // Right after a release in a running game, a true won-or-stuck test means the game missed
        // its end.
        if (e.kind == Kind::Release && game.endTestHolds && !wasOver && !GameOver && !DragActive
            && RoundPhase == 2 && game.endTestHolds()) {
            fail(n, QStringLiteral("the won or stuck test holds after the release, but the game goes on"));
            break;
        }
        // Once over, a game must stay over and keep its table as frozen until the next deal.
        if (wasOver) {
            if (!GameOver) {
                fail(n, QStringLiteral("a finished game started again"));
                break;
            }
            const std::vector<TPlace> now = game.census();
            bool same = now.size() == frozen.size();
            for (std::size_t i = 0; same && i < now.size(); ++i)
                same = now[i].area == frozen[i].area && now[i].index == frozen[i].index
                    && now[i].slot == frozen[i].slot && now[i].card == frozen[i].card;
            if (!same) {
                fail(n, QStringLiteral("the table of a finished game changed"));
                break;
            }
        } else if (GameOver) {
            ++result.finishedGames;
            if (GameWon)
                ++result.wonGames;
            // When endWindow is set, it must be among the dialogs opened by this very event.
            if (!game.endWindow.isEmpty()
                && (presenter.dialogs.size() == dialogsBefore
                    || !presenter.dialogs.mid(dialogsBefore).contains(game.endWindow))) {
                fail(n, QStringLiteral("the game ended without the score window"));
                break;
            }
            frozen = game.census();
            afterEnd = 0;
        }

        // The paint check, at every few quiet points.
        if (options.paintCheckEvery > 0 && pending.empty() && TableAtRest()
            && ++quietPoints % options.paintCheckEvery == 0) {
            ++result.paintChecks;
            result.paintChecked.insert(Settings::MoveMode * 10 + Settings::WindowSize);
            if (const QString trace = PaintedTableMatchesState(game); !trace.isEmpty()) {
                fail(n, trace);
                break;
            }
        }

        // Any change of the table restarts the quiet count; startDeal clears it too.
        quiet = tableChanged ? 0 : quiet + 1;
        ++sinceProbe;
        const bool betweenGestures = pending.empty() && !DragActive && !GameOver;
        // Probes only between gestures in a running game with no drag, after enough quiet events
        // or enough events since the last probe; a zero for either option turns that trigger off.
        if (betweenGestures
            && ((options.probeAfterQuiet > 0 && quiet >= options.probeAfterQuiet)
                || (options.probeEvery > 0 && sinceProbe >= options.probeEvery))) {
            const QString stuck = probe();
            if (!stuck.isEmpty()) {
                fail(n, stuck);
                break;
            }
        }

        ++eventInDeal;
        if (afterEnd >= 0)
            ++afterEnd;
        // A deal is done once eventsAfterEnd events have followed its end, or, in a running game,
        // once eventsPerDeal events have passed with no gesture pending and no drag. The last
        // event of the run starts no new deal.
        const bool dealDone = afterEnd >= options.eventsAfterEnd
            || (afterEnd < 0 && eventInDeal >= options.eventsPerDeal && pending.empty() && !DragActive);
        if (dealDone && n < options.events && !startDeal()) {
            fail(n, QStringLiteral("a new deal failed"));
            break;
        }
    }

    // Leave no drag behind for the next test.
    Sprite::FreeSprite();
    DragActive = 0;
    GameState::BeforeRedealHookForTest = nullptr;
    SetShuffleSeedForTest(std::nullopt);
    Settings::MoveMode = savedMode;
    // The window is hidden only if this run showed it.
    if (options.paintCheckEvery > 0 && !wasShown)
        Form1->hide();
    if (!options.windowSizes.empty()) {
        Settings::WindowSize = savedSize;
        CardPictures::TableBackground = savedBackground;
    }
    platform::setEventErrorReporter(nullptr);
    platform::setSeamOverridesForTest({});
    return result;
}

// The deal length is clamped to at least 50 and at most events/dealShare, and dealShare must not
// be zero. With 6000 events and a share of 6, a length of 2000 becomes 1000; with 120 events it
// becomes 50.
TSoakOptions RunOptions(int game, std::uint32_t seed, int events, int dealShare, const QString& replay,
                        int eventsPerDeal)
{
    TSoakOptions options;
    if (eventsPerDeal > 0)
        options.eventsPerDeal = eventsPerDeal;
    options.game = game;
    options.seed = SeedFromEnvironment(seed);
    options.events = EventsFromEnvironment(events);
    options.eventsPerDeal = std::max(50, std::min(options.eventsPerDeal, options.events / dealShare));
    options.replay = replay;
    return options;
}

TSoakOptions PaintCheckOptions(int game, std::uint32_t seed, int events, const QString& replay)
{
    // Six deals at the least: each move mode at each size.
    TSoakOptions options = RunOptions(game, seed, events, 6, replay);
    // With the share of 6 passed above, the deals cycle all three modes at size 1 and then at size
    // 5.
    options.windowSizes = {1, 5};
    options.paintCheckEvery = 4;
    // The softlock probe has its own runs.
    options.probeAfterQuiet = 0;
    options.probeEvery = 0;
    return options;
}

// Uses the same mode*10+size keys that RunSoak records.
void ExpectPaintCoverage(const TSoakOptions& options, const TSoakResult& r)
{
    for (int size : options.windowSizes)
        for (int mode = 0; mode < 3; ++mode)
            EXPECT_TRUE(r.paintChecked.count(mode * 10 + size))
                << "the paint check never ran in move mode " << mode << " at window size " << size;
    ::testing::Test::RecordProperty("paintChecks", r.paintChecks);
}

// Only the seed comes from the environment; the length is fixed at 600 events in deals of 200.
TSoakOptions ShortRunOptions(int game, std::uint32_t seed)
{
    TSoakOptions options;
    options.game = game;
    options.seed = SeedFromEnvironment(seed);
    options.events = 600;
    options.eventsPerDeal = 200;
    return options;
}

// Runs the same options twice from one start, plain and then probed every 7 events. Counts and
// digest must match, which shows that a probe leaves no trace on the run.
QString ProbingChangesTheRun(TSoakOptions options, const TSoakGame& game)
{
    // Both runs start from the same table and window.
    const TTableKeeper start(game);
    options.probeAfterQuiet = 0;
    options.probeEvery = 0;
    const TSoakResult plain = RunSoak(options, game);
    start.restore();
    options.probeEvery = 7;
    const TSoakResult probed = RunSoak(options, game);
    if (!plain.ok)
        return QStringLiteral("the plain run failed: ") + plain.failure;
    if (!probed.ok)
        return QStringLiteral("the probed run failed: ") + probed.failure;
    if (probed.probes == 0)
        return QStringLiteral("the probed run was never probed");
    if (probed.digest != plain.digest || probed.deals != plain.deals || probed.finishedGames != plain.finishedGames
        || probed.wonGames != plain.wonGames)
        return QStringLiteral("after %1 probes the run went elsewhere: %2 deals, %3 finished, %4 won instead of %5, %6, %7")
            .arg(probed.probes)
            .arg(probed.deals)
            .arg(probed.finishedGames)
            .arg(probed.wonGames)
            .arg(plain.deals)
            .arg(plain.finishedGames)
            .arg(plain.wonGames);
    return {};
}

void ExpectRunCoverage(const TSoakOptions& options, const TSoakResult& r, bool countFinished)
{
    EXPECT_EQ(r.eventsSent, options.events);
    // Runs of at least 150 events must reach at least three deals.
    if (options.events >= 150) {
        EXPECT_GE(r.deals, 3) << "deals " << r.deals;
    }
    if (countFinished) {
        EXPECT_GE(r.finishedGames, FinishedGamesExpected(options.events));
    }
    ::testing::Test::RecordProperty("deals", r.deals);
    ::testing::Test::RecordProperty("finished", r.finishedGames);
    ::testing::Test::RecordProperty("won", r.wonGames);
    ::testing::Test::RecordProperty("probes", r.probes);
    ::testing::Test::RecordProperty("probeGestures", r.probeGestures);
}

} // namespace soak
