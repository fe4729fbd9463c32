/*
 * Paints the top-ten tab as an eleven-row table: a heading row over ten member rows read from
 * AccountTopTen. The refresh button rereads the table from the account service. AccountTopTenRead,
 * declared in AccountTabParts, records whether the last read succeeded. That flag alone decides
 * whether member rows show data or "No Connect".
 */
#include "online/AccountTabTopTen.h"

#include "foundation/AccountClient.h"
#include "foundation/DrawHelpers.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "foundation/TextsOnline.h"
#include "online/Countries.h"
#include "online/Qyv_UAccC.h"
#include "platform/PictureControl.h"

using namespace Online;
using namespace FAcc1::Tab;

namespace FAcc1 {

TopTenTab::TopTenTab() : AccountTab(3)
{
    ButtonRef3 = TabButton(this, 325, 400, 54, 45, true);
    ButtonRef3->setObjectName(QStringLiteral("ButtonRef3"));
    connect(ButtonRef3, &QPushButton::clicked, this, [this] { ButtonRef3Click(); });
}

void TopTenTab::PaintTopTenTab()
{
    TabBackground(*ImageN);
    platform::Canvas& c = ImageN->canvas();
    UseFont(c, 36);
    Shadow(c, Texts::Tx(Texts::TxtTopTenRated), 10, 692, 10, Yellow, 'c');
    // The seven borders make six cells: number, nick, country, sex, city and rating. The same list
    // is passed to OutlineCells below.
    const int borders[7] = {10, 50, 250, 300, 350, 550, 692};
    const QString header[6] = {QString(QChar(0x2116)), Texts::Tx(Texts::TxtNick), QStringLiteral("C"),
                               Texts::Tx(Texts::TxtSex), Texts::Tx(Texts::TxtCity), Texts::Tx(Texts::TxtRating)};
    for (int r = 0; r <= 10; ++r) {
        const int y1 = 60 + 30 * r;
        // Rows are 30 high from y 60, the last ending at 390. The heading row is red, then odd
        // rows are green and even rows yellow.
        Band(c, r == 0 ? BandRed : (r % 2 == 1 ? BandGreen : BandYellow), 10, y1, 692, y1 + 30);
        OutlineCells(c, {10, 50, 250, 300, 350, 550, 692}, y1, y1 + 30);
        UseFont(c, 20);
        const int y = 65 + 30 * r;
        if (r == 0) {
            for (int k = 0; k < 6; ++k) {
                // A long heading ("Geschlecht" over the sex column) steps down to its cell.
                UseFont(c, 20);
                // The font is reset before each heading, so one shrunk heading does not carry into
                // the next cell. The fit width is the cell less 4, for example 46 for the sex cell
                // 300..350.
                DrawHelpers::ShrinkFontToFit(header[k], borders[k + 1] - borders[k] - 4, 8, c);
                Shadow(c, header[k], borders[k], borders[k + 1], y, Red, 'c');
            }
            UseFont(c, 20);
            continue;
        }
        // Without a successful read, each member row shows "No Connect" in the nick cell and
        // nothing else.
        if (!AccountTopTenRead) {
            Shadow(c, QStringLiteral("No Connect"), 50, 250, y, Red, 'c');
            continue;
        }
        // Rows 1..10 index AccountTopTen directly, so this loop never reads element 0.
        const TQyvTop10& row = AccountTopTen[r];
        // A row with an empty nick is left blank.
        if (row.Nick.isEmpty())
            continue;
        Shadow(c, QString::number(r) + QLatin1Char('.'), 10, 50, y, Red, 'c');
        Shadow(c, row.Nick, 55, 0, y, Red, 'l');
        DrawCountryFlag(row.Country, 268, 70 + 30 * r, c);
        DrawSexIcon(QString(row.Sex), 318, 68 + 30 * r, c);
        Shadow(c, row.City, 355, 0, y, Red, 'l');
        QString rating;
        FormatRatingText(rating, row.Rating);
        Shadow(c, rating, 0, 687, y, Red, 'r');
    }
    PlatformPictures(c);
    ImageN->invalidate();
}

void TopTenTab::ButtonRef3Click()
{
    ClickSound();
    bool ok = false;
    // The read runs even when offline; its success flag alone decides what the next paint shows.
    ServerTopTen(ServiceAddress(), Settings::ServerGameCode, ok, AccountTopTen);
    AccountTopTenRead = ok;
    PaintTopTenTab();
}

} // namespace FAcc1
