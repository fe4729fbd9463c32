// The start of a group-5 round: the player's round data, the table and the buttons.
#include "games/group5/Qyv_Help2_5.h"

#include "games/kit/KitTable.h"
#include "foundation/CardDrawing.h"
#include "foundation/CardPictures.h"
#include "foundation/Layout.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/RoundPlayer.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"

#include <QTimer>

namespace Group5 {

using namespace GameState;

namespace {

// Only the table image shows in these games; every picture starts clean.
void PrepareImages(TTableSurface& f)
{
    // Only the table image is left visible. Every picture still gets the background under its own
    // position, and ImageKon is hidden.
    f.ImageStol->setVisible(true);
    for (platform::PictureControl* image : {f.ImageStol, f.ImageTuzi, f.ImageKoloda, f.ImageHelp, f.ImageTablo2}) {
        if (!image)
            continue;
        if (image != f.ImageStol)
            image->setVisible(false);
        if (!CardPictures::TableBackground.isNull())
            image->canvas().draw(-image->x(), -image->y(), CardPictures::TableBackground);
    }
    if (f.ImageKon)
        f.ImageKon->setVisible(false);
}

} // namespace

bool DealRound5(bool Redeal)
{
    // For a redeal the player's round data is not begun again. If BeginRoundPlayer fails, nothing
    // else runs.
    if (!Redeal && !BeginRoundPlayer())
        return false;
    CardDrawing::ChooseCardBack();
    // The layout runs before the card pictures are rescaled and before DealTable5, which needs it.
    LayoutTable();
    CardPictures::RescaleCardPictures();
    if (Form1) {
        if (Form1->Button8)
            Form1->Button8->setText(Texts::Tx(Texts::TxtExitToMenu));
        if (Form1->ImageStol)
            PrepareImages(*Form1);
    }
    // The move count and the won flag are reset before the deal paints the table.
    MoveCounter = 0;
    GameWon = 0;
    DealTable5();

    GameOver = 0;
    ClubResultPending = 0;
    PlaceActionButtons5();
    if (Form1) {
        Kit::ShowStartButtons(false);
        Form1->update();
        if (Form1->Timer1) {
            // The timer is given its interval but left stopped.
            Form1->Timer1->setInterval(200);
            Form1->Timer1->stop();
        }
    }
    // RoundPhase 1 keeps the table locked, and MissMouseMove shows nothing, until the round
    // begins.
    RoundPhase = 1;
    UndoFlag = 0;
    RoundActive = 1;
    return true;
}

// The result of DealRound5 is discarded.
void NewDeal5(bool Redeal) { DealRound5(Redeal); }

} // namespace Group5
