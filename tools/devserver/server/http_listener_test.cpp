// The development server's connections: body limits whatever the framing, the port, time-outs,
// many idle clients and stopping while clients keep their connections open.
#include "devserver/server/dev_server.h"

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zev::devserver
{
namespace
{
// The same values for each server started here; the checks below look at statuses, counters and
// error messages, never at these.
SessionConstants FixtureConstants()
{
    return SessionConstants{"kp01", "iv01", "salt123", "wordword", "pwsa1"};
}

/// A bare TCP connection to the server, for what an HTTP client library would not send.
class RawConnection
{
public:
    /// From `from` (a loopback address, 127.0.0.1 by default) to the server's port.
    explicit RawConnection(int port, const char* from = nullptr)
    {
        sock = ::socket(AF_INET, SOCK_STREAM, 0);
        if (from)
        {
            // The zeroed port lets the system pick a free one, so only the source address is
            // fixed. That address is what the server's per-address limit counts.
            sockaddr_in source{};
            source.sin_family = AF_INET;
            inet_pton(AF_INET, from, &source.sin_addr);
            // A failed bind leaves `connected` false, so the test stops at its IsConnected check
            // instead of going on from the wrong address.
            if (::bind(sock, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0)
                return;
        }
        // A bound, not an expectation: every read below ends by the server's doing.
        const timeval bound{20, 0};
        // Past the bound recv fails with EAGAIN or EWOULDBLOCK, which ReadToEnd reports as
        // "timeout", so a server that never closes fails the test instead of hanging it.
        setsockopt(sock, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The system completes the handshake from the listening socket's backlog, so this succeeds
        // before the server accepts the connection, and even for one it then refuses.
        connected = ::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() { ::close(sock); }
    // A copy would close the same descriptor a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    [[nodiscard]] bool IsConnected() const { return connected; }

    // True means that the system took all the bytes, not that the server read them. One send may
    // take only part, hence the loop, and MSG_NOSIGNAL turns a connection the server has closed
    // into false instead of a SIGPIPE that would end the test process.
    bool Send(std::string_view bytes)
    {
        while (!bytes.empty())
        {
            const ssize_t sent = ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return true;
    }

    // Closes the sending half only: the server reads the end of the stream while its reply can
    // still be received. A body without a length or a last chunk ends in no other way.
    void EndSending() { ::shutdown(sock, SHUT_WR); }

    /// What one read gets (the head of a reply, at least); empty when the server closed or the bound passed.
    std::string ReadSome()
    {
        char buffer[4096];
        const ssize_t got = ::recv(sock, buffer, sizeof buffer, 0);
        return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
    }

    /// Everything until the server closes; "timeout" when the bound passed first.
    std::string ReadToEnd()
    {
        std::string all;
        char buffer[4096];
        for (;;)
        {
            const ssize_t got = ::recv(sock, buffer, sizeof buffer, 0);
            if (got == 0)
                return all;
            // An error other than the bound, such as a reset, still returns what arrived before
            // it. On the bound the partial text is dropped, so a hang can't pass for a close,
            // which gives "" or the reply.
            if (got < 0)
                return errno == EAGAIN || errno == EWOULDBLOCK ? "timeout" : all;
            all.append(buffer, static_cast<std::size_t>(got));
        }
    }

private:
    int sock = -1;
    bool connected = false;
};

// One piece of a chunked body, its size in hexadecimal: 1000 bytes become "3e8\r\n", the data and
// "\r\n". Empty data would give "0\r\n\r\n", the chunk that ends a body.
std::string Chunk(const std::string& data)
{
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", data.size());
    return size + data + "\r\n";
}

// 64 KiB of zero bytes, gzip-compressed to 96.
constexpr unsigned char GzipOf64KiBZeros[] = {
    0x1f, 0x8b, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02, 0x03, 0xed, 0xc1, 0x01, 0x01, 0x00, 0x00,
    0x00, 0x80, 0x90, 0xfe, 0xaf, 0xee, 0x08, 0x0a, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6a, 0xeb, 0x8e, 0x97, 0xd7, 0x00, 0x00, 0x01, 0x00,
};

// The limit of 4096 bytes lets a body of a few kilobytes overstep it. Tests connect to the port
// that Start returns.
DevServerOptions SmallOptions()
{
    DevServerOptions options;
    options.constants = FixtureConstants();
    options.maxRequestBytes = 4096;
    return options;
}

TEST(DevServerConnectionTest, ABodyPastTheLimitIsRefusedWhateverItsFraming)
{
    DevServer server(SmallOptions());
    const auto port = server.Start();
    ASSERT_TRUE(port) << port.error().message;
    // Left without the blank line that ends the headers, so that each case can add its own framing
    // first.
    const std::string head = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nURL: firstConnect\r\n";
    std::string chunks;
    // 16 chunks of 1000 bytes make 16000, while each alone is below 4096: the limit has to be held
    // against the running total.
    for (int i = 0; i < 16; ++i)
        chunks += Chunk(std::string(1000, 'x'));
    struct Case
    {
        const char* what;
        std::string request;
    };
    // The size shows at a different moment in each case: while chunks or plain bytes are read,
    // from the header alone (1 GiB announced, 100 bytes sent), or only after decoding, where 96
    // bytes received become 65536.
    const Case cases[] = {
        {"chunks past the limit", head + "Transfer-Encoding: chunked\r\n\r\n" + chunks + "0\r\n\r\n"},
        {"chunks past the limit that never end", head + "Transfer-Encoding: chunked\r\n\r\n" + chunks},
        {"no length, bytes until the end of the stream", head + "\r\n" + std::string(16000, 'x')},
        {"an announced length past the limit", head + "Content-Length: 1073741824\r\n\r\n" + std::string(100, 'x')},
        {"a small compressed body that decodes past the limit",
         head + "Content-Encoding: gzip\r\nContent-Length: " + std::to_string(sizeof GzipOf64KiBZeros) + "\r\n\r\n" +
             std::string(reinterpret_cast<const char*>(GzipOf64KiBZeros), sizeof GzipOf64KiBZeros)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        RawConnection connection(*port);
        ASSERT_TRUE(connection.IsConnected());
        ASSERT_TRUE(connection.Send(c.request));
        connection.EndSending();
        const std::string reply = connection.ReadToEnd();
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 413 ")) << reply;
    }

    // A body within the limit, in chunks, still reaches the request's handler.
    RawConnection fine(*port);
    // 2000 bytes are below the limit of 4096. "Connection: close" makes the server end the
    // connection after its reply; without it ReadToEnd would wait out the server's idle time.
    ASSERT_TRUE(fine.Send(head + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n" +
                          Chunk(std::string(2000, 'x')) + "0\r\n\r\n"));
    const std::string reply = fine.ReadToEnd();
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 200 ")) << reply;
}

TEST(DevServerConnectionTest, ARequestWithTwoLengthsIsRefused)
{
    DevServer server(SmallOptions());
    const auto port = server.Start();
    ASSERT_TRUE(port) << port.error().message;
    const std::string head = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nURL: firstConnect\r\n";
    // Four bytes match the first length, so the repeated header is the only thing to refuse.
    const std::string body(4, '\0');
    // Equal lengths are refused as well as conflicting ones, and the second pair differs in letter
    // case because header names are compared without regard to it.
    for (const char* lengths :
         {"Content-Length: 4\r\nContent-Length: 4\r\n", "Content-Length: 4\r\ncontent-length: 40\r\n"})
    {
        SCOPED_TRACE(lengths);
        RawConnection connection(*port);
        ASSERT_TRUE(connection.IsConnected());
        ASSERT_TRUE(connection.Send(head + lengths + "\r\n" + body));
        connection.EndSending();
        const std::string reply = connection.ReadToEnd();
        EXPECT_TRUE(reply.starts_with("HTTP/1.1 400 ")) << reply;
    }
}

TEST(DevServerConnectionTest, ASecondServerOnAPortInUseIsRefused)
{
    DevServer first(SmallOptions());
    const auto port = first.Start();
    ASSERT_TRUE(port) << port.error().message;
    auto options = SmallOptions();
    options.port = *port;
    DevServer second(options);
    // HttpListener sets SO_REUSEADDR without SO_REUSEPORT, so binding fails for as long as the
    // first server listens on the port.
    const auto refused = second.Start();
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().message.find(std::to_string(*port) + ": the port is in use"), std::string::npos)
        << refused.error().message;
    EXPECT_FALSE(second.IsRunning());

    // Once the first is gone the port can be bound again at once.
    first.Stop();
    // Started on the same object whose first Start failed, so a failed Start must leave the server
    // able to start later.
    const auto again = second.Start();
    ASSERT_TRUE(again) << again.error().message;
    EXPECT_EQ(*again, *port);
}

TEST(DevServerConnectionTest, IdleAndSlowConnectionsAreClosedAtTheirTimeOuts)
{
    auto options = SmallOptions();
    options.connections.idleTimeout = std::chrono::milliseconds(50);
    options.connections.requestTimeout = std::chrono::milliseconds(100);
    DevServer server(options);
    const auto port = server.Start();
    ASSERT_TRUE(port) << port.error().message;

    RawConnection idle(*port);
    RawConnection slow(*port);
    ASSERT_TRUE(idle.IsConnected() && slow.IsConnected());
    // The headers never end. Its first bytes move this connection from the 50 ms idle wait to the
    // 100 ms request deadline, while `idle` sends nothing and stays under the first.
    ASSERT_TRUE(slow.Send("POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nURL: first"));
    EXPECT_EQ(idle.ReadToEnd(), "");
    // Empty, without even a 400: once the deadline has passed, ConnectionStream::write refuses to
    // send.
    EXPECT_EQ(slow.ReadToEnd(), "");
    // One for each connection. The listener counts a time-out before it closes the socket, so
    // having read both ends is enough to see both counts.
    EXPECT_EQ(server.Connections().timedOut, 2u);
}

TEST(DevServerConnectionTest, AHundredIdleConnectionsDoNotKeepAClientWaiting)
{
    // Time-outs far longer than the client's own bounds: only serving every connection at once
    // lets the client through.
    auto options = SmallOptions();
    options.maxRequestBytes = 1 << 20;
    options.connections.idleTimeout = std::chrono::minutes(5);
    options.connections.requestTimeout = std::chrono::minutes(5);
    DevServer server(options);
    const auto port = server.Start();
    ASSERT_TRUE(port) << port.error().message;
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 100; ++i)
    {
        idle.push_back(std::make_unique<RawConnection>(*port));
        ASSERT_TRUE(idle.back()->IsConnected());
        if (i % 2 == 1)
        {
            // The blank line is missing, so these 50 wait inside a request and the other 50 wait
            // for one to begin. Stopping has to wake both kinds.
            ASSERT_TRUE(idle.back()->Send("POST / HTTP/1.1\r\n")); // half of them mid-request
        }
    }

    httplib::Client client("127.0.0.1", *port);
    client.set_connection_timeout(5);
    client.set_read_timeout(20);
    // An unknown request name still gets HTTP status 200, so no registered handler is needed to
    // show that the client was served.
    const auto reply = client.Post("/", httplib::Headers{{"URL", "noSuchRequest"}}, "", "application/x-protobuf");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);

    // Stopping closes them all at once instead of waiting out their time.
    server.Stop();
    const auto counts = server.Connections();
    // The idle half is counted where the wait for a request is woken, the other half through the
    // stream's failure. The client's own connection isn't among them, as it doesn't ask for
    // keep-alive and ends with its reply.
    EXPECT_EQ(counts.cutAtStop, 100u);
    EXPECT_EQ(counts.open, 0u);
    for (auto& connection : idle)
        EXPECT_EQ(connection->ReadToEnd(), "");
}

TEST(DevServerConnectionTest, OneAddressPastItsLimitLocksOutNoOtherAddress)
{
    auto options = SmallOptions();
    options.connections.maxConnectionsPerAddress = 2;
    options.connections.idleTimeout = std::chrono::minutes(5);
    options.connections.requestTimeout = std::chrono::minutes(5);
    DevServer server(options);
    const auto port = server.Start();
    ASSERT_TRUE(port) << port.error().message;
    // HTTP/1.1 keeps the connection open after the reply, so it goes on counting against its
    // address. That is also why the replies are read with ReadSome: ReadToEnd would wait for a
    // close.
    constexpr std::string_view Ask =
        "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nURL: noSuchRequest\r\nContent-Length: 0\r\n\r\n";
    // Each is answered before the next connects, so the two are the ones counted.
    RawConnection first(*port, "127.0.0.1");
    ASSERT_TRUE(first.IsConnected() && first.Send(Ask));
    ASSERT_EQ(first.ReadSome().rfind("HTTP/1.1 200", 0), 0u);
    RawConnection second(*port, "127.0.0.1");
    ASSERT_TRUE(second.IsConnected() && second.Send(Ask));
    ASSERT_EQ(second.ReadSome().rfind("HTTP/1.1 200", 0), 0u);
    RawConnection third(*port, "127.0.0.1");
    ASSERT_TRUE(third.IsConnected());
    // The connection is made but not admitted: the server closes it without a reply, having
    // counted the refusal first, so the next check can't run too early.
    EXPECT_EQ(third.ReadToEnd(), ""); // closed at once, not after the idle time
    EXPECT_EQ(server.Connections().refused, 1u);

    RawConnection other(*port, "127.0.0.2");
    ASSERT_TRUE(other.IsConnected() && other.Send(Ask));
    EXPECT_EQ(other.ReadSome().rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_EQ(server.Connections().refused, 1u);
}

TEST(DevServerConnectionTest, StopClosesTheConnectionsClientsKeepAliveAndCountsThem)
{
    DevServer server(SmallOptions());
    const auto port = server.Start();
    ASSERT_TRUE(port) << port.error().message;
    const auto post = [](httplib::Client& client)
    {
        // Without this the client would end its connection after the reply, leaving none for Stop
        // to cut.
        client.set_keep_alive(true);
        client.set_read_timeout(20);
        const auto reply = client.Post("/", httplib::Headers{{"URL", "noSuchRequest"}}, "", "application/x-protobuf");
        return reply && reply->status == 200;
    };
    httplib::Client kept("127.0.0.1", *port);
    ASSERT_TRUE(post(kept));
    {
        httplib::Client closed("127.0.0.1", *port);
        ASSERT_TRUE(post(closed));
    } // the client ends its connection itself, by going: its stop() locks inside the uninstrumented library, so
      // the thread checker misreads its unlock here
    // The server sees that close on its own thread; stopping before it did would cut both.
    while (server.Connections().open > 1)
        std::this_thread::yield();

    server.Stop();
    const auto counts = server.Connections();
    EXPECT_EQ(counts.accepted, 2u);
    // Only `kept` is cut. The other connection ended at its client's close, which counts as
    // neither a cut nor a time-out, though both were accepted.
    EXPECT_EQ(counts.cutAtStop, 1u);
    EXPECT_EQ(counts.open, 0u);
}

TEST(DevServerConnectionTest, ABrokenDatabaseFileIsNamed)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zev-devserver-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place, so `pattern` holds the real folder
    // afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path folder = pattern;
    // The bytes lack the header of an SQLite database. The temporary stream is flushed and closed
    // at the end of this statement, before the server opens the file.
    std::ofstream(folder / "devserver.sqlite") << std::string(4096, 'z');
    auto options = SmallOptions();
    options.dataFolder = folder;
    DevServer server(options);
    const auto started = server.Start();
    ASSERT_FALSE(started);
    EXPECT_NE(started.error().message.find((folder / "devserver.sqlite").string()), std::string::npos)
        << started.error().message;
    EXPECT_FALSE(server.IsRunning());
    std::filesystem::remove_all(folder);
}
} // namespace
} // namespace zev::devserver
