/*
 * Builds the start screen on the main form: the splash picture, the main menu with its club member
 * list, the caption pictures and the animated candles and menu GIFs. ShowSplash with mode 0 sets
 * up the splash and its shared colour, position and step state; each later call with mode 1 draws
 * one step of the title and the circling icons. ShowMainMenu with mode 1 is a timer tick that only
 * advances the candles and GIFs. Any other mode lays out the menu (when SubMode is 0), then draws
 * the caption and refills the member buttons from the club file and, when online, from the account
 * service.
 */
#include "foundation/StartScreen.h"

#include "foundation/AccountClient.h"
#include "foundation/CaptionNames.h"
#include "foundation/CardPictures.h"
#include "foundation/Celebration.h"
#include "foundation/ClubFile.h"
#include "foundation/DrawHelpers.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/MenuDecorations.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Scrambler.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/AnimatedPicture.h"
#include "platform/Cp1251.h"
#include "platform/Memory.h"
#include "platform/PictureControl.h"
#include "platform/ProgramFolder.h"
#include "platform/RepaintGather.h"
#include "platform/Resources.h"

#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cstring>

namespace StartScreen {

using platform::Canvas;
using Scaling::RoundHalfEven;
using Scaling::Scale;
using Scaling::Scaled;
using Scaling::ScaledLeft;
using Scaling::ScaledTop;
using Scaling::ScaleX;
using Scaling::ScaleY;

namespace {

constexpr platform::TColor kTableGreen = platform::rgbColor(0, 128, 0);
constexpr platform::TColor kSilver = platform::rgbColor(192, 192, 192);

// Characters first..last (1-based, inclusive) of a line, blanks where it is short.
QString columns(const QString& line, int first, int last)
{
    // mid() yields at most the wanted width and leftJustified pads it, so the result is always
    // exactly last - first + 1 characters; for example columns("Ann", 2, 5) is "nn  ", and a line
    // shorter than `first` gives all blanks.
    return line.mid(first - 1, last - first + 1).leftJustified(last - first + 1, QLatin1Char(' '));
}

// Paints a caption picture into its control over the table background.
void placeCaption(platform::PictureControl& image, const QString& resource, int left, int top,
                  int width, int height)
{
    // Control and picture get the same size so the canvas maps one to one onto the control.
    image.setGeometry(left, top, width, height);
    image.setPictureSize(width, height);
    Canvas& c = image.canvas();
    if (!CardPictures::TableBackground.isNull() && Settings::BackgroundNo != 0) {
        // Drawing the background shifted by the control's own place makes the control show exactly
        // the part of the table background that lies under it, so the caption seems to stand on
        // the table.
        c.draw(-left, -top, CardPictures::TableBackground);
    } else {
        // Plain green stands in for the table when no background is chosen (BackgroundNo 0) or
        // none is loaded.
        c.brush.color = kTableGreen;
        c.brush.style = platform::BrushStyle::Solid;
        c.fillRect(0, 0, width, height);
    }
    QImage png = platform::resources::image(resource);
    if (!png.isNull()) {
        // Converted to ARGB32 so the caption keeps an alpha channel through the resize and the
        // draw over the background.
        png = png.convertToFormat(QImage::Format_ARGB32);
        DrawHelpers::ResizePngSmooth(png, width, height);
        c.draw(0, 0, png);
    }
    image.show();
}

// Starts (or holds on frame 0) one of the two animated menu decorations. The GIF is
// decoded the first time the menu shows it and kept for every later menu.
void showMenuAnimation(platform::AnimatedPicture& gif, const QString& resource)
{
    if (!gif.isLoaded()) {
        gif.load(platform::resources::find(resource));
        // The menu timer ticks anyway; the pictures take their frames on its ticks.
        gif.followTicks(true);
    }
    // Every showing restarts from the first frame; with animation off the GIF stays on frame 0.
    gif.stop();
    gif.jumpToFrame(0);
    if (Settings::GifAnimationOn)
        gif.start();
    gif.show();
}

// The nine lines of the current game's block of the club file; empty when unreadable.
void readMemberLines()
{
    using GameState::PlayerLines;
    using GameState::PlayerLines2;
    // Both arrays are cleared first, so an unreadable or short file leaves the missing lines
    // empty.
    for (int k = 1; k <= 9; ++k) {
        PlayerLines2[k].clear();
        PlayerLines[k].clear();
    }
    QFile file(platform::programFolder() + ClubFile::ClubFileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Each game slot takes 18 lines of the file and only the first nine are read; for slot 3 the
    // first 36 lines are skipped.
    const int skip = (GameTables::GameSlotOf(GameState::CurrentGameId) - 1) * 18;
    for (int i = 0; i < skip && !file.atEnd(); ++i)
        file.readLine();
    for (int k = 1; k <= 9 && !file.atEnd(); ++k) {
        QByteArray line = file.readLine();
        // Both LF and CRLF line ends are stripped.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        PlayerLines2[k] = platform::cp1251::toUnicode(line);
        PlayerLines[k] = PlayerLines2[k];
        // Only PlayerLines loses the 15 characters from index 55 of the first five lines;
        // PlayerLines2 keeps the whole line, and it is what fillMembers shows.
        if (k <= 5)
            PlayerLines[k].remove(55, 15);
    }
}

// Does nothing when the widget is not a TQyvCardsButton.
void setScheme(QWidget* button, TColorSB scheme)
{
    if (auto* b = qobject_cast<TQyvCardsButton*>(button))
        b->SetColorSB(scheme);
}

// Positions are in 760 x 500 design points scaled by ScaleX and ScaleY, rows H high; with both
// scales 1, H is 30, the members stand at 265, 295, ... 385, Panel4 at 225 and Button6 at 425.
void layoutMenuControls()
{
    TTableSurface& f = *Form1;
    const int H = RoundHalfEven(Scale * 30);
    const int listTop = RoundHalfEven(ScaleY * 265);
    TQyvCardsButton* panels[3] = {f.Panel1, f.Panel2, f.Panel3};
    for (int k = 1; k <= 3; ++k)
        panels[k - 1]->setGeometry(RoundHalfEven(ScaleX * 230), RoundHalfEven(ScaleY * 90) + (k - 1) * H,
                                   RoundHalfEven(ScaleX * 300), H);
    f.Panel4->setGeometry(RoundHalfEven(ScaleX * 180), listTop - H - Scaled(10), RoundHalfEven(ScaleX * 400), H);
    TQyvCardsButton* members[5] = {f.Button1, f.Button2, f.Button3, f.Button4, f.Button5};
    for (int k = 1; k <= 5; ++k)
        members[k - 1]->setGeometry(RoundHalfEven(ScaleX * 180), listTop + (k - 1) * H,
                                    RoundHalfEven(ScaleX * 400), H);
    f.Button6->setGeometry(RoundHalfEven(ScaleX * 280), listTop + 5 * H + Scaled(10), RoundHalfEven(ScaleX * 200), H);
    f.Button9->setGeometry(RoundHalfEven(ScaleX * 40), RoundHalfEven(ScaleY * 260), RoundHalfEven(ScaleX * 100), H);
    f.Button10->setGeometry(RoundHalfEven(ScaleX * 620), RoundHalfEven(ScaleY * 260), RoundHalfEven(ScaleX * 100), H);
    f.Button11->setGeometry(RoundHalfEven(ScaleX * 330), RoundHalfEven(ScaleY * 465), RoundHalfEven(ScaleX * 100), H);
    // The GIFs keep their 160 x 200 size, so half the growth of a scaled box is added to centre
    // them where the scaled box would be; with ScaleY 1.5 the top is 50 + 435 = 485.
    const int gifTop = RoundHalfEven((ScaleY - 1) * 200 / 2) + RoundHalfEven(ScaleY * 290);
    f.RxGIFAnL->setGeometry(RoundHalfEven((ScaleX - 1) * 160 / 2) + RoundHalfEven(ScaleX * 7), gifTop, 160, 200);
    f.RxGIFAnR->setGeometry(RoundHalfEven((ScaleX - 1) * 160 / 2) + RoundHalfEven(ScaleX * 592), gifTop, 160, 200);
    // The four action buttons are drawn in bold.
    for (QWidget* w : {static_cast<QWidget*>(f.Button6), static_cast<QWidget*>(f.Button9),
                       static_cast<QWidget*>(f.Button10), static_cast<QWidget*>(f.Button11)}) {
        QFont font = w->font();
        font.setBold(true);
        w->setFont(font);
    }
}

void fillMembers()
{
    TTableSurface& f = *Form1;
    using GameState::PlayerLines2;
    TQyvCardsButton* members[5] = {f.Button1, f.Button2, f.Button3, f.Button4, f.Button5};
    // The first four member buttons always show club file lines; the fifth may show the account
    // instead.
    for (int k = 1; k <= 4; ++k)
        members[k - 1]->setText(MemberText(PlayerLines2[k]));

    bool accountLine = false;
    // With OnlineState 2 or 3 every call reads the account's game from the service; the account
    // line is shown only when that read reports it loaded.
    if (Online::OnlineState == 2 || Online::OnlineState == 3) {
        const QString address = Scrambler::UnscrambleText(Settings::AccountServiceAddress, Scrambler::KeyAccount);
        Online::TQyvGame game;
        bool loaded = false;
        Online::ServerReadGame(address, Online::AccountUser.Nick, Online::AccountUser.Pw,
                               Settings::ServerGameCode, loaded, game);
        Online::AccountGame = game;
        Online::AccountGameLoaded = loaded;
        accountLine = loaded;
    }
    if (accountLine) {
        setScheme(f.Button5, DRed);
        // The columns match MemberText: name padded to 20, seven blanks, KonL right-aligned in 3,
        // seven blanks, Score right-aligned in 6. A longer nick is not cut.
        f.Button5->setText(Online::AccountUser.Nick.leftJustified(20, QLatin1Char(' ')) + QString(7, QLatin1Char(' ')) +
                           QString::number(Online::AccountGame.KonL).rightJustified(3, QLatin1Char(' ')) +
                           QString(7, QLatin1Char(' ')) +
                           QString::number(Online::AccountGame.Score).rightJustified(6, QLatin1Char(' ')));
    } else {
        setScheme(f.Button5, DViolet);
        f.Button5->setText(MemberText(PlayerLines2[5]));
    }

    TQyvCardsButton* panels[3] = {f.Panel1, f.Panel2, f.Panel3};
    for (int k = 6; k <= 8; ++k)
        panels[k - 6]->setText(columns(PlayerLines2[k], 1, 20) + QStringLiteral("  ") + columns(PlayerLines2[k], 21, 26));
}

// The candle flames tick fifty times a second. Each of the six flame places shows the
// table under it with one of fourteen fire frames on it; a flame is composed the first
// time it is shown and kept while the candles stand where they are on the same
// background, so a tick only copies kept flames and repaints their own rectangles.
constexpr int kFlameWidth = 15;
constexpr int kFlameHeight = 35;

// Keeps fourteen composed frames per place in function-local statics; `place` is 0 to 5 and
// `frame` 1 to 14.
const QImage& flame(int place, int windowX, int windowY, int frame)
{
    struct Place {
        QPoint at;
        int backgroundNo = -1;
        qint64 backgroundKey = 0;
        QImage frames[14];
    };
    static Place places[6];
    Place& p = places[place];
    const bool drawn = Settings::BackgroundNo != 0 && !CardPictures::TableBackground.isNull();
    const qint64 key = drawn ? CardPictures::TableBackground.cacheKey() : 0;
    // A new position, background number or background picture (by cache key) drops all fourteen
    // kept frames of that place.
    if (p.at != QPoint(windowX, windowY) || p.backgroundNo != Settings::BackgroundNo || p.backgroundKey != key)
        p = {QPoint(windowX, windowY), Settings::BackgroundNo, key, {}};
    QImage& f = p.frames[frame - 1];
    if (f.isNull()) {
        Canvas bmp(kFlameWidth, kFlameHeight, kTableGreen);
        // The background is shifted by the flame's window position, so the flame's ground matches
        // the table under the candle.
        if (drawn)
            bmp.draw(-windowX, -windowY, CardPictures::TableBackground);
        const QImage fire = platform::resources::image(QStringLiteral("Fire%1").arg(frame, 2, 10, QLatin1Char('0')));
        if (!fire.isNull())
            bmp.draw(0, 0, fire);
        f = bmp.image();
    }
    return f;
}

// Copies a kept flame into the candle picture, row by row.
void putFlame(QImage& picture, const QPoint& at, const QImage& flame)
{
    const QRect r(at, flame.size());
    // When the formats differ or the flame does not lie wholly inside the picture, QPainter draws
    // it instead of the row copy.
    if (picture.format() != flame.format() || !picture.rect().contains(r)) {
        QPainter(&picture).drawImage(at, flame);
        return;
    }
    // One write access for all rows: each scanLine() would check the picture's sharing anew.
    uchar* const top = picture.bits() + qsizetype(at.y()) * picture.bytesPerLine() + qsizetype(at.x()) * 4;
    // Each row copies flame width times 4 bytes, the 32-bit pixel size the fast path relies on.
    const qsizetype bytes = qsizetype(flame.width()) * 4;
    for (int y = 0; y < flame.height(); ++y)
        std::memcpy(top + qsizetype(y) * picture.bytesPerLine(), flame.constScanLine(y), bytes);
}

// Nothing is seen of a hidden or minimised window, so its flames stand still.
bool candlesSeen(const TTableSurface& f)
{
    return f.isVisible() && !f.isMinimized() && f.ImageSvLeft->isVisible() && f.ImageSvRight->isVisible();
}

void candleStep()
{
    TTableSurface& f = *Form1;
    if (!candlesSeen(f))
        return;
    const int n = CandleFrame;
    // Flame places within a candle picture: left, middle and right, in picture points.
    const QPoint places[3] = {{4, 6}, {42, 23}, {81, 6}};
    int place = 0;
    for (platform::PictureControl* candle : {f.ImageSvLeft, f.ImageSvRight}) {
        // The flames stand on the candle picture itself, which lies over the form. They
        // change the picture without the whole-picture repaint that a canvas drawing asks for.
        QImage& picture = candle->canvas().image();
        QRegion flames;
        // `place` runs 0 to 5 over both candles and advances even when a picture is empty, so each
        // spot keeps its own cache slot.
        for (int i = 0; i < 3; ++i, ++place) {
            if (picture.isNull())
                continue;
            // The middle flame runs seven frames ahead: at n 0 the outer flames show frame 1 and
            // the middle frame 8; at n 13 they show 14 and 7.
            const int frame = (i == 1) ? (n + 7) % 14 + 1 : n + 1;
            const QPoint at = places[i];
            // Window coordinates are passed so the kept flame is composed over the background at
            // that spot.
            putFlame(picture, at, flame(place, candle->x() + at.x(), candle->y() + at.y(), frame));
            flames += QRect(at, QSize(kFlameWidth, kFlameHeight));
        }
        platform::requestRepaint(*candle, flames);
    }
    // CandleFrame cycles 0 to 13, one step per tick.
    CandleFrame = (n >= 13) ? 0 : n + 1;
}

} // namespace

QString MemberText(const QString& line)
{
    const QString gap(7, QLatin1Char(' '));
    // Name in columns 1-20, then columns 31-33 and 35-40, each after seven blanks.
    return columns(line, 1, 20) + gap + columns(line, 31, 33) + gap + columns(line, 35, 40);
}

void TextOutAt(const QString& Text, int X, int Y, platform::PictureControl& Image)
{
    // Uses whatever font, pen and brush the canvas currently holds.
    Image.canvas().textOut(X, Y, Text);
}

void ShowSplash(int Mode, const QString& Text)
{
    if (!Form1)
        return;
    Form1->HelpContext = 1;
    platform::PictureControl& image = *Form1->Image1;
    Canvas& c = image.canvas();
    // The splash is drawn at its 760 x 500 design size, so the canvas is grown to at least that.
    if (c.width() < 760 || c.height() < 500)
        image.setPictureSize(760, 500);

    if (Mode == 0) {
        c.brush.color = platform::clBlack;
        c.brush.style = platform::BrushStyle::Solid;
        c.pen.color = platform::clBlack;
        c.fillRect(0, 0, 760, 500);
        DrawHelpers::DrawFrame3D(130, 50, 630, 450, c);
        DrawHelpers::DrawFrame3D(230, 150, 530, 350, c);
        c.font.color = platform::rgbColor(255, 0, 0);
        c.font.height = Scaling::FontHeightFor(26, QStringLiteral("times"));
        c.font.name = Settings::FontTimesName;
        c.font.italic = true;
        c.font.bold = false;
        c.brush.style = platform::BrushStyle::Clear;
        DrawHelpers::TextOutCentered(Texts::Tx(Texts::ReleaseDateTexts), 230, 530, 240, c);
        c.font.color = platform::rgbColor(0, 0, 255);
        DrawHelpers::TextOutCentered(Texts::Tx(Texts::CreditTexts), 230, 530, 265, c);
        c.font.color = platform::rgbColor(0, 100, 100);
        DrawHelpers::TextOutCentered(QStringLiteral("V 4.0"), 230, 530, 315, c);
        const QImage logo = platform::resources::image(QStringLiteral("Logo"));
        c.draw(250, 270, logo);
        c.draw(445, 270, logo);
        // The four icons start at the four corners of the rectangle they walk.
        SplashIconPos[1] = {155, 68};
        SplashIconPos[2] = {550, 68};
        SplashIconPos[3] = {155, 362};
        SplashIconPos[4] = {550, 362};
        // Ten title colours; the title letters take them in reverse and they rotate as the steps
        // go by.
        const platform::TColor colours[10] = {0x000080, 0xFF0000, 0x00FFFF, 0x008000, 0x0000FF,
                                              0x800000, 0x4080FF, 0xFFFF00, 0x800080, 0x008080};
        for (int i = 1; i <= 10; ++i)
            SplashColors[i] = colours[i - 1];
        SplashStep = 0;
        image.invalidate();
        return;
    }

    // Mode 1: one step of the title and the circling icons.
    c.brush.style = platform::BrushStyle::Clear;
    c.font.name = QStringLiteral("Arial");
    c.font.bold = true;
    c.font.italic = false;
    c.font.height = Scaling::FontHeightFor(40, QStringLiteral("times"));
    const int n = static_cast<int>(Text.size());
    if (n > 0) {
        // offset[i] is the x of letter i from the first: the previous offset plus the previous
        // letter's width plus 5. For "AB", offset[2] is width(A) + 5, the total adds width(B), and
        // x0 centres that total on 380, the middle of 760.
        platform::Arr<int, 10> offset;
        offset[1] = 0;
        const int kept = qMin(n, 10);
        for (int i = 2; i <= kept; ++i)
            offset[i] = offset[i - 1] + c.textWidth(Text.mid(i - 2, 1)) + 5;
        const int lastOffset = offset[kept];
        const int totalWidth = lastOffset + c.textWidth(Text.mid(kept - 1, 1));
        const int x0 = 380 - RoundHalfEven(totalWidth / 2.0);
        // Letters 1 to 3 are always written; a shorter title writes blanks there.
        const int letters = qMax(3, kept);
        for (int i = 1; i <= letters; ++i) {
            // Letter 1 takes colour 9, letter 9 colour 1, and letter 10 colour 10.
            c.font.color = SplashColors[i <= 9 ? 10 - i : 10];
            const int x = x0 + (i <= kept ? offset[i] : lastOffset);
            c.textOut(x, 175, i <= n ? Text.mid(i - 1, 1) : QString());
        }
    }
    image.invalidate();
    // Colour 1 moves to the end through slot 11 and the rest shift down one; the counter makes
    // this happen once every eleven steps after the first twelve.
    if (SplashStep == 11) {
        SplashColors[11] = SplashColors[1];
        for (int i = 1; i <= 10; ++i)
            SplashColors[i] = SplashColors[i + 1];
        SplashStep = 0;
    }
    ++SplashStep;

    for (int k = 1; k <= 4; ++k) {
        // The icons stand on the silver panel; their own silver ground covers the trail.
        Canvas icon(60, 70, kSilver);
        icon.draw(0, 0, platform::resources::image(QStringLiteral("Intro%1").arg(k - 1)));
        c.draw(SplashIconPos[k].x(), SplashIconPos[k].y(), icon);
    }
    image.invalidate();

    // Each icon moves one pixel along the rectangle (155, 68)-(550, 362).
    auto step = [](QPoint& p, const char* order) {
        for (const char* t = order; *t; ++t) {
            switch (*t) {
            case 'T': if (p.y() == 68) p.rx() += 1; break;    // top edge: right
            case 'B': if (p.y() == 362) p.rx() -= 1; break;   // bottom edge: left
            case 'L': if (p.x() == 155) p.ry() -= 1; break;   // left edge: up
            case 'R': if (p.x() == 550) p.ry() += 1; break;   // right edge: down
            }
        }
    };
    step(SplashIconPos[1], "TBLR");
    step(SplashIconPos[2], "RBTL");
    step(SplashIconPos[3], "LBTR");
    step(SplashIconPos[4], "BLTR");
    // The brush is left solid again after the clear-brush text drawing.
    c.brush.style = platform::BrushStyle::Solid;
}

void DrawGameCaption(int Mode, int CaptionSize)
{
    if (!Form1)
        return;
    // Mode 0 draws both captions, 1 only the title, 2 only the game caption.
    if (Mode == 0 || Mode == 1)
        placeCaption(*Form1->ImageCaption,
                     Captions::TitleCaptionName(Texts::LanguageIndex, Settings::WindowSize != 1),
                     ScaledLeft(155, 450), ScaledTop(5, 80), Scaled(450), Scaled(80));
    if (Mode == 0 || Mode == 2)
        placeCaption(*Form1->ImageElite,
                     Captions::GameCaptionName(GameState::CurrentGameId, Texts::LanguageIndex),
                     ScaledLeft(205, 350), ScaledTop(183, CaptionSize), Scaled(350), Scaled(40));
}

void ShowMainMenu(int Mode, int SubMode)
{
    if (!Form1)
        return;
    // Every mode, tick or rebuild, drops pending win balloons and stops Timer2.
    Celebration::WinBalloonsPending = false;
    Form1->Timer2->stop();

    if (Mode == 1) {
        // Everything the tick changes reaches the screen in one paint.
        platform::RepaintGather gather(*Form1);
        candleStep();
        for (platform::AnimatedPicture* gif : {Form1->RxGIFAnL, Form1->RxGIFAnR})
            gif->tick(Form1->Timer1->interval());
        return;
    }

    TTableSurface& f = *Form1;
    // SubMode 0 rebuilds the whole menu; other submodes only redraw the game caption and refill
    // the members.
    if (SubMode == 0) {
        f.HelpContext = 1;
        f.SetClientSize(Scaling::TableWidth, Scaling::TableHeight);
        if (const QScreen* screen = f.screen()) {
            const QRect s = screen->geometry();
            // Centres the window on its screen.
            f.move(RoundHalfEven((s.width() - f.width()) / 2.0), RoundHalfEven((s.height() - f.height()) / 2.0));
        }
        // The opening picture is not shown again (a new one is sized when it is):
        // its window-sized canvas is let go.
        f.Image1->hide();
        f.Image1->setPictureSize(0, 0);
        // A flight of the last round painted onto this canvas: the menu always starts clean.
        Canvas& form = f.FormCanvas();
        const bool drawn = Settings::BackgroundNo != 0 && !CardPictures::TableBackground.isNull();
        form.brush.color = kTableGreen;
        form.pen.color = kTableGreen;
        // The shared-pixel path is taken only when the background already has the client size and
        // the canvas format; otherwise the canvas is sized, filled green and drawn on.
        if (drawn && CardPictures::TableBackground.size() == QSize(f.ClientWidth(), f.ClientHeight())
            && CardPictures::TableBackground.format() == QImage::Format_RGB32) {
            // The menu shows the background as it is: the canvas shares its pixels (1.5 MB
            // and more) until something draws on it.
            form.assign(CardPictures::TableBackground);
        } else {
            form.setSize(f.ClientWidth(), f.ClientHeight());
            form.fillRect(0, 0, f.ClientWidth(), f.ClientHeight());
            if (drawn)
                form.draw(0, 0, CardPictures::TableBackground);
        }
        f.FormArea()->invalidate();
        layoutMenuControls();
        f.Panel4->setText(Texts::Tx(Texts::TxtClubMembersTitle));
        // Kept for later calls: submodes other than 0 draw the game caption with this size.
        GameCaptionSize = 185;
        for (QWidget* w : {static_cast<QWidget*>(f.Panel1), static_cast<QWidget*>(f.Panel2),
                           static_cast<QWidget*>(f.Panel3), static_cast<QWidget*>(f.Panel4),
                           static_cast<QWidget*>(f.Button1), static_cast<QWidget*>(f.Button2),
                           static_cast<QWidget*>(f.Button3), static_cast<QWidget*>(f.Button4),
                           static_cast<QWidget*>(f.Button5), static_cast<QWidget*>(f.Button6),
                           static_cast<QWidget*>(f.Button9), static_cast<QWidget*>(f.Button10),
                           static_cast<QWidget*>(f.Button11)})
            w->show();
        showMenuAnimation(*f.RxGIFAnL, QStringLiteral("GMenuL"));
        showMenuAnimation(*f.RxGIFAnR, QStringLiteral("GMenuR"));

        // When the calendar images are laid out, each candle moves 25 design points further out.
        const int C = MenuDecorations::LayoutCalendarImages() ? 25 : 0;
        MenuDecorations::PlaceIconBar();
        CandleFrame = 0;
        // The same centring as the GIFs, for a 100 x 200 candle box.
        const int candleTop = RoundHalfEven((ScaleY - 1) * 200 / 2) + RoundHalfEven(ScaleY * 55);
        f.ImageSvLeft->move(RoundHalfEven((ScaleX - 1) * 100 / 2) + RoundHalfEven(ScaleX * (50 - C)), candleTop);
        f.ImageSvRight->move(RoundHalfEven((ScaleX - 1) * 100 / 2) + RoundHalfEven(ScaleX * (615 + C)), candleTop);
        MenuDecorations::PlaceCandles();
    }

    DrawGameCaption(SubMode == 0 ? 0 : 2, GameCaptionSize);
    f.Button6->setText(Texts::Tx(Texts::TxtNewPlayer));
    // Must run before fillMembers, which shows PlayerLines2.
    readMemberLines();
    fillMembers();
    // The menu's pictures are decoded and the table's are gone: what they used goes back.
    platform::ReturnFreedMemory();
}

} // namespace StartScreen
