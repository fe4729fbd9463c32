#include "games/kit/KitPress.h"

#include "foundation/GameState.h"
#include "games/kit/KitCursors.h"
#include "platform/Seams.h"

#include <cstdlib>

namespace Kit {

using namespace GameState;

namespace {

// The buttons whose press the table kept from the game, until their release.
platform::ShiftState g_refused = 0;

platform::ShiftState heldFlag(platform::MouseButton b)
{
    switch (b) {
    case platform::mbRight: return platform::ssRight;
    case platform::mbMiddle: return platform::ssMiddle;
    default: return platform::ssLeft;
    }
}

constexpr platform::ShiftState AnyButton = platform::ssLeft | platform::ssRight | platform::ssMiddle;

} // namespace

bool TablePressBegins(platform::MouseButton Button, platform::ShiftState Held)
{
    const platform::ShiftState own = heldFlag(Button);
    if ((Held & AnyButton & ~own) != 0) {
        g_refused |= own;
        return false;
    }
    // Nothing else is down: a refused press whose release went elsewhere is over.
    g_refused = 0;
    return true;
}

bool TablePressEnds(platform::MouseButton Button)
{
    const platform::ShiftState own = heldFlag(Button);
    if ((g_refused & own) == 0)
        return true;
    g_refused &= ~own;
    return false;
}

bool PressWhileDragging()
{
    return DragActive != 0;
}

bool BeginPress(platform::MouseButton Button)
{
    if (PressWhileDragging())
        return false;
    SaveScreenCursor();
    return Button == platform::mbLeft;
}

void StartPressTiming()
{
    PressTime = platform::monotonicMillis();
    PickSoundOn = std::llabs(PressTime - PressTime2) > 1000;
    PressTime2 = PressTime;
}

} // namespace Kit
