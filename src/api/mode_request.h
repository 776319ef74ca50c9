#pragma once

// How the side campaign and challenge mode operations send through the facade: the reply is folded only while
// the facade lives, and the callback runs after the fold.

#include "api/answer.h"
#include "api/zev_http_wrapper.h"

#include <functional>
#include <string_view>
#include <utility>

namespace zev::mode_request
{
inline constexpr bool Replayed = true;     // battle ends and loads
inline constexpr bool NotReplayed = false; // spends attempts or money on the spot

template <class ReqT, class RespT>
void Send(ZevHttpWrapper& facade, std::string_view url, Ref<ReqT> req,
          std::function<void(ZevHttpWrapper&, const Ref<RespT>&)> fold, std::function<void()> onError, bool retry)
{
    Handle<ZevHttpWrapper> self(facade);
    std::function<void(const Ref<RespT>&)> handler = [self, fold = std::move(fold)](const Ref<RespT>& reply)
    {
        if (ZevHttpWrapper* wrapper = self.Get())
            fold(*wrapper, reply);
    };
    facade.ZevHttpRequest<ReqT, RespT>(Text(url), std::move(req), std::move(handler), std::move(onError), true, true,
                                       true, retry);
}

/// The silent form: no busy indicator, no alert, no replay; an error goes straight to `onError`.
template <class ReqT, class RespT>
void SendSilent(ZevHttpWrapper& facade, std::string_view url, Ref<ReqT> req,
                std::function<void(ZevHttpWrapper&, const Ref<RespT>&)> fold, std::function<void()> onError)
{
    Handle<ZevHttpWrapper> self(facade);
    std::function<void(const Ref<RespT>&)> handler = [self, fold = std::move(fold)](const Ref<RespT>& reply)
    {
        if (ZevHttpWrapper* wrapper = self.Get())
            fold(*wrapper, reply);
    };
    facade.RefreshSilentRequest<ReqT, RespT>(Text(url), std::move(req), std::move(handler), std::move(onError));
}

/// A request whose reply goes to the caller unchanged; nothing is folded.
template <class ReqT, class RespT>
void PassThrough(ZevHttpWrapper& facade, std::string_view url, Ref<ReqT> req,
                 std::function<void(const Ref<RespT>&)> onFinished, std::function<void()> onError, bool retry)
{
    std::function<void(ZevHttpWrapper&, const Ref<RespT>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<RespT>& reply)
    { api::Answer(onFinished, reply); };
    Send<ReqT, RespT>(facade, url, std::move(req), std::move(fold), std::move(onError), retry);
}

using api::Answer;
} // namespace zev::mode_request
