// The start of a group-3 round on a bare table surface: the round's flags and buttons,
// Picture Gallery's choice phase through its deal buttons, the empty table of games
// without a module yet, and a club file that cannot be read.
#include "Group3TestSupport.h"

#include "support/ScriptedPresenter.h"
#include "app/RoundStart.h"
#include "foundation/CardPictures.h"
#include "foundation/ClubPlayer.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Shuffle.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"
#include "platform/ProgramFolder.h"
#include "platform/Resources.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace GameState;
using namespace Group3;

namespace {

// SetUp builds a 760x500 table at zoom 1 with a plain dark green background and a fixed shuffle
// seed. DealAllGamesForTest is set so that games without a module still get a table. TearDown
// undoes each of these globals so that the next test starts from the defaults.
class Group3NewDeal : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<TTableSurface>();
        Form1 = window.get();
        Form1->ImageStol->setPictureSize(760, 500);
        ApplyZoomForTest(760, 500, 1.0, true);
        CardPictures::TableBackground = QImage(760, 500, QImage::Format_RGB32);
        CardPictures::TableBackground.fill(Qt::darkGreen);
        SetShuffleSeedForTest(11);
        DealAllGamesForTest = true;
    }
    void TearDown() override
    {
        // Form1 is cleared before the window it points to is destroyed, so no global pointer
        // outlives the surface.
        Form1 = nullptr;
        window.reset();
        CardPictures::TableBackground = QImage();
        DealAllGamesForTest = false;
        SetShuffleSeedForTest(std::nullopt);
        platform::setProgramFolderForTest(QString());
        ResetGameState();
    }
    // This only resets the state and picks the game, group and player slot. The deal itself is
    // left to NewDeal3 or to the buttons in each test.
    void Start(int game)
    {
        ResetGameState();
        CurrentGameId = game;
        CurrentGroup = 3;
        PlayerSlot = 6;
    }
    std::unique_ptr<TTableSurface> window;
};

TEST_F(Group3NewDeal, EveryGameStartsLockedWithItsButtons)
{
    struct Case {
        int game;
        int pass;
    };
    const Case cases[] = {{PictureGallery, 0}, {Desire, 0}, {Twenty, 0}, {Calculation, 0}, {Sultan, 1},
                          {Backbone, 1},       {Carpet, 1}, {Fig, 1},    {FlowerGarden, 1}, {EightSages, 1}};
    // Each flag is first set to nonzero, so a passing case proves that NewDeal3 clears it.
    // PassCount is 0 for the first four games and 1 for the others.
    for (const auto& c : cases) {
        Start(c.game);
        MoveCounter = 17;
        GameOver = 1;
        GameWon = 1;
        UndoFlag = 1;
        SourceSelected = 1;
        ASSERT_TRUE(NewDeal3(false)) << c.game;
        EXPECT_EQ(PassCount, c.pass) << c.game;
        EXPECT_EQ(MoveCounter, 0) << c.game;
        EXPECT_EQ(RoundPhase, 1) << c.game;
        EXPECT_EQ(GameOver, 0) << c.game;
        EXPECT_EQ(GameWon, 0) << c.game;
        EXPECT_EQ(UndoFlag, 0) << c.game;
        EXPECT_EQ(SourceSelected, 0) << c.game;
        EXPECT_EQ(PlayerRounds, 1) << c.game;
        EXPECT_EQ(GalleryRedealCount, 1) << c.game;
        const bool gallery = c.game == PictureGallery;
        // The gallery's Button7 reads Info and stays disabled during the choice phase. Every other
        // game gets an enabled "to begin".
        EXPECT_EQ(Form1->Button7->text(), Texts::Tx(gallery ? Texts::TxtInfo : Texts::TxtToBegin)) << c.game;
        EXPECT_EQ(Form1->Button7->isEnabled(), !gallery) << c.game;
        EXPECT_EQ(Form1->Button8->text(), Texts::Tx(Texts::TxtToMenu)) << c.game;
        EXPECT_FALSE(Form1->Button8->isEnabled()) << c.game;
        EXPECT_TRUE(Form1->Timer1->isActive()) << c.game;
        EXPECT_EQ(Form1->Timer1->interval(), 200) << c.game;
        EXPECT_GT(Form1->Button7->width(), 0) << c.game;
        // Button8 sits directly under Button7, with no gap.
        EXPECT_EQ(Form1->Button8->y(), Form1->Button7->y() + Form1->Button7->height()) << c.game;
    }
}

TEST_F(Group3NewDeal, PictureGalleryChoosesAmongThreeLayouts)
{
    Start(PictureGallery);
    PlayerRounds = 0;
    ASSERT_TRUE(NewDeal3(false));
    TTableSurface& f = *Form1;
    // In the choice phase BitBtn1 shows the number of redeals, from 1/2 onward, and BitBtn2 plays
    // the current layout.
    EXPECT_EQ(f.BitBtn1->text(), QStringLiteral("1/2"));
    EXPECT_EQ(f.BitBtn2->text(), Texts::Tx(Texts::TxtGame));
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_TRUE(f.BitBtn2->isEnabled());
    EXPECT_FALSE(f.Button7->isEnabled());
    // The light and the buttons stay in the margin left of the gallery.
    EXPECT_LE(f.BitBtn1->x() + f.BitBtn1->width(), TopAreaRect[1]);
    // The light's area in the left margin is copied after each deal. Green, yellow and red must
    // all differ, which proves the light is redrawn at each step.
    const QImage green = f.ImageStol->canvas().image().copy(0, MainAreaRect[2], TopAreaRect[1], 128);
    PlayerScore = 77;

    RoundStart::BitBtn1Click(f);
    EXPECT_EQ(GalleryRedealCount, 2);
    EXPECT_EQ(f.BitBtn1->text(), QStringLiteral("2/2"));
    EXPECT_TRUE(f.BitBtn1->isEnabled());
    EXPECT_TRUE(f.BitBtn2->isEnabled());
    EXPECT_FALSE(f.Button7->isEnabled());
    EXPECT_EQ(RoundPhase, 1);
    EXPECT_EQ(PlayerScore, 77); // the player's data is kept
    EXPECT_EQ(PlayerRounds, 1);
    const QImage yellow = f.ImageStol->canvas().image().copy(0, MainAreaRect[2], TopAreaRect[1], 128);
    EXPECT_FALSE(yellow == green);
    SetShuffleSeedForTest(12);

    // This is the second redeal, and it ends the choice. The buttons lock, RoundPhase becomes 2
    // and MoveCounter 1, with the player's score untouched.
    RoundStart::BitBtn1Click(f);
    EXPECT_EQ(GalleryRedealCount, 3);
    EXPECT_FALSE(f.BitBtn1->isEnabled());
    EXPECT_FALSE(f.BitBtn2->isEnabled());
    EXPECT_TRUE(f.Button7->isEnabled()); // the score window stays reachable
    EXPECT_EQ(RoundPhase, 2);
    EXPECT_EQ(MoveCounter, 1);
    EXPECT_TRUE(f.Timer1->isActive());
    EXPECT_EQ(PlayerScore, 77);
    const QImage red = f.ImageStol->canvas().image().copy(0, MainAreaRect[2], TopAreaRect[1], 128);
    EXPECT_FALSE(red == yellow);
    EXPECT_FALSE(red == green);
    // The light never reaches into the gallery.
    const QImage before = f.ImageStol->canvas().image().copy(TopAreaRect[1], 0, 760 - TopAreaRect[1], 500);
    DrawTrafficLight(QStringLiteral("green"));
    EXPECT_TRUE(f.ImageStol->canvas().image().copy(TopAreaRect[1], 0, 760 - TopAreaRect[1], 500) == before);
}

TEST_F(Group3NewDeal, PictureGalleryLightIsDrawnWholeCentredLeftOfTheGallery)
{
    // Unscaled, 64 pixels left of the middle of the margin: partly off the table where
    // the margin is narrower than the picture, whose lamps stay inside it.
    const struct {
        int width, height;
        double zoom;
        bool wide;
        int x, y;
    } cases[] = {{760, 500, 1.0, true, -18, 98}, {990, 650, 1.3, true, -2, 127}, {1520, 1000, 2.0, true, 22, 200}};
    const QImage light = platform::resources::imageOfType(QStringLiteral("SvetoforR"), QStringLiteral("png"));
    ASSERT_EQ(light.size(), QSize(128, 128));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        Start(PictureGallery);
        ApplyZoomForTest(c.width, c.height, c.zoom, c.wide);
        Form1->ImageStol->setPictureSize(c.width, c.height);
        CardPictures::TableBackground = QImage(c.width, c.height, QImage::Format_RGB32);
        CardPictures::TableBackground.fill(Qt::darkGreen);
        LayoutTable();
        // The canvas is painted with the background first, so the light is the only difference
        // from the expected image.
        Form1->ImageStol->canvas().draw(0, 0, CardPictures::TableBackground);
        DrawTrafficLight(QStringLiteral("red"));
        platform::Canvas expected(CardPictures::TableBackground);
        expected.draw(c.x, c.y, light);
        EXPECT_TRUE(Form1->ImageStol->canvas().image() == expected.image());
    }
}

TEST_F(Group3NewDeal, PictureGalleryPlaysTheFirstLayoutOnGame)
{
    Start(PictureGallery);
    ASSERT_TRUE(NewDeal3(false));
    // Playing at once keeps GalleryRedealCount at 1 and still ends the choice phase like the last
    // redeal does.
    RoundStart::BitBtn2Click(*Form1);
    EXPECT_FALSE(Form1->BitBtn1->isEnabled());
    EXPECT_FALSE(Form1->BitBtn2->isEnabled());
    EXPECT_TRUE(Form1->Button7->isEnabled());
    EXPECT_EQ(RoundPhase, 2);
    EXPECT_EQ(MoveCounter, 1);
    EXPECT_EQ(GalleryRedealCount, 1);
}

TEST_F(Group3NewDeal, AnUnreadableClubFileLeavesTheTableAlone)
{
    testsupport::ScriptedPresenter presenter;
    QTemporaryDir folder; // no club file in it
    platform::setProgramFolderForTest(folder.path());
    Start(Fig);
    PileCards[1][1] = g3test::Cd("Кп");
    PileCounts[1] = 1;
    PlayerSlot = 2;
    // The failed read returns false before anything is dealt. The card already on pile 1 stays,
    // pile 2 stays empty and no round becomes active.
    EXPECT_FALSE(NewDeal3(false));
    EXPECT_EQ(PileCards[1][1], g3test::Cd("Кп"));
    EXPECT_EQ(PileCounts[1], 1);
    EXPECT_EQ(PileCounts[2], 0);
    EXPECT_EQ(RoundActive, 0);
}

} // namespace
