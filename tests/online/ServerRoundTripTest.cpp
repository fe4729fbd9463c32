// The clients against the protocol server: records filled field by field from its
// replies, and every failure the server can be made to produce.
#include "online/Qyv_UAccC.h"
#include "online/Qyv_UStatC.h"
#include "online/Qyv_UWorldC.h"
#include "support/OnlineServerFixture.h"

#include <gtest/gtest.h>

namespace {

using VardelinServer::Fault;
using VardelinServer::Kind;

class ServerRoundTripTest : public testsupport::OnlineServerFixture {
protected:
    // Builds a full registration record with the same password for every member; the two country
    // fields vary so an empty first country is exercised too.
    static Online::TQyvUser member(const QString& nick, const QString& country1, const QString& country2)
    {
        Online::TQyvUser u;
        u.Nick = nick;
        u.Pw = QStringLiteral("secret");
        u.City = QStringLiteral("Moscow");
        u.Country1 = country1;
        u.Country2 = country2;
        u.Sex = QLatin1Char('W');
        u.EMail = QStringLiteral("ann@mail.ru");
        u.DateR = QStringLiteral("05.06.2024");
        u.R01 = u.R02 = u.R03 = QStringLiteral("xxx");
        return u;
    }
    // Posts a game-save body by hand, bypassing ServerSaveGame, so kon and ses reach the server
    // exactly as given; a failed ASSERT here ends only this helper.
    void saveRaw(const QByteArray& kon, const QByteArray& ses)
    {
        const QByteArray body = "nick=Ann&pw=secret&sol431kon=" + kon + "&sol431best=0&sol431rating=1&sol431ses=" +
                                ses + "&sol431konl=0&sol431score=0&sol431R1=0&sol431R2=#";
        ASSERT_EQ(platform::httpPostRaw(account(), body, "application/x-www-form-urlencoded").body, QByteArray("ok"));
    }
};

TEST_F(ServerRoundTripTest, AccountRequestsFillTheirRecords)
{
    // Register returns 0 for a new nick and 1 for a nick already taken; a member with an empty
    // first country registers too.
    EXPECT_EQ(Online::ServerRegister(account(), member(QStringLiteral("Ann"), QStringLiteral("Russia"), QStringLiteral("1-001"))), 0);
    EXPECT_EQ(Online::ServerRegister(account(), member(QStringLiteral("Ann"), QStringLiteral("Russia"), QStringLiteral("1-001"))), 1);
    EXPECT_EQ(Online::ServerRegister(account(), member(QStringLiteral("Kofi"), QString(), QStringLiteral("6-012"))), 0);

    bool ok = false;
    Online::TQyvUser u;
    // Login reports success through ok and fills the record field by field, with R04 read back as
    // 0 for a new member.
    Online::ServerLogin(account(), QStringLiteral("Ann"), QStringLiteral("secret"), ok, u);
    ASSERT_TRUE(ok);
    EXPECT_EQ(u.City, QStringLiteral("Moscow"));
    EXPECT_EQ(u.Country1, QStringLiteral("Russia"));
    EXPECT_EQ(u.Country2, QStringLiteral("1-001"));
    EXPECT_EQ(u.Sex, QLatin1Char('W'));
    EXPECT_EQ(u.EMail, QStringLiteral("ann@mail.ru"));
    EXPECT_EQ(u.DateR, QStringLiteral("05.06.2024"));
    EXPECT_EQ(u.R03, QStringLiteral("xxx"));
    EXPECT_EQ(u.R04, 0);
    Online::ServerLogin(account(), QStringLiteral("Kofi"), QStringLiteral("secret"), ok, u);
    ASSERT_TRUE(ok);
    EXPECT_EQ(u.Country1, QString());
    EXPECT_EQ(u.Country2, QStringLiteral("6-012"));
    // A wrong password sets ok to false.
    Online::ServerLogin(account(), QStringLiteral("Ann"), QStringLiteral("wrong"), ok, u);
    EXPECT_FALSE(ok);

    // Saving 150 then reading gives 150; saving -151 is refused with false.
    EXPECT_TRUE(Online::ServerSaveBalance(account(), QStringLiteral("Ann"), QStringLiteral("secret"), 150, ok));
    EXPECT_EQ(Online::ServerReadBalance(account(), QStringLiteral("Ann"), ok), 150);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(Online::ServerSaveBalance(account(), QStringLiteral("Ann"), QStringLiteral("secret"), -151, ok));
    // The count is 2, one for each registered member.
    EXPECT_EQ(Online::ServerPlayerCount(account(), ok), 2);

    // Each game field is saved and read back; Rating 45.5 is compared as a double.
    Online::TQyvGame g;
    g.Kon = 3;
    g.Best = 120;
    g.Rating = 45.5;
    g.KonL = 3;
    g.Score = 80;
    ASSERT_TRUE(Online::ServerSaveGame(account(), QStringLiteral("Ann"), QStringLiteral("secret"), QStringLiteral("sol431"), g));
    Online::TQyvGame back;
    Online::ServerReadGame(account(), QStringLiteral("Ann"), QStringLiteral("secret"), QStringLiteral("sol431"), ok, back);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back.Kon, 3);
    EXPECT_EQ(back.Best, 120);
    EXPECT_DOUBLE_EQ(back.Rating, 45.5);
    EXPECT_EQ(back.KonL, 3);
    EXPECT_EQ(back.Score, 80);
    // Rating 50 asked against the single stored 45.5 gives place 1.
    EXPECT_EQ(Online::ServerPlaceForRating(account(), QStringLiteral("sol431"), 50, ok), 1);
    // Row 1 holds the one member with a game record, with the second country and the rating; row 2
    // keeps an empty nick.
    platform::Arr<Online::TQyvTop10, 10> rows;
    Online::ServerTopTen(account(), QStringLiteral("sol431"), ok, rows);
    ASSERT_TRUE(ok);
    EXPECT_EQ(rows[1].Nick, QStringLiteral("Ann"));
    EXPECT_EQ(rows[1].Country, QStringLiteral("1-001"));
    EXPECT_DOUBLE_EQ(rows[1].Rating, 45.5);
    EXPECT_EQ(rows[2].Nick, QString());

    // The text fields of the info record survive a save and a read.
    Online::TInfo14 info;
    info.Name1 = QStringLiteral("Ann");
    info.About = QStringLiteral("I play every day");
    info.YouTube = QStringLiteral("yt");
    ASSERT_TRUE(Online::ServerSaveInfo(account(), QStringLiteral("Ann"), QStringLiteral("secret"), info, ok));
    Online::TInfo14 read;
    Online::ServerReadInfo(account(), QStringLiteral("Ann"), ok, read);
    EXPECT_EQ(read.About, info.About);
    EXPECT_EQ(read.YouTube, info.YouTube);
}

TEST_F(ServerRoundTripTest, WritesProveTheirMemberAndATransferIsOneStep)
{
    Online::TQyvUser rich = member(QStringLiteral("Ann"), QStringLiteral("Russia"), QStringLiteral("1-001"));
    // The registration carries the largest int as R04, yet the new member's balance reads 0, so
    // registration does not set the balance.
    rich.R04 = 2147483647;
    ASSERT_EQ(Online::ServerRegister(account(), rich), 0);
    ASSERT_EQ(Online::ServerRegister(account(), member(QStringLiteral("Kofi"), QString(), QStringLiteral("6-012"))), 0);
    bool ok = false;
    auto balance = [&](const char* nick) { return Online::ServerReadBalance(account(), QLatin1String(nick), ok); };
    EXPECT_EQ(balance("Ann"), 0) << "a new member starts with nothing";

    // Writes with the wrong password are refused and change nothing; the balance is still 0
    // afterwards.
    EXPECT_FALSE(Online::ServerSaveBalance(account(), QStringLiteral("Ann"), QStringLiteral("wrong"), 150, ok));
    Online::TInfo14 info;
    info.About = QStringLiteral("forged");
    EXPECT_FALSE(Online::ServerSaveInfo(account(), QStringLiteral("Ann"), QStringLiteral("wrong"), info, ok));
    EXPECT_EQ(balance("Ann"), 0);
    // The sender starts the transfers with 100.
    ASSERT_TRUE(Online::ServerSaveBalance(account(), QStringLiteral("Ann"), QStringLiteral("secret"), 100, ok));

    using Online::TransferOutcome;
    // Each case is one transfer followed by reading both balances: an unknown nick or the sender
    // itself gives NoSuchMember, 71 against the 70 held gives TooFew, and a wrong password, zero
    // or a negative amount gives Failed, all leaving 70 and 30; the last case moves all 70, giving
    // 0 and 100.
    const struct {
        const char* pw;
        const char* target;
        int amount;
        TransferOutcome outcome;
        int ann, kofi;
    } cases[] = {
        {"secret", "Kofi", 30, TransferOutcome::Done, 70, 30},
        {"secret", "Nobody", 5, TransferOutcome::NoSuchMember, 70, 30},
        {"secret", "Ann", 5, TransferOutcome::NoSuchMember, 70, 30},
        {"secret", "Kofi", 71, TransferOutcome::TooFew, 70, 30},
        {"wrong", "Kofi", 5, TransferOutcome::Failed, 70, 30},
        {"secret", "Kofi", 0, TransferOutcome::Failed, 70, 30},
        {"secret", "Kofi", -5, TransferOutcome::Failed, 70, 30},
        {"secret", "Kofi", 70, TransferOutcome::Done, 0, 100},
    };
    for (const auto& c : cases) {
        // The trace names target, amount and password so a failing case can be told apart.
        SCOPED_TRACE(std::string(c.target) + " " + std::to_string(c.amount) + " " + c.pw);
        EXPECT_EQ(Online::ServerTransfer(account(), QStringLiteral("Ann"), QLatin1String(c.pw), QLatin1String(c.target),
                                         c.amount, ok),
                  c.outcome);
        EXPECT_EQ(balance("Ann"), c.ann);
        EXPECT_EQ(balance("Kofi"), c.kofi);
    }
}

TEST_F(ServerRoundTripTest, WorldAndStatisticsClients)
{
    // World results go to the rating address held in Settings.
    const QString world = Settings::RatingServiceAddress;
    bool ok = false;
    // Each submission returns its place; the second one, with the same score of 300, gets place 2.
    EXPECT_EQ(Online::SubmitWorldResult(world, QStringLiteral("Bob"), QStringLiteral("Oslo"), QStringLiteral("1-035"),
                                        QStringLiteral("M"), 300, 431, QStringLiteral("#"), QStringLiteral("#"), ok), 1);
    EXPECT_EQ(Online::SubmitWorldResult(world, QStringLiteral("Ann"), QStringLiteral("Rome"), QStringLiteral("1-024"),
                                        QStringLiteral("W"), 300, 431, QStringLiteral("#"), QStringLiteral("#"), ok), 2);
    EXPECT_EQ(Online::ReadWorldCount(world, 431, ok), 2);
    Online::TQyvRecords rows;
    // Top-ten rows carry place, city and the R10 field as they were sent.
    Online::ReadWorldTopTen(world, 431, ok, rows);
    ASSERT_TRUE(ok);
    EXPECT_EQ(rows[1].Nick, QStringLiteral("Bob"));
    EXPECT_EQ(rows[2].Place, 2);
    EXPECT_EQ(rows[2].City, QStringLiteral("Rome"));
    EXPECT_EQ(rows[2].R10, QStringLiteral("#"));
    // Neighbours of the second result: row 1 is its place 2, and row 2 carries "#" as nick.
    Online::ReadWorldNeighbours(world, 431, QStringLiteral("Ann"), QStringLiteral("Rome"), ok, rows);
    EXPECT_EQ(rows[1].Place, 2);
    EXPECT_EQ(rows[2].Nick, QStringLiteral("#"));

    // fill(0) makes every other position 0; the 1s at positions 3 and 4 read back in StatX, and
    // the like reads back as Stat3 1 with the nick in Stat4.
    platform::Arr<int, 12> v;
    v.fill(0);
    v[3] = 1;
    v[4] = 1;
    EXPECT_TRUE(Online::SendGameStat12(Settings::StatServiceAddress, 71, v, ok));
    EXPECT_TRUE(Online::SendGameLike(Settings::StatServiceAddress, 71, 1, QStringLiteral("Bob"), ok));
    Online::TQyvStat s;
    Online::GetGameStat(Settings::StatServiceAddress, 71, ok, s);
    ASSERT_TRUE(ok);
    EXPECT_EQ(s.StatX[3], 1);
    EXPECT_EQ(s.StatX[4], 1);
    EXPECT_EQ(s.Stat3, 1);
    EXPECT_EQ(s.Stat4, QStringLiteral("Bob"));
}

TEST_F(ServerRoundTripTest, GameRecordsWithNoRoomLeftAreUnusable)
{
    ASSERT_EQ(Online::ServerRegister(account(), member(QStringLiteral("Ann"), QStringLiteral("Russia"), QStringLiteral("1-001"))), 0);
    // Kon or Ses at the int maximum or at -1 makes ServerReadGame report failure, while 2147483646
    // for both is still accepted.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"2147483647", "0"}, {"-1", "0"}, {"0", "2147483647"}, {"0", "-1"}};
    for (const auto& [kon, ses] : cases) {
        saveRaw(kon, ses);
        // ok starts true so each case proves the read itself cleared it.
        bool ok = true;
        Online::TQyvGame g;
        Online::ServerReadGame(account(), QStringLiteral("Ann"), QStringLiteral("secret"), QStringLiteral("sol431"), ok, g);
        EXPECT_FALSE(ok) << kon.toStdString() << " " << ses.toStdString();
    }
    saveRaw("2147483646", "2147483646");
    bool ok = false;
    Online::TQyvGame g;
    Online::ServerReadGame(account(), QStringLiteral("Ann"), QStringLiteral("secret"), QStringLiteral("sol431"), ok, g);
    EXPECT_TRUE(ok);
}

TEST_F(ServerRoundTripTest, EveryFaultGivesTheFailureValue)
{
    ASSERT_EQ(Online::ServerRegister(account(), member(QStringLiteral("Ann"), QStringLiteral("Russia"), QStringLiteral("1-001"))), 0);
    // A 300 ms read timeout is below the 1500 ms delay fault, so the delayed replies time out.
    ServerRequest::ReadTimeoutMs = 300;
    // Drop, Error500, a 1500 ms Delay and a reply replaced by "ok"; each one is applied to all six
    // request kinds at once.
    const Fault faults[] = {{Fault::Drop, 0, 0, {}}, {Fault::Error500, 0, 0, {}}, {Fault::Delay, 0, 1500, {}},
                            {Fault::Replace, 0, 0, "ok"}};
    for (const Fault& f : faults) {
        server->clearFaults();
        for (Kind k : {Kind::Login, Kind::GameRead, Kind::Place, Kind::BalanceRead, Kind::WorldCount, Kind::StatLike})
            server->addFault(k, f);
        // ok starts true before each call so the check shows the call itself cleared it.
        bool ok = true;
        Online::TQyvUser u;
        Online::ServerLogin(account(), QStringLiteral("Ann"), QStringLiteral("secret"), ok, u);
        // A reply of "ok" alone is a login without a record, which the client accepts.
        if (f.action != Fault::Replace) {
            EXPECT_FALSE(ok) << f.action;
        }
        Online::TQyvGame g;
        ok = true;
        Online::ServerReadGame(account(), QStringLiteral("Ann"), QStringLiteral("secret"), QStringLiteral("sol431"), ok, g);
        EXPECT_FALSE(ok) << f.action;
        // The failure values differ by call: -1 for the place, 0 for the world count, false from
        // the like, and ok cleared for the reads.
        EXPECT_EQ(Online::ServerPlaceForRating(account(), QStringLiteral("sol431"), 5, ok), -1) << f.action;
        Online::ServerReadBalance(account(), QStringLiteral("Ann"), ok);
        EXPECT_FALSE(ok) << f.action;
        EXPECT_EQ(Online::ReadWorldCount(Settings::RatingServiceAddress, 71, ok), 0) << f.action;
        EXPECT_FALSE(Online::SendGameLike(Settings::StatServiceAddress, 71, 1, QStringLiteral("Ann"), ok)) << f.action;
    }
    // A strict number spoiled.
    server->clearFaults();
    // A letter inside one number of an otherwise well-formed game record makes the whole read
    // fail.
    server->addFault(Kind::GameRead, {Fault::Replace, 0, 0, "$3 1x0 45.5 0 3 80 0 #$"});
    bool ok = true;
    Online::TQyvGame g;
    Online::ServerReadGame(account(), QStringLiteral("Ann"), QStringLiteral("secret"), QStringLiteral("sol431"), ok, g);
    EXPECT_FALSE(ok);
}

} // namespace
