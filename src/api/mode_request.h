#pragma once

// How the side campaign and challenge mode operations send through the facade: the reply is folded only while
// the facade lives (a null reply too: the fold answers the caller), and the callback runs after the fold.

#include "api/answer.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace zev::mode_request
{
inline constexpr RequestFlags Replayed{};                  // battle ends and loads
inline constexpr RequestFlags NotReplayed{.retry = false}; // spends attempts or money on the spot

/// Sends one request with its descriptor's flags; the fold runs only while the facade lives, a null reply too.
template <class ReqT, class RespT>
void Send(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request, std::type_identity_t<Ref<ReqT>> req,
          std::type_identity_t<std::function<void(ZevHttpWrapper&, const Ref<RespT>&)>> fold,
          std::function<void()> onError)
{
    facade.ZevHttpRequest(request, std::move(req), FoldWhileAlive<RespT>(facade, std::move(fold), NullReply::Fold),
                          std::move(onError));
}

/// The form for the one call whose flags hang on its case (its caller says why): these flags, not the descriptor's.
template <class ReqT, class RespT>
void SendWithFlags(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request, RequestFlags flags,
                   std::type_identity_t<Ref<ReqT>> req,
                   std::type_identity_t<std::function<void(ZevHttpWrapper&, const Ref<RespT>&)>> fold,
                   std::function<void()> onError)
{
    facade.ZevHttpRequest<ReqT, RespT>(Text(request.name), std::move(req),
                                       FoldWhileAlive<RespT>(facade, std::move(fold), NullReply::Fold),
                                       std::move(onError), flags);
}

/// A request whose reply goes to the caller unchanged; nothing is folded.
template <class ReqT, class RespT>
void PassThrough(ZevHttpWrapper& facade, const RequestDescriptor<ReqT, RespT>& request,
                 std::type_identity_t<Ref<ReqT>> req,
                 std::type_identity_t<std::function<void(const Ref<RespT>&)>> onFinished, std::function<void()> onError)
{
    std::function<void(ZevHttpWrapper&, const Ref<RespT>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<RespT>& reply)
    { api::Answer(onFinished, reply); };
    Send(facade, request, std::move(req), std::move(fold), std::move(onError));
}

/// A request named at run time (found in the catalogue), with these flags; nothing is folded.
template <class ReqT, class RespT>
void PassThrough(ZevHttpWrapper& facade, const RequestInfo& request, Ref<ReqT> req,
                 std::function<void(const Ref<RespT>&)> onFinished, std::function<void()> onError, RequestFlags flags)
{
    std::function<void(ZevHttpWrapper&, const Ref<RespT>&)> fold =
        [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<RespT>& reply)
    { api::Answer(onFinished, reply); };
    facade.ZevHttpRequest<ReqT, RespT>(Text(request.name), std::move(req),
                                       FoldWhileAlive<RespT>(facade, std::move(fold), NullReply::Fold),
                                       std::move(onError), flags);
}

using api::Answer;
} // namespace zev::mode_request
