/*
 * Shows the modal score window. The left board holds the player's name and a set of counters
 * chosen by the layout; the right board holds the game's outcome, the deal score and the total,
 * under a header strip and beside a GIF. ShowScoreWindow takes the single dialog from FormCount,
 * has FormShow redraw everything from the current GameState and FCount values, and then runs it
 * modally. FormShow first calls the result routine registered for the current group through
 * SetGameResultRoutine, and only then draws both boards. Row labels shrink through RowLabelSize so
 * that label and value together fit between LabelX and ValueRight, and the name shrinks through
 * NameFontSize.
 */
#include "foundation/Qyv_FCount.h"

#include "foundation/Celebration.h"
#include "foundation/DrawHelpers.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/Language.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "platform/AnimatedPicture.h"
#include "platform/Help.h"
#include "platform/PictureControl.h"
#include "platform/Presenter.h"
#include "platform/Resources.h"

#include <QBuffer>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <algorithm>
#include <array>

namespace FCount {

namespace {
// One slot per group 1..5, stored at index group-1. An empty slot means FormShow calls nothing for
// that group.
std::array<GameResultRoutine, 5> resultRoutines{};
}

void SetGameResultRoutine(int group, GameResultRoutine routine)
{
    // Groups outside 1..5 are ignored, and setting a group again replaces its routine.
    if (group >= 1 && group <= 5)
        resultRoutines[std::size_t(group - 1)] = routine;
}

QList<BoardRow> LeftBoardRows()
{
    using namespace Texts;
    const BoardRow round{Tx(TxtRound), CountRound};
    const BoardRow score{Tx(TxtScore) + QLatin1Char(':'), CountScoreBefore};
    const BoardRow cards{Tx(TxtLCards), CountCardsLeft};
    const BoardRow packs{Tx(TxtLPacks), CountExtra};
    const BoardRow moves{Tx(TxtMoves), CountGameScore};
    const BoardRow bullet{Tx(TxtBullet), CountPasses};
    // Each layout picks an ordered subset of the rows. DrawCountTabloY draws at most six, one per
    // RowY entry, and layout 2 fills all six. An unknown layout gives no rows, so only the header
    // and name appear on the board.
    switch (CountLayout) {
    case 0: return {round, score, cards, packs};
    case 1: return {round, score, bullet, moves, cards};
    case 2: return {round, score, bullet, moves, cards, packs};
    case 3: return {round, score, moves};
    case 4: return {round, score, cards};
    case 5: return {round, score, moves, cards, packs};
    // The live table counters, not their copies.
    case 6: return {round, score, {Tx(TxtBullet), GameState::PassCount}, cards};
    case 7: return {round, score, {Tx(TxtMoves), GameState::MoveCounter}, cards};
    case 8:
        return {round, score, {Tx(TxtBullet), GameState::PassCount},
                {Tx(TxtMoves), GameState::MoveCounter}, cards};
    default: return {};
    }
}

QString BoardName()
{
    QString n = CountPlayerName;
    // Trailing blanks are dropped so that the width used for sizing and centring is that of the
    // visible letters. A name made only of blanks becomes empty.
    while (n.endsWith(QLatin1Char(' ')))
        n.chop(1);
    return n;
}

QStringList OutcomeLines()
{
    using namespace Texts;
    // Every branch returns exactly two lines, and DrawCountTabloG indexes both without checking.
    if (!GameState::GameOver)
        return {Tx(TxtSolitaire), Tx(TxtIsUnfinished)};
    if (GameState::GameWon)
        return {Tx(TxtVictory), Tx(TxtCameOut)};
    return {Tx(TxtLose), Tx(TxtNotCameOut)};
}

int NameFontSize(const std::function<int(int size)>& widthAt, int room)
{
    // Sizes are tried in the order of NameFontSizes and the first whose width fits room wins. If
    // none fits, the last entry is used even though it overflows.
    for (int size : NameFontSizes)
        if (widthAt(size) <= room)
            return size;
    return NameFontSizes[std::size(NameFontSizes) - 1];
}

int RowLabelSize(const std::function<int(int size)>& labelWidthAt, int valueWidth)
{
    // The room is the span from LabelX to ValueRight less one pixel, 133, and it must hold label
    // and value together. With a value 40 pixels wide, a label up to 93 pixels wide keeps the
    // first size that allows it.
    return NameFontSize([&](int s) { return labelWidthAt(s) + valueWidth; }, 167 - 33 - 1);
}

} // namespace FCount

namespace {

constexpr int LabelX = 33;
constexpr int ValueRight = 167;
// Row positions 30 pixels apart; a seventh row would have nowhere to go and is not drawn.
constexpr int RowY[] = {100, 130, 160, 190, 220, 250};

// The header strip shared by the program's dialogs: a square picture, a caption
// picture and a divider, on the window's face colour.
void drawHeaderPicture(platform::PictureControl& control, const QString& name, int x, int y)
{
    // The whole control is filled with the palette's window colour first, so a missing picture
    // leaves a plain face-coloured area.
    platform::Canvas& c = control.canvas();
    c.brush.color = platform::fromQColor(control.palette().color(QPalette::Window));
    c.brush.style = platform::BrushStyle::Solid;
    c.fillRect(0, 0, c.width(), c.height());
    const QImage picture = platform::resources::image(name);
    if (!picture.isNull())
        c.draw(x, y, picture);
    c.notifyChanged();
}

void drawDivider(platform::PictureControl& control, int width, int height)
{
    QImage divider = platform::resources::image(QStringLiteral("GDivider260"));
    platform::Canvas& c = control.canvas();
    c.brush.color = platform::fromQColor(control.palette().color(QPalette::Window));
    c.brush.style = platform::BrushStyle::Solid;
    c.fillRect(0, 0, c.width(), c.height());
    // Without the resource the control is only filled. With it, the divider is stretched over the
    // given width and height from the top-left corner.
    if (!divider.isNull()) {
        divider = divider.convertToFormat(QImage::Format_ARGB32);
        DrawHelpers::ResizePngSmooth(divider, width, height);
        c.draw(0, 0, divider);
    }
    c.notifyChanged();
}

void startGif(QLabel& label, QMovie*& movie, const QString& name)
{
    // An earlier movie is stopped and detached from the label before it is deleted, so the label
    // never refers to a freed movie. A repeated FormShow therefore replaces the movie rather than
    // adding another.
    if (movie) {
        movie->stop();
        label.setMovie(nullptr);
        delete movie;
        movie = nullptr;
    }
    const QString path = platform::resources::pathOf(name);
    // When the resource has no path, the label keeps no movie and movie stays null; Button1Click
    // handles that case.
    if (path.isEmpty())
        return;
    // The movie is parented to the label, so it also goes when the label is destroyed.
    movie = new QMovie(path, QByteArray(), &label);
    label.setMovie(movie);
    if (Settings::GifAnimationOn) {
        movie->start();
    } else {
        // With animation off, the first frame is shown as a still picture.
        movie->jumpToFrame(0);
    }
}

} // namespace

TFormCount::TFormCount(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormCount"));
    // Every child below is placed at absolute coordinates inside this fixed 425 by 435 area.
    setFixedSize(425, 435);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    Image1 = platform::newPictureAt(this, 5, 70, 200, 350);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = platform::newPictureAt(this, 220, 70, 200, 200);
    Image2->setObjectName(QStringLiteral("Image2"));
    RxGIFAn1 = new QLabel(this);
    platform::restMovieWhileHidden(*RxGIFAn1); // a closed window animates nothing
    RxGIFAn1->setGeometry(255, 290, 130, 80);
    RxGIFAn1->setAlignment(Qt::AlignCenter);
    Image01 = platform::newPictureAt(this, 5, 5, 48, 48);
    Image00 = platform::newPictureAt(this, 60, 5, 360, 48);
    ImageDiv = platform::newPictureAt(this, 5, 60, 415, 6);
    Button1 = new TQyvCardsButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(215, 390, 200, 30);
    Button1->setCursor(Qt::PointingHandCursor);
    Button1->setDefault(true);
    Button1->SetFontColor(platform::clWhite);
    FontsAndCursors::RegisterFontRow(Button1, QStringLiteral("times"), 20);
    // Clicking OK goes through Button1Click, which also disposes of the GIF before closing.
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

TFormCount::~TFormCount() = default;

void TFormCount::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
}

void TFormCount::FormShow()
{
    QString gameName;
    GameTables::GameNameOf(gameName);
    setWindowTitle(Texts::Tx(Texts::TxtInfo) + QStringLiteral(" - ") + gameName);
    FontsAndCursors::ApplyFontChoice(Button1, FontsAndCursors::RoleFont(QStringLiteral("times"), 20));
    // The yellow-cursor setting selects set 1, otherwise set 0, for both the window's arrow and
    // the button's hand.
    const int cursorSet = Settings::YellowCursor ? 1 : 0;
    FontsAndCursors::SetCursorOf(this, FontsAndCursors::CursorKind::Arrow, cursorSet);
    FontsAndCursors::SetCursorOf(Button1, FontsAndCursors::CursorKind::Hand, cursorSet);

    drawHeaderPicture(*Image01, QStringLiteral("Score"), 0, 0);
    drawHeaderPicture(*Image00, QStringLiteral("GInfoCap"), 130, 0);
    drawDivider(*ImageDiv, 415, 6);

    const int group = GameState::CurrentGroup;
    // A routine runs only for a group in 1..5 that has one registered. It runs before the boards
    // are drawn, so anything it updates is what the boards show.
    if (group >= 1 && group <= 5 && FCount::resultRoutines[std::size_t(group - 1)])
        FCount::resultRoutines[std::size_t(group - 1)]();

    DrawCountTabloY();
    DrawCountTabloG();
    // The animation is started last, after both boards are drawn.
    startGif(*RxGIFAn1, gif_, QStringLiteral("GGenCount"));
}

namespace {

void loadBoard(platform::PictureControl& image, const QString& name, int defaultW, int defaultH)
{
    const QImage board = platform::resources::image(name);
    // If the board image is missing, the picture is cleared and given the default size. Otherwise
    // the control takes the image's own size, and the text coordinates below fall on that image.
    if (board.isNull()) {
        image.setPicture(QImage());
        image.setPictureSize(defaultW, defaultH);
    } else {
        image.setPicture(board);
        image.resize(board.size());
    }
}

void boardFont(platform::Canvas& c)
{
    c.font.name = Settings::FontTimesName;
    c.font.height = Scaling::FontHeightFor(23, QStringLiteral("times"));
    c.font.italic = true;
    c.font.bold = false;
    // A clear brush lets text go over the board picture without a background box.
    c.brush.style = platform::BrushStyle::Clear;
}

// A board row: the label at LabelX, the value ending at ValueRight. A long label (some
// languages) steps down like the name so that it never runs into its value.
void drawRow(platform::Canvas& c, const QString& label, platform::TColor labelColour, std::int32_t number,
             platform::TColor valueColour, int y)
{
    // fullHeight is kept because the measuring lambda below overwrites c.font.height at each trial
    // size.
    const int fullHeight = c.font.height;
    const QString value = QString::number(number);
    const int valueWidth = c.textWidth(value);
    const int size = FCount::RowLabelSize(
        [&](int s) {
            c.font.height = Scaling::FontHeightFor(s, QStringLiteral("times"));
            return c.textWidth(label);
        },
        valueWidth);
    c.font.height = Scaling::FontHeightFor(size, QStringLiteral("times"));
    c.font.color = labelColour;
    // A smaller label is moved down by half the height difference so that it sits centred on the
    // value's line. For example, a full height of 30 and a label height of 24 put the label 3
    // pixels lower.
    c.textOut(LabelX, y + (fullHeight - c.font.height) / 2, label);
    // The value is always drawn at full height, ending at ValueRight.
    c.font.height = fullHeight;
    c.font.color = valueColour;
    DrawHelpers::TextOutRight(value, ValueRight, y, c);
}

} // namespace

void TFormCount::DrawCountTabloY()
{
    using namespace Texts;
    loadBoard(*Image1, QStringLiteral("TabloY"), 200, 350);
    platform::Canvas& c = Image1->canvas();
    boardFont(c);

    c.font.color = 0xFF0000;
    DrawHelpers::TextOutCentered(Tx(TxtPlayer) + QLatin1Char(':'), LabelX, ValueRight, 40, c);

    const QString name = FCount::BoardName();
    c.font.color = 0x0000FF;
    // Measuring sets c.font.height for each trial size, so the chosen size is applied again
    // afterwards, and the size-23 row font is restored before the rows.
    const int size = FCount::NameFontSize([&](int s) {
        c.font.height = Scaling::FontHeightFor(s, QStringLiteral("times"));
        return c.textWidth(name);
    });
    c.font.height = Scaling::FontHeightFor(size, QStringLiteral("times"));
    DrawHelpers::TextOutCentered(name, LabelX, ValueRight, 70, c);
    c.font.height = Scaling::FontHeightFor(23, QStringLiteral("times"));

    const QList<FCount::BoardRow> rows = FCount::LeftBoardRows();
    // Rows beyond the six RowY positions are dropped.
    for (int i = 0; i < rows.size() && i < int(std::size(RowY)); ++i)
        drawRow(c, rows[i].label, 0xFF0000, rows[i].value, 0x0000FF, RowY[i]);
    c.notifyChanged();
}

void TFormCount::DrawCountTabloG()
{
    using namespace Texts;
    loadBoard(*Image2, QStringLiteral("TabloG"), 200, 200);
    platform::Canvas& c = Image2->canvas();
    boardFont(c);
    c.font.color = 0xFF00FF;

    const QStringList lines = FCount::OutcomeLines();
    DrawHelpers::TextOutCentered(lines[0], LabelX, ValueRight, 40, c);
    // Lower letters of the first line ("Проигрыш!") would meet the second.
    const int secondY = DrawHelpers::LineBelow(lines[0], 40, lines[1], 57, c);
    DrawHelpers::TextOutCentered(lines[1], LabelX, ValueRight, secondY, c);

    // The deal score and the total take the rows at 87 and 117, below the two outcome lines.
    drawRow(c, Tx(TxtScore) + QLatin1Char(':'), 0xFF00FF, FCount::CountDealScore, 0x4080FF, 87);
    drawRow(c, Tx(TxtGeneral), 0xFF00FF, FCount::CountTotal, 0x4080FF, 117);
    c.notifyChanged();
}

void TFormCount::Button1Click()
{
    Celebration::PlayClickSound(QStringLiteral("WavClick"), 0, Settings::SoundOn);
    // The GIF is stopped and deleted before the dialog closes; the next FormShow loads a fresh one
    // through startGif.
    if (gif_) {
        gif_->stop();
        RxGIFAn1->setMovie(nullptr);
        delete gif_;
        gif_ = nullptr;
    }
    accept();
}

void TFormCount::FormKeyPress(char& Key)
{
    // 27 is the Escape character code, and it closes the window as a cancel.
    if (Key == 27)
        reject();
}

void TFormCount::keyPressEvent(QKeyEvent* e)
{
    // F1 opens help at the current game's slot plus one, in the current language, and leaves the
    // dialog open.
    if (e->key() == Qt::Key_F1) {
        platform::showHelp(GameTables::GameSlotOf(GameState::CurrentGameId) + 1, Texts::LanguageIndex);
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // Escape is passed through FormKeyPress so that both key paths share one rule.
        char key = 27;
        FormKeyPress(key);
        return;
    }
    // Other keys keep QDialog's handling, under which Enter presses the default OK button.
    QDialog::keyPressEvent(e);
}

TFormCount& FormCount()
{
    // Kept for the program's life; a static owner would outlive the application object.
    static TFormCount* form = new TFormCount;
    return *form;
}

void ShowScoreWindow()
{
    TFormCount& form = FormCount();
    // FormShow comes before exec so that the window is fully drawn for the current game before it
    // appears.
    form.FormShow();
    platform::presenter().exec(form);
}
