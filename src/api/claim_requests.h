#pragma once

// Inside the facade only: the request, reply and claim steps the event, task and pay-gift operations share.

#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/recharge.h"

#include <functional>
#include <string_view>
#include <utility>

namespace zev::claims
{
/// Sends the request; `fold(facade, reply)` runs only while the facade lives and a reply came.
template <class ReqT, class RespT, class F>
void Send(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request, std::type_identity_t<Ref<ReqT>> req,
          F fold, std::function<void()> onError)
{
    facade.ZevHttpRequest(request, std::move(req), FoldWhileAlive<RespT>(facade, std::move(fold)), std::move(onError));
}

template <class T> void Pass(const std::function<void(const Ref<T>&)>& onFinished, const Ref<T>& value)
{
    if (onFinished)
        onFinished(value);
}

inline void Done(const std::function<void(bool)>& onFinished, bool value)
{
    if (onFinished)
        onFinished(value);
}

/// Player, generals and items of a claim reply.
template <class R> void FoldRewards(ZevHttpWrapper& w, const R& reply)
{
    FoldPlayer(FacadeState(w), reply.playerInfo);
    FoldGenerals(FacadeState(w), reply.infos);
    FoldItems(FacadeState(w), reply.packageItems);
}

/// A claim of an activity's gift names the cached activity (0 while none is cached).
template <class StateT> Ref<ZevGetHuoDongGiftReq> ActivityRequest(const Ref<StateT>& state, int32_t giftId)
{
    auto req = MakeRef<ZevGetHuoDongGiftReq>();
    req->activityID = state ? state->activityID : 0;
    req->giftID = giftId;
    return req;
}
} // namespace zev::claims
