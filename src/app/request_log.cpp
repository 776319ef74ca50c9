/*
 * Wraps the transport's post hook so that each posted request gets an entry in one shared list,
 * and turns those entries into text for the program's steps. The wrapped post appends the entry
 * and hands out an adapter that knows it by index; the adapter fills in the outcome when it is
 * first found done, or when it is dropped before that. The queries read from a mark, which is an
 * earlier length of the list, so entries are appended and never removed or reordered.
 */
#include "app/request_log.h"

#include "app/failure_text.h"
#include "protocol/transport/http_behaviour.h"
#include "protocol/transport/http_hooks.h"
#include "protocol/transport/www_adapter.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace zev
{
struct RequestLog::State
{
    struct Exchange
    {
        std::string name;
        bool ended = false;
        // Also 0 while the exchange is pending, so readers check ended before they take 0 as
        // accepted.
        int32_t code = 0; // 0 accepted
        std::string text; // the server's text, escaped
        bool said = false;
    };
    // Adapters keep an index into this rather than a reference, because a later push_back may move
    // the elements.
    std::vector<Exchange> exchanges;

    [[nodiscard]] static std::string Describe(const Exchange& exchange)
    {
        std::string shown = "\"" + EscapedText(exchange.name) + "\": " + DescribeFailure(std::to_string(exchange.code));
        return exchange.text.empty() ? shown : shown + ": " + exchange.text;
    }
};

namespace
{
using Exchanges = std::vector<RequestLog::State::Exchange>;

/// How an ended exchange reads, as the transport reads it: 0 for a reply, else the status byte + 899, the HTTP
/// status or the transport's codes for no answer and an empty reply.
void Read(const AbstractWWWAdapter& adapter, RequestLog::State::Exchange& into)
{
    into.ended = true;
    if (const Text error = adapter.error(); !error.IsNullOrEmpty())
    {
        const std::string digits = HttpBehaviour::ParseError(error).str();
        int32_t code = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), code);
        // The whole string must parse as a number: "500" gives 500, while other text, a partly
        // numeric one or 0 falls back to the timeout code. A failed exchange thus never keeps 0,
        // which would read as accepted.
        into.code = parsed.ec == std::errc() && parsed.ptr == digits.data() + digits.size() && code != 0
                        ? code
                        : HttpBehaviour::TimeOutCode;
        return;
    }
    const std::vector<uint8_t>& bytes = adapter.bytes();
    if (bytes.empty())
        into.code = HttpBehaviour::EmptyReplyCode;
    else if (bytes[0] != 0)
    {
        // A status byte of 1 to 255 becomes 900 to 1154: 32 gives 931.
        into.code = bytes[0] + 899;
        into.text = HttpBehaviour::ShowableText(std::span(bytes).subspan(1));
    }
}

/// The transport's exchange, noting in the log how it ended when the transport first sees it end.
class WatchedAdapter final : public AbstractWWWAdapter
{
public:
    WatchedAdapter(Ref<AbstractWWWAdapter> inner, std::shared_ptr<RequestLog::State> log, std::size_t index)
        : inner(std::move(inner)), log(std::move(log)), index(index)
    {
    }
    ~WatchedAdapter() override
    {
        // Dropped unfinished: the transport gave up waiting.
        if (auto& exchange = log->exchanges[index]; !exchange.ended)
        {
            exchange.ended = true;
            exchange.code = HttpBehaviour::TimeOutCode;
        }
    }
    // A copy's destructor would mark the shared entry as timed out while the other adapter still
    // waits on it.
    WatchedAdapter(const WatchedAdapter&) = delete;
    WatchedAdapter& operator=(const WatchedAdapter&) = delete;

    void Dispose() override { inner->Dispose(); }
    [[nodiscard]] bool isDone() const override
    {
        const bool done = inner->isDone();
        // The outcome is read before the caller learns that the exchange is done, so before it can
        // dispose of the adapter in answer. Later polls find ended set and change nothing.
        if (auto& exchange = log->exchanges[index]; done && !exchange.ended)
            Read(*inner, exchange);
        return done;
    }
    [[nodiscard]] float progress() const override { return inner->progress(); }
    [[nodiscard]] const std::vector<uint8_t>& bytes() const override { return inner->bytes(); }
    [[nodiscard]] Text error() const override { return inner->error(); }

private:
    Ref<AbstractWWWAdapter> inner;
    std::shared_ptr<RequestLog::State> log;
    std::size_t index;
};

/// The watching post, a named type so that a second Watch sees it is bound already.
struct WatchedPost
{
    HttpHooks::WWWPost inner;
    std::shared_ptr<RequestLog::State> log;

    Ref<AbstractWWWAdapter> operator()(const std::string& url, std::span<const uint8_t> bytes,
                                       const HttpHeaders& headers) const
    {
        Ref<AbstractWWWAdapter> adapter = inner(url, bytes, headers);
        RequestLog::State::Exchange exchange;
        const auto named = std::find_if(headers.begin(), headers.end(), [](const auto& h) { return h.first == "URL"; });
        exchange.name = named == headers.end() ? std::string("?") : named->second;
        log->exchanges.push_back(std::move(exchange));
        if (!adapter)
            return nullptr; // the transport reads it as no answer
        // The index is taken right after the push, with the inner post already called, so it is
        // this request's own even if that post made another.
        return std::make_shared<WatchedAdapter>(std::move(adapter), log, log->exchanges.size() - 1);
    }
};

bool Named(const RequestLog::State::Exchange& exchange, std::initializer_list<std::string_view> names)
{
    return std::find(names.begin(), names.end(), exchange.name) != names.end();
}
} // namespace

RequestLog::RequestLog() : state(std::make_shared<State>()) {}

void RequestLog::Watch()
{
    // Called at each boot step: the transport binds its post at one of them, over the watch, and the next step
    // watches that post.
    if (HttpHooks::wwwPost.target<WatchedPost>())
        return;
    // The old hook is moved into the new object before the assignment replaces it. The state is
    // shared, so a watch set after a rebinding goes on in the same list and earlier marks stay
    // valid.
    HttpHooks::wwwPost = WatchedPost{std::move(HttpHooks::wwwPost), state};
}

std::size_t RequestLog::Mark() const
{
    return state->exchanges.size();
}

std::string RequestLog::FailureSince(std::size_t mark, std::initializer_list<std::string_view> names) const
{
    // Walks in posting order, not in the order of the answers. Pending requests are passed over,
    // so an empty result can also mean no answer yet.
    for (std::size_t i = mark; i < state->exchanges.size(); ++i)
        if (const auto& exchange = state->exchanges[i]; exchange.ended && exchange.code != 0 && Named(exchange, names))
            return State::Describe(exchange);
    return {};
}

std::vector<RequestLog::Refusal> RequestLog::RefusalsSince(std::size_t mark) const
{
    std::vector<Refusal> refusals;
    for (std::size_t i = mark; i < state->exchanges.size(); ++i)
        if (const auto& exchange = state->exchanges[i]; exchange.ended && exchange.code != 0)
            refusals.push_back({exchange.name, exchange.code, State::Describe(exchange)});
    return refusals;
}

std::string RequestLog::FailureOf(std::string_view name) const
{
    // Searched from the back: if the latest request of that name is pending or accepted, an older
    // failure is not reported.
    const auto last = std::find_if(state->exchanges.rbegin(), state->exchanges.rend(),
                                   [name](const State::Exchange& exchange) { return exchange.name == name; });
    return last != state->exchanges.rend() && last->ended && last->code != 0 ? State::Describe(*last) : std::string();
}

std::string RequestLog::StatusSince(std::size_t mark)
{
    std::string shown;
    for (std::size_t i = mark; i < state->exchanges.size(); ++i)
    {
        auto& exchange = state->exchanges[i];
        shown += shown.empty() ? "" : ", ";
        if (!exchange.ended)
            shown += "\"" + EscapedText(exchange.name) + "\" pending";
        else if (exchange.code == 0)
            shown += "\"" + EscapedText(exchange.name) + "\" ok";
        else
        {
            exchange.said = true;
            shown += State::Describe(exchange);
        }
    }
    return shown.empty() ? std::string("none") : shown;
}

void RequestLog::PrintSideFailures(std::FILE* out, std::initializer_list<std::string_view> own)
{
    // The whole list is walked at each call, not from a mark, so a failure that ends late is still
    // printed by a later call.
    for (auto& exchange : state->exchanges)
    {
        if (!exchange.ended || exchange.code == 0 || exchange.said)
            continue;
        // Set before the name test, so the own requests' failures count as said without being
        // printed.
        exchange.said = true;
        if (!Named(exchange, own))
            std::fprintf(out, "zev: request %s; the game goes on\n", State::Describe(exchange).c_str());
    }
}
} // namespace zev
