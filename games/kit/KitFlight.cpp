#include "games/kit/KitFlight.h"

#include "foundation/CardDrawing.h"
#include "foundation/GameState.h"
#include "foundation/Sprite.h"
#include "games/kit/KitTable.h"

#include <algorithm>

namespace Kit {

void FlyCard(int x1, int y1, int x2, int y2, const TCardCode& card, int speedFactor, int count, int speedAdd)
{
    if (auto* t = TableImage())
        t->repaintNow();
    Sprite::SpriteFly(x1, y1, x2, y2, GameState::FlySpeed * speedFactor + speedAdd, card, count);
}

void ToggleSelectionFrame(int x, int y)
{
    auto* t = TableImage();
    if (!t)
        return;
    CardDrawing::DrawCardOutline(x, y, 1, t);
    using namespace GameState;
    // With no selection held, a frame still listed was taken off by a repaint: the call
    // marks a card, even one at that frame's place.
    if (SourceSelected == 0 && SelectedPile == 0 && SelectedSlot == 0)
        SelectionFrames.clear();
    // A new mark replaces the last: a game takes an old one off by repainting its pile.
    const QPoint at(x, y);
    if (!SelectionFrames.empty() && SelectionFrames.back() == at)
        SelectionFrames.clear();
    else
        SelectionFrames = {at};
}

void RedrawSelectionFrames()
{
    auto* t = TableImage();
    if (!t)
        return;
    using namespace GameState;
    if (SourceSelected == 0 && SelectedPile == 0 && SelectedSlot == 0) {
        SelectionFrames.clear();
        return;
    }
    for (const QPoint& at : SelectionFrames)
        CardDrawing::DrawCardOutline(at.x(), at.y(), 1, t);
}

} // namespace Kit
