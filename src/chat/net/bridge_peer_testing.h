#pragma once

// The far end of a chat connection for the chat tests: a loopback listener speaking the frame
// format with blocking calls bounded by a guard time-out (a failure guard, not a wait for time to
// pass), and a frame pump that steps the engine whenever the transport has posted something.

#include "chat/net/raw_tcp.h"
#include "chat/net/vertx_behaviour.h"
#include "engine/engine.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <functional>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace zev::testing
{
/// Long enough that only a broken test reaches it.
inline constexpr std::chrono::milliseconds PeerGuard{5000};

class BridgePeer final
{
public:
    /// Listens on a free loopback port; backlog 0 with acceptImmediately false makes a listener
    /// that never accepts.
    BridgePeer()
    {
        listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int on = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The socket call, taken for std::bind by the linter; a failure shows at the test's first connect.
        ::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a); // NOLINT(bugprone-unused-return-value)
        ::listen(listener, 8);
        socklen_t size = sizeof a;
        getsockname(listener, reinterpret_cast<sockaddr*>(&a), &size);
        portNumber = ntohs(a.sin_port);
    }
    ~BridgePeer()
    {
        CloseClient();
        if (listener >= 0)
            ::close(listener);
    }
    BridgePeer(const BridgePeer&) = delete;
    BridgePeer& operator=(const BridgePeer&) = delete;

    [[nodiscard]] int32_t port() const { return portNumber; }

    /// Takes the next connection (dropping the current one); false when none came within the guard.
    bool Accept()
    {
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(PeerGuard.count())) <= 0)
            return false;
        CloseClient();
        client = ::accept(listener, nullptr, nullptr);
        return client >= 0;
    }
    void CloseClient()
    {
        if (client >= 0)
        {
            ::shutdown(client, SHUT_RDWR);
            ::close(client);
        }
        client = -1;
    }

    bool WriteRaw(const std::vector<uint8_t>& bytes)
    {
        size_t sent = 0;
        while (sent < bytes.size())
        {
            ssize_t n = ::send(client, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }
    static std::vector<uint8_t> Frame(const std::string& body)
    {
        std::vector<uint8_t> out(4 + body.size());
        const auto n = static_cast<uint32_t>(body.size());
        out[0] = uint8_t(n >> 24);
        out[1] = uint8_t(n >> 16);
        out[2] = uint8_t(n >> 8);
        out[3] = uint8_t(n);
        std::memcpy(out.data() + 4, body.data(), body.size());
        return out;
    }
    bool WriteFrame(const std::string& body) { return WriteRaw(Frame(body)); }

    /// The next frame's body; nothing when the guard passed or the link closed.
    std::optional<std::string> ReadFrame()
    {
        uint8_t head[4];
        if (!ReadExact(head, 4))
            return std::nullopt;
        const uint32_t n = (uint32_t(head[0]) << 24) | (uint32_t(head[1]) << 16) | (uint32_t(head[2]) << 8) | head[3];
        std::string body(n, '\0');
        if (n > 0 && !ReadExact(reinterpret_cast<uint8_t*>(body.data()), n))
            return std::nullopt;
        return body;
    }
    /// The next frame that is not a ping, answering pings on the way.
    std::optional<std::string> ReadNonPing()
    {
        for (;;)
        {
            auto body = ReadFrame();
            if (!body)
                return body;
            auto j = nlohmann::json::parse(*body, nullptr, false);
            if (j.is_object() && j.value("address", "") == "p")
            {
                AnswerPing(j);
                continue;
            }
            return body;
        }
    }
    void AnswerPing(const nlohmann::json& ping)
    {
        nlohmann::ordered_json answer{{"type", "message"},
                                      {"address", ping.value("replyAddress", "")},
                                      {"headers", {{"url", "p"}}},
                                      {"body", {{"msg", "{}"}}}};
        WriteFrame(answer.dump());
    }
    /// A "message" envelope to an address with a payload.
    bool Deliver(const std::string& address, const std::string& payload)
    {
        nlohmann::ordered_json m{{"type", "message"}, {"address", address}, {"body", {{"msg", payload}}}};
        return WriteFrame(m.dump());
    }
    /// True when something from the client waits to be read, without waiting for it.
    bool Readable() const
    {
        pollfd p{client, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }
    /// True when the client closed the link (the read sees the end) within the guard.
    bool SeesClose()
    {
        uint8_t b;
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(PeerGuard.count())) <= 0)
            return false;
        return ::recv(client, &b, 1, 0) <= 0;
    }

private:
    bool ReadExact(uint8_t* out, size_t size)
    {
        size_t got = 0;
        while (got < size)
        {
            pollfd p{client, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(PeerGuard.count())) <= 0)
                return false;
            ssize_t n = ::recv(client, out + got, size - got, 0);
            if (n <= 0)
                return false;
            got += static_cast<size_t>(n);
        }
        return true;
    }

    int listener = -1;
    int client = -1;
    int32_t portNumber = 0;
};

/// Steps frames until the condition holds; before a frame it waits (within the guard) for the
/// bridge's transport to post, since every step of the chat's progress starts with a post.
inline bool PumpUntil(Engine& engine, VertxBehaviour& bridge, const std::function<bool()>& condition,
                      int32_t maxFrames = 2000)
{
    int32_t idle = 0;
    for (int32_t i = 0; i < maxFrames; ++i)
    {
        if (condition())
            return true;
        auto tcp = bridge.transport();
        if (tcp && !tcp->WaitPosted(std::chrono::milliseconds(idle == 0 ? 0 : PeerGuard.count())))
        {
            if (++idle > 2)
                return condition();
        }
        else
            idle = 0;
        engine.RunFrames(1);
    }
    return condition();
}
} // namespace zev::testing
