// The start of a group-3 round: the player's round data, the table laid out, dealt and
// painted, the action buttons, and Picture Gallery's deal buttons and light.
#include "games/group3/Qyv_Help2_3.h"
#include "games/group3/Qyv_33_PG.h"

#include "games/kit/KitFlight.h"
#include "games/kit/KitTable.h"

#include "foundation/CardDrawing.h"
#include "foundation/CardPictures.h"
#include "foundation/EmptyTable.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/Layout.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/RoundPlayer.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"
#include "platform/Resources.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace Group3 {

using namespace GameState;
using Scaling::Scaled;

namespace {

// The game modules built so far; the other games deal the empty table with "To menu".
constexpr int BuiltModules[] = {PictureGallery, Desire,   Twenty,       Calculation, Sultan,
                                 Carpet,         Backbone, FlowerGarden, EightSages,  Fig};

// Sets the widget's font family to the name in Settings::FontTimesName and its pixel height from
// Scaling::FontHeightFor with the "times" table, never below 1 pixel, so a very small scaled size
// still yields a usable font.
void SetTimesFont(QWidget* w, int size)
{
    QFont f = w->font();
    f.setFamily(platform::resolvedFamily(Settings::FontTimesName));
    f.setPixelSize(std::max(1, Scaling::FontHeightFor(size, QStringLiteral("times"))));
    w->setFont(f);
}

// True for every game except Picture Gallery, Desire and Twenty, the same three that
// DrawInfoPanel3 returns early for.
bool HasPanel(int game)
{
    return game != PictureGallery && game != Desire && game != Twenty;
}

// Picture Gallery's deal buttons, left of the gallery under its light.
void PlaceDealButtons(TTableSurface& f)
{
    // c is the middle of the left margin: TopAreaRect[1] halved with half-even rounding, so both
    // 70-wide buttons start at c - Scaled(35) and sit centred on it, like the light drawn by
    // DrawTrafficLight.
    const int c = Scaling::RoundHalfEven(TopAreaRect[1] / 2.0);
    for (QPushButton* b : {f.BitBtn1, f.BitBtn2})
        SetTimesFont(b, Scaled(20));
    // The first button goes under the light, CardHeight plus a scaled gap below MainAreaRect[2];
    // the second sits two card heights down, so the spacing follows the card size of the current
    // layout.
    f.BitBtn1->setGeometry(c - Scaled(35), MainAreaRect[2] + CardHeight + Scaled(36), Scaled(70), 60);
    f.BitBtn1->setText(QStringLiteral("1/2"));
    f.BitBtn2->setGeometry(c - Scaled(35), MainAreaRect[2] + 2 * CardHeight + 1, Scaled(70), 60);
    f.BitBtn2->setText(Texts::Tx(Texts::TxtGame));
    // Button7 is switched off while the deal buttons are freshly placed; NewDeal3 decides later
    // whether it comes back on.
    f.Button7->setEnabled(false);
    for (QPushButton* b : {f.BitBtn1, f.BitBtn2}) {
        b->setVisible(true);
        b->setEnabled(true);
    }
}

} // namespace

// DealAllGamesForTest lets every game through; otherwise only ids listed in BuiltModules count as
// built.
bool ModuleBuilt3(int game)
{
    return DealAllGamesForTest || std::find(std::begin(BuiltModules), std::end(BuiltModules), game) != std::end(BuiltModules);
}

// Picture Gallery paints through its own routine. For the rest, foundations come first: four for
// Calculation, Carpet and Flower Garden, six for Sultan, eight otherwise, and none for Fig.
void RedrawPiles3()
{
    const int game = CurrentGameId;
    if (game == PictureGallery) {
        PGPaintTable();
        return;
    }
    const int foundations = game == Calculation || game == Carpet || game == FlowerGarden ? 4 : (game == Sultan ? 6 : 8);
    if (game != Fig)
        for (int n = 1; n <= foundations; ++n)
            RedrawFoundation3(n);
    switch (game) {
    // Grid games redraw each (column, row) place: Twenty 7 by 3, Sultan 3 by 3, Backbone 2 by 4,
    // Carpet 5 by 4.
    case Twenty: case Sultan: case Backbone: case Carpet: {
        const int columns = game == Twenty ? 7 : (game == Sultan ? 3 : (game == Backbone ? 2 : 5));
        const int rows = game == Twenty || game == Sultan ? 3 : 4;
        for (int a = 1; a <= columns; ++a)
            for (int b = 1; b <= rows; ++b)
                RedrawColumn3(a, b);
        break;
    }
    // Column games redraw whole columns with row 0: Fig 15, Calculation 4, Flower Garden 6, and 8
    // for Desire and Eight Sages.
    default: {
        const int columns = game == Fig ? 15 : (game == Calculation ? 4 : (game == FlowerGarden ? 6 : 8));
        for (int a = 1; a <= columns; ++a)
            RedrawColumn3(a, 0);
        break;
    }
    }
    // Desire has eleven reserves, Twenty and Calculation one addressed as 0, and Sultan, Backbone,
    // Carpet and Eight Sages two.
    if (game == Desire)
        for (int n = 1; n <= 11; ++n)
            RedrawReserve3(n);
    else if (game == Twenty || game == Calculation)
        RedrawReserve3(0);
    else if (game == Sultan || game == Backbone || game == Carpet || game == EightSages) {
        RedrawReserve3(1);
        RedrawReserve3(2);
    }
    // These two are called for every game other than Picture Gallery, whatever its layout.
    RedrawBackbone();
    SadRedrawReserve();
}

// Nothing is painted when Kit::ClearedTableImage reports failure. The light's colour follows
// GalleryRedealCount: 1 or less green, 2 yellow, 3 or more red.
void PaintTable3()
{
    if (!Kit::ClearedTableImage())
        return;
    RedrawPiles3();
    Kit::RedrawSelectionFrames();
    if (CurrentGameId == PictureGallery)
        DrawTrafficLight(GalleryRedealCount >= 3   ? QStringLiteral("red")
                         : GalleryRedealCount == 2 ? QStringLiteral("yellow")
                                                   : QStringLiteral("green"));
    if (HasPanel(CurrentGameId))
        DrawInfoPanel3();
}

// An unbuilt game gets the empty table, and the result is whether that left a round active. A
// fresh deal resets the redeal count to 1 and needs BeginRoundPlayer to succeed, else false; a
// redeal skips both. Card back, layout and picture rescaling come before any button placement
// because the positions below read CardHeight and the layout rectangles.
bool NewDeal3(bool Redeal)
{
    const int game = CurrentGameId;
    if (!ModuleBuilt3(game)) {
        DealEmptyTable(Redeal, true);
        return RoundActive != 0;
    }
    const bool gallery = game == PictureGallery;
    if (!Redeal) {
        GalleryRedealCount = 1;
        if (!BeginRoundPlayer())
            return false;
    }

    CardDrawing::ChooseCardBack();
    LayoutTable();
    CardPictures::RescaleCardPictures();
    TTableSurface* f = Form1;
    // A redeal of the choice phase keeps the buttons and the table picture (its light).
    const bool keepTable = gallery && Redeal && GalleryRedealCount > 1;
    if (f && gallery) {
        for (QPushButton* b : {f->BitBtn1, f->BitBtn2})
            FontsAndCursors::SetCursorOf(b, FontsAndCursors::CursorKind::Hand, Settings::YellowCursor ? 1 : 0);
        if (!keepTable)
            PlaceDealButtons(*f);
    }
    if (f && !keepTable) {
        if (game == Desire)
            f->Button7->setEnabled(true);
        f->Button8->setText(Texts::Tx(Texts::TxtToMenu));
        f->ImageStol->setVisible(true);
        if (!CardPictures::TableBackground.isNull())
            f->ImageStol->canvas().draw(0, 0, CardPictures::TableBackground);
    }

    // The round flags are cleared before the buttons are placed and the table is dealt.
    GameOver = 0;
    ClubResultPending = 0;
    PlaceActionButtons3();
    // Outside the gallery Button7 always comes back on. A fresh gallery deal keeps it off, and
    // Button8 starts disabled for every game.
    if (f) {
        f->Button7->setText(Texts::Tx(Texts::TxtInfo));
        f->Button7->setVisible(true);
        f->Button8->setVisible(true);
        // Picture Gallery's redeal leaves Button7 as the redeal button set it: enabled
        // with the third layout, so the score window stays reachable.
        if (!gallery)
            f->Button7->setEnabled(true);
        else if (!Redeal)
            f->Button7->setEnabled(false);
        f->Button8->setEnabled(false);
    }
    MoveCounter = 0;
    if (f)
        f->update();
    // The round becomes active and the 200 ms timer starts before the cards are dealt.
    RoundPhase = 1;
    RoundActive = 1;
    UndoFlag = 0;
    if (f && f->Timer1) {
        f->Timer1->setInterval(200);
        f->Timer1->start();
    }
    GameWon = 0;

    // Dealing fills the piles, then the whole table is redrawn with no source selected.
    DealTable3();
    SourceSelected = 0;
    RedrawPiles3();
    // Only a fresh gallery deal draws the green light here; a redeal draws none.
    if (gallery && !Redeal)
        DrawTrafficLight(QStringLiteral("green"));
    // After dealing, the Info caption set above gives way to the To-begin caption for every game
    // but the gallery.
    if (!gallery && f)
        f->Button7->setText(Texts::Tx(Texts::TxtToBegin));
    if (HasPanel(game))
        DrawInfoPanel3();
    return true;
}

// Places Button7 with Button8 directly under it, both Scaled(30) high. The gallery instead uses
// the ButtonRect1/ButtonRect2 corners (indices 1..4 as left, top, right, bottom). Any other game
// returns with the buttons left where they were.
void PlaceActionButtons3()
{
    TTableSurface* f = Form1;
    if (!f || !f->Button7 || !f->Button8)
        return;
    const int game = CurrentGameId;
    const int W = CardWidth;
    const int h = Scaled(30);
    int left = 0, top = 0, width = 0;
    switch (game) {
    case PictureGallery:
        for (QWidget* b : {static_cast<QWidget*>(f->Button7), static_cast<QWidget*>(f->Button8)})
            SetTimesFont(b, Scaled(20));
        f->Button7->setGeometry(ButtonRect1[1], ButtonRect1[2], ButtonRect1[3] - ButtonRect1[1], ButtonRect1[4] - ButtonRect1[2]);
        f->Button8->setGeometry(ButtonRect2[1], ButtonRect2[2], ButtonRect2[3] - ButtonRect2[1], ButtonRect2[4] - ButtonRect2[2]);
        return;
    case Desire:
        left = DesireReserveX[9];
        top = DesireReserveY[11] + Scaled(20);
        width = DesireReserveX[10] + W - DesireReserveX[9];
        break;
    case Twenty:
        left = GridX[7][3] + W + Scaled(5);
        top = GridY[7][3] + Scaled(20);
        width = Scaled(105);
        break;
    case Calculation:
        left = PosX[4] + W + Scaled(30);
        top = PosY[4] + Scaled(250);
        width = Scaling::TableWidth - left - Scaled(30);
        break;
    case Sultan:
        left = SultanReserveX[6];
        top = AuxPile1Y + Scaled(20);
        width = 2 * W;
        break;
    case Backbone:
        left = FoundationPosX[7];
        top = AuxPile1Y + Scaled(20);
        width = FoundationPosX[8] - FoundationPosX[7] + W;
        break;
    case Carpet:
        // Centres a two-card-wide pair between grid column 5's right edge and the table's right
        // edge: with that edge at 600 and TableWidth 1000 the midpoint is 800, so the buttons span
        // 800 - W to 800 + W.
        left = Scaling::RoundHalfEven((GridX[5][1] + W + Scaling::TableWidth) / 2.0) - W;
        top = GridY[1][4] + Scaled(20);
        width = 2 * W;
        break;
    case Fig:
        left = PosX[7];
        // Below the last Fig pile, clearing three scaled 30-pixel rows plus a 10-pixel gap.
        top = PosY[15] + CardHeight + 3 * Scaled(30) + Scaled(10);
        width = 2 * W + Scaled(2);
        break;
    case FlowerGarden:
    case EightSages:
        left = ColumnX[game == FlowerGarden ? 6 : 7];
        top = ColumnTop + Scaled(280) + Scaled(10);
        width = 2 * W + Scaled(2);
        break;
    default:
        return;
    }
    for (QWidget* b : {static_cast<QWidget*>(f->Button7), static_cast<QWidget*>(f->Button8)})
        SetTimesFont(b, Scaled(game == Twenty ? 18 : 20));
    f->Button7->setGeometry(left, top, width, h);
    f->Button8->setGeometry(left, top + h, width, h);
}

// An unknown colour name, a missing table image or a resource that fails to load leaves the table
// untouched.
void DrawTrafficLight(const QString& Color)
{
    auto* table = Kit::TableImage();
    const char* name = Color == QLatin1String("green")    ? "SvetoforG"
                       : Color == QLatin1String("yellow") ? "SvetoforY"
                       : Color == QLatin1String("red")    ? "SvetoforR"
                                                          : nullptr;
    if (!table || !name)
        return;
    const QImage light = platform::resources::imageOfType(QLatin1String(name), QStringLiteral("png"));
    if (light.isNull())
        return;
    // Centred over the deal buttons at every size; where the margin is narrower than the
    // picture its clear edge runs off the table, the lamps stay clear of the gallery. The
    // last light goes first, in the margin: its lamps would show through the new one's
    // clear parts.
    const int x = Scaling::RoundHalfEven(TopAreaRect[1] / 2.0) - 64;
    // The cleared width is capped at TopAreaRect[1] - x, so restoring the margin never erases into
    // the gallery to its right.
    Kit::RestoreBackground(table->canvas(), x, MainAreaRect[2], std::min(light.width(), TopAreaRect[1] - x),
                           light.height());
    table->canvas().draw(x, MainAreaRect[2], light);
}

} // namespace Group3
