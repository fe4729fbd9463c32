// The drag sprite of every game at every window size shows the lifted cards as the
// table draws them. Each game is dealt with a fixed seed in drag mode; the table is swept
// with the pointer, and wherever the hand shows the press lifts the first card (or run)
// of that place. The sprite, laid on bare ground as the drag lays it, must match the
// held cards' own pictures drawn there by the table's painter.
#include "support/PlayTable.h"

#include "app/RoundStart.h"
#include "app/TableDispatch.h"
#include "app/WindowSize.h"
#include "foundation/CardDrawing.h"
#include "foundation/GameTables.h"
#include "foundation/Shuffle.h"

#include <QStringList>
#include <algorithm>
#include <set>
#include <tuple>

namespace {

using namespace GameState;

// What the deal lets the player lift by dragging.
enum class TLifts { Nothing, Cards, CardsAndRuns };

struct TGame {
    int code;
    std::string name;
    TLifts lifts;
};

// Every game of the dispatch table; the ones that drag nothing (the Golf games play by
// click, Uncle Pelk by the deck image) and those whose deal offers a run to lift are
// named here.
std::vector<TGame> Games()
{
    static const std::set<int> nothing = {424, 427, 434, 435, 436, 17};
    static const std::set<int> runs = {404, 432, 403, 433, 442};
    std::vector<TGame> out;
    for (const auto& e : TableDispatch::DispatchTable())
        out.push_back({e.Code, e.Module.Name,
                       nothing.count(e.Code) ? TLifts::Nothing
                       : runs.count(e.Code)  ? TLifts::CardsAndRuns
                                             : TLifts::Cards});
    return out;
}

// Window size 2 is full screen; this screen gives it a zoom of its own with unequal
// factors across and down.
constexpr int FullScreenWidth = 1366;
constexpr int FullScreenHeight = 768;
constexpr platform::TColor Ground = 0x30A050;
// Pointer sweep step in table pixels: finer than the narrowest strip a fan leaves of a
// card the player may lift.
constexpr int SweepStep = 6;

class DragSprite : public testsupport::PlayTable, public ::testing::WithParamInterface<TGame> {
protected:
    void SetUp() override
    {
        PlayTable::SetUp();
        PlainCursors();
    }
    void TearDown() override
    {
        SetShuffleSeedForTest(std::nullopt);
        PlayTable::TearDown();
    }

    void Deal(int code, int size)
    {
        if (size == 2) {
            BareTable(2, FullScreenWidth, FullScreenHeight, FullScreenHeight / 500.0);
            Scaling::ScaleX = FullScreenWidth / 760.0;
        } else {
            WindowSize::SetZoomFor(size, 0, 0);
            BareTable(2, Scaling::TableWidth, Scaling::TableHeight, Scaling::Scale);
        }
        Form1->SetClientSize(Scaling::TableWidth, Scaling::TableHeight);
        CurrentGameId = code;
        CurrentGroup = GameTables::GameGroupOf(code);
        PlayerSlot = 6;
        SetShuffleSeedForTest(12345);
        RoundStart::StartDeal(*Form1);
        if (code == 12)
            RoundStart::BitBtn2Click(*Form1);
        else
            RoundStart::Button7Click(*Form1);
    }

    bool HandAt(QPoint p)
    {
        Move(p, Qt::NoButton);
        return Form1->ImageStol->cursor().shape() == Qt::PointingHandCursor;
    }

    // The sprite as the drag lays it (SpriteMoveTo), on bare ground.
    static QImage SpriteOnGround(const Sprite::TSprite& s)
    {
        platform::Canvas c(s.FWidth, s.FHeight, Ground);
        if (s.Classic) {
            c.bitBlt(0, 0, s.FWidth, s.FHeight, s.FAndMask, 0, 0, platform::RasterOp::SrcAnd);
            c.bitBlt(0, 0, s.FWidth, s.FHeight, s.FOrImage, 0, 0, platform::RasterOp::SrcPaint);
        } else {
            c.drawTransparent(0, 0, s.ImBMP2, Sprite::SpriteKeyColor);
        }
        return c.image().convertToFormat(QImage::Format_RGB32);
    }

    // Where DragRun's cards lie in the sprite, the first one first.
    static std::vector<QPoint> RunPlaces()
    {
        std::vector<QPoint> at;
        const TSpr& r = DragRun;
        for (int i = 1; i <= r.K; ++i) {
            const int step = (i - 1) * r.H;
            at.push_back(r.G == 1   ? QPoint(CardInset + step, CardInset)
                         : r.G == 2 ? QPoint(CardInset + (r.K - i) * r.H, CardInset)
                                    : QPoint(CardInset, CardInset + step));
        }
        return at;
    }

    // The held cards drawn by the table's painter at their places, on bare ground.
    static QImage RunOnGround(const Sprite::TSprite& s)
    {
        platform::Canvas c(s.FWidth, s.FHeight, Ground);
        const std::vector<QPoint> at = RunPlaces();
        for (int i = 1; i <= DragRun.K; ++i)
            CardDrawing::DrawCardFace(at[std::size_t(i - 1)].x(), at[std::size_t(i - 1)].y(), DragRun.C[i], c);
        return c.image().convertToFormat(QImage::Format_RGB32);
    }

    // Pixels in which the sprite differs from the held cards' pictures, leaving out the
    // cards' corners: the painters round them off differently (the classic mask, the
    // scaled pictures' edges blended with the sprite's key colour).
    static int Mismatch(const Sprite::TSprite& s)
    {
        const QImage a = SpriteOnGround(s);
        const QImage b = RunOnGround(s);
        const int corner = CardWidth / 12;
        std::vector<QRect> corners;
        for (const QPoint& p : RunPlaces())
            for (const QPoint& c : {QPoint(0, 0), QPoint(CardWidth - corner, 0), QPoint(0, CardHeight - corner),
                                    QPoint(CardWidth - corner, CardHeight - corner)})
                corners.push_back(QRect(p + c, QSize(corner, corner)));
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)
                    && std::none_of(corners.begin(), corners.end(), [&](const QRect& r) { return r.contains(x, y); }))
                    ++n;
        return n;
    }

    // The card the game holds is the sprite's first one.
    static bool HeldIsFirst()
    {
        const TCardCode& first = DragRun.C[1];
        return first == TargetCard || first == DragCards[1] || first == LiftedCards[1] || first == TulipHandCard;
    }
};

TEST_P(DragSprite, ShowsTheLiftedCardsOwnPicturesAtEveryWindowSize)
{
    const TGame& game = GetParam();
    for (int size = 1; size <= 5; ++size) {
        SCOPED_TRACE(QString("window size %1").arg(size).toStdString());
        Deal(game.code, size);
        ASSERT_EQ(RoundPhase, 2);
        int cards = 0, runs = 0;
        QStringList wrong;
        std::vector<QRect> done;
        std::set<std::tuple<int, int, int>> lifted;
        for (int y = 0; y < Scaling::TableHeight; y += SweepStep)
            for (int x = 0; x < Scaling::TableWidth; x += SweepStep) {
                const QPoint p(x, y);
                if (GameOver
                    || std::any_of(done.begin(), done.end(), [&](const QRect& r) { return r.contains(p); })
                    || !HandAt(p))
                    continue;
                Press(p);
                if (!DragActive || !Sprite::CurrentSprite) {
                    // A stock or another place the press acts on: its card is passed over.
                    Release(p);
                    done.push_back(QRect(x - SweepStep, y, CardWidth + SweepStep, CardHeight));
                    continue;
                }
                const Sprite::TSprite& s = *Sprite::CurrentSprite;
                const std::tuple<int, int, int> lift(s.FLeft, s.FTop, DragRun.K);
                if (!lifted.insert(lift).second) {
                    // The place is hit beyond its card (a pile's whole fan): passed over.
                    done.push_back(QRect(x, y, CardWidth, CardHeight));
                    Release(p);
                    continue;
                }
                QRect frame(s.FLeft, s.FTop, s.FWidth + 1, s.FHeight + 1);
                // Past a run's first card the next press lifts the shorter run below it.
                if (DragRun.K > 1 && DragRun.G == 3)
                    frame.setHeight(CardInset + std::max(1, DragRun.H));
                done.push_back(frame);
                (DragRun.K > 1 ? runs : cards) += 1;
                const int bad = Mismatch(s);
                if (bad > 0 || !HeldIsFirst())
                    wrong << QString("%1 at (%2, %3): %4 of %5 pixels differ%6")
                                 .arg(DragRun.K > 1 ? QString("run of %1").arg(DragRun.K) : QString("card"))
                                 .arg(x)
                                 .arg(y)
                                 .arg(bad)
                                 .arg(s.FWidth * s.FHeight)
                                 .arg(HeldIsFirst() ? "" : ", not the held card");
                Release(p);
            }
        EXPECT_TRUE(wrong.isEmpty()) << wrong.size() << " of " << cards + runs << " lifts wrong, first: "
                                     << wrong.value(0).toStdString();
        if (game.lifts == TLifts::Nothing) {
            EXPECT_EQ(cards + runs, 0);
        } else {
            EXPECT_GT(cards, 0);
            if (game.lifts == TLifts::CardsAndRuns) {
                EXPECT_GT(runs, 0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGame, DragSprite, ::testing::ValuesIn(Games()),
                         [](const ::testing::TestParamInfo<TGame>& i) {
                             return i.param.name + "_" + std::to_string(i.param.code);
                         });

} // namespace
