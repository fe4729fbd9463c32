/*
 * Sends HTTP GET and POST requests over a plain TCP or TLS socket read in the calling thread,
 * bounded by nested time budgets. The public helpers build an HttpRequest and pass it through
 * send, which calls the current transport (a test's one when set, else SocketTransport) and copies
 * any body that transport returns into the request's sink. SocketTransport checks the address and
 * the budget, then runs one Exchange per hop, following redirects within a single time-out. Each
 * Exchange writes the request, feeds incoming bytes to HttpReplyReader and routes the body to the
 * sink or a buffer under a size cap. HttpSharedTimeout objects form a stack through
 * g_sharedTimeout, and each finished request charges its elapsed time to every budget on that
 * stack.
 */
#include "platform/Http.h"

#include "platform/Cp1251.h"
#include "platform/HttpReplyReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QNetworkProxy>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <memory>

namespace platform {

namespace {
// The innermost budget in force, or null; each budget links through outer_ to the one it hid.
HttpSharedTimeout* g_sharedTimeout = nullptr;
} // namespace

// A negative budget becomes zero, and the new budget becomes the innermost. Budgets must be
// destroyed in reverse order of construction, as scoped objects are, so that the destructor
// reinstates the right outer one.
HttpSharedTimeout::HttpSharedTimeout(int ms) : remainingMs_(std::max(0, ms)), outer_(g_sharedTimeout)
{
    g_sharedTimeout = this;
}

HttpSharedTimeout::~HttpSharedTimeout()
{
    g_sharedTimeout = outer_;
}

// The transport's view of the budget in force.
class HttpSharedTimeoutAccess {
public:
    // Only the innermost budget limits a request's time-out; outer budgets are only charged.
    static bool active() { return g_sharedTimeout != nullptr; }
    static int remaining() { return g_sharedTimeout ? g_sharedTimeout->remainingMs_ : 0; }
    static void spend(qint64 ms)
    {
        // Time is charged to every nested budget and clamped at zero: with an outer 5000 and an
        // inner 2000, a 1500 ms request leaves 3500 and 500.
        for (HttpSharedTimeout* t = g_sharedTimeout; t; t = t->outer_)
            t->remainingMs_ = int(std::max<qint64>(0, t->remainingMs_ - ms));
    }
};

namespace {

bool isRedirect(int status)
{
    // Only these statuses can be followed, and only when a Location header is present.
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// One exchange on one connection, read in this thread: the socket takes no more from the
// network than HttpReadAheadBytes until the program has read what it holds, so a sender
// faster than the program waits in the network, not in memory.
class Exchange {
public:
    struct Outcome {
        int status = 0;
        QByteArray location;   // of a redirect
        QString error;         // empty: the reply arrived whole
        bool timedOut = false;
        bool tooLarge = false;
        bool sinkFailed = false;
    };

    // The final reply's body goes to the request's sink, or else to body.
    Exchange(const QUrl& url, const QByteArray& method, const HttpRequest& request, qint64 cap, QByteArray& body)
        : url_(url), method_(method), request_(request), cap_(cap), body_(body)
    {
    }

    // Returns whatever the handlers have recorded in out_; the status, error and location are
    // settled after the loop ends.
    Outcome run(int timeoutMs)
    {
        const bool secure = url_.scheme() == QLatin1String("https");
        std::unique_ptr<QTcpSocket> socket;
        if (secure) {
#if QT_CONFIG(ssl)
            // With no TLS backend an https exchange fails with an error and is never sent in plain
            // text.
            if (QSslSocket::supportsSsl())
                socket = std::make_unique<QSslSocket>();
#endif
            if (!socket) {
                out_.error = QStringLiteral("secure connections are not available");
                return out_;
            }
        } else {
            socket = std::make_unique<QTcpSocket>();
        }
        socket->setProxy(QNetworkProxy::NoProxy);
        // Bounds how far the socket reads ahead of take.
        socket->setReadBufferSize(HttpReadAheadBytes);

        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        // Every handler checks finished, so signals that arrive after the end change nothing, and
        // the loop is skipped if the exchange ended during connect.
        bool finished = false;
        auto finish = [&] {
            finished = true;
            loop.quit();
        };
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            out_.timedOut = true;
            finish();
        });
        // The request is written only once the connection, including the TLS handshake for https,
        // is up.
        auto sendRequest = [&] { socket->write(requestBytes()); };
        const HttpReplyReader::BodySink sink = [this](const char* data, qsizetype size) { return deliver(data, size); };
        auto take = [&] {
            char block[16 * 1024];
            while (!finished && socket->bytesAvailable() > 0) {
                const qint64 n = socket->read(block, sizeof block);
                if (n <= 0)
                    break;
                // The reader refusing bytes (a sink refusal included) or a complete reply ends the
                // exchange.
                if (!reader_.feed(block, qsizetype(n), sink) || reader_.done()) {
                    finish();
                    return;
                }
                // A declared Content-Length above the cap ends the exchange before any body
                // arrives; the body of a followed redirect is exempt because it is discarded.
                if (reader_.headComplete() && reader_.contentLength() > cap_ && !followsRedirect()) {
                    out_.tooLarge = true;
                    finish();
                    return;
                }
            }
        };
        // Bytes may still be buffered when the peer closes: they are taken first, then the reader
        // learns the stream ended, so it can finish a body that runs to close or report it cut
        // short.
        auto closedByPeer = [&] {
            if (finished)
                return;
            take();
            if (finished)
                return;
            reader_.closed();
            finish();
        };
#if QT_CONFIG(ssl)
        if (secure)
            QObject::connect(static_cast<QSslSocket*>(socket.get()), &QSslSocket::encrypted, &loop, sendRequest);
        else
#endif
            QObject::connect(socket.get(), &QTcpSocket::connected, &loop, sendRequest);
        QObject::connect(socket.get(), &QTcpSocket::readyRead, &loop, take);
        QObject::connect(socket.get(), &QTcpSocket::disconnected, &loop, closedByPeer);
        QObject::connect(socket.get(), &QTcpSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError e) {
            // The peer closing is handled like a disconnect, not reported as an error.
            if (e == QAbstractSocket::RemoteHostClosedError)
                return closedByPeer();
            // The first error message is kept.
            if (!finished && out_.error.isEmpty())
                out_.error = socket->errorString();
            finish();
        });

        const quint16 port = quint16(url_.port(secure ? 443 : 80));
        // At least 1 ms, so even a nearly spent budget still starts the timer.
        timer.start(std::max(1, timeoutMs));
#if QT_CONFIG(ssl)
        if (secure)
            static_cast<QSslSocket*>(socket.get())->connectToHostEncrypted(url_.host(), port);
        else
#endif
            socket->connectToHost(url_.host(), port);
        // User input is held while waiting, so the interface cannot act in the middle of the
        // exchange.
        if (!finished)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        timer.stop();
        // Signals are cut before abort, so abort's own disconnect or error signals never reach
        // handlers whose captured locals are about to end.
        socket->disconnect();
        socket->abort();

        // A timed-out, oversized or unstorable reply gets status 0. A reply with no socket error
        // that never completed takes the reader's error, or "reply cut short".
        out_.status = reader_.status();
        if (out_.timedOut || out_.tooLarge || out_.sinkFailed)
            out_.status = 0;
        else if (out_.error.isEmpty() && !reader_.done())
            out_.error = reader_.error().isEmpty() ? QStringLiteral("reply cut short") : reader_.error();
        // Only a redirect that arrived whole is followed.
        else if (out_.error.isEmpty() && followsRedirect())
            out_.location = reader_.header("Location");
        return out_;
    }

private:
    // A redirect the transport follows: its body is nobody's.
    bool followsRedirect() const { return isRedirect(reader_.status()) && !reader_.header("Location").isEmpty(); }

    QByteArray requestBytes() const
    {
        QByteArray target = url_.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
        // An empty path becomes "/".
        if (target.isEmpty() || target[0] != '/')
            target.prepend('/');
        QByteArray host = url_.host(QUrl::FullyEncoded).toLatin1();
        // An IPv6 literal is bracketed in the Host header.
        if (host.contains(':'))
            host = '[' + host + ']';
        // The port appears only when the address names one.
        if (url_.port() > 0)
            host += ':' + QByteArray::number(url_.port());
        const bool post = method_ == "POST";
        QByteArray head = method_ + ' ' + target + " HTTP/1.1\r\nHost: " + host + "\r\n";
        head += "User-Agent: " +
                (request_.options.userAgent.isEmpty() ? QByteArray("Mozilla/5.0") : request_.options.userAgent) + "\r\n";
        head += "Accept: text/html, */*\r\nConnection: close\r\n";
        if (post) {
            if (!request_.contentType.isEmpty())
                head += "Content-Type: " + request_.contentType + "\r\n";
            // A POST always carries Content-Length, even with an empty body.
            head += "Content-Length: " + QByteArray::number(request_.body.size()) + "\r\n";
        }
        head += "\r\n";
        return post ? head + request_.body : head;
    }

    // Every body byte is counted as it arrives, so a reply past the cap ends at once.
    bool deliver(const char* data, qsizetype size)
    {
        // Bytes are counted before the check: with a cap of 1000, blocks of 600 and then 500 fail
        // on the second block, after the first 600 were already stored.
        received_ += size;
        if (received_ > cap_) {
            out_.tooLarge = true;
            return false;
        }
        // A followed redirect's body counts toward the cap but is dropped.
        if (followsRedirect())
            return true;
        if (QIODevice* const sink = request_.options.sink) {
            // A short write to the sink fails the exchange.
            if (sink->write(data, size) != size) {
                out_.sinkFailed = true;
                return false;
            }
            return true;
        }
        body_.append(data, size);
        return true;
    }

    QUrl url_;
    QByteArray method_;
    // Both references belong to the caller's run, which builds and runs each Exchange within one
    // statement.
    const HttpRequest& request_;
    qint64 cap_;
    QByteArray& body_;
    HttpReplyReader reader_;
    qint64 received_ = 0;
    Outcome out_;
};

class SocketTransport final : public HttpTransport {
public:
    // Any exception from run becomes an error result, so none reaches the caller.
    HttpResult perform(const HttpRequest& request) override
    {
        HttpResult result;
        try {
            result = run(request);
        } catch (const std::exception& e) {
            result = {};
            result.error = QString::fromLocal8Bit(e.what());
        } catch (...) {
            result = {};
            result.error = QStringLiteral("unknown failure");
        }
        return result;
    }

private:
    static bool usableUrl(const QUrl& url)
    {
        return url.isValid() && !url.host().isEmpty() &&
               (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    }

    HttpResult run(const HttpRequest& request)
    {
        HttpResult result;
        // The event loop the exchange waits in needs an application object.
        if (!QCoreApplication::instance()) {
            result.error = QStringLiteral("no application object");
            return result;
        }
        QUrl url(request.url);
        if (!usableUrl(url)) {
            result.error = QStringLiteral("bad address");
            return result;
        }
        // A non-positive option means the default. The result is then clipped to the innermost
        // budget, and a spent budget fails the request before any connection is made.
        int timeout = request.options.timeoutMs > 0 ? request.options.timeoutMs : HttpDefaultTimeoutMs;
        if (HttpSharedTimeoutAccess::active()) {
            timeout = std::min(timeout, HttpSharedTimeoutAccess::remaining());
            if (timeout <= 0) {
                result.error = QStringLiteral("time-out");
                return result;
            }
        }
        const qint64 cap = request.options.maxReplyBytes > 0 ? request.options.maxReplyBytes : HttpMaxReplyBytes;
        QElapsedTimer clock;
        clock.start();

        QByteArray method = request.method == HttpRequest::Method::Get ? "GET" : "POST";
        // Works on a copy, so turning a POST into a GET never alters the caller's request.
        HttpRequest hop = request;
        QByteArray body;
        Exchange::Outcome out;
        for (int redirects = 0;; ++redirects) {
            // The whole exchange, redirects included, is bounded by the time-out.
            const qint64 left = timeout - clock.elapsed();
            if (left <= 0) {
                out = {};
                out.timedOut = true;
                break;
            }
            // Each hop starts with an empty body, so only the final reply's body remains.
            body.clear();
            out = Exchange(url, method, hop, cap, body).run(int(left));
            // An empty location means the final reply, or a failure.
            if (out.location.isEmpty())
                break;
            // A relative Location is resolved against the current address.
            const QUrl next = url.resolved(QUrl::fromEncoded(out.location));
            // Never from a secure address to a plain one, and never for ever.
            if (redirects >= MaxRedirects || !usableUrl(next) ||
                (url.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https"))) {
                // The redirect's status stays in the result, with this error and an empty body.
                // Since redirects counts from 0, ten redirects are followed and the eleventh is
                // refused.
                out.error = QStringLiteral("redirect refused");
                break;
            }
            // As browsers do: a form posted to a moved page is fetched there, not posted again.
            if (method == "POST" && out.status != 307 && out.status != 308) {
                method = "GET";
                hop.body.clear();
                hop.contentType.clear();
            }
            url = next;
        }
        // A timer may fire a little early: a request that ran out spent all it had.
        HttpSharedTimeoutAccess::spend(out.timedOut ? std::max<qint64>(clock.elapsed(), timeout) : clock.elapsed());

        // Errors are checked in this order: oversize, sink failure, time-out, transport error,
        // then a status outside 200..299. Only the last branch keeps the body, even for a non-2xx
        // status.
        result.status = out.status;
        if (out.tooLarge) {
            result.error = QStringLiteral("reply too large");
        } else if (out.sinkFailed) {
            result.error = QStringLiteral("could not store the reply");
        } else if (out.timedOut) {
            result.error = QStringLiteral("time-out");
        } else {
            result.body = std::move(body);
            if (!out.error.isEmpty())
                result.error = out.error;
            else if (result.status < 200 || result.status > 299)
                result.error = QStringLiteral("HTTP status %1").arg(result.status);
            else
                result.ok = true;
        }
        return result;
    }

    static constexpr int MaxRedirects = 10;
};

// Not owned: the test keeps it alive while it is installed.
HttpTransport* g_testTransport = nullptr;

HttpResult send(HttpRequest request)
{
    try {
        HttpResult r = httpTransport().perform(request);
        // A transport that hands the body back whole (a test's fake) still fills the sink.
        if (request.options.sink && !r.body.isEmpty()) {
            if (request.options.sink->write(r.body) != r.body.size()) {
                r.ok = false;
                r.error = QStringLiteral("could not store the reply");
            }
            r.body.clear();
        }
        return r;
    } catch (...) {
        HttpResult r;
        r.error = QStringLiteral("transport failure");
        return r;
    }
}

QByteArray percentEncode(const QString& text)
{
    // Text is converted to Windows-1251 before percent-encoding, so the server receives bytes in
    // that code page.
    return platform::cp1251::fromUnicode(text).toPercentEncoding();
}

} // namespace

HttpTransport& httpTransport()
{
    // Built on the first call and kept for the program's lifetime.
    static SocketTransport real;
    return g_testTransport ? *g_testTransport : real;
}

void setHttpTransportForTest(HttpTransport* t)
{
    // Null restores the socket transport.
    g_testTransport = t;
}

HttpResult httpGet(const QString& url, const HttpOptions& options)
{
    HttpRequest r;
    r.method = HttpRequest::Method::Get;
    r.url = url;
    r.options = options;
    return send(r);
}

// Fields are joined in iteration order: ("a", "1") and ("b", "x y") give "a=1&b=x%20y".
QByteArray httpFormBody(const HttpFormFields& fields)
{
    QByteArray body;
    for (const auto& [name, value] : fields) {
        if (!body.isEmpty())
            body.append('&');
        body.append(percentEncode(name));
        body.append('=');
        body.append(percentEncode(value));
    }
    return body;
}

HttpResult httpPostForm(const QString& url, const HttpFormFields& fields, const HttpOptions& options)
{
    return httpPostRaw(url, httpFormBody(fields), "application/x-www-form-urlencoded", options);
}

HttpResult httpPostRaw(const QString& url, const QByteArray& body, const QByteArray& contentType,
                       const HttpOptions& options)
{
    HttpRequest r;
    r.method = HttpRequest::Method::Post;
    r.url = url;
    r.body = body;
    r.contentType = contentType;
    r.options = options;
    return send(r);
}

// Writes one part per field, then a part named "file" holding the bytes, then the closing
// boundary, and reports the matching Content-Type through contentType.
QByteArray httpMultipartBody(const HttpFormFields& fields, const QByteArray& fileBytes, const QString& fileName,
                             const QByteArray& fileContentType, const QByteArray& boundary,
                             QByteArray& contentType)
{
    // A name is a header value: no quote or line break may end it early.
    auto headerSafe = [](const QString& text) {
        QByteArray bytes = platform::cp1251::fromUnicode(text);
        // A quote or line break becomes '_'.
        bytes.replace('"', '_').replace('\r', '_').replace('\n', '_');
        return bytes;
    };
    QByteArray body;
    for (const auto& [name, value] : fields) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + headerSafe(name) + "\"\r\n\r\n";
        body += platform::cp1251::fromUnicode(value);
        body += "\r\n";
    }
    body += "--" + boundary + "\r\n";
    body += "Content-Disposition: form-data; name=\"file\"; filename=\"" + headerSafe(fileName) + "\"\r\n";
    // A file part without a type is sent as application/octet-stream.
    body += "Content-Type: " + (fileContentType.isEmpty() ? QByteArray("application/octet-stream") : fileContentType) +
            "\r\n\r\n";
    body += fileBytes;
    body += "\r\n--" + boundary + "--\r\n";
    contentType = "multipart/form-data; boundary=" + boundary;
    return body;
}

HttpResult httpPostMultipart(const QString& url, const HttpFormFields& fields, const QByteArray& fileBytes,
                             const QString& fileName, const QByteArray& fileContentType, const HttpOptions& options)
{
    // A fresh random boundary for each request makes it unlikely to occur inside the file bytes.
    QByteArray boundary = "----Vardelin" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray contentType;
    const QByteArray body = httpMultipartBody(fields, fileBytes, fileName, fileContentType, boundary, contentType);
    return httpPostRaw(url, body, contentType, options);
}

HttpResult httpPostMultipart(const QString& url, const QByteArray& fileBytes, const QString& fileName,
                             const QByteArray& fileContentType, const HttpOptions& options)
{
    // The same upload with no form fields.
    return httpPostMultipart(url, {}, fileBytes, fileName, fileContentType, options);
}

} // namespace platform
