// The group-2 info panels and the points of a deal for the score window.
#include "games/group2/Qyv_Help2_2.h"

#include "games/kit/KitPanel.h"
#include "games/kit/KitTable.h"

#include "foundation/ClubPlayer.h"
#include "foundation/DrawHelpers.h"
#include "foundation/Qyv_FCount.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"

#include <QList>
#include <algorithm>

namespace Group2 {

using namespace GameState;
using Scaling::Scaled;

namespace {

bool HoldsCard(const TCardCode& c) { return !(c == cards::Empty); }

// These values match their names only when read with red in the low byte and blue in the high
// byte, as Yellow 0x00FFFF shows.
constexpr platform::TColor Navy = 0x800000;
constexpr platform::TColor Purple = 0x800080;
constexpr platform::TColor LightBlue = 0xFF9696;
constexpr platform::TColor Pink = 0xFF96FF;
constexpr platform::TColor Yellow = 0x00FFFF;

// One label and its number on a panel line: the label starting at labelX, the number
// ending at numberRight.
struct PanelText {
    QString label;
    // Left edge of the label, drawn left-aligned from here.
    int labelX;
    int number;
    // Right edge of the number, drawn right-aligned up to here.
    int numberRight;
    // Requested top of the line; the drawn y comes from the TFittedLines mapping in
    // DrawShadowPanel.
    int y;
    platform::TColor color;
};

// Restores the panel's box, widened to hold every line whole (text drawn over its own
// remains thickens at each repaint), then writes the lines with their shadows.
void DrawShadowPanel(platform::Canvas& canvas, int x1, int y1, int x2, int y2, const QList<PanelText>& lines)
{
    // The height of a digit stands for each line's height when the box is widened.
    const int textHeight = canvas.textHeight(QStringLiteral("0"));
    // Each line pushes the box out to 2 px left of its label, 3 px right of its number, 2 px above
    // and height + 3 below; a label at x 40 in a box from x 50 moves the left edge to 38.
    for (const PanelText& t : lines) {
        x1 = std::min(x1, t.labelX - 2);
        x2 = std::max(x2, t.numberRight + 3);
        y1 = std::min(y1, t.y - 2);
        y2 = std::max(y2, t.y + textHeight + 3);
    }
    Kit::RestoreBackground(canvas, x1, y1, x2 - x1, y2 - y1);
    QList<DrawHelpers::TextLine> rows;
    for (const PanelText& t : lines)
        rows.append({t.y, {t.label, QString::number(t.number)}});
    // All rows are fitted together against the table height, and fitLines.Y gives each row's drawn
    // y from its requested y.
    const Kit::TFittedLines fitLines(canvas, rows, Scaling::TableHeight);
    for (const PanelText& t : lines) {
        const QString number = QString::number(t.number);
        const int y = fitLines.Y(t.y);
        {
            // The fit lives only in this block; the label may get its own y from fit.Y, while the
            // number keeps the row's y.
            const Kit::TFittedLabel fit(canvas, t.label, t.labelX, number, t.numberRight);
            DrawHelpers::TextOutShadow(t.label, t.labelX, 0, fit.Y(y), canvas, t.color, 'l');
        }
        DrawHelpers::TextOutShadow(number, 0, t.numberRight, y, canvas, t.color, 'r');
    }
}

QString Variants() { return Texts::Tx(Texts::TxtVariants) + QLatin1Char(':'); }

void DrawTulipPanel(platform::Canvas& canvas)
{
    // The box's left and top come from BoardRects[1].
    const int L = BoardRects[1][1];
    const int T = BoardRects[1][2];
    const int right = L + Scaled(130) + 1; // the shadow text ends one left of its X
    const int boxHeight = Scaled(30);
    const struct {
        const Texts::TText* label;
        int number;
        int y;
    } lines[] = {{&Texts::TxtBullet, PassCount, T + Scaled(15)}, {&Texts::TxtMoves, MoveCounter, T + Scaled(55)}};
    for (const auto& line : lines) {
        // The label's box spans the whole line, the number's its column.
        const QString label = Texts::Tx(*line.label);
        const QString number = QString::number(line.number);
        {
            // The number's box is measured first so that its left edge can limit how far the
            // label's fit may reach.
            const QRect box = DrawHelpers::ShadowTextBox(number, right, line.y, Scaled(45), boxHeight, false, canvas);
            const Kit::TFittedLabel fit(canvas, label, L, number, right, box.left());
            // The label box is 152 wide, reaching under the number's column, while the number
            // keeps a 45-wide box in other colours.
            DrawHelpers::DrawShadowText(label, L, fit.Y(line.y), Scaled(152), boxHeight, Navy, LightBlue, true,
                                        canvas);
        }
        DrawHelpers::DrawShadowText(number, right, line.y, Scaled(45), boxHeight, Purple, Pink, false, canvas);
    }
}

void DrawDeucesPanel(platform::Canvas& canvas, int moves)
{
    // Napoleon Square puts the panel at the left edge, from x 10 to 10 px short of PosX[1], just
    // under row 4; Fun Deuces puts it under row 3.
    const bool nap = CurrentGameId == NapoleonSquare;
    const int xL = nap ? Scaled(10) : PosX[1];
    const int xR = nap ? PosX[1] - Scaled(10) : PosY[3] + CardWidth;
    const int y0 = nap ? PosY[4] + Scaled(5) : PosY[3] + CardHeight + Scaled(20);
    const int x1 = nap ? Scaled(10) - Scaled(5) : xL - Scaled(5);
    const int x2 = nap ? xR + 2 * Scaled(5) : xR + Scaled(5);
    // Only Napoleon Square's score label gets a colon.
    const QString score = Texts::Tx(Texts::TxtScore) + (nap ? QStringLiteral(":") : QString());
    // The box is 120 high from 5 px above the first line, and the three lines stand 30 apart.
    // CountDealScore is current because DrawInfoPanel2 runs GameResult2 for these games first.
    DrawShadowPanel(canvas, x1, y0 - Scaled(5), x2, y0 - Scaled(5) + Scaled(120),
                    {{Texts::Tx(Texts::TxtMoves), xL, MoveCounter, xR, y0, LightBlue},
                     {score, xL, FCount::CountDealScore, xR, y0 + Scaled(30), Pink},
                     {Variants(), xL, moves, xR, y0 + Scaled(60), Yellow}});
}

void DrawGolfPanel(platform::Canvas& canvas, int moves)
{
    const int W = CardWidth;
    const int H = CardHeight;
    const int left = GolfCardsLeft2();
    const QString cardsLabel = Texts::Tx(Texts::TxtLCards);
    // Every case sets all four edges before they are used.
    int x1, y1, x2, y2;
    switch (CurrentGameId) {
    // Golf Peak and Three Peaks show both values side by side on one line and return early; the
    // other layouts stack them 30 px apart.
    case GolfPeak: {
        x1 = GridX[1][7] - Scaled(10);
        y1 = GridY[11][7] + H + Scaled(10);
        x2 = GridX[13][7] + W + Scaled(10);
        y2 = y1 + Scaled(40);
        const int y = GridY[11][7] + H + Scaled(5);
        DrawShadowPanel(canvas, x1, y1, x2, y2,
                        {{cardsLabel, GridX[1][7], left, GridX[3][7] + W, y, LightBlue},
                         {Variants(), GridX[11][7], moves, GridX[13][7] + W, y, Yellow}});
        return;
    }
    case GolfThreePeaks: {
        x1 = GridX[7][4] - Scaled(10);
        y1 = GridY[13][4] + H + Scaled(35);
        x2 = GridX[13][4] + W + Scaled(10);
        y2 = GridY[11][4] + H + Scaled(35) + Scaled(40);
        const int y = GridY[11][4] + H + Scaled(30);
        DrawShadowPanel(canvas, x1, y1, x2, y2,
                        {{cardsLabel, GridX[7][4], left, GridX[9][4] + W - Scaled(10), y, LightBlue},
                         {Variants(), GridX[11][4] + Scaled(10), moves, GridX[13][4] + W, y, Yellow}});
        return;
    }
    case GolfRug:
        x1 = GridX[1][1] - Scaled(10);
        y1 = GridY[1][5] + H + Scaled(35);
        x2 = GridX[2][1] + W + Scaled(10);
        y2 = y1 + Scaled(70);
        break;
    case GolfDiamond:
        x1 = AuxPile2X - Scaled(10);
        y1 = GridY[1][1];
        x2 = GridX[1][1] + W + Scaled(10) - Scaled(12);
        y2 = GridY[1][1] + Scaled(70);
        break;
    default: // Block
        x1 = GridX[7][1] - Scaled(10);
        y1 = GridY[7][7] + H + Scaled(2);
        x2 = GridX[11][1] + W + Scaled(10);
        y2 = GridY[11][7] + H + Scaled(70);
        break;
    }
    // The lines sit 10 px inside the box on both sides, so the label in Golf Rug starts at
    // GridX[1][1].
    const int labelX = x1 + Scaled(10);
    const int numberRight = x2 - Scaled(10);
    DrawShadowPanel(canvas, x1, y1, x2, y2,
                    {{cardsLabel, labelX, left, numberRight, y1, LightBlue},
                     {Variants(), labelX, moves, numberRight, y1 + Scaled(30), Yellow}});
}

} // namespace

void DrawInfoPanel2()
{
    auto* table = Kit::TableImage();
    const int game = CurrentGameId;
    if (!IsGroup2Game(game))
        return;
    // Stays 0 for the Tulip family, whose panel shows passes and moves instead.
    int moves = 0;
    if (!IsTulipFamily(game))
        CountMoves2(moves);
    // The score is worked out before the table check, so the FCount fields are filled even when no
    // table image exists.
    if (IsDeucesOrNap(game))
        GameResult2();
    if (!table)
        return;
    platform::Canvas& canvas = table->canvas();
    canvas.font.name = Settings::FontTimesName;
    canvas.font.height = Scaling::FontHeightFor(Scaled(26), QStringLiteral("times"));
    canvas.font.italic = true;
    canvas.font.bold = false;
    // A clear brush draws the text without a filled background.
    canvas.brush.style = platform::BrushStyle::Clear;
    if (IsTulipFamily(game))
        DrawTulipPanel(canvas);
    else if (IsDeucesOrNap(game))
        DrawDeucesPanel(canvas, moves);
    else
        DrawGolfPanel(canvas, moves);
}

void GameResult2()
{
    using namespace FCount;
    const int game = CurrentGameId;
    if (!IsGroup2Game(game))
        return;
    const bool won = GameWon != 0;
    // The name is cut to its first 20 characters.
    CountPlayerName = ClubPlayer::CurrentPlayerName.left(20);
    CountRound = PlayerRounds;
    CountScoreBefore = PlayerScore;

    if (IsTulipFamily(game)) {
        CountLayout = 2;
        CountPasses = PassCount;
        int rest = 0, rows = 0;
        // A row counts as built when its run reaches 9 cards in Paganini or 13 otherwise.
        const int full = game == Paganini ? 9 : 13;
        for (int r = 1; r <= 4; ++r) {
            rest += TulipRowRest(r);
            if (TulipRowRun(r) >= full)
                ++rows;
        }
        CountCardsLeft = rest;
        CountExtra = rows;
        // The pass limits match TulipPassLimit: 3 for Tulip, 5 for Blue Tulip, 1 for the rest.
        const int passes = game == Tulip ? 3 : game == BlueTulip ? 5 : 1;
        // A Tulip win in 120 moves after 1 pass scores 300 - 120 + 100 * (3 - 1) = 380. A loss
        // with 2 built rows and 20 cards left scores 10 * 2 + 50 - 20 = 50.
        CountDealScore = won ? 300 - MoveCounter + 100 * (passes - PassCount) : 10 * rows + 50 - rest;
        CountGameScore = MoveCounter;
    } else if (IsDeucesOrNap(game)) {
        CountLayout = 5;
        CountPasses = 0;
        int home = 0, complete = 0;
        // The foundations hold 104 cards in all; a count of 14 is one past slot 13, so it marks a
        // full foundation.
        for (int f = 1; f <= 8; ++f) {
            for (int s = 1; s <= 13; ++s)
                if (HoldsCard(FoundationCards[f][s]))
                    ++home;
            if (FoundationCounts[f] == 14)
                ++complete;
        }
        CountCardsLeft = 104 - home;
        CountExtra = complete;
        // A loss with 3 full foundations and 40 cards out scores 5 * 3 + 100 - 40 = 75.
        CountDealScore = won ? 300 - MoveCounter : 5 * complete + 100 - CountCardsLeft;
        CountGameScore = MoveCounter;
    } else {
        CountLayout = 4;
        CountPasses = 0;
        CountCardsLeft = GolfCardsLeft2();
        CountExtra = 0;
        // A Golf win scores 200 plus the stock cards left. Golf leaves CountGameScore as it was.
        CountDealScore = won ? StockCount + 200 : 100 - CountCardsLeft;
    }
    // The deal's points are added to the score held before the deal.
    NewTotalScore = PlayerScore + CountDealScore;
    CountTotal = NewTotalScore;
}

} // namespace Group2
