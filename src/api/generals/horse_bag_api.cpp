#include "api/generals/horse_bag_api.h"

#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/requests.h"

#include <utility>

namespace zev
{
namespace
{
// A reply after the facade is gone calls nobody back; a null reply still reaches the caller, as it always has.
template <class Req, class Resp>
void Send(ZevHttpWrapper& facade, const char* name, Ref<Req> req, HorseBagReply<Resp> onFinished, HorseBagError onError)
{
    auto answer = [onFinished = std::move(onFinished)](ZevHttpWrapper&, const Ref<Resp>& reply)
    {
        if (onFinished)
            onFinished(reply);
    };
    facade.ZevHttpRequest<Req, Resp>(Text(name), std::move(req),
                                     FoldWhileAlive<Resp>(facade, std::move(answer), NullReply::Fold),
                                     std::move(onError));
}

Ref<ZevHorseDecomposeReq> ById(int32_t horseId)
{
    auto req = MakeRef<ZevHorseDecomposeReq>();
    req->horseId = horseId;
    return req;
}
} // namespace

void ZevCheckHorse(ZevHttpWrapper& facade, HorseBagReply<ZevCheckHorseResp> onFinished, HorseBagError onError)
{
    Send<ServerAccept, ZevCheckHorseResp>(facade, "checkHorse", MakeRef<ServerAccept>(), std::move(onFinished),
                                          std::move(onError));
}

void ZevCheckHorseSoul(ZevHttpWrapper& facade, HorseBagReply<ZevCheckHorseSoulResp> onFinished, HorseBagError onError)
{
    Send<ServerAccept, ZevCheckHorseSoulResp>(facade, "checkHorseSoul", MakeRef<ServerAccept>(), std::move(onFinished),
                                              std::move(onError));
}

void ZevHorseCompound(ZevHttpWrapper& facade, const Text& horseName, HorseBagReply<ZevHorseCompoundResp> onFinished,
                      HorseBagError onError)
{
    auto req = MakeRef<ZevHorseCompoundReq>();
    req->horseName = horseName;
    Send<ZevHorseCompoundReq, ZevHorseCompoundResp>(facade, "horseCompound", std::move(req), std::move(onFinished),
                                                    std::move(onError));
}

void ZevHorseDecomposeReward(ZevHttpWrapper& facade, int32_t horseId, HorseBagReply<ZevHorseDecomposeResp> onFinished,
                             HorseBagError onError)
{
    Send<ZevHorseDecomposeReq, ZevHorseDecomposeResp>(facade, "horseDecomposeReward", ById(horseId),
                                                      std::move(onFinished), std::move(onError));
}

void ZevHorseDecompose(ZevHttpWrapper& facade, int32_t horseId, HorseBagReply<ZevHorseDecomposeResp> onFinished,
                       HorseBagError onError)
{
    Send<ZevHorseDecomposeReq, ZevHorseDecomposeResp>(facade, "horseDecompose", ById(horseId), std::move(onFinished),
                                                      std::move(onError));
}
} // namespace zev
