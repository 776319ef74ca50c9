/*
 * Keeps an event-bus session of JSON envelopes running over a transport that is replaced whenever
 * it fails. The per-frame drain takes what the transport posted: a connect event starts the ping
 * loop, an error leads to a reconnect, and a body is parsed and dispatched by address, first to
 * the registered handlers and then to the one request waiting on that reply address. Registered
 * addresses outlive a connection and are announced again on the next, while pending requests fail
 * with the connection a reconnect replaces. A connect has to come first, since registering and
 * sending do nothing without a transport. A running count of transports lets the ping loop notice
 * that its connection has been replaced.
 */
#include "chat/net/vertx_behaviour.h"

#include "core/crypto/guid.h"
#include "engine/base/weak.h"
#include "engine/type_registry.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>

namespace zev
{
namespace
{
// Reads the four keys an incoming envelope is read by, straight from the parser's events: no document
// is built, so a frame costs the parse and the texts kept. Other keys and nesting are skipped.
struct EnvelopeReader final : nlohmann::json_sax<nlohmann::json>
{
    // Each stays null when its key is absent or holds something other than a string, which the
    // dispatch tells apart from an empty text.
    Text type, address, msg, url, message;
    bool isObject = false;

    bool null() override { return Value(nullptr); }
    bool boolean(bool) override { return Value(nullptr); }
    bool number_integer(number_integer_t) override { return Value(nullptr); }
    bool number_unsigned(number_unsigned_t) override { return Value(nullptr); }
    bool number_float(number_float_t, const string_t&) override { return Value(nullptr); }
    bool string(string_t& value) override { return Value(&value); }
    bool binary(binary_t&) override { return Value(nullptr); }
    bool start_object(std::size_t) override
    {
        // Set for a top-level object alone, so a frame holding a bare array or scalar parses but
        // is not taken as an envelope.
        if (depth == 0)
            isObject = true;
        // Each slot holds the key its container was opened under; deeper levels share the last
        // slot, which is never read. For {"body":{"msg":"hi"}} the root fills slot 0, "body" fills
        // slot 1 at depth 1, and "msg" at depth 2 then finds Body in slot 1, so "hi" lands in msg.
        path[std::min(depth, 2)] = depth == 0 ? Key::None : pending;
        ++depth;
        pending = Key::None;
        return true;
    }
    bool key(string_t& name) override
    {
        pending = Key::Other;
        // The depth is checked along with the name, so a "type" inside the body or a "msg" two
        // levels below it counts as Other.
        if (depth == 1)
            pending = name == "type"      ? Key::Type
                      : name == "address" ? Key::Address
                      : name == "body"    ? Key::Body
                      : name == "headers" ? Key::Headers
                      : name == "message" ? Key::Message
                                          : Key::Other;
        else if (depth == 2 && path[1] == Key::Body && name == "msg")
            pending = Key::Msg;
        else if (depth == 2 && path[1] == Key::Headers && name == "url")
            pending = Key::Url;
        return true;
    }
    bool end_object() override
    {
        --depth;
        pending = Key::None;
        return true;
    }
    bool start_array(std::size_t) override
    {
        ++depth;
        path[std::min(depth - 1, 2)] = Key::Other;
        // With no key pending, strings among the elements are dropped: {"type":["err"]} leaves
        // type null.
        pending = Key::None;
        return true;
    }
    bool end_array() override
    {
        --depth;
        return true;
    }
    // Returning false makes the parse call itself return false, so a malformed frame is dropped
    // without an exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    enum class Key
    {
        None,
        Other,
        Type,
        Address,
        Body,
        Headers,
        Msg,
        Url,
        Message,
    };
    // A string value lands in the field its key names; any other value there reads as none.
    bool Value(string_t* text)
    {
        Text value = text ? Text(std::move(*text)) : Text();
        switch (pending)
        {
        case Key::Type:
            type = std::move(value);
            break;
        case Key::Address:
            address = std::move(value);
            break;
        case Key::Msg:
            msg = std::move(value);
            break;
        case Key::Url:
            url = std::move(value);
            break;
        case Key::Message:
            message = std::move(value);
            break;
        default:
            break;
        }
        pending = Key::None;
        return true;
    }

    int depth = 0;
    Key pending = Key::None;
    Key path[3] = {Key::None, Key::None, Key::None};
};

std::vector<VertxBehaviour*>& LiveBridges()
{
    // A function-local static is built on first use, so it exists before the first bridge adds
    // itself. The pointers do not own: the constructor adds one and the destructor removes it.
    static std::vector<VertxBehaviour*> bridges;
    return bridges;
}

nlohmann::ordered_json TextOrNull(const Text& t)
{
    return t.IsNull() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(t.str());
}
} // namespace

// Absent parts are written as null and never left out. A registration of "a" gives
// {"type":"register","address":"a","replyAddress":null,"body":null,"headers":null}.
std::string VertxBehaviour::Encode(const std::string& type, const std::string& address, const Text& replyAddress,
                                   const Text* body, const Headers* headers)
{
    nlohmann::ordered_json j;
    j["type"] = type;
    j["address"] = address;
    j["replyAddress"] = TextOrNull(replyAddress);
    // A null pointer writes "body":null, while a pointer to a null text writes
    // "body":{"msg":null}.
    if (body)
    {
        nlohmann::ordered_json b;
        b["msg"] = TextOrNull(*body);
        j["body"] = std::move(b);
    }
    else
        j["body"] = nullptr;
    if (headers)
    {
        // Made an object explicitly, because a default value is null and an empty header list has
        // to come out as {}.
        nlohmann::ordered_json h = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *headers)
            h[key] = value;
        j["headers"] = std::move(h);
    }
    else
        j["headers"] = nullptr;
    // Invalid UTF-8 is written as the replacement character; the default handler would throw on
    // it. Valid non-ASCII text goes out unescaped.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

VertxBehaviour::VertxBehaviour()
{
    LiveBridges().push_back(this);
}

VertxBehaviour::~VertxBehaviour()
{
    std::erase(LiveBridges(), this);
}

const std::vector<VertxBehaviour*>& VertxBehaviour::Bridges()
{
    return LiveBridges();
}

std::string VertxBehaviour::AwaitedExchange() const
{
    // A closed transport has posted its error, and what it had in flight is answered when Update takes it.
    if (!tcp || tcp->closed() || tcp->PostedCount() > 0)
        return {};
    if (tcp->connecting())
        return "the chat bridge's connect to " + host + ":" + std::to_string(port);
    // Requests are kept in sending order, so the one named is the oldest still unanswered; pings
    // are passed over.
    const auto awaited = std::find_if(replyHandlers.begin(), replyHandlers.end(),
                                      [](const PendingReply& pending) { return pending.awaited; });
    if (awaited == replyHandlers.end())
        return {};
    return "the chat bridge's answer to \"" + awaited->address + "\"";
}

bool VertxBehaviour::WaitForPosted(std::chrono::milliseconds timeout) const
{
    return tcp && tcp->WaitPosted(timeout);
}

std::shared_ptr<RawTCP> VertxBehaviour::NewTransport()
{
    // Counted even if the set-up fails at once, so a ping loop of the previous connection sees the
    // change either way.
    ++transports;
    return RawTCP::Create(host, port, bufSize, timeoutMilliSec, maxBodyLength);
}

VertxBehaviour::ConnectResult VertxBehaviour::Connect(const std::string& hostName, int32_t portNumber,
                                                      int32_t bufferSize, int32_t timeoutMs, int32_t idleMilliSec,
                                                      int32_t retryCount, RetryCallback retryCallback)
{
    (void)idleMilliSec;
    // A live connection is kept as it is: the host, the retry count and the callback of this call
    // are then ignored.
    if (tcp && tcp->connected())
        return ConnectResult::connected;
    host = hostName;
    port = portNumber;
    bufSize = bufferSize;
    timeoutMilliSec = timeoutMs;
    // A transport still connecting would otherwise keep its threads and socket to its time-out.
    if (tcp)
        tcp->CloseAsync();
    tcp = NewTransport();
    // Already closed here means that the set-up failed and queued its error. That error is taken
    // now, or the next Update would treat it as a lost connection and start reconnecting although
    // the caller has been told of the failure.
    if (tcp->closed())
    {
        RawTCP::Message dropped;
        (void)tcp->TryGet(dropped);
        return ConnectResult::networkError;
    }
    // Zero or a negative count keeps the previous one, which is 3 at first.
    if (retryCount > 0)
        retryCnt = retryCount;
    onRetry = std::move(retryCallback);
    // The connect is merely under way at this point; its outcome arrives through Update.
    return ConnectResult::ok;
}

void VertxBehaviour::SendEnvelope(const std::string& json)
{
    if (tcp)
        tcp->SendAsync(std::vector<uint8_t>(json.begin(), json.end()));
}

void VertxBehaviour::Register(const std::string& address, const Handler& handler)
{
    // Without a transport the handler is not kept either, so a later Connect will not announce the
    // address.
    if (!tcp)
        return;
    // Sent on every call, even for an address that already has handlers or for a handler that is
    // already listed.
    SendEnvelope(Encode("register", address, Text(), nullptr, nullptr));
    auto it = std::find_if(handlers.begin(), handlers.end(), [&](const auto& e) { return e.first == address; });
    if (it == handlers.end())
    {
        handlers.emplace_back(address, std::vector<Handler>{handler});
        return;
    }
    if (std::find(it->second.begin(), it->second.end(), handler) == it->second.end())
        it->second.push_back(handler);
}

void VertxBehaviour::Unregister(const std::string& address)
{
    if (!tcp)
        return;
    SendEnvelope(Encode("unregister", address, Text(), nullptr, nullptr));
    // Drops all handlers of the address at once. This may happen during a dispatch, which works on
    // copies.
    std::erase_if(handlers, [&](const auto& e) { return e.first == address; });
}

void VertxBehaviour::Send(const std::string& address, const Headers* headers, const Text& body)
{
    if (!tcp)
        return;
    // Missing headers go out as an empty object, not as null.
    const Headers none;
    SendEnvelope(Encode("send", address, Text(), &body, headers ? headers : &none));
}

void VertxBehaviour::Publish(const std::string& address, const Headers* headers, const Text& body)
{
    if (!tcp)
        return;
    const Headers none;
    SendEnvelope(Encode("publish", address, Text(), &body, headers ? headers : &none));
}

void VertxBehaviour::Request(const std::string& address, const Headers* headers, const Text& body, ReplyHandler onReply)
{
    SendRequest(address, headers, body, std::move(onReply), true);
}

void VertxBehaviour::SendRequest(const std::string& address, const Headers* headers, const Text& body,
                                 ReplyHandler onReply, bool awaited)
{
    if (!tcp)
        return;
    // Without a reply handler nothing is recorded and the envelope carries a null reply address,
    // as in a plain send.
    if (!onReply)
        return Send(address, headers, body);
    std::string replyAddress = NewGuidText();
    // The entry stays until it is answered, refused, or failed by a reconnect. The reply address
    // is what the answer is matched by; the request's own address is what a refusal is matched by.
    replyHandlers.push_back({replyAddress, address, std::move(onReply), awaited});
    const Headers none;
    SendEnvelope(Encode("send", address, Text(replyAddress), &body, headers ? headers : &none));
}

void VertxBehaviour::Update()
{
    RawTCP::Message message;
    while (tcp)
    {
        // Read again each time: a handler may replace the transport (only compared after that).
        const RawTCP* current = tcp.get();
        if (!tcp->TryGet(message))
            break;
        if (!message.isSuccess())
        {
            // The error text is not used, since any transport error means the same here. If a
            // replacement is put in place, the loop goes on with its queue.
            Reconnect();
            // A replacement that failed at once waits for the next frame: no reconnect loop within one.
            if (tcp && tcp.get() != current && tcp->closed())
                break;
        }
        else
            OnMsg(message);
    }
}

bool VertxBehaviour::UpdateIdle() const
{
    return !tcp || (!tcp->connecting() && tcp->PostedCount() == 0);
}

void VertxBehaviour::OnMsg(const RawTCP::Message& message)
{
    if (message.connectFlag)
        return BeginPing();
    // Any body shows that the link works, even one that does not parse. The connect event above
    // does not reset the counts, so a server that accepts and then drops the link without a word
    // still uses up the retries.
    retry = 0;
    totalRetry = 0;
    if (!message.bytes || message.bytes->empty())
        return;
    EnvelopeReader envelope;
    if (!nlohmann::json::sax_parse(message.bytes->begin(), message.bytes->end(), &envelope) || !envelope.isObject)
        return;
    const std::string address = envelope.address.IsNull() ? std::string() : envelope.address.str();
    if (!envelope.type.IsNull() && envelope.type.str() == "err")
    {
        // A refusal names the request's own address, not its reply address: the oldest request there is the one
        // refused, and it fails rather than waiting for good.
        auto refused = std::find_if(replyHandlers.begin(), replyHandlers.end(),
                                    [&](const PendingReply& pending) { return pending.address == address; });
        if (address.empty() || refused == replyHandlers.end())
            return;
        // Moved out and erased before the call, because the callback may send a new request, and
        // growing the list would invalidate the iterator.
        auto onReply = std::move(refused->onReply);
        replyHandlers.erase(refused);
        onReply(envelope.message.IsNullOrEmpty() ? Text("refused") : envelope.message, Text());
        return;
    }
    if (envelope.type.IsNull() || envelope.type.str() != "message")
        return;
    // A ping's answer is told by its url header and ends here, without reaching the registered
    // handlers.
    if (!envelope.url.IsNull() && envelope.url.str() == "p")
    {
        // The ping's own reply handler goes with its answer: one per ping would otherwise stay for good.
        std::erase_if(replyHandlers, [&](const PendingReply& e) { return e.replyAddress == address; });
        pinged = true;
        return;
    }
    const Text& payload = envelope.msg;

    auto it = std::find_if(handlers.begin(), handlers.end(), [&](const auto& e) { return e.first == address; });
    if (it != handlers.end())
    {
        // Copies: a handler may register or unregister while this runs (the one-handler case without a list).
        if (it->second.size() == 1)
        {
            // The copied pointer keeps the function alive even if the handler unregisters its own
            // address while it runs.
            const Handler only = it->second.front();
            (*only)(payload);
        }
        else
        {
            const auto list = it->second;
            for (const auto& handler : list)
                (*handler)(payload);
        }
    }
    // Looked up after the handlers ran, as they may have added or removed requests. An address
    // found in both lists is served by both.
    auto reply = std::find_if(replyHandlers.begin(), replyHandlers.end(),
                              [&](const PendingReply& e) { return e.replyAddress == address; });
    if (reply != replyHandlers.end())
    {
        auto onReply = std::move(reply->onReply);
        replyHandlers.erase(reply);
        onReply(Text(), payload);
    }
}

void VertxBehaviour::BeginPing()
{
    // A new connection may come up while the loop of the old one is still waiting, and two loops
    // would share the one answer flag.
    StopRoutine("ping");
    StartRoutine("ping", PingRoutine());
}

Routine VertxBehaviour::PingRoutine()
{
    // The connect time-out doubles as the ping period, with a floor of one second: 10000 ms gives
    // 10 s, 300 ms gives 1 s.
    const float period = (timeoutMilliSec > 1000 ? timeoutMilliSec : 1000) * 0.001f;
    const uint64_t connection = transports;
    for (;;)
    {
        if (!isConnected())
            co_return;
        const Headers none;
        // The empty callback is needed: a null one would make this a plain send with no reply
        // address to answer to.
        SendRequest("p", &none, Text("{}"), [](const Text&, const Text&) {}, false);
        // Clearing the flag after the send loses no answer, since answers are taken by Update on
        // this same thread.
        pinged = false;
        const double sentAt = pingWallClock();
        co_await WaitRealSeconds(period);
        // The answer is late only once the period has passed on the wall as well.
        auto answeredOrLate = [this, sentAt, period, connection]
        { return pinged || transports != connection || pingWallClock() - sentAt >= period; };
        // If the engine's clock runs through a 10 s period in 1 ms of wall time, this keeps
        // waiting until the answer comes or 10 s have passed on the wall.
        co_await WaitUntil(answeredOrLate);
        if (transports != connection) // replaced meanwhile: the new connection's connect event pings it
            co_return;
        if (!pinged)
        {
            Reconnect();
            co_return;
        }
        // An early answer does not bring the next ping forward: the rest of the period is still
        // waited out on the wall clock.
        auto due = [this, sentAt, period, connection]
        { return transports != connection || pingWallClock() - sentAt >= period; };
        co_await WaitUntil(due);
        if (transports != connection)
            co_return;
    }
}

void VertxBehaviour::Reconnect()
{
    // A connect under way will post its own outcome, so starting another would throw that attempt
    // away.
    if (!tcp || tcp->connecting())
        return;
    // With a count of 3 and no body arriving in between, three failures reconnect directly and the
    // fourth calls the owner with a total of 3. If its reconnects fail as well, the next call
    // carries 6.
    if (retry < retryCnt)
    {
        DoReconnect();
        ++retry;
        return;
    }
    totalRetry += retry;
    retry = 0;
    // With a callback set, no reconnect happens here; the old transport stays in place until the
    // owner runs the function it is handed.
    if (onRetry)
        onRetry(totalRetry, Weak(*this, &VertxBehaviour::DoReconnect));
    else
        DoReconnect();
}

void VertxBehaviour::DoReconnect()
{
    if (tcp)
        tcp->CloseAsync();
    tcp = NewTransport();
    // The old connection's requests fail; what the owner sends on the new one now is not among them.
    auto pending = std::move(replyHandlers);
    // A moved-from vector is valid but its content is unspecified, so it is emptied before new
    // requests are added.
    replyHandlers.clear();
    if (onNewConnection)
        onNewConnection();
    // One registration for each address, however many handlers it has.
    for (const auto& entry : handlers)
        SendEnvelope(Encode("register", entry.first, Text(), nullptr, nullptr));
    // Run last and from a separate list, so a callback that sends its request again queues it
    // behind the registrations, and the repeated request is not failed in this same loop.
    for (auto& lost : pending)
        lost.onReply(Text(ConnectionLost), Text());
}

double VertxBehaviour::SteadySeconds()
{
    // The clock's starting point is arbitrary, so just differences between two readings mean
    // anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void VertxBehaviour::OnDestroy()
{
    if (!tcp)
        return;
    // The addresses are copied first because Unregister erases from the list that would otherwise
    // be iterated.
    std::vector<std::string> addresses;
    for (const auto& entry : handlers)
        addresses.push_back(entry.first);
    for (const auto& address : addresses)
        Unregister(address);
    tcp->CloseAsync();
}

ZEV_REGISTER_TYPE(VertxBehaviour);
} // namespace zev
