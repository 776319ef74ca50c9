#include "api/request_core.h"

namespace zev
{
bool HttpRequestTransport::IsReplaying() const
{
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
} // namespace zev
