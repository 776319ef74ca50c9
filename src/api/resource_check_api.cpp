/*
 * Wraps the resource check's request and its reply callback for a send past the queue, and plugs
 * that send into the hook the hot update calls.
 */
#include "api/resource_check_api.h"

#include "api/direct_request.h"
#include "protocol/messages/startup.h"
#include "protocol/requests/startup.h"
#include "resources/update/resource_hooks.h"

#include <utility>

namespace zev::api
{
bool SendResourceCheck(Ref<CheckResourceReq> request, OnServerResponse<CheckResourceResp> onResponse)
{
    return SendPastQueue(DirectRequest(Requests::CheckResource, std::move(request)), BareReply(std::move(onResponse)));
}

void InstallResourceCheck()
{
    ResourceHooks::checkResource = &SendResourceCheck;
}
} // namespace zev::api
