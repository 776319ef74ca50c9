#pragma once

// The server-run entry point: a template over the request type, so it sits apart from the driver's
// header and only its callers pay for the transport's header.

#include "battle/level/level_behaviour.h"
#include "core/debuger.h"
#include "core/util/utils.h"
#include "engine/base/weak.h"
#include "protocol/messages/battle.h"
#include "protocol/transport/http_behaviour.h"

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
    HttpBehaviour* http = HttpBehaviour::instance();
    if (!http)
    {
        Debuger::Log("no transport for the level request " + url_.str(), LogLevel::Error);
        return;
    }
    OnServerResponse<LevelInfo> onResponse = Weak(*this, &LevelBehaviour::LevelResponse);
    http->Request<T, LevelInfo>(url_, std::move(request), std::move(onResponse), RequestFlags{.showLoading = false});
}
} // namespace zev
