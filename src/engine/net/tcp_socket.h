#pragma once

#include "engine/base/result.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace zev
{
/// A socket failure: the system error code (0 when none applies) and a text that says what failed.
using SocketError = Error;

/// A TCP end point parsed from a numeric IPv4 or IPv6 literal; there is no name look-up.
struct TcpEndPoint
{
    int32_t family = 0; ///< AF_INET or AF_INET6
    uint8_t address[16] = {};
    uint16_t port = 0;

    /// Null for anything that is not a numeric literal, or a port outside 0..65535.
    static Result<TcpEndPoint> Parse(std::string_view host, int32_t port);
};

/// A blocking TCP client stream with an asynchronous connect. Send and receive may run on two
/// threads at once; ShutdownBoth (from any thread) releases both. Not copyable.
class TcpSocket final : public std::enable_shared_from_this<TcpSocket>
{
public:
    static Result<std::shared_ptr<TcpSocket>> Create(const TcpEndPoint& endPoint);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    Result<void> SetNoDelay(bool on);
    Result<void> SetSendTimeoutMs(int32_t ms);
    Result<void> SetBufferSizes(int32_t receive, int32_t send);

    /// Starts a non-blocking connect; a helper thread polls it and calls onDone once with the
    /// outcome (ok, or the failure), unless Close comes first. An error here means nothing started.
    Result<void> ConnectAsync(const TcpEndPoint& endPoint, std::function<void(Result<void>)> onDone);

    /// Sends every byte, calling send again on the remainder; a failure or a send time-out is an error.
    Result<void> SendAll(std::span<const uint8_t> bytes);
    /// Reads exactly bytes.size() bytes; the peer closing first is an error.
    Result<void> ReceiveExact(std::span<uint8_t> bytes);

    [[nodiscard]] bool IsConnected() const { return connected.load(); }
    /// Wakes a blocked send or receive on another thread; later ones fail.
    void ShutdownBoth();
    /// Shuts down and stops the connect; the descriptor itself is released with the last owner,
    /// so a thread still inside a call never reads a reused descriptor.
    void Close();

    /// A socket failure as a SocketError (errno and the call that failed).
    static SocketError LastError(std::string_view what);

private:
    explicit TcpSocket(int fd);
    std::atomic<int> fd;
    std::atomic<bool> connected{false};
    std::atomic<bool> closing{false};
};
} // namespace zev
