#include "api/direct_request.h"

#include "api/zev_http_wrapper.h"
#include "engine/base/log.h"

#include <utility>

namespace zev::api
{
void SendPastQueue(const ApiRequest& request, detail::AnyCallback onResponse)
{
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
    {
        facade->SendDirect(request, std::move(onResponse));
        return;
    }
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        LogError("no transport for " + request.url.str());
        return;
    }
    (void)request.send(*http, std::move(onResponse));
}
} // namespace zev::api
