/*
 * Parses one HTTP request at the front of a growing buffer and builds whole replies.
 * ReadHttpRequest finds the blank line that ends the head, reads the request line and headers,
 * checks the length rules and the body limit, and removes the request from the buffer only once
 * its body has fully arrived. On Incomplete the buffer is left as it was, so the caller appends
 * more bytes and calls again.
 */
#include "server/HttpReader.h"

#include <QList>

namespace VardelinServer {

QByteArray HttpRequestData::bare() const
{
    const qsizetype q = path.indexOf('?');
    // "/a?b=1" gives "/a"; a path without '?' comes back whole.
    return q < 0 ? path : path.left(q);
}

namespace {

// The end of the head and the length of its blank line: "\r\n\r\n", or "\n\n" from a
// client that ends its lines in a bare LF (mixed ends included).
qsizetype headEnd(const QByteArray& buffer, qsizetype& blankLength)
{
    // Looks for an LF followed by LF or by CR LF and returns the first one's position: in "Host:
    // x\r\n\r\n" the match is the LF before "\r\n", with a blank length of 3.
    for (qsizetype i = buffer.indexOf('\n'); i >= 0; i = buffer.indexOf('\n', i + 1)) {
        if (i + 1 < buffer.size() && buffer[i + 1] == '\n') {
            blankLength = 2;
            return i;
        }
        if (i + 2 < buffer.size() && buffer[i + 1] == '\r' && buffer[i + 2] == '\n') {
            blankLength = 3;
            return i;
        }
    }
    return -1;
}

} // namespace

ReadResult ReadHttpRequest(QByteArray& buffer, HttpRequestData& out, qint64 maxBody)
{
    return ReadHttpRequest(buffer, out, [maxBody](const HttpRequestData&) { return maxBody; });
}

ReadResult ReadHttpRequest(QByteArray& buffer, HttpRequestData& out,
                           const std::function<qint64(const HttpRequestData& head)>& maxBodyFor)
{
    qsizetype blank = 0;
    const qsizetype end = headEnd(buffer, blank);
    // With no blank line yet, a buffer over the head cap is refused instead of being awaited.
    if (end < 0)
        return buffer.size() > MaxHeadBytes ? ReadResult::Malformed : ReadResult::Incomplete;
    if (end > MaxHeadBytes)
        return ReadResult::Malformed;
    const qsizetype bodyStart = end + blank;
    HttpRequestData r;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // Needs at least a method and a path separated by single spaces; the version is not checked.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    if (first.size() < 2)
        return ReadResult::Malformed;
    r.method = first.value(0);
    r.path = first.value(1);
    bool lengthSeen = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Lines without a name and a colon are skipped, not rejected.
        if (colon <= 0)
            continue;
        const QByteArray name = lines[i].left(colon).trimmed().toLower();
        // Two lengths let a proxy and this server read different bodies.
        if (name == "content-length") {
            if (lengthSeen)
                return ReadResult::Malformed;
            lengthSeen = true;
        }
        // For any name other than content-length, a later duplicate replaces the earlier value.
        r.headers.insert(name, lines[i].mid(colon + 1).trimmed());
    }
    // Bodies come with a length only: a coded transfer would be read as something else.
    if (r.headers.contains("transfer-encoding"))
        return ReadResult::Malformed;
    qint64 length = 0;
    const QByteArray lengthText = r.header("content-length");
    if (lengthSeen) {
        bool ok = false;
        length = lengthText.toLongLong(&ok);
        // toLongLong takes a sign, so negatives are caught by the range check and a leading '+'
        // explicitly.
        if (!ok || length < 0 || lengthText.startsWith('+'))
            return ReadResult::Malformed;
    }
    // The limit is checked from the head alone, so an oversized body is refused before it arrives.
    if (length > maxBodyFor(r))
        return ReadResult::TooLarge;
    if (buffer.size() - bodyStart < length)
        return ReadResult::Incomplete;
    r.body = buffer.mid(bodyStart, length);
    // Only this request is removed; bytes of a following request stay for the next call.
    buffer.remove(0, bodyStart + length);
    out = r;
    return ReadResult::Complete;
}

QByteArray HttpReply(int status, const QByteArray& contentType, const QByteArray& body, const QByteArray& location)
{
    // The reason phrase is always "Status", whatever the code.
    QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
    reply += "Content-Type: " + contentType + "\r\n";
    if (!location.isEmpty())
        reply += "Location: " + location + "\r\n";
    reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    reply += "Connection: close\r\n\r\n";
    reply += body;
    return reply;
}

} // namespace VardelinServer
