#pragma once
// Plain blocking sockets to a server on this machine, for tests and benchmarks that must
// speak to it byte for byte, as no HTTP client would.
#include <QByteArray>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace testsupport {

// from: the loopback address the connection comes from (127.0.x.y stands for another
// machine); 0 leaves it to the system. A blocking socket gives up a wait after
// waitSeconds. -1 when no connection could be begun.
inline int connectLoopback(int port, bool blocking, int waitSeconds = 5, quint32 from = 0)
{
    const int fd = socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
    if (fd < 0)
        return -1;
    if (from) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(from);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
            ::close(fd);
            return -1;
        }
    }
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(quint16(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (blocking) {
        timeval t{waitSeconds, 0};
        setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t);
    }
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 && errno != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends a whole request and reads what comes back until the server closes; a server that
// hangs up early leaves the reply short.
inline QByteArray exchangeLoopback(int port, const QByteArray& request, quint32 from = 0, int waitSeconds = 5)
{
    const int fd = connectLoopback(port, true, waitSeconds, from);
    if (fd < 0)
        return {};
    for (qsizetype sent = 0; sent < request.size();) {
        const ssize_t n = ::send(fd, request.constData() + sent, size_t(request.size() - sent), MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += n;
    }
    QByteArray reply;
    char buf[4096];
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
        reply.append(buf, n);
    ::close(fd);
    return reply;
}

} // namespace testsupport
