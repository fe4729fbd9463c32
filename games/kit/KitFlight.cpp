#include "games/kit/KitFlight.h"

#include "foundation/CardDrawing.h"
#include "foundation/GameState.h"
#include "foundation/Sprite.h"
#include "games/kit/KitTable.h"
#include "platform/PictureControl.h"

#include <algorithm>

namespace Kit {

void FlyCard(int x1, int y1, int x2, int y2, const TCardCode& card, int speedFactor, int count, int speedAdd)
{
    if (auto* t = TableImage())
        t->repaintNow();
    Sprite::SpriteFly(x1, y1, x2, y2, GameState::FlySpeed * speedFactor + speedAdd, card, count);
}

namespace {

QImage CardPicture(platform::PictureControl& t, int x, int y)
{
    return t.canvas().image().copy(x, y, GameState::CardWidth, GameState::CardHeight);
}

} // namespace

void ToggleSelectionFrame(int x, int y)
{
    auto* t = TableImage();
    if (!t)
        return;
    // A second call at the last mark takes it off, if the card still shows it: a pile
    // repainted since took it off already, and this call marks the card anew.
    const QPoint at(x, y);
    const bool takesOff = !SelectionFrames.empty() && SelectionFrames.back().at == at
                          && SelectionFrames.back().marked == CardPicture(*t, x, y);
    CardDrawing::DrawCardOutline(x, y, 1, t);
    if (takesOff)
        SelectionFrames.clear();
    else
        SelectionFrames = {{at, CardPicture(*t, x, y)}};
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
    for (TSelectionFrame& f : SelectionFrames) {
        CardDrawing::DrawCardOutline(f.at.x(), f.at.y(), 1, t);
        f.marked = CardPicture(*t, f.at.x(), f.at.y());
    }
}

} // namespace Kit
