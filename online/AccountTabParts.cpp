/*
 * Shared helpers of the account tabs: field checks, rating text, gradient bands, fonts, pictures,
 * and server reads that refresh shared account data. AccountTab builds the 702 by 452 picture that
 * each tab paints on. The Tab helpers draw into its canvas, where font, pen and brush settings
 * carry over from one call to the next. ReadChairman, ReadGameAndPlace and ReadPlayerCount fetch
 * from the address that ServiceAddress unscrambles, and store their results with success flags in
 * the shared Account globals.
 */
#include "online/AccountTabParts.h"

#include "foundation/AccountClient.h"
#include "foundation/Celebration.h"
#include "foundation/DrawHelpers.h"
#include "foundation/GameTables.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Scrambler.h"
#include "foundation/Settings.h"
#include "online/Countries.h"
#include "online/Qyv_UAccC.h"
#include "online/WorldWindowParts.h"
#include "platform/PictureControl.h"
#include "platform/Resources.h"

#include <QFont>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <cmath>

using namespace Online;
using platform::TColor;

namespace FAcc1 {

// Returns 1 for refused text, 2 when some character is Cyrillic, and 3 when every character is
// accepted and none is Cyrillic. Kinds 1 nick, 2 city, 3 password and 4 e-mail, as lampsAndButtons
// passes them, add length rules; kind 0, used for a single typed key, has none.
int CheckAccountField(const QString& Text, int Kind)
{
    const int n = int(Text.size());
    if (n == 0)
        return 1;
    const int maxima[5] = {0, 12, 15, 12, 30};
    if (Kind >= 1 && Kind <= 4) {
        // A single character is refused for kinds 1 to 4, and a password needs at least 4; e.g. a
        // 3-character password gives 1.
        if (n == 1 || n > maxima[Kind] || (Kind == 3 && n < 4))
            return 1;
    }
    int verdict = 3;
    for (const QChar c : Text) {
        const PassportChar cls = PassportCharClass(c);
        if (cls == PassportChar::Other)
            return 1;
        if (cls == PassportChar::Cyrillic)
            verdict = 2;
    }
    // Cyrillic is accepted only for kind 0 and the city.
    if (verdict == 2 && (Kind == 1 || Kind == 3 || Kind == 4))
        return 1;
    if (Kind == 4 && verdict == 3) {
        // indexOf finds the first '@', which must be neither first nor last; text with no '@'
        // gives -1 and is refused. With n=5, the '@' may sit at index 1, 2 or 3.
        const int at = int(Text.indexOf(QLatin1Char('@')));
        if (at < 1 || at == n - 1)
            return 1;
    }
    return verdict;
}

void FormatRatingText(QString& S, double X)
{
    // Works in thousandths: X=1.5 gives 1500, which prints "1.5", becomes "1,5" and is padded to
    // "1,500"; X=2 has no comma and becomes "2,000".
    double scaled = X * 1000.0;
    // NaN, infinities and magnitudes above 9e15 thousandths print as "0,000".
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9e15)
        scaled = 0;
    // E.g. X=0.0125 gives 12.5, which rounds to 12 and prints "0,012".
    double n = std::nearbyint(scaled);   // the default rounding: halves to even
    if (n == 0)
        n = 0;   // no "-0"
    // Plain digits at any size: the shortest general form turns 100000 into an exponent.
    S = QString::number(n / 1000.0, 'f', QLocale::FloatingPointShortest);
    // QString::number writes '.', which is swapped for a comma; the digits after it are then
    // padded to three.
    S.replace(QLatin1Char('.'), QLatin1Char(','));
    const int p = int(S.lastIndexOf(QLatin1Char(',')));
    if (p < 0)
        S += QStringLiteral(",000");
    else if (S.size() - 1 - p == 2)
        S += QLatin1Char('0');
    else if (S.size() - 1 - p == 1)
        S += QStringLiteral("00");
}

void DrawGradient(TColor ColourTop, TColor ColourBottom, int Left, platform::Canvas& Canvas, int Bottom, int Right,
                  int Top)
{
    // Lines run from Top to Bottom-1 and from Left to Right-1; the first line is exactly the top
    // colour, and the last, at i=n, exactly the bottom colour.
    const int n = Bottom - Top - 1;
    const int tr = platform::redOf(ColourTop), tg = platform::greenOf(ColourTop), tb = platform::blueOf(ColourTop);
    const int br = platform::redOf(ColourBottom), bg = platform::greenOf(ColourBottom),
              bb = platform::blueOf(ColourBottom);
    QPainter p(&Canvas.image());
    for (int i = 0; i <= n; ++i) {
        // Each channel moves linearly: e.g. a=100, b=255, n=30 at i=15 gives 177.5, rounded
        // half-even to 178. A one-line band (n=0) takes the top colour.
        auto mix = [&](int a, int b) { return n > 0 ? Scaling::RoundHalfEven(a - double(a - b) / n * i) : a; };
        p.setPen(QColor(mix(tr, br), mix(tg, bg), mix(tb, bb)));
        p.drawLine(Left, Top + i, Right - 1, Top + i);
    }
    p.end();
    Canvas.notifyChanged();
}

AccountTab::AccountTab(int index)
{
    // The index names both the tab and its picture, e.g. 5 gives TabSheet5 and ImageN5.
    setObjectName(QStringLiteral("TabSheet%1").arg(index));
    ImageN = platform::newPictureAt(this, 0, 0, 702, 452);
    ImageN->setObjectName(QStringLiteral("ImageN%1").arg(index));
    ImageN->canvas().setSize(702, 452);
    Tab::UseFont(ImageN->canvas(), 20);
}

namespace Tab {

QString ServiceAddress()
{
    // The address is stored scrambled and is unscrambled on every call.
    return Scrambler::UnscrambleText(Settings::AccountServiceAddress, Scrambler::KeyAccount);
}

void ClickSound()
{
    Celebration::PlayClickSound(QStringLiteral("WavClick"), 0, Settings::SoundOn);
}

void PlaySound(const char* name)
{
    DrawHelpers::PlayWavResource(QLatin1String(name), false, Settings::SoundOn);
}

QString GameName()
{
    QString name;
    GameTables::GameNameOf(name);
    return name;
}

void UseFont(platform::Canvas& c, int height)
{
    // Font settings stay on the canvas, so every later text call uses this face and height until
    // the next UseFont.
    c.font.name = QStringLiteral("Comic Sans MS");
    c.font.bold = true;
    c.font.height = height;
    c.brush.style = platform::BrushStyle::Clear;
}

void Shadow(platform::Canvas& c, const QString& text, int x1, int x2, int y, TColor colour, char mode)
{
    DrawHelpers::TextOutShadow(text, x1, x2, y, c, colour, mode);
}

void ProfileRowFont(platform::Canvas& c, const QString& text, int y, int top)
{
    // The text is fitted between top+1 and top+29 of a 31-pixel band.
    DrawHelpers::ShrinkFontToBand(text, y, top + 1, top + 31 - 2, 12, c); // one pixel for the shadow
}

void DrawPng(platform::Canvas& c, const QString& name, int x, int y)
{
    const QImage png = platform::resources::image(name);
    if (!png.isNull())
        c.draw(x, y, png);
}

void Band(platform::Canvas& c, TColor colour, int x1, int y1, int x2, int y2)
{
    // Each band fades from its colour at y1 to white at y2-1.
    DrawGradient(colour, White, x1, c, y2, x2, y1);
}

void TabBackground(platform::PictureControl& image)
{
    platform::Canvas& c = image.canvas();
    DrawGradient(0xFF6464, 0xFFFF64, 0, c, c.height(), c.width(), 0);
}

void PlatformPictures(platform::Canvas& c)
{
    DrawPng(c, QStringLiteral("Windows"), 30, 400);
    DrawPng(c, QStringLiteral("Android"), 622, 400);
    c.pen.color = Red;
    c.pen.width = 2;
    c.brush.style = platform::BrushStyle::Clear;
    c.roundRect(28, 398, 80, 450, 7, 7);
    c.roundRect(620, 398, 672, 450, 7, 7);
    // Pen width stays on the canvas, so it is set back to 1 for later drawing.
    c.pen.width = 1;
}

void OutlineCells(platform::Canvas& c, std::initializer_list<int> xs, int y1, int y2)
{
    c.pen.color = Maroon;
    c.pen.width = 1;
    c.brush.style = platform::BrushStyle::Clear;
    const int* b = xs.begin();
    for (size_t i = 0; i + 1 < xs.size(); ++i)
        c.rectangle(b[i], y1, b[i + 1] + 1, y2 + 1);
}

void DrawPhoto(platform::Canvas& c, bool loaded, const QImage& picture, QChar sex, int px, int py, int fx, int fy)
{
    // Without a loaded photo, 'M' selects GAcNoM and any other value selects GAcNoF; the frame is
    // drawn on top in either case.
    if (loaded && !picture.isNull())
        c.draw(px, py, picture);
    else
        DrawPng(c, sex == QLatin1Char('M') ? QStringLiteral("GAcNoM") : QStringLiteral("GAcNoF"), px, py);
    DrawPng(c, QStringLiteral("GAcFrame"), fx, fy);
}

QString InfoField(const TInfo14& i, int row)
{
    const QString* f[14] = {&i.Name1, &i.Name2, &i.About, &i.Telephone, &i.EMailO, &i.WebSite, &i.Skype,
                            &i.OK, &i.VK, &i.Telegram, &i.FaceBook, &i.Twitter, &i.Instagramm, &i.YouTube};
    // Rows 1..14 follow the table order; any other row gives an empty string.
    return (row >= 1 && row <= 14) ? *f[row - 1] : QString();
}

void FieldIcon(platform::Canvas& c, int row, int x, int y)
{
    static const char* const icons[14] = {"GAcName1", "GAcName2", "GAcAbout", "GAcTelephone", "GAcEMail",
                                          "GAcWebSite", "GAcSkype", "GAcOK", "GAcVK", "GAcTelegram",
                                          "GAcFaceBook", "GAcTwitter", "GAcInstagramm", "GAcYouTube"};
    if (row < 1 || row > 14)
        return;
    QImage icon = platform::resources::image(QLatin1String(icons[row - 1]));
    if (icon.isNull())
        return;
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    DrawHelpers::ResizePngSmooth(icon, 27, 27);
    c.draw(x, y, icon);
}

TQyvCardsButton* TabButton(QWidget* parent, int x, int y, int w, int h, bool refresh)
{
    auto* b = OrangeButton(parent, x, y, w, h);
    if (refresh) {
        const QImage glyph = platform::resources::image(QStringLiteral("GRefresh24"));
        if (!glyph.isNull())
            b->SetGlyph(glyph);
    }
    return b;
}

QFont InputFont(const QFont& base, int pixels)
{
    // Starting from base keeps its other attributes; only family, weight and pixel size are
    // overridden.
    QFont f = base;
    f.setFamily(platform::resolvedFamily(QStringLiteral("Comic Sans MS")));
    f.setBold(true);
    f.setPixelSize(pixels);
    return f;
}

// Another member's profile starts empty: a failed read must not leave the previous
// chairman's texts under this nick.
void ReadChairman()
{
    bool ok = false;
    TInfo14 fresh;
    ServerReadInfo(ServiceAddress(), AccountTopTen[1].Nick, ok, fresh);
    AccountInfo = fresh;
    // The leader is AccountTopTen[1]; the photo flag takes DownloadAvatar's result.
    LeaderPhotoLoaded = DownloadAvatar(AccountTopTen[1].Nick, 2);
}

void ReadGameAndPlace(bool second)
{
    bool ok = false;
    if (second)
        ServerReadGame2(ServiceAddress(), AccountUser.Nick, AccountUser.Pw, Settings::ServerGameCode, ok, AccountGame);
    else
        ServerReadGame(ServiceAddress(), AccountUser.Nick, AccountUser.Pw, Settings::ServerGameCode, ok, AccountGame);
    // AccountGameLoaded is first set by the game read and then overwritten by the place lookup,
    // which uses AccountGame.Rating as the read left it.
    AccountGameLoaded = ok;
    const int place = ServerPlaceForRating(ServiceAddress(), Settings::ServerGameCode, AccountGame.Rating, ok);
    AccountGame.Place = place;
    AccountGameLoaded = ok;
}

void ReadPlayerCount()
{
    bool ok = false;
    AccountPlayerCount = ServerPlayerCount(ServiceAddress(), ok);
    // AccountPlayerCountRead decides whether PaintAccountTab shows the count.
    AccountPlayerCountRead = ok;
}

} // namespace Tab

} // namespace FAcc1
