#include "games/kit/KitFlight.h"

#include "foundation/CardDrawing.h"
#include "foundation/GameState.h"
#include "foundation/Sprite.h"
#include "foundation/TableSurface.h"
#include "games/kit/KitTable.h"
#include "platform/PictureControl.h"

#include <algorithm>

namespace Kit {

void FlyCard(int x1, int y1, int x2, int y2, const TCardCode& card, int speedFactor, int count, int speedAdd)
{
    auto* t = TableImage();
    if (!t) {
        Sprite::SpriteFly(x1, y1, x2, y2, GameState::FlySpeed * speedFactor + speedAdd, card, count);
        return;
    }
    t->repaintNow();
    // The flight's last frame stays on screen until the caller draws the landed card, but
    // must not stay in the table image: where the caller draws the card elsewhere (a
    // pile that closes up, a stack edge) it would outlive the move as a strip of card.
    const QRect landing = QRect(x2, y2, GameState::CardWidth, GameState::CardHeight).intersected(QRect(0, 0, t->canvas().width(), t->canvas().height()));
    const QImage under = t->canvas().image().copy(landing);
    Sprite::SpriteFly(x1, y1, x2, y2, GameState::FlySpeed * speedFactor + speedAdd, card, count);
    if (!landing.isEmpty())
        t->canvas().draw(landing.x(), landing.y(), under);
}

void FlyAcrossWindow(int x1, int y1, int x2, int y2, int speed, const TCardCode& card, int count)
{
    // The frames go onto every shown picture at its own points; the last one stays on
    // screen only, as with a flight over the table image.
    struct TKept {
        platform::PictureControl* picture;
        QRect part;
        QImage under;
    };
    std::vector<TKept> kept;
    const QRect landing(x2, y2, GameState::CardWidth, GameState::CardHeight);
    if (Form1 && Form1->FormArea())
        for (QObject* child : Form1->FormArea()->children())
            if (auto* p = qobject_cast<platform::PictureControl*>(child); p && p->isVisible()) {
                const QRect part = landing.intersected(p->geometry())
                                       .translated(-p->pos())
                                       .intersected(QRect(0, 0, p->canvas().width(), p->canvas().height()));
                if (!part.isEmpty())
                    kept.push_back({p, part, p->canvas().image().copy(part)});
            }
    Sprite::SpriteFly(x1, y1, x2, y2, speed, card, count);
    for (const TKept& k : kept)
        k.picture->canvas().draw(k.part.x(), k.part.y(), k.under);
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
