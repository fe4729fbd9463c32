// The built server program as a child process: it says where it listens, keeps what it
// stored across a restart on the same database, changes a balance from the command
// line, keeps its memory and its service under floods of large posts and idle
// connections, and says so when its database takes no writes.
#include "platform/Http.h"
#include "server/Store.h"
#include "server/Protocol.h"
#include "support/LoopbackSockets.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

using testsupport::connectLoopback;
using testsupport::exchangeLoopback;

namespace {

// The limits are applied in the child by the process modifier, between fork and exec, so they bind
// the server and not the test.
struct ChildLimits {
    rlim_t descriptors = 0;   // 0 keeps the test's own limit
    bool unprivileged = false; // run as nobody when the test runs as root
};

// Starts the built vardelin-server from the test binary's folder on construction and terminates it
// on destruction. firstLine and base both consume the first output line, so a test calls one of
// them once, before it reads other output.
class ServerProgram {
public:
    explicit ServerProgram(const QStringList& args, ChildLimits limits = {})
    {
        process.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/vardelin-server"));
        process.setArguments(args);
        // Built with the address sanitizer, the child would keep what it frees in a
        // quarantine of 256 MB, and the memory tests would measure that: a small one
        // keeps its checks and lets freed bodies go. Other builds ignore the variable.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Existing options are kept and the quarantine settings are appended after a colon:
        // detect_leaks=0 becomes
        // detect_leaks=0:quarantine_size_mb=4:thread_local_quarantine_size_kb=256.
        const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   (asan.isEmpty() ? QString() : asan + QLatin1Char(':')) +
                       QStringLiteral("quarantine_size_mb=4:thread_local_quarantine_size_kb=256"));
        process.setProcessEnvironment(env);
        // The lambda captures limits by value because it runs in the forked child. A failing
        // setrlimit is ignored, and the child then keeps the inherited limit.
        process.setChildProcessModifier([limits] {
            if (limits.descriptors) {
                // Soft and hard limits are both set, so the server cannot raise its own limit
                // back.
                const rlimit l{limits.descriptors, limits.descriptors};
                setrlimit(RLIMIT_NOFILE, &l);
            }
            // Only as root. The group is dropped before the user, since after setuid the process
            // could no longer change its group. A failed drop exits with 97 before exec, so the
            // server never starts and base returns empty.
            if (limits.unprivileged && geteuid() == 0) {
                if (setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(97);
            }
        });
        // start returns at once; the server's readiness is read later from its first output line.
        process.start();
    }
    ~ServerProgram()
    {
        // terminate sends SIGTERM, and the wait for the exit lasts at most five seconds.
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            process.waitForFinished(5000);
        }
    }
    // The first output line, read with a bounded wait.
    QString firstLine()
    {
        // At most 50 waits of 100 ms, about five seconds. With no full line by then, readLine
        // returns what it has, often nothing, and the result is empty.
        for (int i = 0; i < 50 && !process.canReadLine(); ++i)
            process.waitForReadyRead(100);
        return QString::fromUtf8(process.readLine()).trimmed();
    }
    // The address of a server started with --port 0.
    QString base()
    {
        static const QRegularExpression address(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:(\\d+))/$"));
        const auto m = address.match(firstLine());
        return m.hasMatch() ? m.captured(1) : QString();
    }
    QString rssField(const char* name) const
    {
        // Fields of /proc/<pid>/status look like VmRSS:     5120 kB; the name is cut off and the
        // rest trimmed to 5120 kB. A file that cannot be opened, or a missing field, gives an
        // empty string.
        QFile f(QStringLiteral("/proc/%1/status").arg(process.processId()));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith(name))
                return QString::fromLatin1(line.mid(qstrlen(name)).trimmed());
        return {};
    }
    // Resident memory in KiB.
    qint64 residentKiB() const { return rssField("VmRSS:").split(QLatin1Char(' ')).value(0).toLongLong(); }
    // Processor time used so far, in clock ticks.
    qint64 cpuTicks() const
    {
        // Returns -1 when the stat file cannot be read.
        QFile f(QStringLiteral("/proc/%1/stat").arg(process.processId()));
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray stat = f.readAll();
        // The command name in parentheses may hold spaces, so fields are counted from after the
        // last ). Skipping ) and the space puts the state at index 0, which makes utime index 11
        // and stime index 12 (fields 14 and 15 of the whole line).
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        return fields.value(11).toLongLong() + fields.value(12).toLongLong();   // utime + stime
    }
    // Public so tests can terminate the server, wait for it and read its output directly.
    QProcess process;
};

// A server on a free port with a new store in dir.
QStringList onFreshStore(const QTemporaryDir& dir, const QStringList& more = {})
{
    // --port 0 lets the system pick a free port, which the server reports on its first line; more
    // goes between the port and the database.
    return QStringList{QStringLiteral("--port"), QStringLiteral("0")} + more +
           QStringList{QStringLiteral("--db"), dir.filePath(QStringLiteral("online.sqlite"))};
}

int port(const QString& base)
{
    return base.mid(base.lastIndexOf(QLatin1Char(':')) + 1).toInt();
}

// Raises this process's descriptor limit so far; false when the hard limit is lower.
bool allowDescriptors(rlim_t wanted)
{
    rlimit l{};
    if (getrlimit(RLIMIT_NOFILE, &l) != 0)
        return false;
    // Only the soft limit is raised, and only up to the hard one, which an unprivileged process
    // cannot raise. Example: with soft 1024, hard 4096 and 1356 wanted, the soft limit becomes
    // 1356; a hard limit of 1024 gives false and the caller skips.
    if (l.rlim_cur >= wanted)
        return true;
    if (l.rlim_max < wanted)
        return false;
    l.rlim_cur = wanted;
    return setrlimit(RLIMIT_NOFILE, &l) == 0;
}

// A registration with fields the server accepts; the restart test expects the login reply to
// repeat these values, with the credited balance among them.
const QByteArray Registration = "nick=Bob&pw=pass1&city=Moscow&country1=Russia&country2=1-001&sex=M&"
                                "email=b@b.ru&dater=d&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0";

QByteArray post(const QString& url, const QByteArray& body)
{
    // Body only: status and error are dropped, so a failed request shows up as an empty body in
    // the comparison.
    return platform::httpPostRaw(url, body, "application/x-www-form-urlencoded").body;
}

TEST(ServerProgram, KeepsItsStateAcrossARestart)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString db = dir.filePath(QStringLiteral("online.sqlite"));
    const QRegularExpression address(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:(\\d+))/$"));
    {
        // Each server runs in its own block, so it has exited before the next process opens the
        // same database.
        ServerProgram first({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"), db});
        const auto m = address.match(first.firstLine());
        ASSERT_TRUE(m.hasMatch());
        // The reported port is the one the system gave, not the 0 that was asked for.
        EXPECT_NE(m.captured(2).toInt(), 0);
        const QString base = m.captured(1);
        EXPECT_EQ(post(base + "/acc.php", Registration),
                  QByteArray("ok"));
        EXPECT_EQ(post(base + "/world.php", "gid=71&nick=Bob&city=Moscow&country=1-001&score=42&R7=M&R8=4.0&R9=#&R10=#*"),
                  QByteArray("$1#"));
        first.process.terminate();
        ASSERT_TRUE(first.process.waitForFinished(5000));
        // On SIGTERM the server exits by itself, with normal status and code 0.
        EXPECT_EQ(first.process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first.process.exitCode(), 0);
    }
    {
        // --credit and --announce run without --port and exit after changing the database; a nick
        // that is not stored makes --credit exit with an error.
        ServerProgram credit({QStringLiteral("--db"), db, QStringLiteral("--credit"), QStringLiteral("Bob"),
                              QStringLiteral("250")});
        ASSERT_TRUE(credit.process.waitForFinished(5000));
        EXPECT_EQ(credit.process.exitCode(), 0);
        ServerProgram unknown({QStringLiteral("--db"), db, QStringLiteral("--credit"), QStringLiteral("Nobody"),
                               QStringLiteral("5")});
        ASSERT_TRUE(unknown.process.waitForFinished(5000));
        EXPECT_NE(unknown.process.exitCode(), 0);
        ServerProgram announce({QStringLiteral("--db"), db, QStringLiteral("--announce"),
                                QStringLiteral("Back at noon")});
        ASSERT_TRUE(announce.process.waitForFinished(5000));
        EXPECT_EQ(announce.process.exitCode(), 0);
    }
    ServerProgram second({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"), db});
    const auto m = address.match(second.firstLine());
    ASSERT_TRUE(m.hasMatch());
    const QString base = m.captured(1);
    // The 250 credited offline shows up in the login reply after the restart, next to what was
    // registered.
    EXPECT_EQ(post(base + "/acc.php", "nick=Bob&pw=pass1&label0=0"), QByteArray("$Moscow Russia 1-001 M b@b.ru d xxx xxx xxx 250 0 0$"));
    EXPECT_EQ(post(base + "/world.php", "rgid=71"), QByteArray("$1#"));
    const QByteArray chat = post(base + "/world.php", "gid=100");
    // The announcement appears as a chat line from Moderator, with its spaces shown as
    // underscores.
    EXPECT_TRUE(chat.startsWith("$1 2 1 Moderator ") && chat.endsWith(" Back_at_noon*")) << chat.toStdString();
}

TEST(ServerProgram, MemoryStaysBoundedUnderFourHundredPostsOfOneMebibyte)
{
    QTemporaryDir dir;
    ServerProgram server(onFreshStore(dir));
    const QString base = server.base();
    ASSERT_FALSE(base.isEmpty());
    // A first request warms the server up before its resident size is taken as the baseline.
    ASSERT_EQ(post(base + "/acc.php", "label1=0"), QByteArray("$0$"));
    const qint64 before = server.residentKiB();
    ASSERT_GT(before, 0);
    // 400 posts of 1 MiB each, 400 MiB sent in all; growth beyond 64 MiB means bodies are being
    // kept.
    const QByteArray body(1 << 20, 'a');
    for (int i = 0; i < 400; ++i) {
        // Half to a page nobody serves, half to the one page that takes a mebibyte.
        const QByteArray path = i % 2 ? "/upload.php" : "/nothing.php";
        // Odd i posts to /upload.php and even i to /nothing.php. Each post is sent raw, so the
        // full body goes out whatever the answer.
        exchangeLoopback(port(base), "POST " + path + " HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: " +
                                    QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }
    // The server must still answer a plain request after the flood.
    EXPECT_EQ(post(base + "/acc.php", "label1=0"), QByteArray("$0$"));
    EXPECT_LT(server.residentKiB() - before, 64 * 1024) << "KiB grown from " << before;
}

TEST(ServerProgram, ServesANewClientWhileElevenHundredIdleConnectionsAreOpen)
{
    constexpr int Idle = 1100;
    // 256 descriptors beyond the idle ones are left for the test's own files and sockets.
    if (!allowDescriptors(Idle + 256))
        GTEST_SKIP() << "this process may not open " << Idle << " connections";
    QTemporaryDir dir;
    // The server gets the common limit of 1,024 descriptors, below the idle connections.
    ServerProgram server({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                          dir.filePath(QStringLiteral("online.sqlite"))},
                         {1024, false});
    const QString base = server.base();
    ASSERT_FALSE(base.isEmpty());
    // Each connects and sends half a request; a server that takes no more leaves the
    // rest waiting for its backlog, and they give up after a second.
    std::vector<int> idle;
    for (int i = 0; i < Idle; ++i) {
        // A failed connect stops the loop; the check below then reports how many got in.
        const int fd = connectLoopback(port(base), true, 1);
        if (fd < 0)
            break;
        idle.push_back(fd);
        ::send(fd, "POST /acc.php HTTP/1.1\r\nContent-Length: 8\r\n", 44, MSG_NOSIGNAL);
    }
    // Every connection must be let in, even past the server's 1024 descriptors.
    EXPECT_EQ(idle.size(), size_t(Idle)) << "connections the server let in";
    // Gives the server time to take, or fail to take, the connections before the measurement
    // starts.
    QThread::msleep(300);

    // Counts CPU ticks across the new request and the half second after it. At 100 ticks a second
    // the bound is 25 ticks, a quarter second of processor time.
    const qint64 ticks = server.cpuTicks();
    const QByteArray reply = exchangeLoopback(port(base), "POST /acc.php HTTP/1.1\r\nContent-Length: 8\r\n\r\nlabel1=0");
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 200") && reply.endsWith("$0$")) << reply.toStdString();
    QThread::msleep(500);
    EXPECT_LT(server.cpuTicks() - ticks, sysconf(_SC_CLK_TCK) / 4) << "the server spins while it waits";
    for (int fd : idle)
        ::close(fd);
}

TEST(ServerProgram, AReadOnlyDatabaseWarnsAndRefusesWritesAsAStorageFailure)
{
    QTemporaryDir dir;
    // QTemporaryDir creates its folder for the owner only. This opens it to every user, so the
    // server can reach the database in it once it runs as nobody.
    QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    const QString db = dir.filePath(QStringLiteral("online.sqlite"));
    {
        // The first server creates the database and stores Bob, then exits before the permissions
        // change.
        ServerProgram first({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"), db});
        const QString base = first.base();
        ASSERT_EQ(post(base + "/acc.php", Registration), QByteArray("ok"));
        first.process.terminate();
        ASSERT_TRUE(first.process.waitForFinished(5000));
    }
    // Read bits only, for owner, group and others.
    ASSERT_TRUE(QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // Root ignores file permissions, so when the test runs as root the server is dropped to the
    // unprivileged user; otherwise the file bits alone would not stop its writes.
    ServerProgram server({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"), db}, {0, true});
    const QString base = server.base();
    ASSERT_FALSE(base.isEmpty());
    QByteArray warning;
    // Polls standard error up to 50 times, 100 ms each, until the warning appears, since it may
    // come after the listening line.
    for (int i = 0; i < 50 && !warning.contains("takes no writes"); ++i) {
        server.process.waitForReadyRead(100);
        warning += server.process.readAllStandardError();
    }
    EXPECT_TRUE(warning.contains("takes no writes")) << warning.toStdString();
    // Reads still work: Bob logs in from the read-only file.
    EXPECT_TRUE(post(base + "/acc.php", "nick=Bob&pw=pass1&label0=0").startsWith("$Moscow"));
    const platform::HttpResult write =
        platform::httpPostRaw(base + "/world.php", "gid=71&nick=Bob&city=Moscow&country=1-001&score=1&R7=M&R8=4.0&"
                                                   "R9=#&R10=#*", "application/x-www-form-urlencoded");
    // A world post needs a write, which the server answers with 500 and the text Storage failure.
    EXPECT_EQ(write.status, 500);
    EXPECT_EQ(write.body, QByteArray("Storage failure"));
}

TEST(ServerProgram, AnnounceGivesNoNumberPastWhatAClientCanFollow)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("online.sqlite"));
    {
        // The store is opened directly and closed at the block's end, before the child opens the
        // same file.
        VardelinServer::Store store;
        ASSERT_TRUE(store.open(db));
        VardelinServer::WorldRow row;
        row.gid = VardelinServer::ChatListId;
        // The score is one below 2147483647, the largest 32-bit int. The test expects announce to
        // exit with an error and to leave this row as the only one, with its score unchanged.
        row.score = 2147483646;
        row.nick = QStringLiteral("Ann");
        ASSERT_GT(store.addWorldRow(row), 0);
    }
    ServerProgram announce({QStringLiteral("--db"), db, QStringLiteral("--announce"), QStringLiteral("Hello")});
    ASSERT_TRUE(announce.process.waitForFinished(5000));
    EXPECT_NE(announce.process.exitCode(), 0);
    VardelinServer::Store store;
    ASSERT_TRUE(store.open(db));
    // Reads at most ten chat rows; exactly one means announce added none.
    const auto rows = store.worldRows(VardelinServer::ChatListId, 10);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().score, 2147483646);
}

TEST(ServerProgram, TheLogPrintsTheRequestLineEscaped)
{
    QTemporaryDir dir;
    ServerProgram server(onFreshStore(dir, {QStringLiteral("--log")}));
    const QString base = server.base();
    ASSERT_FALSE(base.isEmpty());
    // The request target carries ESC, CR, DEL, byte 0xE9 and a backslash. The server answers 404
    // for the unknown path and logs the line.
    const QByteArray reply = exchangeLoopback(port(base), "GET /a\x1b[2J\rforged\x7f\xe9\\ HTTP/1.1\r\n\r\n");
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 404")) << reply.toStdString();
    QByteArray out;
    // Polls standard output until the first full log line arrives, for at most about five seconds.
    for (int i = 0; i < 50 && !out.contains('\n'); ++i) {
        server.process.waitForReadyRead(100);
        out += server.process.readAllStandardOutput();
    }
    ASSERT_TRUE(out.endsWith('\n')) << out.toStdString();
    out.chop(1);
    // Every byte of the logged line must be printable ASCII, so nothing sent can move the
    // terminal's cursor or start a new line.
    for (const char c : out)
        EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << int(uchar(c)) << " in " << out.toStdString();
    // Each such byte is written as \xHH, the backslash too as \x5c, so the escaped text reads back
    // without ambiguity.
    EXPECT_EQ(out, QByteArray("404 unknown GET /a\\x1b[2J\\x0dforged\\x7f\\xe9\\x5c"));
}

TEST(ServerProgram, AnswersOtherRequestsWhileWrongPasswordsAreChecked)
{
    QTemporaryDir dir;
    ServerProgram server(onFreshStore(dir));
    const QString base = server.base();
    ASSERT_FALSE(base.isEmpty());
    ASSERT_EQ(post(base + "/acc.php", Registration), QByteArray("ok"));
    // Each wrong password costs a key derivation; the clients come from addresses of
    // their own, so no allowance of one address stops them.
    constexpr int Clients = 48;
    constexpr int Rounds = 3;
    std::atomic<int> finished{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c)
        clients.emplace_back([&, c] {
            for (int n = 0; n < Rounds; ++n) {
                const QByteArray body = "nick=Bob&pw=wrong" + QByteArray::number(c * Rounds + n) + "&label0=0";
                // The last argument gives each client a loopback address of its own, counting up
                // from one base address, so the allowance of one address never refuses it.
                const QByteArray reply = exchangeLoopback(port(base),
                                                     "POST /acc.php HTTP/1.1\r\nContent-Length: " +
                                                         QByteArray::number(body.size()) + "\r\n\r\n" + body,
                                                     0x7F000100u + quint32(c));
                EXPECT_TRUE(reply.endsWith("\r\n\r\nno")) << reply.toStdString();
                ++finished;
            }
        });
    // Lets the clients' checks queue up before the status page is asked for.
    QThread::msleep(50);
    // A server that checks passwords on its own thread answers the status page after the
    // checks already waiting; one that checks them on workers answers it at once.
    const int before = finished;
    const QByteArray status = exchangeLoopback(port(base), "GET /status.txt HTTP/1.1\r\n\r\n");
    // during counts the password answers that arrived while the status request was in flight.
    // Fewer than 12, a quarter of 48, means the page did not wait behind the queued checks.
    const int during = finished - before;
    for (auto& t : clients)
        t.join();
    EXPECT_TRUE(status.startsWith("HTTP/1.1 200")) << status.toStdString();
    EXPECT_LT(during, Clients / 4) << "password checks answered while the status page waited";
}

// Sends all of bytes over a blocking socket; false when the server hung up first.
bool sendAll(int fd, const QByteArray& bytes)
{
    for (qsizetype sent = 0; sent < bytes.size();) {
        // send may take only part of the buffer, so the loop goes on from sent. MSG_NOSIGNAL turns
        // a peer that hung up into an error return rather than a SIGPIPE that ends the test.
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// What has come back on fd so far, without waiting longer than waitMs for the first byte.
QByteArray receivedOn(int fd, int waitMs = 2000)
{
    // 2000 ms gives {2, 0} and 1500 ms gives {1, 500000}. The timeout applies to each recv, so the
    // loop ends when the server closes (recv returns 0) or when waitMs pass with nothing new (-1).
    timeval t{waitMs / 1000, (waitMs % 1000) * 1000};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
    QByteArray reply;
    char buf[4096];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
        reply.append(buf, n);
    return reply;
}

TEST(ServerProgram, AClientStillSendingARefusedBodyReadsItsAnswer)
{
    QTemporaryDir dir;
    ServerProgram server(onFreshStore(dir));
    const QString base = server.base();
    ASSERT_FALSE(base.isEmpty());
    // Far more than the page takes, and more than the system's buffers hold: refused
    // from its head on, while the body still comes.
    const QByteArray body(32 << 20, 'a');
    const int fd = connectLoopback(port(base), true);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(sendAll(fd, "POST /upload.php HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: " +
                                QByteArray::number(body.size()) + "\r\n\r\n" + body))
        << "the server hung up on a client still sending";
    const QByteArray reply = receivedOn(fd);
    ::close(fd);
    // Only the first 100 bytes are printed on failure.
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 413")) << reply.left(100).toStdString();
}

TEST(ServerProgram, AllConnectionsTogetherHoldABoundedNumberOfBytes)
{
    QTemporaryDir dir;
    ServerProgram server(onFreshStore(dir));
    const QString base = server.base();
    ASSERT_FALSE(base.isEmpty());
    ASSERT_EQ(post(base + "/acc.php", "label1=0"), QByteArray("$0$"));
    // The baseline is taken after a warm-up request, as in the memory test above.
    const qint64 before = server.residentKiB();
    // Each holds all but the last byte of the largest body a page takes.
    constexpr int Holders = 150;
    // Each body is one byte short of the 1 MiB Content-Length, so no request ever completes and
    // the server must decide what to hold.
    const QByteArray body((1 << 20) - 1, 'a');
    const QByteArray head = "POST /upload.php HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: " +
                            QByteArray::number(1 << 20) + "\r\n\r\n";
    std::vector<int> holders;
    std::vector<QByteArray> answers;
    // What has come back so far, read as it comes: a slow server's deadline could close
    // an answered connection before the end.
    auto collect = [&] {
        // MSG_DONTWAIT reads what is already there without blocking; answers[h] belongs to
        // holders[h].
        char buf[512];
        for (size_t h = 0; h < holders.size(); ++h)
            for (ssize_t n; (n = ::recv(holders[h], buf, sizeof buf, MSG_DONTWAIT)) > 0;)
                answers[h].append(buf, n);
    };
    for (int i = 0; i < Holders; ++i) {
        const int fd = connectLoopback(port(base), true);
        // A failed connect or send stops the loop, and the count check below reports the
        // shortfall.
        if (fd < 0 || !sendAll(fd, head + body))
            break;
        holders.push_back(fd);
        answers.emplace_back();
        collect();
    }
    EXPECT_EQ(holders.size(), size_t(Holders)) << "every sender got its bytes away";
    // The system's buffers took the bytes; the server reads them as fast as it can.
    int busy = 0;
    // Polls up to 40 times at 100 ms, four seconds in all, until some connection is answered 503.
    for (int wait = 0; wait < 40 && busy == 0; ++wait) {
        QThread::msleep(100);
        collect();
        busy = int(std::count_if(answers.begin(), answers.end(),
                                 [](const QByteArray& a) { return a.startsWith("HTTP/1.1 503"); }));
    }
    QThread::msleep(300);
    // The budget is 32 MiB; without one the 150 MiB sent stay held.
    const qint64 peak = server.rssField("VmHWM:").split(QLatin1Char(' ')).value(0).toLongLong();
    // The 150 holders send nearly 150 MiB; the peak must stay under 72 MiB above the baseline.
    EXPECT_LT(peak - before, 72 * 1024) << "KiB at the peak, from " << before;
    for (int fd : holders)
        ::close(fd);
    EXPECT_GT(busy, 0) << "past the budget a connection is told the server is busy";
    const platform::HttpResult after =
        platform::httpPostRaw(base + "/acc.php", "label1=0", "application/x-www-form-urlencoded");
    // A new client is served after the holders close; status and error are printed on failure.
    EXPECT_EQ(after.body, QByteArray("$0$")) << after.status << " " << after.error.toStdString();
}

TEST(ServerProgram, AConnectionDroppedPastTheCapIsToldSo)
{
    QTemporaryDir dir;
    // 100 descriptors leave the server room for 36 connections.
    ServerProgram server({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                          dir.filePath(QStringLiteral("online.sqlite"))},
                         {100, false});
    const QString base = server.base();
    ASSERT_FALSE(base.isEmpty());
    std::vector<int> idle;
    // 40 connections, more than the 36 the server has room for, sent 5 ms apart so they arrive in
    // order.
    for (int i = 0; i < 40; ++i) {
        const int fd = connectLoopback(port(base), true);
        ASSERT_GE(fd, 0);
        idle.push_back(fd);
        ::send(fd, "POST /acc.php HTTP/1.1\r\nContent-Length: 8\r\n", 44, MSG_NOSIGNAL);
        QThread::msleep(5);
    }
    // The test expects the first and oldest connection to be the one dropped and answered 503.
    const QByteArray first = receivedOn(idle.front());
    EXPECT_TRUE(first.startsWith("HTTP/1.1 503")) << first.toStdString();
    // A new client is still served after the drop.
    const QByteArray reply = exchangeLoopback(port(base), "POST /acc.php HTTP/1.1\r\nContent-Length: 8\r\n\r\nlabel1=0");
    EXPECT_TRUE(reply.endsWith("$0$")) << reply.toStdString();
    for (int fd : idle)
        ::close(fd);
}

TEST(ServerProgram, ADatabaseInAReadOnlyFolderOrFileServesReads)
{
    struct Case {
        const char* what;
        bool folder;   // the folder takes no writes (else only the file)
    };
    // The same steps run for a read-only folder and a read-only file, each case in a temporary
    // folder of its own.
    for (const Case c : {Case{"a read-only folder", true}, Case{"a read-only file", false}}) {
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
        const QString db = dir.filePath(QStringLiteral("online.sqlite"));
        {
            ServerProgram first({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"), db});
            const QString base = first.base();
            ASSERT_EQ(post(base + "/acc.php", Registration), QByteArray("ok")) << c.what;
            first.process.terminate();
            ASSERT_TRUE(first.process.waitForFinished(5000));
        }
        {
            // A member from before passwords were hashed: a good login would hash it.
            VardelinServer::Store store;
            ASSERT_TRUE(store.open(db));
            VardelinServer::Member old;
            old.nick = QStringLiteral("Old");
            old.pw = QStringLiteral("plain1");
            old.city = QStringLiteral("Kazan");
            for (int i = 0; i < 14; ++i)
                old.info << QString();
            ASSERT_TRUE(store.addMember(old));
        }
        ASSERT_TRUE(QFile::setPermissions(db, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        if (c.folder) {
            // 0x5555 keeps read and execute bits for everyone and drops the write bits, so the
            // server cannot create files beside the database.
            ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::Permissions(0x5555)));
        }
        ServerProgram server({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"), db}, {0, true});
        const QString base = server.base();
        // On failure, prints what the server wrote to standard error.
        ASSERT_FALSE(base.isEmpty()) << c.what << ": " << server.process.readAllStandardError().toStdString();
        QByteArray warning;
        for (int i = 0; i < 50 && !warning.contains("takes no writes"); ++i) {
            server.process.waitForReadyRead(100);
            warning += server.process.readAllStandardError();
        }
        EXPECT_TRUE(warning.contains("takes no writes")) << c.what << ": " << warning.toStdString();
        EXPECT_TRUE(post(base + "/acc.php", "nick=Bob&pw=pass1&label0=0").startsWith("$Moscow")) << c.what;
        const platform::HttpResult old =
            platform::httpPostRaw(base + "/acc.php", "nick=Old&pw=plain1&label0=0", "application/x-www-form-urlencoded");
        // The plain-text login still succeeds with 200, though its hash cannot be stored.
        EXPECT_EQ(old.status, 200) << c.what;
        EXPECT_TRUE(old.body.startsWith("$Kazan")) << c.what << ": " << old.body.toStdString();
        // $2$ counts Bob and Old, both still readable.
        EXPECT_EQ(post(base + "/acc.php", "label1=0"), QByteArray("$2$")) << c.what;
        const platform::HttpResult write = platform::httpPostRaw(
            base + "/acc.php", "nick=Bob&pw=pass1&labelqyvsave=0&R04=5", "application/x-www-form-urlencoded");
        // A profile save is a write and answers 500.
        EXPECT_EQ(write.status, 500) << c.what;
        // Gives the folder its write access back, so QTemporaryDir can delete the files when it
        // goes out of scope; deleting entries needs write permission on the folder.
        QFile::setPermissions(dir.path(), QFile::Permissions(0x7777));
    }
}

} // namespace
