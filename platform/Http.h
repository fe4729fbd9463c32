#pragma once
// Synchronous HTTP on the user-interface thread: GET, form POST and multipart POST.
// A request waits in a local event loop that lets the window repaint but holds back
// clicks and keys, ends after a time-out, and never lets an exception out: every
// failure comes back as a result with ok == false.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

class QIODevice;

namespace platform {

// The marker every form request of the online services carries.
inline constexpr char HttpUserAgentMarker[] = "QyvOpenRelays";
inline constexpr int HttpDefaultTimeoutMs = 10000;
// The longest reply read into memory: the largest the services send is a photo. A longer
// one is a failed request, found out as it arrives.
inline constexpr qint64 HttpMaxReplyBytes = 4 << 20;
// Downloads of the add-on libraries and of the program package.
inline constexpr qint64 HttpMaxDownloadBytes = 256 << 20;
// What the transport may read ahead of the program; the rest waits in the network.
inline constexpr qint64 HttpReadAheadBytes = 64 << 10;

struct HttpResult {
    bool ok = false;       // a reply with a 2xx status arrived in time
    int status = 0;        // HTTP status, 0 when none arrived
    QByteArray body;       // reply bytes as sent (also for an error status)
    QString error;         // why it failed; empty on success
};

struct HttpOptions {
    // Empty: the client's own default agent (the plain page GETs send no marker).
    QByteArray userAgent = HttpUserAgentMarker;
    int timeoutMs = HttpDefaultTimeoutMs;
    qint64 maxReplyBytes = HttpMaxReplyBytes;
    // When set, the reply's bytes go here as they arrive and the result's body stays
    // empty: a download never sits in memory whole. A failed request may have written
    // part of it.
    QIODevice* sink = nullptr;
};

// While one lives, the requests made share one time budget: each waits at most what is
// left of it, and once it is spent they fail at once. Time between requests (a message
// the player reads) does not count, so a silent server costs one time-out in all.
class HttpSharedTimeout {
public:
    explicit HttpSharedTimeout(int ms);
    ~HttpSharedTimeout();
    HttpSharedTimeout(const HttpSharedTimeout&) = delete;
    HttpSharedTimeout& operator=(const HttpSharedTimeout&) = delete;
    int remainingMs() const { return remainingMs_; }

private:
    friend class HttpSharedTimeoutAccess;
    int remainingMs_;
    HttpSharedTimeout* outer_;
};

// One request as it goes to the transport.
struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    QString url;
    QByteArray contentType;   // POST only
    QByteArray body;          // POST only
    HttpOptions options;
};

// Name/value pairs of a form, in order.
using HttpFormFields = QList<QPair<QString, QString>>;

// The transport that carries requests; tests put a fake in its place.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual HttpResult perform(const HttpRequest& request) = 0;
};

// The transport in use (the real one speaks HTTP/1.1 on a socket read in this thread).
HttpTransport& httpTransport();
// Test hook: nullptr returns to the real transport. The caller keeps ownership.
void setHttpTransportForTest(HttpTransport* t);

HttpResult httpGet(const QString& url, const HttpOptions& options = {});

// application/x-www-form-urlencoded; names and values are turned into code page 1251
// and percent-encoded (only letters, digits and "-._~" stay as they are).
HttpResult httpPostForm(const QString& url, const HttpFormFields& fields,
                        const HttpOptions& options = {});
// The form body of httpPostForm, for callers that log or compare it.
QByteArray httpFormBody(const HttpFormFields& fields);

// A body the caller has built itself, posted as it stands.
HttpResult httpPostRaw(const QString& url, const QByteArray& body, const QByteArray& contentType,
                       const HttpOptions& options = {});

// multipart/form-data: the text fields in order (values as code page 1251 bytes), then
// one file part named "file".
HttpResult httpPostMultipart(const QString& url, const HttpFormFields& fields, const QByteArray& fileBytes,
                             const QString& fileName, const QByteArray& fileContentType,
                             const HttpOptions& options = {});
// The same with no text fields.
HttpResult httpPostMultipart(const QString& url, const QByteArray& fileBytes, const QString& fileName,
                             const QByteArray& fileContentType, const HttpOptions& options = {});
// The multipart body and its content type (with the boundary) as httpPostMultipart sends them.
QByteArray httpMultipartBody(const HttpFormFields& fields, const QByteArray& fileBytes, const QString& fileName,
                             const QByteArray& fileContentType, const QByteArray& boundary,
                             QByteArray& contentType);

} // namespace platform
