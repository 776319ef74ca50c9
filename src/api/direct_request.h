#pragma once

#include "api/request_core.h"
#include "protocol/request_descriptor.h"
#include "protocol/transport/http_behaviour.h"

#include <type_traits>
#include <utility>

namespace zev::api
{
/// A request that bypasses the queue: no guard, no session headers, and a bare reply message (no envelope).
template <class ReqT, class RespT> ApiRequest DirectRequest(const Text& url, Ref<ReqT> req, RequestFlags flags)
{
    ApiRequest r = ApiRequestOf(url, req, flags);
    r.send = [url, req, flags](HttpBehaviour& http, detail::AnyCallback onResponse)
    {
        OnServerResponse<RespT> typed = [cb = std::move(onResponse)](const Text& err, const Ref<RespT>& reply)
        { cb(err, reply); };
        return http.Request<ReqT, RespT>(url, req, std::move(typed), flags);
    };
    return r;
}

template <class ReqT, class RespT>
ApiRequest DirectRequest(const RequestDescriptor<ReqT, RespT>& request, std::type_identity_t<Ref<ReqT>> req)
{
    return DirectRequest<ReqT, RespT>(Text(request.name), std::move(req), request.flags);
}

/// Sends a request past the queue from below the facade's operations (the battle's level and validation record):
/// through the facade's transport, or, while there is no facade, straight to the transport in the same form. With
/// neither it is logged and never answered: false, so a caller that must hear of it can say so.
bool SendPastQueue(const ApiRequest& request, detail::AnyCallback onResponse);

/// The bare reply handed to its caller as the transport gives it: the error text or the reply.
template <class RespT> detail::AnyCallback BareReply(OnServerResponse<RespT> onResponse)
{
    return [onResponse = std::move(onResponse)](const Text& httpErr, const detail::AnyReply& reply)
    {
        if (onResponse)
            onResponse(httpErr, std::static_pointer_cast<RespT>(reply));
    };
}
} // namespace zev::api
