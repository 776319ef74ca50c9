#pragma once

// The server-run entry point: a template over the request type, so it sits apart from the driver's
// header and only its callers pay for the facade's send form.

#include "api/direct_request.h"
#include "battle/level/level_behaviour.h"
#include "core/debuger.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "protocol/messages/battle.h"
#include "protocol/request_descriptor.h"

namespace zev
{
template <class T> void LevelBehaviour::StartLevel(const Text& url_, Ref<T> request)
{
    info = Variant::Shared(request);
    url = url_;
    keepScene = false;
    assets.FreeScene();
    FakeLoading([this, url_, request] { RequestLevel<T>(url_, request); });
}

template <class T> void LevelBehaviour::RequestLevel(const Text& url_, Ref<T> request)
{
    // The start is named by the row or the end screen that holds it: only a request of the protocol goes out, with
    // its descriptor's flags.
    const RequestInfo* start = FindRequest(url_.str());
    if (!start)
    {
        Debuger::Log("the level request \"" + url_.str() + "\" is no request of the protocol", LogLevel::Error);
        return;
    }
    OnServerResponse<LevelInfo> onResponse = Weak(*this, &LevelBehaviour::ServerLevelResponse);
    api::SendPastQueue(api::DirectRequest<T, LevelInfo>(url_, std::move(request), start->flags),
                       api::BareReply<LevelInfo>(std::move(onResponse)));
}
} // namespace zev
