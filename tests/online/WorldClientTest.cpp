// The world-rating client against a loopback service: the four bodies, the rows and
// numbers read from replies, and the read time-out the list reads leave behind.
#include "foundation/ServerRequest.h"
#include "online/Qyv_UWorldC.h"
#include "platform/Cp1251.h"
#include "support/LoopbackServer.h"
#include "support/OnePageService.h"

#include <gtest/gtest.h>

namespace {

// Reads the literal as UTF-8, so the Cyrillic nick below becomes the intended QString and not
// bytes taken one by one.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// One reply row: '$' opens it, spaces split place, a second number, score, nick, country, city and
// the four R fields, and '*' closes it. The second number, 77, turns up in none of the fields the
// checks read, and RID stays 0.
const QByteArray BobRow = "$1 77 350 Bob 1-001 Moscow M 4.0 # #*";

// Serves the one page /wt.php. reply() sets the body it answers with, and lastBody() is compared
// with what the client should have posted.
class WorldClientTest : public testsupport::OnePageService {
protected:
    WorldClientTest() : OnePageService("/wt.php") {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OnePageService::SetUp());
        // The read time-out is static and the list reads leave it at 3000. It is put back to the
        // default before and after each test, so one test's reads cannot shorten another's.
        ServerRequest::ReadTimeoutMs = platform::HttpDefaultTimeoutMs;
    }
    void TearDown() override { ServerRequest::ReadTimeoutMs = platform::HttpDefaultTimeoutMs; }
};

TEST_F(WorldClientTest, TopTenRowFieldsAndPreparedRows)
{
    // Text before the first '$' is skipped, so the banner does not spoil the first row.
    reply("banner " + BobRow);
    Online::TQyvRecords rows;
    bool ok = false;
    Online::ReadWorldTopTen(address(), 431, ok, rows);
    EXPECT_EQ(lastBody(), QByteArray("gid=431"));
    ASSERT_TRUE(ok);
    // Rows are numbered by place from 1, and the list holds ten of them.
    const Online::TQyvRecord& r = rows[1];
    EXPECT_EQ(r.Place, 1);
    EXPECT_EQ(r.Score, 350);
    EXPECT_EQ(r.Nick, T("Bob"));
    EXPECT_EQ(r.Country, T("1-001"));
    EXPECT_EQ(r.City, T("Moscow"));
    EXPECT_EQ(r.R07, T("M"));
    EXPECT_EQ(r.R08, T("4.0"));
    EXPECT_EQ(r.R09, T("#"));
    EXPECT_EQ(r.R10, T("#"));
    EXPECT_EQ(r.GID, 431);
    EXPECT_EQ(r.RID, 0);
    // Rows the reply did not fill keep their prepared values: nick "#", R10 "#*" and the asked
    // game id. Later checks rely on that nick to tell an empty row from a read one.
    for (int i = 2; i <= 10; ++i) {
        EXPECT_EQ(rows[i].Nick, T("#")) << i;
        EXPECT_EQ(rows[i].R10, T("#*"));
        EXPECT_EQ(rows[i].GID, 431);
    }
}

TEST_F(WorldClientTest, RowListEdges)
{
    struct Case {
        const char* name;
        QByteArray reply;
        bool ok;
        int filledRows;
        const char* lastR10;   // R10 of the last filled row
    };
    // Twelve well-formed blocks, places 1 to 12, with scores 99 down to 88. Only ten are kept, and
    // row 10 still shows R10 "x".
    QByteArray twelve;
    for (int i = 1; i <= 12; ++i)
        twelve += "$" + QByteArray::number(i) + " 0 " + QByteArray::number(100 - i) + " N c C M 4.0 # x*";
    const Case cases[] = {
        {"twelve blocks", twelve, true, 10, "x"},
        {"no closing star", "$1 77 350 Bob 1-001 Moscow M 4.0 # #", true, 1, ""},
        {"no rows", "nothing", true, 0, ""},
        // A damaged row stays as prepared and the reading goes on.
        {"second row's place is a word", BobRow + "$first 7 1 X c C M 4.0 # #*", true, 1, "#"},
        {"empty score", "$1 77  Bob c C M 4.0 # #*", true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply(c.reply);
        Online::TQyvRecords rows;
        // Starting from the opposite of the expected value proves that the call writes ok.
        bool ok = !c.ok;
        Online::ReadWorldTopTen(address(), 12, ok, rows);
        EXPECT_EQ(ok, c.ok);
        int filled = 0;
        // A row counts as filled when its nick is no longer the prepared "#".
        for (const auto& r : rows)
            filled += r.Nick != T("#");
        EXPECT_EQ(filled, c.filledRows);
        if (c.filledRows > 0) {
            // In every case the filled rows are the leading ones, so the count is also the index
            // of the last filled row.
            EXPECT_EQ(rows[c.filledRows].R10, T(c.lastR10));
        }
    }
}

TEST_F(WorldClientTest, ADamagedRowCostsOnlyItself)
{
    // A score past 32 bits (an older service's), a place that is a word: those rows stay
    // empty, the rows after them are read at their own places.
    reply(BobRow + "$2 0 2147483648 Ann c C W 4.0 # #*$3 0 12 Cy c C M 4.0 # #*$x 0 9 Di c C W 4.0 # #*"
                   "$5 0 7 Ed c C M 4.0 # #*");
    Online::TQyvRecords rows;
    bool ok = false;
    Online::ReadWorldTopTen(address(), 12, ok, rows);
    EXPECT_TRUE(ok);
    // Row 2 fails on 2147483648, one past the largest 32-bit int, and row 4 fails on the place
    // "x". Cy and Ed still land at their own places 3 and 5, and row 6 was never sent.
    const QStringList nicks{rows[1].Nick, rows[2].Nick, rows[3].Nick, rows[4].Nick, rows[5].Nick, rows[6].Nick};
    EXPECT_EQ(nicks, (QStringList{T("Bob"), T("#"), T("Cy"), T("#"), T("Ed"), T("#")}));
    EXPECT_EQ(rows[3].Place, 3);
    EXPECT_EQ(rows[5].Score, 7);
    // The damaged row keeps its prepared game id.
    EXPECT_EQ(rows[2].GID, 12);
}

TEST_F(WorldClientTest, NeighboursPostNickAndCityAsOneString)
{
    reply(BobRow);
    Online::TQyvRecords rows;
    bool ok = false;
    // The nick goes out as windows-1251 bytes. The city is percent-encoded, so its '&' becomes %26
    // and cannot split the form body.
    Online::ReadWorldNeighbours(address(), 303, T("Пётр"), T("A&B"), ok, rows);
    EXPECT_EQ(lastBody(), "gid=303&nick=" + platform::cp1251::fromUnicode(T("Пётр")) + "&city=A%26B");
    EXPECT_EQ(server.requests().last().header("content-type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(rows[1].Score, 350);
}

TEST_F(WorldClientTest, CountReadsTheNumberAfterTheLastDollar)
{
    struct Case {
        const char* reply;
        bool ok;
        int count;
    };
    // '$42#' gives 42. '$42' without the '#' still succeeds but gives 4. A reply with no '$', an
    // empty number or a negative one fails with 0.
    for (const Case& c : {Case{"$42#", true, 42}, Case{"$42", true, 4}, Case{"42#", false, 0}, Case{"$#", false, 0},
                          Case{"$-5#", false, 0}}) {
        SCOPED_TRACE(c.reply);
        reply(c.reply);
        bool ok = !c.ok;
        EXPECT_EQ(Online::ReadWorldCount(address(), -7, ok), c.count);
        EXPECT_EQ(ok, c.ok);
    }
    // The id is posted as rgid unchanged, even when negative. All five calls post the same body,
    // so only the last one is checked.
    EXPECT_EQ(lastBody(), QByteArray("rgid=-7"));
}

TEST_F(WorldClientTest, SubmitBodyEndsWithAStarAndThePlaceComesBack)
{
    reply("$3#");
    bool ok = false;
    const int place = Online::SubmitWorldResult(address(), T("Ann"), T("Omsk"), T("2-014"), T("W"), -15, 431,
                                                T("#"), T("#"), ok);
    // R8 goes out as 4.0 though no argument carries it, and a '*' follows R10.
    EXPECT_EQ(lastBody(), QByteArray("gid=431&nick=Ann&city=Omsk&country=2-014&score=-15&R7=W&R8=4.0&R9=#&R10=#*"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(place, 3);

    struct Case {
        const char* reply;
        bool ok;
        int place;
    };
    // The place comes from the last '$': '$5# then $8#' gives 8. An empty number there, or no '$'
    // at all, fails with -1.
    for (const Case& c : {Case{"$5# then $8#", true, 8}, Case{"$5# then $#", false, -1}, Case{"saved", false, -1}}) {
        SCOPED_TRACE(c.reply);
        reply(c.reply);
        EXPECT_EQ(Online::SubmitWorldResult(address(), T("Ann"), T("Omsk"), T("2-014"), T("W"), 1, 431, T("#"),
                                            T("#"), ok),
                  c.place);
        EXPECT_EQ(ok, c.ok);
    }
    // An HTTP 500 answer fails with 0 rather than -1, even though its body would read as place 3.
    server.setPage("/wt.php", "$3#", "text/html", 500);
    EXPECT_EQ(Online::SubmitWorldResult(address(), T("Ann"), T("Omsk"), T("2-014"), T("W"), 1, 431, T("#"), T("#"), ok),
              0);
    EXPECT_FALSE(ok);
}

TEST_F(WorldClientTest, ListReadsLeaveTheShortTimeOutForEveryLaterRequest)
{
    reply("$1#");
    bool ok = false;
    Online::ReadWorldCount(address(), 431, ok);
    EXPECT_EQ(ServerRequest::ReadTimeoutMs, platform::HttpDefaultTimeoutMs) << "the count sets none";
    Online::TQyvRecords rows;
    Online::ReadWorldTopTen(address(), 431, ok, rows);
    // The top-ten read leaves 3000 ms behind after it returns. The neighbours read does the same
    // once the time-out has been reset.
    EXPECT_EQ(ServerRequest::ReadTimeoutMs, 3000);
    ServerRequest::ReadTimeoutMs = platform::HttpDefaultTimeoutMs;
    Online::ReadWorldNeighbours(address(), 431, T("a"), T("b"), ok, rows);
    EXPECT_EQ(ServerRequest::ReadTimeoutMs, 3000);
}

TEST_F(WorldClientTest, UnreachableServiceFailsQuietly)
{
    const QString gone = stoppedAddress();
    bool ok = true;
    Online::TQyvRecords rows;
    // The stale nick shows that the rows are prepared again even when nothing answers.
    rows[1].Nick = T("stale");
    Online::ReadWorldTopTen(gone, 431, ok, rows);
    EXPECT_FALSE(ok);
    EXPECT_EQ(rows[1].Nick, T("#"));
    ok = true;
    // Count and submit both return 0 and clear ok when the service cannot be reached.
    EXPECT_EQ(Online::ReadWorldCount(gone, 431, ok), 0);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(Online::SubmitWorldResult(gone, T("a"), T("b"), T("c"), T("M"), 1, 431, T("#"), T("#"), ok), 0);
    EXPECT_FALSE(ok);
}

} // namespace
