#pragma once

#include "devserver/server/feature_services.h"
#include "protocol/codec.h"
#include "protocol/request_descriptor.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zev::devserver
{
struct GeneralRecord;
struct NewRoleStart;
struct PreparedHash;
struct StaminaRule;
class AccountStore;
class Database;
struct Session;

/// A refusal or failure a handler answers: a server error code (900 .. 1154) with an optional text (the client shows
/// the code when the text is empty).
struct Failure
{
    int32_t code = 0;
    std::string text;
};

/// What a handler answers: a serialised reply message, or a server error code with its text.
struct HandlerReply
{
    int32_t code = 0; // 0: message holds the reply
    std::vector<uint8_t> message;
    std::string text;
    bool scriptReplyReady = false; // message is a script request's reply already: not wrapped again
    std::vector<uint8_t> side;     // envelope fields after the reply proper (a serialised envelope without it)

    HandlerReply() = default;
    HandlerReply(Failure failure) // NOLINT(google-explicit-constructor): a failure is an answer of every request
        : code(failure.code), text(std::move(failure.text))
    {
    }

    /// Untyped: for the requests registered by name only; a request's own handler answers a ReplyOf.
    template <class T> [[nodiscard]] static HandlerReply Message(const T& reply)
    {
        HandlerReply r;
        r.message = Serialize(reply);
        return r;
    }
    [[nodiscard]] static Failure Error(int32_t code, std::string text = {}) { return {code, std::move(text)}; }
    [[nodiscard]] bool IsError() const { return code != 0; }
};

/// The answer of a request whose reply record is T: that record, or a failure. Nothing else converts to it, so a
/// handler that builds another record for its request does not compile (see HandlerTable::RegisterTyped).
template <class T> struct ReplyOf final : HandlerReply
{
    ReplyOf(const T& reply) // NOLINT(google-explicit-constructor)
    {
        message = Serialize(reply);
    }
    ReplyOf(Failure failure) // NOLINT(google-explicit-constructor)
        : HandlerReply(std::move(failure))
    {
    }
};

/// The value type of a Result: what an act that may fail answers, without its Result.
template <class R> using ResultValueOf = std::remove_cvref_t<decltype(std::declval<R&>().value())>;

/// The one failure of the server's own making (code 923): the cause is logged under the request's name, and the
/// player is told only that the request could not be answered. A cause that found the request's message wrong
/// (code 908) answers that code with its text instead.
[[nodiscard]] Failure ServerFailure(std::string_view request, std::string_view cause);
[[nodiscard]] Failure ServerFailure(std::string_view request, const Error& cause);

/// Request headers in the order they arrived.
using HeaderList = std::vector<std::pair<std::string, std::string>>;

/// A header by name, ignoring case; empty when missing.
[[nodiscard]] std::string_view FindHeader(const HeaderList& headers, std::string_view name);

/// One request as its handler sees it. Valid during the call only.
struct RequestContext
{
    std::string_view name;         // the request name of the "URL" header
    std::span<const uint8_t> body; // the request message, deciphered, without its zero byte
    Session& session;              // the caller's session; a handler may change it
    AccountStore& accounts;
    Database& database;
    std::string_view remoteAddress; // the client's address as the socket reports it
    const HeaderList& headers;
    const std::vector<GeneralRecord>* starterGenerals = nullptr; // a new player's generals (the server's option)
    const NewRoleStart* newRole = nullptr;                       // what a new role starts with (the server's option)
    const StaminaRule* stamina = nullptr; // a new player's stamina and its cap (the server's option; defaults without)
    const PreparedHash* preparedHash = nullptr; // the request's password, hashed before the lock (when it has one)
    const FeatureServices* services = nullptr;  // what the features offer each other (the server's; none without)
    int64_t now = 0; // the request's time in milliseconds, read once from the server's one clock

    [[nodiscard]] StaminaRule Stamina() const;
    /// The service of that type a feature offers; null without one (or without the server's services).
    template <class T> [[nodiscard]] const T* Service() const { return services ? services->Find<T>() : nullptr; }

    [[nodiscard]] std::string_view Header(std::string_view headerName) const { return FindHeader(headers, headerName); }
};

/// Which requests a handler accepts.
enum class Access
{
    Session, // any proved session
    Account, // a session that has logged in (otherwise code 901)
};

using Handler = std::function<HandlerReply(RequestContext&)>;

/// The password a request carries: the account it names (empty when the request gives it a new password) and
/// the digest text.
struct PasswordUse
{
    std::string account;
    std::string digest;
};
using PasswordReader = std::function<std::optional<PasswordUse>(std::span<const uint8_t> body)>;

/// Answers the request with its handler in one transaction: committed with a reply, rolled back on an
/// error reply or an exception (logged, code 923), so a handler that fails half way leaves nothing written.
[[nodiscard]] HandlerReply AnswerInTransaction(const Handler& handler, RequestContext& context);

/// Answers the request with its handler in one read transaction of a reader (Database::OpenReader). A handler
/// that would write throws WriteRefused out of it with nothing done, and the request must be answered by
/// AnswerInTransaction on the writer instead. Other failures answer as AnswerInTransaction's do.
[[nodiscard]] HandlerReply AnswerOnReader(const Handler& handler, RequestContext& context);

/// Code 908 naming the request and what was wrong with its message.
[[nodiscard]] Failure BadRequestReply(const RequestContext& context, std::string_view why);

/// A handler of a typed request: the body is parsed first, and bad bytes answer code 908.
template <class Request>
[[nodiscard]] Handler TypedHandler(std::function<HandlerReply(Request&, RequestContext&)> handler)
{
    return [handler = std::move(handler)](RequestContext& context) -> HandlerReply
    {
        Request request;
        if (auto read = ParseInto(request, context.body); !read)
            return BadRequestReply(context, read.error().message);
        return handler(request, context);
    };
}

/// The request names the server answers, each with its handler. Later work registers more.
class HandlerTable final
{
public:
    struct Entry
    {
        Handler handler;
        Access access = Access::Account;
        PasswordReader passwordOf; // set for the requests that hash a password
        bool readsFirst = false;   // tried on a reader beside other readers before the writer answers it
        bool logsIn = false;       // logs the session in: bounded per address and by the room for live sessions
    };

    /// Adds the handler of a request of the protocol; a request that has one already keeps it, and the refusal is
    /// logged (false) and kept in Refused(): each name has one owner, and a refusal before the start fails it.
    bool Register(const RequestInfo& request, Handler handler, Access access = Access::Account)
    {
        return Register(std::string(request.name), std::move(handler), access);
    }
    /// The typed form: the body is parsed into the descriptor's request record first (bad bytes answer 908), and the
    /// handler answers the descriptor's reply record, ReplyOf<Reply>; any other answer does not compile.
    template <class Request, class Reply, class Fn>
    bool RegisterTyped(const RequestDescriptor<Request, Reply>& request, Fn handler, Access access = Access::Account)
    {
        static_assert(std::is_invocable_v<Fn&, Request&, RequestContext&>,
                      "the handler takes the descriptor's request record and the context");
        static_assert(std::is_same_v<std::invoke_result_t<Fn&, Request&, RequestContext&>, ReplyOf<Reply>>,
                      "the handler answers the descriptor's reply record: ReplyOf<its Reply>");
        return Register(std::string(request.name), TypedHandler<Request>(std::move(handler)), access);
    }
    /// The typed form of a request whose body the handler does not read: it answers the descriptor's reply record.
    template <class Request, class Reply, class Fn>
        requires std::is_invocable_v<Fn&, RequestContext&>
    bool Register(const RequestDescriptor<Request, Reply>& request, Fn handler, Access access = Access::Account)
    {
        static_assert(std::is_same_v<std::invoke_result_t<Fn&, RequestContext&>, ReplyOf<Reply>>,
                      "the handler answers the descriptor's reply record: ReplyOf<its Reply>");
        return Register(std::string(request.name), Handler(std::move(handler)), access);
    }
    /// The typed form for a helper that registers several requests of one request record, and for the script
    /// requests, whose reply the server wraps in the descriptor's record: no check of either record (RegisterTyped
    /// checks both).
    template <class Request>
    bool RegisterTypedInfo(const RequestInfo& request,
                           std::type_identity_t<std::function<HandlerReply(Request&, RequestContext&)>> handler,
                           Access access = Access::Account)
    {
        return Register(request, TypedHandler<Request>(std::move(handler)), access);
    }
    /// By text: the tests' own requests. The server's start refuses a name that no descriptor bears
    /// (CheckEveryNameDescribed).
    bool Register(std::string name, Handler handler, Access access = Access::Account);
    template <class Request>
    bool RegisterTyped(std::string name, std::function<HandlerReply(Request&, RequestContext&)> handler,
                       Access access = Access::Account)
    {
        return Register(std::move(name), TypedHandler<Request>(std::move(handler)), access);
    }
    /// Test seam: puts the handler in place of the name's earlier one (or adds it when there is none).
    /// The server's own registration never replaces; ReplacedForTest() shows who did.
    void ReplaceForTest(std::string name, Handler handler, Access access = Access::Account);

    /// Says how to read the password of a registered request, so that it is hashed outside the server's lock.
    void ReadsPassword(std::string_view name, PasswordReader reader);
    template <class Request>
    void ReadsPasswordTyped(std::string_view name, std::function<std::optional<PasswordUse>(const Request&)> reader)
    {
        ReadsPassword(name,
                      [reader = std::move(reader)](std::span<const uint8_t> body) -> std::optional<PasswordUse>
                      {
                          Request request;
                          if (!ParseInto(request, body))
                              return std::nullopt;
                          return reader(request);
                      });
    }

    /// Says that a registered request usually only reads: it is tried on a reader first (see AnswerOnReader).
    void ReadsFirst(std::string_view name);
    /// Says that a registered request logs its session in to an account (a registration among them).
    void LogsIn(std::string_view name);

    /// The names a second registration was refused for, in order.
    [[nodiscard]] const std::vector<std::string>& Refused() const { return refused; }
    /// The names ReplaceForTest put a handler for, in order.
    [[nodiscard]] const std::vector<std::string>& ReplacedForTest() const { return replaced; }
    /// The server's startup check on its own registration: an error naming the first request that was
    /// registered twice or replaced, since each name has one owner.
    [[nodiscard]] Result<void> CheckOneOwnerEach() const;
    /// The server's startup check that it answers only requests of the protocol: an error naming the first
    /// registered name that no descriptor bears.
    [[nodiscard]] Result<void> CheckEveryNameDescribed() const;
    /// Every registered name, in order.
    [[nodiscard]] std::vector<std::string_view> Names() const;

    [[nodiscard]] const Entry* Find(std::string_view name) const;

private:
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> refused;
    std::vector<std::string> replaced;
};
} // namespace zev::devserver
