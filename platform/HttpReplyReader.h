#pragma once
// Reads an HTTP/1.x reply from the bytes of its connection, in whatever pieces they come:
// the status line and headers, then the body as it stands, as chunks or up to the close.
// Body bytes are handed on as they are decoded and never kept here, so what a reply can
// make the program hold is the caller's to bound.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace platform {

class HttpReplyReader {
public:
    // Takes body bytes; false stops the reading (a cap reached, a file that would not
    // take them) and the reader then refuses everything after.
    using BodySink = std::function<bool(const char* data, qsizetype size)>;

    // The longest status line and headers taken; a longer head is a broken reply.
    static constexpr qsizetype MaxHeadBytes = 64 * 1024;

    // A reply to HEAD has no body whatever its headers say.
    explicit HttpReplyReader(bool headRequest = false) : headRequest_(headRequest) {}

    // Reads the next bytes of the connection. False once the reply is broken or the
    // sink refused; error() says why (empty when the sink refused).
    bool feed(const char* data, qsizetype size, const BodySink& sink);
    bool feed(const QByteArray& bytes, const BodySink& sink) { return feed(bytes.constData(), bytes.size(), sink); }
    // The connection closed: ends a body that runs to the close; any other reply not yet
    // whole was cut short.
    void closed();

    bool headComplete() const { return state_ > State::Head; }
    bool done() const { return state_ == State::Done; }
    bool failed() const { return state_ == State::Failed; }
    QString error() const { return error_; }

    int status() const { return status_; }
    // The value of the first header of that name (names compare without case); empty if none.
    QByteArray header(const QByteArray& name) const;
    // The body length the reply announced, -1 when it did not (chunked or up to the close).
    qint64 contentLength() const { return contentLength_; }

private:
    enum class State { Head, Body, Done, Failed };
    enum class BodyMode { None, Length, Chunked, UntilClose };
    enum class ChunkStep { Size, Data, DataEnd, Trailer };

    bool fail(const QString& why);
    bool parseHead(const QByteArray& head);
    // Returns how many bytes of data it used, or -1 when the reply failed or the sink refused.
    qsizetype feedBody(const char* data, qsizetype size, const BodySink& sink);
    // Hands on what is left of the body or chunk in hand (remaining_); -1 when refused.
    qsizetype handOnCounted(const char* data, qsizetype size, const BodySink& sink);
    qsizetype feedChunked(const char* data, qsizetype size, const BodySink& sink);
    // Takes one line of a chunked body into line_; true when the line is whole.
    bool takeLine(const char* data, qsizetype size, qsizetype& used);

    bool headRequest_;
    State state_ = State::Head;
    QByteArray head_;
    int status_ = 0;
    QList<QPair<QByteArray, QByteArray>> headers_;
    QString error_;
    BodyMode bodyMode_ = BodyMode::None;
    qint64 contentLength_ = -1;
    qint64 remaining_ = 0;   // bytes left of the body or of the current chunk
    qint64 taken_ = 0;       // body bytes handed on
    ChunkStep chunkStep_ = ChunkStep::Size;
    QByteArray line_;
};

} // namespace platform
