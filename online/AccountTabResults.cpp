/*
 * Paints the results tab as nine label and value rows taken from the AccountGame and AccountUser
 * records. A refresh button rereads those records from the service. The values are only as fresh
 * as the last ReadGameAndPlace.
 */
#include "online/AccountTabResults.h"

#include "foundation/AccountClient.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Texts.h"
#include "foundation/TextsOnline.h"
#include "platform/PictureControl.h"

using namespace Online;
using namespace FAcc1::Tab;

namespace FAcc1 {

ResultsTab::ResultsTab() : AccountTab(2)
{
    ButtonRef2 = TabButton(this, 325, 400, 54, 45, true);
    ButtonRef2->setObjectName(QStringLiteral("ButtonRef2"));
    connect(ButtonRef2, &QPushButton::clicked, this, [this] { ButtonRef2Click(); });
}

void ResultsTab::PaintResultsTab()
{
    TabBackground(*ImageN);
    platform::Canvas& c = ImageN->canvas();
    UseFont(c, 36);
    Shadow(c, Texts::Tx(Texts::TxtGamesInformation), 10, 692, 10, Yellow, 'c');
    UseFont(c, 24);
    // Labels and values pair by index. Row 0 is the game name, which needs no connection.
    const Texts::TText* labels[9] = {&Texts::TxtGame,        &Texts::TxtPlayer,       &Texts::TxtRating,
                                     &Texts::TxtPlaceWord,   &Texts::TxtPlayedGames,  &Texts::TxtMyBestScore,
                                     &Texts::TxtPlayedCycles, &Texts::TxtCurrentDeal, &Texts::TxtCurrentScore};
    QString rating;
    FormatRatingText(rating, AccountGame.Rating);
    const QString values[9] = {GameName(),
                               AccountUser.Nick,
                               rating,
                               QString::number(AccountGame.Place),
                               QString::number(AccountGame.Kon),
                               QString::number(AccountGame.Best),
                               QString::number(AccountGame.Sessions),
                               QString::number(AccountGame.KonL),
                               QString::number(AccountGame.Score)};
    // Apart from the game name, a value is shown only with a nick, a loaded record and an online
    // state above 1.
    const bool show = !AccountUser.Nick.isEmpty() && AccountGameLoaded && OnlineState > 1;
    for (int i = 0; i <= 8; ++i) {
        // Rows are 35 high from y 60, so row 8 spans 340..375 with its text at 345. The label cell
        // runs 10..350 and each value is right-aligned at 682.
        const int y1 = 60 + 35 * i;
        Band(c, i % 2 == 0 ? BandYellow : BandRed, 10, y1, 692, y1 + 35);
        OutlineCells(c, {10, 350, 692}, y1, y1 + 35);
        UseFont(c, 24);
        const int y = 65 + 35 * i;
        Shadow(c, Texts::Tx(*labels[i]) + QLatin1Char(':'), 20, 0, y, Red, 'l');
        // When the record is loaded but the member is offline or has no nick, the value cell stays
        // blank; only a record never loaded shows "No Connect".
        if (i == 0 || show)
            Shadow(c, values[i], 0, 682, y, Red, 'r');
        else if (!AccountGameLoaded)
            Shadow(c, QStringLiteral("No Connect"), 350, 692, y, Red, 'c');
    }
    PlatformPictures(c);
    ImageN->invalidate();
}

void ResultsTab::ButtonRef2Click()
{
    ClickSound();
    // Offline the click still plays the sound and repaints from the records already held.
    if (OnlineState > 1)
        ReadGameAndPlace(false);
    PaintResultsTab();
}

} // namespace FAcc1
