#pragma once
// The softlock probe: from a saved copy of the table it tries every gesture a player
// could make (each enabled action button; a click and a double click on every point the
// game's description aims at; from every such point a click then a click, and a drag,
// to every other) and puts the table back after each. A table that none of them
// changes, in a game that goes on, is a softlock, whatever the game's own move count
// says. The description's legal moves are tried first, only to find a change sooner.
#include "support/SoakDriver.h"

#include <functional>
#include <memory>

namespace soak {

// Everything a gesture can change: the table-state globals, the window's controls
// (enabled, shown, where, caption, picture, timers), the kit's and the game's own
// module state. Saved on construction; restore() puts it back.
class TTableKeeper {
public:
    explicit TTableKeeper(const TSoakGame& game);
    ~TTableKeeper();
    TTableKeeper(const TTableKeeper&) = delete;
    TTableKeeper& operator=(const TTableKeeper&) = delete;
    void restore() const;

private:
    struct TState;
    std::unique_ptr<TState> state_;
};

struct TProbeVerdict {
    bool stuck = false;
    int gestures = 0;
    // The probe gave up after ProbeGestureBudget gestures without a change: too many
    // gestures to try to call the table stuck (a deep Free Cell table), so it is not.
    bool undecided = false;
    // The gesture that went wrong (a handler threw, an error showed) and what it did.
    QString trouble;
};

// Gestures one probe tries at most, so that a probe's time does not hang on the table.
inline constexpr int ProbeGestureBudget = 2500;

// `pause(ms)` moves the table's clock on between events; `trouble()` says what went
// wrong with the last gesture (empty: nothing). The table is as it was on return.
TProbeVerdict ProbeTable(const TSoakGame& game, const std::function<void(int ms)>& pause,
                         const std::function<QString()>& trouble);

// The cards of the table place by place, for a failure report.
QString CensusText(const std::vector<TPlace>& places);

} // namespace soak
