/*
 * Sends the horse bag's requests and hands each reply straight to the caller. The public functions
 * build a request object, pick the matching descriptor and go through one shared template, which
 * wraps the caller's callback so that it runs only while the facade lives. No state is kept
 * between calls and no cache is touched, so the functions can be called in any order.
 */
#include "api/generals/horse_bag_api.h"

#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/requests.h"
#include "protocol/requests/horses.h"

#include <utility>

namespace zev
{
namespace
{
// A reply after the facade is gone calls nobody back; a null reply still reaches the caller, as it always has.
template <class Req, class Resp>
void SendHorse(ZevHttpWrapper& facade, const RequestDescriptor<Req, Resp>& request, std::type_identity_t<Ref<Req>> req,
          std::type_identity_t<HorseBagReply<Resp>> onFinished, HorseBagError onError)
{
    auto answer = [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<Resp>& reply)
    {
        // The callback may be empty, as when a caller passes nullptr, and calling an empty
        // std::function would throw.
        if (onFinished)
            onFinished(reply);
    };
    // The facade is used twice here: it sends the request, and FoldWhileAlive ties the answer to
    // its lifetime. The callbacks are moved, so the request owns them once this returns.
    facade.ZevHttpRequest(request, std::move(req), FoldWhileAlive<Resp>(facade, std::move(answer), NullReply::Fold),
                          std::move(onError));
}

// Shared by the preview and the real decomposition. Their requests are identical, so only the
// descriptor chosen by the caller decides whether the horse is spent.
Ref<ZevHorseDecomposeReq> ById(int32_t horseId)
{
    auto req = MakeRef<ZevHorseDecomposeReq>();
    req->horseId = horseId;
    return req;
}
} // namespace

void ZevCheckHorse(ZevHttpWrapper& facade, HorseBagReply<ZevCheckHorseResp> onFinished, HorseBagError onError)
{
    SendHorse<ServerAccept, ZevCheckHorseResp>(facade, Requests::CheckHorse, MakeRef<ServerAccept>(), std::move(onFinished),
                                          std::move(onError));
}

void ZevCheckHorseSoul(ZevHttpWrapper& facade, HorseBagReply<ZevCheckHorseSoulResp> onFinished, HorseBagError onError)
{
    SendHorse<ServerAccept, ZevCheckHorseSoulResp>(facade, Requests::CheckHorseSoul, MakeRef<ServerAccept>(),
                                              std::move(onFinished), std::move(onError));
}

void ZevHorseCompound(ZevHttpWrapper& facade, const Text& horseName, HorseBagReply<ZevHorseCompoundResp> onFinished,
                      HorseBagError onError)
{
    auto req = MakeRef<ZevHorseCompoundReq>();
    req->horseName = horseName;
    SendHorse<ZevHorseCompoundReq, ZevHorseCompoundResp>(facade, Requests::HorseCompound, std::move(req),
                                                    std::move(onFinished), std::move(onError));
}

void ZevHorseDecomposeReward(ZevHttpWrapper& facade, int32_t horseId, HorseBagReply<ZevHorseDecomposeResp> onFinished,
                             HorseBagError onError)
{
    SendHorse<ZevHorseDecomposeReq, ZevHorseDecomposeResp>(facade, Requests::HorseDecomposeReward, ById(horseId),
                                                      std::move(onFinished), std::move(onError));
}

void ZevHorseDecompose(ZevHttpWrapper& facade, int32_t horseId, HorseBagReply<ZevHorseDecomposeResp> onFinished,
                       HorseBagError onError)
{
    SendHorse<ZevHorseDecomposeReq, ZevHorseDecomposeResp>(facade, Requests::HorseDecompose, ById(horseId),
                                                      std::move(onFinished), std::move(onError));
}
} // namespace zev
