#include "chat/net/vertx_behaviour.h"

#include "core/crypto/guid.h"
#include "engine/base/handle.h"
#include "engine/type_registry.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zev
{
namespace
{
nlohmann::ordered_json TextOrNull(const Text& t)
{
    return t.IsNull() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(t.str());
}
} // namespace

std::string VertxBehaviour::Encode(const std::string& type, const std::string& address, const Text& replyAddress,
                                   const Text* body, const Headers* headers)
{
    nlohmann::ordered_json j;
    j["type"] = type;
    j["address"] = address;
    j["replyAddress"] = TextOrNull(replyAddress);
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
        nlohmann::ordered_json h = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *headers)
            h[key] = value;
        j["headers"] = std::move(h);
    }
    else
        j["headers"] = nullptr;
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::shared_ptr<RawTCP> VertxBehaviour::NewTransport()
{
    return RawTCP::Create(host, port, bufSize, timeoutMilliSec, maxBodyLength);
}

VertxBehaviour::ConnectResult VertxBehaviour::Connect(const std::string& hostName, int32_t portNumber,
                                                      int32_t bufferSize, int32_t timeoutMs, int32_t idleMilliSec,
                                                      int32_t retryCount, RetryCallback retryCallback)
{
    (void)idleMilliSec;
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
    if (tcp->closed())
    {
        RawTCP::Message dropped;
        (void)tcp->TryGet(dropped);
        return ConnectResult::networkError;
    }
    if (retryCount > 0)
        retryCnt = retryCount;
    onRetry = std::move(retryCallback);
    return ConnectResult::ok;
}

void VertxBehaviour::SendEnvelope(const std::string& json)
{
    if (tcp)
        tcp->SendAsync(std::vector<uint8_t>(json.begin(), json.end()));
}

void VertxBehaviour::Register(const std::string& address, const Handler& handler)
{
    if (!tcp)
        return;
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
    std::erase_if(handlers, [&](const auto& e) { return e.first == address; });
}

void VertxBehaviour::Send(const std::string& address, const Headers* headers, const Text& body)
{
    if (!tcp)
        return;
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
    if (!tcp)
        return;
    if (!onReply)
        return Send(address, headers, body);
    std::string replyAddress = NewGuidText();
    replyHandlers.emplace_back(replyAddress, std::move(onReply));
    const Headers none;
    SendEnvelope(Encode("send", address, Text(replyAddress), &body, headers ? headers : &none));
}

void VertxBehaviour::Update()
{
    RawTCP::Message message;
    while (tcp)
    {
        auto current = tcp; // a handler may replace the transport
        if (!current->TryGet(message))
            break;
        if (!message.isSuccess())
        {
            Reconnect();
            // A replacement that failed at once waits for the next frame: no reconnect loop within one.
            if (tcp && tcp != current && tcp->closed())
                break;
        }
        else
            OnMsg(message);
    }
}

void VertxBehaviour::OnMsg(const RawTCP::Message& message)
{
    if (message.connectFlag)
        return BeginPing();
    retry = 0;
    totalRetry = 0;
    if (!message.bytes || message.bytes->empty())
        return;
    auto j = nlohmann::json::parse(message.bytes->begin(), message.bytes->end(), nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return;
    auto type = j.find("type");
    if (type == j.end() || !type->is_string() || *type != "message")
        return;
    auto headers = j.find("headers");
    if (headers != j.end() && headers->is_object())
    {
        auto url = headers->find("url");
        if (url != headers->end() && url->is_string() && *url == "p")
        {
            pinged = true;
            return;
        }
    }
    std::string address;
    if (auto a = j.find("address"); a != j.end() && a->is_string())
        address = a->get<std::string>();
    Text payload;
    if (auto body = j.find("body"); body != j.end() && body->is_object())
        if (auto msg = body->find("msg"); msg != body->end() && msg->is_string())
            payload = Text(msg->get<std::string>());

    auto it = std::find_if(handlers.begin(), handlers.end(), [&](const auto& e) { return e.first == address; });
    if (it != handlers.end())
    {
        // A copy: a handler may register or unregister while this runs.
        auto list = it->second;
        for (const auto& handler : list)
            (*handler)(payload);
    }
    auto reply =
        std::find_if(replyHandlers.begin(), replyHandlers.end(), [&](const auto& e) { return e.first == address; });
    if (reply != replyHandlers.end())
    {
        auto onReply = std::move(reply->second);
        replyHandlers.erase(reply);
        onReply(Text(), payload);
    }
}

void VertxBehaviour::BeginPing()
{
    StopRoutine("ping");
    StartRoutine("ping", PingRoutine());
}

Routine VertxBehaviour::PingRoutine()
{
    const float period = (timeoutMilliSec > 1000 ? timeoutMilliSec : 1000) * 0.001f;
    for (;;)
    {
        if (!isConnected())
            co_return;
        const Headers none;
        Request("p", &none, Text("{}"), [](const Text&, const Text&) {});
        pinged = false;
        co_await WaitRealSeconds(period);
        if (!pinged)
        {
            Reconnect();
            co_return;
        }
    }
}

void VertxBehaviour::Reconnect()
{
    if (!tcp || tcp->connecting())
        return;
    if (retry < retryCnt)
    {
        DoReconnect();
        ++retry;
        return;
    }
    totalRetry += retry;
    retry = 0;
    if (onRetry)
    {
        Handle<VertxBehaviour> self(*this);
        onRetry(totalRetry,
                [self]
                {
                    if (auto* bridge = self.Get())
                        bridge->DoReconnect();
                });
    }
    else
        DoReconnect();
}

void VertxBehaviour::DoReconnect()
{
    if (tcp)
        tcp->CloseAsync();
    tcp = NewTransport();
    for (const auto& entry : handlers)
        SendEnvelope(Encode("register", entry.first, Text(), nullptr, nullptr));
    auto pending = std::move(replyHandlers);
    replyHandlers.clear();
    for (auto& [address, onReply] : pending)
        onReply(Text(ConnectionLost), Text());
}

void VertxBehaviour::OnDestroy()
{
    if (!tcp)
        return;
    std::vector<std::string> addresses;
    for (const auto& entry : handlers)
        addresses.push_back(entry.first);
    for (const auto& address : addresses)
        Unregister(address);
    tcp->CloseAsync();
}

ZEV_REGISTER_TYPE(VertxBehaviour);
} // namespace zev
