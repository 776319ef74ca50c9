#include "devserver/server/http_listener.h"

#include "engine/base/log.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zev::devserver
{
namespace
{
using Clock = std::chrono::steady_clock;

// Requests one connection may carry before it is closed; the client then opens another.
constexpr std::size_t RequestsPerConnection = 100;

enum class Waited
{
    Ready,    // the socket is ready (bytes, end of stream or an error: the next call says which)
    TimedOut, // the deadline passed
    Woken,    // the server is stopping
    Failed,   // poll itself failed
};

// Waits for `events` on the socket until the deadline; a wake descriptor of -1 is not watched. The
// wake descriptor wins over a ready socket, so a stopping server takes no further bytes.
Waited WaitFor(int sock, short events, int wake, Clock::time_point deadline)
{
    for (;;)
    {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return Waited::TimedOut;
        pollfd fds[2] = {{sock, events, 0}, {wake, POLLIN, 0}};
        const int count = poll(fds, wake >= 0 ? 2 : 1, static_cast<int>(std::min<int64_t>(left, 60'000)));
        if (count < 0 && errno != EINTR)
            return Waited::Failed;
        if (count <= 0)
            continue;
        if (wake >= 0 && fds[1].revents != 0)
            return Waited::Woken;
        if (fds[0].revents != 0)
            return Waited::Ready;
    }
}

// Before closing on a body left unread: a close with bytes still unread sends a reset, which can
// destroy the refusal the client has not read yet. So the reply is ended and the rest of the body
// is read and dropped, bounded in bytes and time.
void DrainBeforeClose(int sock, int wake)
{
    constexpr std::size_t MaxDrained = std::size_t(1) << 20;
    constexpr auto MaxWait = std::chrono::seconds(2);
    ::shutdown(sock, SHUT_WR);
    const auto deadline = Clock::now() + MaxWait;
    char scratch[16 * 1024];
    for (std::size_t drained = 0; drained < MaxDrained;)
    {
        if (WaitFor(sock, POLLIN, wake, deadline) != Waited::Ready)
            return;
        const ssize_t got = recv(sock, scratch, sizeof scratch, MSG_DONTWAIT);
        if (got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            return;
        drained += got > 0 ? static_cast<std::size_t>(got) : 0;
    }
}

bool HasPeerClosed(int sock)
{
    char byte = 0;
    return recv(sock, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

bool Address(int sock, bool peer, std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int got = peer ? getpeername(sock, reinterpret_cast<sockaddr*>(&address), &length)
                         : getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);
    if (got != 0)
        return false;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET)
    {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    }
    else if (address.ss_family == AF_INET6)
    {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
    return true;
}

/// One connection's socket as cpp-httplib reads and writes it: buffered reads that end at the
/// request's deadline or when the server stops, writes that wait at most the request time-out.
class ConnectionStream final : public httplib::Stream
{
public:
    ConnectionStream(int sock, int wake, std::chrono::milliseconds requestTimeout)
        : sock(sock), wake(wake), requestTimeout(requestTimeout)
    {
    }

    /// Waits for the next request: Ready once its first bytes (or the end of the stream) arrived.
    Waited WaitForRequest(std::chrono::milliseconds idle)
    {
        if (begin < end)
            return Waited::Ready;
        return WaitFor(sock, POLLIN, wake, Clock::now() + idle);
    }

    void BeginRequest()
    {
        deadline = Clock::now() + requestTimeout;
        failure = Waited::Ready;
    }

    /// Why the last read or write gave up: TimedOut, Woken or Failed; Ready when none did.
    [[nodiscard]] Waited Failure() const { return failure; }

    bool is_readable() const override
    {
        if (begin < end)
            return true;
        const Waited waited = WaitFor(sock, POLLIN, wake, deadline);
        if (waited != Waited::Ready)
            failure = waited;
        return waited == Waited::Ready;
    }

    bool is_writable() const override
    {
        const Waited waited = WaitFor(sock, POLLOUT, -1, Clock::now() + requestTimeout);
        if (waited != Waited::Ready)
            failure = waited;
        return waited == Waited::Ready;
    }

    ssize_t read(char* ptr, size_t size) override
    {
        if (begin == end)
        {
            const ssize_t got = Receive();
            if (got <= 0)
                return got;
            begin = 0;
            end = static_cast<std::size_t>(got);
        }
        const std::size_t length = std::min(size, end - begin);
        std::memcpy(ptr, buffer + begin, length);
        begin += length;
        return static_cast<ssize_t>(length);
    }

    using httplib::Stream::write;
    ssize_t write(const char* ptr, size_t size) override
    {
        // A request given up on (its time ran out, or the server stops) gets no reply: the library
        // would answer it with a 400 as if its client had sent nonsense.
        if (failure != Waited::Ready)
            return -1;
        for (;;)
        {
            if (!is_writable())
                return -1;
            const ssize_t sent = send(sock, ptr, size, MSG_DONTWAIT | MSG_NOSIGNAL);
            if (sent >= 0)
                return sent;
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return -1;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Address(sock, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Address(sock, false, ip, port); }
    socket_t socket() const override { return sock; }

private:
    ssize_t Receive()
    {
        for (;;)
        {
            if (!is_readable())
                return -1;
            const ssize_t got = recv(sock, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got >= 0)
                return got;
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                return -1;
        }
    }

    int sock;
    int wake;
    std::chrono::milliseconds requestTimeout;
    Clock::time_point deadline = Clock::now();
    mutable Waited failure = Waited::Ready;
    char buffer[16 * 1024];
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// cpp-httplib's task queue as one thread per connection, so that connections waiting for bytes
/// never keep the others waiting for a worker. Finished threads are joined at the next connection
/// and at shutdown.
class ThreadPerConnection final : public httplib::TaskQueue
{
public:
    ~ThreadPerConnection() override { shutdown(); }

    void enqueue(std::function<void()> fn) override
    {
        std::unique_lock lock(mutex);
        for (const uint64_t id : finished)
        {
            const auto it = threads.find(id);
            it->second.join(); // it has left the lock for good: only its return is left
            threads.erase(it);
        }
        finished.clear();
        const uint64_t id = nextId++;
        auto task = std::make_shared<std::function<void()>>(std::move(fn));
        try
        {
            threads.emplace(id, std::thread(
                                    [this, id, task]
                                    {
                                        (*task)();
                                        std::lock_guard done(mutex);
                                        finished.push_back(id);
                                    }));
        }
        catch (const std::system_error& e)
        {
            // No thread to spare: the connection is served on the accept thread instead.
            LogWarning(std::string("devserver: no thread for a connection: ") + e.what());
            lock.unlock();
            (*task)();
        }
    }

    void shutdown() override
    {
        std::map<uint64_t, std::thread> all;
        {
            std::lock_guard lock(mutex);
            all.swap(threads);
            finished.clear();
        }
        for (auto& [id, thread] : all)
            thread.join();
    }

private:
    std::mutex mutex;
    std::map<uint64_t, std::thread> threads;
    std::vector<uint64_t> finished;
    uint64_t nextId = 0;
};

thread_local bool* closeAfterReply = nullptr;

// The peer's address without its port; empty when the socket cannot tell (then all such share one limit).
std::string PeerAddress(int sock)
{
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (getpeername(sock, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return {};
    char text[INET6_ADDRSTRLEN] = {};
    const void* raw = peer.ss_family == AF_INET6
                          ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(&peer)->sin6_addr)
                          : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(&peer)->sin_addr);
    return inet_ntop(peer.ss_family, raw, text, sizeof text) ? std::string(text) : std::string();
}
} // namespace

HttpListener::HttpListener(ConnectionLimits limits, ConnectionCounters& counters) : limits(limits), counters(counters)
{
    int fds[2] = {-1, -1};
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0)
    {
        wakeRead = fds[0];
        wakeWrite = fds[1];
    }
    else
    {
        LogError(std::string("devserver: no wake pipe (") + std::strerror(errno) +
                 "); connections end only at their time-outs");
    }
    // cpp-httplib's own socket options add SO_REUSEPORT, which lets a second server bind the same
    // port and silently take half of its clients. SO_REUSEADDR alone only lets a restarted server
    // bind past the old one's closed connections.
    set_socket_options(
        [](socket_t sock)
        {
            const int yes = 1;
            setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    // The header's "Keep-Alive: timeout=" and the request count say what the loop below does.
    set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits.idleTimeout).count());
    set_keep_alive_max_count(RequestsPerConnection);
    // cpp-httplib takes ownership of the queue it is handed.
    new_task_queue = [] { return new ThreadPerConnection(); };
}

HttpListener::~HttpListener()
{
    if (wakeRead >= 0)
        close(wakeRead);
    if (wakeWrite >= 0)
        close(wakeWrite);
}

void HttpListener::Wake()
{
    if (wakeWrite < 0)
        return;
    const char byte = 1;
    while (::write(wakeWrite, &byte, 1) < 0 && errno == EINTR)
    {
    }
}

void HttpListener::WidenBacklog()
{
    // Listening again on a listening socket only changes its backlog.
    if (svr_sock_ != INVALID_SOCKET)
        ::listen(svr_sock_, SOMAXCONN);
}

void HttpListener::CloseAfterReply()
{
    if (closeAfterReply)
        *closeAfterReply = true;
}

bool HttpListener::Admit(const std::string& address)
{
    std::lock_guard lock(addressesMutex);
    std::size_t& open = openPerAddress[address];
    if (open >= limits.maxConnectionsPerAddress)
    {
        if (open == 0)
            openPerAddress.erase(address);
        return false;
    }
    ++open;
    return true;
}

void HttpListener::Release(const std::string& address)
{
    std::lock_guard lock(addressesMutex);
    const auto it = openPerAddress.find(address);
    if (it != openPerAddress.end() && --it->second == 0)
        openPerAddress.erase(it);
}

bool HttpListener::process_and_close_socket(socket_t sock)
{
    ++counters.accepted;
    ++counters.open;
    bool served = true;
    const std::string address = PeerAddress(sock);
    if (!Admit(address))
    {
        ++counters.refused;
    }
    else
    {
        // A reply goes out as two writes (head, body); with Nagle's algorithm the body would wait
        // for the client's delayed acknowledgement of the head.
        const int yes = 1;
        setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        ConnectionStream stream(sock, wakeRead, limits.requestTimeout);
        bool closeAfter = false;
        closeAfterReply = &closeAfter;
        for (std::size_t count = 0; served && count < keep_alive_max_count_; ++count)
        {
            const Waited waited = stream.WaitForRequest(limits.idleTimeout);
            if (waited == Waited::TimedOut)
                ++counters.timedOut;
            if (waited == Waited::Woken && !HasPeerClosed(sock))
                ++counters.cutAtStop;
            if (waited != Waited::Ready)
                break;
            stream.BeginRequest();
            bool connectionClosed = false;
            served = process_request(stream, count + 1 == keep_alive_max_count_, connectionClosed, nullptr);
            if (stream.Failure() == Waited::TimedOut)
                ++counters.timedOut;
            else if (stream.Failure() == Waited::Woken)
                ++counters.cutAtStop;
            if (connectionClosed || closeAfter || stream.Failure() != Waited::Ready)
                break;
        }
        closeAfterReply = nullptr;
        if (closeAfter)
            DrainBeforeClose(sock, wakeRead);
        Release(address);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    --counters.open;
    return served;
}
} // namespace zev::devserver
