/*
 * Plans and draws the end-of-game window. PlanEndGame turns the place, score, online state and
 * reward into an EndGameView without touching any widget. The view holds the animation, still
 * frame, sound and text rows, and whether the reward medallion and the account icon appear.
 * FormActivate draws that view on the scroll picture, fitting each row's font height through
 * FittingHeight. For places 1 to 10, the animation's frame signal stops it at frame 15.
 * ShowFormEndGame builds the dialog, activates it and runs it modally, and the OK button clears
 * the animator and accepts.
 */
#include "app/Qyv_FEndGame.h"

#include "foundation/Qyv_FWindowParts.h"
#include "foundation/AccountClient.h"
#include "foundation/Celebration.h"
#include "foundation/ClubFile.h"
#include "foundation/DrawHelpers.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/Language.h"
#include "foundation/MenuDecorations.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "platform/PictureControl.h"
#include "platform/Presenter.h"
#include "platform/Resources.h"

#include <QMovie>
#include <algorithm>

namespace EndGame {

namespace {
constexpr platform::TColor Purple = platform::clPurple;
constexpr platform::TColor Maroon = platform::clMaroon;
constexpr platform::TColor Navy = platform::clNavy;
constexpr platform::TColor Green = platform::clGreen;
} // namespace

// Worked cases. Rated place 12 gives "GFiBads", Loops true, the sad sound and a third row showing
// score and place. Unrated place 12 gives "GFiGood" but still the sad sound and the regret rows,
// since rows count only places 1 to 10. Place -3 becomes 0: "GFiBads", still frame 5, and a third
// row with the score alone.
EndGameView PlanEndGame(int place, int score, int onlineState, int reward)
{
    using Texts::Tx;
    EndGameView v;
    // Only online state 3 counts as rated. It alone shows the account icon and can show the
    // reward.
    const bool rated = onlineState == 3;
    // A negative place is treated as 0, meaning no place.
    const int p = place < 0 ? 0 : place;

    // A rated series that got no place at all is shown like one placed beyond ten.
    if (p == 1)
        v.Animation = QStringLiteral("GFiBest");
    else if (p >= 2 && (!rated || p <= 10))
        v.Animation = QStringLiteral("GFiGood");
    else
        v.Animation = QStringLiteral("GFiBads");
    // Rated play loops the animation for no place or a place beyond ten; unrated play loops it
    // only for no place.
    v.Loops = rated ? (p == 0 || p > 10) : p == 0;
    // Any place rests on frame 15; no place rests on frame 5.
    v.StillFrame = p >= 1 ? 15 : 5;

    // A reward of 0, or -1 for a failed payment, shows no medallion and no reward line.
    v.ShowReward = rated && reward > 0;
    v.ShowAccount = rated;
    // Without a reward, the four rows stand at y 90, 150, 210 and 270. With a reward, they are
    // packed into 50 to 140, leaving room for the reward line at 165 and the medallion pictures
    // drawn from y 195.
    const int ys[2][4] = {{90, 150, 210, 270}, {50, 80, 110, 140}};
    const int* y = ys[v.ShowReward ? 1 : 0];

    const QString scoreText = Tx(Texts::TxtResult) + QString::number(score);
    const QString placed = scoreText + QStringLiteral(" ; ") + Tx(Texts::TxtPlace) + QString::number(p);
    // Every row ends at x 280, the scroll's text edge; only its left edge (20 or 22), its y, size
    // and colour differ.
    auto row = [&](const QString& text, int x1, int yy, int height, platform::TColor color) {
        v.Rows.push_back(TextRow{text, x1, 280, yy, height, color});
    };
    if (p >= 1 && p <= 10) {
        // Purple for first place and maroon for places 2 to 10, while the score row is always
        // green.
        const platform::TColor c = p == 1 ? Purple : Maroon;
        v.Sound = QStringLiteral("WavFiGood");
        row(Tx(Texts::TxtCongratulations), 22, y[0], 28, c);
        row(Tx(p == 1 ? Texts::TxtBestResult : Texts::TxtGoodResult), 22, y[1], 24, c);
        row(placed, 20, y[2], 24, Green);
        row(Tx(p == 1 ? Texts::TxtBecomeChairman : Texts::TxtInTopTen), 22, y[3], 16, c);
    } else {
        v.Sound = QStringLiteral("WavFiBads");
        row(Tx(Texts::TxtOurRegrets), 22, y[0], 28, Navy);
        row(Tx(Texts::TxtWishBetter), 22, y[1], 16, Navy);
        // With no place there is nothing to rank, so the row shows the score alone.
        row(p == 0 ? scoreText : placed, 20, y[2], 24, Green);
        row(Tx(Texts::TxtNotInTopTen), 22, y[3], 16, Navy);
    }
    if (v.ShowAccount) {
        // The heading of a placed series runs the scroll's whole width at the icon's height.
        for (TextRow& r : v.Rows)
            if (r.Y < AccountIconRect.bottom() + 1 && r.Y + r.Height > AccountIconRect.top())
                r.X2 = std::min(r.X2, AccountIconRect.left() - 4);
    }
    if (v.ShowReward) {
        // Added after the narrowing pass, at y 165, which lies below the icon, so it keeps the
        // full width.
        row(Tx(Texts::TxtYouGet) + QLatin1Char(' ') + QString::number(reward) + QLatin1Char(' ') + Tx(Texts::TxtQyvs) +
                QStringLiteral("!!!"),
            20, 165, 20, Green);
        // Kept apart from the row, because FormActivate draws the number large over the medallion.
        v.RewardNumber = QString::number(reward);
    }
    return v;
}

int FittingHeight(const TextRow& row, platform::Canvas& canvas)
{
    // The canvas height is saved and restored, so measuring leaves the caller's font unchanged.
    const int saved = canvas.font.height;
    int h = row.Height;
    // Steps the height down one unit at a time while the text is wider than X2-X1. Example: a
    // 24-high row too wide at 24 and 23 but fitting at 22 returns 22. The loop stops at 8 even
    // when the text still does not fit.
    for (canvas.font.height = h; h > 8 && canvas.textWidth(row.Text) > row.X2 - row.X1; canvas.font.height = --h) {
    }
    canvas.font.height = saved;
    return h;
}

void DrawRow(const TextRow& row, platform::Canvas& canvas)
{
    // The fitted height and the colour stay set on the canvas afterwards; each row sets its own
    // before drawing.
    canvas.font.height = FittingHeight(row, canvas);
    canvas.font.color = row.Color;
    DrawHelpers::TextOutCentered(row.Text, row.X1, row.X2, row.Y, canvas);
}

} // namespace EndGame

// Builds a fixed 450x450 dialog: a corner icon, a caption strip, a divider, the 300x375 scroll
// picture, the game logo, the animator and the OK button.
TFormEndGame::TFormEndGame(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormEndGame"));
    WindowParts::SetupDialogFrame(*this, 450, 450);
    WindowParts::SetHelpContext(*this, 1);
    Image01 = platform::newPictureAt(this, 5, 5, 48, 48);
    Image00 = platform::newPictureAt(this, 60, 5, 385, 48);
    ImageDiv = platform::newPictureAt(this, 5, 60, 440, 6);
    Image1 = platform::newPictureAt(this, 0, 70, 300, 375);
    ImageLogo = platform::newPictureAt(this, 310, 80, 130, 130);
    RxGIFAn1 = new WindowParts::GifAnimator(this);
    RxGIFAn1->setGeometry(315, 240, 120, 150);
    Button1 = new TQyvCardsButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(315, 415, 120, 30);
    Button1->SetColorSB(DRed);
    FontsAndCursors::UseCursor(Button1, FontsAndCursors::CursorKind::Hand);
    Button1->setDefault(true);
    // The OK button is registered for the "times" font row at size 20 and given that font at once,
    // so it is right before any later font change.
    FontsAndCursors::RegisterFontRow(Button1, QStringLiteral("times"), 20);
    FontsAndCursors::ApplyFontChoice(Button1, FontsAndCursors::RoleFont(QStringLiteral("times"), 20));
    FontsAndCursors::UseCursor(this, FontsAndCursors::CursorKind::Arrow);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TFormEndGame::~TFormEndGame() = default;

void TFormEndGame::FormActivate()
{
    QString gameName;
    GameTables::GameNameOf(gameName);
    setWindowTitle(Texts::Tx(Texts::TxtCompletionOfGame) + QStringLiteral(" - ") + gameName);

    WindowParts::FillFace(*Image01);
    WindowParts::DrawPng(*Image01, QStringLiteral("FlagF"), 0, 0);
    WindowParts::FillFace(*Image00);
    WindowParts::DrawPng(*Image00, QStringLiteral("GGameOverCap"), 72, 0);
    WindowParts::DrawDivider(*ImageDiv);

    // The place is kept for RxGIFAn1FrameChanged, which decides whether the running animation
    // stops.
    place_ = ClubFile::EndGamePlace;
    const EndGame::EndGameView v = EndGame::PlanEndGame(ClubFile::EndGamePlace, ClubFile::EndGameScore,
                                                        Online::OnlineState, EndGame::EndGameReward);
    RxGIFAn1->Load(v.Animation);
    // If the animation did not load there is no movie, so nothing is started or held, but the
    // animator is still shown.
    if (QMovie* movie = RxGIFAn1->Movie()) {
        connect(movie, &QMovie::frameChanged, this, [this](int frame) { RxGIFAn1FrameChanged(frame); });
        // With animations on, the movie restarts from frame 0; with them off, it rests on the
        // view's still frame.
        if (Settings::GifAnimationOn) {
            movie->jumpToFrame(0);
            movie->start();
        } else {
            RxGIFAn1->HoldAt(v.StillFrame);
        }
    }
    RxGIFAn1->show();

    MenuDecorations::DrawScrollPicture(*Image1);
    platform::Canvas& c = Image1->canvas();
    // A clear brush lets the text lie on the scroll picture without boxes behind it.
    c.brush.style = platform::BrushStyle::Clear;
    c.font.name = FontsAndCursors::FontNameOf(QStringLiteral("times"));
    c.font.bold = false;
    // The sound starts before the rows are drawn.
    DrawHelpers::PlayWavResource(v.Sound, false, Settings::SoundOn);
    for (const EndGame::TextRow& r : v.Rows)
        EndGame::DrawRow(r, c);
    if (v.ShowReward) {
        c.draw(24, 220, platform::resources::image(QStringLiteral("GQyvs128")));
        c.draw(86, 195, platform::resources::image(QStringLiteral("GQyvsT128")));
        c.font.height = 44;
        c.font.bold = true;
        // The reward number is drawn in bold at height 44 over the medallion pictures; bold is
        // then switched off again.
        DrawHelpers::TextOutShadow(v.RewardNumber, 86, 214, 225, c, platform::clYellow, 'c');
        c.font.bold = false;
    }
    if (v.ShowAccount) {
        QImage account = platform::resources::image(QStringLiteral("Account48"));
        if (!account.isNull()) {
            // Converted to ARGB32 before the smooth resize to the 32x32 icon rectangle.
            account = account.convertToFormat(QImage::Format_ARGB32);
            DrawHelpers::ResizePngSmooth(account, EndGame::AccountIconRect.width(), EndGame::AccountIconRect.height());
            c.draw(EndGame::AccountIconRect.left(), EndGame::AccountIconRect.top(), account);
        }
    }
    // One invalidate after all drawing, so the scroll is repainted once with everything on it.
    Image1->invalidate();

    WindowParts::FillFace(*ImageLogo);
    GameTables::DrawGameLogo(GameState::CurrentGameId, 0, 0, true, ImageLogo->canvas(), ImageLogo->width());
    ImageLogo->invalidate();
}

void TFormEndGame::RxGIFAn1FrameChanged(int frame)
{
    // For places 1 to 10, a running animation stops on frame 15. Other places let it run on.
    if (place_ >= 1 && place_ <= 10 && frame == 15)
        RxGIFAn1->Stop();
}

void TFormEndGame::Button1Click()
{
    Celebration::PlayClickSound(QStringLiteral("WavClick"), 0, Settings::SoundOn);
    // The animator is cleared before the dialog closes.
    RxGIFAn1->Clear();
    accept();
}

int ShowFormEndGame(QWidget* parent)
{
    // The dialog lives on the stack for one showing. FormActivate must run before exec, since it
    // reads ClubFile's place and score and EndGameReward.
    TFormEndGame form(parent);
    form.FormActivate();
    return platform::presenter().exec(form);
}
