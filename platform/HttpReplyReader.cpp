/*
 * Decodes an HTTP/1.x reply as a state machine fed piece by piece. feed() gathers the head until
 * its blank line, parseHead() takes the status and headers and picks how the body ends, and
 * feedBody() then hands body bytes to the sink: counted by Content-Length, chunk by chunk, or all
 * of them until closed() reports the end of the connection. Interim 1xx replies are skipped, and
 * the head after them is read from the same bytes. A failure sticks: once Failed, every later feed
 * returns false.
 */
#include "platform/HttpReplyReader.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// A chunk-size line or trailer line longer than this is not from a sound server.
constexpr qsizetype MaxLineBytes = 4096;

QByteArray lower(QByteArray text)
{
    return text.toLower();
}

// Digits only, and no more than fit: anything else is no length at all.
bool parseDecimal(const QByteArray& text, qint64& value)
{
    // At most 18 digits, so value * 10 stays inside a qint64: 18 nines is still below 9.22e18.
    if (text.isEmpty() || text.size() > 18)
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

// A chunk size: hex digits, then perhaps ";extensions". More than 15 digits would pass
// what a qint64 holds, and no cap of ours comes near it.
bool parseChunkSize(const QByteArray& line, qint64& value)
{
    // Extensions after ';' are dropped and spaces around the digits trimmed, so "1a ;name=x" gives
    // 26.
    const qsizetype end = line.indexOf(';');
    const QByteArray digits = (end < 0 ? line : line.left(end)).trimmed();
    if (digits.isEmpty() || digits.size() > 15)
        return false;
    value = 0;
    for (const char c : digits) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return false;
        // 15 hex digits reach at most 2^60 - 1, so this cannot overflow.
        value = value * 16 + d;
    }
    return true;
}

} // namespace

// Returns false so callers can end with "return fail(...)"; the Failed state makes feed refuse
// every later byte.
bool HttpReplyReader::fail(const QString& why)
{
    state_ = State::Failed;
    error_ = why;
    return false;
}

QByteArray HttpReplyReader::header(const QByteArray& name) const
{
    // Names were lowered when stored, so lowering the asked name is enough for a match that
    // ignores case.
    const QByteArray key = lower(name);
    for (const auto& [n, v] : headers_)
        if (n == key)
            return v;
    return {};
}

bool HttpReplyReader::parseHead(const QByteArray& head)
{
    // Splitting on LF and dropping a trailing CR accepts lines ending in either form.
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    const QByteArray& statusLine = lines.value(0);
    // Expects "HTTP/1.x" with a space at index 8, three digits at 9 to 11, and then the end or a
    // space at index 12: "HTTP/1.1 404 Not Found" gives 404.
    if (!statusLine.startsWith("HTTP/1.") || statusLine.size() < 12 || statusLine[8] != ' ')
        return fail(QStringLiteral("not an HTTP reply"));
    qint64 code = 0;
    if (!parseDecimal(statusLine.mid(9, 3), code) || code < 100 || (statusLine.size() > 12 && statusLine[12] != ' '))
        return fail(QStringLiteral("not an HTTP reply"));
    status_ = int(code);
    headers_.clear();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        // A line with no colon, or with an empty name (colon at 0), breaks the whole head.
        if (colon <= 0)
            return fail(QStringLiteral("broken reply header"));
        headers_.append({lower(line.left(colon).trimmed()), line.mid(colon + 1).trimmed()});
    }

    contentLength_ = -1;
    // These replies have no body whatever Content-Length or Transfer-Encoding say.
    if ((status_ >= 100 && status_ < 200) || status_ == 204 || status_ == 304 || headRequest_) {
        bodyMode_ = BodyMode::None;
        return true;
    }
    // Transfer-Encoding wins over any Content-Length, and contentLength_ stays -1: "gzip, chunked"
    // reads as chunks, while "gzip" alone runs to the close.
    const QByteArray coding = lower(header("Transfer-Encoding"));
    if (!coding.isEmpty()) {
        // Chunked must come last; any other coding runs to the close.
        if (coding.split(',').constLast().trimmed() == "chunked") {
            bodyMode_ = BodyMode::Chunked;
            chunkStep_ = ChunkStep::Size;
        } else {
            bodyMode_ = BodyMode::UntilClose;
        }
        return true;
    }
    // Every Content-Length header must say the same: two lengths smuggle a second reply.
    bool haveLength = false;
    for (const auto& [n, v] : headers_) {
        if (n != "content-length")
            continue;
        qint64 length = 0;
        // Repeated equal values pass ("10" and "10"); "10" and "12", or a value like "+5", fail.
        if (!parseDecimal(v, length) || (haveLength && length != contentLength_))
            return fail(QStringLiteral("broken reply length"));
        contentLength_ = length;
        haveLength = true;
    }
    if (haveLength) {
        bodyMode_ = BodyMode::Length;
        remaining_ = contentLength_;
    } else {
        bodyMode_ = BodyMode::UntilClose;
    }
    return true;
}

bool HttpReplyReader::feed(const char* data, qsizetype size, const BodySink& sink)
{
    // A loop, because one piece can hold the end of the head and the start of the body, or an
    // interim reply followed by the real one.
    while (size > 0) {
        if (state_ == State::Failed)
            return false;
        if (state_ == State::Done)
            return true;   // what follows a whole reply is not ours to read
        if (state_ == State::Head) {
            // Only the new bytes can end the head, with what the old ones ended in.
            const qsizetype before = head_.size();
            // Bytes past the head cap are never appended; if no blank line turns up within the
            // cap, the reply fails below.
            const qsizetype room = MaxHeadBytes - before;
            const qsizetype take = std::min(size, std::max<qsizetype>(room, 0));
            head_.append(data, take);
            // Starts three bytes back, so a terminator split across pieces is found: an old head
            // ending "\r\n\r" and a new piece starting "\n".
            const qsizetype from = std::max<qsizetype>(0, before - 3);
            qsizetype end = -1;
            qsizetype endLength = 0;
            const qsizetype crlf = head_.indexOf("\r\n\r\n", from);
            const qsizetype lf = head_.indexOf("\n\n", from);
            // The earlier terminator wins, so a head with bare LF lines ends at its first blank
            // line.
            if (crlf >= 0 && (lf < 0 || crlf < lf)) {
                end = crlf;
                endLength = 4;
            } else if (lf >= 0) {
                end = lf;
                endLength = 2;
            }
            if (end < 0) {
                if (head_.size() >= MaxHeadBytes)
                    return fail(QStringLiteral("reply header too long"));
                return true;
            }
            // Counts only this piece's bytes: with 100 held before and the end at 120 with length
            // 4, 24 bytes are used and the rest is body.
            const qsizetype used = end + endLength - before;
            const QByteArray head = head_.left(end);
            head_.clear();
            data += used;
            size -= used;
            if (!parseHead(head))
                return false;
            if (status_ >= 100 && status_ < 200) {
                // An interim reply ("100 Continue"): the real one follows.
                status_ = 0;
                headers_.clear();
                continue;
            }
            state_ = State::Body;
            // A body of none or of zero length ends the reply at once; any bytes after it stay
            // unread.
            if (bodyMode_ == BodyMode::None || (bodyMode_ == BodyMode::Length && remaining_ == 0)) {
                state_ = State::Done;
                return true;
            }
            continue;
        }
        const qsizetype used = feedBody(data, size, sink);
        if (used < 0)
            return false;
        data += used;
        size -= used;
    }
    return state_ != State::Failed;
}

qsizetype HttpReplyReader::handOnCounted(const char* data, qsizetype size, const BodySink& sink)
{
    // Takes no more than is left, so the bytes that follow (chunk framing, or whatever comes after
    // the reply) are left for the caller.
    const qsizetype take = qsizetype(std::min<qint64>(size, remaining_));
    if (!sink(data, take)) {
        // A refusing sink fails the reader without setting error_, which is why error() is then
        // empty.
        state_ = State::Failed;
        return -1;
    }
    remaining_ -= take;
    taken_ += take;
    return take;
}

qsizetype HttpReplyReader::feedBody(const char* data, qsizetype size, const BodySink& sink)
{
    switch (bodyMode_) {
    case BodyMode::Length: {
        const qsizetype take = handOnCounted(data, size, sink);
        if (take >= 0 && remaining_ == 0)
            state_ = State::Done;
        return take;
    }
    case BodyMode::UntilClose:
        if (!sink(data, size)) {
            state_ = State::Failed;
            return -1;
        }
        taken_ += size;
        return size;
    case BodyMode::Chunked:
        return feedChunked(data, size, sink);
    case BodyMode::None:
        break;
    }
    // BodyMode::None claims every byte as used and marks the reply done.
    state_ = State::Done;
    return size;
}

bool HttpReplyReader::takeLine(const char* data, qsizetype size, qsizetype& used)
{
    const char* newline = static_cast<const char*>(memchr(data, '\n', size_t(size)));
    // Without a newline the whole piece joins line_ and the line stays open for the next piece.
    const qsizetype take = newline ? qsizetype(newline - data) + 1 : size;
    // The limit counts the newline too, so a line of 4096 bytes plus its LF is already too long.
    if (line_.size() + take > MaxLineBytes) {
        used = 0;
        fail(QStringLiteral("broken chunk"));
        return false;
    }
    line_.append(data, take);
    used = take;
    if (!newline)
        return false;
    line_.chop(1);
    if (line_.endsWith('\r'))
        line_.chop(1);
    return true;
}

qsizetype HttpReplyReader::feedChunked(const char* data, qsizetype size, const BodySink& sink)
{
    qsizetype used = 0;
    switch (chunkStep_) {
    case ChunkStep::Size: {
        if (!takeLine(data, size, used))
            return failed() ? -1 : used;
        qint64 chunk = 0;
        const bool ok = parseChunkSize(line_, chunk);
        line_.clear();
        if (!ok) {
            fail(QStringLiteral("broken chunk"));
            return -1;
        }
        remaining_ = chunk;
        // A size of 0 is the last chunk; what follows is trailer lines.
        chunkStep_ = chunk == 0 ? ChunkStep::Trailer : ChunkStep::Data;
        return used;
    }
    case ChunkStep::Data: {
        const qsizetype take = handOnCounted(data, size, sink);
        if (take >= 0 && remaining_ == 0)
            chunkStep_ = ChunkStep::DataEnd;
        return take;
    }
    case ChunkStep::DataEnd:
        if (!takeLine(data, size, used))
            return failed() ? -1 : used;
        // The data of each chunk must be followed by an empty line; anything else there breaks the
        // framing.
        if (!line_.isEmpty()) {
            fail(QStringLiteral("broken chunk"));
            return -1;
        }
        chunkStep_ = ChunkStep::Size;
        return used;
    case ChunkStep::Trailer:
        if (!takeLine(data, size, used))
            return failed() ? -1 : used;
        // Trailer fields are read and dropped; the empty line ends the reply.
        if (line_.isEmpty())
            state_ = State::Done;
        line_.clear();
        return used;
    }
    return -1;
}

void HttpReplyReader::closed()
{
    if (state_ == State::Done || state_ == State::Failed)
        return;
    if (state_ == State::Body && bodyMode_ == BodyMode::UntilClose) {
        state_ = State::Done;
        return;
    }
    // A close before any head bytes arrive, or right after an interim reply, reads as no reply;
    // any other unfinished reply, including one that was chunked or counted, was cut short.
    fail(state_ == State::Head && head_.isEmpty() && status_ == 0 ? QStringLiteral("connection closed without a reply")
                                                                   : QStringLiteral("reply cut short"));
}

} // namespace platform
