#include "platform/Http.h"

#include "platform/Cp1251.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUuid>
#include <algorithm>

namespace platform {

namespace {
HttpSharedTimeout* g_sharedTimeout = nullptr;
} // namespace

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
    static bool active() { return g_sharedTimeout != nullptr; }
    static int remaining() { return g_sharedTimeout ? g_sharedTimeout->remainingMs_ : 0; }
    static void spend(qint64 ms)
    {
        for (HttpSharedTimeout* t = g_sharedTimeout; t; t = t->outer_)
            t->remainingMs_ = int(std::max<qint64>(0, t->remainingMs_ - ms));
    }
};

namespace {

class QtTransport final : public HttpTransport {
public:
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
    QNetworkAccessManager* manager()
    {
        // One client for the program's life, so cookies carry over from request to
        // request; it dies with the application object.
        if (!manager_) {
            manager_ = new QNetworkAccessManager(QCoreApplication::instance());
            manager_->setProxy(QNetworkProxy::NoProxy);
        }
        return manager_;
    }

    HttpResult run(const HttpRequest& request)
    {
        HttpResult result;
        if (!QCoreApplication::instance()) {
            result.error = QStringLiteral("no application object");
            return result;
        }
        const QUrl url(request.url);
        if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
            result.error = QStringLiteral("bad address");
            return result;
        }
        QNetworkRequest req(url);
        if (!request.options.userAgent.isEmpty())
            req.setHeader(QNetworkRequest::UserAgentHeader, QString::fromLatin1(request.options.userAgent));
        req.setRawHeader("Accept", "text/html, */*");
        int timeout = request.options.timeoutMs > 0 ? request.options.timeoutMs : HttpDefaultTimeoutMs;
        if (HttpSharedTimeoutAccess::active()) {
            timeout = std::min(timeout, HttpSharedTimeoutAccess::remaining());
            if (timeout <= 0) {
                result.error = QStringLiteral("time-out");
                return result;
            }
        }
        req.setTransferTimeout(timeout);
        const qint64 cap = request.options.maxReplyBytes > 0 ? request.options.maxReplyBytes : HttpMaxReplyBytes;
        QElapsedTimer clock;
        clock.start();

        QNetworkReply* reply = nullptr;
        if (request.method == HttpRequest::Method::Get) {
            reply = manager()->get(req);
        } else {
            if (!request.contentType.isEmpty())
                req.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromLatin1(request.contentType));
            reply = manager()->post(req, request.body);
        }
        QPointer<QNetworkReply> guard(reply);

        // The whole exchange, not only each silence, is bounded by the time-out.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        bool timedOut = false;
        QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            if (guard)
                guard->abort();
            loop.quit();
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // The transport reads ahead only so far; every byte is counted here as it
        // arrives, so a reply past the cap ends at once, chunked or not, and a fast
        // sender cannot fill memory faster than this loop takes it.
        reply->setReadBufferSize(HttpReadAheadBytes);
        // The network thread takes the limit only once its side of the reply exists, which
        // for a request with a body can be after the reply has begun: say it again until
        // the first bytes arrive.
        QTimer restate;
        QObject::connect(&restate, &QTimer::timeout, &loop, [&] {
            if (guard)
                guard->setReadBufferSize(HttpReadAheadBytes);
        });
        restate.start(1);
        QByteArray body;
        QIODevice* const sink = request.options.sink;
        qint64 received = 0;
        bool tooLarge = false;
        bool sinkFailed = false;
        auto stop = [&] {
            if (guard)
                guard->abort();
        };
        auto drain = [&] {
            if (restate.isActive()) {
                restate.stop();
                if (guard)
                    guard->setReadBufferSize(HttpReadAheadBytes);
            }
            while (guard && !tooLarge && !sinkFailed && guard->bytesAvailable() > 0) {
                const QByteArray part = guard->read(std::min<qint64>(guard->bytesAvailable(), HttpReadAheadBytes));
                if (part.isEmpty())
                    break;
                received += part.size();
                if (received > cap) {
                    tooLarge = true;
                    stop();
                } else if (sink) {
                    if (sink->write(part) != part.size()) {
                        sinkFailed = true;
                        stop();
                    }
                } else {
                    body.append(part);
                }
            }
        };
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, drain);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
            if (guard && guard->header(QNetworkRequest::ContentLengthHeader).toLongLong() > cap && !tooLarge) {
                tooLarge = true;
                stop();
            }
        });
        timer.start(timeout);
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        timer.stop();
        restate.stop();
        drain();
        // A timer may fire a little early: a request that ran out spent all it had.
        HttpSharedTimeoutAccess::spend(timedOut ? std::max<qint64>(clock.elapsed(), timeout) : clock.elapsed());

        if (!guard) {
            result.error = QStringLiteral("request lost");
            return result;
        }
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (tooLarge) {
            result.error = QStringLiteral("reply too large");
            result.status = 0;
        } else if (sinkFailed) {
            result.error = QStringLiteral("could not store the reply");
            result.status = 0;
        } else if (timedOut || reply->error() == QNetworkReply::OperationCanceledError ||
            reply->error() == QNetworkReply::TimeoutError) {
            result.error = QStringLiteral("time-out");
            result.status = 0;
        } else {
            result.body = std::move(body);
            if (reply->error() != QNetworkReply::NoError)
                result.error = reply->errorString();
            else if (result.status < 200 || result.status > 299)
                result.error = QStringLiteral("HTTP status %1").arg(result.status);
            else
                result.ok = true;
        }
        // Finished and out of its signals: nothing else refers to it.
        delete reply;
        return result;
    }

    QPointer<QNetworkAccessManager> manager_;
};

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
    return platform::cp1251::fromUnicode(text).toPercentEncoding();
}

} // namespace

HttpTransport& httpTransport()
{
    static QtTransport real;
    return g_testTransport ? *g_testTransport : real;
}

void setHttpTransportForTest(HttpTransport* t)
{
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

QByteArray httpMultipartBody(const HttpFormFields& fields, const QByteArray& fileBytes, const QString& fileName,
                             const QByteArray& fileContentType, const QByteArray& boundary,
                             QByteArray& contentType)
{
    // A name is a header value: no quote or line break may end it early.
    auto headerSafe = [](const QString& text) {
        QByteArray bytes = platform::cp1251::fromUnicode(text);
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
    QByteArray boundary = "----Vardelin" + QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray contentType;
    const QByteArray body = httpMultipartBody(fields, fileBytes, fileName, fileContentType, boundary, contentType);
    return httpPostRaw(url, body, contentType, options);
}

HttpResult httpPostMultipart(const QString& url, const QByteArray& fileBytes, const QString& fileName,
                             const QByteArray& fileContentType, const HttpOptions& options)
{
    return httpPostMultipart(url, {}, fileBytes, fileName, fileContentType, options);
}

} // namespace platform
