#pragma once
// What the six tabs of the account window share: the tab sheet with its painted
// surface, the drawing steps of the tab painters, the field check, the rating text and
// the reads that more than one tab repeats.
#include "platform/Color.h"

#include <QString>
#include <QWidget>
#include <initializer_list>

class QFont;
class QImage;
class TQyvCardsButton;
namespace Online {
struct TInfo14;
}
namespace platform {
class Canvas;
class PictureControl;
}

namespace FAcc1 {

inline bool AccountTopTenRead = false;
inline bool AccountPlayerCountRead = false;

// 1 invalid, 2 valid with Russian letters, 3 valid. Kinds: 0 one typed character, 1 nick,
// 2 city, 3 password, 4 e-mail.
int CheckAccountField(const QString& Text, int Kind);
// The rating with a comma and three decimals, a half thousandth to the even one.
void FormatRatingText(QString& S, double X);
// A vertical gradient over Left..Right x Top..Bottom.
void DrawGradient(platform::TColor ColourTop, platform::TColor ColourBottom, int Left, platform::Canvas& Canvas,
                  int Bottom, int Right, int Top);

// One tab of the account window: its sheet and the surface painted over all of it.
class AccountTab : public QWidget {
public:
    explicit AccountTab(int index);
    // Runs each time the tab is shown.
    virtual void Shown() = 0;

    platform::PictureControl* ImageN;
};

namespace Tab {

inline constexpr platform::TColor Yellow = 0xFFFF;
inline constexpr platform::TColor Red = 0xFF;
inline constexpr platform::TColor Maroon = 0x80;
inline constexpr platform::TColor BandRed = 0x6464FF;
inline constexpr platform::TColor BandYellow = 0x64FFFF;
inline constexpr platform::TColor BandGreen = 0x64FF64;
inline constexpr platform::TColor White = 0xFFFFFF;

// The account service's address, deciphered.
QString ServiceAddress();
void ClickSound();
void PlaySound(const char* name);
QString GameName();

// A profile row's text, from x 300 to the band's end at 700 with room for its shadow.
inline constexpr int ProfileTextWidth = 700 - 300 - 3;

// The font of a profile row's text written at Y in the row from Top, 31 high: a script
// whose letters run taller steps down until the text and its shadow keep inside it.
void ProfileRowFont(platform::Canvas& c, const QString& text, int y, int top);

// The tab font: "Comic Sans MS", bold, at Height; text drawn without a background.
void UseFont(platform::Canvas& c, int height);
// Text with its shadow; mode 'l' left at x1, 'c' centred in x1..x2, 'r' right at x2.
void Shadow(platform::Canvas& c, const QString& text, int x1, int x2, int y, platform::TColor colour, char mode);
void DrawPng(platform::Canvas& c, const QString& name, int x, int y);
// A band fading from Colour at the top to white.
void Band(platform::Canvas& c, platform::TColor colour, int x1, int y1, int x2, int y2);
void TabBackground(platform::PictureControl& image);
// "Windows" and "Android" in their red rounded frames.
void PlatformPictures(platform::Canvas& c);
// Maroon cells between the borders Xs.
void OutlineCells(platform::Canvas& c, std::initializer_list<int> xs, int y1, int y2);
// The photo, or the picture for the sex, under the frame.
void DrawPhoto(platform::Canvas& c, bool loaded, const QImage& picture, QChar sex, int px, int py, int fx, int fy);
// Row 1..14 of a contact profile: its text and its icon at 27 x 27.
QString InfoField(const Online::TInfo14& info, int row);
void FieldIcon(platform::Canvas& c, int row, int x, int y);

// The orange button of the tabs, with the refresh picture when Refresh.
TQyvCardsButton* TabButton(QWidget* parent, int x, int y, int w, int h, bool refresh);
// The font of the inputs and buttons: "Comic Sans MS", bold, Pixels high, over Base.
QFont InputFont(const QFont& base, int pixels);

// The chairman's profile and photo for AccountTopTen[1].
void ReadChairman();
// The member's record of the current game and its place (ServerReadGame2 when Second).
void ReadGameAndPlace(bool second);
void ReadPlayerCount();

} // namespace Tab

} // namespace FAcc1
