#include "api/resource_check_api.h"

#include "api/direct_request.h"
#include "api/zev_http_wrapper.h"
#include "engine/base/log.h"
#include "protocol/messages/startup.h"
#include "protocol/requests/startup.h"
#include "resources/update/resource_hooks.h"

#include <utility>

namespace zev::api
{
bool SendResourceCheck(Ref<CheckResourceReq> request, OnServerResponse<CheckResourceResp> onResponse)
{
    if (!ZevHttpWrapper::instance() && !HttpBehaviour::instance())
    {
        LogError("ResourceUpdateManager: no transport for \"" + std::string(Requests::CheckResource.name) + "\"");
        return false;
    }
    SendPastQueue(DirectRequest(Requests::CheckResource, std::move(request)), BareReply(std::move(onResponse)));
    return true;
}

void InstallResourceCheck()
{
    ResourceHooks::checkResource = &SendResourceCheck;
}
} // namespace zev::api
