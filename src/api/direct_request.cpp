/*
 * Hands a request to whichever transport exists at the moment of the call, preferring the
 * facade's.
 */
#include "api/direct_request.h"

#include "api/zev_http_wrapper.h"
#include "engine/base/log.h"

#include <utility>

namespace zev::api
{
bool SendPastQueue(const ApiRequest& request, detail::AnyCallback onResponse)
{
    if (ZevHttpWrapper* facade = ZevHttpWrapper::instance())
    {
        facade->SendDirect(request, std::move(onResponse));
        return true;
    }
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        LogError("no transport for \"" + request.url.str() + "\"");
        // onResponse is dropped uncalled here, so false is the caller's only sign; true means
        // handed over, not answered.
        return false;
    }
    (void)request.send(*http, std::move(onResponse));
    return true;
}
} // namespace zev::api
