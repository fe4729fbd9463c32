// Requests per second of the protocol server program under 50 concurrent clients, each
// sending one request per connection as the program does. The server runs as its own
// process on one core; the mix is ten kinds of request, with and without the account
// requests that check a password (each check derives a PBKDF2 key, on the server's
// worker threads). Also the time the status page takes while 64 clients send wrong
// passwords, and the cost of one password check alone.
#include "bench/BenchApplication.h"
#include "server/Password.h"
#include "tests/support/LoopbackSockets.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <sched.h>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int Clients = 50;

// from: the loopback address a client sends from (127.0.x.y stands for a machine of its
// own, so the server's allowance of key derivations per address applies to each apart).
QByteArray exchange(quint16 port, const QByteArray& request, quint32 from = 0)
{
    return testsupport::exchangeLoopback(port, request, from, 10);
}

QByteArray post(const char* path, const QByteArray& body)
{
    return QByteArray("POST ") + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
           "application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray nick(int client)
{
    return "Player" + QByteArray::number(client);
}

quint32 addressOf(int client)
{
    return 0x7F000100u + quint32(client + 1);   // 127.0.1.x
}

// The ten kinds; the first three check a password.
QByteArray request(int kind, int client, int n)
{
    const QByteArray who = "nick=" + nick(client);
    switch (kind) {
    case 0: return post("/acc.php", who + "&pw=secret1&label0=0");
    case 1: return post("/acc.php", who + "&pw=secret1&sol431best=0");
    case 2:
        return post("/acc.php", who + "&pw=secret1&sol431kon=" + QByteArray::number(n) +
                                    "&sol431best=10&sol431rating=50.5&sol431ses=0&sol431konl=1&sol431score=9&"
                                    "sol431R1=0&sol431R2=#");
    case 3: return post("/acc.php", "label1=0");
    case 4: return post("/acc.php", "sol431kon=0");
    case 5: return post("/acc.php", who + "&labelqyvread=0");
    case 6: return post("/world.php", "rgid=431");
    case 7: return post("/world.php", "gid=431");
    case 8:
        return post("/world.php", "gid=431&" + who + "&city=Moscow&country=1-001&score=" + QByteArray::number(n % 997) +
                                      "&R7=M&R8=4.0&R9=#&R10=#*");
    default: return post("/stat.php", "gid=71");
    }
}

QByteArray registration(int client)
{
    return post("/acc.php", "nick=" + nick(client) + "&pw=secret1&city=Moscow&country1=Russia&country2=1-001&sex=M&"
                            "email=p@p.ru&dater=d&R01=x&R02=x&R03=x&R04=0&R05=0&R06=0");
}

class ServerProcess {
public:
    ServerProcess()
    {
        // VARDELIN_SERVER_PROGRAM measures another build of the server the same way.
        const QString other = qEnvironmentVariable("VARDELIN_SERVER_PROGRAM");
        process_.setProgram(other.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/vardelin-server")
                                            : other);
        process_.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
                               dir_.filePath(QStringLiteral("bench.sqlite"))});
        process_.setChildProcessModifier([] {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(0, &one);
            sched_setaffinity(0, sizeof one, &one);
        });
        process_.start();
        for (int i = 0; i < 50 && !process_.canReadLine(); ++i)
            process_.waitForReadyRead(100);
        static const QRegularExpression address(QStringLiteral(":(\\d+)/$"));
        port_ = quint16(address.match(QString::fromUtf8(process_.readLine()).trimmed()).captured(1).toUInt());
    }
    ~ServerProcess()
    {
        process_.terminate();
        process_.waitForFinished(5000);
    }
    quint16 port() const { return port_; }

private:
    QTemporaryDir dir_;
    QProcess process_;
    quint16 port_ = 0;
};

void BM_ServerRequestsPerSecond(benchmark::State& state)
{
    const bool passwords = state.range(0) != 0;
    bench::ensureApplication();
    ServerProcess server;
    if (!server.port()) {
        state.SkipWithError("the server program did not start");
        return;
    }
    for (int c = 0; c < Clients; ++c)
        exchange(server.port(), registration(c), addressOf(c));
    // Members signed in once already, as between rounds.
    for (int c = 0; c < Clients; ++c)
        exchange(server.port(), request(0, c, 0), addressOf(c));
    constexpr int PerClient = 100;
    std::atomic<int> failures{0};
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        std::vector<std::thread> clients;
        for (int c = 0; c < Clients; ++c)
            clients.emplace_back([&, c] {
                for (int n = 0; n < PerClient; ++n) {
                    const int kind = passwords ? (c + n) % 10 : 3 + (c + n) % 7;
                    if (!exchange(server.port(), request(kind, c, n), addressOf(c)).startsWith("HTTP/1.1 200"))
                        ++failures;
                }
            });
        for (auto& t : clients)
            t.join();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
    state.SetItemsProcessed(state.iterations() * Clients * PerClient);
    state.counters["failed"] = double(failures.load());
    state.SetLabel(passwords ? "ten kinds, three with a password check" : "seven kinds, no password check");
}
BENCHMARK(BM_ServerRequestsPerSecond)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

// The time the status page takes while 64 clients send wrong passwords as fast as they
// are answered: each from an address of its own (range 0), or all from one (range 1).
void BM_StatusPageUnderWrongLogins(benchmark::State& state)
{
    constexpr int Attackers = 64;
    const bool oneAddress = state.range(0) != 0;
    bench::ensureApplication();
    ServerProcess server;
    if (!server.port()) {
        state.SkipWithError("the server program did not start");
        return;
    }
    exchange(server.port(), registration(0), addressOf(0));
    std::atomic<bool> stop{false};
    std::atomic<int> logins{0};
    std::vector<std::thread> attackers;
    for (int a = 0; a < Attackers; ++a)
        attackers.emplace_back([&, a] {
            const quint32 from = oneAddress ? 0x7F000202u : 0x7F000200u + quint32(a + 3);
            for (int n = 0; !stop; ++n) {
                exchange(server.port(),
                         post("/acc.php", "nick=" + nick(0) + "&pw=wrong" + QByteArray::number(n) + "&label0=0"), from);
                ++logins;
            }
        });
    QThread::msleep(300);
    const int before = logins;
    QElapsedTimer span;
    span.start();
    double worst = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        if (!exchange(server.port(), "GET /status.txt HTTP/1.1\r\n\r\n").startsWith("HTTP/1.1 200"))
            state.SkipWithError("the status page failed");
        const double s = double(clock.nsecsElapsed()) / 1e9;
        worst = std::max(worst, s);
        state.SetIterationTime(s);
    }
    const double seconds = double(span.nsecsElapsed()) / 1e9;
    state.counters["worst_ms"] = worst * 1000;
    state.counters["logins_per_s"] = double(logins - before) / std::max(seconds, 1e-9);
    stop = true;
    for (auto& t : attackers)
        t.join();
    state.SetLabel(oneAddress ? "64 clients from one address" : "64 clients, each from its own address");
}
BENCHMARK(BM_StatusPageUnderWrongLogins)->Arg(0)->Arg(1)->UseManualTime()->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_PasswordCheck(benchmark::State& state)
{
    const QString stored = VardelinServer::HashPassword(QStringLiteral("secret1"));
    for (auto _ : state)
        benchmark::DoNotOptimize(VardelinServer::CheckPassword(stored, QStringLiteral("secret1")));
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMicrosecond);

} // namespace
