#pragma once
// The protocol server: every service of the program's built-in addresses on one port,
// with its state in a SQLite file. Tests run it in their own thread (the synchronous
// client's local event loop drives it), read its request log and give it faults. A
// connection has a deadline to send its request and the server holds a bounded number
// of them, so idle or half-sent connections cannot starve the others.
//
//   VardelinServer::OnlineServer server;
//   server.open(dir.filePath("online.sqlite"));
//   server.listen();                                       // 127.0.0.1, a free port
//   server.addFault(Kind::Login, {Fault::Error500, 2});     // the second login gets 500
#include "server/Protocol.h"
#include "server/Store.h"

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <functional>
#include <optional>

class QThreadPool;
class QTcpServer;
class QTcpSocket;
class QTimer;

namespace VardelinServer {

struct Fault {
    enum Action { Drop, Error500, Delay, Replace };
    Action action = Drop;
    int nth = 0;            // the nth request of its kind (from 1); 0 every one
    int delayMs = 0;        // Delay
    QByteArray body;        // Replace: the reply body sent instead
};

// One line of the request log. Headers and the start of the body are kept only when
// the log is asked to keep them (tests that look at what a client sent).
struct LogEntry {
    Kind kind = Kind::Unknown;
    QByteArray method;
    QByteArray path;
    int status = 0;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

// Bytes of a request as the operator's terminal may show them: printable ASCII as it is,
// everything else (a CR that would forge a line, an escape sequence) and "\\" as \xNN.
QByteArray EscapedForLog(const QByteArray& bytes);

struct LogOptions {
    int lines = 0;        // the last so many requests; 0 keeps none
    int bodyBytes = -1;   // -1 keeps no headers and no body; else headers and up to so many body bytes
};

// What a connection may take of the server.
struct ConnectionLimits {
    int maxConnections = 1000;   // more evict the oldest
    int deadlineMs = 5000;       // to send a whole request, and again to take the reply
    // The request bytes all connections hold together; a connection whose bytes would
    // pass it is told the server is busy (503).
    qint64 maxHeldBytes = 32 << 20;
    // Key derivations (wrong passwords, registrations) one client address may cost: a
    // burst, then so many a second. Past them its requests get the protocol's refusal.
    int derivationBurst = 10;
    double derivationsPerSecond = 5;
};

class OnlineServer : public QObject {
public:
    explicit OnlineServer(QObject* parent = nullptr);
    // Opening, listening and limits as the server program uses them; tests set shorter
    // deadlines.
    ~OnlineServer() override;

    // Opens the database; false with error() set.
    bool open(const QString& databaseFile);
    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    void close();
    QString error() const { return error_; }
    quint16 port() const;
    // "http://127.0.0.1:<port>" + path.
    QString url(const QString& path) const;

    ProtocolOptions& options() { return options_; }
    Store& store() { return store_; }
    ConnectionLimits& limits() { return limits_; }
    int connectionCount() const { return int(connections_.size()); }
    // Request bytes the connections hold now.
    qint64 heldBytes() const { return heldBytes_; }

    // A fault's nth counts the requests of its kind since the last clearFaults().
    void addFault(Kind kind, const Fault& fault);
    void clearFaults();
    // The log keeps nothing until asked; then only its last lines.
    void keepLog(const LogOptions& options);
    const QList<LogEntry>& log() const { return log_; }
    void clearLog() { log_.clear(); }
    // Requests of one kind in the log.
    int count(Kind kind) const;
    // Called for every request as it is answered (the program's --log); the entry holds
    // what the log keeps.
    std::function<void(const LogEntry&)> onRequest;

private:
    struct Connection {
        QByteArray buffer;
        qint64 since = 0;      // when its current deadline began
        bool answered = false;
    };
    // One request between its runs: what respond() had decided before the derivation.
    struct Pending {
        HttpRequestData request;
        Kind kind = Kind::Unknown;
        LogEntry entry;
        std::optional<Fault> fault;
    };
    struct Allowance {
        double left = 0;
        qint64 at = 0;
    };
    void onNewConnection();
    void onAcceptError();
    void onReadyRead(QTcpSocket* socket);
    void respond(QTcpSocket* socket, const HttpRequestData& request);
    void run(QTcpSocket* socket, Pending pending, const KeyWork& done);
    Answer runInStore(const Pending& pending, const KeyWork& done);
    void complete(QTcpSocket* socket, Pending& pending, Answer answer);
    // Takes one derivation from the address's allowance; false when none is left.
    bool spendDerivation(const QString& address);
    void refundDerivation(const QString& address);
    // Answers and reads what the client still sends, dropping it, until it closes or
    // the deadline ends: a client still sending its body then reads the answer.
    void refuse(QTcpSocket* socket, int status, const QByteArray& body);
    void finish(QTcpSocket* socket, const QByteArray& reply, bool drain = false);
    void drop(QTcpSocket* socket);
    // Past the connection cap: the oldest is told the server is busy, then closed.
    void dropOldest();
    void release(Connection& connection);
    void sweep();
    void record(LogEntry entry);

    QTcpServer* server_;
    QTimer* sweeper_;
    Store store_;
    ProtocolOptions options_;
    ConnectionLimits limits_;
    LogOptions logOptions_;
    QString error_;
    QHash<QTcpSocket*, Connection> connections_;
    QMultiHash<Kind, Fault> faults_;
    QHash<Kind, int> seen_;
    QList<LogEntry> log_;
    QHash<QString, Allowance> allowances_;
    qint64 heldBytes_ = 0;
    // Key derivations run here, so the server's thread keeps serving while they do.
    QThreadPool* workers_;
};

} // namespace VardelinServer
