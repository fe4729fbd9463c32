/*
 * Loads the current player's round state into GameState before a new deal. A new or account player
 * takes it from the account game; club slots 1..5 take it by reading and removing that member's
 * line from the club file. BeginRoundPlayer clears the round counters, calls TakeRoundPlayer and
 * returns to the menu on failure. RoundClubEntry later builds the line written back from the name,
 * the rounds, the new total score and the coded password.
 */
#include "foundation/RoundPlayer.h"

#include "foundation/AccountClient.h"
#include "foundation/Celebration.h"
#include "foundation/ClubFile.h"
#include "foundation/ClubPlayer.h"
#include "foundation/EmptyTable.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/Texts.h"
#include "platform/Cp1251.h"
#include "platform/Presenter.h"

namespace GameState {

using namespace ClubPlayer;

namespace {

// Blanks put after a shorter name; a longer one stays whole.
QString padRight(const QString& s, int width)
{
    return s.leftJustified(width, QLatin1Char(' '));
}

} // namespace

bool TakeRoundPlayer()
{
    const Online::TQyvGame& game = Online::AccountGame;
    // A new player, or an account player with no finished rounds, starts at round 1 with score 0.
    if (PlayerSlot == 6 || (PlayerSlot == 7 && game.KonL == 0)) {
        PlayerScore = 0;
        PlayerRounds = 1;
        if (PlayerSlot == 7)
            CurrentPlayerName = padRight(Online::AccountUser.Nick, ClubFile::ClubNameLength);
        return true;
    }
    if (PlayerSlot == 7) {
        CurrentPlayerName = padRight(Online::AccountUser.Nick, ClubFile::ClubNameLength);
        // Account example: KonL 4 and Score 1200 give "  4", "  1200" and a PlayerRounds of 5.
        ClubRoundsText = QString::number(game.KonL).rightJustified(3, QLatin1Char(' '));
        ClubScoreText = QString::number(game.Score).rightJustified(6, QLatin1Char(' '));
        PlayerRounds = game.KonL + 1;
        PlayerScore = game.Score;
        return true;
    }
    if (PlayerSlot < 1 || PlayerSlot > ClubFile::ClubEntryCount)
        return false;
    const int gameNumber = GameTables::GameSlotOf(CurrentGameId);
    ClubFile::ClubLines lines;
    if (gameNumber < 1 || !ClubFile::ReadClubLinesOrReport(ClubFile::ClubFileName, lines))
        return false;
    // The line for slot s of game g is at (g-1)*ClubBlockLines + s-1, and a missing line reads as
    // empty. Padding makes every field below read as blanks rather than being cut short: name
    // 0–19, rounds 30–32, score 34–39, password 40–54.
    const QByteArray line = lines.value((gameNumber - 1) * ClubFile::ClubBlockLines + PlayerSlot - 1)
                                .leftJustified(ClubFile::ClubEntryLength, ' ');
    CurrentPlayerName = platform::cp1251::toUnicode(line.left(20));
    ClubPassword = platform::cp1251::toUnicode(line.mid(40, 15));
    ClubRoundsText = platform::cp1251::toUnicode(line.mid(30, 3));
    ClubScoreText = platform::cp1251::toUnicode(line.mid(34, 6));
    PlayerRounds = ClubFile::ClubNumber(line.mid(30, 3));
    PlayerScore = ClubFile::ClubNumber(line.mid(34, 6));
    // The entry leaves the file now, and a failed deletion stops the deal.
    if (!ClubFile::DeleteClubEntry(ClubFile::ClubFileName, PlayerSlot, gameNumber))
        return false;
    ++PlayerRounds;
    return true;
}

QString RoundClubEntry()
{
    return ClubFile::ComposeClubEntry(CurrentPlayerName, PlayerRounds, NewTotalScore, ClubPasswordCoded);
}

bool BeginRoundPlayer()
{
    PassCount = 0;
    WorldPlace = 0;
    NewTotalScore = 0;
    if (TakeRoundPlayer()) {
        // The last game's balloons must not fly over the new deal, whatever way led here.
        Celebration::StopWinBalloons();
        return true;
    }
    ReturnToMenu();
    return false;
}

} // namespace GameState
