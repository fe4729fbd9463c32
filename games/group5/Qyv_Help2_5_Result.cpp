// The group-5 info panel, the action buttons and the result of a deal.
#include "games/group5/Qyv_Help2_5.h"

#include "games/kit/KitPanel.h"
#include "games/kit/KitTable.h"

#include "foundation/ClubPlayer.h"
#include "foundation/DrawHelpers.h"
#include "foundation/Qyv_FCount.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"

#include <QFont>
#include <algorithm>

namespace Group5 {

using namespace GameState;
using platform::Canvas;
using platform::TColor;
using Scaling::RoundHalfEven;
using Scaling::Scaled;

namespace {

// The panel's colours: MovesColour for the move count, SecondColour for the score or the passes,
// VariantsColour for the count of variants.
constexpr TColor MovesColour = 0xFF9696;
constexpr TColor SecondColour = 0xFF96FF;
constexpr TColor VariantsColour = 0x00FFFF;

// Counts slots 1..last of `places` that hold a card; slot 0 is never looked at.
int FilledSlots(const Cards104& places, int last)
{
    int n = 0;
    for (int s = 1; s <= last; ++s)
        n += HoldsCard5(places[s]) ? 1 : 0;
    return n;
}

// Counts the filled card slots 1..13 of foundations 1..foundations, so a full set of 8 foundations
// gives 104.
int CardsOnFoundations(int foundations)
{
    int n = 0;
    for (int f = 1; f <= foundations; ++f)
        for (int s = 1; s <= 13; ++s)
            n += HoldsCard5(FoundationCards[f][s]) ? 1 : 0;
    return n;
}

// A foundation counts as complete when its FoundationCounts entry is 14.
int CompleteFoundations(int foundations)
{
    int n = 0;
    for (int f = 1; f <= foundations; ++f)
        n += FoundationCounts[f] == 14 ? 1 : 0;
    return n;
}

// The translated text with a colon added after it.
QString Colon(const Texts::TText& t) { return Texts::Tx(t) + QLatin1Char(':'); }

// One label and its number: the label from `left`, the number ending at `right`.
void Pair(Canvas& c, const QString& label, int number, int left, int right, int y, TColor colour)
{
    const QString digits = QString::number(number);
    {
        // The fit is kept in its own block, so the digits below are drawn once it is gone, at the
        // plain y.
        const Kit::TFittedLabel fit(c, label, left, digits, right);
        DrawHelpers::TextOutShadow(label, left, right, fit.Y(y), c, colour, 'l');
    }
    DrawHelpers::TextOutShadow(digits, left, right, y, c, colour, 'r');
}

// The label and its number on two lines, both centred.
void CentredPair(Canvas& c, const QString& label, int number, int left, int right, int y, int gap, TColor colour)
{
    {
        // The label is fitted to the whole width and its number is drawn `gap` pixels lower, with
        // no fitting.
        const Kit::TFittedLabel fit(c, label, right - left);
        DrawHelpers::TextOutShadow(label, left, right, fit.Y(y), c, colour, 'c');
    }
    DrawHelpers::TextOutShadow(QString::number(number), left, right, y + gap, c, colour, 'c');
}

} // namespace

// Fills the FCount fields for the result board: first the player's name, round, passes, score
// before and move count, then each game's cards left, completed foundations and deal points.
// Unknown games return 0 and leave the deal and total scores unchanged. DrawInfoPanel5 also calls
// this to show the score.
int GameResult5()
{
    using namespace FCount;
    // The player's name is cut to its first 20 characters.
    CountPlayerName = ClubPlayer::CurrentPlayerName.left(20);
    CountRound = PlayerRounds;
    CountPasses = PassCount;
    CountScoreBefore = PlayerScore;
    CountGameScore = MoveCounter;
    const int game = CurrentGameId;
    const bool won = GameWon != 0;
    int points = 0;
    switch (game) {
    case UnclePelk: {
        // This deal's numbers, as the TabloG board shows them.
        CountLayout = 2;
        CountCardsLeft = 0;
        // Uncle Pelk counts the cards left in waste slots 1..104, and as its extra, the
        // foundations whose PelkFoundationSuits entry is not '#'.
        for (int s = 1; s <= 104; ++s)
            CountCardsLeft += HoldsCard5(WasteCards[s]) ? 1 : 0;
        CountExtra = 0;
        for (int f = 1; f <= 8; ++f)
            CountExtra += PelkFoundationSuits[f] != '#' ? 1 : 0;
        points = PelkPoints();
        break;
    }
    case BusyAces:
    case Lucie:
    case Crescent:
    case OpenCrescent:
    case Alzhir:
    case FortyThieves:
    case Miss: {
        CountLayout = 2;
        // Busy Aces counts what is left in its waste and stock, Lucie 52 minus the cards on its 4
        // foundations, and the other games 104 minus the cards on 8 foundations.
        if (game == BusyAces)
            CountCardsLeft = FilledSlots(WasteCards, 104) + FilledSlots(StockCards, 104);
        else if (game == Lucie)
            CountCardsLeft = 52 - CardsOnFoundations(4);
        else
            CountCardsLeft = 104 - CardsOnFoundations(8);
        CountExtra = CompleteFoundations(game == Lucie ? 4 : 8);
        const int wonPoints = game == BusyAces ? 600 : 500;
        // Busy Aces won in 120 moves scores 600 - 120 = 480; a lost deal with 3 complete
        // foundations and 40 cards left scores 10 * 3 + 100 - 40 = 90.
        points = won ? wonPoints - MoveCounter : 10 * CountExtra + 100 - CountCardsLeft;
        break;
    }
    case Daemon:
    case Clover: {
        CountLayout = 8;
        if (game == Daemon) {
            // Daemon counts 52 waste slots, 52 stock slots and 13 reserve slots; Clover counts
            // slots 1..14 of its 16 piles.
            CountCardsLeft = FilledSlots(WasteCards, 52) + FilledSlots(StockCards, 52);
            for (int s = 1; s <= 13; ++s)
                CountCardsLeft += HoldsCard5(DemonReserveCards[s]) ? 1 : 0;
        } else {
            CountCardsLeft = 0;
            for (int p = 1; p <= 16; ++p)
                CountCardsLeft += FilledSlots(PileCards[p], 14);
        }
        // Won in 150 moves on the second pass: 500 - 150 - 100 * 1 = 250, so every pass after the
        // first costs 100.
        points = won ? 500 - MoveCounter - 100 * (PassCount - 1) : 100 - CountCardsLeft;
        break;
    }
    default: return 0;
    }
    CountDealScore = points;
    // The new total is the score before the deal plus this deal's points, and it is stored twice.
    NewTotalScore = PlayerScore + points;
    CountTotal = NewTotalScore;
    return points;
}

void DrawInfoPanel5()
{
    auto* table = Kit::TableImage();
    const int game = CurrentGameId;
    // There is no panel without a table image, and Uncle Pelk has none.
    if (!table || game == UnclePelk)
        return;
    Canvas& c = table->canvas();
    c.font.name = Settings::FontTimesName;
    c.font.height = Scaling::FontHeightFor(Scaled(game == Lucie ? 20 : 26), QStringLiteral("times"));
    c.font.italic = true;
    c.font.bold = false;
    // With a clear brush only the glyphs are drawn; each case first restores its box's background
    // so the old numbers are wiped.
    c.brush.style = platform::BrushStyle::Clear;
    const int W = CardWidth;
    const int H = CardHeight;
    const QString moves = Texts::Tx(Texts::TxtMoves);
    const QString bullet = Texts::Tx(Texts::TxtBullet);
    const QString variants = Colon(Texts::TxtVariants);
    int count = 0;

    switch (game) {
    case BusyAces: {
        // Midway between the bottom of the card at GridY[2][1] and the table's bottom edge, raised
        // by Scaled(15).
        const int y = RoundHalfEven((GridY[2][1] + H + Scaling::TableHeight) / 2.0) - Scaled(15);
        const int left = FoundationPosX[2];
        const int right = FoundationPosX[7] + W;
        Kit::RestoreBackground(c, left - Scaled(10), y - Scaled(10), right - left + Scaled(20), Scaled(50));
        Pair(c, moves, MoveCounter, left, FoundationPosX[3] + W, y, MovesColour);
        // The score shown is GameResult5's value, which also refreshes the FCount fields.
        Pair(c, Colon(Texts::TxtScore), GameResult5(), FoundationPosX[6], right, y, SecondColour);
        return;
    }
    case Lucie: {
        // The box is one card wide with Scaled(20) of room on each side.
        const int width = 2 * Scaled(20) + W;
        const int x1 = GridX[4][4];
        const int y0 = GridY[4][4] + Scaled(10);
        Kit::RestoreBackground(c, x1, y0, width, H);
        CentredPair(c, bullet, PassCount, x1, x1 + width, y0, Scaled(20), SecondColour);
        CentredPair(c, moves, MoveCounter, x1, x1 + width, y0 + Scaled(40), Scaled(20), MovesColour);
        const int x2 = GridX[1][5];
        // Half-way down the card of foundation 4, raised by Scaled(25) so the two lines sit around
        // its middle.
        const int yB = RoundHalfEven((FoundationPosY[4] + H) / 2.0) - Scaled(25);
        Kit::RestoreBackground(c, x2, FoundationPosY[4], width, H);
        // CountMoves5 sets `count`, which is shown as the variants line.
        CountMoves5(count);
        CentredPair(c, variants, count, x2, x2 + width, yB, Scaled(25), SecondColour);
        return;
    }
    case Crescent:
    case OpenCrescent: {
        const int left = FoundationPosX[1];
        const int right = FoundationPosX[2] + W;
        const int y0 = Scaled(13) + FoundationPosY[5] + H;
        Kit::RestoreBackground(c, left - Scaled(10), y0, right - left + Scaled(20), Scaled(60));
        CountMoves5(count);
        Pair(c, bullet, PassCount, left, right, y0, MovesColour);
        Pair(c, variants, count, left, right, y0 + Scaled(30), SecondColour);
        return;
    }
    case Alzhir: {
        const int y = Scaled(15) + AlzhirReserveY + H;
        // The line runs from one card plus 2 pixels left of reserve 1 to one card plus 2 pixels
        // past the right edge of reserve 6.
        const int left = AlzhirReserveX[1] - W - Scaled(2);
        const int right = AlzhirReserveX[6] + 2 * W + Scaled(2);
        Kit::RestoreBackground(c, left - Scaled(10), y, right - left + Scaled(20), Scaled(30));
        CountMoves5(count);
        Pair(c, moves, MoveCounter, left, AlzhirReserveX[1] + W, y, MovesColour);
        Pair(c, Colon(Texts::TxtScore), GameResult5(), AlzhirReserveX[3], AlzhirReserveX[4] + W, y, SecondColour);
        Pair(c, variants, count, AlzhirReserveX[6], right, y, VariantsColour);
        return;
    }
    case Daemon: {
        // The left edge is kept at least 10 pixels from the table's edge.
        const int left = std::max(10, AuxPile2X - W);
        const int right = AuxPile2X + W;
        const int y0 = Scaled(20) + DemonReserveY[1];
        Kit::RestoreBackground(c, left - Scaled(10), y0, right - left + Scaled(20), Scaled(130));
        CountMoves5(count);
        Pair(c, moves, MoveCounter, left, right, y0, MovesColour);
        // GameResult5 is called only to refresh the FCount fields; its points are not drawn here.
        GameResult5();
        Pair(c, bullet, PassCount, left, right, y0 + Scaled(50), SecondColour);
        Pair(c, variants, count, left, right, y0 + Scaled(100), VariantsColour);
        return;
    }
    case Clover:
    case FortyThieves:
    case Miss: {
        // Clover's line lies Scaled(70) below its second row of cards, and the other two games'
        // line Scaled(230) below their first row.
        const int y = game == Clover ? Scaled(70) + PosY[2] + H + Scaled(2) : Scaled(230) + PosY[1] + H + Scaled(2);
        const int left = PosX[1] + Scaled(10);
        const int right = PosX[6] + W - Scaled(10);
        Kit::RestoreBackground(c, left - Scaled(10), y, right - left + Scaled(20), Scaled(30));
        CountMoves5(count);
        // The moves sit under columns 1–2, Clover's passes under columns 3–4 and the variants
        // under columns 5–6.
        Pair(c, moves, MoveCounter, left, PosX[2] + W - Scaled(10), y, MovesColour);
        if (game == Clover) {
            GameResult5();
            Pair(c, bullet, PassCount, PosX[3] + Scaled(10), PosX[4] + W - Scaled(10), y, SecondColour);
        }
        Pair(c, variants, count, PosX[5] + Scaled(10), right, y, VariantsColour);
        return;
    }
    default: return;
    }
}

// Places the two action buttons for the current game, Button8 right below Button7 with the same
// left edge and width, and sets both fonts. Nothing is done when the form or either button is
// missing, or for a game not listed.
void PlaceActionButtons5()
{
    if (!Form1 || !Form1->Button7 || !Form1->Button8)
        return;
    const int W = Scaled(ActionButtonWidth);
    const int H = Scaled(ActionButtonHeight);
    const int CW = CardWidth;
    const int CH = CardHeight;
    int left = 0, top = 0, width = W;
    switch (CurrentGameId) {
    case UnclePelk: {
        // Centred in the strip right of MainAreaRect[3]; since top is the midpoint minus H,
        // Button7 ends and Button8 starts at the middle of the area below SideAreaRect[4].
        const int cx = MainAreaRect[3] + RoundHalfEven((Scaling::TableWidth - MainAreaRect[3]) / 2.0);
        left = cx - RoundHalfEven(W / 2.0);
        top = SideAreaRect[4] + RoundHalfEven((Scaling::TableHeight - SideAreaRect[4]) / 2.0) - H;
        break;
    }
    case BusyAces: {
        const int cx = FoundationPosX[8] - Scaled(2);
        left = cx - RoundHalfEven(W / 2.0);
        // The pair is centred on the card's middle: with CH 96 and H 30, Button7 spans 18..48
        // below GridY[2][6] and Button8 spans 48..78.
        top = GridY[2][6] + RoundHalfEven(CH / 2.0) - H;
        break;
    }
    case Lucie: {
        // Centred on the card at GridX[4][5] widened by two fan steps, with the buttons Scaled(15)
        // narrower.
        const int cx = GridX[4][5] + RoundHalfEven((CW + 2 * LucieFanSteps[1][5]) / 2.0);
        width = W - Scaled(15);
        left = cx - RoundHalfEven(width / 2.0);
        top = GridY[4][5] + RoundHalfEven(CH / 2.0) - H;
        break;
    }
    case Crescent:
    case OpenCrescent:
        left = FoundationPosX[7] + Scaled(5);
        top = Scaled(10) + FoundationPosY[5] + CH;
        break;
    case Alzhir:
        left = AlzhirReserveX[6] + CW + Scaled(10);
        top = Scaled(20) + AlzhirReserveY;
        // The buttons stretch to Scaled(10) short of the table's right edge.
        width = Scaling::TableWidth - left - Scaled(10);
        break;
    case Daemon:
        left = FoundationX[3];
        top = Scaled(2) + DemonReserveY[13] + CH;
        // The buttons span from foundation 3's left edge to foundation 4's right edge.
        width = FoundationX[4] + CW - FoundationX[3];
        break;
    case Clover:
        left = PosX[7];
        top = Scaled(70) + PosY[2] + CH + 2;
        width = PosX[8] + CW - PosX[7];
        break;
    case FortyThieves:
    case Miss:
        left = PosX[9];
        top = Scaled(230) + PosY[1] + CH + 2;
        width = PosX[10] + CW - PosX[9];
        break;
    default: return;
    }
    const int fontHeight = Scaling::FontHeightFor(Scaled(20), QStringLiteral("times"));
    for (TQyvCardsButton* b : {Form1->Button7, Form1->Button8}) {
        QFont f = b->font();
        f.setFamily(platform::resolvedFamily(Settings::FontTimesName));
        // The pixel size is kept at 1 or more, since a scaled height could come out at 0.
        f.setPixelSize(std::max(1, fontHeight));
        b->setFont(f);
    }
    Form1->Button7->setGeometry(left, top, width, H);
    Form1->Button8->setGeometry(left, top + H, width, H);
}

} // namespace Group5
