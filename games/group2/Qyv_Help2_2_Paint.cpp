// Painting of the group-2 piles, foundations, Golf grids, stock and waste, and the
// places of the two action buttons.
#include "games/group2/Qyv_Help2_2.h"

#include "games/kit/KitTable.h"

#include "foundation/CardDrawing.h"
#include "foundation/CardPictures.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "platform/PictureControl.h"

#include <QFont>
#include <QRect>
#include <algorithm>

namespace Group2 {

using namespace GameState;
using Scaling::Scaled;

namespace {

// A place holds a card when its code differs from cards::Empty.
bool HoldsCard(const TCardCode& c) { return !(c == cards::Empty); }

struct Place {
    int x = 0;
    int y = 0;
};

// The Fun Deuces foundation position serves Napoleon Square as well, since both games place
// foundations 1..8 alike.
Place FoundationPlace(int f)
{
    Place at;
    FunDeucesFoundationPos(f, at.x, at.y);
    return at;
}

// This goes through the current game's pile position, so it gives a place only in Fun Deuces and
// Napoleon Square.
Place PilePlace(int p)
{
    Place at;
    SquarePilePos2(p, at.x, at.y);
    return at;
}

// The card of a place drawn onto a canvas whose origin lies at table point (dx, dy).
void DrawGolfPlace(int p, int k, int l, platform::Canvas& canvas, int dx = 0, int dy = 0)
{
    // An empty place draws nothing, so the background the caller restored shows through. dx and dy
    // move table coordinates onto a canvas that covers only part of the table.
    const TCardCode& c = GolfCard2(p, k, l);
    if (!HoldsCard(c))
        return;
    if (GolfFaceUp2(p, k, l) != 0)
        CardDrawing::DrawCardFace(GridX[p][k] - dx, GridY[p][k] - dy, c, canvas);
    else
        CardDrawing::DrawCardBack(GridX[p][k] - dx, GridY[p][k] - dy, canvas);
}

void RedrawGolfGrid(platform::Canvas& canvas)
{
    // The cleared box runs from the first place to the far corner of the last column and row, one
    // pixel past the card size to match inclusive edges. Its width is read from row 1 and its
    // height from column 1.
    const int P = GolfColumns2();
    const int K = GolfRows2();
    Kit::RestoreBackground(canvas, GridX[1][1], GridY[1][1], GridX[P][1] - GridX[1][1] + CardWidth + 1,
                           GridY[1][K] - GridY[1][1] + CardHeight + 1);
    // Drawing goes by layer from the bottom up, then by row from the back, so a later card lands
    // on top of an earlier one that it overlaps.
    for (int l = 1; l <= GolfLayers2(); ++l)
        for (int k = 1; k <= K; ++k)
            for (int p = 1; p <= P; ++p)
                DrawGolfPlace(p, k, l, canvas);
}

// Backs of a Golf stock: one per six cards begun, from one card on; six at most.
int GolfStockBacks(int n) { return n <= 0 ? 0 : std::min(6, n / 6 + 1); }

void RedrawGolfStockWaste(platform::Canvas& canvas)
{
    Kit::RestoreBackground(canvas, AuxPile2X, AuxPile2Y, CardWidth + 12, CardHeight);
    // For example, 1 to 5 cards show one back, 6 to 11 show two, 24 show five, and 30 or more show
    // six. The backs step 2 pixels right, at most 10, inside the CardWidth + 12 area.
    const int backs = GolfStockBacks(StockCount);
    // With no card left, a base face is drawn in place of backs.
    if (backs == 0)
        CardDrawing::DrawCardFace(AuxPile2X, AuxPile2Y, TCardCode("-n"), canvas);
    for (int i = 1; i <= backs; ++i)
        CardDrawing::DrawCardBack(AuxPile2X + 2 * (i - 1), AuxPile2Y, canvas);

    Kit::RestoreBackground(canvas, AuxPile1X, AuxPile1Y, CardWidth + 12, CardHeight);
    // The base is drawn first, then every held slot up to the top at the same spot, so the top
    // card ends up visible.
    CardDrawing::DrawCardFace(AuxPile1X, AuxPile1Y, TCardCode("-*"), canvas);
    for (int i = 1; i <= WasteTopSlot2(); ++i)
        if (HoldsCard(WasteCards[i]))
            CardDrawing::DrawCardFace(AuxPile1X, AuxPile1Y, WasteCards[i], canvas);
}

} // namespace

void RedrawFoundation2(int Foundation)
{
    auto* table = Kit::TableImage();
    const int game = CurrentGameId;
    // Only the two square games have foundations here. The Golf callers pass 0, so they draw
    // nothing.
    if (!table || !IsDeucesOrNap(game) || Foundation < 1 || Foundation > 8)
        return;
    platform::Canvas& canvas = table->canvas();
    const Place at = FoundationPlace(Foundation);
    Kit::RestoreBackground(canvas, at.x, at.y, CardWidth, CardHeight);
    // Napoleon Square foundations start empty, so a base is drawn beneath them. Fun Deuces
    // foundations hold their deuce from the deal.
    if (game == NapoleonSquare)
        CardDrawing::DrawCardFace(at.x, at.y, TCardCode("-0"), canvas);
    // Slots 1..13 are drawn in order at one point, which leaves the highest card on top.
    for (int s = 1; s <= 13; ++s)
        if (HoldsCard(FoundationCards[Foundation][s]))
            CardDrawing::DrawCardFace(at.x, at.y, FoundationCards[Foundation][s], canvas);
}

void RedrawGolfPlaces2(int p, int k)
{
    auto* table = Kit::TableImage();
    const QImage& ground = CardPictures::TableBackground;
    if (!table || !IsGolf(CurrentGameId))
        return;
    // Without a background image there is nothing to cut a piece from, so the whole grid is
    // repainted instead.
    if (ground.isNull()) {
        RedrawGolfGrid(table->canvas());
        return;
    }
    // The box spans one column and one row on each side of the play, clamped to the grid. In Peak,
    // a play at (1, 7) gives columns 1..2 and rows 6..7.
    const int p1 = std::max(1, p - 1), p2 = std::min(GolfColumns2(), p + 1);
    const int k1 = std::max(1, k - 1), k2 = std::min(GolfRows2(), k + 1);
    const QRect box(GridX[p1][k1], GridY[p1][k1], GridX[p2][k1] - GridX[p1][k1] + CardWidth + 1,
                    GridY[p1][k2] - GridY[p1][k1] + CardHeight + 1);
    // Drawn on a piece of the background of the box's size, so the cards reaching out of
    // the box are cut at its edges, as they would be under the whole grid's repaint.
    platform::Canvas piece(ground.copy(box));
    // Every place in every layer whose card rectangle meets the box is drawn, in the whole grid's
    // order, so overlaps inside the box come out as in a full repaint.
    for (int l = 1; l <= GolfLayers2(); ++l)
        for (int m = 1; m <= GolfRows2(); ++m)
            for (int q = 1; q <= GolfColumns2(); ++q)
                if (box.intersects(QRect(GridX[q][m], GridY[q][m], CardWidth + 1, CardHeight + 1)))
                    DrawGolfPlace(q, m, l, piece, box.x(), box.y());
    // Only the box's pixels on the table change.
    table->canvas().draw(box.x(), box.y(), piece);
}

void RedrawColumn2(int Pile, int /*Flag*/)
{
    auto* table = Kit::TableImage();
    const int game = CurrentGameId;
    if (!table)
        return;
    platform::Canvas& canvas = table->canvas();
    if (IsDeucesOrNap(game)) {
        const bool nap = game == NapoleonSquare;
        // Out-of-range pile numbers, 0 included, draw nothing in these two games.
        if (Pile < 1 || Pile > (nap ? 12 : 10))
            return;
        const Place at = PilePlace(Pile);
        const int lastSlot = nap ? 16 : 13;
        // As high as the tallest fan reaches and no higher: the card of the pile above
        // ends just over it.
        const int rise = at.y - SquareCardY2(Pile, lastSlot, lastSlot);
        // The cleared area starts at the base's bottom and reaches up to the highest point a full
        // fan can reach. This wipes whatever fan height the pile showed before.
        Kit::RestoreBackground(canvas, at.x, at.y - rise, CardWidth, CardHeight + rise);
        CardDrawing::DrawCardFace(at.x, at.y, TCardCode("-*"), canvas);
        // Slot positions are worked out for the number of cards the pile holds, capped at
        // lastSlot. The fan is therefore squeezed only when that many cards would rise past the
        // table's top.
        const int held = std::min(PileTopSlot2(Pile), lastSlot);
        for (int i = 1; i <= lastSlot; ++i)
            if (HoldsCard(PileCards[Pile][i]))
                CardDrawing::DrawCardFace(at.x, SquareCardY2(Pile, i, held), PileCards[Pile][i], canvas);
        return;
    }
    if (game == GolfRug) {
        if (Pile < 1 || Pile > 7)
            return;
        // Rug repaints a single column of five places, which is what PlayCard's column repaint
        // asks for.
        Kit::RestoreBackground(canvas, GridX[Pile][1], GridY[Pile][1], CardWidth + 1,
                               GridY[Pile][5] - GridY[Pile][1] + CardHeight + 1);
        for (int k = 1; k <= 5; ++k)
            DrawGolfPlace(Pile, k, 1, canvas);
        return;
    }
    // Golf games other than Rug ignore Pile and repaint the whole grid.
    if (IsGolf(game))
        RedrawGolfGrid(canvas);
}

void RedrawStockWaste2(int Kind)
{
    auto* table = Kit::TableImage();
    const int game = CurrentGameId;
    if (!table)
        return;
    platform::Canvas& canvas = table->canvas();
    // The Golf stock and waste are always drawn together, and Kind is ignored.
    if (IsGolf(game)) {
        RedrawGolfStockWaste(canvas);
        return;
    }
    if (!IsDeucesOrNap(game))
        return;
    const bool nap = game == NapoleonSquare;
    if (Kind == 1) {
        int x = 0, y = 0;
        SquareWastePos2(x, y);
        // Waste cards rise 2 pixels per full ten slots: slots 1..9 sit on the base, 10..19 sit 2
        // pixels up, and 20..29 sit 4 pixels up. The cleared height is 44 pixels in Fun Deuces and
        // 20 in Napoleon Square.
        const int rise = nap ? 20 : 44;
        Kit::RestoreBackground(canvas, x, y - rise, CardWidth, CardHeight + rise);
        CardDrawing::DrawCardFace(x, y, TCardCode("-*"), canvas);
        for (int i = 1; i <= WasteTopSlot2(); ++i)
            if (HoldsCard(WasteCards[i]))
                CardDrawing::DrawCardFace(x, y - 2 * (i / 10), WasteCards[i], canvas);
    } else if (Kind == 2) {
        int x = 0, y = 0;
        SquareStockPos2(x, y);
        Kit::RestoreBackground(canvas, x, y - 20, CardWidth, CardHeight + 20);
        CardDrawing::DrawCardFace(x, y, TCardCode("-n"), canvas);
        // One back is drawn for any card, then one more 2 pixels higher for each full ten. For
        // example, 34 cards give backs at 0, 2, 4 and 6 pixels up.
        if (StockCount >= 1)
            CardDrawing::DrawCardBack(x, y, canvas);
        for (int t = 1; StockCount >= 10 * t; ++t)
            CardDrawing::DrawCardBack(x, y - 2 * t, canvas);
    }
}

void PlaceActionButtons2()
{
    // Both buttons must exist. Each case below reads the left edge, width and Button7's top from
    // the position arrays as they currently stand.
    if (!Form1 || !Form1->Button7 || !Form1->Button8)
        return;
    const int game = CurrentGameId;
    const int W = CardWidth;
    const int H = CardHeight;
    int left = 0, top7 = 0, width = 0;
    switch (game) {
    case FunDeuces:
        left = PosX[6];
        top7 = PosY[3] + H + Scaled(30);
        width = PosX[7] + W - PosX[6];
        break;
    case NapoleonSquare:
        left = PosX[6] + W + Scaled(10);
        top7 = PosY[4] + Scaled(20);
        width = Scaling::TableWidth - left - Scaled(10);
        break;
    case GolfPeak:
        left = GridX[10][4] + W + Scaled(45);
        top7 = GridY[10][4];
        width = 2 * W;
        break;
    case GolfThreePeaks:
        left = GridX[16][4];
        top7 = GridY[16][4] + H + Scaled(30);
        width = Scaling::RoundHalfEven(2.5 * W);
        break;
    case GolfRug:
        left = GridX[6][1];
        top7 = GridY[6][5] + H + Scaled(30);
        width = GridX[7][1] + W - GridX[6][1];
        break;
    case GolfDiamond:
        left = GridX[13][1] + Scaled(12);
        top7 = GridY[13][7];
        width = 2 * W + Scaled(12);
        break;
    case GolfBlock:
        left = GridX[15][1];
        top7 = GridY[15][7] + H + Scaled(2);
        width = GridX[17][1] + W - GridX[15][1];
        break;
    default: { // the Tulip family: centred in the strip under the fourth row
        left = Scaling::ScaledLeft(ActionButtonLeft, ActionButtonWidth);
        width = Scaled(ActionButtonWidth);
        const int y = TulipRowY[4] + H;
        // mid lies halfway between the bottom of the fourth row and the table's bottom. Button7
        // sits 30 scaled pixels above it, and Button8 starts at it.
        const int mid = y + Scaling::RoundHalfEven((Scaling::TableHeight - y) / 2.0);
        top7 = mid - Scaled(30);
        break;
    }
    }
    const int height = Scaled(ActionButtonHeight);
    // One font height, fitted to a scaled 20 pixels, is worked out once and given to both buttons,
    // never below 1 pixel.
    const int fontHeight = Scaling::FontHeightFor(Scaled(20), QStringLiteral("times"));
    for (TQyvCardsButton* b : {Form1->Button7, Form1->Button8}) {
        QFont f = b->font();
        f.setFamily(platform::resolvedFamily(Settings::FontTimesName));
        f.setPixelSize(std::max(1, fontHeight));
        b->setFont(f);
    }
    Form1->Button7->setGeometry(left, top7, width, height);
    // Button8 sits 30 scaled pixels under Button7, with the same left edge, width and height.
    Form1->Button8->setGeometry(left, top7 + Scaled(30), width, height);
}

} // namespace Group2
