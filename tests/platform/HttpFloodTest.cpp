// A server that never stops sending: a chunked reply of 1 GiB, as fast as the socket
// takes it, to the real transport. The request must fail at its cap within its time-out
// while the program stays small. Peak memory is measured in a fresh child process (this
// test program run again on one disabled test), so no earlier test's peak counts.
#include "platform/Http.h"
#include "support/Sanitizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr qint64 FloodBytes = qint64(1) << 30;

// Answers every connection with a chunked body of FloodBytes, on its own thread with
// blocking sockets, so what it holds is one chunk whatever the client does.
class ChunkFlood {
public:
    ChunkFlood()
    {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~ChunkFlood()
    {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        if (thread_.joinable())
            thread_.join();
    }
    QString url(const char* path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port_).arg(path); }
    bool listening() const { return port_ != 0; }

private:
    static bool sendAll(int fd, const char* data, size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= size_t(n);
        }
        return true;
    }
    void serve()
    {
        // Bounded: a handful of requests per run, and each ends with the body or the client.
        for (int served = 0; served < 8 && !stop_; ++served) {
            const int fd = ::accept(listener_, nullptr, nullptr);
            if (fd < 0)
                return;
            char head[4096];
            std::string request;
            while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
                const ssize_t n = ::recv(fd, head, sizeof head, 0);
                if (n <= 0)
                    break;
                request.append(head, size_t(n));
            }
            const std::string chunk(64 * 1024, 'x');
            char size[32];
            const int sizeLength = std::snprintf(size, sizeof size, "%zx\r\n", chunk.size());
            static const char head200[] =
                "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nTransfer-Encoding: chunked\r\n\r\n";
            bool open = sendAll(fd, head200, sizeof head200 - 1);
            for (qint64 sent = 0; open && sent < FloodBytes && !stop_; sent += qint64(chunk.size()))
                open = sendAll(fd, size, size_t(sizeLength)) && sendAll(fd, chunk.data(), chunk.size()) &&
                       sendAll(fd, "\r\n", 2);
            if (open)
                sendAll(fd, "0\r\n\r\n", 5);
            ::close(fd);
        }
    }

    int listener_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

qint64 peakResidentKiB()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;   // kilobytes on Linux
}

} // namespace

// Run only as the child of the test below.
TEST(HttpFlood, DISABLED_ChildReadsChunkedFloods)
{
    ChunkFlood flood;
    ASSERT_TRUE(flood.listening());
    constexpr int TimeOutMs = 8000;
    platform::HttpOptions service;
    service.timeoutMs = TimeOutMs;

    QElapsedTimer clock;
    clock.start();
    platform::HttpResult r = platform::httpPostForm(flood.url("/acc.php"), {{QStringLiteral("label1"), QStringLiteral("0")}}, service);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("reply too large"));
    EXPECT_TRUE(r.body.isEmpty());
    std::printf("form-ms=%lld\n", static_cast<long long>(clock.elapsed()));
    EXPECT_LT(clock.elapsed(), TimeOutMs);

    clock.restart();
    r = platform::httpGet(flood.url("/status.txt"), service);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("reply too large"));
    std::printf("get-ms=%lld\n", static_cast<long long>(clock.elapsed()));
    EXPECT_LT(clock.elapsed(), TimeOutMs);

    // A download goes to its file as it arrives and stops at the download cap.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("package.part")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    platform::HttpOptions download;
    download.userAgent.clear();
    download.timeoutMs = TimeOutMs;
    download.maxReplyBytes = platform::HttpMaxDownloadBytes;
    download.sink = &file;
    clock.restart();
    r = platform::httpGet(flood.url("/package.apk"), download);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("reply too large"));
    EXPECT_LE(file.size(), platform::HttpMaxDownloadBytes);
    std::printf("download-ms=%lld\n", static_cast<long long>(clock.elapsed()));
    EXPECT_LT(clock.elapsed(), TimeOutMs);

    std::printf("peak-kib=%lld\n", static_cast<long long>(peakResidentKiB()));
    std::fflush(stdout);
}

TEST(HttpFlood, AGibibyteChunkedReplyFailsAtItsCapAndTheProgramStaysSmall)
{
#ifdef VARDELIN_ASAN
    GTEST_SKIP() << "the address sanitizer's shadow memory and pace leave no size or time to bound";
#endif
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=HttpFlood.DISABLED_ChildReadsChunkedFloods"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted(10000));
    if (!child.waitForFinished(120000)) {
        child.kill();
        child.waitForFinished(5000);
        FAIL() << "the child hung";
    }
    const QString out = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    const QRegularExpressionMatch peak = QRegularExpression(QStringLiteral("peak-kib=(\\d+)")).match(out);
    ASSERT_TRUE(peak.hasMatch()) << out.toStdString();
    const qint64 peakMiB = peak.captured(1).toLongLong() / 1024;
    RecordProperty("peak_mib", int(peakMiB));
    EXPECT_LT(peakMiB, 100) << out.toStdString();
}
