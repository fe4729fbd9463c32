// Uncle Pelk played through real mouse events on the offscreen window: clicks on the
// table and on the deck image, the Ace slid under, sequences to the foundations, waiting
// columns and their refills, runs through the rank question, passes and both ends.
#include "Group5Play.h"

#include "app/RoundStart.h"
#include "foundation/CardPictures.h"
#include "foundation/ClubPlayer.h"
#include "foundation/DrawHelpers.h"
#include "foundation/Qyv_FCount.h"
#include "foundation/Qyv_FQuest.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "games/group5/Qyv_43_UQ.h"

#include <QApplication>
#include <functional>
#include <tuple>
#include <QMouseEvent>

using namespace GameState;
using namespace Group5;

namespace {

class UnclePelkPlay : public g5test::Group5Play {
protected:
    void Deal(int mode)
    {
        DealGame(UnclePelk, mode);
        Sounds();
    }
    // The dealt table emptied: every column waits for nothing, no sequence out.
    static void EmptyPelk()
    {
        Empty();
        for (int p = 1; p <= 8; ++p) {
            PelkAceBase[p] = 0;
            PelkColumnWaiting[p] = 0;
            PelkFoundationSuits[p] = '#';
        }
        PelkRefillPending = 0;
    }
    // Column p from the bottom up; an Ace at the bottom builds up.
    static void SetColumn(int p, std::initializer_list<const char*> list)
    {
        for (int s = 1; s <= 13; ++s) {
            PileCards[p][s] = cards::Empty;
            PileValues[p][s] = cards::EmptyValue;
        }
        int s = 0;
        for (const char* c : list) {
            ++s;
            PileCards[p][s] = g5test::Cd(c);
            PileValues[p][s] = g5test::ValueOf(PileCards[p][s]);
        }
        PelkAceBase[p] = s > 0 && PileCards[p][1].rank() == cards::RankAce ? 1 : 0;
    }
    // A downward column from `top` (value) up to the King of `suit`.
    static void SetRunDown(int p, char suit, int lowest)
    {
        for (int s = 1; s <= 13; ++s) {
            const int value = 13 - s; // K 12 .. A 0
            PileCards[p][s] = value >= lowest ? TCardCode(cards::RankOrder[value == 0 ? 12 : value - 1], suit) : cards::Empty;
            PileValues[p][s] = value >= lowest ? value : cards::EmptyValue;
        }
        PelkAceBase[p] = 0;
    }
    static void Paint()
    {
        for (int p = 1; p <= 8; ++p)
            RedrawColumn5(p, 0);
        for (int f = 1; f <= 8; ++f)
            RedrawFoundation5(f);
        RedrawKoloda5(0);
    }
    static QPoint Column(int p) { return Mid(PileBaseX[p], PileBaseY[p]); }
    static QPoint StockPt() { return Mid(AuxPile2X, AuxPile2Y); }
    static QPoint WastePt() { return Mid(AuxPile1X, AuxPile1Y); }
    void DeckClick(QPoint p)
    {
        QWidget* w = Form1->ImageKoloda;
        clockMs += 1500;
        for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(w, &e);
        }
    }
    static std::vector<TCardCode> Waste()
    {
        std::vector<TCardCode> out;
        for (int s = 1; s < WasteCount; ++s)
            out.push_back(WasteCards[s]);
        return out;
    }
    // The first of the table, deck and foundation images whose picture differs from a
    // fresh paint of the game's state on the bare background, and where ("none").
    static std::string UnlikeFreshPaint()
    {
        platform::PictureControl* images[] = {Form1->ImageStol, Form1->ImageKoloda, Form1->ImageTuzi};
        std::vector<QImage> live;
        for (platform::PictureControl* image : images) {
            live.push_back(image->canvas().image().copy());
            image->canvas().draw(0, 0, CardPictures::TableBackground.copy(image->geometry()));
        }
        Paint();
        for (std::size_t i = 0; i < live.size(); ++i)
            if (const QRect r = Difference(live[i], images[i]->canvas().image()); !r.isEmpty())
                return images[i]->objectName().toStdString() + " " + Text(r);
        return "none";
    }
};

TEST_F(UnclePelkPlay, FlightsLeaveNoCardWhereNoneLies)
{
    // The table image does not start at the window's corner: a flight that landed its
    // frames in it at window points left a copy of the card below the lower row.
    struct Size {
        int width, height;
        double zoom;
    } sizes[] = {{760, 500, 1.0}, {1520, 1000, 2.0}};
    for (const Size& size : sizes) {
        for (int mode = 0; mode <= 2; ++mode) {
            SCOPED_TRACE(testing::Message() << "zoom " << size.zoom << " mode " << mode);
            DealGame(UnclePelk, mode, size.width, size.height, size.zoom);
            window->show();
            EmptyPelk();
            SetColumn(1, {"Кп"});
            SetColumn(8, {"9б"});
            SetColumn(6, {"7к", "6к"});
            SetColumn(3, {"Тк"});
            g5test::SetWaste({"5ч", "8б", "Дп"});
            g5test::SetStock({"4ч", "3ч"});
            Paint();
            DeckClick(WastePt()); // the Queen onto the King of column 1
            Click(Column(1));
            ASSERT_EQ(PelkTopSlot(1), 2);
            EXPECT_EQ(UnlikeFreshPaint(), "none");
            DeckClick(WastePt()); // the 8 onto the 9 of column 8
            Click(Column(8));
            ASSERT_EQ(PelkTopSlot(8), 2);
            EXPECT_EQ(UnlikeFreshPaint(), "none");
            DeckClick(StockPt()); // a deal from the stock onto the waste
            ASSERT_EQ(StockCount, 1);
            EXPECT_EQ(UnlikeFreshPaint(), "none");
        }
    }
}

TEST_F(UnclePelkPlay, TheBoardsNumbersLeaveNothingOfTheOnesTheyReplace)
{
    // What a board shows after its numbers change equals the board drawn afresh.
    const auto fresh = [](platform::PictureControl& image, const std::function<void()>& paint) {
        const QImage live = image.canvas().image().copy();
        image.canvas().draw(0, 0, CardPictures::TableBackground.copy(image.geometry()));
        paint();
        const QImage painted = image.canvas().image().copy();
        image.canvas().draw(0, 0, live);
        return painted;
    };
    const int savedTimes = Settings::FontTimesPercent;
    const int savedSerif = Settings::FontSerifPercent;
    for (const int percent : {100, 50, 150}) {
    Settings::FontTimesPercent = Settings::FontSerifPercent = percent;
    Deal(0);
    platform::PictureControl& board = *Form1->ImageKon;
    platform::PictureControl& gauge = *Form1->ImageHelp;
    struct Step {
        int pass, moves, stock, waste;
    } steps[] = {{1, 11, 84, 12}, {2, 9, 80, 3}, {1, 104, 20, 0}, {3, 7, 1, 1}};
    for (const Step& st : steps) {
        SCOPED_TRACE(testing::Message() << "font " << percent << "% moves " << st.moves);
        PassCount = 1; // the gauge of pass 1 throughout: only its number and level change
        MoveCounter = st.moves;
        g5test::SetStock({});
        for (int i = 1; i <= st.stock; ++i)
            StockCards[i] = g5test::Cd("5ч");
        StockCount = st.stock;
        g5test::SetWaste({});
        for (int i = 1; i <= st.waste; ++i)
            WasteCards[i] = g5test::Cd("6ч");
        WasteCount = st.waste + 1;
        DrawProgress5(false);
        EXPECT_EQ(Text(Difference(gauge.canvas().image(), fresh(gauge, [] { DrawProgress5(true); }))), "none");
        PassCount = st.pass;
        DrawTabloY5(false);
        EXPECT_EQ(Text(Difference(board.canvas().image(), fresh(board, [] { DrawTabloY5(true); }))), "none");
    }
    }
    Settings::FontTimesPercent = savedTimes;
    Settings::FontSerifPercent = savedSerif;
}

TEST_F(UnclePelkPlay, TheDealLaysEightColumnsAndTurnsTheFirstCard)
{
    Deal(1);
    EXPECT_EQ(StockCount, 95);
    EXPECT_EQ(WasteCount, 2);
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(PelkTopSlot(p), 1);
        EXPECT_EQ(PelkAceBase[p], PileCards[p][1].rank() == cards::RankAce ? 1 : 0);
    }
    EXPECT_FALSE(Form1->ImageKoloda->isHidden());
    EXPECT_FALSE(Form1->ImageTuzi->isHidden());
    EXPECT_FALSE(Form1->ImageKon->isHidden());
}

TEST_F(UnclePelkPlay, TheWastesAceSlidesUnderADownwardColumn)
{
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Deal(mode);
        EmptyPelk();
        SetColumn(2, {"9п", "8п", "7п"});
        SetColumn(6, {"5п", "4п", "3п", "2п"});
        SetColumn(3, {"Кч"});
        g5test::SetWaste({"Дб", "Тп", "Тп"});
        g5test::SetStock({"3к"});
        Paint();
        DeckClick(WastePt());
        Click(Column(2));
        EXPECT_EQ(PelkTopSlot(2), 1);
        EXPECT_EQ(PileCards[2][1], g5test::Cd("Тп"));
        EXPECT_EQ(PelkAceBase[2], 1);
        EXPECT_EQ(Waste(), (std::vector<TCardCode>{g5test::Cd("Дб"), g5test::Cd("Тп"), g5test::Cd("9п"),
                                                    g5test::Cd("8п"), g5test::Cd("7п")}));
        EXPECT_EQ(SelectedPile, 0);
        EXPECT_EQ(MoveCounter, 1);
    }
}

TEST_F(UnclePelkPlay, TheCardFlownBackToTheWasteLeavesNoFrameOnTheDeckImage)
{
    // The waste is repainted before its new top flies back onto it: the flight's last
    // frame left the table under its soft corners on the deck image.
    for (const auto& [width, height, zoom] : {std::tuple{760, 500, 1.0}, std::tuple{1520, 1000, 2.0}}) {
        SCOPED_TRACE(zoom);
        DealGame(UnclePelk, 1, width, height, zoom);
        window->show();
        EmptyPelk();
        SetColumn(2, {"9п", "8п", "7п"});
        SetColumn(3, {"Кч"});
        g5test::SetWaste({"Дб", "Тп", "Тп"});
        g5test::SetStock({"3к"});
        Paint();
        DeckClick(WastePt());
        Click(Column(2));
        ASSERT_EQ(PelkAceBase[2], 1);
        EXPECT_EQ(UnlikeFreshPaint(), "none");
    }
}

TEST_F(UnclePelkPlay, TheStockDeselectedWhileAColumnWaitsShowsItsBackAsAFreshPaint)
{
    // The selection shows the stock's top face; taking it off drew the back over that
    // face, and at size 5 the soft corners kept some of the face.
    for (const auto& [width, height, zoom] : {std::tuple{760, 500, 1.0}, std::tuple{1520, 1000, 2.0}}) {
        SCOPED_TRACE(zoom);
        DealGame(UnclePelk, 2, width, height, zoom);
        window->show();
        EmptyPelk();
        SetColumn(3, {"Кч"});
        g5test::SetWaste({"Дб"});
        g5test::SetStock({"3к", "8п"});
        PelkRefillPending = 1;
        Paint();
        DeckClick(StockPt());
        ASSERT_NE(SelectedPile, 0);
        DeckClick(StockPt());
        ASSERT_EQ(SelectedPile, 0);
        EXPECT_EQ(UnlikeFreshPaint(), "none");
    }
}

TEST_F(UnclePelkPlay, AnAceOnTheTwoTurnsTheColumnOver)
{
    Deal(0);
    EmptyPelk();
    SetColumn(6, {"5п", "4п", "3п", "2п"});
    SetColumn(3, {"Кч"});
    g5test::SetWaste({"Тп"});
    g5test::SetStock({"3к"});
    Paint();
    DeckClick(WastePt());
    Click(Column(6));
    EXPECT_EQ(PelkTopSlot(6), 5);
    EXPECT_EQ(PileCards[6][1], g5test::Cd("Тп"));
    EXPECT_EQ(PileCards[6][5], g5test::Cd("5п"));
    EXPECT_EQ(PelkAceBase[6], 1);
    EXPECT_EQ(WasteCount, 1);
}

TEST_F(UnclePelkPlay, ACompletedColumnGoesOutAndItsPlaceWaitsForAnyCard)
{
    Deal(1);
    EmptyPelk();
    SetRunDown(4, cards::SuitHearts, 1);
    SetColumn(1, {"9к"});
    g5test::SetWaste({"Тч"});
    g5test::SetStock({"5б", "Тб"});
    Paint();
    DeckClick(WastePt());
    Click(Column(4));
    EXPECT_EQ(PelkFoundationSuits[1], cards::SuitHearts);
    EXPECT_EQ(PelkTopSlot(4), 0);
    EXPECT_EQ(PelkColumnWaiting[4], 1);
    EXPECT_EQ(PelkRefillPending, 1);
    EXPECT_TRUE(Sounds().endsWith("WavStopka"));
    // The stock no longer deals: its top is shown and selected, and turned back.
    DeckClick(StockPt());
    EXPECT_EQ(StockCount, 2);
    EXPECT_EQ(SelectedPile, 10);
    DeckClick(StockPt());
    EXPECT_EQ(SelectedPile, 0);
    // The stock's Ace fills the waiting column and builds up from there.
    DeckClick(StockPt());
    Click(Column(4));
    EXPECT_EQ(PileCards[4][1], g5test::Cd("Тб"));
    EXPECT_EQ(PelkAceBase[4], 1);
    EXPECT_EQ(PelkRefillPending, 0);
    EXPECT_EQ(StockCount, 1);
    // The next hearts sequence goes to foundation 5.
    SetRunDown(7, cards::SuitHearts, 1);
    g5test::SetWaste({"Тч"});
    Paint();
    DeckClick(WastePt());
    Click(Column(7));
    EXPECT_EQ(PelkFoundationSuits[5], cards::SuitHearts);
}

TEST_F(UnclePelkPlay, TheRankQuestionMovesARunOrKeepsTheSelection)
{
    Deal(0);
    EmptyPelk();
    SetColumn(1, {"Тк", "2к", "3к"});
    SetColumn(2, {"7к", "6к", "5к", "4к"});
    SetColumn(3, {"Кч"});
    g5test::SetStock({"3б"});
    Paint();
    Click(Column(2));
    ASSERT_EQ(SelectedPile, 2);
    presenter.onDialog = [](QDialog&) {
        FQuest::QuestAnswer = 0;
        return 0;
    };
    Click(Column(1));
    EXPECT_EQ(SelectedPile, 2);
    EXPECT_EQ(PelkTopSlot(2), 4);
    presenter.onDialog = [](QDialog&) {
        FQuest::QuestAnswer = 13;
        return 1;
    };
    Click(Column(1));
    EXPECT_EQ(PelkTopSlot(1), 7);
    EXPECT_EQ(PileCards[1][7], g5test::Cd("7к"));
    EXPECT_EQ(PelkTopSlot(2), 0);
    EXPECT_EQ(PelkColumnWaiting[2], 1);
    EXPECT_EQ(SelectedPile, 0);
    EXPECT_EQ(MoveCounter, 1);
}

TEST_F(UnclePelkPlay, AnUpwardColumnClickedWithNothingSelectedDoesNothing)
{
    Deal(0);
    EmptyPelk();
    SetColumn(1, {"Тк", "2к"});
    SetColumn(2, {"7к"});
    g5test::SetStock({"3б"});
    Paint();
    const QImage before = Shown().copy();
    Click(Column(1));
    EXPECT_EQ(SelectedPile, 0);
    EXPECT_EQ(Sounds(), "");
    EXPECT_EQ(Text(Difference(before, Shown())), "none");
}

TEST_F(UnclePelkPlay, AnyReleaseTakesTheUndoAway)
{
    Deal(0);
    DeckClick(StockPt());
    EXPECT_TRUE(Form1->Button7->isEnabled());
    Click({2, 2});
    EXPECT_FALSE(Form1->Button7->isEnabled());
    EXPECT_EQ(UndoFlag, 0);
}

TEST_F(UnclePelkPlay, ThePassesTurnTheWasteOverTwiceThenTheStockIsDone)
{
    Deal(0);
    EmptyPelk();
    for (int p = 1; p <= 8; ++p)
        SetColumn(p, {"Кк"});
    g5test::SetWaste({"5б", "9ч"});
    Paint();
    DeckClick(StockPt());
    EXPECT_EQ(PassCount, 2);
    EXPECT_EQ(StockCount, 2);
    EXPECT_EQ(StockCards[2], g5test::Cd("5б"));
    EXPECT_EQ(Sounds(), "WavStopka");
    DeckClick(StockPt());
    DeckClick(StockPt());
    DeckClick(StockPt());
    EXPECT_EQ(PassCount, 3);
    DeckClick(StockPt());
    DeckClick(StockPt());
    EXPECT_EQ(StockCount, 0);
    // In the third pass the empty stock does nothing, and the table is dead: lost.
    EXPECT_TRUE(GameOver);
    EXPECT_FALSE(GameWon);
    EXPECT_TRUE(Sounds().endsWith("WavKoBads"));
}

TEST_F(UnclePelkPlay, AGameOnlyASlidAceCouldGoOnIsNotEnded)
{
    Deal(0);
    EmptyPelk();
    PassCount = 3;
    for (int p = 1; p <= 8; ++p)
        SetColumn(p, {"Кб"});
    SetColumn(5, {"9п", "8п"});
    g5test::SetWaste({"Тп"});
    Paint();
    int count = 0;
    EXPECT_FALSE(CountMoves5(count));
    Click(Column(1));
    EXPECT_FALSE(GameOver);
}

TEST_F(UnclePelkPlay, TheEighthSequenceWinsInEveryMode)
{
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Deal(mode);
        EmptyPelk();
        const char suits[4] = {cards::SuitHearts, cards::SuitDiamonds, cards::SuitClubs, cards::SuitSpades};
        for (int f = 1; f <= 7; ++f)
            PelkFoundationSuits[f] = suits[(f - 1) % 4];
        SetRunDown(3, cards::SuitSpades, 1);
        g5test::SetWaste({"Тп"});
        PassCount = 2;
        Paint();
        MoveCounter = 299;
        DeckClick(WastePt());
        Click(Column(3));
        EXPECT_EQ(PelkFoundationSuits[8], cards::SuitSpades);
        EXPECT_TRUE(GameOver);
        EXPECT_TRUE(GameWon);
        // An end after a table click does not hold the window on its sound.
        ASSERT_FALSE(sound.calls.empty());
        EXPECT_FALSE(sound.calls.back().wait);
        EXPECT_EQ(Sounds(), "WavDown WavStopka WavKoGood");
        EXPECT_TRUE(Celebration::WinBalloonsPending);
        EXPECT_FALSE(Form1->ImageTablo2->isHidden());
        // The board's 300 points, and the score window shows this deal's numbers.
        EXPECT_EQ(PelkPoints(), 300);
        EXPECT_EQ(NewTotalScore, PlayerScore + 300);
        EXPECT_EQ(GameResult5(), 300);
        EXPECT_EQ(FCount::CountExtra, 8);
    }
}

TEST_F(UnclePelkPlay, ALostBoardCountsItsSequencesAndTheWaste)
{
    Deal(0);
    EmptyPelk();
    const char suits[5] = {cards::SuitHearts, cards::SuitDiamonds, cards::SuitClubs, cards::SuitSpades,
                           cards::SuitHearts};
    for (int f = 1; f <= 5; ++f)
        PelkFoundationSuits[f] = suits[f - 1];
    for (int s = 1; s <= 20; ++s) {
        WasteCards[s] = g5test::Cd("5б");
        WasteValues[s] = 4;
    }
    WasteCount = 21;
    EXPECT_EQ(PelkPoints(), 80);
    EXPECT_EQ(GameResult5(), 80);
    EXPECT_EQ(FCount::CountCardsLeft, 20);
}

TEST_F(UnclePelkPlay, ADealThatLeavesNoMovePlaysTheLossToItsEnd)
{
    for (int mode = 0; mode <= 2; ++mode) {
        SCOPED_TRACE(mode);
        Deal(mode);
        EmptyPelk();
        PassCount = 3;
        for (int p = 1; p <= 8; ++p)
            SetColumn(p, {"Кб"});
        g5test::SetStock({"5к"});
        Paint();
        sound.calls.clear();
        DeckClick(StockPt());
        EXPECT_TRUE(GameOver);
        EXPECT_FALSE(GameWon);
        ASSERT_FALSE(sound.calls.empty());
        EXPECT_TRUE(sound.calls.back().wait);
        EXPECT_EQ(Sounds(), "WavKoBads");
        EXPECT_TRUE(Form1->Button8->isEnabled());
        EXPECT_EQ(ScoreWindows(), 0);
    }
}

// A column that waits while stock and waste are empty can never be filled again: the
// move that leaves the table so ends the game as lost, in every pass and every mode,
// without holding the window on the sound (only a deal does that).
TEST_F(UnclePelkPlay, AColumnNothingCanFillEndsTheGameLost)
{
    for (int pass = 1; pass <= 3; ++pass)
        for (int mode = 0; mode <= 2; ++mode) {
            SCOPED_TRACE(testing::Message() << "pass " << pass << " mode " << mode);
            Deal(mode);
            EmptyPelk();
            PassCount = pass;
            const char* kings[3] = {"Кб", "Кк", "Кч"};
            for (int p = 3; p <= 8; ++p)
                SetColumn(p, {kings[p % 3]});
            SetColumn(1, {"5п"});
            SetColumn(2, {"7п", "6п"});
            Paint();
            sound.calls.clear();
            Click(Column(1));
            Click(Column(2));
            EXPECT_EQ(PelkTopSlot(2), 3);
            EXPECT_EQ(PelkColumnWaiting[1], 1);
            EXPECT_TRUE(GameOver);
            EXPECT_FALSE(GameWon);
            EXPECT_TRUE(Form1->Button8->isEnabled());
            EXPECT_FALSE(Form1->ImageTablo2->isHidden());
            ASSERT_FALSE(sound.calls.empty());
            EXPECT_FALSE(sound.calls.back().wait);
            EXPECT_EQ(Sounds(), "WavDown WavCardUp WavKoBads");
        }
}

// What the stuck test counts once the deck cannot deal: a waiting column only while a
// card can still fill it, the turn of the waste only while it turns cards over.
TEST_F(UnclePelkPlay, TheStuckTestCountsOnlyMovesThatCanHappen)
{
    struct TCase {
        const char* name;
        int pass;
        bool waits;
        const char* waste; // one card or none
        const char* stock;
        bool stuck;
    };
    const TCase cases[] = {
        {"waiting, deck empty, pass 1", 1, true, nullptr, nullptr, true},
        {"waiting, deck empty, pass 3", 3, true, nullptr, nullptr, true},
        {"waiting, the waste can fill it", 3, true, "9б", nullptr, false},
        {"waiting, the stock can fill it", 3, true, nullptr, "9б", false},
        {"waiting, pass 1, the waste can fill it", 1, true, "9б", nullptr, false},
        {"nothing waits, the waste turns over", 2, false, "9б", nullptr, false},
        {"nothing waits, nothing to turn over", 2, false, nullptr, nullptr, true},
        {"nothing waits, the stock deals", 3, false, nullptr, "9б", false},
    };
    Deal(0);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyPelk();
        PassCount = c.pass;
        const char* kings[3] = {"Кб", "Кк", "Кч"};
        for (int p = 2; p <= 8; ++p)
            SetColumn(p, {kings[p % 3]});
        SetColumn(1, {"Дп"});
        if (c.waits) {
            SetColumn(1, {});
            PelkColumnWaiting[1] = 1;
            PelkRefillPending = 1;
        }
        if (c.waste)
            g5test::SetWaste({c.waste});
        if (c.stock)
            g5test::SetStock({c.stock});
        int count = 0;
        EXPECT_EQ(CountMoves5(count), c.stuck);
    }
}

TEST_F(UnclePelkPlay, BothBoardsWriteTheScoreLabelWithItsColon)
{
    Deal(0);
    // The rightmost pixel of the label's colour on its line, left of the numbers: the
    // ink of the bare word ends before its advance, a colon's lies past it.
    const auto labelRight = [](platform::Canvas& c, int y, int r, int g, int b) {
        int right = -1;
        for (int row = y; row < y + 26; ++row)
            for (int x = 33; x < 96; ++x) {
                const QRgb p = c.image().pixel(x, row);
                if (std::abs(qRed(p) - r) < 60 && std::abs(qGreen(p) - g) < 60 && std::abs(qBlue(p) - b) < 60)
                    right = std::max(right, x);
            }
        return right;
    };
    const auto widthOf = [](platform::Canvas& c, const QString& text) {
        c.font.height = Scaling::FontHeightFor(23, QStringLiteral("times"));
        c.font.italic = true;
        return c.textWidth(text);
    };
    const QString score = Texts::Tx(Texts::TxtScore);
    platform::Canvas& y = Form1->ImageKon->canvas();
    DrawTabloY5(true);
    EXPECT_GE(labelRight(y, 160, 0, 0, 255), 33 + widthOf(y, score));
    platform::Canvas& g = Form1->ImageTablo2->canvas();
    DrawTabloG5();
    EXPECT_GE(labelRight(g, 87, 255, 0, 255), 33 + widthOf(g, score));
}

// The board's two result lines in Russian ("Проигрыш!" over "Не сошёлся!") stay apart.
TEST_F(UnclePelkPlay, TheBoardsResultLinesStayApartInRussian)
{
    const int language = Texts::LanguageIndex;
    Texts::LanguageIndex = 1;
    Deal(0);
    platform::Canvas& g = Form1->ImageTablo2->canvas();
    std::vector<QRect> inks;
    g.setTextListener([&](int x, int y, const QString& text) {
        inks.push_back(DrawHelpers::TextInk(text, g).translated(x, y));
    });
    DrawTabloG5();
    g.setTextListener(nullptr);
    Texts::LanguageIndex = language;
    ASSERT_GE(inks.size(), 3u);
    EXPECT_FALSE(inks[0].intersects(inks[1]));
    EXPECT_FALSE(inks[1].intersects(inks[2]));
}

TEST_F(UnclePelkPlay, ARightPressPeeksAtTheBottomCardUntilAnyRelease)
{
    Deal(0);
    EmptyPelk();
    SetColumn(5, {"Кк", "Дк", "Вк"});
    SetColumn(1, {"Тк"});
    g5test::SetStock({"3б"});
    Paint();
    Click(Column(5));
    const QImage before = Shown().copy();
    Press(Column(5), Qt::RightButton);
    EXPECT_NE(Text(Difference(before, Shown())), "none");
    Release({PileBaseX[8] + CardWidth + 30, 2}, Qt::RightButton);
    EXPECT_EQ(Text(Difference(before, Shown())), "none");
    EXPECT_EQ(SelectedPile, 5);
    // A right press on the deck image draws nothing on the table.
    QWidget* deck = Form1->ImageKoloda;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(PileBaseX[5] + 5, PileBaseY[5] + 5),
                      QPointF(deck->mapToGlobal(QPoint(PileBaseX[5] + 5, PileBaseY[5] + 5))), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(deck, &press);
    EXPECT_EQ(Text(Difference(before, Shown())), "none");
}

TEST_F(UnclePelkPlay, ALongPlayerNameShrinksDownToHeightFifteen)
{
    Deal(0);
    platform::Canvas& c = Form1->ImageKon->canvas();
    // The width of the name's red pixels on its line of the board.
    const auto drawnWidth = [&c] {
        int left = 200, right = -1;
        for (int y = 62; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                const QRgb p = c.image().pixel(x, y);
                if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        return right - left + 1;
    };
    const auto widthAt = [&c](const QString& name, int height) {
        c.font.height = Scaling::FontHeightFor(height, QStringLiteral("times"));
        return c.textWidth(name);
    };
    // A name too wide for the board even at height 15, yet narrower than the picture.
    QString longName = QStringLiteral("W");
    while (widthAt(longName, 15) <= 140)
        longName += QLatin1Char('W');
    ASSERT_LT(widthAt(longName, 15), 195);
    ClubPlayer::CurrentPlayerName = longName;
    DrawTabloY5(true);
    EXPECT_NEAR(drawnWidth(), widthAt(longName, 15), 4);
    const QString name = QStringLiteral("Ann Bell");
    ClubPlayer::CurrentPlayerName = name;
    DrawTabloY5(true);
    EXPECT_NEAR(drawnWidth(), widthAt(name, 23), 4);
}

} // namespace
