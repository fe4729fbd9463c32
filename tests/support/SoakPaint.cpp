/*
 * Checks that the table shown during play equals a fresh paint from the game's state. SetTableSize
 * fixes the window and lays a patterned background, and TableAtRest tells when a check is
 * meaningful. PaintedTableMatchesState snapshots everything with a TTableKeeper and keeps a copy
 * of each shown picture. It then fills the pictures with magenta, runs the game's full painter,
 * compares each picture with its copy and restores the snapshot. ExpectPaintedTableMatchesState
 * runs a soak with the paint-check options and then asserts coverage.
 */
#include "support/SoakPaint.h"

#include "support/SoakDriver.h"
#include "support/SoakProbe.h"

#include "foundation/CardPictures.h"
#include "foundation/Celebration.h"
#include "foundation/GameState.h"
#include "foundation/Layout.h"
#include "foundation/Settings.h"
#include "foundation/Sprite.h"
#include "foundation/TableSurface.h"
#include "platform/PictureControl.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace soak {

namespace {

// A shown picture and the name used for it in a failure report.
struct TShownPicture {
    const char* name;
    platform::PictureControl* control;
};

// The pictures of the table the games paint on, those now shown.
std::vector<TShownPicture> ShownPictures()
{
    std::vector<TShownPicture> out;
    // Member pointers pair each report name with its TTableSurface member, so one list serves both
    // reading and naming.
    const std::pair<const char*, platform::PictureControl* TTableSurface::*> all[] = {
        {"ImageStol", &TTableSurface::ImageStol},     {"ImageKoloda", &TTableSurface::ImageKoloda},
        {"ImageKon", &TTableSurface::ImageKon},       {"ImageTuzi", &TTableSurface::ImageTuzi},
        {"ImageTablo2", &TTableSurface::ImageTablo2}, {"ImageHelp", &TTableSurface::ImageHelp},
        {"ImageStol2", &TTableSurface::ImageStol2},   {"ImageRamka", &TTableSurface::ImageRamka},
    };
    // A picture that is absent or hidden is left out, so only visible pictures are compared.
    for (const auto& [name, member] : all)
        if (platform::PictureControl* p = Form1->*member; p && !p->isHidden())
            out.push_back({name, p});
    return out;
}

// The smallest rectangle holding every pixel in which `a` and `b` differ (empty: none).
QRect Difference(const QImage& a, const QImage& b)
{
    // Images of different sizes count as differing over the larger extent of both: 100x50 against
    // 120x40 gives a 120x50 rectangle at the origin.
    if (a.size() != b.size())
        return QRect(QPoint(0, 0), a.size().expandedTo(b.size()));
    // Converting both images lets each pixel be read as a 32-bit QRgb word, whatever format the
    // images are stored in.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    // The bounds start inverted, so the first differing pixel sets all four; right still -1 after
    // the loops means no pixel differed.
    int left = x.width(), top = x.height(), right = -1, bottom = -1;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c)
            if ((p[c] & 0xFFFFFF) != (q[c] & 0xFFFFFF)) {
                left = std::min(left, c);
                right = std::max(right, c);
                top = std::min(top, r);
                bottom = std::max(bottom, r);
            }
    }
    // The two-corner constructor is inclusive: differing pixels in columns 3 and 7 give left 3,
    // right 7, width 5.
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QImage PatternedBackground(int width, int height)
{
    QImage bg(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bg.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(0x30 + (x * 7 + y * 3) % 32, 0x80 + (x + y * 5) % 48, 0x28 + (x * 3 + y) % 24);
    }
    return bg;
}

void SetTableSize(int windowSize)
{
    // Any size other than 5 is treated as size 1: 760x500 at zoom 1, while 5 gives 1520x1000 at
    // zoom 2.
    const int width = windowSize == 5 ? 1520 : 760;
    const int height = windowSize == 5 ? 1000 : 500;
    Settings::WindowSize = windowSize == 5 ? 5 : 1;
    GameState::ApplyZoomForTest(width, height, windowSize == 5 ? 2.0 : 1.0, true);
    // The background is exactly table-sized, so a piece put back from the wrong offset carries the
    // wrong pattern.
    CardPictures::TableBackground = PatternedBackground(width, height);
    Form1->SetClientSize(width, height);
    Form1->ImageStol->setGeometry(0, 0, width, height);
    Form1->ImageStol->setPictureSize(width, height);
}

bool TableAtRest()
{
    using namespace GameState;
    // Any drag, flight, sprite, balloon or pending win balloon means the table is mid-drawing.
    if (DragActive || FlightActive || Sprite::CurrentSprite || Celebration::BalloonsActive
        || Celebration::WinBalloonsPending)
        return false;
    // A running Timer2 also means not at rest; a missing Timer2 does not.
    return !(Form1->Timer2 && Form1->Timer2->isActive());
}

QString PaintedTableMatchesState(const TSoakGame& game)
{
    // Without a full painter there is nothing to compare, so this text is returned as the failure.
    if (!game.paintTable)
        return QStringLiteral("the game has no full painter");
    // The keeper is built before the fill, so its restore at the end undoes both the fill and the
    // fresh paint.
    const TTableKeeper live(game);
    const std::vector<TShownPicture> pictures = ShownPictures();
    std::vector<QImage> shown;
    for (const TShownPicture& p : pictures) {
        // The copy shares data with the canvas image until the fill below writes to it, so the
        // copy keeps what was shown.
        shown.push_back(p.control->canvas().image());
        // What the painter leaves unpainted shows as this colour.
        p.control->canvas().image().fill(qRgb(0xFF, 0x00, 0xFF));
    }
    // Any pixel the painter leaves untouched stays magenta and differs from the copy, unless the
    // live picture held magenta there.
    game.paintTable();
    QString verdict;
    // The loop stops at the first differing picture, so the report names only that one, and only
    // its two images are saved.
    for (std::size_t i = 0; i < pictures.size() && verdict.isEmpty(); ++i) {
        const QImage& fresh = pictures[i].control->canvas().image();
        if (const QRect r = Difference(shown[i], fresh); !r.isEmpty()) {
            verdict = QStringLiteral("the painted table does not match the state: %1 differs from a fresh paint in "
                                     "x %2..%3, y %4..%5 (window size %6)")
                          .arg(QLatin1String(pictures[i].name))
                          .arg(r.left())
                          .arg(r.right())
                          .arg(r.top())
                          .arg(r.bottom())
                          .arg(Settings::WindowSize);
            // Each failing check overwrites live.png and fresh.png in that folder.
            if (const QByteArray dir = qgetenv("VARDELIN_SOAK_PAINT_DIR"); !dir.isEmpty()) {
                shown[i].save(QString::fromLocal8Bit(dir) + QStringLiteral("/live.png"));
                fresh.save(QString::fromLocal8Bit(dir) + QStringLiteral("/fresh.png"));
            }
        }
    }
    live.restore();
    return verdict;
}

void ExpectPaintedTableMatchesState(int group, int game, const char* name, std::uint32_t seed,
                                    const char* binary, const std::function<TSoakGame()>& describe)
{
    // The replay command names this test by the group's binary and the game's name, so a failure
    // can be rerun alone.
    const TSoakOptions options = PaintCheckOptions(
        game, seed, 3000,
        QStringLiteral("bin/%1 --gtest_filter='*Soak*PaintedTableMatchesState*/%2'")
            .arg(QLatin1String(binary), QLatin1String(name)));
    // The current game and group are set before describe() runs, because the description reads
    // them.
    GameState::CurrentGameId = game;
    GameState::CurrentGroup = group;
    const TSoakResult r = RunSoak(options, describe());
    // ASSERT_TRUE returns from this function on failure, so coverage is checked only after a
    // passing run.
    ASSERT_TRUE(r.ok) << r.failure.toStdString();
    ExpectRunCoverage(options, r);
    ExpectPaintCoverage(options, r);
}

} // namespace soak
