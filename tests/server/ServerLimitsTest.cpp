// What the protocol server refuses and how it keeps what it stores: field limits and
// characters, the game ids that exist, the reserved nick, hashed passwords (and plain
// ones of an older database), methods, malformed heads and the bounded request log.
#include "platform/Cp1251.h"
#include "platform/Http.h"
#include "server/Password.h"
#include "support/OnlineServerFixture.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

namespace P = VardelinServer::Paths;

// One raw exchange: the bytes go out as they are, the reply is read until the server
// closes (or the wait ends). The server runs in this thread, so the wait spins events.
QByteArray exchange(quint16 port, const QByteArray& bytes, int waitMs = 3000)
{
    // Connects, writes the bytes unchanged once connected, and collects every chunk that arrives.
    // The loop ends when the server closes, on a socket error, or after waitMs, so a server that
    // never answers costs at most the wait. Unlike the fixture's post, the reply keeps its status
    // line and headers.
    QTcpSocket socket;
    QByteArray reply;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(bytes); });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress::LocalHost, port);
    loop.exec();
    return reply;
}

// The first 12 bytes hold the version and the code: for HTTP/1.1 405 Method Not Allowed they are
// exactly HTTP/1.1 405. The reason phrase and the headers never take part in the comparison.
QByteArray statusLine(const QByteArray& reply)
{
    return reply.left(12);
}

using Fields = QList<QPair<QByteArray, QByteArray>>;

// A form body of fields that pass, with one field's value replaced.
QByteArray formWith(Fields fields, const QByteArray& field, const QByteArray& value)
{
    // fields is taken by value, so overwriting v changes only this copy. Names keep their order,
    // and values go in as given, already percent-encoded by the caller. For {{a,1},{b,2}} with
    // field b and value x the body is a=1&b=x. A field name that is not in the list, or an empty
    // one, leaves every value as it was.
    QByteArray body;
    for (auto& [name, v] : fields) {
        if (name == field)
            v = value;
        body += (body.isEmpty() ? "" : "&") + name + "=" + v;
    }
    return body;
}

// With no arguments this is a registration of Bob that every check is expected to pass; each case
// below changes exactly one field of it.
QByteArray registration(const QByteArray& field = {}, const QByteArray& value = {})
{
    return formWith({{"nick", "Bob"}, {"pw", "pass1"}, {"city", "Moscow"}, {"country1", "Russia"},
                     {"country2", "1-001"}, {"sex", "M"}, {"email", "bob@mail.ru"}, {"dater", "01.02.2024"},
                     {"R01", "xxx"}, {"R02", "xxx"}, {"R03", "xxx"}, {"R04", "0"}, {"R05", "0"}, {"R06", "0"}},
                    field, value);
}

// A world post to list 100 with one field replaced; the * is appended after the whole form, behind
// R10.
QByteArray chat(const QByteArray& field, const QByteArray& value)
{
    return formWith({{"gid", "100"}, {"nick", "Ann"}, {"city", "Oslo"}, {"country", "1-035"}, {"score", "1"},
                     {"R7", "W"}, {"R8", "4.0"}, {"R9", "12:00_01.02.2024_Vardelin"}, {"R10", "Hello"}},
                    field, value) +
           "*";
}

class ServerLimitsTest : public testsupport::OnlineServerFixture {
protected:
    // Goes through the library's HTTP client with a form content type, so the server sees a
    // well-formed request; reply keeps only the body.
    platform::HttpResult post(const char* path, const QByteArray& body)
    {
        return platform::httpPostRaw(server->url(QLatin1String(path)), body, "application/x-www-form-urlencoded");
    }
    QByteArray reply(const char* path, const QByteArray& body) { return post(path, body).body; }
};

TEST_F(ServerLimitsTest, RegistrationTakesOnlyWhatTheAccountWindowTakes)
{
    struct Case {
        const char* what;
        QByteArray field, value, answer;
    };
    // Each case posts one registration. Every case but the last is expected to be refused and to
    // store nothing, and the last uses a nick other than Bob, so the member count at the end
    // depends on all the refusals holding.
    const Case cases[] = {
        {"a nick of one letter", "nick", "B", "fail"},
        {"a nick of 13 letters", "nick", "Abcdefghijklm", "fail"},
        // Refused from its head on; the rest of the body is read and dropped, so the
        // client gets the answer instead of a reset.
        {"a nick of 900 kB", "nick", QByteArray(900 * 1024, 'a'), "Too large"},
        {"a NUL in the nick", "nick", "Bo%00b", "fail"},
        {"a CR in the nick", "nick", "Bo%0Db", "fail"},
        {"a LF in the nick", "nick", "Bo%0Ab", "fail"},
        {"a # in the nick", "nick", "Bo%23b", "fail"},
        {"a Russian nick", "nick", "%C8%E2%E0%ED", "fail"},
        {"the administrator's nick", "nick", "Moderator", "fail"},
        {"the administrator's nick in other case", "nick", "MODERATOR", "fail"},
        {"a password of 3", "pw", "abc", "fail"},
        {"a password of 13", "pw", "abcdefghijklm", "fail"},
        {"a tab in the password", "pw", "pass%091", "fail"},
        {"a city of 16", "city", "Abcdefghijklmnop", "fail"},
        {"a control character in the city", "city", "Mos%01cow", "fail"},
        {"an e-mail without @", "email", "bobmail.ru", "fail"},
        {"an e-mail of 31", "email", "b@" + QByteArray(29, 'x'), "fail"},
        {"a country code of another form", "country2", "7-001", "fail"},
        {"a sex letter of another kind", "sex", "X", "fail"},
        {"a registration date of 21", "dater", QByteArray(21, '1'), "fail"},
        {"a DEL in a reserved word", "R01", "x%7Fx", "fail"},
        {"a nick of 12 and a Russian city", "nick", "Abcdefghijkl", "ok"},
    };
    for (const Case& c : cases) {
        const platform::HttpResult r = post(P::Account, registration(c.field, c.value));
        EXPECT_EQ(r.body, c.answer) << c.what;
    }
    // label1=0 answers the member count between dollar signs; $1$ means only the twelve-letter
    // nick was stored.
    EXPECT_EQ(reply(P::Account, "label1=0"), QByteArray("$1$")) << "only the last one stored";
}

TEST_F(ServerLimitsTest, WorldChatStatisticsAndProfileKeepTheirLimits)
{
    // Bob is registered first because the profile saves below log in as Bob with pass1, and a like
    // names Bob.
    ASSERT_EQ(reply(P::Account, registration()), QByteArray("ok"));
    struct Case {
        const char* what;
        const char* path;
        QByteArray body, answer;
    };
    // The cases run in order on one server and share its store, so a case that stores something
    // can change what a later one sees. An empty answer is the body expected for lists and
    // counters of a game id that does not exist.
    const Case cases[] = {
        {"a chat line of 80", P::World, chat("R10", QByteArray(80, 'a')), "$1#"},
        {"a chat line of 81", P::World, chat("R10", QByteArray(81, 'a')), "fail"},
        {"a LF in a chat line", P::World, chat("R10", "a%0Ab"), "fail"},
        {"a chat line from the administrator's nick", P::World, chat("nick", "Moderator"), "fail"},
        {"a passport nick of 13", P::World, chat("nick", "Abcdefghijklm"), "fail"},
        // The chat takes only the next number; its newest line is always first.
        {"a Russian passport nick", P::World, chat("nick", "%C8%E2%E0%ED").replace("score=1", "score=2"), "$1#"},
        {"a list of no game", P::World, chat("gid", "999"), "fail"},
        {"a list of a negative id", P::World, chat("gid", "-71"), "fail"},
        {"a game's account-player list", P::World, chat("gid", "731"), "$1#"},
        {"a count of no game", P::World, "rgid=5", "fail"},
        {"the top ten of no game", P::World, "gid=5", ""},
        {"a like of no game", P::Stat, "gid=5&stat3=1&stat4=Bob", "$fail#"},
        {"a like from a nick of 13", P::Stat, "gid=71&stat3=1&stat4=Abcdefghijklm", "$fail#"},
        {"a like from a nick with a CR", P::Stat, "gid=71&stat3=1&stat4=Bo%0Db", "$fail#"},
        {"a like", P::Stat, "gid=71&stat3=1&stat4=Bob", "$ok#"},
        {"counters of no game", P::Stat, "gid=5", ""},
        {"a table of no game", P::Table, "gid=5", ""},
        {"an About of 51", P::Account, "nick=Bob&pw=pass1&labelinfosave=0&about=" + QByteArray(51, 'a'), "fail"},
        {"a Facebook of 60", P::Account, "nick=Bob&pw=pass1&labelinfosave=0&facebook=" + QByteArray(60, 'a'), "ok"},
        {"a NUL in a profile text", P::Account, "nick=Bob&pw=pass1&labelinfosave=0&namei=a%00b", "fail"},
        {"a game's R2 with a LF", P::Account,
         "nick=Bob&pw=pass1&sol431kon=1&sol431best=1&sol431rating=1&sol431ses=0&sol431konl=1&sol431score=1&"
         "sol431R1=0&sol431R2=a%0Ab", "fail"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reply(c.path, c.body), c.answer) << c.what;
}

TEST_F(ServerLimitsTest, PasswordsAreKeptAsSaltedHashes)
{
    ASSERT_EQ(reply(P::Account, registration()), QByteArray("ok"));
    ASSERT_EQ(reply(P::Account, registration("nick", "Ann")), QByteArray("ok"));
    // Reads the stored rows straight from the server's store, past the protocol, to see what each
    // password became.
    const auto bob = server->store().member(QStringLiteral("Bob"));
    const auto ann = server->store().member(QStringLiteral("Ann"));
    ASSERT_TRUE(bob && ann);
    EXPECT_TRUE(bob->pw.startsWith(QLatin1String("$pbkdf2-sha256$"))) << bob->pw.toStdString();
    EXPECT_FALSE(bob->pw.contains(QLatin1String("pass1")));
    // Two members registered with the same password pass1 must differ in their stored form, which
    // a salt of their own gives them.
    EXPECT_NE(bob->pw, ann->pw) << "the same password, another salt";
    EXPECT_TRUE(reply(P::Account, "nick=Bob&pw=pass1&label0=0").startsWith("$Moscow"));
    EXPECT_EQ(reply(P::Account, "nick=Bob&pw=pass2&label0=0"), QByteArray("no"));
    // pass, a prefix of pass1, is refused by the check as well.
    EXPECT_FALSE(VardelinServer::CheckPassword(bob->pw, QStringLiteral("pass")));
}

TEST_F(ServerLimitsTest, AnOlderDatabaseWithPlainPasswordsStillLogsIn)
{
    // A row as the server wrote it before hashing.
    VardelinServer::Member old;
    // The row goes in through the store, not the protocol, so its password stays the plain text x.
    // Fourteen empty info entries fill its profile.
    old.nick = QStringLiteral("Old");
    old.pw = QStringLiteral("x");
    old.city = QStringLiteral("Kazan");
    old.country2 = QStringLiteral("1-001");
    old.sex = QStringLiteral("M");
    for (int i = 0; i < 14; ++i)
        old.info << QString();
    ASSERT_TRUE(server->store().addMember(old));

    EXPECT_EQ(reply(P::Account, "nick=Old&pw=y&label0=0"), QByteArray("no"));
    // A refused login must leave the plain text in place; only a good one replaces it.
    EXPECT_EQ(server->store().member(QStringLiteral("Old"))->pw, QStringLiteral("x")) << "a wrong password changes nothing";
    EXPECT_TRUE(reply(P::Account, "nick=Old&pw=x&label0=0").startsWith("$Kazan"));
    const QString stored = server->store().member(QStringLiteral("Old"))->pw;
    // After the first good login the stored value is a hash, so the next login checks x against
    // that hash.
    EXPECT_TRUE(VardelinServer::IsPasswordHash(stored)) << "hashed on the first good login";
    EXPECT_TRUE(reply(P::Account, "nick=Old&pw=x&label0=0").startsWith("$Kazan"));
    // A game query with the right password answers zeros for a member that has no game row.
    EXPECT_EQ(reply(P::Account, "nick=Old&pw=x&sol431best=0"), QByteArray("$0 0 0 0 0 0 0 #$"));
    EXPECT_EQ(reply(P::Account, "nick=Old&pw=y&sol431best=0"), QByteArray("no"));
}

TEST_F(ServerLimitsTest, MethodsHeadsAndLineEnds)
{
    const quint16 port = server->port();
    struct Case {
        const char* what;
        QByteArray request, status;
    };
    // Each request is sent raw so that malformed heads reach the server, and only the status line
    // is compared. A method other than the page's own answers 405, two Content-Length headers or a
    // chunked body answer 400, and a Content-Length above 65536 answers 413 before any body is
    // sent. Bare or mixed LF line ends are accepted.
    const Case cases[] = {
        {"PUT", "PUT /acc.php HTTP/1.1\r\nContent-Length: 7\r\n\r\nlabel1=", "HTTP/1.1 405"},
        {"DELETE", "DELETE /ava/Bob.jpg HTTP/1.1\r\n\r\n", "HTTP/1.1 405"},
        {"a GET of a service", "GET /acc.php HTTP/1.1\r\n\r\n", "HTTP/1.1 405"},
        {"a POST to a page", "POST /status.txt HTTP/1.1\r\nContent-Length: 0\r\n\r\n", "HTTP/1.1 405"},
        {"an unknown page", "GET /nothing HTTP/1.1\r\n\r\n", "HTTP/1.1 404"},
        {"two lengths", "POST /acc.php HTTP/1.1\r\nContent-Length: 7\r\nContent-Length: 2\r\n\r\nlabel1=0",
         "HTTP/1.1 400"},
        {"a chunked body", "POST /acc.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n8\r\nlabel1=0\r\n0\r\n\r\n",
         "HTTP/1.1 400"},
        {"a form beyond 64 KiB", "POST /acc.php HTTP/1.1\r\nContent-Length: 70000\r\n\r\n", "HTTP/1.1 413"},
        {"bare LF line ends", "POST /acc.php HTTP/1.1\nContent-Length: 8\n\nlabel1=0", "HTTP/1.1 200"},
        {"mixed line ends", "GET /status.txt HTTP/1.1\r\nHost: x\n\r\n", "HTTP/1.1 200"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(statusLine(exchange(port, c.request)), c.status) << c.what;
    // The bare-LF request also gets its full answer, not only a 200 status.
    EXPECT_TRUE(exchange(port, "POST /acc.php HTTP/1.1\nContent-Length: 8\n\nlabel1=0").endsWith("$0$"));
}

TEST_F(ServerLimitsTest, TheConfigurationPageNamesTheServerNotTheHostHeader)
{
    // The Host header names another machine. The AccPath value, once unscrambled with the account
    // key, must still be the server's own account URL.
    const QByteArray page = exchange(server->port(), "GET /config.txt HTTP/1.1\r\nHost: elsewhere.example:80\r\n\r\n");
    QString v;
    ASSERT_TRUE(ServerAddresses::FindPageValue(QString::fromLatin1(page), QStringLiteral("AccPath"), v));
    EXPECT_EQ(Scrambler::UnscrambleText(v, Scrambler::KeyAccount), server->url(QLatin1String(P::Account)));
}

TEST_F(ServerLimitsTest, AHalfSentRequestMeetsItsDeadline)
{
    // The deadline is shortened so the wait stays far below exchange's three seconds; the body
    // declares 8 bytes but sends only 3.
    server->limits().deadlineMs = 150;
    const QByteArray answer = exchange(server->port(), "POST /acc.php HTTP/1.1\r\nContent-Length: 8\r\n\r\nlab");
    EXPECT_EQ(statusLine(answer), QByteArray("HTTP/1.1 408"));
    // After the 408 the server must have closed the connection and dropped it from its count.
    EXPECT_EQ(server->connectionCount(), 0);
}

TEST_F(ServerLimitsTest, TheLogKeepsItsLastLinesOnly)
{
    // The first value bounds the log to three entries, so five requests leave only the last three.
    server->keepLog({3, -1});
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(reply(P::Account, "label1=0"), QByteArray("$0$"));
    ASSERT_EQ(server->log().size(), 3);
    // With these settings the test expects the kept entry to carry its status but neither body nor
    // headers.
    EXPECT_TRUE(server->log().last().body.isEmpty());
    EXPECT_TRUE(server->log().last().headers.isEmpty());
    EXPECT_EQ(server->log().last().status, 200);

    // A server nobody asked for a log keeps none.
    VardelinServer::OnlineServer plain;
    // A second server outside the fixture, on its own database in the fixture's folder; without
    // keepLog it records nothing.
    ASSERT_TRUE(plain.open(dir.filePath(QStringLiteral("plain.sqlite"))));
    ASSERT_TRUE(plain.listen());
    platform::httpPostRaw(plain.url(QLatin1String(P::Account)), "label1=0", "application/x-www-form-urlencoded");
    EXPECT_TRUE(plain.log().isEmpty());
}

} // namespace
