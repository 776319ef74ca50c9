#include "devserver/server/dev_server.h"

#include "core/crypto/request_sign.h"
#include "devserver/server/chat_bridge.h"
#include "devserver/server/command_line.h"
#include "devserver/server/fair_mutex.h"
#include "devserver/server/first_connect.h"
#include "devserver/server/game.h"
#include "devserver/server/http_listener.h"
#include "devserver/server/session_table.h"
#include "devserver/server/validation_handlers.h"
#include "devserver/server/wire.h"
#include "devserver/store/account_store.h"
#include "devserver/store/database.h"
#include "devserver/store/log_keeper.h"
#include "engine/base/log.h"
#include "protocol/requests/login.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <httplib.h>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <strings.h>
#include <thread>

namespace zev::devserver
{
namespace
{
constexpr const char* Host = "127.0.0.1";
constexpr const char* DatabaseFile = "devserver.sqlite";
constexpr const char* ContentType = "application/x-protobuf";

bool IsTrue(std::string_view value)
{
    return value == "True";
}

// The request body, at most `limit` bytes whatever its framing (a length, chunks, or neither: up
// to the end of the stream) and after the library undid any "Content-Encoding". False with the
// reply's status set when it is refused; its rest is then left unread.
bool ReadBody(const httplib::Request& req, const httplib::ContentReader& reader, std::size_t limit, std::string& body,
              httplib::Response& res)
{
    const auto refuse = [&](int status, const std::string& why)
    {
        LogInfo("devserver: a request refused with HTTP " + std::to_string(status) + ": " + why);
        res.status = status;
        return false;
    };
    if (req.is_multipart_form_data())
        return refuse(415, "a form body, not a message");
    // Two lengths leave the body's end to whichever a reader believes: a request smuggled behind another.
    if (req.get_header_value_count("Content-Length") > 1)
        return refuse(400, "more than one \"Content-Length\"");
    const bool chunked = strcasecmp(req.get_header_value("Transfer-Encoding").c_str(), "chunked") == 0;
    if (!chunked && req.has_header("Content-Length"))
    {
        // Judged before a byte of the body is read, so an announced giant costs nothing.
        const std::string announced = req.get_header_value("Content-Length");
        uint64_t length = 0;
        const auto [end, error] = std::from_chars(announced.data(), announced.data() + announced.size(), length);
        if (error != std::errc() || end != announced.data() + announced.size())
            return refuse(400, "the length \"" + announced + "\" is not a number");
        if (length > limit)
            return refuse(413, "a body of " + announced + " bytes, over the limit of " + std::to_string(limit));
    }
    bool tooLarge = false;
    const bool whole = reader(
        [&](const char* data, std::size_t length)
        {
            if (length > limit - body.size())
            {
                tooLarge = true;
                return false;
            }
            body.append(data, length);
            return true;
        });
    if (tooLarge)
        return refuse(413, "a body over the limit of " + std::to_string(limit) + " bytes");
    if (!whole)
        return refuse(res.status >= 400 ? res.status : 400, "the body did not arrive whole");
    return true;
}

std::vector<uint8_t> Refuse(std::string_view name, int32_t code, const std::string& text)
{
    LogInfo("devserver: \"" + std::string(name) + "\" refused (" + std::to_string(code) + "): " + text);
    return Wire::ErrorReply(code, text);
}

// What a request gets: the HTTP status and the body (the wire's status byte and what follows it, or nothing).
struct Answered
{
    Answered(std::vector<uint8_t> body) : body(std::move(body)) {} // most answers: HTTP 200 with a reply body
    int status = 200;
    std::vector<uint8_t> body;
    // Set when the body is a plain reply still to be enciphered: that runs after the server's lock is released.
    std::optional<Digest16> sealKey;
    ReplyDelivery delivery = ReplyDelivery::Whole;
};

// A request whose "sign" is missing or is not the signature of its session, zone tag and key: HTTP 403 without
// a body, before anything deciphers or reads it. The log names the request, never the key or the expected sign.
Answered RefuseSign(std::string_view name, std::string_view sign)
{
    LogInfo("devserver: \"" + std::string(name) +
            "\" refused with HTTP 403: " + (sign.empty() ? "it carries no sign" : "its sign is wrong"));
    Answered answered{std::vector<uint8_t>()};
    answered.status = 403;
    return answered;
}

// A retry is answered from the kept first answer; a larger answer is not kept (a session keeps one at a time).
constexpr std::size_t MaxKeptAnswerBytes = 256 * 1024;

std::string BodyDigest(std::span<const uint8_t> body)
{
    return HmacSha256Hex("request body", std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
}
} // namespace

std::vector<ZoneRecord> DevServerOptions::DefaultZones()
{
    return {
        {1, "s1", "Luoyang", 0},
        {2, "s2", "Xuchang", 0},
        {3, "s3", "Chengdu", 0},
    };
}

struct DevServer::Impl final : ServerDoor
{
    explicit Impl(DevServerOptions opts)
        : options(std::move(opts)), sessions(options.maxSessions, options.maxAnonymousSessions, options.logins)
    {
        if (options.zones.empty())
            options.zones = DevServerOptions::DefaultZones();
        if (options.switches.defaultLanguage.IsNull())
            options.switches.defaultLanguage = Text("en");
        if (options.switches.notice.IsNull())
            options.switches.notice = Text("");
        if (options.switches.activity.IsNull())
            options.switches.activity = Text("");
        game = ComposeGame(table, options.features, *this);
        RegisterValidationHandlers(table, validationLogs);
        composed = table.CheckOneOwnerEach();
        if (composed)
            composed = table.CheckEveryNameDescribed();
    }

    // Hashing a password takes milliseconds: done under the lock, a hundred logins would wait on each other.
    // The lock is held only to read the request and the account's salt; the handler checks the result again.
    std::optional<PreparedHash> PreparePassword(std::string_view name, const HeaderList& headers,
                                                std::span<const uint8_t> body)
    {
        {
            // Most requests hash nothing: they learn it without the server's lock, whose every hand-over to a
            // sleeping thread costs a wake-up under a hundred clients.
            std::shared_lock shared(tableGuard);
            const HandlerTable::Entry* entry = table.Find(name);
            if (!entry || !entry->passwordOf)
                return std::nullopt;
        }
        const std::string_view sessionId = FindHeader(headers, "Session");
        PasswordUse use;
        std::vector<uint8_t> salt;
        {
            std::lock_guard lock(mutex);
            const HandlerTable::Entry* entry = table.Find(name);
            Session* session = entry && entry->passwordOf ? sessions.Find(sessionId) : nullptr;
            // A request without its right sign is refused unread below: its password is not worth hashing.
            if (!session ||
                !IsRequestSign(FindHeader(headers, "sign"), sessionId, FindHeader(headers, "zoneTag"), session->key))
                return std::nullopt;
            if (entry->logsIn && !sessions.MayLogIn(*session, Now()))
                return std::nullopt; // refused unread below: a flood costs no hashing
            auto message = Wire::OpenRequest(body, session->key);
            std::optional<PasswordUse> read = message ? entry->passwordOf(*message) : std::nullopt;
            if (!read || read->digest.empty())
                return std::nullopt;
            use = std::move(*read);
            if (!use.account.empty())
            {
                auto stored = accounts->SaltOf(use.account);
                if (!stored)
                    return std::nullopt; // the handler meets the same fault and answers it
                salt = std::move(*stored);
            }
        }
        auto prepared = AccountStore::PrepareHash(use.digest, std::move(salt));
        return prepared ? std::optional(std::move(*prepared)) : std::nullopt;
    }

    // Past the header look-up everything runs under the lock: one request at a time, whatever
    // worker thread cpp-httplib runs it on.
    Answered Answer(const HeaderList& headers, std::span<const uint8_t> body, std::string_view remote)
    {
        const auto header = [&headers](std::string_view key) { return FindHeader(headers, key); };
        const std::string_view name = header("URL");
        if (name.empty())
            return Refuse(name, ServerCode::InvalidURL, "the request has no \"URL\" header");

        const std::optional<PreparedHash> prepared = PreparePassword(name, headers, body);
        std::unique_lock lock(mutex);
        const int64_t now = Now();
        // A first connect is signed under the default key, or under the key of the session it names (and then ends).
        // One without a sign is still served: it only opens a session, and every request of that session must be
        // signed.
        if (name == Requests::FirstConnect.name && !header("sign").empty() &&
            !IsRequestSign(header("sign"), header("Session"), header("zoneTag"),
                           DefaultSessionKey(options.constants.defaultKeyWord)))
        {
            const Session* named = sessions.Find(header("Session"));
            if (!named || !IsRequestSign(header("sign"), header("Session"), header("zoneTag"), named->key))
                return RefuseSign(name, header("sign"));
        }
        if (name == Requests::FirstConnect.name && !options.refuseFirstConnects.empty())
        {
            const ReplyOverride refusal = options.refuseFirstConnects.front();
            options.refuseFirstConnects.erase(options.refuseFirstConnects.begin());
            return Refuse(name, refusal.code, refusal.text);
        }
        if (name == Requests::FirstConnect.name)
            return AnswerFirstConnect(
                body, {header("Session"), header("sign"), header("zoneTag"), IsTrue(header("IncludeOther"))},
                options.constants, options.switches, sessions, now, remote);

        const HandlerTable::Entry* entry = table.Find(name);
        if (!entry)
            return Refuse(name, ServerCode::InvalidURL, "unknown request \"" + std::string(name) + "\"");
        Session* session = sessions.Find(header("Session"));
        if (!session)
            return Refuse(name, ServerCode::SessionExpired, "no such session; connect first");
        if (!IsRequestSign(header("sign"), session->id, header("zoneTag"), session->key))
            return RefuseSign(name, header("sign"));
        SessionTable::Touch(*session, now);
        auto message = Wire::OpenRequest(body, session->key);
        if (!message)
            return Refuse(name, ServerCode::WRONG_PB, message.error().message);
        if (entry->access == Access::Account && !session->accountId)
            return Refuse(name, ServerCode::CLIENT_LOGIN_ERR, "log in first");
        // The client's retry resends a request whose answer it lost: what it asked was done, so it gets that answer.
        const std::string bodyDigest = BodyDigest(body);
        const std::string_view timestamp = header("Timestamp");
        if (const auto& kept = session->lastAnswer; kept && IsTrue(header("Retry")) && kept->name == name &&
                                                    kept->timestamp == timestamp && kept->bodyDigest == bodyDigest)
        {
            LogInfo("devserver: \"" + std::string(name) + "\" retried: answered as the first time");
            Answered again{kept->body};
            again.status = kept->httpStatus;
            if (kept->sealed)
                again.sealKey = session->key;
            return again;
        }

        const std::optional<ReplyOverride> next = nextReplies.Take(name);
        if (next && next->delivery != ReplyDelivery::Whole)
        {
            LogInfo("devserver: \"" + std::string(name) + "\" unhandled: its reply is lost on the way, as asked");
            Answered lost{std::vector<uint8_t>()};
            lost.delivery = next->delivery;
            return lost;
        }
        if (next && next->code != 0)
            return Refuse(name, next->code, next->text);
        if (entry->readsFirst && AskedBefore(*session, name))
        {
            if (std::optional<Answered> read =
                    AnswerOnAReader(*entry, name, *session, *message, headers, remote, next, lock))
                return std::move(*read);
            session = sessions.Find(header("Session")); // the lock was let go meanwhile
            if (!session)
                return Refuse(name, ServerCode::SessionExpired, "no such session; connect first");
        }
        if (entry->logsIn)
        {
            if (auto may = sessions.MayLogIn(*session, now); !may)
                return Refuse(name, ServerCode::CLIENT_LOGIN_ERR, may.error().message);
            sessions.LoginTried(*session, now);
        }
        RequestContext context =
            ContextOn(*database, *accounts, name, *message, *session, headers, remote, prepared ? &*prepared : nullptr);
        const std::optional<int64_t> accountBefore = session->accountId;
        Answered answered = Finished(name, headers, AnswerInTransaction(entry->handler, context), next, session->key);
        // Ends the account's older sessions; refused when no place is free after all (nothing is pushed out).
        if (session->accountId && session->accountId != accountBefore && !sessions.LoggedIn(session->id, now))
            answered = Refuse(name, ServerCode::CLIENT_LOGIN_ERR, "the server holds as many players as it can");
        session->lastAnswer.reset();
        if (answered.body.size() <= MaxKeptAnswerBytes)
            session->lastAnswer =
                Session::KeptAnswer{std::string(name), std::string(timestamp), bodyDigest,
                                    answered.status,   answered.body,          answered.sealKey.has_value()};
        return answered;
    }

    // A request as its handler sees it, on that connection.
    RequestContext ContextOn(Database& db, AccountStore& store, std::string_view name, std::span<const uint8_t> message,
                             Session& session, const HeaderList& headers, std::string_view remote,
                             const PreparedHash* prepared)
    {
        return RequestContext{
            name,           message,        session,  store,           db,   remote, headers, &start.starterGenerals,
            &start.newRole, &start.stamina, prepared, &game->services, Now()};
    }

    Result<void> Run(const std::function<Result<void>(DoorContext&)>& step) override
    {
        std::lock_guard lock(mutex);
        if (!database)
            return MakeError("the server is not started");
        DoorContext context{*database, *accounts, Now()};
        return step(context);
    }

    // The one clock's time, in milliseconds.
    [[nodiscard]] int64_t Now() const
    {
        if (options.clock)
            return options.clock();
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    }

    // Whether the session sent the request before; from now on it has.
    static bool AskedBefore(Session& session, std::string_view name)
    {
        if (std::find(session.askedBefore.begin(), session.askedBefore.end(), name) != session.askedBefore.end())
            return true;
        session.askedBefore.emplace_back(name);
        return false;
    }

    // A request that usually only reads is answered on a reader without the lock, beside the writer and the
    // other readers: it sees only its session's copy, the options and the table, which no request changes.
    // One that would write gives up with nothing done (nullopt, `lock` held again) and the writer answers it.
    std::optional<Answered> AnswerOnAReader(const HandlerTable::Entry& entry, std::string_view name,
                                            const Session& session, std::span<const uint8_t> message,
                                            const HeaderList& headers, std::string_view remote,
                                            const std::optional<ReplyOverride>& next, std::unique_lock<FairMutex>& lock)
    {
        Session copy = session; // the table's own may go while the lock is let go
        lock.unlock();
        std::optional<Answered> answered;
        if (std::unique_ptr<Database> reader = logs.TakeReader())
        {
            {
                std::shared_lock shared(tableGuard);
                AccountStore readerAccounts(*reader);
                RequestContext context =
                    ContextOn(*reader, readerAccounts, name, message, copy, headers, remote, nullptr);
                try
                {
                    answered = Finished(name, headers, AnswerOnReader(entry.handler, context), next, copy.key);
                    answeredOnReaders.fetch_add(1, std::memory_order_relaxed);
                }
                catch (const WriteRefused&)
                {
                }
            }
            logs.GiveReader(std::move(reader));
        }
        if (!answered)
            lock.lock();
        return answered;
    }

    // What the handler's reply becomes on the wire (still to be enciphered under `key`).
    Answered Finished(std::string_view name, const HeaderList& headers, HandlerReply reply,
                      const std::optional<ReplyOverride>& next, const Digest16& key) const
    {
        const auto header = [&headers](std::string_view k) { return FindHeader(headers, k); };
        if (reply.IsError())
            return Refuse(name, reply.code, reply.text);
        std::vector<uint8_t> out = std::move(reply.message);
        if (IsTrue(header("luaReq")) && !reply.scriptReplyReady)
            out = Wire::WrapForScript(out);
        if (IsTrue(header("IncludeOther")))
        {
            out = Wire::WrapInEnvelope(out);
            out.insert(out.end(), reply.side.begin(), reply.side.end()); // later fields win over the unset ones
            if (next)
            {
                const std::vector<uint8_t> side = Serialize(next->side); // later fields win over the unset ones
                out.insert(out.end(), side.begin(), side.end());
            }
        }
        if (out.size() > options.maxReplyBytes)
            return Refuse(name, ServerCode::unkownError, "the reply is too large");
        Answered answered{std::move(out)};
        answered.sealKey = key;
        return answered;
    }

    // Who may use the chat bridge: a player with a live game session in that zone. Takes the server's
    // lock inside the bridge's (never the other way round).
    std::optional<ChatPlayer> ChatPlayerOf(const std::string& zone, const std::string& playerId)
    {
        std::lock_guard lock(mutex);
        if (!database)
            return std::nullopt;
        const Session* session = sessions.FindIf(
            [&](const Session& s) { return s.accountId && s.zone == zone && PlayerIdOf(*s.accountId) == playerId; });
        if (!session)
            return std::nullopt;
        ChatPlayer player;
        if (auto state = PlayerStore(*database).Load(*session->accountId, zone))
            player.nickName = state->nickName;
        game->fillChatPlayer(*database, zone, *session->accountId, player);
        return player;
    }

    DevServerOptions options;
    const PlayerStart& start = options.features.Get<PlayerStart>(); // read by every request, changed by none
    FairMutex mutex;              // guards everything below but the HTTP server itself; granted in arrival order
    std::shared_mutex tableGuard; // held shared by the answers on readers, alone (with `mutex`) by table changes
    HandlerTable table;
    std::unique_ptr<Game> game; // the features, composed into the table once; their services reach the server here
    Result<void> composed;      // a request with two owners in the registration above fails the start
    NextReplies nextReplies;
    std::shared_ptr<ValidationLogs> validationLogs = std::make_shared<ValidationLogs>();
    SessionTable sessions;
    std::unique_ptr<Database> database;
    std::unique_ptr<AccountStore> accounts;
    std::atomic<uint64_t> answeredOnReaders{0};
    // The readers of the database's file and its log's upkeep; closed before the writer.
    LogKeeper logs{options.log};

    std::mutex lifecycle; // Start and Stop
    ConnectionCounters counters;
    std::unique_ptr<HttpListener> server;
    std::thread thread;
    std::atomic<bool> listenEnded{false};
    std::atomic<int> port{0};
    // Made first thing in the constructor body, stopped in Stop (and by its own destructor before the rest goes).
    std::unique_ptr<ChatBridge> chat;
};

DevServer::DevServer(DevServerOptions options) : impl(std::make_unique<Impl>(std::move(options)))
{
    Impl* self = impl.get();
    impl->chat = std::make_unique<ChatBridge>([self](const std::string& zone, const std::string& playerId)
                                              { return self->ChatPlayerOf(zone, playerId); },
                                              "chat", impl->options.chat, [self] { return self->Now(); });
    impl->chat->SetLineGate([self](const std::string& zone, const std::string& playerId, int32_t group)
                            { return self->game->chatLineGate(zone, playerId, group); });
}

DevServer::~DevServer()
{
    Stop();
}

Result<int> DevServer::Start()
{
    std::lock_guard lifecycle(impl->lifecycle);
    if (impl->server)
        return MakeError("the development server is already running on port " + std::to_string(impl->port));
    if (!impl->composed)
        return impl->composed.error();
    if (auto checked = impl->start.newRole.Check(); !checked)
        return checked.error();
    if (auto checked = impl->start.stamina.Check(); !checked)
        return checked.error();
    {
        std::lock_guard lock(impl->mutex);
        if (!impl->database)
        {
            const bool inMemory = impl->options.dataFolder.empty();
            const std::filesystem::path file = impl->options.dataFolder / DatabaseFile;
            // SQLite opens any file lazily: a broken one shows at the first statement, so both
            // steps name the file.
            const auto unusable = [&](const Error& error)
            {
                return MakeError(inMemory ? "the in-memory database cannot be used: " + error.message
                                          : "the database " + file.string() + " cannot be used: " + error.message);
            };
            auto database = inMemory ? Database::OpenInMemory() : Database::Open(file);
            if (!database)
                return unusable(database.error());
            auto accounts = std::make_unique<AccountStore>(**database);
            if (auto prepared = accounts->Prepare(impl->options.zones); !prepared)
                return unusable(prepared.error());
            if (!inMemory)
                if (auto kept = impl->logs.Open(file, **database); !kept)
                    return unusable(kept.error());
            impl->database = std::move(*database);
            impl->accounts = std::move(accounts);
        }
    }

    auto server = std::make_unique<HttpListener>(impl->options.connections, impl->counters);
    server->set_payload_max_length(impl->options.maxRequestBytes);
    Impl* self = impl.get();
    server->Post(".*",
                 [self](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader)
                 {
                     std::string body;
                     if (!ReadBody(req, reader, self->options.maxRequestBytes, body, res))
                     {
                         res.set_header("Connection", "close");
                         HttpListener::CloseAfterReply();
                         return;
                     }
                     const HeaderList headers(req.headers.begin(), req.headers.end());
                     const auto* data = reinterpret_cast<const uint8_t*>(body.data());
                     const auto begin = std::chrono::steady_clock::now();
                     Answered reply = self->Answer(headers, std::span(data, body.size()), req.remote_addr);
                     if (reply.sealKey)
                         reply.body = Wire::MessageReply(reply.body, *reply.sealKey);
                     self->logs.AfterAnswer(
                         [self](const std::function<void()>& step)
                         {
                             std::lock_guard lock(self->mutex);
                             step();
                         });
                     self->counters.answeringMicros += static_cast<uint64_t>(
                         std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - begin)
                             .count());
                     res.status = reply.status;
                     if (reply.delivery == ReplyDelivery::CutShort)
                     {
                         // The announced body never comes: the provider gives up at its first call.
                         res.set_content_provider(
                             64, ContentType, [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
                         return;
                     }
                     if (reply.status == 200)
                         res.set_content(std::string(reply.body.begin(), reply.body.end()), ContentType);
                 });
    for (const GetRoute& route : impl->game->gets)
        server->Get(route.pattern, [answer = route.answer](const httplib::Request& req, httplib::Response& res)
                    { answer(req.matches.size() > 1 ? req.matches[1].str() : std::string(), res); });
    // What a new role and the first connect start from, as the command line that sets it: a session run against
    // this server checks its "server" section with it before it plays.
    server->Get(std::string(StartOptionsPath), [self](const httplib::Request&, httplib::Response& res)
                { res.set_content(StartOptionsLine(self->options), "text/plain"); });
    // Where a client of this server finds the chat bridge: a standalone server's clients are not told otherwise.
    server->Get(std::string(ChatBridgePath), [self](const httplib::Request&, httplib::Response& res)
                { res.set_content(std::to_string(self->chat->Port()), "text/plain"); });
    server->set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr)
        {
            const auto reply = Wire::ErrorReply(ServerCode::unkownError, "the server failed");
            res.status = 200;
            res.set_content(std::string(reply.begin(), reply.end()), ContentType);
        });

    errno = 0;
    const int port = impl->options.port > 0 ? (server->bind_to_port(Host, impl->options.port) ? impl->options.port : -1)
                                            : server->bind_to_any_port(Host);
    if (port <= 0)
    {
        const int why = errno;
        return MakeError("the development server cannot listen on " + std::string(Host) + ":" +
                         std::to_string(impl->options.port) +
                         (why == EADDRINUSE ? std::string(": the port is in use")
                          : why != 0        ? ": " + std::string(std::strerror(why))
                                            : std::string()));
    }
    server->WidenBacklog();
    impl->port = port;
    impl->listenEnded = false;
    httplib::Server* raw = server.get();
    impl->server = std::move(server);
    impl->thread = std::thread(
        [self, raw]
        {
            raw->listen_after_bind();
            self->listenEnded = true;
        });
    if (auto chat = impl->chat->Start(); !chat)
        Log(LogType::Warning, "the chat bridge is off: " + chat.error().message);
    return port;
}

void DevServer::Stop()
{
    std::lock_guard lifecycle(impl->lifecycle);
    if (!impl->server)
        return;
    // stop() does nothing before the accept loop has begun, so wait for it first (bounded).
    for (int i = 0; i < 5000 && !impl->server->is_running() && !impl->listenEnded; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (const auto& letGo : impl->game->onStop)
        letGo();
    impl->server->Wake();
    impl->server->stop();
    if (impl->thread.joinable())
        impl->thread.join();
    impl->server.reset();
    impl->port = 0;
    impl->chat->Stop();
}

bool DevServer::IsRunning() const
{
    std::lock_guard lifecycle(impl->lifecycle);
    return impl->server != nullptr;
}

int DevServer::Port() const
{
    return impl->port;
}

int DevServer::ChatPort() const
{
    return IsRunning() ? impl->chat->Port() : 0;
}

ChatBridge& DevServer::Chat()
{
    return *impl->chat;
}

ConnectionCounts DevServer::Connections() const
{
    return impl->counters.Snapshot();
}

uint64_t DevServer::AnsweredOnReaders() const
{
    return impl->answeredOnReaders.load(std::memory_order_relaxed);
}

std::string DevServer::Url() const
{
    return "http://" + std::string(Host) + ":" + std::to_string(impl->port) + "/";
}

const FeatureServices& DevServer::Services() const
{
    return impl->game->services;
}

bool DevServer::Register(std::string name, Handler handler, Access access)
{
    std::lock_guard lock(impl->mutex);
    std::lock_guard table(impl->tableGuard);
    return impl->table.Register(std::move(name), std::move(handler), access);
}

void DevServer::Replace(std::string name, Handler handler, Access access)
{
    std::lock_guard lock(impl->mutex);
    std::lock_guard table(impl->tableGuard);
    impl->table.ReplaceForTest(std::move(name), std::move(handler), access);
}

void DevServer::SetNextReply(std::string name, ReplyOverride reply)
{
    std::lock_guard lock(impl->mutex);
    impl->nextReplies.Set(std::move(name), std::move(reply));
}

std::vector<uint8_t> DevServer::LastValidationBytes() const
{
    std::lock_guard lock(impl->mutex);
    return impl->validationLogs->Last();
}
} // namespace zev::devserver
