/*
 * Helpers that reach the main window and the shared table background. Those that use Form1 do
 * nothing, or return null, when there is no window, and the background helpers skip their work
 * when TableBackground is a null image.
 */
#include "games/kit/KitTable.h"

#include "foundation/CardPictures.h"
#include "foundation/DrawHelpers.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"

namespace Kit {

platform::PictureControl* TableImage()
{
    return Form1 ? Form1->ImageStol : nullptr;
}

platform::PictureControl* ClearedTableImage()
{
    auto* table = TableImage();
    // With no background image, the table comes back as it was.
    if (table && !CardPictures::TableBackground.isNull())
        table->canvas().draw(0, 0, CardPictures::TableBackground);
    return table;
}

void RestoreBackground(platform::Canvas& canvas, int x, int y, int w, int h)
{
    const QImage& bg = CardPictures::TableBackground;
    if (bg.isNull() || w <= 0 || h <= 0)
        return;
    // Copies the same rectangle out of the background, so the patch lines up with the canvas
    // coordinates.
    canvas.draw(x, y, bg.copy(x, y, w, h));
}

void PlaySound(const char* name, bool wait)
{
    DrawHelpers::PlayWavResource(QString::fromLatin1(name), wait, Settings::SoundOn);
}

void ShowStartButtons(bool button8Off)
{
    if (!Form1)
        return;
    if (Form1->Button7) {
        Form1->Button7->setText(Texts::Tx(Texts::TxtToBegin));
        Form1->Button7->setVisible(true);
        Form1->Button7->setEnabled(true);
    }
    if (Form1->Button8) {
        Form1->Button8->setVisible(true);
        // This only ever disables Button8, so with button8Off false its enabled state stays as it
        // was.
        if (button8Off)
            Form1->Button8->setEnabled(false);
    }
}

void SetTableMenu(bool on)
{
    // With no hook handed in, nothing happens.
    if (TableMenuHook)
        TableMenuHook(on);
}

} // namespace Kit
