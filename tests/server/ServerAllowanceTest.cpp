// What one client address may cost the server in key derivations: wrong passwords and
// registrations past a few a second get the protocol's refusal at once, while other
// addresses and members whose password was checked before go on as ever.
#include "platform/Http.h"
#include "support/OnlineServerFixture.h"
#include "support/Sanitizer.h"

#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// One raw exchange from a loopback address of the test's choosing (127.0.0.x stands for
// another machine). The server runs in this thread, so the wait spins events.
QByteArray postFrom(quint16 port, const char* from, const QByteArray& body)
{
    QTcpSocket socket;
    QByteArray reply;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, [&] {
        socket.write("POST /acc.php HTTP/1.1\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" +
                     body);
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!socket.bind(QHostAddress(QString::fromLatin1(from)), 0))
        return "cannot bind";
    socket.connectToHost(QHostAddress::LocalHost, port);
    loop.exec();
    const qsizetype head = reply.indexOf("\r\n\r\n");
    return head < 0 ? reply : reply.mid(head + 4);
}

QByteArray registration(const QByteArray& nick)
{
    return "nick=" + nick + "&pw=pass1&city=Moscow&country1=Russia&country2=1-001&sex=M&email=a@b.ru&dater=d&"
           "R01=x&R02=x&R03=x&R04=0&R05=0&R06=0";
}

class ServerAllowanceTest : public testsupport::OnlineServerFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OnlineServerFixture::SetUp());
        // The program's burst, refilled slowly, so the test does not race the refill.
        server->limits().derivationBurst = 10;
        server->limits().derivationsPerSecond = 1;
    }
};

TEST_F(ServerAllowanceTest, WrongPasswordsFromOneAddressSpendItsAllowanceOnly)
{
#ifdef VARDELIN_ASAN
    GTEST_SKIP() << "under the address sanitizer the forty checks take long enough to earn the allowance back";
#endif
    const quint16 port = server->port();
    ASSERT_EQ(postFrom(port, "127.0.0.2", registration("Bob")), QByteArray("ok"));
    ASSERT_EQ(postFrom(port, "127.0.0.2", registration("Ann")), QByteArray("ok"));
    ASSERT_TRUE(postFrom(port, "127.0.0.2", "nick=Ann&pw=pass1&label0=0").startsWith("$Moscow"));
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(postFrom(port, "127.0.0.3", "nick=Bob&pw=guess" + QByteArray::number(i) + "&label0=0"),
                  QByteArray("no"));
    EXPECT_EQ(postFrom(port, "127.0.0.3", "nick=Bob&pw=pass1&label0=0"), QByteArray("no"))
        << "an address that spent its allowance is refused even the right password";
    EXPECT_EQ(postFrom(port, "127.0.0.3", "nick=Bob&pw=pass1&sol431best=0"), QByteArray("no"));
    EXPECT_TRUE(postFrom(port, "127.0.0.3", "nick=Ann&pw=pass1&label0=0").startsWith("$Moscow"))
        << "a password checked before costs nothing";
    EXPECT_TRUE(postFrom(port, "127.0.0.4", "nick=Bob&pw=pass1&label0=0").startsWith("$Moscow"))
        << "another address is not held up";
    EXPECT_EQ(postFrom(port, "127.0.0.3", "label1=0"), QByteArray("$2$")) << "requests without a password go on";
}

TEST_F(ServerAllowanceTest, RegistrationsFromOneAddressAreAFewASecond)
{
    const quint16 port = server->port();
    int stored = 0;
    for (int i = 0; i < 40; ++i)
        stored += postFrom(port, "127.0.0.5", registration("Bulk" + QByteArray::number(i))) == "ok";
    EXPECT_GE(stored, 3);
    EXPECT_LT(stored, 25);
    EXPECT_EQ(postFrom(port, "127.0.0.6", registration("Other")), QByteArray("ok"));
    EXPECT_EQ(postFrom(port, "127.0.0.6", "label1=0"), "$" + QByteArray::number(stored + 1) + "$");
}

TEST_F(ServerAllowanceTest, ARequestWaitingForItsPasswordCheckIsItsConnectionsOnlyOne)
{
    ASSERT_EQ(postFrom(server->port(), "127.0.0.2", registration("Bob")), QByteArray("ok"));
    // A second request sent behind the first on the same connection while the first
    // waits for its key derivation: the connection still gets one answer.
    const QByteArray first = "nick=Bob&pw=wrong&label0=0";
    const QByteArray second = "POST /acc.php HTTP/1.1\r\nContent-Length: 8\r\n\r\nlabel1=0";
    QTcpSocket socket;
    QByteArray reply;
    QEventLoop loop;
    QObject::connect(&socket, &QTcpSocket::connected, [&] {
        socket.write("POST /acc.php HTTP/1.1\r\nContent-Length: " + QByteArray::number(first.size()) + "\r\n\r\n" +
                     first);
        socket.flush();
        QTimer::singleShot(5, &socket, [&] { socket.write(second); });
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { reply += socket.readAll(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    socket.connectToHost(QHostAddress::LocalHost, server->port());
    loop.exec();
    EXPECT_EQ(reply.count("HTTP/1.1 "), 1) << reply.toStdString();
    EXPECT_TRUE(reply.endsWith("\r\n\r\nno")) << reply.toStdString();
}

} // namespace
