#pragma once

#include "engine/net/tcp_socket.h"
#include "engine/threads/locked_queue.h"
#include "engine/threads/thread.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev
{
/// The chat bridge's transport: one TCP connection carrying frames of a 4-byte big-endian signed
/// body length followed by the body, in both directions. A connect supervisor, a reader and a
/// writer run on background threads; the main thread only queues bodies to send and takes what
/// the threads posted (bodies, error texts, the connect event). Every thread holds the instance
/// through a shared_ptr, since the owner drops it while a blocked reader may still post.
/// Locks: `connect` (state changes), then the receive queue; the send queue alone; no lock is
/// held during socket I/O. One instance per connection attempt: it is never reused.
class RawTCP final : public std::enable_shared_from_this<RawTCP>
{
public:
    enum class ConnectState : int32_t
    {
        ToConnect = 0,
        Connected = 1,
        ToClose = 2,
        Closed = 3,
    };
    enum class ReadState
    {
        ReadHead = 0,
        ReadBody = 1,
    };

    /// An error (err set), a body (bytes set) or the connect event (connectFlag).
    struct Message
    {
        std::optional<std::string> err;
        std::optional<std::vector<uint8_t>> bytes;
        bool connectFlag = false;

        Message() = default;
        explicit Message(std::string error) : err(std::move(error)) {}
        explicit Message(std::vector<uint8_t> body) : bytes(std::move(body)) {}
        explicit Message(bool flag) : connectFlag(flag) {}
        [[nodiscard]] bool isSuccess() const { return !err.has_value(); }
    };

    struct ConnectObj
    {
        std::atomic<int32_t> state{static_cast<int32_t>(ConnectState::ToConnect)};
        Monitor monitor;
    };

    /// The longest incoming body taken when the owner names none: a longer (or negative) length
    /// is a receive failure that closes the link, so a peer cannot make the reader allocate at will.
    static constexpr int32_t DefaultMaxBodyLength = 1 << 20;
    static constexpr int32_t InitialBufferSize = 16384;

    /// Sets up and starts connecting in the background; host is a numeric IP literal. A failed
    /// set-up leaves one error queued and the state Closed, with no thread started.
    static std::shared_ptr<RawTCP> Create(const std::string& host, int32_t port, int32_t buffSize,
                                          int32_t timeoutMillisec, int32_t maxBodyLength = DefaultMaxBodyLength);

    [[nodiscard]] bool closed() const { return State() == ConnectState::Closed; }
    [[nodiscard]] bool connected() const { return State() == ConnectState::Connected; }
    [[nodiscard]] bool connecting() const { return State() == ConnectState::ToConnect; }
    [[nodiscard]] ConnectState State() const { return static_cast<ConnectState>(connect.state.load()); }

    void SendAsync(std::vector<uint8_t> bytes);
    void SendAsync(Message message);
    bool TryGet(Message& message);
    void CloseAsync();

    /// Blocks until something is posted for the owner or the time passes (the headless frame loop, tests).
    bool WaitPosted(std::chrono::milliseconds timeout) const { return outMsg.WaitNonEmpty(timeout); }
    /// What is posted and not yet taken.
    [[nodiscard]] size_t PostedCount() const { return outMsg.Count(); }
    /// The reader's frame buffer size (it grows only by doubling).
    [[nodiscard]] size_t ReadBufferCapacity() const { return readCapacity.load(); }

    const int32_t TIMEOUT_MILLISEC;

private:
    RawTCP(int32_t timeoutMillisec, int32_t maxBodyLength);
    void Start(const std::string& host, int32_t port, int32_t buffSize);
    void Output(Message message);
    void Output(const std::string& error) { Output(Message(error)); }
    void OutputErr(const SocketError& error);
    void SetState(ConnectState state); // the connect lock is held
    void DoConnect();
    void Connectcallback(Result<void> outcome);
    void ReadLoop();
    void WriteLoop();
    Result<void> DoSend(const std::vector<uint8_t>& buffer, size_t size);
    Result<void> DoReceive(std::vector<uint8_t>& buffer, size_t offset, size_t size);

    std::shared_ptr<TcpSocket> socket;
    ConnectObj connect;
    Monitor inMonitor;
    std::deque<Message> inMsg;
    LockedQueue<Message> outMsg;
    TcpEndPoint remoteHost;
    const int32_t maxBody;
    std::atomic<size_t> readCapacity{InitialBufferSize};
    std::shared_ptr<Thread> reader, writer;
};
} // namespace zev
