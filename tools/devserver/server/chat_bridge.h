#pragma once

#include "engine/base/result.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zev::devserver
{
/// What the bridge knows of a logged-in player, from the game server's records.
struct ChatPlayer
{
    std::string nickName;
    int32_t vipLevel = 0;
    std::string legionId; // empty: no legion
};

/// The look-up of a player with a live game session in a zone; nothing for anyone else. Called
/// with the bridge's lock held (for the development server, the server's own lock is taken inside).
using ChatDirectory = std::function<std::optional<ChatPlayer>(const std::string& zone, const std::string& playerId)>;

/// Whether a zone, all-zones or VIP line of a player may go out (the paid check it has passed, taken once).
/// Called with the bridge's lock held; it must not call back into the bridge.
using ChatLineGate = std::function<bool(const std::string& zone, const std::string& playerId, int32_t group)>;

/// Faults the tests switch on, for every connection from then on.
struct ChatBridgeFaults
{
    bool splitFrames = false;      ///< every frame leaves in one-byte writes
    std::optional<int32_t> length; ///< the next frame's length field is this value (then the link closes)
    int32_t dropAfterFrames = -1;  ///< a connection closes after writing that many frames (-1: never)
    bool noPingAnswers = false;    ///< pings stay unanswered
    bool closeAtAccept = false;    ///< a new connection closes at once
};

/// The bounds that keep hostile or stalled peers from holding the bridge; every deadline in milliseconds.
struct ChatBridgeLimits
{
    int32_t maxConnections = 256; ///< open at once; past it the oldest not logged in goes, or the new one is closed
    /// Open and not logged in yet, at most: past it the oldest of them goes, so that idle connections never keep a
    /// player from logging in.
    int32_t maxPending = 32;
    int32_t loginMs = 5000;                 ///< a connection not logged in by then is closed
    int32_t frameMs = 10000;                ///< a frame whose first byte came must be whole by then
    int32_t sendMs = 10000;                 ///< a peer that takes none of its waiting bytes for this long is dropped
    std::size_t maxWaitingBytes = 1u << 20; ///< a peer with more bytes waiting for it is dropped
};

/// One envelope as the bridge reads it; a field of another JSON type than text refuses the frame.
struct ChatEnvelope
{
    std::string type, address, replyAddress;
    std::string payload; // the body's "msg"
};

/// A loopback chat bridge speaking the chat framing and envelope on its own free port. It checks who
/// may log in (a live game session in that zone), listen (a private address only for the
/// connection's own identity, a legion address only for the player's legion, zone addresses only for
/// his zone) and send (nothing before the login; sender fields are stamped from the records).
/// An accept thread and one thread per connection; all state sits under one lock, which no wait on a peer
/// ever holds: frames to a peer wait in its own queue, which its thread sends as the peer takes them. The backlog
/// answer is built outside the lock from a copy of the lines the player sees.
class ChatBridge final
{
public:
    /// A line's text, at most (UTF-8 bytes): the client's input takes 24 UTF-16 units, 72 bytes at most, and scripts
    /// get some room. A longer line is refused, so that the kept lines always fit one backlog answer.
    static constexpr std::size_t MaxLineBytes = 256;
    /// A private line's partner fields (zone, player id, nick name), each at most (UTF-8 bytes).
    static constexpr std::size_t MaxNameBytes = 128;
    /// A frame's body, at most, either way.
    static constexpr std::size_t MaxFrameBytes = std::size_t(1) << 20;

    /// `clock` gives the lines' time in ms: the game server's one clock (the system clock when empty).
    explicit ChatBridge(ChatDirectory directory, std::string channel = "chat", ChatBridgeLimits limits = {},
                        std::function<int64_t()> clock = {});
    ~ChatBridge(); // stops
    ChatBridge(const ChatBridge&) = delete;
    ChatBridge& operator=(const ChatBridge&) = delete;

    /// Binds 127.0.0.1 on a free port (or the given one) and starts accepting; the port.
    Result<int> Start(int port = 0);
    void Stop();
    [[nodiscard]] int Port() const;

    /// Test hook: a system line to the zone's system address (all zones when zone is empty), in that language.
    void PublishSystem(const std::string& zone, const std::string& language, const std::string& text);
    void SetFaults(const ChatBridgeFaults& faults);
    /// From then on every zone, all-zones and VIP line passes the gate first; a refused one is not published.
    void SetLineGate(ChatLineGate gate);
    /// The stable chat identity of a player in a zone.
    [[nodiscard]] static std::string UidOf(const std::string& zone, const std::string& playerId);
    /// How many connections are open now.
    [[nodiscard]] int32_t ConnectionCount() const;

    /// The envelope of a frame's body; a failure names what is wrong with it. Never throws.
    [[nodiscard]] static Result<ChatEnvelope> ReadEnvelope(std::string_view body);
    /// Test hook: answers frame bodies in order on a connection of its own that has no socket; the bodies of the
    /// frames it would have written to it.
    [[nodiscard]] std::vector<std::string> AnswerDetached(const std::vector<std::string>& bodies);

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};
} // namespace zev::devserver
