#pragma once

#include "core/crypto/session_keys.h"
#include "devserver/server/chat_bridge.h"
#include "devserver/server/connections.h"
#include "devserver/server/feature_services.h"
#include "devserver/server/handler_table.h"
#include "devserver/server/next_replies.h"
#include "devserver/server/session_table.h"
#include "devserver/setup/feature_options.h"
#include "devserver/store/account_store.h"
#include "devserver/store/log_keeper.h"
#include "devserver/store/player_store.h"
#include "engine/base/result.h"
#include "protocol/messages/login.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zev::devserver
{
/// How a development server is set up; read once, on the thread that makes the server.
struct DevServerOptions
{
    SessionConstants constants;
    std::filesystem::path dataFolder; // holds devserver.sqlite; empty keeps everything in memory
    int port = 0;                     // 0: any free port
    ConnectServer switches;           // the start-up switches of the first-connect reply
    /// Refusals answered, in order, to the first connects before any is served (the client's retry); each
    /// code is 900 to 1154, an empty text lets the client read the code.
    std::vector<ReplyOverride> refuseFirstConnects;
    std::vector<ZoneRecord> zones; // the zone list of a new database
    std::size_t maxRequestBytes = std::size_t(16) << 20;
    std::size_t maxReplyBytes = std::size_t(64) << 20;
    std::size_t maxSessions = 4096; // logged in
    std::size_t maxAnonymousSessions =
        4096; // connected, not logged in: bounded apart, so that they never push a player out
    /// Logins per client address and the idle time after which a logged-in session may give up its place; a live
    /// one never does.
    LoginLimits logins;
    ConnectionLimits connections;
    ChatBridgeLimits chat; // the chat bridge's connections
    LogLimits log;         // the database file's write-ahead log
    /// The one clock every request reads its time from, once, in milliseconds (the system clock when empty): every
    /// feature's days, waits and cooldowns run on it.
    std::function<int64_t()> clock;
    /// Each feature's own options record, by type (a new player's start, the level sources, a mode's knobs):
    /// declared in its folder, set by its flags or a test, read by the feature when the server is made.
    FeatureOptions features;

    /// The session constants from the local configuration (main thread), and the features' content from the
    /// packaged folder; the rest at their defaults. Defined with the composition, which knows the features.
    [[nodiscard]] static Result<DevServerOptions> FromSettings();
    [[nodiscard]] static std::vector<ZoneRecord> DefaultZones();
};

/// A small game server for development and tests, bound to 127.0.0.1 only. Start runs cpp-httplib's
/// accept loop on a thread of its own and each connection on another; requests are answered one at
/// a time under one lock, so handlers need no locking of their own. Every public function may be
/// called from any thread.
class DevServer final
{
public:
    explicit DevServer(DevServerOptions options);
    ~DevServer(); // stops
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    /// Opens the database, binds and starts answering; the port it listens on. A port that another
    /// socket holds is an error.
    [[nodiscard]] Result<int> Start();
    /// Stops answering and waits for the server's threads: a request being answered is finished
    /// first, every other connection (idle ones kept alive by their client included) is closed at once.
    void Stop();
    [[nodiscard]] bool IsRunning() const;
    [[nodiscard]] int Port() const;
    /// What the connections did so far, over every Start.
    [[nodiscard]] ConnectionCounts Connections() const;
    /// The answers given on a reader beside other readers (requests that usually only read, and did).
    [[nodiscard]] uint64_t AnsweredOnReaders() const;
    /// "http://127.0.0.1:<port>/", the address the client posts to.
    [[nodiscard]] std::string Url() const;

    /// The service of that type a feature offers (its test hooks, what other features use of it); null when no
    /// feature does. The services are made with the server and live as long as it.
    template <class T> [[nodiscard]] T* Service() const { return Services().Find<T>(); }
    [[nodiscard]] const FeatureServices& Services() const;

    /// Adds the handler of a request name, also while running; a name that has one keeps it (logged, false).
    bool Register(std::string name, Handler handler, Access access = Access::Account);
    template <class Request>
    bool RegisterTyped(std::string name, std::function<HandlerReply(Request&, RequestContext&)> handler,
                       Access access = Access::Account)
    {
        return Register(std::move(name), TypedHandler<Request>(std::move(handler)), access);
    }
    /// Test seam: puts a handler in place of the request name's earlier one, also while running (the server's
    /// own registration never replaces).
    void Replace(std::string name, Handler handler, Access access = Access::Account);
    template <class Request>
    void ReplaceTyped(std::string name, std::function<HandlerReply(Request&, RequestContext&)> handler,
                      Access access = Access::Account)
    {
        Replace(std::move(name), TypedHandler<Request>(std::move(handler)), access);
    }

    /// Test hook: the next reply to that request name is the override's error, or carries its side data.
    void SetNextReply(std::string name, ReplyOverride reply);
    /// Test hook: the packed bytes of the last "validation" log received; empty before the first.
    [[nodiscard]] std::vector<uint8_t> LastValidationBytes() const;
    /// The port of the chat bridge that runs beside the server while it is started (0 when stopped).
    [[nodiscard]] int ChatPort() const;
    /// The chat bridge itself (its test hooks); it lives as long as the server.
    [[nodiscard]] ChatBridge& Chat();

private:
    struct Impl; // keeps <httplib.h> out of every includer
    std::unique_ptr<Impl> impl;
};
} // namespace zev::devserver
