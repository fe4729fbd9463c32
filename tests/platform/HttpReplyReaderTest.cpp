/*
 * Drives HttpReplyReader by hand, with no socket. A reply goes in as byte pieces through feed,
 * with a sink that receives the decoded body; closed() may then mark the end of the connection,
 * and done, status, error, failed, header and contentLength are read afterwards. Each body form
 * must decode the same at every piece size. Broken or cut replies must fail with an error, and a
 * sink that returns false must stop all further delivery.
 */
#include "platform/HttpReplyReader.h"

#include <gtest/gtest.h>

using platform::HttpReplyReader;

namespace {

// Outcome of one readReply call. ok starts true so the feeding loop can begin, and it turns false
// at the first feed that returns false.
struct Read {
    bool ok = true;
    bool done = false;
    int status = 0;
    QByteArray body;
    QString error;
};

// Feeds the reply in pieces of the given size (0: whole), then closes if asked.
Read readReply(const QByteArray& reply, qsizetype piece, bool close)
{
    HttpReplyReader reader;
    Read r;
    // Each body byte the reader hands on is appended and accepted, so body ends as the whole
    // decoded body.
    const auto sink = [&](const char* data, qsizetype size) {
        r.body.append(data, size);
        return true;
    };
    // Piece 0 means the whole reply in one feed. The floor of 1 keeps the step above zero, so the
    // loop always advances.
    const qsizetype step = piece > 0 ? piece : std::max<qsizetype>(reply.size(), 1);
    for (qsizetype at = 0; at < reply.size() && r.ok; at += step)
        r.ok = reader.feed(reply.mid(at, step), sink);
    // Only replies that end at the close need this. The others must reach done from their bytes
    // alone.
    if (close)
        reader.closed();
    r.done = reader.done();
    r.status = reader.status();
    r.error = reader.error();
    return r;
}

} // namespace

TEST(HttpReplyReader, ReadsEveryBodyFormInAnyPieces)
{
    struct Case {
        const char* name;
        QByteArray reply;
        bool needsClose;
        int status;
        QByteArray body;
    };
    // Pieces of 1, 3 and 7 split status lines, headers, chunk-size lines and CRLF pairs at
    // different points. Chunk sizes are hex, so A is 10 for ", world!!!" and b is 11 for "hello
    // world". The 204 case must end empty despite its Content-Length of 9.
    const Case cases[] = {
        {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nHello", false, 200, "Hello"},
        {"length, bytes after the reply are not read",
         "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nHi and more", false, 200, "Hi"},
        {"chunked, extensions and trailers",
         "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=y\r\nHello\r\nA\r\n, world!!!\r\n0\r\nX-T: 1\r\n\r\n",
         false, 200, "Hello, world!!!"},
        {"chunked with bare line feeds and lower-case hex",
         "HTTP/1.1 200 OK\nTransfer-Encoding: gzip, chunked\n\nb\nhello world\n0\n\n", false, 200, "hello world"},
        {"to the close", "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\nuntil closed", true, 200, "until closed"},
        {"an interim reply first", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Nope\r\nContent-Length: 3\r\n\r\nabc",
         false, 404, "abc"},
        {"no body", "HTTP/1.1 204 No Content\r\nContent-Length: 9\r\n\r\n", false, 204, ""},
        {"empty length", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, 200, ""},
        {"repeated equal lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\ncontent-length: 2\r\n\r\nok", false, 200,
         "ok"},
    };
    for (const Case& c : cases) {
        for (const qsizetype piece : {qsizetype(0), qsizetype(1), qsizetype(3), qsizetype(7)}) {
            const Read r = readReply(c.reply, piece, c.needsClose);
            EXPECT_TRUE(r.ok) << c.name << " in pieces of " << piece << ": " << r.error.toStdString();
            EXPECT_TRUE(r.done) << c.name << " in pieces of " << piece;
            EXPECT_EQ(r.status, c.status) << c.name;
            EXPECT_EQ(r.body, c.body) << c.name << " in pieces of " << piece;
        }
        if (!c.needsClose) {
            EXPECT_TRUE(readReply(c.reply, 0, false).done) << c.name << " ends without the close";
        }
    }
}

TEST(HttpReplyReader, ABrokenOrCutReplyFailsAndHandsOnNothingAfter)
{
    struct Case {
        const char* name;
        QByteArray reply;
        bool close;
    };
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Each reply is fed whole, and a close is added only where the bytes stop early. The first
    // nine cases must therefore fail inside feed itself, the rest at closed(). The 17-digit hex
    // size is 16^16, one past what 64 bits hold.
    const Case cases[] = {
        {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", false},
        {"no status code", "HTTP/1.1 OK\r\n\r\n", false},
        {"header without a colon", "HTTP/1.1 200 OK\r\nBroken\r\n\r\n", false},
        {"length not a number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false},
        {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 20\r\n\r\nok", false},
        {"chunk size not hex", chunked + "zz\r\nabc\r\n", false},
        {"chunk size past any cap", chunked + "10000000000000000\r\n", false},
        {"chunk size line without end", chunked + QByteArray(8000, '1'), false},
        {"chunk data longer than its size", chunked + "2\r\nabc\r\n0\r\n\r\n", false},
        {"closed before the reply", "", true},
        {"closed within the head", "HTTP/1.1 200 OK\r\nContent-Le", true},
        {"closed within a length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", true},
        {"closed within the chunks", chunked + "5\r\nab", true},
        {"closed before the last chunk", chunked + "2\r\nab\r\n", true},
    };
    for (const Case& c : cases) {
        const Read r = readReply(c.reply, 0, c.close);
        EXPECT_FALSE(r.done) << c.name;
        EXPECT_FALSE(r.error.isEmpty()) << c.name;
    }

    // A head that never ends is refused once it passes the limit, not kept growing.
    HttpReplyReader endless;
    const auto keep = [](const char*, qsizetype) { return true; };
    bool ok = endless.feed("HTTP/1.1 200 OK\r\n", keep);
    // Each filler line is 42 bytes, so 10000 of them would be 420000 bytes of head. The feed must
    // refuse somewhere before that.
    for (int i = 0; ok && i < 10000; ++i)
        ok = endless.feed("X-Filler: aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\r\n", keep);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(endless.failed());
}

TEST(HttpReplyReader, ASinkThatRefusesStopsTheReading)
{
    HttpReplyReader reader;
    qsizetype handed = 0;
    // Refuses once more than four bytes have been handed. With three-byte chunks the count goes 3
    // then 6, so the second chunk is refused and "ghi" never arrives.
    const auto capAtFour = [&](const char*, qsizetype size) {
        handed += size;
        return handed <= 4;
    };
    const QByteArray reply = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n3\r\ndef\r\n3\r\nghi\r\n0\r\n\r\n";
    EXPECT_FALSE(reader.feed(reply, capAtFour));
    EXPECT_EQ(handed, 6);
    // Once refused, the reader stays failed: later bytes reach no sink and feed keeps returning
    // false.
    EXPECT_FALSE(reader.feed("more", capAtFour));
    EXPECT_EQ(handed, 6) << "nothing after the refusal";
    EXPECT_FALSE(reader.done());
}

TEST(HttpReplyReader, HeadersAreFoundWithoutCaseAndALengthIsAnnounced)
{
    HttpReplyReader reader;
    // The name is lower-case and the value has spaces around it. Looking up "Location" must still
    // find it, trimmed.
    ASSERT_TRUE(reader.feed("HTTP/1.1 302 Found\r\nlocation:  /new/file.dll \r\nContent-Length: 4\r\n\r\n",
                            [](const char*, qsizetype) { return true; }));
    EXPECT_TRUE(reader.headComplete());
    EXPECT_EQ(reader.status(), 302);
    EXPECT_EQ(reader.header("Location"), "/new/file.dll");
    EXPECT_EQ(reader.contentLength(), 4);
    EXPECT_TRUE(reader.header("Set-Cookie").isEmpty());

    // Built with true, the reader takes the reply as one to HEAD, so a Content-Length of 400 with
    // no bytes after the head is already done.
    HttpReplyReader head(true);
    ASSERT_TRUE(head.feed("HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n", [](const char*, qsizetype) { return true; }));
    EXPECT_TRUE(head.done()) << "a reply to HEAD has no body";
}
