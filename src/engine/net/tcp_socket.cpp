/*
 * Turns numeric addresses into end points and carries bytes over a blocking TCP stream whose
 * connect runs on a helper thread. Parse gives the end point, Create opens a descriptor of its
 * family, and ConnectAsync makes that descriptor non-blocking until the connect has settled. After
 * onDone reports success, SendAll and ReceiveExact loop over partial transfers. The threads share
 * only the atomic descriptor and the two flags, connected and closing.
 */
#include "engine/net/tcp_socket.h"

#include "engine/threads/thread.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zev
{
namespace
{
// How often the connect helper looks at the pending connect (and at a close).
constexpr int PollSliceMs = 20;

// Returns the length connect needs for the family written. Any family but AF_INET is laid out as
// IPv6. The address bytes are already in network order from inet_pton, so only the port is
// swapped.
socklen_t FillAddress(const TcpEndPoint& ep, sockaddr_storage& out)
{
    std::memset(&out, 0, sizeof out);
    if (ep.family == AF_INET)
    {
        auto* a = reinterpret_cast<sockaddr_in*>(&out);
        a->sin_family = AF_INET;
        a->sin_port = htons(ep.port);
        std::memcpy(&a->sin_addr, ep.address, 4);
        return sizeof(sockaddr_in);
    }
    auto* a = reinterpret_cast<sockaddr_in6*>(&out);
    a->sin6_family = AF_INET6;
    a->sin6_port = htons(ep.port);
    std::memcpy(&a->sin6_addr, ep.address, 16);
    return sizeof(sockaddr_in6);
}

Result<void> SetBlocking(int fd, bool blocking)
{
    // The current flags are read first so that the other status flags survive the change.
    int flags = fcntl(fd, F_GETFL, 0);
    if (flags < 0)
        return TcpSocket::LastError("fcntl");
    flags = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    if (fcntl(fd, F_SETFL, flags) < 0)
        return TcpSocket::LastError("fcntl");
    return {};
}
} // namespace

Result<TcpEndPoint> TcpEndPoint::Parse(std::string_view host, int32_t port)
{
    if (port < 0 || port > 65535)
        return MakeError("port out of range: " + std::to_string(port), EINVAL);
    // inet_pton needs a terminated string, which a string_view does not promise.
    std::string text(host);
    TcpEndPoint ep;
    ep.port = static_cast<uint16_t>(port);
    if (inet_pton(AF_INET, text.c_str(), ep.address) == 1)
    {
        ep.family = AF_INET;
        return ep;
    }
    if (inet_pton(AF_INET6, text.c_str(), ep.address) == 1)
    {
        ep.family = AF_INET6;
        return ep;
    }
    return MakeError("not a numeric IP address: \"" + text + "\"", EINVAL);
}

SocketError TcpSocket::LastError(std::string_view what)
{
    // Copied first, since building the text may itself change errno.
    int code = errno;
    return SocketError{code, std::string(what) + ": " + std::strerror(code)};
}

TcpSocket::TcpSocket(int descriptor) : fd(descriptor) {}

TcpSocket::~TcpSocket()
{
    int old = fd.exchange(-1);
    if (old >= 0)
        ::close(old);
}

Result<std::shared_ptr<TcpSocket>> TcpSocket::Create(const TcpEndPoint& endPoint)
{
    // The family is fixed here, so ConnectAsync needs an end point of the same family.
    int descriptor = ::socket(endPoint.family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor < 0)
        return LastError("socket");
    return std::shared_ptr<TcpSocket>(new TcpSocket(descriptor));
}

Result<void> TcpSocket::SetNoDelay(bool on)
{
    int value = on ? 1 : 0;
    if (setsockopt(fd.load(), IPPROTO_TCP, TCP_NODELAY, &value, sizeof value) != 0)
        return LastError("setsockopt(TCP_NODELAY)");
    return {};
}

Result<void> TcpSocket::SetSendTimeoutMs(int32_t ms)
{
    timeval tv{};
    // 2500 ms becomes 2 s and 500000 us; 0 means no time-out.
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    if (setsockopt(fd.load(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0)
        return LastError("setsockopt(SO_SNDTIMEO)");
    return {};
}

Result<void> TcpSocket::SetBufferSizes(int32_t receive, int32_t send)
{
    if (setsockopt(fd.load(), SOL_SOCKET, SO_RCVBUF, &receive, sizeof receive) != 0)
        return LastError("setsockopt(SO_RCVBUF)");
    if (setsockopt(fd.load(), SOL_SOCKET, SO_SNDBUF, &send, sizeof send) != 0)
        return LastError("setsockopt(SO_SNDBUF)");
    return {};
}

Result<void> TcpSocket::ConnectAsync(const TcpEndPoint& endPoint, std::function<void(Result<void>)> onDone)
{
    int descriptor = fd.load();
    if (descriptor < 0 || closing.load())
        return SocketError{EBADF, "connect: socket closed"};
    if (auto r = SetBlocking(descriptor, false); !r)
        return r;
    sockaddr_storage address;
    socklen_t length = FillAddress(endPoint, address);
    int started = ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), length);
    // EINPROGRESS is the usual answer. An immediate success takes the same road through the
    // helper, so onDone runs on the helper thread in either case.
    if (started != 0 && errno != EINPROGRESS)
    {
        // Taken before SetBlocking, whose fcntl calls could overwrite errno.
        auto error = LastError("connect");
        (void)SetBlocking(descriptor, true);
        return error;
    }
    // The helper keeps the socket alive until the connect ends or Close stops it.
    auto finish = [self = shared_from_this(), this, descriptor, onDone = std::move(onDone)]()
    {
        for (;;)
        {
            // Leaves without calling onDone; looked at before each wait, so a stop is noticed
            // after about one slice.
            if (closing.load() || Thread::IsStopRequested())
                return;
            pollfd p{descriptor, POLLOUT, 0};
            int ready = ::poll(&p, 1, PollSliceMs);
            if (ready < 0 && errno != EINTR)
            {
                onDone(LastError("poll"));
                return;
            }
            if (ready <= 0)
                continue;
            // Writable only says that the attempt has ended; SO_ERROR holds how, such as
            // ECONNREFUSED.
            int error = 0;
            socklen_t size = sizeof error;
            if (getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0)
                error = errno;
            if (error != 0)
            {
                onDone(SocketError{error, std::string("connect: ") + std::strerror(error)});
                return;
            }
            // Blocking mode must be back before success is told: on a non-blocking socket SendAll
            // would take a full buffer for a time-out.
            if (auto r = SetBlocking(descriptor, true); !r)
            {
                onDone(r);
                return;
            }
            // Set before the callback, so that IsConnected is already true inside onDone.
            connected.store(true);
            onDone(Result<void>());
            return;
        }
    };
    Thread::StartBackground("tcp-connect", std::move(finish));
    return {};
}

Result<void> TcpSocket::SendAll(std::span<const uint8_t> bytes)
{
    size_t sent = 0;
    while (sent < bytes.size())
    {
        // MSG_NOSIGNAL makes a broken connection an EPIPE error instead of a SIGPIPE that would
        // end the process. If 4 of 10 bytes are taken, the next turn sends 6 from offset 4.
        ssize_t n = ::send(fd.load(), bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            // On a blocking socket this means the SO_SNDTIMEO limit ran out; part of the bytes may
            // already have gone.
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return SocketError{errno, "send: timed out"};
            return LastError("send");
        }
        sent += static_cast<size_t>(n);
    }
    return {};
}

Result<void> TcpSocket::ReceiveExact(std::span<uint8_t> bytes)
{
    size_t got = 0;
    while (got < bytes.size())
    {
        ssize_t n = ::recv(fd.load(), bytes.data() + got, bytes.size() - got, 0);
        // An empty span never enters the loop, so 0 means the stream has ended. Bytes read before
        // that stay in the span, but their count is not reported.
        if (n == 0)
        {
            connected.store(false);
            return SocketError{0, "receive: the connection was closed by the peer"};
        }
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            connected.store(false);
            return LastError("recv");
        }
        got += static_cast<size_t>(n);
    }
    return {};
}

void TcpSocket::ShutdownBoth()
{
    int descriptor = fd.load();
    if (descriptor >= 0)
        ::shutdown(descriptor, SHUT_RDWR);
    connected.store(false);
}

void TcpSocket::Close()
{
    // Ends the connect helper at its next check and makes later ConnectAsync calls fail with
    // EBADF.
    closing.store(true);
    ShutdownBoth();
}
} // namespace zev
