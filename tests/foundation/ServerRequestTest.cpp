// The rules every server request shares: how a reply's frames, fields and numbers are
// read, how status words are found, the two number formats, and what goes on the wire
// (body forms, user agent, the read time-out the list reads leave behind).
#include "foundation/ServerRequest.h"
#include "platform/Cp1251.h"
#include "platform/Http.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ServerRequest;

// Converts UTF-8 literals to QString so the Cyrillic test text, such as "Иван" and "Москва",
// arrives as the intended characters rather than as raw bytes.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// Each case gives the closer to search for, whether a frame is expected, and the expected frame;
// in "head$1 2*tail$" with '*', the frame starts after the first '$' and stops at the '*', giving
// "1 2".
TEST(ServerReplyFrames, FirstFrameEndsAtItsCloserOrBeforeTheLastCharacter)
{
    struct Case {
        const char* reply;
        char close;
        bool found;
        const char* frame;
    };
    const Case cases[] = {
        {"$ok$", '$', true, "ok"},
        {"$", '$', false, ""},               // a lone "$" is the last character
        {"abc$", '$', false, ""},
        {"", '$', false, ""},
        {"$a b", '$', true, "a "},           // no closer: the last character is lost
        {"head$1 2*tail$", '*', true, "1 2"},
        {"x$$y", '$', true, ""},             // an empty frame
        {"$a$b$", '$', true, "a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        QString frame;
        EXPECT_EQ(FirstFrame(T(c.reply), QLatin1Char(c.close), frame), c.found);
        // The frame is checked only on success, since the test does not pin what FirstFrame leaves
        // in it on failure.
        if (c.found) {
            EXPECT_EQ(frame, T(c.frame));
        }
    }
}

TEST(ServerReplyFrames, EveryDollarOpensARowUpToTheLimit)
{
    // Text before the first '$' is dropped and the limit of 10 exceeds the three rows; in the next
    // line a limit of 2 stops the read even though a third row exists.
    EXPECT_EQ(Frames(T("junk$1 a*$2 b*$3 c*"), QLatin1Char('*'), 10), (QStringList{T("1 a"), T("2 b"), T("3 c")}));
    EXPECT_EQ(Frames(T("$1*$2*$3*"), QLatin1Char('*'), 2), (QStringList{T("1"), T("2")}));
    // A "$" inside a row's text starts a row of its own.
    EXPECT_EQ(Frames(T("$a$b*x"), QLatin1Char('*'), 10), (QStringList{T("a$b"), T("b")}));
    EXPECT_TRUE(Frames(T("no rows"), QLatin1Char('*'), 10).isEmpty());
}

// Fields hands the reader a leading empty entry, so f.value(1) is the row's first field; "1 a"
// splits to {"", "1", "a"} and is accepted, while "bad b" fails toInt and is refused.
TEST(ServerReplyFrames, ARowListReadsPastARowItsReaderRefuses)
{
    QStringList seen;
    // The return value counts refused rows; the limit of 3 keeps "4 d" from ever being offered.
    const int refused = ServerRequest::ReadRowList("$1 a*$bad b*$3 c*$4 d*", QLatin1Char('*'), 3,
                                                   [&](int row, const QStringList& f) {
                                                       seen << QString::number(row) + QLatin1Char(':') + f.value(2);
                                                       bool ok = false;
                                                       f.value(1).toInt(&ok);
                                                       return ok;
                                                   });
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("1:a"), QStringLiteral("2:b"), QStringLiteral("3:c")}))
        << "every row up to the limit is offered, the refused one included";
}

TEST(ServerReplyFrames, FieldsCountFromOneAndKeepEmptyOnes)
{
    // Fields puts an empty entry at index 0 so that Field counts from one; "a  c" split on ' '
    // yields "a", "", "c" in positions 1 to 3, and both 0 and 4 fall outside.
    const QStringList f = Fields(T("a  c"), QLatin1Char(' '));
    QString v;
    ASSERT_TRUE(Field(f, 1, v));
    EXPECT_EQ(v, T("a"));
    ASSERT_TRUE(Field(f, 2, v));
    EXPECT_EQ(v, QString());
    ASSERT_TRUE(Field(f, 3, v));
    EXPECT_EQ(v, T("c"));
    EXPECT_FALSE(Field(f, 4, v));
    EXPECT_FALSE(Field(f, 0, v));
    // "a " has two fields, the second empty; "~" separates the contact profile.
    EXPECT_EQ(Fields(T("a "), QLatin1Char(' ')).size(), 3);
    EXPECT_EQ(Fields(T("x y~z"), QLatin1Char('~')), (QStringList{QString(), T("x y"), T("z")}));
}

TEST(ServerReplyNumbers, StrictIntegersOnly)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    // The minimum is written as -2147483647 - 1 because the literal 2147483648 does not fit in int
    // before it is negated.
    const Case cases[] = {
        {"150", true, 150},      {"-7", true, -7},     {"+3", true, 3},         {"0", true, 0},
        {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0}, {"", false, 0},      {"-", false, 0},         {"12a", false, 0},
        {" 1", false, 0},        {"1.5", false, 0},    {"99999999999999999999", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The sentinel 12345 shows whether StrictInt wrote to the target on a failed conversion.
        int v = 12345;
        EXPECT_EQ(StrictInt(T(c.text), v), c.ok);
        EXPECT_EQ(v, c.ok ? c.value : 12345) << "a failed conversion leaves the target alone";
    }
}

// The number is read between the last '$' that comes before the final character and that final
// character; "$12" yields "1", "$7" leaves nothing to read and fails, and negative or overflowing
// text fails.
TEST(ServerReplyNumbers, NumberAfterTheLastDollar)
{
    struct Case {
        const char* reply;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"$7$", true, 7},
        {"$12", true, 1},          // the last character never counts
        {"$12*", true, 12},
        {"$*", false, 0},
        {"$7", false, 0},
        {"$x$", false, 0},
        {"7", false, 0},
        {"$42#", true, 42},
        {"$5$ and $9#", true, 9},
        {"$5*$#", false, 0},       // the last "$" decides, an earlier number is not tried
        {"$-3#", false, 0},
        {"$99999999999#", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // v is only compared on success, since nothing is required of it after a failure.
        int v = -1;
        EXPECT_EQ(NumberAfterLastDollar(T(c.reply), v), c.ok);
        if (c.ok) {
            EXPECT_EQ(v, c.value);
        }
    }
}

TEST(ServerReplyStatus, WholeWordsOutsideTheDataFrame)
{
    struct Case {
        const char* reply;
        const char* word;
        char dataClose;   // 0: the reply carries no data
        bool found;
    };
    const Case cases[] = {
        {"ok", "ok", 0, true},
        {"$ok#", "ok", 0, true},
        {"saved: ok.", "ok", 0, true},
        {"token", "ok", 0, false},            // inside a longer word
        {"OK", "ok", 0, false},
        {"no", "no", '$', true},
        {"No", "no", '$', false},
        {"not found", "no", '$', false},
        {"no$Moscow$", "no", '$', true},
        {"$Snowdon no@mail.ru$", "no", '$', false},   // data is never a status
        {"$Moscow$ no", "no", '$', true},
        {"ok is", "is", 0, true},
        {"this", "is", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // A null QChar tells HasStatusWord that no data frame is to be excluded, so "$ok#" is
        // searched whole and '$' and '#' act as boundaries.
        EXPECT_EQ(HasStatusWord(T(c.reply), c.word, c.dataClose ? QChar(QLatin1Char(c.dataClose)) : QChar()), c.found);
    }
}

// Either '.' or ',' is taken as the decimal point and surrounding spaces are ignored; empty text
// returns the default 9.75 with ok set true, while unreadable text returns the default with ok
// false.
TEST(ServerNumberFormats, LooseFloatAcceptsAnyDecimalPoint)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"12.5", true, 12.5}, {"12,5", true, 12.5}, {"1e5", true, 1.5}, {"-3", true, -3},
        {"45.5", true, 45.5}, {" 7 ", true, 7},     {"", true, 9.75},   {"1.2.3", false, 9.75},
        {"abc", false, 9.75}, {"-", false, 9.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // ok starts at the opposite of the expected flag, so the check proves StrToFloatLoose
        // actually set it.
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(StrToFloatLoose(T(c.text), 9.75, ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
}

// The output always uses a dot and never an exponent; magnitudes as small as 0.000004 print as "0"
// without a sign, and 0.1 + 0.2, which is 0.30000000000000004 in binary floating point, rounds to
// "0.3".
TEST(ServerNumberFormats, DotStrUsesADotAndDropsTinyValues)
{
    EXPECT_EQ(FloatToDotStr(0.000004), T("0"));
    EXPECT_EQ(FloatToDotStr(-0.000004), T("0"));
    EXPECT_EQ(FloatToDotStr(0), T("0"));
    EXPECT_EQ(FloatToDotStr(12.25), T("12.25"));
    EXPECT_EQ(FloatToDotStr(-3.5), T("-3.5"));
    EXPECT_EQ(FloatToDotStr(25.2), T("25.2"));
    EXPECT_EQ(FloatToDotStr(0.1 + 0.2), T("0.3")) << "fifteen significant digits";
    EXPECT_EQ(FloatToDotStr(100), T("100"));
    // What goes out reads back.
    bool ok = false;
    // A value written by FloatToDotStr must read back through the loose parser with ok set.
    EXPECT_DOUBLE_EQ(StrToFloatLoose(FloatToDotStr(50.1), 0, ok), 50.1);
    EXPECT_TRUE(ok);
}

TEST(ServerStringBody, ValuesGoOutInCodePage1251WithoutTheirMeaningChanged)
{
    // Pairs are joined with '&' and values converted to code page 1251; only '&', '+' and '%' are
    // percent-encoded, while spaces, '=', '/' and the apostrophe stay as they are, integers are
    // written in decimal, and raw appends its bytes with no separator.
    StringBody body;
    body.add(T("nick"), T("Иван"))
        .add(T("city"), T("St. Peter's/№"))
        .add(T("pw"), T("a&b=c+d%e"))
        .add(T("R04"), -25)
        .raw("*");
    // The expected bytes come from the same cp1251 converter, so the test does not depend on the
    // byte values of the Cyrillic letters.
    QByteArray expected = "nick=" + platform::cp1251::fromUnicode(T("Иван")) + "&city=St. Peter's/" +
                          platform::cp1251::fromUnicode(T("№")) + "&pw=a%26b=c%2Bd%25e&R04=-25*";
    EXPECT_EQ(body.bytes(), expected);
}

// Records what goes to the transport and answers with a fixed reply.
struct RecordingTransport : platform::HttpTransport {
    std::vector<platform::HttpRequest> requests;
    // The default reply is a successful 200 with body "ok", so every post in the test succeeds
    // without a network.
    platform::HttpResult reply{true, 200, "ok", {}};
    // Keeps a copy of each request so the test can inspect method, headers, body and time-out
    // after the calls.
    platform::HttpResult perform(const platform::HttpRequest& r) override
    {
        requests.push_back(r);
        return reply;
    }
};

// ReadTimeoutMs is shared state that tests change, so it is reset before and after each test, and
// the transport hook is cleared because the recording transport is a local that dies with the
// test.
class ServerPostTest : public ::testing::Test {
protected:
    void SetUp() override { ReadTimeoutMs = platform::HttpDefaultTimeoutMs; }
    void TearDown() override
    {
        platform::setHttpTransportForTest(nullptr);
        ReadTimeoutMs = platform::HttpDefaultTimeoutMs;
    }
};

TEST_F(ServerPostTest, BothFormsCarryTheMarkerAndTheSharedTimeOut)
{
    RecordingTransport t;
    platform::setHttpTransportForTest(&t);
    // PostList encodes the pairs itself, turning the space into %20 and '&' into %26, whereas
    // PostString sends its body unchanged.
    PostList(T("http://h/a"), {{T("nick"), T("a b&c")}, {T("label0"), T("0")}});
    // The time-out is read when a request is made, so the first post carries the default and the
    // second carries the 3000 ms list value.
    ReadTimeoutMs = ListReadTimeoutMs;
    PostString(T("http://h/b"), "x=1");
    ASSERT_EQ(t.requests.size(), 2u);
    for (const auto& r : t.requests) {
        EXPECT_EQ(r.method, platform::HttpRequest::Method::Post);
        EXPECT_EQ(r.options.userAgent, QByteArray("QyvOpenRelays"));
        EXPECT_EQ(r.contentType, QByteArray("application/x-www-form-urlencoded"));
    }
    EXPECT_EQ(t.requests[0].body, QByteArray("nick=a%20b%26c&label0=0"));
    EXPECT_EQ(t.requests[0].options.timeoutMs, platform::HttpDefaultTimeoutMs);
    EXPECT_EQ(t.requests[1].body, QByteArray("x=1"));
    EXPECT_EQ(t.requests[1].options.timeoutMs, 3000);
}

TEST_F(ServerPostTest, ReplyIsReadAsCodePage1251)
{
    // A real loopback server is used instead of the recording transport, so the CP1251 decoding of
    // the reply body is tested end to end.
    testsupport::LoopbackServer server;
    ASSERT_TRUE(server.isListening());
    server.setPage("/acc", "$" + platform::cp1251::fromUnicode(T("Москва")) + "$");
    const Reply r = PostString(server.url(T("/acc")), "a=1");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.text, T("$Москва$"));
}

TEST_F(ServerPostTest, EveryFailureIsAFlagNeverAnException)
{
    testsupport::LoopbackServer server;
    ASSERT_TRUE(server.isListening());
    server.setPage("/slow", "$ok$");
    // The 1500 ms delay exceeds the 200 ms read time-out set below, the 500 status fails despite a
    // valid body, and the closed connection gives no reply.
    server.setDelay("/slow", 1500);
    server.setPage("/err", "$ok$", "text/html", 500);
    server.setPage("/cut", "$ok$");
    server.setFailure("/cut", testsupport::LoopbackServer::Failure::CloseConnection);
    // A short time-out keeps the slow case fast while still failing it.
    ReadTimeoutMs = 200;
    for (const char* path : {"/slow", "/err", "/cut"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(PostString(server.url(T(path)), "a=1").ok);
        EXPECT_FALSE(PostList(server.url(T(path)), {{T("a"), T("1")}}).ok);
    }
    // The URL is kept before stopping the server, so the same address now refuses the connection.
    const QString refused = server.url(T("/err"));
    server.stop();
    EXPECT_FALSE(PostString(refused, "a=1").ok);
    // Malformed and empty addresses also come back as a reply with ok false rather than throwing.
    EXPECT_FALSE(PostString(T("not an address"), "a=1").ok);
    EXPECT_FALSE(PostString(QString(), "a=1").ok);
}

} // namespace
