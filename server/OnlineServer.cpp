/*
 * Serves the protocol over TCP. Each accepted socket gets an entry in connections_ with its
 * buffered bytes, the start of its current deadline and whether it was answered, while heldBytes_
 * tracks the sum of all buffers. onReadyRead feeds bytes to ReadHttpRequest until a whole request
 * appears, then respond() applies faults and logging, and run() executes Handle inside a store
 * transaction. A request that needs a key derivation is sent to the thread pool, rate-limited per
 * client address, and its outcome is posted back to this thread, where the request runs again. A
 * sweeper timer enforces deadlines, and a connection cap evicts the oldest socket.
 */
#include "server/OnlineServer.h"

#include <QMetaObject>
#include <QPointer>
#include <QThread>
#include <QThreadPool>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include <sys/socket.h>

namespace VardelinServer {

namespace {

// Milliseconds on the steady clock, so deadlines and allowances are unaffected when the wall clock
// is set.
qint64 now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

QByteArray EscapedForLog(const QByteArray& bytes)
{
    QByteArray out;
    // The output is at least as long as the input; each escaped byte adds three more bytes.
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const uchar u = uchar(c);
        // Example: a tab gives \x09, and 0x7F or a byte with its high bit set such as 0xE9 gives
        // \x7f or \xe9, because number(u, 16) writes lower-case hex that rightJustified pads to
        // two digits.
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += QByteArray::number(u, 16).rightJustified(2, '0');
        }
    }
    return out;
}

OnlineServer::OnlineServer(QObject* parent)
    : QObject(parent), server_(new QTcpServer(this)), sweeper_(new QTimer(this)), workers_(new QThreadPool(this))
{
    // At least two workers, so one long derivation cannot hold up every other derivation waiting
    // in the pool.
    workers_->setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
    // All three signals are delivered on this object's thread, so every handler below touches the
    // connection table from one thread only.
    connect(server_, &QTcpServer::newConnection, this, &OnlineServer::onNewConnection);
    connect(server_, &QTcpServer::acceptError, this, &OnlineServer::onAcceptError);
    connect(sweeper_, &QTimer::timeout, this, &OnlineServer::sweep);
}

OnlineServer::~OnlineServer()
{
    // Stops accepting and aborts every connection first, so no new request can start a worker
    // while the pool drains.
    close();
    // A worker still deriving posts its outcome to this object: wait for it here, and the
    // posted outcome goes with the object.
    workers_->waitForDone();
}

bool OnlineServer::open(const QString& databaseFile)
{
    // The store keeps its own error text; it is copied so that error() reports it the same way as
    // a listen failure.
    if (store_.open(databaseFile))
        return true;
    error_ = store_.error();
    return false;
}

bool OnlineServer::listen(const QHostAddress& address, quint16 port)
{
    // A burst of clients waits in the backlog instead of losing its first attempt.
    server_->setListenBacklogSize(1024);
    if (!server_->listen(address, port)) {
        error_ = server_->errorString();
        return false;
    }
    // The configuration page hands out this address; a server on every interface names
    // the loopback one, so such an operator binds the address the clients use instead.
    QHostAddress own = address;
    if (own == QHostAddress::Any || own == QHostAddress::AnyIPv4)
        own = QHostAddress::LocalHost;
    else if (own == QHostAddress::AnyIPv6)
        own = QHostAddress::LocalHostIPv6;
    QString host = own.toString();
    if (own.protocol() == QAbstractSocket::IPv6Protocol)
        host = QLatin1Char('[') + host + QLatin1Char(']');
    // serverPort() is read after listen(), so a requested port of 0 is replaced by the port the
    // system actually chose.
    options_.baseAddress = QStringLiteral("http://%1:%2").arg(host).arg(server_->serverPort());
    return true;
}

void OnlineServer::close()
{
    server_->close();
    sweeper_->stop();
    // The keys are copied first because drop() erases entries from connections_, which would
    // invalidate a live iteration.
    const auto sockets = connections_.keys();
    for (QTcpSocket* s : sockets)
        drop(s);
}

quint16 OnlineServer::port() const
{
    return server_->serverPort();
}

QString OnlineServer::url(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void OnlineServer::addFault(Kind kind, const Fault& fault)
{
    // faults_ is a multi-hash, so several faults may be registered for one kind, for example
    // different nth values.
    faults_.insert(kind, fault);
}

void OnlineServer::clearFaults()
{
    faults_.clear();
    // The per-kind counts are reset together with the faults, so an nth added later counts
    // requests from this point on.
    seen_.clear();
}

void OnlineServer::keepLog(const LogOptions& options)
{
    logOptions_ = options;
    // Shrinks the existing log to the new length at once; a negative line count is treated as zero
    // and empties the log.
    while (log_.size() > std::max(0, logOptions_.lines))
        log_.removeFirst();
}

int OnlineServer::count(Kind kind) const
{
    int n = 0;
    // Only entries still kept in the log are counted, so once the log trims its oldest lines the
    // count stops growing.
    for (const LogEntry& e : log_)
        n += e.kind == kind;
    return n;
}

void OnlineServer::onNewConnection()
{
    // Takes every pending socket in one call, because newConnection may fire once for several
    // connections waiting in the backlog.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        // Evicting before inserting keeps the table at no more than max(1, maxConnections)
        // entries; with a cap of 1000, the 1001st client evicts the oldest one.
        while (!connections_.isEmpty() && connections_.size() >= std::max(1, limits_.maxConnections))
            dropOldest();
        // The deadline to send a whole request starts at accept time, not at the first byte, so a
        // silent client is swept too.
        connections_.insert(socket, Connection{{}, now(), false});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // A peer closing on its own releases its buffered bytes from heldBytes_; drop() detaches
        // this object's connections first, so this handler never runs for a socket the server
        // closed itself.
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            const auto it = connections_.find(socket);
            if (it != connections_.end()) {
                release(*it);
                connections_.erase(it);
            }
            socket->deleteLater();
        });
    }
    // The sweep period is a quarter of the deadline, clamped to 10..500 ms: a 5000 ms deadline
    // sweeps every 500 ms, a 20 ms deadline every 10 ms.
    if (!sweeper_->isActive())
        sweeper_->start(std::clamp(limits_.deadlineMs / 4, 10, 500));
}

void OnlineServer::onAcceptError()
{
    // Out of descriptors: the listening socket stays readable, so accepting again at once
    // would spin. Free one and wait a little.
    dropOldest();
    // Pausing stops the readable listening socket from firing accept errors again and again until
    // the 50 ms timer resumes accepting.
    server_->pauseAccepting();
    // The guard makes the delayed resume a no-op if the listening server has already been
    // destroyed.
    QPointer<QTcpServer> guard(server_);
    QTimer::singleShot(50, this, [guard] {
        if (guard)
            guard->resumeAccepting();
    });
}

void OnlineServer::release(Connection& connection)
{
    // Every path that erases a connection calls this first, which keeps heldBytes_ equal to the
    // sum of all remaining buffers.
    heldBytes_ -= connection.buffer.size();
    connection.buffer = QByteArray();
}

void OnlineServer::drop(QTcpSocket* socket)
{
    const auto it = connections_.find(socket);
    if (it != connections_.end()) {
        release(*it);
        connections_.erase(it);
    }
    // Disconnecting this object's slots first prevents the readyRead and disconnected lambdas from
    // touching a socket that has already left the table.
    socket->disconnect(this);
    // abort() resets the connection immediately and discards anything still unwritten.
    socket->abort();
    socket->deleteLater();
}

void OnlineServer::dropOldest()
{
    QTcpSocket* oldest = nullptr;
    qint64 since = 0;
    // Linear scan for the smallest since; the order of ties follows QHash iteration. since is the
    // start of the current deadline, so an answered connection counts from when its reply was
    // written.
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it)
        if (!oldest || it->since < since) {
            oldest = it.key();
            since = it->since;
        }
    if (!oldest)
        return;
    // An answered connection already has its reply, so it is reset outright instead of being sent
    // a 503.
    const bool answered = connections_.value(oldest).answered;
    const auto it = connections_.find(oldest);
    release(*it);
    connections_.erase(it);
    oldest->disconnect(this);
    if (answered) {
        oldest->abort();
        oldest->deleteLater();
        return;
    }
    // Its unread bytes taken first, the close is a plain one and the 503 arrives.
    oldest->readAll();
    oldest->write(HttpReply(503, "text/plain", "Busy"));
    oldest->flush();
    // After erasure the socket is no longer in connections_, so the sweeper cannot reach it; it
    // deletes itself once the peer closes.
    connect(oldest, &QTcpSocket::disconnected, oldest, &QObject::deleteLater);
    // If the peer never closes, the socket is aborted after a quarter of the deadline clamped to
    // 10..1000 ms; for 5000 ms that is 1000 ms. Since the socket is the timer's context, the timer
    // dies with the socket.
    QTimer::singleShot(std::clamp(limits_.deadlineMs / 4, 10, 1000), oldest, [oldest] { oldest->abort(); });
    oldest->disconnectFromHost();
}

void OnlineServer::sweep()
{
    // With no connections left the timer stops; onNewConnection starts it again.
    if (connections_.isEmpty()) {
        sweeper_->stop();
        return;
    }
    // Example: with deadlineMs 5000 at now 6500, limit is 1500, so a connection whose since is
    // 1000 has passed its deadline.
    const qint64 limit = now() - limits_.deadlineMs;
    QList<QTcpSocket*> late, unanswered;
    // The two lists are built first, because drop() and refuse() change the hash being iterated.
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it)
        if (it->since < limit)
            (it->answered ? late : unanswered).append(it.key());
    // An answered connection past its deadline had its reply-taking time and is reset; an
    // unanswered one gets a 408 without draining.
    for (QTcpSocket* s : late)
        drop(s);
    for (QTcpSocket* s : unanswered)
        refuse(s, 408, "Request Timeout");
}

void OnlineServer::finish(QTcpSocket* socket, const QByteArray& reply, bool drain)
{
    // Sockets already evicted from the table are still written to; only tracked connections get
    // their state updated.
    auto it = connections_.find(socket);
    if (it != connections_.end()) {
        release(*it);
        // Marking the connection answered makes onReadyRead discard later bytes, and restarting
        // since gives the client a new deadline to take the reply before the sweeper resets it.
        it->answered = true;
        it->since = now();
    }
    socket->write(reply);
    // Without draining, disconnectFromHost closes only after the pending bytes have been written.
    if (!drain) {
        socket->disconnectFromHost();
        return;
    }
    // Closing with bytes still coming would reset the connection, and the client would
    // lose the answer: close the sending side only, and go on reading (onReadyRead drops
    // what an answered connection sends) until the client closes or the deadline ends.
    socket->flush();
    QPointer<QTcpSocket> guard(socket);
    // The half-close runs only once nothing is left to write and the descriptor is still open;
    // otherwise the reply could be cut short.
    auto shut = [guard] {
        if (guard && guard->bytesToWrite() == 0 && guard->socketDescriptor() >= 0)
            ::shutdown(int(guard->socketDescriptor()), SHUT_WR);
    };
    // When bytes remain after flush(), the half-close waits for bytesWritten, which fires as the
    // buffer drains.
    if (socket->bytesToWrite() == 0)
        shut();
    else
        connect(socket, &QTcpSocket::bytesWritten, this, shut);
}

void OnlineServer::refuse(QTcpSocket* socket, int status, const QByteArray& body)
{
    // A 408 follows a passed deadline, so there is no reason to keep reading; every other refusal
    // drains so that a client still sending can read the answer.
    finish(socket, HttpReply(status, "text/plain", body), status != 408);
}

void OnlineServer::onReadyRead(QTcpSocket* socket)
{
    auto it = connections_.find(socket);
    // Bytes from an unknown or already answered connection are read and discarded, so they count
    // neither toward the budget nor toward a request.
    if (it == connections_.end() || it->answered) {
        socket->readAll();
        return;
    }
    // One budget for the bytes all connections hold: a connection that would pass it is
    // told the server is busy, and what it still sends is read and dropped.
    if (heldBytes_ + socket->bytesAvailable() > limits_.maxHeldBytes) {
        // The 503 is written before the pending bytes are discarded; refuse() marks the connection
        // answered, so later bytes are discarded on entry.
        refuse(socket, 503, "Busy");
        socket->readAll();
        return;
    }
    // The arrived bytes join the budget before parsing; the difference taken below removes
    // whatever ReadHttpRequest consumed from the buffer.
    const QByteArray arrived = socket->readAll();
    heldBytes_ += arrived.size();
    it->buffer += arrived;
    HttpRequestData request;
    // had and the size afterwards measure how much ReadHttpRequest removed; for example 900 bytes
    // held and 100 left means 800 are subtracted from heldBytes_.
    const qsizetype had = it->buffer.size();
    // The body limit is chosen from the request head as soon as it is parsed: each page's own
    // maximum, with FormBytes for an unknown path.
    const ReadResult read =
        ReadHttpRequest(it->buffer, request, [](const HttpRequestData& head) { return MaxBodyOf(PageOf(head)); });
    // Keeps heldBytes_ in step with the buffer after parsing, whatever the result; an Incomplete
    // request keeps its bytes counted.
    heldBytes_ -= had - it->buffer.size();
    switch (read) {
    case ReadResult::Incomplete: return;
    case ReadResult::Complete: break;
    case ReadResult::TooLarge: refuse(socket, 413, "Too large"); return;
    case ReadResult::Malformed: refuse(socket, 400, "Bad request"); return;
    }
    // Any bytes after a complete request are discarded and uncounted, so one connection carries
    // one request.
    release(*it);
    // A known path with the wrong method is logged here, because it never reaches respond() and so
    // never reaches complete().
    if (!MethodFits(PageOf(request), request.method)) {
        LogEntry entry;
        entry.method = request.method;
        entry.path = request.path;
        entry.status = 405;
        record(entry);
        refuse(socket, 405, "Method Not Allowed");
        return;
    }
    respond(socket, request);
}

void OnlineServer::record(LogEntry entry)
{
    // The callback sees every recorded request, even when the log keeps no lines.
    if (onRequest)
        onRequest(entry);
    // With lines at zero or below, nothing is stored; otherwise the oldest entries are trimmed to
    // the limit.
    if (logOptions_.lines <= 0)
        return;
    log_.append(std::move(entry));
    while (log_.size() > logOptions_.lines)
        log_.removeFirst();
}

namespace {

// Requests from one machine count together, whether it came over IPv4 or IPv6.
QString addressOf(const QTcpSocket* socket)
{
    const QHostAddress a = socket->peerAddress();
    bool v4 = false;
    // toIPv4Address sets v4 only when the address has an IPv4 form.
    const quint32 ip = a.toIPv4Address(&v4);
    return v4 ? QHostAddress(ip).toString() : a.toString();
}

} // namespace

bool OnlineServer::spendDerivation(const QString& address)
{
    // A token bucket per address: allowance grows by derivationsPerSecond per second up to the
    // burst, and each derivation spends one.
    const qint64 t = now();
    // A burst of at least one, so a zero or negative setting still allows a derivation once the
    // allowance refills.
    const double burst = std::max(1, limits_.derivationBurst);
    auto it = allowances_.find(address);
    if (it == allowances_.end()) {
        // Addresses whose allowance is whole again are forgotten, so the table stays small.
        if (allowances_.size() >= 4096)
            allowances_.removeIf([&](const auto& a) {
                // Prunes only on a miss with 4096 addresses stored, and removes only entries that
                // would already be full again at time t, so no address loses debt it still owes.
                return a.value().left + double(t - a.value().at) * limits_.derivationsPerSecond / 1000 >= burst;
            });
        // A new address starts with a full burst and the current time.
        it = allowances_.insert(address, Allowance{burst, t});
    }
    // Example with burst 10 and rate 5: an address that spent all ten has left 0; 300 ms later it
    // has 0 + 300 × 5 / 1000 = 1.5, may derive once, and keeps 0.5.
    it->left = std::min(burst, it->left + double(t - it->at) * limits_.derivationsPerSecond / 1000);
    it->at = t;
    // Fewer than one whole derivation left means refusal; the refill has still been stored with
    // the new time.
    if (it->left < 1)
        return false;
    it->left -= 1;
    return true;
}

void OnlineServer::refundDerivation(const QString& address)
{
    // An address that was pruned meanwhile gets no refund; a known one is capped at the burst.
    const auto it = allowances_.find(address);
    if (it != allowances_.end())
        it->left = std::min(double(std::max(1, limits_.derivationBurst)), it->left + 1);
}

void OnlineServer::respond(QTcpSocket* socket, const HttpRequestData& request)
{
    const Kind kind = Classify(request);
    Pending p;
    p.request = request;
    p.kind = kind;
    // Status 0 until complete() fills in the answer's status; a dropped request keeps 0 in the
    // log.
    p.entry = LogEntry{kind, request.method, request.path, 0, {}, {}};
    // Headers and the first bodyBytes bytes are kept only when the log options ask for them; -1
    // keeps neither.
    if (logOptions_.bodyBytes >= 0) {
        p.entry.headers = request.headers;
        p.entry.body = request.body.left(logOptions_.bodyBytes);
    }
    // Counts each request of this kind that reached respond(), from 1; a 405 from onReadyRead is
    // not counted.
    const int nth = ++seen_[kind];
    // Every fault registered for this kind is checked; if several match this nth, the one visited
    // last is used.
    for (auto it = faults_.constFind(kind); it != faults_.constEnd() && it.key() == kind; ++it)
        if (it->nth == 0 || it->nth == nth)
            p.fault = *it;

    // A Drop fault is logged and the socket reset before any store work, so the client gets no
    // reply.
    if (p.fault && p.fault->action == Fault::Drop) {
        record(std::move(p.entry));
        drop(socket);
        return;
    }
    // An Error500 fault answers without touching the store or spending any derivation allowance.
    if (p.fault && p.fault->action == Fault::Error500) {
        complete(socket, p, Answer{500, "text/plain", "Internal Server Error", {}});
        return;
    }
    // The first run passes an empty KeyWork: no derivation has been made for this request yet.
    run(socket, std::move(p), KeyWork{});
}

Answer OnlineServer::runInStore(const Pending& p, const KeyWork& done)
{
    // Each run is one transaction; a request that needs a derivation writes nothing until it runs
    // again with the outcome.
    store_.begin();
    Answer answer = Handle(store_, p.request, p.kind, options_, done);
    // A handler asking for a derivation may have read state; rolling back leaves nothing
    // half-written before the next run.
    if (answer.work.need != KeyWork::None) {
        store_.rollback();
        return answer;
    }
    // A write the store could not make (a full disk, a read-only file) fails the
    // whole request, whatever the service meant to answer.
    if (store_.writeFailed() || !store_.commit()) {
        // Rolling back after a failed write or commit replaces whatever answer the service
        // produced with a 500.
        store_.rollback();
        answer = Answer{500, "text/plain", "Storage failure", {}};
    }
    return answer;
}

void OnlineServer::run(QTcpSocket* socket, Pending p, const KeyWork& done)
{
    // Runs in the store first; only an answer whose work is not None leads into the branches
    // below.
    Answer answer = runInStore(p, done);
    // work carries what the handler needs derived: a check of a stored hash or a hash of a new
    // password.
    if (answer.work.need != KeyWork::None) {
        KeyWork work = answer.work;
        const QString address = addressOf(socket);
        if (done.done) {
            // A second derivation for one request (the store changed under the first):
            // made here, once.
            Derive(work);
            answer = runInStore(p, work);
        } else if (!spendDerivation(address)) {
            work.done = true;
            work.refused = true;
            answer = runInStore(p, work);
        } else {
            QPointer<QTcpSocket> guard(socket);
            // Pending moves into the task; the socket is held only by a QPointer, since it may be
            // deleted before the derivation ends.
            workers_->start([this, guard, work, p = std::move(p), address]() mutable {
                Derive(work);
                // The queued call runs the rest on this object's thread, so connections_ and the
                // store are used only from there.
                QMetaObject::invokeMethod(
                    this,
                    [this, guard, work, p = std::move(p), address]() mutable {
                        // A good password costs its address nothing.
                        if (work.need == KeyWork::Check && work.good)
                            refundDerivation(address);
                        const auto it = guard ? connections_.constFind(guard.data()) : connections_.constEnd();
                        // A socket gone or already answered, for example by a 408 from the
                        // sweeper, gets nothing more, and the derived result is dropped.
                        if (it == connections_.constEnd() || it->answered)
                            return;
                        run(guard.data(), std::move(p), work);
                    },
                    Qt::QueuedConnection);
            });
            return;
        }
        // A run that still asks for work after a derivation was made for it ends in a 500 rather
        // than looping.
        if (answer.work.need != KeyWork::None)
            answer = Answer{500, "text/plain", "Storage failure", {}};
    }
    complete(socket, p, std::move(answer));
}

void OnlineServer::complete(QTcpSocket* socket, Pending& p, Answer answer)
{
    // The log entry gets the answer's real status before any Replace fault changes the body;
    // Replace changes only the body, not the status.
    const std::optional<Fault>& fault = p.fault;
    p.entry.status = answer.status;
    record(std::move(p.entry));
    if (fault && fault->action == Fault::Replace)
        answer.body = fault->body;
    const QByteArray reply = HttpReply(answer.status, answer.contentType, answer.body);
    // A Delay fault holds the written reply back but marks the connection answered now, so its
    // later bytes are discarded meanwhile.
    if (fault && fault->action == Fault::Delay) {
        auto it = connections_.find(socket);
        if (it != connections_.end()) {
            it->answered = true;
            // since is pushed delayMs into the future, so the sweeper measures the reply deadline
            // from when the reply is actually sent: with delay 3000 and deadline 5000 the socket
            // is reset 8000 ms from now.
            it->since = now() + fault->delayMs;
        }
        QPointer<QTcpSocket> guard(socket);
        // The delayed write goes ahead only if the socket still exists and is connected; a socket
        // dropped meanwhile receives nothing.
        QTimer::singleShot(fault->delayMs, this, [this, guard, reply] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                finish(guard, reply);
        });
        return;
    }
    finish(socket, reply);
}

} // namespace VardelinServer
