// Book's rules and hit test, the moves left of every group-4 game and the points of a
// finished round.
#include "Group4TestSupport.h"

#include "foundation/ClubPlayer.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Qyv_FCount.h"

using namespace GameState;
using namespace Group4;
using g4test::Cd;
using g4test::FillStock;
using g4test::FillWaste;
using g4test::Put;
using g4test::SetPile;

namespace {

// Each TEST_F builds a fresh TableFixture, and Table(game) then sets up the table of that game
// before any pile is filled.
class EngineRules : public g4test::TableFixture {};

TEST_F(EngineRules, BookTableauTakesOneLowerOfTheOtherColour)
{
    // Each case gives a card code, the target card code it is laid on, and whether BookFitsTableau
    // must accept it; the same target "##" accepts some cards and refuses others, so the answer
    // depends on both cards.
    struct Case {
        const char* card;
        const char* target;
        bool fits;
    };
    const Case cases[] = {
        {"Кп", "##", true},  {"Кч", "##", true},  {"Кп", "Тч", false}, {"Дп", "Кч", true},
        {"Дч", "Кб", false}, {"Дп", "Кп", false}, {"Тп", "2ч", false}, {"Тп", "##", false},
        {"9ч", "1п", true},  {"1б", "Вк", true},  {"2б", "3к", true},  {"2б", "4к", false},
        {"5п", "##", false}, {"Вп", "Дч", true},
    };
    // The streamed text names the failing card and target, because one loop runs every case.
    for (const auto& c : cases)
        EXPECT_EQ(BookFitsTableau(Cd(c.card), Cd(c.target)), c.fits) << c.card << " on " << c.target;
}

TEST_F(EngineRules, BookFoundationsTakeTheirSuitFromTheAce)
{
    // Foundations are numbered 1 to 8. With all of them empty, the same card fits foundations 1
    // and 2 but not 3, so which card an empty foundation takes depends on its index.
    Table(Book);
    EXPECT_TRUE(BookFitsFoundation(Cd("Тч"), 1));
    EXPECT_TRUE(BookFitsFoundation(Cd("Тч"), 2));
    EXPECT_FALSE(BookFitsFoundation(Cd("Тч"), 3));
    EXPECT_TRUE(BookFitsFoundation(Cd("Тп"), 8));
    EXPECT_FALSE(BookFitsFoundation(Cd("2ч"), 1));
    // FoundationCards[f][1] is the bottom slot. Once a card is placed there, the next card of that
    // suit fits on foundation 1 but not on the still-empty foundation 2, and another suit or a
    // skipped rank is refused.
    FoundationCards[1][1] = Cd("Тч");
    EXPECT_TRUE(BookFitsFoundation(Cd("2ч"), 1));
    EXPECT_FALSE(BookFitsFoundation(Cd("2ч"), 2));
    EXPECT_FALSE(BookFitsFoundation(Cd("2б"), 1));
    EXPECT_FALSE(BookFitsFoundation(Cd("3ч"), 1));
    // With two cards stacked, the card that just fitted is refused and the next rank fits, so the
    // rule reads the top filled slot and not slot 1.
    FoundationCards[1][2] = Cd("2ч");
    EXPECT_FALSE(BookFitsFoundation(Cd("2ч"), 1));
    EXPECT_TRUE(BookFitsFoundation(Cd("3ч"), 1));
}

TEST_F(EngineRules, LastCardIndexLooksAtSlotsOneToSixteen)
{
    Table(Book);
    // An empty pile gives 0.
    EXPECT_EQ(LastCardIndex4(PileCards[1]), 0);
    SetPile(1, {"5п", "4ч", "3п"});
    EXPECT_EQ(LastCardIndex4(PileCards[1]), 3);
    // Slots 4 to 15 stay empty, yet 16 is returned, so the function finds the highest filled slot
    // instead of counting cards from slot 1.
    PileCards[1][16] = Cd("2ч");
    EXPECT_EQ(LastCardIndex4(PileCards[1]), 16);
    // Slot 17 lies beyond the scanned range 1 to 16 and is ignored.
    PileCards[1][17] = Cd("2б");
    EXPECT_EQ(LastCardIndex4(PileCards[1]), 16);
}

TEST_F(EngineRules, BookHitTestFindsRowCardsFoundationsAndTheWaste)
{
    Table(Book);
    SetPile(1, {"9п", "8ч", "7п"});
    SetPile(5, {"Кп"});
    // Left rows fan leftward from E, one 12-pixel strip per covered card, with the last card shown
    // at full width.
    const int E = BookBounds[1]; // right end of the innermost left card
    const int R = BookBounds[3]; // left end of the innermost right card
    // BookLeftRects[row][2] is a row's top y, so y lies 40 pixels inside left row 1.
    const int y = BookLeftRects[1][2] + 40;
    struct Case {
        int x, y;
        bool result;
        int slot, row, area;
    };
    // Result is true in these cases only for the last card of a row, an empty row and the waste.
    // Covered cards and foundations still report their slot and area with result false. For row 1
    // holding three cards, x = E-5 falls in the first card's strip (slot 1), E-17 in the second's
    // (slot 2), and E-24-CardWidth+3 in the third card's own width.
    const Case cases[] = {
        {E - 5, y, false, 1, 1, AreaRow},                      // strip of the covered first card
        {E - 12 - 5, y, false, 2, 1, AreaRow},                 // strip of the covered second card
        {E - 24 - CardWidth + 3, y, true, 3, 1, AreaRow},      // the last card beyond its strip
        {R + CardWidth - 2, y, true, 1, 5, AreaRow},           // a lone King on the right
        {E - 5, BookLeftRects[2][2] + 40, true, 1, 2, AreaRow}, // an empty row
        {E + 1, y, false, 0, 0, AreaNothing},                  // between the rows and the foundations
        {BookFoundationRects[1][1], y, false, 1, 0, AreaFoundation},
        {BookFoundationRects[2][3], y, false, 2, 0, AreaFoundation}, // right edge of foundation 2
        {BookFoundationRects[8][1] + 5, BookFoundationRects[8][2] + 5, false, 8, 0, AreaFoundation},
        {(BookFoundationRects[1][3] + BookFoundationRects[2][1]) / 2, y, false, 0, 0, AreaNothing},
        {BookWasteRect[1] + 5, BookWasteRect[2] + 5, true, 0, 0, AreaWaste},
    };
    for (const auto& c : cases) {
        // The outputs start at -1 so that every case shows BookHitTest writing all three, even on
        // a miss where they become 0.
        int slot = -1, row = -1, area = -1;
        EXPECT_EQ(BookHitTest(c.x, c.y, slot, row, area), c.result) << c.x << "," << c.y;
        EXPECT_EQ(slot, c.slot) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        EXPECT_EQ(area, c.area) << c.x << "," << c.y;
    }
}

TEST_F(EngineRules, BookCardPosIsWhereTheNextCardOfARowLies)
{
    Table(Book);
    SetPile(2, {"9п", "8ч"});
    SetPile(6, {"9п"});
    int x = 0, y = 0;
    // Row 2 holds two cards, so the next one lies 2 * 12 left of the shared left x. All left rows
    // take BookLeftRects[1][1] as x and their own rect's y.
    BookCardPos(false, 0, 2, x, y);
    EXPECT_EQ(x, BookLeftRects[1][1] - 2 * 12);
    EXPECT_EQ(y, BookLeftRects[2][2]);
    // Rows 5 to 8 are the right rows 1 to 4, so row 6 takes BookRightRects[2], and one card there
    // moves the next 12 to the right.
    BookCardPos(false, 0, 6, x, y);
    EXPECT_EQ(x, BookRightRects[1][1] + 12);
    EXPECT_EQ(y, BookRightRects[2][2]);
    // With the first argument true the call places a foundation card: foundation 7 gives
    // foundation 1's x and foundation 7's y.
    BookCardPos(true, 7, 0, x, y);
    EXPECT_EQ(x, BookFoundationRects[1][1]);
    EXPECT_EQ(y, BookFoundationRects[7][2]);
}

TEST_F(EngineRules, BookIsSolvedOnlyWithStockAndWasteEmptyAndRowsInSequence)
{
    Table(Book);
    SetPile(1, {"Кп", "Дч", "Вп"});
    SetPile(5, {"5б"});
    FillWaste(1);
    // The count is preset to 77 to show that CountMoves4 leaves it untouched for Book when it
    // returns false.
    int count = 77;
    // One waste card alone keeps the game from being solved, although every row is in sequence.
    EXPECT_FALSE(CountMoves4(count));
    EXPECT_EQ(GameWon, 0);
    EXPECT_EQ(count, 77);
    // With stock and waste empty and every row in sequence, CountMoves4 returns true and sets
    // GameWon to 1.
    FillWaste(0);
    EXPECT_TRUE(CountMoves4(count));
    EXPECT_EQ(GameWon, 1);
    // Row 8's two cards break the tableau rule, so the win is withdrawn and BookUnorderedRows
    // counts that one row.
    SetPile(8, {"5б", "4б"});
    EXPECT_FALSE(CountMoves4(count));
    EXPECT_EQ(GameWon, 0);
    EXPECT_EQ(BookUnorderedRows(), 1);
}

TEST_F(EngineRules, BookScores)
{
    Table(Book);
    // Every row in sequence, 64 cards in stock and waste.
    SetPile(1, {"Кп", "Дч"});
    // 40 + 24 = 64 cards left and no row out of sequence: 100 - 64 = 36.
    FillStock(40);
    FillWaste(24);
    EXPECT_EQ(ComputeScore4(), 36);
    // Given up with 30 cards left and two rows out of sequence: 100 - 30 - 10.
    SetPile(2, {"5п", "9ч"});
    SetPile(7, {"Кп", "Дп"});
    // Each row out of sequence costs 5: 100 - (10 + 20) - 2 * 5 = 60.
    FillStock(10);
    FillWaste(20);
    EXPECT_EQ(ComputeScore4(), 60);
    PlayerScore = 500;
    // GameResult4 fills the FCount record: cards left 30, CountExtra holds the 2 rows out of
    // sequence, and the total adds the deal score to PlayerScore, 500 + 60 = 560, also stored in
    // NewTotalScore.
    GameResult4();
    EXPECT_EQ(FCount::CountLayout, 0);
    EXPECT_EQ(FCount::CountCardsLeft, 30);
    EXPECT_EQ(FCount::CountExtra, 2);
    EXPECT_EQ(FCount::CountDealScore, 60);
    EXPECT_EQ(FCount::CountTotal, 560);
    EXPECT_EQ(NewTotalScore, 560);
    // Nothing left and nothing out of sequence: 100 counts as a win.
    SetPile(2, {});
    SetPile(7, {});
    FillStock(0);
    FillWaste(0);
    // A raw 100 is reported as 200.
    EXPECT_EQ(ComputeScore4(), 200);
}

TEST_F(EngineRules, PairsAndWishCountEqualTopCards)
{
    for (int game : {Pairs, Wish}) {
        Table(game);
        // Three sevens lie on top, so the count is the 3 pairs they make; every other top rank is
        // single.
        const char* tops[9] = {"6ч", "7ч", "8ч", "9ч", "7б", "1ч", "7к", "Вч", "Дч"};
        for (int i = 1; i <= 9; ++i)
            SetPile(i, {"Кп", tops[i - 1]});
        int count = -1;
        EXPECT_FALSE(CountMoves4(count)) << game;
        EXPECT_EQ(count, 3) << game;
        // A covered seven does not pair.
        SetPile(7, {"7к", "Тп"});
        EXPECT_FALSE(CountMoves4(count)) << game;
        EXPECT_EQ(count, 1) << game;
        // With pile 5 emptied no pair is left: CountMoves4 returns true and the count is 0.
        SetPile(5, {});
        EXPECT_TRUE(CountMoves4(count)) << game;
        EXPECT_EQ(count, 0) << game;
        // Nine empty piles: the game is over and the count shows nothing left.
        for (int i = 1; i <= 9; ++i)
            SetPile(i, {});
        // The count is preset to 5 to show that it is overwritten with 0 when every pile is empty.
        count = 5;
        EXPECT_TRUE(CountMoves4(count)) << game;
        EXPECT_EQ(count, 0) << game;
    }
}

TEST_F(EngineRules, MonteCarloPairsTouchingCells)
{
    Table(MonteCarlo);
    const char* faces[13] = {"2", "3", "4", "5", "6", "7", "8", "9", "1", "В", "Д", "К", "Т"};
    // Start from a table with no equal neighbours.
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 4; ++j)
            Put(i, j, (QByteArray(faces[(4 * (i - 1) + j - 1) % 13]) + "п").constData());
    Put(1, 1, "Кч");
    Put(3, 1, "Кб"); // two columns apart: no pair
    Put(4, 4, "Кк");
    Put(5, 3, "Кп"); // diagonal neighbours: one pair
    int count = -1;
    CountMoves4(count);
    // The base count takes in the filler cards as they stand, so later steps are checked only as
    // differences.
    const int base = count;
    // (2,2) touches (1,1) and (3,1) diagonally, so it adds two pairs although those two corners do
    // not pair with each other.
    Put(2, 2, "Кб"); // touches (1, 1) and (3, 1): two more
    EXPECT_FALSE(CountMoves4(count));
    EXPECT_EQ(count, base + 2);
    // Empty cells never pair.
    PileCards[2][2] = cards::Empty;
    PileValues[2][2] = cards::EmptyValue;
    CountMoves4(count);
    EXPECT_EQ(count, base);
}

TEST_F(EngineRules, MonteCarloBySuitPairsEqualSuits)
{
    Table(MonteCarloBySuit);
    // Only three cells hold cards. (1,1) and (2,2) touch diagonally and share a suit, so they give
    // the single pair.
    Put(1, 1, "3ч");
    Put(2, 2, "Кч");
    Put(6, 4, "5п");
    int count = -1;
    EXPECT_FALSE(CountMoves4(count));
    EXPECT_EQ(count, 1);
    // Changing the suit at (2,2) leaves no pair: CountMoves4 returns true with a count of 0.
    Put(2, 2, "Кб");
    EXPECT_TRUE(CountMoves4(count));
    EXPECT_EQ(count, 0);
}

TEST_F(EngineRules, PyramidCountsKingsAndThirteensAmongFreeCards)
{
    Table(PyramidInfinity);
    Put(7, 1, "5ч");
    // The fourth argument marks a card as free, and only free cards and the waste top are counted.
    Put(1, 7, "Кп", true);
    Put(3, 7, "6ч", true);
    Put(5, 7, "7п", true);
    Put(7, 7, "6к", true);
    Put(6, 6, "Кб");                 // covered King
    Put(8, 6, "7б");                 // covered seven
    // A free flag on a place with no card must not add anything.
    PileFaceUp[9][7] = 1;             // a free flag on an empty place
    FillWaste(1, "7ч");
    int count = -1;
    EXPECT_FALSE(CountMoves4(count));
    // King 1, the waste seven with two sixes 2, sixes with the free seven 2.
    EXPECT_EQ(count, 5);
    EXPECT_EQ(GameWon, 0);
    // With a King on the waste: the waste King 1, the free King 1, and the free seven with the two
    // sixes 2.
    FillWaste(1, "Кч");
    CountMoves4(count);
    EXPECT_EQ(count, 1 + 1 + 2);
}

TEST_F(EngineRules, AStuckPyramidEndsOnlyInPyramid)
{
    struct Case {
        int game;
        int stock;
        bool over;
    };
    // The free cards and the waste card form no pair, so the count is 0 everywhere. Only Pyramid
    // with an empty stock reports the game over, and the cards at (7,1) and (4,1) keep GameWon at
    // 0.
    const Case cases[] = {
        {Pyramid, 0, true},          {Pyramid, 1, false},    {PyramidInfinity, 0, false},
        {OpenPyramid, 0, false},     {DiamondInfinity, 0, false},
    };
    for (const auto& c : cases) {
        Table(c.game);
        Put(7, 1, "5ч");
        Put(4, 1, "5ч");
        Put(1, 7, "2п", true);
        Put(3, 7, "3п", true);
        FillWaste(1, "4ч");
        FillStock(c.stock);
        int count = -1;
        EXPECT_EQ(CountMoves4(count), c.over) << c.game;
        EXPECT_EQ(count, 0) << c.game;
        EXPECT_EQ(GameWon, 0) << c.game;
    }
}

TEST_F(EngineRules, ClearingTheApexOrTheTopRowWins)
{
    for (int game : {Pyramid, PyramidInfinity, OpenPyramid}) {
        Table(game);
        // (7,1) is left empty, which counts as a win even with free cards and stock left.
        Put(1, 7, "2п", true);
        Put(3, 7, "Дп", true); // a pair is still there
        FillStock(12);
        int count = -1;
        // Pyramid ends at once, with cards left in the stock.
        EXPECT_EQ(CountMoves4(count), game == Pyramid) << game;
        EXPECT_EQ(GameWon, 1) << game;
        // A card at the apex withdraws the win, so GameWon is worked out afresh on each call.
        Put(7, 1, "5ч");
        CountMoves4(count);
        EXPECT_EQ(GameWon, 0) << game;
    }
    for (int game : {DiamondInfinity, OpenDiamond}) {
        Table(game);
        Put(1, 4, "2п", true);
        int count = -1;
        EXPECT_FALSE(CountMoves4(count));
        EXPECT_EQ(GameWon, 1) << game;
        // In the diamond games the top row is row 1 at columns 4, 6, 8 and 10, and a card at any
        // one of them withdraws the win. Each card is cleared again, card and value, before the
        // next column is tried.
        for (int c : {4, 6, 8, 10}) {
            Put(c, 1, "5ч");
            CountMoves4(count);
            EXPECT_EQ(GameWon, 0) << game << " column " << c;
            PileCards[c][1] = cards::Empty;
            PileValues[c][1] = cards::EmptyValue;
        }
    }
}

TEST_F(EngineRules, RoundResultsOfTheRemovalGames)
{
    struct Case {
        int game;
        int won;
        int passes;
        int layout;
        int left;
        int score;
    };
    // Three cards left in the grid (or in the Monte Carlo layout and stock).
    const Case cases[] = {
        {PyramidInfinity, 1, 3, 6, 3, 190}, {OpenPyramid, 1, 1, 6, 3, 200},
        {OpenDiamond, 1, 20, 6, 3, 105},    {DiamondInfinity, 0, 5, 6, 3, 97},
        {Pyramid, 1, 1, 4, 3, 200},         {Pyramid, 0, 1, 4, 3, 97},
        {MonteCarlo, 0, 1, 4, 3, 97},       {MonteCarloBySuit, 1, 1, 4, 3, 200},
    };
    for (const auto& c : cases) {
        Table(c.game);
        Put(1, 1, "5ч");
        Put(2, 2, "6ч");
        if (IsMonteCarlo(c.game))
            ExtraPileCount = 1;
        else
            Put(3, 3, "7ч");
        GameWon = c.won;
        PassCount = c.passes;
        PlayerScore = 1000;
        PlayerRounds = 4;
        // The current name is longer than twenty characters, and the record keeps twenty of them.
        ClubPlayer::CurrentPlayerName = QStringLiteral("Anna                 and more");
        GameResult4();
        EXPECT_EQ(FCount::CountLayout, c.layout) << c.game;
        EXPECT_EQ(FCount::CountCardsLeft, c.left) << c.game;
        EXPECT_EQ(FCount::CountExtra, 0) << c.game;
        EXPECT_EQ(FCount::CountDealScore, c.score) << c.game;
        EXPECT_EQ(FCount::CountTotal, 1000 + c.score) << c.game;
        EXPECT_EQ(FCount::CountRound, 4) << c.game;
        // CountPasses stays 0 in every case, whatever PassCount was.
        EXPECT_EQ(FCount::CountPasses, 0) << c.game;
        EXPECT_EQ(FCount::CountScoreBefore, 1000) << c.game;
        EXPECT_EQ(FCount::CountPlayerName.size(), 20) << c.game;
    }
}

TEST_F(EngineRules, RoundResultsOfPairsAndWish)
{
    Table(Pairs);
    SetPile(1, {"5ч", "6ч"});
    SetPile(4, {"5ч"});
    FillStock(7);
    // 3 cards on the piles and 7 in the stock make 10 left, scored 100 - 10 = 90. While the stock
    // holds cards, no non-empty pile is counted.
    GameResult4();
    EXPECT_EQ(FCount::CountCardsLeft, 10);
    EXPECT_EQ(FCount::CountExtra, 0);
    EXPECT_EQ(FCount::CountDealScore, 90);
    FillStock(0);
    // With the stock empty, each non-empty pile costs 5: piles 1 and 4 give 100 - 3 - 2 * 5 = 87.
    GameResult4();
    EXPECT_EQ(FCount::CountCardsLeft, 3);
    EXPECT_EQ(FCount::CountExtra, 2);
    EXPECT_EQ(FCount::CountDealScore, 87);

    Table(Wish);
    SetPile(2, {"5ч", "6ч"});
    // One non-empty pile with two cards gives 100 - 2 - 5 = 93.
    GameResult4();
    EXPECT_EQ(FCount::CountCardsLeft, 2);
    EXPECT_EQ(FCount::CountExtra, 1);
    EXPECT_EQ(FCount::CountDealScore, 93);
    GameWon = 1;
    GameResult4();
    // A won round scores 200 even with cards still on the table.
    EXPECT_EQ(FCount::CountDealScore, 200);
}

} // namespace

namespace {

class EngineBookTurn : public g4test::TableFixture {};

TEST_F(EngineBookTurn, StockTurnPutsTheTopCardOnTheWaste)
{
    for (int mode : {0, 1}) {
        Table(Book);
        Settings::MoveMode = mode;
        FillStock(2);
        // StockCards[StockCount] is the top of the stock, so slot 2 holds the card that is turned.
        StockCards[2] = Cd("Дб");
        StockValues[2] = 11;
        SelectedPile = 9;
        // Both move modes must give the same result: the top card goes to waste slot 1, its stock
        // slot is emptied, the selection is cleared and the waste's y is set. WasteCount counts
        // one more than the waste cards it holds.
        DealFromKoloda4();
        EXPECT_EQ(StockCount, 1) << mode;
        EXPECT_EQ(StockCards[2], cards::Empty) << mode;
        EXPECT_EQ(StockValues[2], cards::EmptyValue) << mode;
        EXPECT_EQ(WasteCount, 2) << mode;
        EXPECT_EQ(WasteCards[1], Cd("Дб")) << mode;
        EXPECT_EQ(WasteValues[1], 11) << mode;
        EXPECT_EQ(SelectedPile, 0) << mode;
        EXPECT_EQ(AuxPile1Y, BookWasteRect[2]) << mode;
    }
    // One card is left in the stock: the first call turns it (WasteCount 3) and the second finds
    // the stock empty.
    Settings::MoveMode = 0;
    DealFromKoloda4();
    DealFromKoloda4(); // the stock is empty: nothing happens
    EXPECT_EQ(StockCount, 0);
    EXPECT_EQ(WasteCount, 3);
}

TEST_F(EngineBookTurn, ActionButtonsStandWhereEachTableLeavesRoom)
{
    // Button7's place at 760 x 500 (71 x 96 cards); Button8 lies right under it.
    const struct {
        int game;
        QRect b7;
    } cases[] = {
        {Book, {551, 420, 180, 30}},             // centred right of the book's panel, ending at 480
        {Pairs, {577, 394, 146, 30}},            // over piles 8 and 9, at the stock's top
        {Wish, {577, 400, 146, 30}},             // 100 above the table's foot
        {MonteCarlo, {604, 410, 142, 30}},       // right of the grid, 10 under its last row
        {MonteCarloBySuit, {604, 410, 142, 30}},
        {Pyramid, {582, 184, 142, 30}},          // 45 right of place (10, 4)
        {PyramidInfinity, {582, 184, 142, 30}},
        {OpenPyramid, {582, 184, 142, 30}},
        {DiamondInfinity, {577, 348, 154, 30}},  // 12 right of the right tip, on the bottom row
        {OpenDiamond, {577, 348, 154, 30}},
    };
    for (const auto& c : cases) {
        Table(c.game);
        PlaceActionButtons4();
        // Whole rectangles are compared, so x, y, width and height must all match.
        EXPECT_EQ(Form1->Button7->geometry(), c.b7) << c.game;
        EXPECT_EQ(Form1->Button8->geometry(), c.b7.translated(0, c.b7.height())) << c.game;
    }
}

} // namespace
