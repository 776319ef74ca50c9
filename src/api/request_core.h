#pragma once

#include "core/ref.h"
#include "core/text.h"
#include "protocol/messages/envelope.h"
#include "protocol/transport/http_behaviour.h"

#include <functional>
#include <memory>
#include <vector>

namespace zev
{
/// One request of the facade with its types erased: the name, the message, the flags, how the transport
/// sends it and how its reply envelope is folded and handed to the reply handler.
struct ApiRequest final
{
    Text url;
    std::shared_ptr<const void> message;
    const MessageInfo* requestInfo = nullptr;
    RequestFlags flags;
    /// Sends the typed request through the transport; the callback gets the parsed envelope.
    std::function<HttpRequestHandle(HttpBehaviour& http, detail::AnyCallback onResponse)> send;
    /// Folds the envelope's side data into the sink, then calls the reply handler with the envelope's obj.
    std::function<void(const detail::AnyReply& envelope, EnvelopeSink& sink)> deliver;
    std::function<void()> onError; // may be empty
};

/// Where the facade hands its requests: the transport, or a test's scripted server.
class RequestTransport
{
public:
    virtual ~RequestTransport() = default;
    /// The transport replays a failed request and would drop any other.
    [[nodiscard]] virtual bool IsReplaying() const = 0;
    virtual HttpRequestHandle Send(const ApiRequest& request, detail::AnyCallback onResponse) = 0;
    /// The logout: the transport drops what is still under way for the ended session.
    virtual void EndSession() {}
    /// Sends bytes that a script serialised, past the facade's queue, with the envelope; the reply is a
    /// ZevObjPackage<LuaResp>. Without a transport it fails at once with "800".
    virtual void SendLua(const Text& url, std::shared_ptr<const std::vector<uint8_t>> bytes, RequestFlags flags,
                         detail::AnyCallback onResponse);
};

/// The transport singleton; without one a request fails at once with "800".
class HttpRequestTransport final : public RequestTransport
{
public:
    [[nodiscard]] bool IsReplaying() const override;
    HttpRequestHandle Send(const ApiRequest& request, detail::AnyCallback onResponse) override;
    void EndSession() override;
    void SendLua(const Text& url, std::shared_ptr<const std::vector<uint8_t>> bytes, RequestFlags flags,
                 detail::AnyCallback onResponse) override;
};

/// The facade's queued requests always ask for the player's side data, which their replies fold.
[[nodiscard]] inline RequestFlags WithSideData(RequestFlags flags)
{
    flags.includeOther = true;
    return flags;
}

/// What every form of a request holds alike: its address, its message and the message's record, its flags; the
/// form adds how it is sent and how its reply is handed on.
template <class ReqT> ApiRequest ApiRequestOf(const Text& url, const Ref<ReqT>& req, RequestFlags flags)
{
    ApiRequest r;
    r.url = url;
    r.message = req;
    r.requestInfo = &ReqT::Info();
    r.flags = flags;
    return r;
}

/// Builds the type-erased request of one call; onFinished must not be empty.
template <class ReqT, class RespT>
ApiRequest MakeApiRequest(const Text& url, Ref<ReqT> req, std::function<void(const Ref<RespT>&)> onFinished,
                          std::function<void()> onError, RequestFlags flags)
{
    ApiRequest r = ApiRequestOf(url, req, flags);
    r.send = [url, req, flags](HttpBehaviour& http, detail::AnyCallback onResponse)
    {
        return http.Request<ReqT, ZevObjPackage<RespT>>(
            url, req,
            [cb = std::move(onResponse)](const Text& err, const Ref<ZevObjPackage<RespT>>& reply) { cb(err, reply); },
            WithSideData(flags));
    };
    r.deliver = [handler = std::move(onFinished)](const detail::AnyReply& envelope, EnvelopeSink& sink)
    {
        const auto package = std::static_pointer_cast<ZevObjPackage<RespT>>(envelope);
        Ref<RespT> obj = package ? UnpackEnvelope(*package, sink) : Ref<RespT>();
        handler(obj);
    };
    r.onError = std::move(onError);
    return r;
}
} // namespace zev
