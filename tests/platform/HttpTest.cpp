/*
 * Exercises the HTTP calls end to end: httpGet, httpPostForm, httpPostMultipart and httpFormBody.
 * Most tests run against LoopbackServer, which records each request it gets, so they check both
 * the result and the bytes that went out. RawReplyServer sends hand-written replies in 7-byte
 * pieces, for framing the loopback server does not produce. FakeTransport replaces the transport
 * through setHttpTransportForTest, so requests never reach a socket. Options cover time-outs, the
 * reply cap, the user agent and a budget shared by the requests inside an HttpSharedTimeout scope.
 */
#include "platform/Http.h"
#include "support/LoopbackServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

using platform::HttpFormFields;
using platform::HttpOptions;
using testsupport::LoopbackServer;

TEST(HttpTest, GetReturnsTheBodyAndSendsTheMarkerOnlyWhenAsked)
{
    LoopbackServer server;
    ASSERT_TRUE(server.isListening());
    // The explicit length of 14 keeps the CR LF pair and the final 0xE9 byte, so the body is
    // compared byte for byte rather than as text.
    server.setPage("/page.txt", QByteArray("Hello\r\nworld \xE9", 14));

    auto r = platform::httpGet(server.url("/page.txt"));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.status, 200);

    // A path with characters that are not encoded yet goes out encoded in UTF-8.
    server.setPage("/Ava/%D0%81%D0%B6.jpg", "photo");
    r = platform::httpGet(server.url(QString::fromUtf8("/Ava/Ёж.jpg")));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, "photo");
    // Clearing here leaves exactly the next two requests for the count and header checks below.
    server.clearRequests();
    r = platform::httpGet(server.url("/page.txt"));
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, QByteArray("Hello\r\nworld \xE9", 14));

    HttpOptions plain;
    // An empty user agent must not fall back to the default one, as the last check confirms.
    plain.userAgent.clear();
    r = platform::httpGet(server.url("/page.txt?x=1"), plain);
    EXPECT_TRUE(r.ok);

    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].header("User-Agent"), "QyvOpenRelays");
    EXPECT_EQ(server.requests()[1].path, "/page.txt?x=1");
    EXPECT_NE(server.requests()[1].header("User-Agent"), "QyvOpenRelays");
}

TEST(HttpTest, FormBodyIsPercentEncodedInCodePage1251)
{
    struct Case {
        HttpFormFields fields;
        QByteArray body;
    };
    // Spaces become %20 rather than +. The reserved signs &, = and + and the percent sign itself
    // are encoded, and only -._~ and alphanumerics pass as they are. Cyrillic letters go out as
    // single bytes of code page 1251, not as UTF-8. No fields give an empty body.
    const Case cases[] = {
        {{}, ""},
        {{{"nick", "Bob"}}, "nick=Bob"},
        {{{"nick", "Bob"}, {"pw", "a b&c=d"}}, "nick=Bob&pw=a%20b%26c%3Dd"},
        {{{"city", QString::fromUtf8("Иван")}}, "city=%C8%E2%E0%ED"},
        {{{"solvdbest", "0"}, {"x", "-._~+%"}}, "solvdbest=0&x=-._~%2B%25"},
        // No byte in the code page: sent as a question mark, never dropped.
        {{{"n", QString::fromUtf8("a\u4e2db")}}, "n=a%3Fb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::httpFormBody(c.fields), c.body);

    LoopbackServer server;
    server.setPage("/acc.php", "$ok$");
    auto r = platform::httpPostForm(server.url("/acc.php"), {{"nick", QString::fromUtf8("Ёж")}, {"pw", "1 2"}});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, "$ok$");
    ASSERT_EQ(server.requests().size(), 1);
    const auto& q = server.requests()[0];
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.body, "nick=%A8%E6&pw=1%202");
    EXPECT_EQ(q.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(q.header("User-Agent"), "QyvOpenRelays");
}

TEST(HttpTest, MultipartCarriesItsTextFieldsThenOneFilePartNamedFile)
{
    LoopbackServer server;
    server.setPage("/upload.php", "done");
    // The photo holds a zero byte, a CR LF and a "--x" sequence, so the body must be carried as
    // raw binary, with nothing cut or escaped.
    const QByteArray photo("\xFF\xD8\x00\x01jpeg\r\n--x\xFF\xD9", 16);
    auto r = platform::httpPostMultipart(server.url("/upload.php"), {}, photo, "Bob.jpg", "image/jpeg");
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(server.requests().size(), 1);
    const auto& q = server.requests()[0];
    const QByteArray type = q.header("Content-Type");
    ASSERT_TRUE(type.startsWith("multipart/form-data; boundary="));
    // The boundary is whatever follows the first '=' in the Content-Type, and the expected body is
    // rebuilt from it.
    const QByteArray boundary = type.mid(type.indexOf('=') + 1);
    const QByteArray filePart = "--" + boundary +
                                "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"Bob.jpg\"\r\n"
                                "Content-Type: image/jpeg\r\n\r\n" +
                                photo + "\r\n--" + boundary + "--\r\n";
    EXPECT_EQ(q.body, filePart);

    // The member's nick and password go first, in code page 1251.
    r = platform::httpPostMultipart(server.url("/upload.php"),
                                    {{"nick", QString::fromUtf8("Ёж")}, {"pw", "p&ss word"}}, photo,
                                    QString::fromUtf8("Ёж.jpg"), "image/jpeg");
    EXPECT_TRUE(r.ok);
    ASSERT_EQ(server.requests().size(), 2);
    const auto& q2 = server.requests()[1];
    const QByteArray type2 = q2.header("Content-Type");
    const QByteArray b = type2.mid(type2.indexOf('=') + 1);
    // Text field values are sent unencoded (p&ss word stays as it is) but in code page 1251, as is
    // the file name. They come in the given order, before the file part.
    const QByteArray expected = "--" + b + "\r\nContent-Disposition: form-data; name=\"nick\"\r\n\r\n\xA8\xE6\r\n"
                                "--" + b + "\r\nContent-Disposition: form-data; name=\"pw\"\r\n\r\np&ss word\r\n"
                                "--" + b + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"\xA8\xE6.jpg\"\r\n"
                                "Content-Type: image/jpeg\r\n\r\n" + photo + "\r\n--" + b + "--\r\n";
    EXPECT_EQ(q2.body, expected);
}

TEST(HttpTest, RedirectsAreFollowed)
{
    LoopbackServer server;
    server.setPage("/new/file.dll", "payload");
    server.setRedirect("/old/file.dll", server.url("/new/file.dll").toLatin1());
    auto r = platform::httpGet(server.url("/old/file.dll"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, "payload");
    // The server records both the original request and the followed one.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].path, "/new/file.dll");
}

TEST(HttpTest, FailuresComeBackAsResultsNeverAsExceptions)
{
    LoopbackServer server;
    server.setPage("/gone", "missing", "text/plain", 404);
    server.setPage("/err", "x");
    server.setFailure("/err", LoopbackServer::Failure::ServerError);
    server.setPage("/cut", "x");
    server.setFailure("/cut", LoopbackServer::Failure::CloseConnection);

    struct Case {
        QString url;
        int status;
    };
    // A 404 or 500 keeps its status but still fails. A cut connection, an unparsable address, the
    // ftp scheme and an empty URL fail with status 0, and every case must carry an error text.
    const Case cases[] = {
        {server.url("/gone"), 404},
        {server.url("/unknown"), 404},
        {server.url("/err"), 500},
        {server.url("/cut"), 0},
        {"not an address", 0},
        {"ftp://127.0.0.1/x", 0},
        {"", 0},
    };
    for (const auto& c : cases) {
        platform::HttpResult r;
        EXPECT_NO_THROW(r = platform::httpGet(c.url)) << c.url.toStdString();
        EXPECT_FALSE(r.ok) << c.url.toStdString();
        EXPECT_EQ(r.status, c.status) << c.url.toStdString();
        EXPECT_FALSE(r.error.isEmpty()) << c.url.toStdString();
        EXPECT_NO_THROW(r = platform::httpPostForm(c.url, {{"a", "b"}}));
        EXPECT_FALSE(r.ok);
    }
}

TEST(HttpTest, AReplyLaterThanTheTimeOutIsAFailedRequest)
{
    LoopbackServer server;
    server.setPage("/slow", "late");
    server.setDelay("/slow", 3000);
    server.setPage("/soon", "in time");
    server.setDelay("/soon", 50);

    // The 200 ms limit is far below the 3000 ms delay. The 10000 ms one is far above the 50 ms
    // delay of the second page.
    HttpOptions shortWait;
    shortWait.timeoutMs = 200;
    auto r = platform::httpGet(server.url("/slow"), shortWait);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(r.error, "time-out");

    HttpOptions longWait;
    longWait.timeoutMs = 10000;
    r = platform::httpGet(server.url("/soon"), longWait);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, "in time");
}

TEST(HttpTest, AReplyBeyondTheCapIsAFailedRequest)
{
    LoopbackServer server;
    // 1 MiB passes the default cap and 6 MiB does not, so that cap lies between them. The download
    // cap must admit 6 MiB.
    const QByteArray photo(1 << 20, 'p');
    server.setPage("/photo", photo);
    server.setPage("/huge", QByteArray(16 << 20, 'h'));
    server.setPage("/package", QByteArray(6 << 20, 'k'));

    auto r = platform::httpGet(server.url("/photo"));
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, photo);
    r = platform::httpGet(server.url("/huge"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(r.error, "reply too large");
    r = platform::httpGet(server.url("/package"));
    EXPECT_FALSE(r.ok) << "past the cap of a service reply";

    HttpOptions download;
    download.maxReplyBytes = platform::HttpMaxDownloadBytes;
    r = platform::httpGet(server.url("/package"), download);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body.size(), 6 << 20);
}

TEST(HttpTest, RequestsUnderASharedTimeoutWaitForASilentServerOnceInAll)
{
    LoopbackServer server;
    server.setPage("/silent", "late");
    server.setDelay("/silent", 60000);
    server.setPage("/quick", "here");
    HttpOptions patient;
    patient.timeoutMs = 10000;
    {
        // Every request inside this scope shares one 300 ms budget, whatever its own 10000 ms
        // time-out. The first request spends it all waiting on the silent page, and each later one
        // fails without being sent.
        platform::HttpSharedTimeout shared(300);
        for (int i = 0; i < 4; ++i) {
            const auto r = platform::httpGet(server.url("/silent"), patient);
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.error, "time-out");
        }
        EXPECT_EQ(shared.remainingMs(), 0);
        EXPECT_FALSE(platform::httpGet(server.url("/quick"), patient).ok) << "the budget is spent";
    }
    // Only that first request was recorded: neither the later silent requests nor the quick one
    // inside the scope reached the server.
    EXPECT_EQ(server.requests().size(), 1) << "only the first reached the server";
    EXPECT_TRUE(platform::httpGet(server.url("/quick"), patient).ok) << "the budget ended with its scope";
}

TEST(HttpTest, NoListenerFailsAtOnceInsteadOfWaitingForTheTimeOut)
{
    LoopbackServer server;
    const QString url = server.url("/config.txt");
    // The URL is taken while the server listens, then the server stops, so its port refuses
    // connections. With a 600000 ms time-out, a request that waited instead of failing would stall
    // the test.
    server.stop();
    HttpOptions patient;
    patient.timeoutMs = 600000;
    auto r = platform::httpGet(url, patient);
    EXPECT_FALSE(r.ok);
    // A refused connection, not the time-out, ended the request.
    EXPECT_NE(r.error, "time-out");
}

namespace {
// Answers every request with the same bytes as they stand, written in small pieces with a
// pause between them, then closes: replies the loopback server does not make.
class RawReplyServer : public QObject {
public:
    // Listens on any free local port. Every connection appends its request bytes to the one head_
    // buffer, and once that buffer holds a blank line the canned reply starts going out.
    explicit RawReplyServer(QByteArray reply) : reply_(std::move(reply))
    {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    head_ += s->readAll();
                    if (head_.contains("\r\n\r\n"))
                        writeFrom(s, 0);
                });
            }
        });
    }
    QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path); }
    // All request bytes received over every connection, so tests can check the request line and
    // count how many requests were sent.
    QByteArray head_;

private:
    // Writes 7 bytes, then schedules the next 7 one millisecond later, so the client sees the
    // reply in many small reads. The socket is the timer's context, so no write is scheduled past
    // its life. After the last byte the connection is closed.
    void writeFrom(QTcpSocket* s, qsizetype at)
    {
        if (at >= reply_.size()) {
            s->disconnectFromHost();
            return;
        }
        s->write(reply_.mid(at, 7));
        QTimer::singleShot(1, s, [this, s, at] { writeFrom(s, at + 7); });
    }
    QTcpServer server_;
    QByteArray reply_;
};
} // namespace

TEST(HttpTest, AChunkedReplyInSmallPiecesArrivesWholeAndACutOneFails)
{
    // The 100 Continue head must be skipped. The chunk sizes are hex: 5 covers "$ok$ " with its
    // space, and 1a is 26 for the alphabet, with an extension to ignore.
    RawReplyServer chunked("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                           "5\r\n$ok$ \r\n1a;ext=1\r\nabcdefghijklmnopqrstuvwxyz\r\n0\r\n\r\n");
    auto r = platform::httpGet(chunked.url("/status.txt"));
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, "$ok$ abcdefghijklmnopqrstuvwxyz");
    EXPECT_TRUE(chunked.head_.startsWith("GET /status.txt HTTP/1.1\r\n"));
    EXPECT_TRUE(chunked.head_.contains("\r\nHost: 127.0.0.1:"));

    // Only 15 of the promised 100 bytes arrive before the close, so the request fails.
    RawReplyServer cut("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part of it");
    r = platform::httpGet(cut.url("/photo.jpg"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());

    // The redirect's body is cut short of its length, so the Location is not followed and the
    // server sees one GET.
    RawReplyServer cutRedirect("HTTP/1.1 302 Found\r\nLocation: /moved\r\nContent-Length: 50\r\n\r\nab");
    r = platform::httpGet(cutRedirect.url("/old"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(cutRedirect.head_.count("GET "), 1) << "a redirect cut short is not followed";

    RawReplyServer garbage("220 mail.example ESMTP ready\r\n\r\n");
    r = platform::httpGet(garbage.url("/"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
}

TEST(HttpTest, AFormPostedToAMovedPageIsFetchedThere)
{
    LoopbackServer server;
    server.setPage("/new/acc.php", "$ok$");
    server.setRedirect("/acc.php", server.url("/new/acc.php").toLatin1());
    const auto r = platform::httpPostForm(server.url("/acc.php"), {{"nick", "Bob"}});
    EXPECT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, "$ok$");
    ASSERT_EQ(server.requests().size(), 2);
    // The form was posted, but the moved page is fetched with GET.
    EXPECT_EQ(server.requests()[1].method, "GET");

    // A redirect loop ends as a failure, not a hang.
    server.setRedirect("/loop", server.url("/loop").toLatin1());
    const auto loop = platform::httpGet(server.url("/loop"));
    EXPECT_FALSE(loop.ok);
    // Two requests came before the loop, so the loop itself may make at most 11 before it fails.
    EXPECT_LE(server.requests().size(), 2 + 11);
}

namespace {
// Installs itself as the transport for as long as it lives, and the destructor puts back the
// default, so later tests reach real sockets again. Each request is recorded before anything else,
// so even one that throws is counted.
class FakeTransport final : public platform::HttpTransport {
public:
    FakeTransport() { platform::setHttpTransportForTest(this); }
    ~FakeTransport() override { platform::setHttpTransportForTest(nullptr); }
    platform::HttpResult perform(const platform::HttpRequest& request) override
    {
        seen.push_back(request);
        if (request.url.contains("throw"))
            throw std::runtime_error("fake failure");
        platform::HttpResult r;
        r.ok = true;
        r.status = 200;
        r.body = "fake";
        return r;
    }
    std::vector<platform::HttpRequest> seen;
};
} // namespace

TEST(HttpTest, TransportSeamSeesEveryRequestAndContainsItsExceptions)
{
    FakeTransport fake;
    // Port 1 is never contacted: the fake answers, and its "fake" body proves the request went
    // through the seam.
    auto r = platform::httpPostForm("http://127.0.0.1:1/a", {{"k", "v"}});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.body, "fake");
    r = platform::httpGet("http://127.0.0.1:1/throw");
    // The exception thrown for the "throw" URL comes back as a failed result and does not escape
    // httpGet.
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(fake.seen.size(), 2u);
    EXPECT_EQ(fake.seen[0].method, platform::HttpRequest::Method::Post);
    // The form fields arrive at the transport already encoded, with the form content type set.
    EXPECT_EQ(fake.seen[0].body, "k=v");
    EXPECT_EQ(fake.seen[0].contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(fake.seen[1].method, platform::HttpRequest::Method::Get);
}
