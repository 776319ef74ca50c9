/*
 * Checks the two HTTP clients against real sockets on loopback. The typed tests run each case once
 * per client, so both must give the same results and error texts. Small servers on their own
 * threads play the other side: a cpp-httplib server for ordinary replies, a raw capture and a
 * byte-for-byte script where the exact wire data matters, and a bound but silent port for
 * refusals. The test thread drives the client through PollUntil until the request is done. Two
 * death tests look, in a fresh process, at when libcurl gets mapped.
 */
#include "engine/net/curl_http_client.h"
#include "engine/net/socket_http_client.h"
#include "testing/bytes_of.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace zev
{
namespace
{
// Bounds, not expectations: an idle loop gives up after twenty seconds or more, and a held
// handler lets go after thirty; both end at once when the test's condition holds.
constexpr int PollSliceMs = 5;
constexpr int MaxPolls = 4000;
constexpr auto HandlerPatience = std::chrono::seconds(30);

// The condition is tested before each wait, so one that already holds costs no poll. It is called
// once more for the result, so it must bear being evaluated again after it came true.
bool PollUntil(HttpClient& client, const std::function<bool()>& condition)
{
    for (int i = 0; i < MaxPolls && !condition(); ++i)
    {
        client.WaitForActivity(PollSliceMs);
        client.Poll();
    }
    return condition();
}

// False means the polls ran out, which is why callers wrap this in ASSERT_TRUE before they look at
// the result.
bool PollUntilDone(HttpClient& client, const HttpRequest& request)
{
    return PollUntil(client, [&] { return request.IsDone(); });
}

bool HasDigit(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// A TCP socket bound to a free port of 127.0.0.1, not yet listening.
int BindLoopback(int& port)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, which asks the system to choose a free one; getsockname then reads back
    // which it was. The caller owns the descriptor and has to close it.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // EXPECT is used because ASSERT returns without a value and does not compile in a function
    // that returns int.
    EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << "cannot bind 127.0.0.1";
    socklen_t length = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return descriptor;
}

/// A cpp-httplib server on 127.0.0.1 and a free port, run on its own thread for one test. It listens
/// from the first Url(): the routes a test adds before that, and what they capture, are published
/// to the server's threads by that thread's start, not by a socket the race checker cannot see.
class LoopbackServer
{
public:
    LoopbackServer()
    {
        // "/stall" answers only once released, so an exchange stays unfinished meanwhile.
        server.Get("/stall",
                   [this](const httplib::Request&, httplib::Response& res)
                   {
                       Hold();
                       res.set_content("late", "text/plain");
                   });
        // Binding here fixes the port, so Url can name it before the server thread exists.
        port = server.bind_to_any_port("127.0.0.1");
    }
    // Release has to come first: a handler still held in "/stall" would otherwise keep the join
    // waiting for up to thirty seconds. There is no thread to join if Url was never called.
    ~LoopbackServer()
    {
        Release();
        server.stop();
        if (thread.joinable())
            thread.join();
    }

    // The first call starts the server thread, so routes and the variables their handlers capture
    // must be ready by then. Later calls only build the address.
    [[nodiscard]] std::string Url(const std::string& path)
    {
        if (!thread.joinable())
            thread = std::thread([this] { server.listen_after_bind(); });
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // The flag changes under the mutex, so a handler between its check and its wait cannot miss
    // the wake-up. It is not set back, so later requests to "/stall" pass straight through.
    void Release()
    {
        {
            std::lock_guard lock(mutex);
            isReleased = true;
        }
        released.notify_all();
    }

    // Open to the tests, which add their own routes to it.
    httplib::Server server;
    std::atomic<int> requestsHeld = 0; ///< requests to "/stall" so far

private:
    // Counts the request before blocking, so a test that reads 1 knows its exchange has reached
    // the handler and is unfinished. The predicate guards against spurious wake-ups; after
    // HandlerPatience the handler answers anyway.
    void Hold()
    {
        requestsHeld += 1;
        std::unique_lock lock(mutex);
        released.wait_for(lock, HandlerPatience, [this] { return isReleased; });
    }

    int port = 0;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable released;
    bool isReleased = false;
};

/// Accepts one connection and keeps the request's raw bytes: cpp-httplib's parsed request keeps
/// headers sorted by name, so their order on the wire can only be read here.
class RawRequestCapture
{
public:
    // The socket listens before the thread starts, so a client may connect at once; the system
    // queues the connection until Serve accepts it.
    RawRequestCapture()
    {
        listener = BindLoopback(port);
        listen(listener, 1);
        thread = std::thread([this] { Serve(); });
    }
    // Waits for Serve to end. If no client ever connects, that takes the thirty seconds of its
    // first poll.
    ~RawRequestCapture()
    {
        thread.join();
        close(listener);
    }

    [[nodiscard]] std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/post"; }

    /// The request's header lines, the request line first; valid once the client got its reply.
    std::vector<std::string> headerLines;
    // The bytes after the blank line; filled before the reply goes out, like the header lines.
    std::string body;

private:
    void Serve()
    {
        pollfd waiting{listener, POLLIN, 0};
        // Each wait has a time limit, so a client that never connects or stops sending cannot
        // block the join in the destructor for good.
        if (poll(&waiting, 1, 30000) != 1)
            return;
        const int connection = accept(listener, nullptr, nullptr);
        std::string received;
        // Until the blank line is found the loop keeps reading. `wanted` stays 0 without a
        // Content-Length, and the request then ends at that blank line.
        size_t headerEnd = std::string::npos;
        size_t wanted = 0;
        char buffer[65536];
        // The 4 is the length of the "\r\n\r\n" between headers and body: a header end at 200 and
        // a Content-Length of 10 need 214 bytes.
        while (headerEnd == std::string::npos || received.size() < headerEnd + 4 + wanted)
        {
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 30000) != 1)
                break;
            const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            received.append(buffer, static_cast<size_t>(got));
            // The search is repeated over everything received so far, because the blank line may
            // be split between two reads. Once found, headerEnd is not searched for again.
            if (headerEnd == std::string::npos && (headerEnd = received.find("\r\n\r\n")) != std::string::npos)
            {
                // The leading line break makes the match start at a header's beginning, and 18 is
                // the length of the searched text, so the number follows directly. The comparison
                // with headerEnd keeps out a match inside the body.
                const auto at = received.find("\r\nContent-Length: ");
                if (at != std::string::npos && at < headerEnd)
                    wanted = std::stoul(received.substr(at + 18));
            }
        }
        if (headerEnd != std::string::npos)
        {
            // The last header line ends exactly at headerEnd, so `start` then moves past it and
            // the loop stops without producing an empty line.
            for (size_t start = 0; start < headerEnd;)
            {
                const size_t end = received.find("\r\n", start);
                headerLines.push_back(received.substr(start, end - start));
                start = end + 2;
            }
            body = received.substr(headerEnd + 4);
        }
        // Only one connection is served, so the reply tells the client not to keep it.
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        // MSG_NOSIGNAL turns a peer that has already gone into an error result; a SIGPIPE would
        // end the whole test process.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        shutdown(connection, SHUT_RDWR);
        close(connection);
    }

    int listener = -1;
    int port = 0;
    std::thread thread;
};

/// Answers each request on loopback with the next of its scripted replies, byte for byte, and closes
/// the connection after a reply marked so (or when the script ends). Connections are served one
/// after another; it counts them.
class ScriptedReplies
{
public:
    // One scripted answer, sent without any checking, so it may be cut short or hold several
    // status lines.
    struct Reply
    {
        std::string bytes;
        bool close = false;
    };

    explicit ScriptedReplies(std::vector<Reply> replies_) : replies(std::move(replies_))
    {
        listener = BindLoopback(port);
        listen(listener, 4);
        thread = std::thread([this] { Serve(); });
    }
    // Joins a thread that ends when the script is used up or a wait for a connection times out. A
    // test that leaves replies unasked therefore pays up to thirty seconds here.
    ~ScriptedReplies()
    {
        thread.join();
        close(listener);
    }

    // The host can be replaced to exercise name lookup, while the socket stays bound to 127.0.0.1.
    [[nodiscard]] std::string Url(const std::string& host = "127.0.0.1") const
    {
        return "http://" + host + ":" + std::to_string(port) + "/scripted";
    }
    /// Valid once every reply went out (the client saw the last one).
    [[nodiscard]] int Connections() const { return connections.load(); }

private:
    // One request's header and Content-Length body; false when the peer closed first.
    static bool ReadRequest(int connection, std::string& buffered)
    {
        char chunk[4096];
        // Looks at the buffered bytes before reading more, since an earlier read may already have
        // brought in the next request.
        for (;;)
        {
            const auto headerEnd = buffered.find("\r\n\r\n");
            if (headerEnd != std::string::npos)
            {
                size_t wanted = 0;
                const auto at = buffered.find("\r\nContent-Length: ");
                if (at != std::string::npos && at < headerEnd)
                    wanted = std::stoul(buffered.substr(at + 18));
                // With the header end at 80 and a Content-Length of 1, the request is complete at
                // 85 bytes. Exactly those are removed, and anything behind them stays for the next
                // call.
                if (buffered.size() >= headerEnd + 4 + wanted)
                {
                    buffered.erase(0, headerEnd + 4 + wanted);
                    return true;
                }
            }
            pollfd readable{connection, POLLIN, 0};
            if (poll(&readable, 1, 30000) != 1)
                return false;
            const ssize_t got = recv(connection, chunk, sizeof chunk, 0);
            if (got <= 0)
                return false;
            buffered.append(chunk, static_cast<size_t>(got));
        }
    }

    // The outer loop takes connections and the inner one takes requests on the current connection.
    // Both advance the same `next`, so the script continues across connections. A peer that closes
    // without asking uses up no reply, and the next connection gets it.
    void Serve()
    {
        size_t next = 0;
        while (next < replies.size())
        {
            pollfd waiting{listener, POLLIN, 0};
            if (poll(&waiting, 1, 30000) != 1)
                return;
            const int connection = accept(listener, nullptr, nullptr);
            connections += 1;
            std::string buffered;
            // The script's end is tested first, so the server does not wait for a request it has
            // no answer to.
            while (next < replies.size() && ReadRequest(connection, buffered))
            {
                const Reply& reply = replies[next++];
                send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
                if (reply.close)
                    break;
            }
            // Reached after a reply marked `close`, after the last reply, or when the peer has
            // gone, so the client sees the connection end in each of these cases.
            shutdown(connection, SHUT_RDWR);
            close(connection);
        }
    }

    std::vector<Reply> replies;
    int listener = -1;
    int port = 0;
    // Written by the server thread and read by the test, hence atomic.
    std::atomic<int> connections = 0;
    std::thread thread;
};

/// A port bound on loopback but not listening: connections to it are refused while it lives.
class ClosedPort
{
public:
    // Keeping the socket bound reserves the port, so no other process can start listening on it
    // during the test.
    ClosedPort() { descriptor = BindLoopback(port); }
    ~ClosedPort() { close(descriptor); }

    int descriptor = -1;
    int port = 0;
};
/// Whether this process has libcurl mapped, as "yes" or "no" (the death tests' exit text).
const char* LibcurlMapped()
{
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so asking does
    // not change the answer. A handle obtained this way still adds a reference, which dlclose
    // gives back.
    void* library = ::dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
    if (library != nullptr)
        ::dlclose(library);
    return library != nullptr ? "yes" : "no";
}
} // namespace

/// Both roads answer alike: libcurl's, and the engine's own that takes plain http itself.
template <class Client> class HttpClientRoadTest : public ::testing::Test
{
};
using Roads = ::testing::Types<CurlHttpClient, SocketHttpClient>;
// Instantiates every TYPED_TEST below once per client; inside a test, TypeParam is the client's
// type.
TYPED_TEST_SUITE(HttpClientRoadTest, Roads);

TEST(CurlHttpClientTest, LibcurlIsMappedOnlyWhenTheFirstExchangeStarts)
{
    // A fresh process: others tests of this one have mapped it already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The "threadsafe" style runs the test binary anew for this statement, so the child starts
    // without what earlier tests loaded. It reports on stderr, where the text is matched up to the
    // line end; an exchange that fails in another way adds words before that end and breaks the
    // match. _Exit leaves without running destructors.
    EXPECT_EXIT(
        {
            const char* atStart = LibcurlMapped();
            ClosedPort closed;
            CurlHttpClient client;
            const char* withAClient = LibcurlMapped();
            auto request = client.Get("http://127.0.0.1:" + std::to_string(closed.port) + "/");
            const char* afterItsFirstExchange = LibcurlMapped();
            const bool failedAsRefused =
                PollUntilDone(client, *request) && request->Error().starts_with("couldn't connect: ");
            std::fprintf(stderr, "libcurl mapped: at start %s, with a client %s, after its first exchange %s%s\n",
                         atStart, withAClient, afterItsFirstExchange,
                         failedAsRefused ? "" : "; the exchange did not fail as refused");
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "libcurl mapped: at start no, with a client no, after its first exchange yes\n");
}

// Checks the request on the wire: header order and spelling, an empty value, and a large body,
// with no header the caller did not ask for.
TYPED_TEST(HttpClientRoadTest, PostSendsTheBodyAndHeadersExactlyAsGivenInOrder)
{
    RawRequestCapture capture;
    TypeParam client;
    // Over a megabyte, where curl would otherwise ask "Expect: 100-continue".
    std::vector<uint8_t> body(size_t{2} << 20);
    // Because 7 is odd, the pattern runs through all 256 byte values, zero included: index 37
    // gives 259, stored as 3. A body cut at a zero byte or altered on the way would differ.
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<uint8_t>(i * 7);
    // Accept and Content-Type are given here, so the client must not add its own. The empty
    // "zoneTag" must still be sent, and not dropped or read as a removal.
    const HttpHeaders headers = {{"Session", "null"},       {"Accept", "application/x-protobuf"},
                                 {"URL", "firstConnect"},   {"Content-Type", "application/x-protobuf"},
                                 {"IncludeOther", "False"}, {"zoneTag", ""},
                                 {"luaReq", "False"}};
    auto request = client.Post(capture.Url(), body, headers);
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Text(), "ok");

    std::vector<std::string> ours;
    // Sets aside the request line and the two headers the client has to add itself. Anything else
    // it slipped in, such as an Expect line, stays in the list and fails the comparison.
    for (const auto& line : capture.headerLines)
    {
        if (!line.starts_with("Host:") && !line.starts_with("Content-Length:") && !line.starts_with("POST "))
            ours.push_back(line);
    }
    EXPECT_EQ(ours, (std::vector<std::string>{"Session: null", "Accept: application/x-protobuf", "URL: firstConnect",
                                              "Content-Type: application/x-protobuf", "IncludeOther: False",
                                              "zoneTag:", "luaReq: False"}));
    EXPECT_EQ(capture.headerLines.front(), "POST /post HTTP/1.1");
    EXPECT_EQ(capture.body, std::string(body.begin(), body.end()));
}

TYPED_TEST(HttpClientRoadTest, PostWithoutContentTypeSendsOctetStreamAndNoAcceptOrExpect)
{
    LoopbackServer server;
    std::mutex seen; // the handler's thread writes, the test reads: the socket between is no hand-off TSan sees
    std::string contentType;
    // Both flags start as true, so the checks below fail if the handler never ran.
    bool sawAccept = true;
    bool sawExpect = true;
    std::string received;
    server.server.Post("/echo",
                       [&](const httplib::Request& req, httplib::Response& res)
                       {
                           const std::lock_guard lock(seen);
                           contentType = req.get_header_value("Content-Type");
                           sawAccept = req.has_header("Accept");
                           sawExpect = req.has_header("Expect");
                           received = req.body;
                           res.set_content(req.body, "application/octet-stream");
                       });
    TypeParam client;
    // The zero bytes at the start, middle and end show that the body is sent and received by
    // length and not as a C string.
    const std::vector<uint8_t> body = {0, 1, 0, 255, 0};
    auto request = client.Post(server.Url("/echo"), body, {});
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Bytes(), body);
    const std::lock_guard lock(seen);
    EXPECT_EQ(contentType, "application/octet-stream");
    EXPECT_FALSE(sawAccept);
    EXPECT_FALSE(sawExpect);
}

TYPED_TEST(HttpClientRoadTest, GetReturnsStatusBodyAndHeadersByAnyCase)
{
    LoopbackServer server;
    std::mutex seen; // as above
    std::string query;
    server.server.Get("/hello",
                      [&](const httplib::Request& req, httplib::Response& res)
                      {
                          const std::lock_guard lock(seen);
                          query = req.get_header_value("X-Asked");
                          res.set_header("X-Reply-Tag", "seven");
                          res.set_content("hello there", "text/plain");
                      });
    TypeParam client;
    auto request = client.Get(server.Url("/hello"), {{"X-Asked", "yes"}});
    // The request has only been started; no Poll has run yet, so it cannot be finished.
    EXPECT_FALSE(request->IsDone());
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_TRUE(request->IsSucceeded());
    EXPECT_EQ(request->StatusCode(), 200);
    EXPECT_EQ(request->Text(), "hello there");
    // Both lookups use a different case from the one the server sent, because header names compare
    // without regard to case.
    EXPECT_EQ(request->ResponseHeader("x-reply-tag"), "seven");
    EXPECT_EQ(request->ResponseHeader("CONTENT-TYPE"), "text/plain");
    EXPECT_EQ(request->ResponseHeader("X-Missing"), std::nullopt);
    EXPECT_EQ(request->DownloadProgress(), 1.0f);
    {
        // The inner block lets go of the lock before the test goes on.
        const std::lock_guard lock(seen);
        EXPECT_EQ(query, "yes");
    }
    EXPECT_FALSE(client.HasPending());
}

TYPED_TEST(HttpClientRoadTest, ErrorStatusGivesATextThatStartsWithTheStatus)
{
    struct Case
    {
        int status;
        std::string want;
    };
    // The 302 belongs here because redirects are not followed: the caller gets it as an error,
    // with the body that came along.
    const Case cases[] = {{500, "500 Internal Server Error"}, {404, "404 Not Found"}, {302, "302 Found"}};
    LoopbackServer server;
    server.server.Get(R"(/status/(\d+))",
                      [](const httplib::Request& req, httplib::Response& res)
                      {
                          res.status = std::stoi(req.matches[1]);
                          res.set_content("server said no", "text/plain");
                      });
    TypeParam client;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.status);
        auto request = client.Get(server.Url("/status/" + std::to_string(c.status)));
        ASSERT_TRUE(PollUntilDone(client, *request));
        // The text is the status and the server's reason phrase joined by a space.
        EXPECT_EQ(request->Error(), c.want);
        EXPECT_EQ(request->StatusCode(), c.status);
        // An error status does not discard the body; it stays readable next to the error text.
        EXPECT_EQ(request->Text(), "server said no");
    }
}

// The address holds a port number, yet none of its digits may show up in the error text. No reply
// came, so the status stays 0.
TYPED_TEST(HttpClientRoadTest, RefusedConnectionFailsWithATextWithoutDigits)
{
    ClosedPort closed;
    TypeParam client;
    auto request = client.Post("http://127.0.0.1:" + std::to_string(closed.port) + "/", BytesOf("x"), {});
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_TRUE(request->Error().starts_with("couldn't connect: ")) << request->Error();
    EXPECT_FALSE(HasDigit(request->Error())) << request->Error();
    EXPECT_EQ(request->StatusCode(), 0);
}

TYPED_TEST(HttpClientRoadTest, ServerClosingMidReplyFailsAsALostConnectionUnlessTheStatusWasAnError)
{
    LoopbackServer server;
    server.server.Get(R"(/half/(\d+))",
                      [](const httplib::Request& req, httplib::Response& res)
                      {
                          res.status = std::stoi(req.matches[1]);
                          // Announces 1000 bytes but supplies 500: the first call writes them, and
                          // the second arrives with a nonzero offset and gives up.
                          res.set_content_provider(1000, "application/octet-stream",
                                                   [](size_t offset, size_t, httplib::DataSink& sink)
                                                   {
                                                       if (offset > 0)
                                                           return false; // cpp-httplib closes the connection
                                                       const std::string half(500, 'h');
                                                       sink.write(half.data(), half.size());
                                                       return true;
                                                   });
                      });
    TypeParam client;
    auto lost = client.Get(server.Url("/half/200"));
    ASSERT_TRUE(PollUntilDone(client, *lost));
    EXPECT_TRUE(lost->Error().starts_with("connection lost: ")) << lost->Error();
    EXPECT_FALSE(HasDigit(lost->Error()));
    // The 200 did arrive, but a reply that breaks off is not passed on in part: neither its status
    // nor its first 500 bytes are visible.
    EXPECT_EQ(lost->StatusCode(), 0);
    EXPECT_TRUE(lost->Bytes().empty());

    // The same broken body under an error status reports the status, because that says more than
    // the lost connection.
    auto failed = client.Get(server.Url("/half/503"));
    ASSERT_TRUE(PollUntilDone(client, *failed));
    EXPECT_EQ(failed->Error(), "503 Service Unavailable");
}

TYPED_TEST(HttpClientRoadTest, ReplyOverTheLimitIsRefusedWithOrWithoutALength)
{
    // Before the server: its thread may still be writing a refused reply when the test ends.
    const std::string big(64 * 1024, 'b');
    LoopbackServer server;
    server.server.Get("/sized", [&](const httplib::Request&, httplib::Response& res)
                      { res.set_content(big, "application/octet-stream"); });
    server.server.Get("/chunked",
                      [&](const httplib::Request&, httplib::Response& res)
                      {
                          res.set_chunked_content_provider("application/octet-stream",
                                                           [&](size_t offset, httplib::DataSink& sink)
                                                           {
                                                               // Sixteen pieces of 4096 make up the 65536 bytes
                                                               // exactly, so a write never runs past the end of
                                                               // `big`.
                                                               if (offset >= big.size())
                                                               {
                                                                   sink.done();
                                                                   return true;
                                                               }
                                                               sink.write(big.data() + offset, 4096);
                                                               return true;
                                                           });
                      });
    // The limit is a quarter of the reply. "/sized" announces its length and can be refused once
    // the headers are in; "/chunked" announces none, so the limit is only noticed while the body
    // arrives.
    TypeParam client(HttpLimits{60.0, 16 * 1024});
    for (const char* path : {"/sized", "/chunked"})
    {
        SCOPED_TRACE(path);
        auto request = client.Get(server.Url(path));
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_EQ(request->Error(), HttpFailure::ReplyTooLarge);
        EXPECT_TRUE(request->Bytes().empty());
    }
    // A body of exactly the limit is accepted, so the limit is inclusive. The new value applies to
    // the exchange started after it.
    client.SetLimits(HttpLimits{60.0, 64 * 1024});
    auto exact = client.Get(server.Url("/sized"));
    ASSERT_TRUE(PollUntilDone(client, *exact));
    EXPECT_EQ(exact->Error(), "");
    EXPECT_EQ(exact->Bytes().size(), big.size());
}

TYPED_TEST(HttpClientRoadTest, AbortDisposeOrDroppingEndsAnUnfinishedExchange)
{
    enum class Ending
    {
        Abort,
        Dispose,
        Drop,
    };
    for (Ending ending : {Ending::Abort, Ending::Dispose, Ending::Drop})
    {
        SCOPED_TRACE(static_cast<int>(ending));
        // A new server for each ending starts the count of held requests at zero, so waiting for 1
        // is right each time round.
        LoopbackServer server;
        TypeParam client;
        auto request = client.Get(server.Url("/stall"));
        // Waits until the handler holds the request; ending it earlier could catch an exchange
        // that had not reached the server.
        ASSERT_TRUE(PollUntil(client, [&] { return server.requestsHeld.load() == 1; }));
        ASSERT_FALSE(request->IsDone());
        if (ending == Ending::Abort)
            request->Abort();
        else if (ending == Ending::Dispose)
            request->Dispose();
        else
            request.reset();
        // In the Drop case the test no longer has a request to look at, and only the client's
        // pending state can be checked.
        if (request)
        {
            EXPECT_TRUE(request->IsDone());
            EXPECT_EQ(request->Error(), "aborted");
        }
        // A single Poll must be enough to clear the ended exchange, even though the server has not
        // answered yet.
        client.Poll();
        EXPECT_FALSE(client.HasPending());
        server.Release();
        // The late reply must not reach an aborted request.
        for (int i = 0; i < 20; ++i)
        {
            client.WaitForActivity(PollSliceMs);
            client.Poll();
        }
        if (request)
        {
            EXPECT_EQ(request->Error(), "aborted");
            EXPECT_TRUE(request->Bytes().empty());
        }
    }
}

TYPED_TEST(HttpClientRoadTest, ExchangeOverTheTimeoutFailsWithATextWithoutDigits)
{
    LoopbackServer server;
    // A tenth of a second is far shorter than the handler's patience, so the client's own limit
    // ends the exchange.
    TypeParam client(HttpLimits{0.1, 1024});
    auto request = client.Get(server.Url("/stall"));
    ASSERT_TRUE(PollUntilDone(client, *request));
    EXPECT_TRUE(request->Error().starts_with("timed out: ")) << request->Error();
    EXPECT_FALSE(HasDigit(request->Error()));
}

TYPED_TEST(HttpClientRoadTest, ProgressClimbsToOneWithinItsRange)
{
    // Four megabytes arrive in many pieces, which gives progress the chance to take values between
    // 0 and 1.
    const std::string big(4 << 20, 'p'); // before the server's thread starts, which then reads it
    LoopbackServer server;
    server.server.Get("/big", [&](const httplib::Request&, httplib::Response& res)
                      { res.set_content(big, "application/octet-stream"); });
    TypeParam client;
    auto request = client.Get(server.Url("/big"));
    std::vector<float> seen;
    // The condition records progress each time it is asked, at least once and again after
    // completion. So `seen` is never empty and its last entry is the final value.
    ASSERT_TRUE(PollUntil(client,
                          [&]
                          {
                              seen.push_back(request->DownloadProgress());
                              return request->IsDone();
                          }));
    // Equal neighbours are allowed, since a poll may bring no new bytes; only a step back fails.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GE(seen.front(), 0.0f);
    EXPECT_EQ(seen.back(), 1.0f);
    EXPECT_EQ(request->Bytes().size(), big.size());
}

TYPED_TEST(HttpClientRoadTest, DestroyingTheClientAbortsWhatIsInFlight)
{
    LoopbackServer server;
    // Declared outside the client's scope so that the request outlives the client and its end can
    // be examined.
    std::shared_ptr<HttpRequest> request;
    {
        TypeParam client;
        request = client.Get(server.Url("/stall"));
        ASSERT_TRUE(PollUntil(client, [&] { return server.requestsHeld.load() == 1; }));
    }
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "aborted");
}
TYPED_TEST(HttpClientRoadTest, EveryFramingOfAReplyArrivesWholeOnOneKeptConnection)
{
    // Content-Length, chunks (with an extension and a trailer), an interim reply, no body; the last
    // one ends with the connection.
    ScriptedReplies server({
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello"},
        {"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3;x=y\r\nabc\r\n"
         "A\r\n0123456789\r\n0\r\nTrailer: t\r\n\r\n"},
        {"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 201 Created\r\nContent-Length: 2\r\nX-Tag: z\r\n\r\nok"},
        {"HTTP/1.1 204 No Content\r\n\r\n"},
        {"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nuntil the end", true},
    });
    TypeParam client;
    // The second reply is "abc" from a chunk of 3, whose extension is ignored, followed by a chunk
    // of hexadecimal A, ten digits. Its trailer must not appear in the text. The third skips the
    // interim 100 and shows the body of the 201.
    const std::string expected[] = {"hello", "abc0123456789", "ok", "", "until the end"};
    for (const std::string& body : expected)
    {
        SCOPED_TRACE(body);
        auto request = client.Post(server.Url(), BytesOf("x"), {});
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_EQ(request->Error(), "");
        EXPECT_EQ(request->Text(), body);
    }
    // One connection for five replies shows that each was read to its exact end; leftover or
    // missing bytes would have spoiled the next reply or forced a new connection.
    EXPECT_EQ(server.Connections(), 1);
}

TYPED_TEST(HttpClientRoadTest, ACutShortReplyFailsAsALostConnection)
{
    // The connection ends, in turn, before any byte, inside a header, after 4 of 10 body bytes,
    // after 3 of 5 chunk bytes, and after a whole chunk but without the closing empty one.
    const std::string cut[] = {
        "",
        "HTTP/1.1 200 OK\r\nContent-Le",
        "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabc",
        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n3\r\nabc\r\n",
    };
    for (const std::string& reply : cut)
    {
        SCOPED_TRACE(reply);
        // libcurl takes a header cut short for a whole reply without a body; the own road does not.
        if (std::is_same_v<TypeParam, CurlHttpClient> && reply.find("\r\n\r\n") == std::string::npos &&
            !reply.empty())
            continue;
        // Created only after the skip above: a server that nobody asks would hold up its
        // destructor until the wait for a connection times out.
        ScriptedReplies server({{reply, true}});
        TypeParam client;
        auto request = client.Get(server.Url());
        ASSERT_TRUE(PollUntilDone(client, *request));
        // Both kinds are accepted because a cut can surface under different error codes, and only
        // some of them count as a lost connection.
        EXPECT_TRUE(request->Error().starts_with("connection lost: ") ||
                    request->Error().starts_with("transfer failed: "))
            << request->Error();
        EXPECT_FALSE(HasDigit(request->Error())) << request->Error();
        // Nothing of the partial reply is handed out, not even a status that had already arrived.
        EXPECT_EQ(request->StatusCode(), 0);
        EXPECT_TRUE(request->Bytes().empty());
    }
}

TYPED_TEST(HttpClientRoadTest, AServerThatClosedAKeptConnectionIsAskedAgainOnANewOne)
{
    // The first reply keeps the connection by its framing; the server then closes it unasked.
    ScriptedReplies server({
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\none", true},
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\ntwo", true},
    });
    TypeParam client;
    // The second request meets the connection the server has dropped. The client has to open a new
    // one by itself, without the caller seeing an error.
    for (const char* body : {"one", "two"})
    {
        auto request = client.Get(server.Url());
        ASSERT_TRUE(PollUntilDone(client, *request));
        EXPECT_EQ(request->Error(), "");
        EXPECT_EQ(request->Text(), body);
    }
    // Two connections for two replies: the retry did not use up an additional one.
    EXPECT_EQ(server.Connections(), 2);
}

TYPED_TEST(HttpClientRoadTest, AHostIsReachedByNameAndAnUnknownNameFailsWithoutDigits)
{
    ScriptedReplies server({{"HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nname", true}});
    TypeParam client;
    auto named = client.Get(server.Url("localhost"));
    ASSERT_TRUE(PollUntilDone(client, *named));
    EXPECT_EQ(named->Error(), "");
    EXPECT_EQ(named->Text(), "name");

    // A reserved name that no resolver answers.
    auto unknown = client.Get("http://no-such-host.invalid/");
    ASSERT_TRUE(PollUntilDone(client, *unknown));
    EXPECT_TRUE(unknown->Error().starts_with("couldn't resolve host: ")) << unknown->Error();
    EXPECT_FALSE(HasDigit(unknown->Error())) << unknown->Error();
}

TEST(SocketHttpClientTest, LibcurlIsMappedOnlyByTheFirstHttpsExchange)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in a fresh process, as in the libcurl test above. The closed port refuses both
    // exchanges while connecting, so the https one needs no certificate. Libcurl must be absent
    // after the http exchange and present after the https one, and an exchange that fails
    // otherwise lengthens the line and breaks the match.
    EXPECT_EXIT(
        {
            ClosedPort closed;
            const std::string address = "127.0.0.1:" + std::to_string(closed.port) + "/";
            SocketHttpClient client;
            auto plain = client.Get("http://" + address);
            const bool plainRefused = PollUntilDone(client, *plain) && plain->Error().starts_with("couldn't connect: ");
            const char* afterPlain = LibcurlMapped();
            auto secure = client.Get("https://" + address);
            const bool secureRefused =
                PollUntilDone(client, *secure) && secure->Error().starts_with("couldn't connect: ");
            std::fprintf(stderr, "libcurl mapped: after http %s, after https %s%s\n", afterPlain, LibcurlMapped(),
                         plainRefused && secureRefused ? "" : "; an exchange did not fail as refused");
            std::fflush(stderr);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "libcurl mapped: after http no, after https yes\n");
}
} // namespace zev
