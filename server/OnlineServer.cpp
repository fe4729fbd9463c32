#include "server/OnlineServer.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <chrono>

namespace VardelinServer {

namespace {

qint64 now()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

QByteArray EscapedForLog(const QByteArray& bytes)
{
    QByteArray out;
    out.reserve(bytes.size());
    for (const char c : bytes) {
        const uchar u = uchar(c);
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            out += c;
        } else {
            out += "\\x";
            out += QByteArray::number(u, 16).rightJustified(2, '0');
        }
    }
    return out;
}

OnlineServer::OnlineServer(QObject* parent) : QObject(parent), server_(new QTcpServer(this)), sweeper_(new QTimer(this))
{
    connect(server_, &QTcpServer::newConnection, this, &OnlineServer::onNewConnection);
    connect(server_, &QTcpServer::acceptError, this, &OnlineServer::onAcceptError);
    connect(sweeper_, &QTimer::timeout, this, &OnlineServer::sweep);
}

OnlineServer::~OnlineServer()
{
    close();
}

bool OnlineServer::open(const QString& databaseFile)
{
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
    options_.baseAddress = QStringLiteral("http://%1:%2").arg(host).arg(server_->serverPort());
    return true;
}

void OnlineServer::close()
{
    server_->close();
    sweeper_->stop();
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
    faults_.insert(kind, fault);
}

void OnlineServer::clearFaults()
{
    faults_.clear();
    seen_.clear();
}

void OnlineServer::keepLog(const LogOptions& options)
{
    logOptions_ = options;
    while (log_.size() > std::max(0, logOptions_.lines))
        log_.removeFirst();
}

int OnlineServer::count(Kind kind) const
{
    int n = 0;
    for (const LogEntry& e : log_)
        n += e.kind == kind;
    return n;
}

void OnlineServer::onNewConnection()
{
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        while (!connections_.isEmpty() && connections_.size() >= std::max(1, limits_.maxConnections))
            dropOldest();
        connections_.insert(socket, Connection{{}, now(), false});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            connections_.remove(socket);
            socket->deleteLater();
        });
    }
    if (!sweeper_->isActive())
        sweeper_->start(std::clamp(limits_.deadlineMs / 4, 10, 500));
}

void OnlineServer::onAcceptError()
{
    // Out of descriptors: the listening socket stays readable, so accepting again at once
    // would spin. Free one and wait a little.
    dropOldest();
    server_->pauseAccepting();
    QPointer<QTcpServer> guard(server_);
    QTimer::singleShot(50, this, [guard] {
        if (guard)
            guard->resumeAccepting();
    });
}

void OnlineServer::drop(QTcpSocket* socket)
{
    connections_.remove(socket);
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
}

void OnlineServer::dropOldest()
{
    QTcpSocket* oldest = nullptr;
    qint64 since = 0;
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it)
        if (!oldest || it->since < since) {
            oldest = it.key();
            since = it->since;
        }
    if (oldest)
        drop(oldest);
}

void OnlineServer::sweep()
{
    if (connections_.isEmpty()) {
        sweeper_->stop();
        return;
    }
    const qint64 limit = now() - limits_.deadlineMs;
    QList<QTcpSocket*> late, unanswered;
    for (auto it = connections_.cbegin(); it != connections_.cend(); ++it)
        if (it->since < limit)
            (it->answered ? late : unanswered).append(it.key());
    for (QTcpSocket* s : late)
        drop(s);
    for (QTcpSocket* s : unanswered)
        refuse(s, 408, "Request Timeout");
}

void OnlineServer::finish(QTcpSocket* socket, const QByteArray& reply)
{
    auto it = connections_.find(socket);
    if (it != connections_.end()) {
        it->buffer = QByteArray();
        it->answered = true;
        it->since = now();
    }
    socket->write(reply);
    socket->disconnectFromHost();
}

void OnlineServer::refuse(QTcpSocket* socket, int status, const QByteArray& body)
{
    finish(socket, HttpReply(status, "text/plain", body));
}

void OnlineServer::onReadyRead(QTcpSocket* socket)
{
    auto it = connections_.find(socket);
    if (it == connections_.end() || it->answered) {
        socket->readAll();
        return;
    }
    it->buffer += socket->readAll();
    HttpRequestData request;
    const ReadResult read =
        ReadHttpRequest(it->buffer, request, [](const HttpRequestData& head) { return MaxBodyOf(PageOf(head)); });
    switch (read) {
    case ReadResult::Incomplete: return;
    case ReadResult::Complete: break;
    case ReadResult::TooLarge: refuse(socket, 413, "Too large"); return;
    case ReadResult::Malformed: refuse(socket, 400, "Bad request"); return;
    }
    it->buffer = QByteArray();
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
    if (onRequest)
        onRequest(entry);
    if (logOptions_.lines <= 0)
        return;
    log_.append(std::move(entry));
    while (log_.size() > logOptions_.lines)
        log_.removeFirst();
}

void OnlineServer::respond(QTcpSocket* socket, const HttpRequestData& request)
{
    const Kind kind = Classify(request);
    LogEntry entry{kind, request.method, request.path, 0, {}, {}};
    if (logOptions_.bodyBytes >= 0) {
        entry.headers = request.headers;
        entry.body = request.body.left(logOptions_.bodyBytes);
    }
    const int nth = ++seen_[kind];
    std::optional<Fault> fault;
    for (auto it = faults_.constFind(kind); it != faults_.constEnd() && it.key() == kind; ++it)
        if (it->nth == 0 || it->nth == nth)
            fault = *it;

    if (fault && fault->action == Fault::Drop) {
        record(std::move(entry));
        drop(socket);
        return;
    }
    Answer answer;
    if (fault && fault->action == Fault::Error500) {
        answer.status = 500;
        answer.body = "Internal Server Error";
    } else {
        store_.begin();
        answer = Handle(store_, request, kind, options_);
        // A write the store could not make (a full disk, a read-only file) fails the
        // whole request, whatever the service meant to answer.
        if (store_.writeFailed() || !store_.commit()) {
            store_.rollback();
            answer = Answer{500, "text/plain", "Storage failure"};
        }
    }
    entry.status = answer.status;
    record(std::move(entry));
    if (fault && fault->action == Fault::Replace)
        answer.body = fault->body;
    const QByteArray reply = HttpReply(answer.status, answer.contentType, answer.body);
    if (fault && fault->action == Fault::Delay) {
        auto it = connections_.find(socket);
        if (it != connections_.end()) {
            it->answered = true;
            it->since = now() + fault->delayMs;
        }
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(fault->delayMs, this, [this, guard, reply] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                finish(guard, reply);
        });
        return;
    }
    finish(socket, reply);
}

} // namespace VardelinServer
