/*
 * Passes the facade's requests and script-serialised bytes to the HttpBehaviour singleton, which
 * is looked up again on each call. Without it a send logs an error and runs the callback with the
 * time-out code before returning, so callers must be ready to be answered inside their own call.
 */
#include "api/request_core.h"

#include "protocol/transport/lua_resp.h"

namespace zev
{
bool HttpRequestTransport::IsReplaying() const
{
    // With no singleton this answers false, so a request is not held back for a replay and goes on
    // to fail in Send.
    const HttpBehaviour* http = HttpBehaviour::instance();
    return http && http->bRetrying;
}

HttpRequestHandle HttpRequestTransport::Send(const ApiRequest& request, detail::AnyCallback onResponse)
{
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        LogError("ZevHttpWrapper: no transport for " + request.url.str());
        onResponse(Text(std::to_string(HttpBehaviour::TimeOutCode)), nullptr);
        return {};
    }
    return request.send(*http, std::move(onResponse));
}
void HttpRequestTransport::EndSession()
{
    if (HttpBehaviour* http = HttpBehaviour::instance())
        http->EndSession();
}

void RequestTransport::SendLua(const Text& url, std::shared_ptr<const std::vector<uint8_t>>, RequestFlags,
                               detail::AnyCallback onResponse)
{
    LogError("ZevHttpWrapper: no transport for " + url.str());
    onResponse(Text(std::to_string(HttpBehaviour::TimeOutCode)), nullptr);
}

void HttpRequestTransport::SendLua(const Text& url, std::shared_ptr<const std::vector<uint8_t>> bytes,
                                   RequestFlags flags, detail::AnyCallback onResponse)
{
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http || !bytes)
    {
        // Null bytes take the same failure path as a missing transport, because *bytes is
        // dereferenced below.
        RequestTransport::SendLua(url, std::move(bytes), flags, std::move(onResponse));
        return;
    }
    OnServerResponse<ZevObjPackage<LuaResp>> typed =
        [cb = std::move(onResponse)](const Text& err, const Ref<ZevObjPackage<LuaResp>>& reply) { cb(err, reply); };
    http->RequestForLua<ZevObjPackage<LuaResp>>(url, *bytes, std::move(typed), WithSideData(flags));
}
} // namespace zev
