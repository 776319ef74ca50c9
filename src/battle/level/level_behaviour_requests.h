#pragma once

// The server-run entry point: a template over the request type, so it sits apart from the driver's
// header and only its callers pay for the facade's send form.

#include "api/direct_request.h"
#include "battle/level/level_behaviour.h"
#include "engine/base/weak.h"
#include "protocol/messages/battle.h"
#include "protocol/request_descriptor.h"

namespace zev
{
template <class T> void LevelBehaviour::StartLevel(const RequestDescriptor<T, LevelInfo>& start, Ref<T> request)
{
    info = Variant::Shared(request);
    url = Text(start.name);
    keepScene = false;
    assets.FreeScene();
    FakeLoading([this, &start, request] { RequestLevel<T>(start, request); });
}

template <class T> void LevelBehaviour::RequestLevel(const RequestDescriptor<T, LevelInfo>& start, Ref<T> request)
{
    OnServerResponse<LevelInfo> onResponse = Weak(*this, &LevelBehaviour::ServerLevelResponse);
    api::SendPastQueue(api::DirectRequest(start, std::move(request)), api::BareReply<LevelInfo>(std::move(onResponse)));
}
} // namespace zev
