/*
 * Sends the inheritance preview, destiny, book tech and horse requests of the general windows
 * through the facade. Most hand the caller's request and callbacks straight to ZevHttpRequest and
 * leave the caches alone; the book tech call also folds its reply's item and general into them.
 */
#include "api/generals/generals_windows_api.h"

#include "api/city/inventory_api.h"
#include "api/facade_fields.h"
#include "api/fold_steps.h"
#include "api/zev_http_wrapper.h"
#include "gamedata/state/zev_wu_jiang_cache.h"
#include "protocol/messages/equipment.h"
#include "protocol/messages/generals_detail.h"
#include "protocol/messages/horses.h"
#include "protocol/messages/shop.h"
#include "protocol/requests/equipment.h"
#include "protocol/requests/generals_detail.h"
#include "protocol/requests/horses.h"
#include "protocol/requests/shop.h"

#include <utility>

namespace zev
{
void ZevWuJiangInheritInfo(ZevHttpWrapper& facade, Ref<WuJiangInheritReq> req,
                           GeneralsReply<WuJiangInheritResp> onFinished, GeneralsError onError)
{
    facade.ZevHttpRequest(Requests::WuJiangInheritInfo, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevAddWuJiangDestiny(ZevHttpWrapper& facade, Ref<ZevDestinyUpReq> req, GeneralsReply<ZevDestinyUpResp> onFinished,
                          GeneralsError onError)
{
    facade.ZevHttpRequest(Requests::AddwujiangDestiny, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevBookTechActive(ZevHttpWrapper& facade, Ref<ZevBookTechActiveReq> req,
                       GeneralsReply<ZevBookTechActivrResp> onFinished, GeneralsError onError)
{
    auto fold = [](ZevHttpWrapper& f, const Ref<ZevBookTechActivrResp>& reply)
    {
        // Both conditions must hold before anything is merged: status 0 without a bookTech still
        // changes nothing, even if an item came along. The return leaves only the fold; the
        // caller's callback is a separate step.
        if (reply->status != 0 || !reply->bookTech)
            return;
        // Item and general are optional on their own; one may be merged without the other.
        if (reply->bookItem)
            ZevUpdatePackageItem(f, reply->bookItem);
        if (reply->wuJiang)
            FacadeState(f).wuJCache->ZevUpdateWuJiangDetail(reply->wuJiang);
    };
    // Wrapped so that an empty callback is skipped.
    auto then = [onFinished = std::move(onFinished)](const Ref<ZevBookTechActivrResp>& reply)
    {
        if (onFinished)
            onFinished(reply);
    };
    // The fold captures nothing and takes the facade as its parameter, so it keeps no reference of
    // its own while the request is pending.
    facade.ZevHttpRequest(Requests::BookTechActive, std::move(req),
                          FoldWhileAlive<ZevBookTechActivrResp>(facade, std::move(fold), std::move(then)),
                          std::move(onError));
}

void ZevHorseDecomposeBatch(ZevHttpWrapper& facade, Ref<ZevBatchHorseDecomposeReq> req,
                            GeneralsReply<ZevBatchHorseDecomposeResp> onFinished, GeneralsError onError)
{
    facade.ZevHttpRequest(Requests::HorseDecomposeBatch, std::move(req), std::move(onFinished), std::move(onError));
}

void ZevCheckHorseSoulCount(ZevHttpWrapper& facade, Ref<ZevHorseSoulCountReq> req,
                            GeneralsReply<ZevHorseSoulCountResp> onFinished, GeneralsError onError)
{
    facade.ZevHttpRequest(Requests::CheckHorseSoulCount, std::move(req), std::move(onFinished), std::move(onError));
}
} // namespace zev
