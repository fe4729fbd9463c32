/*
 * A modal window that shows the world top ten of the current game, where three icons on the board
 * choose which of three lists is read. DrawWorldTopTen repaints the whole board picture, frames
 * the chosen icon and then makes three reads from the rating service: the ten rows, the number of
 * games, and five rows around the player. Every text it draws is also recorded in the form's
 * BoardTexts. The board is redrawn when the window is shown, after the passport window closes,
 * when a different icon is clicked, and on the refresh button. The chosen list lives in the shared
 * Online::WorldListKind, so it carries over between openings.
 */
#include "online/FServerRead.h"

#include "foundation/AccountClient.h"
#include "foundation/Celebration.h"
#include "foundation/DrawHelpers.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/Qyv_FWindowParts.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "online/Countries.h"
#include "online/FServerInfo.h"
#include "online/Qyv_UWorldC.h"
#include "online/WorldWindowParts.h"
#include "platform/PictureControl.h"
#include "platform/Presenter.h"
#include "platform/Resources.h"

#include <QMouseEvent>
#include <QTimer>
#include <functional>

namespace FServerRead {

namespace {

// Left edges of the three list icons in board coordinates, with one shared top and side length.
// ListAt and the selection frame both use these numbers, so moving an icon only means changing
// them here.
constexpr int IconX[3] = {213, 291, 369};
constexpr int IconY = 415;
constexpr int IconSize = 48;

// Maps a list kind to the id sent to the server by adding an offset to the current game id. For
// example, with CurrentGameId 5, kind 2 gives 105 and kind 3 gives 305. Kinds out of range are
// clamped first, so kind 0 gives the same id as kind 1.
int listId(int kind)
{
    const int offsets[3] = {0, 100, 300};
    return GameState::CurrentGameId + offsets[std::clamp(kind, 1, 3) - 1];
}

// Resampling applies only to an image that loaded. A null image is returned as it is, and the
// caller then skips drawing it.
QImage icon(const char* name, bool resample)
{
    QImage png = platform::resources::image(QLatin1String(name));
    if (resample && !png.isNull())
        DrawHelpers::ResizePngSmooth(png, IconSize, IconSize);
    return png;
}

} // namespace

void SetTopTenFonts(TFormServerRead& form)
{
    const QString serif = QStringLiteral("serif");
    Online::SetWindowFont(&form, 20, serif, false);
    Online::SetWindowFont(form.Button1, 20, serif, true);
    Online::SetWindowFont(form.Button2, 20, serif, true);
    Online::SetPictureFont(*form.Image0, 48, serif);
    Online::SetPictureFont(*form.Image2, 20, serif);
}

// Hit test on the icon row with inclusive edges, so each icon takes 49 pixels in both directions.
// For example, X 300 and Y 430 fall in 291..339 and 415..463, which gives list 2. Anywhere outside
// an icon gives 0.
int ListAt(int X, int Y)
{
    if (Y < IconY || Y > IconY + IconSize)
        return 0;
    for (int k = 0; k < 3; ++k)
        if (X >= IconX[k] && X <= IconX[k] + IconSize)
            return k + 1;
    return 0;
}

void DrawWorldTopTen(TFormServerRead& form)
{
    platform::Canvas& c = form.Image2->canvas();
    // Cleared so that BoardTexts holds only this drawing's texts. writeRight records the right
    // edge it aligned to, and writeCentred records x as 0.
    form.BoardTexts.clear();
    auto write = [&](int x, int y, const QString& text) {
        c.textOut(x, y, text);
        form.BoardTexts.append({x, y, text});
    };
    auto writeRight = [&](int xRight, int y, const QString& text) {
        DrawHelpers::TextOutRight(text, xRight, y, c);
        form.BoardTexts.append({xRight, y, text});
    };
    auto writeCentred = [&](int y, const QString& text) {
        DrawHelpers::TextOutCentered(text, 0, c.width(), y, c);
        form.BoardTexts.append({0, y, text});
    };

    c.brush.color = WindowParts::FaceColor;
    c.brush.style = platform::BrushStyle::Solid;
    c.font.bold = true;
    c.font.color = platform::clRed;
    // The fill reaches one pixel past every edge, so nothing from the last drawing shows around
    // the background.
    c.fillRect(-1, -1, c.width() + 1, c.height() + 1);
    const QImage background = platform::resources::image(QStringLiteral("SvitokBg"));
    if (!background.isNull())
        c.draw(0, 0, background);
    c.brush.style = platform::BrushStyle::Clear;

    // Static, so the three icons are loaded and scaled only on the first drawing and reused
    // afterwards. Account48 is drawn at its own size.
    static const QImage icons[3] = {icon("Windows", true), icon("Android", true), icon("Account48", false)};
    for (int k = 0; k < 3; ++k)
        if (!icons[k].isNull())
            c.draw(IconX[k], IconY, icons[k]);
    // The clamp protects only this drawing, since a stray WorldListKind is not written back. The
    // red frame sits 2 pixels outside the chosen icon.
    const int kind = std::clamp(Online::WorldListKind, 1, 3);
    c.pen.color = platform::clRed;
    c.pen.width = 2;
    c.roundRect(IconX[kind - 1] - 2, IconY - 2, IconX[kind - 1] + IconSize + 2, IconY + IconSize + 2, 7, 7);
    c.pen.width = 1;

    const int gid = listId(kind);
    const QString& address = Settings::RatingServiceAddress;
    bool ok = false;
    Online::TQyvRecords rows;
    // rows is read from index 1 onward. A row whose Nick is "#" is left out of the board, and it
    // is also left out of the font fit.
    Online::ReadWorldTopTen(address, gid, ok, rows);
    // Saved so that each section starts again from the form's font height after fitRows has shrunk
    // it.
    const int fullHeight = c.font.height;
    // Rows stand 20 pixels apart: a font whose letters run taller steps down until no row
    // meets the next.
    auto fitRows = [&](int count, const std::function<QString(const Online::TQyvRecord&)>& texts) {
        // The sample joins the texts of every row that will be drawn, so one font size fits them
        // all. The height is reset first so that an earlier shrink does not carry over into the
        // next section.
        QString sample;
        for (int k = 1; k <= count; ++k)
            if (rows[k].Nick != QLatin1String("#"))
                sample += texts(rows[k]);
        c.font.height = fullHeight;
        DrawHelpers::ShrinkFontToInkHeight(sample, 19, 8, c);
    };
    if (ok) {
        fitRows(10, [](const Online::TQyvRecord& r) {
            return QString::number(r.Place) + r.Nick + r.City + r.Country + QString::number(r.Score);
        });
        for (int k = 1; k <= 10; ++k) {
            const Online::TQyvRecord& r = rows[k];
            if (r.Nick == QLatin1String("#"))
                continue;
            // Rows run from y 65 for row 1 to y 245 for row 10. Only list 1 draws a flag, and the
            // other lists write the country after the city instead.
            const int y = 45 + 20 * k;
            write(72, y, QString::number(r.Place) + QLatin1Char('.'));
            if (kind == 1)
                Online::DrawCountryFlag(r.Country, 100, y + 2, c);
            Online::DrawSexIcon(r.R07, 130, y, c);
            write(160, y, r.Nick);
            write(310, y, kind == 1 ? r.City : r.City + QStringLiteral(", ") + r.Country);
            writeRight(530, y, QString::number(r.Score));
        }
    } else {
        writeCentred(200, QStringLiteral("No Connect"));
    }

    c.font.height = fullHeight;
    c.font.color = platform::clMaroon;
    // Reuses ok, so the count line is left blank when this read fails, whatever happened with the
    // top ten.
    const int count = Online::ReadWorldCount(address, gid, ok);
    writeCentred(275, ok ? Texts::Tx(Texts::TxtNumberOfGames) + QStringLiteral(": ") + QString::number(count)
                         : QString());

    c.font.color = platform::clBlue;
    // List 3 looks up the account user's nick and city, while lists 1 and 2 use the passport's.
    // The five rows below land at y 310 to 390.
    const QString& nick = kind == 3 ? Online::AccountUser.Nick : Settings::PassportNick;
    const QString& city = kind == 3 ? Online::AccountUser.City : Settings::PassportCity;
    Online::ReadWorldNeighbours(address, gid, nick, city, ok, rows);
    if (ok) {
        fitRows(5, [&nick](const Online::TQyvRecord& r) { return QString::number(r.Place) + nick + QString::number(r.Score); });
        for (int k = 1; k <= 5; ++k) {
            const Online::TQyvRecord& r = rows[k];
            if (r.Nick == QLatin1String("#"))
                continue;
            const int y = 290 + 20 * k;
            write(180, y, QString::number(r.Place) + QLatin1Char('.'));
            write(240, y, nick);
            writeRight(450, y, QString::number(r.Score));
        }
    } else {
        writeCentred(380, QStringLiteral("No Connect"));
    }

    // The height is restored before the logo so the next drawing starts from the full size.
    // invalidate then repaints the board.
    c.font.height = fullHeight;
    GameTables::DrawGameLogo(GameState::CurrentGameId, 64, 310, false, c, 100);
    form.Image2->invalidate();
}

} // namespace FServerRead

// The layout is fixed at 640 by 610. Mouse tracking on both the dialog and the board delivers move
// events with no button held, which the cursor switching and the refresh-button redraw rely on.
TFormServerRead::TFormServerRead(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormServerRead"));
    WindowParts::SetupDialogFrame(*this, 640, 610);
    WindowParts::SetHelpContext(*this, 1);
    setMouseTracking(true);
    Image1 = platform::newPictureAt(this, 5, 5, 48, 48);
    Image0 = platform::newPictureAt(this, 105, 5, 425, 48);
    Image3 = platform::newPictureAt(this, 585, 3, 51, 51);
    Image3->setObjectName(QStringLiteral("Image3"));
    ImageDiv = platform::newPictureAt(this, 5, 60, 630, 6);
    Image2 = platform::newPictureAt(this, 5, 70, 630, 500);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setMouseTracking(true);
    Button1 = Online::OrangeButton(this, 5, 575, 310, 30);
    Button2 = Online::OrangeButton(this, 325, 575, 310, 30);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2->setObjectName(QStringLiteral("Button2"));
    Button1->setText(QStringLiteral("Ok"));
    Button1->setAutoDefault(false);
    Button2->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // A refresh click hides Image3 and Timer1Timer shows it again, so refreshes are spaced by the
    // timer wired here.
    Timer1 = Online::WireRefreshButton(*Image3, [this] { Image3Click(); }, 10000, [this] { Timer1Timer(); });
    Image2->onMouseDown = [this](platform::MouseButton, platform::ShiftState, int x, int y) { Image2MouseDown(x, y); };
    Image2->onMouseMove = [this](platform::ShiftState, int x, int y) { Image2MouseMove(x, y); };
}

// Must run before exec: it sets fonts and captions and then reads and draws the first list.
void TFormServerRead::FormShow()
{
    setWindowTitle(Online::WorldWindowTitle());
    Online::SetWindowCursors(*this, {Button1, Button2, Image3});
    Button2->setText(Texts::Tx(Texts::TxtPassport));
    FServerRead::SetTopTenFonts(*this);
    Online::DrawWindowHead(*Image1, QStringLiteral("Earth48"), *Image0, QStringLiteral("GWorldTopTenCap"), 62,
                           *ImageDiv);
    Online::DrawRefreshButton(*Image3, QStringLiteral("AdvButR"), false);

    FServerRead::DrawWorldTopTen(*this);
}

void TFormServerRead::Button1Click()
{
    Celebration::PlayClickSound(QStringLiteral("WavClick"), 0, Settings::SoundOn);
    accept();
}

void TFormServerRead::Button2Click()
{
    Celebration::PlayClickSound(QStringLiteral("WavClick"), 0, Settings::SoundOn);
    // The passport window can change the nick and city used for the neighbour rows, so the board
    // is read again once it closes.
    ShowFormServerInfo(this);
    FServerRead::DrawWorldTopTen(*this);
}

void TFormServerRead::Timer1Timer()
{
    Image3->setVisible(true);
}

void TFormServerRead::Image2MouseDown(int X, int Y)
{
    const int list = FServerRead::ListAt(X, Y);
    // A click outside the icons or on the list already shown is ignored, with no server read.
    if (list == 0 || list == Online::WorldListKind)
        return;
    Online::WorldListKind = list;
    FServerRead::DrawWorldTopTen(*this);
}

void TFormServerRead::Image2MouseMove(int X, int Y)
{
    const int list = FServerRead::ListAt(X, Y);
    // The hand cursor appears only over an icon that would switch lists. Settings::YellowCursor
    // picks variant 1.
    const bool choosable = list != 0 && list != Online::WorldListKind;
    FontsAndCursors::SetCursorOf(Image2,
                                 choosable ? FontsAndCursors::CursorKind::Hand : FontsAndCursors::CursorKind::Arrow,
                                 Settings::YellowCursor ? 1 : 0);
}

void TFormServerRead::Image3Click()
{
    Celebration::PlayClickSound(QStringLiteral("WavClick"), 0, Settings::SoundOn);
    FServerRead::DrawWorldTopTen(*this);
    Image3->setVisible(false);
}

void TFormServerRead::mouseMoveEvent(QMouseEvent* e)
{
    // On every mouse move over the dialog itself, the refresh button is redrawn with the same
    // arguments FormShow uses.
    Online::DrawRefreshButton(*Image3, QStringLiteral("AdvButR"), false);
    QDialog::mouseMoveEvent(e);
}

int ShowFormServerRead(QWidget* owner)
{
    // The form lives on the stack for the length of the modal run, and the return value is the
    // exec result.
    TFormServerRead form(owner);
    form.FormShow();
    return platform::presenter().exec(form);
}
