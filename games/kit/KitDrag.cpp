/*
 * Keeps a card drag's state in shared GameState: TargetCard/TargetValue and DragCards/DragValues
 * hold what is in the hand, DragRun is the run the sprite draws, DragActive marks a drag in
 * progress, and LiftedCards/LiftedValues is a separate buffer for cards lifted from the waste or
 * by a module. A press must win TakeUpDrag before ShowDragSprite or ShowCardDragSprite builds the
 * sprite, and their take callback fills the hand. A drag ends with RemoveDragSprite, ClearHeld and
 * DragActive cleared; EndDragOnDoubleClick and EndPendingDrag do all three. Loops here use array
 * slots from 1.
 */
#include "games/kit/KitDrag.h"

#include "foundation/Celebration.h"
#include "foundation/Scaling.h"
#include "foundation/Sprite.h"
#include "games/kit/KitPress.h"
#include "games/kit/KitTable.h"

#include <algorithm>

namespace Kit {

using namespace GameState;

namespace {

// A real card: a buffer slot that was never cleared holds a blank code, no card.
bool HoldsCard(const TCardCode& c)
{
    return cards::pictureIndex(c) > 0;
}

int BufferSlots(int size)
{
    // Keeps a size inside the buffer, so a size of 0 still covers slot 1 and a size of 200 stops
    // at slot 104.
    return std::clamp(size, 1, 104);
}

// Resets DragRun to a single card with no fan step, dropping any run left from before.
void RunOfOne(const TCardCode& card)
{
    DragRun = TSpr{};
    DragRun.K = 1;
    DragRun.G = 1;
    DragRun.H = 0;
    DragRun.C[1] = card;
}

} // namespace

TLiftFrame CardFrame(int x, int y)
{
    // With a CardInset of 2, a 71 by 96 card at (10, 20) gives the frame (8, 18, 83, 118).
    return {x - CardInset, y - CardInset, x + CardWidth + CardInset, y + CardHeight + CardInset};
}

bool TakeUpDrag()
{
    // A second take-up is refused while a drag runs, so a press cannot start a new drag over cards
    // already held.
    if (DragActive)
        return false;
    if (PickSoundOn)
        PlaySound("WavDown");
    DragActive = 1;
    return true;
}

namespace {

std::unique_ptr<Sprite::TSprite> NewDragSprite(const TLiftFrame& frame, const TCardCode& code)
{
    return std::make_unique<Sprite::TSprite>(frame.Left, frame.Top, frame.Right, frame.Bottom, code, true, 0,
                                             DragRun);
}

void ShowSprite(const TLiftFrame& frame, int X, int Y, bool recordPressPoint,
                const std::function<void()>& takeFromTable)
{
    // The classic drawing copies a run from the table, so that picture is made while
    // the run still lies there; every other picture is drawn from what the take holds.
    std::unique_ptr<Sprite::TSprite> fromTable;
    // In classic mode the sprite must be made before takeFromTable runs, because the take empties
    // the place it copies from.
    if (Scaling::ClassicCardMode == 1)
        fromTable = NewDragSprite(frame, cards::NoPicture);
    // The offsets keep the grip point: the sprite is placed at the pointer minus these, so the
    // card does not jump under the cursor.
    DragOffsetX = X - frame.Left;
    DragOffsetY = Y - frame.Top;
    if (recordPressPoint) {
        PressX = X;
        PressY = Y;
    }
    if (takeFromTable)
        takeFromTable();
    // One card shows its own picture: on the table a neighbour may lie over part of it.
    if (DragRun.K == 1 && HoldsCard(DragRun.C[1]))
        Sprite::CurrentSprite = NewDragSprite(frame, DragRun.C[1]);
    else if (fromTable)
        Sprite::CurrentSprite = std::move(fromTable);
    else
        Sprite::CurrentSprite = NewDragSprite(frame, cards::NoPicture);
    Sprite::TakeTableForDrag();
    Sprite::SpriteMoveTo(X - DragOffsetX, Y - DragOffsetY, 1);
}

} // namespace

void ShowDragSprite(const TLiftFrame& frame, int X, int Y, bool recordPressPoint,
                    const std::function<void()>& takeFromTable)
{
    ShowSprite(frame, X, Y, recordPressPoint, takeFromTable);
}

void ShowCardDragSprite(const TLiftFrame& frame, const TCardCode& card, int X, int Y, bool recordPressPoint,
                        const std::function<void()>& takeFromTable)
{
    // The caller's take runs first and then DragRun is set to `card`, overriding whatever the take
    // put in DragRun.
    ShowSprite(frame, X, Y, recordPressPoint, [&] {
        if (takeFromTable)
            takeFromTable();
        RunOfOne(card);
    });
}

void RemoveDragSprite()
{
    // The sprite is hidden before it is freed, and the table is repainted so no trace of it stays.
    Sprite::SpriteHide(0, 0, 1);
    Sprite::FreeSprite();
    if (auto* t = TableImage())
        t->update();
}

void HoldOneCard(const TCardCode& card, Byte value)
{
    TargetCard = card;
    TargetValue = value;
    RunOfOne(card);
}

void HoldRun(std::span<const TCardCode> run, std::span<const Byte> values, int step)
{
    ClearHeld();
    // At most 13 cards are taken, and no more than the shorter span has, so a run of 5 cards with
    // 4 values holds 4.
    const int n = static_cast<int>(std::min({run.size(), values.size(), std::size_t{13}}));
    for (int i = 1; i <= n; ++i) {
        DragCards[i] = run[std::size_t(i - 1)];
        DragValues[i] = values[std::size_t(i - 1)];
        DragRun.C[i] = DragCards[i];
    }
    // An empty run leaves the hand as ClearHeld left it, with no target card.
    if (n == 0)
        return;
    TargetCard = DragCards[1];
    TargetValue = DragValues[1];
    DragRun.K = n;
    DragRun.G = 3;
    DragRun.H = step;
}

void ClearHeld()
{
    TargetCard = cards::Empty;
    TargetValue = cards::EmptyValue;
    ClearCards(DragCards, DragValues);
    DragRun = TSpr{};
}

int HeldCount()
{
    int n = 0;
    for (int i = 1; i <= 13; ++i)
        n += HoldsCard(DragCards[i]) ? 1 : 0;
    // HoldOneCard fills only TargetCard, so an empty DragCards falls back to counting that one
    // card.
    return n > 0 ? n : (HoldsCard(TargetCard) ? 1 : 0);
}

void ClearLiftBuffer(int size)
{
    for (int i = 1; i <= BufferSlots(size); ++i) {
        LiftedCards[i] = cards::Empty;
        LiftedValues[i] = cards::EmptyValue;
    }
}

int LiftedCount(int size)
{
    int n = 0;
    for (int i = 1; i <= BufferSlots(size); ++i)
        n += HoldsCard(LiftedCards[i]) ? 1 : 0;
    return n;
}

void LiftWasteTop(int size)
{
    ClearLiftBuffer(size);
    // WasteCount is the next free slot, so 1 means an empty waste; with WasteCount 5 the top card
    // in slot 4 is lifted and WasteCount becomes 4.
    if (WasteCount < 2 || WasteCount > 105)
        return;
    const int top = WasteCount - 1;
    LiftedCards[1] = WasteCards[top];
    LiftedValues[1] = WasteValues[top];
    WasteCards[top] = cards::Empty;
    WasteValues[top] = cards::EmptyValue;
    --WasteCount;
    LiftedFromPile = 20;
    RunOfOne(LiftedCards[1]);
}

void ReturnWasteTop(int size)
{
    // The card goes into slot WasteCount before the count rises, so the highest slot it can fill
    // is 104.
    if (HoldsCard(LiftedCards[1]) && WasteCount >= 1 && WasteCount <= 104) {
        WasteCards[WasteCount] = LiftedCards[1];
        WasteValues[WasteCount] = LiftedValues[1];
        ++WasteCount;
    }
    ClearLiftBuffer(size);
}

void HoldLifted(int count, int step, int direction)
{
    DragRun = TSpr{};
    // The count is clamped to 0..53 before DragRun's slots are filled.
    const int n = std::clamp(count, 0, 53);
    for (int i = 1; i <= n; ++i)
        DragRun.C[i] = LiftedCards[i];
    DragRun.K = n;
    DragRun.H = step;
    DragRun.G = direction;
}

bool FarFromPress(int X, int Y)
{
    return Celebration::Distance(X, Y, PressX, PressY) > Scaling::Scaled(30);
}

bool EndDragOnDoubleClick(const std::function<void()>& putBack)
{
    if (!DragActive)
        return false;
    // The sprite goes first and putBack runs before ClearHeld, so putBack still finds the held
    // cards in the hand.
    RemoveDragSprite();
    if (putBack)
        putBack();
    ClearHeld();
    DragActive = 0;
    return true;
}

void EndPendingDrag()
{
    // Nothing is done when there is neither a drag flag nor a sprite; otherwise the sprite is
    // freed without being hidden or the table repainted.
    if (!DragActive && !Sprite::CurrentSprite)
        return;
    Sprite::FreeSprite();
    ClearHeld();
    DragActive = 0;
}

} // namespace Kit
