#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace zev::devserver
{
/// How long a connection of the development server may wait, and how many one client may hold open at once.
struct ConnectionLimits
{
    std::chrono::milliseconds idleTimeout{5000};     ///< between two requests of a kept-alive connection
    std::chrono::milliseconds requestTimeout{10000}; ///< for a whole request to arrive; also each wait to send
    /// Per client address: past it that address's new connection is closed at once, so that one client holding
    /// many slow connections locks out no other.
    std::size_t maxConnectionsPerAddress = 256;
};

/// What the connections of a server did, counted over its whole life (every Start of it).
struct ConnectionCounts
{
    std::size_t accepted = 0;     ///< taken from the listening socket
    std::size_t open = 0;         ///< open now
    std::size_t refused = 0;      ///< closed at once, its address's limit being reached
    std::size_t timedOut = 0;     ///< closed for idling past the idle time or for a request not whole in time
    std::size_t cutAtStop = 0;    ///< still held open by the client when the server stopped, and closed by it
    uint64_t answeringMicros = 0; ///< spent answering requests (deciphering, handlers, enciphering), not waiting
};

/// The counts as the connection threads update them; owned by the server.
struct ConnectionCounters
{
    std::atomic<std::size_t> accepted{0};
    std::atomic<std::size_t> open{0};
    std::atomic<std::size_t> refused{0};
    std::atomic<std::size_t> timedOut{0};
    std::atomic<std::size_t> cutAtStop{0};
    std::atomic<uint64_t> answeringMicros{0};

    [[nodiscard]] ConnectionCounts Snapshot() const
    {
        return {accepted.load(), open.load(),      refused.load(),
                timedOut.load(), cutAtStop.load(), answeringMicros.load()};
    }
};
} // namespace zev::devserver
