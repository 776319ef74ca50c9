#pragma once

#include "chat/net/raw_tcp.h"
#include "core/text.h"
#include "engine/component.h"
#include "engine/routine.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
/// The client of the chat server's event-bus bridge over one RawTCP: registers address handlers,
/// sends, publishes and requests, dispatches incoming messages by address, pings, and reconnects
/// (registering every address again) on a transport error or an unanswered ping. Main thread
/// only: the transport's queue is drained once per frame and every handler runs in that drain.
class VertxBehaviour final : public Behaviour
{
public:
    enum class ConnectResult
    {
        connected = 0,
        networkError = 1,
        ok = 2,
    };

    /// Handlers are compared by identity: registering the same one twice calls it once.
    using Handler = std::shared_ptr<const std::function<void(const Text& payload)>>;
    using ReplyHandler = std::function<void(const Text& error, const Text& payload)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;
    using RetryCallback = std::function<void(int32_t totalRetry, std::function<void()> reconnect)>;

    static Handler MakeHandler(std::function<void(const Text& payload)> fn)
    {
        return std::make_shared<const std::function<void(const Text&)>>(std::move(fn));
    }

    /// The text given to a pending request whose connection is replaced.
    static constexpr const char* ConnectionLost = "connection error or time out";

    ConnectResult Connect(const std::string& host, int32_t port, int32_t bufSize, int32_t timeoutMilliSec,
                          int32_t idleMilliSec, int32_t retryCnt, RetryCallback onRetry);
    [[nodiscard]] bool isConnected() const { return tcp && tcp->connected(); }

    void Register(const std::string& address, const Handler& handler);
    void Unregister(const std::string& address);
    void Send(const std::string& address, const Headers* headers, const Text& body);
    void Publish(const std::string& address, const Headers* headers, const Text& body);
    void Request(const std::string& address, const Headers* headers, const Text& body, ReplyHandler onReply);
    void StartHeart() {}

    /// One envelope as the wire carries it: five keys in order, null for absent values, headers
    /// in insertion order.
    static std::string Encode(const std::string& type, const std::string& address, const Text& replyAddress,
                              const Text* body, const Headers* headers);

    void Update() override;
    /// Nothing posted by the transport's threads, and no connect under way whose outcome they will post.
    [[nodiscard]] bool UpdateIdle() const override;
    void OnDestroy() override;

    /// Called on every reconnect with the new transport in place, before the addresses are registered
    /// again on it, so that what the owner queues there (its login) leaves first: a bridge accepts a
    /// registration only from a logged-in connection.
    std::function<void()> onNewConnection;
    /// Seconds of a monotonic wall clock. Pings are paced by it as well as by the engine's clock: a
    /// run on the virtual clock can step through a ping period in a millisecond, and the bridge sees the
    /// wall. Tests on the virtual clock replace it.
    std::function<double()> pingWallClock = &SteadySeconds;
    [[nodiscard]] static double SteadySeconds();

    /// The longest incoming frame body that transports made from now on accept.
    void SetMaxBodyLength(int32_t bytes) { maxBodyLength = bytes; }
    [[nodiscard]] const std::shared_ptr<RawTCP>& transport() const { return tcp; }
    [[nodiscard]] size_t PendingRequestCount() const { return replyHandlers.size(); }
    /// What the game waits on from the bridge and has not been handed yet: a connect in progress, or a request
    /// (not a ping) without its answer; empty when nothing is, or when an answer waits to be taken by Update.
    [[nodiscard]] std::string AwaitedExchange() const;
    /// Blocks up to `timeout` for the transport to post something for Update; false when nothing came.
    bool WaitForPosted(std::chrono::milliseconds timeout) const;
    /// The bridges that exist now, in the order they were made. Main thread only.
    [[nodiscard]] static const std::vector<VertxBehaviour*>& Bridges();

    VertxBehaviour();
    ~VertxBehaviour() override;
    VertxBehaviour(const VertxBehaviour&) = delete;
    VertxBehaviour& operator=(const VertxBehaviour&) = delete;
    [[nodiscard]] int32_t retryCount() const { return retry; }

private:
    struct PendingReply
    {
        std::string replyAddress;
        std::string address; // the request's own: a refusal names it
        ReplyHandler onReply;
        bool awaited = true; // a ping's answer is paced by its own clock, nobody waits for it
    };

    void SendEnvelope(const std::string& json);
    void SendRequest(const std::string& address, const Headers* headers, const Text& body, ReplyHandler onReply,
                     bool awaited);
    void OnMsg(const RawTCP::Message& message);
    void BeginPing();
    Routine PingRoutine();
    void Reconnect();
    void DoReconnect();
    std::shared_ptr<RawTCP> NewTransport();

    std::shared_ptr<RawTCP> tcp;
    std::vector<std::pair<std::string, std::vector<Handler>>> handlers;
    std::vector<PendingReply> replyHandlers;
    int32_t retryCnt = 3;
    int32_t retry = 0;
    int32_t totalRetry = 0;
    std::string host;
    int32_t port = 0;
    int32_t bufSize = 0;
    int32_t timeoutMilliSec = 0;
    int32_t maxBodyLength = RawTCP::DefaultMaxBodyLength;
    RetryCallback onRetry;
    bool pinged = false;
    uint64_t transports = 0; // made so far: names a connection without comparing pointers that may be reused
};
} // namespace zev
