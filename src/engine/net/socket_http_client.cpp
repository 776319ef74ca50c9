/*
 * Carries plain http exchanges over non-blocking sockets without a thread of its own, and passes
 * what it does not take (other schemes, credentials in the address, a proxied host) to a curl
 * client made on demand. Start() builds the request's bytes and picks a kept connection, a numeric
 * address or a name look-up. Each Advance() then moves every live exchange through resolving,
 * connecting, sending and receiving until the network makes it wait. Wait() sleeps until a socket
 * or look-up may be ready but moves no plain exchange itself, so an Advance() has to follow it.
 * Finished connections go to a small pool inside the client, while abandoned look-ups go to a
 * process-wide list behind a mutex.
 */
#include "engine/net/socket_http_client.h"

#include "engine/base/ascii.h"
#include "engine/base/log.h"
#include "engine/net/curl_http_client.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <list>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace zev
{
namespace
{
using SteadyClock = std::chrono::steady_clock;

// As the curl road: reply headers beyond this are a hostile or broken server.
constexpr size_t HeaderLimitBytes = size_t{1} << 20;
// Characters of the status line's reason that are kept; the rest are dropped without failing the
// reply.
constexpr size_t ReasonLimit = 120;
// The size of the stack buffer in StepReceiving, so the most that one recv can add to `pending`.
constexpr size_t ReadChunk = 64 * 1024;
// While a name is being looked up there is no descriptor to wait on: the wait goes in slices.
constexpr int32_t LookupSliceMs = 2;
// Counted over all servers together; a connection that finishes while the pool is full is closed
// along with its exchange.
constexpr size_t MaxIdleConnections = 4;

// For the error text a request carries; ConnectNext and StepSending put the plain strerror text in
// the log instead.
std::string SystemText(int code)
{
    return HttpFailure::WithoutDigits(std::strerror(code));
}

/// The parts of an http address that the road needs; empty host when it cannot take the address.
struct PlainAddress
{
    std::string host; // without IPv6 brackets
    // Stays a decimal number from 1 to 65535, which NumericEndpoint relies on.
    std::string port = "80";
    // The authority as the caller wrote it, brackets and port included: "[::1]:8080" gives host
    // "::1" but this field "[::1]:8080".
    std::string hostHeader;
    // Path and query without the fragment; it begins with '/' in every case.
    std::string target = "/";
};

PlainAddress ParsePlain(std::string_view url)
{
    PlainAddress out;
    url.remove_prefix(std::string_view("http://").size());
    const auto authorityEnd = url.find_first_of("/?#");
    const std::string_view authority = url.substr(0, authorityEnd);
    std::string_view rest = authorityEnd == std::string_view::npos ? std::string_view() : url.substr(authorityEnd);
    // A fragment is the client's own business and is not part of an HTTP request. With "#top"
    // alone nothing is left here and the target stays "/".
    if (const auto fragment = rest.find('#'); fragment != std::string_view::npos)
        rest = rest.substr(0, fragment);
    if (authority.empty() || authority.find('@') != std::string_view::npos)
        return {}; // credentials in the address: the curl road knows what to do with them
    std::string_view host = authority;
    std::string_view port;
    if (authority.front() == '[')
    {
        // Colons inside the brackets belong to the IPv6 address, so a port is looked for only
        // after the closing one.
        const auto close = authority.find(']');
        if (close == std::string_view::npos)
            return {};
        host = authority.substr(1, close - 1);
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty())
        {
            if (after.front() != ':')
                return {};
            port = after.substr(1);
        }
    }
    else if (const auto colon = authority.rfind(':'); colon != std::string_view::npos)
    {
        host = authority.substr(0, colon);
        port = authority.substr(colon + 1);
    }
    if (host.empty())
        return {};
    if (!port.empty())
    {
        int value = 0;
        const auto parsed = std::from_chars(port.data(), port.data() + port.size(), value);
        // The whole text must be a number: "80x" stops short of the end and is refused, as are 0
        // and 65536.
        if (parsed.ec != std::errc() || parsed.ptr != port.data() + port.size() || value < 1 || value > 65535)
            return {};
        // Written back from the number, so "0080" becomes "80" and shares the pool key of "80".
        out.port = std::to_string(value);
    }
    out.host = std::string(host);
    out.hostHeader = std::string(authority);
    // A query straight after the host still needs a path in the request line: "?q=1" becomes
    // "/?q=1".
    if (!rest.empty())
        out.target = rest.front() == '?' ? "/" + std::string(rest) : std::string(rest);
    return out;
}

// Goes by the text alone, without a look-up; ProxyApplies uses it to keep such hosts off the
// proxy.
bool IsLoopbackName(std::string_view host)
{
    return AsciiEqualsIgnoreCase(host, "localhost") || host == "::1" || host.starts_with("127.");
}

/// Whether the environment sends this plain exchange through a proxy, as libcurl would read it.
bool ProxyApplies(std::string_view host)
{
    // The first of the three variables that is set and not empty decides; an empty one counts as
    // unset. HTTP_PROXY in capitals is left out, as libcurl does too.
    const char* proxy = std::getenv("http_proxy");
    if (proxy == nullptr || *proxy == '\0')
        proxy = std::getenv("all_proxy");
    if (proxy == nullptr || *proxy == '\0')
        proxy = std::getenv("ALL_PROXY");
    if (proxy == nullptr || *proxy == '\0' || IsLoopbackName(host))
        return false;
    // Unlike the proxy variables, an empty no_proxy counts as set: NO_PROXY is then not read, and
    // the empty list has no exceptions.
    const char* exceptions = std::getenv("no_proxy");
    if (exceptions == nullptr)
        exceptions = std::getenv("NO_PROXY");
    if (exceptions == nullptr)
        return true;
    std::string_view list(exceptions);
    while (!list.empty())
    {
        const auto comma = list.find(',');
        std::string_view entry = AsciiTrimmed(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
        if (entry == "*")
            return false;
        // ".example.com" and "example.com" mean the same: the domain itself and the names below
        // it.
        if (entry.starts_with('.'))
            entry.remove_prefix(1);
        if (entry.empty())
            continue;
        // A suffix counts only after a dot. For entry "example.com" (11 characters) and host
        // "api.example.com" (15), the character at 15 - 11 - 1 = 3 is the dot, so it matches;
        // "myexample.com" has a 'y' before the suffix and does not.
        if (AsciiEqualsIgnoreCase(host, entry) ||
            (host.size() > entry.size() && host[host.size() - entry.size() - 1] == '.' &&
             AsciiEqualsIgnoreCase(host.substr(host.size() - entry.size()), entry)))
            return false;
    }
    return true;
}

/// A name look-up on glibc's resolver threads. Lives until the look-up has ended even when its
/// exchange does not, since a running look-up writes into it.
struct Lookup
{
    // The request holds raw pointers into this object's own strings and hints. That is why it
    // cannot be copied and has to stay at one address while the look-up runs.
    Lookup(std::string host_, std::string port_) : host(std::move(host_)), port(std::move(port_))
    {
        hints.ai_socktype = SOCK_STREAM;
        // Leaves out address families for which the machine has no address configured, which
        // spares connects that could not succeed.
        hints.ai_flags = AI_ADDRCONFIG;
        request.ar_name = host.c_str();
        request.ar_service = port.c_str();
        request.ar_request = &hints;
    }
    Lookup(const Lookup&) = delete;
    Lookup& operator=(const Lookup&) = delete;
    // May run only once the look-up has ended or was cancelled; StepResolving and Abandon check
    // that before they let go of the object.
    ~Lookup()
    {
        if (request.ar_result != nullptr)
            ::freeaddrinfo(request.ar_result);
    }

    // Returns at once. No signal or callback tells of the end, so it has to be polled with
    // gai_error. False means that nothing was started and the object can be destroyed.
    bool Begin()
    {
        gaicb* list[] = {&request};
        sigevent none{};
        none.sigev_notify = SIGEV_NONE;
        return ::getaddrinfo_a(GAI_NOWAIT, list, 1, &none) == 0;
    }
    [[nodiscard]] bool Running() { return ::gai_error(&request) == EAI_INPROGRESS; }

    std::string host;
    std::string port;
    addrinfo hints{};
    gaicb request{};
};

/// Look-ups whose exchange ended first, kept until glibc lets go of them. Reachable from here for
/// the process's life, so that one still running at exit is no leak.
std::mutex orphansMutex;
// Allocated once and not deleted, so no static destructor frees a look-up that a resolver thread
// may still write into at exit. Callers hold orphansMutex.
std::vector<std::unique_ptr<Lookup>>& Orphans()
{
    static auto* orphans = new std::vector<std::unique_ptr<Lookup>>();
    return *orphans;
}

// Takes the look-up over, and null is fine. One that had ended or could be cancelled is freed on
// return; one a resolver thread is working on is parked in Orphans() until SweepOrphans finds it
// ended.
void Abandon(std::unique_ptr<Lookup> lookup)
{
    if (!lookup)
        return;
    if (::gai_cancel(&lookup->request) == EAI_NOTCANCELED || lookup->Running())
    {
        const std::lock_guard lock(orphansMutex);
        Orphans().push_back(std::move(lookup));
    }
}

// Called at the end of each Advance(), so a parked look-up is freed by the first advance after it
// ends, whichever client makes it.
void SweepOrphans()
{
    const std::lock_guard lock(orphansMutex);
    auto& orphans = Orphans();
    std::erase_if(orphans, [](const std::unique_ptr<Lookup>& lookup) { return !lookup->Running(); });
}

// One address ready for connect(); the storage has room for either IP family, and `length` says
// how much of it counts.
struct Endpoint
{
    int family = 0;
    sockaddr_storage address{};
    socklen_t length = 0;
};

/// A numeric host becomes its address at once, without the resolver.
bool NumericEndpoint(const std::string& host, const std::string& port, Endpoint& out)
{
    // stoi cannot throw here: ParsePlain lets through only numbers from 1 to 65535, or leaves
    // "80".
    const auto number = static_cast<uint16_t>(std::stoi(port));
    if (auto* v4 = reinterpret_cast<sockaddr_in*>(&out.address); ::inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1)
    {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(number);
        out.family = AF_INET;
        out.length = sizeof(sockaddr_in);
        return true;
    }
    // inet_pton knows no scope suffix, so "fe80::1%eth0" fails here as well and goes to the
    // resolver.
    if (auto* v6 = reinterpret_cast<sockaddr_in6*>(&out.address);
        ::inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1)
    {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(number);
        out.family = AF_INET6;
        out.length = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

// Leaves -1 behind, the mark for "no socket" used throughout, so closing twice does nothing the
// second time.
void CloseDescriptor(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// A new exchange enters at the stage its start allows: Sending on a kept connection, Connecting
// for a numeric host, Resolving for a name. RetryFresh can take it back from Sending or Receiving
// to an earlier one.
enum class Stage
{
    Resolving,
    Connecting,
    Sending,
    Receiving,
};

/// How the body of a reply ends.
enum class Framing
{
    None,    // no body (a status without one)
    Length,  // Content-Length bytes
    Chunked, // chunks until the last one
    Close,   // until the server closes
};

// All the state of one request on its way. It owns its socket and its look-up, so erasing it from
// the list is enough to close the one and abandon the other.
struct Exchange
{
    Exchange() = default;
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;
    ~Exchange()
    {
        CloseDescriptor(fd);
        Abandon(std::move(lookup));
    }

    // Shared with whoever awaits the reply. When this is the last reference nobody can read the
    // result any more, and Advance() drops the exchange.
    std::shared_ptr<HttpRequest> request;
    PlainAddress address;
    std::string key; // host and port: the keep-alive pool's key
    // The whole request, header and body, kept until the exchange ends because RetryFresh may have
    // to send it again from the first byte.
    std::string wire;
    size_t sent = 0;
    // Bounds the body after chunk decoding; headers are bounded by HeaderLimitBytes.
    int64_t maxReplyBytes = 0;
    // One limit for the whole exchange, look-up and a retry included; the maximum value means
    // none.
    SteadyClock::time_point deadline = SteadyClock::time_point::max();
    Stage stage = Stage::Resolving;
    std::unique_ptr<Lookup> lookup;
    std::vector<Endpoint> endpoints;
    // The index of the address to try after the current one, so a failed connect moves on by
    // itself.
    size_t nextEndpoint = 0;
    // The errno of the latest failed attempt, reported once no address is left; 0 while there is
    // none.
    int lastConnectError = 0;
    int fd = -1;
    bool reused = false;    // the connection served an earlier exchange
    // Counts for the current connection only: BeginConnection resets it.
    bool gotAnyByte = false;

    // The reply as it arrives.
    std::string pending; // bytes received but not yet taken by the parser
    bool headerDone = false;
    int32_t status = 0;
    std::string reason;
    HttpHeaders headers;
    bool keepAlive = true;
    Framing framing = Framing::Close;
    int64_t remaining = 0; // of Content-Length, or of the current chunk
    // Stays set from a chunk's size line until the line break after its data has been taken.
    bool inChunkData = false;
    // Set by the chunk of size 0; from then on lines are dropped until an empty one ends the
    // reply.
    bool inTrailers = false;
    // The reply's Content-Length; -1 for replies without one, which then report no progress.
    int64_t announced = -1;
    std::vector<uint8_t> body;
};

// Has no destructor: whoever takes an entry out of the pool must close the descriptor or hand it
// to an exchange.
struct IdleConnection
{
    std::string key;
    int fd = -1;
};

/// A kept connection that the server closed, or that holds stray bytes, is of no further use.
bool StillUsable(int fd)
{
    // With a timeout of 0 poll only looks. A healthy idle connection has no event; a server's
    // close shows as readable, and a poll error (-1) also counts as unusable.
    pollfd probe{fd, POLLIN, 0};
    return ::poll(&probe, 1, 0) == 0;
}
} // namespace

struct SocketHttpClient::Impl
{
    explicit Impl(SocketHttpClient& owner_) : owner(owner_) {}
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl()
    {
        // Callers may still hold these requests, so each is aborted before its exchange, socket
        // and look-up go.
        for (auto& exchange : exchanges)
            exchange->request->Abort();
        exchanges.clear();
        for (auto& idle : pool)
            CloseDescriptor(idle.fd);
    }

    // Made at first use with the limits the owner has at that moment, and kept until the client is
    // destroyed.
    HttpClient& Curl()
    {
        if (!curl)
            curl = std::make_unique<CurlHttpClient>(owner.limits());
        return *curl;
    }

    // `error` goes to the request, `detail` only to the log. The steps report failure through the
    // request's IsDone(), not through their return value, so a caller has to look there next.
    void Fail(Exchange& exchange, const std::string& error, const std::string& detail)
    {
        LogWarning("HTTP " + std::string(HttpMethodName(exchange.request->method())) + " " + exchange.request->url() +
                   " failed: " + detail);
        FinishWithFailure(*exchange.request, error);
    }

    // The caller's headers go out as given and in their order; Host, Content-Type and
    // Content-Length are added only when the caller has not set them. A POST with an empty body
    // still gets "Content-Length: 0", so the server does not wait for one.
    static std::string BuildWire(const HttpOutgoing& outgoing, const PlainAddress& address)
    {
        const auto given = [&](std::string_view name) { return FindHttpHeader(outgoing.headers, name).has_value(); };
        std::string wire;
        wire.reserve(256 + outgoing.body.size());
        wire += HttpMethodName(outgoing.method);
        wire += ' ';
        wire += address.target;
        wire += " HTTP/1.1\r\n";
        if (!given("Host"))
            wire += "Host: " + address.hostHeader + "\r\n";
        for (const auto& [name, value] : outgoing.headers)
        {
            wire += name;
            wire += value.empty() ? ":" : ": ";
            wire += value;
            wire += "\r\n";
        }
        if (outgoing.method == HttpMethod::Post)
        {
            if (!given("Content-Type"))
                wire += "Content-Type: application/octet-stream\r\n";
            if (!given("Content-Length"))
                wire += "Content-Length: " + std::to_string(outgoing.body.size()) + "\r\n";
        }
        wire += "\r\n";
        wire.append(outgoing.body.begin(), outgoing.body.end());
        return wire;
    }

    /// A kept connection to the same server, or a fresh start.
    void BeginConnection(Exchange& exchange, bool mayReuse = true)
    {
        // The same exchange can come through here twice, and a retry must send the request from
        // its first byte.
        exchange.sent = 0;
        exchange.gotAnyByte = false;
        for (auto it = pool.begin(); mayReuse && it != pool.end(); ++it)
        {
            if (it->key != exchange.key)
                continue;
            const int fd = it->fd;
            pool.erase(it);
            if (StillUsable(fd))
            {
                exchange.fd = fd;
                exchange.reused = true;
                exchange.stage = Stage::Sending;
                return;
            }
            ::close(fd);
            // The erase above made `it` invalid, so the loop cannot go on. Another kept connection
            // to the same server stays in the pool, and this exchange opens a new one.
            break;
        }
        exchange.reused = false;
        Endpoint numeric;
        if (NumericEndpoint(exchange.address.host, exchange.address.port, numeric))
        {
            // No look-up object is made for a numeric host; the first step goes straight to
            // ConnectNext.
            exchange.endpoints = {numeric};
            exchange.nextEndpoint = 0;
            exchange.stage = Stage::Connecting;
            return;
        }
        exchange.lookup = std::make_unique<Lookup>(exchange.address.host, exchange.address.port);
        exchange.stage = Stage::Resolving;
        if (!exchange.lookup->Begin())
        {
            exchange.lookup.reset();
            // The exchange is already done here. Start() still puts it in the list, and the next
            // Advance() takes it out.
            Fail(exchange, "couldn't resolve host: the look-up could not start", "the name look-up could not start");
        }
    }

    // The steps below return false when the exchange waits on the network, true when it moved on.
    bool StepResolving(Exchange& exchange)
    {
        Lookup& lookup = *exchange.lookup;
        const int result = ::gai_error(&lookup.request);
        if (result == EAI_INPROGRESS)
            return false;
        if (result != 0)
        {
            const std::string why = HttpFailure::WithoutDigits(::gai_strerror(result));
            Fail(exchange, "couldn't resolve host: " + why, exchange.address.host + ": " + ::gai_strerror(result));
            exchange.lookup.reset();
            return true;
        }
        exchange.endpoints.clear();
        for (const addrinfo* entry = lookup.request.ar_result; entry != nullptr; entry = entry->ai_next)
        {
            // Keeps the memcpy below inside `address`; an entry that does not fit is passed over.
            if (entry->ai_addrlen > sizeof(sockaddr_storage))
                continue;
            Endpoint endpoint;
            endpoint.family = entry->ai_family;
            endpoint.length = entry->ai_addrlen;
            // Copied, because resetting the look-up frees the resolver's list.
            std::memcpy(&endpoint.address, entry->ai_addr, entry->ai_addrlen);
            exchange.endpoints.push_back(endpoint);
        }
        exchange.lookup.reset();
        exchange.nextEndpoint = 0;
        exchange.stage = Stage::Connecting;
        if (exchange.endpoints.empty())
            Fail(exchange, "couldn't resolve host: the name has no address", exchange.address.host + ": no address");
        return true;
    }

    /// Starts a connect to the next address; false once none is left (the exchange has failed).
    bool ConnectNext(Exchange& exchange)
    {
        // Addresses are tried one at a time in the resolver's order. The index moves on before the
        // attempt, so no address is tried twice on one pass.
        while (exchange.nextEndpoint < exchange.endpoints.size())
        {
            const Endpoint& endpoint = exchange.endpoints[exchange.nextEndpoint++];
            const int fd = ::socket(endpoint.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd < 0)
            {
                exchange.lastConnectError = errno;
                continue;
            }
            // Sends small requests without waiting for earlier data to be acknowledged. The result
            // is ignored because a failure would cost only time.
            const int on = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            // A non-blocking connect normally reports EINPROGRESS; one that succeeds at once takes
            // the same way, through the poll in StepConnecting.
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&endpoint.address), endpoint.length) == 0 ||
                errno == EINPROGRESS)
            {
                exchange.fd = fd;
                return true;
            }
            // Saved before close(), which may change errno.
            exchange.lastConnectError = errno;
            ::close(fd);
        }
        // ECONNREFUSED stands in when no attempt has left an error to report.
        const int code = exchange.lastConnectError != 0 ? exchange.lastConnectError : ECONNREFUSED;
        Fail(exchange, "couldn't connect: " + SystemText(code),
             exchange.address.hostHeader + ": " + std::strerror(code));
        return false;
    }

    bool StepConnecting(Exchange& exchange)
    {
        // No connect is under way: this is the first attempt, or the last one failed.
        // ConnectNext's result is not needed, since Step() stops when the request is done.
        if (exchange.fd < 0)
        {
            ConnectNext(exchange);
            return true;
        }
        pollfd probe{exchange.fd, POLLOUT, 0};
        if (::poll(&probe, 1, 0) == 0)
            return false;
        int error = 0;
        socklen_t length = sizeof error;
        // A socket turns writable when its connect ends, whether it worked or not; SO_ERROR tells
        // which.
        if (::getsockopt(exchange.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
            error = errno;
        if (error != 0)
        {
            exchange.lastConnectError = error;
            CloseDescriptor(exchange.fd);
            return true; // the next address, or the failure
        }
        exchange.stage = Stage::Sending;
        return true;
    }

    /// A kept connection that broke before any of the reply came: the server had closed it, so the
    /// exchange starts again on a new one. False when that does not apply.
    bool RetryFresh(Exchange& exchange)
    {
        // Happens at most once per exchange, because the new start clears `reused`. Once a byte of
        // the reply has come the request was clearly taken up, and sending it again could carry it
        // out twice. True means only that a new start was made: that one may already have failed.
        if (!exchange.reused || exchange.gotAnyByte)
            return false;
        CloseDescriptor(exchange.fd);
        exchange.pending.clear();
        BeginConnection(exchange, false); // past the pool: a kept connection is what just failed
        return true;
    }

    bool StepSending(Exchange& exchange)
    {
        while (exchange.sent < exchange.wire.size())
        {
            // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE that would
            // end the process. send() may take only a part: if 60000 of 100000 bytes go, `sent` is
            // 60000 and the next call starts there.
            const ssize_t wrote = ::send(exchange.fd, exchange.wire.data() + exchange.sent,
                                         exchange.wire.size() - exchange.sent, MSG_NOSIGNAL);
            if (wrote < 0)
            {
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                    return false;
                if (errno == EINTR)
                    continue;
                // Copied first, because RetryFresh makes system calls that can overwrite errno.
                const int code = errno;
                if (!RetryFresh(exchange))
                    Fail(exchange, "connection lost: " + SystemText(code), std::strerror(code));
                return true;
            }
            exchange.sent += static_cast<size_t>(wrote);
        }
        exchange.stage = Stage::Receiving; // the request stays: a dead kept connection sends it again
        return true;
    }

    void Progress(Exchange& exchange)
    {
        // Skips replies of unknown length and a length of 0, which would divide by zero; 50 bytes
        // of 200 give 0.25.
        if (exchange.announced > 0)
            SetProgress(*exchange.request, static_cast<float>(static_cast<double>(exchange.body.size()) /
                                                              static_cast<double>(exchange.announced)));
    }

    // Ends the request with the fixed ReplyTooLarge text. The connection does not reach the pool,
    // as only Complete() puts one there, so the unread rest is dropped with the socket.
    void TooLarge(Exchange& exchange)
    {
        LogWarning("HTTP " + std::string(HttpMethodName(exchange.request->method())) + " " + exchange.request->url() +
                   ": reply refused, over the size limit");
        FinishWithFailure(*exchange.request, std::string(HttpFailure::ReplyTooLarge));
    }

    /// Reads the status line and headers once they are whole; false while more is needed or on failure.
    bool ParseHeader(Exchange& exchange)
    {
        for (;;)
        {
            const auto end = exchange.pending.find("\r\n\r\n");
            if (end == std::string::npos)
            {
                // Checked only while the header's end is missing, so a server that sends header
                // bytes without end is stopped within one read of the limit.
                if (exchange.pending.size() > HeaderLimitBytes)
                    TooLarge(exchange);
                return false;
            }
            // This view and those cut from it point into `pending` and are dead after either erase
            // below; what must last is copied out first.
            const std::string_view block(exchange.pending.data(), end);
            const auto lineEnd = block.find("\r\n");
            const std::string_view statusLine = block.substr(0, lineEnd);
            // "HTTP/1.1 200 OK"
            const auto space = statusLine.find(' ');
            int status = 0;
            if (!statusLine.starts_with("HTTP/") || space == std::string_view::npos ||
                std::from_chars(statusLine.data() + space + 1, statusLine.data() + statusLine.size(), status).ec !=
                    std::errc() ||
                status < 100 || status > 999)
            {
                Fail(exchange, "transfer failed: the server's reply is not HTTP", "a reply that is not HTTP");
                return false;
            }
            if (status < 200)
            {
                // An interim reply: the real one follows.
                exchange.pending.erase(0, end + 4);
                continue;
            }
            exchange.status = status;
            // HTTP/1.1 keeps connections open unless told otherwise, other versions close them; a
            // Connection header further down can change either.
            exchange.keepAlive = statusLine.starts_with("HTTP/1.1");
            // The reason may be missing: "HTTP/1.1 200" is accepted and leaves it empty.
            const auto second = statusLine.find(' ', space + 1);
            exchange.reason.clear();
            if (second != std::string_view::npos)
            {
                for (char c : AsciiTrimmed(statusLine.substr(second + 1)))
                {
                    if (c >= 32 && c < 127 && exchange.reason.size() < ReasonLimit)
                        exchange.reason += c;
                }
            }
            bool chunked = false;
            int64_t length = -1;
            std::string_view lines = lineEnd == std::string_view::npos ? std::string_view() : block.substr(lineEnd + 2);
            while (!lines.empty())
            {
                const auto next = lines.find("\r\n");
                const std::string_view line = lines.substr(0, next);
                lines = next == std::string_view::npos ? std::string_view() : lines.substr(next + 2);
                const auto colon = line.find(':');
                if (colon == std::string_view::npos)
                    continue;
                const std::string_view name = AsciiTrimmed(line.substr(0, colon));
                const std::string_view value = AsciiTrimmed(line.substr(colon + 1));
                // Names keep the server's spelling, and repeated headers stay separate entries in
                // their order.
                exchange.headers.emplace_back(std::string(name), std::string(value));
                // Only the last coding in the list decides: "gzip, chunked" counts as chunked.
                // Without a comma rfind gives npos, and npos + 1 wraps to 0, so the whole value is
                // compared.
                if (AsciiEqualsIgnoreCase(name, "Transfer-Encoding"))
                    chunked = AsciiEqualsIgnoreCase(AsciiTrimmed(value.substr(value.rfind(',') + 1)), "chunked");
                else if (AsciiEqualsIgnoreCase(name, "Content-Length"))
                {
                    int64_t parsed = -1;
                    const auto result = std::from_chars(value.data(), value.data() + value.size(), parsed);
                    // The value must be one whole number that is not negative. A repeated header
                    // is fine when it agrees; 10 followed by 12 fails, since the end of the reply
                    // would be in doubt.
                    if (result.ec != std::errc() || result.ptr != value.data() + value.size() || parsed < 0 ||
                        (length >= 0 && parsed != length))
                    {
                        Fail(exchange, "transfer failed: the reply's length is unreadable",
                             "an unreadable Content-Length");
                        return false;
                    }
                    length = parsed;
                }
                else if (AsciiEqualsIgnoreCase(name, "Connection"))
                {
                    if (AsciiEqualsIgnoreCase(value, "close"))
                        exchange.keepAlive = false;
                    else if (AsciiEqualsIgnoreCase(value, "keep-alive"))
                        exchange.keepAlive = true;
                }
            }
            // What remains in `pending` is the start of the body, which ParseBody takes next.
            exchange.pending.erase(0, end + 4);
            exchange.headerDone = true;
            // The order matters: a status without a body beats any header, and chunked beats a
            // Content-Length sent along with it.
            if (status == 204 || status == 304)
                exchange.framing = Framing::None;
            else if (chunked)
                exchange.framing = Framing::Chunked;
            else if (length >= 0)
            {
                // A length of 0 becomes None, so ParseBody reports the reply whole without waiting
                // for another byte.
                exchange.framing = length == 0 ? Framing::None : Framing::Length;
                exchange.remaining = length;
                exchange.announced = length;
                // Refuses on the announced length, before any of the body is stored.
                if (length > exchange.maxReplyBytes)
                {
                    TooLarge(exchange);
                    return false;
                }
            }
            else
            {
                exchange.framing = Framing::Close;
                // When the close marks the reply's end, the connection cannot be used again.
                exchange.keepAlive = false;
            }
            return true;
        }
    }

    bool TakeBody(Exchange& exchange, std::string_view bytes)
    {
        // Checked before the bytes are added, so the body does not grow past the limit even when
        // no length was announced. A body of exactly the limit passes.
        if (static_cast<int64_t>(exchange.body.size() + bytes.size()) > exchange.maxReplyBytes)
        {
            TooLarge(exchange);
            return false;
        }
        exchange.body.insert(exchange.body.end(), bytes.begin(), bytes.end());
        return true;
    }

    /// Takes what the parser can of `pending`; true once the reply is whole.
    bool ParseBody(Exchange& exchange)
    {
        // False means either that more bytes are needed or that the request has failed;
        // StepReceiving tells the two apart with IsDone().
        std::string& pending = exchange.pending;
        switch (exchange.framing)
        {
        case Framing::None:
            return true;
        case Framing::Close:
        {
            // This framing has no end of its own to find here: Closed() completes the reply when
            // the server hangs up.
            const bool ok = TakeBody(exchange, pending);
            pending.clear();
            Progress(exchange);
            (void)ok;
            return false;
        }
        case Framing::Length:
        {
            // Bytes past the announced length stay in `pending`: with 10 remaining and 14
            // received, 4 are left, and Complete() then does not keep the connection.
            const auto take = static_cast<size_t>(std::min<int64_t>(exchange.remaining, std::ssize(pending)));
            if (!TakeBody(exchange, std::string_view(pending).substr(0, take)))
                return false;
            pending.erase(0, take);
            exchange.remaining -= static_cast<int64_t>(take);
            Progress(exchange);
            return exchange.remaining == 0;
        }
        case Framing::Chunked:
            // For "5\r\nhello\r\n0\r\n\r\n" the first line sets `remaining` to 5, the data and its
            // line break are taken, the 0 sets inTrailers, and the empty line returns true. All
            // state is in the exchange, so the input may break off at any byte and go on at the
            // next read.
            for (;;)
            {
                if (exchange.inChunkData)
                {
                    const auto take = static_cast<size_t>(std::min<int64_t>(exchange.remaining, std::ssize(pending)));
                    if (!TakeBody(exchange, std::string_view(pending).substr(0, take)))
                        return false;
                    pending.erase(0, take);
                    exchange.remaining -= static_cast<int64_t>(take);
                    if (exchange.remaining > 0)
                        return false;
                    // The line break may be split between two reads. `remaining` is then 0, so the
                    // next call takes no data and comes back to this check.
                    if (pending.size() < 2)
                        return false;
                    if (pending.compare(0, 2, "\r\n") != 0)
                    {
                        Fail(exchange, "transfer failed: the reply's chunks are broken", "a broken chunk");
                        return false;
                    }
                    pending.erase(0, 2);
                    exchange.inChunkData = false;
                    continue;
                }
                const auto lineEnd = pending.find("\r\n");
                if (lineEnd == std::string::npos)
                {
                    // Bounds a size line or trailer line that does not end.
                    if (pending.size() > HeaderLimitBytes)
                        TooLarge(exchange);
                    return false;
                }
                if (exchange.inTrailers)
                {
                    pending.erase(0, lineEnd + 2);
                    // An empty line closes the reply. Trailer lines before it are dropped and do
                    // not join the headers.
                    if (lineEnd == 0)
                        return true;
                    continue;
                }
                int64_t size = -1;
                const std::string_view line(pending.data(), lineEnd);
                // Cuts off chunk extensions: "1a;x=y" leaves "1a", which is 26 in hexadecimal.
                const auto digits = line.substr(0, line.find_first_of("; \t"));
                const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), size, 16);
                // The digits must be read to the end; a size too big for 64 bits fails through
                // parsed.ec.
                if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() ||
                    size < 0)
                {
                    Fail(exchange, "transfer failed: the reply's chunks are broken", "a broken chunk size");
                    return false;
                }
                pending.erase(0, lineEnd + 2);
                if (size == 0)
                {
                    exchange.inTrailers = true;
                    continue;
                }
                exchange.remaining = size;
                exchange.inChunkData = true;
            }
        }
        return false;
    }

    void Complete(Exchange& exchange)
    {
        // A kept connection must start clean: bytes past the reply mean the server and we disagree.
        if (exchange.keepAlive && exchange.pending.empty() && pool.size() < MaxIdleConnections)
        {
            // The pool owns the socket now, and without the -1 the exchange's destructor would
            // close it there. A socket that is not kept is closed by that destructor.
            pool.push_back({exchange.key, exchange.fd});
            exchange.fd = -1;
        }
        FinishWithReply(*exchange.request, exchange.status, exchange.reason, std::move(exchange.headers),
                        std::move(exchange.body));
    }

    /// The server closed the connection: the reply ends here, whole or cut short.
    void Closed(Exchange& exchange, int code)
    {
        // A kept connection can pass its check in BeginConnection and still be closed by the
        // server before the request arrives; such an exchange starts over instead of failing.
        if (!exchange.gotAnyByte && RetryFresh(exchange))
            return;
        exchange.keepAlive = false;
        // `code` is 0 for an orderly end and an errno otherwise. Only a reply that is meant to end
        // with the connection is whole here; the other framings complete in StepReceiving as soon
        // as their last byte is in.
        if (exchange.headerDone && exchange.framing == Framing::Close && code == 0)
        {
            Complete(exchange);
            return;
        }
        if (exchange.headerDone && exchange.status >= 400)
        {
            // The status says more than the broken body that followed it.
            FinishWithReply(*exchange.request, exchange.status, exchange.reason, std::move(exchange.headers), {});
            return;
        }
        std::string why;
        if (code != 0)
            why = SystemText(code);
        else if (!exchange.gotAnyByte)
            why = "the server closed the connection without a reply";
        else if (!exchange.headerDone)
            why = "the server closed the connection inside the reply's header";
        else
            why = "the server closed the connection before the reply was complete";
        Fail(exchange, "connection lost: " + why, why);
    }

    // Reads until the socket is empty or the exchange has ended or started over. Bytes that follow
    // the header in the same read go straight on to ParseBody.
    bool StepReceiving(Exchange& exchange)
    {
        char buffer[ReadChunk];
        for (;;)
        {
            const ssize_t got = ::recv(exchange.fd, buffer, sizeof buffer, 0);
            if (got < 0)
            {
                if (errno == EAGAIN || errno == EWOULDBLOCK)
                    return false;
                if (errno == EINTR)
                    continue;
                Closed(exchange, errno);
                return true;
            }
            if (got == 0)
            {
                Closed(exchange, 0);
                return true;
            }
            exchange.gotAnyByte = true;
            exchange.pending.append(buffer, static_cast<size_t>(got));
            if (!exchange.headerDone && !ParseHeader(exchange))
            {
                if (exchange.request->IsDone())
                    return true;
                // The header is not whole yet, so read on; EAGAIN is what ends the loop when
                // nothing more is there.
                continue;
            }
            if (exchange.request->IsDone())
                return true;
            if (ParseBody(exchange))
            {
                Complete(exchange);
                return true;
            }
            if (exchange.request->IsDone())
                return true;
        }
    }

    /// Moves one exchange as far as the network lets it without waiting.
    void Step(Exchange& exchange)
    {
        // Several stages can pass in one call: on a kept connection the request can be sent and
        // the first read tried at once. The deadline is looked at before every stage.
        while (!exchange.request->IsDone())
        {
            if (SteadyClock::now() >= exchange.deadline)
            {
                Fail(exchange, "timed out: no whole reply within the time limit", "timed out");
                return;
            }
            bool moved = false;
            switch (exchange.stage)
            {
            case Stage::Resolving:
                moved = StepResolving(exchange);
                break;
            case Stage::Connecting:
                moved = StepConnecting(exchange);
                break;
            case Stage::Sending:
                moved = StepSending(exchange);
                break;
            case Stage::Receiving:
                moved = StepReceiving(exchange);
                break;
            }
            if (!moved)
                return;
        }
    }

    SocketHttpClient& owner;
    std::list<std::unique_ptr<Exchange>> exchanges; // in start order
    // Searched from the front, so the connection kept longest is tried first.
    std::vector<IdleConnection> pool;
    std::unique_ptr<CurlHttpClient> curl; // made at the first exchange the plain road does not take
};

// Impl only stores the reference here; it reads the owner's limits later, when the curl client is
// first needed.
SocketHttpClient::SocketHttpClient(const HttpLimits& limits) : impl(std::make_unique<Impl>(*this))
{
    SetLimits(limits);
}

// Defined here because unique_ptr needs the complete Impl to delete it.
SocketHttpClient::~SocketHttpClient() = default;

// Chooses the road and prepares the exchange. At most a name look-up begins here; connecting and
// sending wait for Advance().
void SocketHttpClient::Start(std::shared_ptr<HttpRequest> request, HttpOutgoing outgoing)
{
    PlainAddress address;
    if (AsciiStartsWithIgnoreCase(outgoing.url, "http://"))
        address = ParsePlain(outgoing.url);
    // An empty host covers both another scheme and an address ParsePlain gave back.
    if (address.host.empty() || ProxyApplies(address.host))
    {
        StartOn(impl->Curl(), std::move(request), std::move(outgoing));
        return;
    }
    auto exchange = std::make_unique<Exchange>();
    exchange->request = std::move(request);
    // Built before `address` is moved away on the next line.
    exchange->key = address.host + " " + address.port;
    exchange->address = std::move(address);
    exchange->maxReplyBytes = outgoing.limits.maxReplyBytes;
    // A limit of 0 or less leaves the deadline at its maximum, which is no limit.
    if (outgoing.limits.timeoutSeconds > 0.0)
        exchange->deadline = SteadyClock::now() + std::chrono::duration_cast<SteadyClock::duration>(
                                                std::chrono::duration<double>(outgoing.limits.timeoutSeconds));
    exchange->wire = Impl::BuildWire(outgoing, exchange->address);
    impl->BeginConnection(*exchange);
    // Added even if BeginConnection has already failed it, so that removal has one place,
    // Advance().
    impl->exchanges.push_back(std::move(exchange));
}

void SocketHttpClient::Advance()
{
    for (auto it = impl->exchanges.begin(); it != impl->exchanges.end();)
    {
        Exchange& exchange = **it;
        // An aborted or abandoned exchange must not receive another byte.
        if (exchange.request->IsDone() || exchange.request.use_count() == 1)
        {
            // Reached for requests already done as well as for abandoned ones; the erase after it
            // closes the socket and lets go of a look-up.
            exchange.request->Abort();
            it = impl->exchanges.erase(it);
            continue;
        }
        impl->Step(exchange);
        if (exchange.request->IsDone())
            it = impl->exchanges.erase(it);
        else
            ++it;
    }
    if (impl->curl)
        AdvanceOn(*impl->curl);
    SweepOrphans();
}

void SocketHttpClient::Wait(int32_t milliseconds)
{
    // poll() would take a negative time as "wait for ever".
    milliseconds = std::max(milliseconds, 0);
    const bool curlBusy = impl->curl && HasExchangesOn(*impl->curl);
    std::vector<pollfd> watched;
    std::vector<const gaicb*> lookups;
    bool looking = false;
    auto until = SteadyClock::now() + std::chrono::milliseconds(milliseconds);
    for (const auto& exchange : impl->exchanges)
    {
        if (exchange->request->IsDone())
            continue;
        // An address at hand with no socket yet: its connect starts at the next advance, nothing to wait for (the
        // look-up's slice below would hold every first exchange to a numeric host 2 ms).
        if (exchange->stage == Stage::Connecting && exchange->fd < 0)
            return;
        // The nearest deadline shortens the wait, so a time-out is noticed when it falls due.
        until = std::min(until, exchange->deadline);
        if (exchange->stage == Stage::Resolving || exchange->fd < 0)
        {
            looking = true;
            if (exchange->lookup)
                lookups.push_back(&exchange->lookup->request);
            continue;
        }
        // A finished connect and room to send both show as writable; only a reply is waited for as
        // input.
        const short events = exchange->stage == Stage::Receiving ? POLLIN : POLLOUT;
        watched.push_back({exchange->fd, events, 0});
    }
    if (watched.empty() && !looking)
    {
        if (curlBusy)
            WaitOn(*impl->curl, milliseconds);
        return;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now()).count();
    // A deadline already past gives a negative number, which poll() would take as no limit.
    left = std::max<int64_t>(left, 0);
    // The sizes are equal only if every listed exchange is waiting on a look-up. 1500 ms becomes 1
    // second and 500000000 nanoseconds for gai_suspend.
    if (watched.empty() && !curlBusy && !lookups.empty() && lookups.size() == impl->exchanges.size())
    {
        // Only look-ups pending: woken by the first that ends.
        const timespec timeout{static_cast<time_t>(left / 1000), static_cast<long>(left % 1000) * 1000000L};
        ::gai_suspend(lookups.data(), static_cast<int>(lookups.size()), &timeout);
        return;
    }
    // Both roads busy at once (rare): short slices, so neither waits on the other.
    if (looking || curlBusy)
        left = std::min<int64_t>(left, LookupSliceMs);
    ::poll(watched.data(), watched.size(), static_cast<int>(left));
    // The poll above has used up this slice, so the curl client gets its turn without waiting.
    if (curlBusy)
        WaitOn(*impl->curl, 0);
}

// Requests that are done but not yet erased by Advance() do not count, so this turns false as soon
// as the last one ends or is aborted.
bool SocketHttpClient::HasExchanges() const
{
    return std::any_of(impl->exchanges.begin(), impl->exchanges.end(),
                       [](const auto& exchange) { return !exchange->request->IsDone(); }) ||
           (impl->curl && HasExchangesOn(*impl->curl));
}
} // namespace zev
